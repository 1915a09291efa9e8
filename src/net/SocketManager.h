// SocketManager: the one manager through which the client talks to the game server. It is a
// long-lived component of the managers object, split by feature: each feature file has its
// request operations (Send...) and its reply handlers (Recv..., Notify...), which it registers
// for their server events itself (TOV_SOCKET_EVENT, net/SocketEvents.h). This part holds the core:
// - Emit, the one road by which every request leaves, and the requests kept while the link is
//   down (sent again, in order, once "account:reConnect" succeeds);
// - the handlers of the client-raised "connect", "disconnect" and "error" and of the
//   reconnection reply, and the teardown of the socket client (SocketManager_Core.cpp);
// - SockWebOn, which binds every server event of the fixed binding order (SocketEventOrder.cpp)
//   to its registered handler (SocketManager_Bindings.cpp);
// - ReConnectErrorCheck, the shared routing of non-zero result codes (SocketManager_Errors.cpp).
//
// No request carries an id: a reply is a server event of the request's name, matched by that name
// alone.
//
// Main thread only (SocketError, bound to "error", runs on a WebSocket thread and touches
// nothing). The reconnection count is shared with the socket client's keeper thread.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/SocketJSONObject.h"
#include "enums/EnumDecls.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "net/SocketEvents.h"
#include "net/SocketIOComponent.h"
#include "net/SocketIOEvent.h"

struct ContentRequestContext;
namespace qoDB {
class UserDeckSlot;
class UserEventFirstPaymentForClientInfo;
}

class SocketManager : public engine::MonoBehaviour {
public:
    using BattleEndCallback = std::function<void(const SocketIOEvent&)>;
    using Handler = void (SocketManager::*)(const SocketIOEvent&);

    // A request emitted while the link was down, kept to be sent again.
    struct SavedEmit {
        std::string ev;
        SocketJSONObject::Ptr data;
        BattleEndCallback battleEnd;
    };
    // How many such requests are kept; a request beyond them is dropped with a log line.
    static constexpr size_t kMaxSavedEmits = 64;

    SocketManager();
    ~SocketManager() override;

    // The app root's socket manager, set by the app root as it takes its managers; null while no app
    // root runs. The rooms below the app root reach it here.
    static SocketManager* Current();
    static void SetCurrent(SocketManager* manager);
    SocketManager(const SocketManager&) = delete;
    SocketManager& operator=(const SocketManager&) = delete;

    // ---- Core fields --------------------------------------------------------------------------------
    engine::Ref<SocketIO::SocketIOComponent> socket;  // taken from the managers object by SockWebOn
    BattleEndCallback lastBattleEnd;      // reply handler of the battle-end request still outstanding
    std::string BTstrLastEmit;            // its event name
    SocketJSONObject::Ptr BTLastEmitObj;  // its payload
    std::deque<SavedEmit> savedEmits;     // oldest first
    // The start-up road's reads ("chat:join", "dual:check", "lobby:setlobby") sent and not yet
    // answered, oldest first: a link lost before their reply sends them again after the
    // reconnection, so the road goes on.
    std::deque<SavedEmit> unansweredRoadReads;
    static bool IsResentRoadRead(std::string_view ev);

    // Attempts so far plus one; the keeper stops and posts the title notice at the maximum.
    int32_t isReConnectCount() const { return reconnect_->isReConnectCount.load(); }
    void isReConnectCount(int32_t value) { reconnect_->isReConnectCount = value; }
    int32_t isReConnectMaxCount() const { return reconnect_->isReConnectMaxCount.load(); }
    void isReConnectMaxCount(int32_t value) { reconnect_->isReConnectMaxCount = value; }
    const std::shared_ptr<SocketIO::SocketReconnectCount>& reconnectCount() const { return reconnect_; }

    bool IsLastBattleEnd() const { return static_cast<bool>(lastBattleEnd); }

    // ---- Request core (SocketManager_Core.cpp) -----------------------------------------------
    // Sends the request when the link is up as the main thread last saw it; otherwise keeps it
    // for after the reconnection (isSaveEmit) or drops it with a log line.
    void Emit(std::string_view ev, SocketJSONObject::Ptr data, BattleEndCallback battleEnd = nullptr,
              bool isSaveEmit = true);
    void Connect(const SocketIOEvent& e);
    void Disconnect(const SocketIOEvent& e);
    // Runs on a WebSocket thread; does nothing.
    static void SocketError(const SocketIOEvent& e);
    void SocketReConnect();
    void ReConnect(const SocketIOEvent& e);
    void SocketIODestroy();
    void Delete();
    // Drops the reply contexts of the requests sent on a link that is gone (net/PendingReplies.h).
    void RepliesLostWithTheLink();

