/*
 * Builds three kinds of list row for equipment screens and supplies their texts: a name row, a
 * presentation row with rarity word and NEW mark, and a plain label-and-value row. Builder
 * functions lay out a template per row class, and each class's Make clones its template by path,
 * then finds the row component on the clone. The two item rows fill themselves through one shared
 * helper, which reads the equipment table by item id. The upgrade row is made empty and takes its
 * texts afterwards.
 */
#include "screens/equipment/EquipmentRows.h"

#include <algorithm>
#include <cctype>

#include "base/EnumNames.h"
#include "data/EquipmentDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/LobbyUi.h"
#include "state/EquipmentTexts.h"
#include "state/ItemInfo.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::SetText;

namespace {

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold for bytes outside ASCII. The string is a by-value copy, so the caller's text
// is untouched.
std::string EquipRowUpper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The grade frames of a row: one sprite per player grade, hidden until chosen.
GameObject* EquipRowRarity(GameObject& root, int32_t size) {
    GameObject* holder = Build::Child(&root, "Rarity");
    for (EUtil::Rarity r : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend})
        LobbyUi::Hidden(Build::Sprite(holder, "Rarity_" + base::EnumToString(r), UnitFormulas::GetRaritySpriteName(r),
                                      size, size, 1)
                            ->gameObject());
    return holder;
}

// Picture, name, grade frame and usage text: what both name rows show.
void EquipRowFill(int32_t equipmentId, engine::ui::UITexture* tex, engine::ui::UILabel* name, GameObject* rarity,
                  engine::ui::UILabel* onlyUse) {
    // The shared widget code runs before the row lookup, so it is called even for an id the table
    // lacks. The name is set again afterwards so that the label ends with the text from
    // EquipmentRowTexts::Name. For an unknown id the function returns early and onlyUse keeps its
    // former text.
    UnitIconWidgets::EquipPanel panel;
    panel.icon = tex;
    panel.name = name;
    panel.rarity = rarity;
    UnitIconWidgets::SetEquipItemInfo(panel, equipmentId);
    const auto row = EquipmentDataBase::I().GetEquipmentData(equipmentId);
    if (!row) return;
    SetText(name, EquipmentRowTexts::Name(*row));
    SetText(onlyUse, EquipmentRowTexts::OnlyUse(*row));
}

// Gives null for a null parent, silently, or for a missing template, with an error logged. Each
// Make passes that null on to its caller.
GameObject* EquipRowInstantiate(const char* path, GameObject* parent, const char* name) {
    if (!parent) return nullptr;
    GameObject* go = engine::Templates::Instantiate(path, parent->transform());
    if (!go) {
        Debug::LogError(std::string("no row template ") + path);
        return nullptr;
    }
    go->set_name(name);
    return go;
}

void BuildEquipmentRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_Equipment>(root);
    row->panel_Main = Build::Child(&root, "panel_Main");
    row->panel_DepthHigh = Build::Child(&root, "panel_DepthHigh");
    // The frame holder and the picture share x = -140. The frame is 90 wide and the picture 80, so
    // moving or resizing one means adjusting the other.
    row->Rarity = EquipRowRarity(*row->panel_Main, 90);
    row->Rarity->transform()->set_localPosition({-140, 0, 0});
    row->tex_Equip = Build::At(Build::Texture(row->panel_Main.get(), "tex_Equip", 80, 80, 2), {-140, 0, 0});
    row->label_EquipName = Build::At(Build::Label(row->panel_DepthHigh.get(), "label_EquipName", "", 20, 220), {20, 15, 0});
    row->label_OnlyUse = Build::At(Build::Label(row->panel_DepthHigh.get(), "label_OnlyUse", "", 16, 220), {20, -15, 0});
}

void BuildDirectionEquipRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_Direction_Equip>(root);
    row->Rarity = EquipRowRarity(root, 110);
    row->tex_Equip = Build::Texture(root, "tex_Equip", 100, 100, 2);
    row->label_Rarity = Build::At(Build::Label(root, "label_Rarity", "", 16, 160), {0, 75, 0});
    row->label_EquipName = Build::At(Build::Label(root, "label_EquipName", "", 20, 200), {0, -70, 0});
    row->label_OnlyUse = Build::At(Build::Label(root, "label_OnlyUse", "", 16, 200), {0, -95, 0});
    // Starts hidden; SetItem decides for each item whether it shows.
    row->newEquip = LobbyUi::Hidden(Build::At(Build::Label(root, "newEquip", "NEW", 16, 50), {40, 40, 0})->gameObject());
}

void BuildItemUpgradeRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_ItemUpgrade>(root);
    row->label_Name = Build::At(Build::Label(root, "label_Name", "", 18, 200), {-100, 0, 0});
    row->label_Num = Build::At(Build::Label(root, "label_Num", "", 18, 100), {100, 0, 0});
}

}  // namespace

// Each path registered here is the same kTemplate constant that the class's Make instantiates, so
// the two cannot drift apart.
TOV_UI_BUILTIN_TEMPLATE(ListItem_Equipment, UIListItem_Equipment::kTemplate, BuildEquipmentRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_Direction_Equip, UIListItem_Direction_Equip::kTemplate, BuildDirectionEquipRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_ItemUpgrade, UIListItem_ItemUpgrade::kTemplate, BuildItemUpgradeRow);

