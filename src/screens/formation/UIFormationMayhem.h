// The mayhem arena's formation: ten units on a board of ten positions, the player's deck of slot
// mode MayhemArena (130), slot 0. The screen edits that deck record at once (placing, moving,
// removing, the automatic formation); the server learns of it only through the save that a battle
// start sends first. The list cards (UIListItem_Ch_Mayhem) are dragged onto a position; a placed
// unit (UnitDragDropMayhem on its position) is dragged onto another position or back onto the
// list. Board positions are objects named "1".."10" under a parent whose name holds "Slot"; the
// list grid is "Grid_Ch". The unit models are stand-ins named by the unit id. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Physics.h"
#include "engine/Ref.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragDropItem.h"
#include "state/ArenaRecords.h"
#include "state/UserDeckSlot.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/UITotalToggle.h"

namespace engine::ui {
class UIScrollView;
class UISprite;
class UITexture;
class UIToggle;
}
class UIGoodsComponent;

namespace qoDB {
class Unitinfo;
}

class UIFormationMayhem : public UIPopupBase<UIFormationMayhem>, public UIOneTotalToggle::ToggleEventDelegate {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIFormationMayhem"};
    static constexpr int32_t kMaxUnitCount = 10;
    static constexpr int32_t kEnterTicket = 8000107;
    static constexpr int32_t kChargeTicket = 8000007;

    void OnStartAfter() override;
    void OnDisableAfter() override;

    void Initialize(std::shared_ptr<qoDB::MayhemArenaData> data);
    void Initialize();
    // The ticket counter: entry and charge tickets of the mayhem arena with the recharge timer.
    void SetGoods();
    void SetUnitSlot(int32_t job, int32_t rarity, bool all);
    void RefreshUnitSlot();
    // The filter labels: "{name}\n({count}/{count})" for all, each job and each rarity.
    void SetJobCount();
    void SetRarityCount();
    // The filter's change: job and rarity indexes (-1 none) and the all toggle.
    void OnValueChangeTotalToggle(int32_t jobIndex, int32_t rarityIndex, bool all);
    void OnValueChangeTotalToggle(UIOneTotalToggle::TotalToggleKey key, UIOneTotalToggle* bar) override;
    void SetFormationSlot(bool power);
    // The win rewards of the player's tier with the hot-time and collection-event extras.
    void SetRewards();
    // The season's buffs, one row each in grid_Buff on the buff panel.
    void SetBuffSlot();
    void SetUnitPower();
    void SortGrid();
    void CheckSlotMoveable(int32_t pos);
    void ResetSlotMovealbe();
    void AddFormation(int32_t pos, int32_t unitId);
    void RemoveFormation(int32_t pos);
    void ChangeFormation(int32_t pos, int32_t unitId);
    // The unit detail of a list card, paging through the list's units in grid order.
    void OnClick_UnitSlot(int32_t unitId);
    // The unit detail of a board position, paging through the placed units by position.
    void OnClick_FormationSlot(int32_t pos);
    void OnClick_AutoDeck();
    void Auto_OK();
    void OnClick_BattleStart();
    void UseChargeTicket();
    void UseGemChargePlayCount();
    void AfterChargeTicketStart();
    void MayhemBattleStart();
    // The counter's buy button: the purchase limit, else the slider for gems.
    void OnClick_PlayCnt();
    void BuyPlayCount(int32_t count);
    void OnClick_Exit() { SetActive(false); }
    void OnClick_SortClose();

    // The player's mayhem deck; created (empty) in the player state when the list has none.
    std::shared_ptr<qoDB::UserDeckSlot> Deck() const;
    std::string PowerText() const;
    // The model path of a placed unit: the worn costume's mesh, else the unit's, without "Sp_".
    static std::string ModelPath(const qoDB::Unitinfo& record, int32_t unitId);
    // The model stand-in of a unit under parent (see the .cpp), on the board's layer.
    static engine::GameObject* MakeModel(engine::GameObject* parent, int32_t unitId, const std::string& path);
    static void SetLayer(engine::GameObject* go, int32_t layer);
    static constexpr int32_t kModelLayer = 3;

