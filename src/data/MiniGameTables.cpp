/*
 * Loads three mini-game table files and answers lookups on their rows. The three classes work
 * alike: column maps say how a JSON row becomes a struct, InitDataTable reads the file's sheets
 * into a local set and swaps it in, and the lookups scan the stored rows for a key.
 * RegisterMiniGameTables ties each class to its file, which has to happen before the file's data
 * can reach it.
 */
#include "data/MiniGameTables.h"

#include <utility>

#include "data/TableRows.h"
#include "diagnostics/Debug.h"

using namespace table_rows;
using rows::Col;

namespace {

using TS = TreasureHuntStageType;
// In these maps the text is the column's name in the file and the member pointer is the field it
// fills, so a column renamed in the file needs a change here only.
const auto kStage =
    rows::Columns(Col("id", &TS::id), Col("stageId", &TS::stageId), Col("stageType", &TS::stageType),
                  Col("defaultListId", &TS::defaultListId), Col("treasureListId", &TS::treasureListId),
                  Col("stageColor", &TS::stageColor));
const auto kDefault =
    rows::Columns(Col("defaultListId", &DefaultList::defaultListId), Col("rewardId", &DefaultList::rewardId));
// Fills the rows of the sheet "treasureList", although the row type is called TreasureData.
const auto kTreasure = rows::Columns(Col("treasureListId", &TreasureData::treasureListId),
                                     Col("rewardId", &TreasureData::rewardId));
using TC = TreasureHuntCost;
const auto kCost = rows::Columns(Col("seasonId", &TC::seasonId), Col("costType", &TC::costType),
                                 Col("costId", &TC::costId), Col("costAmount", &TC::costAmount));

// groupId links a season to its missions: GetSlimeTowerMissions takes this number, not the
// season's.
const auto kSlimeSeason =
    rows::Columns(Col("seasonId", &SlimeTowerSeason::seasonId), Col("ticketId", &SlimeTowerSeason::ticketId),
                  Col("groupId", &SlimeTowerSeason::groupId));
using SlimeMissionRow = SlimeTowerMission;
const auto kSlimeMission =
    rows::Columns(Col("groupId", &SlimeMissionRow::groupId), Col("seq", &SlimeMissionRow::seq), Col("count", &SlimeMissionRow::count),
                  Col("rewardGroupId", &SlimeMissionRow::rewardGroupId), Col("titleId", &SlimeMissionRow::titleId));
using SG = SlimeTowerGame;
const auto kSlimeGame =
    rows::Columns(Col("slimeId", &SG::slimeId), Col("slimeType", &SG::slimeType),
                  Col("slimeNumber", &SG::slimeNumber), Col("slimeScore", &SG::slimeScore));

using RD = RouletteData;
const auto kRoulette = rows::Columns(
    Col("id", &RD::id), Col("rouletteSlotCount", &RD::rouletteSlotCount), Col("costType", &RD::costType),
    Col("costId", &RD::costId), Col("costAmount", &RD::costAmount),
    Col("rouletteRewardId", &RD::rouletteRewardId), Col("ratioInfo", &RD::ratioInfo),
    Col("backgroundImage", &RD::backgroundImage), Col("charImage", &RD::charImage));
using RR = RouletteRewardData;
// id may repeat, since GetRouletteRewardDatas collects all rows that share one; seq tells them
// apart.
const auto kRouletteReward =
    rows::Columns(Col("id", &RR::id), Col("seq", &RR::seq), Col("isJackpotEffect", &RR::isJackpotEffect),
                  Col("reward", &RR::reward), Col("rate", &RR::rate));
using PushRewardRow = RoulettePushRewardData;
const auto kPushReward = rows::Columns(Col("id", &PushRewardRow::id), Col("seq", &PushRewardRow::seq), Col("count", &PushRewardRow::count),
                                       Col("reward", &PushRewardRow::reward));

// Shared by the two slime lookups that report a miss. The wording stays "group null" for both, so
// the lookup name in brackets is what tells them apart.
void LogSlimeMiss(const char* lookup, int32_t id) {
    Debug::Log(ColorString::RedString(std::string("[") + lookup + "] group null, id : " + std::to_string(id)),
               DLogType::Log);
}

}  // namespace

// ---- TreasureHuntDataBase ----

void TreasureHuntDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    // AddSheet sees only this local set, so the stored table stays as it was until
    // ReplaceDataTable.
    SSDataSheets sheets;
    AddSheet<TreasureHuntStageType>(sheets, jData, "treasureHuntStageType", kStage);
    AddSheet<DefaultList>(sheets, jData, "defaultList", kDefault);
    AddSheet<TreasureData>(sheets, jData, "treasureList", kTreasure);
    AddSheet<TreasureHuntCost>(sheets, jData, "treasureHuntCost", kCost);
    ReplaceDataTable(std::move(sheets));
}
std::optional<TreasureHuntCost> TreasureHuntDataBase::GetTreasureHuntCost(int32_t seasonID) const {
    return FirstRow<TC>(*this, [&](const TC& r) { return r.seasonId == seasonID; });
}
int32_t TreasureHuntDataBase::GetTreasureHuntStageCnt(int32_t seasonId) const {
    // Like the other lookups, a file without the stage sheet counts no stage.
    const auto stages = AllRows<TS>(*this, [&](const TS& r) { return r.id == seasonId; });
    // Rows of every stageType count, bonus stages included: six rows give 5. The cast comes first
    // so that the subtraction is signed and no rows give -1.
    return static_cast<int32_t>(stages.size()) - 1;
}
std::optional<TreasureHuntStageType> TreasureHuntDataBase::GetTreasureHuntStageData(int32_t nStage) const {
    return FirstRow<TS>(*this, [&](const TS& r) { return r.stageId == nStage; });
}
// The scan returns the first row of this type and season, not the last one; "last" depends on the
// stageType the caller passes.
std::optional<TreasureHuntStageType> TreasureHuntDataBase::GetLastTreasureHuntStageData(
    int32_t stageType, int32_t seasonId) const {
    return FirstRow<TS>(*this, [&](const TS& r) { return r.stageType == stageType && r.id == seasonId; });
}
// Returns only the first row of the list. For all rewards under one treasureListId, go through
// TreasureListDatabase.
std::optional<TreasureData> TreasureHuntDataBase::GetTreasureData(int32_t treasureListId) const {
    return FirstRow<TreasureData>(*this,
                                  [&](const TreasureData& r) { return r.treasureListId == treasureListId; });
}
void TreasureHuntDataBase::Register() {
    RegisterFile<TreasureHuntDataBase>("treasureHunt");
}

// ---- SlimeDataBase ----

void SlimeDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<SlimeTowerSeason>(sheets, jData, "slimeTowerSeason", kSlimeSeason);
    AddSheet<SlimeTowerMission>(sheets, jData, "slimeTowerMission", kSlimeMission);
    AddSheet<SlimeTowerGame>(sheets, jData, "slimeTowerGame", kSlimeGame);
    ReplaceDataTable(std::move(sheets));
}
// A miss is logged but is no failure: the caller still gets nullopt and has to test for it.
std::optional<SlimeTowerSeason> SlimeDataBase::GetSlimeTowerSeason(int32_t sId) const {
    auto row =
        FirstRow<SlimeTowerSeason>(*this, [&](const SlimeTowerSeason& r) { return r.seasonId == sId; });
    if (!row) LogSlimeMiss("GetSlimeTowerSeason", sId);
    return row;
}
// An unknown group gives an empty vector and, unlike the season lookup, no log line.
std::vector<SlimeTowerMission> SlimeDataBase::GetSlimeTowerMissions(int32_t gId) const {
    return AllRows<SlimeMissionRow>(*this, [&](const SlimeMissionRow& r) { return r.groupId == gId; });
}
int32_t SlimeDataBase::GetSlimeTowerMissionsLastStep() const {
    auto list = GetDataList<SlimeMissionRow>();
    // Goes by position, not by the highest step: rows with seq 1, 2, 3, 1, 2 give 2.
    return list->empty() ? -1 : list->back().seq;
}
// Compares the step alone. When two groups both have a step 2, the row that stands first in the
// sheet is returned.
std::optional<SlimeTowerMission> SlimeDataBase::GetSlimeTowerMission(int32_t step) const {
    return FirstRow<SlimeMissionRow>(*this, [&](const SlimeMissionRow& r) { return r.seq == step; });
}
// Here sId is matched with slimeId, while in GetSlimeTowerSeason the same parameter name means
// seasonId.
std::optional<SlimeTowerGame> SlimeDataBase::GetSlimeTowerGame(int32_t sId) const {
    auto row = FirstRow<SG>(*this, [&](const SG& r) { return r.slimeId == sId; });
    if (!row) LogSlimeMiss("GetSlimeTowerGame", sId);
    return row;
}
void SlimeDataBase::Register() {
    RegisterFile<SlimeDataBase>("slimeTower");
}

// ---- RouletteDataBase ----

void RouletteDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<RouletteData>(sheets, jData, "roulette", kRoulette);
    AddSheet<RouletteRewardData>(sheets, jData, "rouletteReward", kRouletteReward);
    AddSheet<RoulettePushRewardData>(sheets, jData, "roulettePushReward", kPushReward);
    ReplaceDataTable(std::move(sheets));
}
std::optional<RouletteData> RouletteDataBase::GetRouletteData(int32_t seasonId) const {
    return FirstRow<RD>(*this, [&](const RD& r) { return r.id == seasonId; });
}
// Matches the reward row's id with the season number itself; the rouletteRewardId of the season's
// row plays no part.
std::vector<RouletteRewardData> RouletteDataBase::GetRouletteRewardDatas(int32_t seasonId) const {
    return AllRows<RR>(*this, [&](const RR& r) { return r.id == seasonId; });
}
std::vector<RoulettePushRewardData> RouletteDataBase::GetRoulettePushRewardDatas(int32_t seasonId) const {
    return AllRows<PushRewardRow>(*this, [&](const PushRewardRow& r) { return r.id == seasonId; });
}
std::optional<RoulettePushRewardData> RouletteDataBase::GetRoulettePushRewardData(int32_t seasonId,
                                                                                  int32_t seq) const {
    // Needs both keys, because id is shared by all push rewards of a season and seq alone could
    // hit another season's row.
    return FirstRow<PushRewardRow>(*this, [&](const PushRewardRow& r) { return r.id == seasonId && r.seq == seq; });
}
void RouletteDataBase::Register() {
    RegisterFile<RouletteDataBase>("roulette");
}

// A further mini-game table has to be added here too, or its class is never tied to its file.
void RegisterMiniGameTables() {
    TreasureHuntDataBase::Register();
    SlimeDataBase::Register();
    RouletteDataBase::Register();
}
