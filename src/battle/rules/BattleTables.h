// The table rows the battle rules read, and the table source they read them from.
//
// The rules never reach the client's table databases directly: whoever starts a battle hands
// in an IBattleTables (the client adapts its databases to it, a server or a test gives its own).
// Every lookup answers "no row" by default, so a source implements only what it has.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/BattleEnums.h"

namespace BattleCommon {

struct AiDataSet;
struct AiRangeRateData;
struct AiFormationData;

// One row of the turn table: the action points, turn times and card draws of a full turn.
struct InitTurnApData {
    int32_t ID = 0;
    int32_t Phase = 0;
    int32_t Attack = 0;
    int32_t Defence = 0;
    int32_t AttackTurnTime = 0;
    int32_t DefenceTurnTime = 0;
    int32_t AttackCard = 0;
    int32_t DefenseCard = 0;
};

struct UnitMetaData {
    int32_t ID = 0;
    int32_t StatID = 0;
    int32_t ElevateId = 0;
    UnitJobType JobType = UnitJobType::NONE;
    std::string NameID;
    // 7 x 7 pictures of 49 characters, "m" marking a reachable cell.
    std::string MovePattern;
    std::string MovePatternP2;
    int32_t nNormalSkill = 0;
    int32_t nSkill = 0;
    std::vector<int32_t> AddUnitSkills;
    bool MoveJump = false;
    bool AttackJump = false;
};

// Base and per-level growth, in hundredths.
struct UnitStatData {
    int32_t ID = 0;
    float apBase = 0;
    float hpBase = 0;
    float apUp = 0;
    float hpUp = 0;
};

struct UnitElevateData {
    float apIncrease = 0;
    float hpIncrease = 0;
    float staticAp = 0;
    float staticHp = 0;
};

// An AI set row ("AI unit" row of the monster tables).
struct AIMonsterData {
    int32_t ID = 0;
    int32_t AIID = 0;
    int32_t ExpandRuleID = 0;
    int32_t AiGimmickID = 0;
    float modAp = 1;
    float modHp = 1;
    bool IsBoss = false;
};

struct AIMonsterStatData {
    int32_t ID = 0;
    UnitMetaData UnitData;
    BattleCommon::UnitStatData UnitStatData;
    float size = 1;
    int32_t addActionCount = 0;
    // By grade - 1: flat additions in hundredths and ratios.
    std::vector<float> apUpEle;
    std::vector<float> hpUpEle;
    std::vector<float> apUpPer;
    std::vector<float> hpUpPer;
};

struct SkillData {
    int32_t ID = 0;
    int32_t SkillAP = 0;
    int32_t Category = 0;
    std::string NameID;
    std::string DescID;
    Skill::SelectType SelectType = Skill::SelectType::None;
    Skill::ActionType ActionType = Skill::ActionType::Always;
    int32_t ActionValue = 0;
    Skill::ActionType ActionTypeRT = Skill::ActionType::Always;
    int32_t ActionValueRT = 0;
    int32_t SkillAbStateGroupID = 0;
    int32_t SkillAbStateGroupIDRT = 0;
    int32_t AISkillType = 0;
    int32_t AISkillTimingCon = 0;
    int32_t AISkillTimingConValue = 0;
    int32_t AISkillTimingOrder = 0;
    int32_t checkAddOption = 0;
};

// The upgrade option of a group step: how its number grows with the level.
struct SkillOptionSet {
    std::string OpitionStr;
    Skill::UpgradeOption Option = Skill::UpgradeOption::None;
    float opValue1 = 0;
    float opValue2 = 0;
};

// One step of a skill group.
struct SkillAbStateGroupData {
    int32_t GroupID = 0;
    int32_t Seq = 0;
    Skill::DamageType DamageType = Skill::DamageType::None;
    int32_t DamageCount = 0;
    int32_t Range = 0;
    int32_t AttackDirection = 0;
    int32_t TargetType = 0;
    int32_t TargetAI = 0;
    int32_t TargetAIValue = 0;
    int32_t TargetAICon = 0;
    int32_t AddAbState = 0;
    Skill::AddAbstateCondition AddAbStateCon = Skill::AddAbstateCondition::Always;
    int32_t AddAbStateConValue = 0;
    Skill::AddAbstateConditionType AddAbStateConType = Skill::AddAbstateConditionType::None;
    SkillOptionSet LevelUpOptionSet;
    int32_t AiGroupRate = 0;
};

struct SkillAbStateData {
    int32_t ID = 0;
    int32_t StartTurn = 0;
    float Duration = 0;
    int32_t DurationCount = 0;
    float DurationCycle = 0;
    Skill::AbStateGroup Group = Skill::AbStateGroup::NONE;
    Skill::AddOption AddOption = Skill::AddOption::None;
    Skill::BuffType BuffType = Skill::BuffType::Buff;
    int32_t AddOptionAbStateGroup = 0;
    int32_t StatID = 0;
};

struct SkillStatData {
    static constexpr std::string_view TypeName = "SkillStatData";
    int32_t ID = 0;
    Skill::SkillType Type = Skill::SkillType::None;
    float Value = 0;
    int32_t DescType = 0;
    std::string DescID;
    int32_t DescOrder = 0;
};

// PvP revision of a skill type's number, in ten-thousandths.
struct PVPSkillRevisionData {
    static constexpr std::string_view TypeName = "PVPSkillRevisionData";
    int32_t ID = 0;
    Skill::SkillType Type = Skill::SkillType::None;
    int32_t Rev = 0;
};

// PvP revision of the stats of a level, in ten-thousandths.
struct PVPStatRevisionData {
    static constexpr std::string_view TypeName = "PVPStatRevisionData";
    int32_t ID = 0;
    int32_t Level = 0;
    int32_t ApRev = 0;
    int32_t HpRev = 0;
};

struct AiExpandRuleData {
    int32_t ID = 0;
    int32_t WinConditionGroupId = 0;
};

struct AiWinConditionGroup {
    int32_t WinConditionGroupId = 0;
    int32_t Seq = 0;
    bool IsWinLoseCondition = false;
    int32_t WinOption = 0;
    std::string WinOptionValue;
    int32_t WinOptionValueOp = 0;
    std::optional<std::vector<int32_t>> WinOptionValueValues;
};

struct StageGimmickData {
    int32_t ID = 0;
    int32_t Group = 0;
    int32_t Seq = 0;
    int32_t AllConditionCheck = 0;
    int32_t ActiveCondition_1 = 0;
    int32_t ActiveValue_1_1 = 0;
    int32_t ActiveValue_1_2 = 0;
    int32_t ActiveConditionCompare = 0;
    int32_t ActiveCondition_2 = 0;
    int32_t ActiveValue_2_1 = 0;
    int32_t ActiveValue_2_2 = 0;
    int32_t ConditionLoop = 0;
    int32_t ExpandRule = 0;
    int32_t ExpandRuleValue1 = 0;
    int32_t ExpandRuleValue2 = 0;
    int32_t ConversationFirst = 0;
    int32_t ConversationGimmickID = 0;
    int32_t SkillGimmickID = 0;
};

struct AiGimmickConversationData {
    int32_t ConverSationID = 0;
    int32_t Seq = 0;
    int32_t CutSceneType = 0;
    std::string LocalizieKey;
    std::string VoiceKey;
    int32_t Emotion = 0;
    int32_t Blocking = 0;
    float WaitTime = 0;
    int32_t TalkUnitType = 0;
    int32_t TalkUnitType_Value1 = 0;
    int32_t TalkUnitType_Value2 = 0;
    std::string TalkUnitPrefab;
    bool FlipUnitPrefab = false;
    float UnitXPosition = 0;
    int32_t NoTalkUnitType = 0;
    bool IsLeft = false;
};

struct AiGimmickSkillData {
    int32_t ID = 0;
    int32_t SKillID = 0;
    int32_t UseTeamIndex = 0;
    int32_t SelectTargetType = 0;
    int32_t SelectTargetType_Value1 = 0;
    int32_t SelectTargetType_Value2 = 0;
    std::string Formation_IconName;
};

struct EquipmentData {
    int32_t ID = 0;
    EquipmentSlotType Type = EquipmentSlotType::None;
    // Non-zero for equipment made for one unit (an exclusive item).
    int32_t UnitCondition = 0;
    int32_t SetSkillInfoID = 0;
    float AP = 0;
    float HP = 0;
    float apRT = 0;
    float hpRT = 0;
    // Accessory rates in ten-thousandths of the previous stats (turn and real-time battle).
    float apRate = 0;
    float hpRate = 0;
    float apRateRT = 0;
    float hpRateRT = 0;
};

struct EquipmentSetSkillData {
    int32_t ID = 0;
    int32_t SetSkillID = 0;
    int32_t AP = 0;
    int32_t HP = 0;
};

struct GuildWarSkillGroupData {
    int32_t id = 0;
    SkillGroupType type = SkillGroupType::Stat;
    SkillGroupTypeId typeId = SkillGroupTypeId::MaxAtkUp;
    // Percent of the base stat for Stat rows (120 adds a fifth).
    int32_t value = 0;
    int32_t skillId = 0;
};

// Attack and hit points of a stat computation.
struct StatInfo {
    float ap = 0;
    float hp = 0;
    void AddStat(float addAp, float addHp) {
        ap += addAp;
        hp += addHp;
    }
};

// The stats of the real-time battle: AP and HP plus the float bonuses.
struct StatInfoRT : StatInfo {
    float penetration = 0;
    float atkSpd = 0;
    float criRate = 0;
    float criDam = 0;
    float evasion = 0;
    float attackSpeedUp = 0;
    float criticalRateUp = 0;
    float criticalDamageUp = 0;
    float evasionUp = 0;
    float penetrationUp = 0;
    float hitDamageDown = 0;
    float criDamageDown = 0;
    float buffEffectUp = 0;
    float debuffEffectDown = 0;
    float moveSpeedUp = 0;
    float recoveryUp = 0;
};

// An item of the player's equipment list as the battle start reads it.
struct EquipmentItem {
    int64_t ID = 0;  // the unique id, 64-bit as everywhere
    int32_t EquipmentID = 0;
    std::vector<int32_t> option;
    EquipmentSlotType EquipmentType = EquipmentSlotType::None;
};

// The table source of one battle. Rows are shared and never changed by the rules.
class IBattleTables {
public:
    virtual ~IBattleTables() = default;

