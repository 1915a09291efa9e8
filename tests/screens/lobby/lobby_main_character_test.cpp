/*
 * Checks how long a speech balloon stays up and how the lobby camera zoom is undone. The balloon
 * test steps frames to just before and just after the expected end. The zoom test captures a
 * camera with Set, disturbs it, and expects ResetZoom to restore size and position and let go of
 * the camera.
 */
#include <gtest/gtest.h>

#include "LobbyTestSupport.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "screens/lobby/LobbyMainCharacter.h"

namespace lobby_main_character_test {

namespace {

class MainCharacterTest : public LobbyTest {
protected:
    void TearDown() override {
        UICharBalloon::SetActive(false);
        Frame();
        LobbyTest::TearDown();
    }
};

TEST_F(MainCharacterTest, ABalloonLastsItsTimeOrAVoiceRoundedToTheEvenSecond) {
    // The halves tell the rounding rule apart: 4.5 gives 4 and 6.5 gives 6, where rounding half up
    // would give 5 and 7. A voice length of 0 falls back to 4 seconds.
    const std::pair<float, int32_t> cases[] = {{0.0f, 4}, {4.5f, 4}, {5.5f, 6}, {6.5f, 6}, {7.5f, 8}};
    for (auto [voice, seconds] : cases) {
        UICharBalloon* b = UICharBalloon::Inst();
        ASSERT_TRUE(b);
        b->SetBalLoonActive(1001, "Hi", voice);
        EXPECT_EQ(b->showTime, seconds) << voice;
        EXPECT_EQ(b->Label_Word->text(), "Hi");
        // For 4 seconds this checks frame 195 (3.9 s) and then frame 205 (4.1 s).
        RunFrames(seconds * 50 - 5);
        EXPECT_TRUE(UICharBalloon::GetActive()) << voice;
        RunFrames(10);
        EXPECT_FALSE(UICharBalloon::GetActive()) << voice;
        Frame();
    }
    UICharBalloon* b = UICharBalloon::Inst();
    b->SetBalLoonActive(0, "nobody", 9.0f);  // unit 0: nothing
    EXPECT_EQ(b->Label_Word->text(), "");
}

TEST_F(MainCharacterTest, ResettingTheZoomRestoresTheCameraAsItWas) {
    engine::GameObject* go = engine::GameObject::Create("LobbyCharCamera");
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographicSize = 3.5f;
    go->transform()->set_position({1, 2, 3});
    auto* zoom = go->AddComponent<Zoom>();
    zoom->ResetZoom();  // nothing remembered: nothing changes
    EXPECT_EQ(cam->orthographicSize, 3.5f);
    zoom->Set(cam);
    cam->orthographicSize = 1.0f;
    go->transform()->set_position({9, 9, 9});
    zoom->ResetZoom();
    EXPECT_EQ(cam->orthographicSize, 3.5f);
    EXPECT_EQ(go->transform()->position(), (engine::Vector3{1, 2, 3}));
    EXPECT_FALSE(zoom->camera);
}

}  // namespace

}  // namespace lobby_main_character_test
