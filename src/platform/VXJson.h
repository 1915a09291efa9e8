#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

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
};
