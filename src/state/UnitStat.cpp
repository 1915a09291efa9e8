/*
 * Turns table rows and the player's records into attack and health stats, equipment bonuses and
 * battle power. Stat rows hold hundredths, so nearly every step scales by a hundredth and floors
 * through FloorToInt before the next step; moving or merging those floors changes the results.
 * Monster, team and equipment rows come through StateServices, while unit and skill rows come from
 * their databases. GetEquipItemStat builds on GetStatValue, whereas battle power is worked out
 * apart from the stats, from power rows, rates and multipliers. The player's own units and worn
 * items are read through RPro::LT(), and nothing here writes to them.
 */
#include "state/UnitStat.h"

#include <cmath>
#include <limits>

#include "base/CSharpMath.h"
#include "base/CsFormat.h"
#include "base/DotNetDictionary.h"
#include "enums/ContentEnums.h"
#include "enums/UnitEnums.h"
#include "data/SkillDataBase.h"
#include "diagnostics/Debug.h"
#include "state/EquipmentItem.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/qoTables.h"

using qoDB::EquipmentItem;
using qoDB::StateServices;
using qoDB::StatInfo;

namespace {

// Table stats are whole hundredths: 11000 in a row is 110 in a result.
constexpr float kHundredth = 0.01f;

// An unset hook reads the same as a missing row, so callers handle one empty case. MonsterTeam
// works alike.
std::optional<StateServices::MonsterStatRow> MonsterStat(int32_t id) {
    auto& hook = StateServices::hooks().monsterStat;
    return hook ? hook(id) : std::nullopt;
}

std::optional<StateServices::MonsterTeamRow> MonsterTeam(int32_t aiId) {
    auto& hook = StateServices::hooks().monsterTeam;
    return hook ? hook(aiId) : std::nullopt;
}

void LogNoStat(int32_t unitId) {
    Debug::Log(ColorString::GreenString("GetStatValue StatID  NULL unitid :" + std::to_string(unitId)),
               DLogType::UI);
}

// A grade's bonus: the flat addition (hundredths, floored) and then the rate on the sum.
void ApplyGrade(float& stat, float flatHundredths, float rate) {
    // The flat part is floored on its own, then the rate acts on stat and flat together. With stat
    // 150, flat 2500 and rate 0.1: flat becomes 25, 175 + 17.5 is 192.5, and the result is 192.
    const float flat = static_cast<float>(UnitStat::FloorToInt(flatHundredths * kHundredth));
    stat = static_cast<float>(UnitStat::FloorToInt((stat + flat) + (stat + flat) * rate));
}

// ApplyMonsterGrade checks all four lists before it reads, so the 0 is only a fallback for an
// index past the end.
float At(const std::vector<float>& list, size_t i) {
    return i < list.size() ? list[i] : 0.0f;
}

// A monster's grade step; a list shorter than the grade is a broken table: no bonus, one line.
void ApplyMonsterGrade(float& ap, float& hp, int32_t grade, int32_t monsterId,
                       const std::vector<float>& apEle, const std::vector<float>& hpEle,
                       const std::vector<float>& apPer, const std::vector<float>& hpPer) {
    // Grade 0 has no bonus. Leaving here also keeps grade - 1 from going negative and turning into
    // a huge index in the cast below.
    if (grade < 1) return;
    const size_t i = static_cast<size_t>(grade - 1);
    // One short list cancels the whole bonus, so attack and health never get a grade step without
    // each other.
    if (i >= apEle.size() || i >= hpEle.size() || i >= apPer.size() || i >= hpPer.size()) {
        Debug::LogError("monster " + std::to_string(monsterId) + " has no grade bonus for grade " +
                        std::to_string(grade));
        return;
    }
    // Same order as ApplyGrade: floor the flat part, add it, apply the rate to the sum, floor
    // again. The lists are indexed from 0, so grade 1 reads the first entry.
    const float a = static_cast<float>(UnitStat::FloorToInt(At(apEle, i) * kHundredth));
    const float h = static_cast<float>(UnitStat::FloorToInt(At(hpEle, i) * kHundredth));
    ap = static_cast<float>(UnitStat::FloorToInt((ap + a) + At(apPer, i) * (ap + a)));
    hp = static_cast<float>(UnitStat::FloorToInt((hp + h) + At(hpPer, i) * (hp + h)));
}

// Base plus growth at a level, in hundredths, floored.
float LevelStat(float base, float up, int32_t level) {
    // Growth counts the steps above level 1, so level 1 gives the bare base. Base 10000 with
    // growth 250 at level 5 is 10000 + 4 * 250 = 11000 hundredths, or 110.
    const float k = static_cast<float>(level - 1);
    return static_cast<float>(UnitStat::FloorToInt((base + up * k) * kHundredth));
}

}  // namespace

