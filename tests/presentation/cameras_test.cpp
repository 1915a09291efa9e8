/*
 * Checks which camera owns the screen, how a close-up camera flies its path, and how two kinds of
 * shake move a camera and let it rest. The cameras and both shake components make themselves known
 * to the shared CameraManager when they are added, and the tests read its fields to see the
 * outcome. Stack repair, flight and shaking advance with frames, so the frame counts between steps
 * matter.
 */
#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "engine/Camera.h"
#include "engine/Tween.h"
#include "presentation/CameraShakes.h"
#include "presentation/CameraStack.h"
#include "ui/widgets/UIRandom.h"

namespace cameras_test {

namespace {

using engine::Vector3;

class CamerasTest : public PresentationTest {
protected:
    engine::GameObject* StackCamera(const char* name) {
        auto* go = engine::GameObject::Create(name);
        // The engine camera goes on first; adding AttackCamera then puts the object on top of the
        // stack, which turns the camera below off.
        go->AddComponent<engine::Camera>();
        go->AddComponent<AttackCamera>();
        return go;
    }
    static bool On(engine::GameObject* go) { return go->GetComponent<engine::Camera>()->enabled(); }
};

TEST_F(CamerasTest, TheStackGivesTheScreenBackToTheCameraBelow) {
    auto* a = StackCamera("A");
    auto* b = StackCamera("B");
    CameraManager* mgr = CameraManager::Ins();
    EXPECT_FALSE(On(a));
    EXPECT_TRUE(On(b));
    EXPECT_EQ(mgr->ActiveObj.get(), b);
    engine::Object::Destroy(b);
    Frame();  // gone at the end of this frame
    Frame();  // repaired
    EXPECT_TRUE(On(a));
    EXPECT_EQ(mgr->ActiveObj.get(), a);
    engine::Object::Destroy(a);
    RunFrames(2);
    EXPECT_FALSE(mgr->ActiveObj);
    EXPECT_TRUE(mgr->SettingCameras.empty());
}

TEST_F(CamerasTest, TwoCamerasDestroyedTogetherLeaveOverTwoFramesAndRemoveKeepsTheActiveOne) {
    auto* base = StackCamera("base");
    auto* a = StackCamera("A");
    auto* b = StackCamera("B");
    CameraManager* mgr = CameraManager::Ins();
    engine::Object::Destroy(a);
    engine::Object::Destroy(b);
    Frame();
    Frame();
    // The first frame destroys both objects, and each later frame drops one dead entry, so the
    // stack shrinks from 3 to 2 and then to 1.
    EXPECT_EQ(mgr->SettingCameras.size(), 2u);
    Frame();
    EXPECT_EQ(mgr->SettingCameras.size(), 1u);
    EXPECT_TRUE(On(base));

    auto* c = StackCamera("C");
    mgr->RemoveCamera(base);  // not the active one
    EXPECT_TRUE(On(c));
    EXPECT_EQ(mgr->SettingCameras.size(), 1u);
    // Removing the last camera also switches it off and leaves no active object.
    mgr->RemoveCamera(c);
    EXPECT_FALSE(mgr->ActiveObj);
    EXPECT_FALSE(On(c));
    mgr->SetTarget(nullptr);  // nothing active: nothing happens
}

TEST_F(CamerasTest, AnAttackCameraFliesItsPathAfterTheFirstWaitAndLooksAtItsPoint) {
    auto* parent = engine::GameObject::Create("anchor");
    parent->transform()->set_position({10, 0, 0});
    auto* go = engine::GameObject::Create("closeup", parent->transform());
    go->AddComponent<engine::Camera>();
    auto* path = go->AddComponent<engine::TweenPath>();
    path->nodes = {{0, 2, 0}, {0, 2, 4}};
    auto* cam = go->AddComponent<AttackCamera>();
    // Both points are given in the parent's space. With the parent at x 10, the look-at point
    // {0,1,0} becomes {10,1,0} and the path node {0,2,4} becomes {10,2,4}, while StartPos is
    // applied as a local position.
    cam->StartPos = {0, 1, -3};
    cam->LootAtPos = {0, 1, 0};
    Frame();
    EXPECT_EQ(cam->LootAtPos, (Vector3{10, 1, 0}));
    EXPECT_EQ(cam->Nodes[1], (Vector3{10, 2, 4}));
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{0, 1, -3}));
    // The camera stands at {10,1,-3} in the world and looks at {10,1,0}, hence straight along z.
    EXPECT_EQ(go->transform()->rotation() * Vector3::forward(), (Vector3{0, 0, 1}));
    RunFrames(150);  // 1 s wait, 2 s flight
    EXPECT_EQ(go->transform()->position(), (Vector3{10, 2, 4}));
}

