// The press-and-hold detail panels of reward lists for equipment and other items (units and
// spells have theirs in screens/units/UnitInfoPressCom.h and screens/spells/SkillInfoPressCom.h):
// a held icon shows what it stands for until the press is released. Each panel fills itself from
// the record it is given and drops its pictures on DisableClear.
//
// Main thread only.
#pragma once

#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
namespace ui {
class UILabel;
class UISprite;
class UITexture;
}  // namespace ui
}  // namespace engine

namespace qoDB {
class EquipmentItem;
class ItemInfo;
class Skill;
class Unitinfo;
}  // namespace qoDB
struct SkillData;

// An added option's line of the equipment panel ("listitem/ListItem_AltarEquipmentAbillity"): the
// option at an index of the item, short texts.
class UIListItem_AltarEquipmentAbillity : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_AltarEquipmentAbillity";
    engine::Component* CloneTo(engine::GameObject& target) const override;
    engine::ui::UILabel* label_AddOptionName = nullptr;
    engine::ui::UILabel* label_AddOptionStat = nullptr;

    // False (and the line left empty) when the item has no option row at that index.
    bool SetInfo(const qoDB::EquipmentItem& equipItem, int32_t index);
};

// The equipment panel: icon, name, rarity frame and job of the equipment row, the elevation stars,
// attack and health, and one option line per elevation grade.
class EquipmentInfoPressCom : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;
    engine::ui::UITexture* tex_Icon = nullptr;
    engine::ui::UILabel* label_Name = nullptr;
    engine::ui::UISprite* spr_Grade = nullptr;
    engine::GameObject* rarityObj = nullptr;
    engine::ui::UITexture* tex_Job = nullptr;
    engine::ui::UILabel* label_Job = nullptr;
    engine::ui::UILabel* label_AP = nullptr;
    engine::ui::UILabel* label_HP = nullptr;
    engine::GameObject* obj_AddAbility = nullptr;
    engine::GameObject* grid_Ability = nullptr;
    std::shared_ptr<qoDB::EquipmentItem> item;

    static EquipmentInfoPressCom* Build(engine::GameObject* parent, const std::string& name);
    void SetInfo(std::shared_ptr<qoDB::EquipmentItem> equipment);
    void DisableClear();
    // The option lines shown now.
    std::vector<UIListItem_AltarEquipmentAbillity*> AbilityLines() const;
};

// The item panel: icon, name and description of any other item.
class ItemInfoPressCom : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;
    engine::ui::UITexture* tex_Icon = nullptr;
    engine::ui::UILabel* label_Name = nullptr;
    engine::ui::UILabel* label_Desc = nullptr;
    std::shared_ptr<qoDB::ItemInfo> item;

    static ItemInfoPressCom* Build(engine::GameObject* parent, const std::string& name);
    void SetInfo(std::shared_ptr<qoDB::ItemInfo> info);
    void DisableClear();
};
