// The dispatch requests and replies. Each reply reads everything it needs before it writes the
// player state, so an unreadable reply changes nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/TimeManager.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "core/HookRegistry.h"
#include "core/Prompts.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/DispatchRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "platform/LocalAlarm.h"
#include "state/DispatchRecords.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "data/RecordFields.h"
#include "state/qoTables.h"

// Sends the dispatch requests and applies their replies to the player tables, the tickets, the
// local alarms and the dispatch screen. Sending start, cancel or paid finish notes the dispatch id
// in a shared static context, and the reply uses that id for the alarm and then resets it to -1.
// Replies that bring a dispatch list build the full record for the screen from it, and most also
// rebuild the short summary that drives the remaining-time timer. Rewards are credited to the
// tables before any popup shows them.
TOV_SOCKET_EVENTS_FILE(Dispatch);

using namespace ContentRequests;

namespace {

using K = Kind;

const Request kDispatchInfo{"dispatch:info", "SendDispatchInfo !!!!!", {}};
const Request kRefresh{"dispatch:refresh", "SendDispatchRefresh !!!!!", {}};
// Send passes its values by position, so the id has to come first and the unit array second, as
// listed here.
const Request kStart{"dispatch:start", "SendDispatchStart !!!!!", {{"id", K::Int}, {"units", K::Json}}};
const Request kFinish{"dispatch:finish", "SendDispatchFinish !!!!!", {{"id", K::Int}}};
const Request kFinishAll{"dispatch:finishAll", "SendDispatchFinishAll !!!!!", {}};
const Request kCancel{"dispatch:cancel", "SendDispatchCancel !!!!!", {{"id", K::Int}}};
const Request kFinishPay{"dispatch:finishPay", "SendDispatchFinishPay !!!!!", {{"id", K::Int}}};
const Request kUnits{"dispatch:units", "SendDispatchUnits !!!!!", {}};

using InfoPtr = std::shared_ptr<qoDB::UserDispatchInfo>;

// Builds a new record for each reply instead of updating the last one, so whoever still holds the
// older record sees no change in it.
InfoPtr ReadInfo(const JsonPtr& data) {
    return std::make_shared<qoDB::UserDispatchInfo>(Opt(data, "list"), Opt(data, "refresh"));
}

// The dispatch screen shows the new record; closing its detail panel or keeping it.
void ReInitialize(const InfoPtr& info, bool detailClose) {
    // Stored even while the screen is closed, so LastInfo gives the newest record to whoever opens
    // it later.
    DispatchRequests::State().lastInfo = info;
    if (!BattleContentHooks::IsOpen("UIDispatch")) return;
    auto arg = SocketJSONObject::obj();
    arg->AddField("detailClose", detailClose);
    BattleContentHooks::Screen("UIDispatch.ReInitialize", arg);
}

// The "updateInfos" amounts, read before anything is written.
std::vector<std::shared_ptr<qoDB::ItemInfo>> UpdateInfos(const JsonPtr& data) {
    // Without "updateInfos" the list is empty and SetItemCounts has nothing to write.
    JsonPtr u = Opt(data, "updateInfos");
    return u ? qoDB::ItemInfo::GetItemInfosReward(u) : std::vector<std::shared_ptr<qoDB::ItemInfo>>{};
}

void SetItemCounts(const std::vector<std::shared_ptr<qoDB::ItemInfo>>& items) {
    qoTables* t = RPro::LT();
    if (!t) return;
    for (const auto& i : items)
        if (i) t->LocalSetItemCount(*i);
}

void TutorialWait(int32_t action) {
    if (const auto& h = SocketRequestHooks::Get().tutorialWaitAction) h(action);
}

constexpr int32_t kWaitDispatchEnter = 550;

void RecvDispatchInfo(SocketManager& m, const SocketIOEvent& e) {
    const bool ok = Reply(m, e, kDispatchInfo, [&](const JsonPtr& data) {
        InfoPtr info = ReadInfo(data);
        JsonPtr tickets = Opt(data, "tickets");
        BattleContent::UpdateTicketList(tickets);
        // The Initialize call below carries no record, so the new one has to be in the context
        // before the screen opens.
        DispatchRequests::State().lastInfo = info;
        if (BattleContentHooks::IsOpen("UIDispatch")) {
            ReInitialize(info, true);
            // The toast takes the shown text; unset, the game's own toast shows it.
            const std::string text = qoLocalization::Get("Txt_Info_Reset");
            if (const auto& toast = SocketRequestHooks::Get().toast)
                toast(text);
            else
                Prompts::Notice(text);
        } else {
            BattleContentHooks::Screen("UIDispatch.Initialize");
        }
        TutorialWait(kWaitDispatchEnter);
    });
    // The screen's refresh countdown waits for this answer before it asks again.
    if (!ok && BattleContentHooks::IsOpen("UIDispatch")) BattleContentHooks::Screen("UIDispatch.InfoRefused");
}

void RecvDispatchRefresh(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kRefresh, [&](const JsonPtr& data) {
        InfoPtr info = ReadInfo(data);
        auto amounts = UpdateInfos(data);
        BattleContent::UpdateTicketList(Opt(data, "tickets"));
        SetItemCounts(amounts);
        // Comes after the tickets and item counts, so that the currency display is drawn from the
        // new amounts.
        HudCurrency();
        ReInitialize(info, true);
    });
}

