// The tutorial overlay: the pointer with its balloon and the emphasis shapes, shown, moved and
// hidden; a step's stop that leaves neither on screen; the skip button's question and the second
// skip widget's own confirmation.
#include <gtest/gtest.h>

#include <cmath>

#include "TutorialTestSupport.h"
#include "data/qoLocalization.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "tutorial/GuideDialogue.h"
#include "tutorial/TutorialGroup.h"
#include "ui/framework/UICommonPopup.h"

namespace tutorial_overlay_test {

namespace {

using engine::Vector3;
using Tutorial::Alarm;
using Tutorial::UITutorial;

// A wait that skips by key to "After", the skip point, and two waits behind it.
constexpr const char* kHold = R"({"TutorialType": 10, "steps": [
  {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10},
  {"kind": "JumpSkipPointSequence", "name": "SkipPoint"},
  {"kind": "ActionWaitSequence", "name": "AfterPoint", "waitAction": 10, "TutorialSkipKey": "After"},
  {"kind": "ActionWaitSequence", "name": "Between", "waitAction": 10},
  {"kind": "ActionWaitSequence", "name": "After", "Key": "After", "waitAction": 10}]})";

// Each test starts with the overlay open and the tutorial waiting on "Hold", so nothing moves on
// until the test acts. A failed ASSERT in SetUp ends the test before its body runs, so the bodies
// can use ui without checking it.
class TutorialOverlayTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        AddTemplates({{"Tuto_Hold", kHold}});
        ASSERT_TRUE(C().TutorialStart(std::string("Tuto_Hold")));
        ASSERT_TRUE(UITutorial::GetActive());
        ui = UITutorial::GetInst();
    }
    // Brings an angle into 0 to 360 so that equal turns compare equal: -30 becomes 330. The outer
    // fmod is needed for angles that are already positive: 30 + 360 gives 390, which it takes back
    // to 30.
    static float Degrees(float a) { return std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f); }
    static void ExpectAt(const Vector3& a, const Vector3& b) {
        EXPECT_NEAR(a.x, b.x, 0.001f);
        EXPECT_NEAR(a.y, b.y, 0.001f);
        EXPECT_NEAR(a.z, b.z, 0.001f);
    }
    std::string Balloon() const {
        engine::Transform* t = ui->balloon->transform()->Find("label_Balloon");
        return t ? t->gameObject()->GetComponent<engine::ui::UILabel>()->text() : std::string("<none>");
    }
    // Borrowed from the overlay's own instance, so the fixture never deletes it.
    UITutorial* ui = nullptr;
};

TEST_F(TutorialOverlayTest, ThePointerAndTheEmphasisAreSetAnewEachShowingAndHiddenByAStop) {
    engine::GameObject* hand = ui->GetTutorialAlarm(Alarm::Hand);
    const Vector3 one = Vector3::one();
    ui->SetActiveTutorialAlarm(true, Alarm::Hand, {}, {0, 0, 30}, one, "Txt_Balloon", {0, 80, 0}, 7, {}, 0.6f);
    EXPECT_TRUE(ui->IsActiveTutorialAlarm(Alarm::Hand));
    EXPECT_FALSE(ui->IsActiveTutorialAlarm(Alarm::Hole));
    ASSERT_TRUE(ui->balloon->activeSelf());
    EXPECT_EQ(Balloon(), qoLocalization::Get("Txt_Balloon"));
    EXPECT_EQ(ui->alarmPosition, 7);
    ExpectAt(ui->balloon->transform()->localPosition(), {0, 80, 0});
    EXPECT_NEAR(Degrees(hand->transform()->localEulerAngles().z), 30.0f, 0.01f);
    // The balloon's local turn is the opposite of the hand's: -30, read as 330, cancels the hand's
    // 30.
    EXPECT_NEAR(Degrees(ui->balloon->transform()->localEulerAngles().z), 330.0f, 0.01f) << "turned back: it reads upright";
    // The place with no added offset, which the later showings are measured against.
    const Vector3 at = hand->transform()->localPosition();

    // Only the added offset differs from the first showing, so any shift in position comes from
    // it.
    ui->SetActiveTutorialAlarm(true, Alarm::Hand, {}, {0, 0, 30}, one, "Txt_Balloon", {0, 80, 0}, 7, {10, -5, 0}, 0.6f);
    ExpectAt(hand->transform()->localPosition(), at + Vector3{10, -5, 0});
    // The position and scale passed here differ on purpose from those shown: a hide must not apply
    // them, so the hand stays where it was.
    ui->SetActiveTutorialAlarm(false, Alarm::Hand, {400, 400, 0}, {}, {3, 3, 3}, "", {}, -1, {}, 0.6f);
    EXPECT_FALSE(ui->IsActiveTutorialAlarm(Alarm::Hand));
    ExpectAt(hand->transform()->localPosition(), at + Vector3{10, -5, 0});
    EXPECT_EQ(Balloon(), qoLocalization::Get("Txt_Balloon")) << "a hide keeps the balloon";
    // With no offset the hand is back at its first place, which shows that the earlier {10, -5, 0}
    // was not added up over showings.
    ui->SetActiveTutorialAlarm(true, Alarm::Hand, {}, {}, one, "", {}, -1, {}, 0.6f);
    ExpectAt(hand->transform()->localPosition(), at);
    EXPECT_FALSE(ui->balloon->activeSelf()) << "an empty key hides the balloon left before";

    // The hole is not hidden before the square is shown. Showing the second shape must itself turn
    // the first off, leaving only index 1, the square, lit.
    ui->SetActiveTutorialAlarm(true, Alarm::Hole, {}, {}, one, "", {}, -1, {}, 0.3f);
    ui->SetActiveTutorialAlarm(true, Alarm::Square, {}, {}, {2, 2, 1}, "", {}, -1, {}, 0.8f);
    EXPECT_TRUE(ui->IsActiveTutorialAlarm(Alarm::Square));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ui->shapes[i]->activeSelf(), i == 1) << ui->shapes[i]->name();
    EXPECT_FLOAT_EQ(ui->shapes[1]->GetComponent<engine::ui::UIWidget>()->alpha(), 0.8f);
    ExpectAt(ui->GetTutorialAlarm(Alarm::Square)->transform()->localScale(), {2, 2, 1});

    // The box is turned on by hand so that the stop below has something to hide.
    Tutorial::UICutScene_Ingame* box = ui->UITutorialDialogue();
    box->gameObject()->SetActive(true);
    // The stop is called directly on the running step, with the hand and the square still showing,
    // so the hiding comes from the stop itself and not from a later step.
    Group()->CurrentSequence()->OnStopSequence();
    EXPECT_FALSE(ui->IsActiveTutorialAlarm(Alarm::Hand));
    EXPECT_FALSE(ui->IsActiveTutorialAlarm(Alarm::Hole));
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "the guide's box goes with the step";
}

