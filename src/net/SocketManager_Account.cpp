// Account and profile requests: the push switches kept on the server, leaving the game, profiles,
// portrait and nickname changes, tutorial saves and the album history. Also the hooks of the
// request files (net/SocketRequests.h) and the reply-reading helpers they share.
//
// Every reply is read whole into locals before the player state changes, so an unreadable reply
// is logged and changes nothing.
#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/CFunc.h"
#include "core/CFunc_LoginState.h"
#include "core/HookRegistry.h"
#include "core/LocalSettingKeys.h"
#include "core/Prompts.h"
#include "enums/BattleClientEnums.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "core/NetLog.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "net/WebApiManager.h"
#include "platform/VXPlugController.h"
#include "state/ItemInfo.h"
#include "state/OtherUsers.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "state/StateLinks.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"

// Pairs Send methods, which build a JSON payload and emit it under an event name, with Recv
// handlers registered for the same name; lobby:albumUpdateNfy is a push with no send here. What a
// reply needs to know about its request is parked in members such as SendUser_Type, cType and
// SendSaveTuto_ID, so each holds the latest send's value only. Handlers that change state check
// the result code, parse, fetch the player state through State(), apply, then notify screens
// through SocketRequestHooks, whose entries may be unset. Tutorial saves add a loop: a refused
// save is queued and sent again, with SendSaveTuto_ID nonzero while one is in flight.
TOV_SOCKET_EVENTS_FILE(Account);

using qoDB::JsonPtr;
namespace RF = qoDB::RecordFields;

// ---- Hooks and shared reading ---------------------------------------------------------------------

SocketRequestHooks& SocketRequestHooks::Get() {
    // A function-local static is built on the first call, so code that runs during static
    // initialisation in another file can install hooks without depending on link order.
    static SocketRequestHooks hooks;
    return hooks;
}

// Assigns over the one instance instead of replacing it: references taken earlier from Get() stay
// valid but now see empty hooks.
void SocketRequestHooks::ResetForTests() {
    Get() = SocketRequestHooks{};
}