void RecvDispatchStart(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kStart, [&](const JsonPtr& data) {
        InfoPtr info = ReadInfo(data);
        // The same "list" serves twice: ReadInfo makes the full record from it, DispatchCheck the
        // summary.
        JsonPtr list = Opt(data, "list");
        DispatchRequests::DispatchCheck(list);
        BattleContent::UpdateTicketList(Opt(data, "tickets"));
        // The detail panel stays open after a start; the other replies close it.
        ReInitialize(info, false);
        // A reference into the shared context, so the -1 at the end clears the stored id itself.
        int32_t& id = DispatchRequests::State().dispatchID;
        for (const auto& d : info->userDispatchDataList) {
            if (!d || d->dispatchId != id) continue;
            // Cancelling first keeps one alarm per dispatch. With id 5 stored and entry 5 at
            // remainTime 3600, alarm 5 is dropped and set again with 3600; the other entries are
            // passed over.
            LocalAlarm::SetLocalPushCancel(id);
            LocalAlarm::SetLocalPush(EUtil::Push_Type::Dispatch, id, d->remainTime);
        }
        id = -1;
    });
}

using DispatchRequests::Rewards;

// The rewards of finished dispatches, the special ones first and marked so; none when the reply
// carries none. Read before the reply writes anything.
std::optional<Rewards> ReadRewards(const JsonPtr& rewards) {
    // No rewards object and an empty one differ: without one the callers skip ApplyRewards, while
    // an object with no entries gives an empty list that still goes through it.
    if (!rewards) return std::nullopt;
    auto common = qoDB::InGameReward::GetInGameRewards(Opt(rewards, "common"));
    auto special = qoDB::InGameReward::GetInGameRewards(Opt(rewards, "special"));
    Rewards all;
    if (special)
        for (const auto& r : *special) {
            if (!r) continue;
            // The mark is the only trace of the origin once the lists are joined: two special and
            // three common rewards make five entries, of which the first two are marked.
            r->IsSpecial = true;
            all.push_back(r);
        }
    if (common)
        for (const auto& r : *common)
            if (r) all.push_back(r);
    return all;
}

