// The equipment popups a unit screen opens: the equip-and-swap popup (UIItemEquipPopup) with its
// candidate rows (UIListItem_EquipItem), the detail popup of an owned item (UIItemInfoPopup) and
// the read-only detail popup (UIItemInfoPopup_Simple). The equipment replies close and redraw
// them by name ("UIItemEquipPopup.Close", "UIItemInfoPopup.*").
//
// Entries for other screens (open, then fill):
//   UIItemEquipPopup::Open(item in the slot or null, unit id, slot)
//   UIItemInfoPopup::Open(item, isArrow, isShare)
//   UIItemInfoPopup_Simple::Open(item, isShare) / OpenRow(row, browse rows, isShare)
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "enums/UnitEnums.h"
#include "data/EquipmentDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "net/EconomyRequests.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class EquipmentItem;
class Unitinfo;
}
namespace engine::ui {
class UITexture;
class UIToggle;
}

class UIListItem_EquipItem : public engine::MonoBehaviour {
public:
    // The two stat figures sit in obj_Ap and obj_Hp.
    engine::Ref<engine::GameObject> tr_Item, obj_Ap, obj_Hp, btn_Equip, btn_EquipChange;
    // The row's stats, each with its difference to the item in the slot when there is one.
    engine::Ref<engine::GameObject> grid_Stat;
    engine::Ref<engine::ui::UILabel> label_Ap, label_Hp;
    engine::Ref<engine::ui::UITexture> tex_CharIcon;
    std::shared_ptr<qoDB::EquipmentItem> _data;

    int32_t EquipID() const;
    void Initialize(std::shared_ptr<qoDB::EquipmentItem> data, int32_t unitID);
    // Pass the row's item to the open equip popup; nothing when it is closed.
    void OnClick_Equip();
    void OnClick_EquipChange();
};

class UIListItem_InventoryEquip;
class UIScrollView3;
class UIScrollView3Item;

class UIItemEquipPopup : public UIPopupBase<UIItemEquipPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIItemEquipPopup"};
    using EquipPtr = std::shared_ptr<qoDB::EquipmentItem>;

    engine::Ref<engine::GameObject> tr_Item, obj_NoEquip, obj_NoEquipList;
    // The candidates' recycling list (rows "ListItem_ItemEquip_<item id>" under "grid_EquipList").
    engine::Ref<UIScrollView3> sv_EquipList;
    // The worn item's own stats, beside its icon.
    engine::Ref<engine::GameObject> grid_CurrentStat;
    engine::Ref<engine::ui::UISprite> spr_WeaponIcon;  // the slot's icon
    // The unit whose slot is being filled, with the items it wears.
    engine::Ref<UIListItem_InventoryEquip> unitRow;
    int32_t _unitID = 0;
    EquipPtr _currentEquipData;
    EUtil::EquipmentType _type = EUtil::EquipmentType::None;
    EquipPtr changeEquipData;
    std::vector<EquipPtr> items;
    // The rows showing a candidate now, in list order.
    std::vector<UIListItem_EquipItem*> rows;

    static UIItemEquipPopup* Open(EquipPtr current, int32_t unitID, EUtil::EquipmentType type);
    static const char* SlotIcon(EUtil::EquipmentType type);
    // The unworn items that fit, then the fitting items other units wear; larger row id first.
    static std::vector<EquipPtr> Candidates(int32_t unitID, EUtil::EquipmentType type);
    // [removal or none, mount]: the removal only when the slot holds an item.
    static EconomyRequests::EquipInfos EquipRecords(const EquipPtr& current, const EquipPtr& chosen, int32_t unitID);

    void Initialize(EquipPtr data, int32_t unitID, EUtil::EquipmentType type);
    void ReInitialize();
    void OnClick_EquipItem(EquipPtr equipItem);
    // A zero wearer or unit sends nothing.
    void OnClick_EquipSwapChange(EquipPtr equipItem);
    void OnClick_Exit();

private:
    void SetEquipItem(const EquipPtr& item);
    void SetEquipList();
    void OnEquipRowUpdate(UIScrollView3Item* cell);
    void CollectRows();
};

class UIListItem_AddAbility;

