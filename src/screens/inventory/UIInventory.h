// The older equipment inventory (UIInventory): equipment slots by kind tab, a sort panel of three
// groups per tab (job filter, sort key, direction), a sell-selection mode with its price total
// and a buy-slot button. Its sale asks first and is sent as the break of the picked items; the
// buy-slot button only forms its text. The lose guide's equipment destination opens it over the
// roster; the back key leaves its sell mode.
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "enums/UnitEnums.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class EquipmentItem;
}
class UIListItem_Item;
class UIScrollView2;

// A time-limited item the inventory keeps: when it ends, which item and how many of which grade.
struct PeriodItemInven {
    int64_t endDtm = 0;
    int32_t ItemId = 0;
    int32_t ItemCount = 0;
    int32_t Grade = 0;
};

class UIInventory : public UIPopupBase<UIInventory> {
public:
    static constexpr UIPopupAttribute Attribute{"direction", "UIInventory"};
    using EquipPtr = std::shared_ptr<qoDB::EquipmentItem>;
    // One tab's sort panel: group 1 the job filter (all, leader and none, then jobs 1-5), group 2
    // the sort key (base, grade, rarity, stat), group 3 the direction.
    struct InvenSort {
        bool sort_Toggle = false;  // the sort panel is open
        std::vector<bool> sortToggles_01 = std::vector<bool>(7, false);
        std::vector<bool> sortToggles_02 = std::vector<bool>(4, false);
        std::vector<bool> sortToggles_03 = std::vector<bool>(2, false);
    };
    struct SellItem {
        int32_t ItemType = 6;
        int64_t ID = 0;
        int32_t Amount = 1;
    };

    engine::Ref<engine::GameObject> mode_Default, mode_Sell, mode_Full, mode_None, buySlot, btn_Sell, btn_SellDis;
    engine::Ref<engine::ui::UILabel> label_itemCount, label_SellTotalPrice;
    // The linked recycling list of the slots and the hidden row it copies.
    engine::Ref<UIScrollView2> pView_Inven;
    engine::Ref<engine::GameObject> itme_Inventory;
    EUtil::EquipmentType equipType = EUtil::EquipmentType::None;
    std::array<InvenSort, 6> InvenSorts;
    std::vector<int32_t> sortType_01;
    int32_t sortType_02 = 0, sortType_03 = 0;
    std::vector<EquipPtr> Sorts;
    // The listed items' sell marks, by position in Sorts; the rows in view show and change them.
    std::vector<bool> sellMarks;
    // Outside sell mode: the last pressed item (the tutorial's pick); in sell mode unused.
    std::vector<EquipPtr> SellListItems;
    // Slot positions added since the last build and the rows that show them, for their effect.
    std::vector<int32_t> AddSlotIndexs;
    std::vector<engine::Ref<engine::GameObject>> AddSlotItems;
    std::vector<PeriodItemInven> mInfo;
    int32_t count = 0;  // rows still running in the sell presentation
    bool slotEffectRunning = false;
    std::vector<SellItem> sellItems;
    bool isSellMode = false;
    // The sell review: the picked items lead the list and the rows carry the items' own ids.
    bool isSellReview = false;
    int32_t totalPrice = 0;
    int32_t inventoryCount = 0;
    std::string lastText;  // the text the sell or buy-slot step formed

    // The comparers of the sort key: less-than by the keys of the tab's order.
    static bool BaseComparer(const EquipPtr& a, const EquipPtr& b);
    static bool ItemGradeComparer(const EquipPtr& a, const EquipPtr& b);
    static bool ItemRarityComparer(const EquipPtr& a, const EquipPtr& b);
    static bool ItemAPComparer(const EquipPtr& a, const EquipPtr& b);
    static bool ItemHPComparer(const EquipPtr& a, const EquipPtr& b);

    // Two equipment rows by id (or their rows): negative when a comes first, 0 when equal or a
    // row is missing. ComparerTime puts the later calendar date first.
    static int32_t ComparerRarity(int32_t a, int32_t b);
    static int32_t ComparerRarity_Reverse(int32_t a, int32_t b);
    static int32_t ComparerType(int32_t a, int32_t b);
    static int32_t ComparerType_Reverse(int32_t a, int32_t b);
    static int32_t ComparerLevel(int32_t a, int32_t b);
    static int32_t ComparerLevel_Reverse(int32_t a, int32_t b);
    static int32_t ComparerJob_Reverse(int32_t a, int32_t b);
    static int32_t ComparerAP(int32_t a, int32_t b);
    static int32_t ComparerHP(int32_t a, int32_t b);
    static int32_t ComparerTime(int64_t aUnixSeconds, int64_t bUnixSeconds);

    // The first listed item of that equipment row id and its row in view; null with an error line.
    UIListItem_Item* GetInvenItem(int32_t id);
    void ListItem_OnClick_(UIListItem_Item* row);
    const PeriodItemInven* GetItemInfo(int32_t itemId) const;

    void Initialize();
    void InitToggle();
    void SetSortList();
    void SetSellPrice();
    // The mode groups: sell or default, the sell button live while a row is picked.
    void SetInventoryType();
    // Lets go of the rows' icon textures and of the listed items.
    void OnRest();
    void EquipType_OnClick(engine::GameObject* btn);
    // A group-1 toggle: "all" clears the others, another clears "all"; none left brings "all" back.
    void Sort01_OnClick(int32_t position);
    void Sort_OnClick(int32_t group, int32_t position);
    // The sort panel's other toggle: the list and the total again.
    void SortCh_OnClick(engine::GameObject* toggle);
    // Closes the tab's sort panel.
    void SortClose_OnClick();
    void SellMode_OnClick();
    void SellNo_OnClick() { SellMode_OnClick(); }
    void ToggleSell(size_t index);
    void AllSell_OnClick();
    void Sell_OnClick();
    void SellOk_OnClick();
    // The review list of a confirmed sale: the picked items first, then the others.
    void SetSort_SellItmes();
    // The sale's presentation: the sold rows break one after another, then the list rebuilds.
    void ItemSell_Success();
    void EquipInfo_OnClick();
    void BuySlot_OnClick();
    // The slot purchase is not offered here: nothing to confirm.
    void BuySlot_Ok() {}
    void ExChangeItem_OnClick(engine::GameObject* btn);
    // A row's press outside sell mode picks the row of that button.
    void ListItem_OnClick(engine::GameObject* btn);
    void EquipList_OnClick() {}
    void SortEvent_OnClick() {}
    void OnClick_SellMode() { SellMode_OnClick(); }
    void OnClick_Exit();
    void Prev_OnClick();
    void OnStartAfter() override;
    void OnDisableAfter() override;

    // The row of a list position (in view only) and its fill.
    UIListItem_Item* RowOf(size_t index) const;
    void OnRowUpdate(engine::GameObject* rowObj, int32_t index);
    // Fills every row in view again (a changed sell mark or mode).
    void RefreshRows();
    // The new slots' effect, row after row; the lists clear when it ends.
    void OnFinishedScroll();
    engine::Routine OnSlotEffect();
    // One new slot's effect under its row, then a short pause before the next.
    engine::Routine AddSlotEffect(int32_t index);

    void SetSellButton(bool enabled);

private:
    void SetInventoryItems();
    // Makes the hidden row the list copies, once.
    void LoadRowTemplate();
    void SyncSellMarks();
    int32_t lastSlotCount = -1;
};
