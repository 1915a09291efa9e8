/*
 * Checks how table rows become shared skill, group and ab-state records, how the seeded random
 * generator behaves and how a battle's rule info is filled. The database tests take in-memory
 * tables, edit rows where needed, build a BattleDataBase over them and ask for records by id,
 * level and grade. Rows are edited before the database is built, since it remembers earlier
 * lookups. The rule tests pass the same kind of database to the rule constructors; its context
 * carries the seed and the scuffle flag.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/BaseLog.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleRandom.h"
#include "battle/rules/GameStartInfo.h"
#include "battle_test_tables.h"

namespace battle_data_base_test {

namespace {

using namespace BattleCommon;
using namespace battle_test;
// The client's global tables reuse these names: the battle rules' own are the ones meant here.
using BattleCommon::SkillOptionSet;

TEST(BattleRandomTest, FollowsTheSeededDotNetSequenceAndContracts) {
    BattleRandom zero(0);
    // The first value .NET's System.Random gives for seed 0; a change in seeding or in the
    // generator's arithmetic shows up here.
    EXPECT_EQ(zero.Next(), 1559595546);
    BattleRandom a(42);
    BattleRandom b(42);
    for (int i = 0; i < 200; ++i) {
        // The upper bound is exclusive, so only 11 to 14 may appear. Two generators with one seed
        // must also stay in step over all 200 draws.
        const int32_t v = a.Next(11, 15);
        EXPECT_EQ(v, b.Next(11, 15));
        EXPECT_GE(v, 11);
        EXPECT_LT(v, 15);
    }
    // An empty or reversed range returns the lower bound: (5, 5) gives 5 and (9, 3) gives 9.
    EXPECT_EQ(a.Next(5, 5), 5);
    EXPECT_EQ(a.Next(9, 3), 9);
    EXPECT_EQ(a.Next(0), 0);
    // The width of this range does not fit in int32_t, so the call exercises the wide-range path.
    // Its value is not checked.
    const int32_t wide = a.Next(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    (void)wide;
    // The smallest int32_t has no positive counterpart, so seeding cannot simply negate it.
    BattleRandom minSeed(std::numeric_limits<int32_t>::min());
    EXPECT_GE(minSeed.NextDouble(), 0.0);
}

TEST(BattleDataBaseTest, CachesRowsAndMissingRows) {
    auto tables = StandardTables();
    BattleDataBase db(tables);
    EXPECT_TRUE(db.GetSkillData(1201));
    EXPECT_FALSE(db.GetSkillData(9999));
    // FakeTables counts each skill fetch, hits and misses alike. Repeating both lookups must leave
    // the count unchanged, which shows that the missing row 9999 is remembered as well.
    const int fetches = tables->skillFetches;
    db.GetSkillData(1201);
    db.GetSkillData(9999);
    EXPECT_EQ(tables->skillFetches, fetches);
    EXPECT_EQ(db.GetConfigData("NOPE"), -1);
}

TEST(BattleDataBaseTest, SkillModelsAreKeyedByIdLevelAndGrade) {
    auto tables = StandardTables();
    // Group 0 keeps these two skills free of ab-states; they exist only for the key collision
    // check below.
    tables->skills[12] = MakeSkill(12, 0);
    tables->skills[15] = MakeSkill(15, 0);
    BattleDataBase db(tables);
    const auto grade1 = db.GetCommonSkillData(1201, 3, 1);
    const auto grade2 = db.GetCommonSkillData(1201, 3, 2);
    ASSERT_TRUE(grade1 && grade2);
    // These compare pointers, not contents: another grade is another record, while asking again
    // for the same id, level and grade returns the very same one.
    EXPECT_NE(grade1, grade2);
    EXPECT_EQ(grade2->grade, 2);
    EXPECT_EQ(db.GetCommonSkillData(1201, 3, 1), grade1);
    // 12 x 100 + 301 and 15 x 100 + 1 would share one key.
    const auto a = db.GetCommonSkillData(12, 301, 0);
    // Both sums come to 1501, so a key packed that way would hand back skill 12 here.
    const auto b = db.GetCommonSkillData(15, 1, 0);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->skillID, 12);
    EXPECT_EQ(b->skillID, 15);
    EXPECT_FALSE(db.GetCommonSkillData(4242, 1, 1));
}

TEST(BattleDataBaseTest, BuildsTheGroupAndItsStatesWithLevelGrowth) {
    BattleDataBase db(StandardTables());
    const auto skill = db.GetCommonSkillData(1201, 3, 1);
    ASSERT_TRUE(skill && skill->groupCommonData);
    const auto& group = *skill->groupCommonData;
    EXPECT_EQ(group.groupID, 501);
    EXPECT_EQ(group.baseSkillID, 1201);
    ASSERT_EQ(group.abStateData.size(), 1u);
    const auto& ab = *group.abStateData[0];
    EXPECT_EQ(ab.ID(), 3001);
    EXPECT_EQ(ab.statType, Skill::SkillType::TargetUnit_HP_ValueDamage);
    // Stat 4001 starts at 50 and the step adds 1.5 for each level above the first, so level 3
    // gives 50 + 1.5 * 2 = 53.
    EXPECT_FLOAT_EQ(ab.statValue, 50 + 1.5f * 2);
    // The same state at another option set is another record.
    SkillOptionSet other;
    EXPECT_NE(db.GetCommonSkillAbStateData(3001, 3, 1, other), group.abStateData[0]);
    // An unknown ab-state gives an empty record, an empty group id an empty group.
    EXPECT_FALSE(db.GetCommonSkillAbStateData(4242, 1, 1, other)->data);
    EXPECT_EQ(db.GetCommonSkillGroupData(0, 1, 1, 0)->groupID, 0);
}

// A damage-only step (no added ab-state, id 0) keeps its index with an empty record: nothing is
// looked up for it and no missing row is reported.
TEST(BattleDataBaseTest, AStepThatAddsNoAbStateKeepsItsPlaceWithoutALookup) {
    auto tables = StandardTables();
    BattleCommon::SkillAbStateGroupData plain = tables->groups[501].front();
    plain.Seq = 2;
    plain.AddAbState = 0;
    tables->groups[501].push_back(plain);
    std::vector<std::string> errors;
    // The sink holds a reference to the local errors vector. It is reset before the first ASSERT,
    // because a failing ASSERT leaves the function and the sink would then outlive the vector.
    base::SetLogSink([&errors](int level, std::string_view text) {
        if (level == static_cast<int>(base::LogLevel::Error)) errors.emplace_back(text);
    });
    BattleDataBase db(tables);
    const auto group = db.GetCommonSkillGroupData(501, 1, 1, 0);
    base::SetLogSink({});
    ASSERT_TRUE(group);
    ASSERT_EQ(group->abStateData.size(), 2u);
    EXPECT_EQ(group->abStateData[0]->ID(), 3001);
    EXPECT_FALSE(group->abStateData[1]->data);
    // The streamed text is evaluated only on failure, when errors has at least one entry, so
    // front() is never called on an empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(BattleDataBaseTest, GroupsThatReferToThemselvesDoNotRecurseForever) {
    auto tables = StandardTables();
    tables->abStates[3001].AddOptionAbStateGroup = 501;  // the state's add-option group is its own group
    BattleDataBase db(tables);
    const auto group = db.GetCommonSkillGroupData(501, 1, 1, 0);
    ASSERT_TRUE(group);
    ASSERT_EQ(group->abStateData.size(), 1u);
    // Group 501 builds state 3001, which asks for group 501 again. The inner reference stays null,
    // which ends the cycle while the outer group is still complete.
    EXPECT_FALSE(group->abStateData[0]->addOptionAbStateGroup);
}

TEST(RuleCommonInfoTest, BuffBlockIndexAndCopies) {
    auto context = std::make_shared<BattleContext>(StandardTables(), 7);
    BattleDataBase db(context);
    BattleRuleStartInfo start;
    std::set<int32_t> drawn;
    // The seed is fixed, so the draws repeat from run to run; 400 of them are plenty to meet each
    // of the four values.
    for (int i = 0; i < 400; ++i)
        drawn.insert(static_cast<int32_t>(RuleCommonInfo(start, 0, db).BuffBlockIndex));
    EXPECT_EQ(drawn, (std::set<int32_t>{11, 12, 13, 14}));
    // The context is shared with the database, so the flag takes effect on the next rule built
    // without making a new database.
    context->ScuffleTest = true;
    drawn.clear();
    for (int i = 0; i < 200; ++i)
        drawn.insert(static_cast<int32_t>(RuleCommonInfo(start, 0, db).BuffBlockIndex));
    EXPECT_EQ(drawn, (std::set<int32_t>{12, 13}));
    start.BuffBlockIndex = BuffBlockIndex::NoUse;
    EXPECT_EQ(static_cast<int32_t>(RuleCommonInfo(start, 0, db).BuffBlockIndex), 0);
    start.BuffBlockIndex = BuffBlockIndex::Use_15;
    start.MaxActionCount = 6;
    const auto rule = BattleRuleInfo::Init(start, 0, db);
    EXPECT_EQ(rule->StartRule->BuffBlockIndex, BuffBlockIndex::Use_15);
    EXPECT_EQ(rule->StartRule->MaxActionCount, 6);
    // The start value 6 goes to StartRule alone; CurrentRule begins at 0.
    EXPECT_EQ(rule->CurrentRule->MaxActionCount, 0);
    EXPECT_EQ(rule->StartRule->LimitTrapNumber, 4);
    EXPECT_TRUE(rule->StartRule->IsNormalRule());
}

TEST(RuleCommonInfoTest, WinConditionComesFromTheAiSetsExpandRule) {
    auto tables = StandardTables();
    // The lookup runs in three hops: AI set 5 names expand rule 8, rule 8 names group 33, and
    // group 33 holds the one condition. The braces fill fields by position, so a reordered struct
    // would break the chain.
    tables->aiUnits[5] = {5, 0, 8, 0, 1, 1, false};
    tables->expandRules[8] = {8, 33};
    AiWinConditionGroup condition;
    condition.WinConditionGroupId = 33;
    tables->winConditions[33] = {condition};
    BattleDataBase db(tables);
    RuleCommonInfo rule(BattleRuleStartInfo{}, 5, db);
    ASSERT_TRUE(rule.WinCondition);
    EXPECT_EQ(rule.WinCondition->size(), 1u);
    EXPECT_FALSE(rule.IsNormalRule());
    EXPECT_EQ(RuleCommonInfo::CopyOf(rule).WinCondition, rule.WinCondition);
    // An AI set id without a row gives a normal rule instead of failing the battle start.
    EXPECT_TRUE(RuleCommonInfo(BattleRuleStartInfo{}, 6, db).IsNormalRule());
}

}  // namespace

}  // namespace battle_data_base_test
