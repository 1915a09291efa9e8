// Reads a drawn frame (Renderer::frameList) the way a player would and names what cannot be
// read: two texts drawn over each other, something drawn outside the screen, a text key shown
// instead of its text, an asset's name written on the screen without the development switch.
// The screenshots run it on every picture (layout-check.txt beside them); tests run it on the
// roads. Labels over sprites are fine (a caption on its button, a count on its icon); a label
// that boxes drawn after it cover whole (a popup's window over the screen below, a toast's bar)
// is not shown and not checked while they let less than kShownAlpha of it through.
//
// It also names what a screen fails to show: a label reading a bare table id (the id of the
// unit, spell, item, symbol, event or stage it stands for) or a scene object's name; a button
// or a list row with neither caption nor picture; a label or picture its own screen draws an
// opaque box over (hidden), or a panel inside its screen draws under the screen's box (buried);
// a list whose model has rows that draws none of them; two message boxes open at once; a popup
// over another screen with neither window nor dim behind its content; an icon laid more than
// half over another of its size (stacked); a button whose texts stand on no face; a widget of a
// clipped panel (a scroll view's row) drawn across the edge of a button's face there; a text the
// screen looked up in the text tables and showed as its bare key. A widget's screen is its
// nearest panel.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::render {

struct LayoutFinding {
    enum class Kind {
        Overlap,
        OffScreen,
        TextKey,
        AssetName,
        TableId,
        ObjectName,
        Blank,
        Hidden,
        EmptyList,
        TwoMessages,
        Buried,
        NoWindow,
        Stacked,
        Faceless,
        OverButton,
        // Read from the picture (LayoutCheck::Read).
        LowContrast,
        Markup,
        NoCaption,
        Twice,
        StrayToast,
        EmptyBar
    };
    Kind kind = Kind::Overlap;
    std::string what;  // one line: the widgets and texts involved
};

// What the widgets drawn do not tell: the lists open with their model's rows and the message
// boxes open, from the layers that own them (paths as DrawnItem::path).
struct ScreenFacts {
    struct List {
        std::string path;  // the list's object
        int32_t rows = 0;  // rows its model holds
    };
    std::vector<List> lists;
    std::vector<std::string> messageBoxes;  // the open boxes' objects
    std::vector<std::string> popups;        // the open popups' objects (drawn over other screens)
    // The shown labels' text colours (0..1; the colour most of the text takes, its mark-up's when
    // that colours the text) and, with an outline or shadow, that edge's colour.
    struct Ink {
        std::string path;
        float r = 1, g = 1, b = 1;
        bool edged = false;
        float er = 0, eg = 0, eb = 0;
    };
    std::vector<Ink> inks;
    // The shown sliders and progress bars: their objects, the widgets that draw them, their
    // screen (nearest panel) and their box in frame pixels.
    struct Bar {
        std::string path;
        std::vector<std::string> parts;
        std::string screen;
        double x = 0, y = 0, w = 0, h = 0;
    };
    std::vector<Bar> bars;
    // A toast on screen, the screen it was raised over and the screen it is over now (the top
    // popup, else the scene).
    struct Toast {
        std::string path;
        std::string raisedOver;
        std::string over;
    };
    std::vector<Toast> toasts;
};

// A drawn frame's pixels: `stride` bytes a row, each pixel 0x00RRGGBB in native byte order.
struct FramePixels {
    const uint8_t* data = nullptr;
    int32_t stride = 0, width = 0, height = 0;
    uint32_t At(int32_t x, int32_t y) const {
        if (!data || x < 0 || y < 0 || x >= width || y >= height) return 0;
        return reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
    }
};

class LayoutCheck {
public:
    // Overlaps and overhangs smaller than this many frame pixels are ignored (the shaped
    // line's box is taller than its letters).
    static constexpr double kSlack = 3.0;
    // A label fainter than this is fading and not checked.
    static constexpr float kShownAlpha = 0.5f;

    // Whether the text tables hold a key. Unset, every key-shaped text counts as missing.
    static void SetTextKnown(std::function<bool(std::string_view key)> known);
    // A text with a word shaped like a key ("Txt_Ingame_Turn_End", "Lab_Exp x20": a capital, then
    // letters and digits joined by '_'), read with the label's line breaks joined and line by line.
    static bool IsTextKey(std::string_view text);
    // Such a text whose key the tables lack.
    static bool IsMissingTextKey(std::string_view text);
    // Whether a text is a key a screen asked the text tables for and they lacked (so the screen
    // shows the bare key, whatever its shape: "Score"). Unset, none is.
    static void SetTextMissed(std::function<bool(std::string_view text)> missed);
    // Whether a number is the id of a unit, spell, item, symbol, event or stage row of the
    // tables. Unset, no number counts as an id.
    static void SetTableId(std::function<bool(int64_t id)> isId);
    // A bare number (digits only, four or more: shorter ones are counts) that the tables hold as an id.
    static bool IsTableId(std::string_view text);
    // A scene object's name shown as a text: a copy's "(Clone)", a team suffix ("(Team2)") or an
    // asset's "_Asset" part, or the name of a live object with '_' in it.
    static bool IsObjectName(std::string_view text);
    // The lists and message boxes open now (unset: none known).
    static void SetFactsSource(std::function<ScreenFacts()> source);
    static ScreenFacts Facts();

    // The findings of one frame of that size; `debugDraw`: the development switch was on.
    static std::vector<LayoutFinding> Check(const std::vector<DrawnItem>& frame, int32_t width, int32_t height,
                                            bool debugDraw, const ScreenFacts& facts = {});
    static const char* KindName(LayoutFinding::Kind kind);

    // What the picture shows a player cannot read, by the pixels as drawn and the frame: a text
    // whose colour stands out from what lies behind it less than kMinContrast (the WCAG ratio of
    // relative luminances); mark-up or a zero-padded table id written as text; a label that is
    // only a figure with no caption or icon beside it or above it; one figure of three or more
    // digits in two labels side by side (or written two ways: "21335" and "21,335"); a toast
    // over a screen other than the one that raised it; a slider or progress bar whose box shows
    // nothing but the colour around it.
    static constexpr double kMinContrast = 4.5;
    static std::vector<LayoutFinding> Read(const std::vector<DrawnItem>& frame, const FramePixels& pixels,
                                           const ScreenFacts& facts = {});
    // The WCAG contrast ratio of two 0x00RRGGBB colours (1 to 21).
    static double Contrast(uint32_t a, uint32_t b);
    // A text holding mark-up a label should have read ("[b]", "[ff0000]", "[-]", "<color=red>", ...).
    static bool HasMarkup(std::string_view text);
    // A text that is only a figure ("1,500", "+20", "35%", "x3").
    static bool IsFigure(std::string_view text);

    // One PNG of the pictures as thumbnails in a grid, each with its file name under it; false
    // (with a reason) when none could be read or the sheet cannot be written.
    static bool WriteContactSheet(const std::vector<std::filesystem::path>& pictures,
                                  const std::filesystem::path& out, std::string* error = nullptr,
                                  const std::string& title = {});
};

}  // namespace engine::render