    // The reply's result code: its "res" as printed, read as a 32-bit integer; absent when the
    // reply has none or it is no integer.
    static std::optional<int32_t> ResultCode(const SocketIOEvent& e);
    static std::optional<int32_t> ResultCode(const SocketJSONObject::Ptr& envelope);

    // Lost battle results and the friendly-arena room, used by the reconnection.
    void SendGetLastBattleEnd();
    void RecvLastBattleEnd(const SocketIOEvent& e);
    void LastBattleEndError();
    bool SendRelationCancelRoom_IsAuto = false;
    bool SendRelationCancelRoom_ErrorNotWaitRoom = false;
    void SendRelationCancelRoom(bool isAuto, bool errorNotWaitRoom);

    // ---- Result codes (SocketManager_Errors.cpp) -------------------------------------------------
    void ReConnectErrorCheck(const SocketJSONObject::Ptr& envelope);
    // The same for a refusal after which the screen has no way on of its own: then runs when the
    // notice is answered (after the code's own answer), or at once when the code shows nothing.
    // The codes that lead to the title do not run it: the title starts everything again.
    void ReConnectErrorCheck(const SocketJSONObject::Ptr& envelope, std::function<void()> then);
    // The same for a step the game login waits for (the running-battle check, the lobby): its
    // refusal is shown by the box that leads back to the title, where the login starts again,
    // instead of leaving the player on a login that never ends.
    void LoginStepRefused(const SocketJSONObject::Ptr& envelope);
    // How many replies of this run refused their request (a non-zero result), however each is
    // shown (a scripted player answers each and takes its step again).
    static int64_t RefusalsReceived() { return refusalsReceived_; }
    // The event of the last refused reply, and how many replies of an event were refused.
    static const std::string& LastRefused() { return lastRefused_; }
    static int32_t RefusalsOf(const std::string& ev) {
        const auto it = refusalsByEvent_.find(ev);
        return it == refusalsByEvent_.end() ? 0 : it->second;
    }
    std::string KickReson(const SocketJSONObject::Ptr& envelope) const;
    void CallBackCheck(std::string_view szError, std::function<void()>& callBackEv) const;
    // Stops the battle scene and queues the return to the lobby; made once, reused.
    const std::function<void()>& LobbyReturnCallback() const { return lobbyReturn_; }

    // ---- Bindings (SocketManager_Bindings.cpp, the order in SocketEventOrder.cpp) -------------
    // Binds the connection events, then every server event of the binding order to its
    // feature's registered handler (net/SocketEvents.h) or to the logging fallback.
    void SockWebOn();
    // Runs the handler bound to the event's name, as the binding does; an unbound name does nothing.
    void Deliver(const SocketIOEvent& e);
    // The name of the handler a binding is running ("RecvMailList"), given to the reply helpers;
    // empty outside one.
    std::string_view ReplyHandler() const { return replyHandler_; }

