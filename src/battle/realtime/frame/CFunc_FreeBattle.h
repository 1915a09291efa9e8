// CFunc's ways into the running real-time battle: its manager, the manager's world-raid stage and
// the battle's HUD, and the warm-up of its units' action effects. Each keeps the component it found in CFunc::Scene and, once that is gone with
// its scene, searches the loaded scenes again by the object's name; outside a real-time battle
// they give nothing. Main thread only.
#pragma once

namespace CommonModel {
class SkillCommonData;
}
namespace FreeBattle {
class FreeBattleManager;
class FreeBattleWorldRaidManager;
class UI_FreeBattle;
}  // namespace FreeBattle

namespace CFunc {

// The battle of the scene object "FreeBattleManager"; none before the battle is built.
FreeBattle::FreeBattleManager* GetFMgr();
// That battle's world-raid stage.
FreeBattle::FreeBattleWorldRaidManager* GetFwMgr();
// The HUD root on the object "UI_FreeBattle".
FreeBattle::UI_FreeBattle* GetFreeBattleUI();

// The warm-up of a skill's action effects before the battle uses them: each step's action
// ("action" category; the normal attack's with "_1") is made once with its sub-effects and
// dropped. Steps without an action name, and a skill without steps, load nothing.
void InitPlayTryMemoryAttackAction(const CommonModel::SkillCommonData& skill);
void InitPlayTryMemorySkillAction(const CommonModel::SkillCommonData& skill);

}  // namespace CFunc
