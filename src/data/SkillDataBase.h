// SkillDataBase: the static data of every skill (unit skills, normal attacks, spell cards,
// system and gimmick skills), their ability-state groups and states, stat rows, costs, ranges,
// tooltips, power, engrave steps, PvP revisions and buffs, from the table file "skill",
// extended after login by the delta file "skillUpdate".
//
// Rows are plain values; lookups scan a sheet in table order and return a copy of the first
// match. A cell that cannot be read fails the whole load (TableLoadError) and the database keeps
// what it held. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "battle/rules/BattleTables.h"
#include "enums/BattleClientEnums.h"
#include "enums/UnitEnums.h"
#include "data/SSDataBase.h"

namespace qoDB {
class ActiveTargetData;
class Skill;
}  // namespace qoDB

struct SkillData {
    static constexpr std::string_view TypeName = "SkillData";
    int32_t ID = 0;
    std::string NameID;
    std::string DescID;
    int32_t Category = 0;
    int32_t ActionType = 0;
    int32_t ActionValue = 0;
    int32_t SelectType = 0;
    bool checkAddOption = false;
    int32_t SkillAbStateGroupID = 0;
    int32_t SkillAP = 0;
    std::string IconName;
    std::string TypeIconName;
    int32_t AISkillType = 0;
    int32_t AISkillTimingCon = 0;
    int32_t AISkillTimingConValue = 0;
    int32_t AISkillTimingOrder = 0;
    int32_t UpgradeId = 0;
    int32_t UseUnitID = 0;  // the skill deck (EUtil::SkillDeckType) that uses it; 0 for non-cards
    int32_t SkillRangeID = 0;
    int32_t FirstUse = 0;
    EUtil::Rarity Rarity = EUtil::Rarity::None;
    std::string DescIDRT;
    int32_t SkillUseTimeRT = 0;
    int32_t ActionTypeRT = 0;
    int32_t ActionValueRT = 0;
    int32_t SkillAbStateGroupIDRT = 0;
    bool engraveOn = false;
    bool combineOn = false;
};

using SkillStatData = BattleCommon::SkillStatData;

struct SkillAbStateData {
    static constexpr std::string_view TypeName = "SkillAbStateData";
    int32_t ID = 0;
    int32_t StatID = 0;
    int32_t TargetStatID = 0;
    int32_t StartTurn = 0;
    float Duration = 0;
    int32_t DurationCount = 0;
    float DurationCycle = 0;
    EUtil::AbStateGroup Group{};
    std::string AbActionName;
    int32_t SkillToolTip = 0;
    std::string AbIconName;
    BattleCommon::Skill::AddOption AddOption = BattleCommon::Skill::AddOption::None;
    int32_t BuffType = 0;
    int32_t AddOptionAbStateGroup = 0;
    std::string Icon;
    std::string ApplyDescRT;
    int32_t SkillInfo = 0;
};

// The level condition under which a group step applies ("gradeCondition").
struct SkillConditionSet {
    std::string ConditionStr;
    int32_t Condition = 0;  // DT::AbStateGroup::GradeCondition
    int32_t ConditionValue1 = 0;
    int32_t ConditionValue2 = 0;
};

// How a step's number grows with the level ("upgradeOption").
struct SkillOptionSet {
    std::string OpitionStr;
    int32_t Option = 1;  // DT::AbStateGroup::UpgradeOption: Plus 1
    float opValue1 = 0;
    float opValue2 = 0;
};

struct SkillAbStateGroupData {
    static constexpr std::string_view TypeName = "SkillAbStateGroupData";
    int32_t GroupID = 0;
    int32_t Seq = 0;
    int32_t Range = 0;
    int32_t AttackDirection = 0;
    int32_t TargetType = 0;
    int32_t TargetAI = 0;
    int32_t TargetAIValue = 0;
    int32_t TargetAICon = 0;
    int32_t DamageType = 0;
    int32_t DamageCount = 0;
    int32_t AddAbState = 0;
    BattleCommon::Skill::AddAbstateCondition AddAbStateCon = BattleCommon::Skill::AddAbstateCondition::Always;
    int32_t LogType = 0;
    int32_t AddAbStateConValue = 0;
    int32_t AddAbStateConType = 0;
    int32_t AiGroupRate = 0;
    std::string UseActionName;
    std::string UseActionNameEnemy;
    std::string UseMultiActionName;
    std::string UseMultiActionNameEnemy;
    int32_t UseActionNameNum = 0;
    float UseActionScaleRT = 1.0f;
    SkillConditionSet LevelUpConditionSet;
    SkillOptionSet LevelUpOptionSet;
    std::string LevelUpTxtKey;
    float RangeRT_X = 0;
    float RangeRT_Y = 0;
    float RangeRT_Z = 0;
    EUtil::UseColliderType ColliderType{};
};

