// TableRows: how a table database turns its file's sheets into stored lists with the row
// reader (base/RowReader.h), and the scans its lookups share.
//
//     SSDataSheets sheets;
//     table_rows::AddSheet<EventData>(sheets, jData, "event", kEventColumns);
//     ReplaceDataTable(std::move(sheets));
//
// A sheet the document lacks stores nothing (its lookups answer from an empty list); a cell
// that does not read throws TableLoadError before anything reaches the database.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/RowReader.h"
#include "data/ReadDataManager.h"
#include "data/SSDataBase.h"

namespace table_rows {

namespace rows = base::rows;
using Json = SocketJSONObject;

// Reads the sheet (by a column list or a function of the row) and stores it under Row's name;
// none stored when the document lacks the sheet. Gives the stored list (null when absent).
template <class Row, class Reader>
SSDataSheets::List<Row> AddSheet(SSDataSheets& sheets, const SocketJSONObject::Ptr& doc,
                                 std::string_view sheet, const Reader& reader) {
    auto rows = rows::ReadSheet<Row>(doc, sheet, reader);
    if (!rows) return nullptr;
    auto list = std::make_shared<std::vector<Row>>(std::move(*rows));
    sheets.Add<Row>(list);
    return list;
}

// The first row of a database's sheet that satisfies pred, copied; none when none does.
template <class R, class DB, class Pred>
std::optional<R> FirstRow(const DB& db, Pred pred) {
    return SSDataSheets::First(db.template GetDataList<R>(), pred);
}

// The first match, or the all-zero row when none matches (lookups that always give a row).
template <class R, class DB, class Pred>
R FirstOrZero(const DB& db, Pred pred) {
    auto row = FirstRow<R>(db, pred);
    return row ? std::move(*row) : R{};
}

// Every row of the sheet that satisfies pred, in table order.
template <class R, class DB, class Pred>
std::vector<R> AllRows(const DB& db, Pred pred) {
    return SSDataSheets::All(db.template GetDataList<R>(), pred);
}

// "yyyy-MM-dd HH:mm:ss" exactly, the digits taken as written.
inline base::DateTime ExactDate(const Json& row, std::string_view column) {
    const std::string text = rows::StrictTextOf(rows::Column(row, column), column);
    static constexpr std::string_view shape = "dddd-dd-dd dd:dd:dd";
    bool fits = text.size() == shape.size();
    for (size_t i = 0; fits && i < shape.size(); ++i)
        fits = shape[i] == 'd' ? (text[i] >= '0' && text[i] <= '9') : text[i] == shape[i];
    auto number = [&](size_t at, size_t n) { return std::stoi(text.substr(at, n)); };
    std::optional<base::DateTime> date;
    if (fits)
        date = base::DateTime::TryCreate(number(0, 4), number(5, 2), number(8, 2), number(11, 2),
                                         number(14, 2), number(17, 2));
    if (!date) rows::FailCell(column, text, "no date of the form yyyy-MM-dd HH:mm:ss");
    return *date;
}

// Hands the file of that name to DB::I().InitDataTable when the pipeline parses it.
template <class DB>
void RegisterFile(const char* fileName) {
    ReadDataManager::RegisterTableReceiver(fileName,
                                           [](const SocketJSONObject::Ptr& d) { DB::I().InitDataTable(d); });
}

}  // namespace table_rows
