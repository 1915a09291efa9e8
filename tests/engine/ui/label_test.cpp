#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ToolkitFixture.h"

namespace engine::ui {
namespace {

using LabelTest = ToolkitTest;

TEST_F(LabelTest, StripSymbolsRemovesOnlyMarkup) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"[2e2825]Hello[-]", "Hello"},
        {"[FF0000]red[-] and [00ff00aa]green[-]", "red and green"},
        {"[b]bold[/b] [i]it[/i] [u]u[/u] [s]s[/s] [sub]1[/sub][sup]2[/sup]", "bold it u s 12"},
        {"[zz0000]not a colour[-]", "[zz0000]not a colour"},
        {"[12345]short[-]", "[12345]short"},
        {"[B]caps tag", "[B]caps tag"},
        {"unclosed [ff0000", "unclosed [ff0000"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(UILabel::StripSymbols(c.in), c.out) << c.in;
}

TEST_F(LabelTest, ParseSymbolsGivesColourAndStyleRuns) {
    auto runs = UILabel::ParseSymbols("a[ff0000]b[b]c[/b][-]d", Color::white());
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[0].color, Color::white());
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[1].color, Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(runs[1].bold);
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_EQ(runs[3].color, Color::white());
    // A stray "[-]" never pops the label's own colour.
    auto stray = UILabel::ParseSymbols("[-][-]x", Color::black());
    ASSERT_EQ(stray.size(), 1u);
    EXPECT_EQ(stray[0].color, Color::black());
}

// The game's own texts, the server's names and other players' lines: what shows, and in which
// style. Only the toolkit's tags style; "<b>", "&" and unknown brackets show as typed.
TEST_F(LabelTest, TheGamesMarkupGivesVisibleTextAndStyledRuns) {
    struct Case {
        const char* in;
        const char* visible;
        const char* bold;   // the text of the bold runs, joined
        const char* red;    // the text of the red (ff0000) runs, joined
    };
    const Case cases[] = {
        {"Dawn [b]Riders[/b]", "Dawn Riders", "Riders", ""},
        {"Welcome to the [ff0000]Dawn[-]!", "Welcome to the Dawn!", "", "Dawn"},
        {"[c][FF0000]0[-][/c] / 3", "0 / 3", "", "0"},
        {"hello [b]all[/b] [url=x]here[/url]", "hello all here", "all", ""},
        {"[b]a[ff0000]b[/b]c[-]d", "abcd", "ab", "bc"},           // nested and crossed
        {"[b]never closed", "never closed", "never closed", ""},  // unclosed: styles to the end
        {"[u]Brook", "Brook", "", ""},
        {"Streamer<b>One</b> & <color=#ff0000>x</color>", "Streamer<b>One</b> & <color=#ff0000>x</color>", "",
         ""},
        {"[x]y[/x] [url=no end", "[x]y[/x] [url=no end", "", ""},
        {"a [ff0000aa]half[-] b", "a half b", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UILabel::StripSymbols(c.in), c.visible) << c.in;
        std::string all, bold, red;
        for (const UILabel::Run& run : UILabel::ParseSymbols(c.in, Color::white())) {
            all += run.text;
            if (run.bold) bold += run.text;
            if (run.color == Color(1.0f, 0.0f, 0.0f, 1.0f)) red += run.text;
        }
        EXPECT_EQ(all, c.visible) << c.in;
        EXPECT_EQ(bold, c.bold) << c.in;
        EXPECT_EQ(red, c.red) << c.in;
    }
    // What the label measures is the visible text: tags take no room.
    UILabel* label = Build::Label(rootObject_, "L", "[c][FF0000]12[-][/c][url=a]b[/url]", 20);
    EXPECT_FLOAT_EQ(label->printedSize().x, 3 * 10.0f);
}

