// Three small equipment rows a screen fills with one call: the equipment name row
// (UIListItem_Equipment: picture, name, grade frame and who may wear it), the equipment row of a
// reward presentation (UIListItem_Direction_Equip: the same with the grade word and the new
// mark) and an added option's row (UIListItem_ItemUpgrade: its name and value). Each has a
// built-in template under "listitem/".
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

struct EquipmentData;
struct EquipmentOptionGroupData;
namespace engine {
class GameObject;
namespace ui {
class UILabel;
class UITexture;
}  // namespace ui
}  // namespace engine
namespace qoDB {
class ItemInfo;
}

namespace EquipmentRowTexts {
// The row's localized name without its "\n" marks.
std::string Name(const EquipmentData& row);
// Who may wear it: the name of the one unit it is bound to, or the job's word (the localized
// key of the job's name in capitals). A bound unit without a table row is logged and gives the
// job's word.
std::string OnlyUse(const EquipmentData& row);
// The grade word: the localized key of the grade's name in capitals.
std::string RarityWord(const EquipmentData& row);
}  // namespace EquipmentRowTexts

class UIListItem_Equipment : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Equipment";
    engine::Component* CloneTo(engine::GameObject& target) const override;
    engine::Ref<engine::ui::UILabel> label_EquipName;
    engine::Ref<engine::ui::UILabel> label_OnlyUse;
    engine::Ref<engine::GameObject> Rarity;  // "Rarity_<grade>" children
    engine::Ref<engine::ui::UITexture> tex_Equip;
    engine::Ref<engine::GameObject> panel_Main;
    engine::Ref<engine::GameObject> panel_DepthHigh;
    int32_t _itemID = 0;

    static UIListItem_Equipment* Make(engine::GameObject* parent, int32_t itemID);
    // An id without an equipment row keeps the id and shows the placeholder picture only.
    void SetItem(int32_t itemID);
    void OnClickEquip() {}
};

class UIListItem_Direction_Equip : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Direction_Equip";
    engine::Component* CloneTo(engine::GameObject& target) const override;
    engine::Ref<engine::ui::UILabel> label_EquipName;
    engine::Ref<engine::ui::UILabel> label_OnlyUse;
    engine::Ref<engine::ui::UILabel> label_Rarity;
    engine::Ref<engine::GameObject> Rarity;
    engine::Ref<engine::ui::UITexture> tex_Equip;
    engine::Ref<engine::GameObject> newEquip;

    static UIListItem_Direction_Equip* Make(engine::GameObject* parent, const qoDB::ItemInfo& itemInfo);
    void SetItem(const qoDB::ItemInfo& itemInfo);
};

class UIListItem_ItemUpgrade : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_ItemUpgrade";
    engine::Component* CloneTo(engine::GameObject& target) const override;
    engine::Ref<engine::ui::UILabel> label_Name;
    engine::Ref<engine::ui::UILabel> label_Num;

    static UIListItem_ItemUpgrade* Make(engine::GameObject* parent);
    // The option's short name and value texts.
    void SetInfo(const EquipmentOptionGroupData& optionGroup);
    void SetInfo(const std::string& desc, const std::string& value);
};
