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

struct Scoring {
    const AiUtil::AiDataDictionary* set;
    BattleInfo& state;

    float V(AiMagicNumber number) const {
        if (!set) {
            base::WriteLog(base::LogLevel::Error, "[GetAIValue] AiSetDatas is null");
            return 0;
        }
        return set->GetAIValue(state, number);
    }

    BattleBlockInfo* BlockOf(const BattleUnitInfo& unit) const {
        return state.GetBlockInfo(unit.CurrentInfo->Pos());
    }

    float Stf(const BattleUnitInfo& unit, SK::ActionType type) const {
        const auto& skill = unit.CurrentInfo->UnitSkill;
        if (!skill || skill->ActionType() != type) return 0;
        return V(AiMagicNumber::SkillCondition_Satisfied_Rate);
    }

    // The weights are looked up only for a block they apply to.
    float BuffBlock(const BattleBlockInfo* block, bool isMy, bool isOn) const {
        if (!AiUtil::IsLiveBuffBlock(block)) return 0;
        return AiUtil::BuffBlockPoint(block, isMy, isOn, V(AiMagicNumber::Mn_Value_On_Buffblock));
    }

    float MagneticField(const BattleBlockInfo* block, bool isOn) const {
        if (!block || !block->HasMagneticField()) return 0;
        return AiUtil::MagneticPoint(block, isOn, V(AiMagicNumber::Mn_Value_On_Magneticblock));
    }

    // Friends beside the block count for it; enemies and empty blocks out of reach against it.
    float NeighbourSafety(BattleUnitInfo& unit, BattleBlockInfo& block) const {
        const auto reach = state.GetAttackBlock(unit, &block, true);
        const auto* near = state.Data->GetNearBlocks(block.ID);
        float s = 0;
        if (!near) return s;
        for (BattleBlockInfo* n : *near) {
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

    float MovePoint(BattleUnitInfo& unit, BattleBlockInfo& block) const {
        BattleBlockInfo* current = BlockOf(unit);
        float s = NeighbourSafety(unit, block);
        if (&block == current) return s;
        s += BuffBlock(&block, true, true) + BuffBlock(current, true, false) + MagneticField(&block, true) +
             MagneticField(current, false);
        return s + s * Stf(unit, SK::ActionType::Total_nNum_Move);
    }

    bool IsCounterCheck(int32_t targetBlockID, int32_t moveBlockID) const {
        BattleBlockInfo* target = state.GetBlockInfo(targetBlockID);
        if (!target || !target->OnUnit()) return false;
        const auto blocks = state.GetAttacPossiblekBlock(*target->OnUnit(), target, false, TeamIndex::First);
        return std::any_of(blocks.begin(), blocks.end(),
                           [&](BattleBlockInfo* b) { return b->ID == moveBlockID; });
    }

    float Exchange(BattleUnitInfo& target, BattleUnitInfo& attacker, bool counter, float s0) const {
        const UnitCommonInfo& t = *target.CurrentInfo;
        const UnitCommonInfo& a = *attacker.CurrentInfo;
        float hp = static_cast<float>(t.Stat().HP());
        const float dealtDamage =
            static_cast<float>(GameLogic_Common::GetReduceHP_AICheck(target, a.Stat().AP(), false));
        float myHp = static_cast<float>(a.Stat().HP());
        float takenDamage = 0;
        if (counter) {
            takenDamage =
                static_cast<float>(GameLogic_Common::GetReduceHP_AICheck(attacker, t.Stat().AP(), false));
            if (takenDamage > 0 && a.ContainsAbStates(SK::AddOption::Shield)) myHp += takenDamage;
        }
        if (dealtDamage > 0 && t.ContainsAbStates(SK::AddOption::Shield)) hp += dealtDamage;
        const float k = V(AiMagicNumber::Dmg_Adj_Min);
        const float divisor = (k - 1) * dealtDamage + hp;
        float dealt = divisor == 0 ? 0 : k * dealtDamage / divisor;
        if (hp - dealtDamage <= 0)
            dealt += static_cast<float>(t.Stat().AP()) + BuffBlock(BlockOf(target), false, false);
        const float km = V(AiMagicNumber::Dmg_Adj_My_Min);
        const float myDivisor = (km - 1) * takenDamage + myHp;
        const float taken = myDivisor == 0 ? 0 : km * takenDamage / myDivisor;
        return dealt - taken * V(AiMagicNumber::Dmg_Friendly_Rate) + s0;
    }

    float Distance(const BattleBlockInfo& target, const BattleBlockInfo& move) const {
        const auto d = AiUtil::StraightDistance(target, move);
        if (!d) return 0;
        return V(AiMagicNumber::Attack_Range_AddValue) * static_cast<float>(*d - 1);
    }

    float AttackPoint(BattleUnitInfo& attacker, BattleBlockInfo& move, BattleUnitInfo& victim,
                      float s0) const {
        BattleBlockInfo* current = BlockOf(attacker);
        BattleBlockInfo* victimBlock = BlockOf(victim);
        const int64_t damage =
            GameLogic_Common::GetReduceHP_AICheck(victim, attacker.CurrentInfo->Stat().AP(), false);
        const bool counter = victimBlock && IsCounterCheck(victimBlock->ID, move.ID) &&
                             victim.CurrentInfo->Stat().HP() - damage > 0;
        const float exchange = Exchange(victim, attacker, counter, s0);
        float r = exchange + (victimBlock ? Distance(*victimBlock, move) : 0);
        if (attacker.CurrentInfo->ContainsAbStates(SK::AddOption::AttackTwice)) r += exchange;
        if (&move != current)
            r += BuffBlock(&move, true, true) + BuffBlock(current, true, false) + MagneticField(&move, true);
        r += r * Stf(attacker, SK::ActionType::Total_nNum_Attack);
        r -= Stf(victim, SK::ActionType::Total_nNum_Attacked) * r;
        return r;
    }
};

}  // namespace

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
    return charmSet_ ? &charmSet_->AiDataDictionary : nullptr;
}

