// The text rules of a story line: typing steps with tags, centring lengths in UTF-16 units, the
// episode card's number and the log's length limit.
#include <gtest/gtest.h>

#include "story/engine/StoryText.h"

namespace story_text_test {

namespace {

using StoryText::TypeSteps;

TEST(StoryTextTyping, StepsKeepEveryOpenTagClosed) {
    struct Case {
        const char* text;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        // The tag steps take a wait of their own; the closing tag's step shows the same text again.
        {"[b]Hi[/b] you",
         {"[b][/b]", "[b]H[/b]", "[b]Hi[/b]", "[b]Hi[/b]", "[b]Hi[/b] y", "[b]Hi[/b] yo", "[b]Hi[/b] you"}},
        // A '[' without its ']' in the word types as plain text.
        {"a[b c]", {"a", "a[", "a[b", "a[b c", "a[b c]"}},
        {"x[", {"x", "x["}},
        // A closing tag with nothing open is dropped.
        {"a[/b]b", {"a", "a", "ab"}},
        // A backslash and the character after it are one step.
        {"a\\nb", {"a", "a\\n", "a\\nb"}},
        {"[color=red]o[/color]", {"[color=red][/color]", "[color=red]o[/color]", "[color=red]o[/color]"}},
        // Nested tags close innermost first.
        {"[b][i]z", {"[b][/b]", "[b][i][/i][/b]", "[b][i]z[/i][/b]"}},
        {"é", {"é"}},
    };
    for (const Case& c : cases) EXPECT_EQ(TypeSteps(c.text), c.steps) << c.text;
}

TEST(StoryTextLayout, LengthsAreUtf16AndTagsDoNotCount) {
    EXPECT_EQ(StoryText::LongestLineLength("[b]héllo[/b]\\nab"), 5);
    // A character outside the basic plane counts two units.
    EXPECT_EQ(StoryText::LongestLineLength("a\xF0\x9F\x98\x80"), 3);
    EXPECT_EQ(StoryText::LongestLineLength("ab\\nabcd"), 4);
    EXPECT_FLOAT_EQ(StoryText::CentredX("abcd", 28, true), -0.5f * 4 * (28 - 18));
    EXPECT_FLOAT_EQ(StoryText::CentredX("abcd", 28, false), -0.5f * 4 * (28 - 10));
}

TEST(StoryTextEpisode, NumbersBelowTenGetABlankAndALeadingZero) {
    EXPECT_EQ(StoryText::EpisodeNumberText(9), "EP 09");
    EXPECT_EQ(StoryText::EpisodeNumberText(3), "EP 03");
    EXPECT_EQ(StoryText::EpisodeNumberText(10), "EP10");
    EXPECT_EQ(StoryText::EpisodeNumberText(12), "EP12");
}

TEST(StoryTextLog, WholeLeadingLinesGoUntilTheLogFits) {
    EXPECT_EQ(StoryText::TrimLog("aaa\nbbb\ncc\n", 6), "cc\n");
    EXPECT_EQ(StoryText::TrimLog("aaa\nbbb\ncc\n", 7), "bbb\ncc\n");
    EXPECT_EQ(StoryText::TrimLog("aaa\nbbb\n", 8), "aaa\nbbb\n");
    // A single line above the limit is kept: there is no line break to cut at.
    EXPECT_EQ(StoryText::TrimLog("abcdefgh", 4), "abcdefgh");
    // Counted in UTF-16 units: four two-byte letters are four units.
    EXPECT_EQ(StoryText::TrimLog("éééé\nx", 6), "éééé\nx");
}

}  // namespace

}  // namespace story_text_test
