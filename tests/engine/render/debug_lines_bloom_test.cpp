// The engine's debug lines and the camera bloom as the renderer draws them: a line stays for its
// duration, a depth-tested one goes under the interface and the others over it; the bloom spills
// light around bright things only and leaves dark ones as they are. With TOV_PICTURES set, the
// frames are kept there as PNGs for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../ui/ToolkitFixture.h"
#include "engine/Bloom.h"
#include "engine/Camera.h"
#include "engine/render/BoardShapes.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Renderer.h"

namespace debug_lines_bloom_test {
namespace {

using namespace engine;
using namespace engine::render;

constexpr int32_t kW = 1280, kH = 720;

class DebugLinesBloomTest : public ToolkitTest {
protected:
    void TearDown() override {
        DebugLines::Clear();
        ToolkitTest::TearDown();
    }
    static void Keep(const Renderer& r, const std::string& name) {
        if (const char* dir = std::getenv("TOV_PICTURES"); dir && *dir) {
            std::filesystem::create_directories(dir);
            r.WritePng(std::filesystem::path(dir) / name);
        }
    }
    static bool Near(Pixel p, int r, int g, int b) {
        return std::abs(p.r - r) < 30 && std::abs(p.g - g) < 30 && std::abs(p.b - b) < 30;
    }
};

TEST_F(DebugLinesBloomTest, LinesLastTheirDurationUnderOrOverTheInterface) {
    if (Camera::main()) GTEST_SKIP() << "the fixture has a main camera";
    // A red HUD box over screen x 540..740, y 260..460 (root space is centred on the screen).
    ui::Build::Sprite(rootObject_, "Hud", "hud", 200, 200)->set_color(Color::red());
    // Screen pixels (no main camera): rows 300 and 400 from the bottom cross the box.
    DebugLines::DrawLine({100, 300, 0}, {1100, 300, 0}, Color::green());                 // one frame
    DebugLines::DrawRay({100, 400, 0}, {1000, 0, 0}, Color::blue(), 0.0f, false);        // over the HUD
    DebugLines::DrawLine({100, 200, 0}, {1100, 200, 0}, Color::white(), 0.5f);            // half a second
    Frame();
    DebugLines::DrawLine({100, 300, 0}, {1100, 300, 0}, Color::green());
    DebugLines::DrawRay({100, 400, 0}, {1000, 0, 0}, Color::blue(), 0.0f, false);
    Renderer r;
    r.Draw(kW, kH);
    Keep(r, "debug-lines.png");
    const int32_t row300 = kH - 1 - 300, row400 = kH - 1 - 400, row200 = kH - 1 - 200;
    EXPECT_TRUE(Near(r.At(300, row300), 0, 255, 0)) << "a line outside the box";
    EXPECT_FALSE(Near(r.At(640, row300), 0, 255, 0)) << "the depth-tested line is under the HUD";
    EXPECT_TRUE(Near(r.At(640, row400), 0, 0, 255)) << "the line without the depth test is over it";
    EXPECT_TRUE(Near(r.At(300, row200), 255, 255, 255));
    EXPECT_FALSE(Near(r.At(1150, row300), 0, 255, 0)) << "the line ends where it was told";

    // The next frame: only the half-second line is left, until its time is up.
    Frame();
    r.Draw(kW, kH);
    EXPECT_FALSE(Near(r.At(300, row300), 0, 255, 0));
    EXPECT_FALSE(Near(r.At(300, row400), 0, 0, 255));
    EXPECT_TRUE(Near(r.At(300, row200), 255, 255, 255));
    EXPECT_EQ(DebugLines::Current().size(), 1u);
    RunFrames(25);
    EXPECT_TRUE(DebugLines::Current().empty());
    r.Draw(kW, kH);
    EXPECT_FALSE(Near(r.At(300, row200), 255, 255, 255));
}

// A white disc and a dim one on the dark background, in screen pixels.
class Discs final : public BoardSource {
public:
    void CollectShapes(std::vector<BoardShape>& out) const override {
        BoardShape bright;
        bright.kind = BoardShape::Kind::Unit;
        bright.position = {400, 360, 0};
        bright.radius = 40;
        bright.color = Color::white();
        out.push_back(bright);
        BoardShape dim = bright;
        dim.position = {900, 360, 0};
        dim.color = {0.2f, 0.2f, 0.25f, 1.0f};
        out.push_back(dim);
    }
};

TEST_F(DebugLinesBloomTest, TheBloomSpillsLightAroundBrightThingsOnly) {
    if (Camera::main()) GTEST_SKIP() << "the fixture has a main camera";
    Discs discs;
    BoardShapes::Add(&discs);
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->cullingMask = 0;  // draws nothing of the interface: only its image is touched
    Frame();
    Renderer plain;
    plain.Draw(kW, kH);
    auto* bloom = cam->gameObject()->AddComponent<Bloom>();
    bloom->threshold = 0.5f;
    bloom->intensity = 1.0f;
    bloom->blurSize = 2.0f;
    bloom->blurIterations = 2;
    Renderer bloomed;
    bloomed.Draw(kW, kH);
    Keep(plain, "bloom-off.png");
    Keep(bloomed, "bloom-on.png");
    // The background just outside the white disc (frame row 359 is its middle) glows...
    const Pixel before = plain.At(448, 359), after = bloomed.At(448, 359);
    EXPECT_GT(after.r, before.r + 20);
    EXPECT_GT(after.g, before.g + 20);
    // ...the dim disc and the far background do not.
    EXPECT_EQ(bloomed.At(956, 359), plain.At(956, 359));
    EXPECT_EQ(bloomed.At(900, 359), plain.At(900, 359));
    EXPECT_EQ(bloomed.At(640, 100), plain.At(640, 100));
    EXPECT_EQ(bloomed.At(400, 359), (Pixel{255, 255, 255}));

    bloom->set_enabled(false);
    Renderer off;
    off.Draw(kW, kH);
    EXPECT_EQ(off.At(448, 359), before);
    BoardShapes::Remove(&discs);
}

}  // namespace
}  // namespace debug_lines_bloom_test
