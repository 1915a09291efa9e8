// RoadMapDataBase: the table file "roadMap": the road-map event's map stages per season, each
// with the maps that lead to it, its opening cost and its reward, and an index from a map to the
// maps it leads to. Rows are plain values. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/SSDataBase.h"

struct MapStageData {
    static constexpr std::string_view TypeName = "MapStageData";
    int32_t seasonId = 0, mapId = 0;
    std::vector<int32_t> mapCondition;  // the maps that lead here; 0 = none
    int32_t costType = 0, costId = 0, openExpense = 0, rewardId = 0;
};

class RoadMapDataBase : public SSDataBase<RoadMapDataBase> {
public:
    RoadMapDataBase() = default;

    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
    void Delete() override;

    // The season's stages by ascending mapId.
    std::vector<MapStageData> GetMapStageDatas(int32_t seasonId) const;
    // Always a row: the all-zero row when none matches; KeyNotFoundError without the sheet.
    MapStageData GetMapStageData(int32_t seasonId, int32_t mapId) const;
    // The maps mapId leads to (a new empty list when none).
    std::vector<int32_t> GetNextMapId(int32_t mapId) const;

    static void Register();

private:
    // Records that conditionId leads to mapId (a repeated condition is recorded again).
    void InsertNextMapId(int32_t conditionId, int32_t mapId);

    std::optional<std::unordered_map<int32_t, std::vector<int32_t>>> nextMapIdDict;
};
