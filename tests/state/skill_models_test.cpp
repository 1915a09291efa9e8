// The skill, group and ability-state models and the DT helpers.
#include <gtest/gtest.h>

#include <algorithm>

#include "StateTestSupport.h"
#include "data/SkillCommonData.h"

namespace skill_models_test {

using namespace CommonModel;
using BattleCommon::Skill::ActionTypeComponent;

namespace {

// Builds skill, group and ability-state models from the rows of skill.json and checks what they
// derive from level, battle mode and game mode. The expected numbers below depend on that fixture
// data, so a change to its rows must be matched here. The last test calls the DT helper functions
// directly, without a model.
class SkillModelsTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        SkillDataBase::I().InitDataTable(StateFixture("skill.json"));
    }
};

TEST_F(SkillModelsTest, TurnModelGrowsItsStatesWithLevel) {
    auto level2 = SkillCommonData::Create(301, 2, 1, 0, qoDB::BattleMode::Turn);
    // Create can return null, so the test stops here rather than dereference the result.
    ASSERT_TRUE(level2);
    EXPECT_EQ(level2->GroupData()->GroupID(), 11);
    // Also guards the reads of elements 0 and 1 below.
    ASSERT_EQ(level2->GroupData()->AbStateData().size(), 2u);  // "5|2|4" holds at level 2
    const auto& burn = *level2->GroupData()->AbStateData()[0];
    EXPECT_FLOAT_EQ(burn.StatValue(), 12.5f);  // 10 + 2.5 x (2 - 1)
    EXPECT_EQ(burn.DescOrder(), 3);
    EXPECT_EQ(burn.DescID(), "Dat_Stat_1");
    const auto& shield = *level2->GroupData()->AbStateData()[1];
    EXPECT_EQ(shield.AddOption(), BattleCommon::Skill::AddOption::Shield);

    auto level1 = SkillCommonData::Create(301, 1, 1, 0, qoDB::BattleMode::Turn);
    // The second state's condition fails at level 1, so it is left out of the list rather than
    // kept with a zero value.
    EXPECT_EQ(level1->GroupData()->AbStateData().size(), 1u);
    EXPECT_FLOAT_EQ(level1->GroupData()->AbStateData()[0]->StatValue(), 10.0f);
    auto level0 = SkillCommonData::Create(301, 0, 1, 0, qoDB::BattleMode::Turn);
    // Level 0 gives the base value. The plain formula would give 10 + 2.5 x (0 - 1) = 7.5, so
    // growth must not go below zero steps.
    EXPECT_FLOAT_EQ(level0->GroupData()->AbStateData()[0]->StatValue(), 10.0f);

    EXPECT_EQ(level2->SkillAP(), 3);
    EXPECT_EQ(level2->ActionTypeComponent(), ActionTypeComponent::Stat);  // action type 0
    // Switching the mode on a finished model changes what its getters read: AP goes from 3 to 9,
    // and the text and action type come from the real-time columns. The group is not rebuilt.
    level2->BattleMode(qoDB::BattleMode::Real);
    EXPECT_EQ(level2->SkillAP(), 9);
    EXPECT_EQ(level2->DescID(), "Dat_Skill_301_RT");
    // A row without a real-time text of its own reads its turn text in real time too.
    auto turnTextOnly = SkillCommonData::Create(305, 1, 0, 0, qoDB::BattleMode::Real);
    ASSERT_TRUE(turnTextOnly);
    EXPECT_EQ(turnTextOnly->DescID(), "Dat_Skill_305_Desc");
    EXPECT_EQ(level2->ActionTypeComponent(), ActionTypeComponent::SkillCard);
    EXPECT_EQ(level2->GroupData()->GroupID(), 11);  // the group stays the one built
    // The argument is not the row's Seq: 7 finds the row with Seq 1, and 2 the row with Seq 2.
    EXPECT_EQ(level2->GroupData()->GetData(7)->Seq, 1);
    EXPECT_EQ(level2->GroupData()->GetData(2)->Seq, 2);
}