// ---- flooring ---------------------------------------------------------------------------------------------

int32_t UnitStat::FloorToInt(float f) {
    // Infinity and NaN have no digits to round, so they skip the text step and go straight to the
    // cast.
    if (!std::isfinite(f)) return base::CastToInt32(static_cast<double>(f));
    // A whole float below 10^7 prints as itself with 7 digits: no text round trip needed.
    if (std::fabs(f) < 1e7f && f == std::trunc(f)) return static_cast<int32_t>(f);
    // Seven digits absorb float noise before the floor: 109.99999 prints as 110 and stays 110,
    // where a plain floor would give 109. From 10^7 up the rounding reaches whole digits, 12345678
    // becoming 12345680, which is why the shortcut above stops there.
    const std::string text = base::CsFormat::ToString(f, "G7");
    const std::optional<double> back = base::CsFormat::ParseDouble(text);
    // If the text cannot be read back, the unrounded value is floored instead. Negative values go
    // down, not towards zero: -1.5 gives -2.
    return base::CastToInt32(std::floor(back.value_or(static_cast<double>(f))));
}

// ---- stats
// --------------------------------------------------------------------------------------------------

std::optional<StatInfo> UnitStat::GetStatValue(int32_t unitId, bool isMonster) {
    // This short form gives a monster's base row alone, with no level growth, grade bonus or team
    // multiplier.
    if (isMonster) {
        auto monster = MonsterStat(unitId);
        if (!monster) {
            LogNoStat(unitId);
            return std::nullopt;
        }
        return StatInfo(static_cast<float>(FloorToInt(monster->apBase * kHundredth)),
                        static_cast<float>(FloorToInt(monster->hpBase * kHundredth)));
    }
    int32_t level = 0;
    int32_t grade = 0;
    // Level and grade come from the player's record, and the level is SyncLevel(), not the stored
    // Level field. Without a record both stay 0.
    if (auto unit = GetUnitInfo_(unitId)) {
        level = unit->SyncLevel();
        grade = unit->Grade;
    }
    // An aiId of -1 and multipliers of 1 leave the result unscaled.
    return GetStatValue(unitId, false, level, grade, -1, 1.0f, 1.0f);
}

// Both branches run in the same order: growth by level, grade bonus, then multiplier, with a floor
// after each. The multiplier therefore acts on a stat that is already whole.
std::optional<StatInfo> UnitStat::GetStatValue(int32_t unitId, bool isMonster, int32_t Level, int32_t Grade,
                                               int32_t aiId, float modAp, float modHp) {
    if (isMonster) {
        auto monster = MonsterStat(unitId);
        if (!monster) {
            LogNoStat(unitId);
            return std::nullopt;
        }
        // -1 stands for no team. A team that is found replaces the passed multipliers instead of
        // combining with them; an id without a team leaves them in force.
        if (aiId != -1) {
            if (auto team = MonsterTeam(aiId)) {
                modAp = team->modAp;
                modHp = team->modHp;
            }
        }
        float ap = LevelStat(monster->apBase, monster->apUp, Level);
        float hp = LevelStat(monster->hpBase, monster->hpUp, Level);
        ApplyMonsterGrade(ap, hp, Grade, unitId, monster->apUpEle, monster->hpUpEle, monster->apUpPer,
                          monster->hpUpPer);
        ap = static_cast<float>(FloorToInt(modAp * ap));
        hp = static_cast<float>(FloorToInt(modHp * hp));
        return StatInfo(ap, hp);
    }
    const UnitMetaData* meta = UnitDataBase::FindUnitMetaData(unitId);
    // A stat is only looked up when the unit row exists, so past the check below meta cannot be
    // null.
    std::optional<UnitStatData> stat = meta ? UnitDataBase::GetUnitStatData(meta->StatID) : std::nullopt;
    if (!stat) {
        LogNoStat(unitId);
        return std::nullopt;
    }
    float ap = LevelStat(stat->apBase, stat->apUp, Level);
    float hp = LevelStat(stat->hpBase, stat->hpUp, Level);
    // A grade without an elevate row gets no bonus, and nothing is logged for it.
    if (auto elev = UnitDataBase::GetUnitElevateData(meta->ElevateId, Grade)) {
        ApplyGrade(ap, elev->staticAp, elev->apIncrease);
        ApplyGrade(hp, elev->staticHp, elev->hpIncrease);
    }
    ap = static_cast<float>(FloorToInt(ap * modAp));
    hp = static_cast<float>(FloorToInt(hp * modHp));
    return StatInfo(ap, hp);
}

