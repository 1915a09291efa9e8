// The event list, first payment, on-time and event mission requests (net/EventRequests.h).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/HookRegistry.h"
#include "enums/UiEnums.h"
#include "data/DungeonDataBase.h"
#include "data/EventDataBase.h"
#include "diagnostics/Debug.h"
#include "net/ContentRequests.h"
#include "net/EventRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/EventRecords.h"
#include "state/ItemInfo.h"
#include "state/NotifyManager.h"
#include "state/RPro.h"
#include "data/RecordFields.h"
#include "state/StateLinks.h"
#include "state/User.h"
#include "state/qoTables.h"

// Sends the event requests and applies their replies, and the server's pushes, to the shared
// tables behind RPro::LT(). A Request constant names the event and its arguments, and its send
// function and its handler both use it. A handler's body typically reads the data, stops if there
// are no tables, updates the cached records, grants the items, and then asks the lobby HUD and the
// event screen to redraw through hooks called by name. The choices a handler needs from the time
// of sending, such as the on-time slot, wait in EventRequests::State(), so the send function must
// store them before it sends.
TOV_SOCKET_EVENTS_FILE(Event);

using namespace ContentRequests;

namespace {

using K = Kind;

const Request kEventInfo{"event:refresh", "SendEventInfo !!!!!", {}};
const Request kFirstPaymentGet{"event:firstPaymentGet", "SendFirstPaymentGet !!!!!", {{"eventId", K::Int}}};
const Request kOnTimeGet{"event:onTimeGet", "SendOnTimeGet !!!!!", {{"eventId", K::Int}}};
const Request kOnTimeRefresh{"event:onTimeRefresh", "SendOnTimeRefresh !!!!!", {{"eventId", K::Int}}};
// The fields are listed in the order in which the send function passes its values. Both are Int,
// so swapping them here alone would still compile and would send the seq as the eventId.
const Request kMissionGet{"event:missionGet", "SendGetMissionEvent !!!!!", {{"eventId", K::Int}, {"seq", K::Int}}};
const Request kRepeatReward{"repeatMission:reward", "SendGetRepeatMissionReward !!!!!", {{"seasonId", K::Int}}};
const Request kTimeMissionGet{"event:timeMissionGet", "SendGetSpecialTimeMissionEvent !!!!!",
                              {{"eventId", K::Int}, {"groupId", K::Int}, {"seq", K::Int}}};
// The tutorial waits for the special-time reward's reply.
constexpr int32_t kWaitSpecialTimeMissionReceive = 631;

constexpr const char* kScreen = "UIEvent";

bool EventScreenOpen() {
    return BattleContentHooks::IsOpen(kScreen);
}

// Builds the full hook name, so "InitUI" is called as "UIEvent.InitUI". Callers test
// EventScreenOpen() themselves where the call should depend on it.
void EventScreen(std::string_view call, const JsonPtr& arg = nullptr) {
    BattleContentHooks::Screen(std::string(kScreen) + "." + std::string(call), arg);
}

void SetNoticeCheck(int32_t eventId, bool on) {
    auto arg = SocketJSONObject::obj();
    arg->AddField("eventId", eventId);
    arg->AddField("on", on);
    EventScreen("SetNoticeCheck", arg);
}

// The lobby HUD's answers; the HUD does nothing when it does not exist.
void HudEventReddot() {
    BattleContentHooks::Screen("UIHud_Lobby.SetEventReddot");
}

// Uses the first display that is set and no other: the hook that takes the parsed rewards, then
// the one that takes plain items, and the popup call by name when neither exists.
void ShowInGameRewards(const std::vector<std::shared_ptr<qoDB::InGameReward>>& rewards, const Items& items) {
    if (const auto& h = SocketRequestHooks::Get().openStoreResultRewards) {
        h(rewards);
    } else if (const auto& hi = SocketRequestHooks::Get().openStoreResultItems) {
        hi(items, nullptr);
    } else {
        BattleContentHooks::Screen("UIStoreResultPopup.SetActive");
    }
}

// Applied without a follow-up step: the rewards of the first-payment and repeat-mission claims.
void GrantNone(const JsonPtr& data, std::string_view key) {
    // A value that is present but not an array throws before anything is granted. When parsing
    // yields no rewards, an empty list takes the same path, so the result popup is still
    // requested.
    JsonPtr list = Opt(data, key);
    if (list && !list->IsArray()) throw qoDB::RecordParseError("\"" + std::string(key) + "\" is not an array");
    const auto rewards = qoDB::InGameReward::GetInGameRewards(list).value_or(
        std::vector<std::shared_ptr<qoDB::InGameReward>>{});
    const Items items = qoDB::InGameReward::GetItemInfos(rewards);
    if (qoTables* t = RPro::LT()) {
        t->LocalGetRewardsNone(0, 0, items, EUtil::UIRewardStartType::None);
        t->CheckGetUnitsAndSkillsCustom(items, 0, true, false, EUtil::SendGetUnitSkill_Source::None);
    }
    ShowInGameRewards(rewards, items);
}

// True while at least one time slot can be claimed. Null slots are skipped, and without on-time
// data the answer is false.
bool SomeSlotAble(const qoTables& t) {
    if (!t.OnTimeInfo) return false;
    using S = qoDB::OnTimeEventInfo::EventOnTimeClient::ReceiveStatus;
    return std::any_of(t.OnTimeInfo->TimeInfos.begin(), t.OnTimeInfo->TimeInfos.end(),
                       [](const auto& s) { return s && s->Status == S::Able; });
}

// Returns the cached record itself, not a copy, so setting isNotice on the result changes the
// cache. Null means that the list was never loaded or does not hold the event.
std::shared_ptr<qoDB::EventInfo> CachedEvent(const qoTables& t, int32_t eventId) {
    if (!t.CacheEvents) return nullptr;
    for (const auto& e : *t.CacheEvents)
        if (e && e->EventID == eventId) return e;
    return nullptr;
}

// A push reads the result code too, but a refused push changes nothing and leaves the spinner of
// a pending request alone.
void PushChecked(SocketManager& m, const SocketIOEvent& e, const std::function<void(const JsonPtr& data)>& body) {
    // A push without a result code counts as accepted; only a code other than 0 stops it here.
    const auto res = SocketManager::ResultCode(e);
    if (res && *res != 0) {
        SocketRequestsDetail::LogReply(m, e);
        Debug::LogWarning(SocketRequestsDetail::HandlerName(m, e) + ": push refused with " + std::to_string(*res) +
                          "; nothing applied");
        return;
    }
    Push(m, e, body);
}

// ---- replies -------------------------------------------------------------------------------------

void RecvEventInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kEventInfo, [&](const JsonPtr& data) {
        qoTables* t = RPro::LT();
        if (!t) return;
        qoTables::List<qoDB::EventInfo> events;
        // Without user info the cleared stage counts as 0, which keeps only the events that need
        // no progress.
        const int32_t cleared = t->Userinfo ? t->Userinfo->clearNormalStoryPvEId : 0;
        for (const JsonPtr& el : List(data, "mainEvents")) {
            if (qoDB::IsAbsent(el)) continue;
            auto ev = std::make_shared<qoDB::EventInfo>(el);
            // An event is kept once its stage is cleared: with cleared at 120, stage 120 stays and
            // stage 121 is left out. An event without Data counts as stage 0 and passes.
            const int32_t stage = ev->Data ? ev->Data->StageID : 0;
            if (stage <= cleared) events.push_back(std::move(ev));
        }
        // The list is replaced as a whole, so events the server no longer sends disappear and an
        // isNotice set on an old record does not carry over. It is stored before the redraw calls
        // so that they can work from the new list.
        t->CacheEvents = std::move(events);
        HudEventReddot();
        BattleContentHooks::Screen("UIHud_Lobby.UpdateCollectEvent");
        auto arg = SocketJSONObject::obj();
        // This is the id from the latest SendEventInfo; a second send before the reply replaces
        // it.
        arg->AddField("openEventId", EventRequests::State().SendEventInfo_OpenEventId);
        EventScreen("InitUI", arg);
    });
}

