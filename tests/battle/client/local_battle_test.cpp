// A whole story battle against the local rules, the player's side on full auto, played headless
// from the opening to the result.
#include <gtest/gtest.h>

#include <map>

#include "BattleClientFixture.h"
#include "base/BaseLog.h"
#include "battle/client/BattleNames.h"
#include "support/HeadlessBattle.h"
#include "battle/scene/BattleScene.h"
#include "data/CData.h"
#include "devtools/ShellCommand.h"
#include "support/RecordingPresenter.h"

namespace battle_client_test {
namespace {

struct LocalBattle {
    RecordingPresenter presenter;
    ManualBattleClock clock;
    RecordedReports reports;
    std::unique_ptr<GameLogic_Total> total;
    std::map<BattleCommon::ActionType, int> started, ended;
    int copyChecks = 0;
    std::string mismatch;

    LocalBattle(int32_t seed, bool skipWaits, std::shared_ptr<GameStartInfo> stage = SmallStage(),
                bool fullAuto = true) {
        total = std::make_unique<GameLogic_Total>(StorySetup(seed), presenter, clock, reports, nullptr);
        reports.answer = total.get();
        total->GameStart(WithAreas(stage));
        GameLogic_Client& c = *total->Client();
        auto& q = c.ActionController();
        q.SkipWaits = skipWaits;
        q.OnCommandStart = [this](const BattleActionCommand& cmd) {
            ++started[cmd.ActionType];
            // Before the AI chooses, every queued change has been shown: the copies agree.
            GameLogic_Client& c = *total->Client();
            if (cmd.ActionType == BattleCommon::ActionType::AiNext && c.ActionController().Count() == 0) {
                ++copyChecks;
                const std::string a = StateText(*c.BattleInfoDirect, total->Codec());
                const std::string b = StateText(*c.BattleInfoClient, total->Codec());
                if (a != b && mismatch.empty()) mismatch = "immediate " + a + "\nanimated  " + b;
            }
        };
        q.OnCommandEnd = [this](const BattleActionCommand& cmd) { ++ended[cmd.ActionType]; };
        if (fullAuto) c.SetFullAuto(true, false);
        c.AfterStageSetting();
    }
};

TEST(LocalStoryBattle, PlaysFromGameStartToGameEndWithEveryCommandEnding) {
    QuietLog quiet;
    for (int32_t seed = 1; seed <= 20; ++seed) {
        LocalBattle b(seed, true);
        GameLogic_Client& c = *b.total->Client();
        ASSERT_TRUE(b.presenter.Completed.has_value())
            << "seed " << seed << " stalled; faults " << b.total->FaultCount;
        EXPECT_TRUE(c.IsGameEnd());
        EXPECT_TRUE(c.IsGameEndC);
        EXPECT_TRUE(c.IsGameStart);
        EXPECT_EQ(b.total->FaultCount, 0);
        ASSERT_EQ(b.reports.ends.size(), 1u) << "seed " << seed;
        EXPECT_EQ(b.reports.ends[0].Request, "SendBattleEnd");
        EXPECT_TRUE(b.reports.ends[0].AutoPlay) << "the player never played by hand";
        EXPECT_EQ(b.presenter.Completed->Result, c.GameEnd->GameResult);
        // Every command ended but the closing one, which hands the queue to nobody.
        for (const auto& [type, n] : b.started) {
            const int expected = type == BattleCommon::ActionType::GameEnd ? 0 : n;
            EXPECT_EQ(b.ended[type], expected) << "seed " << seed << " " << ActionTypeName(type);
        }
        EXPECT_EQ(b.started[BattleCommon::ActionType::GameStart], 1);
        EXPECT_EQ(b.started[BattleCommon::ActionType::GameEnd], 1);
        EXPECT_GT(b.started[BattleCommon::ActionType::TurnEnd], 1);
        EXPECT_GT(b.started[BattleCommon::ActionType::Attack], 0);
        EXPECT_EQ(c.ActionController().Count(), 0) << "nothing is left once the end has played";
        EXPECT_GT(b.copyChecks, 10);
        EXPECT_TRUE(b.mismatch.empty()) << "seed " << seed << "\n" << b.mismatch;
        // A full-turn summary for every full turn completed.
        EXPECT_FALSE(b.reports.turns.empty());
        if (!b.reports.turns.empty()) {
            EXPECT_EQ(b.reports.turns.front().curHalfTurn, 1);
        }
    }
}

// With the waits kept, the same battle plays on the clock and ends the same way.
TEST(LocalStoryBattle, PlaysOnTheClockWithWaits) {
    QuietLog quiet;
    LocalBattle fast(3, true);
    LocalBattle timed(3, false);
    EXPECT_FALSE(timed.presenter.Completed.has_value()) << "the opening waits on the clock";
    for (int i = 0; i < 200000 && !timed.presenter.Completed; ++i) timed.clock.Advance(1.0);
    ASSERT_TRUE(timed.presenter.Completed.has_value());
    ASSERT_TRUE(fast.presenter.Completed.has_value());
    EXPECT_EQ(timed.presenter.Completed->Result, fast.presenter.Completed->Result);
    EXPECT_EQ(timed.started, fast.started);
    EXPECT_TRUE(timed.mismatch.empty()) << timed.mismatch;
    EXPECT_GT(timed.clock.Now(), 10.0);
}

TEST(LocalStoryBattle, GimmickStagePlaysToItsResult) {
    QuietLog quiet;
    for (int32_t seed = 1; seed <= 5; ++seed) {
        LocalBattle b(seed, true, GimmickStage());
        ASSERT_TRUE(b.presenter.Completed.has_value()) << "seed " << seed;
        EXPECT_TRUE(b.mismatch.empty()) << "seed " << seed << "\n" << b.mismatch;
        // Skill groups play as child commands of the cards and turns.
        int queued = 0;
        for (const auto& [type, n] : b.started) queued += n;
        EXPECT_GT(b.total->Client()->ActionController().StartedCount(), queued);
        // The same battle as the headless runner's: the client drives the rules the same way.
        const auto headless = RunHeadlessBattle(MakeSimTables(), *GimmickStage(), seed);
        EXPECT_EQ(b.total->LocalServer()->BattleData().Data->CurrentTurn, headless.Turns) << "seed " << seed;
        EXPECT_EQ(b.total->LocalServer()->GameEnd()->WinTeam, headless.Winner) << "seed " << seed;
    }
}

// The development console's view of the running battle: its cheats change the device's rules
// copy and reach the board through the rules' own messages; the test win ends the battle as won.
TEST(LocalStoryBattle, TheConsoleCheatsActOnTheRunningBattle) {
    QuietLog quiet;
    BattleScene::RegisterTurnBattleShell();
    EXPECT_EQ(ShellCommand::hooks().turnBattle(), nullptr) << "no battle, no view";
    LocalBattle b(4, true, SmallStage(), false);
    GameLogic_Client& c = *b.total->Client();
    BattleCommon::GameLogic_Server& rules = *b.total->LocalServer();
    ShellTurnBattle* shell = ShellCommand::hooks().turnBattle();
    ASSERT_NE(shell, nullptr);

    shell->SetUnitsHp(5);
    for (BattleCommon::BattleUnitInfo* u : c.BattleInfoDirect->Units()) {
        if (!u->IsDie()) {
            EXPECT_EQ(u->CurrentInfo->Stat().HP(), 5) << u->OriginID;
        }
    }
    shell->SetUnitsAp(3);
    for (BattleCommon::BattleUnitInfo* u : c.BattleInfoDirect->Units()) EXPECT_EQ(u->CurrentInfo->Stat().AP(), 3);

    // A move names blocks: the unit standing on the first goes to the second.
    BattleCommon::BattleUnitInfo* mover = rules.BattleData().GetUnits(BattleCommon::TeamIndex::First).front();
    const int32_t from = mover->CurrentInfo->Pos();
    int32_t to = 0;
    for (int32_t id = 1; id <= 25 && !to; ++id)
        if (auto* block = rules.BattleData().GetBlockInfo(id); block && !block->OnUnit()) to = id;
    ASSERT_NE(to, 0);
    shell->Test_UnitMove(to, from);  // an empty block moves nothing
    EXPECT_EQ(mover->CurrentInfo->Pos(), from);
    shell->Test_UnitMove(from, to);
    EXPECT_EQ(mover->CurrentInfo->Pos(), to);

    shell->SetAiAutoEnd(true);
    ASSERT_NE(c.AI(), nullptr);
    EXPECT_TRUE(c.AI()->aiAutoEnd);
    EXPECT_FALSE(shell->IsIntroTutorial());
    EXPECT_FALSE(shell->TestCommandPointOn()) << "no battle HUD";

    shell->SendGameEnd_Test();
    EXPECT_TRUE(c.IsSendGameEnd());
    for (int i = 0; i < 2000 && b.reports.ends.empty(); ++i) b.clock.Advance(0.25);
    ShellCommand::hooks().turnBattle = {};
    ASSERT_EQ(b.reports.ends.size(), 1u);
    EXPECT_TRUE(b.reports.ends[0].IsWin);
}

// The console's AI formation switch holds for the battles started after it.
TEST(LocalStoryBattle, TheAiFormationSwitchReachesTheNextBattlesAi) {
    QuietLog quiet;
    for (const bool on : {false, true}) {
        ::CData::G_AIForMationDataUse = on;
        LocalBattle b(5, true, SmallStage(), false);
        ASSERT_NE(b.total->Client()->AI(), nullptr);
        EXPECT_EQ(b.total->Client()->AI()->FormationDataUse, on);
    }
}

}  // namespace
}  // namespace battle_client_test

