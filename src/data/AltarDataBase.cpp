#include "data/AltarDataBase.h"

#include "core/enums/UnitEnums.h"
#include "data/ReadDataManager.h"
#include "data/TableCellRules.h"

using namespace table_cells;

namespace {

int32_t I32(const SocketJSONObject& r, std::string_view column) {
    return TableCell::Int(r, column);
}
EUtil::Rarity RarityOf(const SocketJSONObject& r, std::string_view column) {
    return static_cast<EUtil::Rarity>(TableCell::Int(r, column));
}
EUtil::UnitJobType JobOf(const SocketJSONObject& r, std::string_view column) {
    return static_cast<EUtil::UnitJobType>(TableCell::Int(r, column));
}

UnitCombineData ReadUnitCombine(const SocketJSONObject& r) {
    UnitCombineData d;
    d.Id = I32(r, "id");
    d.Rarity = RarityOf(r, "rarity");
    d.JobType = JobOf(r, "jobType");
    d.Grade = I32(r, "grade");
    d.RaritySub = RarityOf(r, "raritySub");
    d.JobTypeSub = JobOf(r, "jobTypeSub");
    d.GradeSub = I32(r, "gradeSub");
    d.SubAmount = I32(r, "subAmount");
    d.Gold = I32(r, "gold");
    d.RandomBoxRewardId = I32(r, "randomBoxRewarId");
    d.ratioInfo = I32(r, "ratioInfo");
    d.almightyPiece = I32(r, "almightyPiece") == 1;
    return d;
}

UnitConvertData ReadUnitConvert(const SocketJSONObject& r) {
    return {I32(r, "id"), RarityOf(r, "rarity"), I32(r, "grade"), I32(r, "level"), I32(r, "rewardGroupId")};
}

UnitExractionData ReadUnitExtraction(const SocketJSONObject& r) {
    return {I32(r, "id"),    RarityOf(r, "rarity"), I32(r, "grade"),
            I32(r, "level"), I32(r, "piece"),       I32(r, "rewardGroupId")};
}

SkillCombineData ReadSkillCombine(const SocketJSONObject& r) {
    SkillCombineData d;
    d.id = I32(r, "id");
    d.rarity = RarityOf(r, "rarity");
    d.symbolType = I32(r, "symbolType");
    d.engrave = I32(r, "engrave");
    d.raritySub = RarityOf(r, "raritySub");
    d.symbolTypeSub = I32(r, "symbolTypeSub");
    d.engraveSub = I32(r, "engraveSub");
    d.subAmount = I32(r, "subAmount");
    d.gold = I32(r, "gold");
    d.randomBoxRewardId = I32(r, "randomBoxRewarId");
    d.ratioInfo = I32(r, "ratioinfo");
    return d;
}

SkillExtractionData ReadSkillExtraction(const SocketJSONObject& r) {
    return {I32(r, "id"),    RarityOf(r, "rarity"), I32(r, "engrave"),
            I32(r, "level"), I32(r, "piece"),       I32(r, "rewardGroupId")};
}

SkillConvertData ReadSkillConvert(const SocketJSONObject& r) {
    return {I32(r, "id"), RarityOf(r, "rarity"), I32(r, "engrave"), I32(r, "level"), I32(r, "rewardGroupId")};
}

template <class Row, class Pred>
std::optional<Row> FirstOf(const SSDataSheets::List<Row>& list, Pred pred) {
    if (!list) return std::nullopt;
    for (const Row& row : *list)
        if (pred(row)) return row;
    return std::nullopt;
}

}  // namespace

void AltarDataBase::Delete() {
    SSDataBase<AltarDataBase>::Delete();
}

void AltarDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<UnitCombineData>(sheets, jData, "unitCombine", ReadUnitCombine);
    AddSheet<UnitConvertData>(sheets, jData, "unitConvert", ReadUnitConvert);
    AddSheet<UnitExractionData>(sheets, jData, "unitExtraction", ReadUnitExtraction);
    AddSheet<SkillCombineData>(sheets, jData, "skillCombineOn", ReadSkillCombine);
    AddSheet<SkillExtractionData>(sheets, jData, "skillExtraction", ReadSkillExtraction);
    AddSheet<SkillConvertData>(sheets, jData, "skillConvert", ReadSkillConvert);
    ReplaceDataTable(std::move(sheets));
}

std::optional<UnitCombineData> AltarDataBase::GetUnitCombineData(EUtil::Rarity rarity,
                                                                 EUtil::UnitJobType jobType) const {
    return FirstOf(GetDataList<UnitCombineData>(),
                   [&](const UnitCombineData& r) { return r.Rarity == rarity && r.JobType == jobType; });
}

std::optional<UnitConvertData> AltarDataBase::GetUnitConvertData(EUtil::Rarity rarity, int32_t grade,
                                                                 int32_t level) const {
    return FirstOf(GetDataList<UnitConvertData>(), [&](const UnitConvertData& r) {
        return r.Rarity == rarity && r.Grade == grade && r.Level == level;
    });
}

std::optional<UnitExractionData> AltarDataBase::GetUnitExtractionData(EUtil::Rarity rarity, int32_t grade,
                                                                      int32_t level) const {
    return FirstOf(GetDataList<UnitExractionData>(), [&](const UnitExractionData& r) {
        return r.Rarity == rarity && r.Grade == grade && r.Level == level;
    });
}

std::optional<SkillCombineData> AltarDataBase::GetSkillCombineData(EUtil::Rarity rarity,
                                                                   int32_t symbolType) const {
    return FirstOf(GetDataList<SkillCombineData>(), [&](const SkillCombineData& r) {
        return r.rarity == rarity && r.symbolType == symbolType;
    });
}

std::optional<SkillExtractionData> AltarDataBase::GetSkillExtractionData(EUtil::Rarity rarity, int32_t level,
                                                                         int32_t engrave) const {
    return FirstOf(GetDataList<SkillExtractionData>(), [&](const SkillExtractionData& r) {
        return r.rarity == rarity && r.level == level && r.engrave == engrave;
    });
}

std::optional<SkillConvertData> AltarDataBase::GetSkillConvertData(EUtil::Rarity rarity, int32_t level,
                                                                   int32_t engrave) const {
    return FirstOf(GetDataList<SkillConvertData>(), [&](const SkillConvertData& r) {
        return r.rarity == rarity && r.level == level && r.engrave == engrave;
    });
}

void AltarDataBase::Register() {
    ReadDataManager::RegisterTableReceiver("altar",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
}
