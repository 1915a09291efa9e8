/*
 * Forwards lookups on the event and road-map tables to hooks that the databases set. Each lookup
 * tests its hook before the call, because calling an empty std::function throws. An unset hook
 * gives an empty list or std::nullopt instead.
 */
#include "data/EventRows.h"

#include "core/HookRegistry.h"

namespace qoDB {

// The static is built at the first call, so hooks can be set whatever the order of start-up, and
// later calls share the same object.
EventTables::Hooks& EventTables::hooks() {
    static Hooks h;
    return h;
}

std::optional<EventDataRow> EventTables::GetEventData(int32_t id) {
    return hooks().eventData ? hooks().eventData(id) : std::nullopt;
}

std::vector<EventHotTimeRow> EventTables::GetEventHotTimeDatas(int32_t groupId) {
    return hooks().eventHotTimeDatas ? hooks().eventHotTimeDatas(groupId) : std::vector<EventHotTimeRow>{};
}

std::vector<ContractAttendanceRow> EventTables::GetContractAttendanceData(int32_t id) {
    return hooks().contractAttendanceDatas ? hooks().contractAttendanceDatas(id)
                                           : std::vector<ContractAttendanceRow>{};
}

std::vector<MapStageRow> EventTables::GetMapStageDatas(int32_t seasonId) {
    return hooks().mapStageDatas ? hooks().mapStageDatas(seasonId) : std::vector<MapStageRow>{};
}

std::optional<MapStageRow> EventTables::GetMapStageData(int32_t seasonId, int32_t mapId) {
    return hooks().mapStageData ? hooks().mapStageData(seasonId, mapId) : std::nullopt;
}

std::vector<int32_t> EventTables::GetNextMapId(int32_t mapId) {
    return hooks().nextMapIds ? hooks().nextMapIds(mapId) : std::vector<int32_t>{};
}

}  // namespace qoDB

TOV_HOOK_STRUCT("EventTables::Hooks", qoDB::EventTables::hooks(),
                eventData, eventHotTimeDatas, contractAttendanceDatas, mapStageDatas, mapStageData,
                nextMapIds);
