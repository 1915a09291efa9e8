// The tutorial's targets on the towers: the tower's floor column, its reward grid and its battle
// button; the symbol towers' entry rows, the chosen tower's challenge information and column.
#include "engine/GameObject.h"
#include "screens/pve/UISymbolTower.h"
#include "screens/pve/UITower.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace tower_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

// Each target calls one of these lookups again when it is asked, so no screen pointer is kept
// between two tutorial steps. The callers treat null as "no target to point at".
UITower* Tower() { return Tutorial::ScreenTargets::Open<UITower>(); }
UISymbolTower* SymbolTower() { return Tutorial::ScreenTargets::Open<UISymbolTower>(); }
UISymbolTowerEnter* SymbolEnter() { return Tutorial::ScreenTargets::Open<UISymbolTowerEnter>(); }

// The row is taken from the entry screen's own list by index, and both the target and the action
// of that list go through here. So the row the tutorial points at and the row it presses are the
// same for one index.
UIListItem_SymbolDungeon* SymbolRow(int32_t index) {
    UISymbolTowerEnter* enter = SymbolEnter();
    return enter ? TutorialFunc::RowAt(enter->symbols, index) : nullptr;
}

// The column's parent: the floors' common holder.
engine::GameObject* Column(engine::GameObject* firstFloor) {
    // A floor without a parent gives null like a missing floor, so callers pass the result on
    // unchecked.
    engine::Transform* parent = firstFloor ? firstFloor->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

// The lambdas capture nothing, which lets them be registered before either tower screen exists.
const Tutorial::ScreenTargets::Registration kTowerTutorialTargets([] {
    TutorialFunc::RegisterTarget(AlarmPosition::UITower_FloorTower, [](int32_t) -> engine::GameObject* {
        UITower* t = Tower();
        return t && !t->gTower.empty() && t->gTower.front() ? Column(t->gTower.front()->gameObject()) : nullptr;
    });
    // SetPos has to run before the object is handed out, since it is what places the marker in the
    // middle of the rewards. Without it the tutorial would point at the marker's earlier position.
    TutorialFunc::RegisterTarget(AlarmPosition::UITower_RewardGrid, [](int32_t) -> engine::GameObject* {
        UITower* t = Tower();
        if (!t || !t->tr_RewardGrid) return nullptr;
        t->SetPos();
        return t->tr_RewardGrid->gameObject();
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UITower_BattleReady, [](int32_t) -> engine::GameObject* {
        UITower* t = Tower();
        return t ? t->btnOK.get() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UISymbolTowerEnter_List, [](int32_t index) -> engine::GameObject* {
        UIListItem_SymbolDungeon* row = SymbolRow(index);
        return row ? row->gameObject() : nullptr;
    });
    // The press calls the row's own handler, just as a player's press would, and does nothing when
    // the row is not there.
    TutorialFunc::RegisterAction(AlarmPosition::UISymbolTowerEnter_List, [](int32_t index) {
        if (UIListItem_SymbolDungeon* row = SymbolRow(index)) row->OnClick_Symbol();
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UISymbolTower_ChallengeInfo, [](int32_t) -> engine::GameObject* {
        UISymbolTower* t = SymbolTower();
        return t ? t->rewardGrid.get() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UISymbolTower_TowerList, [](int32_t) -> engine::GameObject* {
        UISymbolTower* t = SymbolTower();
        return t && !t->gTower.empty() && t->gTower.front() ? Column(t->gTower.front()->gameObject()) : nullptr;
    });
});

}  // namespace
}  // namespace tower_tutorial_targets
