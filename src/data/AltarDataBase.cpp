/*
 * Turns the six altar sheets into typed rows and answers exact-match lookups on them. Each column
 * list pairs cell keys with struct members, and a small Read function applies it to one row.
 * Register hands the pipeline a callback that runs InitDataTable, which gathers the sheets locally
 * and swaps them in together. The getters then scan the list of their row type and give an empty
 * optional when no row fits.
 */
#include "data/AltarDataBase.h"

#include "base/RowReader.h"
#include "enums/UnitEnums.h"
#include "data/ReadDataManager.h"
#include "data/TableCellRules.h"

using namespace table_cells;

namespace {

using base::rows::Cell;
using base::rows::Col;

// Cells are matched by key, so the order here need not follow the struct, but a new member stays
// at its default until it gets a Col entry. almightyPiece names a cell kind explicitly because its
// member is a bool, while the other columns use Col's default.
const auto kUnitCombineColumns = base::rows::Columns(
    Col("id", &UnitCombineData::Id), Col("rarity", &UnitCombineData::Rarity),
    Col("jobType", &UnitCombineData::JobType), Col("grade", &UnitCombineData::Grade),
    Col("raritySub", &UnitCombineData::RaritySub), Col("jobTypeSub", &UnitCombineData::JobTypeSub),
    Col("gradeSub", &UnitCombineData::GradeSub), Col("subAmount", &UnitCombineData::SubAmount),
    Col("gold", &UnitCombineData::Gold), Col("randomBoxRewarId", &UnitCombineData::RandomBoxRewardId),
    Col("ratioInfo", &UnitCombineData::ratioInfo),
    Col<Cell::Flag1>("almightyPiece", &UnitCombineData::almightyPiece));

// AddSheet is given a function from a JSON row to a struct, so every column list in this file has
// a wrapper like this one.
UnitCombineData ReadUnitCombine(const SocketJSONObject& r) {
    return kUnitCombineColumns.Read<UnitCombineData>(r);
}

const auto kUnitConvertColumns =
    base::rows::Columns(Col("id", &UnitConvertData::Id), Col("rarity", &UnitConvertData::Rarity),
                        Col("grade", &UnitConvertData::Grade), Col("level", &UnitConvertData::Level),
                        Col("rewardGroupId", &UnitConvertData::RewardGroupId));

UnitConvertData ReadUnitConvert(const SocketJSONObject& r) {
    return kUnitConvertColumns.Read<UnitConvertData>(r);
}

const auto kUnitExtractionColumns = base::rows::Columns(
    Col("id", &UnitExractionData::Id), Col("rarity", &UnitExractionData::Rarity),
    Col("grade", &UnitExractionData::Grade), Col("level", &UnitExractionData::Level),
    Col("piece", &UnitExractionData::Piece), Col("rewardGroupId", &UnitExractionData::RewardGroupId));

UnitExractionData ReadUnitExtraction(const SocketJSONObject& r) {
    return kUnitExtractionColumns.Read<UnitExractionData>(r);
}

// symbolType and symbolTypeSub are plain integers, unlike the job types of the unit sheet, which
// are enums.
const auto kSkillCombineColumns = base::rows::Columns(
    Col("id", &SkillCombineData::id), Col("rarity", &SkillCombineData::rarity),
    Col("symbolType", &SkillCombineData::symbolType), Col("engrave", &SkillCombineData::engrave),
    Col("raritySub", &SkillCombineData::raritySub), Col("symbolTypeSub", &SkillCombineData::symbolTypeSub),
    Col("engraveSub", &SkillCombineData::engraveSub), Col("subAmount", &SkillCombineData::subAmount),
    Col("gold", &SkillCombineData::gold), Col("randomBoxRewarId", &SkillCombineData::randomBoxRewardId),
    Col("ratioinfo", &SkillCombineData::ratioInfo));

SkillCombineData ReadSkillCombine(const SocketJSONObject& r) {
    return kSkillCombineColumns.Read<SkillCombineData>(r);
}

const auto kSkillExtractionColumns = base::rows::Columns(
    Col("id", &SkillExtractionData::id), Col("rarity", &SkillExtractionData::rarity),
    Col("engrave", &SkillExtractionData::engrave), Col("level", &SkillExtractionData::level),
    Col("piece", &SkillExtractionData::piece), Col("rewardGroupId", &SkillExtractionData::rewardGroupId));

SkillExtractionData ReadSkillExtraction(const SocketJSONObject& r) {
    return kSkillExtractionColumns.Read<SkillExtractionData>(r);
}

const auto kSkillConvertColumns =
    base::rows::Columns(Col("id", &SkillConvertData::id), Col("rarity", &SkillConvertData::rarity),
                        Col("engrave", &SkillConvertData::engrave), Col("level", &SkillConvertData::level),
                        Col("rewardGroupId", &SkillConvertData::rewardGroupId));

SkillConvertData ReadSkillConvert(const SocketJSONObject& r) {
    return kSkillConvertColumns.Read<SkillConvertData>(r);
}

}  // namespace