// The counterpart of GetStatValue on the RT columns. It takes no multipliers: player units return
// before any are applied, and monsters can only get theirs from the team row.
std::optional<StatInfo> UnitStat::GetStatValueRT(int32_t unitId, bool isMonster, int32_t level, int32_t grade,
                                                 int32_t aiId) {
    auto rt = UnitDataBase::GetUnitStatRTDataByUnitID(unitId, isMonster);
    if (!rt) {
        LogNoStat(unitId);
        return std::nullopt;
    }
    float ap = LevelStat(rt->apBaseRT, rt->apUpRT, level);
    float hp = LevelStat(rt->hpBaseRT, rt->hpUpRT, level);
    if (!isMonster) {
        const UnitMetaData* meta = UnitDataBase::FindUnitMetaData(unitId);
        if (meta) {
            if (auto elev = UnitDataBase::GetUnitElevateData(meta->ElevateId, grade)) {
                ApplyGrade(ap, elev->staticAp, elev->apIncrease);
                ApplyGrade(hp, elev->staticHp, elev->hpIncrease);
            }
        }
        return StatInfo(ap, hp);
    }
    // The stats already come from the RT row, so a missing monster row costs only the grade bonus
    // here, not the whole result as in GetStatValue.
    if (auto monster = MonsterStat(unitId))
        ApplyMonsterGrade(ap, hp, grade, unitId, monster->apRTUpEle, monster->hpRTUpEle, monster->apRTUpPer,
                          monster->hpRTUpPer);
    float modAp = 1.0f;
    float modHp = 1.0f;
    // Unlike in GetStatValue, the team is looked up for -1 too. Without a team both multipliers
    // stay 1.
    if (auto team = MonsterTeam(aiId)) {
        modAp = team->modAp;
        modHp = team->modHp;
    }
    ap = static_cast<float>(FloorToInt(ap * modAp));
    hp = static_cast<float>(FloorToInt(hp * modHp));
    return StatInfo(ap, hp);
}

std::optional<UnitStatData> UnitStat::GetUnitStatData(int32_t unitId) {
    const UnitMetaData* meta = UnitDataBase::FindUnitMetaData(unitId);
    if (!meta) {
        Debug::Log("[GetUnitStatData] meta is null, UnitID : " + std::to_string(unitId), DLogType::Log);
        return std::nullopt;
    }
    // The stat row is keyed by the unit's StatID, not by the unit id.
    return UnitDataBase::GetUnitStatData(meta->StatID);
}

// ---- equipment
// ----------------------------------------------------------------------------------------------

StatInfo UnitStat::GetEquipItemStatFromEquipItem(const EquipmentItem* item) {
    if (!item) return {};
    auto row = StateServices::EquipmentData(item->EquipmentID);
    if (!row) return {};
    // These are still hundredths; GetEquipItemStat divides by 100 and floors.
    return StatInfo(static_cast<float>(row->AP), static_cast<float>(row->HP));
}