// Text a player typed: its tags neither style it nor show; what is left reads as typed, and
// a "[" left over starts no tag, alone or joined to the format around it.
TEST_F(LabelTest, PlayerTextShowsCleanAndUnstyled) {
    const std::string zws = "\xE2\x80\x8B";
    struct Case {
        const char* typed;
        std::string shown;
    };
    const Case cases[] = {
        {"[ff0000]Ally[-]", "Ally"},
        {"hello [b]all[/b] [url=x]here[/url]", "hello all here"},
        {"[[b]b]nested[/b]", "nested"},  // a tag made of what is left of another is taken out too
        {"a[", "a[" + zws},
        {"[x]y [B]caps", "[" + zws + "x]y [" + zws + "B]caps"},
        {"Streamer<b>One</b>", "Streamer<b>One</b>"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::string shown = UILabel::EscapeSymbols(c.typed);
        EXPECT_EQ(shown, c.shown) << c.typed;
        const auto runs = UILabel::ParseSymbols(shown, Color::white());
        for (const UILabel::Run& run : runs) {
            EXPECT_FALSE(run.bold || run.italic || run.underline || run.strike || run.sub || run.sup) << c.typed;
            EXPECT_EQ(run.color, Color::white()) << c.typed;
        }
    }
    // Joined to a format's "[" before the rest of a colour, still no tag.
    const std::string joined = UILabel::EscapeSymbols("x[") + "ff0000]y";
    EXPECT_EQ(UILabel::StripSymbols(joined), joined);
    // Inside the game's own mark-up the format styles and the name does not.
    const auto runs = UILabel::ParseSymbols("[u]" + UILabel::EscapeSymbols("[b]Brook") + "[/u]", Color::white());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "Brook");
    EXPECT_TRUE(runs[0].underline);
    EXPECT_FALSE(runs[0].bold);
}

TEST_F(LabelTest, PrintedSizeCountsUtf16UnitsWithoutMarkup) {
    // fontSize 20: 10 per UTF-16 unit, 20 per line.
    UILabel* label = Build::Label(rootObject_, "L", "[ff0000]AB[-]C", 20);
    EXPECT_EQ(label->printedSize(), Vector2(30.0f, 20.0f));
    EXPECT_EQ(label->width(), 30);        // ResizeFreely follows the text
    label->set_text("\xF0\x9F\x98\x80");  // one emoji: two code units
    EXPECT_EQ(label->printedSize(), Vector2(20.0f, 20.0f));
    label->set_text("ab\ncd\n");
    EXPECT_EQ(label->lineCount(), 3);
    EXPECT_EQ(label->printedSize(), Vector2(20.0f, 60.0f));
    label->set_spacingY(4);
    EXPECT_EQ(label->printedSize().y, 72.0f);  // three lines of 24
    label->set_supportEncoding(false);
    label->set_spacingY(0);
    label->set_text("[b]x");
    EXPECT_EQ(label->printedSize().x, 40.0f);  // mark-up counts as text when encoding is off
}

TEST_F(LabelTest, WrapsAtBlanksAndResizesHeight) {
    UILabel* label = Build::Label(rootObject_, "L", "", 20, 100);  // 10 units per line
    label->set_text("hello world again");
    EXPECT_EQ(label->processedText(), "hello\nworld\nagain");
    EXPECT_EQ(label->height(), 60);
    EXPECT_EQ(label->width(), 100);
    label->set_text("abcdefghijklmno");  // no blank: broken between units
    EXPECT_EQ(label->processedText(), "abcdefghij\nklmno");
    label->set_text("[ff0000]aaaaa[-] bbbbb");  // mark-up takes no room
    EXPECT_EQ(label->processedText(), "[ff0000]aaaaa[-]\nbbbbb");
}

TEST_F(LabelTest, ClampAndShrinkKeepTheTextInsideTheWidget) {
    UILabel* label = Build::Label(rootObject_, "L", "", 20, 100);
    label->set_overflowMethod(UILabel::Overflow::ClampContent);
    label->set_height(45);  // two lines fit
    label->set_text("one two three four");
    EXPECT_EQ(label->lineCount(), 2);
    EXPECT_EQ(label->processedText(), "one two\nthree four");
    EXPECT_EQ(label->height(), 45);

    label->set_overflowMethod(UILabel::Overflow::ShrinkContent);
    label->set_height(20);
    label->set_text("abcdefghijklmnopqrst");  // 20 units: one line of 100 needs size 10
    EXPECT_EQ(label->finalFontSize(), 10);
    EXPECT_EQ(label->lineCount(), 1);
    EXPECT_EQ(label->fontSize(), 20);
}

}  // namespace
}  // namespace engine::ui
