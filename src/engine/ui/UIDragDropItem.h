// Drag and drop. A UIDragDropItem (on an object with a collider) follows the finger once
// a drag starts: it (or, with cloneOnDrag, a copy of it) moves under the drag-drop root,
// its collider is off so the touch tests see what lies below, and the touch no longer
// counts as a click. On release it is told the object under the finger (the surface);
// the base's finishing step puts it under the UIDragDropContainer at or above the surface
// (its reparentTarget when set), or back under the parent it came from, turns its collider
// on again and lays out the grid or table it now lies in; a clone is destroyed instead.
//
// Virtual steps, in the order a drag runs them: OnPress, OnDragStart, StartDragging,
// OnClone (on a clone), OnDragDropStart, OnDrag / OnDragDropMove (per movement), OnDragEnd,
// StopDragging, OnDragDropRelease, OnDragDropEnd. Derived items call the base step where
// they want the toolkit's behaviour.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {

class UIDragDropItem : public Behaviour, public UIEventHandler {
public:
    enum class Restriction : int32_t { None = 0, Horizontal = 1, Vertical = 2, PressAndHold = 3 };

    UIDragDropItem() = default;
    UIDragDropItem(const UIDragDropItem& other);
    Component* CloneTo(GameObject& target) const override;

    // Horizontal or Vertical: the drag starts only when the pointer has moved mostly along
    // that axis (otherwise the touch is left to a scroll view); PressAndHold: only after the
    // finger was held pressAndHoldDelay seconds (unscaled).
    Restriction restriction = Restriction::None;
    bool cloneOnDrag = false;
    float pressAndHoldDelay = 1.0f;
    bool interactable = true;

    bool isDragging() const { return dragging_; }
    // The items being dragged now.
    static std::vector<UIDragDropItem*> draggedItems();

    void OnPress(bool isPressed) override;
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;

    // Starts the drag (making the clone when cloneOnDrag). Answers the item now dragged.
    virtual UIDragDropItem* StartDragging();
    // Ends the drag as dropped on surface (may be null).
    virtual void StopDragging(GameObject* surface);

    virtual void OnClone(GameObject* original) { (void)original; }
    virtual void OnDragDropStart();
    // delta in the item's parent's local space.
    virtual void OnDragDropMove(Vector3 delta);
    virtual void OnDragDropRelease(GameObject* surface);
    virtual void OnDragDropEnd() {}

    void Start() override;
    void OnDisable() override;

protected:
    Ref<Transform> parent_;  // where the item was taken from
    int32_t touchId_ = -1000;
    float pressTime_ = 0.0f;
    bool pressed_ = false;
    bool dragging_ = false;
};

// While enabled, dragged items move under this object.
class UIDragDropRoot : public Behaviour {
public:
    UIDragDropRoot() = default;
    UIDragDropRoot(const UIDragDropRoot& other) = default;
    Component* CloneTo(GameObject& target) const override;

    static Transform* root();
    void OnEnable() override;
    void OnDisable() override;
};

// A place items can be dropped on (the surface or an ancestor of it).
class UIDragDropContainer : public Behaviour {
public:
    UIDragDropContainer() = default;
    UIDragDropContainer(const UIDragDropContainer& other) = default;
    Component* CloneTo(GameObject& target) const override;

    // Where dropped items go (this object when unset).
    Ref<Transform> reparentTarget;
};

}  // namespace engine::ui