TEST_F(SkillModelsTest, GroupZeroIsEmptyAndSilentAMissingSkillGivesNoModel) {
    ClearLogs();
    // Skill 304 has no ability-state group. Its model still carries a group object, so callers can
    // read GroupData() without a null check, but its row list is absent and its state list is
    // empty.
    auto model = SkillCommonData::Create(304, 1, 0, 0, qoDB::BattleMode::Turn);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->GroupData()->GroupID(), 0);
    EXPECT_FALSE(model->GroupData()->Data());
    EXPECT_TRUE(model->GroupData()->AbStateData().empty());
    EXPECT_FALSE(model->GroupData()->GetData(1));
    // Checked before the unknown skill is requested, so it covers the group-zero model alone.
    EXPECT_TRUE(logs().empty());
    EXPECT_FALSE(SkillCommonData::Create(999, 1, 0, 0, qoDB::BattleMode::Turn));

    // Unlike group 0, this group has rows but none that level 1 can reach, and that is reported as
    // an error.
    AbStateGroupCommonData unreachable(13, 1, 0);  // every step needs level 99
    EXPECT_TRUE(unreachable.AbStateData().empty());
    EXPECT_TRUE(
        LoggedLine("[Error] [AbStateGroupCommonData] Data is Null, groupID : 13level : 1  grade : 0"));
}

TEST_F(SkillModelsTest, RealTimeModelAndTheMayhemArenaConfiguration) {
    // Configuration values arrive as strings and are read as whole numbers, so "12.7" becomes 12
    // with its fraction dropped.
    ConfigDataBase::I().InitDataTable(Json(R"({"configClient": [
        {"config": "NOSPELL_CARDUSE_ACTIONTYPE_RT", "value": "12.7"},
        {"config": "NOSPELL_CARDUSE_ACTIONVALUE_RT", "value": "3"}]})"));
    // This form of Create takes a game mode and works out the battle mode from it, here real time.
    auto mayhem = SkillCommonData::Create(301, 1, 0, 0, ::GameMode::MayHemArena);
    ASSERT_TRUE(mayhem);
    EXPECT_EQ(mayhem->BattleMode(), qoDB::BattleMode::Real);
    EXPECT_EQ(mayhem->Data().ActionTypeRT, 12);
    EXPECT_EQ(mayhem->Data().ActionValueRT, 3);
    ASSERT_EQ(mayhem->GroupData()->AbStateData().size(), 1u);
    // The real-time state adds its option group.
    const auto& state = *mayhem->GroupData()->AbStateData()[0];
    ASSERT_TRUE(state.AddOptionAbStateGroup());
    EXPECT_EQ(state.AddOptionAbStateGroup()->GroupID(), 13);
    auto tower = SkillCommonData::Create(301, 1, 0, 0, ::GameMode::InfinityTower);
    // In another game mode the skill keeps the action type of its own row, 20, although the
    // configuration is loaded.
    EXPECT_EQ(tower->Data().ActionTypeRT, 20);
    auto other = SkillCommonData::Create(302, 1, 0, 0, ::GameMode::MayHemArena);
    EXPECT_EQ(other->Data().ActionTypeRT, 12);
    // Skill 302 ends up with the configured type 12 but a value of 0, so the configured value 3 is
    // not given to every skill.
    EXPECT_EQ(other->Data().ActionValueRT, 0);
}

TEST_F(SkillModelsTest, PvpRevisionOfStateValues) {
    SkillOptionSet plain;
    AbStateCommonData damage(21, 1, 0, plain);  // stat type 1, revision 5000
    struct Case {
        // 7 x 0.5 = 3.5 gives 3, and -7 gives -3, so the cut goes toward zero. 1 x 0.5 is raised
        // to 1, while 0 stays 0 because the minimum is for positive values.
        float value, expect;
    } cases[] = {{7, 3}, {1, 1}, {0, 0}, {-7, -3}};
    for (const auto& c : cases) {
        damage.statValue = c.value;
        EXPECT_FLOAT_EQ(damage.StatValue_InMode(::GameMode::RealTimePvP), c.expect) << c.value;
        // Runs after the PvP call on the same object, so it also proves that the revision is not
        // written back to statValue.
        EXPECT_FLOAT_EQ(damage.StatValue_InMode(::GameMode::StoryPvE), c.value);
    }
    AbStateCommonData speed(22, 1, 0, plain);  // stat type 1001
    EXPECT_FLOAT_EQ(speed.StatValue(), 0.5f);
    // Type 1001 is stored as a fraction and shown as a percentage: 0.5 x 100 = 50.
    EXPECT_FLOAT_EQ(speed.StatValue_InMode(::GameMode::StoryPvE), 50.0f);
    // The order matters: the revision comes before the scaling. Scaling first would give 50 x 0.5
    // = 25.
    EXPECT_FLOAT_EQ(speed.StatValue_InMode(::GameMode::RealTimePvP), 100.0f);  // 0.25 raised to 1, times 100

    // An unknown ID yields a zeroed state rather than a failure, so callers can recognise it by ID
    // 0.
    AbStateCommonData missing(99, 1, 0, plain);
    EXPECT_EQ(missing.Data().ID, 0);
    EXPECT_FLOAT_EQ(missing.StatValue(), 0.0f);

    std::vector<AbStateCommonData> states{AbStateCommonData(21, 1, 0, plain),
                                          AbStateCommonData(22, 1, 0, plain),
                                          AbStateCommonData(23, 1, 0, plain)};
    // CompareDescOrder is a three-way comparison. The "< 0" turns it into the strict ordering
    // std::sort requires, with equal orders comparing false both ways.
    std::sort(states.begin(), states.end(),
              [](const auto& a, const auto& b) { return AbStateCommonData::CompareDescOrder(a, b) < 0; });
    EXPECT_EQ(states[0].DescOrder(), 1);
    EXPECT_EQ(states[2].DescOrder(), 3);
}

