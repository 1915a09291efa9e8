// The free battle camera: zoom limits, panning over the ground, the glide to a unit.
#include <gtest/gtest.h>

#include "battle/board/BattleCamera.h"
#include "battle/board/BoardModels.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "support/EngineTest.h"

namespace board_test {
namespace {

using BattleClient::Board::BattleCamera;

class BattleCameraTest : public EngineTest {
protected:
    BattleCamera* Make() {
        engine::GameObject* go = engine::GameObject::Create("BattleCam");
        go->AddComponent<engine::Camera>();
        return go->AddComponent<BattleCamera>();
    }
};

// A scripted turn runs frame by frame until its limit: 45 degrees about the look-at point for
// left and right (about half a second at 90 degrees a second), 15 for upper and lower.
TEST_F(BattleCameraTest, ScriptedTurnsStopAtTheirLimits) {
    BattleCamera* cam = Make();
    Frame();  // placed at its offset, looking at the look-at point
    // The free placement of each frame stays off while the turns are looked at alone.
    cam->set_enabled(false);
    const auto frames = [&](bool (BattleCamera::*turn)()) {
        cam->MoveFinished();
        cam->MoveStart(BattleCamera::USER_INPUT::ROTATE_LEFT);
        for (int i = 1; i <= 200; ++i) {
            Frame();
            if ((cam->*turn)()) return i;
        }
        return 0;
    };
    const engine::Vector3 start = cam->transform()->position();
    const int left = frames(&BattleCamera::RotateLeft);
    EXPECT_GE(left, 20);
    EXPECT_LE(left, 30) << "45 degrees at 90 a second in 0.02 s frames";
    const float radius = engine::Vector3::Distance(
        engine::Vector3{start.x, 0, start.z}, engine::Vector3{cam->LookAtPosition.x, 0, cam->LookAtPosition.z});
    const engine::Vector3 now = cam->transform()->position();
    EXPECT_NEAR(engine::Vector3::Distance(engine::Vector3{now.x, 0, now.z},
                                          engine::Vector3{cam->LookAtPosition.x, 0, cam->LookAtPosition.z}),
                radius, 1e-3f)
        << "about the look-at point";
    EXPECT_NEAR(now.y, start.y, 1e-4f);
    EXPECT_GT(frames(&BattleCamera::RotateRight), 0);
    const int upper = frames(&BattleCamera::RotateUpper);
    EXPECT_GE(upper, 14);
    EXPECT_LE(upper, 20) << "15 degrees at 45 a second";
    EXPECT_GT(frames(&BattleCamera::RotateLower), 0);
}

TEST_F(BattleCameraTest, ZoomStaysWithinItsLimits) {
    BattleCamera* cam = Make();
    ASSERT_NE(cam->MyCamera, nullptr);
    EXPECT_FLOAT_EQ(cam->MyCamera->fieldOfView, 40.0f);
    const float steps[] = {0.1f, 100.0f, -0.3f, -100.0f, 0.5f};
    const float expected[] = {41.0f, 60.0f, 57.0f, 20.0f, 25.0f};
    for (size_t i = 0; i < 5; ++i) {
        cam->UpdateFOV(steps[i]);
        EXPECT_FLOAT_EQ(cam->MyCamera->fieldOfView, expected[i]) << i;
    }
    // The wheel goes the same road.
    engine::Input::InjectScroll(50.0f);
    Frame();
    EXPECT_GE(cam->MyCamera->fieldOfView, 20.0f);
    EXPECT_LE(cam->MyCamera->fieldOfView, 60.0f);
}

TEST_F(BattleCameraTest, PanningKeepsTheHeightAndTheCameraKeepsItsOffset) {
    BattleCamera* cam = Make();
    cam->LookAtPosition = {2.0f, 0.5f, 2.0f};
    cam->TargetLookAtPosition = cam->LookAtPosition;
    cam->MoveLookAtPoint();
    cam->MoveLookAtPoint({1.0f, 0.0f, -2.0f});
    EXPECT_FLOAT_EQ(cam->TargetLookAtPosition.y, 0.5f);
    EXPECT_NE(cam->TargetLookAtPosition.x, 2.0f);
    RunFrames(200);
    EXPECT_FLOAT_EQ(cam->LookAtPosition.y, 0.5f);
    const engine::Vector3 off = cam->transform()->position() - cam->LookAtPosition;
    EXPECT_NEAR(off.x, 3.0f, 1e-4f);
    EXPECT_NEAR(off.y, 10.0f, 1e-4f);
    EXPECT_NEAR(off.z, 3.0f, 1e-4f);
}

TEST_F(BattleCameraTest, GlidesToTheTargetUnitAndSnapsThere) {
    BattleCamera* cam = Make();
    engine::GameObject* unitObject = engine::GameObject::Create("unit");
    unitObject->transform()->set_position({4.0f, 0.0f, 1.0f});
    auto* unit = unitObject->AddComponent<BattleClient::Board::Model_Unit>();
    cam->OnSetTarget(unit);
    cam->OnTargetTrace(true);
    EXPECT_TRUE(cam->IsTrace);
    Frame();
    EXPECT_TRUE(cam->IsTrace);
    EXPECT_GT(cam->LookAtPosition.x, 0.0f);
    RunFrames(300);
    EXPECT_FALSE(cam->IsTrace);
    EXPECT_FLOAT_EQ(cam->LookAtPosition.x, 4.0f);
    EXPECT_FLOAT_EQ(cam->LookAtPosition.y, 1.0f);
    EXPECT_FLOAT_EQ(cam->LookAtPosition.z, 1.0f);
    // A trace without a node moves nothing.
    const engine::Vector3 before = cam->transform()->position();
    cam->Trace();
    EXPECT_EQ(cam->transform()->position(), before);
    // A scripted move may not start over another.
    cam->MoveStart(BattleCamera::USER_INPUT::ROTATE_LEFT);
    cam->MoveStart(BattleCamera::USER_INPUT::ZOOM);
    EXPECT_EQ(cam->UserInput, BattleCamera::USER_INPUT::ROTATE_LEFT);
    cam->MoveFinished();
    EXPECT_FALSE(cam->FreezeUserInput);
}

}  // namespace
}  // namespace board_test
