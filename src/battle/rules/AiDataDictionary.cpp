/*
 * Turns rows of AI weights into typed value sets, files them by phase and option, and answers
 * lookups by magic number. Data enters through ReadAIValueSet and Add; IsDataCorrect can then
 * check the finished table, but the lookups do not depend on it having run. A lookup goes from
 * phase to option to field, and the overload taking a BattleInfo first derives phase and option
 * from the running battle. A failed table lookup logs an error and yields 0, while the formation
 * getters at the end yield 0 without logging.
 */
#include "battle/rules/AiDataDictionary.h"

#include <string>

#include "base/BaseLog.h"
#include "base/RowReader.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleTables.h"
#include "battle/rules/GameLogic_Common.h"

namespace BattleCommon::AiUtil {

namespace {
// Indexed by the numeric value of AiMagicNumber, so the order must follow the enum exactly:
// Mn_Get_Block is 23 and its name sits at index 23. A swapped pair would still compile and only
// mislabel the log. If the array size grows without a new name, the extra entry is an empty view,
// which NumberText prints as a plain number.
constexpr std::array<std::string_view, 27> kMagicNames = {
    "Dmg_Dp_Rate",
    "Ally_Leader_Rate",
    "Enemy_Leader_Rate",
    "Dmg_Adj_Min",
    "Dmg_Adj_My_Min",
    "Dmg_Friendly_Rate",
    "Attack_Card_Dmg_Rate",
    "Attack_Card_Friendly_Rate",
    "Attack_Card_Block_Rate",
    "Heal_Card_Heal_Rate",
    "Recover_Card_Using_Hp_Rate",
    "Remove_Card_Using_Hp_Rate",
    "Mn_Safevalue_Near_Friendly",
    "Mn_Safevalue_Near_Enemy",
    "Mn_Safevalue_Near_Blank",
    "Mn_Value_On_Buffblock",
    "Mn_Value_On_Magneticblock",
    "Attack_Range_AddValue",
    "SkillCondition_Satisfied_Rate",
    "RiskCon_Heal_Adjust_Rate",
    "RiskCon_Def_Adjust_Rate",
    "RiskCon_Buff_Adjust_Rate",
    "RiskCon_Debuff_Adjust_Rate",
    "Mn_Get_Block",
    "Mn_Gimmick_Rate",
    "Trap_Normal_Rate",
    "Trap_Enemy_Unit_Rate",
};

// Logging does not interrupt the caller, so each failure path here still has to choose its own
// return value afterwards.
void LogError(const std::string& text) {
    base::WriteLog(base::LogLevel::Error, text);
}

// Falls back to digits for a number that has no name, so an out-of-table value such as 27 appears
// in the log as "27" rather than as nothing.
std::string NumberText(AiMagicNumber number) {
    const std::string_view name = AiMagicNumberName(number);
    return name.empty() ? std::to_string(static_cast<int32_t>(number)) : std::string(name);
}
}  // namespace

namespace {
// The value columns in the order of the AI's magic numbers.
const auto kValueColumns = base::rows::Columns(
    base::rows::Col("dmg_dp_rate", &AIValueSet::DamageDpRate),
    base::rows::Col("ally_leader_rate", &AIValueSet::AllyLeaderRate),
    base::rows::Col("enemy_leader_rate", &AIValueSet::EnemyLeaderRate),
    base::rows::Col("dmg_adj_min", &AIValueSet::DamageAdjustMin),
    base::rows::Col("dmg_adj_my_min", &AIValueSet::DamageAdjustMyMin),
    base::rows::Col("dmg_friendly_rate", &AIValueSet::DamageFriendlyRate),
    base::rows::Col("attack_card_dmg_rate", &AIValueSet::AttackCardDamageRate),
    base::rows::Col("attack_card_friendly_rate", &AIValueSet::AttackCardFriendlyRate),
    base::rows::Col("attack_card_block_rate", &AIValueSet::AttackCardBlockRate),
    base::rows::Col("heal_card_heal_rate", &AIValueSet::HealCardHealRate),
    base::rows::Col("recover_card_using_hp_rate", &AIValueSet::RecoverCaredUsingHpRate),
    base::rows::Col("remove_card_using_hp_rate", &AIValueSet::RemoveCardUsingHpRate),
    base::rows::Col("mn_safevalue_near_friendly", &AIValueSet::SafevalueNearFriendly),
    base::rows::Col("mn_safevalue_near_enemy", &AIValueSet::SafevalueNearEnemy),
    base::rows::Col("mn_safevalue_near_blank", &AIValueSet::SafevalueNearBlank),
    base::rows::Col("get_buffblock_rate", &AIValueSet::ValueOnBuffblock),
    base::rows::Col("get_magnetic_rate", &AIValueSet::ValueOnMagneticblock),
    base::rows::Col("attack_range", &AIValueSet::AttackRangeAddValue),
    base::rows::Col("skill_cond_stf_rate", &AIValueSet::SkillConditionSatisfiedRate),
    base::rows::Col("riskcon_heal_adjust_rate", &AIValueSet::RiskConditionHealAdjustRate),
    base::rows::Col("riskcon_def_adjust_rate", &AIValueSet::RiskConditionDefenceAdjustRate),
    base::rows::Col("riskcon_buff_adjust_rate", &AIValueSet::RiskConditionBuffAdjustRate),
    base::rows::Col("riskcon_debuff_adjust_rate", &AIValueSet::RiskConditionDebuffAdjustRate),
    base::rows::Col("mn_get_block", &AIValueSet::GetBlockValue),
    base::rows::Col("mn_gimmick_rate", &AIValueSet::GimmickRate),
    base::rows::Col("trap_normal_rate", &AIValueSet::TrapNormalRate),
    base::rows::Col("trap_enemy_unit_rate", &AIValueSet::TrapEnemyUnitRate));
}  // namespace

// The column table ties each sheet column to a member by pointer, so columns are matched by name
// and not by the place of the field in the struct. Some column names differ from the magic-number
// names: get_buffblock_rate fills the field read by Mn_Value_On_Buffblock, and attack_range the
// one read by Attack_Range_AddValue.
AIValueSet ReadAIValueSet(const SocketJSONObject& row) {
    return kValueColumns.Read<AIValueSet>(row);
}

// The views point at string literals and so stay valid for the whole run. A value cast from
// outside the enum gives an empty view, which the log messages can still append without harm.
std::string_view AiOptionName(AiOption option) {
    switch (option) {
        case AiOption::Equal:
            return "Equal";
        case AiOption::Adv:
            return "Adv";
        case AiOption::Dis:
            return "Dis";
    }
    return {};
}

std::string_view AiMagicNumberName(AiMagicNumber number) {
    const auto index = static_cast<int32_t>(number);
    // The test is made on the signed value, before the cast to size_t; a negative number would
    // otherwise become a huge index.
    if (index < 0 || index >= static_cast<int32_t>(kMagicNames.size())) return {};
    return kMagicNames[static_cast<std::size_t>(index)];
}

// Returns a pointer so that a number without a field (null) can be told from a weight that is
// really 0. The pointer refers into this set and is valid only as long as the set itself.
const float* AIValueSet::ByMagicNumber(AiMagicNumber number) const {
    // The fields cannot be indexed by the number. AttackCardHealRate has no magic number but sits
    // in the middle of the struct, so from there on the two run apart: Heal_Card_Heal_Rate is 9,
    // while HealCardHealRate is at position 10 counting from 0. A new magic number needs a case
    // here, a name in kMagicNames and a column in kValueColumns.
    switch (number) {
        case AiMagicNumber::Dmg_Dp_Rate:
            return &DamageDpRate;
        case AiMagicNumber::Ally_Leader_Rate:
            return &AllyLeaderRate;
        case AiMagicNumber::Enemy_Leader_Rate:
            return &EnemyLeaderRate;
        case AiMagicNumber::Dmg_Adj_Min:
            return &DamageAdjustMin;
        case AiMagicNumber::Dmg_Adj_My_Min:
            return &DamageAdjustMyMin;
        case AiMagicNumber::Dmg_Friendly_Rate:
            return &DamageFriendlyRate;
        case AiMagicNumber::Attack_Card_Dmg_Rate:
            return &AttackCardDamageRate;
        case AiMagicNumber::Attack_Card_Friendly_Rate:
            return &AttackCardFriendlyRate;
        case AiMagicNumber::Attack_Card_Block_Rate:
            return &AttackCardBlockRate;
        case AiMagicNumber::Heal_Card_Heal_Rate:
            return &HealCardHealRate;
        case AiMagicNumber::Recover_Card_Using_Hp_Rate:
            return &RecoverCaredUsingHpRate;
        case AiMagicNumber::Remove_Card_Using_Hp_Rate:
            return &RemoveCardUsingHpRate;
        case AiMagicNumber::Mn_Safevalue_Near_Friendly:
            return &SafevalueNearFriendly;
        case AiMagicNumber::Mn_Safevalue_Near_Enemy:
            return &SafevalueNearEnemy;
        case AiMagicNumber::Mn_Safevalue_Near_Blank:
            return &SafevalueNearBlank;
        case AiMagicNumber::Mn_Value_On_Buffblock:
            return &ValueOnBuffblock;
        case AiMagicNumber::Mn_Value_On_Magneticblock:
            return &ValueOnMagneticblock;
        case AiMagicNumber::Attack_Range_AddValue:
            return &AttackRangeAddValue;
        case AiMagicNumber::SkillCondition_Satisfied_Rate:
            return &SkillConditionSatisfiedRate;
        case AiMagicNumber::RiskCon_Heal_Adjust_Rate:
            return &RiskConditionHealAdjustRate;
        case AiMagicNumber::RiskCon_Def_Adjust_Rate:
            return &RiskConditionDefenceAdjustRate;
        case AiMagicNumber::RiskCon_Buff_Adjust_Rate:
            return &RiskConditionBuffAdjustRate;
        case AiMagicNumber::RiskCon_Debuff_Adjust_Rate:
            return &RiskConditionDebuffAdjustRate;
        case AiMagicNumber::Mn_Get_Block:
            return &GetBlockValue;
        case AiMagicNumber::Mn_Gimmick_Rate:
            return &GimmickRate;
        case AiMagicNumber::Trap_Normal_Rate:
            return &TrapNormalRate;
        case AiMagicNumber::Trap_Enemy_Unit_Rate:
            return &TrapEnemyUnitRate;
    }
    return nullptr;
}

void AiDataDictionary::Add(int32_t phase, AiOption option, const AIValueSet& set) {
    OptionTable& inner = AIInfo[phase];
    // A duplicate is reported only in the log: the caller gets no result, and IsDataCorrect cannot
    // detect it later because the pair is present either way.
    if (!inner.Add(option, set))
        LogError("[AiDataDictionary.Add] Addwrong, Duplicated Data, phase : " + std::to_string(phase) +
                 "  option" + std::string(AiOptionName(option)));
}

// Stops at the first problem, so one call logs at most one error even if several phases are wrong.
// A table with no phases passes, since there is nothing to loop over; GetAIValue handles that case
// itself.
bool AiDataDictionary::IsDataCorrect() const {
    for (const auto& [phase, options] : AIInfo) {
        // Checking only the direct predecessor is enough to prove an unbroken run down to phase 1,
        // whatever the iteration order. Phases 1, 2, 4 fail at 4 because 3 is absent, and a lone
        // phase 2 fails because 1 is absent. Phases of 1 or lower need no predecessor.
        if (phase > 1 && !AIInfo.ContainsKey(phase - 1)) {
            LogError("[AiDataDictionary.IsDataCorrect] WrongData, Phase Error phase : " +
                     std::to_string(phase) + " ID : " + std::to_string(ID));
            return false;
        }
        // GetAIValue does not fall back from one option to another, so a phase lacking one of the
        // three would yield 0 weights whenever the battle reached that balance.
        if (!options.ContainsKey(AiOption::Adv) || !options.ContainsKey(AiOption::Dis) ||
            !options.ContainsKey(AiOption::Equal)) {
            LogError("[AiDataDictionary.IsDataCorrect] WrongData, AIOPtion Error  ID : " +
                     std::to_string(ID));
            return false;
        }
    }
    return true;
}

// The match is exact: there is no fallback to a nearby phase or to Equal. The returned 0 looks the
// same as a stored weight of 0, so only the log tells them apart.
float AiDataDictionary::GetAIValue(int32_t phase, AiOption option, AiMagicNumber number) const {
    if (AIInfo.Empty()) {
        LogError("[GetAIValue] AiSetDatas is null");
        return 0;
    }
    const OptionTable* inner = AIInfo.Find(phase);
    // A missing phase and a missing option both end as a null set and share one message, which
    // prints the two keys.
    const AIValueSet* set = inner ? inner->Find(option) : nullptr;
    if (!set) {
        LogError("[GetAIValue] AIInfo is wrong, phase : " + std::to_string(phase) + "  option" +
                 std::string(AiOptionName(option)));
        return 0;
    }
    const float* value = set->ByMagicNumber(number);
    if (!value) {
        LogError("[GetAIValue] AIMagicNumber is wrong, phase : " + std::to_string(phase) + "  option" +
                 std::string(AiOptionName(option)) + "  MN : " + NumberText(number));
        return 0;
    }
    return *value;
}

// Phase and unit counts are read afresh on each call, so the same magic number can give another
// weight once a unit falls or the phase changes.
float AiDataDictionary::GetAIValue(BattleInfo& state, AiMagicNumber number) const {
    const int32_t phase = state.CurrentPhase();
    // Without battle data there is no side to move, so NoUse stands in and the counts are still
    // taken with it.
    const TeamIndex side = state.Data ? state.Data->CurrentTeamIndex : TeamIndex::NoUse;
    const int32_t own = state.GetUnitCount(true, side);
    const int32_t other = state.GetUnitCount(true, GameLogic_Common::GetReverseTeamIndex(side));
    // Only the number of units decides, not their strength, and a lead of one is enough: 4 against
    // 3 gives Adv, 3 against 5 gives Dis, 4 against 4 gives Equal.
    const AiOption option = other < own ? AiOption::Adv : own < other ? AiOption::Dis : AiOption::Equal;
    return GetAIValue(phase, option, number);
}

// Writes one line for each stored pair, so two complete phases give six lines.
// SafevalueNearFriendly is the one weight shown; the others are not printed.
void AiDataDictionary::CheckLog() const {
    for (const auto& [phase, options] : AIInfo)
        for (const auto& [option, set] : options)
            base::WriteLog(base::LogLevel::Log,
                           "ID : " + std::to_string(ID) + "  / Phase : " + std::to_string(phase) +
                               "  / option : " + std::string(AiOptionName(option)) +
                               "  / value : " + std::to_string(set.SafevalueNearFriendly));
}

float GetAiRangeData(const IBattleTables& tables, int32_t count, AiRangeMagicNumber number) {
    // Row 99 serves as the shared row for large counts: 10 still reads row 10, while 11 reads row
    // 99. Zero and negative counts go to the lookup unchanged. As the parameter is overwritten,
    // the error below reports 99 and not the count the caller passed.
    if (count > 10) count = 99;
    const auto row = tables.GetAiRangeData(count);
    if (!row) {
        LogError("[GetAiRangeData] Data is null, Count : " + std::to_string(count));
        return 0;
    }
    switch (number) {
        case AiRangeMagicNumber::Attack_Card_Range_Rate:
            return row->AttackCardRangeRate;
        case AiRangeMagicNumber::Heal_Card_Range_Rate:
            return row->HealCardRangeRate;
        case AiRangeMagicNumber::Buff_Card_Range_Rate:
            return row->BuffCardRangeRate;
        case AiRangeMagicNumber::Debuff_Card_Range_Rate:
            return row->DebuffCardRangeRate;
        case AiRangeMagicNumber::Defence_Card_Range_Rate:
            return row->DefenceCardRangeRate;
        case AiRangeMagicNumber::SturnCardRangeRate:
            return row->SturnCardRangeRate;
    }
    // Reached only by a value cast from outside the enum, because each case above returns.
    LogError("[GetAiRangeData] number Is Wrong, number : " + std::to_string(static_cast<int32_t>(number)));
    return 0;
}

}  // namespace BattleCommon::AiUtil

