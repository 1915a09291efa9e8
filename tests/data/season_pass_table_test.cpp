/*
 * Checks the season pass table in three steps: lookups on a good load, loads that must fail or
 * lack a sheet, and the same season read through qoDB::ContentTables. A pass row carries the level
 * group id that the step lookups take as their first argument, so a pass is read first and its
 * steps second.
 */
#include <gtest/gtest.h>

#include "core/CFunc.h"
#include "data/DataTestSupport.h"
#include "data/ReadDataManager.h"
#include "data/SeasonPassDataBase.h"
#include "state/ContentTables.h"

namespace season_pass_table_test {

namespace {

class SeasonPassTableTest : public DataWorldTest {
protected:
    void TearDown() override {
        SeasonPassDataBase::ResetInstanceForTests();
        // The ContentTables hooks are static state that outlives the fixture, so they are emptied
        // here along with the registrations.
        qoDB::ContentTables::hooks() = {};
        ReadDataManager::ResetRegistrationsForTests();
        DataWorldTest::TearDown();
    }
    SeasonPassDataBase& db = (SeasonPassDataBase::ResetInstanceForTests(), SeasonPassDataBase::I());
};

TEST_F(SeasonPassTableTest, SeasonsTracksAndLevelPassSteps) {
    db.InitDataTable(ReadTableFixture("seasonPass"));
    auto season = db.GetSeasonPassData(1);
    ASSERT_TRUE(season);
    EXPECT_EQ(season->startDtm, CFunc::ToLocalTime(base::DateTime(2024, 1, 1)));  // UTC text, local value
    EXPECT_EQ(db.GetSeasonPassData(2)->startDtm, base::DateTime());               // no start: zero dates
    EXPECT_EQ(db.GetSeasonLevelData(1, 1).size(), 4u);
    // Type 0 leads to group 10, the group used in the step lookups below.
    EXPECT_EQ(db.GetLevelPass(0)->passLevelGroup, 10);
    EXPECT_EQ(db.GetAccountPassData(2)->passLevelGroup, 12);
    EXPECT_FALSE(db.GetAccountPassData(3));
    // Steps opening at 10, 20, 30, ...: level 25 stands in the step of 20, 20 too, 5 in the first.
    EXPECT_EQ(db.GetLevelPassCurrentData(10, 25)->displayLevel, 20);
    EXPECT_EQ(db.GetLevelPassCurrentData(10, 20)->displayLevel, 20);
    EXPECT_EQ(db.GetLevelPassCurrentData(10, 5)->displayLevel, 10);
    // The last step opens at 100, and level 101 gets no row instead of that last step.
    EXPECT_FALSE(db.GetLevelPassCurrentData(10, 101));
    EXPECT_EQ(db.GetLevelPassLastData(10)->displayLevel, 100);
    // Here the second argument is the step's number, not a player level: step 3 opens at level 30,
    // and step 11 of a group of ten gives 0.
    EXPECT_EQ(db.GetLevelPassCurrentDataLevel(10, 3), 30);
    EXPECT_EQ(db.GetLevelPassCurrentDataLevel(10, 11), 0);
}

TEST_F(SeasonPassTableTest, BadCellsAndAbsentSheets) {
    const auto good = ReadTableFixture("seasonPass");
    db.InitDataTable(good);
    for (const char* end : {"\"2024-02-01\"", "5", ""})
        EXPECT_THROW(db.InitDataTable(WithCell(good, "pass", 0, "endDtm", end)), TableLoadError) << end;
    // A number written as text is refused; the loader does not convert it.
    EXPECT_THROW(db.InitDataTable(WithCell(good, "passLevelGroup", 0, "minExp", "\"0\"")), TableLoadError);
    // Season 1 still comes from the first good load, since the failed loads before this line
    // replaced nothing.
    EXPECT_TRUE(db.GetSeasonPassData(1));
    // An absent sheet loads without error and empties only its own rows; the seasons stay
    // readable.
    db.InitDataTable(WithoutSheet(good, "accountPassLevelGroup"));
    EXPECT_TRUE(db.GetAccountLevelData(10).empty());
    EXPECT_TRUE(db.GetSeasonPassData(1));
}

TEST_F(SeasonPassTableTest, PassRecordReadsTheSeason) {
    SeasonPassDataBase::Register();
    db.InitDataTable(ReadTableFixture("seasonPass"));
    auto row = qoDB::ContentTables::GetSeasonPassData(1);
    ASSERT_TRUE(row);
    // The top level is 3 although the season's level list has 4 rows, so maxLv is not the row
    // count.
    EXPECT_EQ(row->maxLv, 3);
    EXPECT_FALSE(qoDB::ContentTables::GetSeasonPassData(9));
}

}  // namespace

}  // namespace season_pass_table_test
