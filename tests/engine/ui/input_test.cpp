/*
 * Checks the path from injected text, keys, touches and mouse to the Input state and on to the
 * widgets. Injected events wait until a frame runs, so each test alternates between injecting,
 * running frames and reading the result. UIInput is also driven directly through set_value, Insert
 * and UIDriver::Type, where no frame is needed.
 */
#include "engine/Input.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ToolkitFixture.h"

namespace engine::ui {
namespace {

using InputTest = ToolkitTest;

const char* const kEmoji = "\xF0\x9F\x98\x80";  // U+1F600: two UTF-16 code units

TEST_F(InputTest, CharacterLimitCountsUtf16UnitsAndNeverSplitsAPair) {
    UIInput* input = Build::Input(rootObject_, "Name");
    input->characterLimit = 5;
    input->set_value(std::string("abcd") + kEmoji);  // 6 units: the emoji does not fit whole
    EXPECT_EQ(input->value(), "abcd");
    // Emptied first, so that the typed text has all 5 units to itself.
    input->set_value("");
    ASSERT_TRUE(UIDriver::Type(input, std::string("ab") + kEmoji + "cdef"));
    EXPECT_EQ(input->value(), std::string("ab") + kEmoji + "c");  // 2 + 2 + 1 units
    // The cursor counts UTF-16 units: the text is 4 characters and 7 UTF-8 bytes, but 2 + 2 + 1 =
    // 5 units.
    EXPECT_EQ(input->cursorPosition(), 5);
    input->Insert("\b");  // deletes one character, not half a pair
    input->Insert("\b");
    EXPECT_EQ(input->value(), "ab");
    input->Insert(kEmoji);
    input->Insert(kEmoji);  // 2 + 2 + 2 > 5
    EXPECT_EQ(input->value(), std::string("ab") + kEmoji);
}

TEST_F(InputTest, FocusTypingThroughTheFrameAndSubmit) {
    UIInput* input = Build::Input(rootObject_, "Chat");
    input->set_defaultText("Say something");
    Frame();
    EXPECT_EQ(input->label->text(), "Say something");
    int changes = 0;
    std::string submitted;
    input->onChange.push_back(EventDelegate([&changes] { ++changes; }));
    // UIInput::current() is read inside the callback, where it names the input being submitted.
    input->onSubmit.push_back(EventDelegate([&submitted] { submitted = UIInput::current()->value(); }));
    EXPECT_TRUE(UIDriver::Click(input->gameObject()));
    EXPECT_TRUE(input->isSelected());
    EXPECT_EQ(UIInput::selection(), input);
    Input::InjectText("hi\n");
    Frame();
    // The newline submits and is not stored. Both letters arrive in one frame and give a single
    // change notice.
    EXPECT_EQ(input->value(), "hi");
    EXPECT_EQ(submitted, "hi");
    EXPECT_EQ(changes, 1);
    // Pressing elsewhere takes the focus away; typed text then goes nowhere.
    UIDriver::ClickAt(ScreenAt(500, 300));
    EXPECT_FALSE(input->isSelected());
    Input::InjectText("x");
    Frame();
    EXPECT_EQ(input->value(), "hi");

    input->validation = UIInput::Validation::Integer;
    input->set_value("-12a3-");
    // The letter is dropped, and a minus is kept only at the front.
    EXPECT_EQ(input->value(), "-123");
    input->inputType = UIInput::InputType::Password;
    input->set_value("abc");
    EXPECT_EQ(input->value(), "");  // letters are not integers
    // The validation has to go before "abc" is set again; otherwise the value would stay empty and
    // there would be nothing to mask.
    input->validation = UIInput::Validation::None;
    input->set_value("abc");
    EXPECT_EQ(input->label->text(), "***");
}

TEST_F(InputTest, InjectedInputTakesEffectFrameByFrame) {
    Input::InjectTouch(0, TouchPhase::Began, {10.0f, 20.0f});
    Input::InjectTouch(0, TouchPhase::Ended, {12.0f, 20.0f});
    Input::InjectKeyPress(KeyCode::Escape);
    EXPECT_EQ(Input::touchCount(), 0);  // nothing before the next frame
    // Both phases of touch 0 were queued together, yet a frame takes one phase: Began now, Ended
    // in the next frame, no touch in the third. The key press is spread the same way, as down and
    // then up.
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The movement since the frame before: from (10, 20) to (12, 20).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(2.0f, 0.0f));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    UIDriver::PressBack();
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, RealTouchesReachButtonsThroughTheEventCamera) {
    UIButton* b = Build::Button(rootObject_, "B", "OK");
    int clicks = 0;
    b->onClick.push_back(EventDelegate([&clicks] { ++clicks; }));
    Input::InjectTouch(0, TouchPhase::Began, ScreenAt(0, 0));
    Input::InjectTouch(0, TouchPhase::Ended, ScreenAt(3, 0));
    // Began and Ended need a frame each before the click can be complete. The 3 units of movement
    // between them still count as a click.
    RunFrames(3);
    EXPECT_EQ(clicks, 1);
    // The mouse, as on a desktop.
    Input::InjectMousePosition(ScreenAt(0, 0));
    Input::InjectMouseButton(0, true);
    // A frame after each change lets the press be seen before the release.
    Frame();
    Input::InjectMouseButton(0, false);
    Frame();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace engine::ui
