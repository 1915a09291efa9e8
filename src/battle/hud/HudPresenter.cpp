/*
 * Turns the battle's named steps into calls on the HUD's panels. Hud looks a name up in kSteps and
 * runs its function with the detail, a short text whose form depends on the step; names in
 * kHudQuietSteps are accepted without action, and an unknown name is logged and kept. Panels are
 * reached through their registered instances, and most steps pass over a missing one. What is
 * drawn comes from BattleInfoClient, the animated copy, while pressed cards are looked up in
 * BattleInfoDirect, which can be ahead of it. Cards, action points, tutorials and the battle's end
 * have methods of their own.
 */
#include "battle/hud/HudPresenter.h"

#include <array>
#include <charconv>
#include <vector>
#include <string>
#include <utility>

#include "battle/client/GameLogic_Client.h"
#include "battle/client/InGameOption.h"
#include "engine/GameObject.h"
#include "data/ConfigDataBase.h"
#include "data/qoLocalization.h"
#include "battle/board/BattleSceneBg.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/UIAutoBattle.h"
#include "battle/hud/UIBattleActing.h"
#include "battle/hud/UIBattleCardSkill.h"
#include "battle/hud/UnitSkillCutIns.h"
#include "battle/hud/UIBattleEnemyLeader.h"
#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UIBattleOption_Acting.h"
#include "battle/hud/UIBattlePause.h"
#include "battle/hud/UIBattleStart.h"
#include "battle/hud/UIBattleTimeGage.h"
#include "battle/hud/UIBattleTurn.h"
#include "battle/hud/UIBattleLog.h"
#include "state/StageFlow.h"
#include "battle/hud/UIGuide.h"
#include "battle/hud/UIPVPStat.h"
#include "battle/hud/UIRaid_Enter_Direction.h"
#include "battle/hud/UISelectedChar.h"
#include "base/CsFormat.h"
#include "battle/hud/UIBattleCutScene.h"
#include "battle/hud/UIPhaseExplain.h"
#include "battle/hud/UI_Battle.h"
#include "battle/hud/UIBlock_Info.h"
#include "battle/hud/UISkill_Info.h"
#include "battle/hud/UIUnit_Info.h"
#include "battle/rules/BattleMessage.h"
#include "battle/rules/SkillModels.h"
#include "net/ContentRequests.h"
#include "net/SocketHooks.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "core/CFunc.h"
#include "core/CFunc_SceneAnchors.h"
#include "diagnostics/Debug.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "tutorial/TutorialController.h"

using engine::GameObject;
using BattleCommon::TeamIndex;

namespace BattleClient {

namespace {

// Reads the number at the start of the text and ignores what follows it: "12 mine" gives 12 and
// "12.7" gives 12. Empty text, text without a leading number, a leading plus sign or a number too
// large for 32 bits gives the fallback.
int32_t ToInt(std::string_view text, int32_t fallback = 0) {
    int32_t value = fallback;
    const auto* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, value).ec != std::errc()) return fallback;
    return value;
}

// The whole numbers of a detail, separated by blanks.
std::vector<int32_t> Ints(std::string_view text) {
    // "1 9 2" gives {1, 9, 2}. Two blanks in a row put a 0 between the numbers, a blank at the end
    // adds nothing, and an empty detail gives an empty list, which callers must check by size.
    std::vector<int32_t> out;
    while (!text.empty()) {
        const size_t blank = text.find(' ');
        out.push_back(ToInt(text.substr(0, blank)));
        if (blank == std::string_view::npos) break;
        text.remove_prefix(blank + 1);
    }
    return out;
}

// The senders use both spellings for the player's side; other text, the empty one included, means
// not the player's.
bool Mine(std::string_view detail) {
    return detail == "mine" || detail == "true";
}

// The action-point gauge is reached through the options bar, so without a registered bar there is
// no gauge either.
UIBattleOption_Acting* Acting() {
    UIBattleOption* bar = UIBattleOption::GetInst();
    return bar ? bar->Acting.get() : nullptr;
}

template <class F>
void WithBar(F&& f) {
    // With no bar registered the function is not run and the step is dropped; nothing is queued
    // for a bar that appears later.
    if (UIBattleOption* bar = UIBattleOption::GetInst()) f(*bar);
}

template <class F>
void WithActing(F&& f) {
    if (UIBattleOption_Acting* acting = Acting()) f(*acting);
}

// The turn counter at a turn change, read from the animated copy.
void MyTurnChange(bool myTurn, bool reconnect) {
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    const BattleCommon::BattleInfo* info = client ? client->BattleInfoClient.get() : nullptr;
    // Without battle info the counter falls back to turn 1 of phase 1.
    const int32_t phase = info ? info->CurrentPhase() : 1;
    const int32_t phaseTurn = info ? info->GetCurrentPhaseTurn() : 1;
    // The first turn of a fresh battle is told apart from a return to a running one: turn 1 gives
    // true, but the same turn shown after a reconnect gives false, as does missing battle data.
    const bool first = !reconnect && info && info->Data && info->Data->CurrentTurn <= 1;
    WithBar([&](UIBattleOption& bar) { bar.MyTurnChange(myTurn, phaseTurn, phase, first); });
}

