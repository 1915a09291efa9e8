/*
 * Loads the eight sheets of the "equipment" table and answers lookups over them by id, kind,
 * rarity, level or grade. Each sheet has a column list and a small reader; InitDataTable runs them
 * all and then swaps the result in as a whole. The lookups go through First, All or ElevateField,
 * which pick a sheet by its row type and scan it. Register must run before table data can arrive
 * here, and it also installs hooks through which the player state asks for rows, options and power
 * values without using this class directly.
 */
#include "data/EquipmentDataBase.h"

#include <string>
#include <utility>

#include "base/RowReader.h"
#include "enums/UnitEnums.h"
#include "data/PveTableCells.h"
#include "data/ReadDataManager.h"
#include "data/TableRows.h"
#include "diagnostics/Debug.h"
#include "data/StateServices.h"

using namespace pve_cells;

namespace {

constexpr std::string_view kEquipmentTable = "EquipmentDataBase";

using base::rows::Cell;
using base::rows::Col;
using base::rows::Opt;

// Pairs each table column with the field it fills. Some names differ on the two sides:
// "breakCount" lands in SellPrice, "alert" in chatNoti and "jobCondition" in JobType, so search by
// the column name when tracing a value back to the table.
const auto kEquipmentColumns = base::rows::Columns(
    Col("id", &EquipmentData::ID), Col("originalId", &EquipmentData::OriginalID),
    Col("type", &EquipmentData::Type), Col("rarity", &EquipmentData::Rarity),
    Col("level", &EquipmentData::Level), Col("jobCondition", &EquipmentData::JobType),
    Col("unitCondition", &EquipmentData::UnitCondition), Col("ap", &EquipmentData::AP),
    Col("hp", &EquipmentData::HP), Col("dp", &EquipmentData::DP), Col("rp", &EquipmentData::RP),
    Col("apRT", &EquipmentData::apRT), Col("hpRT", &EquipmentData::hpRT),
    Col("apRate", &EquipmentData::apRate), Col("hpRate", &EquipmentData::hpRate),
    Col("apRateRT", &EquipmentData::apRateRT), Col("hpRateRT", &EquipmentData::hpRateRT),
    Col("apSpd", &EquipmentData::apSpd), Col("criticalRate", &EquipmentData::criticalRate),
    Col("criticalDamage", &EquipmentData::criticalDamage), Col("evasion", &EquipmentData::evasion),
    Col("breakCount", &EquipmentData::SellPrice),
    Col("upgradeEquipmentId", &EquipmentData::UpgradeEquipmentID),
    Col("setSkillInfoId", &EquipmentData::SetSkillInfoID),
    Col<Cell::NonEmpty>("optionGroupId", &EquipmentData::optionGroupId),
    Col<Cell::FlagNot0>("alert", &EquipmentData::chatNoti), Col("maxUpgrade", &EquipmentData::MaxUpgrade),
    Col("ratioInfo", &EquipmentData::ratioInfo), Opt("nameId", &EquipmentData::NameID),
    Opt("descId", &EquipmentData::DescID), Opt("icon", &EquipmentData::Icon));

EquipmentData ReadEquipment(const Row& r) {
    return kEquipmentColumns.Read<EquipmentData>(r);
}

// "id" is the key that GetEquipmentSetSkillData matches; "setSkillId" is a separate number and is
// not searched here.
const auto kSetSkillColumns = base::rows::Columns(
    Col("id", &EquipmentSetSkillData::Id), Col("setSkillId", &EquipmentSetSkillData::SetSkillID),
    Col("ap", &EquipmentSetSkillData::AP), Col("hp", &EquipmentSetSkillData::HP),
    Col("attackNameId", &EquipmentSetSkillData::AttackEquipmentNameID),
    Col("defenseNameId", &EquipmentSetSkillData::DefenseEquipmentNameID),
    Opt("descId", &EquipmentSetSkillData::DescID));

EquipmentSetSkillData ReadSetSkill(const Row& r) {
    return kSetSkillColumns.Read<EquipmentSetSkillData>(r);
}

// Type, rarity and level together pick a price row. Here "breakCount" keeps its name, while the
// same column name in the equipment sheet fills SellPrice.
const auto kUpgradePriceColumns = base::rows::Columns(
    Col("type", &EquipmentUpgradePriceData::Type), Col("rarity", &EquipmentUpgradePriceData::Rarity),
    Col("level", &EquipmentUpgradePriceData::Level),
    Col("upgradeItemAmount1", &EquipmentUpgradePriceData::UpgradeItemAmount),
    Col("upgradeItemAmount2", &EquipmentUpgradePriceData::UpgradeItemAmount2),
    Col("gold", &EquipmentUpgradePriceData::Gold),
    Col("successRatio", &EquipmentUpgradePriceData::successRatio),
    Col("supplyRatio", &EquipmentUpgradePriceData::supplyRatio),
    Col("breakCount", &EquipmentUpgradePriceData::breakCount));

EquipmentUpgradePriceData ReadUpgradePrice(const Row& r) {
    return kUpgradePriceColumns.Read<EquipmentUpgradePriceData>(r);
}

// "id" is the group's number and repeats on every option of that group; only id and seq together
// point to one option.
const auto kOptionGroupColumns = base::rows::Columns(
    Col("id", &EquipmentOptionGroupData::id), Col("seq", &EquipmentOptionGroupData::seq),
    Col("optionType", &EquipmentOptionGroupData::optionType),
    Col("optionValue", &EquipmentOptionGroupData::optionValue), Col("rate", &EquipmentOptionGroupData::rate),
    Col<Cell::FlagNot0>("percent", &EquipmentOptionGroupData::isPercent));

EquipmentOptionGroupData ReadOptionGroup(const Row& r) {
    return kOptionGroupColumns.Read<EquipmentOptionGroupData>(r);
}

// The row applies to the grade in "grade"; ElevateField matches on that column and not on
// "nextGrade".
const auto kElevateColumns = base::rows::Columns(
    Col("rarity", &EquipmentElevateData::Rarity), Col("type", &EquipmentElevateData::type),
    Col("grade", &EquipmentElevateData::grade), Col("gold", &EquipmentElevateData::gold),
    Col("randomOptionGem", &EquipmentElevateData::randomOptionGem),
    Col("nextGrade", &EquipmentElevateData::nextGrade), Col("equipCount", &EquipmentElevateData::equipCount),
    Col("power", &EquipmentElevateData::power));

EquipmentElevateData ReadElevate(const Row& r) {
    return kElevateColumns.Read<EquipmentElevateData>(r);
}

const auto kPowerColumns = base::rows::Columns(
    Col("type", &EquipmentPowerData::Type), Col("rarity", &EquipmentPowerData::Rarity),
    Col("level", &EquipmentPowerData::Level), Col("apPower", &EquipmentPowerData::APPower),
    Col("hpPower", &EquipmentPowerData::HPPower));

EquipmentPowerData ReadPower(const Row& r) {
    return kPowerColumns.Read<EquipmentPowerData>(r);
}

// Recipes are looked up by "costOriginalId", the family number of the item used up, and not by the
// result's id.
const auto kComposeColumns = base::rows::Columns(Col("costOriginalId", &EquipmentComposeData::costOriginalId),
                                                 Col("resultId", &EquipmentComposeData::resultId),
                                                 Col("resultCost", &EquipmentComposeData::resultCost),
                                                 Col("resultGold", &EquipmentComposeData::resultGold));

EquipmentComposeData ReadCompose(const Row& r) {
    return kComposeColumns.Read<EquipmentComposeData>(r);
}

const auto kComposeCostColumns =
    base::rows::Columns(Col("costRarity", &EquipmentComposeCostData::costRarity),
                        Col("costUpgrade", &EquipmentComposeCostData::costUpgrade),
                        Col("costElevate", &EquipmentComposeCostData::costElevate),
                        Col("composeCost", &EquipmentComposeCostData::composeCost));

EquipmentComposeCostData ReadComposeCost(const Row& r) {
    return kComposeCostColumns.Read<EquipmentComposeCostData>(r);
}

// Decides for GetAP, GetHP and GetBattleMode alike, so a kind added here changes its values and
// its battle mode together.
bool IsTurnKind(EUtil::EquipmentType type) {
    return type == EUtil::EquipmentType::Attack || type == EUtil::EquipmentType::Defense;
}

}  // namespace

