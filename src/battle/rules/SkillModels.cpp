/*
 * Reads values from skill records, falling back on shared all-default rows where a record has
 * none, so callers of Data() get a valid reference without a null test.
 */
#include "battle/rules/SkillModels.h"

#include "base/CSharpMath.h"
#include "battle/rules/GameLogic_Common.h"

namespace BattleCommon {

namespace {
const SkillAbStateData kEmptyAbStateRow{};
const SkillData kEmptySkillRow{};
}  // namespace

const SkillAbStateData& AbStateCommonData::Data() const {
    return data ? *data : kEmptyAbStateRow;
}

float AbStateCommonData::StatValue_InMode(GameMode mode, const IBattleTables& tables) const {
    float v = statValue;
    // The revision works on the copy and comes before the scaling, so the factor 100 applies to
    // the revised value.
    if (GameLogic_Common::IsStatRevisionPvpMode(mode))
        GameLogic_Common::SetPvpSkillRevision(tables, statType, v);
    if (statType == Skill::SkillType::TargetUnit_AttackSpeed) v *= 100;
    return v;
}

const SkillAbStateGroupData* AbStateGroupCommonData::GetData(int32_t seq) const {
    if (!data || data->empty()) return nullptr;
    for (const auto& step : *data)
        if (step.Seq == seq) return &step;
    return &data->front();
}

const SkillData& SkillCommonData::Data() const {
    return skillData ? *skillData : kEmptySkillRow;
}

// The component follows battleMode, since ActionType() picks the turn or the real-time column.
Skill::ActionTypeComponent SkillCommonData::ActionTypeComponent() const {
    return GameLogic_Common::GetActionTypeComponent(ActionType());
}

}  // namespace BattleCommon
