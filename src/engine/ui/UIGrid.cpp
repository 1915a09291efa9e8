/*
 * Positions the child transforms of an object, either on a regular grid or in a table whose
 * columns and rows take the size of their contents. Both layouts collect the children, leave out
 * inactive ones when asked, sort them, and then write local x and y while keeping z. Afterwards a
 * parent scroll view can be brought back within its bounds, and onReposition runs last. The child
 * list is rebuilt from the hierarchy at each use, so adding or removing a child needs no
 * bookkeeping here, but positions change only at the next Reposition.
 */
#include "engine/ui/UIGrid.h"

#include <algorithm>
#include <cmath>

#include "base/CSharpMath.h"
#include "engine/GameObject.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITools.h"

namespace engine::ui {

namespace {

// A template because the grid and the table each declare their own Sorting enum with the same
// enumerator names. The sorts are stable, so children with equal keys keep their order under the
// parent.
template <class SortingT>
void SortChildren(std::vector<Transform*>& list, SortingT sorting,
                  const std::function<bool(Transform*, Transform*)>& custom) {
    switch (sorting) {
        case SortingT::Alphabetic:
            std::stable_sort(list.begin(), list.end(),
                             [](Transform* a, Transform* b) { return a->name() < b->name(); });
            break;
        case SortingT::Horizontal:
            std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) {
                return a->localPosition().x < b->localPosition().x;
            });
            break;
        case SortingT::Vertical:
            // The larger y comes first, so the order runs from top to bottom.
            std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) {
                return a->localPosition().y > b->localPosition().y;
            });
            break;
        case SortingT::Custom:
            // Without a function the hierarchy order stays; calling an empty std::function would
            // throw.
            if (custom) std::stable_sort(list.begin(), list.end(), custom);
            break;
        case SortingT::None:
            break;
    }
}

std::vector<Transform*> ChildrenOf(const Transform* t, bool hideInactive) {
    std::vector<Transform*> list;
    for (int32_t i = 0; i < t->childCount(); ++i) {
        Transform* c = t->GetChild(i);
        if (hideInactive && !c->gameObject()->activeSelf()) continue;
        list.push_back(c);
    }
    return list;
}

// Does nothing outside a scroll view. The bounds are invalidated first because the children have
// just moved and the restriction has to work from their new places.
void KeepWithinPanel(Component* c) {
    if (UIScrollView* sv = c->GetComponentInParent<UIScrollView>()) {
        sv->InvalidateBounds();
        sv->RestrictWithinBounds(true);
    }
}

}  // namespace

// ---- UIGrid -------------------------------------------------------------------------------------

Component* UIGrid::CloneTo(GameObject& target) const {
    return target.AddComponent<UIGrid>(*this);
}

std::vector<Transform*> UIGrid::GetChildList() const {
    std::vector<Transform*> list = ChildrenOf(transform(), hideInactive);
    SortChildren(list, sorting, onCustomSort);
    return list;
}

// The index counts in layout order, after filtering and sorting, so it can differ from the
// transform's own child index. Each call builds and sorts the list afresh; a loop does better with
// one GetChildList.
Transform* UIGrid::GetChild(int32_t index) const {
    auto list = GetChildList();
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                  : nullptr;
}

// Gives -1 for a transform that is not laid out, which includes an inactive child while
// hideInactive is set.
int32_t UIGrid::GetIndex(const Transform* child) const {
    auto list = GetChildList();
    auto it = std::find(list.begin(), list.end(), child);
    return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
}

void UIGrid::AddChild(Transform* child) {
    if (!child) return;
    child->SetParent(transform(), false);
    Reposition();
}

void UIGrid::Reposition() {
    std::vector<Transform*> list = GetChildList();
    int32_t n = static_cast<int32_t>(list.size());
    if (arrangement == Arrangement::CellSnap) {
        for (Transform* t : list) {
            Vector3 p = t->localPosition();
            // A cell size of zero or less leaves its axis alone, which also avoids a division by
            // zero. With a width of 200, x = 310 is 1.55 cells, rounds to 2 and becomes 400.
            if (cellWidth > 0.0f) p.x = static_cast<float>(base::RoundHalfEven(p.x / cellWidth)) * cellWidth;
            if (cellHeight > 0.0f)
                p.y = static_cast<float>(base::RoundHalfEven(p.y / cellHeight)) * cellHeight;
            t->set_localPosition(p);
        }
    } else if (n > 0) {
        int32_t perLine = maxPerLine > 0 ? std::min(n, maxPerLine) : n;
        // Rounded up so that a part-filled last line counts: 5 children at 3 per line give (5 + 2)
        // / 3 = 2 lines.
        int32_t lines = (n + perLine - 1) / perLine;
        int32_t cols = arrangement == Arrangement::Horizontal ? perLine : lines;
        int32_t rows = arrangement == Arrangement::Horizontal ? lines : perLine;
        Vector2 po = GetPivotOffset(pivot);
        // Positions are cell centres, so the block spans one cell less than its count. Three
        // columns of 200 with po.x = 0.5 shift by 200 and land at -200, 0 and 200.
        float shiftX = base::Lerp(0.0f, static_cast<float>(cols - 1) * cellWidth, po.x);
        // Rows run towards negative y: po.y = 1 leaves the first row at the origin, po.y = 0
        // brings the last row there.
        float shiftY = base::Lerp(-static_cast<float>(rows - 1) * cellHeight, 0.0f, po.y);
        for (int32_t i = 0; i < n; ++i) {
            int32_t along = i % perLine, line = i / perLine;
            int32_t col = arrangement == Arrangement::Horizontal ? along : line;
            int32_t row = arrangement == Arrangement::Horizontal ? line : along;
            Transform* t = list[static_cast<size_t>(i)];
            float z = t->localPosition().z;
            t->set_localPosition({cellWidth * static_cast<float>(col) - shiftX,
                                  -cellHeight * static_cast<float>(row) - shiftY, z});
        }
    }
    if (keepWithinPanel) KeepWithinPanel(this);
    if (onReposition) {
        // Called through a copy, so a handler may replace or clear onReposition while it runs.
        auto cb = onReposition;
        cb();
    }
}

