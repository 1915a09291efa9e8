/*
 * Checks the widgets that show numbers: rows of digit sprites, bars and labels that roll towards a
 * value, and a cooldown display. The digit tests build a row of slots, let one frame pass for
 * setup, then compare the names and positions of the active sprites. The rolling tests start a
 * roll and step frames of known length, so that each intermediate value can be calculated by hand.
 * The cooldown test passes time straight to the widget instead of running frames. The tests for
 * the number list, the sliders and the cooldown share the rolling fixture but build their own
 * objects.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "enums/UiEnums.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "ui/widgets/CoolTimeComponent.h"
#include "ui/widgets/RollingComponent.h"
#include "ui/widgets/UIImageNumberFont.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace number_widgets_test {

namespace {

using engine::ui::Build;
using engine::ui::UISprite;

class NumberWidgetsTest : public WidgetTest {
protected:
    // A digit row of `slots` sprites 32 wide (with the default gap of −2, cells of 30).
    template <class Font = UIImageNumberFont>
    Font* MakeFont(int slots, int32_t maxNumber = 999999) {
        // The sprites must exist before the frame below runs, since that is when the row is
        // collected from the children. With zero slots the font simply has an empty row.
        auto* go = Build::Child(rootObject_, "Number");
        for (int i = 0; i < slots; ++i) Build::Sprite(go, "d" + std::to_string(i), "", 32, 40);
        auto* font = go->AddComponent<Font>();
        font->SpriteKey = "num_";
        font->MaxNumber = maxNumber;
        Frame();  // Start collects the slots
        return font;
    }
    // Unused slots are hidden rather than removed, so the active ones, read in slot order, are
    // what the player sees.
    static std::vector<std::string> Shown(const UIImageNumberFont* f) {
        std::vector<std::string> out;
        for (const auto& s : f->spr_Number)
            if (s->gameObject()->activeSelf()) out.push_back(s->spriteName());
        return out;
    }
    // Reads the first n slots whether active or not; the caller passes the number of digits it
    // expects to be in use.
    static std::vector<float> Xs(const UIImageNumberFont* f, int n) {
        std::vector<float> out;
        for (int i = 0; i < n; ++i)
            out.push_back(f->spr_Number[static_cast<size_t>(i)]->transform()->localPosition().x);
        return out;
    }
};

TEST_F(NumberWidgetsTest, DigitsSignsAndCaps) {
    auto* f = MakeFont(4, 5000);
    ASSERT_EQ(f->spr_Number.size(), 4u);
    f->SetNumber(0);
    EXPECT_EQ(Shown(f), (std::vector<std::string>{"num_0"}));
    // A negative number shows its digits alone unless the sign is asked for, while Value() keeps
    // the minus. The third argument of SetNumber asks for the minus sign.
    f->SetNumber(-45);
    EXPECT_EQ(Shown(f), (std::vector<std::string>{"num_4", "num_5"}));
    EXPECT_EQ(f->Value(), -45);
    f->SetNumber(-45, false, true);
    EXPECT_EQ(Shown(f), (std::vector<std::string>{"num_Minus", "num_4", "num_5"}));
    // The cap applies before the digits are split: 123456 has six digits and would not fit four
    // slots, but the capped 5000 does.
    f->SetNumber(123456);  // above MaxNumber
    EXPECT_EQ(Shown(f), (std::vector<std::string>{"num_5", "num_0", "num_0", "num_0"}));
    EXPECT_EQ(f->Value(), 5000);
    // Zero counts as positive here and gets a plus.
    f->SetNumberAutoMark(0);
    EXPECT_EQ(Shown(f), (std::vector<std::string>{"num_Plus", "num_0"}));
    // Every "0" of the sign's name goes, the key's included.
    f->SpriteKey = "font0_";
    // The key "font0_" loses its 0 in the sign's name only. The digit beside it keeps the full
    // key, so the row mixes "font_Minus" with "font0_7".
    f->SetNumberAutoMark(-7);
    EXPECT_EQ(f->spr_Number[0]->spriteName(), "font_Minus");
    EXPECT_EQ(f->spr_Number[1]->spriteName(), "font0_7");
}

TEST_F(NumberWidgetsTest, TooManyDigitsLogsAndKeepsTheDigitsButTheSign) {
    auto* f = MakeFont(3, std::numeric_limits<int32_t>::max());
    f->SetNumber(42);
    // Four digits and a plus need five slots, but there are three. The sign is written to slot 0
    // before the overflow stops the call, so the 4 of the earlier 42 is replaced and its 2 stays
    // in slot 1.
    f->SetNumber(1234, true, false);
    EXPECT_TRUE(Logged(engine::LogType::Error, "[UIImageNumberFont] number overflow, length : 5"));
    EXPECT_EQ(Shown(f), (std::vector<std::string>{"num_Plus", "num_2"}));
    // The smallest long has no positive counterpart: it overflows, it does not crash.
    f->SetNumber(std::numeric_limits<int64_t>::min());
    // 9223372036854775808 has 19 digits. MaxNumber does not catch it, because the cap works on the
    // upper side only.
    EXPECT_TRUE(Logged(engine::LogType::Error, "length : 19"));
    // A row without slots must take the same overflow path instead of writing the sign into a slot
    // that does not exist.
    auto* empty = MakeFont(0);
    empty->SetNumber(7, true, false);
    EXPECT_TRUE(Logged(engine::LogType::Error, "length : 2"));
}

TEST_F(NumberWidgetsTest, LayoutsPlaceTheUsedSlots) {
    auto* f = MakeFont(5);
    struct Case {
        int64_t number;
        UIImageNumberFont::Sort sort;
        std::vector<float> xs;
    };
    // A cell is 30 wide, so a centred row starts at −(n − 1) × 15: four digits start at −45 and
    // two at −15. Left puts the first digit at 0, Right the last one. These multiples of 15 are
    // exact as floats, which allows the plain comparison.
    const std::vector<Case> cases = {
        {123, UIImageNumberFont::Sort::Center, {-30, 0, 30}},
        {1234, UIImageNumberFont::Sort::Center, {-45, -15, 15, 45}},
        {12, UIImageNumberFont::Sort::Center, {-15, 15}},
        {7, UIImageNumberFont::Sort::Center, {0}},
        {123, UIImageNumberFont::Sort::Left, {0, 30, 60}},
        {123, UIImageNumberFont::Sort::Right, {-60, -30, 0}},
    };
    for (const Case& c : cases) {
        f->SetNumber(c.number, false, false, true, c.sort);
        EXPECT_EQ(Xs(f, static_cast<int>(c.xs.size())), c.xs) << c.number;
    }
    // The layout replaces x, keeps y and resets z to 0. The x of −15 also shows that the sort
    // falls back to centre when it is not passed; the Right of the last case would give −30.
    f->spr_Number[0]->transform()->set_localPosition({0, 12, 5});
    f->SetNumber(99);
    EXPECT_EQ(f->spr_Number[0]->transform()->localPosition(), (engine::Vector3{-15, 12, 0}));
}

TEST_F(NumberWidgetsTest, ColoursAndSeparateSignPictures) {
    auto* f = MakeFont(2);
    f->spr_Plus = Build::Sprite(rootObject_, "plus");
    f->spr_Minus = Build::Sprite(rootObject_, "minus");
    // One call colours the digit slots and the separate sign pictures alike, including slots that
    // are not showing a digit.
    f->SetColor(UIImageNumberFont::FontColor::Yellow);
    EXPECT_EQ(f->spr_Number[1]->color(), (engine::Color{1.0f, 0.7f, 0.83f, 1.0f}));
    EXPECT_EQ(f->spr_Plus->color(), (engine::Color{1.0f, 0.7f, 0.83f, 1.0f}));
    f->SetColor(UIImageNumberFont::FontColor::Original);
    EXPECT_EQ(f->spr_Minus->color(), engine::Color::white());
    // The flags choose the picture, not the number: 0 with the minus flag still shows the minus.
    // With both flags off, both pictures are hidden.
    f->SetMark(0, false, true);
    EXPECT_FALSE(f->spr_Plus->gameObject()->activeSelf());
    EXPECT_TRUE(f->spr_Minus->gameObject()->activeSelf());
    f->SetMark(0, false, false);
    EXPECT_FALSE(f->spr_Plus->gameObject()->activeSelf());
    EXPECT_FALSE(f->spr_Minus->gameObject()->activeSelf());
}

TEST_F(NumberWidgetsTest, DecimalShowsThePointOnlyForANonZeroDigit) {
    auto* go = Build::Child(rootObject_, "Decimal");
    auto* f = go->AddComponent<UIImageDecimalFont>();
    // Here the slots are filled by hand before the first frame, unlike in the helper above.
    for (int i = 0; i < 3; ++i)
        f->spr_Number.emplace_back(Build::Sprite(go, "d" + std::to_string(i), "", 32));
    f->spr_Decimal_Number.emplace_back(Build::Sprite(rootObject_, "dec"));
    f->spr_Dot = Build::Child(rootObject_, "dot");
    f->spr_Dot2 = Build::Child(rootObject_, "dot2");
    f->SpriteKey = "n";
    f->MaxNumber = 999;
    Frame();
    f->SetDecimal(2.0f);
    EXPECT_EQ(Shown(f), (std::vector<std::string>{"n2"}));
    EXPECT_FALSE(f->spr_Dot->activeSelf());
    EXPECT_FALSE(f->spr_Decimal_Number[0]->gameObject()->activeSelf());
    f->SetDecimal(2.5f);
    EXPECT_TRUE(f->spr_Dot->activeSelf());
    EXPECT_TRUE(f->spr_Dot2->activeSelf());
    EXPECT_EQ(f->spr_Decimal_Number[0]->spriteName(), "n5");
    // One decimal slot means one decimal digit: 12.34 shows 3 and the 4 is dropped, not rounded
    // in.
    f->SetDecimal(-12.34f);  // no sign
    EXPECT_EQ(Shown(f), (std::vector<std::string>{"n1", "n2"}));
    EXPECT_EQ(f->spr_Decimal_Number[0]->spriteName(), "n3");
    // The cap also applies to the stored value, so FloatValue() returns 999 and not 5000.
    f->SetDecimal(5000.0f);
    EXPECT_FLOAT_EQ(f->FloatValue(), 999.0f);
    EXPECT_EQ(Shown(f), (std::vector<std::string>{"n9", "n9", "n9"}));
    // Values that are no number or do not fit log and never reach past the slots.
    f->SetDecimal(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(Logged(engine::LogType::Error, "[UIImageDecimalFont] not a number : NaN"));
    f->SetDecimal(-1e30f);
    EXPECT_TRUE(Logged(engine::LogType::Error, "number overflow"));
    // Both rejected values leave the digits of the earlier 999 on screen.
    EXPECT_EQ(Shown(f), (std::vector<std::string>{"n9", "n9", "n9"}));
}

// ---- RollingComponent ------------------------------------------------------------------------------

class RollingComponentTest : public WidgetTest {
protected:
    // Whether a trailing bar exists decides how the component rolls, so both forms are built here
    // and chosen by the flag.
    RollingComponent* Make(bool trailing) {
        auto* go = Build::Child(rootObject_, "Gauge");
        auto* c = go->AddComponent<RollingComponent>();
        c->Slider = Build::ProgressBar(go, "Main");
        if (trailing) c->LateValue = Build::ProgressBar(go, "Late");
        c->Label = Build::Label(go, "Label");
        c->Complete = Build::Child(go, "Complete");
        c->Complete->SetActive(false);
        // OnEnable reads whether a trailing bar is set; the fields are set after it ran.
        go->SetActive(false);
        // Switching the object off and on runs OnEnable a second time, now with the bars in place.
        // Without it, the trailing form would behave like the plain one.
        go->SetActive(true);
        return c;
    }
};

TEST_F(RollingComponentTest, AFallingRollShowsTheFinalNumbersAtOnceAndCompletes) {
    RollingComponent* c = Make(false);
    // The arguments are start, end, maximum and seconds. After a quarter of the second the bar
    // stands at 100 − 60 × 0.25 = 85 of 100, while the label already reads 40.
    c->Play(100, 40, 100, 1.0f);
    Frame(0.25);
    EXPECT_EQ(c->Label->text(), "40/100");
    EXPECT_NEAR(c->Slider->value(), 0.85f, 1e-4f);
    EXPECT_FALSE(c->Complete->activeSelf());
    // Three more steps of 0.25 add up to exactly one second, since 0.25 has no rounding error in
    // binary.
    RunFrames(3, 0.25);
    EXPECT_FALSE(c->_isPlay);
    EXPECT_TRUE(c->Complete->activeSelf());
    EXPECT_NEAR(c->Slider->value(), 0.4f, 1e-6f);
    EXPECT_EQ(c->Value(), 40);
}

TEST_F(RollingComponentTest, ASecondPlaySnapsOrContinuesByMode) {
    RollingComponent* plain = Make(false);
    plain->Play(0, 1000, 1000, 1.0f);
    RunFrames(25, 0.02);
    plain->Play(0, 200, 1000, 1.0f);  // snaps to the earlier final first
    // Value() still gives the 1000 of the interrupted roll, although only half its time had
    // passed. The new roll starts from the 0 it was given.
    EXPECT_EQ(plain->Value(), 1000);
    EXPECT_EQ(plain->StartValue(), 0);

    RollingComponent* late = Make(true);
    late->Play(1000, 600, 1000, 1.0f);
    RunFrames(25, 0.02);
    EXPECT_NEAR(late->Slider->value(), 0.6f, 1e-6f);  // the main bar jumps
    // Half a second into the roll from 1000 to 600, the trailing bar has reached 800.
    EXPECT_NEAR(late->LateValue->value(), 0.8f, 1e-4f);
    late->Play(0, 300, 1000, 1.0f);
    EXPECT_EQ(late->StartValue(), 600);  // from the present value, not 0
}

TEST_F(RollingComponentTest, LabelFormsAndZeroTimeOrMaximum) {
    RollingComponent* c = Make(false);
    struct Case {
        RollingComponent::LabelMarkType type;
        bool digits;
        std::string text;
    };
    // 12345 of 99999 is 12.3 percent and shows as 12%. The flag adds thousands separators to the
    // values.
    for (const Case& k :
         std::vector<Case>{{RollingComponent::LabelMarkType::TotalValue, true, "12,345/99,999"},
                           {RollingComponent::LabelMarkType::TotalValue, false, "12345/99999"},
                           {RollingComponent::LabelMarkType::CurrentValue, true, "12,345"},
                           {RollingComponent::LabelMarkType::TotalRate, true, "12%/100%"},
                           {RollingComponent::LabelMarkType::CurrentRate, false, "12%"}}) {
        c->LabelType = k.type;
        c->SetLabel(12345, 99999, k.digits);
        EXPECT_EQ(c->Label->text(), k.text);
    }
    c->LabelType = RollingComponent::LabelMarkType::CurrentRate;
    // A maximum of zero must give 0% instead of a division by zero; the bar below follows the same
    // rule.
    c->SetLabel(5, 0, false);
    EXPECT_EQ(c->Label->text(), "0%");
    // A roll of no time between equal values ends on its first frame.
    c->Play(50, 50, 0, 0.0f);
    Frame();
    EXPECT_FALSE(c->_isPlay);
    EXPECT_TRUE(c->Complete->activeSelf());
    EXPECT_EQ(c->Slider->value(), 0.0f);
}

// ---- RollingNumbers --------------------------------------------------------------------------------

TEST_F(RollingComponentTest, EveryRollOfNumbersLastsOneSecond) {
    auto* go = Build::Child(rootObject_, "Numbers");
    auto* n = go->AddComponent<RollingNumbers>();
    // A roll without an explicit start reads it from the label's text, so the labels begin with a
    // number that can be parsed.
    n->m_Label = {Build::Label(go, "a", "0"), Build::Label(go, "b", "0")};
    Frame();
    n->MoveToTime(0, 1000000, "");
    n->MoveToTime(1, 5, "");
    int big = 0, small = 0;
    // Notes the first frame on which each label shows its target. A label that never gets there
    // leaves its counter at 0 and fails the lower bound.
    for (int frame = 1; frame <= 200 && (big == 0 || small == 0); ++frame) {
        Frame(0.02);
        if (big == 0 && n->m_Label[0]->text() == "1,000,000") big = frame;
        if (small == 0 && n->m_Label[1]->text() == "5") small = frame;
    }
    for (int frames : {big, small}) {
        // One second is 50 frames of 0.02, with a little room for rounding. The lower bound also
        // guards the display of small numbers: rounding to nearest would show 5 as soon as the
        // roll passed 4.5, at about frame 45.
        EXPECT_GE(frames, 49);
        EXPECT_LE(frames, 52);
    }
    EXPECT_FLOAT_EQ(n->GetValue(0), 1000000.0f);
}

TEST_F(RollingComponentTest, AffixesAndParseErrors) {
    auto* go = Build::Child(rootObject_, "Numbers");
    auto* n = go->AddComponent<RollingNumbers>();
    n->m_Label = {Build::Label(go, "a", "x12"), Build::Label(go, "b", "1,200")};
    Frame();
    // The affix is not stripped before parsing, so "x12" is reported as an error. The roll still
    // runs and ends with the affix in front of the target.
    n->MoveToTime(0, 30, "x");
    EXPECT_TRUE(Logged(engine::LogType::Error, "[MoveToTime] Parse Error, textx12"));
    RunFrames(60);
    EXPECT_EQ(n->m_Label[0]->text(), "x30");
    // This form is given its start, end and maximum, and the affix stands between value and
    // maximum. Sixty frames are 1.2 seconds, enough for the one-second roll.
    n->MoveToTime(1, 0.0f, 12.0f, 50.0f, "/");
    RunFrames(60);
    EXPECT_EQ(n->m_Label[1]->text(), "12/50");
    EXPECT_FLOAT_EQ(n->GetMaxValue(1), 50.0f);
    // Only indexes 0 and 1 exist; a wrong index is logged and touches no label.
    n->MoveToTime(5, 1, "");  // no such label
    EXPECT_TRUE(Logged(engine::LogType::Error, "out of range"));
}

TEST_F(RollingComponentTest, DirectionBarFillsInAboutTwentyFrames) {
    auto* go = Build::Child(rootObject_, "Sliders");
    auto* s = go->AddComponent<RollingSliders>();
    s->UISlider = Build::ProgressBar(go, "Bar");
    s->Complete = Build::Child(rootObject_, "Done");
    s->value01 = 0.0f;
    s->value02 = 100.0f;
    s->value03 = 100.0f;
    s->Play(EUtil::RollingSliderType::Direction, false);
    int frames = 0;
    // The bar moves by frame here, so the test counts frames. The limit of 100 ends the loop if
    // play is never cleared.
    while (s->play && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 21);  // 5 per frame passes 100 on the 21st
    // The end takes one more frame after play is cleared: only then does Complete appear and the
    // bar's own object go inactive.
    Frame();
    EXPECT_TRUE(s->Complete->activeSelf());
    EXPECT_FALSE(go->activeSelf());

    s->value01 = 100.0f;
    // The first roll left the object inactive, so Play has to activate it again, or no frame would
    // reach the component.
    s->Play(EUtil::RollingSliderType::Direction, true);
    EXPECT_TRUE(go->activeSelf());
    frames = 0;
    while (s->play && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 23);
    EXPECT_EQ(s->UISlider->value(), 0.0f);
}

// ---- CoolTimeComponent -------------------------------------------------------------------------------

TEST_F(RollingComponentTest, CooldownCountsDownThenHidesItsLabel) {
    auto* go = Build::Child(rootObject_, "Cool");
    auto* c = go->AddComponent<CoolTimeComponent>();
    c->progressBar = Build::ProgressBar(go, "Bar");
    c->label_Time = Build::Label(go, "Time");
    c->PlayStart(2.5f, 0.0f);
    // PlayStart writes the time with its fraction, while UpdateState writes whole seconds.
    EXPECT_EQ(c->label_Time->text(), "2.5");
    c->PlayStart(3.0f, 0.0f);
    std::vector<std::string> shown;
    for (int i = 0; i < 40 && c->label_Time->gameObject()->activeSelf(); ++i) {
        c->UpdateState(0.1f);
        // Equal neighbours are stored once, leaving the sequence of changes. Seconds are rounded
        // up: 2.9 shows 3 and the last 0.1 still shows 1, so "0" never appears.
        if (shown.empty() || shown.back() != c->label_Time->text()) shown.push_back(c->label_Time->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FALSE(c->label_Time->gameObject()->activeSelf());

    for (bool reverse : {false, true}) {
        c->Reverse = reverse;
        // The second argument is a wait that counts as part of the 3 seconds. After 0.5 the label
        // is still empty and the bar rests at its starting end; after 1.5 the remaining 1.5 rounds
        // up to 2 and the bar is half full.
        c->PlayStart(3.0f, 1.0f);
        c->UpdateState(0.5f);
        EXPECT_EQ(c->label_Time->text(), "");
        EXPECT_EQ(c->progressBar->value(), reverse ? 1.0f : 0.0f);
        c->UpdateState(1.0f);
        EXPECT_EQ(c->label_Time->text(), "2");
        // Half is the same in both directions, so only the check during the wait tells the
        // reversed bar from the normal one.
        EXPECT_NEAR(c->progressBar->value(), 0.5f, 1e-6f);
    }
    c->SetDisable();
    EXPECT_FALSE(c->isPlay);
    EXPECT_EQ(c->progressBar->value(), 1.0f);
}

}  // namespace

}  // namespace number_widgets_test
