/*
 * Loads sample tables into the collect-exchange, treasure-hunt, slime-tower, roulette and
 * collection databases, then checks their lookups and their refusal of malformed cells. The
 * databases are singletons reached through I(), so the test class resets them before and after a
 * test to keep rows from leaking into the next one. Lookup tests load a document and query it.
 * Bad-cell tests go through ExpectBadCellsFail, which needs one good load first and then tries
 * documents with a single altered cell. A successful reload replaces what the table held, so a
 * sheet left out of the new document answers as empty.
 */
#include <gtest/gtest.h>

#include <vector>

#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "data/CollectExchangeDataBase.h"
#include "data/CollectionDataBase.h"
#include "data/DataTestSupport.h"
#include "data/MiniGameTables.h"
#include "data/ReadDataManager.h"

namespace collect_minigame_collection_tables_test {

namespace {

class EventGameTablesTest : public DataWorldTest {
protected:
    void SetUp() override {
        DataWorldTest::SetUp();
        Reset();
    }
    void TearDown() override {
        // Mirrors SetUp in reverse: the singletons are cleared first and the base class is torn
        // down last, while SetUp starts with the base class.
        Reset();
        ReadDataManager::ResetRegistrationsForTests();
        DataWorldTest::TearDown();
    }
    static void Reset() {
        CollectExchangeDataBase::ResetInstanceForTests();
        CollectionDataBase::ResetInstanceForTests();
        TreasureHuntDataBase::ResetInstanceForTests();
        SlimeDataBase::ResetInstanceForTests();
        RouletteDataBase::ResetInstanceForTests();
    }
    struct Case {
        const char* sheet;
        const char* column;
        const char* value;  // empty: the column removed
    };
    // Each bad cell fails the load, and the rows loaded before stay.
    template <class DB, class Check>
    void ExpectBadCellsFail(DB& db, const char* file, std::initializer_list<Case> cases, Check stillLoaded) {
        // One good load serves all the cases. Nothing is reloaded between them, so a failed load
        // that damaged the table would also show up in the cases after it.
        const auto good = ReadTableFixture(file);
        db.InitDataTable(good);
        for (const Case& c : cases) {
            // The value is JSON text put into row 0 of the sheet: a quoted 10 is a text cell, a
            // bare 1.5 is a number.
            EXPECT_THROW(db.InitDataTable(WithCell(good, c.sheet, 0, c.column, c.value)), TableLoadError)
                << c.sheet << "." << c.column << " = " << c.value;
            // stillLoaded has to be a lookup that answers differently on an empty table, otherwise
            // it would prove nothing about the rows that were kept.
            EXPECT_TRUE(stillLoaded()) << c.sheet << "." << c.column;
        }
    }
};

TEST_F(EventGameTablesTest, CollectExchangeLookups) {
    auto& db = CollectExchangeDataBase::I();
    db.InitDataTable(ReadTableFixture("collectExchange"));
    EXPECT_EQ(db.GetExchangeEventTypeData(1)->stackId, 5);
    EXPECT_EQ(db.GetExchangeEventImageData(1)->charImage, "ex_char");
    EXPECT_EQ(db.GetExchangeETCData(1)->rewardGroupId, 9207);
    EXPECT_FALSE(db.GetExchangeETCData(2));
    auto mission = db.GetSeasonMissionGroupData(1, 1, 2);
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->targetUi, EUtil::ItemAcquisitionTargetUI::Manufacture);  // "2" names member 2
    EXPECT_EQ(db.GetSeasonMissionGroupData(1, 1, 3)->targetUi, EUtil::ItemAcquisitionTargetUI::Shop);
    // Taking the last row would answer 2 here. The slime tower's last step further down does
    // follow the last row, so the two must not be treated alike.
    EXPECT_EQ(db.GetLastSeasonMissionGroupData(1, 1), 3);  // seqs 3, 1, 2
    EXPECT_EQ(db.GetLastSeasonMissionGroupData(1, 9), -1);
    // 0 and -1 mean different things: a group whose counts are all zero answers 0, and -1 is the
    // answer when nothing is found.
    EXPECT_EQ(db.LastMissionCount(1, 1), 0);  // all counts 0
    EXPECT_EQ(db.LastMissionCount(1, 2), 30);
    EXPECT_EQ(db.LastMissionCount(2, 1), -1);

    // Ids 5|6 with amounts 10|20|30: two prices, the extra amount ignored.
    auto exchange = db.GetExchangeData(1, 1);
    // Asserted, not just expected, because the lines below dereference the row and read needs[1].
    ASSERT_TRUE(exchange);
    ASSERT_EQ(exchange->needs.size(), 2u);
    EXPECT_EQ(exchange->needs[1].needPointId, 6);
    EXPECT_EQ(exchange->needs[1].needPointAmount, 20);
    EXPECT_FALSE(exchange->lineFeed);
    EXPECT_TRUE(db.GetExchangeData(1, 2)->lineFeed);  // any value but 0

