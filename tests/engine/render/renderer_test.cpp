// The renderer over a fixture screen: where a sprite box, a label and a clipped scroll row
// land in the frame (and where they must not), the label mark-up's colour, texture files, the
// board shapes under the interface, and text shaping for Thai and Korean.
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "../ui/ToolkitFixture.h"
#include "engine/Material.h"
#include "engine/Ref.h"
#include "engine/RenderTexture.h"
#include "engine/Runtime.h"
#include "engine/render/BoardShapes.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/UIProgressBar.h"

namespace engine::render {
namespace {

using ui::Build;
using ui::Pivot;
using ui::UILabel;

constexpr int32_t kW = 1280, kH = 720;

class RendererTest : public ToolkitTest {
protected:
    // The frame pixel of a point in the root's space (the root's origin is the screen centre).
    static Pixel At(const Renderer& r, float x, float y) {
        return r.At(static_cast<int32_t>(kW / 2 + x), static_cast<int32_t>(kH / 2 - y));
    }
    // Pixels in the root-space box (x0, y0)-(x1, y1) for which pred holds.
    template <class Pred>
    static int Count(const Renderer& r, float x0, float y0, float x1, float y1, Pred pred) {
        int n = 0;
        for (float y = y0; y < y1; ++y)
            for (float x = x0; x < x1; ++x)
                if (pred(At(r, x, y))) ++n;
        return n;
    }
    // A sprite's own colour is a muted hue (each channel 109..199): tinted red, only red is left.
    static bool Reddish(Pixel p) { return p.r > 90 && p.g < 40 && p.b < 40; }
    static bool Bright(Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; }