TEST_F(SkillModelsTest, DtHelpers) {
    using namespace DT::Skill;
    EXPECT_EQ(GetStatType(1, 1, 24), StatType::Defence);  // Shield whatever the buff type
    EXPECT_EQ(GetStatType(1, 1, 0), StatType::Debuff);
    // With no add option and a first argument of 2, the second one decides: 1 is damage, 53 is
    // heal and 0 is nothing.
    EXPECT_EQ(GetStatType(2, 1, 0), StatType::Damage);
    EXPECT_EQ(GetStatType(2, 53, 0), StatType::Heal);
    EXPECT_EQ(GetStatType(2, 0, 0), StatType::None);
    // As with the shield, the add option 27 decides the result here.
    EXPECT_EQ(GetStatType(2, 58, 27), StatType::Stun);
    EXPECT_EQ(GetSkillTypeStat(55), SkillTypeStat::ETC);
    EXPECT_EQ(GetSkillTypeStat(57), SkillTypeStat::Summon);
    EXPECT_EQ(GetSkillTypeStat(58), SkillTypeStat::ETC);
    // An out-of-range type falls into ETC instead of failing.
    EXPECT_EQ(GetSkillTypeStat(-1), SkillTypeStat::ETC);
    EXPECT_EQ(GetSkillTypeStat(26), SkillTypeStat::SP);
    // The leader check covers the player's own side. Enemy leaders need IsEnemyLeaderTarget, so
    // code that cares about both must call both.
    EXPECT_FALSE(IsLeaderTarget(Target::EnemyLeader_SP));
    EXPECT_TRUE(IsLeaderTarget(Target::MyLeader_SP));
    EXPECT_TRUE(IsEnemyLeaderTarget(Target::EnemyLeader_SP));
    EXPECT_EQ(GetSkillTypeIcon("Icon_Heal_Type"), SkillTypeIcon::Heal);
    // The icon name is matched with its case.
    EXPECT_EQ(GetSkillTypeIcon("icon_heal_type"), SkillTypeIcon::None);
    EXPECT_TRUE(IsSampleGroupID(1160));
    EXPECT_FALSE(IsSampleGroupID(1161));

    EXPECT_EQ(DT::AbStateGroup::GetActionName(11, 1, false), "Fx_Mine");  // no enemy variant
    // The last argument picks the side: false takes the enemy effect when there is one, true the
    // player's own.
    EXPECT_EQ(DT::AbStateGroup::GetMultiActionName(11, 1, false), "Fx_MultiEnemy");
    EXPECT_EQ(DT::AbStateGroup::GetMultiActionName(11, 1, true), "Fx_Multi");
    // Group 11 has no entry 9, so there is no name at all, which differs from an empty one, and
    // the error is logged.
    EXPECT_FALSE(DT::AbStateGroup::GetActionName(11, 9, true));
    EXPECT_TRUE(LoggedLine("[Error] [GetActionName]SkillAbstateGroup Data Does not exist"));
    SkillOptionSet plus;
    plus.opValue1 = 2.5f;
    // opValue1 is the growth per level above the first: 10 + 2.5 x (3 - 1) = 15.
    EXPECT_EQ(DT::AbStateGroup::GetStatValue(plus, 3, 10), 15);
    EXPECT_EQ(DT::AbStateGroup::GetStatValue(plus, 2, 10), 12);  // 12.5 truncated
    // Level 0 adds no growth, as in the models above.
    EXPECT_EQ(DT::AbStateGroup::GetStatValue(plus, 0, 10), 10);
    EXPECT_EQ(DT::AbState::GetFireAbStateFx("Icon_AttackBurn"), "Fx_Burn_Buff");
    // An icon without a fire effect gives no value.
    EXPECT_FALSE(DT::AbState::GetFireAbStateFx("Icon_Other"));
}

}  // namespace

}  // namespace skill_models_test
