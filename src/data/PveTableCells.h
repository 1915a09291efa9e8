// The cell rules of the monster, equipment, story, dungeon, stage, auto-battle and emoticon
// tables, on top of TableCell: int, float and double cells are JSON numbers read from their
// printed text (invariant culture); a text cell is the cell's string value (the empty text for
// a cell of another kind); flags are ints equal to 1 or not 0 as each column says; lists are
// texts split at "|". Every failure throws TableLoadError naming the column.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CsDateTime.h"
#include "base/CsFormat.h"
#include "data/SSDataBase.h"
#include "data/TableCellRules.h"
#include "data/TableRows.h"
#include "diagnostics/Debug.h"

namespace pve_cells {

using Row = SocketJSONObject;

inline int32_t Int(const Row& row, std::string_view column) {
    return TableCell::Int(row, column);
}
inline float Float(const Row& row, std::string_view column) {
    return TableCell::Float(row, column);
}
inline double Double(const Row& row, std::string_view column) {
    const std::string text = TableCell::Column(row, column).ToString();
    auto v = base::CsFormat::ParseDouble(text);
    if (!v) throw TableLoadError("column " + std::string(column) + ": '" + text + "' is no number");
    return *v;
}
// The same rules as table_cells' (one function, so a source that uses both finds one).
using table_cells::Str;
// flag (not 0).
inline bool FlagNot0(const Row& row, std::string_view column) {
    return Int(row, column) != 0;
}
// flag (1).
using table_cells::Flag1;
template <class E>
E EnumInt(const Row& row, std::string_view column) {
    return static_cast<E>(Int(row, column));
}
using table_cells::OptInt;
// The string value when the row has the column; none when it has not.
inline std::optional<std::string> OptStr(const Row& row, std::string_view column) {
    if (!row.HasField(column)) return std::nullopt;
    return Str(row, column);
}

// A date-time text, read in the invariant culture (the same text rules as the server's dates:
// "2024-03-05 10:00:00", "2024/03/05", "03/05/2024 10:00"), never the device's culture.
inline base::DateTime Date(const Row& row, std::string_view column) {
    const SocketJSONObject& cell = TableCell::Column(row, column);
    std::optional<base::DateTime> date;
    if (cell.IsString()) date = row.GetFieldDateTime(column);
    if (!date)
        throw TableLoadError("column " + std::string(column) + ": '" + cell.ToString() + "' is no date");
    return *date;
}

// A text split at "|": none for an empty text, every piece (empty ones kept) otherwise.
inline std::optional<std::vector<std::string>> Pieces(std::string_view text) {
    return TableCell::Split(text, '|');
}
inline std::optional<std::vector<int32_t>> IntList(const Row& row, std::string_view column) {
    auto pieces = Pieces(Str(row, column));
    if (!pieces) return std::nullopt;
    std::vector<int32_t> out;
    out.reserve(pieces->size());
    for (const auto& p : *pieces) out.push_back(TableCell::ParseInt(p, column));
    return out;
}
inline std::optional<std::vector<float>> FloatList(const Row& row, std::string_view column) {
    auto pieces = Pieces(Str(row, column));
    if (!pieces) return std::nullopt;
    std::vector<float> out;
    out.reserve(pieces->size());
    for (const auto& p : *pieces) out.push_back(TableCell::ParseFloat(p, column));
    return out;
}
// A list column that must hold at least one piece.
inline std::vector<int32_t> RequiredIntList(const Row& row, std::string_view column) {
    auto list = IntList(row, column);
    if (!list) throw TableLoadError("column " + std::string(column) + " is empty");
    return *list;
}
inline std::vector<float> RequiredFloatList(const Row& row, std::string_view column) {
    auto list = FloatList(row, column);
    if (!list) throw TableLoadError("column " + std::string(column) + " is empty");
    return *list;
}

// Reads a sheet the document has into a new list and stores it under the row type's name; a
// sheet without rows is stored empty with a log line, since its lookups will find nothing.
template <class R, class ReadRow>
void AddSheet(std::string_view table, SSDataSheets& sheets, const SocketJSONObject::Ptr& doc,
              std::string_view sheetKey, ReadRow&& read) {
    auto list = table_cells::ReadSheet<R>(doc, sheetKey, read);
    if (!list) return;
    if ((*list)->empty())
        Debug::Log("[" + std::string(table) + "] sheet " + std::string(sheetKey) + " has no rows",
                   DLogType::Log);
    sheets.Add<R>(std::move(*list));
}

using table_rows::AllRows;
using table_rows::FirstRow;

}  // namespace pve_cells