// ---- rows --------------------------------------------------------------------------------------

float EquipmentData::GetAP() const {
    // The number is widened to float but not scaled: an Attack row with AP 1250 and apRT 30 gives
    // 1250, still in hundredths, and a row of a kind other than Attack or Defense gives 30.
    return IsTurnKind(Type) ? static_cast<float>(AP) : apRT;
}

float EquipmentData::GetHP() const {
    return IsTurnKind(Type) ? static_cast<float>(HP) : hpRT;
}

float EquipmentData::GetAPRate(bool isBmode) const {
    // The caller's flag picks the rate, not the item's kind as in GetAP, so one row can answer for
    // both modes.
    return isBmode ? apRateRT : apRate;
}

float EquipmentData::GetHPRate(bool isBmode) const {
    return isBmode ? hpRateRT : hpRate;
}

qoDB::BattleMode EquipmentData::GetBattleMode() const {
    // Kinds other than Attack and Defense, None included, count as real-time.
    return IsTurnKind(Type) ? qoDB::BattleMode::Turn : qoDB::BattleMode::Real;
}

// ---- loading -----------------------------------------------------------------------------------

void EquipmentDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    // All sheets are gathered in this local first. If a reader throws on the last sheet, the
    // earlier ones are dropped with it, and the lookups never see new equipment rows beside old
    // prices or options.
    SSDataSheets sheets;
    // Lookups find a sheet by its row type, not by its sheet name, so every sheet needs a row type
    // of its own.
    AddSheet<EquipmentData>(kEquipmentTable, sheets, jData, "equipment", ReadEquipment);
    AddSheet<EquipmentSetSkillData>(kEquipmentTable, sheets, jData, "equipmentSetSkillInfo", ReadSetSkill);
    AddSheet<EquipmentUpgradePriceData>(kEquipmentTable, sheets, jData, "equipmentUpgradePrice", ReadUpgradePrice);
    AddSheet<EquipmentOptionGroupData>(kEquipmentTable, sheets, jData, "optionGroup", ReadOptionGroup);
    AddSheet<EquipmentElevateData>(kEquipmentTable, sheets, jData, "equipmentElevate", ReadElevate);
    AddSheet<EquipmentPowerData>(kEquipmentTable, sheets, jData, "equipmentPower", ReadPower);
    AddSheet<EquipmentComposeData>(kEquipmentTable, sheets, jData, "equipmentCompose", ReadCompose);
    AddSheet<EquipmentComposeCostData>(kEquipmentTable, sheets, jData, "equipmentComposeCost", ReadComposeCost);
    // The only step that touches the stored data, so it has to stay after the last AddSheet.
    ReplaceDataTable(std::move(sheets));
}

