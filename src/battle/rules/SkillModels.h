// A skill, a skill group and an ab-state taken at a level and grade, as the battle uses them.
// Inside a battle they are built and shared by the battle's table cache (BattleDataBase): one
// object per id, level and grade, never changed through a message.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "battle/rules/BattleTables.h"

namespace BattleCommon {

class AbStateGroupCommonData;
class IBattleTables;

class AbStateCommonData {
public:
    int32_t level = 0;
    int32_t grade = 0;
    // The option set of the group step that made the state.
    SkillOptionSet upgradeOption;
    // The ab-state row; none when the table has no such row (the record then stays empty).
    std::shared_ptr<const SkillAbStateData> data;
    Skill::SkillType statType = Skill::SkillType::None;
    int32_t descOrder = 0;
    float statValue = 0;
    int32_t descType = 0;
    std::string descID;
    // The mode whose PvP revision applies; None until the rules apply the state in such a mode.
    GameMode revisionGameMode = GameMode::None;
    // The group the state's add-option applies; none when the row names none.
    std::shared_ptr<AbStateGroupCommonData> addOptionAbStateGroup;

    // The row, or an all-default row for a record without one.
    const SkillAbStateData& Data() const;
    int32_t ID() const { return Data().ID; }
    Skill::AddOption AddOption() const { return Data().AddOption; }
    Skill::BuffType BuffType() const { return Data().BuffType; }
    Skill::AbStateGroup Group() const { return Data().Group; }
    float StatValue() const { return statValue; }

    // The number for a game mode: the PvP revision of the stat-revision modes applied, and the
    // attack-speed kind scaled by 100. statValue itself is not changed.
    float StatValue_InMode(GameMode mode, const IBattleTables& tables) const;
};

class AbStateGroupCommonData {
public:
    int32_t level = 0;
    int32_t grade = 0;
    // The group's steps at this level, in table order; none when the table has none.
    std::shared_ptr<const std::vector<SkillAbStateGroupData>> data;
    // One state per step, same order.
    std::vector<std::shared_ptr<AbStateCommonData>> abStateData;
    int32_t groupID = 0;
    int32_t baseSkillID = 0;

    // The first step with the Seq, else the first step; null for a group without steps.
    const SkillAbStateGroupData* GetData(int32_t seq) const;
};

class SkillCommonData {
public:
    int32_t skillID = 0;
    int32_t grade = 0;
    int32_t level = 0;
    int32_t engrave = 0;
    std::shared_ptr<AbStateGroupCommonData> groupCommonData;
    std::shared_ptr<const SkillData> skillData;
    // 0: the turn battle; anything else: the real-time battle.
    int32_t battleMode = 0;

    const SkillData& Data() const;
    Skill::SelectType SelectType() const { return Data().SelectType; }
    Skill::ActionType ActionType() const { return battleMode == 0 ? Data().ActionType : Data().ActionTypeRT; }
    int32_t ActionValue() const { return battleMode == 0 ? Data().ActionValue : Data().ActionValueRT; }
    int32_t SkillAP() const { return Data().SkillAP; }
    Skill::ActionTypeComponent ActionTypeComponent() const;
};

}  // namespace BattleCommon
