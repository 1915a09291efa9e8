/*
 * Ties a slot's index to the handlers that want to hear about drops. InitData stores the index and
 * chains the handlers, and OnCallBackEventRecv passes on a dropped unit's id. Clicks take a
 * separate path, straight to the button, so they need Awake or InitData to have found one first.
 */
#include "ui/widgets/UiDropItemSlot.h"

#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"

engine::Component* UiDropItemSlot::CloneTo(engine::GameObject& target) const {
    return target.AddComponent<UiDropItemSlot>(*this);
}

void UiDropItemSlot::Awake() {
    // A button assigned beforehand is kept here, while InitData looks it up again and replaces it.
    if (!Mybutton) Mybutton = GetComponent<engine::ui::UIButton>();
}

void UiDropItemSlot::InitData(int32_t index, SendEquipSlot handler) {
    SlotIndex = index;
    if (handler) {
        // Handlers add up, as the event's subscribers do.
        if (event_SendEquip) {
            // The earlier handler moves into the new closure and runs first; giving the same
            // handler twice makes it run twice per drop.
            SendEquipSlot before = std::move(event_SendEquip);
            event_SendEquip = [before = std::move(before), handler = std::move(handler)](int32_t slot, int32_t unit) {
                before(slot, unit);
                handler(slot, unit);
            };
        } else {
            event_SendEquip = std::move(handler);
        }
    }
    Mybutton = GetComponent<engine::ui::UIButton>();
}

void UiDropItemSlot::OnCallBackEventRecv(int32_t EventUnitID) {
    if (EventUnitID != 0 && event_SendEquip) event_SendEquip(SlotIndex, EventUnitID);
}

bool UiDropItemSlot::SetButtonClickDelegate(std::function<void()> callback) {
    if (!callback) return false;
    if (!Mybutton) {
        Debug::Log("Mybutton is Null value. first create!", DLogType::Log);
        return false;
    }
    Mybutton->onClick.push_back(engine::ui::EventDelegate(std::move(callback)));
    return true;
}
