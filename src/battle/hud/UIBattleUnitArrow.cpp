/*
 * Turns a unit's attack skill into the set of arrows lit around it. Make builds the eight arrow
 * nodes hidden; SetUnitModel follows the unit to its skill group's row and passes the row's range
 * and direction mask to SetArrows. SetArrows goes through all eight slots on each call, so no
 * arrow stays lit from an earlier mask.
 */
#include "battle/hud/UIBattleUnitArrow.h"

#include "battle/rules/BattleTables.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/SkillModels.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UI.h"

UIBattleUnitArrow* UIBattleUnitArrow::Make(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::UITools::AddChild(&parent, "Obj_Arrow");
    auto* arrows = root->AddComponent<UIBattleUnitArrow>();
    for (int32_t i = 0; i < 8; ++i) {
        arrows->attackArrows[i] = engine::ui::UITools::AddChild(root, "Arrow" + std::to_string(i));
        arrows->attackArrows[i]->AddComponent<engine::ui::UITexture>();
        arrows->attackArrows[i]->SetActive(false);
    }
    return arrows;
}

// Range 2 is tested first, so the test for less than 3 catches 1 and below, and 3 and above take
// the third picture. Range 2 for an enemy gives "Arrow_02_Enemy".
std::string UIBattleUnitArrow::TextureName(int32_t range, bool myTeam) {
    const std::string base = range == 2 ? "Arrow_02" : range < 3 ? "Arrow_01" : "Arrow_03";
    return myTeam ? base : base + "_Enemy";
}

void UIBattleUnitArrow::SetUnitModel(const BattleCommon::BattleUnitInfo* unit, bool myTeam) {
    _targetUnit = unit;
    const BattleCommon::UnitCommonInfo* info = unit ? unit->CurrentInfo.get() : nullptr;
    const BattleCommon::SkillCommonData* skill = info && info->Attack ? info->Attack->Skill.get() : nullptr;
    const BattleCommon::SkillAbStateGroupData* row =
        skill && skill->groupCommonData ? skill->groupCommonData->GetData(1) : nullptr;
    // A missing link anywhere in the chain leaves the row null; the arrows then keep their last
    // state.
    if (!row) {
        Debug::Log("<color=red>SetUnitModel SkillAbStateGroupID => " +
                       std::to_string(skill && skill->groupCommonData ? skill->groupCommonData->groupID : 0) +
                       "</color>", DLogType::Log);
        return;
    }
    SetArrows(row->Range, row->AttackDirection, myTeam);
}

void UIBattleUnitArrow::SetArrows(int32_t range, int32_t attackDirection, bool myTeam) {
    const std::string texture = TextureName(range, myTeam);
    for (int32_t bit = 0; bit < 8; ++bit) {
        // Mask 5 has bits 0 and 2 set: the own team lights arrows 2 and 4, an enemy arrows 6 and
        // 0. A fixed shift modulo 8 reaches each arrow exactly once.
        const int32_t index = ArrowIndex(bit, myTeam);
        engine::GameObject* arrow = attackArrows[index];
        const bool on = (attackDirection >> bit) & 1;
        if (arrow && arrow->activeSelf() != on) arrow->SetActive(on);
        arrowTextures[index] = on ? texture : std::string();
        // The picture of category "image"; a missing one leaves the arrow's texture as it was.
        if (on && arrow)
            if (auto* widget = arrow->GetComponent<engine::ui::UITexture>())
                if (engine::TexturePtr tex = UI::LoadTexture("image", texture)) widget->mainTexture = std::move(tex);
    }
}
