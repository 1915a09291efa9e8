// The phase banner and the auto-battle unit panel.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "battle/hud/UIAutoBattle.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "battle/hud/UIPhaseExplain.h"
#include "battle/hud/UIUnit_Info.h"
#include "battle/client/GameRule.h"
#include "battle/rules/BattleInfo.h"
#include "state/BattleStartRecords.h"
#include "support/RecordingPresenter.h"

namespace hud_test {
namespace {

using namespace battle_client_test;

// A story battle already started, for tests that need live battle data. The member order matters:
// members are built in declaration order, so the presenter, clock and reports exist before the
// battle that is given them, and they are destroyed after it.
struct StartedBattle {
    RecordingPresenter presenter;
    ManualBattleClock clock;
    RecordedReports reports;
    GameLogic_Total total{StorySetup(1), presenter, clock, reports, nullptr};
    StartedBattle() { total.GameStart(WithAreas(SmallStage())); }
};

// Builds a new phase banner on its own HUD object for each test and runs one frame, so the banner
// is past its first frame when the test body starts. The base SetUp has to come first because it
// prepares what the objects are created in.
class PhaseTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        engine::GameObject* hud = engine::GameObject::Create("HUD_Phase");
        banner = UIPhaseExplain::BuildInto(*hud);
        Frame();
    }
    UIPhaseExplain* banner = nullptr;
};

TEST_F(PhaseTest, TheFirstHalfTurnClosesAtOnceAndANewPhaseStays) {
    QuietLog quiet;
    StartedBattle b;
    // The phase the battle is in before the banner is shown. PhaseInfos is indexed from zero, so
    // phase n is entry n - 1 and this value must be at least 1.
    const int32_t before = b.total.Client()->BattleInfoDirect->BeforePhase();
    // The branch below treats the first team's half-turn as the player's own, which is only right
    // if the player is on that team.
    ASSERT_EQ(b.total.Client()->MyTeamIndex(), BattleCommon::TeamIndex::First);

    // Showing the phase the battle is already in gives a display time of 0, so the next frame
    // closes the banner.
    banner->Show(before, 10, 0);
    EXPECT_FALSE(banner->PhaseInfos[before - 1].phaseDesc->activeSelf()) << "not a new phase";
    EXPECT_EQ(banner->totalTime, 0.0f);
    Frame();
    EXPECT_FALSE(banner->gameObject()->activeSelf());

    // Team 1's half-turn that begins the next phase.
    const bool myHalf = b.total.Client()->BattleInfoClient->Data->CurrentTeamIndex == BattleCommon::TeamIndex::First;
    banner->Show(before + 1, 10, 0);
    // Which side holds the turn comes from the started battle, so both outcomes are covered: the
    // first team's half holds the banner, the other closes it on the next frame.
    if (myHalf) {
        EXPECT_TRUE(banner->PhaseInfos[before].phaseDesc->activeSelf());
        const float expected = qoDB::GameModeRules::IsStoryPVE(b.total.Mode()) ? 4.0f : 3.0f;
        EXPECT_EQ(banner->totalTime, expected);
        // Stops five frames short of the end, then runs ten more across it. For 4 s that is 195
        // frames (3.9 s) with the banner up and 205 (4.1 s) with it closed; for 3 s it is 145 and
        // 155.
        RunFrames(static_cast<int>(expected / 0.02f) - 5, 0.02);
        EXPECT_TRUE(banner->gameObject()->activeSelf());
        RunFrames(10, 0.02);
    } else {
        EXPECT_EQ(banner->totalTime, 0.0f) << "the second side's half never holds the banner";
        Frame();
    }
    EXPECT_FALSE(banner->gameObject()->activeSelf());
}

TEST_F(PhaseTest, ATapClosesItAndIsForgottenForTheNextTurn) {
    QuietLog quiet;
    StartedBattle b;
    const int32_t before = b.total.Client()->BattleInfoDirect->BeforePhase();
    banner->Show(before + 1, 10, 0);
    // Held on team 1's half-turn only: the tap comes while it shows.
    if (!banner->gameObject()->activeSelf()) banner->gameObject()->SetActive(true);
    banner->OnClickTrunProcSkip();
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    EXPECT_FALSE(banner->skipUI) << "the tap ends the display and is not kept";
    // The same banner object is shown again, so a flag left over from the tap would mark this new
    // display as already skipped.
    banner->Show(before + 1, 10, 0);
    EXPECT_FALSE(banner->skipUI);
}