// ---- lookups -----------------------------------------------------------------------------------

template <class Row, class Pred>
std::optional<Row> EquipmentDataBase::First(Pred pred) const {
    // Row is the template parameter here, one of the sheet structs, and not the raw Row the
    // readers above take. With duplicate keys the row that stands first in the table wins.
    return table_rows::FirstRow<Row>(*this, pred);
}

template <class Row, class Pred>
std::vector<Row> EquipmentDataBase::All(Pred pred) const {
    // Gives an empty vector when nothing matches; the rows keep their table order.
    return table_rows::AllRows<Row>(*this, pred);
}

std::optional<EquipmentData> EquipmentDataBase::GetEquipmentData(int32_t id) const {
    auto row = First<EquipmentData>([&](const EquipmentData& r) { return r.ID == id; });
    // A miss is logged on each call, so a caller that probes for ids which may not exist fills the
    // log.
    if (!row) Debug::Log("[EquipisNull] , " + std::to_string(id), DLogType::Log);
    return row;
}

std::optional<EquipmentData> EquipmentDataBase::GetOriginEquipmentData(int32_t originId) const {
    // The rows of one item at different levels share OriginalID, so the level test is what singles
    // out the starting row. Without it the answer would depend on the order of the table.
    auto row = First<EquipmentData>(
        [&](const EquipmentData& r) { return r.OriginalID == originId && r.Level == 1; });
    if (!row) Debug::Log("[Origin EquipisNull ] , " + std::to_string(originId), DLogType::Log);
    return row;
}

std::vector<EquipmentData> EquipmentDataBase::GetTotalEquipments() const {
    // Taking level 1 alone lists an item once instead of once for each reinforcement level.
    return All<EquipmentData>([](const EquipmentData& r) { return r.Level == 1; });
}

std::vector<EquipmentData> EquipmentDataBase::GetTotalExclusiveEquipments() const {
    return All<EquipmentData>([](const EquipmentData& r) { return r.Level == 1 && r.UnitCondition != 0; });
}

std::vector<EquipmentData> EquipmentDataBase::GetJopTypeEquipmentDatas(EUtil::UnitJobType jobType,
                                                                       int32_t level) const {
    // The job has to match exactly: rows open to any job (NONE) are left out unless NONE itself is
    // asked for. Level 0 switches the level test off, so 0 returns levels 1, 2, 3 and so on, while
    // 3 returns level 3 alone.
    return All<EquipmentData>(
        [&](const EquipmentData& r) { return r.JobType == jobType && (level == 0 || r.Level == level); });
}