namespace BattleCommon {

// Positive steps read the t fields and negative ones the b fields, so 2 gives atkRate_t2 and -2
// gives atkRate_b2. Steps are not clamped: 5 gives 0, not atkRate_t4, so a caller wanting the
// outermost weight must limit the step first. The fields are declared with b4 before b1, so the
// step cannot serve as an offset from atkRate_0.
float AiFormationData::GetAtkRate(int32_t compare) const {
    switch (compare) {
        case 4:
            return atkRate_t4;
        case 3:
            return atkRate_t3;
        case 2:
            return atkRate_t2;
        case 1:
            return atkRate_t1;
        case 0:
            return atkRate_0;
        case -1:
            return atkRate_b1;
        case -2:
            return atkRate_b2;
        case -3:
            return atkRate_b3;
        case -4:
            return atkRate_b4;
        default:
            return 0;
    }
}

// Uses the same signed scale as GetAtkRate but its own set of weights, so one step value can be
// passed to both.
float AiFormationData::GetMoveRate(int32_t compare) const {
    switch (compare) {
        case 4:
            return mnMoveRate_t4;
        case 3:
            return mnMoveRate_t3;
        case 2:
            return mnMoveRate_t2;
        case 1:
            return mnMoveRate_t1;
        case 0:
            return mnMoveRate_0;
        case -1:
            return mnMoveRate_b1;
        case -2:
            return mnMoveRate_b2;
        case -3:
            return mnMoveRate_b3;
        case -4:
            return mnMoveRate_b4;
        default:
            return 0;
    }
}

// Here the sign picks the p or m fields: 3 reads advRate_p3 and -3 reads advRate_m3. A difference
// beyond 4 either way drops to 0 instead of keeping the weight for 4.
float AiFormationData::GetAdvRate(int32_t compare) const {
    switch (compare) {
        case 4:
            return advRate_p4;
        case 3:
            return advRate_p3;
        case 2:
            return advRate_p2;
        case 1:
            return advRate_p1;
        case 0:
            return advRate_0;
        case -1:
            return advRate_m1;
        case -2:
            return advRate_m2;
        case -3:
            return advRate_m3;
        case -4:
            return advRate_m4;
        default:
            return 0;
    }
}

// Distance is unsigned in meaning: -1 is not treated as 1 but gives 0, as does 5 or more. A caller
// subtracting two positions must therefore pass the absolute difference.
float AiFormationData::GetNoTargetRate(int32_t distance) const {
    switch (distance) {
        case 0:
            return noTargetDiff0;
        case 1:
            return noTargetDiff1;
        case 2:
            return noTargetDiff2;
        case 3:
            return noTargetDiff3;
        case 4:
            return noTargetDiff4;
        default:
            return 0;
    }
}

}  // namespace BattleCommon
