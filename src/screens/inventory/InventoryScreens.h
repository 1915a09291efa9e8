// The player's inventory: the popup that lists coins, items and equipment by tab with its slot
// counter and break mode (UIInventory_Popup_Pax), the slot extension popup
// (UIInventoryExtendPopup) and the box opening popup (UIItemUsePopup), with the shared count
// of used slots and the full-inventory prompt every claim runs first.
//
// Entries for other screens:
//   the "lobby:equiplist" reply opens the popup by name ("UIInventory_Popup_Pax.SetActive");
//   CFunc::GoTo_InventoryCheck() before a claim; CFunc::GetIvenCount() for the used slots.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "screens/inventory/InventoryChecks.h"
#include "ui/framework/UIPopupBase.h"

struct GameAsset;
namespace qoDB {
class EquipmentItem;
class ItemInfo;
}  // namespace qoDB
class SliderBtnComponent;
class UIListItem_Item;
class UIScrollView3;
class UIScrollView3Item;

namespace engine {
class GameObject;
}

namespace InventoryScreens {
// Sets the player state's slot-count and inventory-open hooks and the back key's sell-mode exit.
void WireHooks();
// The burst over an item that breaks ("fx_Destroy_001" of "direction", loaded into effect at the
// first break and kept): made on the object, then handed to the object's parent where it stands,
// so that it plays on after the object hides; it removes itself. Without the effect in the
// content only the burst is missing.
void BreakBurst(std::shared_ptr<const GameAsset>& effect, engine::GameObject* on);
}  // namespace InventoryScreens

class UIInventory_Popup_Pax : public UIPopupBase<UIInventory_Popup_Pax> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIInventoryPopup"};
    enum class inventorySortType : int32_t { All = 0, Inventory = 1, Other = 2 };
    enum class InventoryToggleType : int32_t { None = 0, ToggleOnDeselct = 1, ToggleOnSelect = 2 };
    using ItemPtr = std::shared_ptr<qoDB::ItemInfo>;
    using EquipPtr = std::shared_ptr<qoDB::EquipmentItem>;
    struct InventoryToggleInfo {
        ItemPtr Item;
        InventoryToggleType type = InventoryToggleType::None;
    };

    // The recycling list of the entries; its rows sit in grid_Inventory.
    engine::Ref<UIScrollView3> scrollView_Inventory;
    engine::Ref<engine::GameObject> grid_Inventory, obj_EmptyItemTxt, obj_SlotCnt, obj_UnBreakBtns, obj_BreakBtns,
        toggle_All, toggle_Inventory, toggle_OtherItem;
    engine::Ref<engine::ui::UILabel> label_Number, label_Gold, label_Gem, label_BreakPrice;

    std::vector<InventoryToggleInfo> items;
    std::vector<ItemPtr> breakItems;
    int32_t totalBreakPrice = 0;
    inventorySortType _type = inventorySortType::All;
    bool breakMode = false;
    bool presenting = false;
    // The break burst's template ("fx_Destroy_001" of "direction"), loaded at the first break.
    std::shared_ptr<const GameAsset> breakEffect;

    static UIInventory_Popup_Pax* Open(inventorySortType type);
    // The entries of a tab in display order (currencies and items first by item id, then unworn
    // equipment by rarity and row id, then on the equipment tab the worn equipment).
    static std::vector<InventoryToggleInfo> Entries(inventorySortType type);
    // The tutorial's arrangement: every equipment entry of the row id moves, in turn, to the
    // position (the last one when the position is past the end).
    static void SetEquipCustomSort(std::vector<InventoryToggleInfo>& entries, int32_t equipId, int32_t pos);
    // "[2E2825]{0} / {1}[-]" below the slot count, the used count in red from it on.
    static std::string SlotText(int32_t used, int32_t owned);

    void Initialize(inventorySortType type);
    // Switches on the toggle of the tab held in _type (the others of its group go off).
    void ShowTab();
    void ReInitialize() { Initialize(_type); }
    // The break presentation: the selected rows vanish one by one, then the notice.
    void ReInitialize(const std::string& desc);
    void SlotExtendAfter();
    void OnClick_Sort_All() { Initialize(inventorySortType::All); }
    void OnClick_Sort_Inventory() { Initialize(inventorySortType::Inventory); }
    void OnClick_Sort_OtherItem() { Initialize(inventorySortType::Other); }
    void OnClick_Plus();
    void OnClick_Break();
    void OnClick_BreakMode() { SetBreakBtns(true); }
    void SetBreakBtns(bool breakBtnOn);
    void OnClick_BreakCancel() { SetBreakBtns(false); }
    void OnClick_SimpleBreak();
    void OnClick_BreakConfirm();
    void OnSelect_BreakItem(const ItemPtr& item);
    void OnDeSelect_BreakItem(const ItemPtr& item);
    void AddOneEquipBreakItem(const EquipPtr& item);
    void SendBreakItem();
    EquipPtr GetNextEquipmentItem(int64_t id) const;
    EquipPtr GetPrevEquipmentItem(int64_t id) const;
    void OnClick_Exit();
    // The icon of the row that shows the entry now, or null when that entry is out of view.
    UIListItem_Item* RowOf(size_t index) const;
    // The entry a list row shows.
    std::optional<size_t> EntryOfRow(engine::GameObject* row) const;
    // The tutorial's reach into the list: the index-th shown row (from 0) of an equipment row id,
    // the shown row of an entry, the entry of an equipment record, and a marker between the first
    // two shown rows of an equipment row id (placed on the first call only).
    UIListItem_Item* GetUIListItem(int32_t itemID, int32_t index) const;
    UIListItem_Item* GetUIListItem(const ItemPtr& info) const;
    const InventoryToggleInfo* GetUIListItemInfo(const EquipPtr& equip) const;
    engine::GameObject* GetTwoItemsTR(int32_t equipId);
    engine::Ref<engine::GameObject> tr_TwoItems;
    bool twoItemsPlaced = false;
    void OnItemUpdate(UIScrollView3Item* row);

    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    void SetItemList();
    void SetScrollview();
    engine::Routine WaitScrollView();
    engine::Coroutine waitScrollView;
    void SetNumber();
    void MarkRow(size_t index, UIListItem_Item& row);
    void MarkRows();
    engine::Routine BreakEffect(std::string desc);
};

