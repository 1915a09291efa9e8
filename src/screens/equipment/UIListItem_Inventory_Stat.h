// One stat of an equipment row (attack, health, defence or resistance) with its icon and value,
// and, in the comparison layout, the difference to another item's same stat. SetEquipItemStatObj
// fills a grid with one such row per stat the item has. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "enums/UnitEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class UILabel;
class UISprite;
}  // namespace engine::ui

class UIListItem_Inventory_Stat : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "ui/ListItem_Inventory_Stat";

    // The stat icons in StatType order (AP, HP, DP, RP); the plain and the comparison layouts.
    std::vector<engine::Ref<engine::ui::UISprite>> statIcons;
    engine::Ref<engine::GameObject> obj_Normal, obj_Compare;
    engine::Ref<engine::ui::UILabel> label_Value, label_CompareValue, label_Plus, label_Minus;

    static UIListItem_Inventory_Stat* Make(engine::GameObject* parent);

    // statValue in hundredths; with isCompare the difference to the same stat of the row
    // compareEquipId (0 when that row is missing).
    void SetStatInfo(int32_t statValue, EUtil::StatType statType, bool isCompare, int32_t compareEquipId);
    // "(+d)" for a difference at or above 0, "(d)" below, d = (statA - statB) / 100.
    void SetCompareEquipStat(int32_t statA, int32_t statB);
};

namespace EquipStatRows {
// Empties the grid and adds a row for each non-zero stat of the equipment row, in the order AP,
// HP, DP, RP, then lays the grid out. A missing row is logged and leaves the grid empty.
void SetEquipItemStatObj(int32_t equipmentId, engine::GameObject* grid, bool isCompare, int32_t compareEquipId);
}  // namespace EquipStatRows