std::vector<EquipmentData> EquipmentDataBase::GetEquipments_Tool(EUtil::EquipmentType type,
                                                                 EUtil::UnitJobType jobType) const {
    return All<EquipmentData>([&](const EquipmentData& r) {
        // Unlike GetJopTypeEquipmentDatas, this lets NONE rows through for whichever job is asked,
        // and it does not filter by level, so an item appears once for each of its level rows.
        return r.Type == type && (r.JobType == EUtil::UnitJobType::NONE || r.JobType == jobType);
    });
}

std::optional<EquipmentSetSkillData> EquipmentDataBase::GetEquipmentSetSkillData(int32_t id) const {
    return First<EquipmentSetSkillData>([&](const EquipmentSetSkillData& r) { return r.Id == id; });
}

std::optional<EquipmentUpgradePriceData> EquipmentDataBase::GetEquipmentUpgradePriceData(
    EUtil::EquipmentType type, int32_t level, EUtil::Rarity rarity) const {
    // All three keys must match. A missing price is returned as no value and is not logged, so the
    // caller has to test the result before reading costs.
    return First<EquipmentUpgradePriceData>([&](const EquipmentUpgradePriceData& r) {
        return r.Type == type && r.Level == level && r.Rarity == rarity;
    });
}

namespace {
// Shared scan behind the three elevation getters; field picks the number to return from the first
// matching row. Being a free function, it cannot call the private First and reads the list through
// GetDataList, which also avoids copying a row to get one number.
template <class F>
int32_t ElevateField(const EquipmentDataBase& db, EUtil::EquipmentType type, EUtil::Rarity rarity,
                     int32_t grade, F field) {
    auto list = db.GetDataList<EquipmentElevateData>();
    if (!list) return 0;
    for (const EquipmentElevateData& r : *list)
        if (r.type == type && r.Rarity == rarity && r.grade == grade) return field(r);
    // A step that is missing and a step whose number is 0 look the same to the caller.
    return 0;
}
}  // namespace

int32_t EquipmentDataBase::GetElevateNeedGold(EUtil::EquipmentType type, EUtil::Rarity rarity,
                                              int32_t grade) const {
    return ElevateField(*this, type, rarity, grade, [](const EquipmentElevateData& r) { return r.gold; });
}

int32_t EquipmentDataBase::GetElevateNeedRandomOptionGem(EUtil::EquipmentType type, EUtil::Rarity rarity,
                                                         int32_t grade) const {
    return ElevateField(*this, type, rarity, grade,
                        [](const EquipmentElevateData& r) { return r.randomOptionGem; });
}

int32_t EquipmentDataBase::GetEquipmentElevateBattlePower(EUtil::EquipmentType type, EUtil::Rarity rarity,
                                                          int32_t grade) const {
    return ElevateField(*this, type, rarity, grade, [](const EquipmentElevateData& r) { return r.power; });
}

std::vector<EquipmentOptionGroupData> EquipmentDataBase::GetEquipmentOptionGroup(
    int32_t optionGroupId) const {
    // The id is shared by the whole group, so this returns all its options; an unknown group gives
    // an empty vector.
    return All<EquipmentOptionGroupData>(
        [&](const EquipmentOptionGroupData& r) { return r.id == optionGroupId; });
}

float EquipmentDataBase::GetEquipmentOptionGroupTypeMaxValue(int32_t optionGroupId,
                                                             EUtil::EquipAddStatType optionType) const {
    // Starting from 0 sets the floor. Values 2.5 and 4 of the wanted kind give 4; a group with no
    // option of that kind, or with negative values only, gives 0.
    float best = 0;
    for (const auto& r : GetEquipmentOptionGroup(optionGroupId))
        if (r.optionType == optionType && r.optionValue > best) best = r.optionValue;
    return best;
}

std::optional<EquipmentOptionGroupData> EquipmentDataBase::GetEquipmentOption(int32_t optionGroupId,
                                                                              int32_t seq) const {
    auto row = First<EquipmentOptionGroupData>(
        [&](const EquipmentOptionGroupData& r) { return r.id == optionGroupId && r.seq == seq; });
    // Logged as an error, where a missing equipment row is logged as plain Log.
    if (!row)
        Debug::LogError("EquipmentOptionGroupData is Null, id : " + std::to_string(optionGroupId) +
                        ", seq : " + std::to_string(seq));
    return row;
}

