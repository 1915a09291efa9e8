// The tutorial's target on the equipment inventory (UIInventory): the first row of an equipment
// row id, which the tutorial's tap makes the selected row.
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "screens/inventory/UIInventory.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"
#include "ui/widgets/UIListItem_Item.h"

namespace inventory_tutorial_targets {
namespace {

const Tutorial::ScreenTargets::Registration kInventoryRowTutorialTargets([] {
    Tutorial::TutorialFunc::RegisterTarget(Tutorial::AlarmPosition::EquipItem, [](int32_t rowId) -> engine::GameObject* {
        UIInventory* p = Tutorial::ScreenTargets::Open<UIInventory>();
        UIListItem_Item* row = p ? p->GetInvenItem(rowId) : nullptr;
        return row && row->enterBtn ? row->enterBtn->gameObject() : nullptr;
    });
    Tutorial::TutorialFunc::RegisterAction(Tutorial::AlarmPosition::EquipItem, [](int32_t rowId) {
        if (UIInventory* p = Tutorial::ScreenTargets::Open<UIInventory>()) p->ListItem_OnClick_(p->GetInvenItem(rowId));
    });
});

}  // namespace
}  // namespace inventory_tutorial_targets
