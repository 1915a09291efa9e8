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
