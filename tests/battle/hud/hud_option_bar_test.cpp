// The option bar and its gauges on their own (no battle): the per-turn action-point entry, the
// lock marks, the turn counter, the network icon, the time bars and the battle log's row sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/board/TurnCounter.h"
#include "battle/hud/BattleHudNeighbours.h"
#include "battle/hud/UIBattleLog.h"
#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UIBattleOption_Acting.h"
#include "battle/hud/UIBattleTimeGage.h"
#include "data/qoLocalization.h"
#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "support/EngineTest.h"
#include "ui/widgets/UIGet.h"

namespace hud_option_bar_test {

namespace {

using namespace BattleClient;
using BattleCommon::TeamIndex;
using engine::GameObject;

struct OptionBar : EngineTest {
    GameObject* parent = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        parent = GameObject::Create("HUD");
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(parent);
        EngineTest::TearDown();
    }
    static std::vector<bool> Marks(const std::vector<engine::Ref<GameObject>>& list) {
        std::vector<bool> out;
        for (const auto& m : list) out.push_back(m->activeSelf());
        return out;
    }
};

TEST_F(OptionBar, TheTurnsEntryIsTheOneTheRulesGrantAndATurnBeyondTheListFallsBackToFive) {
    const std::vector<int32_t> list{2, 3, 4};
    struct Case {
        int32_t turn;
        int32_t grant;
    };
    for (const Case c : {Case{0, 2}, Case{1, 2}, Case{2, 2}, Case{3, 3}, Case{4, 3}, Case{5, 4}, Case{6, 4}})
        EXPECT_EQ(TurnActionPointGrant(&list, c.turn), c.grant) << "turn " << c.turn;
    EXPECT_FALSE(Logged(engine::LogType::Error, "Turn Over"));
    EXPECT_EQ(TurnActionPointGrant(&list, 7), 5);
    EXPECT_TRUE(Logged(engine::LogType::Error, "Turn Over"));
    EXPECT_EQ(TurnActionPointGrant(nullptr, 1), 5);
    EXPECT_EQ(TurnActionPointIndex(2147483647), 1073741823) << "no overflow at the top";
}

TEST_F(OptionBar, InitIsSilentAndLaterChangesPlayOneEffectPerPoint) {
    UIBattleOption_Acting* gauge = UIBattleOption_Acting::Build(*parent);
    gauge->Init();
    EXPECT_EQ(gauge->SoundsPlayed, 0);
    EXPECT_TRUE(gauge->bSoundPlay);
    gauge->SetActing_T(3, TeamIndex::First, false, 1, false, 0);
    EXPECT_EQ(gauge->SoundsPlayed, 3);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(gauge->CurrnetPoints[i].pointP->activeSelf());
    gauge->SetActing_T(3, TeamIndex::First, false, 1, false, 0);
    EXPECT_EQ(gauge->SoundsPlayed, 3) << "the same points again: nothing";
    gauge->SetActing_T(1, TeamIndex::First, false, 1, false, 0);
    EXPECT_EQ(gauge->SoundsPlayed, 5);
    EXPECT_TRUE(gauge->CurrnetPoints[0].pointP->activeSelf());
    EXPECT_FALSE(gauge->CurrnetPoints[1].pointP->activeSelf());
    EXPECT_TRUE(gauge->ActingUseEffects[1]->activeSelf());
    EXPECT_TRUE(gauge->ActingUseEffects[2]->activeSelf());
    EXPECT_FALSE(gauge->ActingUseEffects[0]->activeSelf());
    // A point regained by a unit skill waits for the star; with no unit on a board no star can
    // fly, and the point lights at once instead of staying dark.
    gauge->SetActing_T(2, TeamIndex::First, false, 1, true, 17);
    EXPECT_TRUE(gauge->CurrnetPoints[1].pointP->activeSelf());
    EXPECT_EQ(gauge->nextActingIndex, 0);
}

TEST_F(OptionBar, TheStarsArrivalLightsTheWaitingPointThroughTheFlyInNeighbours) {
    UIBattleOption* bar = UIBattleOption::Build(*parent);
    ASSERT_TRUE(bar && bar->Acting);
    battle_hud::WireUiNeighbours();
    UIBattleOption_Acting* gauge = bar->Acting.get();
    gauge->SetActing_T(1, TeamIndex::First, true, 1, false, 0);
    // The gauge waits for a star at point 1 (as after a skill's gain with its unit on the board).
    gauge->nextActingIndex = 1;
    const UIGet2::Neighbours& get = UIGet2::neighbours();
    ASSERT_TRUE(get.battleOptionOpen && get.actingTransform && get.actingEffectEnd);
    EXPECT_EQ(get.battleOptionOpen(), UIBattleOption::GetActive());
    EXPECT_EQ(get.actingTransform(0), gauge->CurrnetPoints[0].pointP->transform()) << "the star flies to the gauge";
    get.actingEffectEnd();
    EXPECT_TRUE(gauge->CurrnetPoints[1].pointP->activeSelf());
    EXPECT_EQ(gauge->nextActingIndex, 0);
}

TEST_F(OptionBar, LockMarksFillDownwardsFromTheStartAndClearFromTheTop) {
    UIBattleOption_Acting* gauge = UIBattleOption_Acting::Build(*parent);
    auto& mine = gauge->MyLockPoints;
    mine[4]->SetActive(true);
    gauge->SetLockPoint_T(TeamIndex::First, 4, 2);
    EXPECT_EQ(Marks(mine), (std::vector<bool>{false, false, true, true, true}));
    gauge->ResetLockPoint_T(TeamIndex::First, 1);
    EXPECT_EQ(Marks(mine), (std::vector<bool>{false, false, true, true, false}));
    gauge->SetLockPoint_T(TeamIndex::First, 5, 1);
    EXPECT_TRUE(Logged(engine::LogType::Error, "[SetLockPoint] startpoint error, startPoint : 5"));
    gauge->SetLockPoint_T(TeamIndex::First, 3, 0);
    gauge->ResetLockPoint_T(TeamIndex::First, 0);
    EXPECT_EQ(Marks(mine), (std::vector<bool>{false, false, true, true, false}));
    EXPECT_EQ(Marks(gauge->EnemyLockPoints), std::vector<bool>(5, false));
    gauge->SetLockPoint_T(TeamIndex::Second, 1, 3);
    EXPECT_EQ(Marks(gauge->EnemyLockPoints), (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(OptionBar, TheTurnCounterCountsAcrossBothPhasesAndSuddenDeathOnItsOwn) {
    struct Case {
        int32_t phase, phaseTurn;
        bool endsAfterPhase1;
        const char* text;
        bool emphasis;
    };
    const Case cases[] = {
        {1, 1, false, "1/7", false}, {1, 4, false, "4/7", false}, {2, 1, false, "5/7", false},
        {2, 3, false, "7/7", true},  {1, 4, true, "4/4", false},  {3, 1, false, "1/2", false},
    };
    for (const Case& c : cases) {
        bool emphasis = false;
        EXPECT_EQ(TurnCounterText(c.phase, c.phaseTurn, 4, 3, 2, c.endsAfterPhase1, &emphasis), c.text);
        EXPECT_EQ(emphasis, c.emphasis) << c.text;
    }
}

TEST_F(OptionBar, ThePingPicksTheIconAndTheBordersKeepIt) {
    struct Case {
        int64_t ping;
        const char* icon;
    };
    for (const Case c : {Case{0, ""}, Case{-3, ""}, Case{1, "Icon_Wifi03"}, Case{49, "Icon_Wifi03"}, Case{50, ""},
                         Case{51, "Icon_Wifi02"}, Case{200, ""}, Case{201, "Icon_Wifi01"}})
        EXPECT_EQ(UIBattleOption::NetworkIconFor(c.ping), c.icon) << c.ping;
}

// The win-condition line: a rule row without a billboard key shows nothing and looks nothing up;
// the change effect still plays at the first call and at a phase change only.
TEST_F(OptionBar, TheConditionLineLooksUpOnlyAGivenBillboardAndPlaysItsEffectOnAPhaseChange) {
    // The lookup's warning is written with the debug log on, once a process for each key: a fresh
    // text store, whatever ran before in this process.
    TextStore::ResetForTests();
    engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>()->debugLog = true;
    UIBattleOption* bar = UIBattleOption::Build(*parent);
    bar->label_PVECondition->set_text("old");
    bar->RefreshPVEInfo("", 1);
    EXPECT_EQ(bar->label_PVECondition->text(), "");
    EXPECT_FALSE(Logged(engine::LogType::Warning, "can't find")) << "no lookup of an empty key";
    EXPECT_TRUE(bar->PVECondition_Point->activeSelf());
    EXPECT_TRUE(bar->PVECondition_FxGet->activeSelf());
    bar->PVECondition_Point->SetActive(false);
    bar->RefreshPVEInfo("Simple_Wincondition_Normal", 1);
    // A key without a text stands as itself, said once.
    EXPECT_EQ(bar->label_PVECondition->text(), "Simple_Wincondition_Normal");
    EXPECT_TRUE(Logged(engine::LogType::Warning, "missing text: Simple_Wincondition_Normal"));
    EXPECT_FALSE(bar->PVECondition_Point->activeSelf()) << "same phase: no effect";
    bar->RefreshPVEInfo("", 2);
    EXPECT_TRUE(bar->PVECondition_Point->activeSelf());
}

TEST_F(OptionBar, TheBattleLogSizesItsRows) {
    EXPECT_EQ(AttackRowHeights(3).x, 170);
    EXPECT_EQ(AttackRowHeights(3).y, 188);
    EXPECT_EQ(AttackRowHeights(4).x, 270);
    EXPECT_EQ(AttackRowHeights(4).y, 278);
    EXPECT_EQ(AttackRowHeights(10).x, 470);
    EXPECT_EQ(AttackRowHeights(10).y, 458);
    EXPECT_EQ(SkillRowHeight(2, 3, 5), 594);
    EXPECT_EQ(TrapRowHeight(1, 0, 0), 260);
    EXPECT_EQ(OneLineName("Fire\\nBall\\n"), "FireBall");
    // By the skill type's stat class: a hit and a heal show HP, an action-point change AP, a
    // defence change (no icon of its own) none.
    EXPECT_EQ(GetIconType(1), "Icon_Stat_HP");
    EXPECT_EQ(GetIconType(5), "Icon_Stat_HP");
    EXPECT_EQ(GetIconType(2), "Icon_Stat_AP");
    EXPECT_EQ(GetIconType(10), "Icon_Stat_RP");
    EXPECT_EQ(GetIconType(8), "");
}

TEST_F(OptionBar, TheTimeBarsFillOverTheirRunAndStop) {
    UIBattleTimeGage* gage = UIBattleTimeGage::Build(*parent);
    EXPECT_FALSE(gage->MyTimeGage->ActiveTimeGage()) << "no bar shows before a turn's clock runs";
    EXPECT_FALSE(gage->EnemyTimeGage->ActiveTimeGage());
    Frame();
    UIBattleTimeGageObject& mine = *gage->MyTimeGage.get();
    EXPECT_FALSE(mine.ActiveTimeGage());
    EXPECT_EQ(mine.MaxTime, 100);
    for (UIBattleTimeGageObject* bar : {gage->MyTimeGage.get(), gage->EnemyTimeGage.get()}) {
        auto* back = dynamic_cast<engine::ui::UISprite*>(bar->progress_Bar_Time->backgroundWidget.get());
        auto* fill = dynamic_cast<engine::ui::UISprite*>(bar->progress_Bar_Time->foregroundWidget.get());
        ASSERT_TRUE(back && fill);
        EXPECT_FALSE(back->spriteName().empty()) << "the empty bar is drawn";
        EXPECT_FALSE(fill->spriteName().empty()) << "the fill is drawn";
    }
    engine::Time::set_timeScale(1.0f);
    mine.RunSlider(10, true);
    EXPECT_TRUE(mine.IsRun());
    RunFrames(250);  // 5 s
    EXPECT_NEAR(mine.BarValue(), 0.5f, 0.01f);
    gage->SetRemainTimeSlider(2, true);
    Frame();
    EXPECT_NEAR(mine.BarValue(), 0.8f, 0.01f);
    gage->StopSlider();
    EXPECT_FALSE(mine.IsRun());
    EXPECT_FALSE(mine.ActiveTimeGage());
    EXPECT_EQ(UIBattleTimeGage::GetInst(), gage);
}

}  // namespace

}  // namespace hud_option_bar_test
