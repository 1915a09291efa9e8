/*
 * Parses the server's records of passes, missions, attendance, collections and the album, and
 * answers what the player has received or can still claim. Static parsers return null for absent
 * data, while the pass updaters keep their present state. Table rows come from ContentTables at
 * different times: a quest mission's while parsing, a contract step's on first use, a season's on
 * each query. Battle-pass lookups walk the tier list in its stored order, and beginner missions
 * are sorted again by day whenever a group is marked as received.
 */
#include "state/PassAttendanceRecords.h"

#include <algorithm>

#include "base/CSharpMath.h"
#include "core/CFunc.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "state/ItemInfo.h"
#include "state/UserContractAttendanceInfo.h"

namespace qoDB {

using namespace RecordFields;

// ---- SeasonPass, LevelPass ------------------------------------------------------------------------

void SeasonPass::DataAddSeasonPass(const JsonPtr& data) {
    // Absent data keeps the pass as it was. Otherwise the reward list is replaced, not merged: it
    // is emptied even when "rewards" is missing. It then stays engaged, so an empty list means
    // loaded without entries and an unset one means not loaded.
    if (IsAbsent(data)) return;
    const SocketJSONObject& d = *data;
    ReadFields(d, *this, Req("season", &SeasonPass::season), Req("battlePaid", &SeasonPass::battlePaid),
               Req("royalPaid", &SeasonPass::royalPaid), Req("battlePoint", &SeasonPass::battlePoint),
               Req("royalPoint", &SeasonPass::royalPoint), Req("endDtm", &SeasonPass::endDtm));
    if (!receiveRewards) receiveRewards.emplace();
    receiveRewards->clear();
    if (JsonPtr rewards = d.GetField("rewards")) {
        for (const auto& e : rewards->list()) {
            auto r = std::make_shared<UserSeasonPassRewards>();
            ReadFields(*e, *r, Req("level", &UserSeasonPassRewards::level),
                       Req("battleFree", &UserSeasonPassRewards::battleFree),
                       Req("battlePaid", &UserSeasonPassRewards::battlePaid),
                       Req("royalFree", &UserSeasonPassRewards::royalFree),
                       Req("royalPaid", &UserSeasonPassRewards::royalPaid));
            receiveRewards->push_back(std::move(r));
        }
    }
}

std::shared_ptr<UserSeasonPassRewards> SeasonPass::isRewardAddCheck(int32_t level) const {
    if (!receiveRewards) return nullptr;
    for (const auto& r : *receiveRewards)
        if (r && r->level == level) return r;
    return nullptr;
}

int32_t SeasonPass::GetRewardLastLevel(int32_t passType) const {
    auto row = ContentTables::GetSeasonPassData(season);
    if (!row) throw RecordParseError("no season-pass row for season " + std::to_string(season));
    int32_t result = row->maxLv;
    if (!receiveRewards) return result;
    for (const auto& r : *receiveRewards) {
        if (!r) continue;
        const int32_t free = passType != 0 ? r->royalFree : r->battleFree;
        // Levels past the table's maxLv count when their free mark is 1. With maxLv 50 and entries
        // 51 (free 1), 52 (free 1) and 53 (free 0) the result is 52; with no such entry it is 50.
        if (r->level >= row->maxLv && r->level > result && free == 1) result = r->level;
    }
    return result;
}

void LevelPass::DataAddSeasonPass(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    const SocketJSONObject& d = *data;
    ReadFields(d, *this, Req("passType", &LevelPass::passType), Req("buy", &LevelPass::buy));
    // As in SeasonPass, a present record replaces the list. passType and buy are read first, so a
    // missing key fails before the old rewards are cleared.
    if (!receiveRewards) receiveRewards.emplace();
    receiveRewards->clear();
    if (JsonPtr rewards = d.GetField("rewards")) {
        for (const auto& e : rewards->list()) {
            auto r = std::make_shared<UserLevelPassRewardData>();
            ReadFields(*e, *r, Req("id", &UserLevelPassRewardData::id),
                       Req("free", &UserLevelPassRewardData::free),
                       Req("paid", &UserLevelPassRewardData::paid));
            receiveRewards->push_back(std::move(r));
        }
    }
}

// ---- battle pass ---------------------------------------------------------------------------------------

bool BattlePassTierRewardSlot::GainItem(bool isPremium) const {
    // The premium answer needs all free and paid items gained; the other needs one gained item
    // from either list. A null item counts as not gained, and with both lists empty the premium
    // answer is true and the other false.
    auto gained = [](const auto& item) { return item && item->Gain; };
    if (isPremium)
        return std::all_of(FreeItems.begin(), FreeItems.end(), gained) &&
               std::all_of(PaidItems.begin(), PaidItems.end(), gained);
    return std::any_of(FreeItems.begin(), FreeItems.end(), gained) ||
           std::any_of(PaidItems.begin(), PaidItems.end(), gained);
}

int32_t BattlePassResult::MaxTier() const {
    if (!BattlePassTierResults || BattlePassTierResults->empty()) return 0;
    // Takes the last entry as the highest tier, so the list has to be in ascending order. An entry
    // without a tier gives 0, the same as no list.
    const auto& last = BattlePassTierResults->back();
    return last && last->BattlePassTier ? last->BattlePassTier->ID : 0;
}

std::shared_ptr<BattlePassTier> BattlePassResult::GetTierInfo(int32_t tier) const {
    if (!BattlePassTierResults) return nullptr;
    for (const auto& r : *BattlePassTierResults)
        if (r && r->BattlePassTier && r->BattlePassTier->ID == tier) return r->BattlePassTier;
    return nullptr;
}

namespace {
// Adds to out without clearing it, which lets the counted lookup gather rewards over several
// tiers.
void AppendRewards(const BattlePassTierResult& result, EUtil::BattlePassTierRewardType type,
                   BattlePassResult::TierRewards& out) {
    for (const auto& reward : result.BattlePassTierRewards)
        if (reward && reward->RewardType == type) out.push_back(reward);
}
}  // namespace

BattlePassResult::TierRewards BattlePassResult::GetBattlePassTierReward(
    int32_t tier, EUtil::BattlePassTierRewardType rewardType) const {
    TierRewards out;
    if (!BattlePassTierResults) return out;
    for (const auto& r : *BattlePassTierResults)
        if (r && r->BattlePassTier && r->BattlePassTier->ID == tier) AppendRewards(*r, rewardType, out);
    return out;
}

BattlePassResult::TierRewards BattlePassResult::GetBattlePassTierReward(
    int32_t curTier, EUtil::BattlePassTierRewardType rewardType, int32_t count, bool underTier) const {
    // Walks the tiers in list order: those up to curTier with underTier, else those from curTier
    // on. With curTier 5, count 3 and underTier false, a matching reward in tier 5 ends the search
    // there; if tier 5 has none, tiers 6, 7 and on are added until at least 3 are found.
    TierRewards out;
    if (!BattlePassTierResults) return out;
    for (const auto& r : *BattlePassTierResults) {
        if (!r || !r->BattlePassTier) continue;
        const int32_t id = r->BattlePassTier->ID;
        if (underTier ? id > curTier : id < curTier) continue;
        AppendRewards(*r, rewardType, out);
        // Tested after a whole tier is added, so the result can exceed count: two tiers of 2
        // rewards give 4 for count 3. The signed comparison keeps a negative count from turning
        // into a huge unsigned number.
        if (static_cast<int64_t>(out.size()) >= count) break;
        if (!underTier && !out.empty() && id == curTier) break;
    }
    return out;
}

// ---- beginner missions ------------------------------------------------------------------------------------

EUtil::MissionReceiveType UserBeginnerMissionGroup::MissionReceiveType() const {
    // Progress is tested before Receive, so a group at 3 of 5 is NoComplete even if it is marked
    // as received.
    if (ProgressCount < MaxCount) return EUtil::MissionReceiveType::NoComplete;
    return Receive ? EUtil::MissionReceiveType::CompleteAndReceive
                   : EUtil::MissionReceiveType::CompleteAndNotReceive;
}

// A negative result puts left first. Standing decides before Order: a claimable group with Order 9
// comes before one in progress with Order 1. Equal standing and Order give 0.
int32_t UserBeginnerMissionGroupComparer::Compare(const UserBeginnerMissionGroup& left,
                                                  const UserBeginnerMissionGroup& right) const {
    // Claimable 0, in progress 1, received 2: the same order the game's sum of weights gives.
    auto standing = [](const UserBeginnerMissionGroup& g) {
        if (!g.IsComplete()) return 1;
        return g.Receive ? 2 : 0;
    };
    const int32_t l = standing(left), r = standing(right);
    if (l != r) return l < r ? -1 : 1;
    if (left.Order != right.Order) return left.Order < right.Order ? -1 : 1;
    return 0;
}

bool UserBeginnerMission::AllReceive() const {
    for (const auto& [day, groups] : UserBeginnerMissionGroups)
        for (const auto& g : groups)
            if (g && (!g->IsComplete() || !g->Receive)) return false;
    // Once all groups are received, the point rewards decide, and only the last step counts: with
    // steps 20, 50 and 100 the stored point must be exactly 100. Without steps nothing is left to
    // receive.
    if (BeginnerMissionPoints.empty()) return true;
    const auto& last = BeginnerMissionPoints.back();
    return last && last->Point == LastReceivedRewardPoint;
}

int32_t UserBeginnerMission::MaxDay() const {
    // Starting from CurrentDay keeps the result from falling below it when there are no groups.
    // The loop reads each group's Day and not the map key.
    int32_t max = CurrentDay;
    for (const auto& [day, groups] : UserBeginnerMissionGroups)
        for (const auto& g : groups)
            if (g) max = std::max(max, g->Day);
    return max;
}

bool UserBeginnerMission::ContainsReceiveDays(int32_t day, EUtil::MissionReceiveType type) const {
    auto it = UserBeginnerMissionGroups.find(day);
    if (it == UserBeginnerMissionGroups.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const auto& g) { return g && g->MissionReceiveType() == type; });
}

