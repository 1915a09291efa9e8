// A row of toggles (tabs) that reports which one was clicked, by its index, to the screen set
// as EV (a behaviour implementing ToggleSetComponent::EventDelegate). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIToggle.h"

class ToggleSetComponent : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<ToggleSetComponent>(*this);
    }
    class EventDelegate {
    public:
        virtual ~EventDelegate() = default;
        virtual void OnClick_Toggle(ToggleSetComponent* thisCom, int32_t index) = 0;
    };

    std::vector<engine::Ref<engine::ui::UIToggle>> Toggles;
    // The screen that hears the clicks; it implements EventDelegate.
    engine::Ref<engine::Behaviour> EV;

    // Reports the index of the clicked toggle (0 when it is not in Toggles).
    void OnClick_Toggle();
    // Switches the toggle at index on; an index outside Toggles does nothing.
    void OnToggle(int32_t index);

    void Start() override;
};