struct SkillUpgradeData {
    static constexpr std::string_view TypeName = "SkillUpgradeData";
    int32_t KeyID = 0;
    int32_t ID = 0;
    int32_t Type = 0;
    int32_t Grade = 0;
    int32_t NextGrade = 0;
    int32_t PieceCount = 0;
    int32_t RewardID = 0;
    int32_t UpItemID = 0;
    int32_t UpItemCount = 0;
    int32_t UpItemID2 = 0;
    int32_t UpItemCount2 = 0;
    int32_t Gold = 0;
};

struct SkillRangeData {
    static constexpr std::string_view TypeName = "SkillRangeData";
    int32_t ID = 0;
    std::string Range;
};

struct SkillToolTipData {
    static constexpr std::string_view TypeName = "SkillToolTipData";
    int32_t ID = 0;
    std::string Name;
    std::string Desc;
    std::string Icon;
};

struct SkillElevateData {
    static constexpr std::string_view TypeName = "SkillElevateData";
    EUtil::Rarity rarity = EUtil::Rarity::None;
    int32_t grade = 0;
    int32_t nextGrade = 0;
    int32_t pieceNum = 0;
};

struct SkillPowerData {
    static constexpr std::string_view TypeName = "SkillPowerData";
    int32_t Id = 0;
    EUtil::Rarity rarity = EUtil::Rarity::None;
    int32_t level = 0;
    int32_t power = 0;
};

using PVPSkillRevisionData = BattleCommon::PVPSkillRevisionData;

struct SkillEngraveData {
    static constexpr std::string_view TypeName = "SkillEngraveData";
    int32_t id = 0;
    EUtil::Rarity rarity = EUtil::Rarity::None;
    int32_t engrave = 0;
    int32_t maxLv = 0;
    int32_t pieceNum = 0;  // -1: the step cannot be taken
    int32_t gold = 0;      // -1: the step cannot be taken
};

struct SkillBuffData {
    static constexpr std::string_view TypeName = "SkillBuffData";
    int32_t groupId = 0;
    int32_t seq = 0;
    int32_t buffUseUnit = 0;
    int32_t skillBuffType = 0;  // NONE 0, SEASON 1, WEEKLY 2
    int32_t buffTimingCon = 0;  // NONE 0, BATTLESTART 1, UNITDIE 2, TIME 3
    int32_t buffTimingConValue = 0;
    int32_t buffCount = 0;
    int32_t buffSkillAbStateGroupId = 0;
    std::string buffNameId;
    std::string buffDescId;
    std::string buffAlarmDescId;
    std::string buffIconName;
};

class SkillDataBase : public SSDataBase<SkillDataBase> {
public:
    using ActiveTargets = std::vector<std::shared_ptr<qoDB::ActiveTargetData>>;

    SkillDataBase() = default;

    void Delete() override;
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
    // Appends the rows of "skillUpdate" whose skill an active target of item type 3 names and
    // the table does not hold yet, each once.
    void InitUpdateDataTable(const SocketJSONObject::Ptr& jData, const ActiveTargets& targetDatas);
    using SSDataBase<SkillDataBase>::InitUpdateDataTable;

    List<SkillData> SkillDatabase() const { return GetDataList<SkillData>(); }
    List<SkillStatData> SkillStatDatabase() const { return GetDataList<SkillStatData>(); }
    List<SkillAbStateData> SkillAbStateDatabase() const { return GetDataList<SkillAbStateData>(); }
    List<SkillAbStateGroupData> SkillAbStateGroupDatabase() const {
        return GetDataList<SkillAbStateGroupData>();
    }
    List<SkillUpgradeData> SkillUpgradeDatabase() const { return GetDataList<SkillUpgradeData>(); }
    List<SkillRangeData> SkillRangeDatabase() const { return GetDataList<SkillRangeData>(); }
    List<SkillToolTipData> SkillToolTipDatabase() const { return GetDataList<SkillToolTipData>(); }
    List<SkillElevateData> SkillElevateDatabase() const { return GetDataList<SkillElevateData>(); }
    List<SkillBuffData> SkillBuffDatabase() const { return GetDataList<SkillBuffData>(); }