    Pixel Background() {
        Renderer empty;
        empty.Draw(4, 4);
        return empty.At(1, 1);
    }
};

TEST_F(RendererTest, ASpriteBoxALabelAndAClippedScrollRowLandWhereTheyShould) {
    // A red-tinted box left of centre.
    auto* box = Build::At(Build::Sprite(rootObject_, "Box", "btn_common", 200, 100), {-300.0f, 0.0f, 0.0f});
    box->set_color(Color::red());
    // A white label right of centre.
    auto* label = Build::At(Build::Label(rootObject_, "Caption", "HHHH", 40), {300.0f, 0.0f, 0.0f});
    // A 200 x 100 vertical list at the bottom: one red row inside, one below the clip region.
    auto* view = Build::At(Build::ScrollView(rootObject_, "List", 200, 100), {0.0f, -200.0f, 0.0f});
    auto* inside = Build::Sprite(view, "RowIn", "row", 180, 40);
    inside->set_color(Color::red());
    auto* outside = Build::At(Build::Sprite(view, "RowOut", "row", 180, 40), {0.0f, -90.0f, 0.0f});
    outside->set_color(Color::red());
    Frame();

    Renderer r;
    r.Draw(kW, kH);
    const Pixel bg = Background();
    EXPECT_TRUE(Reddish(At(r, -300, -20))) << "inside the box";
    EXPECT_EQ(At(r, -300, 60), bg) << "above the box";
    EXPECT_EQ(At(r, -410, 0), bg) << "left of the box";

    const float lw = static_cast<float>(label->width()) / 2, lh = static_cast<float>(label->height()) / 2;
    EXPECT_GT(Count(r, 300 - lw, -lh, 300 + lw, lh, Bright), 40) << "the label's glyphs";
    EXPECT_EQ(Count(r, 300 - lw, lh + 4, 300 + lw, lh + 40, Bright), 0) << "nothing above the label";

    EXPECT_TRUE(Reddish(At(r, 0, -200))) << "the row inside the list";
    EXPECT_EQ(At(r, 0, -290), bg) << "the row below the clip region is not drawn";
    EXPECT_EQ(Count(r, -90, -300, 90, -252, Reddish), 0) << "nothing of it below the list";

    // Scrolled up by 90, the second row shows and the first is clipped away.
    view->MoveRelative({0.0f, 90.0f, 0.0f});
    r.Draw(kW, kH);
    EXPECT_TRUE(Reddish(At(r, 0, -200)));
    EXPECT_EQ(At(r, 0, -110), bg) << "the first row moved out above the region";
}

TEST_F(RendererTest, MarkupColoursShowAndHiddenWidgetsAndTouchAreasDoNot) {
    auto* label = Build::At(Build::Label(rootObject_, "Mixed", "[ff0000]RRRR[-]", 48), {0.0f, 100.0f, 0.0f});
    auto* hidden = Build::At(Build::Sprite(rootObject_, "Hidden", "x", 100, 100), {0.0f, -100.0f, 0.0f});
    hidden->set_color(Color::red());
    hidden->set_alpha(0.0f);
    // A touch area over everything: a sprite without a picture shows nothing.
    Build::Sprite(rootObject_, "TouchArea", "", kW, kH, 50);
    Frame();
    Renderer r;
    r.Draw(kW, kH);
    const float lw = static_cast<float>(label->width()) / 2, lh = static_cast<float>(label->height()) / 2;
    EXPECT_GT(Count(r, -lw, 100 - lh, lw, 100 + lh, Reddish), 30);
    EXPECT_EQ(Count(r, -lw, 100 - lh, lw, 100 + lh, Bright), 0) << "the mark-up colour replaces white";
    EXPECT_EQ(Count(r, -50, -150, 50, -50, Reddish), 0) << "an invisible sprite draws nothing";

    hidden->set_alpha(1.0f);
    hidden->gameObject()->SetActive(false);
    r.Draw(kW, kH);
    EXPECT_EQ(Count(r, -50, -150, 50, -50, Reddish), 0) << "an inactive sprite draws nothing";
}

// A captioned button without a picture wears the default face (grey when it is the disabled twin);
// a caption-less hit box and a full-screen captioned touch area stay invisible.
TEST_F(RendererTest, APlainCaptionedButtonWearsAFaceAndTouchAreasStayClear) {
    Build::At(Build::Button(rootObject_, "btn_Start", "Start", 200, 70), {-300.0f, 0.0f, 0.0f});
    Build::At(Build::Button(rootObject_, "btn_StartDis", "Start", 200, 70), {0.0f, 0.0f, 0.0f});
    Build::At(Build::Button(rootObject_, "btn_Hit", "", 200, 70), {300.0f, 0.0f, 0.0f});
    Build::At(Build::Button(rootObject_, "btn_TouchToStart", "Touch", kW, kH, 0), {0.0f, 0.0f, 0.0f});
    Frame();
    Renderer r;
    r.Draw(kW, kH);
    const Pixel bg = Background();
    auto face = [&](float x) { return At(r, x - 90, 25); };  // inside the face, clear of the caption
    const Pixel on = face(-300), off = face(0), none = face(300);
    EXPECT_GT(on.b, on.r + 30) << "the face is a blue slate";
    EXPECT_LT(std::abs(int(off.r) - int(off.b)), 12) << "the disabled twin is grey";
    EXPECT_NE(off.r, bg.r);
    EXPECT_EQ(none.r, bg.r) << "a hit box without a caption draws nothing";
    EXPECT_EQ(none.b, bg.b);
    EXPECT_EQ(At(r, 500, 300).b, bg.b) << "a full-screen touch area draws nothing";
}

// Sliders and progress bars from the builder have sprites without pictures: they still draw
// their track and the filled part, as wide as the value, and a slider the player sets its knob.
TEST_F(RendererTest, SlidersAndProgressBarsDrawTheirTrackAndFillByTheirValue) {
    constexpr float kBar = 400.0f;
    struct Case {
        float value;
        float y;
        bool slider;
    };
    const Case cases[] = {{0.0f, 200.0f, true}, {0.5f, 100.0f, true}, {1.0f, 0.0f, true},
                          {0.25f, -100.0f, false}, {0.75f, -200.0f, false}};
    for (const Case& c : cases) {
        ui::UIProgressBar* bar =
            c.slider ? static_cast<ui::UIProgressBar*>(Build::Slider(rootObject_, "Slider", 400, 20))
                     : Build::ProgressBar(rootObject_, "Gauge", 400, 20);
        Build::At(bar->gameObject()->GetComponent<ui::UISprite>(), {0.0f, c.y, 0.0f});
        bar->set_value(c.value);
    }
    Frame();
    Renderer r;
    r.Draw(kW, kH);
    const Pixel bg = Background();
    // The fill is light blue; the track dark, and not the background.
    auto filled = [](Pixel p) { return p.b > 200 && p.r < 140 && p.g > 140; };
    for (const Case& c : cases) {
        int n = 0;
        for (float x = -kBar / 2; x < kBar / 2; ++x) n += filled(At(r, x, c.y)) ? 1 : 0;
        EXPECT_NEAR(n, c.value * kBar, 8.0) << "value " << c.value;
        if (c.value < 1.0f) {
            EXPECT_NE(At(r, kBar / 2 - 6, c.y), bg) << "the track shows past the fill";
        }
    }
    // A gauge only shows a value: no knob. A slider bound to a change gets one at its value.
    auto* volume = Build::At(Build::Slider(rootObject_, "Volume", 400, 20), {0.0f, 300.0f, 0.0f});
    volume->onChange.push_back({volume, [] {}});
    volume->set_value(0.5f);
    Frame();
    r.Draw(kW, kH);
    const Pixel knob = At(r, 0, 300);
    EXPECT_TRUE(knob.r > 200 && knob.g > 200 && knob.b > 200) << "the knob at the middle";
    const Pixel plain = At(r, 0, 100);
    EXPECT_FALSE(plain.r > 200 && plain.g > 200 && plain.b > 200) << "a gauge shows no knob";
}

// A caption sized to its text ("OK") has its button's room: it is not shrunk below a longer
// caption of the same size ("Cancel") when real glyphs run wider than the text measure.
TEST_F(RendererTest, AShortButtonCaptionKeepsItsSize) {
    Build::At(Build::Button(rootObject_, "btn_Ok", "OK", 200, 70), {-130.0f, 0.0f, 0.0f});
    Build::At(Build::Button(rootObject_, "btn_No", "Cancel", 200, 70), {130.0f, 0.0f, 0.0f});
    Frame();
    Renderer r;
    r.Draw(kW, kH);
    double ok = 0, cancel = 0;
    for (const DrawnItem& d : r.frameList()) {
        if (d.kind != DrawnItem::Kind::Label) continue;
        if (d.text == "OK") ok = d.h;
        if (d.text == "Cancel") cancel = d.h;
    }
    ASSERT_GT(cancel, 0.0);
    EXPECT_NEAR(ok, cancel, 0.5);
}

TEST_F(RendererTest, ATextureFileIsDrawnAsItsPicture) {
    // A picture made by the renderer itself: a red full frame.
    auto* full = Build::Sprite(rootObject_, "Full", "full", kW, kH);
    full->set_color(Color::red());
    Frame();
    Renderer first;
    first.Draw(64, 64);
    const std::filesystem::path png = dataFolder() / "red.png";
    ASSERT_TRUE(first.WritePng(png));
    full->gameObject()->SetActive(false);

    Renderer::AddImageFolder(dataFolder());
    auto* pic = Build::Texture(rootObject_, "Pic", 100, 100);
    pic->mainTexture = std::make_shared<Texture>(Texture{"red", 64, 64});
    auto* missing = Build::At(Build::Texture(rootObject_, "NoFile", 100, 100), {300.0f, 0.0f, 0.0f});
    missing->mainTexture = std::make_shared<Texture>(Texture{"no_such_picture", 64, 64});
    Frame();
    Renderer r;
    r.Draw(kW, kH);
    Renderer::ClearImageFolders();
    EXPECT_TRUE(Reddish(At(r, 0, 0)));
    EXPECT_TRUE(Reddish(At(r, 45, -45)));
    EXPECT_FALSE(Reddish(At(r, 300, 0)));
    EXPECT_NE(At(r, 300, 0), Background()) << "a texture without a file is still a box";
}

TEST_F(RendererTest, AClipPlayingIntoARenderTextureShowsItsNameAndHowFarItIs) {
    auto screen = MakeRenderTexture("VideoScreen", 640, 360);
    auto* picture = Build::Texture(rootObject_, "Screen", 640, 360);
    picture->mainTexture = screen;
    // Under the screen, a red box: before its first frame a prepared video hides nothing.
    auto* under = Build::Sprite(rootObject_, "Under", "under", 100, 100);
    under->set_color(Color::red());
    under->set_depth(-10);
    Frame();
    Renderer before;
    before.Draw(kW, kH);
    EXPECT_TRUE(Reddish(At(before, 0, 0))) << "nothing plays yet: what is under shows";
    under->gameObject()->SetActive(false);

    screen->Draw("movies/Intro.mp4", 90, 3.0, 10.0);
    Renderer r;
    r.Draw(kW, kH);
    EXPECT_GT(Count(r, -200, 0, 200, 40, Bright), 20) << "the clip's name";
    // The bar under the time: lit for the 3 s played of 10, dim for the rest.
    const int played = Count(r, -190, -40, -85, -24, Bright);
    const int ahead = Count(r, 0, -40, 190, -24, Bright);
    EXPECT_GT(played, 50);
    EXPECT_EQ(ahead, 0);
}

TEST_F(RendererTest, ABundlesPictureIsDrawnForItsSpriteAndTexture) {
    // A red picture's bytes, as a bundle carries them.
    auto* full = Build::Sprite(rootObject_, "Full", "full", kW, kH);
    full->set_color(Color::red());
    Frame();
    Renderer first;
    first.Draw(32, 32);
    const std::filesystem::path png = dataFolder() / "bundle_red.png";
    ASSERT_TRUE(first.WritePng(png));
    full->gameObject()->SetActive(false);
    std::ifstream in(png, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> asked;
    Renderer::SetPictureSource([&](std::string_view name) -> std::optional<std::string> {
        asked.emplace_back(name);
        if (name == "Icon_Gold" || name == "Icon_Char_1001.png") return bytes;
        if (name == "Broken") return std::string("not a picture");
        return std::nullopt;
    });
    Build::Sprite(rootObject_, "Gold", "Icon_Gold", 100, 100);
    auto* portrait = Build::At(Build::Texture(rootObject_, "Portrait", 100, 100), {-300.0f, 0.0f, 0.0f});
    portrait->mainTexture = std::make_shared<Texture>(Texture{"Icon_Char_1001.png", 64, 64});
    Build::At(Build::Sprite(rootObject_, "Plain", "btn_plain", 100, 100), {300.0f, 0.0f, 0.0f});
    Build::At(Build::Sprite(rootObject_, "Bad", "Broken", 100, 100), {0.0f, 200.0f, 0.0f});
    // A sprite's colour multiplies its picture: red under a green tint goes dark.
    Build::At(Build::Sprite(rootObject_, "Tinted", "Icon_Gold", 100, 100), {0.0f, -200.0f, 0.0f})
        ->set_color(Color::green());
    // A texture's colour tints its picture the same way (a slot's placeholder greyed).
    auto* greyed = Build::At(Build::Texture(rootObject_, "Greyed", 100, 100), {-300.0f, -200.0f, 0.0f});
    greyed->mainTexture = std::make_shared<Texture>(Texture{"Icon_Char_1001.png", 64, 64});
    greyed->set_color(Color(0.5f, 0.5f, 0.5f, 1.0f));
    Frame();
    Renderer r;
    r.Draw(kW, kH);
    r.Draw(kW, kH);
    Renderer::SetPictureSource(nullptr);
    EXPECT_TRUE(Reddish(At(r, 0, 0))) << "the sprite's picture";
    EXPECT_TRUE(Reddish(At(r, -300, 0))) << "the texture's picture";
    EXPECT_FALSE(Reddish(At(r, 300, 0))) << "a sprite the bundles lack is its box";
    EXPECT_NE(At(r, 300, 0), Background());
    EXPECT_NE(At(r, 0, 200), Background()) << "a picture that does not decode leaves the box";
    const Pixel tinted = At(r, 0, -200);
    EXPECT_LT(tinted.r, 40) << "the tint multiplies the picture";
    EXPECT_LT(tinted.g, 40);
    const Pixel plain = At(r, -300, 0), grey = At(r, -300, -200);
    EXPECT_NEAR(grey.r, plain.r / 2, 8) << "the texture's grey tint halves its picture";
    EXPECT_LT(grey.g, 40);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "Icon_Gold"), 1) << "a picture is read once";
    EXPECT_EQ(CountLogs(LogType::Warning, "'Broken'"), 1);
}

// A board fixture: one tile and one unit, in screen pixels (no camera).
class FixtureBoard : public BoardSource {
public:
    void CollectShapes(std::vector<BoardShape>& out) const override {
        BoardShape tile;
        tile.kind = BoardShape::Kind::Block;
        tile.corners[0] = {100, 100, 0};
        tile.corners[1] = {300, 100, 0};
        tile.corners[2] = {300, 300, 0};
        tile.corners[3] = {100, 300, 0};
        tile.color = Color::green();
        out.push_back(tile);
        BoardShape unit;
        unit.kind = BoardShape::Kind::Unit;
        unit.position = {600, 200, 0};
        unit.radius = 20;
        unit.color = Color::blue();
        unit.label = "Knight";
        out.push_back(unit);
    }
    Camera* camera() const override { return nullptr; }
};

TEST_F(RendererTest, BoardShapesAreDrawnUnderTheInterface) {
    // Screen pixels: the tile covers frame rows 420..620, the unit sits at row 520.
    Camera* mainCam = Camera::main();
    if (mainCam) GTEST_SKIP() << "the fixture has a main camera";
    FixtureBoard board;
    BoardShapes::Add(&board);
    // A HUD box over the tile's right half (root space: screen x 200..300 is -440..-340).
    Build::At(Build::Sprite(rootObject_, "Hud", "hud", 100, 200), {-390.0f, -160.0f, 0.0f})
        ->set_color(Color::red());
    Frame();
    Renderer r;
    r.Draw(kW, kH);
    BoardShapes::Remove(&board);
    const Pixel tile = r.At(150, 520);
    EXPECT_GT(tile.g, 200);
    EXPECT_LT(tile.r, 50);
    EXPECT_TRUE(Reddish(r.At(250, 520))) << "the HUD is on top of the board";
    const Pixel unit = r.At(600, 520);
    EXPECT_GT(unit.b, 200);
    EXPECT_LT(unit.g, 50);
    EXPECT_TRUE(BoardShapes::sources().empty());
}

// A source drawn with a panel: over that panel's own box, under a panel above it.
class PanelBoard : public FixtureBoard {
public:
    const ui::UIPanel* at = nullptr;
    const ui::UIPanel* panel() const override { return at; }
};

TEST_F(RendererTest, AModelShownInAScreenDrawsOverItsPanelAndUnderThePanelsAbove) {
    if (Camera::main()) GTEST_SKIP() << "the fixture has a main camera";
    ui::UIPanel* screen = Build::Panel(rootObject_, "Screen", 10);
    Build::Sprite(screen->gameObject(), "ScreenBg", "bg", kW, kH)->set_color(Color::red());
    ui::UIPanel* above = Build::Panel(rootObject_, "Above", 20);
    // A box over the unit (screen x 600, row 520; root space 600-640, 360-520).
    Build::At(Build::Sprite(above->gameObject(), "Popup", "popup", 80, 80), {-40.0f, -160.0f, 0.0f})
        ->set_color(Color::red());
    PanelBoard board;
    board.at = screen;
    BoardShapes::Add(&board);
    Frame();
    Renderer r;
    r.Draw(kW, kH);
    BoardShapes::Remove(&board);
    EXPECT_GT(r.At(150, 520).g, 200) << "the tile shows over its own screen's background";
    EXPECT_TRUE(Reddish(r.At(600, 520))) << "the unit is under the popup above";
}

TEST(TextShaping, ThaiKoreanJapaneseAndLatinShapeWithEveryGlyph) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"Thai", "\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35\u0e04\u0e23\u0e31\u0e1a"},  // สวัสดีครับ
        {"Korean", "\uc548\ub155\ud558\uc138\uc694"},                              // 안녕하세요
        {"Japanese", "\u3053\u3093\u306b\u3061\u306f\u4e16\u754c"},                // こんにちは世界
        {"Latin", "Touch to Start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlyphRuns runs = Renderer::ShapeText(c.text, 24);
        EXPECT_GT(runs.runs, 0);
        EXPECT_GT(runs.glyphs, 0);
        EXPECT_EQ(runs.missingGlyphs, 0) << "a Noto font covers the script";
        EXPECT_GT(runs.width, 24);
    }
    EXPECT_EQ(Renderer::ShapeText("", 24).glyphs, 0);
}

