/*
 * Reads the sheet "loading" into LoadingData rows and picks rows from it by linear scans.
 * InitDataTable fills a local set of sheets through ReadLoading and then swaps it in; the lookups
 * return copies, or an empty vector when no list is stored.
 */
#include "data/LoadingDataBase.h"

#include "data/TableRows.h"

// The tutorial flag comes first. Both arguments have the same type, so swapped ones would compile
// and match the wrong rows.
std::vector<LoadingData> LoadingDataBase::GetLoadingDatas(int32_t tuto, int32_t contentsId) const {
    std::vector<LoadingData> out;
    auto list = GetDataList<LoadingData>();
    if (!list) return out;
    for (const LoadingData& row : *list)
        if (row.contentsId == contentsId && row.isTutorial == tuto) out.push_back(row);
    return out;
}

// Does not look at isTutorial, so tutorial rows with content 0 are returned too.
std::vector<LoadingData> LoadingDataBase::GetLoadingDatas(int32_t c) const {
    std::vector<LoadingData> out;
    auto list = GetDataList<LoadingData>();
    if (!list) return out;
    for (const LoadingData& row : *list)
        if (row.contentsId == 0 && row.chapterId == c) out.push_back(row);
    return out;
}

namespace {
// A present, non-empty column split at "|" and read as floats.
std::optional<std::vector<float>> Floats(const SocketJSONObject& row, std::string_view column) {
    // An absent and an empty cell both give nullopt; "1.5|2" gives {1.5, 2}.
    auto text = TableCell::OptionalText(row, column);
    if (!text || text->empty()) return std::nullopt;
    std::vector<float> values;
    auto parts = TableCell::Split(*text);
    for (const std::string& part : *parts) values.push_back(TableCell::ParseFloat(part, column));
    return values;
}
using base::rows::Cell;
using base::rows::Col;

const auto kLoadingColumns = base::rows::Columns(
    Col("contentsId", &LoadingData::contentsId), Col("isTutorial", &LoadingData::isTutorial),
    Col("chapterId", &LoadingData::chapterId), Col<Cell::Printed>("image", &LoadingData::image),
    Col<Cell::Printed>("desc", &LoadingData::desc));

LoadingData ReadLoading(const SocketJSONObject& row) {
    LoadingData d = kLoadingColumns.Read<LoadingData>(row);
    // Stored just as read, whereas an empty dialogue leaves its field unset.
    d.cutImage = TableCell::OptionalText(row, "cutImage");
    if (auto dialogue = TableCell::OptionalText(row, "dialogue"); dialogue && !dialogue->empty())
        d.dialogue = TableCell::Split(*dialogue);
    d.posX = Floats(row, "posX");
    d.posY = Floats(row, "posY");
    return d;
}

}  // namespace

void LoadingDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    table_rows::AddSheet<LoadingData>(sheets, jData, "loading", ReadLoading);
    ReplaceDataTable(std::move(sheets));
}
