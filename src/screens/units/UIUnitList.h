// The unit collection: the management hub (UIUnitList) with its units tile, and the collection
// screen (UIUnitListPopup) that lists every unit of the table (the ones the player can obtain
// from pieces first, then the owned ones, then the rest), shows the selected unit with its level
// and pieces, and levels it, elevates it or obtains it through the growth requests. A refused
// growth step shows its refusal text and sends nothing; the replies redraw the screen
// ("UIUnitListPopup.ReInitialize", "UIUnitListPopup.OnClick_Jump").
//
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/UnitDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "net/EconomyRequests.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class EquipmentItem;
class Unitinfo;
}

class UIUnitList : public UIPopupBase<UIUnitList> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIUnitList"};

    engine::Ref<engine::GameObject> btn_Units, reddot_Units, reddot_Spells;

    void OnStartAfter() override;
    void OnDisableAfter() override;
    void Initialize();
    void ReInitialize();
    // Lights the tiles' dots (never switches one off): a unit to obtain, a spell to obtain.
    void NotiSet();
    void OnClick_Units();
    void OnClick_Exit();
};

class UIUnitListPopup : public UIPopupBase<UIUnitListPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIUnitListPopup"};

    enum class SortType : int32_t { Level = 0, BattlePower = 1, Rare = 2 };

    engine::Ref<engine::GameObject> grid_Units, btn_LvUp, btn_Elevate, btn_Get;
    engine::Ref<engine::ui::UILabel> label_Gold, label_UnitReinforce, label_Name, label_Level, label_Piece;

    std::vector<UnitMetaData> units;
    int32_t selectUnitID = -1;
    SortType currentSubToggleType = SortType::Level;

    // The screen's order of the table's units: obtainable (by rarity), owned (by Compare2), the
    // rest (by rarity); each group keeps table order among equals. A duplicate id is logged once.
    static std::vector<UnitMetaData> OrderUnits(const std::vector<UnitMetaData>& rows, SortType sort);
    // Negative: left first. The sort's keys, then grade, then id, each higher first.
    static int32_t Compare2(const qoDB::Unitinfo* left, const qoDB::Unitinfo* right, const UnitMetaData& l,
                            const UnitMetaData& r, SortType sort);

    void OnStartAfter() override;
    void OnDisableAfter() override;
    void Initialize();
    void SetCurrency();
    void SetupScrollView();
    void SetSelectUnit(int32_t unitId);
    void OnClick_Unit(int32_t unitId);
    // Growth: a local refusal shows its text and sends nothing.
    void OnClick_LvUp();
    void OnClick_Elevate();
    void OnClick_Get();
    void OnClick_Exit();
    // After a growth reply: the currencies and the selected unit again.
    void ReInitialize();
    void OnClick_Jump();

    // ---- level-up by press and hold (the button's repeater calls these by name) ----
    // Each repeat previews one more level while the player can pay for it; the release, the
    // level cap, a level that needs powder or the first level the player cannot pay sends the
    // previewed levels as one request.
    void PressCheck();
    void ReleaseCheck();
    void SetFakeCurrency(int64_t minusGold, int64_t minusReinforce);
    bool isPress = false;
    int32_t currentLv = 0, limitLv = -1, finalNextLv = 0;
    int64_t accGold = 0, accMaterial1 = 0, accMaterial2 = 0;
    bool lvUpEnabled = false;  // what the level-up button shows (enabled or its disabled look)
    std::vector<int32_t> previewLevels;  // the levels previewed by the hold in progress

    // ---- equipment slots (UIUnitList_Equip.cpp) ----
    // Slot order: weapon, armour, first accessory, second accessory.
    static constexpr EUtil::EquipmentType kSlots[4] = {EUtil::EquipmentType::Attack, EUtil::EquipmentType::Defense,
                                                       EUtil::EquipmentType::Accessory1,
                                                       EUtil::EquipmentType::Accessory2};
    engine::Ref<engine::GameObject> equipSlot[4], equipNotice[4], obj_AutoEquip, obj_AutoUnEquip;
    std::shared_ptr<qoDB::EquipmentItem> equipItems[4];
    // The unit's four items under the slots, and the better-item markers.
    void SetEquip();
    // A filled slot opens the item's detail popup, an empty one the equip popup.
    void OnClick_EquipSlot(int32_t slot);
    void OnClick_AutoEquip();
    void OnClick_AutoUnEquip();
    // The best item per slot (the accessories only while their content is open).
    static std::vector<std::shared_ptr<qoDB::EquipmentItem>> BestItems(int32_t unitId);
    // Four take-offs then four put-ons; a slot without a best item gets neither.
    static EconomyRequests::EquipInfos AutoEquipInfos(const std::shared_ptr<qoDB::EquipmentItem> (&current)[4],
                                                      const std::vector<std::shared_ptr<qoDB::EquipmentItem>>& best,
                                                      int32_t unitId);

private:
    void DrawCells();
    void InitLevelUpPane();
    void SetUpgrade(int32_t uiLv, bool isFake);
    void FakeLevelUp();
    void EndHold();
    void SendFakeLevelUp();
    bool holdRanThisPress_ = false;
};
