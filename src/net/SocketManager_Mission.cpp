// The daily, weekly and gem missions: the server's reset and progress pushes and the collection
// replies. The state is written whether or not a mission screen is open; an open screen is then
// redrawn by name. Pushes never touch the request spinner.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "enums/ContentEnums.h"
#include "enums/UiEnums.h"
#include "data/MissionDataBase.h"
#include "net/ContentRequests.h"
#include "net/MissionRequests.h"
#include "net/QuestRequests.h"
#include "net/SocketRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "state/ContentTables.h"
#include "state/ItemInfo.h"
#include "state/PassAttendanceRecords.h"
#include "state/LobbyEvents.h"
#include "state/RPro.h"
#include "data/RecordFields.h"
#include "state/StateLinks.h"
#include "state/User.h"
#include "state/qoTables.h"

// Keeps the mission lists, points and badges in step with the server. Pushes and replies run
// through Reply with a Request constant; the reply lambdas read what they need first, then change
// the player state, and last refresh badges and open screens. Daily and weekly missions share
// handlers that a flag switches, while gem, achievement and guide missions have their own. The
// senders at the end fill the same Request constants and change no state: what counts as collected
// is taken from the reply.
TOV_SOCKET_EVENTS_FILE(Mission);

using namespace ContentRequests;
using MT = EUtil::MissionType;
using MP = EUtil::MissionProcessType;