namespace {

// The item's option values summed by kind, kinds in the order first met.
base::DotNetDictionary<EUtil::EquipAddStatType, float> OptionSums(const EquipmentItem& item,
                                                                  const StateServices::EquipmentRow& row) {
    base::DotNetDictionary<EUtil::EquipAddStatType, float> sums;
    auto& hook = StateServices::hooks().equipmentOption;
    for (size_t i = 0; i < item.option.size(); ++i) {
        const int32_t index = static_cast<int32_t>(i);
        // The lookup takes the option's position as well as its value, so reordering an item's
        // options can change what they resolve to.
        auto option = hook ? hook(row, item.option[i], index) : std::nullopt;
        if (!option) {
            Debug::Log(ColorString::RedString(
                           base::CsFormat::Format("Not EquipAddOption EquipId : {0} EquipOption : "
                                                  "{1} Seq {2}",
                                                  item.EquipmentID, item.option[i], index)),
                       DLogType::Log);
            // An option without a row is logged and passed over; the item's other options still
            // count.
            continue;
        }
        if (float* sum = sums.Find(option->optionType))
            *sum += option->optionValue;
        else
            sums.Add(option->optionType, option->optionValue);
    }
    return sums;
}

}  // namespace

// Turns the item's option rates into stat amounts and leaves them unfloored, since
// GetEquipItemStat floors the sum for each item. prevAP and prevHP are the unit's stats before
// accessories and options.
StatInfo UnitStat::GetEquipAddOptionStat(const EquipmentItem* item, float prevAP, float prevHP) {
    StatInfo out;
    if (!item) return out;
    auto row = StateServices::EquipmentData(item->EquipmentID);
    if (!row) return out;
    for (const auto& [type, v] : OptionSums(*item, *row)) {
        switch (type) {
            // These rates act on the unit's stat: options adding up to 0.05 on a prevAP of 1200
            // give 60.
            case EUtil::EquipAddStatType::AP_PER:
                out.ap += v * prevAP;
                break;
            case EUtil::EquipAddStatType::HP_PER:
                out.hp += v * prevHP;
                break;
            case EUtil::EquipAddStatType::EQUIP_AP_PER:
                // The EQUIP kinds act on the item's own stat, brought out of hundredths and
                // floored first, so the unit's stats have no effect on them.
                out.ap += v * static_cast<float>(FloorToInt(row->GetAP() * kHundredth));
                break;
            case EUtil::EquipAddStatType::EQUIP_HP_PER:
                out.hp += v * static_cast<float>(FloorToInt(row->GetHP() * kHundredth));
                break;
            default:
                break;
        }
    }
    return out;
}

// Adds up the rates themselves, with the unit and EQUIP kinds merged. GetPowerPointByUnit uses the
// sum as a multiplier on the item's power, so the result is a fraction and not a stat amount.
StatInfo UnitStat::GetEquipAddOptionValue(const EquipmentItem& item) {
    StatInfo out;
    auto row = StateServices::EquipmentData(item.EquipmentID);
    if (!row) return out;
    for (const auto& [type, v] : OptionSums(item, *row)) {
        if (type == EUtil::EquipAddStatType::AP_PER || type == EUtil::EquipAddStatType::EQUIP_AP_PER)
            out.ap += v;
        if (type == EUtil::EquipAddStatType::HP_PER || type == EUtil::EquipAddStatType::EQUIP_HP_PER)
            out.hp += v;
    }
    return out;
}

StatInfo UnitStat::GetEquipItemStatAcceRate(const EquipmentItem* item, bool isBmode, float prevAP,
                                            float prevHP) {
    if (!item) return {};
    auto row = StateServices::EquipmentData(item->EquipmentID);
    if (!row) return {};
    // Rates are ten-thousandths: 500 on a prevAP of 1200 is 0.05 * 1200 = 60. isBmode picks the RT
    // columns.
    const float rateA = isBmode ? row->apRateRT : row->apRate;
    const float rateH = isBmode ? row->hpRateRT : row->hpRate;
    return StatInfo(static_cast<float>(FloorToInt(rateA / 10000.0f * prevAP)),
                    static_cast<float>(FloorToInt(rateH / 10000.0f * prevHP)));
}

