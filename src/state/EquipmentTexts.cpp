/*
 * Turns an item's table row and rolled options into numbers and display strings. SumOptions is the
 * base step: GetEquipAddOptionStatOnlyFix applies its sums to the item's base stats, and the
 * Detail and Row texts add or append that bonus. Nothing is cached, so each call reads the tables
 * again.
 */
#include "state/EquipmentTexts.h"

#include <algorithm>
#include <cmath>

#include "base/CsFormat.h"
#include "data/EquipmentDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "state/EquipmentItem.h"
#include "state/UnitStat.h"

using EUtil::EquipAddStatType;

// Without an equipment row the result is empty. The linear search keeps the kinds in the order
// first met.
std::vector<EquipmentTexts::OptionSum> EquipmentTexts::SumOptions(const qoDB::EquipmentItem& item, bool merged) {
    std::vector<OptionSum> sums;
    const auto row = EquipmentDataBase::I().GetEquipmentData(item.EquipmentID);
    if (!row) return sums;
    for (size_t i = 0; i < item.option.size(); ++i) {
        // The option's position is part of the lookup, so the same code may resolve differently in
        // another place. Reordering item.option would change the result.
        const auto option = EquipmentDataBase::I().GetEquipmentOption(*row, item.option[i], static_cast<int32_t>(i));
        if (!option) {
            Debug::Log(ColorString::RedString(base::CsFormat::Format(
                           "Not EquipAddOption EquipId : {0} EquipOption : {1} Seq {2}", item.EquipmentID,
                           item.option[i], static_cast<int32_t>(i))),
                       DLogType::Log);
            continue;
        }
        auto it = std::find_if(sums.begin(), sums.end(), [&](const OptionSum& s) { return s.type == option->optionType; });
        if (it == sums.end()) {
            sums.push_back({option->optionType, option->optionValue, option->isPercent});
        } else if (merged) {
            // Adds in hundredths, which can differ from the plain float sum in the last digits;
            // 0.1 and 0.2 become (10 + 20) / 100.
            it->value = (it->value * 100.0f + option->optionValue * 100.0f) / 100.0f;
        } else {
            it->value += option->optionValue;
        }
    }
    return sums;
}

qoDB::StatInfo EquipmentTexts::GetEquipAddOptionStatOnlyFix(const qoDB::EquipmentItem* item) {
    qoDB::StatInfo stat;
    if (!item) return stat;
    const auto row = EquipmentDataBase::I().GetEquipmentData(item->EquipmentID);
    if (!row) return stat;
    // The base is rounded down before the percentage is applied: a row value of 1250 gives 12, and
    // an option of 0.25 then adds 3, not 3.125.
    const float baseAP = static_cast<float>(UnitStat::FloorToInt(row->GetAP() * 0.01f));
    const float baseHP = static_cast<float>(UnitStat::FloorToInt(row->GetHP() * 0.01f));
    for (const OptionSum& s : SumOptions(*item, false)) {
        // The bonus stays fractional here; Detail and Row do their own rounding down.
        if (s.type == EquipAddStatType::EQUIP_AP_PER) stat.ap += s.value * baseAP;
        if (s.type == EquipAddStatType::EQUIP_HP_PER) stat.hp += s.value * baseHP;
    }
    return stat;
}

void EquipmentTexts::GetEquipmentRatio(EUtil::EquipmentType type, EUtil::Rarity rarity, int32_t level,
                                       float& successRatio, float& supplyRatio) {
    const auto row = EquipmentDataBase::I().GetEquipmentUpgradePriceData(type, level, rarity);
    if (!row) return;
    // Ratios are stored in millionths: 250000 / 1000000 x 100 = 25 percent.
    successRatio = static_cast<float>(row->successRatio) / 1000000.0f * 100.0f;
    supplyRatio = static_cast<float>(row->supplyRatio) / 1000000.0f * 100.0f;
}

void EquipmentTexts::GetEquipmentOptionText(const EquipmentOptionGroupData& option, bool isDetail, std::string& desc,
                                            std::string& value) {
    GetEquipmentOptionText(option.optionType, option.optionValue, option.isPercent, isDetail, desc, value);
}

void EquipmentTexts::GetEquipmentOptionText(EquipAddStatType optionType, float optionValue, bool isPercent,
                                            bool isDetail, std::string& desc, std::string& value) {
    // The enum's number forms the localization key, so renumbering EquipAddStatType would change
    // which text is found.
    desc = qoLocalization::Get(base::CsFormat::Format("Dat_Equip_Option_{0}", static_cast<int32_t>(optionType)));
    // A percent option is stored as a fraction: 0.125 prints as "12.5", a fixed 30 as "30.0".
    const std::string number = base::CsFormat::Format("{0:F1}", isPercent ? optionValue * 100.0f : optionValue);
    value = base::CsFormat::Format(
        qoLocalization::Get(isPercent ? "Dat_Equip_Option_percent_simple" : "Dat_Equip_Option_fixed_simple"), number);
    if (isDetail) desc += " " + value;
}

