/*
 * Schedules and cancels the game's local reminder alarms, letting the player's push options decide
 * which ones reach the SDK bridge. A request passes the day option, then the night option if it
 * would fire at night, then the option of its own kind; the first one that is off ends it with a
 * log line. Ids due at night are also kept in a stored list, which the night cancel later walks
 * and empties. Game state and options reach this code through hooks, so InstallHooks has to run
 * before they can schedule or cancel here.
 */
#include "platform/LocalAlarm.h"

#include <string_view>

#include "base/CSharpMath.h"
#include "base/CsFormat.h"
#include "base/SocketJSONObject.h"
#include "core/CFunc.h"
#include "core/LocalSettingKeys.h"
#include "enums/SystemEnums.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "engine/device/PlayerPrefs.h"
#include "platform/VXPlugController.h"
#include "state/StateLinks.h"

namespace {

struct AlarmKind {
    EUtil::Push_Type kind;
    std::string_view optionName;  // for the log lines: "LocalPush {name} Option : "
    // Held as a function, not a value, so the player's current setting is read on every request.
    bool (*option)();
    std::string_view titleKey;
    std::string_view contentKey;
};

// Rows are matched by kind alone. The text keys follow other names: Dispatch uses the Adventure
// texts and Adventure the Adventure_Ticket ones.
constexpr AlarmKind kKinds[] = {
    {EUtil::Push_Type::AutoBattle, "AutoBattle", &TovGameOption::GetAutoBattlePush,
     "Txt_Push_AutoBattleReward_Title", "Txt_Push_AutoBattleReward_Desc"},
    {EUtil::Push_Type::Dispatch, "Dispatch", &TovGameOption::GetDispatchPush, "Txt_Push_Adventure_Title",
     "Txt_Push_Adventure_Desc"},
    {EUtil::Push_Type::ColTicket, "ColTicket", &TovGameOption::GetColTicketPush,
     "Txt_Push_Colosseum_Ticket_Title", "Txt_Push_Colosseum_Ticket_Desc"},
    {EUtil::Push_Type::Adventure, "AdventureTicket", &TovGameOption::GetAdventureTicketPush,
     "Txt_Push_Adventure_Ticket_Title", "Txt_Push_Adventure_Ticket_Desc"},
};

// Null means the kind has no row. AlarmMessage then returns an empty string, while SetLocalPush
// skips the per-kind option and still registers.
const AlarmKind* KindOf(EUtil::Push_Type kind) {
    for (const auto& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

std::string Bool(bool b) {
    return b ? "True" : "False";
}

}  // namespace

EUtil::Push_Type LocalAlarm::GetTicketLocalPushType(int32_t ticketId) {
    return qoDB::StateLinks::TicketPushType(ticketId);
}

// Title and content are looked up on each call, so the message carries the text qoLocalization
// returns at that moment.
std::string LocalAlarm::AlarmMessage(EUtil::Push_Type kind) {
    const AlarmKind* k = KindOf(kind);
    if (!k) return {};
    auto message = SocketJSONObject::obj();
    message->AddField("type", "game");
    message->AddField("title", std::string_view(qoLocalization::Get(k->titleKey)));
    message->AddField("content", std::string_view(qoLocalization::Get(k->contentKey)));
    message->AddField("payload", "payload");
    return message->Print();
}

void LocalAlarm::SetLocalPush(EUtil::Push_Type kind, int32_t id, int64_t delaySeconds) {
    const std::string idText = std::to_string(id);
    const bool day = TovGameOption::GetDayPush();
    Debug::Log("LocalPush Day Option : " + Bool(day), DLogType::Log);
    if (!day) {
        Debug::Log("DayPush == false | Not Register Alarm alram ID = " + idText, DLogType::Log);
        return;
    }
    const bool nightOption = TovGameOption::GetNightPush();
    Debug::Log("LocalPush Night Option : " + Bool(nightOption), DLogType::Log);
    // The hour of delivery counts, not the hour of the request: at 19:30 a delay of 3600 seconds
    // gives 20:30, hour 20, which is night. Hour 8 is already day.
    const int32_t hour = CFunc::Now().AddSeconds(static_cast<double>(delaySeconds)).Hour();
    if (hour < 8 || hour >= 20) {
        if (!nightOption) {
            Debug::Log("NightPush == false | Not Register Alarm alram ID = " + idText, DLogType::Log);
            return;
        }
        // Ids are joined with '|' and no duplicate check: an empty list becomes "12", then
        // "12|40".
        std::string listed = engine::PlayerPrefs::GetString(LocalSettingKeys::nightpush, "");
        engine::PlayerPrefs::SetString(LocalSettingKeys::nightpush,
                                       listed.empty() ? idText : listed + "|" + idText);
    }
    std::string message;
    if (const AlarmKind* k = KindOf(kind)) {
        const bool on = k->option();
        Debug::Log("LocalPush " + std::string(k->optionName) + " Option : " + Bool(on), DLogType::Log);
        if (!on) {
            Debug::Log(std::string(k->optionName) + "Push == false | Not Register Alarm alram ID = " + idText,
                       DLogType::Log);
            return;
        }
        message = AlarmMessage(kind);
    }
    // The bridge is given milliseconds: 3600 seconds become 3600000.
    const int64_t interval = base::WrapMul(delaySeconds, int64_t{1000});
    Debug::Log("Register Alarm alram ID = " + idText, DLogType::Log);
    Debug::Log("Register Alarm time= " + std::to_string(interval) + " | msg : " + message, DLogType::Log);
    VXPlugController::Instance()->RegisterAlarm(id, interval, message);
}

void LocalAlarm::SetLocalPushCancel(int32_t id) {
    Debug::Log("Register Cancel Alarm alram ID = " + std::to_string(id), DLogType::Log);
    VXPlugController::Instance()->CancelAlarm(id);
}

void LocalAlarm::CancelNightLocalPush() {
    const std::string listed = engine::PlayerPrefs::GetString(LocalSettingKeys::nightpush, "");
    if (listed.empty()) return;
    size_t start = 0;
    // For "12|40" the pieces start at 0 and 3; start then becomes 6, past the size of 5, and the
    // loop ends.
    while (start <= listed.size()) {
        size_t end = listed.find('|', start);
        if (end == std::string::npos) end = listed.size();
        const std::string_view piece(listed.data() + start, end - start);
        // Only SetLocalPush writes the list; a damaged piece is skipped, the rest still cancelled.
        if (auto id = base::CsFormat::ParseInt32(piece)) {
            Debug::Log("Cancel Alarm alram ID = " + std::to_string(*id), DLogType::Log);
            VXPlugController::Instance()->CancelAlarm(*id);
        } else {
            Debug::LogError("nightpush holds a piece that is no alarm id: " + std::string(piece));
        }
        start = end + 1;
    }
    // Emptied only after the walk, so the next night alarm starts a new list and handled ids are
    // not cancelled again.
    engine::PlayerPrefs::SetString(LocalSettingKeys::nightpush, "");
}

void LocalAlarm::InstallHooks() {
    TovGameOption::hooks().cancelNightLocalPush = [] { CancelNightLocalPush(); };
    // The player state schedules its reminders (rewards, tickets) through these.
    auto& links = qoDB::StateLinks::hooks();
    links.setLocalPush = [](EUtil::Push_Type kind, int32_t id, int64_t delaySeconds) {
        SetLocalPush(kind, id, delaySeconds);
    };
    links.setLocalPushCancel = [](int32_t id) { SetLocalPushCancel(id); };
}
