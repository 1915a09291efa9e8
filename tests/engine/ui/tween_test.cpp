/*
 * Checks the UI tweens by creating them on fresh objects, stepping frames of 0.02 s and reading
 * back the position, alpha, scale or colour they drive. Begin attaches a tween that runs from the
 * object's present value to the given one; the frames then carry it through delay, duration and
 * finish. The delay, style and time-scale fields are set after Begin and before the frames they
 * should affect. Expected values come from frame count times step.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/ui/ToolkitFixture.h"

namespace engine::ui {
namespace {

using TweenTest = ToolkitTest;

TEST_F(TweenTest, EasingMethodsMapTheEndsAndShapeTheMiddle) {
    using M = UITweener::Method;
    // The ends are compared with a small tolerance, since a curve computed in floats may miss 0 or
    // 1 by a rounding error.
    for (M m : {M::Linear, M::EaseIn, M::EaseOut, M::EaseInOut, M::BounceIn, M::BounceOut}) {
        EXPECT_NEAR(UITweener::Ease(m, 0.0f, false), 0.0f, 1e-6f) << static_cast<int>(m);
        EXPECT_NEAR(UITweener::Ease(m, 1.0f, false), 1.0f, 1e-6f) << static_cast<int>(m);
    }
    EXPECT_FLOAT_EQ(UITweener::Ease(M::Linear, 0.25f, false), 0.25f);
    EXPECT_LT(UITweener::Ease(M::EaseIn, 0.5f, false), 0.5f);   // slow start
    EXPECT_GT(UITweener::Ease(M::EaseOut, 0.5f, false), 0.5f);  // fast start
    EXPECT_NEAR(UITweener::Ease(M::EaseInOut, 0.5f, false), 0.5f, 1e-6f);
    // The last argument makes the curve steeper, which pushes an ease-in still lower at its
    // middle.
    EXPECT_LT(UITweener::Ease(M::EaseIn, 0.5f, true), UITweener::Ease(M::EaseIn, 0.5f, false));
}

TEST_F(TweenTest, PositionTweenRunsItsDurationAfterTheDelayAndFinishesOnce) {
    GameObject* go = Build::Child(rootObject_, "Mover");
    TweenPosition* tw = TweenPosition::Begin(go, 1.0f, {100.0f, 0.0f, 0.0f});
    tw->delay = 0.5f;
    int finished = 0;
    UITweener* seen = nullptr;
    tw->AddOnFinished([&finished, &seen] {
        ++finished;
        // The current tween is noted inside the callback, because the check after the frames needs
        // to know which tween was finishing at that moment.
        seen = UITweener::current();
    });
    RunFrames(25, 0.02);  // the delay
    EXPECT_NEAR(go->transform()->localPosition().x, 0.0f, 1e-3f);
    RunFrames(25, 0.02);  // half the duration
    EXPECT_NEAR(go->transform()->localPosition().x, 50.0f, 1e-3f);
    RunFrames(25, 0.02);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 100.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(seen, tw);
    EXPECT_FALSE(tw->enabled());
    // The finished tween has disabled itself, so further frames must not call the callback again.
    RunFrames(10, 0.02);
    EXPECT_EQ(finished, 1);
    // Played backwards from the end (the delay counts again).
    tw->PlayReverse();
    // Turning round moves nothing by itself; the value changes only as frames run.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 100.0f);
    // 80 frames are 1.6 s, just over the 0.5 s delay plus the 1 s duration.
    RunFrames(80, 0.02);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(finished, 2);
}

TEST_F(TweenTest, IgnoreTimeScaleDecidesWhetherAPausedGameStopsIt) {
    UIWidget* a = Build::Widget(rootObject_, "A");
    UIWidget* b = Build::Widget(rootObject_, "B");
    TweenAlpha* ta = TweenAlpha::Begin(a->gameObject(), 0.5f, 0.0f);
    TweenAlpha* tb = TweenAlpha::Begin(b->gameObject(), 0.5f, 0.0f);
    ta->ignoreTimeScale = true;
    tb->ignoreTimeScale = false;
    Time::set_timeScale(0.0f);
    // 30 frames are 0.6 s, enough for a 0.5 s tween. Only the one that ignores the time scale gets
    // there while the scale is 0.
    RunFrames(30, 0.02);
    EXPECT_FLOAT_EQ(a->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(b->alpha(), 1.0f);
    Time::set_timeScale(1.0f);
    RunFrames(30, 0.02);
    EXPECT_FLOAT_EQ(b->alpha(), 0.0f);
    (void)ta;
}

TEST_F(TweenTest, LoopPingPongResetAndPanelAlpha) {
    UIPanel* panel = Build::Panel(rootObject_, "P");
    TweenAlpha* tw = TweenAlpha::Begin(panel->gameObject(), 1.0f, 0.0f);
    tw->style = UITweener::Style::PingPong;
    RunFrames(75, 0.02);  // 1.5 s: back half way
    EXPECT_NEAR(panel->alpha(), 0.5f, 1e-3f);
    // Alpha is 0.5 at 0.5 s as well as at 1.5 s, so the direction is what proves the tween has
    // turned.
    EXPECT_EQ(tw->direction(), UITweener::Direction::Reverse);
    tw->style = UITweener::Style::Loop;
    tw->PlayForward();
    tw->ResetToBeginning();
    EXPECT_FLOAT_EQ(panel->alpha(), 1.0f);
    RunFrames(60, 0.02);  // 1.2 s: wrapped to 0.2
    EXPECT_NEAR(panel->alpha(), 0.8f, 1e-3f);
    EXPECT_TRUE(tw->enabled());

    UIWidget* w = Build::Widget(rootObject_, "W");
    TweenColor* tc = TweenColor::Begin(w->gameObject(), 0.2f, Color::black());
    TweenScale* ts = TweenScale::Begin(w->gameObject(), 0.0f, {2.0f, 2.0f, 2.0f});  // instant
    // No frame has run yet: a zero duration applies the final value inside Begin and leaves the
    // tween disabled.
    EXPECT_EQ(w->transform()->localScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_FALSE(ts->enabled());
    RunFrames(10, 0.02);
    EXPECT_EQ(w->color(), Color::black());
    EXPECT_FALSE(tc->enabled());
}

}  // namespace
}  // namespace engine::ui
