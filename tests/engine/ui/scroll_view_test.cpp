#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/ui/ToolkitFixture.h"

namespace engine::ui {

// A carousel stand-in: counts what the scroll view asks of it.
class CountingCenter : public MonoBehaviour, public UIScrollViewCenter {
public:
    int recenters = 0;
    float threshold = 0.0f;
    void Recenter() override { ++recenters; }
    float nextPageThreshold() const override { return threshold; }
};

namespace {

class ScrollViewTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // A 200 x 200 vertical view (soft border 4) over a 180 x 500 content whose top sits
        // at the top of the view: it can scroll 300 down.
        view_ = Build::ScrollView(rootObject_, "View", 200, 200, UIScrollView::Movement::Vertical);
        content_ = Build::Widget(view_, "Content", 180, 500);
        content_->set_pivot(Pivot::Top);
        content_->transform()->set_localPosition({0.0f, 96.0f, 0.0f});
        Build::Collider(content_);
        content_->gameObject()->AddComponent<UIDragScrollView>();
        panel_ = view_->panel();
        Frame();
    }
    float Y() const { return view_->transform()->localPosition().y; }

    UIScrollView* view_ = nullptr;
    UIWidget* content_ = nullptr;
    UIPanel* panel_ = nullptr;
};

TEST_F(ScrollViewTest, DragMovesTheContentAndMomentumCarriesItOn) {
    int stopped = 0, finished = 0;
    view_->onStoppedMoving.push_back(EventDelegate([&stopped] { ++stopped; }));
    view_->onDragFinished.push_back(EventDelegate([&finished] { ++finished; }));
    UIDriver::DragAt(ScreenAt(0, 0), {0.0f, 100.0f}, 10);
    EXPECT_FLOAT_EQ(Y(), 100.0f);
    EXPECT_FLOAT_EQ(panel_->clipOffset.y, -100.0f);  // the clip region stays on screen
    EXPECT_EQ(finished, 1);
    EXPECT_GT(view_->currentMomentum().y, 0.0f);
    Frame();
    float afterOne = Y();
    EXPECT_GT(afterOne, 100.0f);
    RunFrames(300);
    float rest = Y();
    EXPECT_GT(rest, afterOne);
    EXPECT_LE(rest, 300.0f + 8.0f);  // never past the content's end (plus the soft border)
    RunFrames(10);
    EXPECT_FLOAT_EQ(Y(), rest);
    EXPECT_EQ(stopped, 1);
    EXPECT_FLOAT_EQ(panel_->clipOffset.y, -rest);
}

TEST_F(ScrollViewTest, PulledPastTheTopItSpringsBackEvenWhilePaused) {
    Time::set_timeScale(0.0f);  // scrolling runs on unscaled time
    UIDriver::DragAt(ScreenAt(0, 0), {0.0f, -100.0f}, 10);
    // 50 at the drag start (before it was past the edge), then half of every further step.
    EXPECT_FLOAT_EQ(Y(), -75.0f);
    RunFrames(5);
    EXPECT_GT(Y(), -75.0f);
    RunFrames(200);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_FLOAT_EQ(panel_->clipOffset.y, 0.0f);
    auto* spring = view_->GetComponent<SpringPanel>();
    ASSERT_NE(spring, nullptr);
    EXPECT_FALSE(spring->enabled());
}

TEST_F(ScrollViewTest, RepeatedRunsAreIdentical) {
    UIDriver::DragAt(ScreenAt(0, 0), {0.0f, 120.0f}, 6);
    RunFrames(40);
    float first = Y();
    view_->ResetPosition();
    EXPECT_NEAR(Y(), 0.0f, 1e-3f);
    UIDriver::DragAt(ScreenAt(0, 0), {0.0f, 120.0f}, 6);
    RunFrames(40);
    EXPECT_NEAR(Y(), first, 1e-3f);
}

TEST_F(ScrollViewTest, CentringComponentReplacesTheSpringBack) {
    auto* center = view_->gameObject()->AddComponent<CountingCenter>();
    view_->centerOnChild = Ref<Behaviour>(center);
    UIDriver::DragAt(ScreenAt(0, 0), {0.0f, -100.0f}, 10);
    EXPECT_EQ(center->recenters, 1);  // on release
    auto* spring = view_->GetComponent<SpringPanel>();
    EXPECT_TRUE(spring == nullptr || !spring->enabled());
    Frame();
    EXPECT_GT(center->recenters, 1);  // while the momentum runs

    center->recenters = 0;
    center->threshold = 40.0f;  // paging: the momentum stops instead
    view_->ResetPosition();
    UIDriver::DragAt(ScreenAt(0, 0), {0.0f, 100.0f}, 10);
    Frame();
    EXPECT_EQ(view_->currentMomentum(), Vector3::zero());
    EXPECT_EQ(center->recenters, 1);
}

TEST_F(ScrollViewTest, SpringPanelArrivesOnceAndCallsBack) {
    SpringPanel* sp = SpringPanel::Begin(view_->gameObject(), {0.0f, 150.0f, 0.0f}, 13.0f);
    int arrived = 0;
    sp->onFinished = [&arrived] { ++arrived; };
    Frame();
    EXPECT_GT(Y(), 0.0f);
    EXPECT_LT(Y(), 150.0f);
    RunFrames(200);
    EXPECT_EQ(arrived, 1);
    EXPECT_FLOAT_EQ(Y(), 150.0f);
    EXPECT_FLOAT_EQ(panel_->clipOffset.y, -150.0f);
    // Begin again replaces the callback.
    SpringPanel::Begin(view_->gameObject(), {0.0f, 0.0f, 0.0f}, 13.0f);
    RunFrames(200);
    EXPECT_EQ(arrived, 1);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
}

TEST_F(ScrollViewTest, SetDragAmountAndScrollBar) {
    UISprite* track = Build::Sprite(rootObject_, "Bar", {}, 20, 200);
    auto* bar = track->gameObject()->AddComponent<UIScrollBar>();
    bar->backgroundWidget = Ref<UIWidget>(track);
    bar->foregroundWidget = Ref<UIWidget>(Build::Sprite(track, "Foreground", {}, 20, 200));
    bar->fillDirection = UIProgressBar::FillDirection::TopToBottom;
    view_->verticalScrollBar = Ref<UIProgressBar>(bar);
    view_->SetDragAmount(0.0f, 1.0f, true);  // the end: the view's bottom on the content's (plus softness)
    EXPECT_FLOAT_EQ(Y(), 308.0f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_NEAR(bar->barSize(), 192.0f / 500.0f, 1e-5f);
    view_->SetDragAmount(0.0f, 0.5f, true);
    EXPECT_FLOAT_EQ(Y(), 154.0f);
    EXPECT_NEAR(bar->foregroundWidget->drawRegion.y, 0.5f * (1.0f - bar->barSize()), 1e-5f);  // thumb mid-way
    view_->ResetPosition();  // back to the top (content pivot TopLeft)
    EXPECT_NEAR(Y(), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
}

}  // namespace
}  // namespace engine::ui