// Phases 1 and 2 count their turns as one range (phase 1 of 5 turns, phase 2 of 4); a later
// phase counts its own; a rule that ends with phase 1 counts phase 1 alone.
TEST_F(PhaseTest, TurnsAreCountedAcrossTheFirstTwoPhases) {
    QuietLog quiet;
    StartedBattle b;
    BattleCommon::BattleInfo info;
    // One entry per turn holding that turn's phase: five turns of phase 1, four of phase 2 and two
    // of phase 3.
    info.TurnPhase = {1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
    struct Case {
        int32_t phase, phaseTurns, turn, endPhase, shown, total;
    };
    // Phase 2 turn 3 shows 5 + 3 = 8 of 5 + 4 = 9. Phase 1 turn 2 shows 2 of the same 9. Phase 3
    // turn 1 starts again at 1 of 2. With the end phase at 1, phase 1 turn 3 shows 3 of 5, as
    // phase 2 is left out.
    for (const Case& c : {Case{2, 4, 3, 3, 8, 9}, Case{1, 5, 2, 3, 2, 9}, Case{3, 2, 1, 3, 1, 2},
                          Case{1, 5, 3, 1, 3, 5}}) {
        BattleClient::StageRuleRows rows;
        // Both lookups answer the same for any id, so the end phase of the case is the one thing
        // that varies in the rule.
        rows.ExpandRuleOf = [](int32_t) { return std::optional<int32_t>(1); };
        // The end phase is captured by value, so the lookup does not depend on the loop variable
        // staying alive.
        rows.ExpandRule = [end = c.endPhase](int32_t) {
            ::AiExpandRuleData rule;
            rule.EndPhaseRule = end;
            return std::optional<::AiExpandRuleData>(rule);
        };
        b.total.Client()->Rule.SetRule(1, rows);
        // The previous case ended by closing the banner, so it is opened again before its
        // coroutine starts.
        banner->gameObject()->SetActive(true);
        // No frame runs before the checks, so the routine has to set its figures before its first
        // wait.
        banner->StartCoroutine(banner->SetTurnInfo(c.phase, c.phaseTurns, c.turn, &info));
        EXPECT_EQ(banner->curPhaseNum, c.shown) << "phase " << c.phase << " turn " << c.turn;
        EXPECT_EQ(banner->curTotalPhaeeNum, c.total) << "phase " << c.phase << " end phase " << c.endPhase;
        EXPECT_EQ(banner->prevPhaseNum, c.shown - 1);
        UIPhaseExplain::SetActive(false);
    }
}

TEST_F(HudTest, AutoBattleRowsFollowSixtyFourBitHp) {
    QuietLog quiet;
    StartedBattle b;
    // The panel must be open before GetInst can return it, and it starts with no rows until
    // Initialize is given both sides.
    UIAutoBattle::SetActive(true);
    UIAutoBattle* panel = UIAutoBattle::GetInst();
    ASSERT_NE(panel, nullptr);
    panel->SetHP(1, 0, 0, 10, false);  // before it is filled: nothing to change
    GameLogic_Client& c = *b.total.Client();
    const auto mine = c.BattleInfoClient->GetUnits(c.MyTeamIndex());
    const auto enemy = c.BattleInfoClient->GetUnits(BattleCommon::TeamIndex::Second);
    panel->Initialize(mine, enemy);
    // One row per unit, the player's side and the enemy's together.
    ASSERT_EQ(panel->list.size(), mine.size() + enemy.size());
    UIListItem_Auto_Ch* row = panel->list.front();
    EXPECT_FLOAT_EQ(row->hpValue, 1.0f);

    // Both this and the 4,000,000,000 used below are above 2,147,483,647, the largest signed
    // 32-bit value.
    const int64_t maxHp = 8'000'000'000LL;  // a raid boss
    // The row draws its portrait in a grade frame over its HP bar.
    ASSERT_NE(row->tex_Ch, nullptr);
    ASSERT_NE(row->rolling_Hp, nullptr);
    ASSERT_NE(row->rarity, nullptr);
    EXPECT_GE(row->rarity->transform()->childCount(), 4);
    EXPECT_FLOAT_EQ(row->rolling_Hp->value(), 1.0f);
    // The arguments run unit, old HP, new HP, maximum and whether to roll. Without rolling the row
    // changes at once: 4,000,000,000 of 8,000,000,000 is 0.5 with no frame in between.
    panel->SetHP(row->unitGameID, maxHp, 4'000'000'000LL, maxHp, false);
    EXPECT_FLOAT_EQ(row->hpValue, 0.5f);
    EXPECT_FLOAT_EQ(row->rolling_Hp->value(), 0.5f);
    panel->SetHP(row->unitGameID, 4'000'000'000LL, 0, maxHp, true);
    EXPECT_FALSE(row->dead) << "the bar rolls first";
    // 13 frames are 0.26 s, partway through the roll; 15 more make 0.56 s, when the bar is empty.
    // The row is marked dead and its portrait greyed at the end of the roll, not when the HP is
    // set.
    RunFrames(13, 0.02);
    EXPECT_GT(row->hpValue, 0.0f);
    EXPECT_LT(row->rolling_Hp->value(), 0.5f) << "the drawn bar rolls with it";
    EXPECT_EQ(row->tex_Ch->color(), engine::Color::white());
    RunFrames(15, 0.02);
    EXPECT_TRUE(row->dead);
    EXPECT_FLOAT_EQ(row->hpValue, 0.0f);
    EXPECT_FLOAT_EQ(row->rolling_Hp->value(), 0.0f);
    EXPECT_NE(row->tex_Ch->color(), engine::Color::white()) << "a dead unit's portrait greys";

    // Holding a row shows its unit, placed in the middle and held open until the release.
    row->OnRowPress();
    UIUnit_Info* info = UIUnit_Info::GetInst();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->Shown());
    EXPECT_TRUE(info->OnPopup);
    // This names a unit and asks the info panel to close, as a release on the board does. The
    // panel stays because the row's press set OnPopup, and the row's own release is what closes
    // it.
    UIUnit_Info::SetActive(false, mine[0], true);
    EXPECT_TRUE(info->Shown()) << "a board release does not close what the row holds";
    row->OnRowRelease();
    EXPECT_FALSE(info->Shown());

    // The new HP is 0, which would kill a row if the unknown id were matched to one by mistake.
    panel->SetHP(999999, 0, 0, 10, false);  // no such unit
    // The first row is left out because it died earlier in this test.
    for (UIListItem_Auto_Ch* r : panel->list)
        if (r != row) {
            EXPECT_FALSE(r->dead);
        }
}

}  // namespace
}  // namespace hud_test
