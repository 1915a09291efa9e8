// UIScrollView3: a list of any length shown with a small, fixed pool of rows. It sits on the
// object of a toolkit scroll view and keeps only as many rows as fill the visible panel plus one
// line before and one after it. While the content scrolls, whole lines move from one end of the
// pool to the other and each moved row is bound to a new data index; the screen fills a row from
// its index in the update callback. A line is groupSize rows side by side across the scroll
// direction, so one list serves single columns and grids.
//
// The list knows only the number of items, the size of one row and the row template; each row
// carries a UIScrollView3Item whose Index names the item it shows (rows outside [0, totalSize)
// are hidden). The pool's size depends only on the panel and the row size, never on totalSize,
// and moving a line allocates nothing.
//
// UIScrollView3bar draws the visible share of the list on a sprite. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

class UIScrollView3Item : public engine::MonoBehaviour {
public:
    int32_t Index = 0;
    engine::Ref<engine::GameObject> Object;
    engine::Ref<engine::Transform> Transform;

    // Caches Object and Transform (the list does this itself for the rows it makes).
    void Initialize();
};

class UIScrollView3bar : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UISprite> Background;
    engine::Ref<engine::ui::UISprite> Foreground;
    engine::Vector4 drawRegion{0.0f, 0.0f, 1.0f, 1.0f};

    void Draw(bool isVertical, float min, float max, float cur, float size);
};

class UIScrollView3 : public engine::MonoBehaviour {
public:
    using ItemUpdateHandler = std::function<void(UIScrollView3Item* item)>;

    engine::Ref<engine::ui::UIScrollView> ScrollView;  // unset: the one on this object
    engine::Ref<engine::ui::UIGrid> grid;              // its object is the parent of every row
    engine::Ref<engine::ui::SpringPanel> Springer;     // optional: FocusOnChild and FirstOnChild
    std::string RowTemplate;                           // the engine template of a row ("" when none)
    std::function<UIScrollView3Item*()> Instantiator;  // used only without a template
    engine::Ref<UIScrollView3bar> Scrollbar;
    ItemUpdateHandler OnItemUpdate;
    engine::Vector2 ItemSize;  // x: a row's width, y: its height

    engine::Ref<engine::ui::UIPanel> panel;
    engine::Ref<engine::Transform> panelTransform;
    int32_t totalSize = 0;
    int32_t boundIndex = 0;
    int32_t groupSize = 1;
    float itemSizeToMoveDir = 0.0f;
    float originPosition = 0.0f;
    float lastPosition = 0.0f;
    std::array<float, 2> boundPositions{0.0f, 0.0f};
    float groupSortOffset = 0.0f;
    bool isNegativeSortDir = false;
    // The pool in display order (first line first, columns in order within a line).
    std::vector<engine::Ref<UIScrollView3Item>> items;
    std::vector<engine::Ref<UIScrollView3Item>> firstItems;
    std::vector<engine::Ref<UIScrollView3Item>> lastItems;

    // A negative count is taken as 0 (with an error line).
    void Initialize(int32_t totalSize, ItemUpdateHandler onUpdate);
    // Only while no template is set: the template of a bundle category and name.
    void SetPrefab(std::string_view bundleName, std::string_view templateName);
    void SetTotalSize(int32_t totalSize);
    // Change the count only; nothing is rebuilt or refreshed.
    void AddTotalSize(int32_t addSize);
    void MinusTotalSize(int32_t minusSize);
    // Values below 1 are refused (with a warning).
    void SetGroupSize(int32_t groupSize);
    void RebuildItems();
    void ResetPosition();
    void UpdateItems();
    void UpdateItem(UIScrollView3Item* item);
    void UpdateItemAnimationAfter(UIScrollView3Item* item) { UpdateItem(item); }
    // Scrolls with the spring so that the line of index is centred (FocusOnChild) or at the start
    // edge (FirstOnChild), clamped to the list's ends.
    void FocusOnChild(int32_t index);
    void FirstOnChild(int32_t index);
    const std::vector<engine::Ref<UIScrollView3Item>>& Items() const { return items; }
    float GetPanelSize() const;

    bool IsNegativeSortDirection() const;
    float GetGroupSortOffset() const;
    void ResetBoundPositions();
    void IncrementBoundPositions(float signDirection, bool increaseBoundIndex);
    void SetFirstItemToLast(float signDirection);
    void SetLastItemToFirst(float signDirection);
    void UpdateScrollbar();

    void Awake() override;
    void Update() override;

private:
    bool IsVertical() const;
    float AxisOf(engine::Vector3 v) const { return IsVertical() ? v.y : v.x; }
    void ScrollTo(float target);
    // The per-frame step (what Update runs).
    void Recycle();

    bool broken_ = false;  // woke without a usable scroll view: removed
};
