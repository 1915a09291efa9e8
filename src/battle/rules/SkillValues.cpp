/*
 * Turns an ab-state row and the HP, AP and board around it into one signed amount. The unit form
 * reads its inputs from the units and the board, then passes them to the value form, which picks a
 * formula by stat type, works in float and converts to an integer at the end. The real-time form
 * answers one stat type itself and hands the rest to the value form. Nothing is kept between
 * calls, so a result depends on the arguments and the state they point to.
 */
#include "battle/rules/SkillValues.h"

#include <cmath>

#include "base/CSharpMath.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/GameLogic_Server.h"
#include "battle/rules/SkillModels.h"

namespace BattleCommon::GameLogic_Common {

namespace SK = BattleCommon::Skill;

namespace {

// The value range is closed at +2^31, which the cast turns into int.MaxValue.
int32_t ToValue(float value) {
    // NaN has no integer counterpart, so it is settled as 0 before the cast sees it.
    if (std::isnan(value)) return 0;
    return base::CastToInt32(static_cast<double>(value));
}

// Subtracts as 64-bit integers before going to float. Converted first, 100000001 and 100000000
// would round to the same float and the gap of 1 would be lost.
float HpDiff(int64_t maxHP, int64_t hp) {
    return static_cast<float>(base::WrapSub(maxHP, hp));
}

}  // namespace

int32_t GetSkillValue(int64_t targetHP, int64_t targetMaxHP, int32_t targetAP, int32_t /*targetMaxAP*/,
                      const AbStateCommonData& data, float duration, int32_t addValue, int64_t selectHP,
                      int64_t selectMaxHP, int32_t selectAP, int32_t /*selectMaxAP*/, int32_t changeValue) {
    using T = SK::SkillType;
    if (data.statType == T::None) return 0;
    // An addValue of 1 or more replaces the row's number; it is not added to it. Zero or a
    // negative one leaves statValue in force.
    const float v = addValue < 1 ? data.statValue : static_cast<float>(addValue);
    const float tAP = static_cast<float>(targetAP);
    const float tHP = static_cast<float>(targetHP);
    const float tMaxHP = static_cast<float>(targetMaxHP);
    const float sAP = static_cast<float>(selectAP);
    float r = 0;
    switch (data.statType) {
        case T::TargetUnit_AP_Vary:
            r = v * tAP / 100.0f;
            break;
        case T::TargetUnit_HP_TargetUnit_AP_Damage:
            // The sign comes from the divisor: v 50 and AP 30 give -15. A negative v would come
            // out positive, unlike in the kinds that use fabs.
            r = v * tAP / -100.0f;
            break;
        case T::TargetUnit_HP_TargetUnit_MaxHP_Heal:
            r = v * tMaxHP / 100.0f;
            break;
        case T::TargetUnit_HP_TargetUnit_ReduceHP_Heal:
            // The base is the missing HP: v 50 at 300 of 1000 HP gives 50 * 700 / 100 = 350.
            r = std::trunc(v * HpDiff(targetMaxHP, targetHP) / 100.0f);
            break;
        case T::TargetUnitTeam_SP_Vary:
        case T::Leader_SkillCard_Get:
        case T::TargetUnit_HP_ValueHeal:
        case T::TargetUnit_AP_ValueVary:
        case T::TargetUnitTeam_CurrentSP_Vary:
        case T::TargetUnit_Cure_Decrease:
        case T::TargetUnit_AddUnitSkillCount:
        case T::Summon_My:
        case T::UnitChange:
        case T::WorldBoss_Groggy_VaryTotal:
            r = v;
            break;
        case T::TargetUnit_HP_ValueDamage:
            // Both signs of v end up as damage: 30 and -30 each give -30.
            r = v < 0 ? v : -v;
            break;
        case T::TargetUnit_HP_Heal_TargetUnit_MaxHP_Vary: {
            // Lifts HP to v percent of the maximum. With v 50 and a maximum of 1000, a target at
            // 300 gets 200; one at 600 would get -100, which becomes 0 so that the heal cannot
            // hurt.
            const float heal = v * tMaxHP / 100.0f - tHP;
            r = heal >= 0 ? heal : 0;
            break;
        }
        case T::TargetUnit_HP_TargetUnit_CurrentHP_Damage:
            r = -std::fabs(v * tHP / 100.0f);
            break;
        case T::TargetUnit_HP_TargetUnit_MaxHP_Damage:
            r = -std::fabs(v * tMaxHP / 100.0f);
            break;
        case T::TargetUnit_HP_Duration_Damage:
            // Here duration is the amount that v is a percentage of: v 20 and duration 500 give
            // -100.
            r = -std::fabs(v * duration / 100.0f);
            break;
        case T::TargetUnitTeam_SP_Vary_DebuffAllUnit:
        case T::TargetUnitTeam_SP_Vary_DebuffEnemyUnit:
        case T::TargetUnitTeam_SP_Vary_DebuffMyUnit:
            // v counts once per debuffed unit: v -2 with three such units gives -6, and with none
            // 0.
            r = v * static_cast<float>(changeValue);
            break;
        case T::TargetUnit_HP_SelectUnit_AP_Damage:
            r = v * sAP / -100.0f;
            break;
        case T::TargetUnit_HP_SelectUnit_AP_Heal:
            r = v * sAP / 100.0f;
            break;
        case T::TargetUnit_HP_SelectUnit_ReduceHP_Heal:
            r = v * HpDiff(selectMaxHP, selectHP) / 100.0f;
            break;
        case T::TargetUnit_AttackSpeed:
            r = v * 100.0f;
            break;
        default:
            r = 0;
            break;
    }
    return ToValue(r);
}

int32_t GetSkillValue(const BattleUnitInfo* targetUnit, const AbStateCommonData& data,
                      const BattleUnitInfo* selectUnit, BattleInfo* battleData, TeamIndex useSkillTeamIndex) {
    using T = SK::SkillType;
    float duration = data.Data().Duration;
    int32_t addValue = 0;
    int64_t targetHP = 0, targetMaxHP = 0;
    int32_t targetAP = 0;
    // Without a target the HP and AP stay 0 and the row's own duration is kept.
    if (targetUnit && targetUnit->CurrentInfo) {
        const UnitCommonInfo& info = *targetUnit->CurrentInfo;
        targetHP = info.Stat().HP();
        targetMaxHP = info.Stat().MaxHP();
        // A negative AP is read as 0; otherwise a percentage of it would turn damage into a heal.
        targetAP = info.Stat().AP() < 0 ? 0 : info.Stat().AP();
        // A state of the same group already on the target can change the inputs of the new one.
        if (const UnitAbStateInfo* same = info.GetAbStates(data.Group())) {
            if (same->IsDurationAddGroup() || same->IsDurationOverwriteGroup())
                duration = static_cast<float>(same->Value);
            if (same->IsValueAddGroup()) addValue = same->Value;
        }
    }
    int64_t selectHP = 0, selectMaxHP = 0;
    int32_t selectAP = 0;
    if (selectUnit && selectUnit->CurrentInfo) {
        const UnitCommonInfo& info = *selectUnit->CurrentInfo;
        selectHP = info.Stat().HP();
        selectMaxHP = info.Stat().MaxHP();
        selectAP = info.Stat().AP() < 0 ? 0 : info.Stat().AP();
    }
    int32_t changeValue = 0;
    // Only the three debuff-count kinds fill the list; for other kinds it stays empty and
    // changeValue is 0.
    if (battleData && battleData->Data) {
        std::vector<BattleUnitInfo*> units;
        if (data.statType == T::TargetUnitTeam_SP_Vary_DebuffMyUnit)
            units = battleData->GetUnits(useSkillTeamIndex);
        else if (data.statType == T::TargetUnitTeam_SP_Vary_DebuffEnemyUnit)
            units = battleData->GetUnits(GetReverseTeamIndex(useSkillTeamIndex));
        else if (data.statType == T::TargetUnitTeam_SP_Vary_DebuffAllUnit)
            units = battleData->Units();
        // A live unit adds one however many debuffs it carries.
        for (const BattleUnitInfo* u : units)
            if (u && !u->IsDie() && u->CurrentInfo->HasBuffType(SK::BuffType::Debuff)) ++changeValue;
    }
    return GetSkillValue(targetHP, targetMaxHP, targetAP, 0, data, duration, addValue, selectHP, selectMaxHP,
                         selectAP, 0, changeValue);
}

int32_t GetSkillValue_RT(int64_t targetHP, int64_t targetMaxHP, int32_t targetAP, int32_t targetMaxAP,
                         const AbStateCommonData& data, float duration, int32_t addValue, int64_t selectHP,
                         int64_t selectMaxHP, int32_t selectAP, int32_t selectMaxAP, int32_t changeValue) {
    // Neither the target's AP nor addValue plays a part here: a statValue of 12.7 gives 12.
    if (data.statType == SK::SkillType::TargetUnit_AP_Vary) return ToValue(std::trunc(data.statValue));
    return GetSkillValue(targetHP, targetMaxHP, targetAP, targetMaxAP, data, duration, addValue, selectHP,
                         selectMaxHP, selectAP, selectMaxAP, changeValue);
}

}  // namespace BattleCommon::GameLogic_Common
