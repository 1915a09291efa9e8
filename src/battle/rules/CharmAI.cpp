// The charm AI: candidate blocks of the charmed unit, their move points and the points of
// attacks on its own allies, with the weights of the charm AI set.
#include "battle/rules/CharmAI.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/BaseLog.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"

namespace BattleCommon {

namespace {

using AiUtil::AiMagicNumber;
namespace SK = Skill;

// Friends beside the block count for it; enemies and empty blocks out of reach against it.
float NeighbourSafety(const AiUtil::AiDataDictionary* set, BattleInfo& state, BattleUnitInfo& unit,
                      BattleBlockInfo& block) {
    auto V = [&](AiMagicNumber n) { return AiUtil::GetAIValue(set, state, n); };
    // Reach is worked out from the candidate block, not from where the unit stands now, so the
    // score describes the position after the move.
    const auto reach = state.GetAttackBlock(unit, &block, true);
    const auto* near = state.Data->GetNearBlocks(block.ID);
    float s = 0;
    if (!near) return s;
    for (BattleBlockInfo* n : *near) {
        // A neighbour inside that reach never lowers the score: an enemy or an empty block there
        // counts zero, while a friend adds its weight in or out of reach.
        const bool inReach = std::find(reach.begin(), reach.end(), n) != reach.end();
        if (n->IsUnitOnBlock()) {
            if (n->OnUnit()->CurrentInfo->TeamIndex == unit.CurrentInfo->TeamIndex)
                s += V(AiMagicNumber::Mn_Safevalue_Near_Friendly);
            else if (!inReach)
                s -= V(AiMagicNumber::Mn_Safevalue_Near_Enemy);
        } else if (!inReach) {
            s -= V(AiMagicNumber::Mn_Safevalue_Near_Blank);
        }
    }
    return s;
}

// The charm AI asks on the state it is given, as the first side.
bool IsCounterCheck(BattleInfo& state, int32_t targetBlockID, int32_t moveBlockID) {
    BattleBlockInfo* target = state.GetBlockInfo(targetBlockID);
    if (!target || !target->OnUnit()) return false;
    // Looks from the victim's side: the blocks that the unit on targetBlockID could attack from
    // its place are listed, and the attacker's destination must be among them, matched by ID.
    const auto blocks = state.GetAttacPossiblekBlock(*target->OnUnit(), target, false, TeamIndex::First);
    return std::any_of(blocks.begin(), blocks.end(), [&](BattleBlockInfo* b) { return b->ID == moveBlockID; });
}

}  // namespace

float AIMoveCommand::GetPriorityPoint(const AiUtil::AiDataDictionary* set, BattleInfo& state,
                                      BattleUnitInfo& unit, BattleBlockInfo& block) {
    using CharmAiCommandFunc::GetBlockPriority_BuffBlock;
    using CharmAiCommandFunc::GetBlockPriority_MagneticField;
    BattleBlockInfo* current = state.GetBlockInfo(unit.CurrentInfo->Pos());
    float s = NeighbourSafety(set, state, unit, block);
    // Staying put earns the neighbour score alone, because the terms below weigh entering one
    // block and leaving another.
    if (&block == current) return s;
    s += GetBlockPriority_BuffBlock(set, state, &block, true, true) +
         GetBlockPriority_BuffBlock(set, state, current, true, false) +
         GetBlockPriority_MagneticField(set, state, &block, true) +
         GetBlockPriority_MagneticField(set, state, current, false);
    // The condition value is a rate on the whole score: 10 with a rate of 0.2 gives 12, and -10
    // gives -12.
    return s + s * GetUnitSkillConditionStfAiValue(set, state, unit, SK::ActionType::Total_nNum_Move);
}

// Scores one exchange as the dealt share minus the weighted taken share, plus s0. A share is k *
// damage / ((k - 1) * damage + hp): with k = 2, damage 50 and hp 100 it is 100 / 150, about 0.67,
// and it reaches exactly 1 when damage equals hp. Without a counter takenDamage stays 0, so
// nothing is subtracted.
float AIAttackCommand::GetAttackPriorityPoint(const AiUtil::AiDataDictionary* set, BattleUnitInfo& victim,
                                              BattleUnitInfo& attacker, bool counter, float s0,
                                              BattleInfo& state) {
    auto V = [&](AiMagicNumber n) { return AiUtil::GetAIValue(set, state, n); };
    const UnitCommonInfo& t = *victim.CurrentInfo;
    const UnitCommonInfo& a = *attacker.CurrentInfo;
    float hp = static_cast<float>(t.Stat().HP());
    const float dealtDamage =
        static_cast<float>(GameLogic_Common::GetReduceHP_AICheck(victim, a.Stat().AP(), false));
    float myHp = static_cast<float>(a.Stat().HP());
    float takenDamage = 0;
    if (counter) {
        takenDamage = static_cast<float>(GameLogic_Common::GetReduceHP_AICheck(attacker, t.Stat().AP(), false));
        // A shield is modelled by adding the blow to the hit points. It lowers the share without
        // removing it: damage 50 on hp 100 with k = 2 drops from 0.67 to 100 / 200 = 0.5.
        if (takenDamage > 0 && a.ContainsAbStates(SK::AddOption::Shield)) myHp += takenDamage;
    }
    if (dealtDamage > 0 && t.ContainsAbStates(SK::AddOption::Shield)) hp += dealtDamage;
    const float k = V(AiMagicNumber::Dmg_Adj_Min);
    const float divisor = (k - 1) * dealtDamage + hp;
    float dealt = divisor == 0 ? 0 : k * dealtDamage / divisor;
    // This runs after the shield adjustment, so a shielded victim with hit points left earns no
    // kill bonus. The bonus adds raw attack power to a share near 1, so with large AP values a
    // kill outweighs the rest of the exchange.
    if (hp - dealtDamage <= 0)
        dealt += static_cast<float>(t.Stat().AP()) +
                 CharmAiCommandFunc::GetBlockPriority_BuffBlock(set, state, state.GetBlockInfo(victim.CurrentInfo->Pos()), false, false);
    const float km = V(AiMagicNumber::Dmg_Adj_My_Min);
    const float myDivisor = (km - 1) * takenDamage + myHp;
    const float taken = myDivisor == 0 ? 0 : km * takenDamage / myDivisor;
    return dealt - taken * V(AiMagicNumber::Dmg_Friendly_Rate) + s0;
}

float AIAttackCommand::GetPriorityPoint(const AiUtil::AiDataDictionary* set, BattleInfo& state,
                                        BattleUnitInfo& attacker, BattleBlockInfo& move, BattleUnitInfo& victim,
                                        float s0) {
    using CharmAiCommandFunc::GetBlockPriority_BuffBlock;
    using CharmAiCommandFunc::GetBlockPriority_MagneticField;
    BattleBlockInfo* current = state.GetBlockInfo(attacker.CurrentInfo->Pos());
    BattleBlockInfo* victimBlock = state.GetBlockInfo(victim.CurrentInfo->Pos());
    const int64_t damage = GameLogic_Common::GetReduceHP_AICheck(victim, attacker.CurrentInfo->Stat().AP(), false);
    // A counter needs both conditions: the destination lies in the victim's reach, and the victim
    // outlives the hit. A victim left with exactly 0 HP does not strike back.
    const bool counter = victimBlock && IsCounterCheck(state, victimBlock->ID, move.ID) &&
                         victim.CurrentInfo->Stat().HP() - damage > 0;
    const float exchange = GetAttackPriorityPoint(set, victim, attacker, counter, s0, state);
    float r = exchange + (victimBlock ? GetAttackDistancePriorityPoint(set, state, *victimBlock, move) : 0);
    // The second strike repeats the whole exchange, s0 included, while the distance point is
    // counted once.
    if (attacker.CurrentInfo->ContainsAbStates(SK::AddOption::AttackTwice)) r += exchange;
    if (&move != current)
        r += GetBlockPriority_BuffBlock(set, state, &move, true, true) +
             GetBlockPriority_BuffBlock(set, state, current, true, false) +
             GetBlockPriority_MagneticField(set, state, &move, true);
    r += r * GetUnitSkillConditionStfAiValue(set, state, attacker, SK::ActionType::Total_nNum_Attack);
    // The victim's rate applies to the score already raised by the attacker's: 10 with an attack
    // rate of 0.5 becomes 15, then an attacked rate of 0.2 takes off 3 and leaves 12. Swapping in
    // one combined rate would change the result.
    r -= GetUnitSkillConditionStfAiValue(set, state, victim, SK::ActionType::Total_nNum_Attacked) * r;
    return r;
}

void BattleAIControllerCharmAttack::SetCharmAIData(BattleDataBase& database) {
    const auto id = static_cast<int32_t>(database.GetConfigData("Skill_Fascination_AI_Id"));
    auto set = database.GetAiSetData(id);
    if (!set) {
        base::WriteLog(base::LogLevel::Error, "[SetAiId] enemyAiData is null, aiId : " + std::to_string(id));
        return;
    }
    charmSet_ = std::move(set);
}

const AiUtil::AiDataDictionary* BattleAIControllerCharmAttack::ChamAIDataDict() const {
    // The pointer leads into the set held by charmSet_. A later successful SetCharmAIData replaces
    // that set, so fetch the pointer again instead of keeping it.
    return charmSet_ ? &charmSet_->AiDataDictionary : nullptr;
}

std::shared_ptr<BattleCharmAttackCommand> BattleAIControllerCharmAttack::GetBestUnitCharmCommand(
    const AiUtil::AiDataDictionary* set, BattleUnitInfo& unit) const {
    if (!battleInfo || !battleInfo->Data || !unit.CurrentInfo) return nullptr;
    BattleInfo& state = *battleInfo;
    const UnitCommonInfo& info = *unit.CurrentInfo;
    BattleBlockInfo* own = state.GetBlockInfo(info.Pos());

    std::vector<BattleBlockInfo*> candidates;
    // A unit that may not move still gets its own block as a candidate below, so it can attack
    // from where it stands.
    if (!info.IsCantCharmMoveState()) candidates = state.GetMovableBlock(unit, false);
    if (own) candidates.push_back(own);
    const bool canAttack = !info.IsCantCharmAttackState();

    // The lowest finite float lets the first scored move win even when its score is negative.
    float best = -3.4028235e38f;
    BattleBlockInfo* bestBlock = nullptr;
    BattleUnitInfo* victim = nullptr;
    for (BattleBlockInfo* block : candidates) {
        float s = 0;
        if (block != own) {
            s = AIMoveCommand::GetPriorityPoint(set, state, unit, *block);
            // A better move also clears the victim, so bestBlock and victim always describe the
            // same command. Ties keep the earlier candidate.
            if (s > best) {
                best = s;
                bestBlock = block;
                victim = nullptr;
            }
        }
        if (!canAttack) continue;
        for (BattleBlockInfo* target : state.GetCharmAttackBlock(unit, block, true)) {
            BattleUnitInfo* ally = target->OnUnit();
            // The charmed unit is excluded both by address and by OriginID, so another object for
            // the same unit is not taken as an ally either.
            if (!ally || ally == &unit || ally->OriginID == unit.OriginID || ally->IsDie() ||
                !ally->CurrentInfo || ally->CurrentInfo->TeamIndex != info.TeamIndex)
                continue;
            // s is the move score of this block, or 0 when attacking from the unit's own block.
            const float point = AIAttackCommand::GetPriorityPoint(set, state, unit, *block, *ally, s);
            // The first attack found replaces a pure move whatever its score; after that only a
            // higher score wins. With a move at 5 and an attack at 3, best falls to 3, and a later
            // block whose move scores 4 takes over again. The order of candidates therefore
            // matters.
            if (!victim || point > best) {
                best = point;
                bestBlock = block;
                victim = ally;
            }
        }
    }
    if (victim) {
        auto attack = AIAttackCommand::MakeCommand(&unit, victim, bestBlock, best);
        // MakeCommand is shared with the ordinary unit AI, so the charm type has to be set on the
        // result afterwards.
        attack->commandType = CommandType::UnitCharmAttack;
        return attack;
    }
    // Without a victim only a real change of block makes a command; a unit with no move and no
    // ally in reach gets null.
    if (bestBlock && bestBlock != own) return AIMoveCommand::MakeCommand(&unit, bestBlock, best);
    return nullptr;
}

}  // namespace BattleCommon
