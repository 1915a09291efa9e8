/*
 * Checks how a click on a UIToggle changes its value, and how that reaches the rest of its group,
 * its sprite, its callbacks and the objects tied to it. Each test builds its toggles and runs a
 * frame so that the starting values are applied. It then clicks through UIDriver and reads the
 * result without another frame, so the effects must be complete when Click returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ToolkitFixture.h"

namespace engine::ui {
namespace {

using ToggleTest = ToolkitTest;

TEST_F(ToggleTest, GroupIsExclusiveAndCannotBeEmptiedByClicks) {
    std::vector<UIToggle*> tabs;
    for (int i = 0; i < 3; ++i) {
        UIToggle* t = Build::Toggle(rootObject_, "Tab" + std::to_string(i), 7, i == 0);
        // Spaced apart so that the tabs do not lie on top of each other and a click reaches the
        // one meant.
        t->transform()->set_localPosition({i * 100.0f, 0.0f, 0.0f});
        tabs.push_back(t);
    }
    EXPECT_TRUE(tabs[0]->value());  // startsActive before Start
    Frame();                        // Start applies the starting values
    EXPECT_EQ(UIToggle::GetActiveToggle(7), tabs[0]);

    // The callbacks are added after the first frame, so applying the starting values is not
    // counted.
    int changes = 0;
    UIToggle* changed = nullptr;
    for (UIToggle* t : tabs) {
        t->onChange.push_back(EventDelegate([&changes, &changed] {
            ++changes;
            // Both the tab going off and the one coming on call this; the test on value() keeps
            // only the latter. Tab 1 was off and stays off, so it sends nothing.
            if (UIToggle::current()->value()) changed = UIToggle::current();
        }));
    }
    UIDriver::Click(tabs[2]->gameObject());
    EXPECT_FALSE(tabs[0]->value());
    EXPECT_TRUE(tabs[2]->value());
    EXPECT_EQ(changes, 2);  // one off, one on
    EXPECT_EQ(changed, tabs[2]);
    EXPECT_EQ(tabs[0]->activeSprite->alpha(), 0.0f);
    EXPECT_EQ(tabs[2]->activeSprite->alpha(), 1.0f);

    // Clicking the active tab again does not leave the group empty.
    UIDriver::Click(tabs[2]->gameObject());
    EXPECT_TRUE(tabs[2]->value());
    EXPECT_EQ(changes, 2);
    // Code may still switch it off directly.
    tabs[2]->Set(false);
    EXPECT_EQ(UIToggle::GetActiveToggle(7), nullptr);
}

TEST_F(ToggleTest, OptionCanBeNoneAndUngroupedToggles) {
    UIToggle* a = Build::Toggle(rootObject_, "A", 3, true);
    // Lets a click switch off the only active toggle of group 3, which the default refuses.
    a->optionCanBeNone = true;
    UIToggle* check = Build::Toggle(rootObject_, "Check", 0, false);
    check->transform()->set_localPosition({200.0f, 0.0f, 0.0f});
    Frame();
    UIDriver::Click(a->gameObject());
    EXPECT_FALSE(a->value());
    // Group 0 means no group, so clicks switch this one on and off freely.
    UIDriver::Click(check->gameObject());
    EXPECT_TRUE(check->value());
    UIDriver::Click(check->gameObject());
    EXPECT_FALSE(check->value());
}

TEST_F(ToggleTest, ToggledObjectsFollowTheValueAndTheButtonSeesTheNewValue) {
    UIToggle* t = Build::Toggle(rootObject_, "T", 0, false);
    GameObject* on = Build::Child(rootObject_, "ShownWhenOn");
    GameObject* off = Build::Child(rootObject_, "ShownWhenOff");
    auto* objs = t->gameObject()->AddComponent<UIToggledObjects>();
    objs->activate.emplace_back(on);
    objs->deactivate.emplace_back(off);
    Frame();
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    bool seen = false;
    auto* button = t->GetComponent<UIButton>();
    button->onClick.push_back(EventDelegate([&seen, button] {
        // True only if the toggle has taken its new value before the button's onClick runs.
        seen = UIButton::current() == button && button->GetComponent<UIToggle>()->value();
    }));
    UIDriver::Click(t->gameObject());
    EXPECT_TRUE(seen);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
}

}  // namespace
}  // namespace engine::ui