// The opening banner: shown by the game-start command with both teams of the animated copy.
void ShowStartBanner() {
    UI_Battle* root = UI_Battle::GetInst();
    UIBattleStart* banner = root ? root->UIBattleStartPanel.get() : nullptr;
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    // Everything the banner needs is tested before it is activated, so a missing piece leaves it
    // hidden instead of shown empty.
    if (!banner || !client || !client->BattleInfoClient || !client->Total().StartInfo()) return;
    banner->gameObject()->SetActive(true);
    // Copies the unit pointers into a list of const pointers; the units themselves still belong to
    // the animated copy.
    auto team = [&](TeamIndex side) {
        std::vector<const BattleCommon::BattleUnitInfo*> units;
        for (const auto* u : client->BattleInfoClient->GetUnits(side)) units.push_back(u);
        return units;
    };
    const TeamIndex mine = client->MyTeamIndex();
    banner->Initialize(*client->Total().StartInfo(), mine, team(mine),
                       team(BattleCommon::GameLogic_Common::GetReverseTeamIndex(mine)));
}

// A unit-skill cut-in of the side; none is made while the pause panel is shown.
template <class Panel>
void UnitCutIn(std::string_view detail) {
    // The detail is a unit's id, looked up in the animated copy. Without that unit or its current
    // state no cut-in starts.
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    const BattleCommon::BattleUnitInfo* unit =
        client && client->BattleInfoClient ? client->BattleInfoClient->GetUnitInfo(ToInt(detail)) : nullptr;
    if (!unit || !unit->CurrentInfo) return;
    Panel* panel = Panel::GetInst();
    // The pause screen holds back just the making of a panel: one that is already registered is
    // used even while the pause is shown.
    if (!panel && !UIBattlePause::GetActive()) panel = Panel::Inst();
    if (!panel) return;
    const auto& skill = unit->CurrentInfo->UnitSkill;
    // A unit without a unit skill still starts the cut-in, with a null skill.
    panel->UnitSkill_Start(skill ? skill->Skill.get() : nullptr, *unit);
}

// "<a> <b> <c>" as three numbers (missing ones 0).
std::array<int32_t, 3> Three(std::string_view d) {
    // Unlike Ints this skips runs of blanks and always yields three values: "3  1" gives 3, 1, 0,
    // where Ints would put a 0 between the two.
    std::array<int32_t, 3> out{0, 0, 0};
    std::size_t at = 0;
    for (int32_t& v : out) {
        while (at < d.size() && d[at] == ' ') ++at;
        std::size_t end = d.find(' ', at);
        // The last number has no blank after it, so it ends with the text. Past the end the piece
        // is empty and ToInt makes it 0.
        if (end == std::string_view::npos) end = d.size();
        v = ToInt(d.substr(at, end - at));
        at = end;
    }
    return out;
}

void PhaseExplain(std::string_view d) {
    UIPhaseExplain* banner = UIPhaseExplain::GetInst();
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    const BattleCommon::BattleInfo* info = client ? client->BattleInfoClient.get() : nullptr;
    if (!banner || !info) return;
    // The detail may name the phase; an empty or unreadable one means the current phase. The turn
    // limit passed on belongs to the named phase, but the turn number is that of the current one.
    const int32_t phase = ToInt(d, info->CurrentPhase());
    banner->Show(phase, info->GetPhaseMaxTurn(phase), info->GetCurrentPhaseTurn());
}

void AutoBattleInit() {
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    if (!client || !client->BattleInfoClient) return;
    // The panel is asked for before it is fetched, so a panel made on demand exists by the time it
    // is given its units.
    UIAutoBattle::SetActive(true);
    if (UIAutoBattle* panel = UIAutoBattle::Inst()) {
        const TeamIndex mine = client->MyTeamIndex();
        // The order of the two lists matters: the player's units first, then those of the other
        // side.
        panel->Initialize(client->BattleInfoClient->GetUnits(mine),
                          client->BattleInfoClient->GetUnits(BattleCommon::GameLogic_Common::GetReverseTeamIndex(mine)));
    }
}

// The selected-unit panel for a unit of the animated copy (0 or an unknown id: none).
const BattleCommon::BattleUnitInfo* UnitC(std::string_view d) {
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    // An empty or unreadable detail is looked up as id 0. The result points into the animated
    // copy, so it must not be kept beyond that copy's life.
    return client && client->BattleInfoClient ? client->BattleInfoClient->GetUnitInfo(ToInt(d)) : nullptr;
}

void WithGuide(bool stop) {
    UI_Battle* root = UI_Battle::GetInst();
    if (UIGuide* guide = root ? root->UIGuidePanel.get() : nullptr) guide->SetStop(stop);
}

// A card of the immediate copy by origin id (the touches name cards as they stand now).
const BattleCommon::CardSkillInfo* HudCardByOrigin(int32_t originID) {
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    return client && client->BattleInfoDirect ? client->BattleInfoDirect->GetCardSkillInfo(originID) : nullptr;
}

