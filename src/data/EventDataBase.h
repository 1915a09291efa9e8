// EventDataBase: the table file "event": the events the events screen lists, their missions,
// hot times, summon display lists and time missions, the contract attendance rewards and the
// monthly attendance boards. An event's Target links it to the rows of its content (missions,
// hot times, summon display and time missions of that group). Rows are plain values; lookups
// scan in table order and hand out copies. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "enums/SystemEnums.h"
#include "data/SSDataBase.h"

struct ContractAttendanceData {
    static constexpr std::string_view TypeName = "ContractAttendanceData";
    int32_t ID = 0;
    int32_t GroupID = 0;  // no column
    int32_t Seq = 0;
    int32_t ContractCount = 0;
    int32_t UnitID = 0;
    std::array<int32_t, 14> Day_RewardGroupID{};  // element k: day k + 1
};

struct EventData {
    static constexpr std::string_view TypeName = "EventData";
    int32_t ID = 0;
    std::string Title, Desc;
    EUtil::EventDataType EventType{};
    int32_t Target = 0;
    int32_t StageID = 0;
    int32_t EventPrefabType = 0;  // the events screen's panel
    std::string Info, eventInfoTittle, eventInfoDesc;
};

struct EventMissionData {
    static constexpr std::string_view TypeName = "EventMissionData";
    int32_t GroupId = 0, Seq = 0;
    std::string Title, Desc;
    EUtil::EventDataType EventType{};
    int32_t TypeValue = 0;
    std::string Compare;
    int32_t CompareValue = 0, RewardGroup = 0;
};

struct EventHotTimeData {
    static constexpr std::string_view TypeName = "EventHotTimeData";
    int32_t GroupId = 0, ID = 0;
    EUtil::EventDropBattleType EventHotTimeType = EUtil::EventDropBattleType::None;
    EUtil::ItemType ItemType{};
    int32_t ItemId = 0;
    std::string Title, Desc;
    int32_t EventType = 0;
    int32_t AddRate = 0;  // percent of the reward item's amount added
    int32_t RewardGroupId = 0;
    std::vector<EUtil::DayOfWeek> Day;  // "week": day numbers split at "|"
    base::DateTime StartTime, EndTime;  // no column
};

struct SummonDisplayGroupData {
    static constexpr std::string_view TypeName = "SummonDisplayGroupData";
    int32_t groupId = 0, summonType = 0, displayId = 0;
};

struct EventTimeMissionData {
    static constexpr std::string_view TypeName = "EventTimeMissionData";
    int32_t groupId = 0, seq = 0, type = 0;
    int32_t conditionTime = 0;  // minutes after the mission's start
    int32_t rewardGroupId = 0;
};

struct MonthlyAttendance {
    static constexpr std::string_view TypeName = "MonthlyAttendance";
    int32_t ID = 0, GroupID = 0;
    std::string Title;
    EUtil::MonthlyAttendanceType EventType = EUtil::MonthlyAttendanceType::Normal;
    int32_t EventPrefabType = 0;
};

class EventDataBase : public SSDataBase<EventDataBase> {
public:
    EventDataBase() = default;

    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    std::optional<EventData> GetEventData(int32_t id) const;
    std::optional<EventData> GetEventTargetData(int32_t target) const;
    std::optional<MonthlyAttendance> GetMonthlyAttendanceEventData(int32_t id) const;
    std::vector<EventMissionData> GetEventMissionTargetDatas(int32_t target) const;
    // The all-zero row (no days) when no row has the id.
    EventHotTimeData GetEventHotTimeData(int32_t id) const;
    std::vector<EventHotTimeData> GetEventHotTimeDatas(int32_t groupId) const;
    std::vector<ContractAttendanceData> GetContractAttendanceData(int32_t id) const;
    std::optional<ContractAttendanceData> GetContractAttendanceData(int32_t id, int32_t seq) const;
    std::vector<SummonDisplayGroupData> GetSummonDisplayGroupDatas(int32_t groupId) const;
    std::vector<EventTimeMissionData> GetSpecialEventTimeMissionGroupDatas(int32_t groupId) const;

    // The file's receiver and the event lookups of the player state.
    static void Register();
};