// The widgets both detail popups share.
struct ItemDetailWidgets {
    engine::Ref<engine::GameObject> obj_BtnArrow, tr_ListItem, btn_share, obj_AddAbility, obj_ExclusiveAddAbility,
        obj_ExclusiveLabel, list_ability, list_ExclusiveAddAbility;
    // The name's grade frame ("Rarity_<grade>" children); an exclusive item shows its mark instead.
    engine::Ref<engine::GameObject> rarity;
    // The elevation grade as stars, hidden at grade 0.
    engine::Ref<engine::ui::UISprite> spr_IconGrade;
    engine::Ref<engine::ui::UILabel> label_Name, label_Ap, label_Hp, label_reinforce,
        label_NotAddAbility, label_ExclusiveNotAddAbility, label_ExclusiveName, label_SetItemName0,
        label_SetItemName1, label_SetItemDesc;
    // The option rows of the two blocks (a fixed set each).
    std::vector<engine::Ref<UIListItem_AddAbility>> abilityRows, exclusiveAbilityRows;
    // The exclusive item's set tab and the portrait of the unit the set belongs to.
    engine::Ref<engine::ui::UIToggle> toggle_SetEffect;
    engine::Ref<engine::ui::UITexture> tex_CharIcon;
    // Draws the item; the set effect text of an exclusive item is written only with a set level
    // (the set skill's level: 0, or the wearer's grade).
    void Draw(const qoDB::EquipmentItem& item, std::optional<int32_t> setLevel);
    // The option chances of the shown row; the exclusive mark's tooltip is not open yet.
    void OnClick_Tooltip(const qoDB::EquipmentItem* item) const;
    static void OnClick_ExclusiveTootlip();
    // The set effect of a set skill at a level, in the battle kind of the item's row.
    static std::string SetEffectText(const EquipmentSetSkillData& set, int32_t level, qoDB::BattleMode mode);
};

class UIItemInfoPopup : public UIPopupBase<UIItemInfoPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIItemInfoPopup"};
    using EquipPtr = std::shared_ptr<qoDB::EquipmentItem>;

    ItemDetailWidgets w;
    engine::Ref<engine::GameObject> btn_Disarm, btn_Reinforce, obj_UsingChar;
    engine::Ref<engine::ui::UITexture> tex_UsingCharIcon;
    EquipPtr data;
    bool isArrow = false, isShare = false;

    static UIItemInfoPopup* Open(EquipPtr item, bool isArrow, bool isShare);
    const EquipPtr& Data() const { return data; }
    void Initialize(EquipPtr item, bool arrow, bool share);
    // Redraws when not from a reply, or when the reply's item is the shown one.
    void ReInitialize(EquipPtr item, bool isPacket);
    void OnClick_Exit();
    void OnClick_Disarm();
    void OnClick_Reinforce();
    void OnClick_Change();
    void AddInventoryBreakitem();
    void OnClick_Light();
    void OnClick_Left();
    void OnClick_Sharing();
    void OnClick_Tooltip() { w.OnClick_Tooltip(data.get()); }
    void OnClick_ExclusiveTootlip() { ItemDetailWidgets::OnClick_ExclusiveTootlip(); }
    void OnDestroyAfter() override { data.reset(); }

private:
    // The set's names white for each exclusive item the wearer has on in the set's battle kind.
    void LightWornSetItems(const qoDB::EquipmentItem& item, const qoDB::Unitinfo& wearer);
};

class UIItemInfoPopup_Simple : public UIPopupBase<UIItemInfoPopup_Simple> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIItemInfoPopup_Simple"};
    using EquipPtr = std::shared_ptr<qoDB::EquipmentItem>;

    ItemDetailWidgets w;
    int32_t unitID = -1;
    EquipPtr data;
    std::optional<std::vector<EquipmentData>> _equipList;
    int32_t _equipID = 0;

    static UIItemInfoPopup_Simple* Open(EquipPtr item, bool isShare);
    static UIItemInfoPopup_Simple* OpenRow(const std::optional<EquipmentData>& row,
                                           std::optional<std::vector<EquipmentData>> rows, bool isShare);
    // The list position step away from the id's (its first entry; 0 when missing), wrapping.
    static size_t BrowseIndex(const std::vector<EquipmentData>& rows, int32_t id, int step);

    void Initialize(EquipPtr item, int32_t unit, bool isShare);
    void Initialize(const std::optional<EquipmentData>& row, std::optional<std::vector<EquipmentData>> rows,
                    bool isShare);
    void OnClick_Left();
    void OnClick_Right();
    void OnClick_Exit();
    void OnClick_Sharing();
    void OnClick_Tooltip() { w.OnClick_Tooltip(data.get()); }
    void OnClick_ExclusiveTootlip() { ItemDetailWidgets::OnClick_ExclusiveTootlip(); }
};
