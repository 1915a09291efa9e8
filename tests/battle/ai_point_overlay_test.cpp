// The AI point overlay: built only with the AI log switch, one label per block, the texts and
// colours of the AI's marks.
#include <gtest/gtest.h>

#include "base/BaseLog.h"
#include "battle/client/UIAiPointOverlay.h"
#include "battle/client/TestMode.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"

namespace ai_point_overlay_test {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// The log sink and the test switches are global, so the destructor puts both back; otherwise a
// switch turned on by one test would be on in the next.
struct OverlayTest : ::testing::Test {
    OverlayTest() {
        base::SetLogSink([](int, std::string_view) {});
    }
    ~OverlayTest() override {
        TestMode::ResetForTests();
        base::SetLogSink({});
        GameObject::Destroy(root);
    }
    GameObject* root = GameObject::Create("CommandPointLabel");
};

TEST_F(OverlayTest, BuiltOnlyWithTheSwitchAndTurningItOnTurnsTheLogOn) {
    UIAiPointOverlay overlay(root);
    overlay.Start();
    // With the switch off, Start builds no labels and the lookup gives null.
    EXPECT_EQ(overlay.Label(1), nullptr);
    overlay.ShowCommandUnit(3);  // no labels: nothing happens
    // Builds the labels for blocks 1 to 25 and also turns on the global AI log switch.
    overlay.TestCommandPointOn();
    EXPECT_TRUE(TestMode::AiCommandLog);
    ASSERT_NE(overlay.Label(25), nullptr);
    EXPECT_EQ(overlay.Label(26), nullptr);
    EXPECT_EQ(overlay.Label(7)->text(), "0");
    EXPECT_EQ(overlay.Label(7)->gameObject()->name(), "UCommand : 7");
    const Vector3 at = overlay.Label(7)->gameObject()->transform()->localPosition();
    EXPECT_EQ(at.x, 200);
    EXPECT_EQ(at.y, 810);

    // Without a root object there is nothing to attach labels to, so turning the overlay on builds
    // none.
    UIAiPointOverlay none(nullptr);
    none.TestCommandPointOn();
    EXPECT_EQ(none.Label(1), nullptr);
}

TEST_F(OverlayTest, MarksTheCandidatesAndTheChoice) {
    UIAiPointOverlay overlay(root);
    overlay.TestCommandPointOn();
    overlay.ShowMoveBlockPoint(0, 1.5f, 8);
    EXPECT_EQ(overlay.Label(8)->text(), "[0]:mv\n1.5");
    EXPECT_EQ(overlay.Label(8)->color(), Color::green());
    // One attack marks two blocks: 8 gets the move tag without points, replacing its earlier text,
    // and 13 the target tag with them.
    overlay.ShowAtkBlockPoint(1, 2.25f, 13, 8, 13);
    EXPECT_EQ(overlay.Label(8)->text(), "[1]:amv");
    EXPECT_EQ(overlay.Label(13)->text(), "[1]:atarget\n2.25");
    EXPECT_EQ(overlay.Label(13)->color(), Color::blue());
    overlay.ShowSkillBlockPoint(2, -1, 4);
    EXPECT_EQ(overlay.Label(4)->text(), "[2]:skill\n-1");
    BattleCommon::BattleBlockInfo* none = nullptr;
    auto move = BattleCommon::AIMoveCommand::MakeCommand(nullptr, none, 3);
    overlay.ShowFinBlockPoint(move.get());  // no block: nothing marked
    // Turning the overlay off leaves the marks standing; ResetBlockPoint is what returns a label
    // to "0" and white.
    overlay.TestCommandPointOff();
    EXPECT_EQ(overlay.Label(4)->text(), "[2]:skill\n-1");
    overlay.ResetBlockPoint();
    EXPECT_EQ(overlay.Label(13)->text(), "0");
    EXPECT_EQ(overlay.Label(13)->color(), Color::white());
}

}  // namespace

}  // namespace ai_point_overlay_test
