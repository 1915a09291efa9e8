// A text widget with the toolkit's inline mark-up and a deterministic text measure.
//
// Mark-up (when supportEncoding is set): "[rrggbb]" or "[rrggbbaa]" (hexadecimal, either
// case) starts a colour and "[-]" ends the last one; "[b]" "[/b]", "[i]" "[/i]", "[u]"
// "[/u]", "[s]" "[/s]", "[sub]" "[/sub]", "[sup]" "[/sup]" switch bold, italic, underline,
// strike-through, subscript and superscript; "[c]" "[/c]" and "[url=…]" "[/url]" are taken
// out and change nothing. Anything else in brackets is plain text, and so is every "<" and "&":
// the drawing never reads Pango's own mark-up.
// Mark-up takes no room.
//
// Text measure (no real fonts here): every UTF-16 code unit of the visible text is
// fontSize / 2 + spacingX wide; a line is fontSize + spacingY high, so n lines are
// n × (fontSize + spacingY) high. A printed line is at most the widget's width (except with
// ResizeFreely), broken after the last blank that fits or, in a word longer than the line,
// between code units (never inside a surrogate pair); "\n" always breaks.
//
// Overflow: ResizeFreely sizes the widget to the text; ResizeHeight keeps the width and
// sizes the height; ClampContent drops the lines that do not fit the height; ShrinkContent
// lowers the font size (down to 1) until the text fits, then clamps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

class UILabel : public UIWidget {
public:
    enum class Overflow : int32_t { ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3 };
    enum class Alignment : int32_t { Automatic = 0, Left = 1, Center = 2, Right = 3, Justified = 4 };
    enum class Effect : int32_t { None = 0, Shadow = 1, Outline = 2, Outline8 = 3 };

    UILabel() = default;
    UILabel(const UILabel& other) = default;
    Component* CloneTo(GameObject& target) const override;

    const std::string& text() const { return text_; }
    void set_text(std::string value);

    int32_t fontSize() const { return fontSize_; }
    void set_fontSize(int32_t value);  // at least 1
    Overflow overflowMethod() const { return overflow_; }
    void set_overflowMethod(Overflow value);
    int32_t spacingX() const { return spacingX_; }
    void set_spacingX(int32_t value);
    int32_t spacingY() const { return spacingY_; }
    void set_spacingY(int32_t value);
    // 0: no limit.
    int32_t maxLineCount() const { return maxLineCount_; }
    void set_maxLineCount(int32_t value);
    bool supportEncoding() const { return supportEncoding_; }
    void set_supportEncoding(bool value);

    Alignment alignment = Alignment::Automatic;
    Effect effectStyle = Effect::None;
    Color effectColor = Color::black();
    UIFontPtr bitmapFont;
    // The dynamic (system) font, when the label uses one instead of a bitmap font.
    UIFontPtr trueTypeFont;
    // The font used for scripts the main font lacks (mixed-script text).
    UIFontPtr mixedScriptFont;

    // The lines as printed after wrapping and clamping, "\n" between them, mark-up kept.
    const std::string& processedText() const;
    // The size the printed text takes.
    Vector2 printedSize() const;
    // The font size used after ShrinkContent.
    int32_t finalFontSize() const;
    int32_t lineCount() const;

    // Sizes the widget to its text (as ResizeFreely would).
    void MakePixelPerfect() override;
    void set_width(int32_t value) override;
    void set_height(int32_t value) override;

    // ---- the mark-up ----------------------------------------------------------------------
    // The text without mark-up.
    static std::string StripSymbols(std::string_view text);
    // A run of text with one style.
    struct Run {
        std::string text;
        Color color;  // the label colour, or the innermost mark-up colour (times its alpha)
        bool bold = false, italic = false, underline = false, strike = false, sub = false, sup = false;
    };
    // The visible text cut into runs of equal style, starting from baseColor.
    static std::vector<Run> ParseSymbols(std::string_view text, Color baseColor);
    // "[rrggbb]" at text[index] (or "[rrggbbaa]", "[-]", a style tag): its length, else 0.
    static int32_t MarkupLength(std::string_view text, size_t index);
    // Text another player wrote (a chat line, a nickname, a guild name), made safe for a label
    // or format that reads mark-up: the mark-up tags it holds are taken out (never styled, never
    // shown as tags), and every "[" left is followed by a zero-width space (U+200B), so no tag
    // can start there, alone or joined to the text around it.
    static std::string EscapeSymbols(std::string_view text);

private:
    void Layout();

    std::string text_;
    int32_t fontSize_ = 20;
    Overflow overflow_ = Overflow::ShrinkContent;
    int32_t spacingX_ = 0;
    int32_t spacingY_ = 0;
    int32_t maxLineCount_ = 0;
    bool supportEncoding_ = true;

    std::string processed_;
    Vector2 printed_;
    int32_t finalFontSize_ = 20;
    int32_t lines_ = 0;
    bool laying_ = false;
};

// Sets the text of a label that may be missing: a null or destroyed handle is left alone.
inline void SetText(UILabel* label, std::string text) {
    if (label) label->set_text(std::move(text));
}
inline void SetText(const Ref<UILabel>& label, std::string text) { SetText(label.get(), std::move(text)); }

}  // namespace engine::ui
