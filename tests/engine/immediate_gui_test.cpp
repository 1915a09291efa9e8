#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ImmediateGui.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

namespace immediate_gui_test {

namespace {

using engine::GuiCommand;
using engine::ImmediateGui;

class Overlay : public engine::MonoBehaviour {
public:
    int clicks = 0;
    void Awake() override {
        ImmediateGui::AddDrawer(this, [this] {
            ImmediateGui::set_depth(-5);
            ImmediateGui::Label({10, 10, 100, 20}, "fps");
            if (ImmediateGui::Button({0, 0, 50, 50}, "go")) ++clicks;
        });
    }
};

class ImmediateGuiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ImmediateGui::ResetForTests();
        engine::Input::ResetForTests();
        engine::Screen::ResetForTests();
    }
};

TEST_F(ImmediateGuiTest, EachFrameRecordsTheDrawersCommands) {
    auto* go = engine::GameObject::Create("Overlay");
    go->AddComponent<Overlay>();
    Frame();
    auto cmds = ImmediateGui::Commands();
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].kind, GuiCommand::Kind::Label);
    EXPECT_EQ(cmds[0].text, "fps");
    EXPECT_EQ(cmds[0].depth, -5);
    EXPECT_EQ(cmds[1].kind, GuiCommand::Kind::Button);
    Frame();
    EXPECT_EQ(ImmediateGui::Commands().size(), 2u);  // a new frame replaces, not appends
    EXPECT_EQ(ImmediateGui::commandFrame(), engine::Time::frameCount());
}

TEST_F(ImmediateGuiTest, ADisabledOrDestroyedOwnerDrawsNothing) {
    auto* go = engine::GameObject::Create("Overlay");
    auto* overlay = go->AddComponent<Overlay>();
    overlay->set_enabled(false);
    Frame();
    EXPECT_TRUE(ImmediateGui::Commands().empty());
    overlay->set_enabled(true);
    Frame();
    EXPECT_EQ(ImmediateGui::Commands().size(), 2u);
    engine::Object::Destroy(go);
    Frame();
    Frame();
    EXPECT_NE(ImmediateGui::commandFrame(), engine::Time::frameCount());
}

TEST_F(ImmediateGuiTest, AButtonAnswersAClickInsideItFromTheTopLeft) {
    auto* overlay = engine::GameObject::Create("Overlay")->AddComponent<Overlay>();
    // Mouse coordinates count from the bottom-left: y = height - 10 is 10 pixels from the top.
    engine::Input::InjectMousePosition({20.0f, static_cast<float>(engine::Screen::height()) - 10.0f});
    engine::Input::InjectMouseButton(0, true);
    Frame();
    EXPECT_EQ(overlay->clicks, 1);
    engine::Input::InjectMouseButton(0, false);
    engine::Input::InjectMousePosition({20.0f, 10.0f});
    engine::Input::InjectMouseButton(0, true);
    Frame();
    Frame();
    EXPECT_EQ(overlay->clicks, 1);
}

}  // namespace

}  // namespace immediate_gui_test
