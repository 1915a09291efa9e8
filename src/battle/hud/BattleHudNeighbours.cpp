#include "battle/hud/BattleHudNeighbours.h"

#include "battle/hud/UIBattleCardSkill.h"
#include "battle/hud/UIBattleDamage.h"
#include "battle/hud/UI_Icon_Char.h"
#include "ui/framework/UI.h"

namespace battle_hud {

void WireUiNeighbours() {
    UI::Neighbours& n = UI::neighbours();
    n.unitIconDelete = [](engine::GameObject* icon) {
        if (!icon) return;
        if (UI_Icon_Char* c = icon->GetComponent<UI_Icon_Char>()) c->Delete();
    };
    n.isCanvasUnitInfo = [](engine::GameObject* child) {
        return child && child->GetComponent<UICanvasBattleChInfo>() != nullptr;
    };
    n.battleCardReset = [] {
        if (UIBattleCardSkill::GetActive()) UIBattleCardSkill::GetInst()->ResetSkillCard(0, true);
    };
    n.battleDamageRoot = []() -> engine::GameObject* {
        UIBattleDamage* layer = UIBattleDamage::Instance();
        return layer ? layer->gameObject() : nullptr;
    };
}

}  // namespace battle_hud