// The steps must keep this order. Attack and defense items give flat stats, those plus the unit's
// own stats form prevAP and prevHP, and accessory rates and all options are then taken from these
// two.
StatInfo UnitStat::GetEquipItemStat(int32_t unitID) {
    const auto w = GetUnitEquipment(EUtil::EquipmentType::Attack, unitID);
    const auto d = GetUnitEquipment(EUtil::EquipmentType::Defense, unitID);
    const auto a1 = GetUnitEquipment(EUtil::EquipmentType::Accessory1, unitID);
    const auto a2 = GetUnitEquipment(EUtil::EquipmentType::Accessory2, unitID);
    StatInfo bonus;
    for (const auto* item : {w.get(), d.get()}) {
        if (!item) continue;
        const StatInfo s = GetEquipItemStatFromEquipItem(item);
        // Each item is floored alone: two items of 1250 give 12 + 12 = 24, not 25.
        bonus.AddStat(static_cast<float>(FloorToInt(s.ap / 100.0f)),
                      static_cast<float>(FloorToInt(s.hp / 100.0f)));
    }
    // A unit without a stat row counts as 0, so the flat equipment part still comes through.
    const StatInfo base = GetStatValue(unitID, false).value_or(StatInfo());
    const float prevAP = bonus.ap + base.ap;
    const float prevHP = bonus.hp + base.hp;
    StatInfo extra;
    // Both accessories work from the same prevAP and prevHP, so the second does not compound on
    // the first and their order does not matter.
    for (const auto* item : {a1.get(), a2.get()})
        if (item) extra.AddStat(GetEquipItemStatAcceRate(item, false, prevAP, prevHP));
    for (const auto* item : {w.get(), d.get(), a1.get(), a2.get()}) {
        if (!item) continue;
        const StatInfo o = GetEquipAddOptionStat(item, prevAP, prevHP);
        extra.AddStat(static_cast<float>(FloorToInt(o.ap)), static_cast<float>(FloorToInt(o.hp)));
    }
    bonus.AddStat(extra);
    // Only the share from equipment is returned; the unit's own stats served as a basis for the
    // rates and are not in it.
    return bonus;
}

// ---- battle power
// --------------------------------------------------------------------------------------------

