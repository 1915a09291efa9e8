// Attendance boards and box opening: plain boxes, time boxes and choose-one boxes, also opened
// at once by a purchase or a spell's piece change whose rewards hold a box that opens at once.
// Each reply reads its data whole before it writes the player state.
#include <memory>
#include <string>
#include <vector>

#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "data/BoxDispatchTables.h"
#include "data/EventDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/PendingReplies.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/ItemInfo.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "data/RecordFields.h"
#include "state/qoTables.h"

TOV_SOCKET_EVENTS_FILE(Box);

using namespace ContentRequests;
using namespace EconomyRequests;

namespace {

using K = Kind;

// The wanted board is not part of the payload. SendAttendance passes no values, and the target id
// stays on the client until the reply.
const Request kBoxAttendance{"lobby:setAttendance", "SendAttendance !!!!!", {{"userId", K::UserId}}};
const Request kBoxOpen{"lobby:boxOpen", "SendBoxOpen !!!!!", {{"id", K::Long}, {"count", K::Int}}};
const Request kBoxTimeOpen{"lobby:timeBoxOpen", "SendTimeBoxOpen !!!!!", {{"id", K::Long}, {"count", K::Int}}};
// SendConfirmBoxOpen must list its values in this field order: id, itemId, count.
const Request kBoxConfirmOpen{"lobby:confirmBoxOpen", "SendConfirmBoxOpen !!!!!",
                              {{"id", K::Long}, {"itemId", K::Int}, {"count", K::Int}}};

// The in-game rewards of an array member, in order, and their item infos.
struct BoxRewards {
    // The array as received, handed to the opening presentation; null when the reply has no such
    // member.
    JsonPtr list;
    // The same rewards parsed, as the player tables and the result popup take them.
    Items items;
};
// A missing array is no error here and leaves the list null. A member of another type throws
// before anything is applied, because the callers read rewards ahead of their table writes.
BoxRewards ReadRewards(const JsonPtr& data, std::string_view key) {
    BoxRewards r;
    r.list = Opt(data, key);
    if (r.list && !r.list->IsArray()) throw qoDB::RecordParseError("\"" + std::string(key) + "\" is not an array");
    r.items = RewardItems(data, key);
    return r;
}

// Without "updateInfos" the result is empty, so OpenedBox then sets no item counts.
Items UpdateItems(const JsonPtr& data) {
    JsonPtr u = Opt(data, "updateInfos");
    return u ? ItemInfos(u, "items") : Items{};
}

// The inventory is refreshed only if the popup was still open; a popup closed meanwhile skips both
// steps. The screen command is built from the name, so "UIItemUsePopup" becomes
// "UIItemUsePopup.Close".
void CloseAndRefresh(std::string_view popup) {
    if (!BattleContentHooks::IsOpen(popup)) return;
    BattleContentHooks::Screen(std::string(popup) + ".Close");
    if (BattleContentHooks::IsOpen("UIInventory_Popup_Pax")) BattleContentHooks::Screen("UIInventory_Popup_Pax.ReInitialize");
}

// The null second argument means that no queued event step waits on this popup, unlike
// StoreResultEvent::Show, which passes itself. Without the hook the popup is only activated and
// gets no items.
void ShowResult(const Items& items) {
    if (const auto& h = SocketRequestHooks::Get().openStoreResultItems)
        h(items, nullptr);
    else
        BattleContentHooks::Screen("UIStoreResultPopup.SetActive");
}

void RecvBoxOpen(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kBoxOpen, [&](const JsonPtr& data) {
        // Item and rewards are both read before the first table write, so a reply that fails to
        // parse leaves the box count as it was.
        auto item = qoDB::ItemInfo::GetItemInfo(Req(data, "item"));
        if (!item) throw qoDB::RecordParseError("\"item\" does not read");
        const BoxRewards rewards = ReadRewards(data, "reward");
        qoTables* t = RPro::LT();
        // The new free and paid amounts are those of the reply; nothing is subtracted locally.
        if (t) t->LocalUpdateItemCount(item->ID, item->ItemID, item->ItemType, item->FreeAmount, item->PaidAmount);
        // The opening presentation plays with the box's rarity, then shows the rewards.
        auto arg = SocketJSONObject::obj();
        // A box without a row still opens: its rarity falls back to None, a warning is logged and
        // the rewards are applied as usual.
        const auto row = BoxDataBase::I().GetBoxData(item->ItemID);
        arg->AddField("rarity", static_cast<int32_t>(row ? row->rarity : EUtil::Rarity::None));
        arg->AddField("reward", rewards.list ? rewards.list : SocketJSONObject::arr());
        if (!row) Debug::LogWarning("RecvBoxOpen: box " + std::to_string(item->ItemID) + " has no box row");
        BattleContentHooks::Screen("UIBox_Direction.Init", arg);
        if (t) t->LocalGetRewardsDirect(0, 0, rewards.items, EUtil::UIRewardStartType::None);
        CloseAndRefresh("UIItemUsePopup");
    });
}