// The unit card: "false" hides it, a unit's origin id opens it for that unit.
void HudUnitInfo(std::string_view d) {
    // An empty detail hides the card as "false" does. An id that finds no unit does neither: a
    // card already open stays as it is.
    if (d == "false" || d.empty()) {
        UIUnit_Info::SetActive(false, nullptr, true);
        return;
    }
    if (const BattleCommon::BattleUnitInfo* unit = UnitC(d)) UIUnit_Info::SetActive(true, unit, true);
}

// The skill panel of a pressed card: "<card origin id> mine|enemy".
void HudSkillInfo(std::string_view d) {
    const std::size_t space = d.find(' ');
    // Without a blank, find gives npos and substr takes the whole text, so a bare id works too.
    const BattleCommon::CardSkillInfo* card = HudCardByOrigin(ToInt(d.substr(0, space)));
    if (!card || !card->Skill) return;
    // A missing side counts as the player's: "12" and "12 mine" both give true, and just "12
    // enemy" gives false.
    const bool mine = space == std::string_view::npos || d.substr(space + 1) != "enemy";
    UISkill_Info::SetActive(true, card->Skill.get(), mine, true);
}

// "all off", or "<card origin id> on|off".
void HudCardEffect(std::string_view d) {
    UIBattleCardSkill* hand = UIBattleCardSkill::GetInst();
    if (!hand) return;
    // Tested before the parsing, since "all" is no number and would be read as card 0.
    if (d == "all off") return hand->SkillEffectOnOff(0, false, true);
    const std::size_t space = d.find(' ');
    // "12 on" turns the effect of card 12 on; "12 off" and a bare "12" turn it off.
    hand->SkillEffectOnOff(ToInt(d.substr(0, space)), space != std::string_view::npos && d.substr(space + 1) == "on",
                           false);
}

// The turn's refresh, "<action points>": the cards the points cannot pay lock; when the side to
// move has nothing left to do, the turn-end button's hint hand points at it on the player's own
// settled turn, and once points are back a shown hint goes.
void HudAfterTurn(std::string_view d) {
    const int32_t points = ToInt(d);
    // The card locks are set before the client and the bar are looked for, so they follow the
    // points even when the hint cannot be handled.
    if (UIBattleCardSkill* hand = UIBattleCardSkill::GetInst()) hand->SetSkillLocks(points);
    GameLogic_Total* total = GameLogic_Total::Current();
    GameLogic_Client* client = total ? total->Client() : nullptr;
    UIBattleOption* bar = UIBattleOption::GetInst();
    if (!client || !bar) return;
    if (!client->IsTurnEndState(true)) {
        // While moves remain, a shown hint is taken away once there is at least 1 point. At 0
        // points it is left as it is.
        if (points >= 1 && bar->IsActiveTurnEndHand()) bar->SetActiveTurnEndHand(false);
        return;
    }
    const auto* direct = client->BattleInfoDirect ? client->BattleInfoDirect->Data.get() : nullptr;
    const auto* shown = client->BattleInfoClient ? client->BattleInfoClient->Data.get() : nullptr;
    // The first tutorial may show the hint; the other tutorials keep it away.
    const bool otherTutorial = total->Setup().IsTutorial && !total->Setup().IsFirstTutorial;
    // Equal turn numbers in both copies mean that the screen has caught up: if the rules are at
    // turn 6 while turn 5 still plays, no hint appears. It is also withheld at the game's end,
    // under full auto play, with the bar hidden and once the turn is being ended.
    if (client->IsMyTurnC() && !client->IsGameEnd() && direct && shown && direct->CurrentTurn == shown->CurrentTurn &&
        bar->gameObject()->activeInHierarchy() && !bar->bEndTurn && !client->IsFullAuto() && !otherTutorial)
        bar->SetActiveTurnEndHand(true);
}

// The card cut-in of the card command being played (the side to move used it).
void HudCardCutIn(std::string_view) {
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    const auto& cmd = client ? client->ActionController().CurrentCommand : nullptr;
    // The cast gives null when the command being played is of another kind, and then no cut-in is
    // shown.
    auto card = cmd ? std::dynamic_pointer_cast<BattleCommon::Action_UseCardSkill>(cmd->Action) : nullptr;
    if (!card || !card->useSkill || !client->BattleInfoClient || !client->BattleInfoClient->Data) return;
    // Stricter than the unit cut-ins: while the pause is shown, an existing panel is not used
    // either.
    if (UIBattlePause::GetActive()) return;
    UIBattleCutScene* cut = UIBattleCutScene::GetInst();
    if (!cut) {
        UIBattleCutScene::SetActive(true);
        // Looked up again because SetActive returns nothing; the result can still be null, hence
        // the test that follows.
        cut = UIBattleCutScene::GetInst();
    }
    // The side comes from the animated copy's current team, so it fits the move on the screen even
    // when the rules are already a turn further.
    if (cut) cut->UserSkill_Start(*card->useSkill, client->BattleInfoClient->Data->CurrentTeamIndex, true);
}

// "<show type> <row seq>" as the emoticon controller writes it.
template <class F>
void HudEmoticon(std::string_view d, F&& show) {
    const std::size_t space = d.find(' ');
    // "1 12" gives show type 1 and row 12. Without a blank the row is unknown and nothing is
    // shown.
    if (space == std::string_view::npos) return;
    show(static_cast<BattleEmoticonShowType>(ToInt(d.substr(0, space))), ToInt(d.substr(space + 1)));
}

