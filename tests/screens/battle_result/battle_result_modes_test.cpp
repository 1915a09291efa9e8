// The experience bar's rolls over the user level rows of the local test servers' user table
// (levels 1: 0-100, 2: 100-250, 3: 250-500, ...; a shared bound belongs to the lower level).
#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/UserDataBase.h"
#include "screens/battle_result/BattleResultModes.h"

namespace battle_result_modes_test {

namespace {

class ExpStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        UserDataBase::ResetInstanceForTests();
        UserDataBase::I().InitDataTable(ReadTableFixture("user"));
    }
    void TearDown() override { UserDataBase::ResetInstanceForTests(); }
};

TEST_F(ExpStepsTest, LevelBoundaries) {
    using BattleResultModes::ExpSteps;
    // Ending exactly on the level's maximum rolls once, without a level-up.
    auto steps = ExpSteps(50, 50);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].level, 1);
    EXPECT_EQ(steps[0].from, 50);
    EXPECT_EQ(steps[0].to, 100);
    EXPECT_EQ(steps[0].total, 101);
    EXPECT_FALSE(steps[0].levelUp);

    // One above: a level-up roll to the top, then a roll in the new level.
    steps = ExpSteps(50, 51);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_TRUE(steps[0].levelUp);
    EXPECT_EQ(steps[0].to, 100);
    EXPECT_EQ(steps[1].level, 2);
    EXPECT_FALSE(steps[1].levelUp);
    EXPECT_EQ(steps[1].to, 1);
    EXPECT_EQ(steps[1].total, 151);

    // Nothing gained: one roll that stays put; no row for the experience: none.
    steps = ExpSteps(120, 0);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].from, steps[0].to);
    EXPECT_TRUE(ExpSteps(-5, 10).empty());
}

TEST_F(ExpStepsTest, TheRollsEndAtTheLastLevel) {
    const int32_t maxLevel = UserDataBase::GetInitUserMaxLevelData().Level;
    const auto steps = BattleResultModes::ExpSteps(0, 1000000);
    ASSERT_FALSE(steps.empty());
    EXPECT_LE(static_cast<int32_t>(steps.size()), maxLevel);
    EXPECT_TRUE(steps.back().levelUp);
    EXPECT_EQ(steps.back().level, maxLevel - 1);
}

}  // namespace

namespace {

TEST(TierBarTest, PartialBarsCountToTheCeilingFullBarsNameTheRank) {
    using BattleResultModes::TierBarOf;
    struct Case {
        bool partial;
        int32_t after, maxPoint;
        bool withRank;
        float value;
        const char* label;
    };
    for (const Case& c : {Case{true, 512, 999, false, 0.512f, "512/1000"}, Case{true, 0, 999, true, 0.0f, "0/1000"},
                          Case{false, 2400, 2999, false, 1.0f, "2400"}, Case{false, 2400, 2999, true, 1.0f, "2400[Top 3]"},
                          // A malformed ceiling shows an empty bar, never a division by zero.
                          Case{true, 10, -1, false, 0.0f, "10/0"}}) {
        const auto bar = TierBarOf(c.partial, c.after, c.maxPoint, c.withRank, "Top 3");
        EXPECT_FLOAT_EQ(bar.value, c.value) << c.label;
        EXPECT_EQ(bar.label, c.label);
    }
}

}  // namespace

}  // namespace battle_result_modes_test
