// A unit on the board: its origin id and three snapshots (the start state computed from the
// tables and the battle-entry data, the state after the PvP stat revision, and the current
// state the rules change), with its HP and AP, skills, counts, move patterns and ab-states.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "battle/rules/AbStateInfo.h"
#include "battle/rules/BattleEnums.h"
#include "battle/rules/BattleTables.h"
#include "battle/rules/ChangableBattleData.h"
#include "battle/rules/GameStartInfo.h"
#include "battle/rules/SkillModels.h"

namespace BattleCommon {

class BattleDataBase;
class BattleUnitInfo;
struct ChangeUnitCommonInfo;

// HP (64-bit, never below 0), AP and the records of damage and healing taken.
class UnitStat {
public:
    int64_t HP() const { return hp; }
    int64_t MaxHP() const { return maxHP; }
    int32_t AP() const { return ap; }

    void SetHP(int64_t value) { hp = value < 0 ? 0 : value; }
    void SetMaxHP(int64_t value) { maxHP = value; }
    void SetAP(int32_t value) { ap = value; }

    // Past 30 unfolded entries the list is folded into one sum.
    void SetTakenDamageAdd(int32_t dam);
    void SetTakenHealAdd(int32_t heal);
    // Totals in 64 bits, so that no sum overflows.
    int64_t TakenDam() const;
    int64_t TakenHeal() const;
    const std::vector<int32_t>& GetTTakenDam();
    const std::vector<int32_t>& GetTTakenHeal();
    void SetTakenDamage(const std::vector<int32_t>& dams, const std::vector<int32_t>& damResults);
    void SetTakenHeal(const std::vector<int32_t>& heals, const std::vector<int32_t>& healResults);

    int64_t hp = 0;
    int64_t maxHP = 0;
    int32_t ap = 0;
    // The daily dungeon's AP bonus included in ap (the kill report carries it).
    int32_t dailyAp = 0;
    std::vector<int32_t> takenDams;
    std::vector<int32_t> takenDamResults;
    std::vector<int32_t> takenHeals;
    std::vector<int32_t> takenHealResults;
};

// One skill of a unit with its charge count.
class UnitSkillInfo : public ChangableBattleData {
public:
    UnitSkillInfo(int32_t skillID, int32_t grade, GameData* gameData, BattleDataBase& database,
                  bool checkChange);
    UnitSkillInfo(const UnitSkillInfo& source, bool checkChange);

    // The skill row at (skill id, level = the unit's grade, grade 0); null when the table has none.
    std::shared_ptr<SkillCommonData> Skill;
    int32_t OriginID = 0;
    int32_t CurrentCount = 0;

    std::shared_ptr<UnitSkillInfo> Clone() const;
    // The count needed to charge the skill.
    int32_t RequiredCount() const;
    BattleCommon::Skill::ActionType ActionType() const;
    int32_t LeftCount() const;
    void AddCurrentCount();
    void AddCurrentCount(int32_t count);
    void Tuto_AddCurrentCount(int32_t count) { AddCurrentCount(count); }
};

class UnitCommonInfo : public ChangableBattleData {
public:
    UnitCommonInfo();
    // The start state of a unit (see the source for the steps).
    UnitCommonInfo(BattleUnitInfo* owner, const BattleUnitStartInfo& startInfo, int32_t originID,
                   GameData* data, bool checkChange, BattleDataBase& database, int32_t aiID, GameMode mode);
    // A copy; with isRev the PvP stat revision of the level is applied.
    UnitCommonInfo(const UnitCommonInfo& source, bool checkChange, bool isRev, const IBattleTables& tables);

    std::unique_ptr<UnitCommonInfo> Clone(BattleUnitInfo* owner) const;

    int32_t Pos() const { return pos; }
    void SetPos(int32_t value);
    int32_t ActionCount() const { return actionCount; }
    void SetActionCount(int32_t value);
    int32_t MoveCount() const { return moveCount; }
    void SetMoveCount(int32_t value);
    UnitStat& Stat() { return stat; }
    const UnitStat& Stat() const { return stat; }

    bool EnableAction() const { return actionCount > 0; }
    void SetHP(int64_t hp);
    void SetHPAdd(int64_t hpAdd);
    void SetAP(int32_t ap);
    void SetAPAdd(int32_t ap);
    void SetTakenHPAdd(int32_t hp, bool isHeal);
    bool UnitSkillReady() const;
    void ResetActionValue();
    void AddSkillActionValue(BattleCommon::Skill::ActionType actionType);
    void AddSkillActionValue(int32_t count);
    void AddSkillActionValue_Tuto(int32_t count);

    void AddAbState(std::shared_ptr<UnitAbStateInfo> ab);
    void RemoveAbState(UnitAbStateInfo& ab);
    void RemoveAbStatesById(int32_t abID);
    void RemoveAbStates(BattleCommon::Skill::AddOption addOption);
    void RemoveAbStates(BattleCommon::Skill::BuffType buffType);
    void ReduceAbStateCount(BattleCommon::Skill::AddOption addOption, int32_t reduceCount);
    void TimeUpdate(float time);

