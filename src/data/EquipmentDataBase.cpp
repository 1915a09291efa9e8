#include "data/EquipmentDataBase.h"

#include <string>
#include <utility>

#include "core/enums/UnitEnums.h"
#include "data/PveTableCells.h"
#include "data/ReadDataManager.h"
#include "diagnostics/Debug.h"
#include "state/EquipmentItem.h"
#include "state/StateServices.h"

using namespace pve_cells;

namespace {

constexpr std::string_view kTable = "EquipmentDataBase";

// An optional text column: the empty text when absent.
std::string OptText(const Row& r, std::string_view column) {
    return OptStr(r, column).value_or(std::string());
}

EquipmentData ReadEquipment(const Row& r) {
    EquipmentData d;
    d.ID = Int(r, "id");
    d.OriginalID = Int(r, "originalId");
    d.Type = EnumInt<EUtil::EquipmentType>(r, "type");
    d.Rarity = EnumInt<EUtil::Rarity>(r, "rarity");
    d.Level = Int(r, "level");
    d.JobType = EnumInt<EUtil::UnitJobType>(r, "jobCondition");
    d.UnitCondition = Int(r, "unitCondition");
    d.AP = Int(r, "ap");
    d.HP = Int(r, "hp");
    d.DP = Int(r, "dp");
    d.RP = Int(r, "rp");
    d.apRT = Float(r, "apRT");
    d.hpRT = Float(r, "hpRT");
    d.apRate = Float(r, "apRate");
    d.hpRate = Float(r, "hpRate");
    d.apRateRT = Float(r, "apRateRT");
    d.hpRateRT = Float(r, "hpRateRT");
    d.apSpd = Float(r, "apSpd");
    d.criticalRate = Float(r, "criticalRate");
    d.criticalDamage = Float(r, "criticalDamage");
    d.evasion = Float(r, "evasion");
    d.SellPrice = Int(r, "breakCount");
    d.UpgradeEquipmentID = Int(r, "upgradeEquipmentId");
    d.SetSkillInfoID = Int(r, "setSkillInfoId");
    d.optionGroupId = RequiredIntList(r, "optionGroupId");
    d.NameID = OptText(r, "nameId");
    d.DescID = OptText(r, "descId");
    d.Icon = OptText(r, "icon");
    d.chatNoti = FlagNot0(r, "alert");
    d.MaxUpgrade = Int(r, "maxUpgrade");
    d.ratioInfo = Int(r, "ratioInfo");
    return d;
}

EquipmentSetSkillData ReadSetSkill(const Row& r) {
    EquipmentSetSkillData d;
    d.Id = Int(r, "id");
    d.SetSkillID = Int(r, "setSkillId");
    d.AP = Int(r, "ap");
    d.HP = Int(r, "hp");
    d.AttackEquipmentNameID = Str(r, "attackNameId");
    d.DefenseEquipmentNameID = Str(r, "defenseNameId");
    d.DescID = OptText(r, "descId");
    return d;
}

EquipmentUpgradePriceData ReadUpgradePrice(const Row& r) {
    EquipmentUpgradePriceData d;
    d.Type = EnumInt<EUtil::EquipmentType>(r, "type");
    d.Rarity = EnumInt<EUtil::Rarity>(r, "rarity");
    d.Level = Int(r, "level");
    d.UpgradeItemAmount = Int(r, "upgradeItemAmount1");
    d.UpgradeItemAmount2 = Int(r, "upgradeItemAmount2");
    d.Gold = Int(r, "gold");
    d.successRatio = Int(r, "successRatio");
    d.supplyRatio = Int(r, "supplyRatio");
    d.breakCount = Int(r, "breakCount");
    return d;
}

EquipmentOptionGroupData ReadOptionGroup(const Row& r) {
    EquipmentOptionGroupData d;
    d.id = Int(r, "id");
    d.seq = Int(r, "seq");
    d.optionType = EnumInt<EUtil::EquipAddStatType>(r, "optionType");
    d.optionValue = Float(r, "optionValue");
    d.rate = Int(r, "rate");
    d.isPercent = FlagNot0(r, "percent");
    return d;
}

EquipmentElevateData ReadElevate(const Row& r) {
    EquipmentElevateData d;
    d.Rarity = EnumInt<EUtil::Rarity>(r, "rarity");
    d.type = EnumInt<EUtil::EquipmentType>(r, "type");
    d.grade = Int(r, "grade");
    d.gold = Int(r, "gold");
    d.randomOptionGem = Int(r, "randomOptionGem");
    d.nextGrade = Int(r, "nextGrade");
    d.equipCount = Int(r, "equipCount");
    d.power = Int(r, "power");
    return d;
}

EquipmentPowerData ReadPower(const Row& r) {
    EquipmentPowerData d;
    d.Type = EnumInt<EUtil::EquipmentType>(r, "type");
    d.Rarity = EnumInt<EUtil::Rarity>(r, "rarity");
    d.Level = Int(r, "level");
    d.APPower = Int(r, "apPower");
    d.HPPower = Int(r, "hpPower");
    return d;
}

EquipmentComposeData ReadCompose(const Row& r) {
    return EquipmentComposeData{Int(r, "costOriginalId"), Int(r, "resultId"), Int(r, "resultCost"),
                                Int(r, "resultGold")};
}

EquipmentComposeCostData ReadComposeCost(const Row& r) {
    EquipmentComposeCostData d;
    d.costRarity = EnumInt<EUtil::Rarity>(r, "costRarity");
    d.costUpgrade = Int(r, "costUpgrade");
    d.costElevate = Int(r, "costElevate");
    d.composeCost = Int(r, "composeCost");
    return d;
}

bool IsTurnKind(EUtil::EquipmentType type) {
    return type == EUtil::EquipmentType::Attack || type == EUtil::EquipmentType::Defense;
}

}  // namespace

