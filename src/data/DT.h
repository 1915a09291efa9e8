// DT: the skill enumerations and the small stateless skill operations the rules, the screens and
// the AI share (DT::Skill, DT::AbStateGroup, DT::AbState, DT::Mission, DT::Command).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/AICommands.h"
#include "battle/rules/BattleEnums.h"

struct SkillAbStateGroupData;
struct SkillConditionSet;
struct SkillOptionSet;

namespace DT {

namespace Skill {

using TargetType = BattleCommon::Skill::TargetType;
using StatType = BattleCommon::Skill::StatType;
enum class Target : int32_t {
    None = 0,
    MyLeader_AP = 1,
    MyLeader_Recover = 2,
    EnemyLeader_AP = 3,
    EnemyLeader_Recover = 4,
    TargetUnit_AP = 5,
    TargetUnit_HP = 6,
    TargetUnit_DamageStack = 7,
    MyLeader_SP = 8,
    EnemyLeader_SP = 9,
};
using DamageType = BattleCommon::Skill::DamageType;
enum class SkllTypeTarget : int32_t { HP = 0, RP = 1, DamageStack = 2, AP = 3, DP = 4, SP = 5, Card = 6 };
using SkillTypeStat = BattleCommon::Skill::SkillTypeStat;
using BuffType = BattleCommon::Skill::BuffType;
using AiSkillType = BattleCommon::AiSkillType;
using AiSkillTimingCon = BattleCommon::AiSkillTimingCon;
enum class AiSKillTimingValue_Turn : int32_t {
    None = 0,
    Start = 1,
    End_Before = 2,
    Attack_Before = 3,
    Attack_Next = 4,
    Attack_Next_ActionCountCheck = 5,
};
enum class AiSKillTimingValue_Phase : int32_t { None = 0, FirstHalf = 1, SecondHalf = 2, SuddenDeath = 3 };
enum class AiSKillTimingValue_Advantage : int32_t { None = 0, Advantage = 1, DisAdvantage = 2 };
enum class AiSKillTimingValue_Range : int32_t { None = 0, Exist = 1, NotExist = 2 };
enum class AiSKillTimingValue_BuffDebuff : int32_t { None = 0, Buff = 1, Debuff = 2 };
enum class ActionNextTurn : int32_t { AtOnce = 0, MyTurn = 1, EnemyTurn = 2 };
enum class LogType : int32_t {
    None = 0,
    UnitSkillLog = 1,
    CardSkillLog = 2,
    SystemLog = 3,
    BuffBlockLog = 4,
    TrapInstallLog = 5,
    TrapActiveLog = 6,
    SummonLog = 7,
    AttackSkillLog = 8,
    AddAttackLog = 9,
    NoLog = 10,
    NoLogSequence = 11,
    TurnEndLog = 98,
    AttackLog = 99,
};
using SelectType = BattleCommon::Skill::SelectType;
enum class CheckSkillState : int32_t {
    TurnChange = 0,
    Move = 1,
    Attack = 2,
    ReAttack = 3,
    Attacked = 4,
    SkillCardUse = 5
};
enum class Category : int32_t {
    None = 0,
    NormalAttack = 1,
    UnitSkill = 2,
    UserSkill = 3,
    SystemSkill = 4,
    GimmickSkill = 5
};
enum class StatDescType : int32_t { NoSignal = 0, Calculation = 1, LobbyCalculation = 2 };
enum class SkillTypeIcon : int32_t { None = 0, Attack = 1, Debuff = 2, Special = 3, Buff = 4, Heal = 5 };
enum class BlockAbstateType : int32_t { None = 0, BuffBlock = 1, Trap = 2 };

// The effect kind of a state from its buff type, skill type and add-option (first rule that holds).
StatType GetStatType(int32_t buffType, int32_t skillType, int32_t addOption);
using BattleCommon::Skill::IsTargetType;
bool IsTarget(Target compareTarget, const std::vector<Target>& targets);
bool IsLeaderTarget(Target target);
bool IsEnemyLeaderTarget(Target target);
// The stat a skill type changes; ETC outside 0 to 57.
SkillTypeStat GetSkillTypeStat(int32_t skillType);
inline bool IsSkillCardSkill(int32_t skillType) {
    return skillType == 15;
}
using BattleCommon::ContainsAiSkillType;
SkillTypeIcon GetSkillTypeIcon(std::string_view iconName);
// One of the three sample effect groups of CData.
bool IsSampleGroupID(int32_t id);

}  // namespace Skill

namespace AbStateGroup {

enum class GradeCondition : int32_t {
    None = 0,
    ValueActive = 1,
    ValueInactive = 2,
    ValueUnderActive = 3,
    ValueOverActive = 4,
    Value1OverValue2UnderActive = 5,
};
using UpgradeOption = BattleCommon::Skill::UpgradeOption;

// The level condition of a "gradeCondition" cell (null or empty text: None with 0 and 0).
SkillConditionSet GetContainGroupInfo(const std::string& text);
// Whether a step applies at a level value.
bool IsContainGroup(const SkillConditionSet& set, int32_t value);
// Plus with grade >= 1: originalValue + opValue1 x (grade - 1), as a float truncated toward zero.
int32_t GetStatValue(const SkillOptionSet& set, int32_t grade, int32_t originalValue);
// The player's or the enemy's effect action of a group step (the player's when the enemy
// variant is empty); null text when the group lacks the step (after the error line).
std::optional<std::string> GetActionName(int32_t groupID, int32_t seq, bool myUse);
std::optional<std::string> GetMultiActionName(int32_t groupID, int32_t seq, bool myUse);
std::optional<std::string> GetActionName(const std::optional<SkillAbStateGroupData>& step, bool myUse);
std::optional<std::string> GetMultiActionName(const std::optional<SkillAbStateGroupData>& step, bool myUse);
std::optional<std::string> GetActionName(const std::optional<SkillAbStateGroupData>& step);

}  // namespace AbStateGroup

namespace AbState {
// The buff effect of an attack-buff icon; none for any other name.
std::optional<std::string> GetFireAbStateFx(std::string_view actionName);
}  // namespace AbState

namespace Mission {
enum class Category : int32_t { Day = 1, Quest = 2 };
}

namespace Command {
using CommandType = BattleCommon::CommandType;
enum class CommandTiming : int32_t { None = 0, BeforeAction = 1, AfterAction = 2 };
}  // namespace Command

}  // namespace DT