void UIGrid::Start() {
    started_ = true;
    repositionNow = false;
    Reposition();
}

void UIGrid::Update() {
    if (repositionNow) {
        // Cleared before the layout, so a request made from onReposition is kept for the next
        // Update.
        repositionNow = false;
        Reposition();
    }
}

// ---- UITable -------------------------------------------------------------------------------------

Component* UITable::CloneTo(GameObject& target) const {
    return target.AddComponent<UITable>(*this);
}

std::vector<Transform*> UITable::GetChildList() const {
    std::vector<Transform*> list = ChildrenOf(transform(), hideInactive);
    SortChildren(list, sorting, onCustomSort);
    return list;
}

void UITable::Reposition() {
    std::vector<Transform*> list = GetChildList();
    size_t n = list.size();
    if (n > 0) {
        size_t perRow = columns > 0 ? static_cast<size_t>(columns) : n;
        size_t rows = (n + perRow - 1) / perRow;
        std::vector<Bounds> bounds(n);
        // A column is as wide as its widest child and a row as tall as its tallest, so every child
        // is measured before the first one is placed.
        std::vector<float> colWidth(perRow, 0.0f), rowHeight(rows, 0.0f);
        for (size_t i = 0; i < n; ++i) {
            bounds[i] = UITools::CalculateRelativeWidgetBounds(list[i], list[i], !hideInactive);
            Vector3 s = bounds[i].size();
            colWidth[i % perRow] = std::max(colWidth[i % perRow], s.x);
            rowHeight[i / perRow] = std::max(rowHeight[i / perRow], s.y);
        }
        Vector2 align = GetPivotOffset(cellAlignment);
        float totalW = 0.0f, totalH = 0.0f;
        for (float w : colWidth) totalW += w + padding.x * 2.0f;
        for (float h : rowHeight) totalH += h + padding.y * 2.0f;
        Vector2 po = GetPivotOffset(pivot);
        float shiftX = base::Lerp(0.0f, totalW, po.x);
        // Down stacks rows from 0 to -totalH and Up from 0 to totalH. In both, po.y = 1 puts the
        // top of the block at the origin and po.y = 0 its bottom.
        float shiftY =
            direction == Direction::Down ? base::Lerp(-totalH, 0.0f, po.y) : base::Lerp(0.0f, totalH, po.y);
        float y = 0.0f;
        for (size_t r = 0; r < rows; ++r) {
            float x = 0.0f;
            for (size_t c = 0; c < perRow && r * perRow + c < n; ++c) {
                size_t i = r * perRow + c;
                const Bounds& b = bounds[i];
                Vector3 s = b.size();
                // Spare width is shared out by align.x: a child 60 wide in a column of 100 with
                // align.x = 0.5 starts 20 further right.
                float cellX = x + padding.x + (colWidth[c] - s.x) * align.x;
                // Lines up the left edge of the child's bounds, not its origin: bounds starting at
                // -30 with cellX = 20 give px = 50.
                float px = cellX - b.min().x;
                float py;
                if (direction == Direction::Down) {
                    // In the downward layout the top edge is placed, so the spare height above the
                    // child is the share left over by align.y; at 1 the child touches the top of
                    // its row.
                    float cellTop = -(y + padding.y) - (rowHeight[r] - s.y) * (1.0f - align.y);
                    py = cellTop - b.max().y;
                } else {
                    float cellBottom = y + padding.y + (rowHeight[r] - s.y) * align.y;
                    py = cellBottom - b.min().y;
                }
                float z = list[i]->localPosition().z;
                list[i]->set_localPosition({px - shiftX, py - shiftY, z});
                x += colWidth[c] + padding.x * 2.0f;
            }
            y += rowHeight[r] + padding.y * 2.0f;
        }
    }
    if (keepWithinPanel) KeepWithinPanel(this);
    if (onReposition) {
        auto cb = onReposition;
        cb();
    }
}

void UITable::Start() {
    started_ = true;
    repositionNow = false;
    Reposition();
}

void UITable::Update() {
    if (repositionNow) {
        repositionNow = false;
        Reposition();
    }
}

}  // namespace engine::ui