TEST_F(CamerasTest, ShakePresetsFollowStrengthAndDirection) {
    auto* go = engine::GameObject::Create("cam");
    auto* shake = go->AddComponent<ShakeEffect>();
    using A = EUtil::AttackShakeType;
    using P = ShakeEffect::PropertyType;
    struct Case {
        Vector3 dir;
        A type;
        std::optional<P> want;
    };
    // The step picks the level and the direction picks the variant: no x gives UpDown, x alone
    // LeftRight, and x with z a diagonal named by the sign of x. The diagonal {1,0,1} has no such
    // effect for Death and Custom, and Step0 and StepCount have no preset.
    const Case cases[] = {
        {{0, 5, 0}, A::Step1, P::Level1_UpDown},
        {{0, 0, 1}, A::Step1, P::Level1_UpDown},
        {{1, 0, 0}, A::Step1, P::Level1_LeftRight},
        {{1, 0, 1}, A::Step1, P::Level1_RightUpDown},
        {{-1, 0, 1}, A::Step2, P::Level2_LeftUpDown},
        {{1, 0, 0}, A::Step2, P::Level2_LeftRight},
        {{0, 0, 0}, A::Step0, std::nullopt},
        {{0, 0, 0}, A::StepCount, std::nullopt},
        {{1, 0, 1}, A::Death, P::Level3},
        {{1, 0, 1}, A::Custom, P::Level1_UpDown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shake->PresetFor(c.dir, c.type), c.want) << static_cast<int>(c.type);
    // The curve starts at 1 and ends at 0, so a shake dies out completely; halfway without damping
    // it is 0.75 cubed, about 0.42.
    EXPECT_FLOAT_EQ(ShakeEffect::DampingCurve(0, 0.7f), 1.0f);
    EXPECT_FLOAT_EQ(ShakeEffect::DampingCurve(1, 0.3f), 0.0f);
    EXPECT_FLOAT_EQ(ShakeEffect::DampingCurve(0.5f, 0), 0.75f * 0.75f * 0.75f);
    EXPECT_EQ(CameraManager::Ins()->ShakeCam.get(), shake);
}

TEST_F(CamerasTest, AShakeEndsAndRestoresItsRestPoseEvenWhenStartedDuringAnother) {
    // A fixed seed makes the random shake the same on every run, so the displacement check after
    // three frames is repeatable.
    UIRandom::Seed(7);
    auto* rig = engine::GameObject::Create("rig");
    rig->transform()->set_position({0, 0, -10});
    auto* go = engine::GameObject::Create("cam", rig->transform());
    auto* shake = go->AddComponent<ShakeEffect>();
    shake->testProperties = ShakeEffect::Properties(45, 0.1f, 2, 0.5f, 0, 0.3f, 0);
    ShakeEffect::Properties none;  // strength 0: plays testProperties
    shake->FireShake(&none);
    RunFrames(3);
    EXPECT_TRUE(shake->shaking());
    EXPECT_FALSE(go->transform()->localPosition() == Vector3::zero());
    RunFrames(200);
    EXPECT_FALSE(shake->shaking());
    EXPECT_EQ(go->transform()->localPosition(), Vector3::zero());

    shake->FireShake(0, 0.2f, 0, 4, 0.3f, 0.1f, 0.5f, 0.5f);
    RunFrames(4);
    const Vector3 displaced = go->transform()->localPosition();
    shake->FireShake(0, 0.2f, 0, 4, 0.3f, 0.1f, 0.5f, 0.5f);  // rests where the first left it
    RunFrames(200);
    EXPECT_EQ(go->transform()->localPosition(), displaced);
    EXPECT_FALSE(shake->shaking());
}

TEST_F(CamerasTest, CameraShakeJittersWhileTimedAndOtherwiseHoldsTheRestPose) {
    auto* go = engine::GameObject::Create("cam");
    go->transform()->set_localPosition({1, 1, 1});
    auto* shake = go->AddComponent<CameraShake>();
    // ShakeEffect registers as ShakeCam and CameraShake as Shakecam, two separate fields that
    // differ in the case of one letter.
    EXPECT_EQ(CameraManager::Ins()->Shakecam.get(), shake);
    shake->OnShake(0.1f, 0.5f, false);
    // Jitter follows this direction, so with x alone the height must stay exactly 1.
    shake->shakeDirection = {1, 0, 0};
    RunFrames(3);
    // One line per shaking frame, so three frames give three.
    EXPECT_EQ(CountLogs(engine::LogType::Log, "[CameraShake] OriginalPos : "), 3);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 1.0f);
    RunFrames(5);
    // Once the time is up the component writes the rest pose back each frame, so a move made from
    // outside lasts no longer than the next frame.
    go->transform()->set_localPosition({9, 9, 9});
    Frame();
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{1, 1, 1}));
    shake->OnShake(std::nullopt);
    EXPECT_FLOAT_EQ(shake->shake, 0.5f);
}

}  // namespace

}  // namespace cameras_test
