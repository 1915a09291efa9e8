// The numbers and texts of an owned equipment item beside the real-time totals of
// RealTimeBattleRecords (EquipStatRT): its added options summed by kind, the bonus of the options
// that do not depend on the wearer, the reinforcement ratios of a level, and the name and value
// texts of an option and of a real-time stat. These are the game's CFunc operations of the same
// names; the item rows, popups and unit panels draw from them, and from the attack and health
// texts of EquipStatTexts. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "state/Unitinfo.h"

struct EquipmentData;
struct EquipmentOptionGroupData;

namespace qoDB {
class EquipmentItem;
}

class EquipmentTexts {
public:
    EquipmentTexts() = delete;

    struct OptionSum {
        EUtil::EquipAddStatType type{};
        float value = 0;
        bool isPercent = false;  // the first option of the kind's
    };
    // The item's options summed by kind, kinds in the order first met; a code without its option
    // row is logged and skipped. merged: the option panel's sum, (old x 100 + new x 100) / 100.
    static std::vector<OptionSum> SumOptions(const qoDB::EquipmentItem& item, bool merged);

    // Only the options that do not depend on the wearer: EQUIP_AP_PER on the item's base
    // attack and EQUIP_HP_PER on its base health (the row's value x 0.01 rounded down).
    static qoDB::StatInfo GetEquipAddOptionStatOnlyFix(const qoDB::EquipmentItem* item);
    // The success and bonus ratios of a level in percent; both unchanged without a cost row.
    static void GetEquipmentRatio(EUtil::EquipmentType type, EUtil::Rarity rarity, int32_t level,
                                  float& successRatio, float& supplyRatio);
    // The option's name and its value text ("{0:F1}" of the value, x 100 for a percent option);
    // with isDetail the name is followed by a blank and the value.
    static void GetEquipmentOptionText(const EquipmentOptionGroupData& option, bool isDetail, std::string& desc,
                                       std::string& value);
    static void GetEquipmentOptionText(EUtil::EquipAddStatType optionType, float optionValue, bool isPercent,
                                       bool isDetail, std::string& desc, std::string& value);
    // A real-time stat's name and its two values: whole numbers as such, others with one decimal;
    // rates get "%". Types without a name leave statName unset.
    static void GetStatRTText(EUtil::UIStatType type, float stat, float addStat, std::string& statName,
                              std::string& statStr, std::string& addStatStr);
};

namespace EquipStatTexts {
// Attack and health of the detail popups and the press panel: turn-battle items "{0}" of the
// base (hundredths, rounded down) or "{0}(+{1})" with the fixed option bonus from 1 on; other
// kinds "{0}%" of the rate. Missing row: two empty texts.
std::pair<std::string, std::string> Detail(const qoDB::EquipmentItem& item);
// The equip row's: base plus bonus, rounded down once ("16" for 12.5 + 3.5).
std::pair<std::string, std::string> Row(const qoDB::EquipmentItem& item);
// "{0}/{1}": level - 1 over maximum - 1.
std::string Reinforce(const EquipmentData& row);
}  // namespace EquipStatTexts
