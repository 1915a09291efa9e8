#include "state/Missions.h"

#include <algorithm>

#include "enums/ContentEnums.h"
#include "state/ContentTables.h"
#include "state/NotifyManager.h"
#include "state/StageClearRecords.h"
#include "state/StateLinks.h"
#include "state/User.h"

using namespace qoDB;
using namespace qoDB::RecordFields;
using MT = EUtil::MissionType;
using MP = EUtil::MissionProcessType;

namespace {

using Missions = qoTables::List<MissionData>;

std::shared_ptr<MissionData> FirstOfGroup(const Missions& list, int32_t groupId) {
    for (const auto& m : list)
        if (m && m->groupId == groupId) return m;
    return nullptr;
}

bool AnyComplete(const Missions& list) {
    return std::any_of(list.begin(), list.end(),
                       [](const auto& m) { return m && m->receiveReward == MP::complete; });
}

std::optional<std::vector<int32_t>> CompleteGroups(const Missions& list) {
    std::vector<int32_t> ids;
    for (const auto& m : list)
        if (m && m->receiveReward == MP::complete) ids.push_back(m->groupId);
    if (ids.empty()) return std::nullopt;
    return ids;
}

// The point-reward rows of a type: their step 0 must be of the category; the badge is on when
// the points reach a row's count and its reward was not received.
bool PointRewardReady(const Missions& list, MT type, EUtil::MissionCategory category, int32_t points) {
    if (AnyComplete(list)) return true;
    for (const auto& row : ContentTables::GetMissionListData(type)) {
        auto group = ContentTables::GetMissionGroupListData(row.missionGroupid, 0);
        if (!group || group->category != category) continue;
        if (points < group->count) continue;
        auto record = FirstOfGroup(list, row.missionGroupid);
        if (!record || record->receiveReward != MP::received) return true;
    }
    return false;
}

// The target of an achievement record's step: its group row, the target count, and whether the
// step is the group's endlessly repeating one. None when the group has no row for it.
struct AchievementTarget {
    MissionGroupRow row;
    int32_t targetCount = 0;
    bool repeat = false;
};

std::optional<AchievementTarget> TargetOf(const MissionData& m) {
    const int32_t g = m.groupId, s = m.rewardSep;
    if (auto row = ContentTables::GetMissionGroupListData(g, s))
        return AchievementTarget{*row, ContentTables::GetChecktCnt(g, s, 1), false};
    if (auto row = ContentTables::GetMissionGroupListData(g, -1))
        return AchievementTarget{*row, ContentTables::GetChecktCnt(g, -1, s), true};
    const int32_t last = ContentTables::GetMissionGroupLastSeq(g);
    if (auto row = ContentTables::GetMissionGroupListData(g, last))
        return AchievementTarget{*row, ContentTables::GetChecktCnt(g, last, 1), false};
    return std::nullopt;
}

// Clear-type achievements are measured against the player's progress, not the record's count.
std::optional<bool> ClearTypeComplete(const MissionGroupRow& row, const User& user) {
    if (row.category == EUtil::MissionCategory::TOWER_CLEAR) return row.param < user.LastTowerFloor;
    if (row.category == EUtil::MissionCategory::STAGE_MAIN_CLEAR)
        return row.param < user.nextNormalStoryPvEId;
    return std::nullopt;
}

// The state a merge gives an achievement record (the record's state otherwise unchanged).
void MergeAchievementState(MissionData& m, const User& user) {
    auto target = TargetOf(m);
    if (!target) return;
    if (auto cleared = ClearTypeComplete(target->row, user)) {
        if (*cleared) m.receiveReward = MP::complete;
        return;
    }
    if (target->repeat) {
        if (m.missionCount >= target->targetCount) m.receiveReward = MP::complete;
        return;
    }
    if (target->row.seq < m.rewardSep)
        m.receiveReward = MP::received;
    else if (m.missionCount < target->targetCount)
        m.receiveReward = MP::process;
    else
        m.receiveReward = MP::complete;
}

// The refresh only ever raises a record to complete.
void RefreshAchievementState(MissionData& m, const User& user) {
    auto target = TargetOf(m);
    if (!target) return;
    if (auto cleared = ClearTypeComplete(target->row, user)) {
        if (*cleared) m.receiveReward = MP::complete;
        return;
    }
    if ((target->repeat || target->row.seq >= m.rewardSep) && m.missionCount >= target->targetCount)
        m.receiveReward = MP::complete;
}

// One mission object of a merge, read whole before any record changes.
struct MissionObject {
    int32_t groupId = 0;
    int32_t missionCount = 0;
    int32_t receiveReward = 0;
    std::optional<base::DateTime> updateTime;
};

MissionObject ReadMissionObject(const SocketJSONObject& d, bool achievement, bool readUpdateTime) {
    MissionObject o;
    o.groupId = Int(d, "missionGroupid");
    o.missionCount = Int(d, "missionCount");
    o.receiveReward = achievement ? Int(d, "rewardSeq") : Int(d, "receiveReward");
    if (readUpdateTime && d.HasField("updateDatetime")) o.updateTime = DateTime(d, "updateDatetime");
    return o;
}

// The objects of a merge: the one object with isOne, else the children of the array.
std::vector<JsonPtr> ObjectsOf(const JsonPtr& data, bool isOne) {
    if (!data) return {};
    if (isOne) return {data};
    auto children = data->list();
    return {children.begin(), children.end()};
}

// Updates the group's record or appends one; true when a record was appended.
std::pair<std::shared_ptr<MissionData>, bool> RecordOf(Missions& list, int32_t groupId) {
    if (auto existing = FirstOfGroup(list, groupId)) return {existing, false};
    auto made = std::make_shared<MissionData>();
    made->groupId = groupId;
    list.push_back(made);
    return {made, true};
}

void MergeDailyLike(Missions& list, const JsonPtr& data, bool isOne, bool guide) {
    for (const auto& e : ObjectsOf(data, isOne)) {
        if (!e) continue;
        const MissionObject o = ReadMissionObject(*e, false, guide && !isOne);
        auto [record, appended] = RecordOf(list, o.groupId);
        record->missionCount = o.missionCount;
        record->receiveReward = static_cast<MP>(o.receiveReward);
        record->rewardSep = 0;
        if (appended && o.updateTime) record->updateTime = *o.updateTime;
    }
}

void ShowMissionBadge(qoTables& lt) {
    if (auto& show = StateLinks::hooks().setMissionReddot) show(lt.GetMissionNoti());
}

}  // namespace

