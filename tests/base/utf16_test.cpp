#include "base/Utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace utf16_test {

namespace {

using base::Utf16IndexOf;
using base::Utf16Length;
using base::Utf16Substring;

// "가" is U+AC00 (3 UTF-8 bytes, 1 unit); "😀" is U+1F600 (4 bytes, a surrogate pair: 2 units).
const std::string kHangul = "\xEA\xB0\x80";
const std::string kEmoji = "\xF0\x9F\x98\x80";
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Utf16Length, CountsCodeUnitsAsCSharpLength) {
    struct Case {
        std::string text;
        int32_t length;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xC3\xA9", 1},  // é
        {kHangul + kHangul, 2},
        {kEmoji, 2},
        {"a" + kEmoji + "b", 4},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16Length(c.text), c.length) << c.text;
}

TEST(Utf16Length, InvalidBytesCountOneReplacementPerMaximalSubpart) {
    struct Case {
        std::string text;
        int32_t length;
    };
    const Case cases[] = {
        {"\xFF", 1},      // never valid
        {"\xC0\xAF", 2},  // overlong lead, then a stray continuation
        {"\xE2\x82", 1},  // truncated 3-byte sequence: one replacement
        {"\xE2\x82"
         "A",
         2},                      // truncated, then the next character survives
        {"\xED\xA0\x80", 3},      // an encoded surrogate: each byte replaced
        {"\xF0\x9F\x98", 1},      // truncated emoji
        {"\xF4\x90\x80\x80", 4},  // past U+10FFFF
        {"\x80\x80", 2},          // lone continuations
        {"\xE0\x80\x80", 3},      // overlong 3-byte
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16Length(c.text), c.length) << testing::PrintToString(c.text);
}

TEST(Utf16Substring, CutsByCodeUnits) {
    const std::string text = "ab" + kHangul + "cd";  // 5 units
    struct Case {
        int32_t start, length;
        std::string out;
    };
    const Case cases[] = {
        {0, 2, "ab"},  {2, 1, kHangul}, {1, 3, "b" + kHangul + "c"},
        {0, 5, text},  {0, 99, text},  // C# throws; clamped
        {-3, 2, "ab"},                 // negative start counts as 0
        {4, 10, "d"},  {5, 1, ""},      {9, 1, ""},
        {1, -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf16Substring(text, c.start, c.length), c.out) << c.start << "," << c.length;
    EXPECT_EQ(Utf16Substring(text, 3), "cd");
}

TEST(Utf16Substring, DropsAHalfSurrogatePairAtEitherEnd) {
    const std::string text = "a" + kEmoji + "b";  // units: a, hi, lo, b
    EXPECT_EQ(Utf16Substring(text, 0, 2), "a");   // would end between hi and lo
    EXPECT_EQ(Utf16Substring(text, 2, 2), "b");   // would start on lo
    EXPECT_EQ(Utf16Substring(text, 1, 2), kEmoji);
    EXPECT_EQ(Utf16Substring(text, 2, 1), "");
    EXPECT_EQ(Utf16Substring("x\xFFy", 1, 1), kReplacement);  // output is always valid UTF-8
}

TEST(Utf16IndexOf, OrdinalInCodeUnits) {
    const std::string text = kEmoji + "ab" + kHangul + "ab";  // units: 2 + 2 + 1 + 2
    EXPECT_EQ(Utf16IndexOf(text, "ab"), 2);
    EXPECT_EQ(Utf16IndexOf(text, "ab", 3), 5);
    EXPECT_EQ(Utf16IndexOf(text, kHangul), 4);
    EXPECT_EQ(Utf16IndexOf(text, "AB"), -1);  // ordinal: case matters
    EXPECT_EQ(Utf16IndexOf(text, "", 3), 3);
    EXPECT_EQ(Utf16IndexOf(text, "", 7), 7);
    EXPECT_EQ(Utf16IndexOf(text, "ab", 8), -1);
    EXPECT_EQ(Utf16IndexOf(text, "ab", -1), -1);
    EXPECT_EQ(Utf16IndexOf("", "a"), -1);
}

TEST(Utf16Conversion, RoundTripsAndReplacesWhatCannotBeCarried) {
    const std::string text = "a" + kHangul + kEmoji;
    const std::u16string units = base::Utf8ToUtf16(text);
    EXPECT_EQ(units, (std::u16string{u'a', 0xAC00, 0xD83D, 0xDE00}));
    EXPECT_EQ(base::Utf16ToUtf8(units), text);

    EXPECT_EQ(base::Utf8ToUtf16("\xE2\x82"
                                "A"),
              (std::u16string{0xFFFD, u'A'}));
    EXPECT_EQ(base::Utf16ToUtf8(std::u16string{0xD83D}), kReplacement);              // lone high
    EXPECT_EQ(base::Utf16ToUtf8(std::u16string{0xDE00, u'x'}), kReplacement + "x");  // lone low
    EXPECT_EQ(base::Utf16ToUtf8(std::u16string{0xD83D, 0xD83D, 0xDE00}), kReplacement + kEmoji);
}

}  // namespace

}  // namespace utf16_test
