/*
 * Builds a script that extends the guest login with rules for watching arena replays: a record
 * whose file is gone is tried first, then a good record is played three times and left a different
 * way each time. Each rule pairs a condition on the screen and the shared progress state with a
 * touch or a step, and steps and touch hooks advance that state, which opens the next rule. The
 * small readers above the script find screens, rows and buttons and give a null pointer or an
 * empty string while something is not showing, so conditions can ask them at any moment. The order
 * of play therefore lives in the state's flags and phases, while the place of a rule in the list
 * matters where a shared rule would take the same popup.
 */
#include "roads/ReplayRoad.h"

#include <string>
#include <vector>

#include "battle/client/GameLogic_Total.h"
#include "battle/hud/UIBattlePause.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "roads/kit/RoadKit.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "screens/arena/ArenaHub.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/arena/UIArena_High.h"
#include "screens/battle_result/UIReplayResult.h"
#include "screens/formation/UIFormation.h"
#include "state/ArenaOpponents.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINetworkPopup.h"
#include "ui/framework/UIScrollView3.h"

namespace RoadKit {

namespace {

// Progress of one run. The flags turn true roughly in the order rowSeen, goneRefused, played with
// inReplay, leftEarly, backEarly, resultSeen, backInArena, arenaClosed. Only played and inReplay
// are taken back, once, so that the same rules can start the second replay.
struct ReplayRoadState {
    bool rowSeen = false;
    bool goneRefused = false;
    // Stays true after the second replay starts, which keeps the hub, tab and first play rules
    // quiet for the rest of the road.
    bool played = false;
    bool inReplay = false;
    bool leftEarly = false;  // the first replay was ended from its pause panel
    bool backEarly = false;  // and its result's exit reopened the arena
    bool resultSeen = false;
    int32_t exitPhase = 0;  // the second replay's exit: 1 its question shows, 2 answered no
    bool backInArena = false;
    // The third replay, stopped at the bar's exit: 1 it plays, 2 its question shows, 3 answered yes,
    // 4 its result shows, 5 back in the arena.
    int32_t stopPhase = 0;
    bool arenaClosed = false;
};
// One instance for the whole process: the rules' lambdas capture nothing of it and come here
// instead. Two of these scripts cannot keep separate progress, since building another one resets
// it.
ReplayRoadState& ReplayRoadNow() {
    static ReplayRoadState s;
    return s;
}

UIArena_High* ReplayArena() {
    return UIArena_High::GetActive() ? UIArena_High::GetInst() : nullptr;
}

// Without managers or a stage manager the answer is false, so a negated call also holds while
// there is no stage at all. The rules that wait to be out of the battle therefore ask for the
// arena window as well.
bool ReplayStageIs(EUtil::SceneType type) {
    StageManager* stage = Managers::I() ? Managers::I()->StageMgr() : nullptr;
    return stage && stage->CurrentSceneType() == type;
}

bool BestRecordsShown() {
    UIArena_High* w = ReplayArena();
    // Tab 1 is the one the Tab_Best touch leads to. At least two records are asked for because the
    // road needs the one named gone-1 and another that plays.
    return w && !MessageOpen() && !UIFormation::GetActive() && w->_curTabIndex == 1 && w->_replayDatas.size() >= 2;
}

// The play button of the shown record row holding the record named so; empty while it is not shown.
std::string ReplayPlayButtonOf(const std::string& replayName) {
    UIArena_High* w = ReplayArena();
    UIScrollView3* list = w ? w->list_Records.get() : nullptr;
    if (!list) return {};
    for (UIListItem_ArenaRecord* row : list->gameObject()->GetComponentsInChildren<UIListItem_ArenaRecord>()) {
        // Rows are matched by the record they hold, not by position, and a row without data is
        // passed over.
        if (!row->_data || row->_data->ReplayName != replayName) continue;
        engine::Transform* t = row->transform()->Find("btn_Play");
        // The button must be active with all its parents. A matching row whose button is hidden
        // ends the search with an empty path, and the calling rule waits.
        if (!t || !t->gameObject()->activeInHierarchy()) return {};
        std::vector<std::string> names;
        // From the screen's own object, whose name is unique among the showing objects.
        for (engine::Transform* at = t; at; at = at->parent()) {
            names.push_back(at->gameObject()->name());
            if (at->gameObject() == w->gameObject()) break;
        }
        // The names were gathered from the button upwards, so they are joined backwards: btn_Play,
        // row, list, screen becomes screen/list/row/btn_Play.
        std::string path;
        for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
        return path;
    }
    return {};
}

// "name (guild), N units" of a filled player panel; empty while it shows no one.
std::string PanelText(const ReplayUserInfoComponent* p) {
    // A panel with data but no nickname text yet counts as unfilled; the rules use the empty
    // result to wait until a panel is drawn.
    if (!p || !p->_data || !p->label_NickName || p->label_NickName->text().empty()) return {};
    // Units are the grid's direct children. Without a grid the count is 0, and without a guild
    // label the brackets stay empty, as in "Ann (), 0 units".
    const int32_t units = p->grid_Chs ? p->grid_Chs->transform()->childCount() : 0;
    return p->label_NickName->text() + " (" + (p->label_GuildName ? p->label_GuildName->text() : std::string()) +
           "), " + std::to_string(units) + " units";
}

// "left against right" of the first shown record row whose two panels show their players.
std::string RecordRowPlayers() {
    UIArena_High* w = ReplayArena();
    UIScrollView3* list = w ? w->list_Records.get() : nullptr;
    if (!list) return {};
    for (UIListItem_ArenaRecord* row : list->gameObject()->GetComponentsInChildren<UIListItem_ArenaRecord>()) {
        if (!row->gameObject()->activeInHierarchy()) continue;
        const std::string left = PanelText(row->comLeft.get()), right = PanelText(row->comRight.get());
        if (!left.empty() && !right.empty()) return left + " against " + right;
    }
    return {};
}

// The first record in list order not named gone-1. The name is looked up afresh by both the
// condition and the touch, so no record pointer is held while the arena closes and reopens between
// replays.
std::string GoodReplayName() {
    UIArena_High* w = ReplayArena();
    if (!w) return {};
    for (const auto& r : w->_replayDatas)
        if (r && r->ReplayName != "gone-1") return r->ReplayName;
    return {};
}

}  // namespace

HeadlessScript::Script ReplayRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "replay-road";
    // Clears what an earlier run left; with arenaClosed still true the lobby rule would not open
    // the hub.
    ReplayRoadNow() = {};
    // Ahead of the shared message rule, which closes the notice in the same look.
    s.rules.insert(s.rules.begin(), StepWhen("replay: the missing file's notice", [] {
        // The notice is recognised by its localized text, so another message in the same popup
        // does not pass for the missing file. Once goneRefused is set the rule is spent.
        return !ReplayRoadNow().goneRefused && UINetworkPopup::GetActive() &&
               ScreenTexts("UINetworkPopup").find(qoLocalization::Get("Txt_Replay_NotDownload")) != std::string::npos;
    }, [] {
        ReplayRoadNow().goneRefused = true;
        Say("replay-road: a record whose replay file is gone shows its notice; no battle starts");
    }));
    // After the arena has been closed for good this must stay silent, or the road would enter the
    // hub again instead of ending in the lobby.
    s.rules.push_back(TouchWhen("lobby: PvP hub", [] {
        return InLobbyWithoutBattle() && !UIOutDoor_PVP::GetActive() && !ReplayRoadNow().arenaClosed;
    }, "Btn_OutDoorPVP/UnLock"));
    s.rules.push_back(TouchWhen("PvP hub: premium arena", [] {
        return UIOutDoor_PVP::GetActive() && !ReplayArena() && !MessageOpen() && !ReplayRoadNow().played;
    }, "UIOutDoor_PVP/sv/Row_AdvancedArena/btn_Enter"));
    // Works until a replay has started, and again after the first one, when played is cleared.
    // After the second it no longer switches tabs, so the third play needs the arena to reopen on
    // tab 1.
    s.rules.push_back(TouchWhen("premium arena: best records", [] {
        UIArena_High* w = ReplayArena();
        return w && !MessageOpen() && !ReplayRoadNow().played && w->_curTabIndex != 1;
    }, "UIArena_High/Tab_Best", 2));
    s.rules.push_back(StepWhen("best records: a row shows both players", [] {
        return BestRecordsShown() && !ReplayRoadNow().rowSeen && !RecordRowPlayers().empty();
    }, [] {
        ReplayRoadNow().rowSeen = true;
        Say("replay-road: a record row shows both players: " + RecordRowPlayers());
    }));
    // Waits for rowSeen so that the row is reported before a touch can change the screen.
    s.rules.push_back(TouchWhen("best records: play the record whose file is gone", [] {
        return BestRecordsShown() && ReplayRoadNow().rowSeen && !ReplayRoadNow().goneRefused && !ReplayPlayButtonOf("gone-1").empty();
    }, [] { return ReplayPlayButtonOf("gone-1"); }));
    // Serves the first and the second replay: played is false before each of them. The third has
    // its own rule, gated by stopPhase.
    s.rules.push_back(TouchWhen("best records: play the recorded battle", [] {
        return BestRecordsShown() && ReplayRoadNow().goneRefused && !ReplayRoadNow().played &&
               !ReplayPlayButtonOf(GoodReplayName()).empty();
    }, [] { return ReplayPlayButtonOf(GoodReplayName()); }, 2));
    // inReplay makes this fire once per replay. On the first pass backEarly is false and the line
    // ends at "replayed"; on the second it adds "again".
    s.rules.push_back(StepWhen("replay: the battle plays", [] {
        return ReplayRoadNow().goneRefused && !ReplayRoadNow().inReplay && ReplayStageIs(EUtil::SceneType::BattleZone);
    }, [] {
        ReplayRoadNow().played = true;
        ReplayRoadNow().inReplay = true;
        Say(std::string("replay-road: the recorded battle is replayed") + (ReplayRoadNow().backEarly ? " again" : ""));
    }, 2));
    // The first replay is left from its pause panel once it plays: its result shows at once.
    s.rules.push_back(TouchWhen("replay: pause", [] {
        // The pause button is touched only while the battle runs, between its start and its end,
        // and not while the pause panel or a message is up. leftEarly stays true afterwards, so
        // later replays are not paused.
        const BattleClient::GameLogic_Client* client = BattleClient::GameLogic_Total::CurrentClient();
        return ReplayRoadNow().inReplay && !ReplayRoadNow().leftEarly && client && client->IsGameStart &&
               !client->IsGameEnd() && !BattleClient::UIBattlePause::GetActive() && !MessageOpen();
    }, "UIBattle/UIBattleOption/Buttons/btn_Pause"));
    s.rules.push_back(TouchWhen("replay pause: end the replay", [] {
        return ReplayRoadNow().inReplay && !ReplayRoadNow().leftEarly && BattleClient::UIBattlePause::GetActive();
    }, "UIBattlePause/Btn_ReplayQuit"));
    s.rules.push_back(StepWhen("replay: ended early, its result", [] {
        return ReplayRoadNow().inReplay && !ReplayRoadNow().leftEarly && UIReplayResult::GetActive() &&
               !BattleClient::UIBattlePause::GetActive();
    }, [] {
        ReplayRoadNow().leftEarly = true;
        // Whether the battle logic is still held is only reported; the road goes on either way.
        Say(std::string("replay-road: the pause's replay end shows the replay's result; the battle ") +
            (BattleClient::GameLogic_Total::Current() ? "is still held" : "is torn down"));
    }));
    // backEarly limits this exit to the first replay's result; the later results have exit rules
    // of their own.
    s.rules.push_back(TouchWhen("replay result: exit the ended replay", [] {
        return ReplayRoadNow().leftEarly && !ReplayRoadNow().backEarly && UIReplayResult::GetActive();
    }, "UIReplayResult/btn_Exit"));
    s.rules.push_back(StepWhen("replay: back in the premium arena to play it again", [] {
        // Leaving the battle stage comes first: were inReplay cleared while it is still current,
        // the rule that notices a playing battle would match at once and count a second replay
        // that has not begun.
        return ReplayRoadNow().leftEarly && !ReplayRoadNow().backEarly && !ReplayStageIs(EUtil::SceneType::BattleZone) &&
               ReplayArena() && !MessageOpen();
    }, [] {
        ReplayRoadNow().backEarly = true;
        ReplayRoadNow().played = ReplayRoadNow().inReplay = false;
        Say("replay-road: the ended replay's exit reopens the premium arena");
    }));
    // The second replay's exit button asks whether to end the replay: answered no, it plays on
    // to its result.
    HeadlessScript::Rule exitTouch{"replay: exit", {"UIBattle/UIBattleOption/Buttons/btn_Exit", "UIBattle/UIBattleOption/Buttons/btn_Exit_Arena"}, 1};
    // The rule lists two button paths, and one gate covers both. exitPhase 0 allows the question
    // to be raised once: the touch moves it to 1, the answer to 2, and the replay then runs on
    // undisturbed.
    exitTouch.gate = [](std::string_view) {
        const BattleClient::GameLogic_Client* client = BattleClient::GameLogic_Total::CurrentClient();
        return ReplayRoadNow().backEarly && ReplayRoadNow().inReplay && ReplayRoadNow().exitPhase == 0 && client &&
               client->IsGameStart && !client->IsGameEnd() && !BattleClient::UIBattlePause::GetActive() && !MessageOpen();
    };
    s.rules.push_back(exitTouch);
    // Ahead of the shared question rule, which would answer yes.
    s.rules.insert(s.rules.begin(), TouchWhen("replay exit's question: no", [] {
        // Phase 1 ties the answer to the exit's own question; without it every common popup on the
        // road would be answered no.
        return ReplayRoadNow().exitPhase == 1 && UICommonPopup::GetActive();
    }, "UICommonPopup/twoConfirm/btn_No"));
    // The earlier hook is copied into the new one and runs first, so the guest login's own
    // handling is kept. Rules are recognised by their exact names: renaming one without changing
    // it here leaves its phase standing still.
    s.beforeClick = [before = s.beforeClick](const std::string& rule) {
        if (before) before(rule);
        if (rule == "replay: exit") ReplayRoadNow().exitPhase = 1;
        if (rule == "replay exit's question: no") {
            ReplayRoadNow().exitPhase = 2;
            Say("replay-road: the replay's exit question answered no: the replay plays on");
        }
    };
    // The result counts once both player panels show their side.
    s.rules.push_back(StepWhen("replay: its result", [] {
        UIReplayResult* r = UIReplayResult::GetActive() ? UIReplayResult::GetInst() : nullptr;
        // A panel's text is empty until its player is filled in, so the result is neither reported
        // nor left half drawn.
        return ReplayRoadNow().backEarly && ReplayRoadNow().inReplay && r && !PanelText(r->com_left.get()).empty() &&
               !PanelText(r->com_right.get()).empty();
    }, [] {
        ReplayRoadNow().resultSeen = true;
        UIReplayResult* r = UIReplayResult::GetInst();
        Say("replay-road: the replay result shows both players: " + PanelText(r->com_left.get()) + " against " +
            PanelText(r->com_right.get()));
    }));
    s.rules.push_back(TouchWhen("replay result: exit", [] { return ReplayRoadNow().resultSeen && UIReplayResult::GetActive(); },
                                "UIReplayResult/btn_Exit"));
    s.rules.push_back(StepWhen("replay: back in the premium arena", [] {
        // The arena has to be showing and the battle stage gone before backInArena opens the third
        // replay.
        return ReplayRoadNow().resultSeen && !ReplayStageIs(EUtil::SceneType::BattleZone) && ReplayArena() && !MessageOpen();
    }, [] {
        ReplayRoadNow().backInArena = true;
        Say("replay-road: the replay's exit reopens the premium arena");
    }));
    // The third replay is stopped at the bar's exit: its question answered yes shows its result at once.
    s.rules.push_back(TouchWhen("best records: play the recorded battle once more", [] {
        return ReplayRoadNow().backInArena && ReplayRoadNow().stopPhase == 0 && BestRecordsShown() &&
               !ReplayPlayButtonOf(GoodReplayName()).empty();
    }, [] { return ReplayPlayButtonOf(GoodReplayName()); }));
    // inReplay is still true from the second replay, so the general rule for a playing battle does
    // not fire here; this one moves stopPhase from 0 to 1.
    s.rules.push_back(StepWhen("replay: the third replay plays", [] {
        return ReplayRoadNow().backInArena && ReplayRoadNow().stopPhase == 0 && ReplayStageIs(EUtil::SceneType::BattleZone);
    }, [] {
        ReplayRoadNow().stopPhase = 1;
        Say("replay-road: the recorded battle is replayed a third time");
    }));
    HeadlessScript::Rule stopTouch{"replay: exit to stop watching", {"UIBattle/UIBattleOption/Buttons/btn_Exit", "UIBattle/UIBattleOption/Buttons/btn_Exit_Arena"}, 1};
    stopTouch.gate = [](std::string_view) {
        const BattleClient::GameLogic_Client* client = BattleClient::GameLogic_Total::CurrentClient();
        // Phase 1 holds from the start of the third replay until its exit is touched, which keeps
        // this rule apart from the second replay's, though both press the same buttons.
        return ReplayRoadNow().stopPhase == 1 && client && client->IsGameStart && !client->IsGameEnd() &&
               !BattleClient::UIBattlePause::GetActive() && !MessageOpen();
    };
    s.rules.push_back(stopTouch);
    // Inserted at the front after the "no" rule, so it is looked at before it and before the
    // shared question rule. stopPhase 2 marks the third replay's question, as exitPhase 1 marks
    // the second's.
    s.rules.insert(s.rules.begin(), TouchWhen("replay exit's question: yes", [] {
        return ReplayRoadNow().stopPhase == 2 && UICommonPopup::GetActive();
    }, "UICommonPopup/twoConfirm/btn_Ok"));
    // Wraps the hook set above, so a touch passes through the guest login's hook, then the second
    // replay's, then this one. Replacing instead of wrapping would freeze exitPhase.
    s.beforeClick = [before = s.beforeClick](const std::string& rule) {
        if (before) before(rule);
        if (rule == "replay: exit to stop watching") ReplayRoadNow().stopPhase = 2;
        if (rule == "replay exit's question: yes") ReplayRoadNow().stopPhase = 3;
    };
    // Stopped so, the replay leaves for the lobby, which reopens the premium arena; a result shown
    // on the way is read and left.
    s.rules.push_back(StepWhen("replay: stopped at its exit, a result", [] {
        return ReplayRoadNow().stopPhase == 3 && UIReplayResult::GetActive() && !MessageOpen();
    }, [] {
        // Phase 4 records that a result was shown, which opens its exit rule and selects the
        // wording of the closing report.
        ReplayRoadNow().stopPhase = 4;
        Say("replay-road: the stopped replay shows its result first");
    }));
    s.rules.push_back(TouchWhen("replay result: exit the stopped replay", [] {
        return ReplayRoadNow().stopPhase == 4 && UIReplayResult::GetActive();
    }, "UIReplayResult/btn_Exit"));
    s.rules.push_back(StepWhen("replay: stopped at its exit, back in the premium arena", [] {
        const int32_t phase = ReplayRoadNow().stopPhase;
        // Both ways back are accepted: phase 3 when the arena reopens directly, phase 4 when a
        // result came first. The result window must be gone in either case.
        return (phase == 3 || phase == 4) && !UIReplayResult::GetActive() &&
               !ReplayStageIs(EUtil::SceneType::BattleZone) && ReplayArena() && !MessageOpen();
    }, [] {
        Say(std::string("replay-road: the exit's question answered yes stops the replay: the premium arena reopens") +
            (ReplayRoadNow().stopPhase == 3 ? " at once, with no result" : " after its result") + "; the battle " +
            (BattleClient::GameLogic_Total::Current() ? "is still held" : "is torn down"));
        // Set last, because the report above still reads the phase to tell "at once, with no
        // result" (3) from "after its result" (4).
        ReplayRoadNow().stopPhase = 5;
    }));
    s.rules.push_back(TouchWhen("premium arena: close", [] {
        return ReplayRoadNow().stopPhase == 5 && ReplayArena() && !MessageOpen();
    }, "UIArena_High/btn_Exit"));
    // arenaClosed follows the window really being gone, not the touch on its exit button. It then
    // lets the hub be closed and allows the goal to be met.
    s.rules.push_back(StepWhen("premium arena: closed", [] { return ReplayRoadNow().stopPhase == 5 && !ReplayArena(); },
                               [] { ReplayRoadNow().arenaClosed = true; }));
    s.rules.push_back(TouchWhen("PvP hub: close", [] {
        return ReplayRoadNow().arenaClosed && UIOutDoor_PVP::GetActive() && !MessageOpen();
    }, "UIOutDoor_PVP/btn_Exit"));
    // The replayed battle counts as a finished battle: the lobby alone is the way back.
    s.goal = [] { return ReplayRoadNow().arenaClosed && !UIOutDoor_PVP::GetActive() && InLobby(); };
    s.goalText = "back in the lobby after a replay and its result";
    return s;
}

}  // namespace RoadKit
