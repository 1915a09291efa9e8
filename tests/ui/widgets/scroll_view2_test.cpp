/*
 * Checks two scroll lists that lay out, bind and reuse a limited set of row objects over longer
 * data. The fixture builds a clipped panel and a template row; a test may adjust the list or the
 * template first, then calls Init and moves the content as a drag would. Bindings are recorded by
 * the callback, so clearing the record before a step shows just what that step bound again. The
 * tests set fields such as lineCount and MakePlus before Init, which makes the rows and lays out
 * the content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "ui/widgets/UIScrollView2.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace scroll_view2_test {

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;

// A vertical list 300 × 400 (no soft border) of 100 × 100 cells, three per line: four lines
// fill the panel, so the content's cell origin is (−100, 150).
class ScrollView2Test : public WidgetTest {
protected:
    // The panel, centred on 0, runs from x −150 to 150 and from y 200 to −200. Index i therefore
    // stands at x −100 + 100 × (i mod 3) and y 150 − 100 × (i div 3); a size changed here moves
    // the positions expected below.
    void SetUp() override {
        WidgetTest::SetUp();
        auto* go = Build::Child(rootObject_, "List");
        auto* panel = go->AddComponent<engine::ui::UIPanel>();
        panel->clipping = engine::ui::UIPanel::Clipping::SoftClip;
        panel->baseClipRegion = {0, 0, 300, 400};
        panel->clipSoftness = {0, 0};
        list = go->AddComponent<UIScrollView2>();
        list->movement = engine::ui::UIScrollView::Movement::Vertical;
        list->cellWidth = 100;
        list->cellHeight = 100;
        list->lineCount = 3;
        row = Build::Child(rootObject_, "Row");
        Build::Widget(row, "Bg", 100, 100);
        row->AddComponent<cUIScrollListBase>();
        // Parked at x 2000, far outside the 300-wide clip region, so the template does not stand
        // among the rows made from it.
        row->transform()->set_localPosition({2000, 0, 0});
    }
    void Init(int count) {
        list->Init(
            count, [this](UIListItem* item, int32_t index) { bound.emplace_back(item->Target.get(), index); },
            row);
        Frame();
    }
    std::vector<int32_t> Indexes() const {
        std::vector<int32_t> out;
        for (const auto& n : list->ChildItems()) out.push_back(n->Index);
        return out;
    }
    UIScrollView2* list = nullptr;
    GameObject* row = nullptr;
    // Bind calls in order, as row object and data index; a reused row appears again under its new
    // index.
    std::vector<std::pair<GameObject*, int32_t>> bound;
};

TEST_F(ScrollView2Test, AnEmptyListHasNoRowsAndItsLastCopyOneLineAboveTheFirst) {
    list->lineCount = 1;
    Init(0);
    EXPECT_TRUE(list->ChildItems().empty());
    EXPECT_EQ(list->GetFirstTemp()->transform()->localPosition(), (Vector3{-100, 150, 0}));
    // The first copy's cell starts at y 200 and this one, at 250, ends at 200, so an empty list
    // has a content height of zero.
    EXPECT_EQ(list->GetLastTemp()->transform()->localPosition(), (Vector3{-100, 250, 0}));
    EXPECT_FALSE(list->GetFirstTemp()->activeSelf());
    EXPECT_EQ(list->GetFirstTemp()->name(), "first rect");
}

TEST_F(ScrollView2Test, RowsStandAtTheirCellsAndPointBackToTheirNodes) {
    Init(8);
    ASSERT_EQ(list->ChildItems().size(), 8u);  // fewer items than MaxCount: one row each
    EXPECT_EQ(bound.size(), 8u);
    UIListItem* fifth = list->ChildItems()[4].get();
    GameObject* go = fifth->Target.get();
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{0, 50, 0}));
    EXPECT_EQ(go->name(), "item index:4");
    EXPECT_EQ(go->GetComponent<cUIScrollListBase>()->ListItem.lock().get(), fifth);
    EXPECT_NE(go->GetComponent<engine::ui::UIDragScrollView>(), nullptr);
    EXPECT_EQ(list->headItem()->Next.lock().get(), list->ChildItems()[1].get());
    EXPECT_EQ(list->tailItem()->Prev.lock().get(), list->ChildItems()[6].get());
    // The content box spans the three lines of the data.
    const engine::Bounds b = list->bounds();
    // Eight items need ⌈8 / 3⌉ = 3 lines: from 200 down to 200 − 300 = −100.
    EXPECT_NEAR(b.max().y, 200.0f, 1e-3f);
    EXPECT_NEAR(b.min().y, -100.0f, 1e-3f);
    bound.clear();
    list->MoveRelative({0, 50, 0});
    EXPECT_TRUE(bound.empty());  // never re-anchors when everything has a row
}

TEST_F(ScrollView2Test, TheWindowReanchorsOnceTheTailIndexReachesItsSize) {
    Init(100);
    ASSERT_EQ(list->ChildItems().size(), 50u);
    EXPECT_EQ(list->minShowCount, 24);
    bound.clear();
    list->MoveRelative({0, 250, 0});  // 2.5 lines down: tail index ⌈6.5⌉ × 3 − 1 = 20
    // Index 20 still lies within the 50 rows bound by Init, 0 to 49.
    EXPECT_TRUE(bound.empty());
    list->MoveRelative({0, 1150, 0});  // 14 lines down: ⌈18⌉ × 3 − 1 = 53
    // The moves add up to 1400. Tail 53 is past 49, so the window slides to 53 − 49 = 4 and the
    // whole of it is bound again.
    EXPECT_EQ(bound.size(), 50u);
    EXPECT_EQ(list->headItem()->Index, 4);
    EXPECT_EQ(list->tailItem()->Index, 53);
    EXPECT_EQ(list->tailItem()->Target->transform()->localPosition(), (Vector3{100, 150 - 1700, 0}));

    bound.clear();
    list->MoveRelative({0, -1400, 0});  // back to the top
    EXPECT_EQ(list->headItem()->Index, 0);
    EXPECT_EQ(list->tailItem()->Index, 49);
    EXPECT_EQ(bound.front().second, 0);
}

TEST_F(ScrollView2Test, MakePlusAddsALineWhenTheDataFillTheirLastLine) {
    list->MakePlus = true;
    Init(9);
    EXPECT_NEAR(list->bounds().min().y, -200.0f, 1e-3f);  // four lines for three lines of data
}

TEST_F(ScrollView2Test, RemovingTheLastRowOfAWindowAtTheEndReusesItAtTheHead) {
    Init(100);
    // 3000 + 400 is 34 lines, and 34 × 3 − 1 = 101 is cut to the last index, 99.
    list->MoveRelative({0, 3000, 0});  // to the end: the window shows 50..99
    ASSERT_EQ(list->tailItem()->Index, 99);
    UIListItem* last = list->tailItem();
    bound.clear();
    list->RemoveItem(last);
    EXPECT_EQ(list->headItem(), last);
    EXPECT_EQ(last->Index, 49);
    EXPECT_EQ(list->tailItem()->Index, 98);
    EXPECT_EQ(bound.back().second, 49);
    EXPECT_EQ(last->Target->transform()->localPosition(), (Vector3{0, 150 - 1600, 0}));

    // In the middle of the window the rows after it move up one index and the row goes to the tail.
    UIListItem* middle = list->ChildItems()[10].get();
    const int32_t at = middle->Index;
    list->RemoveItem(middle);
    // The window now starts at 49, so this place held index 59. The next node has moved into it
    // and dropped from 60 to 59.
    EXPECT_EQ(list->ChildItems()[10]->Index, at);
    EXPECT_EQ(list->tailItem(), middle);
    EXPECT_EQ(middle->Index, 98);  // one after the new tail (97)
}

TEST_F(ScrollView2Test, BelowTheShowCountARemovedRowIsDestroyed) {
    Init(10);
    UIListItem* first = list->headItem();
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<GameObject> go = first->Target;
    list->RemoveItem(first);
    EXPECT_FALSE(go);
    EXPECT_EQ(list->ChildItems().size(), 9u);
    EXPECT_EQ(list->headItem()->Index, 0);
    EXPECT_EQ(list->headItem()->Target->transform()->localPosition(), (Vector3{-100, 150, 0}));
}

TEST_F(ScrollView2Test, ItemScaleAppliesToTaggedPartsAndTheCollider) {
    // The template is changed before Init because the rows are made from it. The tag sits two
    // levels down, so the scale has to reach deeper than direct children.
    auto* icon = Build::Child(Build::Child(row, "Body"), "Icon");
    icon->AddComponent<UIScaleTag>();
    row->AddComponent<engine::BoxCollider>()->size = {100, 100, 0};
    list->listItemScale = {0.5f, 0.5f, 0.5f};
    Init(2);
    GameObject* made = list->headItem()->Target.get();
    EXPECT_EQ(made->transform()->Find("Body/Icon")->localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(made->GetComponent<engine::BoxCollider>()->size, (Vector3{50, 50, 0}));
    list->RemoveAll();
    EXPECT_TRUE(list->ChildItems().empty());
}

// The twin on the same panel: its window is the visible cells plus one line, and a drag-amount
// change binds the window from the first item again.
TEST_F(ScrollView2Test, TheDraggablePanelKeepsOneLineMoreThanItShowsAndResetsOnADragAmount) {
    GameObject* go = Build::Child(rootObject_, "Panel");
    auto* clip = go->AddComponent<engine::ui::UIPanel>();
    clip->clipping = engine::ui::UIPanel::Clipping::SoftClip;
    clip->baseClipRegion = {0, 0, 300, 400};
    clip->clipSoftness = {0, 0};
    auto* panel = go->AddComponent<UIDraggablePanel2>();
    panel->cellWidth = 100;
    panel->cellHeight = 100;
    panel->lineCount = 3;
    std::vector<int32_t> seen;
    auto record = [&seen](UIListItem*, int32_t index) { seen.push_back(index); };
    Frame();
    panel->Init(row, 100, record);
    EXPECT_EQ(panel->movement, engine::ui::UIScrollView::Movement::Vertical);
    EXPECT_EQ(panel->minShowCount, 15) << "three columns of four visible lines, plus a line";
    ASSERT_EQ(panel->ChildItems().size(), 15u);
    EXPECT_EQ(panel->ChildItems()[4]->Target->transform()->localPosition(), (Vector3{0, 50, 0}));
    EXPECT_EQ(panel->firstPosition, (Vector3{0, 0, 0}));

    panel->MoveRelative({0, 250, 0});  // 2.5 lines down: tail index ⌈6.5⌉ × 3 − 1 = 20
    // The same move left the list above alone, but index 20 is beyond these 15 rows, so the window
    // becomes 6 to 20.
    EXPECT_EQ(panel->tailItem()->Index, 20);
    EXPECT_EQ(panel->headItem()->Index, 6);
    seen.clear();
    panel->SetDragAmount(0, 0, false);
    EXPECT_EQ(panel->headItem()->Index, 0);
    EXPECT_EQ(panel->tailItem()->Index, 14);
    ASSERT_EQ(seen.size(), 15u);
    EXPECT_EQ(seen.front(), 0);

    panel->Arrangement = UIDraggablePanel2::ArrangementType::Horizontal;
    // In the horizontal arrangement lineCount counts rows: 300 / 100 = 3 visible columns plus one,
    // times two rows, gives 8.
    panel->lineCount = 2;
    panel->Init(row, 5, record);
    EXPECT_EQ(panel->movement, engine::ui::UIScrollView::Movement::Horizontal);
    EXPECT_EQ(panel->minShowCount, 8) << "two rows of three visible columns, plus a column";
    EXPECT_EQ(panel->ChildItems().size(), 5u) << "fewer items than the window";
}

}  // namespace

}  // namespace scroll_view2_test
