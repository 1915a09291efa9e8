// A scroll view moves its panel (the object it sits on, which clips) to drag the content
// below it. Dragging moves the content with the pointer; on release the content keeps
// moving with its momentum, slowing down, and (with restrictWithinPanel) springs back
// within the panel's clip region. Time is unscaled: scrolling works while the game is
// paused.
//
// Every move of the content goes through MoveRelative (drags, momentum, restriction) or
// SetDragAmount (scroll bars, ResetPosition); both are virtual, as is `bounds`, so lists
// that keep only some rows can follow the content.
//
// Centring: a component that recentres the content (a carousel) registers itself in
// centerOnChild. On release the scroll view asks it to recentre instead of springing back;
// while momentum runs with restriction on and the component is active, the momentum is
// stopped when its nextPageThreshold is not 0 and otherwise it is asked to recentre.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

class UIPanel;
class UIProgressBar;

// What a centring component offers its scroll view.
class UIScrollViewCenter {
public:
    virtual ~UIScrollViewCenter() = default;
    virtual void Recenter() = 0;
    virtual float nextPageThreshold() const { return 0.0f; }
};

class UIScrollView : public Behaviour {
public:
    enum class Movement : int32_t { Horizontal = 0, Vertical = 1, Unrestricted = 2, Custom = 3 };
    enum class DragEffect : int32_t { None = 0, Momentum = 1, MomentumAndSpring = 2 };
    enum class ShowCondition : int32_t { Always = 0, OnlyIfNeeded = 1, WhenDragging = 2 };

    UIScrollView() = default;
    UIScrollView(const UIScrollView& other);
    Component* CloneTo(GameObject& target) const override;

    Movement movement = Movement::Horizontal;
    // For Movement::Custom: the share of a drag on each axis.
    Vector2 customMovement{1.0f, 0.0f};
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    // The content cannot be dragged when it fits the panel.
    bool disableDragIfFits = false;
    // Beyond the bounds a drag moves the content half as far (with MomentumAndSpring).
    bool iOSDragEmulation = true;
    float scrollWheelFactor = 0.25f;
    float momentumAmount = 35.0f;
    float dampenStrength = 9.0f;
    Ref<UIProgressBar> horizontalScrollBar;
    Ref<UIProgressBar> verticalScrollBar;
    ShowCondition showScrollBars = ShowCondition::OnlyIfNeeded;
    // Where ResetPosition puts the content: its pivot at the same pivot of the clip region.
    Pivot contentPivot = Pivot::TopLeft;

    // A component implementing UIScrollViewCenter (see above); null when none.
    Ref<Behaviour> centerOnChild;

    EventList onDragStarted;
    EventList onDragFinished;
    EventList onMomentumMove;
    EventList onStoppedMoving;

    UIPanel* panel() const;
    bool isDragging() const { return pressed_ && dragStarted_; }
    bool isPressed() const { return pressed_; }
    // The content's box in the panel's local space (every widget below, inactive ones
    // left out), cached until InvalidateBounds.
    virtual Bounds bounds();
    void InvalidateBounds() { calculatedBounds_ = false; }
    bool calculatedBounds() const { return calculatedBounds_; }
    // Sets the cached box and marks it calculated (lists that find their own bounds).
    void SetBounds(const Bounds& b);

    bool canMoveHorizontally() const;
    bool canMoveVertically() const;
    bool shouldMoveHorizontally();
    bool shouldMoveVertically();
    Vector3 currentMomentum() const { return momentum_; }
    void set_currentMomentum(Vector3 value) { momentum_ = value; }

    // Moves the content back inside the clip region (at once, or with a spring when not
    // instant and the drag effect is MomentumAndSpring). True when it had to move.
    virtual bool RestrictWithinBounds(bool instant);
    bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical);
    // Stops a spring moving the panel.
    void DisableSpring();
    // Sets the scroll bars from the content's place (recalculating the bounds when asked).
    virtual void UpdateScrollbars(bool recalculateBounds);
    // Hides or shows the scroll bars by showScrollBars.
    void CheckScrollbars();
    // Places the content by fractions of its scroll range (0: left or top, 1: right or bottom).
    virtual void SetDragAmount(float x, float y, bool updateScrollbars);
    // Puts the content at its start (by contentPivot).
    void ResetPosition();
    // Re-applies the scroll bars' positions to the content.
    void UpdatePosition();
    // Moves the content by a local offset (the panel's transform, the clip offset the other way).
    virtual void MoveRelative(Vector3 relative);
    // Moves the content by a world offset.
    void MoveAbsolute(Vector3 absolute);

    // Pointer input, normally forwarded by UIDragScrollView or the scroll view's own collider.
    void Press(bool pressed);
    void Drag();
    void Scroll(float delta);

    bool isStarted() const { return started_; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

protected:
    void OnScrollBar();

    Bounds bounds_;
    bool calculatedBounds_ = false;
    bool started_ = false;

private:
    Vector3 PlanePoint(Vector2 screenPos) const;

    Vector3 momentum_;
    float scroll_ = 0.0f;
    bool pressed_ = false;
    bool dragStarted_ = false;
    bool ignoreCallbacks_ = false;
    bool shouldMove_ = false;
    int32_t dragId_ = -10;
    Vector3 lastPos_;
    Vector3 planeNormal_;
    Vector3 planePoint_;
};

// Forwards presses, drags and scrolls on its object (a row with a collider) to a scroll
// view (the nearest above it when unset).
class UIDragScrollView : public Behaviour, public UIEventHandler {
public:
    UIDragScrollView() = default;
    UIDragScrollView(const UIDragScrollView& other) = default;
    Component* CloneTo(GameObject& target) const override;

    Ref<UIScrollView> scrollView;

    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;
    void OnScroll(float delta) override;
    void Start() override;

private:
    UIScrollView* Find();
};

}  // namespace engine::ui