void HudReplayResult(std::string_view) { BattleContentHooks::Screen("UIReplayResult.InitUI"); }

using StepFn = void (*)(std::string_view detail);

// Binds a step's name to its function. run is a plain function pointer, so the lambdas of the
// table cannot capture; what they need must come from the detail or from a registered instance.
struct Step {
    std::string_view name;
    StepFn run;
};

// Names are matched exactly, and the first match from the top runs. "MyTurnChange" and
// "UIBattleOption.MyTurnChange" are two steps: the first passes reconnect as true, the second as
// false.
const Step kSteps[] = {
    // The running tutorial's waits on the battle.
    {"WaitAction_Set_BattleStart",
     [](std::string_view) { Tutorial::TutorialController::NextWaitSequence(Tutorial::WaitAction::Set_BattleStart); }},
    {"WaitAction_Battle_A_LastUnit_Destroy",
     [](std::string_view) {
         Tutorial::TutorialController::NextWaitSequence(Tutorial::WaitAction::Battle_A_LastUnit_Destroy);
     }},
    {"TutorialAction_BattleSceneStart",
     [](std::string_view) {
         // The current group is told of the scene start first, if a tutorial with a group exists;
         // the controller's wait on the same event is told after it.
         if (Tutorial::TutorialController* c = Tutorial::TutorialController::Existing(); c && c->CurrentTutorialGroup)
             c->CurrentTutorialGroup->NextSequence(Tutorial::TutorialAction::BattleSceneStart);
         Tutorial::TutorialController::NextWaitSequence(Tutorial::WaitAction::BattleSceneStart);
     }},
    {"Acting.Init", [](std::string_view) { WithActing([](UIBattleOption_Acting& a) { a.Init(); }); }},
    // A leader state takes a side's action points away: "team start count" locks count slots
    // down from start; "team count" lets that many locks go from the top.
    {"Acting.SetLockPoint_T",
     [](std::string_view d) {
         const std::vector<int32_t> v = Ints(d);
         // A detail with fewer numbers is dropped whole, because a guessed start or count would
         // lock the wrong slots. "1 9 2" means team 1, start 9, count 2.
         if (v.size() < 3) return;
         const auto team = static_cast<TeamIndex>(v[0]);
         WithActing([&](UIBattleOption_Acting& a) { a.SetLockPoint_T(team, v[1], v[2]); });
         // The separate action-point panel is kept in step with the bar's gauge, but just while it
         // is shown. GetActive being true also means that an instance is registered, so GetInst
         // needs no test of its own.
         if (UIBattleActing::GetActive()) UIBattleActing::GetInst()->SetLockPoint_T(team, v[1], v[2]);
     }},
    {"Acting.ResetLockPoint_T",
     [](std::string_view d) {
         const std::vector<int32_t> v = Ints(d);
         // Two numbers are enough here, team and count, as the locks go from the top and need no
         // start.
         if (v.size() < 2) return;
         const auto team = static_cast<TeamIndex>(v[0]);
         WithActing([&](UIBattleOption_Acting& a) { a.ResetLockPoint_T(team, v[1]); });
         if (UIBattleActing::GetActive()) UIBattleActing::GetInst()->ResetLockPoint_T(team, v[1]);
     }},
    {"PlayMoveSound",
     [](std::string_view) { WithActing([](UIBattleOption_Acting& a) { a.PlayUnitMoveSound(); }); }},
    {"ResetTimerEffect",
     [](std::string_view) { WithActing([](UIBattleOption_Acting& a) { a.ResetTimerEffect(); }); }},
    {"ShowFirstTimerEffect",
     [](std::string_view d) {
         // The time is read as a whole number and then made a float, so a fraction in the detail
         // is cut off.
         WithActing([d](UIBattleOption_Acting& a) { a.ShowFirstTimerEffect(static_cast<float>(ToInt(d))); });
     }},
    {"SetSyncTime",
     [](std::string_view d) {
         WithActing([d](UIBattleOption_Acting& a) {
             // The second argument hands the gauge's present total back to it, so the detail sets
             // the first value alone.
             a.SetSyncTime(static_cast<float>(ToInt(d)), a.totalTimerEffectTime);
         });
     }},
    {"UIBattleOption.SetAutoInit",
     [](std::string_view d) { WithBar([d](UIBattleOption& b) { b.SetAutoInit(d == "true"); }); }},
    {"UIBattleOption.ChipMainInit",
     [](std::string_view) { WithBar([](UIBattleOption& b) { b.ChipMainInit(); }); }},
    {"UIBattleOption.MyTurnChange", [](std::string_view d) { MyTurnChange(Mine(d), false); }},
    {"MyTurnChange", [](std::string_view d) { MyTurnChange(Mine(d), true); }},
    {"UIBattleOption.TurnChange",
     [](std::string_view d) { WithBar([d](UIBattleOption& b) { b.TurnChange(Mine(d)); }); }},
    {"UIBattleOption.OnTouchCamera",
     [](std::string_view d) { WithBar([d](UIBattleOption& b) { b.OnTouchCamera(d == "true"); }); }},
    {"SetTurnEndSync",
     [](std::string_view d) { WithBar([d](UIBattleOption& b) { b.SetTurnEndSync(Mine(d)); }); }},
    {"SetPhaseEffect",
     [](std::string_view d) { WithBar([d](UIBattleOption& b) { b.ChangePhase(ToInt(d, 1)); }); }},
    // The map's magnetic-field warning blocks, on or off ("true"/"false").
    {"BattleSceneBg.SetPhaseEffect",
     [](std::string_view d) {
         engine::GameObject* node = CFunc::Scene.BattleBG.get();
         // The warning belongs to the map's background node, not to a HUD panel. A scene without
         // that node or component leaves the step without effect.
         auto* bg = node ? node->GetComponent<Board::BattleSceneBg>() : nullptr;
         // A turn change within the same half-turn asks again: the running warning goes on.
         if (!bg || bg->PhaseWarningShown() == (d == "true")) return;
         const GameLogic_Total* total = GameLogic_Total::Current();
         // -1 marks a configuration that is not loaded. The test below accepts 0 and up, so a
         // configured 0 counts as a real value.
         const float limit = ConfigDataBase::HasInstance()
                                 ? ConfigDataBase::I().GetConfigData("STAGE_NOT_APPLY_MAGNETIC_FIELD")
                                 : -1.0f;
         // Without the configured value the field's own first stage holds.
         const float stage = limit >= 0.0f ? limit : static_cast<float>(BattleCommon::GameLogic_Common::MagneticFieldStartAiID);
         bg->SetPhaseEffect(d == "true", total ? total->StartInfo().get() : nullptr, stage, GameLogic_Total::ScuffleTest);
         // The log reads the state back from the background, so it tells what is shown and not
         // what was asked for.
         Debug::Log(std::string("magnetic field warning ") + (bg->PhaseWarningShown() ? "shown" : "not shown"), DLogType::Log);
     }},
    {"RefreshPVEInfo",
     [](std::string_view d) {
         GameLogic_Client* client = GameLogic_Total::CurrentClient();
         // Without a running battle the bar is refreshed as for phase 1. The detail goes on
         // unparsed, since the bar reads it itself.
         const int32_t phase =
             client && client->BattleInfoClient ? client->BattleInfoClient->CurrentPhase() : 1;
         WithBar([d, phase](UIBattleOption& b) { b.RefreshPVEInfo(d, phase); });
     }},
    {"EndTurn_OnTime",
     // The controller sends the turn end itself; the bar only takes the ended look.
     [](std::string_view) {
         WithBar([](UIBattleOption& b) {
             b.SetTurnEnding();
             b.SetActiveTurnProgress(true);
         });
     }},
    {"SetSkillLocks",
     [](std::string_view d) {
         if (UIBattleCardSkill* hand = UIBattleCardSkill::GetInst()) hand->SetSkillLocks(ToInt(d));
     }},
    {"DoAfterTurnUI", HudAfterTurn},
    {"SkillLockOnOff",
     [](std::string_view) {
         if (UIBattleCardSkill* hand = UIBattleCardSkill::GetInst()) hand->SkillLockOnOff(0, true, true);
     }},
    {"ResetBattleUI",
     [](std::string_view) {
         // The same call as the detail "all off" of the card effect step makes.
         if (UIBattleCardSkill* hand = UIBattleCardSkill::GetInst()) hand->SkillEffectOnOff(0, false, true);
     }},
    {"UIBattleStart.Initialize", [](std::string_view) { ShowStartBanner(); }},
    {"UIBattleStart.Hide", [](std::string_view) { UIBattleStart::SetActive(false); }},
    {"BossSkillSetCom", [](std::string_view) { WithBar([](UIBattleOption& b) { b.SetBossSkills(); }); }},
    {"SetNoSpellArenaEnable",
     [](std::string_view d) {
         if (UIBattleCardSkill* hand = UIBattleCardSkill::GetInst()) hand->SetNoSpellArenaEnable(d == "true");
     }},
    {"UIGuide.SetStop", [](std::string_view d) { WithGuide(d == "true"); }},
    // The device vibrates as the player's setting allows: "true" for the usual time, or a time
    // in milliseconds.
    {"IngameVibrate",
     [](std::string_view d) {
         if (d == "true") return CFunc::IngameVibrate(true);
         // A time must be a whole number above 0: "300" vibrates with 300, while "0", "-5" and
         // "false" do nothing.
         if (const auto ms = base::CsFormat::ParseInt32(std::string(d)); ms && *ms > 0) CFunc::IngameVibrate(true, *ms);
     }},
    {"UIBattleCutScene_Mine.UnitSkill_Start",
     [](std::string_view d) { UnitCutIn<UIBattleCutScene_Mine>(d); }},
    {"UIBattleCutScene_Enemy.UnitSkill_Start",
     [](std::string_view d) { UnitCutIn<UIBattleCutScene_Enemy>(d); }},
    {"UIBattleCutScene.DestroyUnitCutIns",
     [](std::string_view) {
         // Both sides are closed without asking which of them played.
         UIBattleCutScene_Mine::SetActive(false);
         UIBattleCutScene_Enemy::SetActive(false);
     }},
    {"UIBattleTurn.SetTurnInfo",
     [](std::string_view d) {
         // "4 2 1" calls ShowTurn(4, 2, 1); numbers left out arrive as 0.
         const auto n = Three(d);
         if (UIBattleTurn* banner = UIBattleTurn::GetInst()) banner->ShowTurn(n[0], n[1], n[2]);
     }},
    {"UIBattleTurn.Hide", [](std::string_view) { UIBattleTurn::SetActive(false); }},
    {"UIPhaseExplain.SetTurnInfo", [](std::string_view d) { PhaseExplain(d); }},
    {"UIPhaseExplain.Hide", [](std::string_view) { UIPhaseExplain::SetActive(false); }},
    {"UIBattleEnemyLeader",
     [](std::string_view d) {
         // The panel is activated before it is looked up, so there is an instance to mark. A
         // detail other than "first-attack" passes false and so sets the mark as well.
         UIBattleEnemyLeader::SetActive(true);
         if (UIBattleEnemyLeader* leader = UIBattleEnemyLeader::GetInst())
             leader->SetFirstAttack(d == "first-attack");
     }},
    {"SetMultiPlayerState",
     [](std::string_view d) {
         // "Play" is the one state told apart; every other detail sets None.
         if (UIBattleEnemyLeader* leader = UIBattleEnemyLeader::GetInst())
             leader->SetMultiPlayerState(d == "Play" ? MultiPlayPlayerStatus::Play : MultiPlayPlayerStatus::None);
     }},
    {"SetEmoticonBtnEnable",
     [](std::string_view) {
         // The setting concerns both sides, so the opponent's panel and the player's button on the
         // bar are refreshed together.
         if (UIBattleEnemyLeader* leader = UIBattleEnemyLeader::GetInst()) leader->SetEnemyEmoticonState();
         WithBar([](UIBattleOption& b) { b.SetEmoticonBtnEnable(); });
     }},
    {"UIAutoBattle.Initialize", [](std::string_view) { AutoBattleInit(); }},
    {"SetCameraUI",
     [](std::string_view d) {
         WithBar([d](UIBattleOption& b) {
             // Just "45" picks the 45 camera; another detail, even an empty one, falls to
             // Camera_75.
             b.SetCameraUI(d == "45" ? IngameMainCameraType::Camera_45 : IngameMainCameraType::Camera_75);
         });
     }},
    {"SetUnitAutoUI",
     [](std::string_view d) {
         // Uses GetInst, not Inst, so switching the display does not itself ask for a panel to be
         // made.
         if (UIAutoBattle* panel = UIAutoBattle::GetInst()) panel->SetActiveObject(d == "true");
     }},
    // The end's presentation plays at the battle's normal speed.
    {"DefaultTimeScale",
     [](std::string_view) { engine::Time::set_timeScale(TovInGameOption::Get().DefaultTimeScale); }},
    {"UIPVPStat.OnProc",
     [](std::string_view) {
         UI_Battle* root = UI_Battle::GetInst();
         if (UIPVPStat* stat = root ? root->UIPVPStatPanel.get() : nullptr) stat->Play();
     }},
    {"UIBattleCutScene.DestroyChild",
     [](std::string_view) {
         if (UIBattleCutScene* cut = UIBattleCutScene::GetInst()) cut->DestroyChild();
     }},
    {"UISelectedChar.Initialize",
     [](std::string_view d) {
         if (UISelectedChar* panel = UISelectedChar::GetInst()) panel->Initialize(UnitC(d));
     }},
    {"UISelectedChar.InitializeDefault",
     [](std::string_view d) {
         // An empty detail keeps the unit the panel already has and merely returns it to its
         // default view. A "0" is not empty: it is looked up as an id.
         if (UISelectedChar* panel = UISelectedChar::GetInst())
             panel->InitializeDefault(d.empty() ? panel->SelectedUnit() : UnitC(d));
     }},
    {"UISelectedChar.Disable",
     [](std::string_view) {
         if (UISelectedChar* panel = UISelectedChar::GetInst()) panel->Disable();
     }},
    {"UISelectedChar.DisableIfShown",
     [](std::string_view d) {
         UISelectedChar* panel = UISelectedChar::GetInst();
         const BattleCommon::BattleUnitInfo* shown = panel ? panel->SelectedUnit() : nullptr;
         const BattleCommon::BattleUnitInfo* unit = UnitC(d);
         // Closes the panel just when it shows the named unit, so news about one unit does not
         // shut the panel the player has open for another. Units are compared by OriginID rather
         // than by address.
         if (shown && unit && shown->OriginID == unit->OriginID) panel->Disable();
     }},
    {"UIRaid_Enter_Direction.MammonOn", [](std::string_view) { UIRaid_Enter_Direction::MammonOn(); }},
    {"UIRaid_Enter_Direction.Close", [](std::string_view) { UIRaid_Enter_Direction::SetActive(false); }},
    {"UIOff", [](std::string_view) { UI_Battle::UIOff(); }},
    {"TutoStartUIOff", [](std::string_view) { UI_Battle::TutoStartUIOff(); }},
    // The client-only test battle ends under a notice; its OK tears the battle down and queues
    // the way back to the lobby.
    {"Test Battle",
     [](std::string_view) {
         UICommonPopup::SetActive(
             true,
             [] {
                 // The stage is looked up when OK is pressed and not when the notice opens, since
                 // it may be gone by then. The battle is cleared before the way to the lobby is
                 // queued.
                 if (StageFlow* stage = StageFlow::Current()) stage->ClearGameLogic();
                 SocketHooks::QueueGoToLobbyBattle();
             },
             nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, "Test Battle", EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
     }},
    {"UIUnit_Info.SetActive", HudUnitInfo},
    {"UISkill_Info.SetActive", HudSkillInfo},
    {"UISkill_Info.SetActiveFalse",
     [](std::string_view) {
         if (UISkill_Info* panel = UISkill_Info::GetInst()) panel->SetActiveFalse();
     }},
    {"UIBlock_Info", [](std::string_view) { UIBlock_Info::SetActive(false, 0, "", ""); }},
    {"UIBattleCardSkill.SelectIndex",
     [](std::string_view d) {
         // The fallback is -1 instead of the usual 0, so an empty or unreadable detail does not
         // pass for index 0.
         if (UIBattleCardSkill* hand = UIBattleCardSkill::GetInst()) hand->SelectIndex = ToInt(d, -1);
     }},
    {"UIBattleCardSkill.SkillEffectOnOff", HudCardEffect},
    {"UIBattleCardSkill.PlaySound",
     [](std::string_view d) {
         if (UIBattleCardSkill* hand = UIBattleCardSkill::GetInst()) hand->PlaySound(d);
     }},
    {"UIBattleCardSkill.OnClickCardTestOff",
     [](std::string_view) {
         if (UIBattleCardSkill* hand = UIBattleCardSkill::GetInst()) hand->OnClickCardTestOff();
     }},
    {"UIBattleOption_Acting.SetUseActingPoint_Off",
     [](std::string_view) { WithActing([](UIBattleOption_Acting& acting) { acting.SetUseActingPoint_Off(); }); }},
    {"UIBattleCutScene.UserSkill_Start", HudCardCutIn},
    {"UIBattleOption.ShowMyEmoticon",
     [](std::string_view d) {
         WithBar([d](UIBattleOption& b) {
             // HudEmoticon calls the lambda before it returns, so capturing the bar by reference
             // is sound here.
             HudEmoticon(d, [&b](BattleEmoticonShowType type, int32_t seq) { b.ShowMyEmoticon(type, seq); });
         });
     }},
    {"UIBattleEnemyLeader.ShowEnemyEmoticon",
     [](std::string_view d) {
         if (UIBattleEnemyLeader* leader = UIBattleEnemyLeader::GetInst())
             HudEmoticon(d, [leader](BattleEmoticonShowType type, int32_t seq) { leader->ShowEnemyEmoticon(type, seq); });
     }},
    {"UIReplayResult.InitUI", HudReplayResult},
    // Before the battle's first panels: the log panel stands ready with its log closed, the turn
    // banner (which opens at a turn change only) without its backdrop, and the scene flow stops
    // waiting for the battle.
    {"BeforeLoad",
     [](std::string_view) {
         if (UIBattleLog* log = UIBattleLog::GetInst()) {
             // The log's object must be active before its log is closed: the panel itself stays
             // ready and just the log part is shut.
             if (GameObject* go = log->gameObject(); go && !go->activeSelf()) go->SetActive(true);
             UIBattleLog::SetBattleLogActive(false);
         }
         UIBattleTurn::SetActive(true);
         // The banner is activated first, then its backdrop is hidden on the registered instance.
         if (UIBattleTurn* turn = UIBattleTurn::GetInst(); turn && turn->back) turn->back->SetActive(false);
         if (StageFlow* stage = StageFlow::Current()) stage->BattleSceneLoading = false;
     }},
};

// Steps with no HUD panel, each for its reason; every other unknown step is logged.
struct HudQuietStep {
    // A step that is accepted without action. The reason is data and not just a note: StepNames
    // reads it.
    std::string_view name;
    std::string_view why;
};
// Searched after kSteps, so a name entered in both tables would run its function and its entry
// here would have no effect.
const HudQuietStep kHudQuietSteps[] = {
    // The board acts on these (BoardPresenter::BoardStep).
    {"InitMap", "board"},
    {"tUITag", "board"},
    {"LastDragCancel", "board"},
    {"UnitDragDrop.LastDragRelease", "board"},
    {"ResetBlocks", "board"},
    {"ResetUnitColor", "board"},
    {"ResetBattleSkillUnitUI", "board"},
    {"DrawAttackLine", "board"},
    {"ResetAttackLine", "board"},
    {"SetUnitSkillActive", "board"},
    {"ActivateUnits", "board"},
    {"UpdateStateLabelCurrent", "board"},
    {"GameEnd_RemoveAbStateAll", "board"},
    {"AllUnitBoxAble", "board"},
    // The board's battle log takes the detail when the attack or group is written.
    {"SetAddAdditionalLog", "board log"},
    // An aborted battle's notice is the end command's own.
    {"AbortProc", "the end command closes an aborted battle"},
};

}  // namespace

