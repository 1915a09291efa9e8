// The unit formulas of the unit screens: a unit's or monster's attack and health from the tables
// (turn battle, real-time battle, and an owned unit's equipment bonus), and battle power, the one
// number units, decks and opponents are compared by. These are the game's CFunc operations of
// the same names, gathered here; the screens, the cards, the formation and the battle set-up all
// read them, so a value shown and the value a battle starts with come from the same formulas.
//
// All arithmetic is single precision in the order the game writes it; every flooring goes
// through FloorToInt. Missing rows give the documented empty result (none, zero), never a
// failure. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "enums/UnitEnums.h"
#include "data/UnitDataBase.h"
#include "state/BattlePowerExtraInfo.h"
#include "data/StateServices.h"
#include "state/Unitinfo.h"

namespace qoDB {
class EquipmentItem;
class Skill;
}  // namespace qoDB

class UnitStat {
public:
    UnitStat() = delete;

    // The float written with 7 significant digits, read back as a double and floored, so float
    // noise just below a whole number is not lost: 0.036f x 750 gives 27. A result outside the
    // 32-bit range is clamped to it.
    static int32_t FloorToInt(float f);

    // ---- stats (turn battle) ----
    // At the player's record's synchronised level and grade (0 and 0 without a record); a monster
    // takes its base values.
    static std::optional<qoDB::StatInfo> GetStatValue(int32_t unitId, bool isMonster);
    // At the given level and grade with the multipliers; a monster with aiId other than -1 takes
    // its enemy team's multipliers when that row exists. None (after the log) without a stat row.
    static std::optional<qoDB::StatInfo> GetStatValue(int32_t unitId, bool isMonster, int32_t Level,
                                                      int32_t Grade, int32_t aiId, float modAp, float modHp);
    // ---- stats (real-time battle) ----
    static std::optional<qoDB::StatInfo> GetStatValueRT(int32_t unitId, bool isMonster, int32_t level,
                                                        int32_t grade, int32_t aiId);
    static std::optional<UnitStatData> GetUnitStatData(int32_t unitId);

    // ---- equipment (turn battle) ----
    // The row's AP and HP as stored (hundredths); zero for no item or no row.
    static qoDB::StatInfo GetEquipItemStatFromEquipItem(const qoDB::EquipmentItem* item);
    // The item's added options on the running attack and health (unfloored).
    static qoDB::StatInfo GetEquipAddOptionStat(const qoDB::EquipmentItem* item, float prevAP, float prevHP);
    // An accessory's rate bonus on the running attack and health (floored).
    static qoDB::StatInfo GetEquipItemStatAcceRate(const qoDB::EquipmentItem* item, bool isBmode,
                                                   float prevAP, float prevHP);
    // The whole equipment bonus of an owned unit (without the unit's own stat).
    static qoDB::StatInfo GetEquipItemStat(int32_t unitID);
    // The sums of the item's added options of kinds AP_PER and EQUIP_AP_PER (ap) and HP_PER and
    // EQUIP_HP_PER (hp).
    static qoDB::StatInfo GetEquipAddOptionValue(const qoDB::EquipmentItem& item);

    // ---- battle power ----
    static int32_t GetPowerPointByUnit(int32_t unitID, int32_t unitGrade, int32_t unitLevel,
                                       const std::vector<std::shared_ptr<qoDB::EquipmentItem>>& equipItems,
                                       bool isMonster, bool isBmode, int32_t aiID,
                                       const qoDB::BattlePowerExtraInfo& extraInfo);
    // The unit's four slots (the player's own or another's items) at its level, at least 1.
    static int32_t GetPowerPointByUnitInfo(const qoDB::Unitinfo& unit, bool isMy, bool isMonster,
                                           bool isBmode, int32_t aiId,
                                           const qoDB::BattlePowerExtraInfo* extraInfo);
    // The cached powers of the units, each with its daily-dungeon state when dailyUnits is given.
    static int32_t GetBattlePowerPointUnit(
        const std::vector<std::shared_ptr<qoDB::Unitinfo>>& units, bool isMonster, bool isMy, bool isBmode,
        int32_t aiId, const std::vector<std::shared_ptr<qoDB::DailyUnitInfo>>* dailyUnits);
    static int32_t GetBattlePowerPointSkill(int32_t skillID, int32_t skillLevel);
    static int32_t GetBattlePowerPointSkills(const std::vector<std::shared_ptr<qoDB::Skill>>& skills);

    // ---- lookups the formulas share ----
    // The spell row's rarity, else the monster AI skill's, else Normal.
    static EUtil::Rarity GetSkillRarity(int32_t skillID);
    static std::shared_ptr<qoDB::Unitinfo> GetUnitInfo_(int32_t unitID);
    // Whether the player has a record of that unit and owns it (not only its pieces).
    static bool GetUnitInfo_Have(int32_t unitID);
    // The item in an owned unit's slot; none for no record, an unowned unit or an empty slot.
    static std::shared_ptr<qoDB::EquipmentItem> GetUnitEquipment(EUtil::EquipmentType type, int32_t unitId);
    // The first of the player's units wearing the item in its slot kind; 0 for none.
    static int32_t GetEquipUnitIdFromEquipmentItem(const qoDB::EquipmentItem& item);
};
