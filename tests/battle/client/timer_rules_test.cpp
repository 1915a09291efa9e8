// The turn timer, the stage rules and the battle utilities.
#include <gtest/gtest.h>

#include "BattleClientFixture.h"
#include "battle/client/BattleModeRules.h"
#include "data/qoLocalization.h"
#include "battle/client/BattleTimeCheck.h"
#include "battle/client/GameRule.h"
#include "net/SocketManager_BattleTurn.h"
#include "state/EventRecords.h"
#include "support/RecordingPresenter.h"

namespace battle_client_test {
namespace {

// Drives one battle's turn timer by hand, one check at a time, so no test waits for real time.
// total is declared after the presenter, clock and reports it is built on, so it is destroyed
// before them. timer points into total and is null until Start has run.
class TimerTest : public ::testing::Test {
protected:
    // The mode goes onto the stage before GameStart, because the timer is only fetched once the
    // battle has started. A second call would replace total, so timer has to be fetched again as
    // it is here.
    void Start(GameMode mode) {
        auto stage = WithAreas(SmallStage());
        stage->GameMode = mode;
        total = std::make_unique<GameLogic_Total>(StorySetup(4), presenter, clock, reports, nullptr);
        total->GameStart(stage);
        timer = total->TimeCheck.get();
        // Set after GameStart so that the tests know the threshold: the running-out effect is due
        // when 3 is left.
        timer->TurnEffectTime = 3;
    }
    // Each check takes one off the count while the timer plays: after OnReset(6), Ticks(2) leaves
    // 4 and one more leaves 3.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) timer->Battle_TimeCheck();
    }
    QuietLog quiet;
    RecordingPresenter presenter;
    ManualBattleClock clock;
    RecordedReports reports;
    std::unique_ptr<GameLogic_Total> total;
    BattleTimeCheck* timer = nullptr;
};

// The same list is run twice, live and as a replay, to show that the replay flag overrides
// whatever state the mode would give.
TEST_F(TimerTest, StateFollowsTheMode) {
    const std::pair<GameMode, TimeCheckState> cases[] = {
        {GameMode::GuildBattle, TimeCheckState::TurnOver},
        {GameMode::RealTimeAsyncPvP, TimeCheckState::TurnOver},
        {GameMode::FairArenaAsync, TimeCheckState::TurnOver},
        {GameMode::NoSpellArnea_AI, TimeCheckState::TurnOver},
        {GameMode::RealTimePvP, TimeCheckState::OnlyShow},
        {GameMode::RelationArena, TimeCheckState::OnlyShow},
        {GameMode::StoryPvE, TimeCheckState::NoCheck},
        {GameMode::TestPvE, TimeCheckState::NoCheck},
    };
    // This battle is needed only because BattleTimeCheck is built on one. The state under test
    // comes from the mode handed to Init, not from the story mode started here.
    Start(GameMode::StoryPvE);
    for (const auto& [mode, state] : cases) {
        BattleTimeCheck t(*total);
        t.Init(mode, false, 5);
        EXPECT_EQ(t.state, state) << static_cast<int>(mode);
        BattleTimeCheck replay(*total);
        replay.Init(mode, true, 5);
        EXPECT_EQ(replay.state, TimeCheckState::NoCheck) << "no countdown in a replay";
        EXPECT_FALSE(replay.IsPlay);
    }
}

// The count runs 6, 5, 4, 3, 2, 1. The effect must appear on reaching 3 and must not be repeated
// at 2 and 1, although both are also within the threshold.
TEST_F(TimerTest, RunningOutEffectStartsOncePerTurn) {
    Start(GameMode::RealTimeAsyncPvP);
    ASSERT_EQ(timer->state, TimeCheckState::TurnOver);
    timer->OnReset(6);
    Ticks(2);  // 4 left
    EXPECT_EQ(presenter.Count("hud ShowFirstTimerEffect"), 0);
    Ticks(1);  // 3 left
    EXPECT_EQ(presenter.Count("hud ShowFirstTimerEffect"), 1);
    Ticks(2);
    EXPECT_EQ(presenter.Count("hud ShowFirstTimerEffect"), 1);
    // Starting at 4 puts the next tick exactly on the threshold of 3, so the total rises from one
    // to two only if OnReset also re-arms the effect.
    timer->OnReset(4);
    Ticks(1);
    EXPECT_EQ(presenter.Count("hud ShowFirstTimerEffect"), 2) << "a new turn may show it again";
}

// turnEndCheck counts time-outs across turns. The first one ends the turn, the second ends the
// battle, so the two halves of this test depend on running in this order.
TEST_F(TimerTest, TwoIdleTimeOutsInARowAbandonTheBattle) {
    Start(GameMode::RealTimeAsyncPvP);
    GameLogic_Client& c = *total->Client();
    // Asserted first because the later check that the turn has passed on would prove nothing if
    // the player had not held it here.
    ASSERT_TRUE(c.IsMyTurn());
    timer->OnReset(2);
    Ticks(2);
    EXPECT_EQ(timer->turnEndCheck, 1);
    EXPECT_FALSE(timer->IsPlay) << "stopped until the next turn";
    EXPECT_FALSE(c.IsMyTurn()) << "the time-out ended the player's turn";
    EXPECT_FALSE(c.IsSendGameEnd());
    // The turn-end button resets the count; without it the next idle time-out abandons.
    timer->OnReset(1);
    // OnReset restarts the countdown but leaves turnEndCheck at 1, so this single tick raises it
    // to 2 and triggers the surrender.
    Ticks(1);
    EXPECT_TRUE(c.IsSendGameEnd()) << "abandoned: the surrender is queued for reporting";
    EXPECT_EQ(timer->turnEndCheck, 2);
    timer->ResetTurnEndCheck();
    EXPECT_EQ(timer->turnEndCheck, 0);
}

// The count starts at 2, already under the effect threshold of 3, and five ticks run well past
// zero. The timer stops, but neither the effect nor the end-of-turn call reaches the presenter.
TEST_F(TimerTest, ServerModesOnlyCountDown) {
    Start(GameMode::RealTimePvP);
    ASSERT_EQ(timer->state, TimeCheckState::OnlyShow);
    timer->OnReset(2);
    Ticks(5);
    EXPECT_FALSE(timer->IsPlay);
    EXPECT_EQ(timer->currentTime, 120);
    EXPECT_EQ(presenter.Count("hud ShowFirstTimerEffect"), 0);
    EXPECT_EQ(presenter.Count("hud EndTurn_OnTime"), 0);
}

TEST(StageRules, DefaultsExpandedRulesAndPhases) {
    QuietLog quiet;
    StageRuleRows rows;
    // Three kinds of answer: a rule id of 0 for stage 1, a real rule id 7 for stage 2, and no
    // entry for anything else.
    rows.ExpandRuleOf = [](int32_t id) -> std::optional<int32_t> {
        if (id == 1) return 0;
        if (id == 2) return 7;
        return std::nullopt;
    };
    // Answers for any id, 0 included. The defaults expected for stages 0, 1 and 3 therefore show
    // that SetRule stops at the missing or zero rule id and does not use this row, which would
    // give a block index of 13 instead of 99.
    rows.ExpandRule = [](int32_t id) -> std::optional<::AiExpandRuleData> {
        ::AiExpandRuleData r;
        r.ID = id;
        r.BuffBlockIndex = 13;
        r.EndPhaseRule = 2;
        r.DescWinCondition1 = "A";
        r.DescWinCondition2 = "B";
        r.DescWinCondition3 = "C";
        r.DescLose = "L";
        r.BillBoard = "Bill";
        r.WinConditionGroupId = 9;
        return r;
    };
    // The row names win-condition group 9, but the group comes back empty, so the rule still
    // counts as normal while its texts and numbers come from the row.
    rows.WinConditions = [](int32_t) { return std::vector<::AiWinConditionGroup>{}; };
    for (int32_t id : {0, 1, 3}) {
        GameRule rule;
        rule.SetRule(id, rows);
        EXPECT_TRUE(rule.IsNormalRule());
        EXPECT_EQ(rule.GetDescWinCondition(2), "Txt_Story_Win_Condition_All_Kill");
        EXPECT_EQ(rule.BuffBlockIndex(), 99);
        EXPECT_TRUE(rule.SuddenDeathRule());
    }
    GameRule expanded;
    expanded.SetRule(2, rows);
    EXPECT_TRUE(expanded.IsNormalRule()) << "a group without rows";
    EXPECT_EQ(expanded.GetDescWinCondition(3), "C");
    EXPECT_EQ(expanded.BillBoard(), "Bill");
    EXPECT_EQ(expanded.BuffBlockIndex(), 13);
    EXPECT_EQ(expanded.EndPhaseRule(), 2);
    // Win texts are numbered from 1 to 3, so 3 gives "C" while 0 and 4 are out of range and give
    // no text.
    EXPECT_FALSE(expanded.GetDescWinCondition(0));
    EXPECT_FALSE(expanded.GetDescWinCondition(4));
}

TEST(BattleModeRules, RevisionsSymbolsAndAuto) {
    using namespace BattleClient::BattleModeRules;
    // Rates are in ten-thousandths. 1 × 100 / 10000 would round down to 0 and is raised to 1, but
    // a stat of 0 stays 0 and a negative one keeps its sign: 5000 × -10 / 10000 = -5.
    EXPECT_EQ(GetStatRevisionValue(1, 100), 1);
    EXPECT_EQ(GetStatRevisionValue(0, 100), 1);
    EXPECT_EQ(GetStatRevisionValue(5000, 0), 0);
    EXPECT_EQ(GetStatRevisionValue(5000, -10), -5);
    // A raid boss's HP is revised exactly in 64 bits.
    EXPECT_EQ(GetStatRevisionValue64(15000, 3'000'000'000'001), 4'500'000'000'001);
    EXPECT_EQ(GetStatRevisionValue64(1, 100), 1);
    // Records whether the stage lookup was asked. Stage 0 is auto without it, and the flag is
    // checked before the call for stage 5 has a chance to set it.
    bool looked = false;
    auto story = [&looked](int32_t) -> std::optional<bool> {
        looked = true;
        return false;
    };
    EXPECT_TRUE(IsAutoMode(GameMode::StoryPvE, 0, story));
    EXPECT_FALSE(looked);
    EXPECT_FALSE(IsAutoMode(GameMode::StoryPvE, 5, story));
    EXPECT_FALSE(IsAutoMode(GameMode::RealTimePvP, 0, story));
    // In the fair arena 10000 times the last argument is taken off: 20003 - 2 × 10000 = 3.
    // GetPvpSkillDeckIndex adds it back, while the async attack mode leaves the index alone.
    EXPECT_EQ(GetPvpSkillSymbol(GameMode::AsyncPvpAttack, 20003, 2), 20003);
    EXPECT_EQ(GetPvpSkillSymbol(GameMode::FairArena, 20003, 2), 3);
    EXPECT_EQ(GetPvpSkillDeckIndex(GameMode::FairArena, 3, 2), 20003);
    // The mayhem arena is no PvP battle of skill cards: its indexes stand as they are.
    EXPECT_EQ(GetPvpSkillSymbol(GameMode::MayHemArena, 20003, 2), 20003);
    int64_t hp = 1'000'000'000'000;
    int32_t ap = 100;
    // The first value depends on the type asked for: 20000 doubles and 5000 halves. Both stats
    // doubling in the tower therefore shows that type 21 was looked up.
    const RevisionLookup rows = [](int32_t type, int32_t) -> std::optional<RevisionRow> {
        return RevisionRow{type == 21 ? 20000 : 5000, 20000};
    };
    SetRTStatRevision(GameMode::WorldRaid, false, 1, true, hp, ap, rows);
    EXPECT_EQ(hp, 1'000'000'000'000) << "a world-raid monster gets no revision";
    SetRTStatRevision(GameMode::InfinityTower, false, 1, true, hp, ap, rows);
    EXPECT_EQ(hp, 2'000'000'000'000);
    EXPECT_EQ(ap, 200);
}

// The no-spell arena's closing event: the first open event of its type, ending less than five
// whole minutes ahead; only in the two no-spell modes.
TEST(BattleModeRules, SubOrderTextsAndMaskMaterials) {
    using namespace BattleClient::BattleModeRules;
    EXPECT_EQ(GetBattleSubOrderText(0), "");
    // The number is padded to two digits in the text key, so 3 looks up the key ending in 03.
    // Comparing through the same localization call keeps the test independent of the loaded texts.
    EXPECT_EQ(GetBattleSubOrderText(3), qoLocalization::Get("Txt_GuildBattle_Strategy_03"));
    // Without the material assets nothing is kept, and the next call tries again.
    ResetMaterialsForTests();
    EXPECT_EQ(GetCh_S_mat(), nullptr);
    EXPECT_EQ(GetCh_S_Gray_mat(), nullptr);
}

TEST(BattleModeRules, ClosingNoSpellEventMinutes) {
    using base::DateTime;
    using base::TimeSpan;
    const DateTime now(2026, 3, 1, 12, 0, 0);
    // Start and end are given in minutes relative to now, so negative values lie in the past.
    // CloseTime follows EndTime, which makes an event ending at -1 a closed one.
    auto event = [&](EUtil::EventDataType type, double startMin, double endMin, bool forever) {
        auto ev = std::make_shared<qoDB::EventInfo>();
        ev->Data = qoDB::EventDataRow{};
        ev->Data->EventType = type;
        ev->StartTime = now + TimeSpan::FromMinutes(startMin);
        ev->EndTime = now + TimeSpan::FromMinutes(endMin);
        ev->CloseTime = ev->EndTime;
        ev->Forever = forever;
        return ev;
    };
    const auto noSpell = EUtil::EventDataType::NoSpellArena;
    // Part minutes are dropped: 4 minutes 59 seconds gives 4 and half a minute gives 0. That 0 is
    // a real answer, distinct from the nullopt for no closing event, which an end exactly 5
    // minutes ahead already gives.
    const struct {
        std::vector<std::shared_ptr<qoDB::EventInfo>> events;
        GameMode mode;
        std::optional<int32_t> minutes;
    } cases[] = {
        {{event(noSpell, -60, 4 + 59.0 / 60, false)}, GameMode::NoSpellArena, 4},
        {{event(noSpell, -60, 5, false)}, GameMode::NoSpellArnea_AI, std::nullopt},
        {{event(noSpell, -60, 0.5, false)}, GameMode::NoSpellArnea_AI, 0},
        {{event(noSpell, -60, 2, false)}, GameMode::StoryPvE, std::nullopt},
        // Not started and not forever, or already closed: skipped for the next one.
        {{event(noSpell, 1, 3, false), event(noSpell, -60, -1, false), event(noSpell, -60, 3, false)},
         GameMode::NoSpellArena, 3},
        // A forever event counts before its start; another type never does.
        {{event(EUtil::EventDataType::NoSpellArena, 1, 2, true)}, GameMode::NoSpellArena, 2},
        {{event(static_cast<EUtil::EventDataType>(1), -60, 2, false)}, GameMode::NoSpellArena, std::nullopt},
        // Only the first open one is asked.
        {{event(noSpell, -60, 30, false), event(noSpell, -60, 2, false)}, GameMode::NoSpellArena, std::nullopt},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(BattleModeRules::ClosingNoSpellEventMinutes(cases[i].mode, &cases[i].events, now), cases[i].minutes)
            << "case " << i;
    EXPECT_EQ(BattleModeRules::ClosingNoSpellEventMinutes(GameMode::NoSpellArena, nullptr, now), std::nullopt);
}

// The report is compared as text, so key order counts too. HpBefore is beyond 32 bits and must
// come out whole, and DailyAp has no key of its own: its 3 is appended after the buffs 5 and 6.
TEST(BattleReports, KillReportObject) {
    UnitDieReport r;
    r.AttackerUnitID = 11;
    r.AttackerAp = 40;
    r.AttackBuffs = {5, 6};
    r.DeadUnitID = 22;
    r.DeadIsMine = true;
    r.HpBefore = 9'000'000'000;
    r.Damage = 12;
    r.DailyAp = 3;
    EXPECT_EQ(UnitDieReportJson(r)->ToString(),
              R"({"aId":11,"ad":40,"dId":22,"mt":true,"dph":9000000000,"dam":12,"ab":[5,6,3]})");
}

}  // namespace
}  // namespace battle_client_test
