/*
 * Reads the JSON sheets of the "guild" table file into typed rows and answers lookups on guild
 * levels, attendance, donations, raids and wars. Register sets the receiver that passes the JSON
 * to InitDataTable, which reads the sheets and then replaces the tables in one step. The getters
 * scan the rows in table order, apart from GetAttendanceInfo, which starts at the end. Where
 * several rows fit, the row order of the sheet therefore decides the result.
 */
#include "data/GuildDataBase.h"

#include <algorithm>
#include <utility>

#include "enums/ItemEnums.h"
#include "data/ReadDataManager.h"
#include "data/TableRows.h"

using namespace table_rows;
using rows::Cell;
using rows::Col;
using rows::Lenient;

namespace {

// ---- read by the guild reader ----
const auto kLevel =
    rows::Columns(Col("level", &GuildLevelData::level), Col("minExp", &GuildLevelData::minExp),
                  Col("maxExp", &GuildLevelData::maxExp), Col("memberMax", &GuildLevelData::memberMax),
                  Col("defenseMember", &GuildLevelData::defenseMember));
const auto kAttendance = rows::Columns(Col("id", &GuildAttendanceData::id),
                                       Col("attendanceMember", &GuildAttendanceData::attendanceMember),
                                       Col("rewardGroupId", &GuildAttendanceData::rewardGroupId),
                                       Col("attendancePoint", &GuildAttendanceData::attendancePoint));
using AI = GuildAttendanceInfoData;
// The rewards are four fixed groups of icon, name and value columns. yesterdayMember is the
// threshold that GetAttendanceInfo compares with its count, and that search relies on the rows
// rising by it.
const auto kAttendanceInfo =
    rows::Columns(Col("id", &AI::id), Col("yesterdayMember", &AI::yesterdayMember),
                  Col("rewardOneIcon", &AI::rewardOneIcon), Col("rewardOneName", &AI::rewardOneName),
                  Col("rewardOneValue", &AI::rewardOneValue), Col("rewardTwoIcon", &AI::rewardTwoIcon),
                  Col("rewardTwoName", &AI::rewardTwoName), Col("rewardTwoValue", &AI::rewardTwoValue),
                  Col("rewardThreeIcon", &AI::rewardThreeIcon), Col("rewardThreeName", &AI::rewardThreeName),
                  Col("rewardThreeValue", &AI::rewardThreeValue), Col("rewardFourIcon", &AI::rewardFourIcon),
                  Col("rewardFourName", &AI::rewardFourName), Col("rewardFourValue", &AI::rewardFourValue));
const auto kSlotItem = rows::Columns(Col("slotItemId", &GuildSlotItemData::itemId),
                                     Col("itemType", &GuildSlotItemData::itemType));
const auto kSlotInfo =
    rows::Columns(Col("id", &GuildSlotInfoData::id), Col("leaderIcon", &GuildSlotInfoData::leaderIcon),
                  Col("twoBelongIcon", &GuildSlotInfoData::twoBelongIcon),
                  Col("twoBelongIconValue", &GuildSlotInfoData::twoBelongIconValue),
                  Col("threeBelongIcon", &GuildSlotInfoData::threeBelongIcon),
                  Col("threeBelongIconValue", &GuildSlotInfoData::threeBelongIconValue));

// ---- read by the guild raid reader ----
const auto kRaidSeason = rows::Columns(
    Col("seasonId", &GuildRaidSeasonData::seasonId), Col("seasonStart", &GuildRaidSeasonData::StartTime),
    Col("seasonEnd", &GuildRaidSeasonData::EndTime), Col("nextSeasonId", &GuildRaidSeasonData::nextSeasonId));
using RS = GuildRaidStageData;
const auto kRaidStage = rows::Columns(
    Col("stageId", &RS::stageId), Col("aiMonsterId", &RS::aiMonsterId), Col("natureId", &RS::natureId),
    Col("instantRewardGroupId", &RS::instantRewardGroupId),
    Col("guildRaidPatternId", &RS::guildRaidPatternId), Col("passiveSkillGroupId", &RS::passiveSkillGroupId),
    Col("enterDirection", &RS::enterDirection), Col<Cell::NonEmpty>("skillInfo", &RS::SkillInfo),
    Col("storySpine", &RS::storySpine), Lenient("openCost", &RS::openCost),
    Lenient("openDays", &RS::openDays));
const auto kRaidPattern =
    rows::Columns(Col("groupId", &GuildRaidPatternData::GroupID), Col("seq", &GuildRaidPatternData::Seq),
                  Col("patternCon", &GuildRaidPatternData::PatternCon),
                  Col("patternValue", &GuildRaidPatternData::PatternValue));

// Reads the plain columns, then order1 to order10, appending one step per column so that the steps
// stand in column order. A cell "12|30" becomes the step {12, 30}: skill 12, 30 seconds.
GuildRaidPatternData ReadGuildRaidPattern(const Json& row) {
    auto r = kRaidPattern.Read<GuildRaidPatternData>(row);
    for (int n = 1; n <= 10; ++n) {
        const std::string column = "order" + std::to_string(n);
        // "skill|seconds"; both parts are needed.
        auto pieces = rows::Split(rows::TextOf(rows::Column(row, column)));
        // This test has to come before the indexed reads below: pieces can be an empty optional or
        // hold a single part, as with a cell of just "12". Parts after the second are not read.
        if (!pieces || pieces->size() < 2)
            rows::FailCell(column, rows::TextOf(*row.GetField(column)), "no step");
        r.Order.push_back({rows::ParseInt((*pieces)[0], column), rows::ParseInt((*pieces)[1], column)});
    }
    return r;
}

// The bounds are read as floats because GetGuildRaidEntireRankData compares them with either a
// rank or a percentile; isRanking tells which of the two a row is meant for.
const auto kEntireRank =
    rows::Columns(Col("id", &GuildRaidEntireRankData::id),
                  Col<Cell::FloatText>("minRank", &GuildRaidEntireRankData::minRank),
                  Col<Cell::FloatText>("maxRank", &GuildRaidEntireRankData::maxRank),
                  Col("entireRewardGroupId", &GuildRaidEntireRankData::entireRewardGroupId),
                  Col<Cell::FlagNot0>("isRanking", &GuildRaidEntireRankData::isRanking));
const auto kPersonalRank =
    rows::Columns(Col("id", &GuildRaidPersonalRankData::id),
                  Col<Cell::IntText>("minRank", &GuildRaidPersonalRankData::minRank),
                  Col<Cell::IntText>("maxRank", &GuildRaidPersonalRankData::maxRank),
                  Col("entireRank", &GuildRaidPersonalRankData::entireRank),
                  Col("entireRewardGroupId", &GuildRaidPersonalRankData::entireRewardGroupId));
using RN = GuildRaidNatureData;
const auto kNature = rows::Columns(
    Col("natureId", &RN::natureId), Col("natureSex", &RN::natureSex), Col("natureAge", &RN::natureAge),
    Col("natureNation", &RN::natureNation), Col("natureRace", &RN::natureRace),
    Col("naturePersonality", &RN::naturePersonality), Col("multipleDamage", &RN::multipleDamage));
using PS = GuildRaidPassiveSkillGroupData;
const auto kPassive =
    rows::Columns(Col("groupId", &PS::groupId), Col("seq", &PS::seq), Col("accDamage", &PS::accDamage),
                  Col("apUpValue", &PS::apUpValue), Col("hpUpValue", &PS::hpUpValue));
using IR = GuildRaidInstantRewardGroupData;
const auto kInstant =
    rows::Columns(Col("groupId", &IR::groupId), Col("seq", &IR::seq), Col("accDamage", &IR::accDamage),
                  Col("rewardGroupId", &IR::rewardGroupId));
using GD = GuildDonationData;
// Rows can share an id and differ in donationStage. GetGuildDonationSlotCnt takes the stage of the
// last such row, so the highest stage of an id has to come last in the sheet.
const auto kDonation = rows::Columns(
    Col("id", &GD::id), Col("donationStage", &GD::donationStage),
    Col("donationItemType", &GD::donationItemType), Col("donationItemId", &GD::donationItemId),
    Col("donationItemValue", &GD::donationItemValue), Col("ccumulateItemValue", &GD::ccumulateItemValue),
    Col("rewardGroupId", &GD::rewardGroupId), Col("attendancePoint", &GD::attendancePoint));

// ---- read by the guild war reader ----
const auto kCamp =
    rows::Columns(Col("id", &GuildWarCampData::id), Col("lifePoint", &GuildWarCampData::lifePoint),
                  Col("regenTime", &GuildWarCampData::regenTime));
const auto kWarResult = rows::Columns(
    Col("id", &GuildWarResultData::id), Col("rewardWinPoint", &GuildWarResultData::rewardWinPoint),
    Col("battleWinRewardGroupId", &GuildWarResultData::battleWinRewardGroupId));
const auto kWarRank = rows::Columns(
    Col("id", &GuildWarRankData::id), Col("minRank", &GuildWarRankData::minRank),
    Col("maxRank", &GuildWarRankData::maxRank), Col<Cell::Flag1>("isRanking", &GuildWarRankData::isRanking),
    Col("guildWarRewardGroupId", &GuildWarRankData::guildWarRewardGroupId));
using WS = GuildWarSkillData;
const auto kWarSkill =
    rows::Columns(Col("id", &WS::id), Col("costType", &WS::costType), Col("costId", &WS::costId),
                  Col("costValue", &WS::costValue), Col("skillGroupId", &WS::skillGroupId));
using WG = GuildWarSkillGroupData;
const auto kWarSkillGroup =
    rows::Columns(Col("id", &WG::id), Col("type", &WG::type), Col("typeId", &WG::typeId),
                  Col("value", &WG::value), Col("skillId", &WG::skillId), Col("icon", &WG::icon),
                  Col("title", &WG::title), Col("desc", &WG::desc), Col("valueTxt", &WG::valueTxt));

}  // namespace