// ---- texts ---------------------------------------------------------------------------------------

std::string EquipmentRowTexts::Name(const EquipmentData& row) {
    // Removes the two characters backslash and n as they stand in the localized text, not a real
    // line break. Nothing is put in their place: Iron\nSword becomes IronSword. The search resumes
    // where the pair was erased, since the following text has moved there.
    std::string name = qoLocalization::Get(row.NameID);
    for (size_t at = name.find("\\n"); at != std::string::npos; at = name.find("\\n", at)) name.erase(at, 2);
    return name;
}

// A nonzero UnitCondition names the one unit the text refers to. With 0, or an id that has no unit
// data (which is logged), the job type's word is used instead.
std::string EquipmentRowTexts::OnlyUse(const EquipmentData& row) {
    if (row.UnitCondition != 0) {
        if (const auto unit = UnitDataBase::GetUnitMetaData(row.UnitCondition)) return qoLocalization::Get(unit->NameID);
        Debug::Log("<color=orange>UnitMetaData null UnitCondition ID : " + std::to_string(row.UnitCondition) + "</color>",
                   DLogType::UI);
    }
    return qoLocalization::Get(EquipRowUpper(base::EnumToString(row.JobType)));
}

// The localization key is the grade's enum name in capitals, so a grade named Legend looks up
// LEGEND. Renaming an enumerator therefore changes the key.
std::string EquipmentRowTexts::RarityWord(const EquipmentData& row) {
    return qoLocalization::Get(EquipRowUpper(base::EnumToString(row.Rarity)));
}

// ---- rows ------------------------------------------------------------------------------------------

engine::Component* UIListItem_Equipment::CloneTo(GameObject& target) const {
    return target.AddComponent<UIListItem_Equipment>(*this);
}

// The row is filled before it is returned, so a caller needs SetItem only to show another item.
// The result can be null and must be checked.
UIListItem_Equipment* UIListItem_Equipment::Make(GameObject* parent, int32_t itemID) {
    GameObject* go = EquipRowInstantiate(kTemplate, parent, "ListItem_Equipment");
    auto* row = go ? go->GetComponent<UIListItem_Equipment>() : nullptr;
    if (row) row->SetItem(itemID);
    return row;
}

// The id is stored even when the equipment table has no row for it.
void UIListItem_Equipment::SetItem(int32_t itemID) {
    _itemID = itemID;
    EquipRowFill(itemID, tex_Equip.get(), label_EquipName.get(), Rarity.get(), label_OnlyUse.get());
}

engine::Component* UIListItem_Direction_Equip::CloneTo(GameObject& target) const {
    return target.AddComponent<UIListItem_Direction_Equip>(*this);
}

UIListItem_Direction_Equip* UIListItem_Direction_Equip::Make(GameObject* parent, const qoDB::ItemInfo& itemInfo) {
    GameObject* go = EquipRowInstantiate(kTemplate, parent, "ListItem_Direction_Equip");
    auto* row = go ? go->GetComponent<UIListItem_Direction_Equip>() : nullptr;
    if (row) row->SetItem(itemInfo);
    return row;
}

// The rarity word needs its own table lookup because the shared fill handles only the parts both
// item rows have. The NEW mark is set from the item on each call, so a row reused for an older
// item loses it.
void UIListItem_Direction_Equip::SetItem(const qoDB::ItemInfo& itemInfo) {
    EquipRowFill(itemInfo.ItemID, tex_Equip.get(), label_EquipName.get(), Rarity.get(), label_OnlyUse.get());
    if (const auto row = EquipmentDataBase::I().GetEquipmentData(itemInfo.ItemID))
        SetText(label_Rarity.get(), EquipmentRowTexts::RarityWord(*row));
    LobbyUi::Show(newEquip.get(), itemInfo.IsNewItem);
}

engine::Component* UIListItem_ItemUpgrade::CloneTo(GameObject& target) const {
    return target.AddComponent<UIListItem_ItemUpgrade>(*this);
}

// Unlike the other two rows, this one comes back with empty labels, and the caller fills it
// through a SetInfo overload.
UIListItem_ItemUpgrade* UIListItem_ItemUpgrade::Make(GameObject* parent) {
    GameObject* go = EquipRowInstantiate(kTemplate, parent, "ListItem_ItemUpgrade");
    return go ? go->GetComponent<UIListItem_ItemUpgrade>() : nullptr;
}

// GetEquipmentOptionText writes its results into desc and value, which the text overload then puts
// in the left and right labels.
void UIListItem_ItemUpgrade::SetInfo(const EquipmentOptionGroupData& optionGroup) {
    std::string desc, value;
    EquipmentTexts::GetEquipmentOptionText(optionGroup, false, desc, value);
    SetInfo(desc, value);
}

void UIListItem_ItemUpgrade::SetInfo(const std::string& desc, const std::string& value) {
    SetText(label_Name.get(), desc);
    SetText(label_Num.get(), value);
}
