// SSDataBase<T>: the generic base of every table database (T is the database class itself,
// `class ConfigDataBase : public SSDataBase<ConfigDataBase>`), and TableCell, the common rules
// by which a database reads the cells of its table file.
//
// A database is one lazily created instance reached as T::I(). Its store, dataTable, holds
// each sheet as one list of row records under the row type's name, or under the row type's
// name, "_" and a sub-key. A row type names itself with a `static constexpr std::string_view
// TypeName`; reference row types (shared with their readers) are stored as
// std::shared_ptr<Row> elements and take the name of Row.
//
// Loading: a database's InitDataTable builds a fresh set of sheets and installs it with
// ReplaceDataTable at its very end. A cell that cannot be read throws TableLoadError out of
// InitDataTable and nothing of that load reaches the store: the database keeps what it held,
// so a damaged file never leaves half a table behind (the pipeline then offers the download
// again). Lists handed out earlier keep their rows after a reload.
//
// Lookups follow the game's contract: a sheet never stored reads as a new empty list and a
// size of 0, while the condition lookups raise KeyNotFoundError to their caller, as the game's
// dictionary access does. The caller's frame boundary logs such an error.
//
// Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/EnumNames.h"
#include "base/RowReader.h"
#include "base/SocketJSONObject.h"

// ---- errors -------------------------------------------------------------------------------------

// A sheet that was never stored, read by a lookup that needs it.
class KeyNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};
// A stored list read as a list of another row type, or an absent stored list read for its rows.
class InvalidCastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
// InsertDataTableFromKey with a key already present.
class DuplicateKeyError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
// A table file whose cell, row or sheet cannot be read; the message names where. The row
// reader's error, so the databases and the battle rules fail their loads the same way.
using TableLoadError = base::rows::CellError;

// ---- row type names -------------------------------------------------------------------------------

template <class Row>
struct RowTypeName {
    static constexpr std::string_view value = Row::TypeName;
};
template <class Row>
struct RowTypeName<std::shared_ptr<Row>> {
    static constexpr std::string_view value = Row::TypeName;
};

// ---- the store ------------------------------------------------------------------------------------

// Sheets keyed by text; each value a List of one row type (its iteration order never shows).
class SSDataSheets {
public:
    template <class Row>
    using List = std::shared_ptr<std::vector<Row>>;

    template <class Row>
    static std::string KeyOf() {
        return std::string(RowTypeName<Row>::value);
    }
    template <class Row>
    static std::string KeyOf(std::string_view addKey) {
        return std::string(RowTypeName<Row>::value) + "_" + std::string(addKey);
    }

    bool Contains(const std::string& key) const { return sheets_.count(key) != 0; }
    size_t size() const { return sheets_.size(); }
    void Clear() { sheets_.clear(); }

    // Stores list under key; DuplicateKeyError when the key is taken (the old list stays).
    template <class Row>
    void Add(const std::string& key, List<Row> list) {
        if (!sheets_.emplace(key, std::any(std::move(list))).second)
            throw DuplicateKeyError("An item with the same key has already been added. Key: " + key);
    }
    template <class Row>
    void Add(List<Row> list) {
        Add<Row>(KeyOf<Row>(), std::move(list));
    }

    // The stored list (null when a null list was stored); nullopt when the key is absent.
    // InvalidCastError when the stored list holds another row type.
    template <class Row>
    std::optional<List<Row>> Find(const std::string& key) const {
        auto it = sheets_.find(key);
        if (it == sheets_.end()) return std::nullopt;
        const auto* list = std::any_cast<List<Row>>(&it->second);
        if (!list)
            throw InvalidCastError("Unable to cast the sheet " + key + " to a list of " +
                                   std::string(RowTypeName<Row>::value));
        return *list;
    }

    // The first row of a list that pred accepts; none for a null list or no such row.
    template <class Row, class Pred>
    static std::optional<Row> First(const List<Row>& list, Pred pred) {
        if (!list) return std::nullopt;
        for (const Row& row : *list)
            if (pred(row)) return row;
        return std::nullopt;
    }
    // Every row of a list that pred accepts, in its order; none for a null list.
    template <class Row, class Pred>
    static std::vector<Row> All(const List<Row>& list, Pred pred) {
        std::vector<Row> out;
        if (!list) return out;
        for (const Row& row : *list)
            if (pred(row)) out.push_back(row);
        return out;
    }

private:
    std::unordered_map<std::string, std::any> sheets_;
};

// ---- the base ---------------------------------------------------------------------------------------

template <class T>
class SSDataBase {
public:
    template <class Row>
    using List = SSDataSheets::List<Row>;

    virtual ~SSDataBase() = default;
    SSDataBase(const SSDataBase&) = delete;
    SSDataBase& operator=(const SSDataBase&) = delete;

    // The instance, created with an empty store on first use.
    static T& I() {
        if (!i) i.reset(new T());
        return *i;
    }
    static bool HasInstance() { return i != nullptr; }
    // Drops the instance, so the next I() makes a fresh one. Tests only.
    static void ResetInstanceForTests() { i.reset(); }

    // At quit: empties and drops the store; the instance stays. Lookups then answer empty
    // lists and sizes of 0.
    virtual void Delete() {
        if (dataTable) dataTable->Clear();
        dataTable.reset();
    }
    virtual void InitDataTable(const SocketJSONObject::Ptr& jData) { (void)jData; }
    virtual void InitUpdateDataTable(const SocketJSONObject::Ptr& jData) { (void)jData; }