namespace SocketRequestsDetail {

// Names the handler for log lines: the reply handler the manager reports, or the event name when
// that is empty. The result is a fresh string, so it doesn't depend on the lifetime of either
// source.
std::string HandlerName(const SocketManager& m, const SocketIOEvent& e) {
    return std::string(m.ReplyHandler().empty() ? std::string_view(e.name) : m.ReplyHandler());
}

namespace {

// For helpers that have no event at hand, such as BadReply and State; with no event name to fall
// back on, an empty handler name becomes "reply".
std::string HandlerName(const SocketManager& m) {
    return m.ReplyHandler().empty() ? std::string("reply") : std::string(m.ReplyHandler());
}

}  // namespace

// An empty result means the code could not be read; that case is already logged and the loading
// popup closed, so the caller just returns. A nonzero code comes back untouched, and the caller
// must deal with the refusal itself.
std::optional<int32_t> Code(const SocketManager& m, const SocketIOEvent& e) {
    const auto res = SocketManager::ResultCode(e);
    if (!res) {
        Debug::LogError(HandlerName(m, e) + ": the reply has no readable result code; nothing applied");
        SocketHooks::LoadingPopup(false);
    }
    return res;
}

// Folds both failures into false: a missing code was handled by Code, and a nonzero one has gone
// to ReConnectErrorCheck. A caller that gets false has no error handling left to do, but can't
// tell the two apart.
bool Succeeded(SocketManager& m, const SocketIOEvent& e) {
    const auto res = Code(m, e);
    if (!res) return false;
    if (*res != 0) {
        m.ReConnectErrorCheck(e.data);
        return false;
    }
    return true;
}

// The common end of a failed parse. It closes the loading popup because the handler returns from
// its catch block and never reaches its own closing call. It tells the user nothing and changes no
// player state.
void BadReply(const SocketManager& m, const std::exception& ex) {
    Debug::LogError(HandlerName(m) + ": unreadable reply, nothing applied: " + ex.what());
    SocketHooks::LoadingPopup(false);
}

// A reply without a body, without "data", or with "data" that IsAbsent rejects gives nullptr in
// each case, so callers need one null test.
JsonPtr Data(const SocketIOEvent& e) {
    if (!e.data) return nullptr;
    JsonPtr data = e.data->GetField("data");
    return qoDB::IsAbsent(data) ? nullptr : data;
}

// Accepts a null object, which lets lookups be chained: Array(Data(e), "units") gives nullptr for
// a reply without "data" instead of dereferencing null.
JsonPtr Field(const JsonPtr& o, std::string_view key) {
    if (!o) return nullptr;
    JsonPtr v = o->GetField(key);
    return qoDB::IsAbsent(v) ? nullptr : v;
}

// Has three outcomes: nullptr when the key is absent, the array when it is one, and an exception
// for anything else. With "items": 5 it throws, and the caller's catch block drops the reply; each
// caller decides whether an absent list is acceptable.
JsonPtr Array(const JsonPtr& o, std::string_view key) {
    JsonPtr v = Field(o, key);
    if (v && !v->IsArray()) throw qoDB::RecordParseError("\"" + std::string(key) + "\" is not an array");
    return v;
}

// Returns the tables only when Userinfo exists too, so a caller that has tested the pointer may
// use t->Userinfo without another check.
qoTables* State(std::string_view who) {
    qoTables* t = RPro::LT();
    if (!t || !t->Userinfo) Debug::LogError(std::string(who) + ": no player state; reply ignored");
    return t && t->Userinfo ? t : nullptr;
}

qoTables* State(const SocketManager& m) {
    return State(HandlerName(m));
}

// The payload passes through NetLog::Redacted before it is printed, so a new request should be
// logged here and not by printing its JSON directly.
void LogRequest(std::string_view name, const SocketJSONObject::Ptr& payload) {
    Debug::Log(std::string(name) + " !!!!!" + NetLog::Redacted(payload), DLogType::NETWORK);
}

void LogReply(const SocketManager& m, const SocketIOEvent& e) {
    Debug::Log(HandlerName(m, e) + "  : " + e.ToString(), DLogType::NETWORK);
}

SocketJSONObject::Ptr UserPayload() {
    auto obj = SocketJSONObject::obj();
    obj->AddField("userId", CFunc::PlayerObjectID());
    return obj;
}

// An installed toast hook replaces the standard notice; the text is never shown by both.
void Toast(const std::string& text) {
    if (SocketRequestHooks::Get().toast) {
        SocketRequestHooks::Get().toast(text);
        return;
    }
    Prompts::Notice(text);
}

// Invoking an empty std::function throws std::bad_function_call, so optional hooks without
// arguments go through here.
void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

// Reports one of the kWait codes to the tutorial. With no hook installed the report is dropped,
// not kept for later.
void WaitAction(int32_t action) {
    if (const auto& h = SocketRequestHooks::Get().tutorialWaitAction) h(action);
}

void NextSequence(int32_t action) {
    if (const auto& h = SocketRequestHooks::Get().tutorialNextSequence) h(action);
}

}  // namespace SocketRequestsDetail

using namespace SocketRequestsDetail;

