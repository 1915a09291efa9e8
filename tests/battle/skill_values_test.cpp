// The value of a hit, the reductions of damage and the cap and cut of heals.
#include <gtest/gtest.h>

#include <limits>

#include "SkillTestRecords.h"
#include "battle/rules/SkillValues.h"

namespace skill_values_test {

namespace {

using namespace skill_test;
// The client's global tables reuse these names: the battle rules' own are the ones meant here.
using BattleCommon::SkillAbStateData;
namespace GC = BattleCommon::GameLogic_Common;
using T = SK::SkillType;

struct ValueCase {
    T type;
    float statValue;
    int64_t targetHP, targetMaxHP;
    int32_t targetAP;
    int32_t addValue;
    int32_t expected;
};

TEST(SkillValueForm, FormulasByStatType) {
    const ValueCase cases[] = {
        {T::TargetUnit_HP_TargetUnit_AP_Damage, 50, 100, 100, 30, 0, -15},
        {T::TargetUnit_AP_Vary, -20, 100, 100, 7, 0, -1},  // -1.4 truncated toward zero
        {T::TargetUnit_HP_ValueDamage, 120, 100, 100, 0, 0, -120},
        {T::TargetUnit_HP_ValueDamage, -120, 100, 100, 0, 0, -120},
        {T::TargetUnit_HP_Heal_TargetUnit_MaxHP_Vary, 50, 30, 100, 0, 0, 20},
        {T::TargetUnit_HP_Heal_TargetUnit_MaxHP_Vary, 50, 60, 100, 0, 0, 0},
        {T::TargetUnit_HP_TargetUnit_ReduceHP_Heal, 33, 1, 10, 0, 0, 2},  // 2.97 truncated
        {T::TargetUnit_AttackSpeed, 0.25f, 0, 0, 0, 0, 25},
        {T::TargetUnit_HP_TargetUnit_MaxHP_Heal, 10, 50, 300, 0, 0, 30},
        {T::TargetUnit_HP_TargetUnit_CurrentHP_Damage, -10, 50, 300, 0, 0, -5},
        {T::TargetUnit_HP_TargetUnit_MaxHP_Damage, 10, 50, 300, 0, 0, -30},
        {T::TargetUnit_HP_ValueHeal, 40, 50, 300, 0, 0, 40},
        {T::TargetUnit_HP_ValueHeal, 40, 50, 300, 0, 7, 7},   // an addValue of 1 or more replaces statValue
        {T::TargetUnit_HP_ValueHeal, 40, 50, 300, 0, 0, 40},  // 0 does not
        {T::None, 40, 50, 300, 0, 0, 0},
        {T::TargetUnit_HP_EnemyLeader_AP_Damage, 40, 50, 300, 9, 0, 0},
        {T::TargetUnit_HP_TargetUnit_MaxHP_Heal, 100, 0, 1'000'000'000'000, 0, 0, 2147483647},
        {T::TargetUnit_HP_TargetUnit_MaxHP_Damage, 100, 0, 1'000'000'000'000, 0, 0, -2147483647 - 1},
    };
    for (const ValueCase& c : cases) {
        auto record = Record(AbRow(1), c.type, c.statValue);
        EXPECT_EQ(GC::GetSkillValue(c.targetHP, c.targetMaxHP, c.targetAP, 0, *record, 0, c.addValue, 0, 0, 0,
                                    0, 0),
                  c.expected)
            << "type " << static_cast<int>(c.type) << " value " << c.statValue;
    }
}

TEST(SkillValueForm, SelectUnitDurationAndCountKinds) {
    auto rec = [](T type, float v) { return Record(AbRow(1), type, v); };
    // Select unit's AP and missing HP.
    EXPECT_EQ(
        GC::GetSkillValue(0, 0, 0, 0, *rec(T::TargetUnit_HP_SelectUnit_AP_Damage, 50), 0, 0, 0, 0, 40, 0, 0),
        -20);
    EXPECT_EQ(
        GC::GetSkillValue(0, 0, 0, 0, *rec(T::TargetUnit_HP_SelectUnit_AP_Heal, 50), 0, 0, 0, 0, 40, 0, 0),
        20);
    EXPECT_EQ(GC::GetSkillValue(0, 0, 0, 0, *rec(T::TargetUnit_HP_SelectUnit_ReduceHP_Heal, 50), 0, 0, 60,
                                100, 0, 0, 0),
              20);
    EXPECT_EQ(GC::GetSkillValue(0, 0, 0, 0, *rec(T::TargetUnit_HP_Duration_Damage, 50), 6, 0, 0, 0, 0, 0, 0),
              -3);
    EXPECT_EQ(
        GC::GetSkillValue(0, 0, 0, 0, *rec(T::TargetUnitTeam_SP_Vary_DebuffAllUnit, -1), 0, 0, 0, 0, 0, 0, 3),
        -3);
    // The real-time form takes the AP-vary number bare.
    EXPECT_EQ(GC::GetSkillValue_RT(0, 0, 7, 0, *rec(T::TargetUnit_AP_Vary, -20.7f), 0, 0, 0, 0, 0, 0, 0),
              -20);
}

TEST(SkillValueUnitForm, ReadsUnitsAndCountsDebuffedUnits) {
    auto b = Board({8}, {13, 18});
    BattleUnitInfo* mine = On(b, 8);
    BattleUnitInfo* enemy = On(b, 13);
    enemy->CurrentInfo->SetAP(30);
    auto apDamage = Record(AbRow(1), T::TargetUnit_HP_TargetUnit_AP_Damage, 50);
    EXPECT_EQ(GC::GetSkillValue(enemy, *apDamage, mine, b.info.get(), TeamIndex::First), -15);
    // A negative AP counts as 0; a missing unit counts as zeros.
    enemy->CurrentInfo->SetAP(-5);
    EXPECT_EQ(GC::GetSkillValue(enemy, *apDamage, mine, b.info.get(), TeamIndex::First), 0);
    EXPECT_EQ(GC::GetSkillValue(nullptr, *apDamage, nullptr, b.info.get(), TeamIndex::First), 0);

    // Debuffed units: enemy side for type 32, own side for 33, everyone for 31.
    SkillAbStateData debuff = AbRow(77);
    debuff.BuffType = SK::BuffType::Debuff;
    AddState(b, *On(b, 13), Record(debuff));
    AddState(b, *On(b, 18), Record(debuff), 0, 501);
    AddState(b, *mine, Record(debuff), 0, 502);
    EXPECT_EQ(GC::GetSkillValue(mine, *Record(AbRow(1), T::TargetUnitTeam_SP_Vary_DebuffEnemyUnit, 1), mine,
                                b.info.get(), TeamIndex::First),
              2);
    EXPECT_EQ(GC::GetSkillValue(mine, *Record(AbRow(1), T::TargetUnitTeam_SP_Vary_DebuffMyUnit, 1), mine,
                                b.info.get(), TeamIndex::First),
              1);
    EXPECT_EQ(GC::GetSkillValue(mine, *Record(AbRow(1), T::TargetUnitTeam_SP_Vary_DebuffAllUnit, 1), mine,
                                b.info.get(), TeamIndex::First),
              3);
}

TEST(DamageReduction, ShieldSleepFreezeDefenceAndHealCap) {
    auto b = Board({8}, {13});
    BattleUnitInfo& unit = *On(b, 8);
    UnitCommonInfo& info = *unit.CurrentInfo;
    info.SetHP(100);
    auto shield = AddState(b, unit, Record(AbRow(11, SK::AddOption::Shield, SK::AbStateGroup::SHIELD, 4, 2)));
    auto sleep = AddState(b, unit, Record(AbRow(12, SK::AddOption::Sleep)), 0, 501);
    // A shielded hit does nothing but wakes the unit and uses one shield count.
    EXPECT_EQ(GC::GetReduceHP(unit, -100, false, false), 0);
    EXPECT_EQ(shield->ShieldCount, 1);
    EXPECT_TRUE(sleep->IsDelete());
    info.RemoveAbState(*shield);

    auto freeze = AddState(b, unit, Record(AbRow(13, SK::AddOption::Freeze)), 0, 502);
    auto defence = AddState(
        b, unit, Record(AbRow(14, SK::AddOption::DefensePositionOfCount, SK::AbStateGroup::NONE, 4, 3)), 0,
        503);
    EXPECT_EQ(GC::GetReduceHP(unit, -99, false, false), -34);  // -99 x 0.7 = -69, x 0.5 = -34
    EXPECT_EQ(defence->ShieldCount, 2);
    // Fire and poison ignore the defence position and leave its count.
    EXPECT_EQ(
        GC::DoSkillValueStat(unit, -99, T::TargetUnit_HP_ValueDamage, SK::AbStateGroup::FIRE, false, nullptr),
        -69);
    EXPECT_EQ(defence->ShieldCount, 2);
    EXPECT_EQ(info.Stat().HP(), 100 - 69);  // GetReduceHP only computes; the stat change applied
    (void)freeze;

    // A heal fills the missing HP only; SetHP answers the heal asked for.
    info.SetHP(90);
    info.Stat().SetMaxHP(100);
    EXPECT_EQ(GC::SetHP(unit, 50, true, false), 50);
    EXPECT_EQ(info.Stat().HP(), 100);
}

// The AI's estimate changes nothing: a sleeper takes no damage whatever its shield, freeze and
// the defence position cut as in the hit itself, and no count is used up.
TEST(DamageReduction, AiEstimateLeavesTheUnitAlone) {
    auto b = Board({8}, {13});
    BattleUnitInfo& unit = *On(b, 8);
    UnitCommonInfo& info = *unit.CurrentInfo;
    info.SetHP(90);
    info.Stat().SetMaxHP(100);
    auto shield = AddState(b, unit, Record(AbRow(11, SK::AddOption::Shield, SK::AbStateGroup::SHIELD, 4, 2)));
    EXPECT_EQ(GC::GetReduceHP_AICheck(unit, -100, false), -100);  // a shield is not looked at
    auto sleep = AddState(b, unit, Record(AbRow(12, SK::AddOption::Sleep)), 0, 501);
    EXPECT_EQ(GC::GetReduceHP_AICheck(unit, -100, false), 0);
    EXPECT_EQ(shield->ShieldCount, 2);
    EXPECT_FALSE(sleep->IsDelete());
    info.RemoveAbState(*sleep);
    info.RemoveAbState(*shield);
    AddState(b, unit, Record(AbRow(13, SK::AddOption::Freeze)), 0, 502);
    auto defence = AddState(
        b, unit, Record(AbRow(14, SK::AddOption::DefensePositionOfCount, SK::AbStateGroup::NONE, 4, 3)), 0, 503);
    EXPECT_EQ(GC::GetReduceHP_AICheck(unit, -99, false), -34);
    EXPECT_EQ(defence->ShieldCount, 3);
    EXPECT_EQ(GC::GetReduceHP_AICheck(unit, 50, true), 10);
    EXPECT_EQ(info.Stat().HP(), 90);
}

TEST(DamageReduction, CureDecreaseSumsItsStates) {
    auto b = Board({8}, {13});
    BattleUnitInfo& unit = *On(b, 8);
    EXPECT_EQ(GC::CheckCureDecrease(unit, 80), 80);
    AddState(b, unit, Record(AbRow(15, SK::AddOption::CureDecrease)), 25, 600);
    AddState(b, unit, Record(AbRow(15, SK::AddOption::CureDecrease)), 25, 601);
    EXPECT_EQ(GC::CheckCureDecrease(unit, 80), 40);
}

TEST(DamageReduction, BossImmuneUnitKeepsItsAp) {
    auto b = Board({8}, {13});
    BattleUnitInfo& unit = *On(b, 8);
    unit.CurrentInfo->SetAP(50);
    AddState(b, unit, Record(AbRow(16, SK::AddOption::BossImmune)));
    DamageType dt = DamageType::None;
    EXPECT_EQ(GC::DoSkillValueStat(unit, -20, T::TargetUnit_AP_ValueVary, SK::AbStateGroup::NONE, false, &dt),
              0);
    EXPECT_EQ(dt, DamageType::ApDown);
    EXPECT_EQ(unit.CurrentInfo->Stat().AP(), 50);
    // Removing a state reverts its change also on a boss-immune unit.
    EXPECT_EQ(GC::DoSkillValueStat(unit, -20, T::TargetUnit_AP_ValueVary, SK::AbStateGroup::NONE, true, &dt),
              -20);
    EXPECT_EQ(unit.CurrentInfo->Stat().AP(), 30);
}

}  // namespace

}  // namespace skill_values_test