// Common reply of time boxes and choose-one boxes. The callers choose the request, the popup to
// close and whether newly obtained units and skills are checked.
void OpenedBox(SocketManager& m, const SocketIOEvent& e, const Request& r, bool obtainCheck, std::string_view popup) {
    Reply(m, e, r, [&](const JsonPtr& data) {
        const Items amounts = UpdateItems(data);
        const BoxRewards rewards = ReadRewards(data, "rewards");
        qoTables* t = RPro::LT();
        // Without player tables the writes are skipped, but the popup still closes and the result
        // still shows.
        if (t)
            for (const auto& i : amounts)
                if (i) t->LocalSetItemCount(*i);
        if (t && !rewards.items.empty()) {
            t->LocalGetRewardsDirect(0, 0, rewards.items, EUtil::UIRewardStartType::None);
            if (obtainCheck) t->CheckGetUnitsAndSkillsDirectShow(rewards.items, 0, true);
        }
        // The popup closes before the result opens, and the result is shown even when the reward
        // list is empty.
        CloseAndRefresh(popup);
        ShowResult(rewards.items);
    });
}

void RecvTimeBoxOpen(SocketManager& m, const SocketIOEvent& e) {
    OpenedBox(m, e, kBoxTimeOpen, true, "UIItemUsePopup");
}

void RecvConfirmBoxOpen(SocketManager& m, const SocketIOEvent& e) {
    OpenedBox(m, e, kBoxConfirmOpen, false, "UISelectBoxPopup");
}

// Accepts exactly 200, 202 and 203; 201 lies between them but is refused, so this must not become
// a range test.
bool IsAttendanceEventType(EUtil::EventDataType type) {
    const int32_t v = static_cast<int32_t>(type);
    return v == 200 || v == 202 || v == 203;
}

void RecvAttendance(SocketManager& m, const SocketIOEvent& e) {
    // The target is taken before the reply is examined, so a refused reply uses up its entry too.
    // With boards 7 and 9 requested, the first reply takes 7 and the second 9; if a refused first
    // reply left 7 queued, the second would look for the wrong board.
    std::optional<int32_t> target;
    if (!State().attendance.empty()) {
        target = State().attendance.front();
        State().attendance.pop_front();
    }
    Reply(m, e, kBoxAttendance, [&](const JsonPtr& data) {
        if (!data) return;
        if (!data->IsArray()) throw qoDB::RecordParseError("\"data\" is not an array");
        // A null board marks an element without attendance; raw is what the screen receives.
        struct Board {
            std::shared_ptr<qoDB::Attendance> board;
            JsonPtr raw;
        };
        std::vector<Board> boards;
        // First pass: every element is parsed before any screen is called, so one unreadable board
        // stops the whole reply with nothing shown.
        for (const auto& el : data->list()) {
            JsonPtr a = Opt(el, "attendance");
            // Both a missing member and the text "null" count as no attendance.
            if (!a || (a->IsString() && a->str() == "null")) {
                boards.push_back({nullptr, nullptr});
                continue;
            }
            auto board = qoDB::Attendance::GetAttendance(a);
            if (!board) throw qoDB::RecordParseError("an \"attendance\" does not read");
            boards.push_back({board, a});
        }
        for (const auto& b : boards) {
            // An empty element shows its toast whatever the target was; the event screen is sent
            // to id -1 only while it is open.
            if (!b.board) {
                if (BattleContentHooks::IsOpen("UIEvent")) {
                    auto arg = SocketJSONObject::obj();
                    arg->AddField("eventId", -1);
                    BattleContentHooks::Screen("UIEvent.SendEventInfo", arg);
                }
                SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Nothing_Attendance_Event"));
                continue;
            }
            // Only the requested board is shown. With no queued target, every board is skipped.
            if (!target || b.board->ID != *target) continue;
            auto arg = SocketJSONObject::obj();
            arg->AddField("attendance", b.raw);
            if (b.board->Type == EUtil::AttendanceType::Normal) {
                // A monthly board needs its data row and the open event screen; otherwise it is
                // passed over silently.
                if (!EventDataBase::I().GetMonthlyAttendanceEventData(b.board->ID) ||
                    !BattleContentHooks::IsOpen("UIEvent"))
                    continue;
                arg->AddField("form", std::string_view("monthly"));
                BattleContentHooks::Screen("UIEvent.SetAttendanceEvent", arg);
            } else if (b.board->Type == EUtil::AttendanceType::Event) {
                auto row = EventDataBase::I().GetEventData(b.board->ID);
                if (!row || !BattleContentHooks::IsOpen("UIEvent") || !IsAttendanceEventType(row->EventType)) continue;
                arg->AddField("form", std::string_view("event"));
                BattleContentHooks::Screen("UIEvent.SetAttendanceEvent", arg);
            }
        }
    });
}