// Breaking equipment for reinforcement material: the material and the unworn equipment except one
// item, in break mode from the frame after it is built. The workshop's reinforce tab opens it when
// only the stones are short; the break reply plays its presentation while it is open.
class UIGetReinforcePopup : public UIPopupBase<UIGetReinforcePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGetReinforcePopup"};
    using ItemPtr = std::shared_ptr<qoDB::ItemInfo>;
    engine::Ref<engine::GameObject> sv_Items, obj_UnBreakBtns, obj_BreakBtns;
    engine::Ref<engine::ui::UILabel> label_BreakPrice;
    int64_t _excludeEquip = 0;
    std::vector<UIInventory_Popup_Pax::InventoryToggleInfo> items;
    std::vector<UIListItem_Item*> listItems;
    std::vector<ItemPtr> breakItems;
    int32_t totalBreakPrice = 0;
    bool breakMode = false;
    bool presenting = false;
    std::shared_ptr<const GameAsset> breakEffect;

    static UIGetReinforcePopup* Initialize(int64_t excludeEquip);
    void Initialize();
    void SetBreakMode(bool on);
    void OnClick_BreakStart() { SetBreakMode(true); }
    void OnClick_Cancel() { SetBreakMode(false); }
    void OnClick_SimpleSelect();
    void OnClick_BreakConfirm();
    void OnSelect_BreakItem(const ItemPtr& item);
    void OnDeSelect_BreakItem(const ItemPtr& item);
    void SendBreakItem();
    void ReInitialize(const std::string& desc);
    void OnClick_Exit();

private:
    void MarkRows();
    engine::Routine EnterBreakModeNextFrame();
    engine::Routine BreakEffect(std::string desc);
};

class UIInventoryExtendPopup : public UIPopupBase<UIInventoryExtendPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIInventoryExtendPopup"};
    engine::Ref<engine::ui::UILabel> beforeCnt, AfterCnt, CostValue;
    bool isCostCheck = false;
    int32_t price = 0;
    bool hasPrice = false;

    void OnStartAfter() override;
    void InitSettting();
    void OnClick_Buy();
    void OnClick_Exit();
};

class UIItemUsePopup : public UIPopupBase<UIItemUsePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIItemUsePopup"};
    using ItemPtr = std::shared_ptr<qoDB::ItemInfo>;

    engine::Ref<engine::GameObject> obj_Type1, obj_Type2, btn_use, btn_use_Dis, uTable, obj_btnProbability, tr_Item;
    engine::Ref<engine::ui::UILabel> label_ItemContent_type1, label_SliderCount_type1, label_ItemContent_type2,
        label_SliderCount_type2;
    // Each area's count slider (plus, minus and drag in whole steps).
    engine::Ref<SliderBtnComponent> slider_type1, slider_type2;
    ItemPtr itemData;
    bool stagePossible = true;
    std::string stageString;
    // Each time-box reward row: its amount for one box and its label.
    struct RewardRow {
        int64_t totalCnt = 0;
        engine::Ref<engine::ui::UILabel> uCnt;
    };
    std::vector<RewardRow> useRewardList;

    // Opens the popup for a held box with at most "ONETIME_BOX_OPEN_MAX" at once.
    static UIItemUsePopup* Open(ItemPtr box);
    // The stage label of a story stage id: its kingdom and the digits from the sixth on.
    static std::string StageLabel(int32_t kingdom, int32_t stageId);

    void Initialize(ItemPtr data, int32_t maxCount);
    bool IsTimeBox() const;
    SliderBtnComponent* CurrentSlider() const;
    // The plain box's and the time box's count labels; the time box recounts its rewards.
    void ChangeSlider();
    void ChangeSlider2();
    void SetTimeBoxRewardCount();
    void OnClick_Use();
    void OnClick_Use_Dis();
    // The chances of what a plain box holds.
    void OnClick_BtnProbability();
    void OnClick_Exit();
    void OnDisableAfter() override { useRewardList.clear(); }
};