    engine::Ref<engine::GameObject> grid_Ch, label_PowerPoint, obj_ChargeTicketUse, board, grid_Items, tr_BuffList, grid_Buff;
    std::array<engine::Ref<engine::GameObject>, kMaxUnitCount> pos_Units;
    std::array<engine::Ref<engine::GameObject>, kMaxUnitCount> obj_Moveable;
    engine::Ref<UIGoodsComponent> com_Goods;
    engine::Ref<engine::ui::UIScrollView> scroll_Ch;
    engine::Ref<engine::ui::UISprite> spr_ChargeTicketUse;
    // The filter panel's switch and the filter group (all, five jobs, four rarities); the labels
    // below are the captions of the group's toggles.
    engine::Ref<engine::ui::UIToggle> popupList;
    engine::Ref<UIOneTotalToggle> totalToggle_Unit;
    engine::Ref<engine::GameObject> label_All;
    std::array<engine::Ref<engine::GameObject>, 5> label_Jobs;
    std::array<engine::Ref<engine::GameObject>, 4> label_Rarities;
    std::shared_ptr<qoDB::MayhemArenaData> arenaData;
    int32_t ticketId = 0;
    int32_t chargeTicketId = 0;
    int32_t currentIndex = 0;
};

// A card of the mayhem unit list. A placed unit's card does not drag.
class UIListItem_Ch_Mayhem : public engine::ui::UIDragDropItem {
public:
    static constexpr std::string_view kTemplate = "listitem/ListItem_Ch_Mayhem";
    UIListItem_Ch_Mayhem() = default;
    UIListItem_Ch_Mayhem(const UIListItem_Ch_Mayhem& other) = default;
    Component* CloneTo(engine::GameObject& target) const override;

    void Init(std::shared_ptr<qoDB::Unitinfo> info, int32_t costume);
    void SetEquip(bool equip);
    // The grade badge and the level-up and grade-up marks (from the unit's elevate row).
    // The unit's small icon; a missing texture is logged.
    void SetChIcon();
    void SetChGrade();
    // The real-time trigger and value of the unit's skill (trigger 20 takes the configured pair).
    void SetSkillStat();
    // Attack and health at full strength with the unit's equipment, each part truncated before
    // the sum; the outputs stay as they were without a record or stat row.
    void GetMaxStatValue(int32_t& maxHp, int32_t& maxAp) const;
    void SetStat();
    engine::ui::UIDragDropItem* StartDragging() override;
    void OnDragDropMove(engine::Vector3 delta) override;
    void OnDragDropRelease(engine::GameObject* surface) override;
    void ResetItem();
    void OnClick_Slot();
    void OnClick() override { OnClick_Slot(); }
    void OnApplicationPause(bool paused) override;
    bool IsEquip() const { return isEquip; }
    void DestroyModel();
    void ShowPanels(bool shown);
    const std::shared_ptr<qoDB::Unitinfo>& ChInfo() const { return chInfo; }

    engine::Ref<engine::GameObject> equip, label_Level, obj_Grade, obj_LevelUp, obj_UpGrade, label_Stat_SC, label_Name,
        label_Stat_Attack, label_Stat_Hp, rarity;
    // The card's two panels, the holder of the model shown while dragged, and that model.
    engine::Ref<engine::GameObject> obj_MainPanel, obj_DepthHigh, obj_MeshChar, obj_Mesh3d;
    engine::Ref<engine::ui::UITexture> texture_Ch;
    std::string szPath;
    int32_t actionTypeRT = 0;
    int32_t actionValueRT = 0;
    std::shared_ptr<qoDB::Unitinfo> chInfo;
    int32_t costumeId = -1;
    bool isEquip = false;
    bool isReset = false;
};

// The drag of the unit placed on one board position.
class UnitDragDropMayhem : public engine::MonoBehaviour, public engine::ui::UIEventHandler {
public:
    static constexpr int32_t kNoTouch = -2147483647 - 1;

    void Refresh();
    void Start() override;
    // The toolkit's drag of the position: the first finger (or the mouse) picks its model up,
    // the model follows the finger and is dropped on what lies under it.
    void OnDragStart() override;
    void OnDrag(engine::Vector2 delta) override;
    void OnDragEnd() override;
    // The drag of the model starts; false when the position is empty.
    bool OnDragDropStart();
    // Hovering: the marker of the position under the finger.
    void OnDrag(engine::GameObject* hovered);
    void OnDragDropRelease(engine::GameObject* surface);
    static void LastDragCancel();
    void OnApplicationPause(bool paused) override;
    // A tap on a position that holds a model.
    void OnClick() override;

    static inline engine::Ref<UnitDragDropMayhem> lastdrag;
    engine::Ref<engine::Transform> mTrans;  // the model on the position; none when empty
    int32_t slotIndex = 0;
    std::string szPath;
    bool dragging = false;
    int32_t mTouchID = kNoTouch;
    // The model's screen point at the pick-up: its depth places the dragged model.
    engine::Vector3 NowPos;
    engine::Ref<engine::Collider> mCollider;
};
