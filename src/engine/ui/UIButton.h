// Buttons. UIButtonColor tints a target widget by state (normal, hover, pressed,
// disabled); UIButton adds the click list and the enabled switch; UIButtonMessage sends a
// message by method name on a chosen trigger. A button needs a collider on its object to
// be hit (see UICamera): a disabled button's collider is off, so touches pass it by.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {

class UIWidget;

class UIButtonColor : public Behaviour, public UIEventHandler {
public:
    enum class State : int32_t { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    UIButtonColor() = default;
    UIButtonColor(const UIButtonColor& other) = default;
    Component* CloneTo(GameObject& target) const override;

    // The object whose widget is tinted (this object when unset).
    Ref<GameObject> tweenTarget;
    Color hover{0.88235295f, 0.78431374f, 0.5882353f, 1.0f};
    Color pressed{0.7176471f, 0.6392157f, 0.48235294f, 1.0f};
    Color disabledColor = Color::gray();
    // Kept for authored content; the tint is applied at once (nothing is drawn).
    float duration = 0.2f;

    // The target's colour when the button first looked at it (or as set).
    Color defaultColor() const;
    void set_defaultColor(Color value);

    State state() const { return state_; }
    virtual void SetState(State state, bool immediate);

    void OnPress(bool isPressed) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    UIWidget* targetWidget() const;
    void CaptureDefault();
    virtual bool interactable() const { return enabled(); }

    State state_ = State::Normal;
    Color defaultColor_ = Color::white();
    bool defaultCaptured_ = false;
};

class UIButton : public UIButtonColor {
public:
    UIButton() = default;
    UIButton(const UIButton& other) = default;
    Component* CloneTo(GameObject& target) const override;

    // Run in order on a click while the button is enabled. A callback may close (destroy)
    // the screen the button is on.
    EventList onClick;

    // Sprite names per state for a UISprite target (empty: not changed).
    std::string normalSprite, hoverSprite, pressedSprite, disabledSprite;

    // Enabled, with an enabled collider on its object.
    bool isEnabled() const;
    // Turns the collider on or off and shows the normal or the disabled state.
    void set_isEnabled(bool value);

    // The button whose onClick list is running (null otherwise).
    static UIButton* current();

    void SetState(State state, bool immediate) override;
    void OnClick() override;
    void OnEnable() override;

protected:
    bool interactable() const override { return isEnabled(); }
};

class UIButtonMessage : public Behaviour, public UIEventHandler {
public:
    enum class Trigger : int32_t {
        OnClick = 0,
        OnMouseOver = 1,
        OnMouseOut = 2,
        OnPress = 3,
        OnRelease = 4,
        OnDoubleClick = 5
    };

    UIButtonMessage() = default;
    UIButtonMessage(const UIButtonMessage& other) = default;
    Component* CloneTo(GameObject& target) const override;

    Ref<GameObject> target;  // this object when unset
    std::string functionName;
    Trigger trigger = Trigger::OnClick;
    bool includeChildren = false;

    // Sends functionName (no argument: calls by name carry no object) to the target and,
    // with includeChildren, its descendants; a target without a receiver is not an error.
    virtual void Send();

    void OnPress(bool isPressed) override;
    void OnClick() override;
};

// A guided press: runs a button's click list as that button's own, even inside another button's
// click (the tutorial overlay's window presses the control it points at). UIButton::current()
// names the pressed button meanwhile, then the outer one again. Main thread only.
void PressWithin(UIButton& button);

}  // namespace engine::ui
