/*
 * Drives a recycling list in which a small pool of row objects stands for a much longer list.
 * MakeList builds the scroll view, grid and list, Initialize sets the count and creates the pool,
 * and each scroll is followed by a frame in which the list moves and rebinds rows. The tests then
 * compare row indexes, positions and the number of binds. With rows of 200 in a panel 600 long,
 * the pool holds five lines: three that fit and two spare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "ui/framework/UIScrollView3.h"
#include "ui/framework/UIScrollViewTests.h"

namespace scroll_view3_test {

namespace {

using engine::Vector3;
using engine::ui::Build;
using engine::ui::Pivot;
using engine::ui::UIScrollView;

constexpr const char* kRow = "test/ScrollRow";

class ScrollView3Test : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        // The child must be called "Label", because the binder looks it up by that name and uses
        // the result without a check.
        engine::Templates::Register(kRow, [](engine::GameObject& root) {
            root.AddComponent<UIScrollView3Item>();
            Build::Label(root, "Label", "", 20);
        });
    }

    // A vertical list whose panel is `height` high, rows 200 x 200.
    UIScrollView3* MakeList(int32_t groupSize, Pivot pivot = Pivot::Top, int32_t height = 600,
                            UIScrollView::Movement movement = UIScrollView::Movement::Vertical) {
        scroll = Build::ScrollView(uiChild(), "List", 600, height, movement);
        scroll->contentPivot = pivot;
        // Together with the drag effect below, this keeps the view from adding movement of its
        // own, so that the offsets passed to MoveRelative decide the position.
        scroll->restrictWithinPanel = false;
        scroll->dragEffect = UIScrollView::DragEffect::None;
        auto* grid = Build::Grid(scroll, "Grid", 200.0f, 200.0f);
        // Goes on the scroll view's own object, as the list looks for a UIScrollView there and
        // removes itself when it finds none.
        auto* list = scroll->gameObject()->AddComponent<UIScrollView3>();
        list->grid = grid;
        list->ItemSize = engine::Vector2(200.0f, 200.0f);
        list->groupSize = groupSize;
        list->RowTemplate = kRow;
        return list;
    }

    // Fills each row's label with its index, counting the binds.
    UIScrollView3::ItemUpdateHandler Binder() {
        return [this](UIScrollView3Item* item) {
            ++binds;
            item->gameObject()->transform()->Find("Label")->GetComponent<engine::ui::UILabel>()->set_text(
                std::to_string(item->Index));
        };
    }

    // A positive dy moves the content up, towards higher indexes. The frame afterwards is needed,
    // since the rows are recycled there.
    void Scroll(float dy) {
        scroll->MoveRelative(Vector3(0.0f, dy, 0.0f));
        Frame();
    }

    // Indexes grow by one along the pool and lines sit one row apart (top pivot: downward).
    static void ExpectConsecutive(const UIScrollView3& list) {
        const auto& items = list.Items();
        for (size_t k = 1; k < items.size(); ++k) {
            EXPECT_EQ(items[k]->Index, items[k - 1]->Index + 1) << k;
            // True for the first row of each line. With three per line, k = 3 is compared with row
            // 0, while k = 4 and 5 have only their indexes checked.
            if (k % static_cast<size_t>(list.groupSize) == 0) {
                const float above =
                    items[k - static_cast<size_t>(list.groupSize)]->transform()->localPosition().y;
                EXPECT_FLOAT_EQ(items[k]->transform()->localPosition().y, above - 200.0f) << k;
            }
        }
    }

    UIScrollView* scroll = nullptr;
    int binds = 0;
};

TEST_F(ScrollView3Test, APanelOf600WithRowsOf200AndThreePerLinePoolsFifteenRows) {
    UIScrollView3* list = MakeList(3);
    list->Initialize(1000, Binder());
    // Five lines of three rows each: 600 / 200 = 3 lines fit, plus 2 spare, so 1000 entries need
    // only 15 objects.
    ASSERT_EQ(list->Items().size(), 15u);
    EXPECT_EQ(list->grid->transform()->childCount(), 15);
    ExpectConsecutive(*list);
    // Each line is centred on the axis, left to right.
    EXPECT_FLOAT_EQ(list->Items()[0]->transform()->localPosition().x, -200.0f);
    EXPECT_FLOAT_EQ(list->Items()[1]->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(list->Items()[2]->transform()->localPosition().x, 200.0f);
    EXPECT_FLOAT_EQ(list->Items()[3]->transform()->localPosition().y, -200.0f);
    EXPECT_EQ(binds, 15);
}

TEST_F(ScrollView3Test, ARightPivotLaysLinesOutRightToLeft) {
    UIScrollView3* list = MakeList(3, Pivot::TopRight);
    list->Initialize(30, Binder());
    // The mirror image of the default layout: the first row of a line now sits at +200 and the
    // third at -200.
    EXPECT_FLOAT_EQ(list->Items()[0]->transform()->localPosition().x, 200.0f);
    EXPECT_FLOAT_EQ(list->Items()[2]->transform()->localPosition().x, -200.0f);
}

TEST_F(ScrollView3Test, AFlingMovesSeveralLinesInOneFrame) {
    UIScrollView3* list = MakeList(1);
    list->Initialize(100, Binder());
    ASSERT_EQ(list->Items().size(), 5u);
    binds = 0;
    Scroll(650.0f);  // more than three rows
    // 650 / 200 gives three full rows passed, and one is kept above the edge as a spare, so the
    // pool starts at 3 - 1 = 2.
    EXPECT_EQ(list->boundIndex, 2);
    EXPECT_EQ(list->Items()[0]->Index, 2);
    // The pool goes from rows 0-4 to rows 2-6, so only the objects of rows 0 and 1 are reused, for
    // rows 5 and 6.
    EXPECT_EQ(binds, 2);  // only the moved rows are bound again
    ExpectConsecutive(*list);
    Scroll(-650.0f);
    EXPECT_EQ(list->boundIndex, 0);
    EXPECT_EQ(list->Items()[0]->Index, 0);
    EXPECT_FLOAT_EQ(list->Items()[0]->transform()->localPosition().y, 0.0f);
    ExpectConsecutive(*list);
}

TEST_F(ScrollView3Test, ScrollingToTheEndStopsAtTheLastRows) {
    UIScrollView3* list = MakeList(1);
    list->Initialize(20, Binder());
    Scroll(100000.0f);
    // The start is capped at 20 - 5 = 15 however far the content moves, so the pool covers rows 15
    // to 19 and none of its objects runs past the end.
    EXPECT_EQ(list->boundIndex, 15);
    EXPECT_EQ(list->Items().back()->Index, 19);
    for (const auto& row : list->Items()) EXPECT_TRUE(row->gameObject()->activeSelf());
    ExpectConsecutive(*list);
}

TEST_F(ScrollView3Test, AShortListIsNotRecycledAndHidesTheSpareRows) {
    UIScrollView3* list = MakeList(3);
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<UIScrollView3bar>();
    bar->Foreground = Build::Sprite(bar->gameObject(), "Foreground");
    list->Scrollbar = bar;
    list->Initialize(7, Binder());
    for (const auto& row : list->Items())
        EXPECT_EQ(row->gameObject()->activeSelf(), row->Index < 7) << row->Index;
    Scroll(400.0f);
    EXPECT_EQ(list->boundIndex, 0);
    EXPECT_EQ(list->Items()[0]->Index, 0);
    EXPECT_TRUE(bar->drawRegion == bar->Foreground->drawRegion);
    EXPECT_FLOAT_EQ(bar->drawRegion.y, 0.0f);
    EXPECT_FLOAT_EQ(bar->drawRegion.w, 1.0f);  // three lines fit the panel: the thumb fills it
}

TEST_F(ScrollView3Test, ZeroRowsAndBadCountsKeepTheListValid) {
    UIScrollView3* list = MakeList(1);
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<UIScrollView3bar>();
    bar->Foreground = Build::Sprite(bar->gameObject(), "Foreground");
    list->Scrollbar = bar;
    list->Initialize(0, Binder());
    for (const auto& row : list->Items()) EXPECT_FALSE(row->gameObject()->activeSelf());
    Scroll(300.0f);
    EXPECT_TRUE(bar->drawRegion == engine::Vector4(0.0f, 0.0f, 1.0f, 1.0f));
    // Hidden rows are not bound, so a handler never receives an index without an entry behind it.
    EXPECT_EQ(binds, 0);
    list->Initialize(-5, Binder());
    // A negative count is logged and treated as zero, which leaves the list usable.
    EXPECT_EQ(list->totalSize, 0);
    EXPECT_TRUE(Logged(engine::LogType::Error, "negative item count"));
    list->SetGroupSize(0);  // refused
    EXPECT_EQ(list->groupSize, 1);
}

TEST_F(ScrollView3Test, FocusIsClampedToTheListsEnds) {
    UIScrollView3* list = MakeList(3);
    auto* spring = scroll->gameObject()->AddComponent<engine::ui::SpringPanel>();
    // Switched off first, so that finding it enabled later proves that FocusOnChild started it.
    spring->set_enabled(false);
    list->Springer = spring;
    list->Initialize(100, Binder());
    const float origin = list->originPosition;
    list->FocusOnChild(1000);  // the last line, 33, centred
    EXPECT_TRUE(spring->enabled());
    EXPECT_FLOAT_EQ(spring->target.y, origin + 200.0f * 33 + 100.0f - 300.0f);
    list->FocusOnChild(-7);  // the first line; the target before the start is clamped
    EXPECT_FLOAT_EQ(spring->target.y, origin);
    list->FirstOnChild(9);  // line 3 at the start edge
    EXPECT_FLOAT_EQ(spring->target.y, origin + 600.0f);
    RunFrames(200);
    // boundIndex counts lines, not rows: at an offset of 600 three lines have passed and one is
    // kept as a spare, giving 2.
    EXPECT_EQ(list->boundIndex, 2);  // the spring's moves recycle the rows on the way
    ExpectConsecutive(*list);
}

TEST_F(ScrollView3Test, TheFirstTemplateStaysAndACountChangeRebindsNothing) {
    UIScrollView3* list = MakeList(1);
    list->SetPrefab("test", "Other");
    EXPECT_EQ(list->RowTemplate, kRow);
    list->Initialize(10, Binder());
    binds = 0;
    list->AddTotalSize(5);
    EXPECT_EQ(list->totalSize, 15);
    EXPECT_EQ(binds, 0);
    list->MinusTotalSize(12);
    // The count is now 10 + 5 - 12 = 3, and this call applies it to the pool: row 2 stays visible
    // and row 3 is hidden.
    list->UpdateItems();
    EXPECT_FALSE(list->Items()[3]->gameObject()->activeSelf());
    EXPECT_TRUE(list->Items()[2]->gameObject()->activeSelf());
}

TEST_F(ScrollView3Test, AHorizontalListAdvancesRightward) {
    UIScrollView3* list = MakeList(1, Pivot::Left, 200, UIScrollView::Movement::Horizontal);
    list->Initialize(50, Binder());
    EXPECT_EQ(list->Items().size(), 5u);  // a 600-wide panel
    EXPECT_FLOAT_EQ(list->Items()[1]->transform()->localPosition().x, 200.0f);
    // Moves the content left by hand, because Scroll only changes y. 450 / 200 gives two columns
    // passed, less one spare, so the pool starts at 1 and its last row, index 5, sits at 5 * 200 =
    // 1000.
    scroll->MoveRelative(Vector3(-450.0f, 0.0f, 0.0f));
    Frame();
    EXPECT_EQ(list->boundIndex, 1);
    EXPECT_FLOAT_EQ(list->Items().back()->transform()->localPosition().x, 1000.0f);
}

TEST_F(ScrollView3Test, WithoutAScrollViewTheListRemovesItself) {
    engine::GameObject* bare = engine::GameObject::Create("Bare", uiChild()->transform());
    bare->AddComponent<UIScrollView3>();
    Frame();
    // Only the component is gone; the object that carried it is still there to be asked.
    EXPECT_EQ(bare->GetComponent<UIScrollView3>(), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "UIScrollView component not found"));
}

TEST_F(ScrollView3Test, TheDevelopmentFillerGivesTheListItsTemplateAndCount) {
    UIScrollView3* list = MakeList(1);
    // A template already set would win over a later one, so it is cleared to let the filler supply
    // its own.
    list->RowTemplate.clear();
    // This is the filler component from the UI framework, not the fixture, whose name lacks the
    // leading "UI".
    auto* filler = list->gameObject()->AddComponent<UIScrollView3Test>();
    filler->scroller = engine::Ref<UIScrollView3>(list);
    filler->count = 20;
    filler->rowTemplate = kRow;
    Frame();
    EXPECT_EQ(list->RowTemplate, kRow);
    EXPECT_EQ(list->totalSize, 20);
    ASSERT_FALSE(list->Items().empty());
    EXPECT_EQ(list->Items().front()->Index, 0);
}

}  // namespace

}  // namespace scroll_view3_test