void UserBeginnerMission::Sort(int32_t day) {
    auto it = UserBeginnerMissionGroups.find(day);
    if (it == UserBeginnerMissionGroups.end()) return;
    auto rank = [](EUtil::MissionReceiveType t) {
        switch (t) {
            case EUtil::MissionReceiveType::CompleteAndNotReceive:
                return 0;
            case EUtil::MissionReceiveType::NoComplete:
                return 1;
            default:
                return 2;
        }
    };
    // The comparison below dereferences both groups, so nulls are removed first; this shortens the
    // stored list.
    std::erase(it->second, nullptr);
    // Claimable groups come first, then those in progress, then received ones, each by Order. The
    // stable sort keeps ties in their present sequence.
    std::stable_sort(it->second.begin(), it->second.end(), [&](const auto& a, const auto& b) {
        const int32_t ra = rank(a->MissionReceiveType()), rb = rank(b->MissionReceiveType());
        if (ra != rb) return ra < rb;
        return a->Order < b->Order;
    });
}

void UserBeginnerMission::AllSort() {
    const int32_t max = MaxDay();
    for (int32_t day = 1; day <= max; ++day) Sort(day);
}

void UserBeginnerMission::UpdateData(int32_t day, EUtil::MissionCategory category) {
    auto it = UserBeginnerMissionGroups.find(day);
    if (it == UserBeginnerMissionGroups.end()) return;
    for (const auto& g : it->second)
        if (g && g->Category == category) g->Receive = true;
    // Moves the groups just received behind the open ones. It has to wait for the loop to end,
    // because it erases and moves elements of the list being walked.
    Sort(day);
}