void RecvFirstPaymentNfy(SocketManager& m, const SocketIOEvent& e) {
    PushChecked(m, e, [&](const JsonPtr& data) {
        qoTables* t = RPro::LT();
        if (!t) return;
        if (JsonPtr user = Opt(data, "firstPaymentUser")) {
            if (!user->IsObject()) throw qoDB::RecordParseError("\"firstPaymentUser\" is not an object");
            auto entry = std::make_shared<qoDB::UserEventFirstPaymentForClientInfo>(*user);
            // A push can arrive before SetFirstPaymentUser has created the list, so it is created
            // here when needed.
            if (!t->userEventFirstPaymentForClientInfo) t->userEventFirstPaymentForClientInfo.emplace();
            t->userEventFirstPaymentForClientInfo->push_back(std::move(entry));
        }
        // The notice is worked out again from the whole list, even when the push brought no entry.
        EventRequests::FirtPaymentNotiCheck(true);
        BattleContentHooks::Screen("UIHud_Lobby.ShowNotify");
    });
}

void RecvFirstPaymentGet(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kFirstPaymentGet, [&](const JsonPtr& data) {
        const int32_t eventId = Int(data, "eventId");
        const int32_t seq = Int(data, "attendanceSeq");
        qoTables* t = RPro::LT();
        if (!t) return;
        bool anyReceive = false;
        if (t->userEventFirstPaymentForClientInfo) {
            // The loop does not stop at the claimed event, because anyReceive has to cover the
            // other entries too. If events 5 and 7 are both claimable and 5 is claimed, 7 keeps
            // the notice up. The claimed entry's canReceive must be cleared before it is read into
            // anyReceive, or it would hold up its own notice.
            for (const auto& entry : *t->userEventFirstPaymentForClientInfo) {
                if (!entry) continue;
                if (entry->eventId == eventId) {
                    entry->attendanceSeq = seq;
                    entry->canReceive = false;
                    if (EventScreenOpen()) SetNoticeCheck(eventId, false);
                }
                anyReceive = anyReceive || entry->canReceive;
            }
        }
        auto& notify = qoDB::StateLinks::Notify();
        if (anyReceive)
            notify.AddNotiShowCondition(Notify::NotiShowCondition::LobbyEvent_FirstPaymentRewardCheck, 0, 0);
        else
            notify.OnDeleteNotiEvent(Notify::NotiDeleteCondition::LobbyEvent_FirstPayment_GetReward, -1);
        GrantNone(data, "items");
        if (EventScreenOpen()) {
            EventScreen("SetFirstPaymentGetReward");
            EventScreen("SetCurrentGemGoldLabel");
        }
        HudEventReddot();
        HudCurrency();
        BattleContentHooks::Screen("UIHud_Lobby.SetFirstPaymentBtnCheck");
    });
}

