#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/RowReader.h"
#include "base/SocketJSONObject.h"

// The SDK wrapper's JSON class: maps written compactly in their order, texts read into the
// generic JSON value.
class JSON {
public:
    using Value = std::variant<std::monostate, bool, int64_t, double, std::string>;
    using Map = std::vector<std::pair<std::string, Value>>;
    static std::string ToJson(const Map& obj);
    static std::string ToJson(const Map& obj, bool prettyPrint) {
        (void)prettyPrint;
        return ToJson(obj);
    }
    static SocketJSONObject::Ptr FromJson(std::string_view json);
    // The record reader into an existing record: the record's fields (its column list) are read
    // from the text's object. The record changes whole or not at all: a text that is no object,
    // or a field that does not read, leaves it as it was and answers false.
    template <class R, class... Rules>
    static bool FromJsonOverwrite(std::string_view json, R& objectToOverwrite,
                                  const base::rows::ColumnList<Rules...>& fields) {
        const SocketJSONObject::Ptr doc = FromJson(json);
        if (!doc || !doc->IsObject()) return false;
        R read = objectToOverwrite;
        try {
            fields.Read(*doc, read);
        } catch (const base::rows::CellError&) {
            return false;
        }
        objectToOverwrite = std::move(read);
        return true;
    }
};
