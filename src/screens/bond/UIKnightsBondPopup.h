// The knights bond: units placed in bond slots count at the bond's level. The main screen shows
// the order units (their figures and levels), the bond slot list (every slot, or the bound units
// of one job or rarity), the gems and the slot count. A slot row leads to what its state allows:
// choose a unit, release it, end the cool-down for gems or buy the slot. The choice, level
// notice and release popups live here too. Opened by the bond info reply; every bond reply
// refreshes it in place. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/CostumeDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/EventDelegate.h"
#include "ui/framework/UIPopupBase.h"

namespace engine::ui {
class UILabel;
class UIToggle;
class UIGrid;
}  // namespace engine::ui
namespace qoDB {
class Unitinfo;
class UserUnitLinkSlotData;
}  // namespace qoDB
class UIListItem_Ch_S_Middle;
class CharClick;
class qoVoiceSound;

namespace KnightsBondSlots {

using SlotPtr = std::shared_ptr<qoDB::UserUnitLinkSlotData>;

// One record per slot table row, in table order: the player's record of that slot (an EMPTY
// one this device has not shown yet turns ACTIVE), else a new one: DEACTIVE for the first
// row without a record, LOCK for every later one.
std::vector<SlotPtr> BuildSyncSlots(const std::vector<::KnightsBondData>& rows, const std::vector<SlotPtr>& records,
                                    const std::set<int32_t>& openSlots);
// The "All" view's order: USE, EMPTY, COOLTIME, ACTIVE, DEACTIVE, LOCK; table order within each.
std::vector<SlotPtr> SortByStatus(const std::vector<SlotPtr>& slots);
// The slot ids a device has shown, as stored ("1,2,3"); pieces that are no number are skipped.
std::set<int32_t> ParseOpenSlots(const std::string& stored);
std::string JoinSlotIds(const std::vector<SlotPtr>& records);
// The local key of the shown slots for a player.
std::string OpenSlotKey(int64_t userObjectId);

// The choice list's order: higher rarity, then higher level, then higher id; a key where either
// side is 0 is skipped. Negative when left comes first.
int CompareUnits(const qoDB::Unitinfo& left, const qoDB::Unitinfo& right);
// Units the player owns that are neither order nor bound units, in that order (stable).
std::vector<std::shared_ptr<qoDB::Unitinfo>> Candidates();
// The gems that end a cool-down now: the configured cost per whole minute left.
float CoolTimeCost(int64_t secondsLeft, float costPerMinute);

}  // namespace KnightsBondSlots

// One bond slot row.
class UIListItem_KnightsBond : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> goLinkSlot, goEmptySlot, goCoolTimeSlot, goLockSlot, goActiveSlot, goDeActiveSlot,
        goFxOpen, goFxChange, cardHolder;
    engine::Ref<UIListItem_Ch_S_Middle> listItemLinkSlot;
    engine::Ref<engine::ui::UILabel> labelCoolTime;

    static UIListItem_KnightsBond* Make(engine::GameObject* parent, const std::string& name);

    void Init(KnightsBondSlots::SlotPtr data);
    void SetStatusSlot();
    void FxActive(int32_t index);
    void ActiveSlot();
    void OnClick_Slot();

    const KnightsBondSlots::SlotPtr& SlotData() const { return slotData; }
    bool IsActiveFxOpen() const { return isActiveFxOpen; }

protected:
    void OnDisable() override;

private:
    engine::Routine RemainCoolTime();
    engine::Routine FxAfter(float delay);
    engine::Routine StatusAfter(float delay);
    int64_t SecondsLeft() const;

    KnightsBondSlots::SlotPtr slotData;
    std::shared_ptr<qoDB::Unitinfo> chInfo;
    bool isActiveFxOpen = false;
    engine::Coroutine coolTime_;
};

