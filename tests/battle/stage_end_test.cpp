// The end of a battle: the normal rule's outcomes, a stage's own win conditions, medals and
// scores.
#include <gtest/gtest.h>

#include "RulesFixture.h"

namespace rules_test {
namespace {

// Writes HP 0 straight into the live units with no request sent, so the end of the battle is
// judged only when a test calls StageEnd itself.
void Kill(RulesBattle& b, std::initializer_list<int32_t> ids) {
    for (int32_t id : ids) b.Cur(id).SetHP(0);
}

TEST(StageEnd, BothSidesWipedOutIsATie) {
    RulesBattle b;
    b.Start();
    // All six units fall together, three on each side. StageEnd still returns an end, but one
    // without a winner: user -1 and team NoUse.
    Kill(b, {kKnightID, kLancerID, kArcherID, kSlimeID, kOgreID, kBossID});
    auto end = b.server->StageEnd();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->GameResult, GameResult::Tie);
    EXPECT_EQ(end->GameEndType, GameEndType::Tie);
    EXPECT_EQ(end->WinUser, -1);
    EXPECT_EQ(end->WinTeam, TeamIndex::NoUse);
    EXPECT_EQ(end->MedalCount, 0);
}

TEST(StageEnd, OneSideWipedOut) {
    RulesBattle b;
    b.Start();
    Kill(b, {kKnightID, kLancerID, kArcherID, kSlimeID});
    auto end = b.server->StageEnd();
    ASSERT_TRUE(end);
    // GameResult is told from the first side's point of view: its three units are dead, so it
    // reads Lose while WinTeam and WinUser name the second side. The dead slime does not keep
    // MedalCount from reaching 3.
    EXPECT_EQ(end->GameResult, GameResult::Lose);
    EXPECT_EQ(end->GameEndType, GameEndType::LeaderDeath);
    EXPECT_EQ(end->WinTeam, TeamIndex::Second);
    EXPECT_EQ(end->WinUser, kSecondUser);
    EXPECT_EQ(end->MedalCount, 3);
}

TEST(StageEnd, TurnLimitCountsTheLivingUnits) {
    RulesBattle b;
    b.Start();
    Kill(b, {kKnightID});
    // A MaxTurn of 0 puts the opening turn past the limit. Two units live on the first side and
    // three on the second, so the count decides for the second.
    b.Info().MaxTurn = 0;
    auto end = b.server->StageEnd();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->GameResult, GameResult::Lose);
    EXPECT_EQ(end->GameEndType, GameEndType::UnitCount);
    EXPECT_EQ(end->WinTeam, TeamIndex::Second);
    EXPECT_EQ(end->MedalCount, 1);
}

TEST(StageEnd, SuddenDeathInPhaseThree) {
    RulesBattle b;
    b.Start();
    b.Data().CurrentTurn = 17;  // full turn 9: phase 3
    ASSERT_EQ(b.Info().CurrentPhase(), 3);
    // Phase 3 alone ends nothing while both sides are whole. One dead slime is then enough, though
    // two units of its side still live.
    EXPECT_FALSE(b.server->StageEnd());
    Kill(b, {kSlimeID});
    auto end = b.server->StageEnd();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->GameResult, GameResult::Win);
    EXPECT_EQ(end->GameEndType, GameEndType::SuddenDeath);
    // Without the sudden-death rule the battle goes on.
    RulesBattle c;
    auto info = StandardStart();
    // The turn and the death are the same as above, so this flag alone accounts for the different
    // answer.
    info->RuleInfo.SuddenDeathRule = false;
    c.Start(info);
    c.Data().CurrentTurn = 17;
    Kill(c, {kSlimeID});
    EXPECT_FALSE(c.server->StageEnd());
}

TEST(StageEnd, CharmedUnitStillCountsForItsStartingSide) {
    RulesBattle b;
    b.Start();
    // With the ogre and the boss dead, the slime is all the second side has left. Counted by its
    // current TeamIndex, that side would be empty and the battle over.
    b.Cur(kSlimeID).TeamIndex = TeamIndex::First;
    Kill(b, {kOgreID, kBossID});
    EXPECT_FALSE(b.server->StageEnd());
}

TEST(StageEnd, SpecialRuleLoseBeatsWin) {
    RulesBattle b;
    b.Start(StandardStart(GameMode::StoryPvE, kSpecialAi));
    Kill(b, {kBossID});
    auto win = b.server->StageEnd();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->GameResult, GameResult::Win);
    EXPECT_EQ(win->GameEndType, GameEndType::Etc);

    RulesBattle c;
    c.Start(StandardStart(GameMode::StoryPvE, kSpecialAi));
    // The boss's death alone wins, as shown above. With the knight dead as well, a losing
    // condition is met at the same time, and StageEnd reports that one.
    Kill(c, {kBossID, kKnightID});
    auto lose = c.server->StageEnd();
    ASSERT_TRUE(lose);
    EXPECT_EQ(lose->GameResult, GameResult::Lose);
}

