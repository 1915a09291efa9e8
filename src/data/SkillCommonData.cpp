/*
 * Builds level-dependent skill models from the rows of SkillDataBase. SkillCommonData::Create
 * copies the skill row, chooses the turn or real-time group id and builds the group model, which
 * builds a state model for each of its steps; a state can in turn build a further group. The
 * lookups go through SkillDataBase::I(), so the table has to be loaded before a model is created.
 * A missing skill gives no model at all, while a missing group or state gives one with default
 * contents.
 */
#include "data/SkillCommonData.h"

#include "base/CSharpMath.h"
#include "battle/rules/GameLogic_Common.h"
#include "data/ConfigDataBase.h"
#include "diagnostics/Debug.h"

namespace CommonModel {

namespace {

// GameLogic_Common.GetStatValue: the value grown by level for a Plus option.
float GrownValue(const SkillOptionSet& set, int32_t level, float value) {
    // Growth is linear and starts above level 1: value 10 with opValue1 2.5 gives 10 at level 1
    // and 10 + 2.5 * 2 = 15 at level 3. opValue2 plays no part here.
    if (level > 0 && set.Option == static_cast<int32_t>(DT::AbStateGroup::UpgradeOption::Plus))
        return value + set.opValue1 * static_cast<float>(level - 1);
    return value;
}

}  // namespace

// ---- AbStateCommonData ---------------------------------------------------------------------------------

AbStateCommonData::AbStateCommonData(int32_t abStateID, int32_t level_, int32_t grade_,
                                     const SkillOptionSet& optionSet)
    : level(level_), grade(grade_), upgradeOption(optionSet) {
    const SkillDataBase& db = SkillDataBase::I();
    auto row = db.GetSkillAbStateData(abStateID);
    if (!row) return;
    data = *row;
    // Without a stat row the value stays 0 and the type None, but the added group below is still
    // built.
    if (auto stat = db.GetSkillStatData(data.StatID)) {
        statValue = GrownValue(optionSet, level, stat->Value);
        statType = stat->Type;
        descType = stat->DescType;
        descID = stat->DescID;
        descOrder = stat->DescOrder;
    }
    // The added group's states may name groups of their own, so this recursion ends only at states
    // whose id here is below 1; the rows must not lead back to a group already being built.
    if (data.AddOptionAbStateGroup >= 1)
        addOptionAbStateGroup =
            std::make_shared<AbStateGroupCommonData>(data.AddOptionAbStateGroup, level, grade);
}

float AbStateCommonData::StatValue_InMode(::GameMode mode) const {
    float v = statValue;
    // The revision works on the level-grown value and comes before the attack-speed scaling, so
    // 0.5 revised to 0.4 ends as 40. A type without a revision row keeps its grown value.
    if (BattleCommon::GameLogic_Common::IsStatRevisionPvpMode(mode)) {
        if (auto rev = SkillDataBase::GetPVPSkillRevisionData(statType))
            v = static_cast<float>(BattleCommon::GameLogic_Common::GetStatRevisionValue(rev->Rev, v));
    }
    if (statType == BattleCommon::Skill::SkillType::TargetUnit_AttackSpeed) v *= 100.0f;
    return v;
}

int32_t AbStateCommonData::CompareDescOrder(const AbStateCommonData& left, const AbStateCommonData& right) {
    if (left.descOrder > right.descOrder) return 1;
    if (left.descOrder < right.descOrder) return -1;
    return 0;
}

// ---- AbStateGroupCommonData ----------------------------------------------------------------------------

AbStateGroupCommonData::AbStateGroupCommonData(int32_t groupID_, int32_t level_, int32_t grade_) {
    // Leaves before level and grade are stored, so an empty group answers 0 for both.
    if (groupID_ == 0) return;
    groupID = groupID_;
    data = SkillDataBase::I().GetSkillAbstateGroupDatas(groupID_, level_, grade_);
    level = level_;
    grade = grade_;
    if (!data) {
        Debug::LogError("[AbStateGroupCommonData] Data is Null, groupID : " + std::to_string(groupID) +
                        "level : " + std::to_string(level) + "  grade : " + std::to_string(grade));
        return;
    }
    abStateData.reserve(data->size());
    // The models keep the order of the steps, so abStateData[i] belongs to (*data)[i]. The step's
    // own option set decides the growth, so one state can have different numbers in two steps.
    for (const auto& step : *data)
        abStateData.push_back(
            std::make_shared<AbStateCommonData>(step.AddAbState, level, grade, step.LevelUpOptionSet));
}

std::optional<SkillAbStateGroupData> AbStateGroupCommonData::GetData(int32_t seq) const {
    if (!data || data->empty()) return std::nullopt;
    for (const auto& step : *data)
        if (step.Seq == seq) return step;
    // data holds just the steps that passed the level condition, so a seq present in the table can
    // still end here.
    return data->front();
}

// ---- SkillCommonData -----------------------------------------------------------------------------------

std::shared_ptr<SkillCommonData> SkillCommonData::Create(int32_t skillID, int32_t level, int32_t grade,
                                                         int32_t engrave, qoDB::BattleMode mode) {
    auto row = SkillDataBase::I().GetSkillData(skillID);
    if (!row) return nullptr;
    auto model = std::make_shared<SkillCommonData>();
    model->skillID = skillID;
    model->grade = grade;
    model->level = level;
    model->engrave = engrave;
    model->battleMode = mode;
    model->skillData = std::move(*row);
    // Any mode other than Real takes the turn group.
    const int32_t group = mode == qoDB::BattleMode::Real ? model->skillData.SkillAbStateGroupIDRT
                                                         : model->skillData.SkillAbStateGroupID;
    model->groupCommonData = std::make_shared<AbStateGroupCommonData>(group, level, grade);
    return model;
}

std::shared_ptr<SkillCommonData> SkillCommonData::Create(int32_t skillID, int32_t level, int32_t grade,
                                                         int32_t engrave, ::GameMode mode) {
    auto row = SkillDataBase::I().GetSkillData(skillID);
    if (!row) return nullptr;
    auto model = std::make_shared<SkillCommonData>();
    model->skillID = skillID;
    model->grade = grade;
    model->level = level;
    model->engrave = engrave;
    // Fixed to Real so that the mode-dependent getters read the real-time columns; the game mode
    // itself is not kept.
    model->battleMode = qoDB::BattleMode::Real;
    model->skillData = std::move(*row);
    model->groupCommonData =
        std::make_shared<AbStateGroupCommonData>(model->skillData.SkillAbStateGroupIDRT, level, grade);
    constexpr int32_t kCardUse =
        static_cast<int32_t>(BattleCommon::Skill::ActionType::Total_nNum_SkillCardUse);
    // The override changes the model's own copy of the row, leaving the table and other models as
    // they were. Type and value are replaced as a pair, since the value is read in terms of the
    // type.
    if (mode == ::GameMode::MayHemArena && model->skillData.ActionTypeRT == kCardUse) {
        const ConfigDataBase& config = ConfigDataBase::I();
        model->skillData.ActionTypeRT =
            base::CastToInt32(config.GetConfigData("NOSPELL_CARDUSE_ACTIONTYPE_RT"));
        model->skillData.ActionValueRT =
            base::CastToInt32(config.GetConfigData("NOSPELL_CARDUSE_ACTIONVALUE_RT"));
    }
    return model;
}

// Goes through ActionType(), so the answer follows a later switch of the battle mode.
BattleCommon::Skill::ActionTypeComponent SkillCommonData::ActionTypeComponent() const {
    return BattleCommon::GameLogic_Common::GetActionTypeComponent(
        static_cast<BattleCommon::Skill::ActionType>(ActionType()));
}

}  // namespace CommonModel