void ApplyRewards(const Rewards& all, const InfoPtr& info, bool immediatelyDetailClose) {
    // Credits the items, then shows them. The refresh runs at once when immediatelyDetailClose is
    // true; otherwise it is handed to the popup as its callback, or runs here when no popup is
    // set.
    const auto items = qoDB::InGameReward::GetItemInfos(std::optional<Rewards>(all));
    if (qoTables* t = RPro::LT()) {
        t->LocalGetRewardsInsertCurrentLobbyEvent(0, 0, items, EUtil::UIRewardStartType::None);
        t->CheckGetUnitsAndSkills(0, items, nullptr, true, true);
    }
    // Holds the record by value, because the popup may call this after the reply handler has
    // returned.
    auto refresh = [info] {
        HudCurrency();
        ReInitialize(info, true);
    };
    if (immediatelyDetailClose) refresh();
    if (const auto& show = DispatchRequests::hooks().showRewards) {
        // The empty function tells the popup there is nothing left to refresh, since it was done
        // just above.
        show(all, immediatelyDetailClose ? std::function<void()>{} : std::function<void()>(refresh));
        return;
    }
    Debug::LogWarning("DispatchReward: no reward popup to show the rewards (" +
                      std::to_string(all.size()) + " rewards)");
    if (!immediatelyDetailClose) refresh();
}

void Finish(SocketManager& m, const SocketIOEvent& e, const Request& r, bool immediately) {
    Reply(m, e, r, [&](const JsonPtr& data) {
        InfoPtr info = ReadInfo(data);
        // Rewards are read ahead of DispatchCheck, which already replaces the summary in the
        // tables.
        const std::optional<Rewards> rewards = ReadRewards(Opt(data, "rewards"));
        DispatchRequests::DispatchCheck(Opt(data, "list"));
        BattleContent::UpdateTicketList(Opt(data, "tickets"));
        if (rewards) ApplyRewards(*rewards, info, immediately);
    });
}

void RecvDispatchFinish(SocketManager& m, const SocketIOEvent& e) {
    // A single finish refreshes the screen before the reward popup; finishing all of them waits
    // for the popup.
    Finish(m, e, kFinish, true);
}

void RecvDispatchFinishAll(SocketManager& m, const SocketIOEvent& e) {
    Finish(m, e, kFinishAll, false);
}

void RecvDispatchCancel(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kCancel, [&](const JsonPtr& data) {
        InfoPtr info = ReadInfo(data);
        DispatchRequests::DispatchCheck(Opt(data, "list"));
        BattleContent::UpdateTicketList(Opt(data, "tickets"));
        ReInitialize(info, true);
        int32_t& id = DispatchRequests::State().dispatchID;
        // The id comes from the send, not from the reply, so a second request sent in between
        // would change which alarm is dropped.
        LocalAlarm::SetLocalPushCancel(id);
        id = -1;
    });
}

void RecvDispatchFinishPay(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kFinishPay, [&](const JsonPtr& data) {
        InfoPtr info = ReadInfo(data);
        // Both the amounts and the rewards are read up here, before the summary, tickets and
        // counts are written.
        auto amounts = UpdateInfos(data);
        const std::optional<Rewards> rewards = ReadRewards(Opt(data, "rewards"));
        DispatchRequests::DispatchCheck(Opt(data, "list"));
        BattleContent::UpdateTicketList(Opt(data, "tickets"));
        SetItemCounts(amounts);
        if (rewards) ApplyRewards(*rewards, info, true);
        // Needed even after ApplyRewards: with no rewards in the reply nothing else would show the
        // new amounts.
        HudCurrency();
        int32_t& id = DispatchRequests::State().dispatchID;
        // A paid finish ends the dispatch early, and its alarm would otherwise still go off at the
        // old time.
        LocalAlarm::SetLocalPushCancel(id);
        id = -1;
    });
}

void RecvDispatchUnits(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kUnits, [&](const JsonPtr& data) {
        std::vector<int32_t> units;
        for (const JsonPtr& u : List(data, "units"))
            if (u) units.push_back(qoDB::RecordFields::IntOf(*u, "units"));
        // The reply does not name the tab; this is the one stored by the latest SendDispatchUnits.
        const int32_t tab = DispatchRequests::State().SendDispatchUnits_AltarToggleType;
        // The altar tells the tutorial it is open (AltarEnter) once it is.
        if (const auto& h = DispatchRequests::hooks().openAltar)
            h(units, tab);
        else
            Debug::LogWarning("RecvDispatchUnits: no unit altar to open");
    });
}

}  // namespace