void UserBeginnerMission::UpdateData(int32_t addPoint, int32_t lastReceivedPoint) {
    // addPoint is added, while lastReceivedPoint replaces the old value: from 30 points, a call
    // with (20, 40) leaves 50 and 40. AllReceive compares the latter with the last step.
    CurrentPoint = base::WrapAdd(CurrentPoint, addPoint);
    LastReceivedRewardPoint = lastReceivedPoint;
}

// ---- quest missions
// -----------------------------------------------------------------------------------------

UserQuestMissionData::UserQuestMissionData(const SocketJSONObject& data) {
    ReadFields(data, *this, Req("missionId", &UserQuestMissionData::missionId),
               Req("missionCount", &UserQuestMissionData::missionCount));
    isReceiveReward = Int(data, "receiveReward") == 1;
    // Needs missionId, so it follows the field reads. It may find no row, which the
    // UserQuestMission constructor checks.
    missionOfGodData = ContentTables::GetMissionOfGodDataFromId(missionId);
}

UserQuestMission::UserQuestMission(const SocketJSONObject& data) {
    ReadFields(data, *this, Req("chapter", &UserQuestMission::chapter));
    const SocketJSONObject& list = Member(data, "list");
    if (!list.IsArray()) throw RecordParseError("key \"list\": not an array");
    for (const auto& e : list.list()) {
        if (!e) continue;
        auto entry = std::make_shared<UserQuestMissionData>(*e);
        // Missions the table does not know are left out, so entries added here have their row.
        if (entry->missionOfGodData) uesrQuestMissionList.push_back(std::move(entry));
    }
}

