/*
 * Loads the road map table from fixture JSON and checks its two views of the data: the rows found
 * by a first key and a map id, and the index from a map to the maps that name it as their
 * condition. The tests also fix what remains after a load that throws or lacks its sheet, and
 * check that qoDB::EventTables reaches the same table after Register.
 */
#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/ReadDataManager.h"
#include "data/RoadMapDataBase.h"
#include "state/EventRecords.h"

namespace roadmap_table_test {

namespace {

class RoadMapTableTest : public DataWorldTest {
protected:
    void TearDown() override {
        RoadMapDataBase::ResetInstanceForTests();
        ReadDataManager::ResetRegistrationsForTests();
        DataWorldTest::TearDown();
    }
    // The comma expression runs the reset first, so the reference binds to the instance that I()
    // hands out afterwards; TearDown resets that instance again, so db must not be used after it.
    RoadMapDataBase& db = (RoadMapDataBase::ResetInstanceForTests(), RoadMapDataBase::I());
};

TEST_F(RoadMapTableTest, StagesByMapAndTheNextMapIndex) {
    db.InitDataTable(ReadTableFixture("roadMap"));
    auto season = db.GetMapStageDatas(1);
    ASSERT_EQ(season.size(), 4u);
    EXPECT_EQ(season[0].mapId, 1);  // by ascending map, not file order
    EXPECT_EQ(season[3].mapId, 4);
    EXPECT_EQ(db.GetMapStageData(1, 3).openExpense, 3);
    MapStageData missing = db.GetMapStageData(1, 9);  // a present all-zero row
    EXPECT_EQ(missing.mapId, 0);
    EXPECT_EQ(missing.openExpense, 0);
    // The index gives 3 before 2, so callers must not expect the ascending map order that
    // GetMapStageDatas has.
    EXPECT_EQ(db.GetNextMapId(1), (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(db.GetNextMapId(3), (std::vector<int32_t>{4, 4}));  // named twice, listed twice
    EXPECT_TRUE(db.GetNextMapId(0).empty());                      // 0 is no condition
    EXPECT_TRUE(db.GetNextMapId(4).empty());
}

TEST_F(RoadMapTableTest, MissingSheetAndBadCells) {
    const auto good = ReadTableFixture("roadMap");
    for (const char* value : {"\"\"", "\"1||2\"", "\"x\"", ""}) {
        // Reloading the good table gives each bad value the same starting point. The two checks
        // after the throw then show that neither the rows nor the index were touched by the failed
        // load.
        db.InitDataTable(good);
        EXPECT_THROW(db.InitDataTable(WithCell(good, "mapStage", 1, "mapCondition", value)), TableLoadError)
            << value;
        EXPECT_EQ(db.GetMapStageDatas(1).size(), 4u);
        EXPECT_EQ(db.GetNextMapId(1).size(), 2u);
    }
    db.InitDataTable(good);
    // A document without the sheet is no error: the rows are emptied while the index keeps its
    // entries, so the two can disagree after such a load.
    db.InitDataTable(SocketJSONObject::Create("{}"));
    EXPECT_TRUE(db.GetMapStageDatas(1).empty());
    EXPECT_THROW(db.GetMapStageData(1, 1), KeyNotFoundError);  // the find needs its sheet
    EXPECT_EQ(db.GetNextMapId(1).size(), 2u);                  // the index of the last load stays
}

TEST_F(RoadMapTableTest, RoadMapRecordAsksTheTable) {
    RoadMapDataBase::Register();
    db.InitDataTable(ReadTableFixture("roadMap"));
    EXPECT_EQ(qoDB::EventTables::GetMapStageDatas(1).size(), 4u);
    EXPECT_EQ(qoDB::EventTables::GetMapStageData(1, 2)->openExpense, 2);
    EXPECT_EQ(qoDB::EventTables::GetNextMapId(1), (std::vector<int32_t>{3, 2}));
}

}  // namespace

}  // namespace roadmap_table_test