// ---- badges -------------------------------------------------------------------------------------------

bool qoTables::GetMissionNoti() {
    return GetDailyMissionNoti() || GetWeeklyMissionNoti() || GetAchievementNoti();
}

bool qoTables::GetDailyMissionNoti() const {
    return PointRewardReady(DailyMission, MT::Daily, EUtil::MissionCategory::DAILY_POINT_AMOUNT,
                            Userinfo ? Userinfo->DayMissionPoint : 0);
}

bool qoTables::GetWeeklyMissionNoti() const {
    return PointRewardReady(WeeklyMission, MT::Weekly, EUtil::MissionCategory::WEEKLY_POINT_AMOUNT,
                            Userinfo ? Userinfo->WeekMissionPoint : 0);
}

bool qoTables::GetAchievementNoti() {
    if (Userinfo)
        for (const auto& m : AchievementMission)
            if (m) RefreshAchievementState(*m, *Userinfo);
    return AnyComplete(AchievementMission);
}

bool qoTables::GetGemMissionNoti() const {
    return GetGemDailyMissionNoti() || GetGemWeeklyMissionNoti() || GetGemMonthlyMissionNoti();
}
bool qoTables::GetGemDailyMissionNoti() const {
    return AnyComplete(GemDailyMission);
}
bool qoTables::GetGemWeeklyMissionNoti() const {
    return AnyComplete(GemWeeklyMission);
}
bool qoTables::GetGemMonthlyMissionNoti() const {
    return AnyComplete(GemMonthlyMission);
}

// ---- lookups and completion marks ----------------------------------------------------------------------

namespace {
template <class LT>
auto ListOf(LT& lt, MT type) -> decltype(&lt.DailyMission) {
    switch (type) {
        case MT::Daily:
            return &lt.DailyMission;
        case MT::Weekly:
            return &lt.WeeklyMission;
        case MT::Achievement:
            return &lt.AchievementMission;
        case MT::GuideQuest:
        case MT::GuideQuestDayComplete:
            return &lt.GuideMission;
        default:
            return nullptr;
    }
}
template <class LT>
auto GemListOf(LT& lt, MT type) -> decltype(&lt.GemDailyMission) {
    switch (type) {
        case MT::Daily:
            return &lt.GemDailyMission;
        case MT::Weekly:
            return &lt.GemWeeklyMission;
        case MT::Monthly:
            return &lt.GemMonthlyMission;
        default:
            return nullptr;
    }
}
}  // namespace

