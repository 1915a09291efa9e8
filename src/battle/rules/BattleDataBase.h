// The battle's table cache and the battle's rule record.
//
// BattleDataBase fetches each row or list once from the battle's table source and keeps it for
// the rest of the battle (a missing row is cached as missing too), and builds and shares the
// skill models. RuleCommonInfo / BattleRuleInfo hold the rule of one battle.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleEnums.h"
#include "battle/rules/BattleTables.h"
#include "battle/rules/SkillModels.h"

namespace BattleCommon {

struct BattleRuleStartInfo;

class BattleDataBase {
public:
    // A cache over a table source with a context of its own (codecs of replays and reconnects).
    explicit BattleDataBase(std::shared_ptr<const IBattleTables> tables);
    explicit BattleDataBase(std::shared_ptr<BattleContext> context);

    BattleContext& Context() { return *context_; }
    const BattleContext& Context() const { return *context_; }
    const std::shared_ptr<BattleContext>& ContextPtr() const { return context_; }
    const IBattleTables& Tables() const { return context_->GetTables(); }

    float GetConfigData(const std::string& key);
    std::shared_ptr<const AiDataSet> GetAiSetData(int32_t id);
    std::shared_ptr<const AIMonsterData> GetAIMonsterData(int32_t aiId);
    std::shared_ptr<const AiExpandRuleData> GetAIExpandRuleData(int32_t id);
    std::shared_ptr<const std::vector<AiWinConditionGroup>> GetAiWinConditionGroups(int32_t groupId);
    const std::vector<InitTurnApData>& GetInitTurnApDatas();
    const std::vector<InitTurnApData>& GetScuffleTestTurnApDatas();
    std::shared_ptr<const UnitMetaData> GetUnitData(int32_t unitId);
    std::shared_ptr<const UnitStatData> GetUnitStatData(int32_t statId);
    std::shared_ptr<const AIMonsterStatData> GetMonsterStatData(int32_t monsterId);
    std::shared_ptr<const SkillData> GetSkillData(int32_t skillId);
    std::shared_ptr<const SkillAbStateData> GetSkillAbStateData(int32_t abStateId);
    std::shared_ptr<const SkillStatData> GetSkillStatData(int32_t statId);
    std::shared_ptr<const std::vector<StageGimmickData>> GetStageGimmickDatas(int32_t id);
    std::shared_ptr<const std::vector<AiGimmickConversationData>> GetGimmickConversationDatas(int32_t id);
    std::shared_ptr<const AiGimmickSkillData> GetAiGimmickSkillData(int32_t id);
    // Not cached: fetched on every call.
    std::shared_ptr<const UnitElevateData> GetUnitElevateData(int32_t elevateId, int32_t grade);

    // The skill models, one shared object per (id, level, grade). The ab-state record is keyed
    // by its option set's numbers too, since they change its value.
    // A skill without a table row gives null (logged).
    std::shared_ptr<SkillCommonData> GetCommonSkillData(int32_t skillId, int32_t level, int32_t grade);
    // Null when the group has no step at the level.
    std::shared_ptr<const std::vector<SkillAbStateGroupData>> GetAbstateGroupData(int32_t groupId,
                                                                                  int32_t level,
                                                                                  int32_t grade);
    std::shared_ptr<AbStateGroupCommonData> GetCommonSkillGroupData(int32_t groupId, int32_t level,
                                                                    int32_t grade, int32_t baseSkillId);
    // Always a record; one without a row (logged) when the table has none.
    std::shared_ptr<AbStateCommonData> GetCommonSkillAbStateData(int32_t abStateId, int32_t level,
                                                                 int32_t grade,
                                                                 const SkillOptionSet& optionSet);

private:
    using LevelKey = std::tuple<int32_t, int32_t, int32_t>;
    // The option set's floats by their bits, so that any value (NaN included) orders strictly.
    using AbStateKey = std::tuple<int32_t, int32_t, int32_t, int32_t, uint32_t, uint32_t>;

    std::shared_ptr<BattleContext> context_;

    std::unordered_map<int32_t, std::shared_ptr<const AIMonsterData>> aiMonster_;
    std::unordered_map<int32_t, std::shared_ptr<const AiExpandRuleData>> aiExpand_;
    std::unordered_map<int32_t, std::shared_ptr<const std::vector<AiWinConditionGroup>>> aiWinCondition_;
    std::optional<std::vector<InitTurnApData>> turnApDatas_;
    std::optional<std::vector<InitTurnApData>> scuffleTurnApDatas_;
    std::unordered_map<int32_t, std::shared_ptr<const UnitMetaData>> units_;
    std::unordered_map<int32_t, std::shared_ptr<const UnitStatData>> unitStats_;
    std::unordered_map<int32_t, std::shared_ptr<const AIMonsterStatData>> monsterStats_;
    std::unordered_map<int32_t, std::shared_ptr<const SkillData>> skills_;
    std::map<LevelKey, std::shared_ptr<SkillCommonData>> commonSkills_;
    std::map<LevelKey, std::shared_ptr<const std::vector<SkillAbStateGroupData>>> abStateGroups_;
    std::map<LevelKey, std::shared_ptr<AbStateGroupCommonData>> commonSkillGroups_;
    std::map<AbStateKey, std::shared_ptr<AbStateCommonData>> commonAbStates_;
    std::unordered_map<int32_t, std::shared_ptr<const SkillAbStateData>> abStates_;
    std::unordered_map<int32_t, std::shared_ptr<const SkillStatData>> stats_;
    std::unordered_map<int32_t, std::shared_ptr<const std::vector<StageGimmickData>>> gimmickDatas_;
    std::unordered_map<int32_t, std::shared_ptr<const std::vector<AiGimmickConversationData>>> conversations_;
    std::unordered_map<int32_t, std::shared_ptr<const AiGimmickSkillData>> gimmickSkills_;
    std::unordered_map<std::string, float> configData_;
    std::unordered_map<int32_t, std::shared_ptr<const AiDataSet>> aiSetData_;

    // Models being built: a table whose groups and states refer to each other in a circle
    // would otherwise recurse without end.
    std::set<LevelKey> groupsInProgress_;
    std::set<AbStateKey> abStatesInProgress_;
};

// The rule of one battle.
class RuleCommonInfo {
public:
    RuleCommonInfo() = default;
    RuleCommonInfo(const BattleRuleStartInfo& startInfo, int32_t aiId, BattleDataBase& database);
    // The copying constructor of the rule: MaxActionCount is not carried and stays 0.
    static RuleCommonInfo CopyOf(const RuleCommonInfo& other);

    int32_t EndPhase = 3;
    // Cap of the action points per full turn; 0 for none.
    int32_t MaxActionCount = 0;
    bool SuddenDeathRule = true;
    int32_t LimitTrapNumber = 4;
    // 0 when the battle has no buff block.
    BattleCommon::BuffBlockIndex BuffBlockIndex = static_cast<BattleCommon::BuffBlockIndex>(0);
    // Null or empty for a normal rule.
    std::shared_ptr<const std::vector<AiWinConditionGroup>> WinCondition;
    int32_t AiID = 0;

    bool IsNormalRule() const { return !WinCondition || WinCondition->empty(); }
};

class BattleRuleInfo {
public:
    std::shared_ptr<RuleCommonInfo> StartRule;
    std::shared_ptr<RuleCommonInfo> CurrentRule;

    static std::shared_ptr<BattleRuleInfo> Init(const BattleRuleStartInfo& startInfo, int32_t aiId,
                                                BattleDataBase& database);
    std::shared_ptr<BattleRuleInfo> Clone() const;
};

}  // namespace BattleCommon
