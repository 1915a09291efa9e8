// The layout check's reading of the picture (LayoutCheck::Read) over real frames: a text too faint
// against what lies behind it, mark-up or a padded content id printed as text, a figure with
// nothing beside it saying what it counts, one figure drawn twice, a toast over a screen that did
// not raise it and a bar drawn as nothing are each found on a small screen, and the same screen
// mended (a readable colour, mark-up read, a caption or an icon beside the figure (a name in a
// table's column or the next column of its row, not a tab's caption), a stepper's count, prices of
// rows far apart, a damage number for each of two hits, the toast over its own screen, a bar drawn) is not.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../ui/ToolkitFixture.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/Renderer.h"

namespace engine::render {
namespace {

using ui::Build;
using K = LayoutFinding::Kind;

// Size of the frame in pixels. Build places things by offsets from the frame's centre with y
// pointing up, while frame points run from the top left with y pointing down, so an offset of (0,
// 100) is frame point (640, 260).
constexpr int32_t kReadW = 1280, kReadH = 720;

// Each test builds objects under rootObject_, then calls Read, which draws a new picture and hands
// the check's findings back. What the picture cannot tell (inks, toasts, bars) is passed in
// through ScreenFacts and must agree with what was built.
class LayoutReadingTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // Stands in for the game's tables: 501 and 7101 are the known ids. That is why "0501" is
        // found in the mark-up test and "0999" is not.
        LayoutCheck::SetTableId([](int64_t id) { return id == 501 || id == 7101; });
    }
    void TearDown() override {
        // The hook is static, so it would outlive this fixture and leave these two ids known to
        // whichever test runs next.
        LayoutCheck::SetTableId(nullptr);
        ToolkitTest::TearDown();
    }
    void Draw() {
        Frame();
        renderer_.Draw(kReadW, kReadH);
    }
    // Draws on each call, so a test can change a colour or destroy an object and read again at
    // once. With the default facts no inks, toasts or bars are told.
    std::vector<LayoutFinding> Read(const ScreenFacts& facts = {}) {
        Draw();
        // Taken after Draw so that the pixels and checkedList() below describe the same frame.
        const FramePixels pixels{renderer_.data(), renderer_.stride(), renderer_.width(), renderer_.height()};
        return LayoutCheck::Read(renderer_.checkedList(), pixels, facts);
    }
    // One line for each finding, its kind and then its wording. The assertions stream it so that a
    // failure shows what was found instead of a bare count.
    static std::string Text(const std::vector<LayoutFinding>& found) {
        std::string s;
        for (const auto& f : found) s += std::string(LayoutCheck::KindName(f.kind)) + ": " + f.what + "\n";
        return s;
    }
    // The colour drawn at a frame point.
    uint32_t At(int32_t x, int32_t y) {
        // Draws first, so the colour is that of the objects as they stand at the call; whatever is
        // built later is not in it.
        Draw();
        const Pixel p = renderer_.At(x, y);
        // Packed as 0xRRGGBB, the form that Contrast and InkOf take.
        return (uint32_t{p.r} << 16) | (uint32_t{p.g} << 8) | p.b;
    }
    // Splits 0xRRGGBB into channels from 0 to 1 and ties them to the label by its path: 0xff8000
    // gives 1.0, about 0.502 and 0.0.
    static ScreenFacts::Ink InkOf(const ui::UILabel* label, uint32_t rgb) {
        return {Renderer::PathOf(label->gameObject()), ((rgb >> 16) & 0xff) / 255.0f,
                ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f};
    }
    Renderer renderer_;
};

