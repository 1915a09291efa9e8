// A slot that reports which unit was dropped on it: the slot's index and the unit id go to the
// handler given at set-up. The slot takes the button of its own object.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Component.h"

namespace engine::ui {
class UIButton;
class UISprite;
}  // namespace engine::ui

class UiDropItemSlot : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;

    using SendEquipSlot = std::function<void(int32_t slotIndex, int32_t unitId)>;

    engine::ui::UISprite* icon = nullptr;
    int32_t SlotIndex = 0;
    engine::ui::UIButton* Mybutton = nullptr;
    SendEquipSlot event_SendEquip;

    void Awake() override;
    void InitData(int32_t index, SendEquipSlot handler);
    // A dropped unit (0: nothing was dropped) goes to the handler with the slot's index.
    void OnCallBackEventRecv(int32_t EventUnitID);
    // Adds the callback to the button's clicks; false without a callback or a button.
    bool SetButtonClickDelegate(std::function<void()> callback);
};
