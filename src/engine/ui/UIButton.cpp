/*
 * Turns pointer events into what buttons show and do. A press or release goes through the virtual
 * SetState, which tints the target widget and, for a UIButton, then swaps its sprite. A click runs
 * the button's delegate list with gCurrent set, and that one shared reference both names the
 * running button and blocks ordinary clicks until the list ends. UIButtonMessage works apart from
 * this state and turns its chosen trigger into a call by method name.
 */
#include "engine/ui/UIButton.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

namespace {

Ref<UIButton> gCurrent;

}  // namespace

// ---- UIButtonColor ---------------------------------------------------------------------------

Component* UIButtonColor::CloneTo(GameObject& target) const {
    return target.AddComponent<UIButtonColor>(*this);
}

UIWidget* UIButtonColor::targetWidget() const {
    GameObject* go = tweenTarget ? tweenTarget.get() : gameObject();
    return go ? go->GetComponent<UIWidget>() : nullptr;
}

// Captures once. With no widget to read, the flag stays false, so a later call tries again.
void UIButtonColor::CaptureDefault() {
    if (defaultCaptured_) return;
    if (UIWidget* w = targetWidget()) {
        defaultColor_ = w->color();
        defaultCaptured_ = true;
    }
}

Color UIButtonColor::defaultColor() const {
    if (!defaultCaptured_) {
        if (UIWidget* w = targetWidget()) return w->color();
    }
    return defaultColor_;
}

// Counts as a capture, so the widget's own colour no longer replaces it. The widget itself is not
// repainted until the next change to Normal.
void UIButtonColor::set_defaultColor(Color value) {
    defaultColor_ = value;
    defaultCaptured_ = true;
}

void UIButtonColor::SetState(State state, bool immediate) {
    (void)immediate;  // no animation: nothing is drawn
    if (state == state_) return;
    // The target's own colour is taken the first time the button leaves its normal look.
    if (state_ == State::Normal) CaptureDefault();
    state_ = state;
    UIWidget* w = targetWidget();
    if (!w) return;
    switch (state) {
        case State::Normal:
            // Without a capture, defaultColor_ may still be its initial white, which must not be
            // painted over the widget.
            if (defaultCaptured_) w->set_color(defaultColor_);
            break;
        case State::Hover:
            w->set_color(hover);
            break;
        case State::Pressed:
            w->set_color(pressed);
            break;
        case State::Disabled:
            w->set_color(disabledColor);
            break;
    }
}

void UIButtonColor::OnPress(bool isPressed) {
    // Also drops the release of a button disabled while held: its state is Disabled by then, and
    // OnPress(false) would otherwise put the normal look back.
    if (!interactable()) return;
    SetState(isPressed ? State::Pressed : State::Normal, false);
}

void UIButtonColor::Awake() {}

void UIButtonColor::OnEnable() {
    if (!interactable()) SetState(State::Disabled, true);
}

void UIButtonColor::OnDisable() {
    // UICamera skips disabled behaviours, so the release that would end a press may never arrive.
    // Disabled is left as it is.
    if (state_ == State::Pressed || state_ == State::Hover) SetState(State::Normal, true);
}

// ---- UIButton ------------------------------------------------------------------------------

Component* UIButton::CloneTo(GameObject& target) const {
    return target.AddComponent<UIButton>(*this);
}

bool UIButton::isEnabled() const {
    if (!enabled()) return false;
    const Collider* c = GetComponent<Collider>();
    return c && c->enabled();
}

void UIButton::set_isEnabled(bool value) {
    if (isEnabled() == value) return;
    if (Collider* c = GetComponent<Collider>()) {
        c->set_enabled(value);
    } else {
        set_enabled(value);
    }
    SetState(value ? State::Normal : State::Disabled, false);
}

UIButton* UIButton::current() {
    return gCurrent.get();
}

void UIButton::SetState(State state, bool immediate) {
    // The base returns silently when nothing changes, so comparing with the old state is how this
    // override knows whether to go on.
    State before = state_;
    UIButtonColor::SetState(state, immediate);
    if (before == state_) return;
    GameObject* go = tweenTarget ? tweenTarget.get() : gameObject();
    auto* sprite = go ? go->GetComponent<UISprite>() : nullptr;
    if (!sprite) return;
    // Must run before the swap below. With sprite "a" and pressedSprite "b", a press stores "a"
    // and shows "b", and the release finds "a" to restore.
    if (normalSprite.empty() && before == State::Normal) normalSprite = sprite->spriteName();
    const std::string* name = nullptr;
    switch (state_) {
        case State::Normal:
            name = &normalSprite;
            break;
        case State::Hover:
            name = &hoverSprite;
            break;
        case State::Pressed:
            name = &pressedSprite;
            break;
        case State::Disabled:
            name = &disabledSprite;
            break;
    }
    // An empty name keeps whatever sprite the previous state left.
    if (name && !name->empty()) sprite->set_spriteName(*name);
}

void UIButton::OnClick() {
    // A click inside another button's click list is ignored, as the toolkit does.
    if (gCurrent || !isEnabled()) return;
    gCurrent = Ref<UIButton>(this);
    EventDelegate::Execute(onClick, this);
    // The guard above proved gCurrent was null on entry, so there is no outer button to restore.
    // No member is touched here, as a callback may have destroyed this button.
    gCurrent.reset();
}

// Skips OnClick's guard and its isEnabled test, so the list runs whatever the button's state.
void PressWithin(UIButton& button) {
    Ref<UIButton> outer = gCurrent;
    gCurrent = Ref<UIButton>(&button);
    EventDelegate::Execute(button.onClick, &button);
    gCurrent = outer;
}

void UIButton::OnEnable() {
    SetState(isEnabled() ? State::Normal : State::Disabled, true);
}

// ---- UIButtonMessage ---------------------------------------------------------------------------

Component* UIButtonMessage::CloneTo(GameObject& target) const {
    return target.AddComponent<UIButtonMessage>(*this);
}

namespace {

void SendDown(GameObject* go, const std::string& method) {
    Ref<GameObject> alive(go);
    go->SendMessage(method, {}, SendMessageOptions::DontRequireReceiver);
    if (!alive) return;
    // Copied after go's own receivers have run, so children they added are included. The Refs let
    // the loop survive receivers that destroy or detach siblings.
    std::vector<Ref<GameObject>> children;
    for (const auto& c : go->children()) children.emplace_back(c.get());
    for (const auto& c : children) {
        if (c) SendDown(c.get(), method);
    }
}

}  // namespace

void UIButtonMessage::Send() {
    if (functionName.empty()) return;
    GameObject* go = target ? target.get() : gameObject();
    if (!go) return;
    if (includeChildren) {
        SendDown(go, functionName);
    } else {
        go->SendMessage(functionName, {}, SendMessageOptions::DontRequireReceiver);
    }
}

void UIButtonMessage::OnPress(bool isPressed) {
    // UICamera sends OnPress(false) to the pressed object wherever the pointer lifts, so OnRelease
    // fires even when no click follows.
    if ((isPressed && trigger == Trigger::OnPress) || (!isPressed && trigger == Trigger::OnRelease)) Send();
}

void UIButtonMessage::OnClick() {
    if (trigger == Trigger::OnClick) Send();
}

}  // namespace engine::ui
