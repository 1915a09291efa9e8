/*
 * Reads the JSON sheets of the "event" table file into typed rows and answers lookups over them.
 * Register comes first: it gives ReadDataManager the receiver that passes the JSON to
 * InitDataTable, and it fills the qoDB hooks. InitDataTable reads the sheets through the column
 * lists and the reader in the anonymous namespace, then puts the whole set in place at once. The
 * getters scan those rows, and the hook lambdas convert what they return into qoDB rows through
 * ToState.
 */
#include "data/EventDataBase.h"

#include <utility>

#include "data/ReadDataManager.h"
#include "data/TableRows.h"
#include "data/EventRows.h"

using namespace table_rows;
using rows::Col;

namespace {

// The fourteen day columns are left out because ReadContract fills them in a loop. GroupID has no
// column, so it stays 0.
const auto kContractColumns =
    rows::Columns(Col("id", &ContractAttendanceData::ID), Col("seq", &ContractAttendanceData::Seq),
                  Col("contractCount", &ContractAttendanceData::ContractCount),
                  Col("unitId", &ContractAttendanceData::UnitID));

// Reads the fixed columns first, then the day columns by building their names. The column number
// is one above the index: index 0 reads day1_rewardGroupId and index 13 reads day14_rewardGroupId.
// The array's size decides which columns are asked for.
ContractAttendanceData ReadContract(const Json& row) {
    auto r = kContractColumns.Read<ContractAttendanceData>(row);
    for (size_t day = 0; day < r.Day_RewardGroupID.size(); ++day) {
        const std::string column = "day" + std::to_string(day + 1) + "_rewardGroupId";
        r.Day_RewardGroupID[day] = rows::IntOf(rows::Column(row, column), column);
    }
    return r;
}

const auto kEventColumns =
    rows::Columns(Col("id", &EventData::ID), Col("title", &EventData::Title), Col("desc", &EventData::Desc),
                  Col("stageId", &EventData::StageID), Col("eventType", &EventData::EventType),
                  Col("target", &EventData::Target), Col("prefabType", &EventData::EventPrefabType),
                  Col("info", &EventData::Info), Col("eventInfoTittle", &EventData::eventInfoTittle),
                  Col("eventInfoDesc", &EventData::eventInfoDesc));

const auto kMissionColumns = rows::Columns(
    Col("groupId", &EventMissionData::GroupId), Col("seq", &EventMissionData::Seq),
    Col("titleId", &EventMissionData::Title), Col("descId", &EventMissionData::Desc),
    Col("type", &EventMissionData::EventType), Col("typeValue", &EventMissionData::TypeValue),
    Col("compare", &EventMissionData::Compare), Col("compareValue", &EventMissionData::CompareValue),
    Col("rewardGroupId", &EventMissionData::RewardGroup));

// Two columns look alike: type fills the enum EventHotTimeType, while eventType fills the plain
// number EventType. StartTime and EndTime have no column, so rows from the sheet keep the default
// times.
const auto kHotTimeColumns = rows::Columns(
    Col("groupId", &EventHotTimeData::GroupId), Col("id", &EventHotTimeData::ID),
    Col("type", &EventHotTimeData::EventHotTimeType), Col("itemType", &EventHotTimeData::ItemType),
    Col("itemId", &EventHotTimeData::ItemId), Col("title", &EventHotTimeData::Title),
    Col("desc", &EventHotTimeData::Desc), Col("eventType", &EventHotTimeData::EventType),
    Col("addRate", &EventHotTimeData::AddRate), Col("rewardGroupId", &EventHotTimeData::RewardGroupId),
    Col("week", &EventHotTimeData::Day));

const auto kSummonDisplayColumns = rows::Columns(Col("groupId", &SummonDisplayGroupData::groupId),
                                                 Col("summonType", &SummonDisplayGroupData::summonType),
                                                 Col("displayId", &SummonDisplayGroupData::displayId));

const auto kTimeMissionColumns = rows::Columns(
    Col("groupId", &EventTimeMissionData::groupId), Col("seq", &EventTimeMissionData::seq),
    Col("type", &EventTimeMissionData::type), Col("conditionTime", &EventTimeMissionData::conditionTime),
    Col("rewardGroupId", &EventTimeMissionData::rewardGroupId));

const auto kMonthlyColumns =
    rows::Columns(Col("id", &MonthlyAttendance::ID), Col("groupId", &MonthlyAttendance::GroupID),
                  Col("titleId", &MonthlyAttendance::Title), Col("type", &MonthlyAttendance::EventType),
                  Col("prefabType", &MonthlyAttendance::EventPrefabType));

// The braces fill EventDataRow by position, so the order must follow that struct's members.
// Target, StageID and EventPrefabType are all int32_t: swapping two of them would still compile
// and put the values in the wrong fields.
qoDB::EventDataRow ToState(const EventData& d) {
    return {d.ID,      d.Title,           d.Desc, d.EventType,       d.Target,
            d.StageID, d.EventPrefabType, d.Info, d.eventInfoTittle, d.eventInfoDesc};
}

qoDB::EventHotTimeRow ToState(const EventHotTimeData& d) {
    qoDB::EventHotTimeRow r;
    r.GroupId = d.GroupId;
    r.ID = d.ID;
    r.EventHotTimeType = d.EventHotTimeType;
    r.ItemType = d.ItemType;
    r.ItemId = d.ItemId;
    r.Title = d.Title;
    r.Desc = d.Desc;
    r.EventType = d.EventType;
    r.AddRate = d.AddRate;
    r.RewardGroupId = d.RewardGroupId;
    r.StartTime = d.StartTime;
    r.EndTime = d.EndTime;
    return r;
}

qoDB::ContractAttendanceRow ToState(const ContractAttendanceData& d) {
    return {d.ID, d.GroupID, d.Seq, d.ContractCount, d.UnitID, d.Day_RewardGroupID};
}

// The caller has to name Out because it appears only in the return type; In is deduced and picks
// the ToState overload. Row order is kept, and an empty input gives an empty list.
template <class Out, class In>
std::vector<Out> ToStateList(const std::vector<In>& rows) {
    std::vector<Out> out;
    out.reserve(rows.size());
    for (const In& row : rows) out.push_back(ToState(row));
    return out;
}

}  // namespace

void EventDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<ContractAttendanceData>(sheets, jData, "contractAttendance", ReadContract);
    AddSheet<EventData>(sheets, jData, "event", kEventColumns);
    AddSheet<EventMissionData>(sheets, jData, "eventMission", kMissionColumns);
    AddSheet<EventHotTimeData>(sheets, jData, "eventHotTime", kHotTimeColumns);
    AddSheet<SummonDisplayGroupData>(sheets, jData, "summonDisplayGroup", kSummonDisplayColumns);
    AddSheet<EventTimeMissionData>(sheets, jData, "eventTimeMission", kTimeMissionColumns);
    AddSheet<MonthlyAttendance>(sheets, jData, "monthlyAttendance", kMonthlyColumns);
    // Kept as the last step so that a full set replaces the old tables. An exception from a read
    // above would leave the function before this call.
    ReplaceDataTable(std::move(sheets));
}

std::optional<EventData> EventDataBase::GetEventData(int32_t id) const {
    return FirstRow<EventData>(*this, [&](const EventData& r) { return r.ID == id; });
}
// Events may share a Target; the first one in table order is returned.
std::optional<EventData> EventDataBase::GetEventTargetData(int32_t target) const {
    return FirstRow<EventData>(*this, [&](const EventData& r) { return r.Target == target; });
}
std::optional<MonthlyAttendance> EventDataBase::GetMonthlyAttendanceEventData(int32_t id) const {
    return FirstRow<MonthlyAttendance>(*this, [&](const MonthlyAttendance& r) { return r.ID == id; });
}
// The argument is an event's Target, matched against the mission's GroupId: an event with Target
// 30 gets the missions of group 30 in table order, or an empty list.
std::vector<EventMissionData> EventDataBase::GetEventMissionTargetDatas(int32_t target) const {
    return AllRows<EventMissionData>(*this, [&](const EventMissionData& r) { return r.GroupId == target; });
}
// A miss gives a zero row instead of std::nullopt, so a caller has to compare the returned ID with
// the one asked for to know whether a row was found.
EventHotTimeData EventDataBase::GetEventHotTimeData(int32_t id) const {
    return FirstOrZero<EventHotTimeData>(*this, [&](const EventHotTimeData& r) { return r.ID == id; });
}
std::vector<EventHotTimeData> EventDataBase::GetEventHotTimeDatas(int32_t groupId) const {
    return AllRows<EventHotTimeData>(*this, [&](const EventHotTimeData& r) { return r.GroupId == groupId; });
}
std::vector<ContractAttendanceData> EventDataBase::GetContractAttendanceData(int32_t id) const {
    return AllRows<ContractAttendanceData>(*this,
                                           [&](const ContractAttendanceData& r) { return r.ID == id; });
}
std::optional<ContractAttendanceData> EventDataBase::GetContractAttendanceData(int32_t id,
                                                                               int32_t seq) const {
    return FirstRow<ContractAttendanceData>(
        *this, [&](const ContractAttendanceData& r) { return r.ID == id && r.Seq == seq; });
}
std::vector<SummonDisplayGroupData> EventDataBase::GetSummonDisplayGroupDatas(int32_t groupId) const {
    return AllRows<SummonDisplayGroupData>(
        *this, [&](const SummonDisplayGroupData& r) { return r.groupId == groupId; });
}
std::vector<EventTimeMissionData> EventDataBase::GetSpecialEventTimeMissionGroupDatas(int32_t groupId) const {
    return AllRows<EventTimeMissionData>(*this,
                                         [&](const EventTimeMissionData& r) { return r.groupId == groupId; });
}

// Has to run before the table data arrives and before the player state asks for events, since
// unset hooks find nothing. The lambdas capture nothing and fetch the instance through I() at each
// call, so after a reload they read the new tables.
void EventDataBase::Register() {
    ReadDataManager::RegisterTableReceiver("event",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
    auto& events = qoDB::EventTables::hooks();
    // The return type is spelled out because the two returns, std::nullopt and an EventDataRow,
    // differ in type and could not be deduced.
    events.eventData = [](int32_t id) -> std::optional<qoDB::EventDataRow> {
        auto row = I().GetEventData(id);
        if (!row) return std::nullopt;
        return ToState(*row);
    };
    events.eventHotTimeDatas = [](int32_t groupId) {
        return ToStateList<qoDB::EventHotTimeRow>(I().GetEventHotTimeDatas(groupId));
    };
    events.contractAttendanceDatas = [](int32_t id) {
        return ToStateList<qoDB::ContractAttendanceRow>(I().GetContractAttendanceData(id));
    };
    qoDB::ContentSheets::hooks().contractAttendanceData =
        [](int32_t id, int32_t seq) -> std::optional<qoDB::ContractAttendanceRow> {
        auto row = I().GetContractAttendanceData(id, seq);
        if (!row) return std::nullopt;
        return ToState(*row);
    };
}