TEST_F(RendererTest, ScreenshotsAreTakenAfterTheScreenSettlesAndNamedSafely) {
    Build::Sprite(rootObject_, "Box", "box", 200, 100);
    const std::filesystem::path folder = dataFolder() / "shots";
    ASSERT_TRUE(Screenshots::Start(folder));
    Screenshots::Request("../../Popup One");
    Frame();
    EXPECT_TRUE(Screenshots::written().empty()) << "waits for the screen to settle";
    RunFrames(Screenshots::kSettleFrames);
    ASSERT_EQ(Screenshots::written().size(), 1u);
    const std::filesystem::path file = Screenshots::written()[0];
    EXPECT_EQ(file.parent_path(), folder);
    EXPECT_EQ(file.filename().string().substr(0, 4), "001-");
    EXPECT_NE(file.filename().string().find("Popup_One"), std::string::npos);
    EXPECT_GT(std::filesystem::file_size(file), 100u);
    Screenshots::Stop();
    Screenshots::Request("after");
    RunFrames(5);
    EXPECT_FALSE(Screenshots::active());

    std::string error;
    EXPECT_FALSE(Screenshots::Start(file / "sub", &error)) << "a folder below a file";
    EXPECT_FALSE(error.empty());
}

// A screen that starts on the frame after it opens; the opener opens one every frame, so a
// requested picture keeps waiting for a start.
class Fresh : public MonoBehaviour {};
class EveryFrameOpener : public MonoBehaviour {
public:
    void Update() override { GameObject::Create("Opened", transform())->AddComponent<Fresh>(); }
};