TEST_F(LayoutReadingTest, TheContrastRatioIsTheLuminancesOne) {
    // The widest ratio there is: (1.0 + 0.05) / (0.0 + 0.05) = 21.
    EXPECT_NEAR(LayoutCheck::Contrast(0x000000, 0xffffff), 21.0, 0.01);
    // A colour against itself gives 1.05 / 1.05 = 1, the lowest ratio.
    EXPECT_NEAR(LayoutCheck::Contrast(0xffffff, 0xffffff), 1.0, 0.01);
    // This grey and the next are one step apart and straddle 4.5:1. The tolerances keep them
    // apart: at most 4.50 here, at least 4.52 there.
    EXPECT_NEAR(LayoutCheck::Contrast(0x777777, 0xffffff), 4.48, 0.02);  // just under the bar
    EXPECT_NEAR(LayoutCheck::Contrast(0x767676, 0xffffff), 4.54, 0.02);  // just over it
}

TEST_F(LayoutReadingTest, AFaintTextOverItsPlateIsFoundAndAClearOneIsNot) {
    auto* plate = Build::Sprite(rootObject_, "Plate", "list_plate", 600, 120);
    // Sampled before the label exists; with the label already built, the centre point could fall
    // on a letter. Reading the colour from the picture also frees the test from the exact shade of
    // the plate's art.
    const uint32_t back = At(kReadW / 2, kReadH / 2);
    // A colour a step from the plate's, and the one of black and white farther from it.
    const bool dark = LayoutCheck::Contrast(back, 0x000000) < LayoutCheck::Contrast(back, 0xffffff);
    // Moves the three channels by the same amount. The clamp keeps a channel from spilling into
    // its neighbour: 0xf0 + 56 would be 296 and becomes 255.
    auto shift = [&](int32_t by) {
        uint32_t out = 0;
        for (int s : {16, 8, 0})
            out |= static_cast<uint32_t>(std::clamp(static_cast<int32_t>((back >> s) & 0xff) + by, 0, 255))
                   << s;
        return out;
    };
    // Both inks go to the side with more room. On a plate of 0x202020 the faint ink is 0x585858,
    // about 2.3:1, and the clear one is white; on a light plate the faint ink is 56 darker and the
    // clear one black.
    const uint32_t faint = shift(dark ? 56 : -56), clear = dark ? 0xffffff : 0x000000;
    auto* label = Build::Label(plate, "Desc", "Guild members online", 30);
    // Puts the text over the plate, so that the plate is what lies behind it.
    label->set_depth(2);
    // The same label is read twice and only its colour changes, so the differing results can come
    // from nothing else.
    for (const auto& [ink, fault] : {std::pair{faint, true}, std::pair{clear, false}}) {
        SCOPED_TRACE(fault ? "faint" : "clear");
        ScreenFacts facts;
        // The ink told in the facts and the colour set on the label come from one value; if they
        // differed, the check would be told of a colour that is not the one drawn.
        facts.inks.push_back(InkOf(label, ink));
        label->set_color(
            Color(((ink >> 16) & 0xff) / 255.0f, ((ink >> 8) & 0xff) / 255.0f, (ink & 0xff) / 255.0f));
        const auto found = Read(facts);
        if (fault) {
            // ASSERT rather than EXPECT, because found[0] is read next and an empty vector has no
            // first element.
            ASSERT_EQ(found.size(), 1u) << Text(found);
            EXPECT_EQ(found[0].kind, K::LowContrast);
            EXPECT_NE(found[0].what.find("Plate/Desc"), std::string::npos) << Text(found);
        } else {
            EXPECT_TRUE(found.empty()) << Text(found);
        }
    }
    // A text the colour of what is under it is not seen at all.
    label->set_color(
        Color(((back >> 16) & 0xff) / 255.0f, ((back >> 8) & 0xff) / 255.0f, (back & 0xff) / 255.0f));
    ScreenFacts same;
    // Ink and plate are now equal, so the letters leave no trace in the pixels; the finding has to
    // rest on the drawn list and the ink told here.
    same.inks.push_back(InkOf(label, back));
    const auto found = Read(same);
    ASSERT_EQ(found.size(), 1u) << Text(found);
    EXPECT_NE(found[0].what.find("contrast of 1.0:1"), std::string::npos) << Text(found);
}

