/*
 * Loads the "mission" fixture, or an altered copy of it, into the MissionDataBase singleton and
 * checks what its lookups answer. The fixture class swaps in a fresh instance before a test and
 * drops it afterwards, so rows changed or reloaded in one test do not reach the next. The tests go
 * from plain lookups through step counts and chapters to loads that throw and must leave the
 * earlier rows in place. The last one registers the database first, because qoDB::ContentTables
 * reaches the rows only through that registration.
 */
#include <gtest/gtest.h>

#include <climits>

#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "data/DataTestSupport.h"
#include "data/MissionDataBase.h"
#include "data/ReadDataManager.h"
#include "state/ContentTables.h"

namespace mission_table_test {

namespace {

using MissionType = EUtil::MissionType;

class MissionTableTest : public DataWorldTest {
protected:
    // The registrations go as well as the instance, since one test registers the database for the
    // state lookups. The base teardown runs last.
    void TearDown() override {
        MissionDataBase::ResetInstanceForTests();
        ReadDataManager::ResetRegistrationsForTests();
        DataWorldTest::TearDown();
    }
    // The comma expression resets first and binds the reference second, so db names the new
    // instance. A reference cannot be rebound: a test that resets the instance again must not go
    // on using db.
    MissionDataBase& db = (MissionDataBase::ResetInstanceForTests(), MissionDataBase::I());
};

TEST_F(MissionTableTest, MissionLookups) {
    db.InitDataTable(ReadTableFixture("mission"));
    // The fixture holds a monthly gem mission and a guide day's completion too.
    ASSERT_EQ(db.MissionDatabase()->size(), 11u);
    auto daily = db.GetMissionData(MissionType::Daily, 0);
    // ASSERT ends the test here, because the next lines dereference the row.
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->missionGroupid, 100);
    EXPECT_EQ(daily->targetUi, EUtil::ItemAcquisitionTargetUI::Dungeon);
    EXPECT_EQ(daily->receiveReward, EUtil::MissionProcessType::none);
    // An empty name cell reads member 0.
    EXPECT_EQ(db.GetMissionData(MissionType::Weekly, 0)->targetUi, EUtil::ItemAcquisitionTargetUI::Lobby);
    EXPECT_EQ(db.GetMissionData(MissionType::Weekly, 0)->targetValue,
              EUtil::ItemAcquisitionTargetValue::Break);
    EXPECT_EQ(db.GetGuideMissionFinData()->missionGroupid, 105);
    // The requested day is part of the answer: asking for day 3 gives two rows, and the second has
    // dayCategory 3.
    auto prev = db.GetMissionListData_PrevDayAll(MissionType::GuideQuest, 3);
    ASSERT_EQ(prev.size(), 2u);
    EXPECT_EQ(prev[1]->dayCategory, 3);
    // The gem lookup skips the ordinary row of the same group.
    EXPECT_EQ(db.GetGemFindMissionListData(106)->uiCategory, 2);
    EXPECT_EQ(db.GetGemMissionListData(MissionType::Daily).size(), 1u);
    auto points = db.GetPointMissionListData(MissionType::Daily);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0]->missionGroupid, 100);
    EXPECT_EQ(db.GetPointMissionListData(MissionType::Weekly).size(), 1u);
    EXPECT_TRUE(db.GetPointMissionListData(MissionType::Event).empty());
    // Rows are shared: progress written on one is seen by the next lookup.
    daily->missionCount = 4;
    EXPECT_EQ(db.GetMissionDataById(MissionType::Daily, 100)->missionCount, 4);
}

TEST_F(MissionTableTest, GroupsStepsAndCounts) {
    db.InitDataTable(ReadTableFixture("mission"));
    auto first = db.GetMissionGroupListData(100, 0);
    // A param cell holds pieces split by "|": the first becomes param, the second param2.
    EXPECT_EQ(first->param, 5);
    EXPECT_EQ(first->param2, 2);
    EXPECT_EQ(db.GetMissionGroupListData(100, 1)->param2, 0);  // one piece
    EXPECT_EQ(db.GetMissionGroupListData(100, 2)->param2, 2);  // a third piece is ignored
    EXPECT_FALSE(db.GetMissionGroupListData(100, 7));
    EXPECT_TRUE(AnyContains("[GetMissionGroupListData] Data is null, groupID : 100 seq : 7"));
    EXPECT_EQ(db.GetMissionGroupCategory(101), EUtil::MissionCategory::WEEKLY_POINT_AMOUNT);
    EXPECT_EQ(db.GetMissionGroupCategory(999), EUtil::MissionCategory::NONE);
    EXPECT_EQ(db.GetMissionGroupLastSeq(100), 2);
    EXPECT_EQ(db.GetMissionGroupLastSeq(107), 0);  // only the repeat row
    EXPECT_EQ(db.GetMissionGroupListTotalCnt(100), 4);
    // The second argument is the last step to add up. Step 1 counts 20, so a total of 30 leaves 10
    // for step 0, and the 60 for a step past the end leaves 30 for step 2. The third argument, 99
    // here, plays no part.
    EXPECT_EQ(db.GetChecktCnt(100, 1, 99), 30);
    EXPECT_EQ(db.GetChecktCnt(100, 5, 0), 60);
    // With step -1 the third argument decides. Going from 3 to 4 adds 50, and 3 already stands 50
    // above the 60 of the ordinary steps, so the repeat row is counted once past last seq 2, then
    // twice.
    EXPECT_EQ(db.GetChecktCnt(100, -1, 3), 110);
    EXPECT_EQ(db.GetChecktCnt(100, -1, 4), 160);
}

