/*
 * Keeps two copies of the battle and moves each arriving action through both. StartAction applies
 * an action's changes to BattleInfoDirect at once and queues a command; the ChangeBattleInfo
 * methods later bring BattleInfoClient, the copy on show, up to date and tell the presenter.
 * Methods ending in C read the shown copy, their namesakes the immediate one, and the two can
 * differ while commands wait. Set-up has to run in order: GameStart makes the queue,
 * InitBattleClient_Step1 builds the immediate state, and InitBattleClient fills it and clones it.
 */
#include "battle/client/GameLogic_Client.h"
#include "battle/client/TestMode.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/client/BattleClock.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/GameLogic_Server.h"
#include "diagnostics/Debug.h"

namespace BattleClient {

using namespace BattleCommon;
namespace GC = BattleCommon::GameLogic_Common;

GameLogic_Client::GameLogic_Client(GameLogic_Total& total) : total_(total) {}

GameLogic_Client::~GameLogic_Client() {
    // The queue exists only once GameStart has run, hence the test. Its commands are dropped while
    // the rest of this object is still alive.
    if (actionController) actionController->DestroyAll();
}

IBattlePresenter& GameLogic_Client::Presenter() {
    return total_.Presenter();
}

bool GameLogic_Client::IsMyTurn() const {
    return BattleInfoDirect && BattleInfoDirect->Data && BattleInfoDirect->Data->CurrentTeamIndex == myTeam_;
}
// Can lag behind IsMyTurn: a turn change reaches the shown copy only through ChangeBattleInfoTurn.
bool GameLogic_Client::IsMyTurnC() const {
    return BattleInfoClient && BattleInfoClient->Data && BattleInfoClient->Data->CurrentTeamIndex == myTeam_;
}
int32_t GameLogic_Client::ActionPoint() const {
    return BattleInfoDirect && BattleInfoDirect->Data ? BattleInfoDirect->Data->CurrentActionPoint : 0;
}
int32_t GameLogic_Client::ActionPointC() const {
    return BattleInfoClient && BattleInfoClient->Data ? BattleInfoClient->Data->CurrentActionPoint : 0;
}
// NoUse stands for "no shown state yet", before InitBattleClient has made the clone.
TeamIndex GameLogic_Client::AnimatedTeamIndex() const {
    return BattleInfoClient && BattleInfoClient->Data ? BattleInfoClient->Data->CurrentTeamIndex
                                                      : TeamIndex::NoUse;
}

namespace {
// The battle is played on the device against the AI (not real-time PvP, a real game mode).
bool IsPve(GameMode mode) {
    return !GC::IsRealTimePvp(mode) && mode != GameMode::None && mode != GameMode::Replay;
}
}  // namespace

bool GameLogic_Client::IsAiPlaying() const {
    if (!IsPve(total_.Mode()) || total_.IsReplay()) return false;
    // In full auto the AI also plays the player's own turns, so this is true for both sides then.
    return isFullAuto || !IsMyTurn();
}
bool GameLogic_Client::IsAiPlayingC() const {
    if (!IsPve(total_.Mode()) || total_.IsReplay()) return false;
    return isFullAuto || !IsMyTurnC();
}

bool GameLogic_Client::DebuffSkillCheck() const {
    // Only a configured value of exactly 1 switches the check on.
    return total_.DataBase().GetConfigData("AI_DEBUFF_SKILL") == 1.0f;
}

bool GameLogic_Client::SingleModeOn() const {
    return TestMode::SingleModeOn;
}

BattleBlockInfo* GameLogic_Client::GetBlockInfo(int32_t id) const {
    return BattleInfoDirect ? BattleInfoDirect->GetBlockInfo(id) : nullptr;
}
BattleBlockInfo* GameLogic_Client::GetBlockInfoC(int32_t id) const {
    return BattleInfoClient ? BattleInfoClient->GetBlockInfo(id) : nullptr;
}
BattleUnitInfo* GameLogic_Client::GetUnitInfo(int32_t originID) const {
    return BattleInfoDirect ? BattleInfoDirect->GetUnitInfo(originID) : nullptr;
}
BattleUnitInfo* GameLogic_Client::GetUnitInfoC(int32_t originID) const {
    return BattleInfoClient ? BattleInfoClient->GetUnitInfo(originID) : nullptr;
}

BattleUnitInfo* GameLogic_Client::GetUnitInfoCByUnitID(int32_t originID) const { return GetUnitInfoC(originID); }

namespace {
// Resolves a target against whichever copy the caller passes. A unit target is looked up by ID; a
// block target gives the first living unit standing there. An empty block, another target kind or
// a missing state gives null, so callers have to test the result.
BattleUnitInfo* TargetUnitOf(const BattleInfo* info, const TargetInfo* target) {
    if (!info || !info->Data || !target) return nullptr;
    if (target->SelectTarget == SelectTargetType::Unit) return info->GetUnitInfo(target->SelectTargetID);
    if (target->SelectTarget == SelectTargetType::Block)
        for (BattleUnitInfo* unit : info->Units())
            if (unit && unit->CurrentInfo && !unit->IsDie() &&
                unit->CurrentInfo->Pos() == target->SelectTargetID)
                return unit;
    return nullptr;
}
}  // namespace

BattleUnitInfo* GameLogic_Client::GetTargetUnit(const TargetInfo* target) const {
    return TargetUnitOf(BattleInfoDirect.get(), target);
}
BattleUnitInfo* GameLogic_Client::GetTargetUnitC(const TargetInfo* target) const {
    return TargetUnitOf(BattleInfoClient.get(), target);
}

int32_t GameLogic_Client::GetReversePosition(int32_t blockID) const {
    // Mirrors the board for the second team, so that each player sees it from their own side. With
    // 40 blocks, block 1 becomes 40 and block 40 becomes 1; applying it twice gives the first ID
    // back. IDs below 1 name no block and pass unchanged.
    if (blockID < 1 || myTeam_ == TeamIndex::First) return blockID;
    return total_.BlockCount() - blockID + 1;
}

bool GameLogic_Client::MyTeamC(int32_t originID) const {
    BattleUnitInfo* unit = GetUnitInfoC(originID);
    // An unknown unit counts as not mine.
    return unit && unit->CurrentInfo && unit->CurrentInfo->TeamIndex == myTeam_;
}

bool GameLogic_Client::IsInputAccepted() const {
    // Both copies must agree that it is the player's turn. The immediate one alone would let input
    // in while the enemy's last moves still play; the shown one alone would let it in after the
    // turn has already passed on.
    if (!IsGameStart || IsGameEnd() || IsGameEndC || !IsMyTurn() || !IsMyTurnC()) return false;
    // SendSelectStatus blocks further input while it is set.
    if (UIController.SendSelectStatus || isFullAuto || total_.IsReplay()) return false;
    const ActionType playing = actionController->CurrentActionType();
    if (playing == ActionType::TurnEnd || playing == ActionType::GameStart ||
        playing == ActionType::SendGameEnd)
        return false;
    // A command still waiting in the queue blocks input as well as one that is playing, so nothing
    // can be ordered behind a turn end that is already on its way.
    return !actionController->ContainsCommand(ActionType::TurnEnd) &&
           !actionController->ContainsCommand(ActionType::SendGameEnd) &&
           !actionController->ContainsCommand(ActionType::Tutorial);
}

// ---- creation ----

void GameLogic_Client::GameStart() {
    Presenter().Hud("BeforeLoad", "");
    // The queue has to exist before any action arrives, since StartAction and InitBattleClient add
    // to it without a test.
    actionController = std::make_unique<GameLogic_Client_ActionController>(*this, total_.Clock());
    // Nothing plays until the scene is ready.
    actionController->CustomStop(true);
}

void GameLogic_Client::InitBattleClient_Step1(const TC_GameStart& start) {
    GameStartInfo& info = *total_.StartInfo();
    // The server names the first user; a player with any other ID is taken as the second team.
    myTeam_ = start.FirstUserID == total_.Setup().MyUserID ? TeamIndex::First : TeamIndex::Second;
    if (BattleUserStartInfo* my = info.My()) my->TeamIndex = myTeam_;
    if (BattleUserStartInfo* enemy = info.Enemy()) enemy->TeamIndex = GC::GetReverseTeamIndex(myTeam_);
    // The teams are written into the start info first because the battle is built from it. It is
    // built from a copy, apart from the info that total_ holds.
    BattleInfoDirect = GC::InitBattleInfo(*GC::CopyStartInfo(info), total_.DataBase());
}

void GameLogic_Client::InitBattleClient(const TC_GameStart& start) {
    const GameStartInfo& info = *total_.StartInfo();
    // Without InitBattleClient_Step1 there is no state to fill, so nothing is set up and no start
    // command is queued.
    if (!BattleInfoDirect) return;
    if (start.Units)
        GC::InitUnitInfo(*start.Units, *BattleInfoDirect, total_.DataBase(), info.AiID, info.GameMode);
    // Runs after the units are filled in, as it reads their positions. For the second team, a unit
    // at position 1 on a 40-block board is handed over with block 40.
    for (BattleUnitInfo* unit : BattleInfoDirect->Units())
        if (unit && unit->CurrentInfo)
            BattleInfoDirect->OnBlock_(unit->OriginID, GetReversePosition(unit->CurrentInfo->Pos()));
    Rule = GameRule{};
    if (total_.Setup().StageRules) Rule.SetRule(info.AiID, *total_.Setup().StageRules);
    // Cloned only once units and blocks are in place, so both copies start out equal. From here on
    // the shown copy changes only as deltas are applied to it.
    BattleInfoClient = BattleInfoDirect->Clone();
    Presenter().Hud("InitMap", std::to_string(GetReversePosition(start.BuffBlockIndex)));
    PointAiAtCurrentState();
    actionController->AddCommand(ActionType::GameStart);
}

void GameLogic_Client::PointAiAtCurrentState() {
    if (!AiController) return;
    // The local rules rebuild their state when they undo a failed request: the AI reads the one
    // that is current now, never the freed one.
    BattleCommon::GameLogic_Server* server = total_.LocalServer();
    // The local rules' own state comes first; the client's immediate state serves when there is no
    // local server or it holds no battle.
    AiController->battleInfo = server && server->HasBattle() ? &server->BattleData() : BattleInfoDirect.get();
}

// ---- arrival of one action ----

void GameLogic_Client::StartAction(const std::shared_ptr<Action>& action) {
    // Applies the action's nested changes in the order they happened and its own final change
    // last, so that BattleInfoDirect ends on the action's final state. Only then is the command
    // queued, which means that rules and input checks already see the result before anything is
    // animated.
    if (!action || !BattleInfoDirect) return;
    GameData& data = *BattleInfoDirect->Data;
    BattleDataBase& db = total_.DataBase();
    if (auto* group = dynamic_cast<Action_SkillGroup*>(action.get())) {
        for (const auto& [seq, effects] : group->SkillGroupEffects)
            for (const auto& effect : effects)
                if (effect) {
                    // Each effect carries its own delta; the group's final one follows further
                    // down.
                    data.SetChangeBattleInfo(effect->FinalGameData.get(), db);
                    SetChangeGameDataFirst(*effect);
                }
    }
    if (auto* turn = dynamic_cast<Action_Turn*>(action.get())) {
        // The turn's opening change goes in before the group and additional actions, whose deltas
        // build on it.
        data.SetChangeBattleInfo(turn->FirstChange.get(), db);
        for (const auto* list : {&turn->TurnGroupAction, &turn->AdditionalAction}) {
            if (!*list) continue;
            for (const auto& sub : **list) {
                if (!sub) continue;
                data.SetChangeBattleInfo(sub->FinalGameData.get(), db);
                // Effects nested in a turn's group only change the data; the presenter hears of
                // the group as a whole, through the call below.
                if (auto* group = dynamic_cast<Action_SkillGroup*>(sub.get()))
                    for (const auto& [seq, effects] : group->SkillGroupEffects)
                        for (const auto& effect : effects)
                            if (effect) data.SetChangeBattleInfo(effect->FinalGameData.get(), db);
                SetChangeGameDataFirst(*sub);
            }
        }
        // Used when the turn has no first change or the table has no row for this half-turn.
        float seconds = 40;
        const auto& table =
            db.Context().ScuffleTest ? db.GetScuffleTestTurnApDatas() : db.GetInitTurnApDatas();
        // Read after the turn's deltas, so it is the new half-turn that picks the row. Row 0
        // belongs to half-turn 0, and the range test keeps a longer battle from reading past the
        // table.
        const int32_t half = data.CurrentHalfTurn();
        if (turn->FirstChange && half >= 0 && half < static_cast<int32_t>(table.size()))
            seconds = static_cast<float>(turn->FirstChange->CurrentTeamIndex == TeamIndex::First
                                             ? table[static_cast<std::size_t>(half)].AttackTurnTime
                                             : table[static_cast<std::size_t>(half)].DefenceTurnTime);
        // The timer is held while its seconds are replaced, then started again.
        total_.BattleTimer(false);
        if (total_.TimeCheck) total_.TimeCheck->OnReset(seconds);
        total_.BattleTimer(true);
    }
    data.SetChangeBattleInfo(action->FinalGameData.get(), db);
    SetChangeGameDataFirst(*action);
    // A target reply has been shown by SetChangeGameDataFirst already and has nothing to play, so
    // it never enters the queue.
    if (action->ActionType != ActionType::ShowTarget) {
        actionController->AddCommand(action);
        if (action->ActionType == ActionType::UpdateGame && total_.IsServerPvP())
            Presenter().Hud("SetTurnEndSync", IsMyTurnC() ? "true" : "false");
    }
    if (action->GameEnd) {
        // Works on a copy, so the result worked out for this player does not alter the action that
        // arrived.
        auto end = std::make_shared<Action_GameEnd>(*action->GameEnd);
        // The result is judged from the player's side: if Second wins and the player is First, it
        // becomes Lose.
        end->GameResult = end->WinTeam == myTeam_ ? GameResult::Win : GameResult::Lose;
        switch (total_.Mode()) {
            case GameMode::RealTimePvP:
            case GameMode::RealTimeAsyncPvP:
            case GameMode::FairArena:
            case GameMode::FairArenaAsync:
            case GameMode::NoSpellArena:
            case GameMode::NoSpellArnea_AI:
            case GameMode::RelationArena:
                // In the modes listed above, a battle without a winning team is a tie; in the
                // others the Lose set before stands.
                if (end->WinTeam == TeamIndex::NoUse) end->GameResult = GameResult::Tie;
                break;
            default:
                break;
        }
        // Queued behind the action that ended the battle, so that action plays out before the end
        // is sent.
        actionController->AddCommand(std::make_shared<Action_SendGameEnd>(end));
        sendGameEnd = true;
    }
}

// The immediate reactions to an action, run as soon as its delta is in BattleInfoDirect and before
// its command plays.
void GameLogic_Client::SetChangeGameDataFirst(const Action& action) {
    if (action.ActionType == ActionType::ShowTarget) {
        // Target blocks are shown only to a player who is choosing by hand, not in full auto, a
        // replay or the enemy's turn.
        if (IsMyTurn() && !isFullAuto && !total_.IsReplay())
            if (const auto* show = dynamic_cast<const Action_UIShowTarget*>(&action))
                Presenter().ShowSelectTargets(*show);
    } else if (action.ActionType == ActionType::UseCardSkill) {
        // A used card changes the shown hand right away, ahead of the queue; blocks, units and
        // turn wait for the command.
        ChangeBattleCardSkill(action.FinalGameData.get());
    }
    Presenter().ActionArrived(action.ActionType);
}

// ---- the animated copy ----

void GameLogic_Client::ChangeBattleInfoClient(const ChangeGameData* delta) {
    // Blocks and units go before the turn, so the turn's HUD steps find the board already up to
    // date.
    if (!delta || !BattleInfoClient) return;
    ChangeBattleInfoBlock(*delta);
    ChangeBattleInfoUnit(*delta);
    ChangeBattleInfoTurn(delta, true);
    ChangeBattleCardSkill(delta);
}

void GameLogic_Client::ChangeBattleInfoClientProc(const ChangeGameData* delta,
                                                  std::function<void(std::function<void()>)> waitFrame,
                                                  std::function<void()> then) {
    if (!delta || !BattleInfoClient) {
        // The continuation runs even with nothing to apply; otherwise the command waiting on it
        // would never finish.
        if (then) then();
        return;
    }
    ChangeBattleInfoBlock(*delta);
    ChangeBattleInfoUnit(*delta);
    ChangeBattleInfoTurn(delta, true);
    ChangeBattleCardSkillProc(delta, std::move(waitFrame), std::move(then));
}

void GameLogic_Client::ChangeBattleInfoBlock(const ChangeGameData& delta) {
    if (!BattleInfoClient) return;
    // The copy is changed first, because the presenter is handed the updated block and not the
    // delta.
    BattleInfoClient->Data->SetChangeBlockInfo(delta, total_.DataBase());
    if (!delta.Blocks) return;
    for (const auto& record : *delta.Blocks)
        if (BattleBlockInfo* block = GetBlockInfoC(record.ID)) Presenter().BlockChanged(record.ID, *block);
}

void GameLogic_Client::ChangeBattleInfoUnit(const ChangeGameData& delta) {
    if (!BattleInfoClient) return;
    BattleInfoClient->Data->SetChangeUnitInfo(delta, total_.DataBase());
    if (delta.Units)
        for (const auto& record : *delta.Units)
            if (BattleUnitInfo* unit = GetUnitInfoC(record.OriginID))
                Presenter().UnitChanged(record.OriginID, *unit, delta.ChangeReason);
    // Team states follow the units, even when the delta holds no unit records.
    ChangeBattleInfoUserUnitAb(delta);
}

void GameLogic_Client::ChangeBattleInfoUserUnitAb(const ChangeGameData& delta) {
    if (!BattleInfoClient) return;
    BattleInfoClient->Data->SetChangeUserInfo(delta, total_.DataBase());
    if (!delta.Users) return;
    for (const auto& record : *delta.Users)
        if (record.UnitAbStates)
            if (BattleUserInfo* user = BattleInfoClient->GetUserInfo(record.UserID))
                Presenter().TeamAbStatesChanged(record.TeamIndex, *user);
}

void GameLogic_Client::ChangeBattleCardSkill(const ChangeGameData* delta) {
    if (!delta || !BattleInfoClient) return;
    BattleInfoClient->Data->SetChangeCardInfo(*delta, total_.DataBase());
    // Skips the redraw only if the delta has no cards and the shown state has none either.
    if (!delta->CardSkills && BattleInfoClient->Data->CardSkills.Count() == 0) return;
    Presenter().CardsChanged(BattleInfoClient->GetCardSkillInfos(myTeam_),
                             BattleInfoClient->GetCardSkillInfos(GC::GetReverseTeamIndex(myTeam_)));
}

void GameLogic_Client::ChangeBattleCardSkillProc(const ChangeGameData* delta,
                                                 std::function<void(std::function<void()>)> waitFrame,
                                                 std::function<void()> then) {
    ChangeBattleCardSkill(delta);
    // Each frame asks the presenter again; the step owns the functions it passes on.
    auto step = std::make_shared<std::function<void()>>();
    *step = [this, waitFrame, then, weak = std::weak_ptr<std::function<void()>>(step)] {
        // A queue that skips its waits (a battle played through at once) does not wait for the deal.
        if (!Presenter().CardsDealing() || actionController->SkipWaits) {
            then();
            return;
        }
        // The step refers to itself weakly, as a strong reference would form a cycle and never be
        // freed. The function given to waitFrame holds the strong one, which keeps the step alive
        // until the next frame.
        if (auto again = weak.lock()) waitFrame([again] { (*again)(); });
    };
    (*step)();
}

void GameLogic_Client::ChangeBattleInfoTurn(const ChangeGameData* delta, bool play) {
    if (!delta || !BattleInfoClient) return;
    GameData& c = *BattleInfoClient->Data;
    // Compared before SetChangeTurn overwrites the turn number; the old phase is taken here for
    // the same reason.
    const bool reconnectTurn = delta->CurrentTurn != c.CurrentTurn && delta->Reconnect;
    const int32_t phaseBefore = BattleInfoClient->CurrentPhase();
    c.SetChangeTurn(*delta);
    if (play) {
        int32_t skillUnit = 0;
        // Finds the unit whose skill gave points back, for the star's starting point. If several
        // units have an action count, the last one wins; 0 means none.
        if (delta->ChangeReason == ChangeReason::GroupActive && delta->Units)
            for (const auto& u : *delta->Units)
                if (u.ActionCount >= 1) skillUnit = u.OriginID;
        Presenter().ActionPoints(delta->CurrentActionPoint, delta->CurrentTeamIndex, delta->CurrentTurn,
                                 delta->ChangeReason == ChangeReason::GroupActive, skillUnit);
        if (IsMyTurnC()) Presenter().Hud("DoAfterTurnUI", std::to_string(ActionPoint()));
    }
    if (reconnectTurn) Presenter().Hud("MyTurnChange", IsMyTurnC() ? "true" : "false");
    const int32_t phaseNow = BattleInfoClient->CurrentPhase();
    if (phaseNow != phaseBefore) Presenter().Hud("SetPhaseEffect", std::to_string(phaseNow));
    // The map's magnetic-field warning: on the half-turn before phase 2, off as it starts.
    const int32_t warning = PhaseEffectAt(phaseBefore, phaseNow, BattleInfoClient->NextPhase());
    if (warning >= 0) Presenter().Hud("BattleSceneBg.SetPhaseEffect", warning == 1 ? "true" : "false");
}

// Returns 1 to switch the warning on, 0 to switch it off and -1 to leave it. Phase 1 with 2 next
// gives 1; the step from 1 to 2 gives 0; staying in 2 gives -1.
int32_t GameLogic_Client::PhaseEffectAt(int32_t phaseBefore, int32_t phaseNow, int32_t phaseNext) {
    if (phaseNow == 1 && phaseNext == 2) return 1;
    if (phaseNow == 2 && phaseBefore == 1) return 0;
    return -1;
}

void GameLogic_Client::SetStart() {
    // Outside the tutorial this does nothing.
    if (total_.Setup().IsTutorial) Presenter().Hud("WaitAction_Set_BattleStart", "");
}

}  // namespace BattleClient
