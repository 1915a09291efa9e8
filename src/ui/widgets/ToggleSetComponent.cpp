/*
 * Start hooks one shared handler to the buttons of the toggles; on a click the handler finds out
 * from the current button which toggle it belongs to and passes its position in Toggles on to EV.
 */
#include "ui/widgets/ToggleSetComponent.h"

#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"

void ToggleSetComponent::Start() {
    for (const auto& toggle : Toggles) {
        if (!toggle) continue;
        auto* button = toggle->GetComponent<engine::ui::UIButton>();
        // Toggles whose buttons were given callbacks in the template keep them.
        if (button && button->onClick.empty())
            engine::ui::EventDelegate::Add(
                button->onClick, engine::ui::EventDelegate(this, &ToggleSetComponent::OnClick_Toggle));
    }
}

void ToggleSetComponent::OnClick_Toggle() {
    // The handler gets no argument, so the sender is known only while the button is running its
    // callbacks.
    engine::ui::UIButton* button = engine::ui::UIButton::current();
    engine::ui::UIToggle* clicked = button ? button->GetComponent<engine::ui::UIToggle>() : nullptr;
    int32_t index = 0;
    for (size_t i = 0; i < Toggles.size(); ++i) {
        if (clicked && Toggles[i].get() == clicked) {
            index = static_cast<int32_t>(i);
            break;
        }
    }
    // An unset EV, or one that does not implement the interface, drops the click.
    if (auto* ev = dynamic_cast<EventDelegate*>(EV.get())) ev->OnClick_Toggle(this, index);
}

void ToggleSetComponent::OnToggle(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= Toggles.size()) return;
    if (engine::ui::UIToggle* t = Toggles[static_cast<size_t>(index)].get()) t->set_value(true);
}