namespace {

// Filled in by its kind, so senders pass values for the remaining fields only:
// SendDailyMissionReward gives one value for a request with two fields.
constexpr ContentRequests::Field kMissionUser{"userId", Kind::UserId};

// The strings are the event name, the log text and the payload keys. The keys differ in case from
// event to event (missionGroupid, missionGroupId, missionGroupIds, missionGroupids), so evening
// them out would change what is sent.
const Request kDailyReward{"dailyMission:reward", "SendDailyMissionReward !!!!!", {kMissionUser, {"missionGroupid", Kind::Int}}};
const Request kDailyAll{"dailyMission:rewardAll", "SendDailyMissionAllReward !!!!!", {{"missionGroupIds", Kind::Json}}};
const Request kDailyPoint{"dailyMission:pointReward", "SendDailyMissionPointReward !!!!!",
                          {kMissionUser, {"missionGroupid", Kind::Int}}};
const Request kWeeklyReward{"weeklyMission:reward", "SendWeeklyMissionReward !!!!!",
                            {kMissionUser, {"missionGroupid", Kind::Int}}};
const Request kWeeklyAll{"weeklyMission:rewardAll", "SendWeeklyMissionAllReward !!!!!",
                         {{"missionGroupIds", Kind::Json}}};
const Request kWeeklyPoint{"weeklyMission:pointReward", "SendWeeklyMissionPointReward !!!!!",
                           {kMissionUser, {"missionGroupid", Kind::Int}}};
const Request kGemReward{"gemMission:reward", "SendGemMissionMissionReward !!!!!", {{"missionGroupId", Kind::Int}}};
const Request kGemAll{"gemMission:rewardAll", "SendGemMissionMissionAllReward !!!!!", {{"missionGroupIds", Kind::Json}}};
const Request kAchievementReward{"achievementMission:reward", "SendAchievementMissionReward !!!!!",
                                 {kMissionUser, {"missionGroupid", Kind::Int}, {"seq", Kind::Int}}};
const Request kAchievementAll{"achievementMission:rewardAll", "SendAchievementAllReward !!!!!", {{"list", Kind::Json}}};
const Request kGuideReward{"guideMission:reward", "SendGuideMissionReward !! missionGroupId : ",
                           {kMissionUser, {"missionGroupid", Kind::Int}}};
const Request kGuideAll{"guideMission:rewardAll", "SendGuideMissionRewardAll !! : ", {{"missionGroupids", Kind::Json}}};
// The day change hides the spinner like a reply.
const Request kGuideDayChange{"guideMission:dayChangeNfy", "", {}};
// The pushes: the result code is read, the spinner left alone.
const Request kMissionPush{"", "", {}, false};

// Keeps order and duplicates. An empty vector gives an empty array, so the field is still present
// in the request.
JsonPtr IdArray(const std::vector<int32_t>& ids) {
    auto a = SocketJSONObject::arr();
    for (int32_t id : ids) a->Add(SocketJSONObject::Create(id));
    return a;
}

void RedrawMissions() {
    if (BattleContentHooks::IsOpen("UIAllmissionPopup")) BattleContentHooks::Screen("UIAllmissionPopup.SetData");
}
void RedrawGemMissions() {
    if (BattleContentHooks::IsOpen("UIBuyGem_Popup")) BattleContentHooks::Screen("UIBuyGem_Popup.SetData");
}
// The flag is computed from the state at the moment of the call, so call this after the records
// have changed. Without a hook nothing is computed.
void MissionBadge(qoTables& t) {
    if (const auto& show = qoDB::StateLinks::hooks().setMissionReddot) show(t.GetMissionNoti());
}
// Gem missions have their own hook and flag; refreshing one badge leaves the other as it was.
void GemMissionBadge(qoTables& t) {
    if (const auto& show = qoDB::StateLinks::hooks().setGemMissionReddot) show(t.GetGemMissionNoti());
}

// A reset date; "null" (or none) keeps the previous one.
void ResetDate(const JsonPtr& data, std::string_view key, base::DateTime MissionDataBase::*field) {
    const JsonPtr v = Opt(data, key);
    if (!v || (v->IsString() && v->str() == "null")) return;
    // Parsed before the instance is looked for, so an unreadable date fails the push even when
    // there is nowhere to store it.
    const base::DateTime when = qoDB::RecordFields::DateTimeOf(*v, key);
    if (MissionDataBase::HasInstance()) MissionDataBase::I().*field = when;
}

// Every gem record of a period back to in progress with no progress (the records stay).
void RestartGem(qoTables::List<qoDB::MissionData>& list) {
    for (const auto& r : list) {
        if (!r) continue;
        // A collected mission with a count of 5 goes back to 0 and in progress, and can be
        // collected again in the new period.
        r->missionCount = 0;
        r->receiveReward = MP::process;
    }
}

// Shared by the daily and weekly pushes; key and field have to name the same date, and the flag
// has to match them. The date is stored even without a player state, while the lists, badges and
// screens need one.
void Reset(SocketManager& m, const SocketIOEvent& e, std::string_view key, base::DateTime MissionDataBase::*field,
           bool daily) {
    Reply(m, e, kMissionPush, [&](const JsonPtr& data) {
        ResetDate(data, key, field);
        qoTables* t = RPro::LT();
        if (!t) return;
        if (daily) {
            // Clearing also drops the collected point milestones, which MissionPointReward keeps
            // in this same list.
            t->DailyMission.clear();
            if (t->Userinfo) t->Userinfo->DayMissionPoint = 0;
            RestartGem(t->GemDailyMission);
        } else {
            // As for the daily list, the weekly point milestones go with it.
            t->WeeklyMission.clear();
            if (t->Userinfo) t->Userinfo->WeekMissionPoint = 0;
            RestartGem(t->GemWeeklyMission);
        }
        // Both badges follow the emptied lists at once (a ready mission of the old period is gone).
        MissionBadge(*t);
        GemMissionBadge(*t);
        RedrawMissions();
        RedrawGemMissions();
    });
}

// The date key, the date field and the flag must all stay on the daily period here, as they must
// on the weekly one in the next handler.
void NotifyResetNfy(SocketManager& m, const SocketIOEvent& e) {
    Reset(m, e, "dailyMissionReset", &MissionDataBase::dailyMissionReset, true);
}
void NotifyWeeklyResetNfy(SocketManager& m, const SocketIOEvent& e) {
    Reset(m, e, "weeklyMissionReset", &MissionDataBase::weeklyMissionReset, false);
}
void NotifyMonthlyResetNfy(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kMissionPush, [&](const JsonPtr& data) {
        ResetDate(data, "monthlyMissionReset", &MissionDataBase::monthlyMissionReset);
        qoTables* t = RPro::LT();
        if (!t) return;
        // Only the gem records are restarted on a monthly reset, so just the gem badge and the gem
        // screen are refreshed.
        RestartGem(t->GemMonthlyMission);
        GemMissionBadge(*t);
        RedrawGemMissions();
    });
}