    // The stored list itself (null when a null list was stored), or a new empty list, not stored.
    template <class Row>
    List<Row> GetDataList() const {
        return ListOrEmpty<Row>(SSDataSheets::KeyOf<Row>());
    }
    template <class Row>
    List<Row> GetDataListFromKey(std::string_view addKey) const {
        return ListOrEmpty<Row>(SSDataSheets::KeyOf<Row>(addKey));
    }
    // Adds obj under Row's name, "_" and addKey; DuplicateKeyError when that key is present.
    template <class Row>
    void InsertDataTableFromKey(List<Row> obj, std::string_view addKey) {
        if (!dataTable) dataTable.emplace();
        dataTable->Add<Row>(SSDataSheets::KeyOf<Row>(addKey), std::move(obj));
    }
    template <class Row>
    int32_t GetAllDataListSize() const {
        if (!dataTable) return 0;
        auto found = dataTable->Find<Row>(SSDataSheets::KeyOf<Row>());
        if (!found) return 0;
        return static_cast<int32_t>(Rows<Row>(*found).size());
    }
    // The first row, in list order, that satisfies condition; else Row{} (all fields zero,
    // false or absent; nothing for a reference row type).
    template <class Row, class Pred>
    Row GetDataByCondition(Pred condition) const {
        for (const Row& row : Rows<Row>(Required<Row>()))
            if (condition(row)) return row;
        return Row{};
    }
    // A new list of every row that satisfies match, in list order.
    template <class Row, class Pred>
    List<Row> GetAllDataByCondition(Pred match) const {
        auto out = std::make_shared<std::vector<Row>>();
        for (const Row& row : Rows<Row>(Required<Row>()))
            if (match(row)) out->push_back(row);
        return out;
    }

protected:
    SSDataBase() : dataTable(std::in_place) {}

    // Installs a load's sheets in place of every sheet held (the end of InitDataTable).
    void ReplaceDataTable(SSDataSheets sheets) { dataTable = std::move(sheets); }

    // Absent after Delete.
    std::optional<SSDataSheets> dataTable;

private:
    template <class Row>
    List<Row> ListOrEmpty(const std::string& key) const {
        if (dataTable) {
            auto found = dataTable->Find<Row>(key);
            if (found) return *found;
        }
        return std::make_shared<std::vector<Row>>();
    }
    template <class Row>
    List<Row> Required() const {
        std::string key = SSDataSheets::KeyOf<Row>();
        std::optional<List<Row>> found = dataTable ? dataTable->Find<Row>(key) : std::nullopt;
        if (!found) throw KeyNotFoundError("The given key '" + key + "' was not present in the dictionary.");
        return *found;
    }
    template <class Row>
    static const std::vector<Row>& Rows(const List<Row>& list) {
        if (!list) throw InvalidCastError("The sheet " + SSDataSheets::KeyOf<Row>() + " holds no list");
        return *list;
    }

    static inline std::unique_ptr<T> i;
};

// ---- reading cells ---------------------------------------------------------------------------------

// The cell rules every database follows. Each throws TableLoadError naming the column when the
// cell cannot be read; ForEachRow adds the sheet and row to the message.
struct TableCell {
    using Ptr = SocketJSONObject::Ptr;

    // The sheet's array member of the document, or null when the document lacks it.
    static Ptr Sheet(const Ptr& doc, std::string_view name);
    // Calls read(row, index) for each row by position; a failure names sheetName and the row.
    template <class F>
    static void ForEachRow(const Ptr& sheet, std::string_view sheetName, F&& read) {
        if (!sheet) return;
        if (!sheet->isContainer())
            throw TableLoadError("sheet " + std::string(sheetName) + " is not a list of rows");
        int count = sheet->Count();
        for (int index = 0; index < count; ++index) {
            Ptr row = (*sheet)[index];
            try {
                if (!row || !row->IsObject()) throw TableLoadError("the row is not an object");
                read(*row, index);
            } catch (const TableLoadError& e) {
                throw TableLoadError("sheet " + std::string(sheetName) + ", row " + std::to_string(index) +
                                     ": " + e.what());
            }
        }
    }

    static bool Has(const SocketJSONObject& row, std::string_view column) { return row.HasField(column); }
    // The cell; TableLoadError when the column is absent.
    static const SocketJSONObject& Column(const SocketJSONObject& row, std::string_view column);

    // A JSON number whose printed text is a decimal 32-bit integer (a quoted "5" fails).
    static int32_t Int(const SocketJSONObject& row, std::string_view column);
    // The printed text read as a float, invariant culture.
    static float Float(const SocketJSONObject& row, std::string_view column);
    // The cell's text as the JSON value holds it; a number or flag cell gives its printed text
    // and null the empty text.
    static std::string Text(const SocketJSONObject& row, std::string_view column);
    // The text when the column is present, else nothing.
    static std::optional<std::string> OptionalText(const SocketJSONObject& row, std::string_view column);
    // True exactly when the cell is the integer 1; absent or anything else reads false.
    static bool Flag(const SocketJSONObject& row, std::string_view column);
    // A member name of E (or a decimal number); any other text fails.
    template <base::NamedEnum E>
    static E Enum(const SocketJSONObject& row, std::string_view column) {
        std::string text = Text(row, column);
        auto value = base::EnumParse<E>(text);
        if (!value)
            throw TableLoadError("column " + std::string(column) + ": '" + text + "' is no member of " +
                                 std::string(base::EnumTypeName<E>()));
        return *value;
    }

    // The text split at every separator, empty parts kept; nothing for the empty text.
    static std::optional<std::vector<std::string>> Split(std::string_view text, char separator = '|');
    // Text read by the integer and float rules (for the parts of a list column).
    static int32_t ParseInt(std::string_view text, std::string_view column);
    static float ParseFloat(std::string_view text, std::string_view column);
};
