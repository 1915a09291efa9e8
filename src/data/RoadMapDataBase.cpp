/*
 * Loads the mapStage sheet into the row store and, from the same rows, builds an index that turns
 * each stage's list of predecessors into lists of successors. Stage lookups scan the stored rows,
 * while successor lookups read only the index. Register connects both to the table loader and to
 * the qoDB event hooks, which reach the instance through I().
 */
#include "data/RoadMapDataBase.h"

#include <algorithm>
#include <utility>

#include "data/ReadDataManager.h"
#include "data/TableRows.h"
#include "data/EventRows.h"

using namespace table_rows;
using rows::Cell;
using rows::Col;

namespace {

const auto kMapStageColumns =
    rows::Columns(Col("seasonId", &MapStageData::seasonId), Col("mapId", &MapStageData::mapId),
                  Col<Cell::NonEmpty>("mapCondition", &MapStageData::mapCondition),
                  Col("costType", &MapStageData::costType), Col("costId", &MapStageData::costId),
                  Col("openExpense", &MapStageData::openExpense), Col("rewardId", &MapStageData::rewardId));

// Values are passed by position, so this order must follow the fields of qoDB::MapStageRow; two
// swapped integers would still compile.
qoDB::MapStageRow ToState(const MapStageData& d) {
    return {d.seasonId, d.mapId, d.mapCondition, d.costType, d.costId, d.openExpense, d.rewardId};
}

}  // namespace

void RoadMapDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    auto stages = AddSheet<MapStageData>(sheets, jData, "mapStage", kMapStageColumns);
    // Rows are installed before the index is touched, so a TableLoadError thrown while reading
    // cells leaves both as they were.
    ReplaceDataTable(std::move(sheets));
    if (!stages) return;  // the index of the previous load stays
    // Starts from an empty index, so a reload does not append to the old lists. A stage with mapId
    // 5 and mapCondition {2, 3} then adds 5 under 2 and under 3.
    nextMapIdDict.emplace();
    for (const MapStageData& stage : *stages)
        for (int32_t condition : stage.mapCondition) InsertNextMapId(condition, stage.mapId);
}

void RoadMapDataBase::InsertNextMapId(int32_t conditionId, int32_t mapId) {
    if (conditionId == 0 || !nextMapIdDict) return;  // 0: the map has no predecessor
    (*nextMapIdDict)[conditionId].push_back(mapId);
}

void RoadMapDataBase::Delete() {
    SSDataBase::Delete();
    // The index lives outside the base's store, so without this GetNextMapId would go on answering
    // after Delete.
    nextMapIdDict.reset();
}

std::vector<MapStageData> RoadMapDataBase::GetMapStageDatas(int32_t seasonId) const {
    auto out = AllRows<MapStageData>(*this, [&](const MapStageData& r) { return r.seasonId == seasonId; });
    // Sorts the returned copy, not the stored list; rows with equal mapId keep their sheet order.
    std::stable_sort(out.begin(), out.end(),
                     [](const MapStageData& a, const MapStageData& b) { return a.mapId < b.mapId; });
    return out;
}

MapStageData RoadMapDataBase::GetMapStageData(int32_t seasonId, int32_t mapId) const {
    return GetDataByCondition<MapStageData>(
        [&](const MapStageData& r) { return r.seasonId == seasonId && r.mapId == mapId; });
}

std::vector<int32_t> RoadMapDataBase::GetNextMapId(int32_t mapId) const {
    if (nextMapIdDict) {
        auto it = nextMapIdDict->find(mapId);
        if (it != nextMapIdDict->end()) return it->second;
    }
    return {};
}

void RoadMapDataBase::Register() {
    ReadDataManager::RegisterTableReceiver("roadMap",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
    auto& h = qoDB::EventTables::hooks();
    h.mapStageDatas = [](int32_t seasonId) {
        std::vector<qoDB::MapStageRow> out;
        for (const MapStageData& d : I().GetMapStageDatas(seasonId)) out.push_back(ToState(d));
        return out;
    };
    h.mapStageData = [](int32_t seasonId, int32_t mapId) -> std::optional<qoDB::MapStageRow> {
        // The optional is always filled: no match gives a converted all-zero row, and a sheet that
        // was never stored throws KeyNotFoundError through the hook.
        return ToState(I().GetMapStageData(seasonId, mapId));
    };
    h.nextMapIds = [](int32_t mapId) { return I().GetNextMapId(mapId); };
}
