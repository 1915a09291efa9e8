// One change of turn, and the full-turn summary sent to the game server when a full turn is
// complete.
#include <string>

#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/client/commands/Commands.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/SkillModels.h"
#include "core/CFunc_HandOver.h"
#include "state/TutorialState.h"

namespace BattleClient {

using namespace BattleCommon;
namespace GC = BattleCommon::GameLogic_Common;

namespace {
// A tutorial step that holds the player leaves the guide to the tutorial.
bool GuideHeld() {
    // True while no tutorial step has the lock, which is when this command may stop the guide at
    // its start and release it again in NewTurn.
    return !Tutorial::RunningTutorial::IsLockTutorial();
}
}  // namespace

// Runs the change of turn as a chain of nested waits: the old side's points are recorded and its
// gauge emptied, the turn alone is changed, then come the banner, the phase notice, the turning of
// the chips and the dealing of the cards, and NewTurn ends it. Each stage fetches the client
// again, because the references of the stage before are gone when its callback runs. The captured
// shared pointer keeps the action alive throughout.
void Command_TurnEnd::StartAction() {
    BattleActionCommand::StartAction();
    auto turn = std::dynamic_pointer_cast<Action_Turn>(Action);
    GameLogic_Client& c = Client();
    GameLogic_Total& t = c.Total();
    IBattlePresenter& p = c.Presenter();
    if (GuideHeld()) p.Hud("UIGuide.SetStop", "true");
    if (!turn || !turn->FirstChange || !c.BattleInfoClient) {
        NextAction();
        return;
    }
    GameData& anim = *c.BattleInfoClient->Data;
    const bool first = turn->FirstChange->CurrentTurn == 1;
    // Read before the state is changed below; NewTurn compares it with the final state to see
    // whether a full turn was completed.
    const int32_t previousHalf = anim.CurrentHalfTurn();
    // Records what the ending side has left, so it must come before the turn change. Each side's
    // count is written at the end of its own turn and stays until the summary is sent, which needs
    // both. Turn 1 has no turn before it to record.
    if (!first) {
        t.BattleTurnEndData.curHalfTurn = anim.CurrentHalfTurn();
        if (anim.CurrentTeamIndex == TeamIndex::First)
            t.BattleTurnEndData.fTeamRemainActionCount = anim.CurrentActionPoint;
        else
            t.BattleTurnEndData.sTeamRemainActionCount = anim.CurrentActionPoint;
    }
    // Empties the gauge of the side that is ending: team and turn are still the old ones here, and
    // would be the new side's after the next call.
    p.ActionPoints(0, anim.CurrentTeamIndex, anim.CurrentTurn, false, 0);
    c.ChangeBattleInfoTurn(turn->FirstChange.get(), false);
    p.Hud("UIBattleOption.ChipMainInit", "");
    Wait(t.Options.TurnEndUnLockAniWaitTIme, [this, turn, first, previousHalf] {
        GameLogic_Client& c = Client();
        GameLogic_Total& t = c.Total();
        IBattlePresenter& p = c.Presenter();
        c.ResetBattleUI();
        const bool myTurn = turn->FirstChange->CurrentTeamIndex == c.MyTeamIndex();
        // Touches on the units come back with the own turn.
        if (myTurn) p.Hud("AllUnitBoxAble", "true");
        BattleInfo& info = *c.BattleInfoClient;
        p.Hud("UIBattleTurn.SetTurnInfo", std::to_string(info.CurrentPhase()) + " " +
                                              std::to_string(info.GetPhaseMaxTurn(info.CurrentPhase())) +
                                              " " + std::to_string(info.GetCurrentPhaseTurn()));
        Wait(t.Options.TurnBannerTime, [this, turn, first, previousHalf, myTurn] {
            GameLogic_Client& c = Client();
            GameLogic_Total& t = c.Total();
            // The rest of the routine, shared by both ways below: a tutorial battle runs it at
            // once, the others after the phase notice. The wait gets its own copy, so it outlives
            // this scope.
            auto phase = [this, turn, first, previousHalf, myTurn] {
                GameLogic_Client& c = Client();
                GameLogic_Total& t = c.Total();
                IBattlePresenter& p = c.Presenter();
                p.Hud("UIBattleOption.MyTurnChange", myTurn ? "mine" : "enemy");
                Wait(first ? 0.0 : t.Options.TurnEndChipRotateTime, [this, turn, previousHalf, myTurn] {
                    GameLogic_Client& c = Client();
                    IBattlePresenter& p = c.Presenter();
                    GameData& anim = *c.BattleInfoClient->Data;
                    p.Hud("UIBattleOption.TurnChange", myTurn ? "mine" : "enemy");
                    p.ActionPoints(anim.CurrentActionPoint, anim.CurrentTeamIndex, anim.CurrentTurn, false, 0);
                    p.Hud("RefreshPVEInfo", c.Rule.BillBoard());
                    // The bar shows the phase of the turn that begins, also after a reconnection.
                    p.Hud("SetPhaseEffect", std::to_string(c.BattleInfoClient->CurrentPhase()));
                    // The dealing of the cards takes several frames: it is given a way to wait
                    // through this command, and a callback that starts the new turn when it is
                    // done.
                    c.ChangeBattleCardSkillProc(
                        turn->FirstChange.get(), [this](std::function<void()> next) { WaitFrame(std::move(next)); },
                        [this, turn, previousHalf, myTurn] { NewTurn(turn, previousHalf, myTurn); });
                });
            };
            if (t.Setup().IsTutorial) {
                c.Presenter().Hud("UIPhaseExplain.Hide", "");
                phase();
                return;
            }
            // Only the first turn pauses before the phase notice; on later turns this wait is zero
            // and the notice follows the banner directly.
            Wait(first ? t.Options.TurnEndStartGamePhaseTime : 0.0, [this, phase] {
                GameLogic_Client& c = Client();
                c.Presenter().Hud("UIPhaseExplain.SetTurnInfo",
                                  std::to_string(c.BattleInfoClient->CurrentPhase()));
                Wait(c.Total().Options.TurnEndPhaseTime, phase);
            });
        });
    });
}

// Applies the whole first change, plays the turn's group action and then its additional action,
// and only then applies the final state. Applying the final state earlier would put the results on
// the board before the child actions have shown them.
void Command_TurnEnd::NewTurn(std::shared_ptr<Action_Turn> turn, int32_t previousHalf, bool myTurn) {
    GameLogic_Client& c = Client();
    IBattlePresenter& p = c.Presenter();
    c.ChangeBattleInfoClient(turn->FirstChange.get());
    // The locks are worked out from the action points, so this must follow the state change above
    // to use the new turn's points.
    p.Hud(myTurn ? "SetSkillLocks" : "SkillLockOnOff", std::to_string(c.ActionPointC()));
    c.ResetBattleUI();
    p.Hud(myTurn ? "UISelectedChar.InitializeDefault" : "UISelectedChar.Disable", "");
    // A missing group gives null, which is passed on like a real one. The raw pointer points into
    // the turn action, which the callback's captured shared pointer keeps alive; the same holds
    // for the additional action.
    const auto* group = turn->TurnGroupAction ? &*turn->TurnGroupAction : nullptr;
    StartChildActionAndWait(group, true, [this, turn, previousHalf] {
        const auto* extra = turn->AdditionalAction ? &*turn->AdditionalAction : nullptr;
        StartChildActionAndWait(extra, true, [this, turn, previousHalf] {
            Wait(Client().Total().Options.TurnEndLastWaitTime, [this, turn, previousHalf] {
                GameLogic_Client& c = Client();
                if (CFunc::HandOver.isArenaReJoin) CFunc::HandOver.isArenaReJoinSetting = true;
                c.ChangeBattleInfoClient(turn->FinalGameData.get());
                if (GuideHeld()) c.Presenter().Hud("UIGuide.SetStop", "false");
                // The summary goes out only when the half-turn count has risen: from 3 to 4 it is
                // sent, while a change of side that leaves it at 3 sends nothing and keeps the
                // record growing.
                if (previousHalf < c.BattleInfoClient->Data->CurrentHalfTurn())
                    SettingActionMsgList(nullptr);
                NextAction();
            });
        });
    });
}

// Turns the shared turn record into a summary seen from the player's side, sends it and empties
// the record. The action argument is not used here; everything comes from the record and the
// animated state.
void Command_TurnEnd::SettingActionMsgList(const BattleCommon::Action*) {
    GameLogic_Client& c = Client();
    GameLogic_Total& t = c.Total();
    SendBattleTurnEndData& record = t.BattleTurnEndData;
    InGameClientAction summary;
    const int32_t r = record.curHalfTurn;
    summary.curHalfTurn = r;
    // The record is kept by first and second team, the summary by mine and enemy. If the player is
    // the second team and the record holds 2 for the first and 1 for the second, the summary says
    // 1 for mine and 2 for the enemy.
    const bool mineFirst = c.MyTeamIndex() == TeamIndex::First;
    summary.myRemainActionCount = mineFirst ? record.fTeamRemainActionCount : record.sTeamRemainActionCount;
    summary.enemyRemainActionCount =
        mineFirst ? record.sTeamRemainActionCount : record.fTeamRemainActionCount;
    // Stays in place when no table entry can be read below. It is the same value that
    // TurnActionPointLimit falls back to.
    summary.myStartActionCount = 5;
    summary.enemyStartActionCount = 5;
    const auto rows = t.DataBase().GetInitTurnApDatas().size();
    BattleInfo& anim = *c.BattleInfoClient;
    BattleUserInfo* my = anim.GetUserInfo(c.MyTeamIndex());
    BattleUserInfo* enemy = anim.GetUserInfo(GC::GetReverseTeamIndex(c.MyTeamIndex()));
    // Half-turns count from 1 and the lists from 0, so half-turn 3 reads entry 2. A record still
    // at 0 gives index -1, which is turned away here before the cast to an unsigned type could
    // make it huge.
    if (r - 1 >= 0 && static_cast<std::size_t>(r - 1) < rows && my && enemy && my->StartUser &&
        enemy->StartUser) {
        const auto at = static_cast<std::size_t>(r - 1);
        // Each index is checked against its own list: a side's table may be shorter.
        const auto& mine = my->StartUser->TurnActionPoint;
        const auto& theirs = enemy->StartUser->TurnActionPoint;
        summary.myStartActionCount = at < mine.size() ? mine[at] : 5;
        summary.enemyStartActionCount = at < theirs.size() ? theirs[at] : 5;
    }
    for (const auto& [mySide, actions] : record.ActionMsgList) {
        if (actions.empty()) continue;
        auto& target = mySide ? summary.myActions : summary.enemyActions;
        for (const auto& action : actions) {
            if (!action) continue;
            InGameClientActionSub entry;
            entry.actionType = action->ActionType;
            // Fills in what the entry can say about its action type. A type without a case, or an
            // action whose cast fails, is still listed with its type alone.
            switch (action->ActionType) {
                case ActionType::UseCardSkill:
                    if (auto* a = dynamic_cast<const Action_UseCardSkill*>(action.get())) {
                        if (a->useSkill) entry.useID = a->useSkill->skillID;
                        // The card's cost is reported only for cards aimed at a block or a unit;
                        // for other targets the value keeps its default.
                        if (a->TargetInfo && (a->TargetInfo->SelectTarget == SelectTargetType::Block ||
                                              a->TargetInfo->SelectTarget == SelectTargetType::Unit))
                            entry.useValue = a->useSkill ? a->useSkill->SkillAP() : 0;
                    }
                    break;
                case ActionType::UseUnitSkill:
                    if (auto* a = dynamic_cast<const Action_UseUnitSkill*>(action.get()))
                        if (BattleUnitInfo* u = c.GetUnitInfoC(a->UnitID); u && u->CurrentInfo)
                            entry.useID = u->CurrentInfo->UnitID;
                    break;
                case ActionType::Attack:
                    if (auto* a = dynamic_cast<const Action_Attack*>(action.get())) {
                        if (BattleUnitInfo* u = c.GetUnitInfoC(a->AttackID); u && u->CurrentInfo)
                            entry.useID = u->CurrentInfo->UnitID;
                        if (BattleUnitInfo* u = c.GetUnitInfoC(a->DefenceID); u && u->CurrentInfo)
                            entry.target = u->CurrentInfo->UnitID;
                        entry.useValue = 1;
                    }
                    break;
                case ActionType::MoveEnd:
                    if (auto* a = dynamic_cast<const Action_MoveEnd*>(action.get())) {
                        if (BattleUnitInfo* u = c.GetUnitInfoC(a->MoveEndUnitID); u && u->CurrentInfo)
                            entry.useID = u->CurrentInfo->UnitID;
                        entry.useValue = 1;
                    }
                    break;
                case ActionType::SkillGroup: {
                    auto* a = dynamic_cast<const Action_SkillGroup*>(action.get());
                    static constexpr Skill::AddOption kDebuff[] = {Skill::AddOption::LeaderSpDebuff};
                    // Only groups with the leader SP debuff are reported, under that type. This
                    // continue belongs to the loop over the actions, so any other group is left
                    // out altogether, whereas a break would still have listed it.
                    if (!a || !GC::IsAddOptionState(a->Group.get(), kDebuff)) continue;
                    entry.actionType = ActionType::LeaderSpDebuff;
                    for (const auto& [seq, effects] : a->SkillGroupEffects)
                        for (const auto& e : effects) {
                            if (!e || !e->AbState ||
                                e->AbState->AddOption() != Skill::AddOption::LeaderSpDebuff)
                                continue;
                            // The values of all matching effects add up: effects of 1 and 2
                            // contribute 3. The target is overwritten each time, so the last
                            // matching effect decides it: 1 for a unit of the other team, 0 for an
                            // own unit or one not found.
                            entry.useValue += e->SkillValue;
                            const BattleUnitInfo* u =
                                e->TargetPos ? c.GetUnitInfoC(e->TargetPos->SelectTargetID) : nullptr;
                            entry.target =
                                u && u->CurrentInfo && u->CurrentInfo->TeamIndex != c.MyTeamIndex() ? 1 : 0;
                        }
                    break;
                }
                default:
                    break;
            }
            target.push_back(entry);
        }
    }
    t.Reports().SendBattleTurnEnd(summary);
    // Cleared only after sending, so that the next full turn starts from an empty record and no
    // action is reported twice.
    record.ActionMsgList.clear();
    record.fTeamRemainActionCount = 0;
    record.sTeamRemainActionCount = 0;
    record.curHalfTurn = 0;
}

}  // namespace BattleClient
