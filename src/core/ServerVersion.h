// The server data version, kept with the option set that replaces it at start with a stored or
// launch-supplied version when that is not empty; the server requests read it as
// NetUtil::ServerVersion. Main thread only.
#pragma once

#include <string>

struct ServerVersionSetting {
    // The version every run starts with.
    static constexpr const char* Default = "0.5.0";
    static inline std::string value = Default;
};
