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
// half over another of its size (stacked); a button whose texts stand on no face; a text the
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
        Overlap, OffScreen, TextKey, AssetName, TableId, ObjectName, Blank, Hidden, EmptyList, TwoMessages,
        Buried, NoWindow, Stacked, Faceless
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
    // letters and digits joined by '_'; the label's line breaks do not count).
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

    // One PNG of the pictures as thumbnails in a grid, each with its file name under it; false
    // (with a reason) when none could be read or the sheet cannot be written.
    static bool WriteContactSheet(const std::vector<std::filesystem::path>& pictures,
                                  const std::filesystem::path& out, std::string* error = nullptr,
                                  const std::string& title = {});
};

}  // namespace engine::render