void RecvOnTimeGet(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kOnTimeGet, [&](const JsonPtr& data) {
        // The items are read before the tables are touched, so a reply whose items fail to parse
        // changes no slot.
        const Items items = ItemInfos(data, "items");
        qoTables* t = RPro::LT();
        if (!t) return;
        GrantDirect(items, true);
        const auto& st = EventRequests::State();
        // The slot is known only by the index that SendOnTimeGet stored. A refresh may have
        // replaced the slots since then, so the index is checked against the present list. The
        // items above are granted even when no slot matches.
        if (t->OnTimeInfo && st.OnTimeEventIndex >= 0 &&
            st.OnTimeEventIndex < static_cast<int32_t>(t->OnTimeInfo->TimeInfos.size())) {
            if (auto& slot = t->OnTimeInfo->TimeInfos[static_cast<size_t>(st.OnTimeEventIndex)])
                slot->Status = qoDB::OnTimeEventInfo::EventOnTimeClient::ReceiveStatus::Received;
        } else {
            Debug::LogWarning("RecvOnTimeGet: no time slot " + std::to_string(st.OnTimeEventIndex) +
                              " in the on-time event; its status is left");
        }
        // This must follow the change to Received. If slot 1 was the last Able one, checking
        // earlier would still count it and leave the event marked.
        const bool notice = SomeSlotAble(*t);
        if (auto ev = CachedEvent(*t, st.OnTimeEventID)) ev->isNotice = notice;
        if (EventScreenOpen()) {
            EventScreen("SetOnTimeEvent");
            SetNoticeCheck(st.OnTimeEventID, notice);
            EventScreen("SetCurrentGemGoldLabel");
        }
        HudEventReddot();
        HudCurrency();
    });
}

