// The AI's parameter sets: for each battle phase and advantage option a record of 28 float
// weights, looked up by the AI's magic numbers; and the AI range-rate rows.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/DotNetDictionary.h"
#include "base/SocketJSONObject.h"
#include "battle/rules/BattleEnums.h"

namespace BattleCommon {

class BattleInfo;
class IBattleTables;

namespace AiUtil {

enum class AiOption : int32_t { Equal = 0, Adv = 1, Dis = 2 };

enum class AiMagicNumber : int32_t {
    Dmg_Dp_Rate = 0,
    Ally_Leader_Rate = 1,
    Enemy_Leader_Rate = 2,
    Dmg_Adj_Min = 3,
    Dmg_Adj_My_Min = 4,
    Dmg_Friendly_Rate = 5,
    Attack_Card_Dmg_Rate = 6,
    Attack_Card_Friendly_Rate = 7,
    Attack_Card_Block_Rate = 8,
    Heal_Card_Heal_Rate = 9,
    Recover_Card_Using_Hp_Rate = 10,
    Remove_Card_Using_Hp_Rate = 11,
    Mn_Safevalue_Near_Friendly = 12,
    Mn_Safevalue_Near_Enemy = 13,
    Mn_Safevalue_Near_Blank = 14,
    Mn_Value_On_Buffblock = 15,
    Mn_Value_On_Magneticblock = 16,
    Attack_Range_AddValue = 17,
    SkillCondition_Satisfied_Rate = 18,
    RiskCon_Heal_Adjust_Rate = 19,
    RiskCon_Def_Adjust_Rate = 20,
    RiskCon_Buff_Adjust_Rate = 21,
    RiskCon_Debuff_Adjust_Rate = 22,
    Mn_Get_Block = 23,
    Mn_Gimmick_Rate = 24,
    Trap_Normal_Rate = 25,
    Trap_Enemy_Unit_Rate = 26,
};

enum class AiRangeMagicNumber : int32_t {
    Attack_Card_Range_Rate = 0,
    Heal_Card_Range_Rate = 1,
    Buff_Card_Range_Rate = 2,
    Debuff_Card_Range_Rate = 3,
    Defence_Card_Range_Rate = 4,
    SturnCardRangeRate = 5,
};

std::string_view AiOptionName(AiOption option);
std::string_view AiMagicNumberName(AiMagicNumber number);

// One value set of an AI parameter set.
struct AIValueSet {
    float DamageDpRate = 0;
    float AllyLeaderRate = 0;
    float EnemyLeaderRate = 0;
    float DamageAdjustMin = 0;
    float DamageAdjustMyMin = 0;
    float DamageFriendlyRate = 0;
    float AttackCardDamageRate = 0;
    float AttackCardFriendlyRate = 0;
    float AttackCardBlockRate = 0;
    float AttackCardHealRate = 0;
    float HealCardHealRate = 0;
    float RecoverCaredUsingHpRate = 0;
    float RemoveCardUsingHpRate = 0;
    float SafevalueNearFriendly = 0;
    float SafevalueNearEnemy = 0;
    float SafevalueNearBlank = 0;
    float ValueOnBuffblock = 0;
    float ValueOnMagneticblock = 0;
    float AttackRangeAddValue = 0;
    float SkillConditionSatisfiedRate = 0;
    float RiskConditionHealAdjustRate = 0;
    float RiskConditionDefenceAdjustRate = 0;
    float RiskConditionBuffAdjustRate = 0;
    float RiskConditionDebuffAdjustRate = 0;
    float GetBlockValue = 0;
    float GimmickRate = 0;
    float TrapNormalRate = 0;
    float TrapEnemyUnitRate = 0;

    // The field a magic number reads; null for a number outside the table.
    const float* ByMagicNumber(AiMagicNumber number) const;
};

// A value set read from a row of the "AI" sheet: one float column a magic number
// (AttackCardHealRate has no column). Throws base::rows::CellError naming a bad column.
AIValueSet ReadAIValueSet(const SocketJSONObject& row);

class AiDataDictionary {
public:
    using OptionTable = base::DotNetDictionary<AiOption, AIValueSet>;

    int32_t ID = 0;
    base::DotNetDictionary<int32_t, OptionTable> AIInfo;

    // Stores the set under (phase, option); a second set for the same pair is refused (logged).
    void Add(int32_t phase, AiOption option, const AIValueSet& set);
    // Every phase after the first has its predecessor and all three options.
    bool IsDataCorrect() const;
    // 0 (logged) when the pair or the number is missing.
    float GetAIValue(int32_t phase, AiOption option, AiMagicNumber number) const;
    // The option from the living units of the side to move against the other side.
    float GetAIValue(BattleInfo& state, AiMagicNumber number) const;
    void CheckLog() const;
};

// The range-rate field of the row whose Count is the count (counts above 10 read row 99).
float GetAiRangeData(const IBattleTables& tables, int32_t count, AiRangeMagicNumber number);

}  // namespace AiUtil

struct AiDataSet {
    static constexpr std::string_view TypeName = "AiDataSet";
    int32_t ID = 0;
    AiUtil::AiDataDictionary AiDataDictionary;
};

struct AiRangeRateData {
    static constexpr std::string_view TypeName = "AiRangeRateData";
    int32_t Count = 0;
    float AttackCardRangeRate = 0;
    float SturnCardRangeRate = 0;
    float HealCardRangeRate = 0;
    float BuffCardRangeRate = 0;
    float DebuffCardRangeRate = 0;
    float DefenceCardRangeRate = 0;
};

// Per job type, the AI's weights by a signed line step (-4..4), by the side's advantage and by
// the distance to the enemy front line when nothing is in reach.
struct AiFormationData {
    static constexpr std::string_view TypeName = "AiFormationData";
    int32_t ID = 0;
    UnitJobType JobType = UnitJobType::NONE;
    float atkRate_t4 = 0, atkRate_t3 = 0, atkRate_t2 = 0, atkRate_t1 = 0, atkRate_0 = 0;
    float atkRate_b4 = 0, atkRate_b3 = 0, atkRate_b2 = 0, atkRate_b1 = 0;
    float mnMoveRate_t4 = 0, mnMoveRate_t3 = 0, mnMoveRate_t2 = 0, mnMoveRate_t1 = 0, mnMoveRate_0 = 0;
    float mnMoveRate_b4 = 0, mnMoveRate_b3 = 0, mnMoveRate_b2 = 0, mnMoveRate_b1 = 0;
    float advRate_p4 = 0, advRate_p3 = 0, advRate_p2 = 0, advRate_p1 = 0, advRate_0 = 0;
    float advRate_m4 = 0, advRate_m3 = 0, advRate_m2 = 0, advRate_m1 = 0;
    float noTargetDiff0 = 0, noTargetDiff1 = 0, noTargetDiff2 = 0, noTargetDiff3 = 0, noTargetDiff4 = 0;

    // 0 for a step outside -4..4 (or a distance outside 0..4).
    float GetAtkRate(int32_t compare) const;
    float GetMoveRate(int32_t compare) const;
    float GetAdvRate(int32_t compare) const;
    float GetNoTargetRate(int32_t distance) const;
};

}  // namespace BattleCommon
