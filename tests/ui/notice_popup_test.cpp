/*
 * Checks the toasts, notices and network boxes: what they show, how long they live, which layer
 * they sit on and what closes them early. The tests open a popup through its static SetActive or
 * Inst, let time pass in whole frames and then look at the shared instance. Lifetimes are pinned
 * by one check just before the limit and one just after. Toasts are also tested against screens
 * opening and closing around them, where a check without a frame in between means the toast must
 * go within that very call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "UITestSupport.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "data/qoLocalization.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITweener.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINetworkPopup.h"
#include "ui/framework/UINotice_Popup.h"

namespace notice_popup_test {

namespace {

using engine::ui::TweenAlpha;
using engine::ui::TweenScale;

class NoticePopupTest : public UIFrameworkTest {
protected:
    // Adding 0.5 rounds to the nearest frame count, since a quotient such as 1.46 / 0.02 may land
    // just below 73 and the cast would cut it to 72.
    void Run(double seconds) { RunFrames(static_cast<int>(seconds / kFrame + 0.5)); }
    // Needs a toast that has been raised, as it goes through the instance without a check.
    static std::string ToastText() {
        return UINotice_Popup::GetInst()->tObjLabel->GetComponent<engine::ui::UILabel>()->text();
    }
};

// The life is 1.5 s: still up after 73 frames (1.46 s), gone after 76 (1.52 s).
TEST_F(NoticePopupTest, AnEmptyToastShowsTheComingSoonTextForItsLife) {
    UINotice_Popup::SetActive(true, "");
    ASSERT_TRUE(UINotice_Popup::GetActive());
    EXPECT_EQ(ToastText(), qoLocalization::Get("Txt_Common_Coming_Soon"));
    Run(1.46);
    EXPECT_TRUE(UINotice_Popup::GetActive());
    Run(0.06);
    EXPECT_FALSE(UINotice_Popup::GetActive());
}

TEST_F(NoticePopupTest, ANewToastReplacesTheTextAndRestartsTheClock) {
    UINotice_Popup::SetActive(true, "First");
    Run(1.0);
    UINotice_Popup::SetActive(true, "Second");
    EXPECT_EQ(ToastText(), "Second");
    // By now 2.46 s have passed since the first toast, well beyond one life, so the clock must
    // have started again.
    Run(1.46);
    EXPECT_TRUE(UINotice_Popup::GetActive());
    Run(0.06);
    EXPECT_FALSE(UINotice_Popup::GetActive());
}

// The third argument does not lengthen the life; the caller adds to m_fLifeTime itself. Here 1.5 +
// 1.5 gives 3.0 s, so the toast is up at 2.9 s and gone at 3.1 s.
TEST_F(NoticePopupTest, ALengthenedLifeStaysForTheInstance) {
    UINotice_Popup::SetActive(true, "Boss level up", 1.5f);
    UINotice_Popup::GetInst()->m_fLifeTime += 1.5f;
    Run(2.9);
    EXPECT_TRUE(UINotice_Popup::GetActive());
    Run(0.2);
    EXPECT_FALSE(UINotice_Popup::GetActive());
}

// The added delay holds back the fade-out, from 1.2 s to 2.7 s, but not the opening of the bar,
// which is in group 0 and has to start at once.
TEST_F(NoticePopupTest, AddedDelayMovesOnlyTweensOfAGroupOtherThanZero) {
    UINotice_Popup::SetActive(true, "Hi", 1.5f);
    engine::GameObject* bar = UINotice_Popup::GetInst()->tObjSprite.get();
    TweenScale* grow = bar->GetComponent<TweenScale>();
    TweenAlpha* fade = bar->GetComponent<TweenAlpha>();
    EXPECT_EQ(grow->tweenGroup, 0);
    EXPECT_FLOAT_EQ(grow->delay, 0.0f);
    EXPECT_NE(fade->tweenGroup, 0);
    EXPECT_FLOAT_EQ(fade->delay, 1.2f + 1.5f);
    EXPECT_TRUE(grow->enabled());
    // The bar opens from a quarter of its width: never a sliver under the text.
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 0.25f);
    Run(0.1);
    EXPECT_GT(bar->transform()->localScale().x, 0.25f);  // the group-0 tween started at once
}

TEST_F(NoticePopupTest, TheTextFadesInAndOutWithItsBar) {
    UINotice_Popup::SetActive(true, "Saved");
    UINotice_Popup* toast = UINotice_Popup::GetInst();
    auto* label = toast->tObjLabel->GetComponent<engine::ui::UILabel>();
    auto* bar = toast->tObjSprite->GetComponent<engine::ui::UISprite>();
    EXPECT_LT(label->alpha(), 0.1f);
    Run(0.5);
    EXPECT_FLOAT_EQ(label->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(bar->alpha(), 1.0f);
    // The fade-out has a delay of 1.2 s, so this is 0.2 s into it. Text and bar must keep the same
    // alpha, or one would be left standing without the other.
    Run(0.9);  // 1.4 s: both most of the way out
    EXPECT_LT(label->alpha(), 0.5f);
    EXPECT_NEAR(label->alpha(), bar->alpha(), 0.01f);
}

// Relative luminance and contrast ratio of two colours (the usual text-contrast measure).
double Luminance(engine::Color c) {
    // Turns a gamma-coded channel from 0 to 1 into linear light: a straight line near black, a
    // power curve above it. Alpha plays no part in the result.
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
// Dividing the lighter by the darker makes the order of the arguments irrelevant. The result runs
// from 1 for equal colours to 21 for white on black, which is 1.05 / 0.05.
double Contrast(engine::Color a, engine::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(NoticePopupTest, TheTextReadsOnItsBarAlmostAtOnce) {
    UINotice_Popup::SetActive(true, "Purchase limit reached");
    UINotice_Popup* toast = UINotice_Popup::GetInst();
    auto* label = toast->tObjLabel->GetComponent<engine::ui::UILabel>();
    auto* bar = toast->tObjSprite->GetComponent<engine::ui::UISprite>();
    // 4.5 is the usual minimum for normal-sized text. The colours are compared without their
    // alpha, so this holds even while the toast is still fading in; the alpha is checked
    // separately below.
    EXPECT_GE(Contrast(label->color(), bar->color()), 4.5);
    Run(0.1);  // a picture taken a few frames after the toast shows it whole
    EXPECT_FLOAT_EQ(label->alpha(), 1.0f);
}

// The toast belongs to the screen that raised it: it goes when that screen closes and when
// another screen opens over it, well before its 1.5 s.
TEST_F(NoticePopupTest, TheToastGoesWithItsScreenOrUnderTheNextOne) {
    // The test screens must be registered before they can be opened.
    TestScreen<1>::Register(-1);
    TestScreen<2>::Register(-1);

    TestScreen<1>::SetActive(true);
    Frame();
    UINotice_Popup::SetActive(true, "Purchase limit reached");
    Run(0.5);
    EXPECT_TRUE(UINotice_Popup::GetActive()) << "its screen is still up";
    UILoadingPopup::SetActive(true, 30.0f, false, 0);
    Run(0.2);
    EXPECT_TRUE(UINotice_Popup::GetActive()) << "a request's spinner is not a screen over it";
    // The spinner has been up for only 0.2 s, so this close is held for half a second and the
    // spinner may still show when the screen goes. The toast must follow the screen all the same.
    UILoadingPopup::SetActive(false, 30.0f, false, 0);
    TestScreen<1>::SetActive(false);
    Frame();
    EXPECT_FALSE(UINotice_Popup::GetActive()) << "gone with the screen that raised it";

    TestScreen<1>::SetActive(true);
    Frame();
    UINotice_Popup::SetActive(true, "Checked in");
    Frame();
    TestScreen<2>::SetActive(true);
    // Gone as the next screen opens: no picture of that screen shows it, not even the first.
    EXPECT_FALSE(UINotice_Popup::GetActive()) << "gone when the next screen opens over it";
    // The first screen stays open underneath, so it was the opening of the second that ended the
    // toast, not the closing of its own.
    EXPECT_TRUE(TestScreen<1>::GetActive());
    TestScreen<2>::SetActive(false);
    Frame();

    // A screen hidden and shown again where it was is as new to a toast raised in between.
    engine::GameObject* first = TestScreen<1>::GetInst()->gameObject();
    // Hides the object directly instead of closing the screen, so the same instance can be shown
    // again below.
    first->SetActive(false);
    Frame();
    UINotice_Popup::SetActive(true, "Saved");
    Frame();
    ASSERT_TRUE(UINotice_Popup::GetActive());
    // No frame runs before the check: showing the screen again has to end the toast at once.
    first->SetActive(true);
    EXPECT_FALSE(UINotice_Popup::GetActive()) << "gone when a screen shows itself again over it";
    TestScreen<1>::SetActive(false);
    Frame();
}

// In the step a toast is raised, a screen the player opens by another press is newer than the
// toast, which goes; a screen the raising press opens along with it is the toast's own.
TEST_F(NoticePopupTest, AScreenPressedOpenInTheToastsFirstStepIsNewerThanIt) {
    TestScreen<1>::Register(-1);
    TestScreen<2>::Register(-1);
    TestScreen<1>::SetActive(true);
    Frame();
    engine::GameObject* first = TestScreen<1>::GetInst()->gameObject();
    auto* next = engine::ui::Build::Button(first, "btn_Next", "Next", 100, 40);
    // Opens a screen and raises nothing, so pressing it during another toast's first step is a
    // separate act of the player.
    next->onClick.push_back([] { TestScreen<2>::SetActive(true); });
    auto* both = engine::ui::Build::Button(first, "btn_Both", "Both", 100, 40);
    both->onClick.push_back([] {
        // The toast comes first and the screen second, the same order as in the other case. What
        // tells them apart is that both happen within one press.
        UINotice_Popup::SetActive(true, "Saved");
        TestScreen<2>::SetActive(true);
    });

    UINotice_Popup::SetActive(true, "You received 2 upgrade stones.");  // a reply's toast
    // No frame has run since the toast was raised, so toast and screen fall into the same step and
    // the frame count alone cannot tell which is newer.
    next->OnClick();
    EXPECT_FALSE(UINotice_Popup::GetActive()) << "the screen the player opened is newer than the toast";
    // Puts the second screen away, so that the next press really opens it.
    TestScreen<2>::SetActive(false);
    Frame();

    both->OnClick();
    Frame();
    EXPECT_TRUE(UINotice_Popup::GetActive()) << "the press that raised the toast opened its screen";
    TestScreen<2>::SetActive(false);
    TestScreen<1>::SetActive(false);
    Frame();
}

// The toast lives on scaled time, unlike the loading spinner. Five seconds at scale 0 use up none
// of its life, and 1.6 s at normal speed then end it.
TEST_F(NoticePopupTest, APausedGameKeepsTheToastUp) {
    engine::Time::set_timeScale(0.0f);
    UINotice_Popup::SetActive(true, "Paused");
    Run(5.0);
    EXPECT_TRUE(UINotice_Popup::GetActive());
    engine::Time::set_timeScale(1.0f);
    Run(1.6);
    EXPECT_FALSE(UINotice_Popup::GetActive());
}

TEST_F(NoticePopupTest, TheStartLoadingToastLivesOneAndAHalfSeconds) {
    UICommonMassagePopup::SetActive(true, "Agree first");
    ASSERT_TRUE(UICommonMassagePopup::GetActive());
    // This toast hangs directly below the UI child and is pulled forward to z -10.
    EXPECT_EQ(UICommonMassagePopup::S_inst()->transform()->parent(), uiChild()->transform());
    EXPECT_FLOAT_EQ(UICommonMassagePopup::S_inst()->transform()->localPosition().z, -10.0f);
    Run(1.46);
    EXPECT_TRUE(UICommonMassagePopup::GetActive());
    Run(0.06);
    EXPECT_FALSE(UICommonMassagePopup::GetActive());
}

// The background grows by 60 for each line of text: one line gives 60, three give 180. The second
// SetActive reuses the open notice, so the pointer taken before it stays good.
TEST_F(NoticePopupTest, ANoticeOfSeveralLinesGetsATallerBackground) {
    UINoti_Popup::SetActive(true, "one line", engine::Color::white());
    UINoti_Popup* noti = UINoti_Popup::GetInst();
    ASSERT_NE(noti, nullptr);
    EXPECT_EQ(noti->BackSprite->height(), 60);
    UINoti_Popup::SetActive(true, "line one\nline two\nline three", engine::Color::red());
    EXPECT_EQ(noti->BackSprite->height(), 180);
    EXPECT_TRUE(noti->label_Noti->color() == engine::Color::red());
    // A click outside right after opening is ignored, so that a stray press cannot dismiss a
    // notice nobody has read; after 1.1 s it closes it.
    noti->OnClickOut();  // too early
    EXPECT_TRUE(UINoti_Popup::GetActive());
    Run(1.1);
    noti->OnClickOut();
    EXPECT_FALSE(UINoti_Popup::GetActive());
}

TEST_F(NoticePopupTest, AGlobalNoticeShowsItsTextAndEndsItself) {
    UIGlobalNoticePopup* notice = UIGlobalNoticePopup::Inst();
    ASSERT_NE(notice, nullptr);
    notice->Initialize("Maintenance at 10:00");
    EXPECT_EQ(notice->tObjLabel->GetComponent<engine::ui::UILabel>()->text(), "Maintenance at 10:00");
    EXPECT_EQ(notice->tObjLabel->layer(), 5);
    // The notice removes its instance at the end instead of only hiding it, so the pointer must
    // not be used after this run.
    Run(1.6);
    EXPECT_FALSE(UIGlobalNoticePopup::IsInst());
}

// ---- Network popups ---------------------------------------------------------------------------------------

class NetworkPopupTest : public NoticePopupTest {};

// The seconds left are rounded up and put on a line below the text. With a limit of 30 s, 25.1 s
// leaves 4.9 and shows 5, and 29.1 s leaves 0.9 and shows 1. At 24.9 s more than five seconds
// remain, so the text stands alone.
TEST_F(NetworkPopupTest, TheConnectingNoticeCountsTheLastSecondsDown) {
    UINetworkConnectingAlramPopup::SetActive(true, 30.0f, 5);
    engine::ui::UILabel* label = UINetworkConnectingAlramPopup::GetInst()->label_WaitTime.get();
    const std::string connection = qoLocalization::Get("Txt_Connection_Issue");
    Run(24.9);
    EXPECT_EQ(label->text(), connection);
    Run(0.2);
    EXPECT_EQ(label->text(), connection + "\n5");
    Run(4.0);
    EXPECT_EQ(label->text(), connection + "\n1");
    Run(1.0);
    EXPECT_FALSE(UINetworkConnectingAlramPopup::GetActive());
}

TEST_F(NetworkPopupTest, WithoutACountdownTheConnectingNoticeNeverCounts) {
    UINetworkConnectingAlramPopup::SetActive(true, 3.0f, 0);
    engine::ui::UILabel* label = UINetworkConnectingAlramPopup::GetInst()->label_WaitTime.get();
    Run(2.9);
    // Only 0.1 s is left here, where a running countdown would show 1.
    EXPECT_EQ(label->text(), qoLocalization::Get("Txt_Connection_Issue"));
    Run(0.2);
    EXPECT_FALSE(UINetworkConnectingAlramPopup::GetActive());
}

// A NOTI box shows neither button group, so nobody can close it by hand; its own clock has to, and
// a null callback must not be run when it does.
TEST_F(NetworkPopupTest, ASelfClosingBoxWithoutCallbackClosesAndRunsNothing) {
    UINetworkPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTI, "Lost");
    UINetworkPopup* box = UINetworkPopup::GetInst();
    EXPECT_FALSE(box->oneConfirm->activeSelf());
    EXPECT_FALSE(box->twoConfirm->activeSelf());
    Run(1.52);
    EXPECT_FALSE(UINetworkPopup::GetActive());
}

TEST_F(NetworkPopupTest, AnEmptyTextKeepsTheBuiltInText) {
    LoadScene("Title", EUtil::SceneType::Title);  // where the boxes are on the interface layer
    UINetworkPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, "");
    const std::string builtIn = UINetworkPopup::GetInst()->desc->text();
    EXPECT_FALSE(builtIn.empty());
    // Changes the open box without closing it first: both the kind and the text are replaced.
    UINetworkPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, "Retry?");
    EXPECT_EQ(UINetworkPopup::GetInst()->desc->text(), "Retry?");
    int retries = 0;
    // Set after SetActive, which was given no callbacks; the click must find the one stored now.
    UINetworkPopup::GetInst()->callback_Yes = [&retries] { ++retries; };
    ASSERT_TRUE(Clicks(UINetworkPopup::GetInst()->gameObject(), "twoConfirm/btn_Ok"));
    EXPECT_EQ(retries, 1);
    // The Yes button runs the callback and closes the box as well.
    EXPECT_FALSE(UINetworkPopup::GetActive());
}

TEST_F(NetworkPopupTest, TheBoxesSitOnTheLayerOfTheirScene) {
    LoadScene("Title", EUtil::SceneType::Title);
    UINetworkPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, "");
    EXPECT_EQ(UINetworkPopup::GetInst()->desc->gameObject()->layer(), 5);
    // The first box is closed and given a frame to go before the scene changes. The second half
    // uses another box class, UIEnterPopup, which sits on layer 22 in the lobby.
    UINetworkPopup::SetActive(false, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NONE, "");
    Frame();
    LoadScene("Lobby", EUtil::SceneType::Lobby);
    UIEnterPopup::SetActive(true, "Back to the title");
    EXPECT_EQ(UIEnterPopup::GetInst()->desc->gameObject()->layer(), 22);
    EXPECT_EQ(UIEnterPopup::GetInst()->desc->text(), "Back to the title");
}

// In a battle the notice is on layer 22, or on 11 while the tutorial runs. The button is checked
// along with the text, since a button left on another layer would not belong to the same picture.
TEST_F(NetworkPopupTest, TheEntryNoticeOfATutorialBattleSitsOnTheTutorialLayer) {
    bool tutorial = false;
    UIFrameworkHooks::Get().isTutorial = [&tutorial] { return tutorial; };
    LoadScene("InGameMap_Battle", EUtil::SceneType::BattleZone);
    for (bool running : {false, true}) {
        // Set before the popup opens, so its layer can be chosen from the current answer.
        tutorial = running;
        UIEnterPopup::SetActive(true, "Back to the title");
        Frame();
        EXPECT_EQ(UIEnterPopup::GetInst()->desc->gameObject()->layer(), running ? 11 : 22) << running;
        engine::GameObject* ok = engine::ui::UIDriver::Find(UIEnterPopup::GetInst()->gameObject(), "btn_Ok");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->layer(), running ? 11 : 22) << running;
        UIEnterPopup::SetActive(false, "");
        // The closed popup gets a frame to go, so the next round starts with a newly opened one.
        Frame();
    }
    // The hook refers to a local variable of this test and must not outlive it.
    UIFrameworkHooks::Get().isTutorial = nullptr;
}

TEST_F(NetworkPopupTest, TheEntryNoticeDropsTheConnectionAndGoesToTheTitle) {
    std::vector<std::string> calls;
    UIFrameworkHooks::Get().socketIODestroy = [&calls] { calls.push_back("socket"); };
    UIFrameworkHooks::Get().gotoTitle = [&calls] { calls.push_back("title"); };
    LoadScene("StartLoading", EUtil::SceneType::StartLoading);
    UIEnterPopup::SetActive(true, "Reconnection failed");
    ASSERT_TRUE(Clicks(UIEnterPopup::GetInst()->gameObject(), "btn_Ok"));
    // The order counts: the connection is dropped before the way to the title starts.
    EXPECT_EQ(calls, (std::vector<std::string>{"socket", "title"}));
}

TEST_F(NetworkPopupTest, TheAlarmOpensAndCloses) {
    UILoadingPopup::SetActive(true, 30.0f, false, 0);
    // Past the half second in which a plain close would be held back, so the alarm must make the
    // spinner vanish at once.
    Run(1.0);
    UINetworkAlramPopup::SetActive(true);
    EXPECT_TRUE(UINetworkAlramPopup::GetActive());
    EXPECT_FALSE(UILoadingPopup::GetActive());
    UINetworkAlramPopup::SetActive(false);
    EXPECT_FALSE(UINetworkAlramPopup::GetActive());
}

}  // namespace

}  // namespace notice_popup_test
