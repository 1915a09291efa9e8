#include "core/roads/WorldRaidRoad.h"

#include <string>

#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/hud/UIFreeBattleUnitMarks.h"
#include "battle/realtime/hud/UIWorldRaid_RT.h"
#include "core/roads/RoadKit.h"
#include "screens/lobby/LobbyNavigation.h"
#include "screens/pve/UIWorldRaid.h"

namespace RoadKit {

// From the lobby's world-raid button into the raid's lobby, its entry, the formation and start,
// the boss battle (the intro skipped, the wall raised once it may be), the "worldRaid:end" with
// the damage, the result screen and back to the lobby.
HeadlessScript::Script WorldRaidRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "world-raid-road";
    HeadlessScript::Rule enter{"lobby: world raid", {"Btn_WorldRaid/UnLock"}, 1};
    enter.when = [] {
        return InLobby() && FreeBattle::FreeBattleSceneRoot::SentBattles() == 0 && !UIWorldRaid::GetActive();
    };
    HeadlessScript::Rule raid{"world raid: enter", {"UIWorldRaid/gEnterBtn"}, 1};
    HeadlessScript::Rule start{"formation: start", {"UIFormation/Btn_Start"}, 2};
    HeadlessScript::Rule skip{"battle: skip the intro", {"UI_FreeBattle/UIWorldRaid_RT/obj_WorldRaidStart/btn_Skip"}, 1};
    // The wall's slot answers only while the boss's pattern lets it be used.
    HeadlessScript::Rule wall{"battle: raise the wall", {}, 1};
    wall.target = [] {
        const FreeBattle::UIWorldRaid_RT* hud = FreeBattle::UIWorldRaid_RT::Live();
        return hud && hud->GimmickUsable(0) ? std::string("UI_FreeBattle/UIWorldRaid_RT/anchor_UseBtns/item_Gimmick_0/btn_Use")
                                            : std::string();
    };
    // The relic's slot answers once its clock has run.
    HeadlessScript::Rule relic{"battle: use the relic", {}, 1};
    relic.target = [] {
        const FreeBattle::UIWorldRaid_RT* hud = FreeBattle::UIWorldRaid_RT::Live();
        if (!hud || hud->item_Relics.empty()) return std::string();
        const FreeBattle::UIListItem_Relic* slot = hud->item_Relics.front().get();
        const bool ready = slot && slot->relicSkill && slot->go_Fx && slot->go_Fx->activeSelf() && !slot->disabled;
        return ready ? std::string("UI_FreeBattle/UIWorldRaid_RT/anchor_UseBtns/item_Relic_0/btn_Relic") : std::string();
    };
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    HeadlessScript::Rule back{"world raid: exit", {}, 1};
    back.target = [] {
        return FreeBattle::FreeBattleSceneRoot::SentBattles() >= 1 && UIWorldRaid::GetActive()
                   ? std::string("UIWorldRaid/btn_Exit")
                   : std::string();
    };
    s.rules.insert(s.rules.end(), {enter, raid, start, skip, wall, relic, exit, back});
    s.goal = [] {
        return InLobby() && FreeBattle::FreeBattleSceneRoot::SentBattles() >= 1 && !UIWorldRaid::GetActive();
    };
    s.goalText = "back in the lobby after the world raid";
    s.goalReport = [] {
        return LobbyReport() + "; world raid walls raised " + std::to_string(FreeBattle::UIWorldRaid_RT::WallsRaised()) +
               "; relics fired " + std::to_string(FreeBattle::UIWorldRaid_RT::RelicsFired()) + "; raiders at the wall " +
               std::to_string(FreeBattle::RtWaypointFollower::Arrivals()) + "; figures shown " +
               std::to_string(FreeBattle::UI_LobbyBattleDamage::FiguresShown());
    };
    return s;
}

}  // namespace RoadKit