TEST(StageEnd, SpecialRuleIgnoresAWipeOutWithoutACondition) {
    auto tables = MakeRulesTables();
    tables->winConditions[9100].resize(1);  // only: kill the boss
    RulesBattle b(tables);
    b.Start(StandardStart(GameMode::StoryPvE, kSpecialAi));
    // The whole first side is dead, which the normal rule would end as LeaderDeath. Under the
    // special rule only the listed conditions count, and the boss still lives.
    Kill(b, {kKnightID, kLancerID, kArcherID});
    EXPECT_FALSE(b.server->StageEnd());
    // Past its end phase the stage is lost.
    b.Data().Rule->CurrentRule->EndPhase = 0;
    auto end = b.server->StageEnd();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->GameResult, GameResult::Lose);
    EXPECT_EQ(end->GameEndType, GameEndType::Etc);
}

TEST(StageEnd, OneEnemyAndAllEnemyKills) {
    struct Case {
        int32_t op;
        std::vector<int32_t> dead;
        bool met;
    };
    const Case cases[] = {
        {5, {kSlimeID}, true},                         // OneEnemy
        {2, {kSlimeID}, false},                        // AllEnemy
        {2, {kSlimeID, kOgreID, kBossID}, true},       // AllEnemy
        {6, {}, false},                                // OneAlly
        {3, {kKnightID, kLancerID, kArcherID}, true},  // AllAlly
    };
    // Each case needs a fresh battle, because units set to HP 0 would stay dead for the next one.
    for (const Case& c : cases) {
        RulesBattle b;
        b.Start();
        for (int32_t id : c.dead) b.Cur(id).SetHP(0);
        AiWinConditionGroup condition;
        // Option 0 is the kill condition, and the op chooses whose deaths count and whether one is
        // enough. A dead slime meets op 5 but not op 2, which waits for the ogre and the boss too.
        condition.WinOption = 0;
        condition.WinOptionValueOp = c.op;
        EXPECT_EQ(b.server->GetStageEndSpecial(condition), c.met) << c.op << " " << c.dead.size();
    }
}

TEST(StageEnd, AttackThresholdsAndPlay) {
    RulesBattle b;
    b.Start();
    AiWinConditionGroup up;
    up.WinOption = 2;         // AtkUp
    up.WinOptionValueOp = 8;  // Atk
    up.WinOptionValueValues = std::vector<int32_t>{kKnight, 100};
    // The values are a unit and a threshold, and reaching the threshold is enough: the knight's
    // attack of 100 meets 100 but not 101.
    EXPECT_TRUE(b.server->GetStageEndSpecial(up));
    up.WinOptionValueValues = std::vector<int32_t>{kKnight, 101};
    EXPECT_FALSE(b.server->GetStageEndSpecial(up));
    // The copy is taken while the threshold is 101, so the downward check compares an attack of
    // 100 with 101 and holds.
    AiWinConditionGroup down = up;
    down.WinOption = 3;
    EXPECT_TRUE(b.server->GetStageEndSpecial(down));
    // A threshold condition without its threshold is a data fault.
    up.WinOptionValueValues = std::vector<int32_t>{kKnight};
    EXPECT_THROW(b.server->GetStageEndSpecial(up), BattleRuleError);
    AiWinConditionGroup play;
    play.WinOption = 1;
    EXPECT_FALSE(b.server->GetStageEndSpecial(play));
    // Option 1 reads no values. It depends on the turn limit, so lowering MaxTurn to 0 turns the
    // same condition from unmet to met.
    b.Info().MaxTurn = 0;
    EXPECT_TRUE(b.server->GetStageEndSpecial(play));
}

TEST(StageEnd, UserScoreCountsTheDestroyedUnits) {
    RulesBattle b;
    b.Start();
    Kill(b, {kSlimeID, kOgreID, kKnightID});
    // Units are credited to the opposing user: the dead slime and ogre give the first user 2, the
    // dead knight gives the second user 1. No StageEnd call is needed first.
    const auto& score = b.server->UserScore();
    EXPECT_EQ(*score.Find(kFirstUser), 2);
    EXPECT_EQ(*score.Find(kSecondUser), 1);
}

}  // namespace
}  // namespace rules_test
