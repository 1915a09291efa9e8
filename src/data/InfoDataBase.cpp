/*
 * Loads the odds rows and the total odds texts from one JSON object and answers lookups on them by
 * linear scan. Loading maps columns to row fields and swaps both sheets in together. The lookups
 * treat a null list as no match, so callers get an empty result.
 */
#include "data/InfoDataBase.h"

#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "data/TableRows.h"

namespace {

using base::rows::Cell;
using base::rows::Col;

const auto kRatioInfoColumns = base::rows::Columns(
    Col("id", &RatioInfoData::id), Col("type", &RatioInfoData::type), Col("entryID", &RatioInfoData::entryID),
    Col("entryType", &RatioInfoData::entryType), Col("entryValue", &RatioInfoData::entryValue),
    Col<Cell::Printed>("ratio", &RatioInfoData::ratio), Col("order", &RatioInfoData::order));
const auto kRatioInfoTotalColumns =
    base::rows::Columns(Col("id", &RatioInfoTotalData::id), Col("type", &RatioInfoTotalData::type),
                        Col("rarity", &RatioInfoTotalData::rarity),
                        Col<Cell::Printed>("ratiostr", &RatioInfoTotalData::ratioStr));

// The column map fills the plain fields first; showCount is set afterwards because its column
// needs the lenient flag reader.
RatioInfoData ReadRatioInfo(const SocketJSONObject& row) {
    RatioInfoData d = kRatioInfoColumns.Read<RatioInfoData>(row);
    // "number" reads leniently: absent or not a number is no count.
    d.showCount = TableCell::Flag(row, "number");
    return d;
}

}  // namespace

std::vector<RatioInfoData> InfoDataBase::GetRatioInfoDatas(int32_t id) const {
    std::vector<RatioInfoData> out;
    auto list = GetDataList<RatioInfoData>();
    if (!list) return out;
    for (const RatioInfoData& row : *list)
        if (row.id == id) out.push_back(row);
    return out;
}

// The first row matching both id and rarity wins. An empty result can mean no list, no match or an
// empty cell.
std::string InfoDataBase::GetTotalRatioStr(int32_t id, EUtil::Rarity rarity) const {
    auto list = GetDataList<RatioInfoTotalData>();
    if (!list) return {};
    for (const RatioInfoTotalData& row : *list)
        if (row.id == id && row.rarity == rarity) return row.ratioStr;
    return {};
}

void InfoDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    table_rows::AddSheet<RatioInfoData>(sheets, jData, "ratioInfo", ReadRatioInfo);
    table_rows::AddSheet<RatioInfoTotalData>(sheets, jData, "ratioInfoTotal", kRatioInfoTotalColumns);
    // Replacing comes last, so an exception while reading leaves the previous tables in place.
    ReplaceDataTable(std::move(sheets));
}