    // ---- Reply and push handlers written so far, each registered in its file ----------------------
    // Account (SocketManager_Account.cpp)
    void RecvLeaveMember(const SocketIOEvent& e);
    void RecvGetProfile(const SocketIOEvent& e);
    void RecvPortraitChange(const SocketIOEvent& e);
    void RecvNicknameChange(const SocketIOEvent& e);
    void RecvSaveTuto(const SocketIOEvent& e);
    void RecvSaveTutoByNicknameChange(const SocketIOEvent& e);
    void RecvSaveOptionPush(const SocketIOEvent& e);
    void RecvReqRandomNickName(const SocketIOEvent& e);
    void RecvAlbumInfo(const SocketIOEvent& e);
    void RecvAlbumUpdateNfy(const SocketIOEvent& e);
    // Login (SocketManager_Login.cpp)
    void RecvLogin(const SocketIOEvent& e);
    void RecvLoginRe(const SocketIOEvent& e);
    // Lobby (SocketManager_Lobby.cpp)
    void RecvLobby(const SocketIOEvent& e);
    void RecvRefreshDayNfy(const SocketIOEvent& e);
    // Contents (SocketManager_Contents.cpp)
    void NotifyAlertUpdate(const SocketIOEvent& e);
    void RecvReviewInfo(const SocketIOEvent& e);
    void RecvReviewSave(const SocketIOEvent& e);
    // Notice (SocketManager_Notice.cpp)
    void RecvNotice(const SocketIOEvent& e);
    void RecvConditionPopupAdd(const SocketIOEvent& e);
    void RecvConditionPopupList(const SocketIOEvent& e);
    // Mail (SocketManager_Mail.cpp)
    void RecvMailList(const SocketIOEvent& e);
    void RecvGetMail(const SocketIOEvent& e);
    void RecvGetMails(const SocketIOEvent& e);
    void RecvDeleteMail(const SocketIOEvent& e);
    void RecvDeleteAllMail(const SocketIOEvent& e);
    void RecvMailGetAd(const SocketIOEvent& e);
    void NotifyMail(const SocketIOEvent& e);
    // Chat and the real-time battle check (SocketManager_Chat.cpp, SocketManager_Dual.cpp)
    void RecvChatJoin(const SocketIOEvent& e);
    void RecvDualCheck(const SocketIOEvent& e);
    void RecvDualContinue(const SocketIOEvent& e);
    // ---- Requests and state of the features, one block per source file ----------------------------
    // ---- Login on the game server (SocketManager_Login.cpp) ----
    // What the login reply hands to the subsystems above the connection. Their owners set these
    // at start-up; an unset hook does nothing (or answers none).
    struct LoginHooks {
        // UITitle.AfterLogin(e, relogin), called only while the title screen is open.
        std::function<void(const SocketIOEvent& e, bool relogin)> afterLogin;
        // TutorialController.BackupUserData = e (the kept reply for the tutorial's re-login).
        std::function<void(const SocketIOEvent& e)> backupUserData;
        // MissionDataBase.GetGuideMissionFinData()'s missionGroupid; none without a final row.
        std::function<std::optional<int32_t>()> guideMissionFinGroupId;
    };
    static LoginHooks& loginHooks();

    bool isLogin = false;  // a login request is outstanding: the login requests do nothing

    // "account:loginRe" with the login server's session id; no spinner.
    void SendGameLoginRe(const std::string& userId, const std::string& name);
    // "account:login" with the name, after starting the publisher's guest login; no spinner.
    // isTest is not used.
    void SendGameLogin_Pax(const std::string& name, bool isTest);
    // The snapshot parser of both login replies and of the tutorial's re-login on the kept reply.
    void RecvLoginCommon(const SocketIOEvent& e, bool relogin);
    void ReLogin_Tutorial(const SocketIOEvent& e);
    // Rebuilds equipment, inventory, items and piece counts; null does nothing, an unreadable
    // array changes nothing.
    void UpdateEquipList(const SocketJSONObject::Ptr& items);
    static void LoginSuccess(const std::string& message);
    static void LoginFail(const std::string& message);
    // The "pid" of the login request: the store the build is published to.
    static int32_t PublishMarketPid();
    // ---- end Login ----
    // ---- Lobby snapshot (SocketManager_Lobby.cpp) ----
    // What the lobby snapshot needs of subsystems above the connection; unset: the default noted.
    struct LobbyHooks {
        // The install-attribution analytics event (nothing).
        std::function<void(const std::string& eventName)> sendAnalytics;
        // StageManager.Next(Lobby, "Lobby", 0) and UICutScene.SetActive(false, true)
        // (default: the managers' stage manager, when there is one).
        std::function<void()> gotoLobby;
        // MissionDataBase's dailyMissionReset, weeklyMissionReset and monthlyMissionReset; an
        // absent one keeps its value.
        std::function<void(std::optional<base::DateTime> daily, std::optional<base::DateTime> weekly,
                           std::optional<base::DateTime> monthly)>
            missionResetTimes;
        std::function<void()> seasonPassLoadCreateData;                   // SeasonPassDataBase.LoadCreateData
        std::function<void(const SocketJSONObject::Ptr&)> dispatchCheck;  // SocketManager.DispatchCheck
    };
    static LobbyHooks& lobbyHooks();

    // "lobby:setlobby" {"userId"}; no spinner, kept for resending.
    void SendLobby();
    // The analytics event of an attendance day (2..7 and 14).
    static void SetLog(int32_t lastDay);
    // ---- end Lobby ----
    // ---- Account and profile requests (SocketManager_Account.cpp) ----
    // The hooks of the account, mail, notice and contents requests to the screens around them
    // are SocketRequestHooks (net/SocketRequests.h).
    enum class SendUserType : int32_t { UserInfo = 0, UserInfoShow = 1 };
    // UIGuideBookPopup.GuideTabType: the guide book tab to open.
    enum class GuideTabType : int32_t { Unit = 0, Spell = 1, Item = 2 };

