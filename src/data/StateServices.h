// StateServices: what the player state and its records ask of the subsystems that own the
// answer: the equipment and monster tables, the user tables, the lobby's
// event queue, the inventory screen, the tutorial option and the clock. Each is a hook its owner
// sets at start-up; an unset hook answers "no row" (or the stated default), so the state works
// alone in tests and tools. It sits with the tables, below the state, because the tables fill
// most of it (and read the monster rows through it).
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/CsDateTime.h"
#include "data/UnitStatRTData.h"
#include "enums/UnitEnums.h"

namespace qoDB {

class User;

// The condition products of the user table (BOX_OPEN_IMMEDIATELY prices a box opening).
enum class UserConditionProductType : int32_t {
    None = 0,
    EMBLEM_SLOT_ADD = 1,
    EQUIPMENT_SLOT_ADD = 2,
    TODAY_SHOP_RESET = 3,
    REPLAY_BOSS_PVE = 5,
    BOX_OPEN_IMMEDIATELY = 6,
    EXTEND_HOUSE = 7,
    PVE_TICKET_CHARGE = 8,
    NICKNAME_CHANGE = 9,
    GUILDNAME_CHANGE = 10,
};

struct StateServices {
    // What the records read of an equipment table row.
    struct EquipmentRow {
        int32_t ID = 0;
        EUtil::EquipmentType Type = EUtil::EquipmentType::None;
        EUtil::Rarity Rarity = EUtil::Rarity::None;
        int32_t Level = 0;
        int32_t AP = 0;  // turn battle, hundredths
        int32_t HP = 0;
        float apRT = 0;  // real-time battle
        float hpRT = 0;
        float apRate = 0;  // accessory rates, ten-thousandths
        float hpRate = 0;
        float apRateRT = 0;
        float hpRateRT = 0;
        int32_t UnitCondition = 0;
        EUtil::UnitJobType JobType = EUtil::UnitJobType::NONE;  // NONE: fits every job

        // The row's attack and health as the added options scale them: the turn columns for a
        // weapon or an armour, the real-time ones for the other kinds.
        float GetAP() const;
        float GetHP() const;
    };
    struct EquipmentOptionRow {
        EUtil::EquipAddStatType optionType = EUtil::EquipAddStatType::AP_PER;
        float optionValue = 0;
    };
    struct PowerRow {
        int32_t APPower = 0;
        int32_t HPPower = 0;
    };
    // What the stat and power formulas read of a monster's stat row (all values as in the
    // unit tables: hundredths for bases and flat additions, fractions for the per-grade rates).
    struct MonsterStatRow {
        int32_t ID = 0;
        EUtil::Rarity Rarity = EUtil::Rarity::None;
        float apBase = 0, hpBase = 0, apUp = 0, hpUp = 0;
        UnitStatRTData statRT;  // the whole real-time block: its combat stats show on the info panel
        std::vector<float> apUpEle, hpUpEle, apUpPer, hpUpPer;          // by grade - 1
        std::vector<float> apRTUpEle, hpRTUpEle, apRTUpPer, hpRTUpPer;  // by grade - 1
    };
    // The multipliers of an enemy team (AI set) row.
    struct MonsterTeamRow {
        float modAp = 1;
        float modHp = 1;
    };

    struct Hooks {
        // ---- equipment table ----
        std::function<std::optional<EquipmentRow>(int32_t equipmentId)> equipmentData;
        // The option of an item's option slot `index` holding `option`
        // (EquipmentDataBase.GetEquipmentOption).
        std::function<std::optional<EquipmentOptionRow>(const EquipmentRow& row, int32_t option,
                                                        int32_t index)>
            equipmentOption;
        // A zero row when none matches.
        std::function<PowerRow(EUtil::EquipmentType type, EUtil::Rarity rarity, int32_t level)>
            equipmentPower;
        // 0 when none matches.
        std::function<int32_t(EUtil::EquipmentType type, EUtil::Rarity rarity, int32_t grade)>
            equipmentElevatePower;

        // ---- monster tables ----
        std::function<std::optional<MonsterStatRow>(int32_t monsterId)> monsterStat;
        std::function<std::optional<MonsterTeamRow>(int32_t aiId)> monsterTeam;
        // The rarity of a monster AI skill (the fallback of a spell's rarity).
        std::function<std::optional<EUtil::Rarity>(int32_t skillId)> monsterSkillRarity;

        // ---- user and stage tables ----
        // UserDataBase.GetInitUserLevelData(exp).Level.
        std::function<std::optional<int32_t>(int32_t exp)> userLevel;
        // The number of rows of the AI unit list (empty in this system: 0).
        std::function<int32_t()> aiUnitCount;
        // The Price of UserDataBase.GetInitUserEmblemConditionValue(type, productId).
        std::function<std::optional<int32_t>(UserConditionProductType type, int32_t productId)>
            conditionProductPrice;
        // UserDataBase.GameStartTutorialList.
        std::function<std::vector<int32_t>()> gameStartTutorials;

        // ---- screens, lobby, options ----
        // CFunc.GetIvenCount; unset: counted from the player state as the inventory counts it.
        std::function<int32_t()> inventoryCount;
        // UIPopupBase.GetActive of the inventory screen.
        std::function<bool()> inventoryScreenOpen;
        // CFunc.SettingInvenSlot: the inventory size from the user's extension count.
        std::function<void(User& user)> settingInvenSlot;
        // The development tutorial start index; unset: the option set's, or -1 without one.
        std::function<int32_t()> tutorialStartIndex;

        // ---- clock ----
        // The device's local date and time; unset: the system clock in the local time zone.
        std::function<base::DateTime()> localNow;
    };
    static Hooks& hooks();

    // The hooks' answers, with their defaults.
    static std::optional<EquipmentRow> EquipmentData(int32_t equipmentId);
    static base::DateTime LocalNow();
    static int32_t TutorialStartIndex();
};

}  // namespace qoDB
