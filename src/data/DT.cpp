/*
 * Answers small rule questions about skill data: which group a skill type or target belongs to,
 * whether a value meets a grade condition, how a stat grows with grade, and which action or effect
 * name to use. Grade conditions take two steps: GetContainGroupInfo parses the table text into a
 * set, and IsContainGroup tests values against it. Action names can be looked up by group and seq,
 * which reads SkillDataBase, or taken from a step the caller already holds. No state is kept
 * between calls.
 */
#include "data/DT.h"

#include <algorithm>

#include "base/CSharpMath.h"
#include "base/RowReader.h"
#include "battle/rules/GameLogic_Common.h"
#include "data/CData.h"
#include "data/SkillDataBase.h"
#include "diagnostics/Debug.h"

namespace DT {

namespace Skill {

// The arguments are raw numbers, and the casts do not check them, so a number without an
// enumerator is passed on as it is.
StatType GetStatType(int32_t buffType, int32_t skillType, int32_t addOption) {
    namespace SK = BattleCommon::Skill;
    return BattleCommon::GameLogic_Common::GetStatType(static_cast<SK::BuffType>(buffType),
                                                       static_cast<SK::SkillType>(skillType),
                                                       static_cast<SK::AddOption>(addOption));
}

bool IsTarget(Target compareTarget, const std::vector<Target>& targets) {
    return std::find(targets.begin(), targets.end(), compareTarget) != targets.end();
}

bool IsLeaderTarget(Target target) {
    return target == Target::EnemyLeader_AP || target == Target::EnemyLeader_Recover ||
           target == Target::MyLeader_AP || target == Target::MyLeader_Recover ||
           target == Target::MyLeader_SP;
}

bool IsEnemyLeaderTarget(Target target) {
    return target == Target::EnemyLeader_AP || target == Target::EnemyLeader_Recover ||
           target == Target::EnemyLeader_SP;
}

SkillTypeStat GetSkillTypeStat(int32_t skillType) {
    switch (skillType) {
        case 0:
            return SkillTypeStat::None;
        case 1:
        case 3:
        case 17:
        case 19:
        case 24:
        case 25:
        case 27:
        case 51:
            return SkillTypeStat::HPDown;
        case 5:
        case 6:
        case 7:
        case 11:
        case 12:
        case 20:
        case 22:
        case 23:
        case 52:
        case 53:
            return SkillTypeStat::HPUp;
        case 2:
        case 18:
        case 21:
            return SkillTypeStat::AP;
        case 8:
        case 9:
            return SkillTypeStat::DP;
        case 10:
            return SkillTypeStat::RP;
        case 4:
            return SkillTypeStat::DamageStack;
        case 13:
        case 26:
            return SkillTypeStat::SP;
        case 15:
            return SkillTypeStat::SkillCard;
        case 57:
            return SkillTypeStat::Summon;
        // Only 0 gives None. A number with no case of its own, such as 14 or 16, counts as ETC,
        // and so does a new skill type until it is listed above.
        default:
            return SkillTypeStat::ETC;
    }
}

// The match is exact and case-sensitive; an unknown or empty name gives None.
SkillTypeIcon GetSkillTypeIcon(std::string_view iconName) {
    if (iconName == "Icon_Attack_Type") return SkillTypeIcon::Attack;
    if (iconName == "Icon_Debuff_Type") return SkillTypeIcon::Debuff;
    if (iconName == "Icon_Special_Type") return SkillTypeIcon::Special;
    if (iconName == "Icon_Buff_Type") return SkillTypeIcon::Buff;
    if (iconName == "Icon_Heal_Type") return SkillTypeIcon::Heal;
    return SkillTypeIcon::None;
}

bool IsSampleGroupID(int32_t id) {
    return id == CData::BurnEffectGroupID || id == CData::ConsumeEffectGroupID ||
           id == CData::PositionEffectGroupID;
}

}  // namespace Skill

namespace AbStateGroup {

// condition|value1|value2, missing pieces 0, an empty piece an error.
SkillConditionSet GetContainGroupInfo(const std::string& text) {
    SkillConditionSet set;
    set.ConditionStr = text;
    auto parts = TableCell::Split(set.ConditionStr);
    if (!parts) return set;
    // The order of this array is the order of the pieces in the text. "2|5" sets Condition to 2
    // and ConditionValue1 to 5; a fourth piece would be ignored.
    int32_t* fields[] = {&set.Condition, &set.ConditionValue1, &set.ConditionValue2};
    for (size_t i = 0; i < parts->size() && i < 3; ++i)
        *fields[i] = TableCell::ParseInt((*parts)[i], "gradeCondition");
    return set;
}

bool IsContainGroup(const SkillConditionSet& set, int32_t value) {
    switch (static_cast<GradeCondition>(set.Condition)) {
        case GradeCondition::None:
            return true;
        case GradeCondition::ValueActive:
            return value == set.ConditionValue1;
        case GradeCondition::ValueInactive:
            return value != set.ConditionValue1;
        // The limit itself counts in this case and the next: with ConditionValue1 at 3, the value
        // 3 passes both.
        case GradeCondition::ValueUnderActive:
            return value <= set.ConditionValue1;
        case GradeCondition::ValueOverActive:
            return value >= set.ConditionValue1;
        // Both ends belong to the range: 3 and 5 accept 3, 4 and 5. If the first value is the
        // larger one, nothing matches.
        case GradeCondition::Value1OverValue2UnderActive:
            return set.ConditionValue1 <= value && value <= set.ConditionValue2;
    }
    // A condition number without a case ends here, so an unknown condition matches no value.
    return false;
}

int32_t GetStatValue(const SkillOptionSet& set, int32_t grade, int32_t originalValue) {
    // Grade 1 is the base, so the bonus starts at grade 2. With an original value of 100 and
    // opValue1 of 2.5, grade 3 gives 100 + 2.5 * 2 = 105. Grades below 1 and other options return
    // the original value unchanged.
    if (grade >= 1 && set.Option == static_cast<int32_t>(UpgradeOption::Plus))
        return base::CastToInt32(static_cast<float>(originalValue) +
                                 set.opValue1 * static_cast<float>(grade - 1));
    return originalValue;
}

namespace {

std::optional<std::string> Choose(const SkillAbStateGroupData& step, bool myUse, bool multi) {
    const std::string& mine = multi ? step.UseMultiActionName : step.UseActionName;
    const std::string& enemy = multi ? step.UseMultiActionNameEnemy : step.UseActionNameEnemy;
    // An empty enemy name means the enemy side shares the player's action, so the fallback returns
    // mine. If that is empty too, the caller gets an empty text, not a missing value.
    if (myUse || enemy.empty()) return mine;
    return enemy;
}

std::optional<std::string> ByGroup(int32_t groupID, int32_t seq, bool myUse, bool multi) {
    auto steps = SkillDataBase::I().GetSkillAbstateGroupData(groupID);
    // An unknown group returns nothing without a log entry here; only a known group that lacks the
    // seq reaches the error below.
    if (!steps) return std::nullopt;
    for (const auto& step : *steps)
        if (step.Seq == seq) return Choose(step, myUse, multi);
    Debug::LogError("[GetActionName]SkillAbstateGroup Data Does not exist");
    return std::nullopt;
}

}  // namespace

std::optional<std::string> GetActionName(int32_t groupID, int32_t seq, bool myUse) {
    return ByGroup(groupID, seq, myUse, false);
}

std::optional<std::string> GetMultiActionName(int32_t groupID, int32_t seq, bool myUse) {
    return ByGroup(groupID, seq, myUse, true);
}

// For callers that already hold the step: there is no search, and a missing step is not logged.
std::optional<std::string> GetActionName(const std::optional<SkillAbStateGroupData>& step, bool myUse) {
    if (!step) return std::nullopt;
    return Choose(*step, myUse, false);
}

std::optional<std::string> GetMultiActionName(const std::optional<SkillAbStateGroupData>& step, bool myUse) {
    if (!step) return std::nullopt;
    return Choose(*step, myUse, true);
}

// Without a side to choose for, this gives the single-action name as stored and never looks at the
// enemy name.
std::optional<std::string> GetActionName(const std::optional<SkillAbStateGroupData>& step) {
    if (!step) return std::nullopt;
    return step->UseActionName;
}

}  // namespace AbStateGroup

namespace AbState {

// The keys are icon names, although the parameter is called actionName. Any other name gives
// nothing, so callers must allow for having no effect to show.
std::optional<std::string> GetFireAbStateFx(std::string_view actionName) {
    if (actionName == "Icon_AttackStun") return "Fx_Stun_Buff";
    if (actionName == "Icon_AttackBurn") return "Fx_Burn_Buff";
    if (actionName == "Icon_AttackFreeze") return "Fx_Freeze_Buff";
    if (actionName == "Icon_AttackToxic") return "Fx_Toxic_Buff";
    if (actionName == "Icon_AttackSleep") return "Fx_Sleep_Buff";
    return std::nullopt;
}

}  // namespace AbState

}  // namespace DT
