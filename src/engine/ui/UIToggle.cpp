/*
 * Holds an on/off state per toggle and keeps groups exclusive through a shared list of enabled
 * toggles. Clicks and set_value apply the group rule and pass on to Set, which switches the others
 * off, stores the state, updates the sprite and runs onChange. Disabled toggles are not in the
 * list, so a group does not reach them. UIToggledObjects listens to onChange and activates or
 * deactivates objects to match.
 */
#include "engine/ui/UIToggle.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

namespace {

std::vector<UIToggle*>& Registry() {
    static std::vector<UIToggle*> toggles;
    return toggles;
}

Ref<UIToggle> gCurrentToggle;

}  // namespace

// The clone takes the current value as its starting one and applies it in its own Start.
UIToggle::UIToggle(const UIToggle& other)
    : Behaviour(other),
      group(other.group),
      activeSprite(other.activeSprite),
      startsActive(other.value()),
      optionCanBeNone(other.optionCanBeNone),
      instantTween(other.instantTween),
      onChange(other.onChange) {}

UIToggle::~UIToggle() {
    UIToggle::OnDisable();  // never left in the registry
}

Component* UIToggle::CloneTo(GameObject& target) const {
    return target.AddComponent<UIToggle>(*this);
}

bool UIToggle::value() const {
    return started_ ? isActive_ : startsActive;
}

void UIToggle::set_value(bool state) {
    if (!started_) {
        startsActive = state;
    } else if (group == 0 || state || optionCanBeNone) {
        Set(state, true);
    }
}

bool UIToggle::isColliderEnabled() const {
    const Collider* c = GetComponent<Collider>();
    return c && c->enabled();
}

void UIToggle::Set(bool state, bool notify) {
    if (!started_) {
        startsActive = state;
        return;
    }
    if (isActive_ == state) return;
    Ref<UIToggle> self(this);
    if (state && group != 0) {
        // Copied: switching others off may change the list.
        std::vector<Ref<UIToggle>> others;
        for (UIToggle* t : Registry()) {
            if (t != this && t->group == group) others.emplace_back(t);
        }
        for (const auto& t : others) {
            // The others go off first and always notify, whatever notify says; one not yet started
            // just gets startsActive = false.
            if (t) t->Set(false, true);
            if (!self) return;
        }
    }
    isActive_ = state;
    if (UIWidget* w = activeSprite.get()) w->set_alpha(state ? 1.0f : 0.0f);
    if (notify && !onChange.empty()) {
        // Restored afterwards, so a listener that switches another toggle finds current()
        // unchanged when it continues.
        Ref<UIToggle> previous = gCurrentToggle;
        gCurrentToggle = self;
        EventDelegate::Execute(onChange, this);
        gCurrentToggle = previous;
    }
}

UIToggle* UIToggle::current() {
    return gCurrentToggle.get();
}

UIToggle* UIToggle::GetActiveToggle(int32_t group) {
    for (UIToggle* t : Registry()) {
        if (t->group == group && t->value()) return t;
    }
    return nullptr;
}

const std::vector<UIToggle*>& UIToggle::list() {
    return Registry();
}

void UIToggle::OnClick() {
    if (isColliderEnabled()) set_value(!value());
}

void UIToggle::OnEnable() {
    if (registryIndex_ >= 0) return;
    // Only marks the toggle as listed; it is not a position.
    registryIndex_ = 1;
    Registry().push_back(this);
}

void UIToggle::Start() {
    if (started_) return;
    // Applies the starting value as a change, so listeners and toggled objects match it.
    isActive_ = !startsActive;
    // Must precede Set, which before the start only stores startsActive; the inverted isActive_
    // gets past its test for an unchanged state.
    started_ = true;
    Set(startsActive, true);
}

void UIToggle::OnDisable() {
    if (registryIndex_ < 0) return;
    registryIndex_ = -1;
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// ---- UIToggledObjects ----------------------------------------------------------------------

Component* UIToggledObjects::CloneTo(GameObject& target) const {
    UIToggledObjects copy(*this);
    // A copied true would make the clone's Awake skip its subscription.
    copy.hooked_ = false;
    return target.AddComponent<UIToggledObjects>(copy);
}

void UIToggledObjects::Awake() {
    if (hooked_) return;
    if (UIToggle* t = GetComponent<UIToggle>()) {
        EventDelegate::Add(t->onChange, EventDelegate(this, &UIToggledObjects::Toggle));
        hooked_ = true;
    }
}

void UIToggledObjects::Toggle() {
    UIToggle* t = UIToggle::current();
    // Covers direct calls and changes of a toggle on another object.
    if (!t || t->gameObject() != gameObject()) t = GetComponent<UIToggle>();
    if (!t) return;
    bool on = t->value();
    for (const auto& go : activate) {
        if (go) go->SetActive(on);
    }
    // Runs second, so an object in both lists ends up as this one says.
    for (const auto& go : deactivate) {
        if (go) go->SetActive(!on);
    }
}

}  // namespace engine::ui