TEST_F(RendererTest, ATouchsPictureStandsForThePicturesDueOfTheScreenItShows) {
    Build::Sprite(rootObject_, "Box", "box", 200, 100);
    ASSERT_TRUE(Screenshots::Start(dataFolder() / "touch"));
    Screenshots::Request("Popup");
    GameObject* opener = GameObject::Create("Opener", rootObject_->transform());
    opener->AddComponent<EveryFrameOpener>();
    RunFrames(Screenshots::kSettleFrames + 1);
    ASSERT_TRUE(Screenshots::written().empty()) << "due, and still waiting for the new screens' start";
    Screenshots::Request("Opened this frame");
    ASSERT_TRUE(Screenshots::CaptureTouch("popup: close"));
    Object::Destroy(opener);
    RunFrames(Screenshots::kSettleFrames * 2);
    ASSERT_EQ(Screenshots::written().size(), 2u) << "no later picture of the popup under a past name";
    EXPECT_NE(Screenshots::written()[0].filename().string().find("popup__close"), std::string::npos);
    EXPECT_NE(Screenshots::written()[1].filename().string().find("Opened_this_frame"), std::string::npos);
    Screenshots::Stop();
}

}  // namespace
}  // namespace engine::render

namespace engine::render {
namespace {

// A screen covering the whole screen hides what was drawn under it (the board included) while it
// says it covers and is active; what is drawn after it stays.
TEST_F(RendererTest, AFullScreenScreenHidesWhatIsUnderItWhileItCovers) {
    auto* under = Build::At(Build::Sprite(rootObject_, "Under", "btn_common", 200, 100), {-300.0f, 0.0f, 0.0f});
    under->set_color(Color::red());
    ui::UIPanel* screenPanel = Build::Panel(rootObject_, "Screen", 10);
    auto* own = Build::At(Build::Sprite(screenPanel, "Own", "btn_common", 200, 100), {300.0f, 0.0f, 0.0f});
    own->set_color(Color::red());
    ui::UIPanel* above = Build::Panel(rootObject_, "Above", 20);
    auto* top = Build::At(Build::Sprite(above, "Top", "btn_common", 100, 50), {0.0f, 200.0f, 0.0f});
    top->set_color(Color::red());
    Frame();
    bool covers = false;
    Renderer::SetFullScreen(screenPanel->gameObject(), [&covers] { return covers; });

    Renderer r;
    r.Draw(kW, kH);
    EXPECT_TRUE(Reddish(At(r, -300, 0))) << "not covering yet";
    covers = true;
    r.Draw(kW, kH);
    EXPECT_EQ(At(r, -300, 0), Background()) << "hidden under the full screen";
    EXPECT_TRUE(Reddish(At(r, 300, 0))) << "the screen's own widgets";
    EXPECT_TRUE(Reddish(At(r, 0, 200))) << "a panel drawn after it";
    screenPanel->gameObject()->SetActive(false);
    r.Draw(kW, kH);
    EXPECT_TRUE(Reddish(At(r, -300, 0))) << "an inactive screen covers nothing";
    screenPanel->gameObject()->SetActive(true);
    Renderer::ClearFullScreen(screenPanel->gameObject());
    r.Draw(kW, kH);
    EXPECT_TRUE(Reddish(At(r, -300, 0))) << "cleared";
}

}  // namespace
}  // namespace engine::render

