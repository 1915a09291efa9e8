#include "roads/ConsoleRoad.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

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
#include "devtools/LogServer.h"
#include "engine/device/Http.h"
#include "engine/ui/UIDriver.h"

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

// A call of the console's page to the running console, with the run's token as the page sends
// it; the reply is handed to done on the main thread.
void PageCall(engine::HttpRequest::Method method, const std::string& pathAndQuery,
              std::function<void(const engine::HttpResponse&)> done) {
    LogServer* server = LogServer::Instance();
    if (!server || server->Port() < 0) return Say("console-road: the console does not listen");
    engine::HttpRequest request;
    request.method = method;
    request.url = "http://127.0.0.1:" + std::to_string(server->Port()) + pathAndQuery;
    request.headers.push_back({"X-Console-Token", LogServer::Token()});
    request.timeout = std::chrono::milliseconds(20000);
    engine::Http::Send(std::move(request), std::move(done));
}

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// From the lobby: the AI formation switch turned off (in the options' shell field) and on again
// from the console's page as a developer's browser does (the page loaded, the line run, the
// shell's output and the log fetched over HTTP), a client battle against the
// first story stage's AI started by "b", its units set to 1 HP by "hp" and the AI's points shown
// by "showCP", the battle played out on auto, its "Test Battle" notice answered and back in the lobby.
HeadlessScript::Script ConsoleRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "console-road";
    static bool typedOff, pageAsked, pageLoaded, typedOn, pageRead, typedBattle, typedHp, reportedHp;
    typedOff = pageAsked = pageLoaded = typedOn = pageRead = typedBattle = typedHp = reportedHp = false;
    const auto lobbyFirst = [] { return InLobbyWithoutBattle(); };
    auto off = StepWhen("console: aiFormTest 2", [lobbyFirst] { return lobbyFirst() && !typedOff; }, [] {
        typedOff = true;
        Type("aiFormTest 2");
    });
    auto page = StepWhen(
        "console: the page",
        [lobbyFirst] { return lobbyFirst() && typedOff && !pageAsked && !CData::G_AIForMationDataUse; },
        [] {
            pageAsked = true;
            Say("console-road: the AI formation data is off");
            PageCall(engine::HttpRequest::Method::Get, "/?token=" + LogServer::Token(),
                     [](const engine::HttpResponse& r) {
                         pageLoaded = true;
                         const bool html = Contains(r.body, "/shell/run");
                         Say("console-road: the console's page " + std::to_string(r.status) +
                             (html ? " with its shell" : " without its shell"));
                     });
        });
    auto on = StepWhen(
        "console page: aiFormTest 1", [] { return pageLoaded && !typedOn; },
        [] {
            typedOn = true;
            // The page runs a line on POST; the console queues it for its next per-frame step.
            PageCall(
                engine::HttpRequest::Method::Post,
                "/shell/run?command=" + engine::HttpRequest::UrlEncode("aiFormTest 1"),
                [](const engine::HttpResponse& r) { Say("console-road: run " + std::to_string(r.status)); });
        });
    auto read = StepWhen(
        "console page: output and log", [] { return typedOn && !pageRead && CData::G_AIForMationDataUse; },
        [] {
            pageRead = true;
            PageCall(engine::HttpRequest::Method::Get, "/shell/out", [](const engine::HttpResponse& r) {
                Say(std::string("console-road: the shell output ") +
                    (Contains(r.body, "> aiFormTest 1") ? "echoes the line" : "lacks the line"));
            });
            PageCall(
                engine::HttpRequest::Method::Get, "/console/fetch?last=0", [](const engine::HttpResponse& r) {
                    Say(std::string("console-road: the log fetch ") + (Contains(r.body, "AIForm Test Mode On")
                                                                           ? "holds the switch's line"
                                                                           : "lacks the switch's line"));
                });
        });
    auto battle = StepWhen(
        "console: b 1010001",
        [lobbyFirst] { return lobbyFirst() && pageRead && CData::G_AIForMationDataUse && !typedBattle; },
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
    // The client battle opens no result screen: it ends under its notice, whose OK leads back.
    static bool noticeRead;
    noticeRead = false;
    auto notice = StepWhen(
        "client battle: its notice",
        [] {
            return !noticeRead && InBattleZone() && engine::ui::UIDriver::FindShowing("UICommonPopup/oneConfirm/btn_Ok");
        },
        [] {
            noticeRead = true;
            // As the player reads it: without the label's colour marks.
            std::string text = engine::ui::UIDriver::LabelText(engine::ui::UIDriver::FindShowing("UICommonPopup"), "desc");
            for (size_t at = text.find('['); at != std::string::npos; at = text.find('[', at)) {
                const size_t end = text.find(']', at);
                if (end == std::string::npos) break;
                text.erase(at, end - at + 1);
            }
            Say("console-road: the client battle ends under \"" + text + "\"" +
                (engine::ui::UIDriver::FindShowing("UIBattleResult") ? " over the result screen" : ", no result screen"));
            engine::ui::UIDriver::Click(engine::ui::UIDriver::FindShowing("UICommonPopup/oneConfirm/btn_Ok"));
        });
    s.rules.insert(s.rules.begin(), notice);
    s.rules.insert(s.rules.end(), {off, page, on, read, battle, hp, report, autoButton, autoOn});
    s.goal = [] { return InLobby() && BattleScene::BattleSceneRoot::FinishedBattles() >= 1; };
    s.goalText = "back in the lobby after the console's client battle";
    s.goalReport = [] { return LobbyReport(); };
    return s;
}

}  // namespace RoadKit