TEST_F(LayoutReadingTest, MarkupAndPaddedIdsPrintedAsTextAreFound) {
    struct Case {
        const char* text;
        bool encoding;
        bool fault;
    };
    // Columns are the text, whether the label reads mark-up, and whether a finding is due. The
    // "[ff0000]" line is there both ways: printed raw with reading off, consumed with it on. The
    // angle-bracket colour tag is a fault even with reading on. Brackets around plain words or
    // numbers are not mark-up, and 7101 is a known id but has no leading zero.
    const std::vector<Case> cases = {
        {"[ff0000]Attack[-] up", false, true},
        {"[b]Legend[/b] summon", false, true},
        {"<color=#ff0000>Sold</color> out", true, true},
        {"Use [i]this[/i]", false, true},
        {"0501", true, true},
        {"[ff0000]Attack[-] up", true, false},
        {"[\u200Bb]typed by a player", false, false},  // a chat line made safe shows as typed
        {"Streamer<b>One</b>", true, false},  // a name as its player typed it
        {"Slot [3]", true, false},
        {"Stage 5-1 [Hard]", true, false},
        {"7101 gold spent", true, false},
        {"0999", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case gets its own parent, so that one call at the end of the loop removes all it
        // built.
        GameObject* screen = Build::Child(rootObject_, "Screen");
        auto* label = Build::Label(screen, "Name", c.text, 24);
        label->set_supportEncoding(c.encoding);
        std::vector<LayoutFinding> found;
        // Other kinds are dropped, since a bare text such as "0501" might be reported for another
        // reason that this test is not about.
        for (const LayoutFinding& f : Read())
            if (f.kind == K::Markup) found.push_back(f);
        if (c.fault) {
            ASSERT_EQ(found.size(), 1u) << Text(found);
            EXPECT_EQ(found[0].kind, K::Markup) << Text(found);
        } else {
            EXPECT_TRUE(found.empty()) << Text(found);
        }
        // Destroyed at once rather than at the frame's end, so the next case's label is never
        // drawn over this one.
        Object::DestroyImmediate(screen);
    }
}

TEST_F(LayoutReadingTest, AFigureWithNothingBesideItIsFoundAndACaptionedOneIsNot) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> build;
        bool fault;
    };
    // Each case hangs its objects on an empty screen. Many come in pairs that differ in one thing,
    // such as an icon near or far or a column present or missing, so a change to one distance or
    // name can turn a case into its opposite.
    const std::vector<Case> cases = {
        {"a price alone", [](GameObject* r) { Build::Label(r, "Price", "1,500", 24); }, true},
        {"a count alone beside a far icon",
         [](GameObject* r) {
             // The figure sits at the centre and the icon's near edge is 380 to its left, too far
             // to say what is counted. In the coin case below that edge is only 40 away.
             Build::Label(r, "Count", "x3", 24);
             Build::At(Build::Sprite(r, "Icon", "Icon_Gold", 40, 40), {-400.0f, 0.0f, 0.0f});
         },
         true},
        {"a price beside its coin",
         [](GameObject* r) {
             Build::At(Build::Sprite(r, "Coin", "Icon_Gold", 40, 40), {-60.0f, 0.0f, 0.0f});
             Build::Label(r, "Price", "1,500", 24);
         },
         false},
        {"a level under its caption",
         [](GameObject* r) {
             Build::At(Build::Label(r, "Caption", "Level", 20), {0.0f, 30.0f, 0.0f});
             Build::Label(r, "Level", "35", 24);
         },
         false},
        {"a share after its word",
         [](GameObject* r) {
             Build::At(Build::Label(r, "Word", "Win rate", 20), {-75.0f, 0.0f, 0.0f});
             Build::Label(r, "Share", "35%", 24);
         },
         false},
        {"a figure under a tab's caption",
         [](GameObject* r) {
             // The button is 60 high and centred 50 up, so its lower edge is just 20 above the
             // figure's centre. Nearness would do for a plain caption, but these words belong to
             // the tab.
             Build::At(Build::Button(r, "TabAll", "All", 160, 60), {0.0f, 50.0f, 0.0f});
             Build::Label(r, "Gold", "125,000", 24);
         },
         true},
        {"a value in a table's column after its name",
         [](GameObject* r) {
             // A wider gap than in the "Win rate" case, 120 against 75 between centres, and still
             // taken as name and value of one row.
             Build::At(Build::Label(r, "Name", "HP", 16), {-120.0f, 0.0f, 0.0f});
             Build::Label(r, "Value", "0", 24);
         },
         false},
        {"a table row's next value after its captioned one",
         [](GameObject* r) {
             // "14" stands 325 from its name but 200 from "12", which is itself 125 from "AP". The
             // caption reaches it through the column between.
             Build::At(Build::Label(r, "Name", "AP", 16), {-225.0f, 0.0f, 0.0f});
             Build::At(Build::Label(r, "Now", "12", 24), {-100.0f, 0.0f, 0.0f});
             Build::At(Build::Label(r, "Next", "14", 24), {100.0f, 0.0f, 0.0f});
         },
         false},
        {"a value far along the row from its name, with no column between",
         [](GameObject* r) {
             // The same name and last value at the same places as in the case above, without "12"
             // between them, so nothing carries the caption along the row.
             Build::At(Build::Label(r, "Name", "AP", 16), {-225.0f, 0.0f, 0.0f});
             Build::At(Build::Label(r, "Next", "14", 24), {100.0f, 0.0f, 0.0f});
         },
         true},
        {"a stepper's count between its buttons",
         [](GameObject* r) {
             // Neither "-" nor "+" names the figure; it is the pair of buttons around it that
             // explains the count.
             Build::At(Build::Button(r, "Minus", "-", 50, 50), {-100.0f, 0.0f, 0.0f});
             Build::Label(r, "Count", "1", 24);
             Build::At(Build::Button(r, "Plus", "+", 50, 50), {100.0f, 0.0f, 0.0f});
         },
         false},
        {"a lone button with a number",
         [](GameObject* r) { Build::Button(r, "Lines", "3", 60, 60); },
         true},
        {"a speed button named by its multiplier",
         [](GameObject* r) { Build::Button(r, "Speed1Btn", "x1", 64, 64); },
         false},
        {"a multiplied count beside a button, not on it",
         [](GameObject* r) {
             // The button's upper edge is 90 below the figure's centre. A multiplier explains
             // itself as a button's own caption, as in the case above, but not as a loose label.
             Build::At(Build::Button(r, "Buy", "Buy", 120, 60), {0.0f, -120.0f, 0.0f});
             Build::Label(r, "Count", "x5", 24);
         },
         true},
        {"numbered page buttons side by side",
         [](GameObject* r) {
             // Centres are 60 apart and the buttons 50 wide, which leaves gaps of 10. The lone "3"
             // button above is a fault; a run of them is not.
             for (int i = 0; i < 3; ++i)
                 Build::At(Build::Button(r, "Page" + std::to_string(i), std::to_string(i + 1), 50, 50),
                           {-60.0f + 60.0f * i, 0.0f, 0.0f});
         },
         false},
        {"a count on its icon",
         [](GameObject* r) {
             // The label is the icon's child, so its offset counts from the icon's centre: (20,
             // -25) is inside the 80 by 80 picture, near a lower corner, and the depth draws it on
             // top.
             auto* icon = Build::Sprite(r, "Stone", "Icon_Item_EquipStone", 80, 80);
             Build::At(Build::Label(icon, "Count", "12", 18), {20.0f, -25.0f, 0.0f})->set_depth(3);
         },
         false},
        {"a count just over its card",
         [](GameObject* r) {
             // The card reaches 45 up from its centre, so the figure's centre lies 15 outside it;
             // a count need not overlap its picture.
             Build::At(Build::Label(r, "Count", "x10", 18), {0.0f, 60.0f, 0.0f});
             Build::At(Build::Sprite(r, "Card", "Icon_Char_1001", 90, 90), {0.0f, 0.0f, 0.0f});
         },
         false},
        {"a board's numbered cells",
         [](GameObject* r) {
             // Column is i % 3 and row is i / 3, counted downwards: i = 5 puts "6" in column 2,
             // row 1, at (60, 0).
             for (int i = 0; i < 9; ++i)
                 Build::At(Build::Label(Build::Child(r, "cell_" + std::to_string(i)), "Num", std::to_string(i + 1), 18),
                           {-60.0f + 60.0f * (i % 3), 60.0f - 60.0f * (i / 3), 0.0f});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* screen = Build::Child(rootObject_, "Screen");
        c.build(screen);
        std::vector<LayoutFinding> found;
        for (const LayoutFinding& f : Read())
            if (f.kind == K::NoCaption) found.push_back(f);
        // The count is exact, so a figure reported twice would fail too.
        EXPECT_EQ(found.size(), c.fault ? 1u : 0u) << Text(found);
        Object::DestroyImmediate(screen);
    }
    // Bare figures of one name in a column are a list's, each wanting its caption.
    GameObject* list = Build::Child(rootObject_, "List");
    // Rows at 120, 40, -40 and -120. Unlike the numbered cells above, a single column of equal
    // names is not excused.
    for (int i = 0; i < 4; ++i)
        Build::At(Build::Label(Build::Child(list, "row_" + std::to_string(i)), "Power", "1,020", 18),
                  {0.0f, 120.0f - 80.0f * i, 0.0f});
    size_t bare = 0;
    for (const LayoutFinding& f : Read()) bare += f.kind == K::NoCaption;
    EXPECT_EQ(bare, 4u);
    // Left standing, the list would add its four findings to the next reading.
    Object::DestroyImmediate(list);
    // A step figure on a gauge: the gauge says what it counts.
    auto* step = Build::Label(rootObject_, "Step", "20", 14);
    ScreenFacts facts;
    // No object stands behind this bar; the rectangle alone is told, in frame points from its top
    // left corner. It spans 540 to 740 across and 352 to 368 down, with the label at its middle.
    facts.bars.push_back({"Gauge", {}, "", kReadW / 2.0 - 100, kReadH / 2.0 - 8, 200, 16});
    std::vector<LayoutFinding> onBar;
    for (const LayoutFinding& f : Read(facts))
        if (f.kind == K::NoCaption) onBar.push_back(f);
    EXPECT_TRUE(onBar.empty()) << Text(onBar);
    Object::DestroyImmediate(step->gameObject());
}

TEST_F(LayoutReadingTest, OneFigureTwiceIsFoundAndPricesOfRowsAreNot) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> build;
        const char* found;  // the figure named, or null
    };
    // A finding is expected once for a pair, not once for each label. The third column is part of
    // the message, where the figure is quoted without the words around it.
    const std::vector<Case> cases = {
        {"written two ways",
         [](GameObject* r) {
             // The labels are 600 apart across and 400 down, so distance alone does not clear a
             // pair; "21335" and "21,335" count as one figure despite the comma.
             Build::At(Build::Label(r, "Power", "Power 21335", 22), {-300.0f, 200.0f, 0.0f});
             Build::At(Build::Label(r, "Total", "21,335", 22), {300.0f, -200.0f, 0.0f});
         },
         "21335\" and \"21,335"},
        {"side by side",
         [](GameObject* r) {
             Build::At(Build::Label(r, "Gold", "Gold 1500", 22), {-60.0f, 0.0f, 0.0f});
             Build::At(Build::Label(r, "Again", "1500", 22), {50.0f, 0.0f, 0.0f});
         },
         "\"1500\""},
        {"the same price on rows far apart",
         [](GameObject* r) {
             for (int i = 0; i < 3; ++i)
                 Build::At(Build::Label(r, "Price" + std::to_string(i), "Gold 1500", 22),
                           {0.0f, 200.0f - 200.0f * i, 0.0f});
         },
         nullptr},
        {"a count above its gauge's fraction",
         [](GameObject* r) {
             Build::At(Build::Label(r, "Point", "850", 22), {0.0f, 30.0f, 0.0f});
             Build::At(Build::Label(r, "Gauge", "850/1000", 20), {0.0f, 0.0f, 0.0f});
         },
         nullptr},
        {"a worded figure above a fraction of it",
         [](GameObject* r) {
             // Same places and numbers as the case above; the word is the only difference, and
             // with it the first label becomes a second telling of the gauge's 850.
             Build::At(Build::Label(r, "Point", "Points 850", 22), {0.0f, 30.0f, 0.0f});
             Build::At(Build::Label(r, "Gauge", "850/1000", 20), {0.0f, 0.0f, 0.0f});
         },
         "\"850\""},
        {"one damage number for each of two hits",
         [](GameObject* r) {
             for (float x : {-40.0f, 40.0f})
                 Build::At(Build::Label(Build::At(Build::Child(r, "UI_Num(Clone)"), {x, 0.0f, 0.0f}), "label_Num", "160", 22),
                           {0.0f, 0.0f, 0.0f});
         },
         nullptr},
        {"two rows of one name with one figure side by side",
         [](GameObject* r) {
             // Placed like the two damage numbers, 80 apart under parents sharing one name, and
             // yet found: a shared parent name does not by itself excuse a repeat.
             for (float x : {-40.0f, 40.0f})
                 Build::At(Build::Label(Build::At(Build::Child(r, "Row"), {x, 0.0f, 0.0f}), "Power", "1500", 22),
                           {0.0f, 0.0f, 0.0f});
         },
         "\"1500\""},
        {"two entries of a table whose figures are equal",
         [](GameObject* r) {
             // Here the parents' names differ, row_0 and row_1, and the rows are only 50 apart;
             // equal values in separate entries are a coincidence of the table.
             for (int i = 0; i < 2; ++i)
                 Build::At(Build::Label(Build::At(Build::Child(r, "row_" + std::to_string(i)), {0.0f, -50.0f * i, 0.0f}),
                                        "label_Damage", "1,080", 22),
                           {0.0f, 0.0f, 0.0f});
         },
         nullptr},
        {"a short count twice",
         [](GameObject* r) {
             // Both hold 12, but a figure this short can easily turn up in unrelated texts.
             Build::At(Build::Label(r, "A", "Lv 12", 22), {-70.0f, 0.0f, 0.0f});
             Build::At(Build::Label(r, "B", "12 wins", 22), {70.0f, 0.0f, 0.0f});
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* screen = Build::Child(rootObject_, "Screen");
        c.build(screen);
        std::vector<LayoutFinding> found;
        for (const LayoutFinding& f : Read())
            if (f.kind == K::Twice) found.push_back(f);
        if (c.found) {
            ASSERT_EQ(found.size(), 1u) << Text(found);
            EXPECT_NE(found[0].what.find(c.found), std::string::npos) << Text(found);
        } else {
            EXPECT_TRUE(found.empty()) << Text(found);
        }
        Object::DestroyImmediate(screen);
    }
}

TEST_F(LayoutReadingTest, AToastOverAScreenThatDidNotRaiseItIsFound) {
    auto* toast = Build::Panel(rootObject_, "Toast", 20);
    Build::At(Build::Sprite(toast, "Bar", "toast_bar", 1280, 80), {0.0f, 200.0f, 0.0f});
    Build::At(Build::Label(toast, "Text", "Purchase complete", 26), {0.0f, 200.0f, 0.0f})->set_depth(1);
    // The path is how the facts name the toast, so it is taken from the built object instead of
    // being written out.
    const std::string path = Renderer::PathOf(toast->gameObject());
    ScreenFacts stray, own;
    // The second field is the screen the toast was raised over, the third what it stands over now.
    // The objects are the same for both readings, so these two fields alone decide the result.
    stray.toasts.push_back({path, "UI Root/UIChild/UIShopPopup", "the scene Lobby"});
    own.toasts.push_back({path, "UI Root/UIChild/UIShopPopup", "UI Root/UIChild/UIShopPopup"});
    const auto found = Read(stray);
    ASSERT_EQ(found.size(), 1u) << Text(found);
    EXPECT_EQ(found[0].kind, K::StrayToast);
    EXPECT_NE(found[0].what.find("raised over UI Root/UIChild/UIShopPopup and stands over the scene Lobby"),
              std::string::npos)
        << Text(found);
    // The streamed Read runs only if the expectation fails, so a passing test draws once here.
    EXPECT_TRUE(Read(own).empty()) << Text(Read(own));
}

TEST_F(LayoutReadingTest, ABarDrawnAsNothingIsFoundAndADrawnOneIsNot) {
    Build::Sprite(rootObject_, "Window", "popup_bg", 800, 400);
    auto* screen = Build::Panel(rootObject_, "Screen", 5);
    // A bar whose track and fill are see-through shows only the window under it.
    ui::UIProgressBar* empty = Build::ProgressBar(screen, "Exp", 300, 24);
    Build::At(empty->gameObject(), {0.0f, 100.0f, 0.0f});
    // Only the alphas change; the bar keeps its object and its place, so it is still told in the
    // facts as a bar to be looked for.
    empty->backgroundWidget->set_alpha(0.0f);
    empty->foregroundWidget->set_alpha(0.0f);
    // A bar of the sample art's gauge pictures.
    ui::UIProgressBar* drawn = Build::ProgressBar(screen, "Hp", 300, 24);
    Build::At(drawn->gameObject(), {0.0f, -100.0f, 0.0f});
    // The casts are unchecked and rely on Build::ProgressBar making both of its parts sprites.
    static_cast<ui::UISprite*>(drawn->backgroundWidget.get())->set_spriteName("gauge_bg");
    static_cast<ui::UISprite*>(drawn->foregroundWidget.get())->set_spriteName("gauge_fill");
    drawn->set_value(0.5f);
    // Takes the bar's centre height in frame points and gives its 300 by 24 rectangle, its fill's
    // path and its parent's path. The size repeats the one the bars were built with, so both must
    // change together.
    auto factsOf = [](ui::UIProgressBar* bar, double y) {
        ScreenFacts::Bar b{Renderer::PathOf(bar->gameObject()),
                           {Renderer::PathOf(bar->foregroundWidget->gameObject())},
                           Renderer::PathOf(bar->gameObject()->transform()->parent()->gameObject())};
        b.x = kReadW / 2.0 - 150, b.y = y - 12, b.w = 300, b.h = 24;
        return b;
    };
    ScreenFacts facts;
    // The signs are opposite to the offsets above because frame points grow downwards: the empty
    // bar, built 100 up, is told at 260 and covers 248 to 272.
    facts.bars = {factsOf(empty, kReadH / 2.0 - 100), factsOf(drawn, kReadH / 2.0 + 100)};
    const auto found = Read(facts);
    ASSERT_EQ(found.size(), 1u) << Text(found);
    EXPECT_EQ(found[0].kind, K::EmptyBar);
    EXPECT_NE(found[0].what.find("Screen/Exp"), std::string::npos) << Text(found);
    // Under a view its own screen opens over itself (a deeper panel's window), nor is it read.
    auto* view = Build::Panel(screen, "Statistics", 30);
    // At 400 by 60 around the same centre, the window covers the whole 300 by 24 bar. The facts
    // still list both bars; the lower one stays uncovered and is properly drawn, so nothing is
    // left to find.
    Build::At(Build::Sprite(view, "Window", "popup_bg", 400, 60), {0.0f, 100.0f, 0.0f});
    EXPECT_TRUE(Read(facts).empty()) << Text(Read(facts));
    // Removed first, so that the next reading can only be explained by the other screen's cover.
    Object::DestroyImmediate(view->gameObject());
    // Under another screen's window drawn over it, a bar is not seen and not read.
    auto* over = Build::Panel(rootObject_, "Over", 30);
    Build::At(Build::Sprite(over, "Cover", "popup_bg", 400, 60), {0.0f, 100.0f, 0.0f});
    EXPECT_TRUE(Read(facts).empty()) << Text(Read(facts));
}

}  // namespace
}  // namespace engine::render
