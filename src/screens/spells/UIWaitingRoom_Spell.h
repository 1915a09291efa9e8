// The waiting room's spell tab: every spell of the game that belongs to a symbol, one symbol at
// a time, as large spell cards in a sideways recycling list, with the number of spells of each
// symbol on the symbol tabs. Symbols the player has not reached show locked. The cards are for
// looking only. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "enums/UnitEnums.h"
#include "data/SkillDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine::ui {
class UIGrid;
class UILabel;
class UIScrollView;
class UIToggle;
}  // namespace engine::ui

class UIScrollView3;
class UIScrollView3Item;

// The list order: spells with a record first, then among them the ones not yet owned, the lower
// level, then (with or without records) the higher rarity, the lower id. Negative puts left first.
struct SkillWaitRoomDefaultCompare {
    int32_t Compare(const SkillData& left, const SkillData& right) const;
};

class UIWaitingRoom_Spell : public engine::MonoBehaviour {
public:
    static constexpr int32_t kSymbolTabs = 5;

    std::vector<engine::Ref<engine::ui::UIToggle>> toggles;
    engine::Ref<engine::GameObject> tr_listitems;
    engine::Ref<engine::ui::UIScrollView> scrollView;
    engine::Ref<UIScrollView3> scroller;
    engine::Ref<engine::ui::UIGrid> grid;
    engine::ui::UIScrollView* ScrollView() const;
    UIScrollView3* Scroller() const;
    std::vector<engine::Ref<engine::ui::UILabel>> labels_type, labels_type_disable;
    engine::Ref<engine::ui::UIGrid> grid_Toggle;
    std::vector<SkillData> skills;
    // The spell a running tutorial asked to see first, or to be brought to; 0 for none. Taken
    // from the tutorial's request once and kept while this screen stays open.
    int32_t tutoFirstSpell = 0, tutoFocusSpell = 0;
    SkillWaitRoomDefaultCompare defaultComparer;
    int32_t _lastSkillSymbol = 0;

    // Builds the tab's widgets under the waiting room's "Spell" object.
    static UIWaitingRoom_Spell* BuildTab(engine::GameObject& tab);

    void Start() override;
    void InitPos();
    void Initialize();
    void SetSort(EUtil::SkillDeckType type);
    void SetDeckCount();
    void SetToggle();
    void SetSkill();
    void OnClick_Sort(EUtil::SkillDeckType type);
    void OnClick_Sort_Protection() { OnClick_Sort(EUtil::SkillDeckType::Destory); }
    void OnClick_Sort_Recover() { OnClick_Sort(EUtil::SkillDeckType::Holy); }
    void OnClick_Sort_Magic() { OnClick_Sort(EUtil::SkillDeckType::Dark); }
    void OnClick_Sort_Hunt() { OnClick_Sort(EUtil::SkillDeckType::Protect); }
    void OnClick_Sort_Machine() { OnClick_Sort(EUtil::SkillDeckType::Wild); }
    void OnClick_ToggleLock() {}
    void OnClick_Skill() {}
    void OnItemUpdate(UIScrollView3Item* item);
    // Refills the first card showing the spell from the player's record.
    void ReInitializeOnSpell(int32_t skillID);

    const std::vector<int32_t>& DeckCounts() const { return deckCounts; }

private:
    engine::Routine FirstFill();
    std::vector<int32_t> deckCounts;
};