// One mission's progress; the merge recomputes the mission badge.
void NotifyUpdate(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kMissionPush, [&](const JsonPtr& data) {
        qoTables* t = RPro::LT();
        // Without a state or data the push ends quietly, before the group is checked.
        if (!t || !data) return;
        Int(data, "missionGroupid");  // a push without its group is refused before any change
        t->SetDailyMission(data, true);
        RedrawMissions();
    });
}
void NotifyWeeklyUpdate(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kMissionPush, [&](const JsonPtr& data) {
        qoTables* t = RPro::LT();
        if (!t || !data) return;
        // Called for its check alone; the value is not used. It has to stand before the merge so
        // that a push without a group changes nothing.
        Int(data, "missionGroupid");
        t->SetWeeklyMission(data, true);
        RedrawMissions();
    });
}
void NotifyGemMissionUpdate(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kMissionPush, [&](const JsonPtr& data) {
        qoTables* t = RPro::LT();
        if (!t || !data) return;
        Int(data, "missionGroupid");
        t->SetGemMission(data, true);
        // The gem badge is refreshed explicitly here, whereas the daily and weekly update handlers
        // make no badge call of their own.
        GemMissionBadge(*t);
        RedrawGemMissions();
    });
}

// The rewards of a collection: applied, the obtained units and spells checked, the result popup,
// the mission badge and the open screen.
void RewardTail(const Items& items, bool gem) {
    GrantDirect(items, true);
    HudCurrency();
    qoTables* t = RPro::LT();
    // The callers mark their records as collected before they come here, so the badge is computed
    // from the updated lists.
    if (t) gem ? GemMissionBadge(*t) : MissionBadge(*t);
    gem ? RedrawGemMissions() : RedrawMissions();
}

// A reply without "reward" gives an empty list and no error; the badge and the screen are still
// refreshed.
Items RewardObjectItems(const JsonPtr& data) {
    const JsonPtr reward = Opt(data, "reward");
    return reward ? ItemInfos(reward, "items") : Items{};
}

// Returns a reference because MissionPointReward adds records through it.
qoTables::List<qoDB::MissionData>& ListOf(qoTables& t, bool daily) {
    return daily ? t.DailyMission : t.WeeklyMission;
}
// The server sends the total, so it replaces the old value: 40 points and a reply of 60 leave 60,
// not 100.
void SetPoints(qoTables& t, bool daily, int32_t points) {
    if (!t.Userinfo) return;
    (daily ? t.Userinfo->DayMissionPoint : t.Userinfo->WeekMissionPoint) = points;
}

// Group and points are read with Int before anything changes. A group without a record gets none
// here, unlike in MissionPointReward, but the points are stored and the rewards granted all the
// same.
void MissionReward(SocketManager& m, const SocketIOEvent& e, const Request& r, bool daily) {
    Reply(m, e, r, [&](const JsonPtr& data) {
        const int32_t group = Int(data, "missionGroupid");
        const int32_t points = Int(data, daily ? "dailyMissionPoint" : "weeklyMissionPoint");
        const Items items = RewardObjectItems(data);
        if (qoTables* t = RPro::LT()) {
            for (const auto& rec : ListOf(*t, daily))
                if (rec && rec->groupId == group) {
                    // The search stops after this first record of the group.
                    rec->receiveReward = MP::received;
                    break;
                }
            SetPoints(*t, daily, points);
        }
        RewardTail(items, false);
    });
}

// Collects several groups with one reply. The guide category and day are looked for in the daily
// reply only, and each is stored only if present.
void MissionAllReward(SocketManager& m, const SocketIOEvent& e, const Request& r, bool daily) {
    Reply(m, e, r, [&](const JsonPtr& data) {
        // Everything is read before the state changes.
        const bool hasCategory = daily && Opt(data, "guideMissionCategory");
        const bool hasDays = daily && Opt(data, "guideMissionDays");
        const int32_t category = hasCategory ? Int(data, "guideMissionCategory") : 0;
        const int32_t days = hasDays ? Int(data, "guideMissionDays") : 0;
        // Pairs of group and point total, gathered completely before the state is touched, so an
        // unreadable entry leaves every mission as it was.
        std::vector<std::pair<int32_t, int32_t>> marks;
        for (const auto& el : List(data, "missions"))
            marks.emplace_back(Int(el, "missionGroupid"), Int(el, daily ? "dailyMissionPoint" : "weeklyMissionPoint"));
        const Items items = RewardObjectItems(data);
        if (qoTables* t = RPro::LT()) {
            if (hasCategory) t->GuideMissionCategory = category;
            if (hasDays) t->GuideMissionDays = days;
            // Each entry overwrites the point total, so the last one stands: entries with 20, 40
            // and 60 leave 60.
            for (const auto& [group, points] : marks) {
                daily ? t->SetDailyMissionComplelete(group) : t->SetWeeklyMissionComplelete(group);
                SetPoints(*t, daily, points);
            }
        }
        RewardTail(items, false);
    });
}

