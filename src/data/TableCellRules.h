// The cell rules of the unit, skill, costume, knights-bond, relic and symbol tables, on top of
// TableCell: int and float cells must be JSON numbers (floats read in the invariant culture), a
// text cell is the cell's string value (the empty text for a cell of another kind), and an
// optional column is read only when the row has it. Every failure throws TableLoadError.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/SSDataBase.h"

namespace table_cells {

// A required text column.
inline std::string Str(const SocketJSONObject& row, std::string_view column) {
    const SocketJSONObject& cell = TableCell::Column(row, column);
    return cell.IsString() ? std::string(cell.str()) : std::string();
}
// Text-or-empty: the string value when the row has the column, the empty text when not.
inline std::string StrOrEmpty(const SocketJSONObject& row, std::string_view column) {
    if (!row.HasField(column)) return {};
    return Str(row, column);
}
inline int32_t OptInt(const SocketJSONObject& row, std::string_view column, int32_t fallback = 0) {
    return row.HasField(column) ? TableCell::Int(row, column) : fallback;
}
inline float OptFloat(const SocketJSONObject& row, std::string_view column, float fallback = 0) {
    return row.HasField(column) ? TableCell::Float(row, column) : fallback;
}
// flag (1): an int cell equal to 1.
inline bool Flag1(const SocketJSONObject& row, std::string_view column) {
    return TableCell::Int(row, column) == 1;
}
// flag (JSON): a JSON true; any other kind reads false.
inline bool JsonFlag(const SocketJSONObject& row, std::string_view column) {
    const SocketJSONObject& cell = TableCell::Column(row, column);
    return cell.IsBool() && cell.b();
}
// A "|" list of a required text column; none for an empty or non-text cell.
inline std::optional<std::vector<std::string>> List(const SocketJSONObject& row, std::string_view column) {
    return TableCell::Split(Str(row, column));
}
inline std::optional<std::vector<std::string>> OptList(const SocketJSONObject& row, std::string_view column) {
    if (!row.HasField(column)) return std::nullopt;
    return List(row, column);
}

// Reads every row of a sheet into a new list; a sheet the document lacks gives none.
template <class Row, class ReadRow>
std::optional<SSDataSheets::List<Row>> ReadSheet(const SocketJSONObject::Ptr& doc, std::string_view sheetKey,
                                                 ReadRow&& read) {
    SocketJSONObject::Ptr sheet = TableCell::Sheet(doc, sheetKey);
    if (!sheet) return std::nullopt;
    auto list = std::make_shared<std::vector<Row>>();
    if (sheet->Count() > 0) list->reserve(static_cast<size_t>(sheet->Count()));
    TableCell::ForEachRow(sheet, sheetKey,
                          [&](const SocketJSONObject& row, int) { list->push_back(read(row)); });
    return list;
}

// ReadSheet and store the list under the row type's name.
template <class Row, class ReadRow>
void AddSheet(SSDataSheets& sheets, const SocketJSONObject::Ptr& doc, std::string_view sheetKey,
              ReadRow&& read) {
    if (auto list = ReadSheet<Row>(doc, sheetKey, read)) sheets.Add<Row>(std::move(*list));
}

}  // namespace table_cells