namespace {

using Hooks = SocketRequestHooks;

// The list is optional and is created on first use. Ids are kept unique because the same id can
// arrive twice: SaveRefused records a refused save as done, and the reply to its retry records it
// again.
void AddCompleteTutorial(qoTables& t, int32_t id) {
    if (!t.CompleteTutorials) t.CompleteTutorials.emplace();
    auto& list = *t.CompleteTutorials;
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

}  // namespace

// ---- Requests ---------------------------------------------------------------------------------------

void SocketManager::SendSaveOptionPush() {
    // Sends all four switches as they stand in TovGameOption, so a changed option must be stored
    // there before this is called.
    auto obj = SocketJSONObject::obj();
    obj->AddField("notify", TovGameOption::GetDayPush());
    obj->AddField("night", TovGameOption::GetNightPush());
    obj->AddField("add", TovGameOption::GetFriendPush());
    obj->AddField("guildBattle", TovGameOption::GetGuildBattlePush());
    LogRequest("SendSaveOptionPush", obj);
    Emit("lobby:saveOptionPush", obj, nullptr, true);
}

void SocketManager::SendLeaveMember(bool isApple) {
    // The reply handler picks the matching member-out hook by this flag, so it is set before the
    // request goes out.
    LeaveMember_Apple = isApple;
    auto obj = SocketJSONObject::obj();
    Debug::Log("SendLeaveMember !! ", DLogType::NETWORK);
    SocketHooks::LoadingPopup(true, 30.0f);
    Emit("account:leave", obj, nullptr, true);
}

// The type chooses the screen that RecvGetProfile fills or opens. The portraitChange flag matters
// only when that reply opens a new UserInfo screen; a screen already open is refilled without it.
void SocketManager::SendGetProfile(int64_t userId, SendUserType type, int32_t mode, bool portraitChange) {
    SendUser_Type = type;
    SendUser_PortraitChange = portraitChange;
    auto obj = SocketJSONObject::obj();
    obj->AddField("userId", userId);
    obj->AddField("mode", mode);
    Debug::Log("SendGetProfile !! ", DLogType::NETWORK);
    SocketHooks::LoadingPopup(true, 30.0f);
    Emit("lobby:getProfile", obj, nullptr, true);
}

void SocketManager::SendPortraitChange(int32_t portrait) {
    auto obj = UserPayload();
    obj->AddField("portrait", portrait);
    LogRequest("SendPortraitChange", obj);
    Emit("lobby:portraitChange", obj, nullptr, true);
}

void SocketManager::SendNicknameChange(const std::string& nickname) {
    auto obj = UserPayload();
    obj->AddField("nickname", std::string_view(nickname));
    std::optional<int32_t> tuto;
    if (const auto& h = Hooks::Get().currentTutorialId) tuto = h();
    // Both an unset hook and a hook that reports no running tutorial leave the optional empty, and
    // 99 is sent. With tutorial 3 running, tutoIndex is 3.
    obj->AddField("tutoIndex", tuto.value_or(99));
    LogRequest("SendNicknameChange", obj);
    SocketHooks::LoadingPopup(true, 30.0f);
    Emit("nickname:change", obj, nullptr, true);
}

void SocketManager::SendReqRandomNickName() {
    auto obj = SocketJSONObject::obj();
    LogRequest("SendReqRandomNickName", obj);
    Emit("nickname:req", obj, nullptr, true);
}

// Shared body of the two tutorial saves, which differ only in event and log name. The id is
// remembered because the reply handlers take it from SendSaveTuto_ID and not from the reply; while
// it is nonzero, SendRefusedSaves also holds back queued retries.
void SocketManager::SendSaveTutoAs(std::string_view ev, std::string_view logName, int32_t nIndex) {
    SendSaveTuto_ID = nIndex;
    auto obj = UserPayload();
    obj->AddField("index", nIndex);
    LogRequest(logName, obj);
    SocketHooks::LoadingPopup(true, 30.0f);
    Emit(ev, obj, nullptr, true);
}

void SocketManager::SendSaveTuto(int32_t nIndex) {
    SendSaveTutoAs("game:savetuto", "SendSaveTuto", nIndex);
}

// Uses its own event because its reply lists units, whereas the reply to game:savetuto lists items
// and an event time.
void SocketManager::SendSaveTutoByNicknameChange(int32_t nIndex) {
    SendSaveTutoAs("game:savetutoByNicknameChange", "SendSaveTutoByNicknameChange", nIndex);
}

void SocketManager::SendAlbumInfo(GuideTabType tType) {
    // Kept until the reply, when it tells the guide book hook which tab to open.
    cType = tType;
    auto obj = UserPayload();
    LogRequest("SendAlbumInfo", obj);
    SocketHooks::LoadingPopup(true, 30.0f);
    Emit("lobby:albuminfo", obj, nullptr, true);
}

// ---- Replies ----------------------------------------------------------------------------------------

TOV_SOCKET_EVENT("lobby:saveOptionPush", RecvSaveOptionPush);
// Nothing is copied back: the values sent were read from TovGameOption, which already holds them.
void SocketManager::RecvSaveOptionPush(const SocketIOEvent& e) {
    LogReply(*this, e);
}

TOV_SOCKET_EVENT("account:leave", RecvLeaveMember);
// Reads the code with ResultCode and not with Code, because here a missing code must also reset
// the login info. Both failure paths return before any local setting is touched.
void SocketManager::RecvLeaveMember(const SocketIOEvent& e) {
    // The answer of an account removal is logged by its code only.
    const auto res = ResultCode(e);
    Debug::Log(HandlerName(*this, e) + "  : res " + (res ? std::to_string(*res) : std::string("none")),
               DLogType::NETWORK);
    if (!res) {
        Debug::LogError(HandlerName(*this, e) +
                        ": the reply has no readable result code; the account is kept");
        SocketHooks::LoadingPopup(false);
        if (const auto& h = WebApiManager::hooks().loginInfoReset) h();
        return;
    }
    if (*res != 0) {
        ReConnectErrorCheck(e.data);
        if (const auto& h = WebApiManager::hooks().loginInfoReset) h();
        return;
    }
    // Local consent is withdrawn only after the server has confirmed the removal, and before the
    // member-out hooks run.
    CFunc::SetLocalMemoryString(LocalSettingKeys::Clause, "false");
    if (const auto& h = Hooks::Get().setPublisherPolicy) {
        // An installed hook takes the place of the plugin. Without one the plugin is used if it
        // has an instance; otherwise this step is skipped.
        h(false);
    } else if (VXPlugController* vx = VXPlugController::Instance()) {
        vx->SetPublisherPolicy(false);
    }
    const auto& web = WebApiManager::hooks();
    if (LeaveMember_Apple) {
        if (web.afterMemberOutApple) web.afterMemberOutApple();
    } else if (web.afterMemberOut) {
        web.afterMemberOut();
    }
    SocketHooks::LoadingPopup(false);
}

TOV_SOCKET_EVENT("lobby:getProfile", RecvGetProfile);
// Closes the popup before parsing, then either refreshes the screen that is already open or builds
// a profile and hands it to the open hook. The screen is chosen by SendUser_Type as it stands when
// the reply arrives; a type other than UserInfoShow or UserInfo has no effect here.
void SocketManager::RecvGetProfile(const SocketIOEvent& e) {
    LogReply(*this, e);
    const auto res = Code(*this, e);
    if (!res) return;
    if (*res != 0) {
        ReConnectErrorCheck(e.data);
        return;
    }
    SocketHooks::LoadingPopup(false);
    auto& h = Hooks::Get();
    try {
        const JsonPtr data = Data(e);
        if (!data) throw qoDB::RecordParseError("no \"data\"");
        // The mode comes from the reply, not from the one requested, so the profile is read in the
        // mode the server answered for.
        const auto mode = static_cast<EUtil::BattleSlotMode>(RF::Int(*data, "mode"));
        // An open screen's profile is refilled only after a scratch copy took the reply, so a bad
        // reply leaves it whole.
        const auto refill = [&](const Hooks::Profile& open) {
            qoDB::TotalUserProfile scratch(*open);
            scratch.SetTotalUserProfile(*data, mode);
            open->SetTotalUserProfile(*data, mode);
        };
        if (SendUser_Type == SendUserType::UserInfoShow) {
            // An unset hook counts as a closed screen, so the branch that builds a new profile is
            // taken.
            Hooks::Profile open = h.userInfoShowProfile ? h.userInfoShowProfile() : nullptr;
            if (open) {
                refill(open);
                Call(h.userInfoShowRecvChangeData);
            } else {
                auto profile = std::make_shared<qoDB::TotalUserProfile>();
                profile->SetTotalUserProfile(*data, mode);
                if (h.openUserInfoShow) h.openUserInfoShow(profile, mode);
            }
        } else if (SendUser_Type == SendUserType::UserInfo) {
            Hooks::Profile open = h.userInfoProfile ? h.userInfoProfile() : nullptr;
            if (open) {
                refill(open);
                Call(h.userInfoRecvChangeData);
            } else {
                auto profile = std::make_shared<qoDB::TotalUserProfile>();
                profile->SetTotalUserProfile(*data, mode);
                const bool opened = h.openUserInfo && h.openUserInfo(profile, mode, SendUser_PortraitChange);
                const bool acting = HookRegistry::Ask(h.isActTutorial);
                // The tutorial hears of the screen only if it really opened and a tutorial is
                // running. With openUserInfo unset, opened is false and no wait action is sent.
                if (opened && acting) WaitAction(Hooks::kWaitUserInfo);
            }
        }
    } catch (const std::exception& ex) {
        BadReply(*this, ex);
    }
}

TOV_SOCKET_EVENT("lobby:portraitChange", RecvPortraitChange);
// Stores the portrait named in the reply, not the one requested, so the client follows what the
// server accepted. The HUD and photo hooks run after Userinfo is updated, so a hook that reads it
// sees the new value.
void SocketManager::RecvPortraitChange(const SocketIOEvent& e) {
    LogReply(*this, e);
    const auto res = Code(*this, e);
    if (!res) return;
    if (*res != 0) {
        ReConnectErrorCheck(e.data);
        return;
    }
    try {
        const JsonPtr data = Data(e);
        if (!data) throw qoDB::RecordParseError("no \"data\"");
        const int32_t portrait = RF::Int(*data, "portrait");
        qoTables* t = State(*this);
        if (!t) return SocketHooks::LoadingPopup(false);
        t->Userinfo->Portrait = portrait;
    } catch (const std::exception& ex) {
        return BadReply(*this, ex);
    }
    SocketHooks::LoadingPopup(false);
    Toast(qoLocalization::Get("Txt_MainIcon_Change"));
    auto& h = Hooks::Get();
    Call(h.hudChangePortrait);
    Call(h.userInfoPhotoChange);
}

TOV_SOCKET_EVENT("nickname:change", RecvNicknameChange);
// Reads the four values into locals first, because the later steps can't be taken back as a group:
// the name changes, currency is spent and the name is saved on the device.
void SocketManager::RecvNicknameChange(const SocketIOEvent& e) {
    LogReply(*this, e);
    const auto res = Code(*this, e);
    if (!res) return;
    if (*res != 0) {
        ReConnectErrorCheck(e.data);
        return;
    }
    std::string name;
    EUtil::CurrencyType costType{};
    int32_t costPrice = 0;
    int32_t changePrice = 0;
    try {
        const JsonPtr data = Data(e);
        if (!data) throw qoDB::RecordParseError("no \"data\"");
        name = RF::Text(*data, "changename");
        costType = static_cast<EUtil::CurrencyType>(RF::Int(*data, "costType"));
        costPrice = RF::Int(*data, "costPrice");
        // Two prices arrive together: costPrice is charged now, while changePrice is only copied
        // to the open profile below.
        changePrice = RF::Int(*data, "changePrice");
    } catch (const std::exception& ex) {
        return BadReply(*this, ex);
    }
    qoTables* t = State(*this);
    if (!t) return SocketHooks::LoadingPopup(false);
    auto& h = Hooks::Get();
    WaitAction(Hooks::kWaitChangeNickName);
    t->Userinfo->NickName = name;
    // A costPrice of 0 is a free change: no currency is touched and the HUD currency hook isn't
    // called. With costPrice 100, UseCurrency is asked to spend 100 of costType.
    if (costPrice > 0) {
        t->Userinfo->UseCurrency(costType, costPrice);
        Call(h.hudUpdateCurrency);
    }
    CFunc::SetLocalMemoryString(LocalSettingKeys::memKey, name);
    SocketHooks::LoadingPopup(false);
    Call(h.nicknamePopupClose);
    // The profile hook gives null while the screen is closed; then neither the shown name nor the
    // stored price needs updating.
    if (Hooks::Profile open = h.userInfoProfile ? h.userInfoProfile() : nullptr) {
        if (h.userInfoSetNickName) h.userInfoSetNickName(name);
        open->nickNameChangePrice = changePrice;
    }
    Call(h.hudSetUserInfo);
    if (h.analytics) {
        // The parameter is worked out only when an analytics hook will receive it; an eventParam
        // hook takes precedence over CFunc.
        const std::string param = h.eventParam ? h.eventParam() : CFunc::GetEventParam();
        h.analytics("af_nickname", {{"af_param_1", param}});
    }
}

TOV_SOCKET_EVENT("nickname:req", RecvReqRandomNickName);
// Only offers the name to the popup. The player's own nickname stays as it is until a
// nickname:change reply arrives, so no player state is needed here.
void SocketManager::RecvReqRandomNickName(const SocketIOEvent& e) {
    LogReply(*this, e);
    const auto res = Code(*this, e);
    if (!res) return;
    if (*res != 0) {
        ReConnectErrorCheck(e.data);
        return;
    }
    std::string name;
    try {
        const JsonPtr data = Data(e);
        if (!data) throw qoDB::RecordParseError("no \"data\"");
        name = RF::Text(*data, "nickName");
    } catch (const std::exception& ex) {
        return BadReply(*this, ex);
    }
    if (const auto& h = Hooks::Get().nicknamePopupOnName) h(name);
    WaitAction(Hooks::kWaitProfileDice);
}

TOV_SOCKET_EVENT("game:savetuto", RecvSaveTuto);
// Each return path calls NextSequence(kSaveTutorial), failures included, because the tutorial
// would otherwise stall on this step. Keep that call when adding an early exit.
void SocketManager::RecvSaveTuto(const SocketIOEvent& e) {
    LogReply(*this, e);
    const auto res = Code(*this, e);
    if (!res) return NextSequence(Hooks::kSaveTutorial);
    if (*res != 0) {
        SaveRefused(e, false);
        // The tutorial goes on even when its save failed.
        NextSequence(Hooks::kSaveTutorial);
        return;
    }
    std::optional<std::string> eventTime;
    Hooks::Items items;
    try {
        const JsonPtr data = Data(e);
        // A success reply without "data" is valid: it leaves the event time as it was and gives no
        // items, so the branch without rewards runs below.
        if (data) {
            eventTime = qoDB::JsonText(*data, "eventtime");
            if (JsonPtr list = Array(data, "items")) items = qoDB::ItemInfo::GetItemInfos(list, false);
        }
    } catch (const std::exception& ex) {
        BadReply(*this, ex);
        return NextSequence(Hooks::kSaveTutorial);
    }
    qoTables* t = State(*this);
    if (!t) {
        SocketHooks::LoadingPopup(false);
        return NextSequence(Hooks::kSaveTutorial);
    }
    auto& h = Hooks::Get();
    if (eventTime) CFunc::Login.szEventTime = *eventTime;
    t->LastClearTutorialID = SendSaveTuto_ID;
    if (!items.empty()) {
        // One marker object is shared by the lobby event queue and the result screen hook. Without
        // an event manager it is queued nowhere, but the hook still receives it.
        auto marker = std::make_shared<CustomTriggerEvent>();
        if (EventManager* events = qoDB::StateLinks::Events()) {
            events->SetEventSortValueInsert(*marker, -1000);  // before the lobby step now playing
            events->AddEvent(marker);
        }
        if (h.openStoreResultItems) h.openStoreResultItems(items, marker);
        t->LocalGetRewardsInsertCurrentLobbyEvent(0, 0, items, EUtil::UIRewardStartType::None);
        t->CheckGetUnitsAndSkills(0, items, nullptr, true, true);
    } else {
        // With no items there is no result screen to open, so the tutorial's wait for the reward
        // is ended here.
        WaitAction(Hooks::kWaitTutorialSaveReward);
    }
    AddCompleteTutorial(*t, SendSaveTuto_ID);
    if (SendSaveTuto_ID == 1 || SendSaveTuto_ID == 2) Call(h.hideSelectedChar);
    // A successful save clears the count, so a later refusal of the same id starts again at 1.
    saveRefusals_.erase(SendSaveTuto_ID);
    // Cleared after its last use above and before NextSequence: if that hook starts the next save,
    // a later reset would wipe the new id. It must also be 0 for SendRefusedSaves to send
    // anything.
    SendSaveTuto_ID = 0;
    NextSequence(Hooks::kSaveTutorial);
    SocketHooks::LoadingPopup(false);
    // Drains the retry queue one entry per successful reply. If the sequence hook has just started
    // another save, this call returns at once and that save's reply continues the queue.
    SendRefusedSaves();
}

TOV_SOCKET_EVENT("game:savetutoByNicknameChange", RecvSaveTutoByNicknameChange);
// Follows the same path as RecvSaveTuto, with the same NextSequence call on each return, but
// applies units in place of items.
void SocketManager::RecvSaveTutoByNicknameChange(const SocketIOEvent& e) {
    LogReply(*this, e);
    const auto res = Code(*this, e);
    if (!res) return NextSequence(Hooks::kSaveTutorial);
    if (*res != 0) {
        SaveRefused(e, true);
        NextSequence(Hooks::kSaveTutorial);
        return;
    }
    std::vector<std::shared_ptr<qoDB::Unitinfo>> units;
    try {
        if (JsonPtr list = Array(Data(e), "units")) {
            for (const auto& u : list->list()) {
                // A null from GetUnitinfo is skipped and the rest of the list is kept, whereas an
                // exception drops the whole reply.
                if (auto unit = qoDB::Unitinfo::GetUnitinfo(u)) units.push_back(std::move(unit));
            }
        }
    } catch (const std::exception& ex) {
        BadReply(*this, ex);
        return NextSequence(Hooks::kSaveTutorial);
    }
    qoTables* t = State(*this);
    if (!t) {
        SocketHooks::LoadingPopup(false);
        return NextSequence(Hooks::kSaveTutorial);
    }
    auto& h = Hooks::Get();
    t->LastClearTutorialID = SendSaveTuto_ID;
    for (const auto& unit : units) {
        // A unit already in the list is updated in place, so pointers held elsewhere keep seeing
        // it and no second entry appears for the same UnitID. Only an unknown UnitID is appended.
        if (auto owned = t->GetUnit(unit->UnitID)) {
            owned->ObjectID = unit->ObjectID;
            owned->Level = unit->Level;
            owned->Grade = unit->Grade;
            owned->IsHave = true;
        } else {
            t->Units.push_back(unit);
        }
        // Applies to owned and new units alike. The queue and the popup hook share one event
        // object, and the hook gets it even when there is no event manager.
        if (unit->Grade == 0) {
            auto ev = std::make_shared<GetUnitEvent>(unit->UnitID, 20);
            if (EventManager* events = qoDB::StateLinks::Events()) events->AddEvent(ev);
            if (h.setGetUnitSkillConditionPopup)
                h.setGetUnitSkillConditionPopup(ev, EUtil::SendGetUnitSkill_Source::None);
        }
    }
    WaitAction(Hooks::kWaitTutorialSaveReward);
    AddCompleteTutorial(*t, SendSaveTuto_ID);
    saveRefusals_.erase(SendSaveTuto_ID);
    SendSaveTuto_ID = 0;
    NextSequence(Hooks::kSaveTutorial);
    SocketHooks::LoadingPopup(false);
    SendRefusedSaves();
}

// Lets the tutorial go on after a refusal: the id counts as complete locally while the save waits
// for another try. The id is copied and cleared first, since the refused request is no longer in
// flight and a nonzero value would block the retry.
void SocketManager::SaveRefused(const SocketIOEvent& e, bool byNickname) {
    const int32_t id = SendSaveTuto_ID;
    SendSaveTuto_ID = 0;
    qoTables* t = State(*this);
    // Without an id or player state there is nothing to record or retry, so only the common error
    // handling runs.
    if (id <= 0 || !t) return ReConnectErrorCheck(e.data);
    t->LastClearTutorialID = id;
    AddCompleteTutorial(*t, id);
    // A new map entry starts at 0, so the first refusal gives 1. If kSaveRetries were 2, refusals
    // 1 and 2 would each queue a retry and the third would give up.
    const int32_t refusals = ++saveRefusals_[id];
    if (refusals > kSaveRetries) {
        Debug::LogError("tutorial " + std::to_string(id) + " save refused " + std::to_string(refusals) +
                        " times: done on this device only, until the next login lists it due again");
        return ReConnectErrorCheck(e.data);
    }
    // Queued before ReConnectErrorCheck, so the entry is already there whenever the callback runs.
    refusedSaves_.push_back({id, byNickname});
    // The callback captures nothing and looks the manager up when it runs, so it holds no pointer
    // to a manager that may be gone by then.
    ReConnectErrorCheck(e.data, [] {
        if (SocketManager* m = SocketManager::Current()) m->SendRefusedSaves();
    });
}

// Sends at most one queued save and does nothing while another is in flight, because
// SendSaveTuto_ID can hold only one id. With 3 and 4 queued, 3 goes first; its success sends 4,
// while a refusal puts it behind 4.
void SocketManager::SendRefusedSaves() {
    if (refusedSaves_.empty() || SendSaveTuto_ID != 0) return;
    // Copied, not referenced: the erase on the next line destroys the element.
    const RefusedSave save = refusedSaves_.front();
    refusedSaves_.erase(refusedSaves_.begin());
    Debug::Log("tutorial " + std::to_string(save.id) + " saved again after its refusal", DLogType::NETWORK);
    if (save.byNickname) {
        SendSaveTutoByNicknameChange(save.id);
    } else {
        SendSaveTuto(save.id);
    }
}

TOV_SOCKET_EVENT("lobby:albuminfo", RecvAlbumInfo);
// Unlike the tutorial replies, a missing list is an error here. An empty "albums" array is
// accepted: nothing is added and the guide book still opens.
void SocketManager::RecvAlbumInfo(const SocketIOEvent& e) {
    LogReply(*this, e);
    const auto res = Code(*this, e);
    if (!res) return;
    if (*res != 0) {
        ReConnectErrorCheck(e.data);
        return;
    }
    std::vector<std::shared_ptr<qoDB::AlbumHistoryInfo>> albums;
    try {
        const JsonPtr data = Data(e);
        JsonPtr list = Array(data, "albums");
        if (!list) throw qoDB::RecordParseError("no \"albums\"");
        for (const auto& a : list->list()) albums.push_back(std::make_shared<qoDB::AlbumHistoryInfo>(a));
    } catch (const std::exception& ex) {
        return BadReply(*this, ex);
    }
    qoTables* t = State(*this);
    if (!t) return SocketHooks::LoadingPopup(false);
    for (const auto& a : albums) t->AddAlbumHistoryData(a, false);
    if (const auto& h = Hooks::Get().openGuideBook) h(static_cast<int32_t>(cType));
    SocketHooks::LoadingPopup(false);
}

TOV_SOCKET_EVENT("lobby:albumUpdateNfy", RecvAlbumUpdateNfy);
// Uses ResultCode and its own log line instead of Code and BadReply, because those close the
// loading popup, which may belong to a request still waiting for its reply. A push with a bad code
// or no data is dropped without a log entry of its own.
void SocketManager::RecvAlbumUpdateNfy(const SocketIOEvent& e) {
    LogReply(*this, e);
    const auto res = ResultCode(e);
    const JsonPtr data = Data(e);
    if (!res || *res != 0 || !data) return;
    std::vector<std::shared_ptr<qoDB::AlbumHistoryInfo>> updates;
    try {
        // Here "data" is itself the array, with no "albums" key inside as in the lobby:albuminfo
        // reply.
        if (!data->IsArray()) throw qoDB::RecordParseError("\"data\" is not an array");
        for (const auto& a : data->list()) updates.push_back(std::make_shared<qoDB::AlbumHistoryInfo>(a));
    } catch (const std::exception& ex) {
        Debug::LogError(HandlerName(*this, e) + ": unreadable push, nothing applied: " + ex.what());
        return;
    }
    qoTables* t = State(*this);
    if (!t) return;
    for (const auto& a : updates) t->AddAlbumHistoryData(a, true);
    if (const auto& h = Hooks::Get().collectionInfoUpdate) h(updates);
}

// One hook set serves several request files, so the list also names hooks not called here, such as
// openMailBox and gotoLobby.
TOV_HOOK_STRUCT("SocketRequestHooks", SocketRequestHooks::Get(),
                tutorialWaitAction, tutorialNextSequence, isActTutorial, currentTutorialId,
                setTutorialSubCustomParam, toast,
                analytics, eventParam, openStoreResultItems, openStoreResultRewards,
                setGetUnitSkillConditionPopup, setPublisherPolicy,
                hudChangePortrait, hudUpdateCurrency, hudSetUserInfo, hudWorldChatBanned, hudStartWorldChatBan,
                hudRefreshAlertReddots,
                hudSetLimitShopIcon, conditionPopupUnlocked, userInfoShowProfile,
                userInfoShowRecvChangeData, openUserInfoShow, userInfoProfile,
                userInfoRecvChangeData, openUserInfo, userInfoPhotoChange, userInfoSetNickName,
                nicknamePopupClose, nicknamePopupOnName, hideSelectedChar, openGuideBook,
                collectionInfoUpdate, openMailBox, mailBoxReceive, mailBoxAllReceive,
                mailBoxDelete, mailBoxAllDelete, mailBoxRecvAdsMail, setMailAdsReceive,
                openNoticePopup, gachaPendingEvent, setGachaPendingEvent, openContentsList,
                pressContentsRow, setContentsBeforeContents, communityOtherRequestNotiCheck,
                gotoLobby, storeReview, configValue);