// A point milestone is kept as a collected record of its group.
void MissionPointReward(SocketManager& m, const SocketIOEvent& e, const Request& r, bool daily) {
    Reply(m, e, r, [&](const JsonPtr& data) {
        const int32_t group = Int(data, "missionGroupid");
        const Items items = RewardObjectItems(data);
        if (qoTables* t = RPro::LT()) {
            // An existing record is reused, so answering the same milestone twice does not add a
            // second one.
            if (auto rec = t->FindMission(daily ? MT::Daily : MT::Weekly, group)) {
                rec->receiveReward = MP::received;
            } else {
                auto made = std::make_shared<qoDB::MissionData>();
                made->groupId = group;
                made->missionCount = 0;
                made->receiveReward = MP::received;
                // Added to the list of the same period that FindMission searched, so the next
                // lookup can find it.
                ListOf(*t, daily).push_back(std::move(made));
            }
        }
        RewardTail(items, false);
    });
}

// This and the five wrappers after it bind a Request to the period flag. Both must name the same
// period, since the flag alone decides which records change.
void RecvDailyMissionReward(SocketManager& m, const SocketIOEvent& e) {
    MissionReward(m, e, kDailyReward, true);
}
void RecvWeeklyMissionReward(SocketManager& m, const SocketIOEvent& e) {
    MissionReward(m, e, kWeeklyReward, false);
}
void RecvDailyMissionAllReward(SocketManager& m, const SocketIOEvent& e) {
    MissionAllReward(m, e, kDailyAll, true);
}
void RecvWeeklyMissionAllReward(SocketManager& m, const SocketIOEvent& e) {
    MissionAllReward(m, e, kWeeklyAll, false);
}
void RecvDailyMissionPointReward(SocketManager& m, const SocketIOEvent& e) {
    MissionPointReward(m, e, kDailyPoint, true);
}
void RecvWeeklyMissionPointReward(SocketManager& m, const SocketIOEvent& e) {
    MissionPointReward(m, e, kWeeklyPoint, false);
}

// A gem group's record by its table row's period; none for a group without a gem row.
void MarkGem(qoTables& t, int32_t group) {
    const auto row = qoDB::ContentTables::GetGemFindMissionListData(group);
    if (!row) return;
    // Only these three periods are looked up; a row of another type marks nothing.
    if (row->type != MT::Daily && row->type != MT::Weekly && row->type != MT::Monthly) return;
    // A group without a record is left without one, unlike the point milestones.
    if (auto rec = t.FindGemMission(row->type, group)) rec->receiveReward = MP::received;
}

// The "reward" value is parsed as in-game rewards and then turned into items, whereas
// RewardObjectItems reads an "items" list inside it.
Items GemItems(const JsonPtr& data) {
    const auto rewards = qoDB::InGameReward::GetInGameRewards(Opt(data, "reward"));
    return qoDB::InGameReward::GetItemInfos(rewards);
}

void RecvGemMissionReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGemReward, [&](const JsonPtr& data) {
        // The reply spells this key with a capital I, while the gem update push uses
        // "missionGroupid".
        const int32_t group = Int(data, "missionGroupId");
        const Items items = GemItems(data);
        // Marked before the tail runs, so the gem badge shown there already counts this group as
        // collected.
        if (qoTables* t = RPro::LT()) MarkGem(*t, group);
        RewardTail(items, true);
    });
}

void RecvGemMissionAllReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGemAll, [&](const JsonPtr& data) {
        std::vector<int32_t> groups;
        // An absent list marks nothing but the rewards are still granted; a value that is not an
        // array refuses the reply.
        if (const JsonPtr ids = Opt(data, "missionGroupIds")) {
            if (!ids->IsArray()) throw qoDB::RecordParseError("\"missionGroupIds\" is no array");
            for (const auto& id : ids->list()) {
                // Int reads a field by its key, so each bare array element is wrapped in an object
                // to pass through the same check as the other ids.
                auto holder = SocketJSONObject::obj();
                holder->AddField("id", id);
                groups.push_back(Int(holder, "id"));
            }
        }
        const Items items = GemItems(data);
        if (qoTables* t = RPro::LT())
            for (int32_t g : groups) MarkGem(*t, g);
        RewardTail(items, true);
    });
}