    // The configuration value of a key; -1 when there is none.
    virtual float GetConfigData(const std::string& key) const;

    virtual std::shared_ptr<const AiDataSet> GetAiSetData(int32_t id) const;
    virtual std::shared_ptr<const AIMonsterData> GetAIUnitData(int32_t aiId) const;
    virtual std::shared_ptr<const AiExpandRuleData> GetAIExpandRuleData(int32_t id) const;
    virtual std::vector<AiWinConditionGroup> GetAiWinConditionGroups(int32_t groupId) const;
    virtual std::shared_ptr<const AiRangeRateData> GetAiRangeData(int32_t count) const;
    // The AI formation row of a job type; none when the table has no row for it.
    virtual std::shared_ptr<const AiFormationData> GetAiFormationData(UnitJobType jobType) const;
    virtual std::vector<InitTurnApData> GetInitTurnApDatas() const;
    virtual std::vector<InitTurnApData> GetScuffleTestTurnApDatas() const;

    virtual std::shared_ptr<const UnitMetaData> GetUnitMetaData(int32_t unitId) const;
    virtual std::shared_ptr<const UnitStatData> GetUnitStatData(int32_t statId) const;
    virtual std::shared_ptr<const UnitElevateData> GetUnitElevateData(int32_t elevateId, int32_t grade) const;
    virtual std::shared_ptr<const AIMonsterStatData> GetAIUnitStatData(int32_t monsterId) const;
    virtual std::shared_ptr<const PVPStatRevisionData> GetPVPStatRevisionData(int32_t level) const;

