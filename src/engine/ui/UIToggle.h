// Toggles (check boxes, radio buttons, tabs). A toggle flips on a click of its object
// (it needs a collider). Toggles of the same non-zero group are exclusive: switching one
// on switches the others off, and a grouped toggle cannot be switched off through `value`
// unless optionCanBeNone is set (Set(false) always works). Before a toggle has started,
// its value is startsActive; when it starts it applies that value and notifies onChange.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {

class UIWidget;

class UIToggle : public Behaviour, public UIEventHandler {
public:
    UIToggle() = default;
    UIToggle(const UIToggle& other);
    ~UIToggle() override;
    Component* CloneTo(GameObject& target) const override;

    int32_t group = 0;
    // Shown (alpha 1) while on, hidden (alpha 0) while off.
    Ref<UIWidget> activeSprite;
    bool startsActive = false;
    bool optionCanBeNone = false;
    bool instantTween = false;
    // Run after each change (current() is the toggle).
    EventList onChange;

    bool value() const;
    // Ignored for a grouped toggle that is on, unless optionCanBeNone (see above).
    void set_value(bool state);
    // Sets the state; notify runs onChange when it changed. Before Start it sets startsActive.
    void Set(bool state, bool notify = true);
    bool isStarted() const { return started_; }
    // Its collider is enabled.
    bool isColliderEnabled() const;

    // The toggle whose onChange is running.
    static UIToggle* current();
    // The toggle of group that is on, or nullptr.
    static UIToggle* GetActiveToggle(int32_t group);
    // Enabled toggles, in the order they were enabled.
    static const std::vector<UIToggle*>& list();

    void OnClick() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    bool isActive_ = false;
    bool started_ = false;
    int32_t registryIndex_ = -1;
};

// Shows the objects of `activate` and hides those of `deactivate` while the toggle on the
// same object is on, the other way round while it is off.
class UIToggledObjects : public Behaviour {
public:
    UIToggledObjects() = default;
    UIToggledObjects(const UIToggledObjects& other) = default;
    Component* CloneTo(GameObject& target) const override;

    std::vector<Ref<GameObject>> activate;
    std::vector<Ref<GameObject>> deactivate;

    void Toggle();
    void Awake() override;

private:
    bool hooked_ = false;
};

}  // namespace engine::ui
