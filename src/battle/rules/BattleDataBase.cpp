/*
 * Serves table rows and the skill records built from them, and sets up the rules of a battle. Most
 * getters go through Cached, so a table is asked once per key and later calls share the stored
 * result. GetCommonSkillData builds a skill by calling GetCommonSkillGroupData, which calls
 * GetCommonSkillAbStateData for each step, which may call back for a nested group; the in-progress
 * sets stop that recursion when data refers to itself. RuleCommonInfo uses the same database for
 * its AI rows and its random draw.
 */
#include "battle/rules/BattleDataBase.h"

#include <bit>
#include <string>

#include "base/BaseLog.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/GameStartInfo.h"

namespace BattleCommon {

namespace {

// The common shape of the keyed caches: look up, fetch on a miss, store what was fetched
// (a missing row included).
template <class Map, class Key, class Fetch>
auto& Cached(Map& map, const Key& key, Fetch fetch) {
    auto it = map.find(key);
    // The fetch finishes before emplace touches the map. The result is a reference to the stored
    // value, and a stored null counts as a hit, so a missing row is not fetched again.
    if (it == map.end()) it = map.emplace(key, fetch()).first;
    return it->second;
}

// Moves the rows into an immutable shared list, so a caller can keep it independently of the
// cache. An empty input still gives a non-null pointer to an empty list.
template <class T>
std::shared_ptr<const std::vector<T>> Shared(std::vector<T> rows) {
    return std::make_shared<const std::vector<T>>(std::move(rows));
}

}  // namespace

// Makes a context of its own with seed 0, so draws made through this database do not touch the
// generator of any other context.
BattleDataBase::BattleDataBase(std::shared_ptr<const IBattleTables> tables)
    : context_(std::make_shared<BattleContext>(std::move(tables), 0)) {}

// Shares the caller's context instead of copying it, so random draws and switches are common to
// both. A null context is replaced by a default one.
BattleDataBase::BattleDataBase(std::shared_ptr<BattleContext> context)
    : context_(context ? std::move(context) : std::make_shared<BattleContext>()) {
    // Filled in on the shared context itself, so its other holders see the replacement too.
    // Without it GetTables would dereference null.
    if (!context_->Tables) context_->Tables = std::make_shared<IBattleTables>();
}

float BattleDataBase::GetConfigData(const std::string& key) {
    return Cached(configData_, key, [&] { return Tables().GetConfigData(key); });
}

std::shared_ptr<const AiDataSet> BattleDataBase::GetAiSetData(int32_t id) {
    return Cached(aiSetData_, id, [&] { return Tables().GetAiSetData(id); });
}

std::shared_ptr<const AIMonsterData> BattleDataBase::GetAIMonsterData(int32_t aiId) {
    return Cached(aiMonster_, aiId, [&] { return Tables().GetAIUnitData(aiId); });
}

std::shared_ptr<const AiExpandRuleData> BattleDataBase::GetAIExpandRuleData(int32_t id) {
    return Cached(aiExpand_, id, [&] { return Tables().GetAIExpandRuleData(id); });
}

std::shared_ptr<const std::vector<AiWinConditionGroup>> BattleDataBase::GetAiWinConditionGroups(
    int32_t groupId) {
    return Cached(aiWinCondition_, groupId,
                  [&] { return Shared(Tables().GetAiWinConditionGroups(groupId)); });
}

// Loaded on the first call. The returned reference points into this database and must not outlive
// it.
const std::vector<InitTurnApData>& BattleDataBase::GetInitTurnApDatas() {
    if (!turnApDatas_) turnApDatas_ = Tables().GetInitTurnApDatas();
    return *turnApDatas_;
}

const std::vector<InitTurnApData>& BattleDataBase::GetScuffleTestTurnApDatas() {
    if (!scuffleTurnApDatas_) scuffleTurnApDatas_ = Tables().GetScuffleTestTurnApDatas();
    return *scuffleTurnApDatas_;
}

std::shared_ptr<const UnitMetaData> BattleDataBase::GetUnitData(int32_t unitId) {
    return Cached(units_, unitId, [&] { return Tables().GetUnitMetaData(unitId); });
}

std::shared_ptr<const UnitStatData> BattleDataBase::GetUnitStatData(int32_t statId) {
    return Cached(unitStats_, statId, [&] { return Tables().GetUnitStatData(statId); });
}

std::shared_ptr<const AIMonsterStatData> BattleDataBase::GetMonsterStatData(int32_t monsterId) {
    return Cached(monsterStats_, monsterId, [&] { return Tables().GetAIUnitStatData(monsterId); });
}

std::shared_ptr<const SkillData> BattleDataBase::GetSkillData(int32_t skillId) {
    return Cached(skills_, skillId, [&] { return Tables().GetSkillData(skillId); });
}

std::shared_ptr<const SkillAbStateData> BattleDataBase::GetSkillAbStateData(int32_t abStateId) {
    return Cached(abStates_, abStateId, [&] { return Tables().GetSkillAbStateData(abStateId); });
}

std::shared_ptr<const SkillStatData> BattleDataBase::GetSkillStatData(int32_t statId) {
    return Cached(stats_, statId, [&] { return Tables().GetSkillStatData(statId); });
}

std::shared_ptr<const std::vector<StageGimmickData>> BattleDataBase::GetStageGimmickDatas(int32_t id) {
    return Cached(gimmickDatas_, id, [&] { return Shared(Tables().GetStageGimmickDatas(id)); });
}

std::shared_ptr<const std::vector<AiGimmickConversationData>> BattleDataBase::GetGimmickConversationDatas(
    int32_t id) {
    return Cached(conversations_, id, [&] { return Shared(Tables().GetGimmickConversationDatas(id)); });
}

std::shared_ptr<const AiGimmickSkillData> BattleDataBase::GetAiGimmickSkillData(int32_t id) {
    return Cached(gimmickSkills_, id, [&] { return Tables().GetGimmickSkillData(id); });
}

// Not cached: each call goes to the tables.
std::shared_ptr<const UnitElevateData> BattleDataBase::GetUnitElevateData(int32_t elevateId, int32_t grade) {
    return Tables().GetUnitElevateData(elevateId, grade);
}

// Builds the record once per skill, level and grade. Callers with the same key get the same
// mutable object, so a change made through one pointer shows for all of them.
std::shared_ptr<SkillCommonData> BattleDataBase::GetCommonSkillData(int32_t skillId, int32_t level,
                                                                    int32_t grade) {
    const LevelKey key{skillId, level, grade};
    if (auto it = commonSkills_.find(key); it != commonSkills_.end()) return it->second;
    const auto row = GetSkillData(skillId);
    if (!row) {
        // Not cached: a skill the tables lack is refused each time it is asked for.
        base::WriteLog(base::LogLevel::Error,
                       "[BattleDataBase] no skill row, skillID : " + std::to_string(skillId));
        return nullptr;
    }
    auto skill = std::make_shared<SkillCommonData>();
    skill->skillID = skillId;
    skill->level = level;
    skill->grade = grade;
    skill->engrave = 0;
    skill->battleMode = 0;
    skill->skillData = row;
    // The map holds the same object as the local pointer, so the group assigned next also reaches
    // the cached record.
    commonSkills_.emplace(key, skill);
    skill->groupCommonData = GetCommonSkillGroupData(row->SkillAbStateGroupID, level, grade, skillId);
    return skill;
}

// Unlike the other list getters this one answers null, not an empty list, when there are no rows;
// GetCommonSkillGroupData relies on that to report missing data. The null is cached as well.
std::shared_ptr<const std::vector<SkillAbStateGroupData>> BattleDataBase::GetAbstateGroupData(int32_t groupId,
                                                                                              int32_t level,
                                                                                              int32_t grade) {
    // The return type is spelled out because the two returns, nullptr and a shared pointer, would
    // not deduce to one type.
    return Cached(abStateGroups_, LevelKey{groupId, level, grade},
                  [&]() -> std::shared_ptr<const std::vector<SkillAbStateGroupData>> {
                      auto rows = Tables().GetSkillAbstateGroupDatas(groupId, level, grade);
                      if (rows.empty()) return nullptr;
                      return Shared(std::move(rows));
                  });
}

// Group id 0 gives an empty record without a log line. Null comes back only for a group that is
// still being built: if group 10 adds ab-state 20 and that state names group 10 as its nested
// group, the inner call logs and returns null, state 20 is stored without a nested group, and the
// outer call completes group 10.
std::shared_ptr<AbStateGroupCommonData> BattleDataBase::GetCommonSkillGroupData(int32_t groupId,
                                                                                int32_t level, int32_t grade,
                                                                                int32_t baseSkillId) {
    const LevelKey key{groupId, level, grade};
    if (auto it = commonSkillGroups_.find(key); it != commonSkillGroups_.end()) return it->second;
    if (groupsInProgress_.contains(key)) {
        base::WriteLog(base::LogLevel::Error,
                       "[BattleDataBase] skill group refers to itself, groupID : " + std::to_string(groupId));
        return nullptr;
    }
    auto group = std::make_shared<AbStateGroupCommonData>();
    if (groupId != 0) {
        // The key must be erased again on every way out of the build, or later calls for an
        // uncached group would be refused as self-references.
        groupsInProgress_.insert(key);
        group->groupID = groupId;
        group->baseSkillID = baseSkillId;
        group->level = level;
        group->grade = grade;
        group->data = GetAbstateGroupData(groupId, level, grade);
        if (group->data) {
            // Adds one entry per row in row order, so abStateData[i] belongs to row i. The entries
            // are never null: a missing or zero ab-state yields an empty record.
            for (const auto& step : *group->data)
                group->abStateData.push_back(
                    GetCommonSkillAbStateData(step.AddAbState, level, grade, step.LevelUpOptionSet));
        } else {
            base::WriteLog(base::LogLevel::Error,
                           "[AbStateGroupCommonData] Data is Null, groupID : " + std::to_string(groupId) +
                               "  grade : " + std::to_string(grade));
        }
        groupsInProgress_.erase(key);
    }
    // Stored after the build, also when no rows were found, so that error is logged once per key.
    commonSkillGroups_.emplace(key, group);
    return group;
}

// Never returns null. A record whose data is null stands for id 0, a missing row or a
// self-reference.
std::shared_ptr<AbStateCommonData> BattleDataBase::GetCommonSkillAbStateData(
    int32_t abStateId, int32_t level, int32_t grade, const SkillOptionSet& optionSet) {
    // The option set is part of the key because statValue is computed from it: the same ab-state
    // at the same level can hold different values in two groups. The two option values enter as
    // raw 32-bit patterns and are compared bit for bit.
    const AbStateKey key{abStateId,
                         level,
                         grade,
                         static_cast<int32_t>(optionSet.Option),
                         std::bit_cast<uint32_t>(optionSet.opValue1),
                         std::bit_cast<uint32_t>(optionSet.opValue2)};
    if (auto it = commonAbStates_.find(key); it != commonAbStates_.end()) return it->second;
    auto ab = std::make_shared<AbStateCommonData>();
    // A group step that adds no ab-state (id 0) keeps its place with an empty record; there is no
    // row to look up.
    if (abStateId == 0) {
        commonAbStates_.emplace(key, ab);
        return ab;
    }
    if (abStatesInProgress_.contains(key)) {
        base::WriteLog(base::LogLevel::Error, "[BattleDataBase] ab-state refers to itself, abStateID : " +
                                                  std::to_string(abStateId));
        // Deliberately left out of the cache: emplace keeps the first entry for a key, so storing
        // this empty record would block the full one that the outer call is about to add.
        return ab;
    }
    const auto row = GetSkillAbStateData(abStateId);
    if (!row) {
        base::WriteLog(base::LogLevel::Error,
                       "[AbStateCommonData] Data is Null, abStateID : " + std::to_string(abStateId) +
                           "level : " + std::to_string(level) + "  grade : " + std::to_string(grade));
        // Cached, unlike the missing skill row in GetCommonSkillData, so a missing ab-state is
        // logged once per key.
        commonAbStates_.emplace(key, ab);
        return ab;
    }
    abStatesInProgress_.insert(key);
    ab->level = level;
    ab->grade = grade;
    ab->upgradeOption = optionSet;
    ab->data = row;
    // A missing stat row is not an error here; the stat and description fields keep their
    // defaults.
    if (const auto stat = GetSkillStatData(row->StatID)) {
        ab->statValue = GameLogic_Common::GetStatValue(optionSet, level, grade, stat->Value);
        ab->statType = stat->Type;
        ab->descType = stat->DescType;
        ab->descID = stat->DescID;
        ab->descOrder = stat->DescOrder;
    }
    // The nested group takes the same level and grade, and 0 as its base skill. This call can lead
    // back to this ab-state, which is why the key is marked in progress until it returns.
    if (row->AddOptionAbStateGroup > 0)
        ab->addOptionAbStateGroup = GetCommonSkillGroupData(row->AddOptionAbStateGroup, level, grade, 0);
    abStatesInProgress_.erase(key);
    commonAbStates_.emplace(key, ab);
    return ab;
}

// ---- rules ----

RuleCommonInfo::RuleCommonInfo(const BattleRuleStartInfo& startInfo, int32_t aiId, BattleDataBase& database) {
    EndPhase = startInfo.EndPhase;
    MaxActionCount = startInfo.MaxActionCount;
    SuddenDeathRule = startInfo.SuddenDeathRule;
    LimitTrapNumber = 4;
    if (startInfo.BuffBlockIndex == BattleCommon::BuffBlockIndex::NoUse) {
        BuffBlockIndex = static_cast<BattleCommon::BuffBlockIndex>(0);
    } else if (startInfo.BuffBlockIndex == BattleCommon::BuffBlockIndex::Use_Random) {
        // Taken by reference so that the draw advances the battle's own generator; a copy would
        // leave it unmoved and the next draw would repeat.
        BattleRandom& random = database.Context().Random;
        const int32_t drawn = database.Context().ScuffleTest ? random.Next(12, 14) : random.Next(11, 15);
        BuffBlockIndex = static_cast<BattleCommon::BuffBlockIndex>(drawn);
    } else {
        BuffBlockIndex = startInfo.BuffBlockIndex;
    }
    AiID = aiId;
    // Ids below 1 mean no AI lookup. Otherwise the win condition is found in three steps: the AI
    // row gives ExpandRuleID, the expand row gives WinConditionGroupId, and that gives the list.
    // If a step has no row, WinCondition keeps its default.
    if (aiId >= 1) {
        const auto aiRow = database.GetAIMonsterData(aiId);
        if (!aiRow) {
            base::WriteLog(base::LogLevel::Error, "[RuleCommonInfo] no AI set row, aiID : " +
                                                      std::to_string(aiId) + "; normal rule used");
        } else if (aiRow->ExpandRuleID >= 1) {
            if (const auto expand = database.GetAIExpandRuleData(aiRow->ExpandRuleID))
                WinCondition = database.GetAiWinConditionGroups(expand->WinConditionGroupId);
        }
    }
}

// Copies the resolved values, the drawn BuffBlockIndex among them, without a new draw. The win
// condition list is shared with the source.
RuleCommonInfo RuleCommonInfo::CopyOf(const RuleCommonInfo& other) {
    RuleCommonInfo copy;
    copy.EndPhase = other.EndPhase;
    copy.SuddenDeathRule = other.SuddenDeathRule;
    copy.BuffBlockIndex = other.BuffBlockIndex;
    copy.LimitTrapNumber = other.LimitTrapNumber;
    copy.AiID = other.AiID;
    copy.WinCondition = other.WinCondition;
    // Not carried over: if the source holds 10, the copy still starts at 0.
    copy.MaxActionCount = 0;
    return copy;
}

// StartRule comes first because CurrentRule is copied from it; constructing both from startInfo
// could draw two different block indexes. After this the two differ in MaxActionCount, which is 0
// in CurrentRule.
std::shared_ptr<BattleRuleInfo> BattleRuleInfo::Init(const BattleRuleStartInfo& startInfo, int32_t aiId,
                                                     BattleDataBase& database) {
    auto rule = std::make_shared<BattleRuleInfo>();
    rule->StartRule = std::make_shared<RuleCommonInfo>(startInfo, aiId, database);
    rule->CurrentRule = std::make_shared<RuleCommonInfo>(RuleCommonInfo::CopyOf(*rule->StartRule));
    return rule;
}

// Gives the clone its own rule objects, so changing their fields leaves this one untouched. Both
// go through CopyOf, so MaxActionCount is 0 in each, and a null rule stays null.
std::shared_ptr<BattleRuleInfo> BattleRuleInfo::Clone() const {
    auto rule = std::make_shared<BattleRuleInfo>();
    if (StartRule) rule->StartRule = std::make_shared<RuleCommonInfo>(RuleCommonInfo::CopyOf(*StartRule));
    if (CurrentRule)
        rule->CurrentRule = std::make_shared<RuleCommonInfo>(RuleCommonInfo::CopyOf(*CurrentRule));
    return rule;
}

}  // namespace BattleCommon
