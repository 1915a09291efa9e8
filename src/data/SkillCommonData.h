// The skill models of the screens, the player-state records and the real-time battle: a skill
// row taken at a level, grade and engrave step for one battle kind (SkillCommonData), its
// ability-state group at that level (AbStateGroupCommonData) and one AbStateCommonData per
// state the group applies, with its number grown by level. Built from SkillDataBase; each model
// owns the objects it creates and keeps copies of the rows it was built from. (The battle rules
// build their own models over their per-battle table cache.)
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "data/DT.h"
#include "data/SkillDataBase.h"
#include "data/BattleMode.h"

namespace CommonModel {

class AbStateGroupCommonData;

class AbStateCommonData {
public:
    // A state with no row keeps every field at its default (the row lookup has logged).
    AbStateCommonData(int32_t abStateID, int32_t level, int32_t grade, const SkillOptionSet& optionSet);

    int32_t Level() const { return level; }
    int32_t Grade() const { return grade; }
    const SkillOptionSet& UpgradeOption() const { return upgradeOption; }
    const SkillAbStateData& Data() const { return data; }
    BattleCommon::Skill::SkillType StatType() const { return statType; }
    int32_t DescOrder() const { return descOrder; }
    float StatValue() const { return statValue; }
    ::GameMode RevisionStatGameMode() const { return revisionGameMode; }
    void RevisionStatGameMode(::GameMode mode) { revisionGameMode = mode; }
    int32_t DescType() const { return descType; }
    const std::string& DescID() const { return descID; }
    const std::shared_ptr<AbStateGroupCommonData>& AddOptionAbStateGroup() const {
        return addOptionAbStateGroup;
    }
    int32_t BuffType() const { return data.BuffType; }
    BattleCommon::Skill::AddOption AddOption() const { return data.AddOption; }

    // The number for a game mode: the PvP revision in the stat-revision modes, and the
    // attack-speed kind (1001) times 100. StatValue itself does not change.
    float StatValue_InMode(::GameMode mode) const;
    // 1 when left's order is greater, -1 when smaller, 0 when equal.
    static int32_t CompareDescOrder(const AbStateCommonData& left, const AbStateCommonData& right);

    int32_t level = 0;
    int32_t grade = 0;
    SkillOptionSet upgradeOption;
    SkillAbStateData data;
    BattleCommon::Skill::SkillType statType = BattleCommon::Skill::SkillType::None;
    int32_t descOrder = 0;
    float statValue = 0;
    int32_t descType = 0;
    std::string descID;
    ::GameMode revisionGameMode = ::GameMode::None;
    std::shared_ptr<AbStateGroupCommonData> addOptionAbStateGroup;
    bool SampleGroupActive = false;
};

class AbStateGroupCommonData {
public:
    // Group 0 builds an empty group without a log line.
    AbStateGroupCommonData(int32_t groupID, int32_t level, int32_t grade);

    int32_t Level() const { return level; }
    int32_t Grade() const { return grade; }
    const std::optional<std::vector<SkillAbStateGroupData>>& Data() const { return data; }
    const std::vector<std::shared_ptr<AbStateCommonData>>& AbStateData() const { return abStateData; }
    int32_t GroupID() const { return groupID; }
    int32_t BaseSkillID() const { return baseSkillID; }
    // The first step with the seq, else the first step; none for a group without steps.
    std::optional<SkillAbStateGroupData> GetData(int32_t seq) const;

    int32_t level = 0;
    int32_t grade = 0;
    std::optional<std::vector<SkillAbStateGroupData>> data;
    std::vector<std::shared_ptr<AbStateCommonData>> abStateData;
    int32_t groupID = 0;
    int32_t baseSkillID = 0;
};

class SkillCommonData {
public:
    // The skill at a level, grade and engrave step for a battle kind; none when the skill table
    // lacks the skill (the lookup has logged).
    static std::shared_ptr<SkillCommonData> Create(int32_t skillID, int32_t level, int32_t grade,
                                                   int32_t engrave, qoDB::BattleMode mode);
    // The real-time battle's form for a game mode: in the mayhem arena a card-use skill takes its
    // real-time action from the configuration.
    static std::shared_ptr<SkillCommonData> Create(int32_t skillID, int32_t level, int32_t grade,
                                                   int32_t engrave, ::GameMode mode);

    int32_t SkillID() const { return skillID; }
    int32_t Grade() const { return grade; }
    int32_t Level() const { return level; }
    int32_t Engrave() const { return engrave; }
    const std::shared_ptr<AbStateGroupCommonData>& GroupData() const { return groupCommonData; }
    const SkillData& Data() const { return skillData; }
    qoDB::BattleMode BattleMode() const { return battleMode; }
    // Switches the mode-dependent properties (the group stays the one built at construction).
    void BattleMode(qoDB::BattleMode mode) { battleMode = mode; }

    int32_t SelectType() const { return skillData.SelectType; }
    int32_t ActionValue() const { return IsTurn() ? skillData.ActionValue : skillData.ActionValueRT; }
    // A real-time skill whose row has no real-time text of its own reads the turn text (a boss
    // skill of the tables names only that one), never a blank description.
    const std::string& DescID() const {
        return IsTurn() || skillData.DescIDRT.empty() ? skillData.DescID : skillData.DescIDRT;
    }
    int32_t SkillAP() const { return IsTurn() ? skillData.SkillAP : skillData.SkillUseTimeRT; }
    int32_t ActionType() const { return IsTurn() ? skillData.ActionType : skillData.ActionTypeRT; }
    BattleCommon::Skill::ActionTypeComponent ActionTypeComponent() const;

    int32_t skillID = 0;
    int32_t grade = 0;
    int32_t level = 0;
    int32_t engrave = 0;
    std::shared_ptr<AbStateGroupCommonData> groupCommonData;
    SkillData skillData;
    qoDB::BattleMode battleMode = qoDB::BattleMode::Turn;

private:
    bool IsTurn() const { return battleMode == qoDB::BattleMode::Turn; }
};

}  // namespace CommonModel
