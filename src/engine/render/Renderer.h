// Draws the scene to pixels: the battle board's shapes (BoardShapes) first, then every UI
// panel of the loaded scenes through the camera that draws its layer, in the toolkit's order
// (camera depth, panel sorting order, panel depth, widget depth), each panel clipped by its
// own clip region and those of the clipping panels above it.
//
// A sprite whose picture the bundles carry (SetPictureSource: the sample icons) is drawn as it;
// any other is a rounded box in a colour made from its atlas and sprite name, tinted by the
// widget's colour; a sliced sprite keeps its borders at their size. A texture whose name is an
// image file (PNG or JPEG, found as it stands or under an added image folder) or a bundle's
// picture is drawn as that image, otherwise as a box.
// Labels are shaped with Pango (HarfBuzz) in the Noto fonts, with the label's mark-up.
//
// The frame is 32-bit pixels, top row first (screen pixels count from the bottom: a screen
// point (x, y) is the frame's pixel (x, height - 1 - y)). Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::render {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// What shaping a text gave: the glyphs laid out, how many of them no font had, and the
// number of runs (a run is one font and one script).
// One thing the last frame drew, in frame pixels (top-left origin, y down): what the layout
// check reads instead of the pixels.
struct DrawnItem {
    // Touch: an enabled button's box; Row: a list row's (a child of a grid or table); neither
    // is drawn by itself (only Renderer::checkedList holds them).
    enum class Kind { Sprite, Texture, Label, Name, Touch, Row };
    Kind kind = Kind::Sprite;
    std::string path;    // the widget's object path from its root ("UI Root/UIChild/UITitle/Label")
    std::string screen;  // the path of its screen: its nearest panel
    std::string text;    // a label's printed text (mark-up removed), or the name drawn
    std::string sprite;  // a sprite's or texture's name
    double x = 0, y = 0, w = 0, h = 0;  // the drawn box: a label's text as shaped, else the widget
    float alpha = 1.0f;                 // the widget's final alpha
    bool opaque = true;                 // a sprite's or texture's middle hides what is under it
    // The part of the plane the box may show in: the clipping panels above it (not the frame).
    double clipX = 0, clipY = 0, clipW = 0, clipH = 0;
};

struct GlyphRuns {
    int32_t runs = 0;
    int32_t glyphs = 0;
    int32_t missingGlyphs = 0;
    int32_t width = 0;  // pixels
    int32_t height = 0;
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the current scene into a frame of that size (at least 1 x 1).
    void Draw(int32_t width, int32_t height);
    int32_t width() const;
    int32_t height() const;
    // Row-major, `stride` bytes a row, each pixel 0x00RRGGBB in native byte order.
    const uint8_t* data() const;
    int32_t stride() const;
    // The pixel at (x, y) from the top-left; black outside the frame.
    Pixel At(int32_t x, int32_t y) const;
    // Writes the last frame as a PNG; false (with a reason) when it cannot.
    bool WritePng(const std::filesystem::path& file, std::string* error = nullptr) const;

    // Widgets and labels drawn by the last Draw.
    int32_t drawnWidgets() const;
    // What the last Draw drew, in drawing order; a full-screen screen's clearing drops what it
    // covered.
    const std::vector<DrawnItem>& frameList() const;
    // The same with the enabled buttons' and list rows' boxes (Touch, Row) in their places, for
    // the layout check.
    std::vector<DrawnItem> checkedList() const;

    // The development switch: sprite and texture names are written on their boxes only while
    // it is on (off by default, so a player never reads an asset's name).
    static void SetDebugDraw(bool on);
    static bool debugDraw();

    // Folders searched for texture files by name (with .png or .jpg added when the name has
    // no extension).
    static void AddImageFolder(std::filesystem::path folder);
    static void ClearImageFolders();
    // The pictures the asset bundles carry: a PNG's bytes by a sprite's or texture's name, or
    // nothing (then a sprite is its box). Asked once a name; unset: no pictures but the files.
    static void SetPictureSource(std::function<std::optional<std::string>(std::string_view name)> source);

    // A screen that covers the whole screen (its art, which does not ship, would): while
    // `covers` answers true and the root is active, the frame is cleared to the background
    // just before the first of its panels is drawn, so nothing under it shows through (the
    // board included); panels drawn after it stay. Set again for a root replaces it; the entry
    // goes with Clear or when the root is destroyed.
    static void SetFullScreen(GameObject* root, std::function<bool()> covers);
    static void ClearFullScreen(GameObject* root);

    // An object's path from its root, names joined by '/'.
    static std::string PathOf(const GameObject* go);

    // Shapes text as a label of that font size would be (no mark-up).
    static GlyphRuns ShapeText(std::string_view text, int32_t fontSize);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::render
