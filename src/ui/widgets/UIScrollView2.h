// UIScrollView2: the older recycling list. It is itself a scroll view: two hidden copies of
// the row template ("first rect" and "last rect", at the first and the last cell of the whole
// list) give the toolkit the full size of the content, so dragging, momentum, spring-back and
// scroll bars work over the whole list while a window of at most MaxCount rows exists. After
// each move of the content the window re-anchors on the first or last visible cell and
// re-binds every row to consecutive indexes through the change-index callback.
//
// Rows are nodes of a doubly linked list (UIListItem) kept in display order; each row's root
// carries cUIScrollListBase, which points back to the node that owns it.
//
// Objects tagged "UIScale" in a row template carry the marker component UIScaleTag (objects
// of this engine have no tags).
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIScrollView.h"

class UIListItem;

class ListItemBase {
public:
    virtual ~ListItemBase() = default;
    std::weak_ptr<UIListItem> Prev;
    std::weak_ptr<UIListItem> Next;
};

class UIListItem : public ListItemBase, public std::enable_shared_from_this<UIListItem> {
public:
    int32_t Index = -1;
    engine::Ref<engine::GameObject> Target;

    // A new index is stored and the row object's back-link set to this node.
    void SetIndex(int32_t index);
};

using UIListItemPtr = std::shared_ptr<UIListItem>;

// On the root of every row template: the node that owns the row now.
class cUIScrollListBase : public engine::MonoBehaviour {
public:
    cUIScrollListBase() = default;
    // A copied row belongs to no node until the list binds it.
    cUIScrollListBase(const cUIScrollListBase& other) : engine::MonoBehaviour(other) {}
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<cUIScrollListBase>(*this);
    }
    std::weak_ptr<UIListItem> ListItem;
};

class UIListItem_Index : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIListItem_Index>(*this);
    }
    int32_t nID = 0;
    int32_t Level = 0;
};

// Marks an object that the list's item scale applies to (the tag "UIScale").
class UIScaleTag : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIScaleTag>(*this);
    }
};

class UIScrollView2 : public engine::ui::UIScrollView {
public:
    UIScrollView2() = default;
    // A copy keeps the settings; it has no rows or template copies of its own yet.
    UIScrollView2(const UIScrollView2& other);
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIScrollView2>(*this);
    }
    using ChangeIndexDelegate = std::function<void(UIListItem* item, int32_t index)>;

    float cellWidth = 100.0f;
    float cellHeight = 100.0f;
    float firstHeight = 0.0f;
    float firstWidth = 0.0f;
    int32_t lineCount = 1;
    int32_t MaxCount = 50;
    engine::Vector3 listItemScale = engine::Vector3::one();
    engine::Ref<engine::GameObject> TemplateObject;
    int32_t itemCount = 0;
    engine::Ref<engine::GameObject> firstTemplate;
    engine::Ref<engine::GameObject> lastTemplate;
    engine::Vector3 firstPosition;
    engine::Vector3 prevPosition;
    std::vector<UIListItemPtr> items;
    int32_t minShowCount = 0;
    ChangeIndexDelegate callbackMethod;
    bool MakePlus = false;

    // Builds the window for count items from the row template (an object to copy).
    void Init(int32_t count, ChangeIndexDelegate callback, engine::GameObject* templateObject);
    // Destroys every row at once and empties the window.
    void RemoveAll();
    void Destory() { RemoveAll(); }
    // The data item shown by item was removed: its row is re-used (or destroyed).
    void RemoveItem(UIListItem* item);
    void AddItem(int32_t index) { (void)index; }

    UIListItem* headItem() const { return items.empty() ? nullptr : items.front().get(); }
    UIListItem* tailItem() const { return items.empty() ? nullptr : items.back().get(); }
    const std::vector<UIListItemPtr>& ChildItems() const { return items; }
    engine::GameObject* GetFirstTemp() const { return firstTemplate.get(); }
    engine::GameObject* GetLastTemp() const { return lastTemplate.get(); }
    int32_t maxCol() const;
    int32_t maxRow() const;

    void SetTemplate(int32_t count);
    void UpdatePosition2();
    void UpdateCurrentPosition();
    void TailToHead();
    void HeadToTail();
    void SetIndexHeadtoTail(int32_t headIndex);
    void SetIndexTailtoHead(int32_t tailIndex);
    engine::Bounds CalculateRelativeWidgetBounds2() const;

    // ---- overrides of the toolkit's scroll view ---------------------------------------------------
    engine::Bounds bounds() override;
    void Start() override;
    void SetDragAmount(float x, float y, bool updateScrollbars) override;
    void MoveRelative(engine::Vector3 relative) override;

protected:
    // Makes rows 0 … rows − 1 from the template, binds them and places them.
    void BuildWindow(int32_t rows);
    // Placing the rows runs the toolkit's scroll-bar step first.
    virtual bool PlacesScrollBars() const { return true; }

private:
    bool vertical() const { return movement == Movement::Vertical; }
    bool horizontal() const { return movement == Movement::Horizontal; }
    // The centre and size of the clip region in the content's space, and the vertical softness.
    engine::Vector4 clip() const;
    float clipSoftnessY() const;
    engine::Vector2 CellOrigin() const;
    void ApplyItemScale(engine::GameObject* go) const;
    void SpringIntoView();
    void Callback(UIListItem* item, int32_t index);
    static void Link(const UIListItemPtr& prev, const UIListItemPtr& next);
    static void Unlink(const UIListItemPtr& node);
};

// The twin of UIScrollView2 with its orientation in Arrangement. Its window holds the visible
// cells plus one line, its rows take no item scale or first offsets (keep listItemScale, firstWidth
// and firstHeight at their defaults), its content starts at the origin, and a drag-amount change
// (scroll bars, reset) re-binds the window from index 0. No screen builds it.
class UIDraggablePanel2 : public UIScrollView2 {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIDraggablePanel2>(*this);
    }
    enum class ArrangementType : int32_t { Vertical = 0, Horizontal = 1 };
    ArrangementType Arrangement = ArrangementType::Vertical;

    void Init(engine::GameObject* templateObject, int32_t count, ChangeIndexDelegate callback);

    void Start() override;
    void SetDragAmount(float x, float y, bool updateScrollbars) override;

protected:
    bool PlacesScrollBars() const override { return false; }
};

// A development component that fills a list with count rows.
class UIScrollView2Test : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIScrollView2Test>(*this);
    }
    engine::Ref<UIScrollView2> pView;
    int32_t count = 0;
    engine::Ref<engine::GameObject> rowTemplate;

    void Start() override;
};