int32_t UnitStat::GetPowerPointByUnit(int32_t unitID, int32_t unitGrade, int32_t unitLevel,
                                      const std::vector<std::shared_ptr<EquipmentItem>>& equipItems,
                                      bool isMonster, bool isBmode, int32_t aiID,
                                      const qoDB::BattlePowerExtraInfo& extraInfo) {
    // 1. The unit's own power row.
    float PAu = 0;
    float PHu = 0;
    // Rarity, grade and level together pick the power row. It stays empty when the unit or monster
    // has no row.
    std::optional<EUtil::Rarity> rarity;
    if (isMonster) {
        if (auto monster = MonsterStat(unitID)) rarity = monster->Rarity;
    } else if (const UnitMetaData* meta = UnitDataBase::FindUnitMetaData(unitID)) {
        rarity = meta->Rarity;
    }
    // A table without the row leaves the unit's own part at 0 rather than reading an absent row.
    if (const auto power = rarity ? UnitDataBase::I().GetUnitPower(*rarity, unitGrade, unitLevel) : std::nullopt) {
        PAu = static_cast<float>(power->APPower);
        PHu = static_cast<float>(power->HPPower);
    }

    // 2. Equipment.
    float rA = 0, rH = 0, PA = 0, PH = 0;
    // Elevate power is kept apart from PA and PH because it is added after all multipliers.
    int32_t EB = 0;
    const auto& hooks = StateServices::hooks();
    for (const auto& item : equipItems) {
        if (!item) continue;
        auto row = StateServices::EquipmentData(item->EquipmentID);
        if (!row) continue;
        const StateServices::PowerRow p = hooks.equipmentPower
                                              ? hooks.equipmentPower(row->Type, row->Rarity, row->Level)
                                              : StateServices::PowerRow{};
        const float rateA = isBmode ? row->apRateRT : row->apRate;
        const float rateH = isBmode ? row->hpRateRT : row->hpRate;
        const EUtil::EquipmentType type = item->EquipmentType();
        if (isBmode && hooks.equipmentElevatePower)
            EB = base::WrapAdd(EB, hooks.equipmentElevatePower(type, row->Rarity, item->grade));
        float oA = 0, oH = 0;
        // Option rates count for attack and defense items only; accessories contribute through
        // their power rows and rates.
        if (type == EUtil::EquipmentType::Attack || type == EUtil::EquipmentType::Defense) {
            const StatInfo o = GetEquipAddOptionValue(*item);
            oA += o.ap;
            oH += o.hp;
        }
        // Rates of different items add up and do not multiply: two at 500 make 0.1, a factor of
        // 1.1 in the total.
        rA += rateA / 10000.0f;
        rH += rateH / 10000.0f;
        // An item's options raise only that item's power: rate 0.2 on power 300 gives 360.
        PA += (oA + 1.0f) * static_cast<float>(p.APPower);
        PH += (oH + 1.0f) * static_cast<float>(p.HPPower);
    }

    // 3. Multipliers.
    float mA = extraInfo.ModAP;
    float mH = extraInfo.ModHP;
    // A monster's team row replaces the multipliers from extraInfo; without one, those from
    // extraInfo stay.
    if (isMonster) {
        if (auto team = MonsterTeam(aiID)) {
            mA = team->modAp;
            mH = team->modHp;
        }
    }

    // 4. Daily-dungeon or guild-war state.
    float fA = 1.0f;
    float fH = 1.0f;
    // Daily state wins when both are given, and the guild state is then not looked at.
    if (extraInfo.DailyUnitInfo) {
        const auto& daily = *extraInfo.DailyUnitInfo;
        // Rounding up counts any remaining health as alive: 0.3 becomes 1, while 0 falls to the
        // other branch.
        if (std::ceil(daily.Hp) >= 1.0f) {
            float upA = 0, upH = 0;
            for (const auto& buff : daily.Buffs) {
                // Buffs of one kind add up before they become a factor: 0.1 and 0.2 give 1.3.
                if (buff.Type == EUtil::DailyDungeonRewardType::APUp) upA += buff.Value;
                if (buff.Type == EUtil::DailyDungeonRewardType::HPUp) upH += buff.Value;
            }
            fA = 1.0f + upA;
            fH = 1.0f + upH;
        } else {
            fA = 1.0f;
            // A fallen unit loses the health half of its power, equipment share included, but
            // keeps the attack half.
            fH = 0.0f;
        }
    } else if (extraInfo.GuildUnitInfo) {
        fA = 1.0f;
        fH = extraInfo.GuildUnitInfo->hp > 0 ? 1.0f : 0.0f;
    }

    // 5. and 6.
    const float total = (rH + 1.0f) * (PH + mH * PHu) * fH + (rA + 1.0f) * (PA + mA * PAu) * fA;
    // Each half is (1 + rates) * (item power + multiplier * unit power) * state. With rA 0.1, PA
    // 500, mA 1, PAu 1000 and fA 1, the attack half is 1.1 * 1500 = 1650. EB joins last and is
    // scaled by nothing.
    return base::WrapAdd(EB, base::CastToInt32(total));
}

int32_t UnitStat::GetPowerPointByUnitInfo(const qoDB::Unitinfo& unit, bool isMy, bool isMonster, bool isBmode,
                                          int32_t aiId, const qoDB::BattlePowerExtraInfo* extraInfo) {
    static constexpr EUtil::EquipmentType kSlots[] = {
        EUtil::EquipmentType::Attack, EUtil::EquipmentType::Defense, EUtil::EquipmentType::Accessory1,
        EUtil::EquipmentType::Accessory2};
    std::vector<std::shared_ptr<EquipmentItem>> items;
    items.reserve(4);
    // Empty slots may put null in the list; GetPowerPointByUnit skips those.
    for (EUtil::EquipmentType type : kSlots)
        items.push_back(isMy ? unit.GetMyEquipmentItem(type) : unit.GetOtherUnitEquipmentItem(type));
    // A level below 1 is read as 1 for the power row lookup.
    const int32_t level = std::max(unit.SyncLevel(), 1);
    const qoDB::BattlePowerExtraInfo fresh;
    return GetPowerPointByUnit(unit.UnitID, unit.Grade, level, items, isMonster, isBmode, aiId,
                               extraInfo ? *extraInfo : fresh);
}

