/*
 * Lays out a label's text by estimate, without font metrics: a UTF-16 unit is half the font size
 * wide plus spacingX. Setters that change something run Layout, which splits the text into tags
 * and characters, wraps them into lines, shrinks or cuts to fit, and stores the results that the
 * getters return. MarkupLength alone decides what counts as a tag, so wrapping, stripping and
 * parsing agree on it. ParseSymbols stands apart from Layout and turns marked-up text into styled
 * runs.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "base/Utf16.h"
#include "engine/GameObject.h"

namespace engine::ui {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsHex(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return HexDigit(c) >= 0; });
}

// Both characters must already have passed IsHex, as HexDigit gives -1 for others. "80" is 8 * 16
// + 0 = 128, so about 0.5.
float HexByte(std::string_view s, size_t at) {
    return static_cast<float>(HexDigit(s[at]) * 16 + HexDigit(s[at + 1])) / 255.0f;
}

// "[c]" "[/c]" (keep the mark-up colours as they are) and "[/url]" take no room and change
// nothing here: the game's texts wrap counts in "[c][FF0000]…[-][/c]".
constexpr std::string_view kStyleTags[] = {"[b]",   "[/b]",   "[i]",   "[/i]", "[u]", "[/u]", "[s]",
                                           "[/s]",  "[sub]",  "[/sub]", "[sup]", "[/sup]", "[c]", "[/c]",
                                           "[/url]"};

// One piece of a label's text for layout: a mark-up tag (no width) or one character.
struct Piece {
    // A view into the text given to Split, which has to outlive the pieces.
    std::string_view bytes;
    int32_t units = 0;  // UTF-16 code units of a character; 0 for mark-up
    bool newline = false;
    bool blank = false;
};

std::vector<Piece> Split(std::string_view text, bool encoding) {
    std::vector<Piece> out;
    size_t i = 0;
    while (i < text.size()) {
        if (encoding) {
            // With encoding off this test is skipped, so tags are laid out as ordinary characters.
            int32_t n = UILabel::MarkupLength(text, i);
            if (n > 0) {
                out.push_back({text.substr(i, static_cast<size_t>(n)), 0, false, false});
                i += static_cast<size_t>(n);
                continue;
            }
        }
        size_t start = i;
        // DecodeUtf8 moves i past the character, which is what ends the loop.
        char32_t cp = base::DecodeUtf8(text, i);
        Piece p{text.substr(start, i - start), cp > 0xFFFF ? 2 : 1, cp == U'\n', cp == U' ' || cp == U'\t'};
        // A line break has no width, so it has 0 units just like mark-up; Wrap therefore has to
        // test newline first.
        if (p.newline) p.units = 0;
        out.push_back(p);
    }
    return out;
}

struct Line {
    std::string text;
    float width = 0.0f;
};

// Greedy wrapping at maxWidth (infinite: no wrapping).
std::vector<Line> Wrap(const std::vector<Piece>& pieces, float advance, float maxWidth) {
    // With an advance of 10 and a width of 50, "ab cdef" overflows at "e". The line is cut at the
    // blank, "ab" is stored with width 20, and "cd" carries over with 50 - 20 - 10 = 20 before
    // "ef" joins it.
    std::vector<Line> lines;
    Line cur;
    bool any = false;                    // the line holds a character
    size_t blankAt = std::string::npos;  // byte offset of the last blank in cur.text
    float widthAtBlank = 0.0f;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Piece& p = pieces[k];
        if (p.newline) {
            lines.push_back(std::move(cur));
            cur = Line{};
            any = false;
            blankAt = std::string::npos;
            continue;
        }
        // Tags stay in the text at their place but do not set any, so a line holding only tags
        // still counts as empty.
        if (p.units == 0) {
            cur.text += p.bytes;
            continue;
        }
        float w = advance * static_cast<float>(p.units);
        // Requiring a character first means that one wider than the whole line still gets placed
        // instead of producing empty lines. The small tolerance absorbs float rounding.
        if (any && cur.width + w > maxWidth + 1e-3f) {
            if (p.blank) {
                // A blank at the break is dropped.
                lines.push_back(std::move(cur));
                cur = Line{};
                any = false;
                blankAt = std::string::npos;
                continue;
            }
            if (blankAt != std::string::npos) {
                // A blank is a space or a tab: one byte and one unit, hence the + 1 and the single
                // advance taken off.
                Line rest{cur.text.substr(blankAt + 1), cur.width - widthAtBlank - advance};
                cur.text.resize(blankAt);
                cur.width = widthAtBlank;
                lines.push_back(std::move(cur));
                cur = std::move(rest);
                // The carried part may hold only tags, which do not count as characters.
                any = cur.width > 0.0f;
            } else {
                lines.push_back(std::move(cur));
                cur = Line{};
                any = false;
            }
            // The remembered offset belonged to the line just stored and would be wrong in the new
            // one.
            blankAt = std::string::npos;
        }
        if (p.blank) {
            blankAt = cur.text.size();
            widthAtBlank = cur.width;
        }
        cur.text += p.bytes;
        cur.width += w;
        any = true;
    }
    // The last line is stored even when empty, so "a\n" gives two lines.
    lines.push_back(std::move(cur));
    return lines;
}

}  // namespace

Component* UILabel::CloneTo(GameObject& target) const {
    return target.AddComponent<UILabel>(*this);
}

// Returns the length in bytes of the tag starting at index, or 0 if none does. Names match in
// lower case only, while hex digits may be in either case.
int32_t UILabel::MarkupLength(std::string_view text, size_t index) {
    if (index >= text.size() || text[index] != '[') return 0;
    std::string_view rest = text.substr(index);
    if (rest.substr(0, 3) == "[-]") return 3;
    for (std::string_view tag : kStyleTags) {
        if (rest.substr(0, tag.size()) == tag) return static_cast<int32_t>(tag.size());
    }
    // "[url=…]" opens a link: shown as its text (a label here has no links to follow).
    if (rest.substr(0, 5) == "[url=") {
        // The address must close before another bracket or a line break: "[url=x]" gives 7, but
        // "[url=a[b]" is plain text.
        const size_t end = rest.find_first_of("[]\n", 5);
        if (end != std::string_view::npos && rest[end] == ']') return static_cast<int32_t>(end + 1);
        return 0;
    }
    if (rest.size() >= 8 && rest[7] == ']' && IsHex(rest.substr(1, 6))) return 8;
    if (rest.size() >= 10 && rest[9] == ']' && IsHex(rest.substr(1, 8))) return 10;
    return 0;
}

std::string UILabel::EscapeSymbols(std::string_view text) {
    static constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";
    // The tags a player typed are taken out, again until none is left ("[[b]b]" leaves no
    // "[b]" behind), so they neither style the text nor show as tags.
    std::string clean(text);
    // A pass that changes anything makes the text shorter, so the loop ends.
    for (std::string next = StripSymbols(clean); next != clean; next = StripSymbols(clean)) clean = std::move(next);
    // A "[" that starts no tag stays, followed by a zero-width space, so it cannot start one
    // joined to the format around the text either.
    std::string out;
    out.reserve(clean.size() + 8);
    for (char c : clean) {
        out += c;
        if (c == '[') out += kZeroWidthSpace;
    }
    return out;
}

// Makes a single pass, so a tag that forms from the pieces around a removed one stays. Copying
// byte by byte is fine for UTF-8, as "[" never occurs inside a multi-byte character.
std::string UILabel::StripSymbols(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        int32_t n = MarkupLength(text, i);
        if (n > 0) {
            i += static_cast<size_t>(n);
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::vector<UILabel::Run> UILabel::ParseSymbols(std::string_view text, Color baseColor) {
    std::vector<Run> runs;
    // The bottom entry is the base colour and is never popped, so back() is valid and a surplus
    // "[-]" returns to the base colour.
    std::vector<Color> colors{baseColor};
    Run style;
    style.color = baseColor;
    auto flush = [&](Run next) {
        // Tags that follow each other directly produce no empty runs.
        if (!style.text.empty()) runs.push_back(style);
        next.text.clear();
        style = std::move(next);
    };
    for (size_t i = 0; i < text.size();) {
        int32_t n = MarkupLength(text, i);
        if (n == 0) {
            style.text += text[i++];
            continue;
        }
        std::string_view tag = text.substr(i, static_cast<size_t>(n));
        i += static_cast<size_t>(n);
        Run next = style;
        if (tag == "[-]") {
            if (colors.size() > 1) colors.pop_back();
            next.color = colors.back();
        } else if ((n == 8 || n == 10) && tag[n - 1] == ']' && IsHex(tag.substr(1, static_cast<size_t>(n - 2)))) {
            // The base alpha scales the tag's colour too, so a faded label fades all its text:
            // "80" as alpha on a base alpha of 0.5 gives about 0.25.
            Color c{HexByte(tag, 1), HexByte(tag, 3), HexByte(tag, 5),
                    (n == 10 ? HexByte(tag, 7) : 1.0f) * baseColor.a};
            colors.push_back(c);
            next.color = c;
        } else {
            // Styles are plain flags and do not nest: in "[b][b]x[/b]y" the y is no longer bold.
            // The name is cut out without brackets and slash, so "[/sub]" gives "sub".
            bool on = tag[1] != '/';
            std::string_view name = tag.substr(on ? 1 : 2, tag.size() - (on ? 2 : 3));
            if (name == "b") next.bold = on;
            if (name == "i") next.italic = on;
            if (name == "u") next.underline = on;
            if (name == "s") next.strike = on;
            if (name == "sub") next.sub = on;
            if (name == "sup") next.sup = on;
            // "[c]", "[/c]", "[url=…]", "[/url]": no style of their own.
        }
        flush(std::move(next));
    }
    if (!style.text.empty()) runs.push_back(style);
    return runs;
}

void UILabel::set_text(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    Layout();
}

void UILabel::set_fontSize(int32_t value) {
    // Clamped before the comparison, so 0 or less on a label already at size 1 causes no new
    // layout.
    value = std::max(1, value);
    if (value == fontSize_) return;
    fontSize_ = value;
    Layout();
}

void UILabel::set_overflowMethod(Overflow value) {
    if (value == overflow_) return;
    overflow_ = value;
    Layout();
}

void UILabel::set_spacingX(int32_t value) {
    if (value == spacingX_) return;
    spacingX_ = value;
    Layout();
}

void UILabel::set_spacingY(int32_t value) {
    if (value == spacingY_) return;
    spacingY_ = value;
    Layout();
}

void UILabel::set_maxLineCount(int32_t value) {
    value = std::max(0, value);
    if (value == maxLineCount_) return;
    maxLineCount_ = value;
    Layout();
}

void UILabel::set_supportEncoding(bool value) {
    if (value == supportEncoding_) return;
    supportEncoding_ = value;
    Layout();
}

// The base setter stores the size and Layout wraps to it. With ResizeFreely, Layout then replaces
// the width by that of the text.
void UILabel::set_width(int32_t value) {
    if (value == width()) return;
    UIWidget::set_width(value);
    Layout();
}

void UILabel::set_height(int32_t value) {
    if (value == height()) return;
    UIWidget::set_height(value);
    Layout();
}

// Holds the lines kept by the last Layout joined by line breaks, with the mark-up still in it.
const std::string& UILabel::processedText() const {
    return processed_;
}

Vector2 UILabel::printedSize() const {
    return printed_;
}

int32_t UILabel::finalFontSize() const {
    return finalFontSize_;
}

int32_t UILabel::lineCount() const {
    return lines_;
}

void UILabel::MakePixelPerfect() {
    // The first pass sizes the widget to the unwrapped text at the full font size; the second lays
    // out in the real mode within that size. The field is set directly, which leaves the two
    // Layout calls as the only ones.
    Overflow keep = overflow_;
    overflow_ = Overflow::ResizeFreely;
    Layout();
    overflow_ = keep;
    Layout();
}

void UILabel::Layout() {
    // Layout sets the widget's size itself, so a call coming back from there must not start it
    // again.
    if (laying_) return;
    laying_ = true;
    std::vector<Piece> pieces = Split(text_, supportEncoding_);
    bool wraps = overflow_ != Overflow::ResizeFreely;
    float maxWidth = wraps ? static_cast<float>(width()) : std::numeric_limits<float>::infinity();
    bool clamps = overflow_ == Overflow::ClampContent || overflow_ == Overflow::ShrinkContent;

    int32_t size = fontSize_;
    std::vector<Line> lines;
    // Only ShrinkContent goes round more than once. Take 30 characters without blanks, width 100,
    // height 50 and no spacing: size 20 needs 3 lines or 60, size 17 still 51, and size 16 fits 12
    // per line, so 3 lines or 48.
    for (;;) {
        float advance = static_cast<float>(size) * 0.5f + static_cast<float>(spacingX_);
        lines = text_.empty() ? std::vector<Line>{} : Wrap(pieces, advance, maxWidth);
        float lineHeight = static_cast<float>(size + spacingY_);
        // A line height of zero or less, possible with a negative spacingY, counts as fitting; the
        // cut below skips it too, so it never divides by it.
        bool fits = !clamps || lineHeight <= 0.0f ||
                    static_cast<float>(lines.size()) * lineHeight <= static_cast<float>(height()) + 1e-3f;
        if (maxLineCount_ > 0 && static_cast<int32_t>(lines.size()) > maxLineCount_) fits = false;
        if (fits || overflow_ != Overflow::ShrinkContent || size <= 1) break;
        --size;
    }
    finalFontSize_ = size;
    float lineHeight = static_cast<float>(size + spacingY_);
    size_t keep = lines.size();
    if (maxLineCount_ > 0) keep = std::min(keep, static_cast<size_t>(maxLineCount_));
    // Cuts what still does not fit, also after shrinking has reached size 1. Height 50 with lines
    // of 20 keeps 2, and a height below one line keeps none.
    if (clamps && lineHeight > 0.0f) {
        keep = std::min(keep,
                        static_cast<size_t>(std::floor((static_cast<float>(height()) + 1e-3f) / lineHeight)));
    }
    lines.resize(keep);

    processed_.clear();
    float widest = 0.0f;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) processed_ += '\n';
        processed_ += lines[i].text;
        widest = std::max(widest, lines[i].width);
    }
    lines_ = static_cast<int32_t>(lines.size());
    printed_ = {widest, static_cast<float>(lines_) * lineHeight};
    if (overflow_ == Overflow::ResizeFreely) {
        // Calls the base setter, as the label's own would ask for another layout. Taking off the
        // tolerance keeps 120.0004 at 120 instead of 121, and Wrap allows the same amount when it
        // compares widths.
        UIWidget::set_width(static_cast<int32_t>(std::ceil(printed_.x - 1e-3f)));
        UIWidget::set_height(static_cast<int32_t>(std::ceil(printed_.y - 1e-3f)));
    } else if (overflow_ == Overflow::ResizeHeight) {
        UIWidget::set_height(static_cast<int32_t>(std::ceil(printed_.y - 1e-3f)));
    }
    laying_ = false;
}

}  // namespace engine::ui
