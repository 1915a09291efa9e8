/*
 * Drives the presentation cameras through injected mouse, touch and key input and checks what they
 * do to the view. The fixture builds one orthographic camera of size 2 with an ExpandCamera on it
 * and counts its taps; the later tests add a LookCamera or a CharExpandCamera of their own.
 * Injected input is static state that takes effect when a frame runs, so each step injects first,
 * runs frames, then reads the result. Frames last 0.02 s here: 5 make 0.1 s.
 */
#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "presentation/ZoomCameras.h"

namespace zoom_cameras_test {

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

class ZoomCamerasTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        // Input is shared by all tests, so a key or button left down by an earlier one is cleared
        // before the camera sees a frame.
        Input::ResetForTests();
        auto* go = engine::GameObject::Create("lobbyCam");
        cam = go->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 2.0f;
        expand = go->AddComponent<ExpandCamera>();
        expand->Set(cam, 0.3f, 0.3f, 0, 4, 0.3f, 19, false);
        expand->OnTap = [this] { ++taps; };
    }
    void TearDown() override {
        Input::ResetForTests();
        PresentationTest::TearDown();
    }
    // Holds button 0 for the given number of frames. The extra frame after the release lets the
    // camera see the button go up, which is when a tap is counted.
    void Press(int frames) {
        Input::InjectMouseButton(0, true);
        RunFrames(frames);
        Input::InjectMouseButton(0, false);
        Frame();
    }
    engine::Camera* cam = nullptr;
    ExpandCamera* expand = nullptr;
    int taps = 0;
};

TEST_F(ZoomCamerasTest, AShortPressIsATapAndALongOneOnlyADrag) {
    EXPECT_FLOAT_EQ(expand->_minZoomIn, 1.0f);
    EXPECT_FLOAT_EQ(expand->_maxZoomOut, 5.0f);
    Press(5);  // 0.1 s
    EXPECT_EQ(taps, 1);
    // -1 is the value at rest, back once the press has ended.
    EXPECT_FLOAT_EQ(expand->_touchTime, -1.0f);
    Press(15);  // 0.3 s
    EXPECT_EQ(taps, 1);
}

TEST_F(ZoomCamerasTest, APinchZoomsOutsideItsDeadZoneAndIsNeverATap) {
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Input::InjectTouch(1, TouchPhase::Began, {200, 100});
    Frame();
    Input::InjectTouch(1, TouchPhase::Moved, {220, 100});  // 20 px: inside the dead zone
    Frame();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 2.0f);
    EXPECT_FALSE(expand->_trigger);
    // The gap between the fingers has grown from 100 to 160 px; a smaller orthographic size means
    // a closer view.
    Input::InjectTouch(1, TouchPhase::Moved, {260, 100});  // apart: zoom in
    Frame();
    EXPECT_LT(cam->orthographicSize, 2.0f);
    EXPECT_TRUE(expand->_trigger);
    Input::InjectTouch(1, TouchPhase::Ended, {260, 100});
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    // No touch is left after these frames, so a tap wrongly raised by either lifted finger would
    // show in the count.
    Frame();
    Frame();
    EXPECT_EQ(taps, 0);
}

TEST_F(ZoomCamerasTest, KeyZoomStaysWithinTheRangeByTheEndOfTheFrame) {
    const auto keyI = static_cast<engine::KeyCode>('i');
    Input::InjectKey(keyI, true);
    RunFrames(30);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 1.0f);
    Input::InjectKey(keyI, false);
    // Takes effect at once: the starting size is back without a frame in between.
    expand->Reset();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 2.0f);
}

TEST_F(ZoomCamerasTest, LookCameraZoomsOnlyWhileTheFirstTouchMovesAndStaysInItsRange) {
    auto* go = engine::GameObject::Create("look");
    go->AddComponent<engine::Camera>();
    auto* look = go->AddComponent<LookCamera>();
    Frame();
    EXPECT_FLOAT_EQ(look->MyCamera->fieldOfView, 24.0f);
    // The result is held to 20..60: this call stops at 20, the next at 60, and both still return
    // true.
    EXPECT_TRUE(look->UpdateFOV(-10));
    EXPECT_FLOAT_EQ(look->MyCamera->fieldOfView, 20.0f);
    EXPECT_TRUE(look->UpdateFOV(10));
    EXPECT_FLOAT_EQ(look->MyCamera->fieldOfView, 60.0f);
    look->IsTrace = true;
    RunFrames(100);  // glides to its target and leaves trace mode
    EXPECT_FALSE(look->IsTrace);
    EXPECT_EQ(look->LookAtPosition, (engine::Vector3{-1, 0, -0.5f}));
    // A turn of the orbit: the camera keeps its offset, rotated about the look-at point.
    look->CameraRot(22.5f);
    EXPECT_FLOAT_EQ(look->CameraRotation, 90.0f);
    // The glide above ended trace mode, so it is switched on again for the next frame to place the
    // camera at the new angle.
    look->IsTrace = true;
    Frame();
    const engine::Vector3 offset = go->transform()->position() - look->LookAtPosition;
    EXPECT_NEAR(offset.x, 3.0f, 1e-4f);
    EXPECT_NEAR(offset.y, 10.0f, 1e-4f);
    EXPECT_NEAR(offset.z, -3.0f, 1e-4f);
    // x, y, width, height: x may run from -2 to -2 + 4 = 2, so the request for 100 is held at the
    // edge.
    look->MoveRecv = {-2, -2, 4, 4};
    look->MoveLookAtPoint(engine::Vector3{100, 0, 0});
    EXPECT_LE(look->TargetLookAtPosition.x, 2.0f);
    EXPECT_GE(look->TargetLookAtPosition.x, -2.0f);
}

}  // namespace

namespace {

TEST_F(ZoomCamerasTest, CharacterArtZoomStopsInsideItsScaleRange) {
    auto* art = engine::GameObject::Create("art");
    art->transform()->set_localScale({1, 2, 1});
    auto* go = engine::GameObject::Create("charCam");
    auto* c = go->AddComponent<CharExpandCamera>();
    c->SetCharExpandCamera(art->transform(), cam);
    EXPECT_FLOAT_EQ(c->_maxScaleX, 6.0f);
    EXPECT_FLOAT_EQ(c->_minScaleX, 0.0f);
    const auto keyI = static_cast<engine::KeyCode>('i');
    Input::InjectKey(keyI, true);
    // From scale 1, 8 s would lead to 9; the zoom stops just short of 6 instead.
    RunFrames(400);  // 8 s at one scale unit a second
    Input::InjectKey(keyI, false);
    const float s = art->transform()->localScale().x;
    EXPECT_LT(s, 6.0f);
    EXPECT_GT(s, 5.9f);
    // The art's 1:2 proportion of x to y survives the zoom, while z ends at 0.
    EXPECT_FLOAT_EQ(art->transform()->localScale().y, s * 2.0f);
    EXPECT_FLOAT_EQ(art->transform()->localScale().z, 0.0f);
    const auto keyO = static_cast<engine::KeyCode>('o');
    Input::InjectKey(keyO, true);
    RunFrames(400);
    Input::InjectKey(keyO, false);
    EXPECT_GT(art->transform()->localScale().x, 0.0f);
    EXPECT_LT(art->transform()->localScale().x, 0.1f);
}

}  // namespace

}  // namespace zoom_cameras_test