namespace battle_client_test {
namespace {

// A recorded battle replays through the queue to its replay result; the queue then stays stopped.
TEST(ReplayBattle, RecordedBattlePlaysBackToItsEnd) {
    QuietLog quiet;
    const RecordedBattle recorded = RecordBattle(6);
    ASSERT_GT(recorded.Messages.size(), 3u);
    EXPECT_EQ(recorded.Messages.front()->MessageType, MessageType::GameStart);
    RecordingPresenter presenter;
    ManualBattleClock clock;
    RecordedReports reports;
    GameLogic_Total total(StorySetup(6), presenter, clock, reports, nullptr);
    total.GameStart(ReplayOf(recorded));
    EXPECT_TRUE(total.IsServerPvP()) << "a replay has no local rules";
    GameLogic_Client& c = *total.Client();
    c.ActionController().SkipWaits = true;
    c.AfterStageSetting();
    ASSERT_TRUE(presenter.Completed.has_value());
    EXPECT_EQ(presenter.Count("hud UIReplayResult.InitUI"), 1);
    EXPECT_TRUE(c.IsGameEndC);
    EXPECT_TRUE(c.ActionController().CustomStop());
    EXPECT_FALSE(c.IsAiPlaying());
    EXPECT_TRUE(reports.ends.empty()) << "a replay never reports an end";
    EXPECT_EQ(StateText(*c.BattleInfoDirect, total.Codec()), StateText(*c.BattleInfoClient, total.Codec()));
}

}  // namespace
}  // namespace battle_client_test

