/*
 * Drives the toggle bars, the count chooser, the colour slider and the held button through
 * simulated clicks, slider values and presses, and checks what they report. One listener object
 * takes the reports of the bars and of the held button as short strings, whose prefix tells which
 * widget spoke. Where a component needs its fields at start-up, the test switches its object off,
 * adds and fills the component, and switches the object on again. Most checks run after a frame,
 * because toggles take up their starting values only when they start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NamedCalls.h"
#include "ui/widgets/SliderBtnComponent.h"
#include "ui/widgets/ToggleSetComponent.h"
#include "ui/widgets/UIButtonMessage4.h"
#include "ui/widgets/UITotalToggle.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace {

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UIDriver;
using engine::ui::UIToggle;
using Key = UITotalToggle::TotalToggleKey;

// A screen that hears every bar.
class Listener : public engine::MonoBehaviour,
                 public ToggleSetComponent::EventDelegate,
                 public UITotalToggle::ToggleEventDelegate,
                 public UIOneTotalToggle::ToggleEventDelegate {
public:
    // Reports in order of arrival, as a prefix and a number. For the filter bars the number is the
    // enum value of the key, so renumbering a key breaks the expected strings.
    std::vector<std::string> heard;
    int32_t repeats = 0;
    void OnClick_Toggle(ToggleSetComponent*, int32_t index) override {
        heard.push_back("tab" + std::to_string(index));
    }
    void OnValueChangeTotalToggle(Key key, UITotalToggle*) override {
        heard.push_back("total" + std::to_string(static_cast<int>(key)));
    }
    void OnValueChangeSubToggle(UITotalToggle::SubToggleKey key, UITotalToggle*) override {
        heard.push_back("sub" + std::to_string(static_cast<int>(key)));
    }
    // Differs from the other total-toggle report only in its last parameter type; the prefix "one"
    // keeps the two apart in the record.
    void OnValueChangeTotalToggle(Key key, UIOneTotalToggle*) override {
        heard.push_back("one" + std::to_string(static_cast<int>(key)));
    }
    // Reached by its name as a string rather than through an interface, which is why it is
    // registered below the class. It records the sender's name to show that the sender is set
    // while the message is being delivered.
    void Repeat() {
        ++repeats;
        heard.push_back(UIButtonMessage4::sender() ? UIButtonMessage4::sender()->name() : "none");
    }
};
TOV_REGISTER_CALL(Listener, Repeat);

class TogglesTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        listener = Build::Child(rootObject_, "Screen")->AddComponent<Listener>();
    }
    // A toggle with a caption label inside the first object of its activate list.
    UIToggle* MakeToggle(GameObject* parent, const std::string& name, bool on, float x) {
        // Group 0 leaves the toggles independent of each other, so any switching between them in
        // these tests is the work of the bar.
        UIToggle* t = Build::Toggle(parent, name, 0, on);
        t->transform()->set_localPosition({x, 0, 0});
        auto* objects = t->gameObject()->AddComponent<engine::ui::UIToggledObjects>();
        auto* onPart = Build::Child(t, "On");
        // The caption exists in both the on and the off part, because only one of them shows at a
        // time and the bars must find or change the text in either.
        Build::Label(onPart, "Caption", name);
        auto* offPart = Build::Child(t, "Off");
        Build::Label(offPart, "Caption", name);
        objects->activate = {onPart};
        objects->deactivate = {offPart};
        return t;
    }
    std::vector<bool> States(const std::vector<UIToggle*>& ts) {
        std::vector<bool> out;
        for (auto* t : ts) out.push_back(t->value());
        return out;
    }
    Listener* listener = nullptr;
};

TEST_F(TogglesTest, TabsReportTheirIndexUnlessTheirButtonsHaveCallbacks) {
    auto* bar = Build::Child(rootObject_, "Tabs");
    std::vector<UIToggle*> tabs;
    for (int i = 0; i < 3; ++i) tabs.push_back(Build::Toggle(bar, "t" + std::to_string(i), 1, i == 0));
    for (int i = 0; i < 3; ++i)
        tabs[static_cast<size_t>(i)]->transform()->set_localPosition({i * 100.0f, 0, 0});
    bool own = false;
    // Added before the bar starts, so the bar finds a callback already there and leaves this
    // button alone. That is why no "tab2" is heard.
    tabs[2]->GetComponent<engine::ui::UIButton>()->onClick.push_back([&] { own = true; });
    auto* set = bar->AddComponent<ToggleSetComponent>();
    // The list is filled after AddComponent, so the bar can hook up its tabs only in the frame
    // that follows.
    for (auto* t : tabs) set->Toggles.emplace_back(t);
    set->EV = listener;
    Frame();
    UIDriver::Click(tabs[1]->gameObject());
    UIDriver::Click(tabs[2]->gameObject());
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"tab1"}));
    EXPECT_TRUE(own);
    set->OnToggle(0);
    EXPECT_TRUE(tabs[0]->value());
    // An index beyond the three tabs is ignored.
    set->OnToggle(7);  // nothing
}

TEST_F(TogglesTest, TheAllToggleRuleOfFilterGroups) {
    auto* barObject = Build::Child(rootObject_, "Filters");
    std::vector<UIToggle*> job = {MakeToggle(barObject, "All", true, 0),
                                  MakeToggle(barObject, "Warrior", false, 100),
                                  MakeToggle(barObject, "Mage", false, 200)};
    std::vector<UIToggle*> sort = {MakeToggle(barObject, "Asc", true, 400),
                                   MakeToggle(barObject, "Desc", false, 500)};
    // Awake waits while the object is inactive, so the bar wakes with its lists and listener
    // already in place.
    barObject->SetActive(false);
    auto* bar = barObject->AddComponent<UITotalToggle>();
    bar->TotalToggles = {{Key::Job, {job[0], job[1], job[2]}}};
    bar->SubToggles = {{UITotalToggle::SubToggleKey::Have, {sort[0], sort[1]}}};
    bar->ToggleEventDelegate_ = listener;
    barObject->SetActive(true);
    Frame();

    UIDriver::Click(job[1]->gameObject());  // a filter: the all-toggle goes off
    EXPECT_EQ(States(job), (std::vector<bool>{false, true, false}));
    UIDriver::Click(job[2]->gameObject());
    EXPECT_EQ(States(job), (std::vector<bool>{false, true, true}));
    // These filters can be on together, so the result is a list of indexes; the all-toggle is
    // index 0.
    EXPECT_EQ(bar->GetTotalToggleIndex(Key::Job), (std::vector<int32_t>{1, 2}));
    UIDriver::Click(job[0]->gameObject());  // the all-toggle clears both filters
    EXPECT_EQ(States(job), (std::vector<bool>{true, false, false}));
    // The first click turns Warrior on and the all-toggle off. The second leaves no filter on, and
    // the rule does not allow an empty selection.
    UIDriver::Click(job[1]->gameObject());
    UIDriver::Click(job[1]->gameObject());  // the last filter off: the all-toggle returns
    EXPECT_EQ(States(job), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(listener->heard.back(), "total1");

    UIDriver::Click(sort[1]->gameObject());
    // The sub toggles behave as a radio pair although they were built without a group: the bar
    // turns the other one off.
    EXPECT_EQ(States(sort), (std::vector<bool>{false, true}));
    EXPECT_EQ(listener->heard.back(), "sub1");
    EXPECT_EQ(bar->GetSubToggleIndex(UITotalToggle::SubToggleKey::Have), 1);
    // A key without toggles also answers 0, the same as the first toggle being on; only the logged
    // error tells the two apart.
    EXPECT_EQ(bar->GetSubToggleIndex(UITotalToggle::SubToggleKey::Ascending), 0);
    EXPECT_TRUE(Logged(engine::LogType::Error, "[SubToggle] Value is null, key : Ascending"));
    EXPECT_EQ(bar->GetToggleInLabel(Key::Job, 2, true)->text(), "Mage");
    EXPECT_EQ(bar->GetToggleInLabel(Key::Rarity, 0, true), nullptr);
    // A sort toggle is in none of the total lists, and the lookup then falls back to Rarity.
    EXPECT_EQ(bar->GetTotalToggleKey(sort[0]), Key::Rarity);
}

TEST_F(TogglesTest, BeforeTheyStartTheRuleSetsStartingValues) {
    auto* barObject = Build::Child(rootObject_, "Filters");
    std::vector<UIToggle*> rarity = {MakeToggle(barObject, "All", false, 0),
                                     MakeToggle(barObject, "Hero", false, 100)};
    auto* bar = barObject->AddComponent<UITotalToggle>();
    bar->TotalToggles = {{Key::Rarity, {rarity[0], rarity[1]}}};
    // No frame has run yet, so the toggles have not started. With no filter on, the rule picks the
    // all-toggle and writes its starting value, which becomes the live value in the next frame.
    bar->ClickTotalToggleUI(rarity[1]);
    EXPECT_TRUE(rarity[0]->startsActive);
    Frame();
    EXPECT_TRUE(rarity[0]->value());
}

TEST_F(TogglesTest, TheOneBarCopiesTheCaptionIntoItsMainLabels) {
    auto* barObject = Build::Child(rootObject_, "Filter");
    std::vector<UIToggle*> all = {MakeToggle(barObject, "Every", true, 0),
                                  MakeToggle(barObject, "Rare", false, 100)};
    auto* main = Build::Label(rootObject_, "Main", "");
    barObject->SetActive(false);
    auto* bar = barObject->AddComponent<UIOneTotalToggle>();
    bar->toggles = {{Key::All, {all[0], all[1]}}};
    bar->label_Main = {main};
    bar->ToggleEventDelegate_ = listener;
    barObject->SetActive(true);
    Frame();
    // Copies the caption of the toggle that is on at the start, since no click has yet filled the
    // main label.
    bar->SetActiveToggleLabelInit();
    EXPECT_EQ(main->text(), "Every");
    UIDriver::Click(all[1]->gameObject());
    EXPECT_EQ(main->text(), "Rare");
    EXPECT_EQ(listener->heard.back(), "one3");
    // Both toggles are on after the click, and the index returned is that of the first one on.
    EXPECT_EQ(bar->GetTotalToggleIndex(Key::All), 0);  // the bar switches nothing off itself
    EXPECT_EQ(bar->GetTotalToggleIndex(Key::Job), -1);
    bar->SetTotalToggleLabelText(Key::All, 1, "Rare (12)");
    // The toggle is on, so this reads the hidden part: the new text is written to both states, not
    // just the visible one.
    EXPECT_EQ(UIDriver::LabelText(all[1]->gameObject(), "Off/Caption"), "Rare (12)");
}

TEST_F(TogglesTest, TheCountChooserStaysWithinItsBounds) {
    auto* go = Build::Child(rootObject_, "Chooser");
    go->SetActive(false);
    auto* chooser = go->AddComponent<SliderBtnComponent>();
    chooser->Slider = Build::Slider(go, "Slider");
    chooser->addButton = Build::Button(go, "Plus");
    chooser->minusButton = Build::Button(go, "Minus");
    go->SetActive(true);
    int changes = 0;
    // Here 10 is the upper and 1 the lower bound, and the slider shows count / maximum: 1 / 10 =
    // 0.1.
    chooser->InitSlider([&] { ++changes; }, 10, 1, false, true);
    EXPECT_EQ(chooser->SelectCount(), 1);
    EXPECT_NEAR(chooser->Slider->value(), 0.1f, 1e-6f);
    chooser->Slider->set_value(0.0f);  // dragged to the left end
    EXPECT_EQ(chooser->SelectCount(), 1);
    // The lower bound is pushed back into the slider as well, so the handle does not stay at 0
    // while the count says 1.
    EXPECT_NEAR(chooser->Slider->value(), 0.1f, 1e-6f);
    chooser->Slider->set_value(0.55f);  // snaps to 0.5 or 0.6; the count follows the slider
    // 0.55 lies halfway between two steps, so the expected count is worked out from where the
    // slider ended up. Adding 0.5 before the cast rounds to the nearest whole: 0.6 gives 6.5 and
    // so 6.
    EXPECT_EQ(chooser->SelectCount(), static_cast<int32_t>(chooser->Slider->value() * 10.0f + 0.5f));
    chooser->SetSelectCount(10);
    chooser->OnClick_AddButton();
    EXPECT_EQ(chooser->SelectCount(), 10);
    chooser->SetSelectCount(1);
    chooser->onClick_MinusButton();
    EXPECT_EQ(chooser->SelectCount(), 1);
    EXPECT_GT(changes, 0);

    chooser->SetSelectCount(8);
    chooser->ChangeMaxMinCount(5, 1);
    // Lowering the maximum to 5 cuts the selected 8 to 5, and 5 / 5 puts the slider at its right
    // end.
    EXPECT_EQ(chooser->SelectCount(), 5);
    EXPECT_FLOAT_EQ(chooser->Slider->value(), 1.0f);
    chooser->ChangeMaxMinCount(0, 0);
    // A maximum of 0 must give a plain 0 and not the result of 0 / 0.
    EXPECT_EQ(chooser->Slider->value(), 0.0f);
}

TEST_F(TogglesTest, TheColourSliderTakesTheFirstColourBelowItsShare) {
    auto* go = Build::Child(rootObject_, "Tint");
    go->SetActive(false);
    auto* tint = go->AddComponent<SliderColorComponent>();
    tint->Slider = Build::Slider(go, "Slider");
    tint->Sprite = Build::Sprite(go, "Sprite");
    tint->SetColors = {engine::Color::red(), engine::Color::green()};
    go->SetActive(true);
    // Two colours split the slider into shares ending at 0.5 and 1. 0.2 is below the first; 0.5 is
    // not below 0.5, so it falls to the second.
    tint->Slider->set_value(0.2f);
    EXPECT_EQ(tint->Sprite->color(), engine::Color::red());
    tint->Slider->set_value(0.5f);
    EXPECT_EQ(tint->Sprite->color(), engine::Color::green());
}

TEST_F(TogglesTest, AHeldButtonRepeatsAfterOneSecond) {
    auto* button = Build::Button(rootObject_, "Hold");
    auto* hold = button->gameObject()->AddComponent<UIButtonMessage4>();
    hold->trigger = engine::ui::UIButtonMessage::Trigger::OnPress;
    hold->target1 = listener->gameObject();
    hold->functionName1 = "Repeat";
    const engine::Vector2 at = UIDriver::ScreenPointOf(button->gameObject());

    engine::ui::UICamera::ProcessPress(0, at);
    RunFrames(45);  // 0.9 s: still within the delay
    engine::ui::UICamera::ProcessRelease(0, at);
    EXPECT_EQ(listener->repeats, 0);

    engine::ui::UICamera::ProcessPress(0, at);
    // 50 frames of 20 ms make exactly one second, which is not yet past the delay. Had the 0.9 s
    // of the first press been kept, messages would have come by now.
    RunFrames(50);  // the delay starts again on the new press
    EXPECT_EQ(listener->repeats, 0);
    RunFrames(40);  // then a message every four 20 ms frames
    // 40 frames / 4 gives 10 messages; 9 is accepted because the timers add up fractions of a
    // second.
    EXPECT_GE(listener->repeats, 9);
    EXPECT_LE(listener->repeats, 10);
    EXPECT_EQ(listener->heard.back(), "Hold");
    // Two frames are half a repeat interval, so the repeat timer stands above zero at the release.
    RunFrames(2);
    engine::ui::UICamera::ProcessRelease(0, at);
    EXPECT_FLOAT_EQ(hold->_Curtime, 0.0f);
    EXPECT_GT(hold->_UpdataCurtime, 0.0f);  // the repeat timer carries over

    hold->isFirstApply = true;
    const int32_t before = listener->repeats;
    engine::ui::UICamera::ProcessPress(0, at);
    // With isFirstApply the message goes out on the press itself, before any frame runs.
    EXPECT_EQ(listener->repeats, before + 1);
    engine::ui::UICamera::ProcessRelease(0, at);
}

}  // namespace