namespace engine::render {
namespace {

// A camera's image pass darkens what it and the cameras below it drew by its "_Cutoff" (the
// screen fade's value), and nothing a higher camera draws afterwards.
TEST_F(RendererTest, ACameraImagePassFadesItsImageAndWhatIsBelowIt) {
    if (Camera::main()) GTEST_SKIP() << "the fixture has a main camera";
    FixtureBoard board;
    BoardShapes::Add(&board);
    Build::At(Build::Sprite(rootObject_, "Hud", "hud", 100, 200), {-390.0f, -160.0f, 0.0f})->set_color(Color::red());
    Frame();
    Camera* ui = ui::UITools::FindCameraForLayer(rootObject_->layer());
    ASSERT_NE(ui, nullptr);
    auto* below = GameObject::Create("Board Camera")->AddComponent<Camera>();
    below->cullingMask = 0;
    below->depth = ui->depth - 1.0f;
    below->imagePass = MakeMaterial("TovTransitions");

    Renderer r;
    r.Draw(kW, kH);
    EXPECT_GT(r.At(150, 520).g, 200) << "a pass never written leaves the image";

    struct Case {
        float cutoff;
        int tileMin, tileMax;
    };
    for (const Case c : {Case{0.0f, 0, 0}, Case{0.5f, 100, 160}, Case{1.0f, 200, 255}, Case{-3.0f, 0, 0},
                         Case{7.0f, 200, 255}}) {
        below->imagePass->SetFloat("_Cutoff", c.cutoff);
        r.Draw(kW, kH);
        const Pixel tile = r.At(150, 520);
        EXPECT_GE(tile.g, c.tileMin) << c.cutoff;
        EXPECT_LE(tile.g, c.tileMax) << c.cutoff;
        EXPECT_TRUE(Reddish(r.At(250, 520))) << "the higher camera's HUD is drawn after the pass, " << c.cutoff;
    }

    // The same pass on the HUD's camera takes the HUD with it.
    below->imagePass.reset();
    ui->imagePass = MakeMaterial("TovTransitions");
    ui->imagePass->SetFloat("_Cutoff", 0.0f);
    r.Draw(kW, kH);
    EXPECT_EQ(r.At(250, 520), Pixel{}) << "the HUD faded out";
    EXPECT_EQ(r.At(150, 520), Pixel{}) << "and the board under it";
    ui->imagePass.reset();
    BoardShapes::Remove(&board);
}

}  // namespace
}  // namespace engine::render

