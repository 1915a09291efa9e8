// Layouts of an object's children. UIGrid places them in cells of a fixed size; UITable
// places them by their own widget bounds in columns. Both lay out when they start, when
// repositionNow is set (at the next Update) and when Reposition is called.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

class UIGrid : public Behaviour {
public:
    enum class Arrangement : int32_t { Horizontal = 0, Vertical = 1, CellSnap = 2 };
    enum class Sorting : int32_t { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };

    UIGrid() = default;
    UIGrid(const UIGrid& other) = default;
    Component* CloneTo(GameObject& target) const override;

    // Horizontal fills a line left to right, then the next line below; Vertical fills a
    // column top to bottom, then the next column to the right; CellSnap rounds each child's
    // position to the nearest cell.
    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    // Where the block of cells sits relative to the grid's origin (TopLeft: the first cell's
    // centre is at the origin, cells extend right and down).
    Pivot pivot = Pivot::TopLeft;
    // Cells per line (0: one line).
    int32_t maxPerLine = 0;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    // Kept for authored content; children are placed at once.
    bool animateSmoothly = false;
    bool hideInactive = false;
    bool keepWithinPanel = false;
    bool repositionNow = false;
    std::function<void()> onReposition;
    // For Sorting::Custom: a strict weak ordering of children.
    std::function<bool(Transform*, Transform*)> onCustomSort;

    // The children laid out (active ones only with hideInactive), in layout order.
    std::vector<Transform*> GetChildList() const;
    Transform* GetChild(int32_t index) const;
    int32_t GetIndex(const Transform* child) const;
    // Parents child under the grid and lays out again.
    void AddChild(Transform* child);
    void Reposition();

    void Start() override;
    void Update() override;

private:
    bool started_ = false;
};

class UITable : public Behaviour {
public:
    enum class Direction : int32_t { Down = 0, Up = 1 };
    enum class Sorting : int32_t { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };

    UITable() = default;
    UITable(const UITable& other) = default;
    Component* CloneTo(GameObject& target) const override;

    // Children per row (0: one row).
    int32_t columns = 0;
    Direction direction = Direction::Down;
    Sorting sorting = Sorting::None;
    Pivot pivot = Pivot::TopLeft;
    Pivot cellAlignment = Pivot::TopLeft;
    bool hideInactive = true;
    bool keepWithinPanel = false;
    Vector2 padding;
    bool repositionNow = false;
    std::function<void()> onReposition;
    std::function<bool(Transform*, Transform*)> onCustomSort;

    std::vector<Transform*> GetChildList() const;
    void Reposition();

    void Start() override;
    void Update() override;

private:
    bool started_ = false;
};

}  // namespace engine::ui