    // Ab-state queries; deleted states are ignored.
    bool HasGroup(int32_t groupID) const;
    UnitAbStateInfo* GetAbStates(BattleCommon::Skill::AbStateGroup group) const;
    bool ContainsAbStates(BattleCommon::Skill::AddOption addOption) const;
    std::vector<UnitAbStateInfo*> GetAbStates(BattleCommon::Skill::AddOption addOption) const;
    std::vector<UnitAbStateInfo*> GetAbStates(BattleCommon::Skill::BuffType buffType) const;
    std::vector<UnitAbStateInfo*> GetAbStates(
        std::span<const BattleCommon::Skill::AddOption> addOptions) const;
    bool HasBuffType(BattleCommon::Skill::BuffType buffType) const;
    bool IsCantAttackState() const;
    bool IsCantReAttackState() const;
    bool IsCantCharmAttackState() const;
    bool IsSkillCantState() const;
    bool IsCantMoveState() const;
    bool IsCantCharmMoveState() const;
    bool IsAllMoveState() const;
    bool IsCantUnitSkillActiveAbstate() const;
    int32_t CountReduceDamagaState() const;

    void SetChangeInfo(const ChangeUnitCommonInfo& record, BattleDataBase& database, bool changeAll);
    void SetMovePattern();

    int32_t OriginID = 0;
    int32_t UnitID = 0;
    BattleCommon::TeamIndex TeamIndex = BattleCommon::TeamIndex::NoUse;
    int32_t CostumeID = 0;
    std::shared_ptr<UnitSkillInfo> Attack;
    std::shared_ptr<UnitSkillInfo> UnitSkill;
    std::vector<std::shared_ptr<UnitSkillInfo>> AddUnitSkills;
    std::shared_ptr<EquipmentInfo> AttackEquip;
    std::shared_ptr<EquipmentInfo> DefenceEquip;
    std::shared_ptr<EquipmentInfo> Acce1Equip;
    std::shared_ptr<EquipmentInfo> Acce2Equip;
    std::shared_ptr<ExclusiveEquipStatInfo> ExclusiveEquipStat;
    float size = 1.0f;
    int32_t addActionCount = 0;
    int32_t Grade = 0;
    int32_t Level = 0;
    // The owning container (a back reference).
    BattleUnitInfo* BattleUnit = nullptr;
    std::vector<std::shared_ptr<UnitAbStateInfo>> AbStates;
    UnitMetaData UnitData;
    // Grid rows 0..3: 0..3 rows towards higher Z, 4..6: 1..3 rows towards lower Z; columns
    // 0..3: 0..3 columns towards lower X, 4..6: 1..3 columns towards higher X.
    std::array<std::array<int32_t, 7>, 7> moveP01{};
    std::array<std::array<int32_t, 7>, 7> moveP02{};
    bool IsMonster = false;
    bool UnitSkillActive = false;

private:
    int32_t pos = 0;
    int32_t actionCount = 0;
    int32_t moveCount = 0;
    UnitStat stat;
};

class BattleUnitInfo {
public:
    BattleUnitInfo() = default;
    BattleUnitInfo(const BattleUnitStartInfo& startInfo, int32_t originID, GameData* data,
                   BattleDataBase& database, bool checkChange, int32_t aiID, GameMode mode);
    BattleUnitInfo(const BattleUnitInfo&) = delete;
    BattleUnitInfo& operator=(const BattleUnitInfo&) = delete;

    std::shared_ptr<BattleUnitInfo> Clone() const;
    bool IsDie() const { return CurrentInfo && CurrentInfo->Stat().HP() < 1; }

    int32_t OriginID = 0;
    std::unique_ptr<UnitCommonInfo> StartInfo;
    std::unique_ptr<UnitCommonInfo> StartAfterRevInfo;
    std::unique_ptr<UnitCommonInfo> CurrentInfo;
};

namespace GameLogic_Common {

// Applies a stat change of an ab-state to a unit without a rules server (used when a state
// is removed and its change reversed): AP changes directly, HP through SetHP below.
int32_t DoSkillValueStat(BattleUnitInfo& target, int32_t skillValue, BattleCommon::Skill::SkillType skillType,
                         BattleCommon::Skill::AbStateGroup abStateGroup, bool isRemoveAb,
                         DamageType* damageType);
// Adds the (reduced or capped) change to the unit's HP and records it.
int32_t SetHP(BattleUnitInfo& unit, int32_t damage, bool isHeal, bool isIgnoreDefencePosition);
// Shields, sleep, freeze and the defence position reduce a hit; a heal fills the missing HP only.
int32_t GetReduceHP(BattleUnitInfo& unit, int32_t damage, bool isHeal, bool isIgnoreDefensePosition);
int32_t GetReduceHP_AICheck(const BattleUnitInfo& unit, int32_t damage, bool isHeal);
int32_t CheckCureDecrease(const BattleUnitInfo& target, int32_t skillValue);

}  // namespace GameLogic_Common
}  // namespace BattleCommon