qoTables::Ptr<MissionData> qoTables::FindMission(MT mtype, int32_t groupId) const {
    const Missions* list = ListOf(*this, mtype);
    return list ? FirstOfGroup(*list, groupId) : nullptr;
}

qoTables::Ptr<MissionData> qoTables::FindMission(MT mtype, MP receiveType) const {
    const Missions* list = ListOf(*this, mtype);
    if (!list) return nullptr;
    for (const auto& m : *list)
        if (m && m->receiveReward == receiveType) return m;
    return nullptr;
}

qoTables::Ptr<MissionData> qoTables::FindGemMission(MT mtype, int32_t groupId) const {
    const Missions* list = GemListOf(*this, mtype);
    return list ? FirstOfGroup(*list, groupId) : nullptr;
}

int32_t qoTables::GetAchievementStep(int32_t nGroupId) const {
    auto m = FirstOfGroup(AchievementMission, nGroupId);
    return m ? m->rewardSep : 0;
}

void qoTables::SetDailyMissionComplelete(int32_t groupId) {
    if (auto m = FirstOfGroup(DailyMission, groupId)) m->receiveReward = MP::received;
}

void qoTables::SetWeeklyMissionComplelete(int32_t groupId) {
    if (auto m = FirstOfGroup(WeeklyMission, groupId)) m->receiveReward = MP::received;
}

void qoTables::SetAchievementComplelete(int32_t nGroupId, int32_t rewardStep) {
    if (auto m = FirstOfGroup(AchievementMission, nGroupId)) {
        m->rewardSep = rewardStep;
        m->receiveReward = MP::received;
    }
}

std::optional<std::vector<int32_t>> qoTables::GetCompleteDailyMission() const {
    return CompleteGroups(DailyMission);
}
std::optional<std::vector<int32_t>> qoTables::GetCompleteWeeklyMission() const {
    return CompleteGroups(WeeklyMission);
}
std::optional<std::vector<int32_t>> qoTables::GetCompleteAchievement() {
    GetAchievementNoti();
    return CompleteGroups(AchievementMission);
}
std::optional<std::vector<int32_t>> qoTables::GetCompleteGemDailyMission() const {
    return CompleteGroups(GemDailyMission);
}
std::optional<std::vector<int32_t>> qoTables::GetCompleteGemWeeklyMission() const {
    return CompleteGroups(GemWeeklyMission);
}
std::optional<std::vector<int32_t>> qoTables::GetCompleteGemMonthlyMission() const {
    return CompleteGroups(GemMonthlyMission);
}

// ---- merges
// ------------------------------------------------------------------------------------------------

void qoTables::SetDailyMission(const JsonPtr& data, bool isOne) {
    if (!data) return;
    MergeDailyLike(DailyMission, data, isOne, false);
    ShowMissionBadge(*this);
}

void qoTables::SetWeeklyMission(const JsonPtr& data, bool isOne) {
    if (!data) return;
    MergeDailyLike(WeeklyMission, data, isOne, false);
    ShowMissionBadge(*this);
}

void qoTables::SetGuideMission(const JsonPtr& data, bool isOne) {
    if (!data) return;
    MergeDailyLike(GuideMission, data, isOne, true);
    for (const auto& m : GuideMission)
        if (m && m->receiveReward == MP::complete)
            StateLinks::Notify().AddNotiShowCondition(Notify::NotiShowCondition::GuideQuest_RemainRewards, 0,
                                                      m->groupId);
}

void qoTables::SetAchievementMission(const JsonPtr& data, bool isOne) {
    if (!data) return;
    for (const auto& e : ObjectsOf(data, isOne)) {
        if (!e) continue;
        const MissionObject o = ReadMissionObject(*e, true, false);
        auto [record, appended] = RecordOf(AchievementMission, o.groupId);
        record->missionCount = o.missionCount;
        record->rewardSep = o.receiveReward;
        record->receiveReward = MP::none;
        if (Userinfo) MergeAchievementState(*record, *Userinfo);
    }
    ShowMissionBadge(*this);
}

void qoTables::SetGemMission(const JsonPtr& data, bool isOne) {
    if (!data) return;
    for (const auto& e : ObjectsOf(data, isOne)) {
        if (!e) continue;
        const MissionObject o = ReadMissionObject(*e, false, false);
        auto row = ContentTables::GetGemFindMissionListData(o.groupId);
        if (!row) continue;
        Missions* list = GemListOf(*this, row->type);
        if (!list) continue;
        auto [record, appended] = RecordOf(*list, o.groupId);
        record->missionCount = o.missionCount;
        record->receiveReward = static_cast<MP>(o.receiveReward);
        record->rewardSep = 0;
    }
    if (auto& show = StateLinks::hooks().setGemMissionReddot) show(GetGemMissionNoti());
}

