/*
 * Reads single JSON cells as typed values and turns a cell that does not fit into a CellError
 * naming its column. The Of functions look at the cell's kind and, for most numbers, pass its
 * printed text to the Parse functions, which leave the number rules to CsFormat. Failures end in
 * FailCell, which does not return, so the code after such a check can rely on having a value. No
 * state is kept between calls.
 */
#include "base/RowReader.h"

#include <limits>

#include "base/CsFormat.h"

namespace base::rows {

void FailCell(std::string_view column, std::string_view text, std::string_view what) {
    // With no text to show, the quoted part is left out: "column id is absent" against "column id:
    // 'x' is no 32-bit integer".
    if (text.empty()) throw CellError("column " + std::string(column) + " is " + std::string(what));
    throw CellError("column " + std::string(column) + ": '" + std::string(text) + "' is " +
                    std::string(what));
}

const Json& Column(const Json& row, std::string_view column) {
    JsonPtr cell = row.GetField(column);
    if (!cell) FailCell(column, "", "absent");
    return *cell;
}

int32_t ParseInt(std::string_view text, std::string_view column) {
    auto v = CsFormat::ParseInt32(text);
    if (!v) FailCell(column, text, "no 32-bit integer");
    return *v;
}

int64_t ParseLong(std::string_view text, std::string_view column) {
    auto v = CsFormat::ParseInt64(text);
    if (!v) FailCell(column, text, "no 64-bit integer");
    return *v;
}

float ParseFloat(std::string_view text, std::string_view column) {
    auto v = CsFormat::ParseFloat(text);
    if (!v) FailCell(column, text, "no number");
    return *v;
}

double ParseDouble(std::string_view text, std::string_view column) {
    auto v = CsFormat::ParseDouble(text);
    if (!v) FailCell(column, text, "no number");
    return *v;
}

int32_t IntOf(const Json& cell, std::string_view column) {
    // An integral number prints as its digits: take them without the text round trip.
    if (cell.IsNumber()) {
        if (auto exact = cell.ExactInteger()) {
            // Compared before the cast narrows the value, so 2147483648 fails here instead of
            // turning into -2147483648.
            if (*exact < std::numeric_limits<int32_t>::min() || *exact > std::numeric_limits<int32_t>::max())
                FailCell(column, cell.ToString(), "no 32-bit integer");
            return static_cast<int32_t>(*exact);
        }
    }
    return ParseInt(cell.ToString(), column);
}

int64_t LongOf(const Json& cell, std::string_view column) {
    if (cell.IsNumber())
        if (auto exact = cell.ExactInteger()) return *exact;
    return ParseLong(cell.ToString(), column);
}

float FloatOf(const Json& cell, std::string_view column) {
    return ParseFloat(cell.ToString(), column);
}

double DoubleOf(const Json& cell, std::string_view column) {
    return ParseDouble(cell.ToString(), column);
}

bool BoolOf(const Json& cell, std::string_view column) {
    if (!cell.IsBool()) FailCell(column, cell.ToString(), "not true or false");
    return cell.b();
}

static bool IsText(const Json& cell) {
    return cell.IsString() || cell.type() == Json::Type::BAKED;
}

std::string TextOf(const Json& cell) {
    return IsText(cell) ? std::string(cell.str()) : std::string();
}

std::string StrictTextOf(const Json& cell, std::string_view column) {
    if (!IsText(cell)) FailCell(column, cell.ToString(), "no text");
    return std::string(cell.str());
}

std::string PrintedOf(const Json& cell) {
    if (IsText(cell)) return std::string(cell.str());
    if (cell.IsNull()) return {};
    return cell.ToString();
}

DateTime DateOf(const Json& cell, std::string_view column) {
    std::optional<DateTime> date;
    // A cell of another kind must not reach GetFieldDateTime, which answers MinValue for it: a
    // wrong cell would then pass as a date.
    if (IsText(cell)) {
        // GetFieldDateTime holds the date text rules; a one-member holder reuses them.
        Json holder(Json::Type::OBJECT);
        holder.AddField("v", std::make_shared<Json>(cell));
        date = holder.GetFieldDateTime("v");
    }
    if (!date) FailCell(column, cell.ToString(), "no date");
    return *date;
}

// Cuts at each separator and keeps what lies between: "a||b" gives "a", "" and "b", and "a|" gives
// "a" and "". The empty text is answered before the loop, which would otherwise make one empty
// piece of it.
std::optional<std::vector<std::string>> Split(std::string_view text, char separator) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            break;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    return parts;
}

// A null document, one that is no object and one without the member all give null, which ReadSheet
// passes on as none.
JsonPtr Sheet(const JsonPtr& doc, std::string_view name) {
    if (!doc || !doc->IsObject()) return nullptr;
    return doc->GetField(name);
}

}  // namespace base::rows
