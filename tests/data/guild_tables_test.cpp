/*
 * Checks the guild tables: levels, attendance, donations, raid stages and ranks, and guild war.
 * Several lookups are range searches, so the interesting inputs lie on or just past a boundary. A
 * miss is not answered in one uniform way: depending on the getter it is an empty optional, a 0, a
 * zero row or an exception.
 */
#include <gtest/gtest.h>

#include "enums/ItemEnums.h"
#include "data/DataTestSupport.h"
#include "data/GuildDataBase.h"
#include "data/ReadDataManager.h"

namespace guild_tables_test {

namespace {

class GuildTablesTest : public DataWorldTest {
protected:
    void TearDown() override {
        GuildDataBase::ResetInstanceForTests();
        ReadDataManager::ResetRegistrationsForTests();
        DataWorldTest::TearDown();
    }
    // Reset first, then fetched, so the tests work on a singleton without rows from an earlier
    // test.
    GuildDataBase& db = (GuildDataBase::ResetInstanceForTests(), GuildDataBase::I());
};

TEST_F(GuildTablesTest, LevelsAttendanceAndDonations) {
    db.InitDataTable(ReadTableFixture("guild"));
    // A level covers a range: 0 and 99 fall in level 1, and 100 is the first value of level 2.
    // Past the last range there is no row, so 300 does not fall back to the top level.
    EXPECT_EQ(db.GetGuildLevelData(0)->level, 1);
    EXPECT_EQ(db.GetGuildLevelData(99)->level, 1);
    EXPECT_EQ(db.GetGuildLevelData(100)->level, 2);
    EXPECT_FALSE(db.GetGuildLevelData(300));
    // The nearest row at or below the number answers: 12 takes the row for 10 and 25 the row for
    // 20, while 4 lies below the first row.
    EXPECT_EQ(db.GetAttendanceInfo(12)->yesterdayMember, 10);
    EXPECT_EQ(db.GetAttendanceInfo(25)->yesterdayMember, 20);
    EXPECT_FALSE(db.GetAttendanceInfo(4));
    EXPECT_EQ(db.GetGuildDonationSlotCnt(1), 2);
    EXPECT_EQ(db.GetGuildDonationSlotCnt(9), 0);
    // The upper bound is inclusive: 50 still gives slot 2, and 51 gives 0, the answer for no slot.
    EXPECT_EQ(db.GetGuildDonationSlot(EUtil::ItemType(2), 2, 50), 2);
    EXPECT_EQ(db.GetGuildDonationSlot(EUtil::ItemType(2), 2, 51), 0);
    EXPECT_EQ(db.GetGuildSlotItemData(2)->itemType, 1);
    EXPECT_FALSE(db.GetGuildSlotItemData(3));
}

TEST_F(GuildTablesTest, RaidAndWar) {
    db.InitDataTable(ReadTableFixture("guild"));
    EXPECT_EQ(db.GetNextGuildRaidSeasonData(1)->seasonId, 2);
    EXPECT_FALSE(db.GetNextGuildRaidSeasonData(2));  // its next season names no row
    auto stage = db.GetGuildRaidStageData(11);
    EXPECT_EQ(stage->SkillInfo, (std::vector<int32_t>{3000001, 3000002}));
    EXPECT_EQ(stage->openCost, 500);
    EXPECT_EQ(db.GetGuildRaidStageData(12)->openDays, 0);  // absent: 0
    EXPECT_EQ(db.GetGuildRaidStageId(4000002), 12);
    auto patterns = db.GetGuildRaidPatternDatas(1);
    ASSERT_EQ(patterns.size(), 2u);
    // Asserted before Order[9] is read. A step pairs a skill with its seconds.
    ASSERT_EQ(patterns[0].Order.size(), 10u);
    EXPECT_EQ(patterns[0].Order[9].SkillID, 3000010);
    EXPECT_EQ(patterns[0].Order[9].Sec, 10);
    // Ranking rows hold ranks [min, max), percentile rows percentiles; never each other's.
    EXPECT_EQ(db.GetGuildRaidEntireRankData(true, 1, 50)->id, 1);
    // The flag decides which number counts: true goes by the rank, so 4 gives row 3, and false by
    // the percentile, so 0 gives row 2 and 10 falls in no row.
    EXPECT_EQ(db.GetGuildRaidEntireRankData(true, 4, 0)->id, 3);
    EXPECT_EQ(db.GetGuildRaidEntireRankData(false, 1, 0)->id, 2);
    EXPECT_FALSE(db.GetGuildRaidEntireRankData(false, 1, 10));
    EXPECT_EQ(db.GetInstantRewardGroupIdList(1), (std::vector<int32_t>{7, 9}));
    EXPECT_EQ(db.GetGuildWarRankDatas()[1].minRank, "0.1");  // a fraction of the guilds
    EXPECT_FALSE(db.GetGuildWarRankDatas()[1].isRanking);  // 2 is not 1
    EXPECT_EQ(db.GetGuildWarRankDatas(1).valueTxt, "War_V");
    // This getter returns a plain row, so a miss shows only in its id of 0.
    EXPECT_EQ(db.GetGuildWarRankDatas(5).id, 0);
    EXPECT_FLOAT_EQ((*db.GetAllGuildWarCampDatas())[0].lifePoint, 1000.0f);
    // A camp's full life is a real number: a fraction is kept.
    db.InitDataTable(WithCell(ReadTableFixture("guild"), "guildWarCamp", 0, "lifePoint", "100.5"));
    EXPECT_FLOAT_EQ((*db.GetAllGuildWarCampDatas())[0].lifePoint, 100.5f);
}

TEST_F(GuildTablesTest, BadCellsAndAbsentSheets) {
    const auto good = ReadTableFixture("guild");
    struct Case {
        const char* sheet;
        const char* column;
        const char* value;
    };
    // The two minRank columns are read differently: a bare number is wrong in the personal sheet,
    // the text x in the entire one.
    const Case cases[] = {
        {"guildRaidPersonalRank", "minRank", "1"},      // a number where a text is read
        {"guildRaidPattern", "order3", "\"3000003\""},  // a step without its seconds
        {"guildRaidStage", "skillInfo", "\"\""},        // no boss skill
        {"guildRaidEntireRank", "minRank", "\"x\""},   {"guildLevel", "memberMax", ""},
    };
    for (const Case& c : cases) {
        db.InitDataTable(good);
        EXPECT_THROW(db.InitDataTable(WithCell(good, c.sheet, 0, c.column, c.value)), TableLoadError)
            << c.sheet << "." << c.column;
        EXPECT_TRUE(db.GetGuildLevelData(0)) << c.sheet;
    }
    db.InitDataTable(WithoutSheet(good, "guildLevel"));
    EXPECT_TRUE(db.GuildDatabase()->empty());
    EXPECT_FALSE(db.GetGuildLevelData(0));
    db.InitDataTable(SocketJSONObject::Create("{}"));
    // Unlike the group lookups that answer with an empty list, this one throws for a key without
    // rows, so a caller has to know that the key exists.
    EXPECT_THROW(db.GetInstantRewardGroupIdList(1), KeyNotFoundError);
}

}  // namespace

}  // namespace guild_tables_test
