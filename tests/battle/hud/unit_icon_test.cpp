// The floating unit icon: its figures, its state icons and its speech balloon.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "battle/hud/Item_RestMark.h"
#include "battle/hud/UIAutoBattle.h"
#include "battle/hud/UIBattleUnitStat.h"
#include "battle/hud/UI_Icon_Char.h"
#include "battle/rules/BattleUnitInfo.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "support/RecordingPresenter.h"

namespace hud_test {
namespace {

using namespace battle_client_test;
namespace Skill = BattleCommon::Skill;

// Builds an icon on a bare tag object with no unit attached. Tests that need HP to change must
// first bind a unit with SetUnitModel; the marks, state icons and balloon work without one.
class IconTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        engine::GameObject* tag = engine::GameObject::Create("UnitTag");
        icon = UI_Icon_Char::Make(*tag);
    }
    UI_Icon_Char* icon = nullptr;
};

TEST_F(IconTest, HpBelowZeroShowsZeroAndTheAutoPanelFollows) {
    QuietLog quiet;
    RecordingPresenter presenter;
    ManualBattleClock clock;
    RecordedReports reports;
    GameLogic_Total battle(StorySetup(1), presenter, clock, reports, nullptr);
    // The battle has to be started before its units can be listed below.
    battle.GameStart(WithAreas(SmallStage()));
    GameLogic_Client& c = *battle.Client();
    const auto mine = c.BattleInfoClient->GetUnits(c.MyTeamIndex());
    BattleCommon::BattleUnitInfo* unit = mine[0];
    UIAutoBattle::SetActive(true);
    // The enemy side is left empty, so the panel holds rows for the player's units and the first
    // is expected to be that of mine[0].
    UIAutoBattle::GetInst()->Initialize(mine, {});

    // Before a unit is bound the update is ignored, so HP keeps its initial 0 and does not become
    // 10.
    icon->UpdateHP(10, false, true);
    EXPECT_EQ(icon->HP, 0) << "no unit yet: nothing";
    engine::GameObject* node = engine::GameObject::Create("Unit");
    icon->SetUnitModel(node, unit);
    // A value of -5 is held at 0 in the stored HP and in the label. The same call passes the
    // change on to the auto panel, where the row is dead without a frame in between, so this
    // update does not roll the bar.
    icon->UpdateHP(-5, false, false);
    EXPECT_EQ(icon->HP, 0);
    EXPECT_EQ(icon->HPLabel->StatLabel->text(), "0");
    EXPECT_TRUE(UIAutoBattle::GetInst()->list[0]->dead);
}

TEST_F(IconTest, StateIconsBySideWithShieldCountsAndIgnition) {
    // The icon is filed by side under its state id: the shield goes into the defence dictionary as
    // 7, the burn below into the attack dictionary as 8. Its count of 3 is shown on the label,
    // while the burn's count of 0 hides the label.
    engine::GameObject* shield = icon->AddAbState(7, "Icon_DefenseMode", 3, Skill::AddOption::Shield);
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(icon->DictDefenceBuff.count(7), 1u);
    auto* item = shield->GetComponent<UIListItem_AttackBuff>();
    EXPECT_EQ(item->labelFont->text(), "3");
    EXPECT_TRUE(item->labelFont->gameObject()->activeSelf());
    // Changes the label of the icon already made, so the item pointer taken above stays usable.
    icon->UpdateAbStateCount(7, 2);
    EXPECT_EQ(item->labelFont->text(), "2");

    ClearLogs();
    // An id can be present once. Adding it again returns null and logs an error, so a caller must
    // check the result, and a new count goes through UpdateAbStateCount instead.
    EXPECT_EQ(icon->AddAbState(7, "Icon_DefenseMode", 1, Skill::AddOption::Shield), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "[AddAbState] icon already key, abid : 7"));

    engine::GameObject* burn = icon->AddAbState(8, "Icon_AttackBurn", 0, Skill::AddOption::None);
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(icon->DictAttackBuff.count(8), 1u);
    auto* burnItem = burn->GetComponent<UIListItem_AttackBuff>();
    EXPECT_FALSE(burnItem->texIcon->activeSelf()) << "the ignition effect plays first";
    EXPECT_FALSE(burnItem->labelFont->gameObject()->activeSelf());
    // The icon picture waits for the ignition effect: still hidden after 28 frames (0.56 s),
    // visible after 31 (0.62 s).
    RunFrames(28, 0.02);
    EXPECT_FALSE(burnItem->texIcon->activeSelf());
    RunFrames(3, 0.02);
    EXPECT_TRUE(burnItem->texIcon->activeSelf());

    icon->RemoveAbState(8);
    EXPECT_EQ(icon->DictAttackBuff.count(8), 0u);
}

