/*
 * Loads the event file into EventDataBase and checks its lookups by id, target and group, then
 * what they answer when sheets are absent or cells are malformed. Lookups for one row answer with
 * an optional, except hot time by id, which hands back a plain row, and group lookups answer with
 * a list. The last test asks through the state layer's functions, which reach the table that
 * Register() puts behind them.
 */
#include <gtest/gtest.h>

#include "enums/ContentEnums.h"
#include "enums/SystemEnums.h"
#include "data/DataTestSupport.h"
#include "data/EventDataBase.h"
#include "data/ReadDataManager.h"
#include "state/EventRecords.h"

namespace event_tables_test {

namespace {

class EventTablesTest : public DataWorldTest {
protected:
    void TearDown() override {
        EventDataBase::ResetInstanceForTests();
        ReadDataManager::ResetRegistrationsForTests();
        DataWorldTest::TearDown();
    }
    // The comma expression resets the singleton before I() is called, so the reference is bound
    // after the reset. It runs when the test object is built, ahead of SetUp and anew for each
    // test.
    EventDataBase& db = (EventDataBase::ResetInstanceForTests(), EventDataBase::I());
};

TEST_F(EventTablesTest, LookupsOverTheServedFile) {
    db.InitDataTable(ReadTableFixture("event"));

    auto event = db.GetEventData(2);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->EventType, EUtil::EventDataType::HotTime);
    EXPECT_EQ(event->EventPrefabType, 4);
    EXPECT_FALSE(db.GetEventData(99));
    EXPECT_EQ(db.GetEventTargetData(20)->ID, 2);  // two rows share target 20: the earlier one

    auto contracts = db.GetContractAttendanceData(10);
    ASSERT_EQ(contracts.size(), 2u);
    EXPECT_EQ(contracts[0].Day_RewardGroupID[0], 101);   // day 1 first
    EXPECT_EQ(contracts[0].Day_RewardGroupID[13], 114);  // day 14 last
    // Two rows share group 10 and the second argument tells them apart: 2 picks the row whose
    // rewards start at 201.
    EXPECT_EQ(db.GetContractAttendanceData(10, 2)->Day_RewardGroupID[0], 201);
    EXPECT_FALSE(db.GetContractAttendanceData(11, 2));

    // The days come from the week cell, a list of day numbers separated by "|". A row without days
    // is valid and gives an empty list, as 202 shows.
    auto hot = db.GetEventHotTimeData(201);
    EXPECT_EQ(hot.Day, (std::vector<EUtil::DayOfWeek>{EUtil::DayOfWeek::Monday, EUtil::DayOfWeek::Wedesday,
                                                      EUtil::DayOfWeek::Friday}));
    EXPECT_TRUE(db.GetEventHotTimeData(202).Day.empty());
    EventHotTimeData missing = db.GetEventHotTimeData(999);  // a zero row, not "none"
    EXPECT_EQ(missing.ID, 0);
    EXPECT_TRUE(missing.Day.empty());
    EXPECT_EQ(db.GetEventHotTimeDatas(20).size(), 2u);

    EXPECT_EQ(db.GetEventMissionTargetDatas(20).size(), 2u);
    EXPECT_EQ(db.GetSummonDisplayGroupDatas(30)[1].displayId, 2000002);
    EXPECT_EQ(db.GetSpecialEventTimeMissionGroupDatas(40)[1].conditionTime, 60);
    EXPECT_EQ(db.GetMonthlyAttendanceEventData(2)->EventType, EUtil::MonthlyAttendanceType::New);
}

TEST_F(EventTablesTest, AbsentSheetsAnswerEmpty) {
    auto doc = ReadTableFixture("event");
    db.InitDataTable(WithoutSheet(WithoutSheet(doc, "event"), "eventHotTime"));
    EXPECT_FALSE(db.GetEventData(1));
    EXPECT_TRUE(db.GetEventHotTimeDatas(20).empty());
    EXPECT_EQ(db.GetEventHotTimeData(201).ID, 0);
    EXPECT_EQ(db.GetContractAttendanceData(10).size(), 2u);
    // The attendance rows survived the load above because their sheet was present. An empty
    // document clears them too.
    db.InitDataTable(SocketJSONObject::Create("{}"));
    EXPECT_TRUE(db.GetContractAttendanceData(10).empty());
}

TEST_F(EventTablesTest, BadCellsFailTheLoadAndKeepTheRowsHeld) {
    const auto good = ReadTableFixture("event");
    struct Case {
        const char* sheet;
        const char* column;
        const char* value;  // empty: the column removed
    };
    // Numbers are read strictly: a fraction fails in a whole-number column, and text fails even
    // when it spells digits or an enum member.
    const Case cases[] = {
        {"contractAttendance", "day14_rewardGroupId", ""},
        {"event", "id", "\"1\""},
        {"event", "target", ""},
        {"eventHotTime", "week", "\"1|x\""},
        {"eventMission", "compareValue", "1.5"},
        {"monthlyAttendance", "type", "\"New\""},
    };
    for (const Case& c : cases) {
        // Loaded afresh for each case, so no case depends on what the one before left behind.
        db.InitDataTable(good);
        EXPECT_THROW(db.InitDataTable(WithCell(good, c.sheet, 0, c.column, c.value)), TableLoadError)
            << c.sheet << "." << c.column;
        EXPECT_TRUE(db.GetEventData(1)) << c.sheet << "." << c.column;  // the earlier load stays
    }
}

TEST_F(EventTablesTest, StateLookupsAnswerFromTheRegisteredTable) {
    // Before: the player state's event lookups had no table behind them on the road.
    EventDataBase::Register();
    // The rows arrive after Register(), so the state functions must ask the table when called and
    // not keep a copy from registration.
    db.InitDataTable(ReadTableFixture("event"));
    auto row = qoDB::EventTables::GetEventData(3);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->StageID, 1120063);
    EXPECT_EQ(qoDB::EventTables::GetEventHotTimeDatas(20).size(), 2u);
    EXPECT_EQ(qoDB::EventTables::GetContractAttendanceData(10).size(), 2u);
    // ContentTables has to answer from the same table: the row that starts with 201 on day 1 ends
    // with 214 on day 14.
    EXPECT_EQ(qoDB::ContentTables::GetContractAttendanceData(10, 2)->Day_RewardGroupID[13], 214);
}

}  // namespace

}  // namespace event_tables_test
