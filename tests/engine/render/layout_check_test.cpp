// The layout check over real frames: each kind of fault drawn in a small screen is found (two
// texts over each other, a text cut by the screen's edge, a text key, an asset's name, a text a
// fading bar lets through under a toast's), and what a player can read is not (a caption on its
// button, a text under an opaque window or a mostly opaque toast bar, a scroll
// row clipped away, a backdrop wider than the screen). Asset names are written only with the
// development switch. What a screen fails to show is found too: a bare table id or a scene
// object's name as a text, a button or list row with neither caption nor picture, a label or
// picture under an opaque box of its own screen, a list drawing none of its model's rows, two
// message boxes at once. So is what lies under another screen's boxes or reads wrongly: a panel's
// row drawn under the backdrop of the screen that holds it, a popup over another screen with
// neither window nor dim, icons of one size stacked, a button whose texts stand on no face, a
// text the tables lacked shown as its bare key. The contact sheet is a PNG of the thumbnails, with a road's name over
// its page.
#include "engine/render/LayoutCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include <fstream>

#include "../ui/ToolkitFixture.h"
#include "engine/render/Renderer.h"

namespace engine::render {
namespace {

using ui::Build;
using K = LayoutFinding::Kind;

constexpr int32_t kCheckW = 1280, kCheckH = 720;

class LayoutCheckTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        LayoutCheck::SetTextKnown([](std::string_view key) { return key == "Txt_Known"; });
        LayoutCheck::SetTableId([](int64_t id) { return id == 1000001 || id == 1001; });
    }
    void TearDown() override {
        LayoutCheck::SetTextKnown(nullptr);
        LayoutCheck::SetTableId(nullptr);
        LayoutCheck::SetTextMissed(nullptr);
        Renderer::SetDebugDraw(false);
        ToolkitTest::TearDown();
    }
    std::vector<LayoutFinding> Check(const ScreenFacts& facts = {}) {
        Frame();
        renderer_.Draw(kCheckW, kCheckH);
        return LayoutCheck::Check(renderer_.checkedList(), kCheckW, kCheckH, Renderer::debugDraw(), facts);
    }
    static std::string Text(const std::vector<LayoutFinding>& found) {
        std::string s;
        for (const auto& f : found) s += std::string(LayoutCheck::KindName(f.kind)) + ": " + f.what + "\n";
        return s;
    }
    Renderer renderer_;
};

TEST_F(LayoutCheckTest, EachFaultIsFoundWithTheWidgetsItConcerns) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> build;
        K kind;
        const char* names;  // a part of the finding's line
    };
    const std::vector<Case> cases = {
        {"two texts at one point",
         [](GameObject* r) {
             Build::Label(r, "First", "I agree to the terms", 22);
             Build::Label(r, "Second", "I agree to the privacy policy", 22);
         },
         K::Overlap, "First"},
        {"a text past the left edge",
         [](GameObject* r) { Build::At(Build::Label(r, "Version", "ver:1.0.0", 18), {-660.0f, 300.0f, 0.0f}); },
         K::OffScreen, "Version"},
        {"a key the tables lack", [](GameObject* r) { Build::Label(r, "Turn", "Txt_Ingame_Turn_End", 20); }, K::TextKey,
         "Txt_Ingame_Turn_End"},
        {"a key with a count after it", [](GameObject* r) { Build::Label(r, "Reward", "Lab_Exp x20", 20); },
         K::TextKey, "Lab_Exp"},
        {"a wrapped key", [](GameObject* r) { Build::Label(r, "Chapter", "Title_Chapter_01_Nor\nmal", 20); },
         K::TextKey, "Chapter"},
        {"a key with its value on the next line",
         [](GameObject* r) { Build::Label(r, "Gold", "Txt_Gold\n+1,500", 20); }, K::TextKey, "Gold"},
        {"a key the tables hold, shown untranslated", [](GameObject* r) { Build::Label(r, "Raw", "Txt_Known", 20); },
         K::TextKey, "instead of its text"},
        {"a sprite's name as a label",
         [](GameObject* r) {
             Build::At(Build::Sprite(r, "Server", "title_server", 200, 60), {0.0f, -200.0f, 0.0f});
             Build::Label(r, "ServerName", "title_server", 20);
         },
         K::AssetName, "ServerName"},
        {"a toast's text over a text its fading bar lets through",
         [](GameObject* r) {
             Build::Label(r, "Below", "Touch to Start", 22);
             auto* toast = Build::Panel(r, "Toast", 10);
             Build::Sprite(toast, "Bar", "toast_bar", 1280, 80)->set_alpha(0.4f);
             Build::Label(toast, "Text", "You received 2 upgrade stones.", 26)->set_depth(1);
         },
         K::Overlap, "Touch to Start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* screen = Build::Child(rootObject_, "Screen");
        c.build(screen);
        const auto found = Check();
        ASSERT_EQ(found.size(), 1u) << Text(found);
        EXPECT_EQ(found[0].kind, c.kind) << Text(found);
        EXPECT_NE(found[0].what.find(c.names), std::string::npos) << Text(found);
        Object::DestroyImmediate(screen);
    }
}