// ---- achievements --------------------------------------------------------------------------------

void NotifyAchievementUpdate(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kMissionPush, [&](const JsonPtr& data) {
        qoTables* t = RPro::LT();
        if (!t || !data) return;
        Int(data, "missionGroupid");
        // Both keys are checked with their values unused, so a push lacking either is refused
        // before the record changes.
        Int(data, "rewardSeq");
        t->SetAchievementMission(data, true);
        RedrawMissions();
    });
}

// Differs from RewardTail in granting through the state itself and opening the result screen by
// its hook. Without a state nothing is granted and the badge stays, but the currency display, the
// result screen and the redraw still run. The callers write the collected steps first, so the
// badge follows them.
void AchievementRewardTail(const Items& items) {
    qoTables* t = RPro::LT();
    if (t) {
        t->LocalGetRewardsDirect(0, 0, items, EUtil::UIRewardStartType::None);
        t->CheckGetUnitsAndSkillsDirectShow(items, 0, true);
        MissionBadge(*t);
    }
    HudCurrency();
    if (const auto& open = SocketRequestHooks::Get().openStoreResultItems) open(items, nullptr);
    RedrawMissions();
}

// The record takes the step the reply names, not the one asked for.
void RecvAchievementMissionReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kAchievementReward, [&](const JsonPtr& data) {
        const int32_t group = Int(data, "missionGroupid");
        const int32_t step = Int(data, "rewardSeq");
        const Items items = RewardObjectItems(data);
        // Comes after all the reads, so a reply with a bad step or reward leaves the achievement
        // untouched.
        if (qoTables* t = RPro::LT()) t->SetAchievementComplelete(group, step);
        AchievementRewardTail(items);
    });
}

void RecvAchievementAllReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kAchievementAll, [&](const JsonPtr& data) {
        std::vector<std::pair<int32_t, int32_t>> marks;
        // Each pair is a group and its step: an entry for group 12 with rewardSeq 3 becomes (12,
        // 3). All entries are read before the first is applied.
        for (const auto& el : List(data, "missions")) marks.emplace_back(Int(el, "missionGroupid"), Int(el, "rewardSeq"));
        const Items items = RewardObjectItems(data);
        if (qoTables* t = RPro::LT())
            for (const auto& [group, step] : marks) t->SetAchievementComplelete(group, step);
        AchievementRewardTail(items);
    });
}

// ---- the guide quest ------------------------------------------------------------------------------

void GuideBanner() {
    if (const auto& banner = QuestRequests::hooks().hudGuideBanner) banner();
}

// The guide category and day, each only when the reply carries it.
struct GuideHeader {
    // An empty optional means the reply did not carry the value, which keeps it apart from a 0
    // that was sent and must be stored.
    std::optional<int32_t> category, days;
};
// Only reads. Keeping it apart from ApplyGuideHeader lets a handler finish parsing the rest of the
// reply before the state changes.
GuideHeader ReadGuideHeader(const JsonPtr& data) {
    GuideHeader h;
    if (Opt(data, "guideMissionCategory")) h.category = Int(data, "guideMissionCategory");
    if (Opt(data, "guideMissionDays")) h.days = Int(data, "guideMissionDays");
    return h;
}
// A value the reply did not carry leaves the one in the state as it is.
void ApplyGuideHeader(qoTables& t, const GuideHeader& h) {
    if (h.category) t.GuideMissionCategory = *h.category;
    if (h.days) t.GuideMissionDays = *h.days;
}

// Merges one guide mission's progress. The banner is refreshed whether or not the popup is open,
// and the popup gets its own notify call instead of the ReInitialize used after a collection.
void NotifyGuideMissionUpdate(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kMissionPush, [&](const JsonPtr& data) {
        qoTables* t = RPro::LT();
        if (!t || !data) return;
        Int(data, "missionGroupid");
        t->SetGuideMission(data, true);
        GuideBanner();
        if (BattleContentHooks::IsOpen("UI7Days_RewardPopup"))
            BattleContentHooks::Screen("UI7Days_RewardPopup.ReInitialize_Notify");
    });
}

