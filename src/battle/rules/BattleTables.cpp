/*
 * Gives each IBattleTables lookup a fallback that ignores its arguments and reports that there is
 * no data. The form of that answer follows the return type: a null pointer, an empty vector, an
 * empty optional, a default-built value or, for the config number, -1. Nothing here throws or
 * logs, so code that uses a lookup has to test the result itself.
 */
#include "battle/rules/BattleTables.h"

namespace BattleCommon {

// The answer is -1 and not 0, so a caller that uses it unchecked would calculate with a negative
// number.
float IBattleTables::GetConfigData(const std::string&) const {
    return -1;
}
// A null pointer means no row; test it before dereferencing. The same holds for the other lookups
// that return a shared_ptr.
std::shared_ptr<const AiDataSet> IBattleTables::GetAiSetData(int32_t) const {
    return nullptr;
}
std::shared_ptr<const AIMonsterData> IBattleTables::GetAIUnitData(int32_t) const {
    return nullptr;
}
std::shared_ptr<const AiExpandRuleData> IBattleTables::GetAIExpandRuleData(int32_t) const {
    return nullptr;
}
// An empty vector needs no null test: a loop over it simply runs zero times, but taking its first
// element is invalid.
std::vector<AiWinConditionGroup> IBattleTables::GetAiWinConditionGroups(int32_t) const {
    return {};
}
std::shared_ptr<const AiRangeRateData> IBattleTables::GetAiRangeData(int32_t) const {
    return nullptr;
}
std::shared_ptr<const AiFormationData> IBattleTables::GetAiFormationData(UnitJobType) const {
    return nullptr;
}
std::vector<InitTurnApData> IBattleTables::GetInitTurnApDatas() const {
    return {};
}
std::vector<InitTurnApData> IBattleTables::GetScuffleTestTurnApDatas() const {
    return {};
}
std::shared_ptr<const UnitMetaData> IBattleTables::GetUnitMetaData(int32_t) const {
    return nullptr;
}
std::shared_ptr<const UnitStatData> IBattleTables::GetUnitStatData(int32_t) const {
    return nullptr;
}
std::shared_ptr<const UnitElevateData> IBattleTables::GetUnitElevateData(int32_t, int32_t) const {
    return nullptr;
}
std::shared_ptr<const AIMonsterStatData> IBattleTables::GetAIUnitStatData(int32_t) const {
    return nullptr;
}
std::shared_ptr<const PVPStatRevisionData> IBattleTables::GetPVPStatRevisionData(int32_t) const {
    return nullptr;
}
std::shared_ptr<const SkillData> IBattleTables::GetSkillData(int32_t) const {
    return nullptr;
}
std::vector<SkillAbStateGroupData> IBattleTables::GetSkillAbstateGroupDatas(int32_t, int32_t, int32_t) const {
    return {};
}
std::shared_ptr<const SkillAbStateData> IBattleTables::GetSkillAbStateData(int32_t) const {
    return nullptr;
}
std::shared_ptr<const SkillStatData> IBattleTables::GetSkillStatData(int32_t) const {
    return nullptr;
}
std::shared_ptr<const PVPSkillRevisionData> IBattleTables::GetPVPSkillRevisionData(Skill::SkillType) const {
    return nullptr;
}
// The row is returned by value, so absence is shown by nullopt here, whereas the next lookup uses
// a null pointer.
std::optional<SkillAbStateGroupData> IBattleTables::GetSkillAbStateGroupDataByAbID(int32_t) const {
    return std::nullopt;
}
std::shared_ptr<const SkillAbStateData> IBattleTables::GetSkillAbstateGroupDataByAddoptionAbstateGroup(
    int32_t) const {
    return nullptr;
}
std::vector<StageGimmickData> IBattleTables::GetStageGimmickDatas(int32_t) const {
    return {};
}
std::vector<AiGimmickConversationData> IBattleTables::GetGimmickConversationDatas(int32_t) const {
    return {};
}
std::shared_ptr<const AiGimmickSkillData> IBattleTables::GetGimmickSkillData(int32_t) const {
    return nullptr;
}
std::shared_ptr<const EquipmentData> IBattleTables::GetEquipmentData(int32_t) const {
    return nullptr;
}
std::shared_ptr<const EquipmentSetSkillData> IBattleTables::GetEquipmentSetSkillData(int32_t) const {
    return nullptr;
}
std::shared_ptr<const GuildWarSkillGroupData> IBattleTables::GetGuildWarSkillGroupData(int32_t) const {
    return nullptr;
}
// The optional keeps "no stat found" apart from a StatInfo that happens to hold default values.
std::optional<StatInfo> IBattleTables::GetStatValue(int32_t, bool, int32_t, int32_t, int32_t, float,
                                                    float) const {
    return std::nullopt;
}
std::optional<StatInfo> IBattleTables::GetStatValueRT(int32_t, bool, int32_t, int32_t, int32_t) const {
    return std::nullopt;
}
// There is no optional here, so a caller cannot tell a missing option from a default StatInfo.
StatInfo IBattleTables::GetEquipAddOptionStat(const EquipmentItem&, float, float) const {
    return {};
}
StatInfoRT IBattleTables::GetEquipAddOptionStatRT(const EquipmentItem&, float, float) const {
    return {};
}

}  // namespace BattleCommon