void EquipmentTexts::GetStatRTText(EUtil::UIStatType type, float stat, float addStat, std::string& statName,
                                   std::string& statStr, std::string& addStatStr) {
    using ST = EUtil::UIStatType;
    switch (type) {
        case ST::AP: statName = qoLocalization::Get("Txt_AP"); break;
        case ST::HP: statName = qoLocalization::Get("Txt_HP"); break;
        case ST::ATK_SPD: statName = qoLocalization::Get("Txt_AP_Speed"); break;
        case ST::CRI_RATE: statName = qoLocalization::Get("Txt_Critical_Rate"); break;
        case ST::CRI_DAM: statName = qoLocalization::Get("Txt_Critical_Damage"); break;
        case ST::EVASION: statName = qoLocalization::Get("Txt_Evasion"); break;
        // Other types keep the caller's statName, but both value texts are still written below.
        default: break;
    }
    // The stat's own printed text decides: a whole number prints as one, else with one decimal.
    const bool whole = base::CsFormat::ParseInt32(base::CsFormat::Format("{0}", stat)).has_value();
    // The format chosen from stat is used for addStat too: with 10.5 and 2 the second prints as
    // "2.0".
    const char* format = whole ? "{0}" : "{0:f1}";
    statStr = base::CsFormat::Format(format, stat);
    addStatStr = base::CsFormat::Format(format, addStat);
    if (type == ST::CRI_RATE || type == ST::CRI_DAM || type == ST::EVASION) {
        statStr += "%";
        addStatStr += "%";
    }
}

namespace {

// Separates items shown with flat attack and health from the other kinds, which are shown as
// rates.
bool StatTextIsTurnKind(EUtil::EquipmentType t) {
    return t == EUtil::EquipmentType::Attack || t == EUtil::EquipmentType::Defense;
}

// 12.5 as "12.5", 10 as "10".
std::string StatTextShortNumber(double v) {
    // std::to_string prints six decimals, so 10 starts as "10.000000". The point stops the
    // trimming of zeros, which protects the zero of "10"; the bare point is removed next.
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

namespace EquipStatTexts {

// Rounds base and bonus down separately: a row value of 1250 with a bonus of 3.5 reads "12(+3)".
std::pair<std::string, std::string> Detail(const qoDB::EquipmentItem& item) {
    const auto row = EquipmentDataBase::I().GetEquipmentData(item.EquipmentID);
    if (!row) return {};
    if (!StatTextIsTurnKind(row->Type))
        return {StatTextShortNumber(row->GetAPRate(false) * 0.01) + "%", StatTextShortNumber(row->GetHPRate(false) * 0.01) + "%"};
    const qoDB::StatInfo bonus = EquipmentTexts::GetEquipAddOptionStatOnlyFix(&item);
    auto text = [](float base, float plus) {
        const auto b = static_cast<int64_t>(std::floor(base * 0.01));
        const auto p = static_cast<int64_t>(std::floor(plus));
        // Tested after rounding, so a bonus of 0.9 is hidden.
        return p < 1 ? std::to_string(b) : std::to_string(b) + "(+" + std::to_string(p) + ")";
    };
    return {text(row->GetAP(), bonus.ap), text(row->GetHP(), bonus.hp)};
}

// Adds before rounding, so its number can be one higher than the two parts shown by Detail.
std::pair<std::string, std::string> Row(const qoDB::EquipmentItem& item) {
    const auto row = EquipmentDataBase::I().GetEquipmentData(item.EquipmentID);
    if (!row) return {};
    if (!StatTextIsTurnKind(row->Type))
        return {StatTextShortNumber(row->GetAPRate(false) / 100.0) + "%", StatTextShortNumber(row->GetHPRate(false) / 100.0) + "%"};
    const qoDB::StatInfo bonus = EquipmentTexts::GetEquipAddOptionStatOnlyFix(&item);
    return {std::to_string(static_cast<int64_t>(std::floor(row->GetAP() / 100.0 + bonus.ap))),
            std::to_string(static_cast<int64_t>(std::floor(row->GetHP() / 100.0 + bonus.hp)))};
}

// Levels count from 1 in the table but are shown from 0: level 4 of 11 reads "3/10".
std::string Reinforce(const EquipmentData& row) {
    return std::to_string(row.Level - 1) + "/" + std::to_string(row.MaxUpgrade - 1);
}

}  // namespace EquipStatTexts