std::optional<EquipmentOptionGroupData> EquipmentDataBase::GetEquipmentOption(const EquipmentData& equipData,
                                                                              int32_t optionGroupId,
                                                                              int32_t index) const {
    // An index equal to the size is already out of range: with two option places, 0 and 1 pass and
    // 2 is refused. The check must come before the element access below, which does no checking of
    // its own.
    if (index < 0 || static_cast<size_t>(index) >= equipData.optionGroupId.size()) {
        Debug::LogError("EquipmentOptionGroupData is Null, equipment " + std::to_string(equipData.ID) +
                        " has no option place " + std::to_string(index));
        return std::nullopt;
    }
    const int32_t group = equipData.optionGroupId[static_cast<size_t>(index)];
    // In this overload optionGroupId is the item's option code, not a group number. With group
    // 1200 at this place, code 1203 gives seq 3, and the other overload then looks for id 1200 and
    // seq 3. A code from another group gives a seq that normally matches nothing, and that miss is
    // logged there.
    return GetEquipmentOption(group, optionGroupId - group);
}

std::optional<EquipmentPowerData> EquipmentDataBase::GetEquipmentPower(EUtil::EquipmentType type,
                                                                       EUtil::Rarity rarity,
                                                                       int32_t level) const {
    auto row = First<EquipmentPowerData>([&](const EquipmentPowerData& r) {
        return r.Type == type && r.Rarity == rarity && r.Level == level;
    });
    // A miss becomes a default row, so has_value cannot reveal it; both powers are simply 0 and
    // can be added to a sum as they are.
    return row ? row : std::optional<EquipmentPowerData>(EquipmentPowerData{});
}

std::optional<EquipmentComposeData> EquipmentDataBase::GetEquipmentComposeData(int32_t originalId) const {
    // Returns the first recipe for this family, so a second one with the same costOriginalId is
    // not reached.
    return First<EquipmentComposeData>(
        [&](const EquipmentComposeData& r) { return r.costOriginalId == originalId; });
}

// ---- registration --------------------------------------------------------------------------------

void EquipmentDataBase::Register() {
    // Binds the table name to InitDataTable; the lambda captures nothing and fetches the instance
    // when data arrives.
    ReadDataManager::RegisterTableReceiver("equipment",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
    using Services = qoDB::StateServices;
    auto& hooks = Services::hooks();
    // Copies the row field by field into the player state's own struct. A field added to that
    // struct stays at its default until it is also copied here.
    hooks.equipmentData = [](int32_t id) -> std::optional<Services::EquipmentRow> {
        // Each hook tests for the instance first, so a question asked before the database exists
        // gets an empty answer instead of reaching I().
        if (!HasInstance()) return std::nullopt;
        auto row = I().GetEquipmentData(id);
        if (!row) return std::nullopt;
        Services::EquipmentRow e;
        e.ID = row->ID;
        e.Type = row->Type;
        e.Rarity = row->Rarity;
        e.Level = row->Level;
        e.AP = row->AP;
        e.HP = row->HP;
        e.apRT = row->apRT;
        e.hpRT = row->hpRT;
        e.apRate = row->apRate;
        e.hpRate = row->hpRate;
        e.apRateRT = row->apRateRT;
        e.hpRateRT = row->hpRateRT;
        e.UnitCondition = row->UnitCondition;
        e.JobType = row->JobType;
        return e;
    };
    hooks.equipmentOption = [](const Services::EquipmentRow& row, int32_t option,
                               int32_t index) -> std::optional<Services::EquipmentOptionRow> {
        if (!HasInstance()) return std::nullopt;
        // The row handed in was filled without option groups, so the full row is fetched again by
        // its ID before the option place can be resolved.
        auto equipment = I().GetEquipmentData(row.ID);
        if (!equipment) return std::nullopt;
        auto found = I().GetEquipmentOption(*equipment, option, index);
        if (!found) return std::nullopt;
        return Services::EquipmentOptionRow{found->optionType, found->optionValue};
    };
    hooks.equipmentPower = [](EUtil::EquipmentType type, EUtil::Rarity rarity, int32_t level) {
        // Returned as it stands when there is no instance; otherwise the two powers are
        // overwritten from the table.
        Services::PowerRow p;
        if (!HasInstance()) return p;
        if (auto row = I().GetEquipmentPower(type, rarity, level)) {
            p.APPower = row->APPower;
            p.HPPower = row->HPPower;
        }
        return p;
    };
    hooks.equipmentElevatePower = [](EUtil::EquipmentType type, EUtil::Rarity rarity, int32_t grade) {
        // 0 stands both for no instance and for no matching step.
        return HasInstance() ? I().GetEquipmentElevateBattlePower(type, rarity, grade) : 0;
    };
}