    bool LeaveMember_Apple = false;  // the leave follows the SDK's account removal (Apple sign-in)
    SendUserType SendUser_Type = SendUserType::UserInfo;
    bool SendUser_PortraitChange = false;
    int32_t SendSaveTuto_ID = 0;  // the tutorial being saved; 0 when none
    GuideTabType cType = GuideTabType::Unit;

    // "lobby:saveOptionPush" with the four push switches; no spinner.
    void SendSaveOptionPush();
    // "account:leave" {}; spinner.
    void SendLeaveMember(bool isApple);
    // "lobby:getProfile" {"userId", "mode"}; mode is an EUtil::BattleSlotMode; spinner.
    void SendGetProfile(int64_t userId, SendUserType type, int32_t mode, bool portraitChange);
    // "lobby:portraitChange" {"userId", "portrait"}; no spinner.
    void SendPortraitChange(int32_t portrait);
    // "nickname:change" {"userId", "nickname", "tutoIndex"}; spinner.
    void SendNicknameChange(const std::string& nickname);
    // "nickname:req" {}; no spinner.
    void SendReqRandomNickName();
    // "game:savetuto" / "game:savetutoByNicknameChange" {"userId", "index"}; spinner.
    void SendSaveTuto(int32_t nIndex);
    void SendSaveTutoByNicknameChange(int32_t nIndex);
    // How often a refused tutorial save goes again before it is left to the next login.
    static constexpr int32_t kSaveRetries = 2;
    // "lobby:albuminfo" {"userId"}; opens the guide book on tType; spinner.
    void SendAlbumInfo(GuideTabType tType);
    // ---- end Account ----
    // ---- Mail requests (SocketManager_Mail.cpp) ----
    std::optional<int32_t> sendGetMail;  // the ID of the mail being received; none after its reply
    int32_t sendMailID = 0;              // the mail being deleted
    int32_t SendMailget_AdId = 0;        // the ad mail being claimed; kept until the next claim

    // Every mail request shows the spinner. category is an EUtil::MailCategory.
    void SendMailList();                       // "mail:list" {"userId"}
    void SendGetMail(int32_t mailId);          // "mail:get" {"userId", "id"}
    void SendGetMails(int32_t category);       // "mail:gets" {"userId", "category"}
    void SendDeleteMail(int32_t id);           // "mail:delete" {"userId", "id"}
    void SendDeleteAllMail(int32_t category);  // "mail:deleteAll" {"userId", "category"}
    void SendMailGetAd(int32_t adsId);         // "mail:getAd" {"adId"}
    // ---- end Mail ----
    // ---- Notices and condition popups (SocketManager_Notice.cpp) ----
    // An entry of the condition history (qoTables::HistoryCondition with its step type as a number).
    struct ConditionHistoryEntry {
        int32_t type = 0;
        int32_t id = 0;
        int32_t value = 0;
    };
    // The template step of the offer (a ConditionCompletePopupEvent: its scene kind and source)
    // and the history entry to remove once the server accepted it; neither is cleared.
    std::shared_ptr<class CustomEvent> SendConditionPopupAdd_ev;
    std::optional<ConditionHistoryEntry> SendConditionPopupAdd_removeCondition;

    void SendNotice();  // "lobby:setNotice" {"userId"}; spinner
    // "popup:add" {"id"}; spinner.
    void SendConditionPopupAdd(int32_t id, std::shared_ptr<class CustomEvent> ev,
                               std::optional<ConditionHistoryEntry> removeCondition);
    void SendConditionPopupList();  // "shop:popUpList" {}; no spinner
    // ---- end Notice ----
    // ---- Deck list and save (SocketManager_Deck.cpp) ----
    EUtil::BattleSlotMode SendDeckList_Mode{};
    EUtil::LoadDeckAfterAction SendDeckList_AfterAction{};
    int32_t SendDeckList_Slot = 0;  // the first slot asked for; kept when none is named
    EUtil::SaveDeckAfterAction SendDeckSave_AfterAction{};
    // The after-save action of each save still unanswered, oldest first: the replies come in the
    // order of the requests, and two saves in flight keep their own actions.
    std::deque<EUtil::SaveDeckAfterAction> SendDeckSave_Pending;
    // Registers SendDeckSave_Pending as the "deck:save" replies' contexts (net/PendingReplies.h).
    void RegisterDeckSaveContexts();
    int deckSaveContexts_ = 0;
    // "deck:list" {"mode", "slots"}; spinner.
    void SendDeckList(EUtil::BattleSlotMode mode, EUtil::LoadDeckAfterAction afterAction,
                      const std::vector<int32_t>& slots);
    // "deck:save" {"mode", "slot", "name", "skillSymbolId", "units", "skills"[, "callFrom"]};
    // spinner. A character-story deck (mode 50) is never sent.
    void SendDeckSave(const qoDB::UserDeckSlot& deck, EUtil::SaveDeckAfterAction afterAction);
    void RecvDeckList(const SocketIOEvent& e);
    void RecvDeckSave(const SocketIOEvent& e);
    // ---- end Deck ----
    // ---- Lobby contents lists, alerts and review prompt (SocketManager_Contents.cpp) ----
    // EUtil::UserContents values: the content to open once the list is shown (NoContents 1000:
    // none) and the content the player came from. Shared by both contents requests.
    int32_t SendContentsInfo_GoContents = 1000;
    int32_t SendContentsInfo_BeforeContents = 1000;