namespace engine::render {
namespace {

// A full-screen screen that, like the game's screens, marks itself covering only when it starts.
class CoverOnStart : public MonoBehaviour {
public:
    bool covers = false;
    void Start() override { covers = true; }
};

// A screen opened in an update (a server's answer, a touch) starts only in the next frame. A
// picture falling due in the frame it opens must wait for that start: taken before it, it showed
// the screen over what it hides (the lobby's labels under the popup's).
TEST_F(RendererTest, APictureDueAsAFullScreenScreenOpensShowsItCovering) {
    auto* under = Build::At(Build::Sprite(rootObject_, "Under", "btn_common", 200, 100), {-300.0f, 0.0f, 0.0f});
    under->set_color(Color::red());
    Frame();
    ASSERT_TRUE(Screenshots::Start(dataFolder() / "shots"));
    Screenshots::Request("opening");
    RunFrames(Screenshots::kSettleFrames - 1);
    ASSERT_TRUE(Screenshots::written().empty());

    // The next frame opens the screen in its update, the frame the picture is due in.
    ui::UIPanel* screenPanel = nullptr;
    const int64_t opener = Runtime::AddFrameCallback(FrameStage::Update, [&] {
        if (screenPanel) return;
        screenPanel = Build::Panel(rootObject_, "Screen", 10);
        auto* own = Build::At(Build::Sprite(screenPanel, "Own", "btn_common", 200, 100), {300.0f, 0.0f, 0.0f});
        own->set_color(Color::red());
        auto* screen = screenPanel->gameObject()->AddComponent<CoverOnStart>();
        Renderer::SetFullScreen(screenPanel->gameObject(),
                                [ref = Ref<CoverOnStart>(screen)] { return ref && ref->covers; });
    });
    Frame();
    Runtime::RemoveFrameCallback(opener);
    ASSERT_NE(screenPanel, nullptr);
    EXPECT_TRUE(Screenshots::written().empty()) << "the screen has not started yet";
    Frame();
    ASSERT_EQ(Screenshots::written().size(), 1u);

    std::string error;
    const auto picture = DecodeImageFile(Screenshots::written()[0], &error);
    ASSERT_TRUE(picture) << error;
    const auto pixel = [&](float x, float y) {
        const uint32_t argb = picture->argb[static_cast<size_t>(kH / 2 - y) * kW + static_cast<size_t>(kW / 2 + x)];
        return Pixel{static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb)};
    };
    EXPECT_EQ(pixel(-300, 0), Background()) << "hidden under the screen in the picture";
    EXPECT_TRUE(Reddish(pixel(300, 0))) << "the screen itself";
    Screenshots::Stop();
    Renderer::ClearFullScreen(screenPanel->gameObject());

    // Screens opening in every frame do not hold a picture back for more than a few frames.
    ASSERT_TRUE(Screenshots::Start(dataFolder() / "busy"));
    Screenshots::Request("busy");
    const int64_t busy = Runtime::AddFrameCallback(FrameStage::Update, [&] {
        Build::Panel(rootObject_, "Busy", 5)->gameObject()->AddComponent<CoverOnStart>();
    });
    RunFrames(2 * Screenshots::kSettleFrames + 1);
    Runtime::RemoveFrameCallback(busy);
    EXPECT_EQ(Screenshots::written().size(), 1u);
    Screenshots::Stop();
}

}  // namespace
}  // namespace engine::render
