/*
 * Builds and fills the list row that shows one unit together with the attack and defence items it
 * wears. The template builder lays out the nodes and stores them in the row's references, and Make
 * instantiates that template and hands back its component. SetInventoryEquipInfo keeps the unit,
 * looks up its metadata and runs two fillers, SetChInfo for the unit's half and SetEpuip for the
 * item cells. Both fillers read the stored unit, so either can be called again alone to redraw its
 * half.
 */
#include "screens/equipment/UIListItem_InventoryEquip.h"

#include <string>

#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/LobbyUi.h"
#include "state/EquipmentItem.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// The cell is returned hidden and FillCell is what shows it, so a slot without an item draws
// nothing. The icon's depth of 4 puts it over the rarity frame at 3.
UIListItem_InventoryEquip::ItemCell BuildCell(GameObject& root, const char* name, float x) {
    UIListItem_InventoryEquip::ItemCell cell;
    GameObject* go = Build::At(Build::Child(&root, name)->transform(), {x, 0, 0})->gameObject();
    cell.root = go;
    cell.rarity = Build::Sprite(go, "spr_Rarity", "", 56, 56, 3);
    cell.icon = Build::Texture(go, "tex_Icon", 48, 48, 4);
    GameObject* levelHolder = Build::At(Build::Child(go, "obj_Level")->transform(), {14, -20, 0})->gameObject();
    cell.level = LobbyUi::OverArt(Build::Label(levelHolder, "label_Level", "", 12));
    LobbyUi::Hidden(go);
    return cell;
}

void BuildInventoryEquipRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_InventoryEquip>(root);
    row->spr_Rarity = Build::At(Build::Sprite(&root, "spr_Rarity", "", 64, 64, 2), {-150, 0, 0});
    row->tex_Icon = Build::At(Build::Texture(&root, "tex_Icon", 56, 56, 3), {-150, 0, 0});
    // The leader and unit marks stand on the same spot, and SetChInfo shows exactly one of them.
    row->obj_Leader = LobbyUi::Hidden(Build::At(Build::Sprite(&root, "obj_Leader", "Icon_Leader", 18, 18, 4), {-175, 25, 0})->gameObject());
    row->obj_Unit = LobbyUi::Hidden(Build::At(Build::Sprite(&root, "obj_Unit", "Icon_Unit", 18, 18, 4), {-175, 25, 0})->gameObject());
    row->spr_Grade = Build::At(Build::Sprite(&root, "spr_Grade", "", 60, 12, 4), {-150, -38, 0});
    row->label_Name = Build::At(Build::Label(&root, "label_Name", "", 16), {-50, 0, 0});
    row->equipAttack = BuildCell(root, "EquipItemAttack", 60);
    row->equipDefense = BuildCell(root, "EquipItemDefense", 130);
}

// A null item returns before anything is shown, so this relies on SetEpuip having hidden the cell
// first.
void FillCell(const UIListItem_InventoryEquip::ItemCell& cell, const std::shared_ptr<qoDB::EquipmentItem>& item) {
    if (!item) return;
    engine::Show(cell.root, true);
    UnitIconWidgets::SetEquipItemInfo({cell.icon.get(), cell.level.get(), cell.rarity.get()}, item->EquipmentID);
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_InventoryEquip, UIListItem_InventoryEquip::kTemplate, BuildInventoryEquipRow);

// A null parent is allowed and instantiates the row without one. When the template or its
// component is missing, the error is logged and null returned, so callers have to test the result.
UIListItem_InventoryEquip* UIListItem_InventoryEquip::Make(GameObject* parent) {
    GameObject* go = engine::Templates::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    auto* row = go ? go->GetComponent<UIListItem_InventoryEquip>() : nullptr;
    if (!row) Debug::LogError(std::string("UIListItem_InventoryEquip: no row template ") + kTemplate);
    return row;
}

void UIListItem_InventoryEquip::SetInventoryEquipInfo(std::shared_ptr<qoDB::Unitinfo> info) {
    _info = std::move(info);
    // A null unit also clears the metadata, so _row never describes a different unit from the one
    // in _info.
    _row = _info ? UnitDataBase::GetUnitMetaData(_info->UnitID) : std::nullopt;
    SetChInfo();
    SetEpuip();
}

void UIListItem_InventoryEquip::SetChInfo() {
    if (!_info || !_row) return;
    engine::ui::SetText(label_Name, qoLocalization::Get(_row->NameID));
    engine::Show(obj_Leader, _info->IsLeader);
    engine::Show(obj_Unit, !_info->IsLeader);
    // A leader has no rarity frame: it is hidden, and its sprite name is left alone because only
    // other units have one to show.
    if (engine::ui::UISprite* frame = spr_Rarity.get()) {
        engine::Show(frame->gameObject(), !_info->IsLeader);
        if (!_info->IsLeader) frame->set_spriteName(UnitFormulas::GetRaritySpriteName(_row->Rarity));
    }
    if (engine::ui::UISprite* grade = spr_Grade.get())
        grade->set_spriteName(UnitFormulas::GetChGradeName(_info->SyncLevel(), false));
    if (engine::ui::UITexture* icon = tex_Icon.get()) {
        icon->mainTexture = UI::LoadTexture("icon", _row->Icon);
        if (!icon->mainTexture) Debug::Log("textureName = >" + _row->Icon, DLogType::Log);
    }
}

void UIListItem_InventoryEquip::SetEpuip() {
    // Both cells are hidden and both ids zeroed before any lookup. Without this, a row refilled
    // with a unit that wears nothing would keep the items and ids of the unit before it.
    engine::Show(equipAttack.root, false);
    engine::Show(equipDefense.root, false);
    equipmentItemAttack = equipmentItemDefense = 0;
    if (!_info) return;
    // The worn items are looked up by UnitID in UnitStat, not read from the unit record, so
    // calling this again picks up a changed item.
    const auto attack = UnitStat::GetUnitEquipment(EUtil::EquipmentType::Attack, _info->UnitID);
    const auto defense = UnitStat::GetUnitEquipment(EUtil::EquipmentType::Defense, _info->UnitID);
    if (attack) equipmentItemAttack = attack->EquipmentID;
    if (defense) equipmentItemDefense = defense->EquipmentID;
    FillCell(equipAttack, attack);
    FillCell(equipDefense, defense);
}

void UIListItem_InventoryEquip::EquipItemAttack_OnClick() {
    if (equipmentItemAttack == 0)
        Debug::Log("EquipItemAttack_OnClick _equipmentItemAttack null equipmentId : " + std::to_string(equipmentItemAttack),
                   DLogType::Log);
}

void UIListItem_InventoryEquip::EquipItemDefense_OnClick() {
    if (equipmentItemDefense == 0)
        Debug::Log("EquipItemDefense_OnClick _equipmentItemDefense null equipmentId : " +
                       std::to_string(equipmentItemDefense),
                   DLogType::Log);
}