    void SendContentsInfo(int32_t goContents, int32_t beforeContent);   // "contents:info" {}
    void SendContentsArena(int32_t goContents, int32_t beforeContent);  // "contents:arena" {}
    void SendReviewInfo();                                              // "lobby:reviewInfo" {}
    void SendReviewSave();                                              // "lobby:reviewSave" {"review": 1}
    // After a won story battle: the review answer known locally decides (0: the stage-step
    // check, 1: nothing, unknown: ask the server).
    void CheckInAppReviewAfterStoryWin();
    // Queues the review prompt when the cleared story stage is a review stage not yet prompted.
    void SetInAppRevieStageStep();
    // ---- end Contents ----
    // ---- Chat join and real-time battle check (SocketManager_Chat.cpp, SocketManager_Dual.cpp) ----
    bool SendChatJoin_afterCheck = false;  // the chat-join reply is followed by "dual:check"
    // The unfinished real-time battle announced by "dual:check": its ticket (none when absent)
    // and its deck slot mode; and the mode of the battle being resumed. Modes are
    // EUtil::BattleSlotMode values.
    std::optional<std::string> dualCheck_TicketId;
    int32_t dualCheck_Mode = 0;
    int32_t SendDualContinue_Mode = 0;

    void SendChatJoin(bool afterCheck);  // "chat:join" {}; no spinner
    void SendDualCheck();                // "dual:check" {}; no spinner
    // "dual:continue" {"ticketId"}; no spinner. The mode is kept for the resumed battle's start.
    void SendDualContinue(const std::optional<std::string>& ticketId, int32_t mode);
    void SendDualSurrender();  // "dual:surrender" {}; spinner
    // The answers of the resume question: resume the kept battle, or give it up and go to the lobby.
    void StartDualContinue();
    void CancelDualContinue();
    // ---- end ChatDual ----
    // The request context of the battle contents (net/ContentRequestContext.h), made on first use
    // by ContentRequests::Context; their requests are in net/BattleContentRequests.h.
    std::shared_ptr<ContentRequestContext> contentContext;

private:
    void Bind(SocketIO::SocketIOComponent* socket, std::string_view ev, Handler handler);
    // One delivery of a bound event: its registered handler, or the log line when it has none.
    void Run(const SocketEvents::Event& bound, const SocketEvents::Registration* handler,
             const SocketIOEvent& e);
    void ShowNotice(const std::string& code, std::function<void()> callback);
    // A refused tutorial save: the tutorial counts as done on this device (or the lobby plays it
    // again) and its save goes again once the player has closed the refusal's message.
    void SaveRefused(const SocketIOEvent& e, bool byNickname);
    // The next refused save, when no save is on its way.
    void SendRefusedSaves();
    // A tutorial save on the given event (the plain one or the one after a nickname change).
    void SendSaveTutoAs(std::string_view ev, std::string_view logName, int32_t nIndex);

    std::shared_ptr<SocketIO::SocketReconnectCount> reconnect_;
    std::function<void()> lobbyReturn_;
    std::string_view replyHandler_;
    struct RefusedSave {
        int32_t id = 0;
        bool byNickname = false;
    };
    std::vector<RefusedSave> refusedSaves_;   // refused saves waiting to go again, oldest first
    std::map<int32_t, int32_t> saveRefusals_;  // refusals so far, by tutorial
    static inline int64_t refusalsReceived_ = 0;
    static inline std::string lastRefused_;
    static inline std::map<std::string, int32_t> refusalsByEvent_;
};
