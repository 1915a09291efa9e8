// The tutorial's targets on the battle result: the lost battle's unit, spell and equipment
// shortcuts and the reward row of an item.
#include "engine/GameObject.h"
#include "screens/battle_result/UIBattleResult.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace battle_result_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

UIBattleResult* Result() { return Tutorial::ScreenTargets::Open<UIBattleResult>(); }

void Shortcut(AlarmPosition pos, const char* name) {
    TutorialFunc::RegisterTarget(pos, [name](int32_t) -> engine::GameObject* {
        UIBattleResult* r = Result();
        return r ? TutorialFunc::ShownChild(r->gameObject(), name) : nullptr;
    });
}

const Tutorial::ScreenTargets::Registration kBattleResultTutorialTargets([] {
    Shortcut(AlarmPosition::UIBattleResult_LoseChLvUp, "btn_ChLvUp");
    Shortcut(AlarmPosition::UIBattleResult_LoseSpellUp, "btn_SpellLvUp");
    Shortcut(AlarmPosition::UIBattleResult_LoseEquipUp, "btn_Reinforce");
    TutorialFunc::RegisterTarget(AlarmPosition::UIBattleResult_ListItem_FromItemId, [](int32_t itemId) -> engine::GameObject* {
        UIBattleResult* r = Result();
        return r ? r->GetTutorialListItemFromId(itemId) : nullptr;
    });
});

}  // namespace
}  // namespace battle_result_tutorial_targets
