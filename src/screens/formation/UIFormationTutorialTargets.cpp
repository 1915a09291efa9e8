// The tutorial's targets on the formation screen: its ticket, auto-equip, team buttons and battle
// start, the spell symbol toggles, the list centres and cards, both teams, the slot of the unit
// a summon tutorial placed, the win condition; and the mayhem formation's board.
#include "engine/GameObject.h"
#include "screens/formation/FormationCards.h"
#include "screens/formation/UIFormation.h"
#include "screens/formation/UIFormationMayhem.h"
#include "tutorial/TutorialController.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialGroup.h"

namespace formation_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;
using Tutorial::ScreenTargets::Field;

UIFormation* Formation() { return Tutorial::ScreenTargets::Open<UIFormation>(); }

engine::GameObject* SymbolToggle(int32_t index) {
    UIFormation* f = Formation();
    return f ? TutorialFunc::ShownChild(f->toggleSet_Symbol.get(), "Symbol_" + std::to_string(index)) : nullptr;
}

// The slot holding the unit whose id the running group keeps for its custom check.
engine::GameObject* ConfirmedUnitSlot() {
    UIFormation* f = Formation();
    Tutorial::TutorialGroup* group = Tutorial::TutorialController::RunningGroup();
    if (!f || !group || group->SubCustomCheckParam == 0) return nullptr;
    for (const auto& slot : f->mySlotDeck) {
        auto* item = slot ? slot->GetComponent<UIListItem_Slot>() : nullptr;
        if (item && item->equipID == group->SubCustomCheckParam) return slot.get();
    }
    return nullptr;
}

const Tutorial::ScreenTargets::Registration kFormationTutorialTargets([] {
    Field<UIFormation>(AlarmPosition::UIFormation_Start, [](UIFormation& f) { return f.Btn_Start.get(); });
    Field<UIFormation>(AlarmPosition::UITicket_Formation, [](UIFormation& f) { return f.obj_ChargeTicket.get(); });
    Field<UIFormation>(AlarmPosition::UIFormation_AutoEquip, [](UIFormation& f) { return f.obj_BtnAutoEquip.get(); });
    Field<UIFormation>(AlarmPosition::UIFormation_MakeTeam, [](UIFormation& f) { return f.btn_MakeTeam.get(); });
    Field<UIFormation>(AlarmPosition::UIFormation_MakeTeamCancel, [](UIFormation& f) { return f.btn_CancelSaveTeam.get(); });
    Field<UIFormation>(AlarmPosition::UIFormation_TeamSave, [](UIFormation& f) { return f.btn_SaveTeam.get(); });
    Field<UIFormation>(AlarmPosition::UIFormation_SkillCenter, [](UIFormation& f) { return f.centerObjSkill.get(); });
    Field<UIFormation>(AlarmPosition::UIFormation_FormationCenter, [](UIFormation& f) { return f.centerObj.get(); });
    Field<UIFormation>(AlarmPosition::UIFormation_MyTeam, [](UIFormation& f) { return f.tr_MyTeamCenter.get(); });
    Field<UIFormation>(AlarmPosition::UIFormation_EnemyTeam, [](UIFormation& f) { return f.tr_EnemyTeamCenter.get(); });
    Field<UIFormation>(AlarmPosition::UIFormation_WinCondition, [](UIFormation& f) { return f.obj_Chapter.get(); });
    Field<UIFormation>(AlarmPosition::UIFormation_SkillSymbolFirst,
                       [](UIFormation& f) { return TutorialFunc::ShownRow(f.toggleSet_Symbol.get(), 0); });
    TutorialFunc::RegisterTarget(AlarmPosition::UIFormation_SkillSymbolToggle, &SymbolToggle);
    // The toggle goes on and the deck's spell set follows it, whatever the team editing state.
    TutorialFunc::RegisterAction(AlarmPosition::UIFormation_SkillSymbolToggle, [](int32_t index) {
        if (UIFormation* f = Formation(); f && SymbolToggle(index)) f->OnClick_Toggle(index);
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIFormation_Unit, [](int32_t index) -> engine::GameObject* {
        UIFormation* f = Formation();
        return f ? TutorialFunc::ShownRow(f->grid_Ch.get(), index) : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIFormation_MySlot_ConfirmGachaChar, [](int32_t) { return ConfirmedUnitSlot(); });
    TutorialFunc::RegisterTarget(AlarmPosition::UIMayhem_Formation, [](int32_t) -> engine::GameObject* {
        UIFormationMayhem* m = Tutorial::ScreenTargets::Open<UIFormationMayhem>();
        return m ? m->board.get() : nullptr;
    });
});

}  // namespace
}  // namespace formation_tutorial_targets