TEST_F(LayoutCheckTest, WhatAPlayerCanReadIsNotAFault) {
    // A caption on its button, a count on its icon.
    Build::At(Build::Button(rootObject_, "Ok", "OK", 200, 60), {0.0f, -250.0f, 0.0f});
    auto* icon = Build::At(Build::Sprite(rootObject_, "Icon", "icon_gold", 80, 80), {-300.0f, 0.0f, 0.0f});
    Build::Label(icon, "Count", "x200", 18)->set_depth(2);
    // Labels in a row apart from each other, a login id and a player name with no key shape.
    Build::At(Build::Label(rootObject_, "Id", "ID:play_639341090243070000", 18), {0.0f, 300.0f, 0.0f});
    Build::At(Build::Label(rootObject_, "Name", "FixturePlayer", 18), {0.0f, 250.0f, 0.0f});
    // A backdrop wider than the screen, under everything.
    Build::Sprite(rootObject_, "Backdrop", "title_bg", 1920, 1080, -5);
    // A text under an opaque window drawn over it (a popup over the screen below).
    Build::At(Build::Label(rootObject_, "Below", "Touch to Start", 22), {300.0f, 0.0f, 0.0f});
    auto* popup = Build::Panel(rootObject_, "Popup", 10);
    Build::At(Build::Sprite(popup, "Window", "popup_bg", 300, 200), {300.0f, 0.0f, 0.0f});
    Build::At(Build::Label(popup, "Body", "Guest login", 22), {300.0f, 40.0f, 0.0f})->set_depth(2);
    // A toast's text on its bar, mostly opaque, over a text of the screen below.
    Build::At(Build::Label(rootObject_, "UnderToast", "Dispatch", 22), {-300.0f, 200.0f, 0.0f});
    auto* toast = Build::Panel(rootObject_, "Toast", 20);
    Build::At(Build::Sprite(toast, "Bar", "toast_bar", 1280, 80), {0.0f, 200.0f, 0.0f})->set_alpha(0.7f);
    Build::At(Build::Label(toast, "Text", "You received 2 upgrade stones.", 26), {-250.0f, 200.0f, 0.0f})->set_depth(1);
    // A list row clipped away below its view, at the same height as a label beside the view.
    auto* view = Build::At(Build::ScrollView(rootObject_, "List", 200, 100), {0.0f, -100.0f, 0.0f});
    Build::At(Build::Label(view, "RowOut", "Hidden row", 20), {0.0f, -200.0f, 0.0f});
    Build::At(Build::Label(rootObject_, "Beside", "Hidden row too", 20), {0.0f, -300.0f, 0.0f});
    const auto found = Check();
    EXPECT_TRUE(found.empty()) << Text(found);
}