std::shared_ptr<UserQuestMissionData> UserQuestMission::GetUserQuestMissionDataFromId(
    int32_t missionId) const {
    for (const auto& e : uesrQuestMissionList)
        if (e && e->missionId == missionId) return e;
    return nullptr;
}

void UserQuestMission::UpdateUserQuestMissionData(std::shared_ptr<UserQuestMissionData> entry) {
    if (!entry) return;
    // A known mission is updated in place, so holders of its pointer see the new count and its
    // table row is kept. The passed entry is then not stored.
    if (auto existing = GetUserQuestMissionDataFromId(entry->missionId)) {
        existing->isReceiveReward = entry->isReceiveReward;
        existing->missionCount = entry->missionCount;
        return;
    }
    uesrQuestMissionList.push_back(std::move(entry));
}

void UserQuestMission::ClearUserQuestMissionData(int32_t missionId, int32_t newChapter) {
    // Marked before the chapter change may erase it, so code still holding the entry sees it as
    // received.
    if (auto entry = GetUserQuestMissionDataFromId(missionId)) entry->isReceiveReward = true;
    if (newChapter != chapter) {
        const int32_t old = chapter;
        // Going from chapter 3 to 4 removes the entries whose table row says 3. Entries of chapter
        // 4 stay, as do entries without a row, whose chapter cannot be told.
        std::erase_if(uesrQuestMissionList, [&](const auto& e) {
            return e && e->missionOfGodData && e->missionOfGodData->chapter == old;
        });
    }
    chapter = newChapter;
}

// ---- contract attendance ----------------------------------------------------------------------------------

std::shared_ptr<UserContractAttendanceInfo> UserContractAttendanceInfo::GetUserContractAttendanceInfo(
    const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    using U = UserContractAttendanceInfo;
    auto c = std::make_shared<U>();
    ReadFields(*data, *c, Req("eventId", &U::EventID), Req("seq", &U::Seq),
               Req("contractsReward", &U::ContractsReward), Req("rewardDay", &U::RewardDay),
               Req("state", &U::ProcessState), Req("startDatetime", &U::StartDateTime),
               Req("updateDatetime", &U::UpdateDateTime));
    return c;
}

// Looked up on the first call with ContractID and Seq as they are then, and kept: a later change
// of Seq does not change the row. A failed lookup throws and is tried again on the next call.
const ContractAttendanceRow& UserContractAttendanceInfo::Data() {
    if (!data) {
        data = ContentTables::GetContractAttendanceData(ContractID, Seq);
        if (!data)
            throw RecordParseError("no contract-attendance row for contract " + std::to_string(ContractID) +
                                   ", step " + std::to_string(Seq));
    }
    return *data;
}