namespace battle_client_test {
namespace {

// A request the local rules fail on is undone by rebuilding their state: the AI reads the rebuilt
// state from then on (never the freed one) and the battle still plays to its result.
TEST(LocalStoryBattle, AfterAnUndoneRequestTheAiReadsTheRebuiltState) {
    QuietLog quiet;
    LocalBattle b(2, false);
    GameLogic_Client& c = *b.total->Client();
    BattleCommon::GameLogic_Server& server = *b.total->LocalServer();
    for (int i = 0; i < 20; ++i) b.clock.Advance(0.5);
    const BattleCommon::BattleInfo* before = &server.BattleData();
    // An event naming no unit makes the next request fail inside the rules.
    server.AddEvent(BattleCommon::BattleEventCheckType::DestroyUnit, 999, 0, 0);
    for (int i = 0; i < 2000 && &server.BattleData() == before && !b.presenter.Completed; ++i) b.clock.Advance(0.25);
    ASSERT_NE(&server.BattleData(), before) << "the failed request was undone";
    ASSERT_NE(c.AI(), nullptr);
    EXPECT_EQ(c.AI()->battleInfo, &server.BattleData());
    for (int i = 0; i < 200000 && !b.presenter.Completed; ++i) b.clock.Advance(1.0);
    EXPECT_TRUE(b.presenter.Completed.has_value());
}

}  // namespace
}  // namespace battle_client_test

