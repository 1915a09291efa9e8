// PveBattleTables: the monster and equipment tables seen through the battle rules' table source:
// AI value sets, line-ups, win conditions and their groups, range rates, monster stat rows, stage
// gimmicks with their conversations and skills, equipment rows and set skills, the user
// table's half-turn rows (action points, turn times, cards; the test set too) and the unit stat
// computations another player's deck is read with (UnitStat, defined in state/TableUnits.cpp
// beside the player state they compute from). The other lookups
// of the source keep the interface's "no row" answers; a client source that also serves the
// unit and skill tables derives from this one. Each call converts a fresh copy of the row (the
// battle's BattleCommon::BattleDataBase caches what it reads). Main thread, at battle start.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/rules/AiDataDictionary.h"
#include "battle/rules/BattleTables.h"

class PveBattleTables : public BattleCommon::IBattleTables {
public:
    std::shared_ptr<const BattleCommon::AiDataSet> GetAiSetData(int32_t id) const override;
    std::shared_ptr<const BattleCommon::AIMonsterData> GetAIUnitData(int32_t aiId) const override;
    std::shared_ptr<const BattleCommon::AiExpandRuleData> GetAIExpandRuleData(int32_t id) const override;
    std::vector<BattleCommon::AiWinConditionGroup> GetAiWinConditionGroups(int32_t groupId) const override;
    std::shared_ptr<const BattleCommon::AiRangeRateData> GetAiRangeData(int32_t count) const override;
    std::shared_ptr<const BattleCommon::AiFormationData> GetAiFormationData(
        BattleCommon::UnitJobType jobType) const override;
    std::shared_ptr<const BattleCommon::AIMonsterStatData> GetAIUnitStatData(
        int32_t monsterId) const override;
    std::vector<BattleCommon::StageGimmickData> GetStageGimmickDatas(int32_t gimmickSetId) const override;
    std::vector<BattleCommon::AiGimmickConversationData> GetGimmickConversationDatas(
        int32_t id) const override;
    std::shared_ptr<const BattleCommon::AiGimmickSkillData> GetGimmickSkillData(int32_t id) const override;
    std::shared_ptr<const BattleCommon::EquipmentData> GetEquipmentData(int32_t equipmentId) const override;
    std::shared_ptr<const BattleCommon::EquipmentSetSkillData> GetEquipmentSetSkillData(
        int32_t setId) const override;
    std::vector<BattleCommon::InitTurnApData> GetInitTurnApDatas() const override;
    std::vector<BattleCommon::InitTurnApData> GetScuffleTestTurnApDatas() const override;
    std::optional<BattleCommon::StatInfo> GetStatValue(int32_t unitId, bool isMonster, int32_t level, int32_t grade,
                                                       int32_t aiId, float apMultiplier,
                                                       float hpMultiplier) const override;
    std::optional<BattleCommon::StatInfo> GetStatValueRT(int32_t unitId, bool isMonster, int32_t level,
                                                         int32_t grade, int32_t aiId) const override;
};