    // A battle type without drops gives no list at all, so a caller has to test the optional
    // before reading its size.
    auto drops = db.CollectEventDropRewardID(EUtil::EventDropBattleType::DailyDungeon);
    ASSERT_TRUE(drops);
    EXPECT_EQ(drops->size(), 2u);
    EXPECT_FALSE(db.CollectEventDropRewardID(EUtil::EventDropBattleType::WorldRaid));  // none, not empty
    auto currencies = db.GetEventCurrency(1);  // types 0, 1, 0: the first and the third
    ASSERT_EQ(currencies.size(), 2u);
    EXPECT_EQ(currencies[1].seq, 3);
    // With a second argument the answer is a single number instead of a list, and -1 when nothing
    // matches.
    EXPECT_EQ(db.GetEventCurrency(1, 6), 2);
    EXPECT_EQ(db.GetEventCurrency(1, 8), -1);
    // Season 1's two, the coin shop's one of season 5 and the word exchange's two of season 61.
    EXPECT_EQ(db.ExchangeDatabase()->size(), 5u);

    // A document without the sheet still loads. Its rows are emptied, not carried over from the
    // load before, whereas a bad cell fails the load and keeps them.
    db.InitDataTable(WithoutSheet(ReadTableFixture("collectExchange"), "exchangeList"));
    EXPECT_FALSE(db.GetExchangeData(1, 1));
    EXPECT_TRUE(db.ExchangeDatabase()->empty());
}

TEST_F(EventGameTablesTest, CollectExchangeBadCells) {
    auto& db = CollectExchangeDataBase::I();
    // The cases break different reading rules: too few amounts for the ids, an empty or
    // non-numeric id list, a removed column, an enum name that does not exist, and text where a
    // number is read.
    ExpectBadCellsFail(db, "collectExchange",
                       {
                           {"exchangeList", "needPointAmount", "\"10\""},  // fewer amounts than ids
                           {"exchangeList", "needPointId", "\"\""},
                           {"exchangeList", "needPointId", "\"5|x\""},
                           {"exchangeList", "needPointAmount", ""},
                           {"seasonMissionGroup", "targetUi", "\"Nowhere\""},
                           {"seasonMissionGroup", "targetValue", ""},
                           {"eventCurrency", "type", "\"0\""},
                           {"exchangeEventType", "useStack", ""},
                       },
                       [&] { return db.GetExchangeData(1, 1).has_value(); });
}

TEST_F(EventGameTablesTest, MiniGameLookups) {
    auto& hunt = TreasureHuntDataBase::I();
    hunt.InitDataTable(ReadTableFixture("treasureHunt"));
    EXPECT_EQ(hunt.GetTreasureHuntStageCnt(1), 5);  // six stage rows
    EXPECT_EQ(hunt.GetTreasureHuntStageCnt(3), -1);
    EXPECT_EQ(hunt.GetTreasureHuntStageData(1)->id, 1);  // stage 1 of two seasons: the first row
    EXPECT_EQ(hunt.GetLastTreasureHuntStageData(1, 1)->stageId, 5);
    EXPECT_EQ(hunt.GetTreasureData(101)->rewardId, 9402);
    EXPECT_EQ(hunt.GetTreasureHuntCost(1)->costAmount, 1);
    // Without the stage type sheet the count for 1 turns from 5 to -1, so the count cannot be
    // answered from the stage rows alone.
    hunt.InitDataTable(WithoutSheet(ReadTableFixture("treasureHunt"), "treasureHuntStageType"));
    EXPECT_EQ(hunt.GetTreasureHuntStageCnt(1), -1);

    auto& slime = SlimeDataBase::I();
    slime.InitDataTable(ReadTableFixture("slimeTower"));
    EXPECT_EQ(slime.GetSlimeTowerSeason(1)->groupId, 10);
    EXPECT_EQ(slime.GetSlimeTowerMissions(10).size(), 2u);
    EXPECT_EQ(slime.GetSlimeTowerMissionsLastStep(), 12);  // the last row, not the highest seq
    EXPECT_EQ(slime.GetSlimeTowerMission(12)->groupId, 11);
    EXPECT_FALSE(slime.GetSlimeTowerMission(2));
    // The missed mission lookup stays silent, unlike missed game and season lookups. This check
    // has to come before those two, because they log this very text.
    EXPECT_FALSE(Logged(engine::LogType::Log, "group null"));
    EXPECT_FALSE(slime.GetSlimeTowerGame(9));
    EXPECT_TRUE(
        Logged(engine::LogType::Log, "<color=#ff0000>[GetSlimeTowerGame] group null, id : 9</color>"));
    EXPECT_FALSE(slime.GetSlimeTowerSeason(4));
    EXPECT_TRUE(Logged(engine::LogType::Log, "[GetSlimeTowerSeason] group null, id : 4"));
    // An empty document counts as a good load: it clears the missions, and the last step falls
    // back to -1.
    slime.InitDataTable(SocketJSONObject::Create("{}"));
    EXPECT_EQ(slime.GetSlimeTowerMissionsLastStep(), -1);

    auto& roulette = RouletteDataBase::I();
    roulette.InitDataTable(ReadTableFixture("roulette"));
    EXPECT_EQ(roulette.GetRouletteData(1)->ratioInfo, 77);
    EXPECT_EQ(roulette.GetRouletteRewardDatas(1).size(), 8u);
    EXPECT_EQ(roulette.GetRoulettePushRewardDatas(1).size(), 2u);
    EXPECT_EQ(roulette.GetRoulettePushRewardData(1, 2)->count, 30);
    EXPECT_FALSE(roulette.GetRoulettePushRewardData(1, 3));  // past the last progress reward
    EXPECT_EQ(roulette.GetRoulettePushRewardData(2, 1)->reward, 9703);
}

TEST_F(EventGameTablesTest, MiniGameBadCells) {
    // The probe reads the cost sheet while the first case breaks the stage type sheet: a failure
    // in one sheet must not lose the rows of another.
    ExpectBadCellsFail(TreasureHuntDataBase::I(), "treasureHunt",
                       {{"treasureHuntStageType", "stageColor", ""}, {"treasureHuntCost", "costId", "\"5\""}},
                       [] { return TreasureHuntDataBase::I().GetTreasureHuntCost(1).has_value(); });
    // This getter returns a plain number, so the probe compares with 12. An empty table would
    // answer -1.
    ExpectBadCellsFail(SlimeDataBase::I(), "slimeTower",
                       {{"slimeTowerMission", "count", "1.5"}, {"slimeTowerGame", "slimeScore", ""}},
                       [] { return SlimeDataBase::I().GetSlimeTowerMissionsLastStep() == 12; });
    // A null cell fails the load like a removed column does; it is not read as 0.
    ExpectBadCellsFail(RouletteDataBase::I(), "roulette",
                       {{"roulette", "ratioInfo", "null"}, {"roulettePushReward", "reward", ""}},
                       [] { return RouletteDataBase::I().GetRouletteData(1).has_value(); });
}

TEST_F(EventGameTablesTest, CollectionLookups) {
    auto& db = CollectionDataBase::I();
    db.InitDataTable(ReadTableFixture("collection"));
    EXPECT_EQ(db.GetCollectionData(2)->CollectionGroupID, 200);
    EXPECT_FALSE(db.GetCollectionData(3));
    auto steps = db.GetCollectionGroupDatas(100);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[1].Type, EUtil::RewardCondition::Battle);
    EXPECT_EQ(steps[1].AiMonsterID, 5001);
    EXPECT_EQ(steps[0].StorySpine, "");
    EXPECT_EQ(steps[2].EndCutScene, "cut_e");
    // Collection 2 names group 200, which has no rows. That does not fail the load, and the lookup
    // simply gives an empty list.
    EXPECT_TRUE(db.GetCollectionGroupDatas(200).empty());
    auto conditions = db.GetCollectionConditionGroupDatas(10);
    ASSERT_EQ(conditions.size(), 2u);
    EXPECT_EQ(conditions[1].ItemID, 1002);
    EXPECT_EQ(db.GetTotalCollectionDatas(), db.GetTotalCollectionDatas());  // the stored list itself
    // The text Battle fails although it is a member of the enum, so rewardCondition has to be
    // given as a number.
    ExpectBadCellsFail(db, "collection",
                       {{"collection", "banner", ""},
                        {"collectionGroup", "rewardCondition", "\"Battle\""},
                        {"collectionConditionGroup", "grade", ""}},
                       [&] { return db.GetCollectionData(1).has_value(); });
    // Sheets empty independently: with the collection sheet gone, group 100 still has its three
    // steps.
    db.InitDataTable(WithoutSheet(ReadTableFixture("collection"), "collection"));
    EXPECT_TRUE(db.GetTotalCollectionDatas()->empty());
    EXPECT_EQ(db.GetCollectionGroupDatas(100).size(), 3u);
}

}  // namespace

}  // namespace collect_minigame_collection_tables_test
