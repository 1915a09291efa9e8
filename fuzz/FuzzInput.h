// What the fuzz targets share: quiet logs and the "name, new line, text" form of inputs that
// choose a receiver by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "base/BaseLog.h"

namespace fuzz {

inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The text before the first line break, and the rest.
inline std::pair<std::string_view, std::string_view> NameAndText(std::string_view input) {
    const size_t end = input.find('\n');
    if (end == std::string_view::npos) return {input, {}};
    return {input.substr(0, end), input.substr(end + 1)};
}

// Log lines of the base library are dropped (they would be most of the time spent). Once per
// process.
inline void QuietLogs() {
    static const bool once = [] {
        base::SetLogSink([](int, std::string_view) {});
        return true;
    }();
    (void)once;
}

}  // namespace fuzz
