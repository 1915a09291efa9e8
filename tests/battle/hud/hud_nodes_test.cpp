// The battle HUD's own nodes: the UI root takes its unit tag and battle nodes when the HUD is
// created, and the AI's point labels are built under their node when it starts with the AI log on.
#include <gtest/gtest.h>

#include "../../ui/UITestSupport.h"
#include "battle/client/UIAiPointOverlay.h"
#include "battle/hud/BattleHudNeighbours.h"
#include "battle/hud/UIHud_Battle.h"
#include "battle/hud/UISkill_Info.h"
#include "battle/rules/BattleAIController.h"
#include "core/CFunc_SceneAnchors.h"
#include "battle/client/TestMode.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UITag.h"

namespace hud_nodes_test {

namespace {

using engine::GameObject;

class BattleHudNodesTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        battle_hud::WireUiNeighbours();
    }
    void TearDown() override {
        TestMode::ResetForTests();
        UIFrameworkTest::TearDown();
    }
    static GameObject* Hud() { return CFunc::Scene.UIHUD.get(); }
    static GameObject* Node(const char* path) {
        engine::Transform* t = Hud() ? Hud()->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(BattleHudNodesTest, TheRootTakesTheHudsTagAndBattleNodesUnlessItHasThemAlready) {
    SceneUI::CreateUIHUD_Battle();
    ASSERT_NE(Hud(), nullptr);
    ASSERT_NE(Node("UITag"), nullptr);
    EXPECT_EQ(ui()->tUITag.get(), Node("UITag"));
    EXPECT_NE(ui()->tUITag->GetComponent<UITag>(), nullptr);
    EXPECT_EQ(ui()->tUIBattle.get(), Node("UIBattle"));
    EXPECT_EQ(CFunc::Scene.UIHUDBattle.get(), Node("UIBattle"));

    // A second HUD leaves the root's nodes as they are.
    GameObject* first = ui()->tUITag.get();
    SceneUI::CreateUIHUD_Battle();
    EXPECT_EQ(ui()->tUITag.get(), first);
    EXPECT_NE(Node("UITag"), first);
}

// The real-time battle has no battle camera node and no turn HUD: a panel of that node still
// hangs in the interface (at the scene root it was drawn at world scale, over the whole screen).
TEST_F(BattleHudNodesTest, APanelOfTheBattleCameraNodeWithoutItHangsUnderTheUiChild) {
    ASSERT_EQ(ui()->tUIBattle.get(), nullptr);
    UISkill_Info* info = UISkill_Info::Inst();
    ASSERT_NE(info, nullptr);
    engine::Transform* parent = info->transform()->parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->gameObject()->name(), "UIChild");
}

TEST_F(BattleHudNodesTest, TheAiPointLabelsAreBuiltAtStartOnlyWithTheAiLogSwitch) {
    for (const bool logOn : {false, true}) {
        SCOPED_TRACE(logOn ? "log on" : "log off");
        TestMode::AiCommandLog = logOn;
        SceneUI::CreateUIHUD_Battle();
        Frame();
        auto* nodes = Hud()->GetComponent<UIHud_Battle>();
        ASSERT_NE(nodes, nullptr);
        ASSERT_NE(nodes->Overlay(), nullptr);
        GameObject* labels = Node("CommandPointLabel");
        ASSERT_EQ(nodes->gCommandPointLabel.get(), labels);
        EXPECT_EQ(labels->transform()->childCount(), logOn ? 25 : 0);
        EXPECT_EQ(nodes->Overlay()->Label(25) != nullptr, logOn);
        engine::Object::DestroyImmediate(Hud());
    }
    // The development shell's switch builds them later on a HUD started without it.
    TestMode::AiCommandLog = false;
    SceneUI::CreateUIHUD_Battle();
    Frame();
    auto* nodes = Hud()->GetComponent<UIHud_Battle>();
    nodes->TestCommandPointOn();
    EXPECT_TRUE(TestMode::AiCommandLog);
    ASSERT_NE(nodes->Overlay()->Label(1), nullptr);
    EXPECT_EQ(nodes->Overlay()->Label(1)->text(), "0");

    // The AI's marks reach the current HUD's labels, and nothing once that HUD is gone.
    UIHud_Battle::AiOverlay().ShowCommandUnit(3);
    EXPECT_EQ(nodes->Overlay()->Label(3)->text(), "check Unit");
    engine::Object::DestroyImmediate(Hud());
    UIHud_Battle::AiOverlay().ShowCommandUnit(3);
    UIHud_Battle::AiOverlay().ResetBlockPoint();
}

}  // namespace

}  // namespace hud_nodes_test
