// What the account, mail, notice and contents requests of SocketManager need around them: the
// lobby steps their replies queue, and the hooks to the screens and subsystems above the
// connection (profile, nickname, mail box, reward list, notice, content lists, lobby HUD,
// tutorial, analytics). Their owners set the hooks at start-up; an unset hook does nothing or
// answers the neutral value noted beside it, so the replies still update the player state.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/CsDateTime.h"
#include "base/SocketJSONObject.h"
#include "enums/BattleClientEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "net/SocketIOEvent.h"
#include "state/EventManager.h"

class SocketManager;
class qoTables;

namespace qoDB {
class AlbumHistoryInfo;
class ConditionPopupInfo;
class InGameReward;
class ItemInfo;
class Mail;
class Notice;
class TotalUserProfile;
class UserContentsInfo;
}  // namespace qoDB

// ---- Lobby steps queued by these replies -------------------------------------------------------

// A limited-time offer popup (type 99, lobby scene unless the caller's template says otherwise).
class ConditionCompletePopupEvent : public LobbyPopupEvent {
public:
    ConditionCompletePopupEvent() { Type = CustomEventType::ConditionCompletePopup; }
    void Show() override;  // with the lobby's screens
    explicit ConditionCompletePopupEvent(std::shared_ptr<qoDB::ConditionPopupInfo> data)
        : ConditionCompletePopupEvent() {
        ConditionData = std::move(data);
    }

    EUtil::SendGetUnitSkill_Source Source = EUtil::SendGetUnitSkill_Source::None;
    std::shared_ptr<qoDB::ConditionPopupInfo> ConditionData;
};

// The in-app review prompt (type 1000, lobby scene): a yes/no box unless the player already
// agreed to review; yes sends "lobby:reviewSave". It ends when the box closes, or at once when
// there is nothing to ask (reviewed already, or a tutorial runs).
class OpenInAppReviewEvent : public LobbyPopupEvent {
public:
    OpenInAppReviewEvent() { Type = CustomEventType::Custom; }
    void Show() override;
};

// A plain marker step (type 0, lobby scene) that other popups are tied to.
class CustomTriggerEvent : public CustomEvent {
public:
    CustomTriggerEvent() { Type = CustomEventType::None; }
};

// The obtained-unit presentation (type 20).
class GetUnitEvent : public CustomEvent {
public:
    GetUnitEvent(int32_t unitId, int32_t count) : unitId(unitId), count(count) {
        Type = CustomEventType::GetUnit;
    }
    void Show() override;  // with the lobby's screens

    int32_t unitId = 0;
    int32_t count = 0;
};

// ---- Hooks ---------------------------------------------------------------------------------------

struct SocketRequestHooks {
    using Items = std::vector<std::shared_ptr<qoDB::ItemInfo>>;
    using Rewards = std::vector<std::shared_ptr<qoDB::InGameReward>>;
    using Profile = std::shared_ptr<qoDB::TotalUserProfile>;

    // The tutorial's wait actions and steps, as TutorialController numbers them.
    static constexpr int32_t kSaveTutorial = 34;  // TutorialAction.SaveTutorial
    static constexpr int32_t kWaitUserInfo = 220;
    static constexpr int32_t kWaitProfileDice = 221;
    static constexpr int32_t kWaitChangeNickName = 290;
    static constexpr int32_t kWaitCloseReveiw = 315;
    static constexpr int32_t kWaitOutDoorEnter = 400;
    static constexpr int32_t kWaitOutDoor_PVPEnter = 405;
    static constexpr int32_t kWaitTutorialSaveReward = 480;

    // ---- tutorial ----
    std::function<void(int32_t waitAction)> tutorialWaitAction;  // TutorialController.NextWaitSequence
    // The running tutorial group's NextSequence(action); nothing without a running group.
    std::function<void(int32_t action)> tutorialNextSequence;
    std::function<bool()> isActTutorial;  // TutorialController.IsActTutorial (the UI framework's)
    // The ID of the current tutorial row (TutorialController.CurrentTutorialData); none without.
    std::function<std::optional<int32_t>()> currentTutorialId;
    // Stores the parameter of the running group when its sub-check is `check`; nothing otherwise.
    std::function<void(int32_t check, int32_t param)> setTutorialSubCustomParam;