// Without skip information the button asks with the default text; a refusal only closes, the OK
// jumps to the skip point. The second skip widget, hidden from the first step on, confirms on its
// own: continue keeps the step, skip goes to the step named by the current one's skip key.
TEST_F(TutorialOverlayTest, TheSkipButtonAsksAndTheSkipWidgetSkipsByKey) {
    ASSERT_FALSE(Group()->SkipPopupInfo);
    ui->OnClick_TutorialSkipBtn();
    Frame();
    ASSERT_TRUE(UICommonPopup::GetActive());
    // Only containment is checked, as the popup may put other text around the default one.
    EXPECT_NE(UICommonPopup::GetInst()->desc->text().find(qoLocalization::Get("defaultSkipText")), std::string::npos)
        << UICommonPopup::GetInst()->desc->text();
    UICommonPopup::GetInst()->OnBtnNo();
    Frame();
    EXPECT_FALSE(UICommonPopup::GetActive());
    EXPECT_EQ(Current(), "Hold");
    ui->OnClick_TutorialSkipBtn();
    Frame();
    ASSERT_TRUE(UICommonPopup::GetActive());
    // The callback is run directly and no frame follows, so the jump must be complete when it
    // returns.
    UICommonPopup::GetInst()->callback_Yes();
    EXPECT_EQ(Current(), "AfterPoint") << "the skip point ends itself at once";

    ASSERT_TRUE(ui->skipWidget);
    EXPECT_FALSE(ui->skipWidget->activeSelf());
    // This shows the widget alone. Its confirmation stays closed, though the detail text is
    // already set in it, until OnClickSkipDialogue opens it.
    ui->SetActiveSkip(true, "Txt_Skip_Detail");
    EXPECT_TRUE(ui->skipWidget->activeSelf());
    EXPECT_FALSE(ui->skipPopup->activeSelf());
    engine::Transform* detail = ui->skipPopup->transform()->Find("SkipDetail");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->gameObject()->GetComponent<engine::ui::UILabel>()->text(), qoLocalization::Get("Txt_Skip_Detail"));
    ui->OnClickSkipDialogue();
    EXPECT_TRUE(ui->skipPopup->activeSelf());
    ui->OnClickContinue();
    EXPECT_FALSE(ui->skipPopup->activeSelf());
    EXPECT_EQ(Current(), "AfterPoint");
    ui->OnClickSkipDialogue();
    // The skip key of "AfterPoint" matches the Key of "After", so "Between" is passed over. Merely
    // moving on one step would stop there.
    ui->OnClickSkip();
    EXPECT_EQ(Current(), "After");
    EXPECT_FALSE(ui->skipPopup->activeSelf());
}

}  // namespace

}  // namespace tutorial_overlay_test
