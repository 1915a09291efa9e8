/*
 * Loads table fixtures into three database singletons and checks what their lookups give for
 * present rows, missing rows and broken sheets. A test takes the singleton through I(), fills it
 * with InitDataTable and then reads it; later calls load edited copies of the same fixture, which
 * either replace the rows or must throw. As the singletons outlive a single test, the fixture
 * drops them before and after each one, so no rows leak into the next.
 */
#include <gtest/gtest.h>

#include <climits>

#include "data/BoardEventTables.h"
#include "data/DataTestSupport.h"

namespace board_event_tables_test {

namespace {

class BoardEventTablesTest : public DataWorldTest {
protected:
    void SetUp() override {
        DataWorldTest::SetUp();
        // The singletons are reset inside the base fixture's lifetime: after its SetUp here,
        // before its TearDown below.
        Reset();
    }
    void TearDown() override {
        Reset();
        DataWorldTest::TearDown();
    }
    static void Reset() {
        BingoDatabase::ResetInstanceForTests();
        BlueMarbleDataBase::ResetInstanceForTests();
        WalkDatabase::ResetInstanceForTests();
    }
};

TEST_F(BoardEventTablesTest, BingoGaugeAndCosts) {
    BingoDatabase& db = BingoDatabase::I();
    const auto good = ReadTableFixture("bingo");
    db.InitDataTable(good);
    EXPECT_EQ(db.GetBingoCostData(1, 1).bingoGaugeId, 5);
    EXPECT_EQ(db.GetBingoCostData(1, 9).costId, 0);  // always a row
    struct Case {
        int32_t gauge, reward;
        bool possible;
    };
    // Reward 20 is out of reach at gauge 25 and open at 30, while 25 is enough for reward 10.
    for (const Case& c : {Case{25, 10, true}, Case{25, 20, false}, Case{30, 20, true}})
        EXPECT_EQ(db.IsGetRewardPossible(5, c.gauge, c.reward), c.possible) << c.gauge << "/" << c.reward;
    EXPECT_EQ(db.MaxGaugeValue(), 30);
    EXPECT_EQ(db.GetBingoStageTypeDatas(1, 1).size(), 2u);
    // The cost sheet's column is "bingoGaugeid": the gauge sheet's spelling fails.
    auto wrong = WithCell(good, "bingoCost", 0, "bingoGaugeid", "");
    (*wrong->GetField("bingoCost"))[0]->SetField("bingoGaugeId", SocketJSONObject::Create("5"));
    EXPECT_THROW(db.InitDataTable(wrong), TableLoadError);
    // A load without the gauge sheet succeeds and empties the gauges: the maximum falls from 30 to
    // INT32_MIN, and gauge 5, found above, now throws instead of answering false.
    db.InitDataTable(WithoutSheet(good, "bingoGauge"));
    EXPECT_EQ(db.MaxGaugeValue(), INT32_MIN);
    EXPECT_THROW(db.IsGetRewardPossible(5, 25, 10), KeyNotFoundError);
}

TEST_F(BoardEventTablesTest, BoardLapsAndCollectCosts) {
    BlueMarbleDataBase& db = BlueMarbleDataBase::I();
    db.InitDataTable(ReadTableFixture("blueMarble"));
    EXPECT_EQ(db.GetBlueMarbleBlockGroupData(1, 1)[2].blockType, BlueMarbleBlockGroup::BlockType::Ship);
    EXPECT_EQ(db.GetBlueMarbleLastFinishGroupData(1)->rewardId, 7102);  // the first of the greatest counts
    EXPECT_FALSE(db.GetBlueMarbleLastFinishGroupData(2));
    EXPECT_EQ(db.GetBlueMarbleFinishGroupData(1, 1)->rewardId, 7101);
    // A missing row gives an empty result plus a log entry, so callers have to test it before use.
    EXPECT_FALSE(db.GetBlueMarbleCollectCostData(1, 1));
    EXPECT_TRUE(AnyContains("[BlueMarbleCollectCost] no row"));
}

TEST_F(BoardEventTablesTest, WalkPhasesAndPatterns) {
    WalkDatabase& db = WalkDatabase::I();
    const auto good = ReadTableFixture("walkTime");
    db.InitDataTable(good);
    EXPECT_EQ(db.GetWalkTimePhaseData(5).value, 0);  // a missing phase adds nothing
    EXPECT_EQ(db.GetWalkTimePhaseData(4).pattern, (std::vector<int32_t>{1, 2}));
    auto pattern = db.GetWalkTimePatternData(1);
    ASSERT_EQ(pattern.size(), 2u);
    EXPECT_EQ(pattern[0].seq, 1);  // by seq, not file order
    EXPECT_EQ(pattern[1].lines[1], 1);
    EXPECT_THROW(db.InitDataTable(WithCell(good, "walkTimePattern", 0, "line15", "")), TableLoadError);
    EXPECT_THROW(db.InitDataTable(WithCell(good, "walkTimePhase", 0, "pattern", "\"\"")), TableLoadError);
    // Pattern 2 is still readable after the two refused loads above.
    EXPECT_EQ(db.GetWalkTimePatternData(2).size(), 1u);
}

}  // namespace

}  // namespace board_event_tables_test