// The names given to AddSheet have to match the data to the letter: passiveSkillGroup and
// instantRewardGroup carry no guildRaid prefix, and guildWarSkillgroup has a small g. The tables
// now in use are replaced after the last sheet is read.
void GuildDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    // The guild sheets.
    AddSheet<GuildLevelData>(sheets, jData, "guildLevel", kLevel);
    AddSheet<GuildAttendanceData>(sheets, jData, "guildAttendance", kAttendance);
    AddSheet<GuildAttendanceInfoData>(sheets, jData, "guildAttendanceInfo", kAttendanceInfo);
    AddSheet<GuildSlotItemData>(sheets, jData, "guildSlotItem", kSlotItem);
    AddSheet<GuildSlotInfoData>(sheets, jData, "guildSlotInfo", kSlotInfo);
    // The guild raid sheets.
    AddSheet<GuildRaidSeasonData>(sheets, jData, "guildRaidSeason", kRaidSeason);
    AddSheet<GuildRaidStageData>(sheets, jData, "guildRaidStage", kRaidStage);
    AddSheet<GuildRaidPatternData>(sheets, jData, "guildRaidPattern", ReadGuildRaidPattern);
    AddSheet<GuildRaidEntireRankData>(sheets, jData, "guildRaidEntireRank", kEntireRank);
    AddSheet<GuildRaidPersonalRankData>(sheets, jData, "guildRaidPersonalRank", kPersonalRank);
    AddSheet<GuildRaidNatureData>(sheets, jData, "guildRaidNature", kNature);
    AddSheet<GuildRaidPassiveSkillGroupData>(sheets, jData, "passiveSkillGroup", kPassive);
    AddSheet<GuildRaidInstantRewardGroupData>(sheets, jData, "instantRewardGroup", kInstant);
    AddSheet<GuildDonationData>(sheets, jData, "guildDonation", kDonation);
    // The guild war sheets.
    AddSheet<GuildWarCampData>(sheets, jData, "guildWarCamp", kCamp);
    AddSheet<GuildWarResultData>(sheets, jData, "guildWarResult", kWarResult);
    AddSheet<GuildWarRankData>(sheets, jData, "guildWarRank", kWarRank);
    AddSheet<GuildWarSkillData>(sheets, jData, "guildWarSkill", kWarSkill);
    AddSheet<GuildWarSkillGroupData>(sheets, jData, "guildWarSkillgroup", kWarSkillGroup);
    ReplaceDataTable(std::move(sheets));
}