// Tries the scene's own HUD first and makes one from the template when that fails. A presenter is
// returned in either case, even with a null HUD object.
std::unique_ptr<HudPresenter> HudPresenter::Create(SceneLinks links) {
    SceneUI::CreateUIHUD_Battle();
    GameObject* hud = CFunc::Scene.UIHUD.get();
    // The name is tested as well as the pointer, because the scene's HUD slot can hold a HUD other
    // than the battle's.
    if (!hud || hud->name() != "HUD_Battle") {
        // No UI root in this scene: the HUD stands at the top of the scene.
        const std::string resolved = UIFrameworkHooks::ResolveTemplate("ui", "HUD_Battle");
        // An empty result means that the template was not found; Instantiate is then not called
        // and the HUD stays null.
        hud = resolved.empty() ? nullptr : engine::Object::Instantiate(resolved);
        if (hud) hud->set_name("HUD_Battle");
    }
    return std::make_unique<HudPresenter>(hud, std::move(links));
}

HudPresenter::HudPresenter(GameObject* hud, SceneLinks links) : hud_(hud), links_(std::move(links)) {}

HudPresenter::~HudPresenter() = default;

void HudPresenter::Toast(std::string_view text) {
    // The rules name their refusals by text key; texts already made up pass as they are.
    UINotice_Popup::SetActive(true, TextStore::Has(text) ? qoLocalization::Get(text) : std::string(text));
}

