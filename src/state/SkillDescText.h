// The texts every skill panel shows: a unit skill's trigger sentence, a skill's description with
// its level values filled in, the lines explaining the abnormal states it applies, the detail
// line of one state, and the PvP revision of state values. These are the game's CFunc skill text
// operations; the unit screens, the formation, the spell screens and the battle HUD all read them
// so a skill reads the same everywhere.
//
// Each description keeps its own list of the states already given a line, so two descriptions
// built at once cannot disturb each other. Composite formats go through base::CsFormat; a text
// that does not fit its values is logged and gives "". Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/SkillCommonData.h"
#include "data/BattleMode.h"

class SkillDescText {
public:
    SkillDescText() = delete;

    // The skill table's turn actions the trigger texts know.
    enum TurnAction : int32_t {
        kWait = 8,
        kMove = 10,
        kAttack = 12,
        kReattack = 14,
        kAttacked = 18,
        kSkillCardUse = 20,
        kPassive = 100,
        kStat = 101,
    };

    // In a battle, the number a calculated state line shows first (the battle rules' value of
    // the state for the unit using the skill). The battle side supplies it; without one a
    // battle line is written as outside a battle.
    using BattleValue = std::function<float(const CommonModel::AbStateCommonData& state)>;

    // ---- trigger ----
    static std::string GetTurnActionTypeName(int32_t actionType);
    static std::string GetActionTypeComponentDesc(int32_t actionType, int32_t value, qoDB::BattleMode battleMode);
    // The action of a unit skill as shown: in the two no-spell arenas every trigger is an attack.
    static int32_t ShownActionType(const SkillData& row, qoDB::BattleMode battleMode);
    static std::string GetUnitSkillTurnDesc(int32_t skillId, qoDB::BattleMode battleMode);

    // ---- descriptions ----
    // The text of the skill's level (falling back level by level to 0) filled with the values of
    // its placeholder states in description order; a line break appended unless bAddSkill.
    static std::string GetSkillDescSimple(const CommonModel::SkillCommonData& skill, bool bAddSkill, ::GameMode mode);
    static std::string GetSkillDescSimple(const CommonModel::AbStateGroupCommonData* group,
                                          const std::string& skillDesc, bool bAddSkill, ::GameMode mode);
    // The state lines of a group and its add-option groups; none when a line cannot be made (a
    // lobby-calculated line whose unit the player does not own, a text that does not fit).
    static std::optional<std::string> GetAbStateGroupSkillDesc(const CommonModel::AbStateGroupCommonData* group,
                                                               bool isInGame, int32_t unitID,
                                                               const BattleValue& battleValue, ::GameMode mode);
    // The description and, unless the skill is a stat skill, its state lines, without the final
    // line break. useUnitID 0: the skill's own unit. "" (after a log) when the lines fail.
    static std::string GetSkillDesc(const CommonModel::SkillCommonData& skill, bool isInGame, bool bAddSkill,
                                    int32_t useUnitID, const BattleValue& battleValue, ::GameMode mode);
    // The description the skill panels of the unit and spell screens show (not in a battle).
    static std::string GetSkillDesc(const CommonModel::SkillCommonData& skill) {
        return GetSkillDesc(skill, false, false, 0, {}, ::GameMode::None);
    }

    // The variants that ignore the game mode: no PvP revision, and a calculated line's battle
    // value shown as a whole number (truncated toward zero).
    static std::optional<std::string> GetAbStateGroupSkillDesc_T(const CommonModel::AbStateGroupCommonData* group,
                                                                 bool isInGame, int32_t unitID,
                                                                 const BattleValue& battleValue);
    static std::string GetSkillDesc_T(const CommonModel::SkillCommonData& skill, bool isInGame, bool bAddSkill,
                                      int32_t useUnitID, const BattleValue& battleValue);

    static std::string GetDetailStr(int32_t value, const CommonModel::AbStateCommonData& data);
    static int32_t GetSkillValueInLobby(int32_t hp, int32_t ap, BattleCommon::Skill::SkillType type, float statValue);

    // ---- PvP revision ----
    static bool IsStatRevisionPvpMode(::GameMode mode);
    static void SetPvpSkillRevision(BattleCommon::Skill::SkillType type, float& value);

    // Whether the state is applied by a trap: the state that opens its group as an add-option
    // group is a trap option. False for no state or a missing row.
    static bool IsTrapActiveState(const CommonModel::AbStateCommonData* state);

    // ---- next level ----
    static std::optional<std::string> GetNextSkillDesc(const CommonModel::AbStateGroupCommonData* group);
    static std::optional<std::string> GetNextSkillSplit(const std::string& key);
};