// ---- rows --------------------------------------------------------------------------------------

float EquipmentData::GetAP() const {
    return IsTurnKind(Type) ? static_cast<float>(AP) : apRT;
}

float EquipmentData::GetHP() const {
    return IsTurnKind(Type) ? static_cast<float>(HP) : hpRT;
}

float EquipmentData::GetAPRate(bool isBmode) const {
    return isBmode ? apRateRT : apRate;
}

float EquipmentData::GetHPRate(bool isBmode) const {
    return isBmode ? hpRateRT : hpRate;
}

qoDB::BattleMode EquipmentData::GetBattleMode() const {
    return IsTurnKind(Type) ? qoDB::BattleMode::Turn : qoDB::BattleMode::Real;
}

// ---- loading -----------------------------------------------------------------------------------

void EquipmentDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<EquipmentData>(kTable, sheets, jData, "equipment", ReadEquipment);
    AddSheet<EquipmentSetSkillData>(kTable, sheets, jData, "equipmentSetSkillInfo", ReadSetSkill);
    AddSheet<EquipmentUpgradePriceData>(kTable, sheets, jData, "equipmentUpgradePrice", ReadUpgradePrice);
    AddSheet<EquipmentOptionGroupData>(kTable, sheets, jData, "optionGroup", ReadOptionGroup);
    AddSheet<EquipmentElevateData>(kTable, sheets, jData, "equipmentElevate", ReadElevate);
    AddSheet<EquipmentPowerData>(kTable, sheets, jData, "equipmentPower", ReadPower);
    AddSheet<EquipmentComposeData>(kTable, sheets, jData, "equipmentCompose", ReadCompose);
    AddSheet<EquipmentComposeCostData>(kTable, sheets, jData, "equipmentComposeCost", ReadComposeCost);
    ReplaceDataTable(std::move(sheets));
}

// ---- lookups -----------------------------------------------------------------------------------