// The result popup ends the final-reward step when it closes, which lights the guide popup's new
// final pieces.
void GuideRewardTail(const Items& items) {
    // The event object is made anew for each result popup; the achievement tail passes nullptr in
    // its place.
    if (const auto& open = SocketRequestHooks::Get().openStoreResultItems) open(items, std::make_shared<UI7DayFinalEvent>());
    if (BattleContentHooks::IsOpen("UI7Days_RewardPopup")) BattleContentHooks::Screen("UI7Days_RewardPopup.ReInitialize");
    HudCurrency();
    GuideBanner();
}

// An absent reward gives no items, but one that is not an object refuses the reply. It is called
// before the state is touched, so that refusal changes nothing.
Items GuideItems(const JsonPtr& data) {
    const JsonPtr reward = Opt(data, "reward");
    if (!reward) return {};
    if (!reward->IsObject()) throw qoDB::RecordParseError("\"reward\" is no reward object");
    return qoDB::ItemInfo::GetItemInfosReward(reward);
}

// Header, group and items are all read before the state is looked up. Without a state nothing is
// stored or granted, yet the tail still opens the result popup and refreshes the banner.
void RecvGuideMissionReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuideReward, [&](const JsonPtr& data) {
        const GuideHeader header = ReadGuideHeader(data);
        const int32_t group = Int(data, "missionGroupid");
        const Items items = GuideItems(data);
        if (qoTables* t = RPro::LT()) {
            ApplyGuideHeader(*t, header);
            t->LocalGetRewardsDirect(0, 0, items, EUtil::UIRewardStartType::None);
            t->CheckGetUnitsAndSkillsDirectShow(items, 0, true);
            t->UpdateGuideMissionReceive(group);
        }
        GuideRewardTail(items);
    });
}

// The collect-all form of the previous handler. The groups are gathered in full first, so one
// unreadable entry refuses the reply before any group is marked.
void RecvGuideMissionRewardAll(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuideAll, [&](const JsonPtr& data) {
        const GuideHeader header = ReadGuideHeader(data);
        std::vector<int32_t> groups;
        for (const auto& el : List(data, "missions")) groups.push_back(Int(el, "missionGroupid"));
        const Items items = GuideItems(data);
        if (qoTables* t = RPro::LT()) {
            ApplyGuideHeader(*t, header);
            // Here the groups are marked before the rewards are granted; the single collection
            // does it the other way round.
            for (int32_t g : groups) t->UpdateGuideMissionReceive(g);
            t->LocalGetRewardsDirect(0, 0, items, EUtil::UIRewardStartType::None);
            t->CheckGetUnitsAndSkillsDirectShow(items, 0, true);
        }
        GuideRewardTail(items);
    });
}

// Carries no rewards. When neither the category nor the day is sent, the state stays as it is and
// the handler only redraws.
void RecvGuideMissionDayChangeNfy(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuideDayChange, [&](const JsonPtr& data) {
        const GuideHeader header = ReadGuideHeader(data);
        if (qoTables* t = RPro::LT()) ApplyGuideHeader(*t, header);
        if (BattleContentHooks::IsOpen("UI7Days_RewardPopup"))
            BattleContentHooks::Screen("UI7Days_RewardPopup.ReInitialize");
        GuideBanner();
    });
}

}  // namespace