    // ---- common ----
    std::function<void(const std::string& text)> toast;  // UINotice_Popup.SetActive(true, text)
    std::function<void(const std::string& name,
                       const std::vector<std::pair<std::string, std::string>>& params)>
        analytics;
    std::function<std::string()> eventParam;  // CFunc.GetEventParam when unset
    // UIStoreResultPopup with an item list tied to a lobby step (none: not tied), or with rewards.
    std::function<void(const Items& items, std::shared_ptr<CustomEvent> step)> openStoreResultItems;
    std::function<void(const Rewards& rewards)> openStoreResultRewards;
    // CFunc.SetGetUnitSkillConditionPopup(step, source): the conditional offer check.
    std::function<void(const std::shared_ptr<CustomEvent>& step, EUtil::SendGetUnitSkill_Source source)>
        setGetUnitSkillConditionPopup;
    // VXPlugController.SetPublisherPolicy (the SDK bridge's when unset).
    std::function<void(bool agree)> setPublisherPolicy;

    // ---- lobby HUD (each does nothing while the lobby HUD does not exist) ----
    std::function<void()> hudChangePortrait;  // UIHud_Lobby.ChangePortrait
    std::function<void()> hudUpdateCurrency;  // UIHud_Lobby.UpdateCurreny
    std::function<void()> hudSetUserInfo;     // UIHud_Lobby.SetUserInfo
    // The world chat's ban (UIHud_Lobby.IsChatNotInput, false without a HUD) and its start
    // (UIHud_Lobby.ChatNotInput).
    std::function<bool()> hudWorldChatBanned;
    std::function<void()> hudStartWorldChatBan;
    // SetSummonReddot, SetMailReddot, SetFriendReddot and SetHambugerReddot from qoTables.Alerts.
    std::function<void()> hudRefreshAlertReddots;
    std::function<void(bool enable, base::DateTime endTime)> hudSetLimitShopIcon;  // SetLimitShopIcon
    // The lobby HUD exists and its lock of the content ConditionPopup exists and is hidden (false).
    std::function<bool()> conditionPopupUnlocked;

    // ---- profile, nickname, tutorial panels, album ----
    // The profile of the open other-player (UIUserInfoShowPopup) or own (UIUserInfoPopup) profile
    // screen; none while it is closed.
    std::function<Profile()> userInfoShowProfile;
    std::function<void()> userInfoShowRecvChangeData;
    std::function<void(Profile profile, EUtil::BattleSlotMode mode)> openUserInfoShow;
    std::function<Profile()> userInfoProfile;
    std::function<void()> userInfoRecvChangeData;
    // Opens and initialises the own profile screen; answers whether it was newly opened.
    std::function<bool(Profile profile, EUtil::BattleSlotMode mode, bool portraitChange)> openUserInfo;
    std::function<void()> userInfoPhotoChange;                             // when open
    std::function<void(const std::string& nickname)> userInfoSetNickName;  // SetChangeNickName, when open
    std::function<void()> nicknamePopupClose;                              // UINicknameChangePopup
    std::function<void(const std::string& nickname)> nicknamePopupOnName;  // OnName, when open
    std::function<void()> hideSelectedChar;                                // UISelectedChar hidden when shown
    std::function<void(int32_t tab)> openGuideBook;  // UIGuideBookPopup.InitUI(GuideTabType)
    // UICollectionPopup.InfoUpdate, when open.
    std::function<void(const std::vector<std::shared_ptr<qoDB::AlbumHistoryInfo>>& updates)>
        collectionInfoUpdate;

    // ---- mail ----
    std::function<void(const std::vector<std::shared_ptr<qoDB::Mail>>& mails)> openMailBox;
    // The open mail box's updates; nothing while it is closed.
    std::function<void(int32_t mailId)> mailBoxReceive;                     // OnReceiveMail
    std::function<void()> mailBoxAllReceive;                                // OnAllReceiveMail
    std::function<void(int32_t mailId)> mailBoxDelete;                      // OnDeleteMail
    std::function<void(const std::vector<int32_t>& ids)> mailBoxAllDelete;  // OnAllDeleteMail
    std::function<void(int32_t adId)> mailBoxRecvAdsMail;                   // RecvAdsMail
    // SDKManager.SetMailAdsReceive (the managers' SDKManager when unset).
    std::function<void(int32_t adsId, base::DateTime resetTime, int32_t count)> setMailAdsReceive;