std::shared_ptr<BattleCharmAttackCommand> BattleAIControllerCharmAttack::GetBestUnitCharmCommand(
    const AiUtil::AiDataDictionary* set, BattleUnitInfo& unit) const {
    if (!battleInfo || !battleInfo->Data || !unit.CurrentInfo) return nullptr;
    BattleInfo& state = *battleInfo;
    const Scoring scoring{set, state};
    const UnitCommonInfo& info = *unit.CurrentInfo;
    BattleBlockInfo* own = state.GetBlockInfo(info.Pos());

    std::vector<BattleBlockInfo*> candidates;
    if (!info.IsCantCharmMoveState()) candidates = state.GetMovableBlock(unit, false);
    if (own) candidates.push_back(own);
    const bool canAttack = !info.IsCantCharmAttackState();

    float best = -3.4028235e38f;
    BattleBlockInfo* bestBlock = nullptr;
    BattleUnitInfo* victim = nullptr;
    for (BattleBlockInfo* block : candidates) {
        float s = 0;
        if (block != own) {
            s = scoring.MovePoint(unit, *block);
            if (s > best) {
                best = s;
                bestBlock = block;
                victim = nullptr;
            }
        }
        if (!canAttack) continue;
        for (BattleBlockInfo* target : state.GetCharmAttackBlock(unit, block, true)) {
            BattleUnitInfo* ally = target->OnUnit();
            if (!ally || ally == &unit || ally->OriginID == unit.OriginID || ally->IsDie() ||
                !ally->CurrentInfo || ally->CurrentInfo->TeamIndex != info.TeamIndex)
                continue;
            const float point = scoring.AttackPoint(unit, *block, *ally, s);
            if (!victim || point > best) {
                best = point;
                bestBlock = block;
                victim = ally;
            }
        }
    }
    if (victim) {
        auto attack = AIAttackCommand::MakeCommand(&unit, victim, bestBlock, best);
        attack->commandType = CommandType::UnitCharmAttack;
        return attack;
    }
    if (bestBlock && bestBlock != own) return AIMoveCommand::MakeCommand(&unit, bestBlock, best);
    return nullptr;
}

}  // namespace BattleCommon
