// The order panels draw in and take touches in: sorting layer, then sorting order, then panel
// depth, then the later enabled, then widget depth. Whatever is drawn on top of a point takes
// the touch there; a card's panel that follows the list around it draws as part of that list
// (its widgets among the list's by depth) until pinned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ToolkitFixture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UICamera.h"

namespace panel_order_test {
namespace {

using namespace engine;
using engine::render::DrawnItem;
using engine::render::Renderer;
using ui::Build;
using ui::UIPanel;

constexpr int32_t kFrameW = 1280, kFrameH = 720;

struct Side {
    const char* layer;
    int32_t order;
    int32_t depth;
    int32_t widgetDepth;
};

class PanelOrderTest : public ToolkitTest {
protected:
    // A panel with one full-size button over the screen's centre.
    UIPanel* MakeSide(const char* name, const Side& s) {
        UIPanel* p = Build::Panel(rootObject_, name, s.depth);
        p->sortingLayerName = s.layer;
        p->sortingOrder = s.order;
        Button(p, std::string(name) + "_btn", s.widgetDepth);
        return p;
    }
    // A button drawn as a box (a button's sprite without a name draws nothing).
    static void Button(ui::BuildParent parent, std::string name, int32_t depth) {
        ui::UIButton* b = Build::Button(parent, std::move(name), {}, 200, 200, depth);
        b->GetComponent<ui::UISprite>()->set_spriteName("box");
    }
    // The name of the button drawn last at the centre and of the one a touch there reaches.
    std::pair<std::string, std::string> TopDrawnAndTouched() {
        Frame();
        Renderer r;
        r.Draw(kFrameW, kFrameH);
        std::string drawn;
        for (const DrawnItem& item : r.frameList()) {
            const auto slash = item.path.rfind('/');
            drawn = item.path.substr(slash == std::string::npos ? 0 : slash + 1);
        }
        GameObject* hit = ui::UICamera::HitTest(ScreenAt(0, 0));
        return {drawn, hit ? hit->name() : std::string()};
    }
};

TEST_F(PanelOrderTest, LayerBeatsOrderBeatsDepthBeatsWidgetDepthAndTheTopOneTakesTheTouch) {
    struct Case {
        const char* what;
        Side a, b;  // a is enabled first
        const char* top;
    };
    const std::vector<Case> cases{
        {"a higher layer beats any order and depth", {"UIPopupBase", 0, 0, 0}, {"", 9, 900, 50}, "A_btn"},
        {"an unnamed panel draws above \"Default\"", {"", 0, 0, 0}, {"Default", 9, 900, 50}, "A_btn"},
        {"\"UIPopupUpUP\" is the top layer", {"UIPopupUp", 50, 0, 0}, {"UIPopupUpUP", 0, 0, 0}, "B_btn"},
        {"on one layer, order beats depth", {"UIUp", 1, 0, 0}, {"UIUp", 0, 900, 50}, "A_btn"},
        {"on one order, panel depth beats widget depth", {"", 0, 5, 0}, {"", 0, 4, 99}, "A_btn"},
        {"tied panels: the later enabled, whatever its widgets' depths", {"", 0, 5, 9}, {"", 0, 5, 2}, "B_btn"},
        {"an unknown layer ranks as an unnamed one", {"NoSuchLayer", 0, 2, 0}, {"UIBase", 0, 3, 0}, "B_btn"},
        {"an unknown layer ranks as an unnamed one (2)", {"NoSuchLayer", 0, 4, 0}, {"", 0, 3, 0}, "A_btn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIPanel* a = MakeSide("A", c.a);
        UIPanel* b = MakeSide("B", c.b);
        const auto [drawn, touched] = TopDrawnAndTouched();
        EXPECT_EQ(drawn, c.top);
        EXPECT_EQ(touched, c.top);
        Object::DestroyImmediate(a->gameObject());
        Object::DestroyImmediate(b->gameObject());
    }
    // The unknown name was drawn in two cases over many frames and is told once.
    EXPECT_EQ(CountLogs(LogType::Warning, "\"NoSuchLayer\""), 1);
}

TEST_F(PanelOrderTest, AFollowingPanelRanksAsTheListAroundItUntilPinned) {
    // A list at depth 500 with a card whose own panel follows it: the card's button and the
    // list's widgets rank by widget depth, as if the card had no panel of its own.
    UIPanel* list = Build::Panel(rootObject_, "List", 500);
    list->sortingLayerName = "UIUp";
    list->sortingOrder = 3;
    Button(list, "Cover", 10);
    GameObject* card = Build::Child(list->gameObject(), "Card");
    UIPanel* own = Build::Panel(card, 0);
    own->followsOuterPanel = true;
    Button(card, "Card_btn", 20);
    EXPECT_EQ(own->sortKey(), list->sortKey());
    // A popup above the list covers the card too.
    UIPanel* popup = Build::Panel(rootObject_, "Popup", 501);
    popup->sortingLayerName = "UIUp";
    popup->sortingOrder = 3;
    Button(popup, "Popup_btn", 0);
    EXPECT_EQ(TopDrawnAndTouched(), std::make_pair(std::string("Popup_btn"), std::string("Popup_btn")));
    popup->gameObject()->SetActive(false);
    EXPECT_EQ(TopDrawnAndTouched(), std::make_pair(std::string("Card_btn"), std::string("Card_btn")));
    Button(list, "Over", 30);  // a list widget above the card's, though its panel came first
    EXPECT_EQ(TopDrawnAndTouched(), std::make_pair(std::string("Over"), std::string("Over")));
    Object::DestroyImmediate(list->transform()->Find("Over")->gameObject());

    // Pinned, it keeps the list's values as its own; a later change moves it alone.
    own->Pin();
    EXPECT_FALSE(own->followsOuterPanel);
    EXPECT_EQ(own->sortingLayerName, "UIUp");
    EXPECT_EQ(own->sortingOrder, 3);
    EXPECT_EQ(own->depth(), 500);
    own->set_depth(499);
    EXPECT_EQ(TopDrawnAndTouched(), std::make_pair(std::string("Cover"), std::string("Cover")));
    // Given a depth of its own, a following panel stops following and keeps the rest.
    UIPanel* second = Build::Panel(card, "Second", 0);
    second->followsOuterPanel = true;
    second->set_depth(7);
    EXPECT_FALSE(second->followsOuterPanel);
    EXPECT_EQ(second->sortKey(), (UIPanel::SortKey{UIPanel::SortingLayerRank("UIUp"), 3, 7}));
    list->set_depth(400);
    EXPECT_EQ(TopDrawnAndTouched(), std::make_pair(std::string("Card_btn"), std::string("Card_btn")));
}

// The panel an object is drawn with is kept between hit tests: it must follow a panel added on
// the way up, one destroyed, one disabled and destroyed later, and a change of parent.
TEST_F(PanelOrderTest, TheNearestPanelFollowsPanelsAddedDestroyedAndAMoveToAnotherParent) {
    UIPanel* outer = Build::Panel(rootObject_, "Outer", 1);
    UIPanel* other = Build::Panel(rootObject_, "Other", 2);
    GameObject* middle = Build::Child(outer, "Middle");
    GameObject* leaf = Build::Child(middle, "Leaf");
    EXPECT_EQ(UIPanel::Find(leaf->transform()), outer);
    UIPanel* own = Build::Panel(middle, 3);
    EXPECT_EQ(UIPanel::Find(leaf->transform()), own);
    Object::DestroyImmediate(own);
    EXPECT_EQ(UIPanel::Find(leaf->transform()), outer);
    // Destroyed at the frame's end: found until it is gone, as the walk finds it.
    UIPanel* later = Build::Panel(leaf, 4);
    EXPECT_EQ(UIPanel::Find(leaf->transform()), later);
    Object::Destroy(later);
    Frame();
    EXPECT_EQ(UIPanel::Find(leaf->transform()), outer);
    middle->transform()->SetParent(other->transform(), false);
    EXPECT_EQ(UIPanel::Find(leaf->transform()), other);
}

}  // namespace
}  // namespace panel_order_test
