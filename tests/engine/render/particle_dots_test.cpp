// Particle systems as the renderer draws them: each live particle a dot of its colour where the
// camera that draws the system's layer sees it; a hidden or finished system leaves no mark.
// With TOV_PICTURES set, the frame is kept there as a PNG for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../ui/ToolkitFixture.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace particle_dots_test {
namespace {

using namespace engine;
using namespace engine::render;

constexpr int32_t kW = 1280, kH = 720;

class ParticleDotsTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // An orthographic main camera at the origin looking along +z, 5 units half-height:
        // one world unit is 72 pixels and the world origin is the screen's centre.
        auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 5.0f;
        cam->isMainCamera = true;
        cam->cullingMask = 1;  // the default layer only
    }
    static ParticleSystem* Sparks(const char* name, Vector3 at, Color color, int32_t count = 3) {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position(at);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->Stop(true);  // it played on being added: only the particles emitted here live
        ps->startSpeed = 0.0f;
        ps->startLifetime = 1.0f;
        ps->startSize = 0.5f;
        ps->startColor = color;
        ps->Emit(count);
        return ps;
    }
    static void Keep(const Renderer& r, const char* name) {
        if (const char* dir = std::getenv("TOV_PICTURES"); dir && *dir) {
            std::filesystem::create_directories(dir);
            r.WritePng(std::filesystem::path(dir) / name);
        }
    }
    static bool Near(Pixel p, int r, int g, int b) {
        return std::abs(p.r - r) < 40 && std::abs(p.g - g) < 40 && std::abs(p.b - b) < 40;
    }
};

TEST_F(ParticleDotsTest, LiveParticlesAreDotsOfTheirColourWhereTheCameraSeesThem) {
    Sparks("Red", {0, 0, 5}, Color::red());
    Sparks("Green", {2, 1, 5}, Color::green());
    Renderer r;
    r.Draw(kW, kH);
    Keep(r, "particle-dots.png");
    // The frame's rows count from the top: world y 1 is 72 pixels above the centre.
    EXPECT_TRUE(Near(r.At(640, 360), 255, 0, 0)) << "the red system's particles at the origin";
    EXPECT_TRUE(Near(r.At(640 + 144, 360 - 72), 0, 255, 0)) << "the green ones two right, one up";
    EXPECT_FALSE(Near(r.At(640 + 30, 360), 255, 0, 0)) << "a dot, not a blot";
    EXPECT_FALSE(Near(r.At(400, 500), 255, 0, 0));
}

TEST_F(ParticleDotsTest, HiddenDisabledFinishedOrUnseenSystemsDrawNothing) {
    ParticleSystem* hidden = Sparks("Hidden", {0, 0, 5}, Color::red());
    ParticleSystem* disabled = Sparks("Disabled", {1, 0, 5}, Color::red());
    ParticleSystem* finished = Sparks("Finished", {-1, 0, 5}, Color::red());
    Sparks("Behind", {0, 1, -5}, Color::red());  // behind the camera
    ParticleSystem* unseen = Sparks("Unseen", {0, -1, 5}, Color::red());
    hidden->gameObject()->SetActive(false);
    disabled->set_enabled(false);
    finished->Simulate(2.0f);  // past its particles' lifetime
    unseen->gameObject()->set_layer(3);  // a layer no camera draws: screen pixels, far bottom-left
    Renderer r;
    r.Draw(kW, kH);
    const Pixel background = r.At(20, 20);
    for (auto [x, y] : {std::pair{640, 360}, {712, 360}, {568, 360}, {640, 288}, {640, 432}})
        EXPECT_EQ(r.At(x, y), background) << x << "," << y;
}

}  // namespace
}  // namespace particle_dots_test
