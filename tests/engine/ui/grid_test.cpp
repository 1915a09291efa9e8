/*
 * Checks where UIGrid and UITable put their children. A container is built under the fixture's
 * root, its layout fields are set, and the layout then runs through a direct Reposition or through
 * a frame. The results are read as local positions, so they are relative to the container. Fields
 * have to be set before the pass that is measured.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ToolkitFixture.h"

namespace engine::ui {
namespace {

using GridTest = ToolkitTest;

// Follows the order of GetChildList, so entry i is the i-th cell and can be compared with a
// written-out list.
std::vector<Vector3> Positions(const UIGrid* grid) {
    std::vector<Vector3> out;
    for (Transform* t : grid->GetChildList()) out.push_back(t->localPosition());
    return out;
}

TEST_F(GridTest, RepositionPlacesCellsByArrangementAndPivot) {
    struct Case {
        UIGrid::Arrangement arrangement;
        Pivot pivot;
        std::vector<Vector3> expected;
    };
    // Cells are 100 by 50, three to a line, so item 4 of the first case is column 1, row 1: (100,
    // -50). Another pivot shifts the whole block: BottomRight adds (-200, 50), which brings the
    // empty cell at column 2, row 1 to the origin.
    const Case cases[] = {
        {UIGrid::Arrangement::Horizontal, Pivot::TopLeft, {{0, 0}, {100, 0}, {200, 0}, {0, -50}, {100, -50}}},
        {UIGrid::Arrangement::Vertical, Pivot::TopLeft, {{0, 0}, {0, -50}, {0, -100}, {100, 0}, {100, -50}}},
        // Three columns and two rows centred on the origin.
        {UIGrid::Arrangement::Horizontal,
         Pivot::Center,
         {{-100, 25}, {0, 25}, {100, 25}, {-100, -25}, {0, -25}}},
        {UIGrid::Arrangement::Horizontal,
         Pivot::BottomRight,
         {{-200, 50}, {-100, 50}, {0, 50}, {-200, 0}, {-100, 0}}},
    };
    for (const Case& c : cases) {
        UIGrid* grid = Build::Grid(rootObject_, "Grid", 100, 50, 3, c.arrangement);
        grid->pivot = c.pivot;
        for (int i = 0; i < 5; ++i) Build::Child(grid, "Item" + std::to_string(i));
        grid->Reposition();
        EXPECT_EQ(Positions(grid), c.expected)
            << static_cast<int>(c.arrangement) << "/" << static_cast<int>(c.pivot);
        Object::DestroyImmediate(grid->gameObject());
    }
}

TEST_F(GridTest, SortingByNameHidingInactiveAndRepositionNow) {
    UIGrid* grid = Build::Grid(rootObject_, "Grid", 10, 10, 0);
    grid->sorting = UIGrid::Sorting::Alphabetic;
    grid->hideInactive = true;
    Build::Child(grid, "c");
    Build::Child(grid, "a")->SetActive(false);
    Build::Child(grid, "b");
    Build::Child(grid, "B");
    std::vector<std::string> names;
    // No frame has run yet: GetChildList itself sorts the names and leaves out the inactive "a".
    for (Transform* t : grid->GetChildList()) names.push_back(t->name());
    EXPECT_EQ(names, (std::vector<std::string>{"B", "b", "c"}));  // ordinal: upper case first
    int calls = 0;
    grid->onReposition = [&calls] { ++calls; };
    Frame();  // Start lays out
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(grid->transform()->Find("c")->localPosition(), Vector3(20.0f, 0.0f, 0.0f));
    grid->transform()->Find("a")->gameObject()->SetActive(true);
    grid->repositionNow = true;
    Frame();
    EXPECT_EQ(calls, 2);
    // The order is now B, a, b, c, so "c" moves from index 2 to index 3: 3 * 10 = 30.
    EXPECT_EQ(grid->transform()->Find("c")->localPosition(), Vector3(30.0f, 0.0f, 0.0f));
}

TEST_F(GridTest, TableStacksChildrenByTheirBounds) {
    UITable* table = Build::Table(rootObject_, "Table", 1);
    Build::Widget(table, "First", 100, 40)->set_pivot(Pivot::TopLeft);
    Build::Widget(table, "Second", 60, 30)->set_pivot(Pivot::Center);
    table->padding = {0.0f, 5.0f};
    table->Reposition();
    // First: top-left pivot, below 5 of padding. Second: centred, starts after 40 + 10.
    EXPECT_EQ(table->transform()->Find("First")->localPosition(), Vector3(0.0f, -5.0f, 0.0f));
    // The first row takes 5 + 40 + 5 = 50. Another 5 of padding puts the top of Second at -55, and
    // its centre pivot lies half its height lower, at -70; x is half of 60.
    EXPECT_EQ(table->transform()->Find("Second")->localPosition(), Vector3(30.0f, -70.0f, 0.0f));
}

}  // namespace
}  // namespace engine::ui