// Both ends of the range count: with rows 0 to 99 and 100 to 249, 99 points give the first row and
// 100 the second. If two ranges share an end, the earlier row wins. Points outside the ranges give
// std::nullopt.
std::optional<GuildLevelData> GuildDataBase::GetGuildLevelData(int32_t point) const {
    return FirstRow<GuildLevelData>(
        *this, [&](const GuildLevelData& r) { return r.minExp <= point && point <= r.maxExp; });
}

// Finds the highest threshold that count reaches by walking back from the last row. With
// thresholds 10, 20 and 30, a count of 25 passes over 30 and returns the row of 20, where a
// forward scan would stop at 10. A count of 5 reaches none and gives std::nullopt.
std::optional<GuildAttendanceInfoData> GuildDataBase::GetAttendanceInfo(int32_t count) const {
    auto list = GuildAttendanceInfoDatabase();
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        if (it->yesterdayMember <= count) return *it;
    return std::nullopt;
}

std::optional<GuildSlotItemData> GuildDataBase::GetGuildSlotItemData(int32_t itemId) const {
    return FirstRow<GuildSlotItemData>(*this, [&](const GuildSlotItemData& r) { return r.itemId == itemId; });
}
std::optional<GuildDonationData> GuildDataBase::GetGuildDonationData(int32_t id) const {
    return FirstRow<GuildDonationData>(*this, [&](const GuildDonationData& r) { return r.id == id; });
}
std::vector<GuildDonationData> GuildDataBase::GetGuildDonationDatas(int32_t id) const {
    return AllRows<GuildDonationData>(*this, [&](const GuildDonationData& r) { return r.id == id; });
}
// Returns the stage number of the last row, not the number of rows: stages 1, 2 and 3 give 3. The
// test for an empty list is needed because back() on an empty vector is undefined.
int32_t GuildDataBase::GetGuildDonationSlotCnt(int32_t id) const {
    auto rows = GetGuildDonationDatas(id);
    return rows.empty() ? 0 : rows.back().donationStage;
}
// Type, item and amount must all match exactly. The row's id is not checked, so a donation listed
// under several ids gives the stage of the first one in the sheet. 0 means that no row matched.
int32_t GuildDataBase::GetGuildDonationSlot(EUtil::ItemType itemType, int32_t itemId, int32_t amount) const {
    auto row = FirstRow<GuildDonationData>(*this, [&](const GuildDonationData& r) {
        return r.donationItemType == itemType && r.donationItemId == itemId && r.donationItemValue == amount;
    });
    return row ? row->donationStage : 0;
}
std::optional<GuildRaidSeasonData> GuildDataBase::GetGuildRaidSeasonData(int32_t seasonId) const {
    return FirstRow<GuildRaidSeasonData>(
        *this, [&](const GuildRaidSeasonData& r) { return r.seasonId == seasonId; });
}
// Takes two lookups: season 3 with nextSeasonId 4 leads to the row of season 4. std::nullopt can
// mean that seasonId is unknown or that its nextSeasonId has no row.
std::optional<GuildRaidSeasonData> GuildDataBase::GetNextGuildRaidSeasonData(int32_t seasonId) const {
    auto season = GetGuildRaidSeasonData(seasonId);
    if (!season) return std::nullopt;
    return GetGuildRaidSeasonData(season->nextSeasonId);
}
std::optional<GuildRaidStageData> GuildDataBase::GetGuildRaidStageData(int32_t stageId) const {
    return FirstRow<GuildRaidStageData>(*this,
                                        [&](const GuildRaidStageData& r) { return r.stageId == stageId; });
}
// Goes from monster to stage. If stages share a monster, the first in the sheet is returned; 0
// stands for none.
int32_t GuildDataBase::GetGuildRaidStageId(int32_t monsterId) const {
    auto row = FirstRow<GuildRaidStageData>(
        *this, [&](const GuildRaidStageData& r) { return r.aiMonsterId == monsterId; });
    return row ? row->stageId : 0;
}
std::vector<GuildRaidPatternData> GuildDataBase::GetGuildRaidPatternDatas(int32_t groupId) const {
    return AllRows<GuildRaidPatternData>(*this,
                                         [&](const GuildRaidPatternData& r) { return r.GroupID == groupId; });
}
// Rank rows and percentile rows share one sheet, so the flag has to match too; otherwise rank 5
// and percentile 5 would hit the same bounds. The lower bound counts and the upper does not,
// unlike in GetGuildLevelData: with rank rows 1 to 2 and 2 to 4, rank 2 gives the second row and
// rank 4 gives neither.
std::optional<GuildRaidEntireRankData> GuildDataBase::GetGuildRaidEntireRankData(bool isRanking, int32_t rank,
                                                                                 float percentile) const {
    const float value = isRanking ? static_cast<float>(rank) : percentile;
    return FirstRow<GuildRaidEntireRankData>(*this, [&](const GuildRaidEntireRankData& r) {
        return r.isRanking == isRanking && r.minRank <= value && value < r.maxRank;
    });
}
// Lists each reward group once, in order of first appearance: rows with 70, 80 and 70 give 70, 80.
// Sorting to drop duplicates would lose that order. An unknown group gives an empty list.
std::vector<int32_t> GuildDataBase::GetInstantRewardGroupIdList(int32_t groupId) const {
    std::vector<int32_t> out;
    auto rows = GetAllDataByCondition<GuildRaidInstantRewardGroupData>(
        [&](const GuildRaidInstantRewardGroupData& r) { return r.groupId == groupId; });
    for (const auto& r : *rows)
        if (std::find(out.begin(), out.end(), r.rewardGroupId) == out.end()) out.push_back(r.rewardGroupId);
    return out;
}
std::vector<GuildWarSkillData> GuildDataBase::GetGuildWarSkillData(int32_t skillGroupId) const {
    return AllRows<GuildWarSkillData>(
        *this, [&](const GuildWarSkillData& r) { return r.skillGroupId == skillGroupId; });
}
std::vector<GuildWarRankData> GuildDataBase::GetGuildWarRankDatas() const {
    return AllRows<GuildWarRankData>(*this, [](const GuildWarRankData&) { return true; });
}
// Shares its name with the method above but reads the skill group sheet, matching the argument
// against the id of GuildWarSkillGroupData. A miss gives a zero row, so compare its id before
// using the values.
GuildWarSkillGroupData GuildDataBase::GetGuildWarRankDatas(int32_t skillGroupId) const {
    return FirstOrZero<GuildWarSkillGroupData>(
        *this, [&](const GuildWarSkillGroupData& r) { return r.id == skillGroupId; });
}

// Has to run before the "guild" data arrives. The receiver fetches the instance through I() when
// it is called, not when it is registered, and a later delivery of the file replaces the tables
// again.
void GuildDataBase::Register() {
    ReadDataManager::RegisterTableReceiver("guild",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
}
