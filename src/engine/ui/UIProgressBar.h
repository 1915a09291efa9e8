// Progress bars, sliders and scroll bars. The value runs from 0 to 1; with numberOfSteps
// above 1 it snaps to (steps − 1) equal parts (halves rounded to even). The foreground
// widget shows the value (a Filled sprite by its fill amount, any other widget by its
// drawn region along fillDirection), and the thumb, when set, sits at the value's place.
// A change of value runs onChange (current() is the bar), also when an onChange callback
// changes the value again (up to a few levels deep, so two bars cannot loop forever).
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

class UIProgressBar : public Behaviour, public UIEventHandler {
public:
    enum class FillDirection : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    UIProgressBar() = default;
    UIProgressBar(const UIProgressBar& other) = default;
    Component* CloneTo(GameObject& target) const override;

    Ref<UIWidget> foregroundWidget;
    Ref<UIWidget> backgroundWidget;
    Ref<Transform> thumb;
    FillDirection fillDirection = FillDirection::LeftToRight;
    int32_t numberOfSteps = 0;
    EventList onChange;

    float value() const { return value_; }
    // Clamped and snapped; notifies when it changed.
    void set_value(float v);
    // Sets without notifying.
    void SetValueSilently(float v);
    // Applies the value to the foreground and thumb.
    virtual void ForceUpdate();
    bool isHorizontal() const;
    bool isInverted() const;

    // The bar whose onChange is running.
    static UIProgressBar* current();

protected:
    // The value at a screen point (its place along the background or foreground widget).
    float ScreenToValue(Vector2 screenPos) const;
    float Snap(float v) const;

    float value_ = 1.0f;
};

// A progress bar the player sets by pressing and dragging on it (its object needs a collider).
class UISlider : public UIProgressBar {
public:
    UISlider() = default;
    UISlider(const UISlider& other) = default;
    Component* CloneTo(GameObject& target) const override;

    // Run when the player lets go.
    EventList onDragFinished;

    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;
};

// The scroll bar of a scroll view: the thumb's share of the bar is barSize.
class UIScrollBar : public UISlider {
public:
    UIScrollBar() = default;
    UIScrollBar(const UIScrollBar& other) = default;
    Component* CloneTo(GameObject& target) const override;

    float barSize() const { return barSize_; }
    void set_barSize(float v);  // clamped to [0, 1]
    void ForceUpdate() override;

private:
    float barSize_ = 1.0f;
};

}  // namespace engine::ui
