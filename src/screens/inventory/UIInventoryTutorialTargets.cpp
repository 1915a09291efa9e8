// The tutorial's target on the inventory: a row by its place in the list, pressed through its icon.
#include "engine/GameObject.h"
#include "screens/inventory/InventoryScreens.h"
#include "ui/widgets/UIListItem_Item.h"
#include "engine/ui/UIButton.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace inventory_tutorial_targets {
namespace {

const Tutorial::ScreenTargets::Registration kInventoryRowTutorialTargets([] {
    Tutorial::TutorialFunc::RegisterTarget(Tutorial::AlarmPosition::EquipItem, [](int32_t index) -> engine::GameObject* {
        UIInventory_Popup_Pax* p = Tutorial::ScreenTargets::Open<UIInventory_Popup_Pax>();
        if (!p || index < 0 || static_cast<size_t>(index) >= p->items.size()) return nullptr;
        UIListItem_Item* row = p->RowOf(static_cast<size_t>(index));
        return row && row->enterBtn ? row->enterBtn->gameObject() : nullptr;
    });
});

}  // namespace
}  // namespace inventory_tutorial_targets
