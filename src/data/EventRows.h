// The rows of the event and road-map tables as the event records read them, and the lookups
// over them. The tables fill each sheet when they register; an unset sheet reads as an empty one.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "data/ContentRows.h"

namespace qoDB {

// ---- the event tables' rows and lookups --------------------------------------------------------

struct EventDataRow {
    int32_t ID = 0;
    std::string Title, Desc;
    EUtil::EventDataType EventType{};
    int32_t Target = 0;
    int32_t StageID = 0;
    int32_t EventPrefabType = 0;
    std::string Info, eventInfoTittle, eventInfoDesc;
};

struct EventHotTimeRow {
    int32_t GroupId = 0, ID = 0;
    EUtil::EventDropBattleType EventHotTimeType = EUtil::EventDropBattleType::None;
    EUtil::ItemType ItemType{};
    int32_t ItemId = 0;
    std::string Title, Desc;
    int32_t EventType = 0, AddRate = 0, RewardGroupId = 0, Day = 0;
    base::DateTime StartTime, EndTime;
};

struct MapStageRow {
    int32_t seasonId = 0, mapId = 0;
    std::vector<int32_t> mapCondition;
    int32_t costType = 0, costId = 0, openExpense = 0, rewardId = 0;
};

// The event and road-map tables belong to their databases; until those exist each lookup is a
// hook set at start-up. An unset hook reads as an empty sheet.
struct EventTables {
    struct Hooks {
        std::function<std::optional<EventDataRow>(int32_t id)> eventData;
        std::function<std::vector<EventHotTimeRow>(int32_t groupId)> eventHotTimeDatas;
        // Every contract-attendance row of that ID, in table order.
        std::function<std::vector<ContractAttendanceRow>(int32_t id)> contractAttendanceDatas;
        std::function<std::vector<MapStageRow>(int32_t seasonId)> mapStageDatas;
        std::function<std::optional<MapStageRow>(int32_t seasonId, int32_t mapId)> mapStageData;
        std::function<std::vector<int32_t>(int32_t mapId)> nextMapIds;
    };
    static Hooks& hooks();

    static std::optional<EventDataRow> GetEventData(int32_t id);
    static std::vector<EventHotTimeRow> GetEventHotTimeDatas(int32_t groupId);
    static std::vector<ContractAttendanceRow> GetContractAttendanceData(int32_t id);
    static std::vector<MapStageRow> GetMapStageDatas(int32_t seasonId);
    static std::optional<MapStageRow> GetMapStageData(int32_t seasonId, int32_t mapId);
    static std::vector<int32_t> GetNextMapId(int32_t mapId);
};

}  // namespace qoDB
