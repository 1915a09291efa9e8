/*
 * Plays named animations on a figure and checks when they complete, how their time advances and
 * how one replaces another. Time moves only by running frames of 0.02 s, so each expected value
 * follows from the frame count, the animation length and the time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

namespace skeleton_animation_test {

namespace {

using engine::SkeletonAnimation;

class SkeletonAnimationTest : public EngineTest {
protected:
    // The skeleton data has to be set before a test plays anything, since names are looked up in
    // it. The idle pose lasts 1 s and the touch pose 0.5 s.
    SkeletonAnimation* NewFigure() {
        auto* s = engine::GameObject::Create("Figure")->AddComponent<SkeletonAnimation>();
        s->set_skeletonData(engine::MakeSkeletonData("hero", {{"Pose_idle", 1.0f}, {"Pose_Touch", 0.5f}}));
        return s;
    }
};

TEST_F(SkeletonAnimationTest, ALoopCompletesAtEveryLengthAndAOneShotOnce) {
    SkeletonAnimation* s = NewFigure();
    std::vector<std::string> completes;
    s->state()->Complete.push_back([&](engine::TrackEntry* e) { completes.push_back(e->animationName); });
    auto idle = s->state()->SetAnimation(0, "Pose_idle", true);
    ASSERT_NE(idle, nullptr);
    RunFrames(125, 0.02);  // 2.5 s
    // The 1 s loop passes its end at 1 s and at 2 s, which leaves it 0.5 s into the third round.
    EXPECT_EQ(completes, (std::vector<std::string>{"Pose_idle", "Pose_idle"}));
    EXPECT_NEAR(idle->animationTime(), 0.5f, 1e-4f);

    completes.clear();
    auto touch = s->state()->SetAnimation(0, "Pose_Touch", false);
    EXPECT_TRUE(idle->ended);
    // Runs 2 s, four times the length: a one-shot still completes once, holds its last time of 0.5
    // and stays the current entry.
    RunFrames(100, 0.02);
    EXPECT_EQ(completes, (std::vector<std::string>{"Pose_Touch"}));
    EXPECT_FLOAT_EQ(touch->animationTime(), 0.5f);
    EXPECT_EQ(s->state()->GetCurrent(0), touch);
}

TEST_F(SkeletonAnimationTest, TimeFollowsTheGameScaleAndMixesFadeOut) {
    SkeletonAnimation* s = NewFigure();
    // The mix has to be known before SetAnimation, which copies its duration into the new entry.
    s->state()->SetMix("Pose_idle", "Pose_Touch", 0.2f);
    auto idle = s->state()->SetAnimation(0, "Pose_idle", true);
    auto touch = s->state()->SetAnimation(0, "Pose_Touch", false);
    EXPECT_EQ(touch->mixingFrom, idle);
    EXPECT_FLOAT_EQ(touch->mixDuration, 0.2f);
    engine::Time::set_timeScale(0.5f);
    // 10 frames x 0.02 s x 0.5 = 0.1 s, half of the 0.2 s mix, so the old entry is still fading.
    RunFrames(10, 0.02);
    EXPECT_NEAR(touch->trackTime, 0.1f, 1e-4f);
    EXPECT_NE(touch->mixingFrom, nullptr);
    // Ten frames would land exactly on 0.2 s; the eleventh keeps rounding from deciding the
    // result.
    RunFrames(11, 0.02);
    EXPECT_EQ(touch->mixingFrom, nullptr);
}

TEST_F(SkeletonAnimationTest, AnUnknownAnimationIsRefusedAndAHandlerMaySetTheNext) {
    SkeletonAnimation* s = NewFigure();
    EXPECT_EQ(s->state()->SetAnimation(0, "Pose_idle_Angry", true), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "Pose_idle_Angry"));
    auto touch = s->state()->SetAnimation(0, "Pose_Touch", false);
    // The handler replaces the very entry whose Complete list is being run. 30 frames make 0.6 s,
    // enough to pass the 0.5 s end.
    touch->Complete.push_back([s](engine::TrackEntry*) { s->state()->SetAnimation(0, "Pose_idle", true); });
    RunFrames(30, 0.02);
    EXPECT_EQ(s->state()->GetCurrent(0)->animationName, "Pose_idle");
}

}  // namespace

}  // namespace skeleton_animation_test
