// The floating unit icon: its figures, its state icons and its speech balloon.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "battle/hud/UIAutoBattle.h"
#include "battle/hud/UIBattleUnitStat.h"
#include "battle/hud/UI_Icon_Char.h"
#include "battle/rules/BattleUnitInfo.h"
#include "engine/ui/UILabel.h"

namespace hud_test {
namespace {

using namespace battle_client_test;
namespace Skill = BattleCommon::Skill;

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
    battle.GameStart(WithAreas(SmallStage()));
    GameLogic_Client& c = *battle.Client();
    const auto mine = c.BattleInfoClient->GetUnits(c.MyTeamIndex());
    BattleCommon::BattleUnitInfo* unit = mine[0];
    UIAutoBattle::SetActive(true);
    UIAutoBattle::GetInst()->Initialize(mine, {});

    icon->UpdateHP(10, false, true);
    EXPECT_EQ(icon->HP, 0) << "no unit yet: nothing";
    engine::GameObject* node = engine::GameObject::Create("Unit");
    icon->SetUnitModel(node, unit);
    icon->UpdateHP(-5, false, false);
    EXPECT_EQ(icon->HP, 0);
    EXPECT_EQ(icon->HPLabel->StatLabel->text(), "0");
    EXPECT_TRUE(UIAutoBattle::GetInst()->list[0]->dead);
}

TEST_F(IconTest, StateIconsBySideWithShieldCountsAndIgnition) {
    engine::GameObject* shield = icon->AddAbState(7, "Icon_DefenseMode", 3, Skill::AddOption::Shield);
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(icon->DictDefenceBuff.count(7), 1u);
    auto* item = shield->GetComponent<UIListItem_AttackBuff>();
    EXPECT_EQ(item->labelFont->text(), "3");
    EXPECT_TRUE(item->labelFont->gameObject()->activeSelf());
    icon->UpdateAbStateCount(7, 2);
    EXPECT_EQ(item->labelFont->text(), "2");

    ClearLogs();
    EXPECT_EQ(icon->AddAbState(7, "Icon_DefenseMode", 1, Skill::AddOption::Shield), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "[AddAbState] icon already key, abid : 7"));

    engine::GameObject* burn = icon->AddAbState(8, "Icon_AttackBurn", 0, Skill::AddOption::None);
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(icon->DictAttackBuff.count(8), 1u);
    auto* burnItem = burn->GetComponent<UIListItem_AttackBuff>();
    EXPECT_FALSE(burnItem->texIcon->activeSelf()) << "the ignition effect plays first";
    EXPECT_FALSE(burnItem->labelFont->gameObject()->activeSelf());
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
    icon->BalloonWord->transform()->set_localPosition({0, 0, 0});
    for (const auto& k : cases) {
        icon->UnitSay("hello", k.block, 1.0f);
        const engine::Vector3 p = icon->BalloonWord->transform()->localPosition();
        EXPECT_EQ(p.x, k.at.x) << k.block;
        EXPECT_EQ(p.y, k.at.y) << k.block;
    }
    EXPECT_TRUE(icon->BalloonObj->activeSelf());
    RunFrames(55, 0.02);
    EXPECT_FALSE(icon->BalloonObj->activeSelf());
}

}  // namespace
}  // namespace hud_test