void RecvOnTimeRefresh(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kOnTimeRefresh, [&](const JsonPtr& data) {
        qoTables* t = RPro::LT();
        if (!t) return;
        JsonPtr list = Opt(data, "onTimeEvent");
        // The text "null" is treated like an absent field, and an empty array has the same effect:
        // the present OnTimeInfo stays. Another value that is not an array throws.
        if (list && !(list->IsString() && list->str() == "null")) {
            if (!list->IsArray()) throw qoDB::RecordParseError("\"onTimeEvent\" is not an array");
            // Only the first element is used, and it replaces the whole record, including slot
            // statuses set by earlier claims.
            if (!list->list().empty()) t->OnTimeInfo = std::make_shared<qoDB::OnTimeEventInfo>(list->list().front());
        }
        if (EventScreenOpen()) {
            EventScreen("SetOnTimeEvent");
            if (t->OnTimeInfo) {
                const bool notice = SomeSlotAble(*t);
                // The id comes from the record and not from State(), because SendOnTimeRefresh
                // does not store one there.
                if (auto ev = CachedEvent(*t, t->OnTimeInfo->EventID)) ev->isNotice = notice;
                SetNoticeCheck(t->OnTimeInfo->EventID, notice);
            }
        }
        HudEventReddot();
        HudCurrency();
    });
}

void RecvGetMissionEvent(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kMissionGet, [&](const JsonPtr& data) {
        const int32_t eventId = Int(data, "eventId");
        const int32_t seq = Int(data, "seq");
        const Items items = ItemInfos(data, "items");
        qoTables* t = RPro::LT();
        if (!t) return;
        GrantDirect(items, true);
        // The claim is the player's whether the screen is open or not; only the redraw waits for it.
        std::shared_ptr<qoDB::MissionEventInfo> record;
        if (t->MissionEventInfos)
            for (const auto& r : *t->MissionEventInfos)
                if (r && r->EventID == eventId) {
                    record = r;
                    break;
                }
        // The seq is added only if it is not there yet, so a repeated reply leaves a single entry.
        // This has to come before MissionEventClaimable below, which would otherwise count the
        // mission just claimed as open.
        if (record && std::find(record->ClearSeq.begin(), record->ClearSeq.end(), seq) == record->ClearSeq.end())
            record->ClearSeq.push_back(seq);
        if (!record) Debug::LogWarning("RecvGetMissionEvent: no mission record of event " + std::to_string(eventId));
        if (EventScreenOpen()) {
            bool known = false;
            const bool claimable = record && EventRequests::MissionEventClaimable(*t, eventId, &known);
            // A false claimable can also mean that the event's data row was not found. The mark is
            // changed only when known is set, so an event that cannot be judged keeps the mark it
            // has.
            if (record && known) SetNoticeCheck(eventId, claimable);
            EventScreen("SetTowerissionEvent");
            EventScreen("SetStageMissionEvent");
            EventScreen("SetCurrentGemGoldLabel");
        }
        HudEventReddot();
        HudCurrency();
    });
}

void RecvRepeatMissionUpdateNfy(SocketManager& m, const SocketIOEvent& e) {
    PushChecked(m, e, [&](const JsonPtr& data) {
        const int32_t season = Int(data, "seasonId");
        const int32_t count = Int(data, "missionCount");
        const int32_t receive = Int(data, "receiveSeq");
        qoTables* t = RPro::LT();
        if (!t || !t->RepeatMissionEventInfos) return;
        for (const auto& r : *t->RepeatMissionEventInfos) {
            if (!r || r->seasonId != season) continue;
            // Only the first record of the season is updated. A season that is not in the list
            // changes nothing and does not redraw the HUD.
            r->SetInfo(count, receive);
            HudEventReddot();
            return;
        }
    });
}

void RecvGetRepeatMissionReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kRepeatReward, [&](const JsonPtr& data) {
        // The mission record is built before any table changes, so if it cannot be parsed, no
        // reward is granted.
        const qoDB::RepeatMIssionEventInfo mission(Req(data, "mission"));
        qoTables* t = RPro::LT();
        if (!t) return;
        if (t->RepeatMissionEventInfos)
            for (const auto& r : *t->RepeatMissionEventInfos)
                if (r && r->seasonId == mission.seasonId) {
                    r->SetInfo(mission);
                    break;
                }
        GrantNone(data, "reward");
        if (EventScreenOpen()) {
            EventScreen("SetCurrentGemGoldLabel");
            EventScreen("RepeatMissionRefresh");
        }
        HudEventReddot();
        HudCurrency();
    });
}

}  // namespace

