// The waiting room: the full-screen roster of the player's units, a sideways recycling list of
// large unit cards with job tabs above it and the player's gold and gem at the top. The lobby's
// bottom bar (its formation button) and left bar (its inventory button) open it; the growth and
// costume replies refresh its cards in place. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "enums/UnitEnums.h"
#include "data/UnitDataBase.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/framework/UIPopupBase.h"

namespace engine::ui {
class UIGrid;
class UILabel;
class UIScrollView;
class UIToggle;
}  // namespace engine::ui

class UIListItem_Ch_L;
class UIWaitingRoom_Spell;
class UIScrollView3;
class UIScrollView3Item;

class UIWaitingRoom_Unit : public engine::MonoBehaviour {
public:
    // The job tabs: all, Warrior, Berserker, Thief, Wizard, Archer.
    std::vector<engine::Ref<engine::ui::UIToggle>> toggles;
    engine::Ref<engine::GameObject> tr_listitems;
    engine::Ref<engine::ui::UIScrollView> scrollView;
    engine::Ref<UIScrollView3> scroller;
    engine::Ref<engine::ui::UIGrid> grid;
    engine::ui::UIScrollView* ScrollView() const;
    UIScrollView3* Scroller() const;

    void Start() override;

    void Initialize();
    void SetSort(EUtil::UnitJobType jobType);
    void SetUnit();
    void SetJobCount();
    void OnClick_Sort_All() { OnClick_Sort(EUtil::UnitJobType::NONE); }
    void OnClick_Sort_Warrior() { OnClick_Sort(EUtil::UnitJobType::Warrior); }
    void OnClick_Sort_Berserker() { OnClick_Sort(EUtil::UnitJobType::Berserker); }
    void OnClick_Sort_Thief() { OnClick_Sort(EUtil::UnitJobType::Thief); }
    void OnClick_Sort_Archer() { OnClick_Sort(EUtil::UnitJobType::Archer); }
    void OnClick_Sort_Wizard() { OnClick_Sort(EUtil::UnitJobType::Wizard); }
    void OnClick_Sort(EUtil::UnitJobType jobType);
    void OnItemUpdate(UIScrollView3Item* item);
    void ReInitializeOnUnit(int32_t unitId);
    void MoveToItem(int32_t unitId);
    UIListItem_Ch_L* GetUnitListItem(int32_t unitId) const;
    // A card's click; the roster does nothing with it.
    void OnClick_Unit(const UnitMetaData& row) { (void)row; }

    const std::vector<UnitMetaData>& Units() const { return units; }
    const std::vector<int32_t>& JobCounts() const { return jobCounts; }
    EUtil::UnitJobType SortJobType() const { return sortJobType; }
    // Negative puts left first: owned first, then ready to level, higher level, higher rarity,
    // higher id.
    static int32_t Compare(const UnitMetaData& left, const UnitMetaData& right);

private:
    void InitPos();
    engine::Routine SetUnitNextFrame();
    engine::Routine FocusAfterFrames(int32_t cell);

    std::vector<UnitMetaData> units;
    std::vector<int32_t> jobCounts;
    EUtil::UnitJobType sortJobType = EUtil::UnitJobType::NONE;
};

class UIWaitingRoom_Popup : public UIPopupBase<UIWaitingRoom_Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIWaitingRoom_Popup"};

    engine::Ref<UIWaitingRoom_Unit> Unit;
    engine::Ref<engine::GameObject> Spell, UnitToggle, SpellToggle;
    engine::Ref<UIWaitingRoom_Spell> SpellRoom;
    engine::Ref<engine::ui::UILabel> label_Gold, label_Gem;

    void UpdateCurrency();
    // Shows the unit tab (true) or the spell tab.
    void ShowTab(bool units);
    // A tap on a locked tab.
    void OnClick_DisableToggle();
    void OnClick_Exit();

protected:
    void OnStartAfter() override;
    void OnDisableAfter() override;
};