    // ---- notices and offers ----
    std::function<void(const std::vector<std::shared_ptr<qoDB::Notice>>& notices)> openNoticePopup;
    // The summon play view's pending step (UIGacha's UIGachaPlay) and its setter; none without one.
    std::function<std::shared_ptr<CustomEvent>()> gachaPendingEvent;
    std::function<void(std::shared_ptr<CustomEvent> step)> setGachaPendingEvent;

    // ---- contents lists ----
    // Opens UIOutside (pvp false) or UIOutDoor_PVP (true) with the summary (InitUI).
    std::function<void(bool pvp, std::shared_ptr<qoDB::UserContentsInfo> info)> openContentsList;
    // Presses the list row of the content (OnClick_Enter of GetUIListItem), when it has one.
    std::function<void(bool pvp, EUtil::UserContents content)> pressContentsRow;
    std::function<void(bool pvp, EUtil::UserContents before)> setContentsBeforeContents;
    std::function<void()> communityOtherRequestNotiCheck;  // UICommunityPopup, when open

    // ---- review ----
    // StageManager.Next(Lobby, "Lobby", 0) and the cut-scene UI hidden (the managers' when unset).
    std::function<void()> gotoLobby;
    std::function<void()> storeReview;  // CFunc.StoreReview
    // A number of the configuration table; -1 when absent (ConfigDataBase when unset).
    std::function<float(EUtil::ConfigData key)> configValue;

    static SocketRequestHooks& Get();
    static void ResetForTests();
};

// ---- Reply reading shared by the request files (defined in SocketManager_Account.cpp) ---------------

namespace SocketRequestsDetail {

// The reply helpers below name the handler the binding is running (SocketManager::ReplyHandler);
// outside a binding they name the event.
std::string HandlerName(const SocketManager& m, const SocketIOEvent& e);
// The reply's result code; none (logged, spinner hidden) when the reply carries no readable one.
std::optional<int32_t> Code(const SocketManager& m, const SocketIOEvent& e);
// Whether the handler goes on: a readable code of 0. A non-zero code is routed by the
// reconnection error check.
bool Succeeded(SocketManager& m, const SocketIOEvent& e);
// The clear log line of a reply that does not read; hides the spinner.
void BadReply(const SocketManager& m, const std::exception& ex);
// "data", none when absent or null.
SocketJSONObject::Ptr Data(const SocketIOEvent& e);
// A member of o, none when o or the member is absent or null.
SocketJSONObject::Ptr Field(const SocketJSONObject::Ptr& o, std::string_view key);
// The same for an array member; RecordParseError when present but no array.
SocketJSONObject::Ptr Array(const SocketJSONObject::Ptr& o, std::string_view key);
// The player state with its user record; none (logged) before login.
qoTables* State(std::string_view who);
qoTables* State(const SocketManager& m);
void LogRequest(std::string_view name, const SocketJSONObject::Ptr& payload);
void LogReply(const SocketManager& m, const SocketIOEvent& e);
// {"userId": the player's ObjectID}.
SocketJSONObject::Ptr UserPayload();
// An array of one object per entry of the list, each filled by fill(entry, object); unset
// entries are left out.
template <class List, class Fill>
SocketJSONObject::Ptr ObjectList(const List& list, Fill&& fill) {
    auto out = SocketJSONObject::arr();
    for (const auto& entry : list) {
        if (!entry) continue;
        auto one = SocketJSONObject::obj();
        fill(*entry, *one);
        out->Add(one);
    }
    return out;
}
void Toast(const std::string& text);
void Call(const std::function<void()>& hook);
void WaitAction(int32_t action);
void NextSequence(int32_t action);

}  // namespace SocketRequestsDetail