// An empty text goes to the notice, while a real one opens a popup of the YES type. No callbacks
// are passed, so the answer starts nothing here.
void HudPresenter::ContentAfter(std::string_view text) {
    if (text.empty()) {
        UINotice_Popup::SetActive(true, "");
        return;
    }
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES, text,
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void HudPresenter::ShowSelectTargets(const BattleCommon::Action_UIShowTarget&) {}

// Each side's cards go straight to the panel that draws them. No copy is kept, so a panel
// registered later does not get this change from here.
void HudPresenter::CardsChanged(const std::vector<BattleCommon::CardSkillInfo*>& mine,
                                const std::vector<BattleCommon::CardSkillInfo*>& enemy) {
    if (UIBattleCardSkill* hand = UIBattleCardSkill::GetInst()) hand->SetSkill(mine);
    if (UIBattleEnemyLeader* leader = UIBattleEnemyLeader::GetInst()) leader->SetSkill(enemy);
}

// True while either side's cards are still being dealt. A missing panel counts as finished, so a
// caller waiting for false is not held up by it.
bool HudPresenter::CardsDealing() const {
    const UIBattleCardSkill* hand = UIBattleCardSkill::GetInst();
    const UIBattleEnemyLeader* leader = UIBattleEnemyLeader::GetInst();
    return (hand && hand->Dealing()) || (leader && leader->Dealing());
}

void HudPresenter::ActionPoints(int32_t points, TeamIndex team, int32_t turn, bool fly, int32_t useSkillUnitID) {
    // The bar's gauge also takes the fly flag and the unit whose skill used the points; the
    // separate panel below gets neither and is updated just while shown.
    WithActing([&](UIBattleOption_Acting& a) { a.SetActing_T(points, team, false, turn, fly, useSkillUnitID); });
    if (UIBattleActing::GetActive()) UIBattleActing::GetInst()->SetActing_T(points, team, false, turn);
}

void HudPresenter::Hud(std::string_view step, std::string_view detail) {
    // A plain search from the top of the table. The function runs at once and the detail is a
    // view, so a function that keeps the text has to copy it.
    for (const Step& s : kSteps) {
        if (s.name == step) {
            s.run(detail);
            return;
        }
    }
    for (const HudQuietStep& q : kHudQuietSteps)
        if (q.name == step) return;
    Debug::LogWarning("[HudPresenter] unknown HUD step \"" + std::string(step) + "\"");
    // Kept by name after the warning. A step that arrives twice is stored twice, as duplicates are
    // not filtered.
    unhandled_.emplace_back(step);
}

void HudPresenter::StartTutorial(int32_t tutorialID) {
    // The link is optional. A scene that set none gets a logged error with the tutorial's id, and
    // the battle goes on.
    if (links_.onTutorial)
        links_.onTutorial(tutorialID);
    else
        Debug::LogError("StartTutorial: no tutorial in this scene, id " + std::to_string(tutorialID));
}

void HudPresenter::BattleComplete(const StageCompleteView& result) {
    // The HUD is switched off before the result is handed on, so its panels do not stand over a
    // result screen. This happens even when no link is set.
    UI_Battle::AllOff();
    if (links_.onComplete)
        links_.onComplete(result);
    else
        Debug::LogError("BattleComplete: the scene has no result screen");
}

// The names are views of the literals in the two static tables, so the list stays valid after the
// presenter is gone.
std::vector<std::string_view> HudPresenter::StepNames() {
    std::vector<std::string_view> names;
    for (const Step& s : kSteps) names.push_back(s.name);
    // The quiet steps are taken too (by the board, or on purpose by nothing), but for the
    // tutorial's: those wait for the tutorial controller.
    for (const HudQuietStep& q : kHudQuietSteps)
        if (q.why != "tutorial") names.push_back(q.name);
    return names;
}

}  // namespace BattleClient