    // No value after the Log line "[GetSkillData] Skill Not Contain, id : " + id.
    std::optional<SkillData> GetSkillData(int32_t id) const;
    // By a typed name: the localized name with blanks removed, equal first, then containing.
    std::optional<SkillData> GetSkillData(std::string_view name) const;
    std::optional<SkillData> GetSkillDataByGroupId(int32_t id) const;
    std::optional<SkillData> GetSkillDataByGroupIdRT(int32_t id) const;
    // The rows of the symbol; with type 0, every card row (UseUnitID not 0).
    std::vector<SkillData> GetSkillDatas(EUtil::SkillDeckType type) const;
    std::vector<SkillData> GetLeaderSkillDatas(int32_t LederID, EUtil::Rarity rarity) const;
    bool IsLeaderSkill(int32_t LeaderID, int32_t SkillID) const;
    std::vector<SkillData> GetTotalSkills(bool containEnemyBossSkill) const;
    std::vector<SkillData> GetTotalSkills(int32_t symbolId) const;
    std::optional<SkillStatData> GetSkillStatData(int32_t id) const;
    std::optional<SkillAbStateData> GetSkillAbStateData(int32_t id) const;
    std::optional<SkillAbStateData> GetSkillAbstateGroupDataByAddoptionAbstateGroup(int32_t groupID) const;
    // All steps of the group in table order; none (after the Log line) for an absent group.
    std::optional<std::vector<SkillAbStateGroupData>> GetSkillAbstateGroupData(int32_t id) const;
    // The steps whose level condition holds at level; none (after the Log line) when no step does.
    std::optional<std::vector<SkillAbStateGroupData>> GetSkillAbstateGroupDatas(int32_t groupID,
                                                                                int32_t level,
                                                                                int32_t grade) const;
    int32_t GetSkillAbStateGroupCount(int32_t groupID) const;
    std::optional<SkillAbStateGroupData> GetSkillAbStateGroupData(int32_t id, int32_t seq) const;
    std::optional<SkillAbStateGroupData> GetSkillAbStateGroupDataByAbID(int32_t abID) const;
    int32_t GetSkillAbStateGroupID(int32_t abID) const;
    // The state of each step of the group; none when the group is absent or a step names a
    // state the table lacks (after that lookup's Log line).
    std::optional<std::vector<SkillAbStateData>> GetSkillAbStateDatasByGroupID(int32_t groupID) const;
    std::optional<std::vector<SkillAbStateData>> GetSkillAbStateDatasBySkillID(int32_t skillID) const;
    std::optional<SkillUpgradeData> GetSkillUpGradeData(int32_t type, int32_t id, int32_t level) const;
    std::optional<SkillRangeData> GetSkillRangeData(int32_t id) const;
    std::optional<SkillToolTipData> GetSkillToolTipData(int32_t id) const;
    std::optional<SkillElevateData> GetSkillElevateData(EUtil::Rarity rarity, int32_t grade) const;
    std::optional<SkillPowerData> GetSkillPowerData(EUtil::Rarity rarity, int32_t level) const;
    std::optional<SkillEngraveData> GetSkillEngraveData(int32_t engrave, EUtil::Rarity rarity) const;
    int32_t GetSkillEngraveMaxLevel(int32_t engrave, EUtil::Rarity rarity) const;
    bool IsEngravePossible(int32_t engrave, EUtil::Rarity rarity) const;
    static bool IsEngravePossible(const std::optional<SkillEngraveData>& data);
    // The largest maxLv of the rarity's engrave steps, counting from 0.
    int32_t FinalMaxLevelFromEngraveData(EUtil::Rarity rarity) const;
    std::vector<SkillBuffData> GetSkillBuffData(int32_t groupId) const;
    std::vector<SkillBuffData> GetSkillBuffData(int32_t groupId, int32_t skillBuffType) const;
    // Class-level: reads the instance without creating it.
    static std::optional<PVPSkillRevisionData> GetPVPSkillRevisionData(BattleCommon::Skill::SkillType type);
    // The player's record of the skill, or a new unowned one; null (after the log) without a row.
    std::shared_ptr<qoDB::Skill> GetSkillDB(int32_t id) const;

    // The row of a skill id without copying or logging; null when absent.
    const SkillData* FindSkillData(int32_t id) const;

    // Registers "skill" and "skillUpdate" with the table pipeline and the skill names with the
    // text store's item lookups.
    static void Register();
};
