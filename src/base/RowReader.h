// RowReader: how every table file's rows read their cells. A row type lists its columns once,
// each with the column's exact spelling, and the member's type picks how the cell is read:
//
//     const auto kEmoticonColumns = rows::Columns(
//         rows::Col("id", &EmoticonData::id),
//         rows::Col<rows::Cell::StrictText>("text", &EmoticonData::textKey),
//         rows::Opt("banner", &ShopSlotRow::banner),          // absent: unchanged
//         rows::OptOr("order", &Row::order, 1));              // absent: 1
//     auto list = rows::ReadSheet<EmoticonData>(doc, "emoticon", kEmoticonColumns);
//
// The cell vocabulary (Cell::Auto picks by the member's type):
// - int32_t and enumerations: a JSON number whose printed text is a decimal 32-bit integer (a
//   quoted "5" fails); int64_t the same at 64 bits.
// - float and double: the printed text read in the invariant culture.
// - bool: a JSON true or false.
// - std::string: the text of a string cell; a cell of another kind reads as the empty text.
// - base::DateTime: a string cell read as a date and time.
// - std::vector<T> of the above: a text split at "|" (empty pieces kept), each piece read by
//   T's rule; the empty text is the empty list.
// - std::optional<T>: none when the row lacks the column, else T's rule; an optional list is
//   also none for the empty text.
// Named forms: Lenient (an int that reads the fallback when absent or no number), Flag1 (an int
// equal to 1), FlagNot0 (an int other than 0), TrueOnly (a JSON true; anything else false),
// Name (an enumeration's member name or its decimal), NameOr0 (the same, but the empty text or
// a cell that is no text gives member 0), IntText and FloatText (a string cell's text read as
// an int or an invariant float; any other kind fails), IntAsText (an int cell kept as its
// decimal text), Printed (the cell's printed text: a
// string's value, a number's digits, the empty text for null), StrictText (the cell must be a
// string), NonEmpty (a list with at least one piece).
//
// A required column that is absent, or a cell that does not read, throws CellError naming the
// column; ForEachRow adds the sheet and the row. A row type reads whole or not at all, since a
// sheet reads into a new list.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/CsDateTime.h"
#include "base/EnumNames.h"
#include "base/SocketJSONObject.h"

namespace base::rows {

using Json = SocketJSONObject;
using JsonPtr = SocketJSONObject::Ptr;

// A cell, row or sheet that cannot be read; the message names where.
class CellError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Cell {
    Auto,
    Lenient,
    Flag1,
    FlagNot0,
    TrueOnly,
    Name,
    NameOr0,
    Printed,
    StrictText,
    NonEmpty,
    IntText,
    FloatText,
    IntAsText
};

// ---- single cells ------------------------------------------------------------------------------

// The cell; CellError when the row lacks the column.
const Json& Column(const Json& row, std::string_view column);

int32_t ParseInt(std::string_view text, std::string_view column);
int64_t ParseLong(std::string_view text, std::string_view column);
float ParseFloat(std::string_view text, std::string_view column);
double ParseDouble(std::string_view text, std::string_view column);

int32_t IntOf(const Json& cell, std::string_view column);
int64_t LongOf(const Json& cell, std::string_view column);
float FloatOf(const Json& cell, std::string_view column);
double DoubleOf(const Json& cell, std::string_view column);
bool BoolOf(const Json& cell, std::string_view column);
std::string TextOf(const Json& cell);
std::string StrictTextOf(const Json& cell, std::string_view column);
std::string PrintedOf(const Json& cell);
DateTime DateOf(const Json& cell, std::string_view column);

// The text split at every separator, empty parts kept; none for the empty text.
std::optional<std::vector<std::string>> Split(std::string_view text, char separator = '|');

[[noreturn]] void FailCell(std::string_view column, std::string_view text, std::string_view what);

template <NamedEnum E>
E NameOf(const Json& cell, std::string_view column) {
    std::string text = PrintedOf(cell);
    auto value = EnumParse<E>(text);
    if (!value) FailCell(column, text, "no member of " + std::string(EnumTypeName<E>()));
    return *value;
}

// ---- reading by the member's type -------------------------------------------------------------

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// One piece of a "|" list, by the element's type.
template <class T>
T PieceOf(std::string_view text, std::string_view column) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ParseInt(text, column));
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return ParseInt(text, column);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return ParseLong(text, column);
    } else if constexpr (std::is_same_v<T, float>) {
        return ParseFloat(text, column);
    } else if constexpr (std::is_same_v<T, double>) {
        return ParseDouble(text, column);
    } else {
        static_assert(sizeof(T) == 0, "no list rule for this element type");
    }
}

