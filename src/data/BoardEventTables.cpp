/*
 * Loads the bingo, blue marble and walk-time tables and looks up their rows. Constant column lists
 * describe how a JSON row becomes a struct, and each InitDataTable applies them sheet by sheet
 * before replacing the held table in one step. The lookups then scan those rows by season, group
 * or step. Some return an optional, some a list and some a plain row, so callers have to handle a
 * miss differently for each kind. RegisterBoardEventTables connects the three databases to their
 * files.
 */
#include "data/BoardEventTables.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "data/ReadDataManager.h"
#include "data/TableRows.h"
#include "diagnostics/Debug.h"

using namespace table_rows;
using rows::Cell;
using rows::Col;

namespace {

using BC = BingoCostData;
// The strings are JSON column names and the member pointers are their targets, so a field can be
// renamed freely while its string must stay as the table has it. The last key here ends in a small
// "id", unlike the gauge sheet's key.
const auto kCost =
    rows::Columns(Col("seasonId", &BC::seasonId), Col("seq", &BC::seq), Col("costType", &BC::costType),
                  Col("costId", &BC::costId), Col("costExpense", &BC::costExpense),
                  Col("slotAmount", &BC::slotAmount), Col("bingoGaugeid", &BC::bingoGaugeId));
using BS = BingoStageTypeData;
const auto kStageType = rows::Columns(
    Col("seasonId", &BS::seasonId), Col("stageId", &BS::stageId), Col("stageType", &BS::stageType),
    Col("defaultStageId", &BS::defaultStageId), Col("bingoListId", &BS::bingoListId),
    Col("nextCondition", &BS::nextCondition), Col("stageColor", &BS::stageColor));
const auto kDefault =
    rows::Columns(Col("defaultId", &DefaultStageData::defaultId), Col("seq", &DefaultStageData::seq),
                  Col("rewardId", &DefaultStageData::rewardId));
const auto kLine =
    rows::Columns(Col("bingoListId", &BingoLineListData::bingoListId), Col("seq", &BingoLineListData::seq),
                  Col("rewardId", &BingoLineListData::rewardId));
const auto kGauge = rows::Columns(
    Col("bingoGaugeId", &BingoGaugeData::bingoGaugeId), Col("seq", &BingoGaugeData::seq),
    Col("gaugeQuantity", &BingoGaugeData::gaugeQuantity), Col("rewardId", &BingoGaugeData::rewardId));
using BB = BlueMarbleBlockGroup;
// The blockType cell goes straight into the BlockType enum, so the enum's numbers are part of the
// table format and must not be renumbered alone.
const auto kBlock = rows::Columns(
    Col("seasonId", &BB::seasonId), Col("groupId", &BB::groupId), Col("seq", &BB::seq),
    Col("blockId", &BB::blockId), Col("blockType", &BB::blockType), Col("rewardId", &BB::rewardId),
    Col("blockImage", &BB::blockImage), Col("blockObjectIcon", &BB::blockObjectIcon),
    Col("blockRewardIcon", &BB::blockRewardIcon), Col("blockText", &BB::blockText));
using BF = BlueMarbleFinishGroup;
const auto kFinish = rows::Columns(Col("seasonId", &BF::seasonId), Col("count", &BF::count),
                                   Col("rewardId", &BF::rewardId), Col("stageColor", &BF::stageColor));
using BCC = BlueMarbleCollectCost;
const auto kCollect = rows::Columns(Col("seasonId", &BCC::seasonId), Col("costType", &BCC::costType),
                                    Col("costId", &BCC::costId), Col("costAmount", &BCC::costAmount));
const auto kWalkSeason = rows::Columns(Col("seasonId", &WalkTimeSeasonData::seasonId),
                                       Col("ticketId", &WalkTimeSeasonData::ticketId),
                                       Col("groupId", &WalkTimeSeasonData::groupId));
const auto kWalkMission = rows::Columns(
    Col("groupId", &WalkTimeMissionData::groupId), Col("seq", &WalkTimeMissionData::seq),
    Col("count", &WalkTimeMissionData::count), Col("rewardGroupId", &WalkTimeMissionData::rewardGroupId));
using WP = WalkTimePhaseData;
const auto kPhase =
    rows::Columns(Col("phaseId", &WP::phaseId), Col("value", &WP::value),
                  Col<Cell::NonEmpty>("pattern", &WP::pattern), Col("coinScore1", &WP::coinScore1),
                  Col("coinScore2", &WP::coinScore2), Col("coinScore3", &WP::coinScore3));

// Reads the two key columns through a column list and the numbered line columns by hand, since
// those go into one array and not into separate fields.
WalkTimePatternData ReadPattern(const Json& row) {
    auto r = rows::Columns(Col("patternId", &WalkTimePatternData::patternId),
                           Col("seq", &WalkTimePatternData::seq))
                 .Read<WalkTimePatternData>(row);
    // Column names count from 1 and the array from 0: n = 0 reads "line1" and n = 14 reads
    // "line15". The bound comes from the array, so resizing it also changes which columns are
    // asked for.
    for (size_t n = 0; n < r.lines.size(); ++n) {
        const std::string column = "line" + std::to_string(n + 1);
        r.lines[n] = rows::IntOf(rows::Column(row, column), column);
    }
    return r;
}

}  // namespace

