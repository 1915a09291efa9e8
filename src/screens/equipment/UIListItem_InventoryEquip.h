// A unit with the attack and defence items it wears: its name, leader or unit mark, grade frame,
// grade and portrait, and one cell per worn item. The equip popup shows the unit whose slot is
// being filled with it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "data/UnitDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine::ui
namespace qoDB {
class Unitinfo;
}

class UIListItem_InventoryEquip : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_InventoryEquip";

    struct ItemCell {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::ui::UITexture> icon;
        engine::Ref<engine::ui::UILabel> level;
        engine::Ref<engine::ui::UISprite> rarity;
    };

    engine::Ref<engine::ui::UILabel> label_Name;
    engine::Ref<engine::GameObject> obj_Leader, obj_Unit;
    engine::Ref<engine::ui::UISprite> spr_Rarity, spr_Grade;
    engine::Ref<engine::ui::UITexture> tex_Icon;
    ItemCell equipAttack, equipDefense;
    // The row ids of the worn items, 0 for an empty slot.
    int32_t equipmentItemAttack = 0, equipmentItemDefense = 0;

    static UIListItem_InventoryEquip* Make(engine::GameObject* parent);

    void SetInventoryEquipInfo(std::shared_ptr<qoDB::Unitinfo> info);
    void SetChInfo();
    void SetEpuip();
    // An empty slot's tap is only logged; a worn item's tap and the unit's tap do nothing.
    void EquipItemAttack_OnClick();
    void EquipItemDefense_OnClick();
    void ListItemCh_OnClick() {}

private:
    std::shared_ptr<qoDB::Unitinfo> _info;
    std::optional<UnitMetaData> _row;
};
