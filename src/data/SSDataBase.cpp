/*
 * Reads single cells of a table row for the database loaders. Number readers fetch the cell
 * through Column, print it and parse the text; a failure throws TableLoadError with the column
 * name, to which ForEachRow adds sheet and row.
 */
#include "data/SSDataBase.h"

#include "base/CsFormat.h"

// A null document gives a null sheet, which ForEachRow treats as having no rows.
TableCell::Ptr TableCell::Sheet(const Ptr& doc, std::string_view name) {
    if (!doc) return nullptr;
    return doc->GetField(name);
}

const SocketJSONObject& TableCell::Column(const SocketJSONObject& row, std::string_view column) {
    Ptr cell = row.GetField(column);
    if (!cell) throw TableLoadError("column " + std::string(column) + " is absent");
    // The local Ptr ends here, so the caller may use the reference only while the row keeps the
    // cell.
    return *cell;
}

int32_t TableCell::ParseInt(std::string_view text, std::string_view column) {
    auto v = base::CsFormat::ParseInt32(text);
    if (!v)
        throw TableLoadError("column " + std::string(column) + ": '" + std::string(text) +
                             "' is no 32-bit integer");
    return *v;
}

float TableCell::ParseFloat(std::string_view text, std::string_view column) {
    auto v = base::CsFormat::ParseFloat(text);
    if (!v)
        throw TableLoadError("column " + std::string(column) + ": '" + std::string(text) + "' is no number");
    return *v;
}

int32_t TableCell::Int(const SocketJSONObject& row, std::string_view column) {
    // Goes through ParseInt, so whole cells and parts of a list column follow one integer rule.
    return ParseInt(Column(row, column).ToString(), column);
}

float TableCell::Float(const SocketJSONObject& row, std::string_view column) {
    return ParseFloat(Column(row, column).ToString(), column);
}

std::string TableCell::Text(const SocketJSONObject& row, std::string_view column) {
    const SocketJSONObject& cell = Column(row, column);
    switch (cell.type()) {
        case SocketJSONObject::Type::STRING:
        case SocketJSONObject::Type::BAKED:
            // Takes the held text directly, since ToString would print a string with its quotes.
            return std::string(cell.str());
        case SocketJSONObject::Type::NULL_:
            return {};
        default:
            return cell.ToString();
    }
}

std::optional<std::string> TableCell::OptionalText(const SocketJSONObject& row, std::string_view column) {
    if (!row.HasField(column)) return std::nullopt;
    // A present column holding null gives an empty string here, not nullopt.
    return Text(row, column);
}

bool TableCell::Flag(const SocketJSONObject& row, std::string_view column) {
    return row.GetFieldInt(column, 0) == 1;
}

std::optional<std::vector<std::string>> TableCell::Split(std::string_view text, char separator) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // With '|', "3||7" gives "3", "", "7". For "3|" start equals the text's length, where
            // substr is still valid and adds a last empty part.
            parts.emplace_back(text.substr(start));
            break;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    return parts;
}
