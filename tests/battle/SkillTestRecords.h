// Hand-made skill groups and ab-state records for the skill-rule tests, and a battle whose
// units stand on given board blocks.
#pragma once

#include <memory>
#include <vector>

#include "battle/rules/AbStateInfo.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/SkillModels.h"
#include "battle_test_tables.h"

namespace skill_test {

using namespace BattleCommon;
#include "RulesTableNames.inc"
namespace SK = BattleCommon::Skill;

// Copies the row into a new shared const object, so each record owns its row and later edits to
// the caller's row don't reach it. With the default arguments the record carries no stat effect,
// only the row.
inline std::shared_ptr<AbStateCommonData> Record(SkillAbStateData row,
                                                 SK::SkillType statType = SK::SkillType::None,
                                                 float statValue = 0) {
    auto record = std::make_shared<AbStateCommonData>();
    record->data = std::make_shared<const SkillAbStateData>(row);
    record->statType = statType;
    record->statValue = statValue;
    return record;
}

// Sets five fields only; a test that needs another column sets it on the returned row before
// handing it to Record, which freezes it.
inline SkillAbStateData AbRow(int32_t id, SK::AddOption option = SK::AddOption::None,
                              SK::AbStateGroup group = SK::AbStateGroup::NONE, float duration = 0,
                              int32_t durationCount = 0) {
    SkillAbStateData row;
    row.ID = id;
    row.AddOption = option;
    row.Group = group;
    row.Duration = duration;
    row.DurationCount = durationCount;
    return row;
}

inline SkillAbStateGroupData Step(int32_t seq, SK::TargetAI ai, int32_t targetType, int32_t range = 0,
                                  int32_t direction = 0, int32_t aiValue = 0, int32_t aiCon = 0) {
    SkillAbStateGroupData step;
    // All steps share one group id, so Group can take its id from the first of them.
    step.GroupID = 800;
    step.Seq = seq;
    step.TargetAI = static_cast<int32_t>(ai);
    step.TargetType = targetType;
    step.Range = range;
    step.AttackDirection = direction;
    step.TargetAIValue = aiValue;
    step.TargetAICon = aiCon;
    // The condition type is fixed; a test of a conditional step overwrites it on the returned row.
    step.AddAbStateConType = SK::AddAbstateConditionType::None;
    return step;
}

// Gives every step at least one record: a short list is filled with plain records of id 1, so 3
// steps with 1 record get 2 fillers. A list longer than the steps is kept whole.
inline std::shared_ptr<AbStateGroupCommonData> Group(
    std::vector<SkillAbStateGroupData> steps, std::vector<std::shared_ptr<AbStateCommonData>> records = {}) {
    auto group = std::make_shared<AbStateGroupCommonData>();
    // Has to run before the steps are moved from below. An empty list gets id 0, because front()
    // on an empty vector is undefined.
    group->groupID = steps.empty() ? 0 : steps.front().GroupID;
    while (records.size() < steps.size()) records.push_back(Record(AbRow(1)));
    group->data = std::make_shared<const std::vector<SkillAbStateGroupData>>(std::move(steps));
    group->abStateData = std::move(records);
    return group;
}

constexpr int32_t kEnemy = static_cast<int32_t>(SK::TargetType::Enemy);
constexpr int32_t kMyTeam = static_cast<int32_t>(SK::TargetType::MyTeam);
constexpr int32_t kBlock = static_cast<int32_t>(SK::TargetType::Block);
constexpr int32_t kSelf = static_cast<int32_t>(SK::TargetType::Self);

// First-side units on the given board blocks, second-side units on theirs (board ids, not
// mirrored); units numbered from 10, first side first.
inline battle_test::TestBattle Board(
    std::vector<int32_t> first, std::vector<int32_t> second,
    std::shared_ptr<battle_test::FakeTables> tables = battle_test::StandardTables()) {
    // MakeBattle takes the second side's blocks as seen from that side, so each board id b is
    // passed as 26 - b: 25 becomes 1, 13 stays 13.
    std::vector<int32_t> mirrored;
    for (int32_t b : second) mirrored.push_back(26 - b);
    return battle_test::MakeBattle(first, mirrored, tables);
}

// The block id must exist on the board, since the lookup result is dereferenced directly.
inline BattleUnitInfo* On(battle_test::TestBattle& b, int32_t block) {
    return b.info->GetBlockInfo(block)->OnUnit();
}

// Starts the state on the current turn under the unit's own side. The returned pointer is the very
// object given to the unit, so a test can change it in place. States added with the default origin
// id share it; pass different ids where they must be told apart.
inline std::shared_ptr<UnitAbStateInfo> AddState(battle_test::TestBattle& b, BattleUnitInfo& unit,
                                                 std::shared_ptr<AbStateCommonData> record, int32_t value = 0,
                                                 int32_t originId = 500) {
    auto state = std::make_shared<UnitAbStateInfo>(originId, std::move(record), b.Data().CurrentTurn, value,
                                                   unit.CurrentInfo->TeamIndex, &b.Data(), true);
    unit.CurrentInfo->AddAbState(state);
    return state;
}

}  // namespace skill_test