// Names that also appear in a Request constant must be spelled the same in both places, or the
// answer to that request finds no handler. Pushes that use kMissionPush have their name only here,
// as that constant leaves it empty.
TOV_SOCKET_EVENT_FN("dailyMission:resetNfy", NotifyResetNfy);
TOV_SOCKET_EVENT_FN("dailyMission:update", NotifyUpdate);
TOV_SOCKET_EVENT_FN("dailyMission:reward", RecvDailyMissionReward);
TOV_SOCKET_EVENT_FN("dailyMission:rewardAll", RecvDailyMissionAllReward);
TOV_SOCKET_EVENT_FN("dailyMission:pointReward", RecvDailyMissionPointReward);
TOV_SOCKET_EVENT_FN("weeklyMission:resetNfy", NotifyWeeklyResetNfy);
TOV_SOCKET_EVENT_FN("weeklyMission:update", NotifyWeeklyUpdate);
TOV_SOCKET_EVENT_FN("weeklyMission:reward", RecvWeeklyMissionReward);
TOV_SOCKET_EVENT_FN("weeklyMission:rewardAll", RecvWeeklyMissionAllReward);
TOV_SOCKET_EVENT_FN("weeklyMission:pointReward", RecvWeeklyMissionPointReward);
TOV_SOCKET_EVENT_FN("monthlyMission:resetNfy", NotifyMonthlyResetNfy);
TOV_SOCKET_EVENT_FN("gemMission:updateNfy", NotifyGemMissionUpdate);
TOV_SOCKET_EVENT_FN("gemMission:reward", RecvGemMissionReward);
TOV_SOCKET_EVENT_FN("gemMission:rewardAll", RecvGemMissionAllReward);
TOV_SOCKET_EVENT_FN("achievementMission:update", NotifyAchievementUpdate);
TOV_SOCKET_EVENT_FN("achievementMission:reward", RecvAchievementMissionReward);
TOV_SOCKET_EVENT_FN("achievementMission:rewardAll", RecvAchievementAllReward);
TOV_SOCKET_EVENT_FN("guideMission:update", NotifyGuideMissionUpdate);
TOV_SOCKET_EVENT_FN("guideMission:reward", RecvGuideMissionReward);
TOV_SOCKET_EVENT_FN("guideMission:rewardAll", RecvGuideMissionRewardAll);
TOV_SOCKET_EVENT_FN("guideMission:dayChangeNfy", RecvGuideMissionDayChangeNfy);

namespace MissionRequests {

// Values are matched to the request's fields by position, with userId left out, so the single
// value becomes missionGroupid.
void SendDailyMissionReward(SocketManager& m, int32_t groupId) {
    Send(m, kDailyReward, {int64_t{groupId}});
}
// The id array is the whole payload; this request has no userId field.
void SendDailyMissionAllReward(SocketManager& m, const std::vector<int32_t>& groupIds) {
    Send(m, kDailyAll, {IdArray(groupIds)});
}
void SendDailyMissionPointReward(SocketManager& m, int32_t groupId) {
    Send(m, kDailyPoint, {int64_t{groupId}});
}
void SendWeeklyMissionReward(SocketManager& m, int32_t groupId) {
    Send(m, kWeeklyReward, {int64_t{groupId}});
}
void SendWeeklyMissionAllReward(SocketManager& m, const std::vector<int32_t>& groupIds) {
    Send(m, kWeeklyAll, {IdArray(groupIds)});
}
void SendWeeklyMissionPointReward(SocketManager& m, int32_t groupId) {
    Send(m, kWeeklyPoint, {int64_t{groupId}});
}
void SendGemMissionReward(SocketManager& m, int32_t groupId) {
    Send(m, kGemReward, {int64_t{groupId}});
}
void SendGemMissionAllReward(SocketManager& m, const std::vector<int32_t>& groupIds) {
    Send(m, kGemAll, {IdArray(groupIds)});
}

// Each group asks for the step after the one last collected (1 for a group without a record).
void SendAchievementMissionReward(SocketManager& m, int32_t groupId, int32_t seq) {
    // The two values follow the order of the field list, group first and then seq. The step is
    // sent as the caller gives it, without looking at the state.
    Send(m, kAchievementReward, {int64_t{groupId}, int64_t{seq}});
}
// Unlike the single request, this one works out each step itself from the state and builds the
// list by hand, one element per group in the given order.
void SendAchievementAllReward(SocketManager& m, const std::vector<int32_t>& groupIds) {
    const qoTables* t = RPro::LT();
    auto list = SocketJSONObject::arr();
    for (int32_t g : groupIds) {
        auto el = SocketJSONObject::obj();
        el->AddField("missionGroupid", g);
        // A group whose last collected step is 2 asks for 3. Without a player state every group
        // asks for 1.
        el->AddField("seq", (t ? t->GetAchievementStep(g) : 0) + 1);
        list->Add(el);
    }
    Send(m, kAchievementAll, {list});
}
void SendGuideMissionReward(SocketManager& m, int32_t groupId) {
    Send(m, kGuideReward, {int64_t{groupId}});
}
// The reply to this names the collected groups again in "missions", and only those are marked, so
// the ids need not be kept.
void SendGuideMissionRewardAll(SocketManager& m, const std::vector<int32_t>& groupIds) {
    Send(m, kGuideAll, {IdArray(groupIds)});
}

}  // namespace MissionRequests
