#include "roads/ConsoleRoad.h"

#include <string>

#include "battle/client/GameLogic_Client.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/scene/BattleScene.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "roads/kit/RoadKit.h"
#include "data/CData.h"
#include "devtools/Shell.h"
#include "battle/client/TestMode.h"
#include "core/TovGameOption.h"

namespace RoadKit {

namespace {

// A line typed into the development options' shell field and run, as the developer does; the
// console queues it and runs it at its next per-frame step.
void Type(const std::string& line) {
    TovGameOption* option = TovGameOption::Inst();
    if (!option) return Say("console-road: no development options");
    option->Shellline = line;
    option->ShellCom();
}

bool InBattleZone() {
    StageManager* stage = Managers::CurrentStage();
    return stage && stage->CurrentSceneType() == EUtil::SceneType::BattleZone && !stage->IsSceneLoading();
}

// The living units' HP, the player's first, as the board holds them.
std::string UnitsHp(BattleClient::GameLogic_Client& c) {
    std::string out;
    if (!c.BattleInfoDirect) return out;
    for (BattleCommon::TeamIndex team : {BattleCommon::TeamIndex::First, BattleCommon::TeamIndex::Second})
        for (BattleCommon::BattleUnitInfo* u : c.BattleInfoDirect->GetUnits(team))
            if (u && u->CurrentInfo && !u->IsDie())
                out += (out.empty() ? "" : " ") + std::to_string(u->CurrentInfo->Stat().HP());
    return out;
}

}  // namespace

// From the lobby: the AI formation switch turned off and on again, a client battle against the
// first story stage's AI started by "b", its units set to 1 HP by "hp" and the AI's points shown
// by "showCP", the battle played out on auto, its result closed and back in the lobby.
HeadlessScript::Script ConsoleRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "console-road";
    static bool typedOff, typedOn, typedBattle, typedHp, reportedHp;
    typedOff = typedOn = typedBattle = typedHp = reportedHp = false;
    const auto lobbyFirst = [] { return InLobbyWithoutBattle(); };
    auto off = StepWhen("console: aiFormTest 2", [lobbyFirst] { return lobbyFirst() && !typedOff; }, [] {
        typedOff = true;
        Type("aiFormTest 2");
    });
    auto on = StepWhen(
        "console: aiFormTest 1", [lobbyFirst] { return lobbyFirst() && typedOff && !typedOn && !CData::G_AIForMationDataUse; },
        [] {
            typedOn = true;
            Say("console-road: the AI formation data is off");
            Type("aiFormTest 1");
        });
    auto battle = StepWhen(
        "console: b 1010001",
        [lobbyFirst] { return lobbyFirst() && typedOn && CData::G_AIForMationDataUse && !typedBattle; },
        [] {
            typedBattle = true;
            Type("b 1010001");
        });
    auto hp = StepWhen(
        "console: hp 1 and showCP 1",
        [] {
            BattleClient::GameLogic_Client* c = RunningBattle();
            return InBattleZone() && c && c->IsGameStart && !c->IsGameEnd() && !typedHp;
        },
        [] {
            typedHp = true;
            Type("hp 1");
            Type("showCP 1");
        });
    auto report = StepWhen(
        "console: the board after hp 1",
        [] {
            BattleClient::GameLogic_Client* c = RunningBattle();
            return typedHp && !reportedHp && c && !c->ActionController().IsCurrentCommand() &&
                   c->ActionController().Count() == 0;
        },
        [] {
            reportedHp = true;
            if (BattleClient::GameLogic_Client* c = RunningBattle())
                Say("console-road: living units' HP " + UnitsHp(*c) + "; AI trace " +
                    (TestMode::AiCommandLog ? "on" : "off"));
        });
    auto [autoButton, autoOn] = AutoBattleRules();
    autoOn.when = [when = autoOn.when] { return reportedHp && when(); };
    // A client battle may offer no auto button: the AI then plays the player's side.
    autoOn.act = [] {
        BattleClient::GameLogic_Client* c = RunningBattle();
        if (c) c->SetFullAuto(!c->EnableFullAutonButtonOn(), false);
    };
    autoButton.targets.clear();
    autoButton.target = [] { return reportedHp ? std::string("AutoOffBtn") : std::string(); };
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    s.rules.insert(s.rules.end(), {off, on, battle, hp, report, autoButton, autoOn, exit});
    s.goal = [] { return InLobby() && BattleScene::BattleSceneRoot::FinishedBattles() >= 1; };
    s.goalText = "back in the lobby after the console's client battle";
    s.goalReport = [] { return LobbyReport(); };
    return s;
}

}  // namespace RoadKit