template <class T>
std::optional<std::vector<T>> ListOf(const Json& cell, std::string_view column) {
    auto pieces = Split(TextOf(cell));
    if (!pieces) return std::nullopt;
    std::vector<T> out;
    out.reserve(pieces->size());
    for (const std::string& piece : *pieces) out.push_back(PieceOf<T>(piece, column));
    return out;
}

template <Cell C, class M>
M CellOf(const Json& cell, std::string_view column) {
    if constexpr (C == Cell::Flag1) {
        static_assert(std::is_same_v<M, bool>, "Flag1 reads a bool");
        return IntOf(cell, column) == 1;
    } else if constexpr (C == Cell::FlagNot0) {
        static_assert(std::is_same_v<M, bool>, "FlagNot0 reads a bool");
        return IntOf(cell, column) != 0;
    } else if constexpr (C == Cell::TrueOnly) {
        static_assert(std::is_same_v<M, bool>, "TrueOnly reads a bool");
        return cell.IsBool() && cell.b();
    } else if constexpr (C == Cell::Name) {
        return NameOf<M>(cell, column);
    } else if constexpr (C == Cell::NameOr0) {
        if (TextOf(cell).empty()) return M{};
        return NameOf<M>(cell, column);
    } else if constexpr (C == Cell::IntText) {
        return static_cast<M>(ParseInt(StrictTextOf(cell, column), column));
    } else if constexpr (C == Cell::FloatText) {
        return static_cast<M>(ParseFloat(StrictTextOf(cell, column), column));
    } else if constexpr (C == Cell::IntAsText) {
        static_assert(std::is_same_v<M, std::string>, "IntAsText reads a text");
        return std::to_string(IntOf(cell, column));
    } else if constexpr (C == Cell::Printed) {
        static_assert(std::is_same_v<M, std::string>, "Printed reads a text");
        return PrintedOf(cell);
    } else if constexpr (C == Cell::StrictText) {
        static_assert(std::is_same_v<M, std::string>, "StrictText reads a text");
        return StrictTextOf(cell, column);
    } else if constexpr (C == Cell::NonEmpty) {
        static_assert(IsVector<M>::value, "NonEmpty reads a list");
        auto list = ListOf<typename M::value_type>(cell, column);
        if (!list) FailCell(column, "", "an empty list");
        return std::move(*list);
    } else if constexpr (IsOptional<M>::value) {
        using V = typename M::value_type;
        if constexpr (IsVector<V>::value) {
            return ListOf<typename V::value_type>(cell, column);
        } else {
            return CellOf<C, V>(cell, column);
        }
    } else if constexpr (IsVector<M>::value) {
        auto list = ListOf<typename M::value_type>(cell, column);
        return list ? std::move(*list) : M{};
    } else if constexpr (std::is_enum_v<M>) {
        return static_cast<M>(IntOf(cell, column));
    } else if constexpr (std::is_same_v<M, int32_t>) {
        return IntOf(cell, column);
    } else if constexpr (std::is_same_v<M, int64_t>) {
        return LongOf(cell, column);
    } else if constexpr (std::is_same_v<M, bool>) {
        return BoolOf(cell, column);
    } else if constexpr (std::is_same_v<M, float>) {
        return FloatOf(cell, column);
    } else if constexpr (std::is_same_v<M, double>) {
        return DoubleOf(cell, column);
    } else if constexpr (std::is_same_v<M, std::string>) {
        return TextOf(cell);
    } else if constexpr (std::is_same_v<M, DateTime>) {
        return DateOf(cell, column);
    } else {
        static_assert(sizeof(M) == 0, "no cell rule for this member type");
    }
}

// ---- column descriptors -------------------------------------------------------------------------

enum class Presence { Required, Optional, OptionalOr };

template <Cell C, class R, class M>
struct ColumnRule {
    using Row = R;
    std::string_view column;
    M R::*member;
    Presence presence;
    M fallback{};

