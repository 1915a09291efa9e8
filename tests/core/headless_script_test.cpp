#include <gtest/gtest.h>

#include "core/HeadlessScript.h"
#include "engine/ui/ToolkitFixture.h"

namespace {

using engine::ui::Build;
using engine::ui::EventDelegate;

class HeadlessScriptTest : public ToolkitTest {
protected:
    // Runs frames with a look of the script before each, as the client's loop does.
    int Play(HeadlessScript& script, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (script.Tick()) return i;
            Frame();
        }
        return -1;
    }
};

TEST_F(HeadlessScriptTest, ClicksAButtonOnceItHasSettledAndStopsAtTheGoal) {
    engine::GameObject* popup = Build::Child(rootObject_, "UIClausePopup");
    popup->SetActive(false);
    int agreed = 0, started = 0;
    Build::Button(popup, "OkBtn", "OK")->onClick.push_back(EventDelegate([&agreed] { ++agreed; }));
    engine::GameObject* title = Build::Child(rootObject_, "UITitle");
    Build::Button(title, "TouchStart")->onClick.push_back(EventDelegate([&started] { ++started; }));
    title->SetActive(false);

    HeadlessScript::Script s;
    s.name = "t";
    s.rules = {{"agree", {"UIClausePopup/Missing", "UIClausePopup/OkBtn"}, 1},
               {"start", {"UITitle/TouchStart"}, 2}};
    s.goal = [&started] { return started >= 2; };
    HeadlessScript script(std::move(s));

    // Nothing shows: nothing is clicked, whatever the number of looks.
    EXPECT_EQ(Play(script, 10), -1);
    EXPECT_EQ(agreed, 0);

    popup->SetActive(true);
    for (int i = 1; i < HeadlessScript::kSettleFrames; ++i) script.Tick();
    EXPECT_EQ(agreed, 0) << "a screen still opening is not touched";
    script.Tick();
    EXPECT_EQ(agreed, 1);
    EXPECT_EQ(Play(script, 10), -1);
    EXPECT_EQ(agreed, 1) << "a rule fires its count of times only";

    popup->SetActive(false);  // closed by its answer
    title->SetActive(true);
    EXPECT_GE(Play(script, 20), 0);
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(script.reached());
    EXPECT_EQ(script.firedCounts(), (std::vector<int32_t>{1, 2}));
}

TEST_F(HeadlessScriptTest, AnInactiveParentHidesItsButtons) {
    engine::GameObject* outer = Build::Child(rootObject_, "Outer");
    Build::Button(Build::Child(outer, "UITitle"), "TouchStart");
    outer->SetActive(false);
    EXPECT_EQ(engine::ui::UIDriver::FindShowing("UITitle/TouchStart"), nullptr);
    outer->SetActive(true);
    EXPECT_NE(engine::ui::UIDriver::FindShowing("UITitle/TouchStart"), nullptr);
    EXPECT_EQ(engine::ui::UIDriver::FindShowing("UITitle/Nothing"), nullptr);
}

TEST(HeadlessScriptBuiltIn, KnowsItsScriptsOnly) {
    EXPECT_TRUE(HeadlessScript::BuiltIn("guest-login"));
    EXPECT_FALSE(HeadlessScript::BuiltIn("Guest-Login"));
}

}  // namespace