// For a reply, the name must equal the one in its Request constant above. The two names ending in
// "Nfy" are pushes and have no such constant.
TOV_SOCKET_EVENT_FN("event:refresh", RecvEventInfo);
TOV_SOCKET_EVENT_FN("event:firstPaymentNfy", RecvFirstPaymentNfy);
TOV_SOCKET_EVENT_FN("event:firstPaymentGet", RecvFirstPaymentGet);
TOV_SOCKET_EVENT_FN("event:onTimeGet", RecvOnTimeGet);
TOV_SOCKET_EVENT_FN("event:onTimeRefresh", RecvOnTimeRefresh);
// The special-time reward: the record's claimed seqs are the server's, whether the screen is open or not.
void RecvGetSpecialTimeMissionEvent(SocketManager& m, const SocketIOEvent& e) {
    const bool applied = Reply(m, e, kTimeMissionGet, [&](const JsonPtr& data) {
        const qoDB::SpecialTimeMissionEventInfo answered(Req(data, "event"));
        const Items items = ItemInfos(data, "items");
        qoTables* t = RPro::LT();
        if (!t) return;
        bool found = false;
        if (t->SpecialTimeMissionEventInfo)
            for (const auto& r : *t->SpecialTimeMissionEventInfo)
                if (r && r->eventId == answered.eventId) {
                    // The answered list replaces the local one, unlike a mission claim, which adds
                    // one seq. An answer without a list therefore clears the claimed seqs.
                    r->SetReciveSeq(answered.receiveSeq.value_or(std::vector<int32_t>{}));
                    found = true;
                    break;
                }
        // A missing record is only logged; the items are still granted below.
        if (!found)
            Debug::LogWarning("RecvGetSpecialTimeMissionEvent: no special-time record of event " +
                              std::to_string(answered.eventId));
        GrantDirect(items, true);
        if (EventScreenOpen()) EventScreen("SpecialTimeMissionRefresh");
        HudEventReddot();
        HudCurrency();
        BattleContentHooks::Screen("UIHud_Lobby.SetSpecialTimeMissionEventCheck");
    });
    if (!applied) return;  // a refusal leaves the tutorial waiting, as it leaves the record
    // Called after Reply has finished, so the tutorial moves on when the record, the items and the
    // HUD calls are done. The hook may be unset, and then nothing waits.
    if (const auto& wait = SocketRequestHooks::Get().tutorialWaitAction) wait(kWaitSpecialTimeMissionReceive);
}

TOV_SOCKET_EVENT_FN("event:missionGet", RecvGetMissionEvent);
TOV_SOCKET_EVENT_FN("event:timeMissionGet", RecvGetSpecialTimeMissionEvent);
TOV_SOCKET_EVENT_FN("repeatMission:updateNfy", RecvRepeatMissionUpdateNfy);
TOV_SOCKET_EVENT_FN("repeatMission:reward", RecvGetRepeatMissionReward);