// The contexts this file's replies take, dropped with a request that is lost (net/PendingReplies.h).
[[maybe_unused]] const bool kBoxRepliesKept = [] {
    // The queue must lose its entry along with a lost request, or later replies would take the id
    // of an earlier one. The lambda returns a reference so that the live queue is changed, and the
    // constant exists to run this registration at start-up.
    PendingReplies::RegisterQueue(
        kBoxAttendance.event, []() -> auto& { return State().attendance; });
    return true;
}();

}  // namespace

TOV_SOCKET_EVENT_FN("lobby:setAttendance", RecvAttendance);
TOV_SOCKET_EVENT_FN("lobby:boxOpen", RecvBoxOpen);
TOV_SOCKET_EVENT_FN("lobby:timeBoxOpen", RecvTimeBoxOpen);
TOV_SOCKET_EVENT_FN("lobby:confirmBoxOpen", RecvConfirmBoxOpen);

namespace EconomyRequests {

void SendAttendance(SocketManager& m, int32_t targetId, int32_t /*targetEventId*/) {
    // Queued before sending, so the id is already there when the reply is handled.
    State().attendance.push_back(targetId);
    Send(m, kBoxAttendance);
}

void SendBoxOpen(SocketManager& m, int64_t id, int32_t count) {
    Send(m, kBoxOpen, {id, int64_t{count}});
}

void SendTimeBoxOpen(SocketManager& m, int64_t id, int32_t count) {
    Send(m, kBoxTimeOpen, {id, int64_t{count}});
}

void SendConfirmBoxOpen(SocketManager& m, int64_t id, int32_t itemId, int32_t count) {
    Send(m, kBoxConfirmOpen, {id, int64_t{itemId}, int64_t{count}});
}

// Returns whether a request was sent. With two such boxes of counts 3 and 2, one request with
// count 3 goes out and the second box is not opened here.
bool OpenFirstImmediateBox(SocketManager& m, const Items& items) {
    const Items boxes = CFunc::ImmediatelyBoxOpenCheck(items);
    if (boxes.empty() || !boxes.front()) return false;
    const auto& first = *boxes.front();
    // One request, for the first box only, with its whole count.
    SendBoxOpen(m, first.ID, static_cast<int32_t>(first.Count()));
    return true;
}

}  // namespace EconomyRequests

// Keeps the input order and shares the item objects with the input list. Null entries, items that
// are not boxes, and boxes without a row or with an openType other than 1 are left out.
std::vector<std::shared_ptr<qoDB::ItemInfo>> CFunc::ImmediatelyBoxOpenCheck(
    const std::vector<std::shared_ptr<qoDB::ItemInfo>>& items) {
    std::vector<std::shared_ptr<qoDB::ItemInfo>> out;
    for (const auto& i : items) {
        if (!i || i->ItemType != EUtil::ItemType::Box) continue;
        const auto row = BoxDataBase::I().GetBoxData(i->ItemID);
        if (row && static_cast<int32_t>(row->openType) == 1) out.push_back(i);
    }
    return out;
}
