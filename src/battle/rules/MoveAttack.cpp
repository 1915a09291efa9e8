// Moving a unit, ending its move, attacking (with the move before it, the counter-attack and
// the second attack), and the attack of a charmed unit.
#include <algorithm>
#include <cstdlib>

#include "base/CSharpMath.h"
#include "battle/rules/CharmAI.h"
#include "battle/rules/GameLogic_Server.h"

namespace BattleCommon {

namespace SK = Skill;

// Callers raise events with AddEvent and push their own action first, so what
// AdditionalBattleEvent yields stands behind the move or attack in the list.
void GameLogic_Server::AppendEvents(ActionList& list) {
    AppendActions(list, AdditionalBattleEvent(0));
}

// A list is refused just when errorCheck is set and CheckMoveError objects; that test stands
// before the first change, so a refused move leaves unit, block and counts as they were. With
// errorCheck false the caller answers for the move being legal.
std::optional<ActionList> GameLogic_Server::Move(bool errorCheck, int32_t unitID, int32_t blockID,
                                                 MoveType moveType, bool isCharmMove) {
    if (errorCheck && CheckMoveError(unitID, blockID, true) != ErrorType::NoError) return std::nullopt;
    BattleUnitInfo& unit = RequireUnit(unitID);
    BattleBlockInfo& block = RequireBlock(blockID);
    UnitCommonInfo& info = *unit.CurrentInfo;

    if (moveType != MoveType::SkillMove) {
        info.AddSkillActionValue(SK::ActionType::Total_nNum_Move);
        AddEvent(BattleEventCheckType::Passive_Unit_Move, unitID, blockID, 0, isCharmMove);
    }
    MoveUnit(unit, block, true);
    // A charm move does not use up one of the unit's own moves.
    if (!isCharmMove) info.SetMoveCount(base::WrapAdd(info.MoveCount(), -1));

    ActionList list;
    list.push_back(std::make_shared<Action_Move>(unitID, blockID, battleData->GetChangeGameData()));
    AppendEvents(list);
    // For an attack with a move before it, the attack method settles the cost, so the list ends
    // here with the move and its events.
    if (moveType != MoveType::TargetMove) return list;

    // With an enemy in reach from the new block the unit stays selected and keeps its action; the
    // action point is charged later, by the attack or the move end. With none in reach, both are
    // taken now.
    if (!battleData->GetAttackBlock(unit, &block, true).empty()) {
        UISelectUnitID = unitID;
    } else {
        battleData->Data->AddActionPoint(-1);
        info.SetActionCount(base::WrapAdd(info.ActionCount(), -1));
    }
    if (auto show = ActionUIShow(std::make_shared<TargetInfo>(SelectTargetType::Unit, unitID), true))
        list.push_back(show);
    auto update = std::make_shared<Action_UpdateGame>();
    SetActionRef(*update, true, false);
    list.push_back(update);
    return list;
}

ActionList GameLogic_Server::ActionMove(int32_t unitID, int32_t blockID) {
    auto list = Move(false, unitID, blockID, MoveType::TargetMove, false);
    return list ? std::move(*list) : ActionList{};
}

// Keeps the unit's Pos and the block's OnUnit in step. An occupant of the new block is replaced
// without a test, so the caller must pick a block the unit may take.
void GameLogic_Server::MoveUnit(BattleUnitInfo& unit, BattleBlockInfo& block, bool afterEventCheck) {
    UnitCommonInfo& info = *unit.CurrentInfo;
    const int32_t left = info.Pos();
    // Another unit that has meanwhile been put on the old block keeps its place.
    if (BattleBlockInfo* old = battleData->GetBlockInfo(left); old && old->OnUnit() == &unit)
        old->SetOnUnit(nullptr);
    info.SetPos(block.ID);
    block.SetOnUnit(battleData->Data->GetUnitInfoPtr(unit.OriginID));
    info.OnChange(ChangeValue::Unit_Pos);
    if (afterEventCheck) AddEvent(BattleEventCheckType::MoveBlock, unit.OriginID, block.ID, left);
}

// With moves left the unit's counts stay; with none, both become 0, even from below zero.
// directMoveEnd spares the action point, as for a charmed unit.
std::shared_ptr<Action_MoveEnd> GameLogic_Server::ActionMoveEnd(int32_t unitID, bool directMoveEnd) {
    BattleUnitInfo& unit = RequireUnit(unitID);
    UnitCommonInfo& info = *unit.CurrentInfo;
    if (info.MoveCount() <= 0) {
        info.SetActionCount(0);
        info.SetMoveCount(0);
    }
    UISelectUnitID = 0;
    if (!directMoveEnd) battleData->Data->AddActionPoint(-1);
    auto action = std::make_shared<Action_MoveEnd>();
    action->MoveEndUnitID = unitID;
    action->LeftSP = battleData->Data->CurrentActionPoint;
    info.OnChange(ChangeValue::Unit_Pos);
    SetActionRef(*action, true, false);
    return action;
}

// A moveBlockID without a block means an attack from where the unit stands. After a move the
// attack is checked from the new situation, because the move's events can change position and
// state. One action point covers the whole attack, a second strike included.
ActionList GameLogic_Server::ActionAttack(int32_t attackID, int32_t defenceID, int32_t moveBlockID) {
    ActionList list;
    BattleUnitInfo& attacker = RequireUnit(attackID);
    BattleUnitInfo& target = RequireUnit(defenceID);
    if (BattleBlockInfo* moveBlock = battleData->GetBlockInfo(moveBlockID)) {
        AppendActions(list, Move(false, attackID, moveBlockID, MoveType::AttackBeforeMove, false));
        const ErrorType error = CheckAttackError(attackID, defenceID, 0, false);
        if (error == ErrorType::ERROR_CantAttackState) {
            list.push_back(ActionMoveEnd(attackID, false));
            return list;
        }
        if (error != ErrorType::NoError) {
            BattleBlockInfo* now = battleData->GetBlockInfo(attacker.CurrentInfo->Pos());
            // The unit was sent to moveBlock but now stands on another block, and both have
            // portals: it is selected again and shown as such. Other failed attacks return just
            // the move's actions.
            if (now && now != moveBlock && now->HasPortal() && moveBlock->HasPortal()) {
                UISelectUnitID = attackID;
                if (auto show =
                        ActionUIShow(std::make_shared<TargetInfo>(SelectTargetType::Unit, attackID), true))
                    list.push_back(show);
            }
            return list;
        }
    }
    battleData->Data->AddActionPoint(-1);
    AppendActions(list, AttackCal(attacker, target, false, false, false));
    // Tested after the first strike and its counter, since either may have killed a unit or left a
    // state. The doubleAttack flag keeps the second strike from lowering ActionCount again.
    if (attacker.CurrentInfo->ContainsAbStates(SK::AddOption::AttackTwice) && !attacker.IsDie() &&
        !target.IsDie() && !attacker.CurrentInfo->IsCantReAttackState())
        AppendActions(list, AttackCal(attacker, target, true, false, false));
    return list;
}

// Neither the strikes nor the move end take an action point here, and the charm flag handed to
// Move and AttackCal keeps the move and the strikes from lowering the unit's counts.
ActionList GameLogic_Server::Action_CharmAttack(int32_t attackID, int32_t defenceID, int32_t moveBlockID) {
    ActionList list;
    BattleUnitInfo& attacker = RequireUnit(attackID);
    BattleUnitInfo& target = RequireUnit(defenceID);
    if (battleData->GetBlockInfo(moveBlockID))
        AppendActions(list, Move(false, attackID, moveBlockID, MoveType::AttackBeforeMove, true));
    if (CheckCharmAttackError(attackID, defenceID, 0) == ErrorType::ERROR_CantAttackState) {
        list.push_back(ActionMoveEnd(attackID, true));
        return list;
    }
    AppendActions(list, AttackCal(attacker, target, true, false, true));
    if (attacker.CurrentInfo->ContainsAbStates(SK::AddOption::AttackTwice) && !attacker.IsDie() &&
        !target.IsDie())
        AppendActions(list, AttackCal(attacker, target, true, false, true));
    return list;
}

// One strike and at most one answer to it. The HP change comes first, then the statistics, the
// action, the events, and last the counter-attack, judged on what the events left. The counter is
// this same method with the units swapped; the counterAttack flag ends the recursion there.
ActionList GameLogic_Server::AttackCal(BattleUnitInfo& attacker, BattleUnitInfo& target, bool doubleAttack,
                                       bool counterAttack, bool charmAttack) {
    ActionList list;
    UnitCommonInfo& a = *attacker.CurrentInfo;
    UnitCommonInfo& t = *target.CurrentInfo;
    // A negative AP counts as 0, so a strike cannot turn into a heal. An AP of 30 goes to SetHP as
    // -30.
    const int32_t damage = std::max(a.Stat().AP(), 0);
    const int32_t result = SetHP(target, base::WrapSub(0, damage), false, false);

    t.AddSkillActionValue(SK::ActionType::Total_nNum_Attacked);
    a.AddSkillActionValue(SK::ActionType::Total_nNum_Attack);
    if (counterAttack) a.AddSkillActionValue(SK::ActionType::Total_nNum_Reattack);
    const GameMode mode = StartGameInfo ? StartGameInfo->GameMode : GameMode::None;
    if (mode == GameMode::NoSpellArena || mode == GameMode::NoSpellArnea_AI)
        a.AddSkillActionValue(SK::ActionType::Total_nNum_SkillCardUse);
    if (!counterAttack && !doubleAttack && !charmAttack) a.SetActionCount(base::WrapAdd(a.ActionCount(), -1));

    auto action = std::make_shared<Action_Attack>();
    action->AttackID = attacker.OriginID;
    action->DefenceID = target.OriginID;
    action->IsReattack = counterAttack;
    // Widened before the absolute value is taken, because the lowest int32 has no positive
    // counterpart in 32 bits; the clamp brings 2147483648 down to 2147483647.
    action->AttackValue = base::ClampToInt32(std::llabs(static_cast<long long>(result)));
    action->FollowReAttack = false;
    SetActionRef(*action, true, false);
    list.push_back(action);

    AddEvent(BattleEventCheckType::Passive_Unit_Attack, attacker.OriginID, 0, target.OriginID, charmAttack);
    AddEvent(BattleEventCheckType::Passive_Unit_Target, target.OriginID, 0, attacker.OriginID, charmAttack);
    AppendEvents(list);

    if (counterAttack) return list;
    // The list holds this same object, so the flag still reaches the action pushed above. It is
    // set before it is known whether a counter follows.
    action->FollowReAttack = true;
    if (GameLogic_Common::IsReattack(target, attacker, *battleData, charmAttack))
        AppendActions(list, AttackCal(target, attacker, false, true, charmAttack));
    return list;
}

// The qualified call reaches the shared HP rule, not this method again. What this one adds is the
// DestroyUnit event, so changes that may kill have to pass through here to raise it.
int32_t GameLogic_Server::SetHP(BattleUnitInfo& unit, int32_t amount, bool isHeal,
                                bool isDefencePositionIgnore) {
    const int32_t result = GameLogic_Common::SetHP(unit, amount, isHeal, isDefencePositionIgnore);
    if (unit.IsDie()) AddEvent(BattleEventCheckType::DestroyUnit, unit.OriginID, unit.CurrentInfo->Pos(), 0);
    return result;
}

std::optional<ActionList> GameLogic_Server::ActionCharmAttackAI(int32_t unitID) {
    BattleUnitInfo& unit = RequireUnit(unitID);
    // A unit that died before its charm came to act strikes no one.
    if (!charmAttackAIController || unit.IsDie()) return std::nullopt;
    auto command =
        charmAttackAIController->GetBestUnitCharmCommand(charmAttackAIController->ChamAIDataDict(), unit);
    auto* attack = dynamic_cast<AIAttackCharmCommand*>(command.get());
    if (!attack || !attack->commandUnit || !attack->attackedUnit) return std::nullopt;
    int32_t moveBlock = attack->moveBlock ? attack->moveBlock->ID : 0;
    // 0 is handed on as no move; a command naming the unit's own block would otherwise run Move,
    // with its events and statistics, for staying put.
    if (moveBlock == attack->commandUnit->CurrentInfo->Pos()) moveBlock = 0;
    return Action_CharmAttack(attack->commandUnit->OriginID, attack->attackedUnit->OriginID, moveBlock);
}

void GameLogic_Server::Test_UnitMove(int32_t unitID, int32_t blockID) {
    auto reply = std::make_shared<TC_Move>();
    reply->MessageID = MessageID++;
    if (auto list = Move(false, unitID, blockID, MoveType::TargetMove, false))
        *reply->Actions = std::move(*list);
    SendMessage(reply);
}

// The reply goes out even when the block is missing or holds no unit, or when no strike comes
// about.
void GameLogic_Server::Test_AcitionCharmAttack(int32_t blockID) {
    auto reply = std::make_shared<TC_CharmAttack>();
    reply->MessageID = MessageID++;
    BattleBlockInfo* block = battleData->GetBlockInfo(blockID);
    if (block && block->OnUnit())
        if (auto list = ActionCharmAttackAI(block->OnUnit()->OriginID)) *reply->Actions = std::move(*list);
    SendMessage(reply);
}

namespace GameLogic_Common {

namespace {

// cAtt reaches cDef along its own attack lines (charm lines for a charm, where the target
// stands on cAtt's own side).
bool ReachesAlong(BattleUnitInfo& cAtt, BattleUnitInfo& cDef, BattleInfo& info, bool isCharm) {
    BattleBlockInfo* own = info.GetBlockInfo(cAtt.CurrentInfo->Pos());
    const auto blocks =
        isCharm ? info.GetCharmAttackBlock(cAtt, own, false) : info.GetAttackBlock(cAtt, own, false);
    for (BattleBlockInfo* block : blocks) {
        const BattleUnitInfo* on = block->OnUnit();
        if (!on || on->IsDie() || !on->CurrentInfo) continue;
        const bool sameTeam = on->CurrentInfo->TeamIndex == cAtt.CurrentInfo->TeamIndex;
        // isCharm doubles as the team wanted: a normal attack needs sameTeam to be false, a charm
        // needs it true.
        if (sameTeam == isCharm && on->OriginID == cDef.OriginID) return true;
    }
    return false;
}

}  // namespace

bool IsAttackCheckTwo(BattleUnitInfo& cAtt, BattleUnitInfo& cDef, BattleInfo& info) {
    return ReachesAlong(cAtt, cDef, info, false);
}

bool IsAttackCheckCharmCount(BattleUnitInfo& cAtt, BattleUnitInfo& cDef, BattleInfo& info) {
    return ReachesAlong(cAtt, cDef, info, true);
}

// Here defence is the unit that would strike back and attacker the one that has just struck. The
// reach is measured along the lines of defence, so a unit hit from a block its own lines do not
// cover gives no counter.
bool IsReattack(BattleUnitInfo& defence, BattleUnitInfo& attacker, BattleInfo& info, bool isCharm) {
    if (defence.IsDie() || !defence.CurrentInfo || !attacker.CurrentInfo) return false;
    const UnitCommonInfo& d = *defence.CurrentInfo;
    if (d.IsCantReAttackState()) return false;
    // Shield or Sleep alone passes this line; both together stop the counter.
    if (d.ContainsAbStates(SK::AddOption::Shield) && d.ContainsAbStates(SK::AddOption::Sleep)) return false;
    if (attacker.CurrentInfo->ContainsAbStates(SK::AddOption::CounterAttackImmune)) return false;
    return isCharm ? IsAttackCheckCharmCount(defence, attacker, info) : IsAttackCheckTwo(defence, attacker, info);
}

}  // namespace GameLogic_Common
}  // namespace BattleCommon
