// The lobby skirmish's token shot as the renderer draws it: its trail's sparks are gold dots
// on the frame while it flies.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/Renderer.h"
#include "presentation/Projectiles.h"
#include "support/EngineTest.h"

namespace lobby_token_sparks_test {
namespace {

using namespace engine;

class LobbyTokenSparksTest : public EngineTest {};

// Draws the scene twice, before any frame has run and again three frames into the flight, and
// counts gold pixels in both images. The first count must be 0, so gold in the second can only
// come from what the flight added.
TEST_F(LobbyTokenSparksTest, TheShotsTrailShowsAsGoldDots) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->orthographic = true;
    cam->isMainCamera = true;
    GameObject* owner = GameObject::Create("Owner");
    // Owner and target share z = 5, so the shot flies across the view along x, from -2 to 2, and
    // not toward the camera.
    owner->transform()->set_position({-2, 0, 5});
    GameObject* target = GameObject::Create("Target");
    target->transform()->set_position({2, 0, 5});
    GameObject* shot = Templates::Instantiate("action/MissileObj_Lobby");
    ASSERT_NE(shot, nullptr);
    shot->GetComponent<missile>()->StartMissile(owner, target);
    render::Renderer before;
    before.Draw(1280, 720);
    RunFrames(3);
    render::Renderer r;
    r.Draw(1280, 720);
    // Gold means strong red and green with little blue. White does not pass, since its blue of 255
    // is over the limit of 140.
    auto gold = [](render::Pixel p) { return p.r > 200 && p.g > 160 && p.b < 140; };
    int beforeCount = 0, count = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            beforeCount += gold(before.At(x, y));
            count += gold(r.At(x, y));
        }
    EXPECT_EQ(beforeCount, 0) << "nothing emitted yet";
    EXPECT_GT(count, 8) << "the trail's sparks are drawn";
}

}  // namespace
}  // namespace lobby_token_sparks_test
