// CFunc's ways into the running real-time battle: its manager, the manager's world-raid stage and
// the battle's HUD. Each keeps the component it found in CFunc::Scene and, once that is gone with
// its scene, searches the loaded scenes again by the object's name; outside a real-time battle
// they give nothing. Main thread only.
#pragma once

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

}  // namespace CFunc