TOV_SOCKET_EVENT_FN("dispatch:info", RecvDispatchInfo);
TOV_SOCKET_EVENT_FN("dispatch:refresh", RecvDispatchRefresh);
TOV_SOCKET_EVENT_FN("dispatch:start", RecvDispatchStart);
TOV_SOCKET_EVENT_FN("dispatch:finish", RecvDispatchFinish);
TOV_SOCKET_EVENT_FN("dispatch:units", RecvDispatchUnits);
TOV_SOCKET_EVENT_FN("dispatch:finishAll", RecvDispatchFinishAll);
TOV_SOCKET_EVENT_FN("dispatch:cancel", RecvDispatchCancel);
TOV_SOCKET_EVENT_FN("dispatch:finishPay", RecvDispatchFinishPay);

TOV_HOOK_STRUCT("DispatchRequests::Hooks", DispatchRequests::hooks(), showRewards, openAltar);

namespace DispatchRequests {

Context& State() {
    // One context for the whole process, made on first use and not tied to a SocketManager.
    static Context c;
    return c;
}

void ResetForTests() {
    // Assigns into the same object, so references from State() stay valid. The hooks are kept.
    State() = Context{};
}

std::shared_ptr<qoDB::UserDispatchInfo> LastInfo() {
    return State().lastInfo;
}

Hooks& hooks() {
    static Hooks h;
    return h;
}

void SendDispatchInfo(SocketManager& m) {
    Send(m, kDispatchInfo);
}
void SendDispatchRefresh(SocketManager& m) {
    Send(m, kRefresh);
}
void SendDispatchStart(SocketManager& m, int32_t dispatchId, const std::vector<int32_t>& units) {
    // Set before sending, since the reply looks for this id in the returned list.
    State().dispatchID = dispatchId;
    auto list = SocketJSONObject::arr();
    for (int32_t u : units) list->Add(SocketJSONObject::Create(u));
    Send(m, kStart, {int64_t{dispatchId}, list});
}
void SendDispatchFinish(SocketManager& m, int32_t dispatchId) {
    // The id is not stored: this reply does not touch the alarm.
    Send(m, kFinish, {int64_t{dispatchId}});
}
void SendDispatchFinishAll(SocketManager& m) {
    Send(m, kFinishAll);
}
void SendDispatchCancel(SocketManager& m, int32_t dispatchId) {
    State().dispatchID = dispatchId;
    Send(m, kCancel, {int64_t{dispatchId}});
}
void SendDispatchFinishPay(SocketManager& m, int32_t dispatchId) {
    State().dispatchID = dispatchId;
    Send(m, kFinishPay, {int64_t{dispatchId}});
}
void SendDispatchUnits(SocketManager& m, int32_t toggleType) {
    State().SendDispatchUnits_AltarToggleType = toggleType;
    Send(m, kUnits);
}

void DispatchCheck(const JsonPtr& list) {
    // Built before the tables are looked at, so a list that throws while being read leaves the old
    // summary in place.
    auto summary = std::make_shared<qoDB::UserDispatchSimpleInfo>(list);
    qoTables* t = RPro::LT();
    if (!t) return;
    // Empties the old record too, so a holder of the old pointer finds no entries instead of
    // outdated ones.
    if (t->UserDispatchSimpleInfo) t->UserDispatchSimpleInfo->udSimpleDataList.clear();
    t->UserDispatchSimpleInfo = summary;
    bool running = false;
    // One entry in progress is enough; null entries count as not running.
    for (const auto& d : summary->udSimpleDataList) running = running || (d && d->IsProcess());
    if (!running) return;
    // The timer is only ever added here; with nothing running the function has already returned
    // and removes none.
    if (TimeManager* time = TimeManager::Current()) time->InsertRemainTimer(EUtil::RemainTimerType::Dispatch);
}

void DispatchReward(const JsonPtr& rewards, const std::shared_ptr<qoDB::UserDispatchInfo>& info,
                    bool immediatelyDetailClose) {
    // Lets other code credit rewards the same way as the finish replies; null rewards do nothing.
    if (const std::optional<Rewards> all = ReadRewards(rewards)) ApplyRewards(*all, info, immediatelyDetailClose);
}

}  // namespace DispatchRequests