template <class Row, class Pred>
std::optional<Row> EquipmentDataBase::First(Pred pred) const {
    auto list = GetDataList<Row>();
    if (!list) return std::nullopt;
    for (const Row& row : *list)
        if (pred(row)) return row;
    return std::nullopt;
}

template <class Row, class Pred>
std::vector<Row> EquipmentDataBase::All(Pred pred) const {
    std::vector<Row> out;
    auto list = GetDataList<Row>();
    if (!list) return out;
    for (const Row& row : *list)
        if (pred(row)) out.push_back(row);
    return out;
}

std::optional<EquipmentData> EquipmentDataBase::GetEquipmentData(int32_t id) const {
    auto row = First<EquipmentData>([&](const EquipmentData& r) { return r.ID == id; });
    if (!row) Debug::Log("[EquipisNull] , " + std::to_string(id), DLogType::Log);
    return row;
}

std::optional<EquipmentData> EquipmentDataBase::GetOriginEquipmentData(int32_t originId) const {
    auto row = First<EquipmentData>(
        [&](const EquipmentData& r) { return r.OriginalID == originId && r.Level == 1; });
    if (!row) Debug::Log("[Origin EquipisNull ] , " + std::to_string(originId), DLogType::Log);
    return row;
}

std::vector<EquipmentData> EquipmentDataBase::GetTotalEquipments() const {
    return All<EquipmentData>([](const EquipmentData& r) { return r.Level == 1; });
}

std::vector<EquipmentData> EquipmentDataBase::GetTotalExclusiveEquipments() const {
    return All<EquipmentData>([](const EquipmentData& r) { return r.Level == 1 && r.UnitCondition != 0; });
}

std::vector<EquipmentData> EquipmentDataBase::GetJopTypeEquipmentDatas(EUtil::UnitJobType jobType,
                                                                       int32_t level) const {
    return All<EquipmentData>(
        [&](const EquipmentData& r) { return r.JobType == jobType && (level == 0 || r.Level == level); });
}

std::vector<EquipmentData> EquipmentDataBase::GetEquipments_Tool(EUtil::EquipmentType type,
                                                                 EUtil::UnitJobType jobType) const {
    return All<EquipmentData>([&](const EquipmentData& r) {
        return r.Type == type && (r.JobType == EUtil::UnitJobType::NONE || r.JobType == jobType);
    });
}

std::optional<EquipmentSetSkillData> EquipmentDataBase::GetEquipmentSetSkillData(int32_t id) const {
    return First<EquipmentSetSkillData>([&](const EquipmentSetSkillData& r) { return r.Id == id; });
}

std::optional<EquipmentUpgradePriceData> EquipmentDataBase::GetEquipmentUpgradePriceData(
    EUtil::EquipmentType type, int32_t level, EUtil::Rarity rarity) const {
    return First<EquipmentUpgradePriceData>([&](const EquipmentUpgradePriceData& r) {
        return r.Type == type && r.Level == level && r.Rarity == rarity;
    });
}

namespace {
template <class F>
int32_t ElevateField(const EquipmentDataBase& db, EUtil::EquipmentType type, EUtil::Rarity rarity,
                     int32_t grade, F field) {
    auto list = db.GetDataList<EquipmentElevateData>();
    if (!list) return 0;
    for (const EquipmentElevateData& r : *list)
        if (r.type == type && r.Rarity == rarity && r.grade == grade) return field(r);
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
    return All<EquipmentOptionGroupData>(
        [&](const EquipmentOptionGroupData& r) { return r.id == optionGroupId; });
}

float EquipmentDataBase::GetEquipmentOptionGroupTypeMaxValue(int32_t optionGroupId,
                                                             EUtil::EquipAddStatType optionType) const {
    float best = 0;
    for (const auto& r : GetEquipmentOptionGroup(optionGroupId))
        if (r.optionType == optionType && r.optionValue > best) best = r.optionValue;
    return best;
}

std::optional<EquipmentOptionGroupData> EquipmentDataBase::GetEquipmentOption(int32_t optionGroupId,
                                                                              int32_t seq) const {
    auto row = First<EquipmentOptionGroupData>(
        [&](const EquipmentOptionGroupData& r) { return r.id == optionGroupId && r.seq == seq; });
    if (!row)
        Debug::LogError("EquipmentOptionGroupData is Null, id : " + std::to_string(optionGroupId) +
                        ", seq : " + std::to_string(seq));
    return row;
}

std::optional<EquipmentOptionGroupData> EquipmentDataBase::GetEquipmentOption(const EquipmentData& equipData,
                                                                              int32_t optionGroupId,
                                                                              int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= equipData.optionGroupId.size()) {
        Debug::LogError("EquipmentOptionGroupData is Null, equipment " + std::to_string(equipData.ID) +
                        " has no option place " + std::to_string(index));
        return std::nullopt;
    }
    const int32_t group = equipData.optionGroupId[static_cast<size_t>(index)];
    return GetEquipmentOption(group, optionGroupId - group);
}

