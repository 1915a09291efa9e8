// The press-and-hold detail panels of reward lists for equipment and other items (units and
// spells have theirs in screens/units/UnitInfoPressCom.h and screens/spells/SkillInfoPressCom.h):
// a held icon shows what it stands for until the press is released. Each panel fills itself from
// the record it is given and drops its pictures on DisableClear.
//
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
namespace ui {
class UILabel;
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

// The equipment panel: icon and name of the equipment row.
class EquipmentInfoPressCom : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;
    engine::ui::UITexture* tex_Icon = nullptr;
    engine::ui::UILabel* label_Name = nullptr;
    std::shared_ptr<qoDB::EquipmentItem> item;

    static EquipmentInfoPressCom* Build(engine::GameObject* parent, const std::string& name);
    void SetInfo(std::shared_ptr<qoDB::EquipmentItem> equipment);
    void DisableClear();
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