// Adds nothing to the base class's Delete.
void AltarDataBase::Delete() {
    SSDataBase<AltarDataBase>::Delete();
}

void AltarDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    // Sheets collect in this local object. If a bad cell throws in a later AddSheet call,
    // ReplaceDataTable is never reached and the rows already in use stay untouched.
    SSDataSheets sheets;
    // The row type given here is the one the getters pass to GetDataList, so each sheet needs a
    // type of its own, even where two structs have much the same members.
    AddSheet<UnitCombineData>(sheets, jData, "unitCombine", ReadUnitCombine);
    AddSheet<UnitConvertData>(sheets, jData, "unitConvert", ReadUnitConvert);
    AddSheet<UnitExractionData>(sheets, jData, "unitExtraction", ReadUnitExtraction);
    AddSheet<SkillCombineData>(sheets, jData, "skillCombineOn", ReadSkillCombine);
    AddSheet<SkillExtractionData>(sheets, jData, "skillExtraction", ReadSkillExtraction);
    AddSheet<SkillConvertData>(sheets, jData, "skillConvert", ReadSkillConvert);
    // Must stay last: it publishes the finished set and moves from the local object, so a sheet
    // added after it would not be part of the table.
    ReplaceDataTable(std::move(sheets));
}

// Grade is not part of the match. If two rows share rarity and job type and have grades 1 and 2,
// the one that stands first in the sheet is returned.
std::optional<UnitCombineData> AltarDataBase::GetUnitCombineData(EUtil::Rarity rarity,
                                                                 EUtil::UnitJobType jobType) const {
    return SSDataSheets::First(GetDataList<UnitCombineData>(),
                   [&](const UnitCombineData& r) { return r.Rarity == rarity && r.JobType == jobType; });
}

// Level is compared for equality, not as a threshold: with rows for levels 1 and 10, asking for
// level 5 gives an empty optional.
std::optional<UnitConvertData> AltarDataBase::GetUnitConvertData(EUtil::Rarity rarity, int32_t grade,
                                                                 int32_t level) const {
    return SSDataSheets::First(GetDataList<UnitConvertData>(), [&](const UnitConvertData& r) {
        return r.Rarity == rarity && r.Grade == grade && r.Level == level;
    });
}

std::optional<UnitExractionData> AltarDataBase::GetUnitExtractionData(EUtil::Rarity rarity, int32_t grade,
                                                                      int32_t level) const {
    return SSDataSheets::First(GetDataList<UnitExractionData>(), [&](const UnitExractionData& r) {
        return r.Rarity == rarity && r.Grade == grade && r.Level == level;
    });
}

// Neither engrave nor the Sub columns are compared, so table order decides between rows that
// differ just in those.
std::optional<SkillCombineData> AltarDataBase::GetSkillCombineData(EUtil::Rarity rarity,
                                                                   int32_t symbolType) const {
    return SSDataSheets::First(GetDataList<SkillCombineData>(), [&](const SkillCombineData& r) {
        return r.rarity == rarity && r.symbolType == symbolType;
    });
}

// Level comes before engrave here, while the unit getters take grade before level. Both are
// int32_t, so the compiler accepts swapped arguments: (rarity, 5, 2) means level 5 and engrave 2
// here, but grade 5 and level 2 in GetUnitExtractionData.
std::optional<SkillExtractionData> AltarDataBase::GetSkillExtractionData(EUtil::Rarity rarity, int32_t level,
                                                                         int32_t engrave) const {
    return SSDataSheets::First(GetDataList<SkillExtractionData>(), [&](const SkillExtractionData& r) {
        return r.rarity == rarity && r.level == level && r.engrave == engrave;
    });
}

// Takes its arguments in the same order as GetSkillExtractionData, level and then engrave.
std::optional<SkillConvertData> AltarDataBase::GetSkillConvertData(EUtil::Rarity rarity, int32_t level,
                                                                   int32_t engrave) const {
    return SSDataSheets::First(GetDataList<SkillConvertData>(), [&](const SkillConvertData& r) {
        return r.rarity == rarity && r.level == level && r.engrave == engrave;
    });
}

// The callback captures nothing and asks for I() when data arrives, so registering does not itself
// load rows. Each later delivery replaces the whole table.
void AltarDataBase::Register() {
    ReadDataManager::RegisterTableReceiver("altar",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
}