    void Read(const Json& row, R& record) const {
        if constexpr (C == Cell::Lenient) {
            static_assert(std::is_same_v<M, int32_t> || std::is_enum_v<M>, "Lenient reads an int");
            record.*member = static_cast<M>(row.GetFieldInt(column, static_cast<int32_t>(fallback)));
            return;
        } else {
            JsonPtr cell = row.GetField(column);
            if (!cell) {
                if constexpr (IsOptional<M>::value) {
                    if (presence == Presence::Required) {
                        record.*member = std::nullopt;
                        return;
                    }
                }
                if (presence == Presence::Required) FailCell(column, "", "absent");
                if (presence == Presence::OptionalOr) record.*member = fallback;
                return;
            }
            record.*member = CellOf<C, M>(*cell, column);
        }
    }
};

// A required column (an optional member reads none when the column is absent).
template <Cell C = Cell::Auto, class R, class M>
constexpr ColumnRule<C, R, M> Col(std::string_view column, M R::*member) {
    return {column, member, Presence::Required, M{}};
}
// Read only when present; absent leaves the member as it is.
template <Cell C = Cell::Auto, class R, class M>
constexpr ColumnRule<C, R, M> Opt(std::string_view column, M R::*member) {
    return {column, member, Presence::Optional, M{}};
}
// Read when present; absent stores the fallback.
template <Cell C = Cell::Auto, class R, class M, class D>
constexpr ColumnRule<C, R, M> OptOr(std::string_view column, M R::*member, D fallback) {
    return {column, member, Presence::OptionalOr, static_cast<M>(fallback)};
}
// An int read with GetFieldInt's default (absent or not a number), never failing.
template <class R, class M>
constexpr ColumnRule<Cell::Lenient, R, M> Lenient(std::string_view column, M R::*member,
                                                  int32_t fallback = 0) {
    return {column, member, Presence::Required, static_cast<M>(fallback)};
}

// A row type's columns, read in the order given.
template <class... Rules>
struct ColumnList {
    std::tuple<Rules...> rules;

    template <class R>
    void Read(const Json& row, R& record) const {
        std::apply([&](const Rules&... rule) { (rule.Read(row, record), ...); }, rules);
    }
    template <class R>
    R Read(const Json& row) const {
        R record{};
        Read(row, record);
        return record;
    }
};
template <class... Rules>
constexpr ColumnList<Rules...> Columns(Rules... rules) {
    return {std::tuple<Rules...>(rules...)};
}

template <class R, class... Rules>
void ReadRow(const Json& row, R& record, const Rules&... rules) {
    (rules.Read(row, record), ...);
}

// ---- sheets ----------------------------------------------------------------------------------------

// The document's member of that name, or null when it lacks it (or is no object).
JsonPtr Sheet(const JsonPtr& doc, std::string_view name);

// Calls read(row, index) for each row in order; a failure names the sheet and the row.
template <class F>
void ForEachRow(const JsonPtr& sheet, std::string_view sheetName, F&& read) {
    if (!sheet) return;
    if (!sheet->isContainer()) throw CellError("sheet " + std::string(sheetName) + " is not a list of rows");
    const int count = sheet->Count();
    for (int index = 0; index < count; ++index) {
        JsonPtr row = (*sheet)[index];
        try {
            if (!row || !row->IsObject()) throw CellError("the row is not an object");
            read(*row, index);
        } catch (const CellError& e) {
            throw CellError("sheet " + std::string(sheetName) + ", row " + std::to_string(index) + ": " +
                            e.what());
        }
    }
}

template <class T>
struct IsColumnList : std::false_type {};
template <class... Rules>
struct IsColumnList<ColumnList<Rules...>> : std::true_type {};

// Every row of a sheet, read by a column list or a function of the row; none when the
// document lacks the sheet.
template <class R, class Reader>
std::optional<std::vector<R>> ReadSheet(const JsonPtr& doc, std::string_view sheetName,
                                        const Reader& reader) {
    JsonPtr sheet = Sheet(doc, sheetName);
    if (!sheet) return std::nullopt;
    std::vector<R> out;
    if (sheet->Count() > 0) out.reserve(static_cast<size_t>(sheet->Count()));
    ForEachRow(sheet, sheetName, [&](const Json& row, int) {
        if constexpr (IsColumnList<Reader>::value) {
            out.push_back(reader.template Read<R>(row));
        } else {
            out.push_back(reader(row));
        }
    });
    return out;
}

}  // namespace base::rows
