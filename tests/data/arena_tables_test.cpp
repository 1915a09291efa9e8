/*
 * Loads the arena tables from the servers' fixture document, whole or with single cells altered,
 * and checks the lookups on them. The lookups differ in how they answer a miss: some fall back to
 * the last row, some return null and one throws. A load that fails must leave the earlier tables
 * in use.
 */
#include <gtest/gtest.h>

#include "enums/UnitEnums.h"
#include "data/ArenaDataBase.h"
#include "data/DataTestSupport.h"
#include "data/ReadDataManager.h"
#include "state/ArenaOpponents.h"
#include "state/EquipmentItem.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"

namespace arena_tables_test {

namespace {

// The base fixture does not reset the arena tables or the reader registrations, so this class does
// both before it hands over to the base TearDown.
class ArenaTablesTest : public DataWorldTest {
protected:
    void TearDown() override {
        ArenaDataBase::ResetInstanceForTests();
        ReadDataManager::ResetRegistrationsForTests();
        DataWorldTest::TearDown();
    }
    // The comma operator runs the reset first, so the reference is bound to the instance that I()
    // returns afterwards. gtest builds a new fixture for each test, so no test starts with
    // another's tables.
    ArenaDataBase& db = (ArenaDataBase::ResetInstanceForTests(), ArenaDataBase::I());
};

TEST_F(ArenaTablesTest, TiersByIdAndByPoints) {
    db.InitDataTable(ReadTableFixture("arena"));
    EXPECT_EQ(db.GetArena(2)->TierIcon, "Tier_2");
    EXPECT_EQ(db.GetArena(2)->NumberIcon, "2");  // an int cell kept as its text
    EXPECT_FALSE(db.GetArena(9));
    EXPECT_EQ(db.GetArenaPointToData(999)->ID, 1);      // bounds hold
    EXPECT_EQ(db.GetArenaPointToData(1500)->ID, 2);     // overlapping tiers: the earlier
    EXPECT_EQ(db.GetArenaPointToData(5000)->ID, 3);     // above every tier: the last row
    EXPECT_EQ(db.GetArenaPvpPointToData(1500)->ID, 2);  // in a gap: the last row
    EXPECT_FALSE(db.GetPvpFairDataByPoint(1500));       // no fallback
    EXPECT_EQ(db.GetArenaPvpFair(7)->ID, 2);
    // These two have no fallback row either, so a caller has to test the result before using it.
    EXPECT_FALSE(db.GetColosseumTierDataByPoint(1000));
    EXPECT_FALSE(db.GetMayhemTierDataByPoint(-1));
    EXPECT_EQ(db.GetMayhemSeasonData(1, 1)->seasonEnd.Month(), 2);
    // A date cell without text loads as the minimum date, while text that is no date fails the
    // load, as the "later" case below shows.
    EXPECT_EQ(db.GetMayhemSeasonData(1, 2)->seasonStart, base::DateTime::MinValue());  // no text
    EXPECT_FALSE(db.GetMayhemSeasonData(1, 3));
    EXPECT_EQ(db.GetNoSpellArenaDailyRewardData(1).size(), 2u);
    EXPECT_EQ(db.GetFairArenaDailyRewardData(1)[0].reward, 31);
    EXPECT_EQ(db.GetArenaDailyReward(1)->Condition_3, 5);
}

TEST_F(ArenaTablesTest, FairUnitsAndSpells) {
    // A second item for unit 1002's row (the file gives it one) and options for its first.
    db.InitDataTable(WithCell(WithCell(ReadTableFixture("arena"), "fairArenaUnit", 1, "equip2", "9001"),
                              "fairArenaUnit", 1, "option1", R"("3|5|9")"));
    EXPECT_EQ(db.GetFairArenaAllUnit(), (std::vector<int32_t>{1001, 1002}));
    auto unit = db.GetFairArenaUnitInfo(1002);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->Level, 30);
    EXPECT_TRUE(unit->IsHave);
    // Without an equipment table both items are of one type: the first stays, the second is
    // logged instead of replacing it.
    ASSERT_EQ(unit->UnitEquipmentItems->Count(), 1);
    // With no equipment table to give a type, the items are filed under None, so that is the key
    // to look for.
    auto item = unit->UnitEquipmentItems->Find(EUtil::EquipmentType::None);
    ASSERT_TRUE(item);
    EXPECT_EQ((*item)->EquipmentID, 7101);
    EXPECT_EQ((*item)->grade, 3);
    // The option cell "3|5|9" is split at the bars into three numbers.
    EXPECT_EQ((*item)->option, (std::vector<int32_t>{3, 5, 9}));
    EXPECT_TRUE(AnyContains("has a second equipment of one type : 9001"));
    EXPECT_FALSE(db.GetFairArenaUnitInfo(9999));
    auto spell = db.GetFairArenaSkillInfo(2000001);
    EXPECT_EQ(spell->Engrave, 1);
    EXPECT_EQ(db.GetFairArenaSkillInfo(5)->Engrave, 0);
    EXPECT_TRUE(db.GetAllFairArenaSkillInfo(1000001).empty());  // no spell table: no spell kept
}

TEST_F(ArenaTablesTest, BadCellsAndAbsentSheets) {
    const auto good = ReadTableFixture("arena");
    struct Case {
        const char* sheet;
        const char* column;
        const char* value;
    };
    // One kind of bad cell per row: text where a number belongs, a number where text belongs, a
    // column removed by the empty value, text that is no date, and a fraction.
    const Case cases[] = {
        {"arenaTier", "numberIcon", "\"1\""},
        {"fairArenaUnit", "option4", "5"},
        {"fairArenaUnit", "equip3", ""},
        {"mayhemArenaSeason", "seasonEnd", "\"later\""},
        {"noSpellArenaDailyReward", "condtion", "1.5"},
    };
    for (const Case& c : cases) {
        // Each case starts from a good load, so the tier found after the throw shows that the
        // failed load did not empty the tables.
        db.InitDataTable(good);
        EXPECT_THROW(db.InitDataTable(WithCell(good, c.sheet, 0, c.column, c.value)), TableLoadError)
            << c.sheet << "." << c.column;
        EXPECT_TRUE(db.GetArena(1)) << c.sheet;
    }
    // Absent sheets are accepted, unlike an absent column, and the load replaces the earlier rows
    // with nothing.
    db.InitDataTable(SocketJSONObject::Create("{}"));
    // The fallback to the last row needs a row, so an empty table gives null here too.
    EXPECT_FALSE(db.GetArenaPointToData(0));
    EXPECT_TRUE(db.ArenaDatabase()->empty());
    // The daily reward lookup throws for an id it does not hold instead of returning an empty
    // list.
    EXPECT_THROW(db.GetFairArenaDailyRewardData(1), KeyNotFoundError);
}

TEST_F(ArenaTablesTest, ArenaRecordsGetTheirBattleTables) {
    ArenaDataBase::Register();
    auto& tables = qoDB::ArenaRecordServices::hooks().battleTables;
    // A fatal check, because the next line calls the hook and needs it to be set.
    ASSERT_TRUE(tables);
    EXPECT_NE(tables(), nullptr);
}

}  // namespace

}  // namespace arena_tables_test