    virtual std::shared_ptr<const SkillData> GetSkillData(int32_t skillId) const;
    // The steps of a group whose level condition holds at the level, in table order.
    virtual std::vector<SkillAbStateGroupData> GetSkillAbstateGroupDatas(int32_t groupId, int32_t level,
                                                                         int32_t grade) const;
    virtual std::shared_ptr<const SkillAbStateData> GetSkillAbStateData(int32_t abStateId) const;
    virtual std::shared_ptr<const SkillStatData> GetSkillStatData(int32_t statId) const;
    virtual std::shared_ptr<const PVPSkillRevisionData> GetPVPSkillRevisionData(Skill::SkillType type) const;
    // The first group step whose AddAbState is the id, and the first ab-state row whose
    // AddOptionAbStateGroup is the group id (the trap trigger test).
    virtual std::optional<SkillAbStateGroupData> GetSkillAbStateGroupDataByAbID(int32_t abStateId) const;
    virtual std::shared_ptr<const SkillAbStateData> GetSkillAbstateGroupDataByAddoptionAbstateGroup(
        int32_t groupId) const;

    virtual std::vector<StageGimmickData> GetStageGimmickDatas(int32_t gimmickSetId) const;
    virtual std::vector<AiGimmickConversationData> GetGimmickConversationDatas(int32_t id) const;
    virtual std::shared_ptr<const AiGimmickSkillData> GetGimmickSkillData(int32_t id) const;

    virtual std::shared_ptr<const EquipmentData> GetEquipmentData(int32_t equipmentId) const;
    virtual std::shared_ptr<const EquipmentSetSkillData> GetEquipmentSetSkillData(int32_t setId) const;
    virtual std::shared_ptr<const GuildWarSkillGroupData> GetGuildWarSkillGroupData(int32_t id) const;

    // The stat computations of the player's units (whole numbers); none when the unit has no
    // stat row. For a monster with an AI id other than -1, the AI set row's multipliers replace
    // the given ones.
    virtual std::optional<StatInfo> GetStatValue(int32_t unitId, bool isMonster, int32_t level, int32_t grade,
                                                 int32_t aiId, float apMultiplier, float hpMultiplier) const;
    virtual std::optional<StatInfo> GetStatValueRT(int32_t unitId, bool isMonster, int32_t level,
                                                   int32_t grade, int32_t aiId) const;
    // The added options of an item, summed by kind.
    virtual StatInfo GetEquipAddOptionStat(const EquipmentItem& item, float prevAP, float prevHP) const;
    virtual StatInfoRT GetEquipAddOptionStatRT(const EquipmentItem& item, float prevAP, float prevHP) const;
};

}  // namespace BattleCommon
