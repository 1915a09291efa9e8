// The press-and-hold detail panels of reward lists: a held icon shows the unit, spell, equipment
// or item it stands for until the press is released. Each panel fills itself from the record it
// is given and drops its pictures on DisableClear.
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

// The unit panel: portrait, name, level and grade.
class RewardUnitPressCom : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;
    engine::ui::UITexture* tex_Icon = nullptr;
    engine::ui::UILabel* label_Name = nullptr;
    engine::ui::UILabel* label_Level = nullptr;
    std::shared_ptr<qoDB::Unitinfo> unit;

    static RewardUnitPressCom* Build(engine::GameObject* parent, const std::string& name);
    void SetInfo(std::shared_ptr<qoDB::Unitinfo> info);
    void DisableClear();
};

// The spell panel: icon, name, action-point cost, level and grade.
class RewardSkillPressCom : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;
    engine::ui::UITexture* tex_Icon = nullptr;
    engine::ui::UILabel* label_Name = nullptr;
    engine::ui::UILabel* label_Cost = nullptr;
    engine::ui::UILabel* label_Level = nullptr;

    static RewardSkillPressCom* Build(engine::GameObject* parent, const std::string& name);
    void SetSkillInfo(const qoDB::Skill& skill, const SkillData& row);
    void DisableClear();
};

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
