// The computer-controlled side of a PvE battle, built from the stage's line-up row of the monster
// table: one BattleCommon::BattleUnitStartInfo per occupied slot with its four equipment slots
// and its exclusive-equipment bonus, and one BattleCommon::BattleSkillCardStartInfo per card of
// the line-up's skill set. The battle entry calls these while it builds the battle descriptor,
// for the enemy of every PvE stage and for an own side given as an AI user id. The deck-record
// overloads build the player-state records (qoDB::Slot, Unitinfo, Skill) by the same rules.
// (The game keeps these as static operations of qoDB::mgr.)
//
// The operations append to the caller's lists (a null list is skipped) and report nothing: a
// line-up without a row builds nothing, a missing skill or equipment set adds no cards or
// equipment. A unit whose monster row, equipment row or base stat is missing keeps no
// equipment, with an error line naming it. Main thread, during battle set-up.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "battle/rules/GameStartInfo.h"

class qoTables;

namespace qoDB {

class Slot;
class Skill;
class Unitinfo;
class UnitSlotInfo;

class EnemyTeam {
public:
    using StartUnits = std::vector<std::shared_ptr<BattleCommon::BattleUnitStartInfo>>;
    using StartCards = std::vector<std::shared_ptr<BattleCommon::BattleSkillCardStartInfo>>;
    using SlotInfos = std::vector<std::shared_ptr<UnitSlotInfo>>;

    EnemyTeam() = delete;

    // The stage's line-up: units with multipliers 1, cards, equipment (with the stage's line-up
    // as the AI id of the stat computation).
    static void StageInfoConvertSlot(int32_t StageID, StartUnits* Units, StartCards* skills, bool isMonster,
                                     ::GameMode mode);
    // An AI user's line-up, with the row's multipliers (AI id 0 for the stat computation).
    static void StageInfoConvertAiUserSlot(int32_t aiuserID, StartUnits* Units, StartCards* skills,
                                           bool isMonster, ::GameMode mode);
    static void SetAiMonsterSet(bool isMonster, StartUnits* Units, const SlotInfos& infos, float _modAp,
                                float _modHp);
    // One card per place 1..8 of the set holding a skill (index = place - 1).
    static void SetAiMonsterSkillSet(int32_t skillSetID, StartCards* skills);
    // Equips every unit of the list from the set row of its job type; the real-time rules in
    // the modes of the real-time battle.
    static void SetAiMonsterEquipmentSet(int32_t monsterEquipmentSetId, const StartUnits& startUnits,
                                         ::GameMode mode, int32_t _aiId);

    // ---- deck records ----
    static void StageInfoConvertSlot(int32_t StageID, std::vector<std::shared_ptr<Slot>>* slots,
                                     std::vector<std::shared_ptr<Unitinfo>>* Units,
                                     std::vector<std::shared_ptr<Skill>>* skills, bool isMonster);
    static void SetAiMonsterSet(bool isMonster, std::vector<std::shared_ptr<Slot>>* slots,
                                std::vector<std::shared_ptr<Unitinfo>>* Units, const SlotInfos& infos,
                                float modAp, float modHp);
    // Every present place 1..8, a place without a skill included.
    static void SetAiMonsterSkillSet(int32_t skillSetID, std::vector<std::shared_ptr<Slot>>* slots,
                                     std::vector<std::shared_ptr<Skill>>* skills);

    // Adds a leader to the player state unless one with the id is there.
    static void MakeLeader(qoTables& tables, int32_t NewLeaderID, int32_t NewLeaderLevel,
                           int32_t NewDeckIndex);
};

}  // namespace qoDB