// ---- guide quest
// -------------------------------------------------------------------------------------------

namespace {

// Makes a completion row's record ready to collect unless it is already received or complete.
void MakeReady(Missions& list, const MissionRow& row) {
    auto record = FirstOfGroup(list, row.missionGroupid);
    if (!record) {
        auto made = std::make_shared<MissionData>();
        made->groupId = row.missionGroupid;
        made->missionCount = row.missionCount;
        made->receiveReward = MP::complete;
        list.push_back(made);
        return;
    }
    if (record->IsComplete()) return;
    record->missionCount = row.missionCount;
    record->receiveReward = MP::complete;
}

}  // namespace

void qoTables::UpdateGuideMissionReceive(int32_t receiveGroupId) {
    if (receiveGroupId > 0) {
        for (const auto& m : GuideMission) {
            if (m && m->groupId == receiveGroupId) {
                m->receiveReward = MP::received;
                break;
            }
        }
        StateLinks::Notify().OnDeleteNotiEvent(Notify::NotiDeleteCondition::GuideQuest_RewardGet,
                                               receiveGroupId);
    }
    const auto quests = ContentTables::GetMissionListData(MT::GuideQuest);
    const auto completions = ContentTables::GetMissionListData(MT::GuideQuestDayComplete);
    auto dayDone = [&](int32_t day) {
        for (const auto& row : quests) {
            if (row.dayCategory != day) continue;
            auto record = FirstOfGroup(GuideMission, row.missionGroupid);
            if (!record || record->receiveReward != MP::received) return false;
        }
        return true;
    };
    for (int32_t c = 0; c < 3; ++c) {
        bool allDays = true;
        for (int32_t i = 1; i <= 7; ++i) {
            const int32_t day = i + 7 * c;
            if (!dayDone(day)) {
                allDays = false;
                continue;
            }
            for (const auto& row : completions) {
                if (row.dayCategory == day) {
                    MakeReady(GuideMission, row);
                    break;
                }
            }
        }
        if (allDays)
            if (auto row = ContentTables::GetMissionData(MT::GuideQuestDayComplete, -1, c + 1))
                MakeReady(GuideMission, *row);
    }
}

// ---- level passes
// -------------------------------------------------------------------------------------------

qoTables::Ptr<LevelPass> qoTables::GetLevelPass(int32_t bType) const {
    if (!levelPass) return nullptr;
    for (const auto& p : *levelPass)
        if (p && p->passType == bType) return p;
    return nullptr;
}

void qoTables::DeleteLevelPass(int32_t bType) {
    if (!levelPass) return;
    auto it = std::find_if(levelPass->begin(), levelPass->end(),
                           [&](const auto& p) { return p && p->passType == bType; });
    if (it == levelPass->end()) return;
    if ((*it)->receiveRewards) (*it)->receiveRewards.reset();
    levelPass->erase(it);
}

qoTables::Ptr<UserLevelPassRewardData> qoTables::IsLevelPassRewardAddCheck(int32_t bType, int32_t id) const {
    if (!levelPass) return nullptr;
    for (const auto& p : *levelPass) {
        if (!p || p->passType != bType || !p->receiveRewards) continue;
        for (const auto& r : *p->receiveRewards)
            if (r && r->id == id) return r;
    }
    return nullptr;
}

// ---- kingdom rewards
// ------------------------------------------------------------------------------------------

void qoTables::AddKingdomRewards(int32_t kingdom) {
    if (kingdom < 1) return;
    for (const auto& k : KingdomRewards)
        if (k && k->kingdom == kingdom) return;
    KingdomRewards.push_back(std::make_shared<KingdomRewardData>(kingdom, false));
}

void qoTables::SetReceieveKingdomReward(int32_t kingdom) {
    for (const auto& k : KingdomRewards) {
        if (k && k->kingdom == kingdom) {
            k->isReceieved = true;
            return;
        }
    }
    KingdomRewards.push_back(std::make_shared<KingdomRewardData>(kingdom, true));
}

void qoTables::SetKingdomRewards(const JsonPtr& data) {
    // Read whole first: an unreadable entry leaves the previous list as it was.
    List<KingdomRewardData> read;
    if (data)
        for (const auto& e : data->list())
            if (e) read.push_back(KingdomRewardData::Read(*e));
    KingdomRewards = std::move(read);
}