TEST_F(IconTest, SpeechBalloonStandsByTheUnitsBlock) {
    const struct {
        int32_t block;
        engine::Vector3 at;
    } cases[] = {{1, {100, -50, 0}}, {8, {-100, 0, 0}}, {6, {-100, -50, 0}}};
    // Starts from a known origin. The cases run on without a reset between them, so the offset
    // must not build up: after block 1 at x = 100, adding -100 for block 8 would give 0 instead of
    // the expected -100.
    icon->BalloonWord->transform()->set_localPosition({0, 0, 0});
    for (const auto& k : cases) {
        icon->UnitSay("hello", k.block, 1.0f);
        const engine::Vector3 p = icon->BalloonWord->transform()->localPosition();
        EXPECT_EQ(p.x, k.at.x) << k.block;
        EXPECT_EQ(p.y, k.at.y) << k.block;
    }
    EXPECT_TRUE(icon->BalloonObj->activeSelf());
    // 55 frames are 1.1 s, just past the 1 s the last call asked for, so the balloon has hidden
    // itself.
    RunFrames(55, 0.02);
    EXPECT_FALSE(icon->BalloonObj->activeSelf());
}

// The icon's marks and its timed routines: exclusive figures, the small job icon, the aimed
// attack's arrows, the delayed attack-info switch and the passive burst over the rest mark.
TEST_F(IconTest, MarksArrowsAndTimedRoutines) {
    QuietLog quiet;
    // The AP and HP marks are set separately: making one exclusive leaves the other with its
    // ordinary sprite.
    icon->SetExclusiveAP(true);
    icon->SetExclusiveHP(false);
    EXPECT_EQ(icon->spr_AP->spriteName(), "Icon_AP_Exclusive");
    EXPECT_EQ(icon->spr_HP->spriteName(), "Icon_HP");
    icon->SetExclusiveAP(false);
    EXPECT_EQ(icon->spr_AP->spriteName(), "Icon_AP");
    icon->SetChType(0);
    EXPECT_EQ(icon->Sprite_JobIcon->spriteName(), "Icon_Job_S_Leader");

    ASSERT_GE(icon->attackArrows.size(), 2u);
    // Arrow 0 is shown and arrow 1 left hidden, because SetAttackArrowDimd renames just the arrows
    // that are visible.
    icon->attackArrows[0]->gameObject()->SetActive(true);
    icon->attackArrows[0]->set_spriteName("Icon_AttackArrow");
    icon->SetAttackArrowDimd(false, false);
    EXPECT_EQ(icon->attackArrows[0]->spriteName(), "Icon_AttackArrow_Enemy");
    EXPECT_EQ(icon->attackArrows[1]->spriteName(), "Icon_AttackArrow") << "a hidden arrow keeps its name";
    // The first argument dims the arrow, and the name is replaced rather than extended: the enemy
    // suffix gives way to the dimmed one.
    icon->SetAttackArrowDimd(true, false);
    EXPECT_EQ(icon->attackArrows[0]->spriteName(), "Icon_AttackArrow_Dis");
    icon->SetAttackArrowMove(true);
    EXPECT_TRUE(icon->attackArrowTween->enabled());
    RunFrames(10, 0.02);
    // The pulse scales the arrows' parent, so the arrows grow and shrink as one group.
    engine::Transform* group = icon->attackArrows[0]->transform()->parent();
    EXPECT_NE(group->localScale().x, 1.0f) << "the arrows pulse while moving";
    icon->SetAttackArrowMove(false);
    EXPECT_FALSE(icon->attackArrowTween->enabled());
    // Stopping must also put the scale back to 1, or the group would stay at whatever size the
    // pulse had reached.
    EXPECT_EQ(group->localScale().x, 1.0f);

    icon->ShowAttackInfoWithDelay(false, 0.5f);
    // Ten frames of 0.03 s are 0.3 s, before the 0.5 s delay; the next ten reach 0.6 s, after it.
    RunFrames(10, 0.03);
    EXPECT_TRUE(icon->AttackInfo->activeSelf()) << "not before the delay";
    RunFrames(10, 0.03);
    EXPECT_FALSE(icon->AttackInfo->activeSelf());
    icon->ShowAttackInfoWithDelay(true, 0);
    // With a delay of 0 the change is looked for after one frame, not straight after the call.
    Frame();
    EXPECT_TRUE(icon->AttackInfo->activeSelf());

    icon->PassiveOn();
    Frame();
    engine::GameObject* burst = icon->changeNumObj;
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->activeSelf());
    // The burst is a child of the rest mark, so it moves with it.
    EXPECT_EQ(burst->transform()->parent(), icon->ItemRestMark->transform());
    // A second passive must reuse the stored object; making a new one each time would pile up
    // bursts under the mark.
    icon->PassiveOn();
    Frame();
    EXPECT_EQ(icon->changeNumObj, burst) << "made once, shown again";
}

}  // namespace
}  // namespace hud_test