int32_t UnitStat::GetBattlePowerPointUnit(
    const std::vector<std::shared_ptr<qoDB::Unitinfo>>& units, bool /*isMonster*/, bool isMy, bool isBmode,
    int32_t aiId, const std::vector<std::shared_ptr<qoDB::DailyUnitInfo>>* dailyUnits) {
    int32_t sum = 0;
    for (const auto& unit : units) {
        if (!unit) continue;
        // Made anew for each unit, so one unit's daily state cannot carry over to the next.
        qoDB::BattlePowerExtraInfo extra;
        if (dailyUnits) {
            for (const auto& daily : *dailyUnits)
                if (daily && daily->UnitID == unit->UnitID)
                    extra.DailyUnitInfo = daily;  // the last match wins
        }
        sum = base::WrapAdd(sum, unit->PowerPoint(isBmode, isMy, aiId, &extra));
    }
    return sum;
}

int32_t UnitStat::GetBattlePowerPointSkill(int32_t skillID, int32_t skillLevel) {
    auto row = SkillDataBase::I().GetSkillPowerData(GetSkillRarity(skillID), skillLevel);
    // A skill without a power row for its rarity and level adds 0.
    return row ? row->power : 0;
}

int32_t UnitStat::GetBattlePowerPointSkills(const std::vector<std::shared_ptr<qoDB::Skill>>& skills) {
    int32_t sum = 0;
    for (const auto& skill : skills)
        if (skill) sum = base::WrapAdd(sum, GetBattlePowerPointSkill(skill->SkillID, skill->Level));
    return sum;
}

// ---- shared lookups
// ----------------------------------------------------------------------------------------------

EUtil::Rarity UnitStat::GetSkillRarity(int32_t skillID) {
    // The player skill table goes first and the monster hook is asked only when it has no row. An
    // id known to neither counts as Normal.
    if (const SkillData* row = SkillDataBase::I().FindSkillData(skillID)) return row->Rarity;
    auto& hook = StateServices::hooks().monsterSkillRarity;
    if (hook) {
        if (auto rarity = hook(skillID)) return *rarity;
    }
    return EUtil::Rarity::Normal;
}

std::shared_ptr<qoDB::Unitinfo> UnitStat::GetUnitInfo_(int32_t unitID) {
    // Null before the player's tables exist, so callers see the same answer as for a unit without
    // a record.
    qoTables* lt = RPro::LT();
    return lt ? lt->GetUnit(unitID) : nullptr;
}

bool UnitStat::GetUnitInfo_Have(int32_t unitID) {
    // A record of pieces only stays at level 0: owning the unit takes level 1.
    const auto unit = GetUnitInfo_(unitID);
    return unit && unit->IsHave && unit->Level >= 1;
}

std::shared_ptr<EquipmentItem> UnitStat::GetUnitEquipment(EUtil::EquipmentType type, int32_t unitId) {
    auto unit = GetUnitInfo_(unitId);
    // A record that is not marked as owned wears nothing, whatever its slots hold.
    if (!unit || !unit->IsHave) return nullptr;
    const int64_t* id = unit->userEquipSlotID.Find(type);
    // A slot with id 0 is empty, just like a slot that was never filled.
    if (!id || *id == 0) return nullptr;
    // The tables need no second null check: GetUnitInfo_ could only return a unit through them.
    return RPro::LT()->GetEquipmentItemFromUniqId(*id);
}

int32_t UnitStat::GetEquipUnitIdFromEquipmentItem(const EquipmentItem& item) {
    qoTables* lt = RPro::LT();
    if (!lt) return 0;
    const EUtil::EquipmentType type = item.EquipmentType();
    for (const auto& unit : lt->Units) {
        if (!unit) continue;
        auto worn = GetUnitEquipment(type, unit->UnitID);
        // Compares the item's unique ID, not its EquipmentID, which two copies of the same
        // equipment share.
        if (worn && worn->ID == item.ID) return unit->UnitID;
    }
    // 0 means nobody wears the item, or there are no tables yet.
    return 0;
}
