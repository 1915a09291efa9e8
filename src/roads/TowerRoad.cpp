#include "roads/TowerRoad.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "battle/board/BoardPresenter.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/UIBattlePause.h"
#include "battle/realtime/frame/FreeBattleCameras.h"
#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/frame/CFunc_FreeBattle.h"
#include "battle/realtime/hud/UIBmodeGuide.h"
#include "battle/realtime/hud/UIFreeBattleUnitMarks.h"
#include "battle/scene/BattleScene.h"
#include "core/CFunc.h"
#include "enums/SystemEnums.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UIDriver.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/arena/UIArenaRewardPopup.h"
#include "screens/formation/UIFormation.h"
#include "screens/guild/GuildUi.h"
#include "screens/lobby/LobbyNavigation.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/pve/UITower.h"
#include "screens/units/UnitPresentations.h"
#include "state/EventManager.h"
#include "state/qoTables.h"
#include "tutorial/TutorialFunc.h"
#include "ui/framework/UINotice_Popup.h"
#include "state/User.h"
#include "roads/kit/RoadKit.h"

namespace RoadKit {
namespace {
// the infinity tower road

int32_t PlayerTowerFloor() {
    const qoTables* t = Tables();
    return t && t->Userinfo ? t->Userinfo->LastTowerFloor : 0;
}
int32_t& TowerRoadStartFloor() {
    static int32_t floor = 0;
    return floor;
}

}  // namespace

// From the lobby into the infinity tower, the player's floor, its formation and start, the
// real-time battle to its end request, the result screen and back to the lobby.
HeadlessScript::Script TowerRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "tower-road";
    // The outdoor button's content list, then its tower row.
    HeadlessScript::Rule outdoor = TouchWhen("lobby: outdoor", [] {
        return InLobby() && FreeBattle::FreeBattleSceneRoot::SentBattles() == 0 && !UITower::GetActive();
    }, "Btn_OutDoor/UnLock");
    HeadlessScript::Rule enter = TouchWhen("contents: infinity tower", [] {
        return FreeBattle::FreeBattleSceneRoot::SentBattles() == 0 && !UITower::GetActive() && !MessageOpen();
    }, "UIOutside/sv/Row_Tower/obj_Active/btn_Enter");
    BeforeTouch(s, "contents: infinity tower", [] { TowerRoadStartFloor() = PlayerTowerFloor(); });
    // A player whose story has not yet opened the tower finds its row locked.
    s.unavailable = [] {
        if (FreeBattle::FreeBattleSceneRoot::SentBattles() != 0 || UITower::GetActive() ||
            !engine::ui::UIDriver::FindShowing("UIOutside/sv/Row_Tower/obj_Lock"))
            return std::string();
        // The row names the stage that opens it when the story table holds that stage.
        const std::string stage = engine::ui::UIDriver::LabelText("UIOutside/sv/Row_Tower/obj_Lock/label_Lock");
        return "the content list shows the infinity tower locked" + (stage.empty() ? std::string() : " (" + stage + ")");
    };
    HeadlessScript::Rule battle{"tower: battle", {"UITower/btnOK"}, 1};
    HeadlessScript::Rule start{"formation: start", {"UIFormation/Btn_Start"}, 2};
    // The battle's HUD: the speed button, then a pause and its continue.
    // The first floor's guide: two pages in each of its three stages.
    HeadlessScript::Rule guide{"battle: guide next", {"UIBmodeGuide/Btn_Next"}, 6};
    HeadlessScript::Rule speed{"battle: speed", {"UI_FreeBattle/UIBattleOption/obj_Speed/Btn_Speed"}, 1};
    HeadlessScript::Rule pause{"battle: pause", {"UI_FreeBattle/UIBattleOption/Btn_Pause"}, 1};
    HeadlessScript::Rule resume{"battle: continue", {"UIBattlePause/Btn_Continue"}, 2};
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    // The application to the background and back while the battle runs: it waits paused for the
    // player's continue.
    HeadlessScript::Rule away{"battle: to the background and back", {}, 1};
    away.when = [] {
        const FreeBattle::FreeBattleManager* battle = CFunc::GetFMgr();
        return battle && battle->IsGameStart && !battle->Pause &&
               !FreeBattle::UIBmodeGuide::GetActive() && !BattleClient::UIBattlePause::GetActive();
    };
    away.act = [] {
        engine::Runtime::SetPaused(true);
        engine::Runtime::SetPaused(false);
    };
    // A finger dragged over the field once the battle runs: the touch camera turns.
    HeadlessScript::Rule drag{"battle: drag the camera", {}, 1};
    drag.when = [] {
        const FreeBattle::FreeBattleManager* battle = CFunc::GetFMgr();
        return battle && battle->IsGameStart && !battle->Pause &&
               !FreeBattle::UIBmodeGuide::GetActive() && engine::GameObject::Find(FreeBattle::FreeBattleCamera::kObjectName);
    };
    drag.act = [] {
        engine::Input::InjectTouch(7, engine::TouchPhase::Began, {640, 420});
        engine::Input::InjectTouch(7, engine::TouchPhase::Moved, {760, 400});
        engine::Input::InjectTouch(7, engine::TouchPhase::Ended, {760, 400});
    };
    s.rules.insert(s.rules.end(), {outdoor, enter, battle, start, guide, speed, pause, resume, away, drag, RtFightSpeedTouch(), exit});
    // A won floor reopens the tower once the lobby is loaded; a refused end leaves the player in
    // the lobby on the same floor.
    s.goal = [] {
        if (!InLobby() || FreeBattle::FreeBattleSceneRoot::SentBattles() < 1) return false;
        return PlayerTowerFloor() == TowerRoadStartFloor() || (UITower::GetActive() && !MessageOpen());
    };
    s.goalText = "back in the lobby after the tower battle";
    s.goalReport = [] {
        return LobbyReport() + "; tower floor " + std::to_string(PlayerTowerFloor()) +
               (UITower::GetActive() ? "; the tower reopened" : "") + "; unit icons " +
               std::to_string(FreeBattle::UI_Icon_CharRT::IconsMade()) + "; figures shown " +
               std::to_string(FreeBattle::UI_LobbyBattleDamage::FiguresShown()) + "; camera drags " +
               std::to_string(FreeBattle::FreeBattleCamera::Drags()) + "; effect plays " +
               std::to_string(FreeBattle::FreeBattleEffectManager::Plays()) + "; skill step plays " +
               std::to_string(FreeBattle::FreeBattleEffectManager::StepPlays());
    };
    return s;
}

}  // namespace RoadKit
