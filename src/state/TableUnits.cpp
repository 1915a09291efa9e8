// The tables' members that build or read the player's units, defined on the player state's floor
// (they are declared in their tables' headers): the fair arena's lent units and spells, the auto
// formation's pick for a slot line-up, the stat values the battle rules read another player's deck
// with, and the arena records' battle tables.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ArenaDataBase.h"
#include "data/AutoBattleDataBase.h"
#include "data/PveBattleTables.h"
#include "data/SkillDataBase.h"
#include "data/TableRows.h"
#include "data/UnitDataBase.h"
#include "diagnostics/Debug.h"
#include "enums/UnitEnums.h"
#include "state/ArenaOpponents.h"
#include "state/EquipmentItem.h"
#include "state/Skill.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"

using namespace table_rows;

namespace {

std::shared_ptr<qoDB::Skill> FairSkill(const FairArenaSkillSetData& row) {
    return std::make_shared<qoDB::Skill>(row.skillId, row.level, 0, row.grade);
}

}  // namespace

// Each call makes a new record that counts as owned and is neither synced nor a monster. A refused
// equipment slot is left out, and the unit still comes back with the rest.
std::shared_ptr<qoDB::Unitinfo> ArenaDataBase::GetFairArenaUnitInfo(const FairArenaUnitData& row) const {
    auto unit = std::make_shared<qoDB::Unitinfo>();
    unit->UnitID = row.unit;
    unit->Level = row.level;
    unit->Grade = row.grade;
    unit->IsSync = false;
    unit->IsHave = true;
    unit->IsMonster = false;
    // The loop below dereferences this map for each filled slot, so it has to exist first.
    if (!unit->UnitEquipmentItems)
        unit->UnitEquipmentItems = std::make_shared<qoDB::Unitinfo::EquipObjects>();
    for (size_t n = 0; n < row.equips.size(); ++n) {
        // 0 is an empty slot, not an item.
        if (row.equips[n] == 0) continue;
        auto item = std::make_shared<qoDB::EquipmentItem>();
        // The row gives one id per slot, so it fills both fields; two lent units with the same
        // equipment share this ID.
        item->ID = row.equips[n];
        item->EquipmentID = row.equips[n];
        // Options pair with equips by slot index. The grade is their count, so three pieces give
        // grade 3, and a text for which Split returns nothing gives grade 0.
        if (auto options = rows::Split(row.options[n]))
            for (const std::string& piece : *options) item->option.push_back(rows::ParseInt(piece, "option"));
        item->grade = static_cast<int32_t>(item->option.size());
        const EUtil::EquipmentType type = item->EquipmentType();
        // One item per type: a second id of a type already held would replace the first.
        if (unit->UnitEquipmentItems->ContainsKey(type)) {
            Debug::LogError("[FairArenaUnit] unit " + std::to_string(row.unit) +
                            " has a second equipment of one type : " + std::to_string(row.equips[n]));
            continue;
        }
        (*unit->UnitEquipmentItems)[type] = item;
    }
    return unit;
}

std::shared_ptr<qoDB::Unitinfo> ArenaDataBase::GetFairArenaUnitInfo(int32_t unitId) const {
    const FairArenaUnitData row =
        GetDataByCondition<FairArenaUnitData>([&](const FairArenaUnitData& r) { return r.unit == unitId; });
    // The lookup returns a row by value, so a miss shows only as a row with another unit id. Id 0
    // is refused on its own because a row whose unit is 0 would pass the comparison.
    if (row.unit != unitId || unitId == 0) return nullptr;
    return GetFairArenaUnitInfo(row);
}

std::vector<std::shared_ptr<qoDB::Unitinfo>> ArenaDataBase::GetAllFairArenaUnitInfo() const {
    std::vector<std::shared_ptr<qoDB::Unitinfo>> out;
    const auto rows = GetDataList<FairArenaUnitData>();
    for (const FairArenaUnitData& r : *rows)
        out.push_back(GetFairArenaUnitInfo(r));
    return out;
}

std::vector<std::shared_ptr<qoDB::Skill>> ArenaDataBase::GetAllFairArenaSkillInfo(int32_t symbol) const {
    std::vector<std::shared_ptr<qoDB::Skill>> out;
    const auto rows = GetDataList<FairArenaSkillSetData>();
    for (const FairArenaSkillSetData& r : *rows) {
        auto spell = SkillDataBase::I().GetSkillData(r.skillId);
        // The owning unit comes from the spell's own table row. A set row whose skill has no such
        // row is dropped, and the others keep the list's order.
        if (spell && spell->UseUnitID == symbol) out.push_back(FairSkill(r));
    }
    return out;
}

// Never returns null: a new record is made from the row the lookup hands back.
std::shared_ptr<qoDB::Skill> ArenaDataBase::GetFairArenaSkillInfo(int32_t skillId) const {
    return FairSkill(GetDataByCondition<FairArenaSkillSetData>(
        [&](const FairArenaSkillSetData& r) { return r.skillId == skillId; }));
}

void ArenaDataBase::FillRecordHooks() {
    // An arena record's side reads its start info with the client's battle tables.
    static const PveBattleTables battleTables;
    // The static object lives until the program ends, so the pointer the hook hands out stays
    // valid; a plain local would dangle once this function returns.
    qoDB::ArenaRecordServices::hooks().battleTables = [] { return &battleTables; };
}

// Reduces the line-up to two counts and lets the overload that takes them find the formation.
// Empty slots, units without a row and job types outside 1 to 5 count on neither side. Job types
// 1, 3 and 4 plus an empty slot give 2 short and 1 long.
std::optional<AutoFormationData> AutoFormationDataBase::GetAutoFormationData(
    const std::vector<std::shared_ptr<qoDB::Unitinfo>>& slotUnits) const {
    int32_t shortRange = 0;
    int32_t longRange = 0;
    for (const auto& unit : slotUnits) {
        if (!unit) continue;
        const UnitMetaData* row = UnitDataBase::FindUnitMetaData(unit->UnitID);
        if (!row) {
            Debug::Log("[GetAutoFormationData] no unit row, unitId : " + std::to_string(unit->UnitID),
                       DLogType::Log);
            continue;
        }
        if (row->JobType >= 1 && row->JobType <= 3) ++shortRange;
        if (row->JobType == 4 || row->JobType == 5) ++longRange;
    }
    return GetAutoFormationData(shortRange, longRange);
}

namespace B = BattleCommon;

namespace {
// Carries the player state's stats over to the battle rules' type; no stat stays no stat. The
// braces fill by position, so ap must stay ahead of hp.
std::optional<B::StatInfo> Rules(const std::optional<qoDB::StatInfo>& stat) {
    if (!stat) return std::nullopt;
    return B::StatInfo{stat->ap, stat->hp};
}
}  // namespace

std::optional<B::StatInfo> PveBattleTables::GetStatValue(int32_t unitId, bool isMonster, int32_t level, int32_t grade,
                                                         int32_t aiId, float apMultiplier, float hpMultiplier) const {
    return Rules(::UnitStat::GetStatValue(unitId, isMonster, level, grade, aiId, apMultiplier, hpMultiplier));
}

std::optional<B::StatInfo> PveBattleTables::GetStatValueRT(int32_t unitId, bool isMonster, int32_t level,
                                                           int32_t grade, int32_t aiId) const {
    return Rules(::UnitStat::GetStatValueRT(unitId, isMonster, level, grade, aiId));
}