TEST_F(MissionTableTest, QuestChaptersAndRepeatMissions) {
    EXPECT_EQ(db.MissionOfGodFinChapter(), 0);  // nothing loaded: no chapter, never INT_MIN
    db.InitDataTable(ReadTableFixture("mission"));
    EXPECT_EQ(db.GetMissionOfGodDatasFromChapter(1).size(), 2u);  // chapterEnd 2 is no end
    EXPECT_EQ(db.GetFinalMissionOfGodDataFromChapter(1)->id, 3);
    EXPECT_EQ(db.GetFinalMissionOfGodDataFromChapter(2)->id, 13);
    EXPECT_FALSE(db.GetFinalMissionOfGodDataFromChapter(3));
    EXPECT_EQ(db.MissionOfGodFinChapter(), 5);
    // This moves one quest row to chapter 3 and loads again into the same instance, so the highest
    // chapter of the first load is still known.
    auto lower = WithCell(ReadTableFixture("mission"), "missionGod", 3, "chapter", "3");
    db.InitDataTable(lower);
    EXPECT_EQ(db.MissionOfGodFinChapter(), 5);  // never lowered
    EXPECT_EQ(db.GetRepaetMissionBaseInfoData(1)->bgImage, "Bg_Repeat");
    EXPECT_EQ(db.GetRepeatMissionGroupDatas(1).size(), 2u);
    EXPECT_EQ(db.GetRepeatMissionGroupData(2, 1)->param, 0);  // lenient: absent reads 0
    EXPECT_FALSE(db.GetRepeatMissionGroupData(1, 3));
}

TEST_F(MissionTableTest, BadCellsFailTheLoadAndAbsentSheetsAnswerEmpty) {
    const auto good = ReadTableFixture("mission");
    // The value is JSON text that replaces the cell, so a string needs inner quotes: "\"1\"" is
    // the text 1, not the number.
    struct Case {
        const char* sheet;
        const char* column;
        const char* value;
    };
    const Case cases[] = {
        {"mission", "targetUi", "\"Nowhere\""}, {"mission", "type", "\"1\""},
        {"missionGroup", "param", "\"5|x\""},   {"missionGroup", "count", ""},
        {"missionGroup", "param", ""},          {"missionGroup", "param", "\"\""},
        {"missionGod", "chapterEnd", "true"},
    };
    for (const Case& c : cases) {
        // Reloading the good table gives each case the same 11 rows to lose, so the size check
        // after the throw shows that a failed load changes nothing.
        db.InitDataTable(good);
        EXPECT_THROW(db.InitDataTable(WithCell(good, c.sheet, 0, c.column, c.value)), TableLoadError)
            << c.sheet << "." << c.column;
        EXPECT_EQ(db.MissionDatabase()->size(), 11u);
    }
    // A document without sheets is a valid load, unlike the cases above: it replaces the old rows
    // with none.
    db.InitDataTable(SocketJSONObject::Create("{}"));
    EXPECT_TRUE(db.MissionDatabase()->empty());
    EXPECT_FALSE(db.GetMissionOfGodDataFromId(1));
    EXPECT_TRUE(db.GetRepeatMissionGroupDatas(1).empty());
}

TEST_F(MissionTableTest, StateLookupsAnswerFromTheRegisteredTable) {
    // The state lookups take no database argument; they find this instance through the
    // registration.
    MissionDataBase::Register();
    db.InitDataTable(ReadTableFixture("mission"));
    // Before: "[GetMissionGroupListData] Data is null" for a served group.
    auto step = qoDB::ContentTables::GetMissionGroupListData(100, 1);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->count, 20);
    EXPECT_EQ(qoDB::ContentTables::GetMissionListData(MissionType::GuideQuest).size(), 3u);
    EXPECT_EQ(qoDB::ContentTables::GetMissionOfGodDataFromId(4)->chapter, 5);
}

}  // namespace

}  // namespace mission_table_test
