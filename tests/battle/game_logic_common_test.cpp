/*
 * Checks the stateless battle rule helpers, which sort modes, add-options and skill types and test
 * conditions on a block, together with the value sets the AI reads by phase and option. The
 * classifying helpers are called with plain enum values and need no battle. The condition and
 * option tests build a small battle through MakeBattle and then change its turn, current team or
 * unit HP, so their expectations depend on the order of the statements. Table lookups run against
 * in-memory tables whose rows are edited between checks.
 */
#include <gtest/gtest.h>

#include "battle/rules/AiDataDictionary.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle_test_tables.h"

namespace game_logic_common_test {

namespace {

using namespace BattleCommon;
using namespace BattleCommon::GameLogic_Common;
using namespace battle_test;
using Skill::AddAbstateCondition;
using Skill::AddOption;

// On a board of 25 the second team's position is 26 minus the first team's: 1 becomes 25, and the
// middle block 13 maps to itself. The first team's positions are returned unchanged.
TEST(GameLogicCommonTest, ModeSetsAndMirroring) {
    EXPECT_EQ(GetReversePos(1, 25, TeamIndex::Second), 25);
    EXPECT_EQ(GetReversePos(13, 25, TeamIndex::Second), 13);
    EXPECT_EQ(GetReversePos(7, 25, TeamIndex::First), 7);
    // Random has no opposite side and is handed back as it is.
    EXPECT_EQ(GetReverseTeamIndex(TeamIndex::Random), TeamIndex::Random);
    EXPECT_EQ(GetReverseTeamIndex(TeamIndex::First), TeamIndex::Second);
    EXPECT_FALSE(IsRealTimePvp(GameMode::TutorialPvE));
    // The mode sets overlap without being equal: this mode needs the real-time ready step yet is
    // not real-time PvP.
    EXPECT_TRUE(IsRealTimeReadyMode(GameMode::NoSpellArnea_AI));
    EXPECT_FALSE(IsRealTimePvp(GameMode::NoSpellArnea_AI));
    EXPECT_TRUE(IsRealTimeAIMode(GameMode::FairArenaAsync));
    EXPECT_TRUE(IsReplayPveMode(GameMode::AsyncPvpAttack));
    EXPECT_FALSE(IsStatRevisionPvpMode(GameMode::AsyncPvpAttack));
}

TEST(GameLogicCommonTest, AddOptionClasses) {
    // The option alone does not settle this one: TurnGroup is passive only together with the
    // Passive buff type.
    EXPECT_FALSE(IsPassiveState(AddOption::TurnGroup, Skill::BuffType::Buff));
    EXPECT_TRUE(IsPassiveState(AddOption::TurnGroup, Skill::BuffType::Passive));
    // Binding holds a unit in place but leaves it able to attack, so the two checks must stay
    // separate.
    EXPECT_FALSE(IsCantAttackState(AddOption::Binding));
    EXPECT_TRUE(IsCantMoveState(AddOption::Binding));
    EXPECT_TRUE(IsBlockState(AddOption::DurationStayGroup_OnTarget));
    EXPECT_TRUE(IsBlockState(AddOption::StunTrap));
    EXPECT_FALSE(IsBlockState(AddOption::Stun));
    EXPECT_TRUE(IsChargeState(AddOption::MoveNearMagneticFieldCenter));
    EXPECT_TRUE(IsHitBackState(AddOption::Push_LookDistance));
    // A null ab-state is accepted and matches no option.
    EXPECT_FALSE(IsAddOptionState(nullptr, std::array{AddOption::Stun}));
    EXPECT_TRUE(IsCantUnitSkillActiveAbstate(Skill::AbStateGroup::CHARM));
    EXPECT_TRUE(IsIgnoreDefencePosition(Skill::AbStateGroup::POISON));
    // The first argument is a set of bits: 6 is 4 + 2, so it contains 4 but not 1.
    EXPECT_TRUE(IsTargetType(6, 4));
    EXPECT_FALSE(IsTargetType(6, 1));
}

TEST(GameLogicCommonTest, SkillTypeKindsAndLookups) {
    using Skill::SkillType;
    using Skill::SkillTypeStat;
    // Skill types without a stat kind of their own end up as ETC, and so does a negative value
    // that is cast in, so the lookup has to cope with numbers outside its range.
    EXPECT_EQ(GetSkillTypeStat(static_cast<SkillType>(14)), SkillTypeStat::ETC);
    EXPECT_EQ(GetSkillTypeStat(SkillType::TargetUnit_AttackSpeed), SkillTypeStat::ETC);
    EXPECT_EQ(GetSkillTypeStat(static_cast<SkillType>(-3)), SkillTypeStat::ETC);
    EXPECT_EQ(GetSkillTypeStat(SkillType::TargetUnit_HP_EnemyLeader_AP_Damage), SkillTypeStat::HPDown);
    EXPECT_EQ(GetSkillTypeStat(SkillType::TargetUnitTeam_SP_Vary_DebuffMyUnit), SkillTypeStat::SP);
    EXPECT_EQ(GetSkillTypeStat(SkillType::Immune_Effect), SkillTypeStat::Immune_Effect);
    EXPECT_EQ(GetSkillTypeStat(SkillType::Summon_Enemy), SkillTypeStat::ETC);
    EXPECT_EQ(GetSelectTargetType(Skill::SelectType::MyTeamNoneAction), SelectTargetType::Unit);
    EXPECT_EQ(GetSelectTargetType(Skill::SelectType::MyTrap), SelectTargetType::Block);
    EXPECT_EQ(GetSelectTargetType(Skill::SelectType::EnemyLeader), SelectTargetType::None);
    EXPECT_EQ(GetActionTypeComponent(Skill::ActionType::Total_nNum_Reattack),
              Skill::ActionTypeComponent::CounterAttack);
    EXPECT_EQ(GetActionTypeComponent(Skill::ActionType::Always), Skill::ActionTypeComponent::Stat);
    SkillOptionSet plus;
    plus.Option = Skill::UpgradeOption::Plus;
    plus.opValue1 = 1.5f;
    // Plus adds opValue1 for each step above the first: 10 + 1.5 × (3 - 1) = 13. At 0 nothing is
    // added, rather than 1.5 being taken away, and an option set left at its defaults also returns
    // the base 10.
    EXPECT_FLOAT_EQ(GetStatValue(plus, 3, 0, 10), 13);
    EXPECT_FLOAT_EQ(GetStatValue(plus, 0, 0, 10), 10);
    EXPECT_FLOAT_EQ(GetStatValue(SkillOptionSet{}, 3, 0, 10), 10);
    // Half of 1 would round to 0 and is raised to 1, while 0 stays 0. Negative values are cut
    // towards zero, so -4.5 becomes -4.
    EXPECT_EQ(GetStatRevisionValue(5000, 1), 1);
    EXPECT_EQ(GetStatRevisionValue(5000, 0), 0);
    EXPECT_EQ(GetStatRevisionValue(5000, -9), -4);
}

TEST(GameLogicCommonTest, BossImmunityAndTrapTrigger) {
    auto tables = StandardTables();
    BattleDataBase db(tables);
    AbStateCommonData ab;
    SkillAbStateData row;
    row.AddOption = AddOption::Charm;
    // ab gets its own copy of the row, so later edits to row do not reach it. That is why data is
    // assigned again after each change below.
    ab.data = std::make_shared<SkillAbStateData>(row);
    EXPECT_TRUE(IsBossImmuneAddOption(ab));
    row.AddOption = AddOption::StatTemporary;
    ab.data = std::make_shared<SkillAbStateData>(row);
    // For a temporary stat the sign decides: the same AP change is blocked on a boss at -1 and let
    // through at +1.
    ab.statType = Skill::SkillType::TargetUnit_AP_Vary;
    ab.statValue = -1;
    EXPECT_TRUE(IsBossImmuneAddOption(ab));
    ab.statValue = 1;
    EXPECT_FALSE(IsBossImmuneAddOption(ab));
    EXPECT_FALSE(IsTrapActiveState(nullptr, *tables));
    EXPECT_FALSE(IsTrapActiveState(&ab, *tables));
    // Ab-state 501 is what group 40 adds; the row that lays group 40 decides.
    SkillAbStateGroupData step;
    // The trap check walks backwards through the tables: ab-state 501 is added by group 40, and
    // group 40 is laid by ab-state 7001, whose add-option says whether this is a trap.
    step.GroupID = 40;
    step.AddAbState = 501;
    tables->groups[40] = {step};
    SkillAbStateData layer;
    layer.ID = 7001;
    layer.AddOptionAbStateGroup = 40;
    layer.AddOption = AddOption::StunTrap;
    tables->abStates[layer.ID] = layer;
    row.ID = 501;
    ab.data = std::make_shared<SkillAbStateData>(row);
    EXPECT_TRUE(IsTrapActiveState(&ab, *tables));
    // The state being checked stays the same; only the row that lays its group changes. Turning
    // StunTrap into Stun is enough to make the answer false, and so is removing the row.
    tables->abStates[layer.ID].AddOption = AddOption::Stun;
    EXPECT_FALSE(IsTrapActiveState(&ab, *tables));
    tables->abStates.erase(layer.ID);
    EXPECT_FALSE(IsTrapActiveState(&ab, *tables));
    // An option without a stock group gives null, which callers must tell apart from a group that
    // exists but has no steps.
    EXPECT_EQ(GetSampleGroup(AddOption::Stun, db), nullptr);
    ASSERT_TRUE(GetSampleGroup(AddOption::Poison, db));
    // The stock group has no rows in these tables: it keeps its id and has no steps (logged).
    EXPECT_EQ(GetSampleGroup(AddOption::Poison, db)->groupID, PositionEffectGroupID);
    EXPECT_FALSE(GetSampleGroup(AddOption::Poison, db)->data);
}

// Each test gets a new battle with two units on the first side and three on the second, so HP and
// turn changes do not carry over.
class ConditionTest : public ::testing::Test {
protected:
    void SetUp() override { battle = MakeBattle({1, 2}, {1, 2, 3}); }
    // before is passed on as a local copy, so whatever CheckAbstateCondition writes into it is
    // lost here. A test that needs to see the write has to call the function directly.
    bool Check(int32_t block, AddAbstateCondition con, int32_t value, bool before = false) {
        return CheckAbstateCondition(block, *battle.info, con, value, before);
    }
    TestBattle battle;
};

TEST_F(ConditionTest, ConditionsOnTheUnitOfABlock) {
    // 100 and 0 are the two percentages whose result does not depend on chance.
    EXPECT_TRUE(Check(1, AddAbstateCondition::Percent, 100));
    EXPECT_FALSE(Check(1, AddAbstateCondition::Percent, 0));
    EXPECT_TRUE(Check(1, AddAbstateCondition::CharacterJob, 1));
    // The team-size bounds are inclusive: with two units on its side, the unit on block 1 passes 2
    // and fails 3.
    EXPECT_TRUE(Check(1, AddAbstateCondition::UpperMyTeamNum, 2));
    EXPECT_FALSE(Check(1, AddAbstateCondition::UpperMyTeamNum, 3));
    EXPECT_TRUE(Check(1, AddAbstateCondition::UpperEnemyTeamNum, 3));
    EXPECT_TRUE(Check(1, AddAbstateCondition::BeforeStateInActive, 0, false));
    EXPECT_TRUE(Check(1, AddAbstateCondition::BeforeStateActive, 0, true));
    EXPECT_TRUE(Check(1, AddAbstateCondition::NoneActionCount, 0));
    // Unit 10 stands on block 1. At 150 it has exactly half its HP, so both the lower and the
    // upper bound of 50 hold.
    battle.Unit(10).SetHP(150);
    EXPECT_TRUE(Check(1, AddAbstateCondition::LowerHPPercent, 50));
    EXPECT_TRUE(Check(1, AddAbstateCondition::UpperHPPercent, 50));
    EXPECT_TRUE(Check(13, AddAbstateCondition::Always, 0));
}

TEST_F(ConditionTest, PhaseValuesAndEmptyBlocks) {
    // The phase is worked out from CurrentTurn at each call, so moving the turn from 1 to 5 is
    // enough to make value 5 stop holding and 6 hold.
    battle.Data().CurrentTurn = 1;
    EXPECT_TRUE(Check(13, AddAbstateCondition::Phase, 5));
    battle.Data().CurrentTurn = 5;  // full turn 3: phase 2
    EXPECT_FALSE(Check(13, AddAbstateCondition::Phase, 5));
    EXPECT_TRUE(Check(13, AddAbstateCondition::Phase, 6));
    EXPECT_FALSE(Check(13, AddAbstateCondition::Phase, 9));
    // Starts as true so that the write is visible: on an empty block the check fails and also
    // clears the flag.
    bool before = true;
    EXPECT_FALSE(CheckAbstateCondition(13, *battle.info, AddAbstateCondition::CharacterBuff, 0, before));
    EXPECT_FALSE(before);
}

TEST(AiDataDictionaryTest, LookupsAndValidation) {
    AiUtil::AiDataDictionary set;
    set.ID = 3;
    AiUtil::AIValueSet values;
    values.SafevalueNearEnemy = 2.5f;
    for (auto option : {AiUtil::AiOption::Equal, AiUtil::AiOption::Adv, AiUtil::AiOption::Dis})
        set.Add(1, option, values);
    AiUtil::AIValueSet other;
    other.SafevalueNearEnemy = 9;
    set.Add(1, AiUtil::AiOption::Adv, other);  // refused: the first stays
    EXPECT_FLOAT_EQ(set.GetAIValue(1, AiUtil::AiOption::Adv, AiUtil::AiMagicNumber::Mn_Safevalue_Near_Enemy),
                    2.5f);
    // A phase that was not added and a number that is not known both read as 0 rather than
    // faulting.
    EXPECT_FLOAT_EQ(set.GetAIValue(2, AiUtil::AiOption::Adv, AiUtil::AiMagicNumber::Mn_Safevalue_Near_Enemy),
                    0);
    EXPECT_FLOAT_EQ(set.GetAIValue(1, AiUtil::AiOption::Adv, static_cast<AiUtil::AiMagicNumber>(99)), 0);
    EXPECT_TRUE(set.IsDataCorrect());
    // Phase 3 arrives with only one of its three options and with phase 2 absent, which makes a
    // set that was correct a moment ago incorrect.
    set.Add(3, AiUtil::AiOption::Equal, values);
    EXPECT_FALSE(set.IsDataCorrect());
    // Phases 2 and 3 are complete here, but without phase 1 the set is still refused.
    AiUtil::AiDataDictionary onlyLater;
    for (int32_t phase : {2, 3})
        for (auto option : {AiUtil::AiOption::Equal, AiUtil::AiOption::Adv, AiUtil::AiOption::Dis})
            onlyLater.Add(phase, option, values);
    EXPECT_FALSE(onlyLater.IsDataCorrect());
    EXPECT_FLOAT_EQ(
        AiUtil::AiDataDictionary{}.GetAIValue(1, AiUtil::AiOption::Equal, AiUtil::AiMagicNumber::Dmg_Dp_Rate),
        0);
}

TEST(AiDataDictionaryTest, OptionFollowsTheLivingUnits) {
    TestBattle battle = MakeBattle({1, 2}, {1, 2});
    battle.Data().CurrentTeamIndex = TeamIndex::First;
    AiUtil::AiDataDictionary set;
    AiUtil::AIValueSet equal, adv, dis;
    // Three different values, so the number returned tells which option was chosen.
    equal.GimmickRate = 1;
    adv.GimmickRate = 2;
    dis.GimmickRate = 3;
    set.Add(1, AiUtil::AiOption::Equal, equal);
    set.Add(1, AiUtil::AiOption::Adv, adv);
    set.Add(1, AiUtil::AiOption::Dis, dis);
    EXPECT_FLOAT_EQ(set.GetAIValue(*battle.info, AiUtil::AiMagicNumber::Mn_Gimmick_Rate), 1);
    // A unit at 0 HP no longer counts: two against one gives the first team Adv. Nothing on the
    // board changes for the last check, only the side looking at it, and the answer turns to Dis.
    battle.Unit(12).SetHP(0);
    EXPECT_FLOAT_EQ(set.GetAIValue(*battle.info, AiUtil::AiMagicNumber::Mn_Gimmick_Rate), 2);
    battle.Data().CurrentTeamIndex = TeamIndex::Second;
    EXPECT_FLOAT_EQ(set.GetAIValue(*battle.info, AiUtil::AiMagicNumber::Mn_Gimmick_Rate), 3);
}

// Holds a single row, under count 99, and gives null for any other count, so a result of 0.25 can
// only have come from that row.
struct RangeTables : FakeTables {
    std::shared_ptr<const AiRangeRateData> GetAiRangeData(int32_t count) const override {
        if (count != 99) return nullptr;
        AiRangeRateData row;
        row.Count = 99;
        row.HealCardRangeRate = 0.25f;
        return std::make_shared<AiRangeRateData>(row);
    }
};

TEST(AiDataDictionaryTest, RangeRowsAbove10ReadRow99) {
    RangeTables tables;
    EXPECT_FLOAT_EQ(AiUtil::GetAiRangeData(tables, 11, AiUtil::AiRangeMagicNumber::Heal_Card_Range_Rate),
                    0.25f);
    // Count 1 is looked up as it is, finds no row and reads as 0. In the last check row 99 is
    // found, but the unknown number still gives 0.
    EXPECT_FLOAT_EQ(AiUtil::GetAiRangeData(tables, 1, AiUtil::AiRangeMagicNumber::Heal_Card_Range_Rate), 0);
    EXPECT_FLOAT_EQ(AiUtil::GetAiRangeData(tables, 11, static_cast<AiUtil::AiRangeMagicNumber>(42)), 0);
}

}  // namespace

}  // namespace game_logic_common_test