TEST_F(LayoutCheckTest, WhatAScreenFailsToShowIsFoundWithItsWidgetPath) {
    struct Case {
        const char* name;
        std::function<ScreenFacts(GameObject*)> build;
        K kind;
        const char* names;  // a part of the finding's line
    };
    const std::vector<Case> cases = {
        {"a spell tab reading its spell's id",
         [](GameObject* r) {
             Build::Label(r, "Tab1", "1000001", 22);
             return ScreenFacts{};
         },
         K::TableId, "Screen/Tab1 \"1000001\""},
        {"a unit row's id where its icon belongs",
         [](GameObject* r) {
             Build::Label(Build::Child(r, "Row"), "Name", " 1001\n", 22);
             return ScreenFacts{};
         },
         K::TableId, "Row/Name"},
        {"a boss titled by its scene object",
         [](GameObject* r) {
             Build::Label(r, "Title", "Slime_Asset (Team2)", 22);
             return ScreenFacts{};
         },
         K::ObjectName, "Screen/Title"},
        {"a copy's name",
         [](GameObject* r) {
             Build::Label(r, "Title", "UIGachaPlay(Clone)", 22);
             return ScreenFacts{};
         },
         K::ObjectName, "Title"},
        {"a live object's own name",
         [](GameObject* r) {
             Build::Child(r, "Stage_Node_07");
             Build::At(Build::Label(r, "Caption", "Stage_Node_07", 22), {0.0f, 100.0f, 0.0f});
             return ScreenFacts{};
         },
         K::ObjectName, "Caption"},
        {"a button drawn as nothing",
         [](GameObject* r) {
             Build::Button(r, "Resume", "", 200, 80);
             return ScreenFacts{};
         },
         K::Blank, "Screen/Resume"},
        {"a list row drawn as nothing",
         [](GameObject* r) {
             auto* grid = Build::Grid(r, "Stages", 120, 120);
             Build::Widget(grid->gameObject(), "Stage1", 100, 100);
             return ScreenFacts{};
         },
         K::Blank, "Stages/Stage1"},
        {"an amount under its own bar",
         [](GameObject* r) {
             Build::Label(r, "Gold", "12,500", 22)->set_depth(1);
             Build::Sprite(r, "Bar", "topbar_bg", 400, 80, 2);
             return ScreenFacts{};
         },
         K::Hidden, "Screen/Gold \"12,500\""},
        {"an icon under its own row's background",
         [](GameObject* r) {
             Build::Sprite(r, "Icon", "icon_gold", 60, 60, 1);
             Build::Sprite(r, "RowBg", "row_bg", 400, 100, 2);
             return ScreenFacts{};
         },
         K::Hidden, "Screen/Icon"},
        {"a list whose rows are not drawn",
         [](GameObject* r) {
             Build::Sprite(r, "Window", "popup_bg", 600, 400);
             auto* grid = Build::Grid(r, "Rows", 100, 100);
             return ScreenFacts{{{Renderer::PathOf(grid->gameObject()), 4}}, {}, {}, {}, {}, {}};
         },
         K::EmptyList, "Screen/Rows has 4 rows"},
        {"two message boxes",
         [](GameObject* r) {
             Build::Label(r, "Desc", "The purchase limit has been reached.", 22);
             return ScreenFacts{{}, {"UI Root/UIChild/UICommonPopup", "UI Root/UIChild/UINoticePopup"}, {}, {}, {}, {}};
         },
         K::TwoMessages, "UICommonPopup and UI Root/UIChild/UINoticePopup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* screen = Build::Child(rootObject_, "Screen");
        const ScreenFacts facts = c.build(screen);
        const auto found = Check(facts);
        ASSERT_EQ(found.size(), 1u) << Text(found);
        EXPECT_EQ(found[0].kind, c.kind) << Text(found);
        EXPECT_NE(found[0].what.find(c.names), std::string::npos) << Text(found);
        Object::DestroyImmediate(screen);
    }
}

TEST_F(LayoutCheckTest, WhatAScreenShowsOnPurposeIsNotAFault) {
    // Counts and amounts that are no id, and an id with a word.
    Build::At(Build::Label(rootObject_, "Count", "1500", 22), {-400.0f, 300.0f, 0.0f});
    Build::At(Build::Label(rootObject_, "Level", "Lv.1001", 22), {-400.0f, 250.0f, 0.0f});
    Build::At(Build::Label(rootObject_, "Small", "105", 22), {-400.0f, 200.0f, 0.0f});
    // A player's name with an underscore that no object carries.
    Build::At(Build::Label(rootObject_, "Player", "dark_knight", 22), {-400.0f, 150.0f, 0.0f});
    // A button with its picture only, one with an icon inside, and a whole-screen touch area.
    Build::At(Build::Sprite(rootObject_, "Close", "btn_close", 60, 60), {500.0f, 300.0f, 0.0f});
    Build::Collider(rootObject_->transform()->Find("Close")->gameObject());
    rootObject_->transform()->Find("Close")->gameObject()->AddComponent<ui::UIButton>();
    auto* skip = Build::At(Build::Button(rootObject_, "Skip", "", 80, 80), {500.0f, 150.0f, 0.0f});
    Build::Sprite(skip->gameObject(), "Icon", "icon_skip", 60, 60, 3);
    Build::Button(rootObject_, "TapToGoOn", "", 1280, 720, 0);
    // A list whose rows are drawn, one of them a row with a caption only.
    auto* grid = Build::At(Build::Grid(rootObject_, "Rows", 100, 100), {0.0f, -200.0f, 0.0f});
    Build::Label(Build::Child(grid->gameObject(), "Row0"), "Name", "Sword", 20);
    // An icon under its frame the same size (its border), and a caption on its button.
    auto* icon = Build::At(Build::Sprite(rootObject_, "Item", "icon_sword", 80, 80, 1), {300.0f, 0.0f, 0.0f});
    Build::Sprite(icon->gameObject(), "Frame", "frame_rare", 80, 80, 2);
    Build::At(Build::Button(rootObject_, "Buy", "Buy", 160, 60, 1), {300.0f, -150.0f, 0.0f});
    // A popup's window over the screen below it: another screen, so what it covers is behind it.
    Build::At(Build::Label(rootObject_, "Below", "Touch to Start", 22), {-100.0f, 0.0f, 0.0f});
    auto* popup = Build::Panel(rootObject_, "Popup", 10);
    Build::At(Build::Sprite(popup, "Window", "popup_bg", 200, 100), {-100.0f, 0.0f, 0.0f});
    const ScreenFacts facts{{{Renderer::PathOf(grid->gameObject()), 1}}, {"UI Root/UIChild/UICommonPopup"}, {}, {}, {}, {}};
    const auto found = Check(facts);
    EXPECT_TRUE(found.empty()) << Text(found);
}

// A popup panel over a screen's header bar, with the popup's objects as the facts name it.
ScreenFacts PopupOver(GameObject* r, const std::function<void(GameObject*)>& content) {
    auto* below = Build::Panel(r, "Below", 1);
    Build::At(Build::Sprite(below, "Header", "header_bg", 600, 80), {0.0f, 250.0f, 0.0f});
    auto* popup = Build::Panel(r, "Popup", 10);
    content(popup->gameObject());
    ScreenFacts facts;
    facts.popups.push_back(Renderer::PathOf(popup->gameObject()));
    return facts;
}

TEST_F(LayoutCheckTest, WhatLiesUnderAnotherScreenOrReadsWronglyIsFound) {
    LayoutCheck::SetTextMissed([](std::string_view text) { return text == "Score"; });
    struct Case {
        const char* name;
        std::function<ScreenFacts(GameObject*)> build;
        K kind;
        const char* names;  // a part of the finding's line
    };
    const std::vector<Case> cases = {
        {"a list panel under its shop's backdrop",
         [](GameObject* r) {
             auto* shop = Build::Panel(r, "Shop", 60);
             Build::Sprite(shop, "Backdrop", "shop_bg", 1280, 720);
             auto* list = Build::Panel(shop, "List", 2);
             Build::At(Build::Label(list, "Package", "Starter Package", 22), {0.0f, 100.0f, 0.0f});
             return ScreenFacts{};
         },
         K::Buried, "Shop/List/Package \"Starter Package\""},
        {"a row's icon under its popup's window",
         [](GameObject* r) {
             auto* popup = Build::Panel(r, "Picker", 820);
             Build::Sprite(popup, "Window", "popup_bg", 800, 500);
             auto* list = Build::Panel(popup, "Portraits", 1);
             Build::Sprite(list, "Portrait", "portrait_1", 100, 100);
             return ScreenFacts{};
         },
         K::Buried, "Picker/Portraits/Portrait"},
        {"a popup's dash over the header below",
         [](GameObject* r) {
             return PopupOver(r, [](GameObject* p) {
                 Build::At(Build::Label(p, "NoPlace", "-", 22), {0.0f, 250.0f, 0.0f});
             });
         },
         K::NoWindow, "Popup has neither window nor dim: UI Root/Screen/Popup/NoPlace"},
        {"a popup's icon over the header below",
         [](GameObject* r) {
             return PopupOver(r, [](GameObject* p) {
                 Build::At(Build::Sprite(p, "Item", "icon_sword", 100, 100), {100.0f, 250.0f, 0.0f});
             });
         },
         K::NoWindow, "lies over UI Root/Screen/Below/Header"},
        {"reward icons stacked",
         [](GameObject* r) {
             Build::Sprite(r, "Reward1", "icon_gold", 80, 80);
             Build::At(Build::Sprite(r, "Reward2", "icon_gem", 80, 80), {20.0f, 10.0f, 0.0f});
             return ScreenFacts{};
         },
         K::Stacked, "Reward1"},
        {"a price on a button with no face",
         [](GameObject* r) {
             auto* pull = Build::Widget(r, "Pull", 200, 80);
             Build::Collider(pull->gameObject());
             pull->gameObject()->AddComponent<ui::UIButton>();
             Build::Label(pull->gameObject(), "Price", "G 30", 22);
             return ScreenFacts{};
         },
         K::Faceless, "Screen/Pull"},
        {"a plain word the tables lacked",
         [](GameObject* r) {
             Build::Label(r, "Caption", "Score", 22);
             return ScreenFacts{};
         },
         K::TextKey, "Caption \"Score\""},
        {"a plain word the tables lacked, its value under it",
         [](GameObject* r) {
             Build::Label(r, "Best", "Score\n1200", 22);
             return ScreenFacts{};
         },
         K::TextKey, "Screen/Best"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* screen = Build::Child(rootObject_, "Screen");
        const ScreenFacts facts = c.build(screen);
        const auto found = Check(facts);
        ASSERT_EQ(found.size(), 1u) << Text(found);
        EXPECT_EQ(found[0].kind, c.kind) << Text(found);
        EXPECT_NE(found[0].what.find(c.names), std::string::npos) << Text(found);
        Object::DestroyImmediate(screen);
    }
}

TEST_F(LayoutCheckTest, ScreensDrawnInOrderOverEachOtherAreNoFault) {
    LayoutCheck::SetTextMissed([](std::string_view text) { return text == "Score"; });
    struct Case {
        const char* name;
        std::function<ScreenFacts(GameObject*)> build;
    };
    const std::vector<Case> cases = {
        {"a list panel drawn after its shop's backdrop",
         [](GameObject* r) {
             auto* shop = Build::Panel(r, "Shop", 60);
             Build::Sprite(shop, "Backdrop", "shop_bg", 1280, 720);
             auto* list = Build::Panel(shop, "List", 61);
             Build::At(Build::Label(list, "Package", "Starter Package", 22), {0.0f, 100.0f, 0.0f});
             return ScreenFacts{};
         }},
        {"a popup on its window",
         [](GameObject* r) {
             return PopupOver(r, [](GameObject* p) {
                 Build::At(Build::Sprite(p, "Window", "popup_bg", 700, 400), {0.0f, 150.0f, 0.0f});
                 Build::At(Build::Sprite(p, "Item", "icon_sword", 100, 100, 1), {100.0f, 250.0f, 0.0f});
                 Build::At(Build::Label(p, "NoPlace", "-", 22), {0.0f, 250.0f, 0.0f})->set_depth(2);
             });
         }},
        {"a screen's text cut by a popup's window, the popup's text over the part hidden",
         [](GameObject* r) {
             auto* below = Build::Panel(r, "Below", 1);
             Build::At(Build::Label(below, "Desc", "Keep watch along the river.", 22), {-360.0f, 40.0f, 0.0f});
             return PopupOver(r, [](GameObject* p) {
                 Build::At(Build::Sprite(p, "Window", "popup_bg", 800, 460), {0.0f, 0.0f, 0.0f});
                 Build::At(Build::Label(p, "Question", "Cancel this dispatch? Its units come back.", 26), {0.0f, 40.0f, 0.0f})
                     ->set_depth(2);
             });
         }},
        {"a popup over a dim",
         [](GameObject* r) {
             return PopupOver(r, [](GameObject* p) {
                 Build::Sprite(p, "Dim", "popup_dim", 1280, 720)->set_alpha(0.7f);
                 Build::At(Build::Label(p, "NoPlace", "-", 22), {0.0f, 250.0f, 0.0f})->set_depth(2);
             });
         }},
        {"a popup beside the header",
         [](GameObject* r) {
             return PopupOver(r, [](GameObject* p) {
                 Build::At(Build::Label(p, "NoPlace", "-", 22), {0.0f, -100.0f, 0.0f});
             });
         }},
        {"icons in a row, and an icon on its frame",
         [](GameObject* r) {
             Build::Sprite(r, "Reward1", "icon_gold", 80, 80);
             Build::At(Build::Sprite(r, "Reward2", "icon_gem", 80, 80), {90.0f, 0.0f, 0.0f});
             Build::Sprite(r, "Frame1", "frame_rare", 80, 80, 2);
          return ScreenFacts{};
         }},
        {"a loading spinner over another screen's icon",
         [](GameObject* r) {
             auto* reel = Build::Panel(r, "Reel", 10);
             Build::Sprite(reel, "Item", "icon_gold", 90, 90);
             auto* loading = Build::Panel(r, "Loading", 20);
             Build::At(Build::Sprite(loading, "Spinner", "spinner", 96, 96), {3.0f, -23.0f, 0.0f});
             return ScreenFacts{};
         }},
        {"a price on a caption-less button, and a text link",
         [](GameObject* r) {
             Build::Label(Build::Button(r, "Pull", "", 200, 80)->gameObject(), "Price", "G 30", 22)->set_depth(2);
             auto* link = Build::At(Build::Label(r, "Terms", "Terms of service", 22), {0.0f, -200.0f, 0.0f});
             Build::Collider(link->gameObject());
             link->gameObject()->AddComponent<ui::UIButton>();
             return ScreenFacts{};
         }},
        {"a word the tables hold", [](GameObject* r) {
             Build::Label(r, "Caption", "Scores", 22);
             return ScreenFacts{};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* screen = Build::Child(rootObject_, "Screen");
        const ScreenFacts facts = c.build(screen);
        const auto found = Check(facts);
        EXPECT_TRUE(found.empty()) << Text(found);
        Object::DestroyImmediate(screen);
    }
}

// In a scroll view's clipped panel a text laid across a row's button edge is found; the same row
// with its text on the face, beside the button, a glow centred on it, or the text across a
// button outside any clip is not.
TEST_F(LayoutCheckTest, AWidgetAcrossAButtonInAScrollViewIsFound) {
    struct Case {
        const char* name;
        bool scrolled;
        const char* lock;
        engine::Vector3 lockAt;  // the lock line's place; the button stands at the row's middle
        bool found;
    };
    const std::vector<Case> cases = {
        {"a lock line across the button's lower edge", true, "Clear stage 1-40 to open", {0.0f, -50.0f, 0.0f}, true},
        {"a lock line on the button's face", true, "1-40", {0.0f, -20.0f, 0.0f}, false},
        {"a lock line under the button", true, "Clear stage 1-40 to open", {0.0f, -90.0f, 0.0f}, false},
        {"a glow centred on the button", true, "", {0.0f, 0.0f, 0.0f}, false},
        {"the same line across a button of no scroll view", false, "Clear stage 1-40 to open", {0.0f, -50.0f, 0.0f},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* screen = Build::Child(rootObject_, "Screen");
        GameObject* rows = screen;
        if (c.scrolled) rows = Build::ScrollView(screen, "sv", 600, 400)->gameObject();
        GameObject* row = Build::Child(rows, "Row_Tower");
        Build::Button(row, "btn_Enter", "Enter", 120, 100, 3);
        if (*c.lock)
            Build::At(Build::Label(row, "label_Lock", c.lock, 18), c.lockAt)->set_depth(5);
        else
            Build::Sprite(row, "fx_Glow", "fx_Glow", 170, 80, 5)->set_alpha(0.8f);
        const auto found = Check();
        size_t over = 0;
        for (const auto& f : found) over += f.kind == K::OverButton ? 1u : 0u;
        EXPECT_EQ(over, c.found ? 1u : 0u) << Text(found);
        if (c.found) {
            EXPECT_NE(Text(found).find("label_Lock"), std::string::npos) << Text(found);
        }
        Object::DestroyImmediate(screen);
    }
}

TEST_F(LayoutCheckTest, AssetNamesAreWrittenOnlyWithTheDevelopmentSwitch) {
    Build::Sprite(rootObject_, "Spinner", "loading_circle", 96, 96);
    auto names = [this] {
        int n = 0;
        for (const DrawnItem& d : renderer_.frameList()) n += d.kind == DrawnItem::Kind::Name ? 1 : 0;
        return n;
    };
    EXPECT_TRUE(Check().empty());
    EXPECT_EQ(names(), 0) << "no name by default";

    Renderer::SetDebugDraw(true);
    const auto found = Check();
    EXPECT_EQ(names(), 1);
    EXPECT_TRUE(found.empty()) << "written on purpose: " << Text(found);
    // The same frame read as if the switch were off is a fault.
    const auto strict = LayoutCheck::Check(renderer_.frameList(), kCheckW, kCheckH, false);
    ASSERT_EQ(strict.size(), 1u);
    EXPECT_EQ(strict[0].kind, K::AssetName);
}

TEST_F(LayoutCheckTest, TheContactSheetHoldsEveryPictureAsAThumbnail) {
    const auto dir = std::filesystem::temp_directory_path() / ("tov-sheet-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Build::Sprite(rootObject_, "Box", "btn_common", 400, 300);
    Check();
    std::vector<std::filesystem::path> pictures;
    for (const char* name : {"001-Title.png", "002-Lobby.png", "003-Lobby-UIWorldMap.png"}) {
        ASSERT_TRUE(renderer_.WritePng(dir / name));
        pictures.push_back(dir / name);
    }
    pictures.push_back(dir / "missing.png");  // skipped
    std::string error;
    ASSERT_TRUE(LayoutCheck::WriteContactSheet(pictures, dir / "contact-sheet.png", &error)) << error;
    EXPECT_GT(std::filesystem::file_size(dir / "contact-sheet.png"), 1000u);
    EXPECT_FALSE(LayoutCheck::WriteContactSheet({dir / "missing.png"}, dir / "none.png", &error));
    // A road's page carries its name above the thumbnails: a taller sheet.
    ASSERT_TRUE(LayoutCheck::WriteContactSheet(pictures, dir / "road.png", &error, "summon-road")) << error;
    auto pngHeight = [](const std::filesystem::path& file) {  // the header's big-endian height
        std::ifstream in(file, std::ios::binary);
        unsigned char head[24] = {};
        in.read(reinterpret_cast<char*>(head), sizeof head);
        return (uint32_t{head[20]} << 24) | (uint32_t{head[21]} << 16) | (uint32_t{head[22]} << 8) | head[23];
    };
    EXPECT_GT(pngHeight(dir / "road.png"), pngHeight(dir / "contact-sheet.png"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine::render