// ---- guide mission, attendance, collections, album
// ---------------------------------------------------------

std::shared_ptr<UserGuideMissionData> UserGuideMissionData::GetUserGuideMissionData(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    auto m = std::make_shared<UserGuideMissionData>();
    ReadFields(*data, *m, Req("missionGroupid", &UserGuideMissionData::MissionGroupID),
               Req("missionCount", &UserGuideMissionData::MissionCount));
    m->ReceiveReward = Int(*data, "receiveReward") == 0;
    return m;
}

namespace {
// Unix seconds (the printed number, truncated) in the device's local time.
base::DateTime UnixSecondsLocal(const SocketJSONObject& data, std::string_view key) {
    const int32_t seconds = base::CastToInt32(Double(data, key));
    return CFunc::ToLocalTime(CFunc::FromTimestamp(seconds));
}
}  // namespace

std::shared_ptr<Attendance> Attendance::GetAttendance(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    const SocketJSONObject& d = *data;
    auto a = std::make_shared<Attendance>();
    ReadFields(d, *a, Req("id", &Attendance::ID), Req("title", &Attendance::Title),
               Req("type", &Attendance::Type));
    a->StartTime = UnixSecondsLocal(d, "starttime");
    a->EndTime = UnixSecondsLocal(d, "endtime");
    ReadFields(d, *a, Req("lastday", &Attendance::LastDay),
               Lenient("leftDuration", &Attendance::LeftDuration));
    a->IsSend = Int(d, "isend") == 1;
    // "forever" and "popUp" are optional and default to 0, which leaves their flags false, while
    // "isend" above is required.
    a->IsForever = d.GetFieldInt("forever", 0) == 1;
    a->IsOpenPopup = d.GetFieldInt("popUp", 0) == 1;
    return a;
}

std::shared_ptr<AttendanceDay> AttendanceDay::GetAttendanceDay(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    auto a = std::make_shared<AttendanceDay>();
    ReadFields(*data, *a, Req("id", &AttendanceDay::ID), Req("day", &AttendanceDay::Day),
               Req("rewardgroupId", &AttendanceDay::RewardGroupID));
    a->Item = ItemInfo::GetItemInfo(data->GetField("item"));
    return a;
}

std::shared_ptr<UserCollection> UserCollection::GetUserCollection(const JsonPtr& data) {
    // UserContentsInfo relies on this null to leave an absent element out of its list.
    if (IsAbsent(data)) return nullptr;
    auto c = std::make_shared<UserCollection>();
    ReadFields(*data, *c, Req("groupId", &UserCollection::GroupID), Req("seq", &UserCollection::Seq));
    return c;
}

std::shared_ptr<CollectionRewardRes> CollectionRewardRes::GetCollectionRewardRes(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    const SocketJSONObject& d = *data;
    auto c = std::make_shared<CollectionRewardRes>();
    ReadFields(d, *c, Req("groupId", &CollectionRewardRes::GroupID), Req("seq", &CollectionRewardRes::Seq),
               Req("rewardExp", &CollectionRewardRes::RewardExp),
               Req("afterExp", &CollectionRewardRes::AfterExp));
    c->LevelUpItems = ItemInfo::GetItemInfosReward(d.GetField("levelUpItems"));
    c->RewardGoodsData = ItemInfo::GetItemInfosReward(d.GetField("reward"));
    return c;
}

AlbumHistoryInfo::AlbumHistoryInfo(const JsonPtr& data) {
    // A constructor cannot return null as the static parsers do, so absent data leaves the members
    // at their initial values.
    if (IsAbsent(data)) return;
    ReadFields(*data, *this, Req("itemId", &AlbumHistoryInfo::itemId), Req("level", &AlbumHistoryInfo::level),
               Req("grade", &AlbumHistoryInfo::grade), Req("type", &AlbumHistoryInfo::type));
}

}  // namespace qoDB
