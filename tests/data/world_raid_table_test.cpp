/*
 * Loads the worldRaid fixture into the WorldRaidDataBase singleton and checks what its lookups
 * return, then loads altered copies to pin how bad cells and an absent sheet are treated. Each
 * test starts from a reset singleton and fills it with InitDataTable before any lookup.
 */
#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/WorldRaidDataBase.h"

namespace world_raid_table_test {

namespace {

class WorldRaidTableTest : public DataWorldTest {
protected:
    void TearDown() override {
        WorldRaidDataBase::ResetInstanceForTests();
        DataWorldTest::TearDown();
    }
    // The comma expression resets first and binds the reference to what I() returns afterwards;
    // googletest builds a new fixture object per test, so this runs for each.
    WorldRaidDataBase& db = (WorldRaidDataBase::ResetInstanceForTests(), WorldRaidDataBase::I());
};

TEST_F(WorldRaidTableTest, BossSkillsPatternsAndBands) {
    db.InitDataTable(ReadTableFixture("worldRaid"));
    auto boss = db.GetWorldRaidBaseInfoData(1);
    // Fatal on a wrong size, because index 9 below would read past a shorter vector.
    ASSERT_EQ(boss->groggyGauge.size(), 10u);
    EXPECT_EQ(boss->groggyGauge[9], 10);
    EXPECT_EQ(db.GetWorldRaidBaseInfoData(2)->groggyGauge, std::vector<int32_t>{50});  // a number cell
    auto skill = db.GetWorldRaidSkillData(31);
    ASSERT_EQ(skill.size(), 3u);
    EXPECT_EQ(skill[0].EnvGimmickActive, std::nullopt);
    EXPECT_EQ(skill[1].EnvGimmickActive, (std::vector<int32_t>{1, 2}));  // the non-number skipped
    auto patterns = db.GetWorldRaidPatternDatas(1);
    EXPECT_EQ(patterns[0].Order.size(), 4u);
    EXPECT_TRUE(patterns[1].Order.empty());
    EXPECT_EQ(db.GetWorldRaidRewardData(10)->reward, 7001);  // overlapping bands: the earlier
    EXPECT_EQ(db.GetWorldRaidRewardData(100)->reward, 7002);
    // 100 still finds a row and 101 finds none, so the last band includes its upper end.
    EXPECT_FALSE(db.GetWorldRaidRewardData(101));
    EXPECT_EQ(db.GetWorldRaidStageData(21)->worldRaidPatternIds, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(db.GetWorldRaidStageData(22)->worldRaidPatternIds, std::nullopt);
    EXPECT_EQ(db.GetWorldRaidConditionData(1, 0)->groggyCondition, EUtil::GroggyCondition(8));
    EXPECT_FALSE(db.GetWorldRaidConditionData(1, 2));
    EXPECT_EQ(db.GetWorldRaidTime(1)->calculateTime, 23);
}

TEST_F(WorldRaidTableTest, BadCellsAndAbsentSheets) {
    const auto good = ReadTableFixture("worldRaid");
    db.InitDataTable(good);
    // Digits in quotes are still a string, and a string in a number column fails the load.
    EXPECT_THROW(db.InitDataTable(WithCell(good, "worldRaidPattern", 0, "order2", "\"3100002\"")),
                 TableLoadError);
    EXPECT_THROW(db.InitDataTable(WithCell(good, "worldRaidPattern", 0, "order10", "")), TableLoadError);
    EXPECT_THROW(db.InitDataTable(WithCell(good, "worldRaidSkill", 0, "aniTime", "\"x\"")), TableLoadError);
    // The three failed loads must leave the rows of the earlier good one in place.
    EXPECT_TRUE(db.GetWorldRaidBaseInfoData(1));
    // An absent sheet is no error: it loads as an empty table, replacing the rows held before.
    db.InitDataTable(WithoutSheet(good, "worldRaidTime"));
    EXPECT_TRUE(db.worldRaidTimeDataBase()->empty());
    EXPECT_FALSE(db.GetWorldRaidTime(1));
}

}  // namespace

}  // namespace world_raid_table_test