class UIKnightsBondPopup : public UIPopupBase<UIKnightsBondPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIKnightsBondPopup"};
    // The filter keys of the toggle group.
    enum FilterKey : int32_t { Rarity = 0, Job = 1, All = 3 };

    struct OrderSlot {
        engine::Ref<engine::GameObject> goSlot, goSpine, trSpinePos;
        engine::Ref<engine::ui::UILabel> labelLevel;
        // The tap on the figure: the unit shown and its model, for the voice and the expression.
        engine::Ref<CharClick> charClick;
        int32_t unitId = 0;
        // Adds a callback to the figure's tap.
        void SetCallBackEvent(engine::ui::EventDelegate callback) const;
    };
    std::vector<OrderSlot> orderSlots;
    engine::Ref<engine::GameObject> popupList, gridLinkSlot;
    engine::Ref<::qoVoiceSound> qoVoiceSound;
    engine::Ref<engine::ui::UILabel> labelGem, labelSlotCount;
    engine::Ref<engine::ui::UIToggle> toggleAll;
    std::vector<engine::Ref<engine::ui::UIToggle>> toggleJob, toggleRarity;
    engine::Ref<engine::ui::UILabel> labelAll;
    std::vector<engine::Ref<engine::ui::UILabel>> labelJob, labelRarity;

    static void Open();
    void Initialize();
    void UpdateLinkSlot();
    void OnValueChangeTotalToggle();
    void OnClick_Unit(int32_t position);
    void OnClick_Info();
    void OnClick_SortClose();
    void OnClick_SortOpen();
    void OnClick_Close();

    const std::vector<KnightsBondSlots::SlotPtr>& SyncSlots() const { return syncSlots; }
    const std::vector<KnightsBondSlots::SlotPtr>& SyncUnits() const { return syncUnits; }
    const std::vector<UIListItem_KnightsBond*>& Rows() const { return rows_; }
    bool IsAll() const { return isAll; }
    // The filter labels, by key and index, as drawn.
    std::string FilterText(FilterKey key, int32_t index) const;

protected:
    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    void SetOrderSlots();
    void SetCounts();
    std::pair<int32_t, int32_t> ChosenFilter() const;
    void SetUpScrollView();
    void SetSortList();
    void SetSortRefreshList();
    void SetLinkSlots();
    void RefreshRows();
    void SetCurrencyInfo();
    void LoadOpenSlots();
    void SaveData();

    bool isAll = true;
    bool initialized_ = false;
    std::pair<int32_t, int32_t> filter_{0, 0};  // the job and rarity drawn
    int32_t fxIndex = 0;
    std::set<int32_t> openSlots;
    std::vector<int32_t> tempSort;
    std::vector<::KnightsBondData> knightsBondDatas;
    std::vector<KnightsBondSlots::SlotPtr> syncSlots, syncUnits;
    std::vector<UIListItem_KnightsBond*> rows_;
    std::string allText_;
    std::vector<std::string> jobTexts_, rarityTexts_;
};

// Choose a unit for an empty slot.
class UIKnightsBondCharSelectPopup : public UIPopupBase<UIKnightsBondCharSelectPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIKnightsBondCharSelectPopup"};

    engine::Ref<engine::GameObject> grid, confirmButton, notConfirmButton;

    static void Open(int32_t slotId);
    void Initialize(int32_t slotId);
    void OnClick_Unit(int32_t unitId);
    void OnClick_Confirm();
    void SetSlotAfter();
    void OnClick_Close();

    int32_t SyncSlotId() const { return syncSlotId; }
    int32_t SelectedUnit() const;
    const std::vector<std::shared_ptr<qoDB::Unitinfo>>& Units() const { return unitinfos; }

private:
    int32_t syncSlotId = 0;
    UIListItem_Ch_S_Middle* selectUnit = nullptr;
    std::vector<std::shared_ptr<qoDB::Unitinfo>> unitinfos;
    std::vector<UIListItem_Ch_S_Middle*> cards_;
};

// The level a unit gets from the bond, after it was placed.
class UIKnightsBondLevelUpPopup : public UIPopupBase<UIKnightsBondLevelUpPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIKnightsBondLevelUpPopup"};

    engine::Ref<engine::GameObject> cardHolder;
    engine::Ref<UIListItem_Ch_S_Middle> selectUnit;
    engine::Ref<engine::ui::UILabel> labelLevel, labelSyncLevel, labelInfo;

    static void Open(std::shared_ptr<qoDB::Unitinfo> chInfo);
    void Initialize(std::shared_ptr<qoDB::Unitinfo> chInfo);
    void OnClick_Close();
};

// Confirms taking a unit out of its slot, optionally with its equipment.
class UIKnightsBondReleasePopup : public UIPopupBase<UIKnightsBondReleasePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIKnightsBondReleasePopup"};

    engine::Ref<engine::GameObject> cardHolder;
    engine::Ref<UIListItem_Ch_S_Middle> selectUnit;
    engine::Ref<engine::ui::UILabel> labelLevel, labelSyncLevel, labelCoolTime;
    engine::Ref<engine::ui::UIToggle> toggleEquipment;

    static void Open(int32_t slotId, std::shared_ptr<qoDB::Unitinfo> chInfo);
    void Initialize(int32_t slotId, std::shared_ptr<qoDB::Unitinfo> chInfo);
    void OnClick_Confirm();
    void OnClick_Close();

private:
    int32_t syncSlotId = 0;
    std::shared_ptr<qoDB::Unitinfo> unitInfo;
};
