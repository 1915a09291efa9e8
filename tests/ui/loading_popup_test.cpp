/*
 * Checks when the loading spinner goes away: on a close, after a short hold, at its time limit, or
 * when a network box opens. Time passes only through Run and Frame, so the checks sit a few frames
 * to either side of a limit. GetActive tells whether it shows, while IsInst tells whether the
 * instance still exists, which ends a frame after the close.
 */
#include <gtest/gtest.h>

#include <string>

#include "UITestSupport.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "engine/Time.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINetworkPopup.h"

namespace loading_popup_test {

namespace {

class LoadingPopupTest : public UIFrameworkTest {
protected:
    // A countdown of 0 leaves the seconds unshown.
    static void Open(float limit = 30.0f, int32_t countdown = 0) {
        UILoadingPopup::SetActive(true, limit, false, countdown);
    }
    static void Close(bool direct = false) { UILoadingPopup::SetActive(false, 30.0f, direct, 0); }
    // Runs frames of 0.02 s for the given seconds.
    void Run(double seconds) { RunFrames(static_cast<int>(seconds / kFrame + 0.5)); }
    static bool Shown() { return UILoadingPopup::GetActive(); }
};

TEST_F(LoadingPopupTest, ACloseAfterHalfASecondRemovesItAtOnce) {
    Open();
    Run(2.0);
    Close();
    EXPECT_FALSE(Shown());
    Frame();
    EXPECT_FALSE(UILoadingPopup::IsInst());
}

// An age of exactly 0.5 s still counts as early. The hold runs from the close, not from the
// opening: the spinner is up 0.46 s after the close and gone at 0.52 s.
TEST_F(LoadingPopupTest, AnEarlyCloseIsHeldBackHalfASecond) {
    for (double openFor : {0.3, 0.5}) {
        Open();
        Run(openFor);
        Close();
        EXPECT_TRUE(Shown()) << openFor;
        Run(0.46);
        EXPECT_TRUE(Shown()) << openFor;
        Run(0.06);
        EXPECT_FALSE(Shown()) << openFor;
        // Lets the closed instance go before the next round opens one.
        Frame();
    }
}

TEST_F(LoadingPopupTest, ADirectCloseIsNeverHeld) {
    Open();
    Run(0.1);
    Close(/*direct=*/true);
    EXPECT_FALSE(Shown());
}

TEST_F(LoadingPopupTest, TheSpinnerIsNotCounted) {
    Open();
    Open();
    Run(1.0);
    Close();
    EXPECT_FALSE(Shown());
    Close();  // the second reply finds nothing to close
    Frame();
    EXPECT_FALSE(UILoadingPopup::IsInst());
}

TEST_F(LoadingPopupTest, ItClosesItselfAtTheLimitOfItsFirstFrame) {
    Open(10.0f);
    Run(5.0);
    Open(30.0f);
    Run(4.9);
    EXPECT_TRUE(Shown());
    Run(0.2);
    EXPECT_FALSE(Shown());
}

// Both times run on unscaled time, so a time scale of 0 does not stop them.
TEST_F(LoadingPopupTest, APausedGameStretchesNeitherTheLimitNorTheHold) {
    engine::Time::set_timeScale(0.0f);
    Open(2.0f);
    Run(2.1);
    EXPECT_FALSE(Shown());
    Frame();
    Open();
    Run(0.2);
    Close();
    Run(0.52);
    EXPECT_FALSE(Shown());
}

TEST_F(LoadingPopupTest, TheCountdownShowsTheLastSeconds) {
    Open(30.0f, 5);
    engine::ui::UILabel* label = UILoadingPopup::GetInst()->label_WaitTime.get();
    ASSERT_NE(label, nullptr);
    Run(24.9);
    EXPECT_EQ(label->text(), "");
    std::string seen;
    // Sampled at 25.9 s, 4.1 s are left and the label rounds up to 5; at 29.9 s the last 0.1 s
    // reads 1.
    for (int second = 0; second < 5; ++second) {
        Run(1.0);
        EXPECT_TRUE(label->gameObject()->activeSelf());
        seen += label->text();
    }
    EXPECT_EQ(seen, "54321");
    Run(0.2);
    EXPECT_FALSE(Shown());
}

TEST_F(LoadingPopupTest, NetworkBoxesCloseTheSpinnerToo) {
    Open();
    Run(1.0);
    UINetworkPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, "");
    EXPECT_FALSE(Shown());
}

TEST_F(LoadingPopupTest, StartLoadingUsesTheBuiltInTemplate) {
    LoadScene("StartLoading", EUtil::SceneType::StartLoading);
    // Must be set before Open, which makes the popup; with no template from the hook the built-in
    // one is used.
    UIFrameworkHooks::Get().resolveTemplate = [](std::string_view, std::string_view) {
        return std::string();
    };
    Open();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(UILoadingPopup::GetInst()->name(), "UILoadingPopup");
    UILoadingPopup::GetInst()->DepthUp();
    auto* panel = UILoadingPopup::GetInst()->GetComponent<engine::ui::UIPanel>();
    EXPECT_EQ(panel->depth(), 9001);
    EXPECT_EQ(panel->sortingOrder, 5);
    EXPECT_EQ(panel->sortingLayerName, "UIPopupUpUP");
}

}  // namespace

}  // namespace loading_popup_test