namespace EventRequests {

// One context for the whole process, created on first use. It is returned by reference, so the
// send functions write to the same object that the handlers read.
Context& State() {
    static Context c;
    return c;
}

void ResetForTests() {
    State() = {};
}

void SendEventInfo(SocketManager& m, int32_t eventId) {
    // The id is not sent, since the request has no arguments; it only tells the screen which event
    // to open. It is stored before Send so that the reply finds it.
    State().SendEventInfo_OpenEventId = eventId;
    Send(m, kEventInfo);
}

void SendFirstPaymentGet(SocketManager& m, int32_t eventId) {
    Send(m, kFirstPaymentGet, {int64_t{eventId}});
}

void SendOnTimeGet(SocketManager& m, int32_t eventId, int32_t index) {
    // Only the eventId goes to the server. The index stays here and tells RecvOnTimeGet which slot
    // to mark, so a second claim sent before the first reply would redirect that reply to the
    // newer slot.
    State().OnTimeEventID = eventId;
    State().OnTimeEventIndex = index;
    Send(m, kOnTimeGet, {int64_t{eventId}});
}

void SendOnTimeRefresh(SocketManager& m, int32_t eventId) {
    Send(m, kOnTimeRefresh, {int64_t{eventId}});
}

void SendGetMissionEvent(SocketManager& m, int32_t eventId, int32_t seq) {
    Send(m, kMissionGet, {int64_t{eventId}, int64_t{seq}});
}

void SendGetRepeatMissionReward(SocketManager& m, int32_t seasonId) {
    Send(m, kRepeatReward, {int64_t{seasonId}});
}

void SendGetSpecialTimeMissionEvent(SocketManager& m, int32_t eventId, int32_t groupId, int32_t seq) {
    Send(m, kTimeMissionGet, {int64_t{eventId}, int64_t{groupId}, int64_t{seq}});
}

std::shared_ptr<SocketJSONObject> GetCommonSocketContent_Pax() {
    auto content = SocketJSONObject::obj();
    // The older arena lobby's record of the player is never filled, so its object id stays 0.
    content->AddField("uid", int64_t{0});
    const qoTables* t = RPro::LT();
    // The room index falls back to -1, not 0, when there is no user info.
    content->AddField("gid", t && t->Userinfo ? t->Userinfo->PVPRoomIndex : -1);
    return content;
}

void SetFirstPaymentUser(const std::vector<std::shared_ptr<qoDB::UserEventFirstPaymentForClientInfo>>* users) {
    qoTables* t = RPro::LT();
    // A null list leaves the stored entries alone, while an empty one clears them.
    if (!users || !t) return;
    if (!t->userEventFirstPaymentForClientInfo) t->userEventFirstPaymentForClientInfo.emplace();
    // The users argument must not be the table's own list, because it is emptied here before the
    // copy. The copied entries are shared pointers, so both lists refer to the same records.
    t->userEventFirstPaymentForClientInfo->clear();
    for (const auto& u : *users) t->userEventFirstPaymentForClientInfo->push_back(u);
    FirtPaymentNotiCheck(false);
}

// Adds the lobby notice if an entry can be claimed and removes it otherwise, including when there
// are no tables. hudShow matters only in the first case: with false the notice is registered but
// no HUD call is made.
void FirtPaymentNotiCheck(bool hudShow) {
    const qoTables* t = RPro::LT();
    bool receive = false;
    if (t && t->userEventFirstPaymentForClientInfo)
        for (const auto& e : *t->userEventFirstPaymentForClientInfo) receive = receive || (e && e->canReceive);
    auto& notify = qoDB::StateLinks::Notify();
    if (!receive) {
        notify.OnDeleteNotiEvent(Notify::NotiDeleteCondition::LobbyEvent_FirstPayment_GetReward, -1);
        return;
    }
    notify.AddNotiShowCondition(Notify::NotiShowCondition::LobbyEvent_FirstPaymentRewardCheck, 0, 0);
    if (!hudShow) return;
    BattleContentHooks::Screen("UIHud_Lobby.ShowNotify");
    BattleContentHooks::Screen("UIHud_Lobby.SetFirstPaymentBtnCheck");
    BattleContentHooks::Screen("UIHud_Lobby.SetEventReddot");
}

// Tells whether the event has a mission that is reached but not yet claimed. known separates a
// real "nothing to claim" from a missing record or data row, which also return false; callers that
// don't need the difference may pass null.
bool MissionEventClaimable(const qoTables& t, int32_t eventId, bool* known) {
    if (known) *known = false;
    std::shared_ptr<qoDB::MissionEventInfo> record;
    if (t.MissionEventInfos)
        for (const auto& r : *t.MissionEventInfos)
            if (r && r->EventID == eventId) {
                record = r;
                break;
            }
    if (!record) return false;
    const auto row = EventDataBase::I().GetEventData(record->EventID);
    if (!row) return false;
    if (known) *known = true;
    // The measure of progress depends on the event type. For types other than the two below it
    // stays 0, so only missions with a CompareValue of 0 or less count as reached.
    int32_t progress = 0;
    if (row->EventType == EUtil::EventDataType::MissionStage) {
        progress = t.Userinfo ? t.Userinfo->clearNormalStoryPvEId : 0;
    } else if (row->EventType == EUtil::EventDataType::MissionTower) {
        // The row looked up is one below the record's TowerFloor: 5 reads row 4, and that row's
        // MonsterId is the progress. If there is no such row, progress stays 0.
        if (const auto tower = BattleDataBase::I().GetTowerDungeonData(record->TowerFloor - 1)) progress = tower->MonsterId;
    }
    for (const auto& mission : EventDataBase::I().GetEventMissionTargetDatas(row->Target)) {
        const bool claimed =
            std::find(record->ClearSeq.begin(), record->ClearSeq.end(), mission.Seq) != record->ClearSeq.end();
        // One open mission is enough. With progress 120, a claimed mission at 100 is passed over,
        // an unclaimed one at 110 returns true, and one at 130 is not reached yet.
        if (progress >= mission.CompareValue && !claimed) return true;
    }
    return false;
}

}  // namespace EventRequests
