/*
 * Checks how the lobby plays the gains of an AddResourceEvent: how many coins a gold amount
 * yields, and how the experience bar is cut into one roll for each level crossed. The fixture
 * installs small level tables, builds the lobby scene and keeps its UILobby. The tests then set
 * BeforeExp, pass a step to AddProc or the event queue, run frames, and read the recorded rolls or
 * the HUD's labels.
 */
#include <gtest/gtest.h>

#include "LobbyTestSupport.h"
#include "data/UserDataBase.h"
#include "screens/lobby/LobbyRewardFlyIn.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/CustomEvents.h"

namespace lobby_reward_flyin_test {

namespace {

// Both experience bounds are inclusive, so the row (1, 0, 99) makes a bar of 100 and the next
// level starts at 100.
InitUserLevelData LevelRow(int32_t level, int32_t minExp, int32_t maxExp) {
    InitUserLevelData row;
    row.Level = level;
    row.MinExp = minExp;
    row.MaxExp = maxExp;
    return row;
}

class RewardFlyInTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        UserDataBase::ResetInstanceForTests();
        // The rows go in before the scene is built; level 3 is the top of this table, which
        // decides where a roll ends.
        UserDataBase::I().ReplaceRowsForTests(
            {}, {LevelRow(1, 0, 99), LevelRow(2, 100, 199), LevelRow(3, 200, 299)});
        UIHud_Lobby::SetUpLobbyScene();
        Frame();
        lobby = UILobby::Get();
        ASSERT_TRUE(lobby);
    }
    void TearDown() override {
        LobbyTest::TearDown();
        UserDataBase::ResetInstanceForTests();
    }
    // Plays a gain of add from a known start and runs 300 frames, enough for a roll over several
    // levels to finish before the test reads it.
    void Roll(int32_t before, int32_t add) {
        t->Userinfo->BeforeExp = before;
        AddResourceEvent step;
        step.AddExp = add;
        lobby->AddProc(step, true);
        RunFrames(300);
    }
    UILobby* lobby = nullptr;
};

TEST_F(RewardFlyInTest, CoinsPerGoldAmount) {
    // From 100 gold up it is one coin for each full hundred, at most five: 499 gives 4 and 100000
    // still 5. Below that, 2 to 99 give one coin and 1 gives none.
    const std::pair<int32_t, int32_t> cases[] = {{1, 0},   {2, 1},   {99, 1},  {100, 1},     {250, 2},
                                                 {499, 4}, {500, 5}, {100000, 5}};
    for (auto [gold, coins] : cases) EXPECT_EQ(UILobby::CoinCount(gold), coins) << gold;
}

TEST_F(RewardFlyInTest, TheExperienceBarRollsLevelByLevel) {
    Roll(10, 20);  // within level 1: one roll, the bar left at its start
    ASSERT_EQ(lobby->rolls.size(), 1u);
    EXPECT_EQ(lobby->rolls[0].from, 10);
    EXPECT_EQ(lobby->rolls[0].to, 30);
    EXPECT_EQ(lobby->rolls[0].of, 100);
    EXPECT_EQ(lobby->finishShown, 10);

    Roll(50, 200);  // 50 → 250 reaches the last level: the roll stops after that level-up
    ASSERT_EQ(lobby->rolls.size(), 2u);
    EXPECT_EQ(lobby->rolls[0].to, 99);
    EXPECT_EQ(lobby->rolls[1].level, 2);
    EXPECT_EQ(lobby->finishLevel, 3);
    EXPECT_EQ(lobby->finishShown, 0);

    // With a fourth row, level 3 is no longer the top, so the same gain goes on into it: 250 lies
    // 50 above its minimum of 200.
    UserDataBase::I().ReplaceRowsForTests(
        {}, {LevelRow(1, 0, 99), LevelRow(2, 100, 199), LevelRow(3, 200, 299), LevelRow(4, 300, 399)});
    Roll(50, 200);  // across two boundaries below the top: three segments, two level-ups
    ASSERT_EQ(lobby->rolls.size(), 3u);
    EXPECT_EQ(lobby->rolls[2].level, 3);
    EXPECT_EQ(lobby->rolls[2].from, 0);
    EXPECT_EQ(lobby->rolls[2].to, 50);
    EXPECT_EQ(lobby->finishLevel, 3);

    Roll(350, 500);  // no level row for the end: nothing rolls
    EXPECT_TRUE(lobby->rolls.empty());
}

TEST_F(RewardFlyInTest, TheHudsLevelAndBarFollowEachSegmentOfTheRoll) {
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    ASSERT_TRUE(hud && hud->uLevel && hud->uExp);
    t->Userinfo->BeforeExp = 50;
    AddResourceEvent step;
    step.AddExp = 100;  // 50 -> 150: the rest of level 1, then half of level 2
    lobby->AddProc(step, true);
    RunFrames(35);  // 0.7 s, past the fly-in's half second: the first segment has landed
    EXPECT_EQ(hud->uExp->text(), "99/100");
    RunFrames(50);  // 1 s on: the level-up, and the second segment
    EXPECT_EQ(hud->uLevel->text(), "2");
    EXPECT_EQ(hud->uExp->text(), "50/100");
}

TEST_F(RewardFlyInTest, ANotPlayedStepOnlyRefreshesAndKeepsTheStartOfTheNextRoll) {
    t->Userinfo->BeforeExp = 5;
    AddResourceEvent step;
    step.AddExp = 30;
    lobby->AddProc(step, false);
    RunFrames(100);
    EXPECT_EQ(t->Userinfo->BeforeExp, 5);
    EXPECT_TRUE(lobby->rolls.empty());
    // Only a played step moves BeforeExp up to the current experience; the skipped one left it at
    // 5, so its gain is still there to roll.
    lobby->AddProc(step, true);
    EXPECT_EQ(t->Userinfo->BeforeExp, t->Userinfo->Exp());
}

TEST_F(RewardFlyInTest, TheAddResourceStepPlaysItsGainsAndEndsByTheNextFrame) {
    auto step = std::make_shared<AddResourceEvent>();
    step->AddExp = 10;
    t->Userinfo->BeforeExp = 1;
    Queue(step);
    events->StartEvent(true, CustomEventActiveSceneType::Lobby);
    Frame();
    // The step leaves the queue without holding it for the animation; the roll is looked for 100
    // frames later.
    EXPECT_TRUE(Queued().empty());
    EXPECT_FALSE(Logged(engine::LogType::Log, "not built"));
    RunFrames(100);
    EXPECT_EQ(lobby->rolls.size(), 1u);
}

}  // namespace

}  // namespace lobby_reward_flyin_test
