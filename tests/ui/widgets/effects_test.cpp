/*
 * Runs the shake, floating, tween and fade widgets frame by frame and checks the poses and states
 * they leave behind. A typical test builds an object under rootObject_, fills the component's
 * public fields, starts the effect, steps time with Frame or RunFrames and then reads the
 * transform. Components that act when enabled are filled in on an inactive object, so activation
 * finds their fields already set. The frame counts rest on a default step of 0.02 s, and random
 * draws repeat because SetUp seeds them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enums/UnitEnums.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "ui/widgets/FloatingObject.h"
#include "ui/widgets/UIRandom.h"
#include "ui/widgets/UIShakeEffect.h"
#include "ui/widgets/UITweenRefresh.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace effects_test {

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;

class EffectsTest : public WidgetTest {
protected:
    void SetUp() override {
        // The base SetUp goes first, since the camera below is built under rootObject_.
        WidgetTest::SetUp();
        UIRandom::Seed(7);
        camera = Build::Child(rootObject_, "Cam")->transform();
        camera->set_localPosition({0, 0, -10});
    }
    engine::Transform* camera = nullptr;
};

// ---- shakes -------------------------------------------------------------------------------------------

TEST_F(EffectsTest, AShakeOfNoDurationEndsAtOnceAtTheReturnPosition) {
    auto* shake = Build::Child(rootObject_, "Shake")->AddComponent<UIShakeEffect>();
    shake->camTransform = camera;
    // The fourth argument is the duration. No Frame follows, so the zero-length shake has to end
    // within FireShake itself.
    shake->FireShake(UIShakeEffect::UIProperties(30, 10, 100, 0, 0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(shake->isShaking());
    EXPECT_EQ(camera->localPosition(), (Vector3{0, 0, -10}));
}

TEST_F(EffectsTest, WithoutNoiseTheCameraSwingsAlongOneLineAndComesBack) {
    auto* shake = Build::Child(rootObject_, "Shake")->AddComponent<UIShakeEffect>();
    shake->camTransform = camera;
    // With the rest pose at the origin, the camera's x is directly its distance from rest.
    camera->set_localPosition({0, 0, 0});
    shake->FireShake(UIShakeEffect::UIProperties(0, 20, 400, 0.5f, 0.0f, 0.5f, 0.0f));
    float furthest = 0.0f;
    // The cap of 200 frames, 4 s against a shake of 0.5 s, keeps a shake that fails to end from
    // hanging the test; the check after the loop reports it.
    for (int i = 0; i < 200 && shake->isShaking(); ++i) {
        Frame();
        EXPECT_NEAR(camera->localPosition().y, 0.0f, 1e-3f);  // along the x axis only
        furthest = std::max(furthest, std::fabs(camera->localPosition().x));
    }
    EXPECT_FALSE(shake->isShaking());
    // The lower bound proves the camera really swung, the upper one that it stayed within the
    // second argument, 20, plus rounding.
    EXPECT_GT(furthest, 5.0f);
    EXPECT_LE(furthest, 20.0f + 1e-3f);
    EXPECT_EQ(camera->localPosition(), Vector3::zero());
    // Damping takes the swing from full at progress 0 to nothing at the end. Progress 1.5 has to
    // give 0, because the cube of a negative number would turn the swing round.
    EXPECT_FLOAT_EQ(UIShakeEffect::DampingCurve(0.0f, 0.3f), 1.0f);
    EXPECT_FLOAT_EQ(UIShakeEffect::DampingCurve(1.5f, 0.3f), 0.0f);
    EXPECT_NEAR(UIShakeEffect::DampingCurve(0.5f, 0.0f), 0.421875f, 1e-6f);  // (1 − 0.25)³
}

TEST_F(EffectsTest, AShakeToolJittersWithinItsAmountForItsTime) {
    auto* go = Build::Child(rootObject_, "Fx");
    go->transform()->set_localPosition({5, 5, 1});
    auto* tool = go->AddComponent<ShakeTool>();
    // 1/64 is exact in binary, so 32 steps add up to exactly 0.5 and the last frame within the
    // time doesn't depend on rounding.
    const double dt = 1.0 / 64;
    Frame(dt);  // the shake's first step counts this frame's time
    tool->ShakeFire(40, 0.5f);
    int moved = 1;  // the start moves it at once
    // Sixty frames run well past the 32 that fall within the time, so a jitter going on too long
    // would raise the count.
    for (int i = 0; i < 60; ++i) {
        Frame(dt);
        const Vector3 p = go->transform()->localPosition();
        EXPECT_LE(std::hypot(p.x - 5, p.y - 5), 40.0f + 1e-3f);
        EXPECT_EQ(p.z, 1.0f);
        if (!(p == Vector3{5, 5, 1})) ++moved;
    }
    EXPECT_EQ(moved, 33);  // elapsed 0, 1/64, ..., 32/64 = 0.5 are all within the time
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{5, 5, 1}));
}

TEST_F(EffectsTest, TheCameraShakeChoosesItsSetByRarityAndRunsDown) {
    auto* go = Build::Child(rootObject_, "Shaker");
    // Kept inactive until the camera and the sets are in place, because enabling the component
    // records the pose it later holds.
    go->SetActive(false);
    auto* shake = go->AddComponent<UICameraShake>();
    shake->camTransform = camera;
    shake->ShakeValue_Hero = {0.3f, 1.0f, 1.0f, {1, 0, 0}};
    shake->ShakeValue_Legend = {0.5f, 2.0f, 1.0f, {0, 1, 0}};
    go->SetActive(true);
    // Rare uses ShakeValue_Hero and Hero uses ShakeValue_Legend, one step above the grade's own
    // name. The first number of the chosen set becomes the running time.
    shake->OnShake(EUtil::Rarity::Rare);
    EXPECT_FLOAT_EQ(shake->shake, 0.3f);
    shake->OnShake(EUtil::Rarity::Hero);
    EXPECT_FLOAT_EQ(shake->shake, 0.5f);
    Frame();
    // The second value times the direction, 2 × (0, 1, 0), is added to the recorded pose (0, 0,
    // -10).
    EXPECT_EQ(camera->localPosition(), (Vector3{0, 2, -10}));
    EXPECT_TRUE(Logged(engine::LogType::Log,
                       "[CameraShake] OriginalPos : (0.00, 0.00, -10.00)  movePos : (0.00, 2.00, -10.00)"));
    RunFrames(25);  // 0.52 s: the shake is over
    EXPECT_EQ(camera->localPosition(), (Vector3{0, 0, -10}));
    camera->set_localPosition({3, 3, 3});
    Frame();
    EXPECT_EQ(camera->localPosition(), (Vector3{0, 0, -10}));  // held at the pose taken when enabled
}

// ---- floating objects and tweens ------------------------------------------------------------------------

TEST_F(EffectsTest, AFlightWithoutBendGoesStraightAndEndsOnTheTarget) {
    auto* go = Build::Child(rootObject_, "Float");
    auto* f = go->AddComponent<FloatingObject>();
    int arrived = 0;
    f->onComplete.push_back([&] { ++arrived; });
    // The two zeros are the limits of the bend, so the random draw has no room and the path stays
    // straight.
    f->Play({0, 0, 0}, {1, 2, 0}, 0, 0, 0.8f, 2.2f);
    EXPECT_EQ(f->htime, 0.0f);
    Frame();
    EXPECT_EQ(go->transform()->position(), Vector3::zero());  // the first frame draws the start
    EXPECT_EQ(f->iMode, 1);
    for (int i = 0; i < 100 && f->IsPlay; ++i) {
        Frame(1.0 / 60);
        const Vector3 p = go->transform()->position();
        EXPECT_NEAR(p.y, 2.0f * p.x, 1e-4f);  // on the straight line
    }
    // Arrival runs the callbacks once and empties the list, so playing the object again needs its
    // callback added again.
    EXPECT_FALSE(f->IsPlay);
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(f->onComplete.empty());
    EXPECT_EQ(go->transform()->position(), (Vector3{1, 2, 0}));
}

TEST_F(EffectsTest, EveryFlightEndsEvenWhenNoFrameLandsNearTheTarget) {
    auto* go = Build::Child(rootObject_, "Float");
    auto* f = go->AddComponent<FloatingObject>();
    int arrived = 0;
    f->onComplete.push_back([&] { ++arrived; });
    // At 100 units the steps are long enough to jump over the target, so the end has to come from
    // the progress in timer, which stops at 1, and not from being near.
    f->Play({0, 0, 0}, {100, 0, 0}, -0.45f, 0.45f, 0.8f, 2.2f);
    RunFrames(200, 1.0 / 60);
    EXPECT_EQ(arrived, 1);
    EXPECT_LE(f->timer, 1.0f);
    EXPECT_EQ(go->transform()->position(), (Vector3{100, 0, 0}));
}

TEST_F(EffectsTest, TweenRefreshRestartsOnShowOrOnItsInterval) {
    auto* go = Build::Child(rootObject_, "Tweens");
    go->SetActive(false);
    auto* alpha = go->AddComponent<engine::ui::TweenScale>();
    alpha->from = Vector3::one();
    alpha->to = {2, 2, 2};
    alpha->tweenGroup = 3;
    auto* refresh = go->AddComponent<UITweenRefresh>();
    // This number has to match the tween's tweenGroup for the refresh to restart it.
    refresh->TargetGroup = 3;
    go->SetActive(true);
    EXPECT_EQ(refresh->tweens.size(), 2u);  // its own tween, twice
    RunFrames(100);
    EXPECT_EQ(go->transform()->localScale(), (Vector3{2, 2, 2}));
    go->SetActive(false);
    go->SetActive(true);  // shown again: from the start
    Frame();
    EXPECT_LT(go->transform()->localScale().x, 1.1f);

    refresh->refreshTime = 3.0f;
    go->SetActive(false);
    go->SetActive(true);
    // 100 and then 51 frames make 151 × 0.02 = 3.02 s, so the last check falls just after the
    // restart, while the scale is still close to 1.
    RunFrames(100);  // 2 s
    EXPECT_EQ(go->transform()->localScale(), (Vector3{2, 2, 2}));
    RunFrames(51);  // past 3 s: restarted
    EXPECT_LT(go->transform()->localScale().x, 1.1f);
}

TEST_F(EffectsTest, RandomStartShiftsBothEndsEachTime) {
    auto* go = Build::Child(rootObject_, "Drift");
    go->SetActive(false);
    auto* tween = go->AddComponent<engine::ui::TweenPosition>();
    tween->from = {0, 0, 0};
    tween->to = {0, 100, 0};
    auto* random = go->AddComponent<UITweenPosRandomStart>();
    // The two limits differ in x alone, so y and z keep their values and the tween's length of 100
    // survives each shift.
    random->LoperPos = {-10, 0, 0};
    random->UpperPos = {10, 0, 0};
    go->SetActive(true);  // AwakePlay: shifted once
    const float first = tween->from.x;
    EXPECT_LE(std::fabs(first), 10.0f);
    EXPECT_EQ(tween->to.x, first);
    EXPECT_EQ(go->transform()->localPosition(), tween->from);
    random->Set();
    EXPECT_EQ(tween->to.x, tween->from.x);
    EXPECT_EQ(tween->to.y - tween->from.y, 100.0f);
}

TEST_F(EffectsTest, AFadeStaysUpForItsLifeTimeInGameTime) {
    auto* go = Build::Child(rootObject_, "Balloon");
    auto* fade = go->AddComponent<UIFade>();
    fade->uLabel = Build::Label(go, "Text");
    go->SetActive(false);
    fade->Init("Sale!");
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(fade->uLabel->text(), "Sale!");
    // With game time stopped, 100 frames use up none of the life time.
    engine::Time::set_timeScale(0.0f);
    RunFrames(100);
    EXPECT_TRUE(go->activeSelf());
    engine::Time::set_timeScale(1.0f);
    // 49 frames are 0.98 s and two more make 1.02 s, which places the end of the life time at
    // about 1 s.
    RunFrames(49);
    EXPECT_TRUE(go->activeSelf());
    RunFrames(2);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace

}  // namespace effects_test