namespace battle_client_test {
namespace {

// In the daily dungeon the player's units fight with the run's AP bonus: the rules apply it and
// every kill report of an own unit carries it (the enemy's carry none).
TEST(LocalDailyBattle, TheRunsApBonusIsAppliedAndCarriedByTheKillReports) {
    QuietLog quiet;
    BattleClientSetup setup = StorySetup(1);
    setup.Story.reset();
    auto stage = WithAreas(SmallStage());
    stage->GameMode = GameMode::DailyDungeon;
    BattleCommon::DailyDungeonInfo& daily =
        setup.BattleBegin.emplace().ExtraBattleInfo.emplace().DailyDungeonInfo.emplace();
    for (const auto& unit : stage->UserInfo[0]->UnitDeck)
        daily.UserUnits.push_back({unit->UnitID, {{BattleCommon::DailyDungeonRewardType::APUp, 0.5f}}});
    setup.Daily = daily;
    RecordingPresenter presenter;
    ManualBattleClock clock;
    RecordedReports reports;
    GameLogic_Total total(setup, presenter, clock, reports, nullptr);
    reports.answer = &total;
    total.GameStart(stage);
    GameLogic_Client& c = *total.Client();
    // Both the rules and the client's copy hold the bonus of the player's units only.
    for (const BattleCommon::BattleInfo* state : {&total.LocalServer()->BattleData(), c.BattleInfoDirect.get()})
        for (const BattleUnitInfo* unit : state->Units()) {
            const auto& info = *unit->CurrentInfo;
            if (info.TeamIndex == c.MyTeamIndex()) {
                EXPECT_GT(info.Stat().dailyAp, 0) << info.UnitID;
                EXPECT_EQ(info.Stat().AP(), info.Stat().dailyAp * 3) << "a half more than the base " << info.UnitID;
            } else {
                EXPECT_EQ(info.Stat().dailyAp, 0);
            }
        }
    c.ActionController().SkipWaits = true;
    c.SetFullAuto(true, false);
    c.AfterStageSetting();
    ASSERT_TRUE(presenter.Completed.has_value());
    ASSERT_FALSE(reports.kills.empty());
    for (const UnitDieReport& kill : reports.kills)
        EXPECT_EQ(kill.DailyAp > 0, !kill.DeadIsMine) << "the attacker's own bonus, unit " << kill.AttackerUnitID;
}

}  // namespace
}  // namespace battle_client_test

namespace battle_client_test {
namespace {

// The console's scuffle-test switch reaches both copies of the rules of the battles started
// while it is on, and only those.
TEST(LocalStoryBattle, TheScuffleSwitchReachesBothRulesCopiesOfTheNextBattle) {
    for (const bool on : {true, false}) {
        GameLogic_Total::ScuffleTest = on;
        LocalBattle battle(7, true);
        GameLogic_Total::ScuffleTest = !on;  // a later change leaves the running battle alone
        ASSERT_TRUE(battle.total->LocalServer());
        EXPECT_EQ(battle.total->DataBase().Context().ScuffleTest, on);
        EXPECT_EQ(battle.total->LocalServer()->Context().ScuffleTest, on);
    }
    GameLogic_Total::ScuffleTest = false;
}

// The test shell's update request: the whole state asked of the rules with the request id 1.
TEST(LocalStoryBattle, TheTestUpdateRequestAsksForTheWholeState) {
    QuietLog quiet;
    LocalBattle b(4, true, SmallStage(), false);
    b.total->Client()->SendUpdateGame_Test();
    ASSERT_TRUE(b.total->LastSendMsg);
    const std::string sent = b.total->LastSendMsg->ToString();
    EXPECT_NE(sent.find("\"msgType\":9"), std::string::npos) << sent;
    EXPECT_NE(sent.find("\"msgID\":1"), std::string::npos) << sent;
}

}  // namespace
}  // namespace battle_client_test