// ---- BingoDatabase ----

void BingoDatabase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    // Every sheet is read into this local set first. A reader that throws therefore leaves the
    // current table untouched, and lookups never meet a mix of old and new sheets.
    SSDataSheets sheets;
    AddSheet<BingoCostData>(sheets, jData, "bingoCost", kCost);
    AddSheet<BingoStageTypeData>(sheets, jData, "bingoStageType", kStageType);
    AddSheet<DefaultStageData>(sheets, jData, "defaultStage", kDefault);
    AddSheet<BingoLineListData>(sheets, jData, "bingoLineList", kLine);
    AddSheet<BingoGaugeData>(sheets, jData, "bingoGauge", kGauge);
    ReplaceDataTable(std::move(sheets));
}
// Looks across all gauges, not just the one of a given season or step. Callers that compare with
// the result must expect the INT32_MIN of an empty sheet.
int32_t BingoDatabase::MaxGaugeValue() const {
    int32_t max = INT32_MIN;
    // The list handle is kept in a local for the length of the loop. Looping over a dereferenced
    // temporary could leave the loop with a list that is already gone.
    const auto rows = GetDataList<BingoGaugeData>();
    for (const BingoGaugeData& r : *rows) max = std::max(max, r.gaugeQuantity);
    return max;
}
// Asks whether some step lies above reward and no higher than gauge. With steps 10, 20 and 30,
// gauge 25 and reward 10, step 20 qualifies. With reward 20 nothing does, because 10 and 20 are
// not above it and 30 is beyond the gauge. A gauge exactly on a step counts as having reached it,
// and a reward equal to or above the gauge always gives false.
bool BingoDatabase::IsGetRewardPossible(int32_t bingoGaugeId, int32_t gauge, int32_t reward) const {
    for (const BingoGaugeData& r : GetBingoGaugeDatas(bingoGaugeId))
        if (reward < r.gaugeQuantity && r.gaugeQuantity <= gauge) return true;
    return false;
}
// The plain return type cannot say that nothing matched, unlike the optional of
// GetBingoStageTypeData, so a caller that cares has to check the row's own fields.
BingoCostData BingoDatabase::GetBingoCostData(int32_t seasonId, int32_t seq) const {
    return GetDataByCondition<BingoCostData>(
        [&](const BingoCostData& r) { return r.seasonId == seasonId && r.seq == seq; });
}
// If a season lists the same stage twice, the earlier row in the table wins.
std::optional<BingoStageTypeData> BingoDatabase::GetBingoStageTypeData(int32_t seasonId,
                                                                       int32_t stageId) const {
    return FirstRow<BingoStageTypeData>(
        *this, [&](const BingoStageTypeData& r) { return r.seasonId == seasonId && r.stageId == stageId; });
}
// The matches are handed over as the caller's own vector, so changing it does not touch the table.
// The second argument is a stage type here, while the singular lookup above takes a stage id; both
// are plain integers and the compiler will not catch a mix-up.
std::vector<BingoStageTypeData> BingoDatabase::GetBingoStageTypeDatas(int32_t seasonId,
                                                                      int32_t stageType) const {
    return *GetAllDataByCondition<BingoStageTypeData>(
        [&](const BingoStageTypeData& r) { return r.seasonId == seasonId && r.stageType == stageType; });
}
std::vector<DefaultStageData> BingoDatabase::GetBingoDefaultStageData(int32_t defaultId) const {
    return *GetAllDataByCondition<DefaultStageData>(
        [&](const DefaultStageData& r) { return r.defaultId == defaultId; });
}
std::vector<BingoLineListData> BingoDatabase::GetBingoLineListData(int32_t bingoListId) const {
    return *GetAllDataByCondition<BingoLineListData>(
        [&](const BingoLineListData& r) { return r.bingoListId == bingoListId; });
}
// IsGetRewardPossible depends on this filter to keep the steps of other gauges out of its answer.
// Rows keep table order and are not sorted by seq.
std::vector<BingoGaugeData> BingoDatabase::GetBingoGaugeDatas(int32_t bingoGaugeId) const {
    return *GetAllDataByCondition<BingoGaugeData>(
        [&](const BingoGaugeData& r) { return r.bingoGaugeId == bingoGaugeId; });
}
void BingoDatabase::Register() {
    // The name given here is that of the table file; the sheet names inside it are the ones
    // InitDataTable asks for.
    RegisterFile<BingoDatabase>("bingo");
}

// ---- BlueMarbleDataBase ----

void BlueMarbleDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<BlueMarbleBlockGroup>(sheets, jData, "blockGroup", kBlock);
    AddSheet<BlueMarbleFinishGroup>(sheets, jData, "finishGroup", kFinish);
    AddSheet<BlueMarbleCollectCost>(sheets, jData, "collectCost", kCollect);
    ReplaceDataTable(std::move(sheets));
}
std::vector<BlueMarbleBlockGroup> BlueMarbleDataBase::GetBlueMarbleBlockGroupData(int32_t seasonId,
                                                                                  int32_t groupId) const {
    return AllRows<BlueMarbleBlockGroup>(
        *this, [&](const BlueMarbleBlockGroup& r) { return r.seasonId == seasonId && r.groupId == groupId; });
}
std::vector<BlueMarbleFinishGroup> BlueMarbleDataBase::GetBlueMarbleFinishGroupData(int32_t seasonId) const {
    return AllRows<BlueMarbleFinishGroup>(
        *this, [&](const BlueMarbleFinishGroup& r) { return r.seasonId == seasonId; });
}
// Needs an exact count and does not fall back to a near one: with rows for 1 and 5, asking for 3
// gives no value. The overload without a count returns the whole season instead.
std::optional<BlueMarbleFinishGroup> BlueMarbleDataBase::GetBlueMarbleFinishGroupData(int32_t seasonId,
                                                                                      int32_t count) const {
    return FirstRow<BlueMarbleFinishGroup>(
        *this, [&](const BlueMarbleFinishGroup& r) { return r.seasonId == seasonId && r.count == count; });
}
// Finds the greatest count by scanning, so the rows need not be sorted. The comparison is strict:
// for counts 1, 5, 5, 3 the first 5 replaces 1 and the second 5 does not replace it. A season
// without rows gives no value.
std::optional<BlueMarbleFinishGroup> BlueMarbleDataBase::GetBlueMarbleLastFinishGroupData(
    int32_t seasonId) const {
    std::optional<BlueMarbleFinishGroup> kept;
    for (const BlueMarbleFinishGroup& r : GetBlueMarbleFinishGroupData(seasonId))
        if (!kept || r.count > kept->count) kept = r;
    return kept;
}
std::optional<BlueMarbleCollectCost> BlueMarbleDataBase::GetBlueMarbleCollectCostData(int32_t seasonId,
                                                                                      int32_t costId) const {
    auto row = FirstRow<BlueMarbleCollectCost>(
        *this, [&](const BlueMarbleCollectCost& r) { return r.seasonId == seasonId && r.costId == costId; });
    // The log does not stop the call. The empty optional is still returned, so the caller must
    // test it before use.
    if (!row)
        Debug::LogError("[BlueMarbleCollectCost] no row, seasonId : " + std::to_string(seasonId) +
                        " costId : " + std::to_string(costId));
    return row;
}
void BlueMarbleDataBase::Register() {
    RegisterFile<BlueMarbleDataBase>("blueMarble");
}

// ---- WalkDatabase ----

void WalkDatabase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<WalkTimeSeasonData>(sheets, jData, "walkTimeSeason", kWalkSeason);
    AddSheet<WalkTimeMissionData>(sheets, jData, "walkTimeMission", kWalkMission);
    AddSheet<WalkTimePhaseData>(sheets, jData, "walkTimePhase", kPhase);
    // This sheet passes a function where the others pass a column list, because its rows need the
    // extra loop over the line columns.
    AddSheet<WalkTimePatternData>(sheets, jData, "walkTimePattern", ReadPattern);
    ReplaceDataTable(std::move(sheets));
}
// A missing phase comes back as an ordinary row, so callers should not take the mere return as
// proof that the phase exists.
WalkTimePhaseData WalkDatabase::GetWalkTimePhaseData(int32_t phase) const {
    return GetDataByCondition<WalkTimePhaseData>(
        [&](const WalkTimePhaseData& r) { return r.phaseId == phase; });
}
std::vector<WalkTimePatternData> WalkDatabase::GetWalkTimePatternData(int32_t patternId) const {
    auto out = AllRows<WalkTimePatternData>(
        *this, [&](const WalkTimePatternData& r) { return r.patternId == patternId; });
    // The sort works on the copied rows and leaves the table's order alone. Being stable, it keeps
    // rows of equal seq in table order: seq 2, 1, 2 becomes 1, then the two 2s as they stood.
    std::stable_sort(out.begin(), out.end(), [](const WalkTimePatternData& a, const WalkTimePatternData& b) {
        return a.seq < b.seq;
    });
    return out;
}
void WalkDatabase::Register() {
    RegisterFile<WalkDatabase>("walkTime");
}

// A database added to these tables needs its Register call here, or its file will have no
// receiver.
void RegisterBoardEventTables() {
    BingoDatabase::Register();
    BlueMarbleDataBase::Register();
    WalkDatabase::Register();
}
