// Reads a drawn frame (Renderer::frameList) the way a player would and names what cannot be
// read: two texts drawn over each other, something drawn outside the screen, a text key shown
// instead of its text, an asset's name written on the screen without the development switch.
// The screenshots run it on every picture (layout-check.txt beside them); tests run it on the
// roads. Labels over sprites are fine (a caption on its button, a count on its icon); a label
// that boxes drawn after it cover whole (a popup's window over the screen below, a toast's bar)
// is not shown and not checked while they let less than kShownAlpha of it through.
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
    enum class Kind { Overlap, OffScreen, TextKey, AssetName };
    Kind kind = Kind::Overlap;
    std::string what;  // one line: the widgets and texts involved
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

    // The findings of one frame of that size; `debugDraw`: the development switch was on.
    static std::vector<LayoutFinding> Check(const std::vector<DrawnItem>& frame, int32_t width, int32_t height,
                                            bool debugDraw);
    static const char* KindName(LayoutFinding::Kind kind);

    // One PNG of the pictures as thumbnails in a grid, each with its file name under it; false
    // (with a reason) when none could be read or the sheet cannot be written.
    static bool WriteContactSheet(const std::vector<std::filesystem::path>& pictures,
                                  const std::filesystem::path& out, std::string* error = nullptr);
};

}  // namespace engine::render