std::optional<EquipmentPowerData> EquipmentDataBase::GetEquipmentPower(EUtil::EquipmentType type,
                                                                       EUtil::Rarity rarity,
                                                                       int32_t level) const {
    auto row = First<EquipmentPowerData>([&](const EquipmentPowerData& r) {
        return r.Type == type && r.Rarity == rarity && r.Level == level;
    });
    return row ? row : std::optional<EquipmentPowerData>(EquipmentPowerData{});
}

std::optional<EquipmentComposeData> EquipmentDataBase::GetEquipmentComposeData(int32_t originalId) const {
    return First<EquipmentComposeData>(
        [&](const EquipmentComposeData& r) { return r.costOriginalId == originalId; });
}

int32_t EquipmentDataBase::GetEquipmentTotalComposeCost(
    const std::vector<std::shared_ptr<qoDB::EquipmentItem>>& composeEquipList) const {
    int32_t total = 0;
    auto costs = GetAllEquipComposeCostData();
    for (const auto& item : composeEquipList) {
        if (!item) continue;
        auto row = GetEquipmentData(item->EquipmentID);
        if (!row) continue;  // the lookup has logged it; an unknown item is worth nothing
        const EUtil::Rarity rarity = item->Rarity();
        for (const EquipmentComposeCostData& c : *costs)
            if (c.costRarity == rarity && c.costElevate == item->grade && c.costUpgrade == row->Level)
                total += c.composeCost;
    }
    return total;
}

// ---- registration --------------------------------------------------------------------------------

void EquipmentDataBase::Register() {
    ReadDataManager::RegisterTableReceiver("equipment",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
    using Services = qoDB::StateServices;
    auto& hooks = Services::hooks();
    hooks.equipmentData = [](int32_t id) -> std::optional<Services::EquipmentRow> {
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
        return e;
    };
    hooks.equipmentOption = [](const Services::EquipmentRow& row, int32_t option,
                               int32_t index) -> std::optional<Services::EquipmentOptionRow> {
        if (!HasInstance()) return std::nullopt;
        auto equipment = I().GetEquipmentData(row.ID);
        if (!equipment) return std::nullopt;
        auto found = I().GetEquipmentOption(*equipment, option, index);
        if (!found) return std::nullopt;
        return Services::EquipmentOptionRow{found->optionType, found->optionValue};
    };
    hooks.equipmentPower = [](EUtil::EquipmentType type, EUtil::Rarity rarity, int32_t level) {
        Services::PowerRow p;
        if (!HasInstance()) return p;
        if (auto row = I().GetEquipmentPower(type, rarity, level)) {
            p.APPower = row->APPower;
            p.HPPower = row->HPPower;
        }
        return p;
    };
    hooks.equipmentElevatePower = [](EUtil::EquipmentType type, EUtil::Rarity rarity, int32_t grade) {
        return HasInstance() ? I().GetEquipmentElevateBattlePower(type, rarity, grade) : 0;
    };
}
