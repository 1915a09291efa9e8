/*
 * Walks UTF-8 text one code point at a time so that lengths, cuts and searches can be given in
 * UTF-16 code units. DecodeUtf8 is the single reader: the length, substring and UTF-16 conversion
 * loops call it until the position reaches the end, counting two units for a code point from
 * 0x10000 up and one for the rest. AppendUtf8 is the matching writer, so text that goes through
 * both comes out valid even when the input was not. Searching converts both strings to UTF-16
 * first.
 */
#include "base/Utf16.h"

#include <algorithm>
#include <limits>

namespace base {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Compares before casting, so a count too large for int32_t becomes its maximum instead of
// wrapping to a negative number.
int32_t ClampedCount(std::size_t n) {
    return n > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())
               ? std::numeric_limits<int32_t>::max()
               : static_cast<int32_t>(n);
}

}  // namespace

char32_t DecodeUtf8(std::string_view s, std::size_t& pos) {
    // The lead byte is consumed before any check, so every call advances by at least one byte and
    // the callers' loops end on bad input too.
    const auto b0 = static_cast<unsigned char>(s[pos++]);
    if (b0 < 0x80) return b0;
    int need = 0;
    char32_t cp = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        // The bounds narrow only the first continuation byte; the loop widens them again after it.
        // E0 80 is thus refused at its second byte.
        if (b0 == 0xE0) lo = 0xA0;  // overlong
        if (b0 == 0xED) hi = 0x9F;  // encoded surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;  // overlong
        if (b0 == 0xF4) hi = 0x8F;  // past U+10FFFF
    } else {
        // Stray continuation bytes, C0, C1 and F5 upwards cannot start a character; each is
        // replaced alone.
        return kReplacement;
    }
    for (int k = 0; k < need; ++k) {
        if (pos >= s.size()) return kReplacement;
        const auto b = static_cast<unsigned char>(s[pos]);
        if (b < lo || b > hi) return kReplacement;  // the offending byte starts the next character
        lo = 0x80;
        hi = 0xBF;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
        ++pos;
    }
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int32_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) units += DecodeUtf8(utf8, pos) >= 0x10000 ? 2 : 1;
    return ClampedCount(units);
}

std::string Utf16Substring(std::string_view utf8, int32_t start, int32_t length) {
    const int64_t first = std::max<int64_t>(start, 0);
    // The sum is taken in 64 bits because the overload without a length passes the int32_t
    // maximum, which would overflow once start is added.
    const int64_t end = first + std::max<int64_t>(length, 0);
    std::string out;
    int64_t unit = 0;
    std::size_t pos = 0;
    while (pos < utf8.size() && unit < end) {
        const char32_t cp = DecodeUtf8(utf8, pos);
        const int64_t width = cp >= 0x10000 ? 2 : 1;
        // A character is kept only if all its units fit. With "a", an emoji and "b", start 0 and
        // length 2 give "a": the emoji covers units 1 to 3 and is dropped.
        if (unit >= first && unit + width <= end) AppendUtf8(out, cp);
        unit += width;
    }
    return out;
}

std::string Utf16Substring(std::string_view utf8, int32_t start) {
    return Utf16Substring(utf8, start, std::numeric_limits<int32_t>::max());
}

int32_t Utf16IndexOf(std::string_view utf8, std::string_view value, int32_t startIndex) {
    const std::u16string text = Utf8ToUtf16(utf8);
    if (startIndex < 0 || static_cast<std::size_t>(startIndex) > text.size()) return -1;
    const std::u16string needle = Utf8ToUtf16(value);
    const std::size_t found = std::u16string_view(text).find(needle, static_cast<std::size_t>(startIndex));
    return found == std::u16string_view::npos ? -1 : ClampedCount(found);
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, as no sequence yields more units than it has bytes.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = DecodeUtf8(utf8, pos);
        if (cp >= 0x10000) {
            // U+1F600 leaves v = 0xF600, which splits into D83D and DE00.
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char32_t u = utf16[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, u);  // a lone surrogate becomes U+FFFD here
        }
    }
    return out;
}

}  // namespace base
