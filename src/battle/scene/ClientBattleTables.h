// The battle rules' table source of a battle played on the device: the monster, stage and
// equipment tables of PveBattleTables plus the unit, skill, guild war skill and configuration tables, each row
// converted from the client's table databases on the call (the battle's own BattleDataBase
// caches what it reads). Main thread, while a battle runs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/PveBattleTables.h"

namespace BattleScene {

class ClientBattleTables : public PveBattleTables {
public:
    float GetConfigData(const std::string& key) const override;
    std::shared_ptr<const BattleCommon::UnitMetaData> GetUnitMetaData(int32_t unitId) const override;
    std::shared_ptr<const BattleCommon::UnitStatData> GetUnitStatData(int32_t statId) const override;
    std::shared_ptr<const BattleCommon::UnitElevateData> GetUnitElevateData(int32_t elevateId,
                                                                            int32_t grade) const override;
    std::shared_ptr<const BattleCommon::PVPStatRevisionData> GetPVPStatRevisionData(int32_t level) const override;
    std::shared_ptr<const BattleCommon::SkillData> GetSkillData(int32_t skillId) const override;
    std::vector<BattleCommon::SkillAbStateGroupData> GetSkillAbstateGroupDatas(int32_t groupId, int32_t level,
                                                                               int32_t grade) const override;
    std::shared_ptr<const BattleCommon::SkillAbStateData> GetSkillAbStateData(int32_t abStateId) const override;
    std::shared_ptr<const BattleCommon::SkillStatData> GetSkillStatData(int32_t statId) const override;
    std::shared_ptr<const BattleCommon::PVPSkillRevisionData> GetPVPSkillRevisionData(
        BattleCommon::Skill::SkillType type) const override;
    std::optional<BattleCommon::SkillAbStateGroupData> GetSkillAbStateGroupDataByAbID(
        int32_t abStateId) const override;
    std::shared_ptr<const BattleCommon::SkillAbStateData> GetSkillAbstateGroupDataByAddoptionAbstateGroup(
        int32_t groupId) const override;
    // The guild war's skill group of that id (an enemy camp's bought buffs name them).
    std::shared_ptr<const BattleCommon::GuildWarSkillGroupData> GetGuildWarSkillGroupData(int32_t id) const override;
};

}  // namespace BattleScene
