// The development launch parameters a device's game activity reports when the game
// was opened through a development launch link. Here they come from the executable's
// command line; `present` is false when none was given, as on a normal launch.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct LaunchParameters {
    bool present = false;
    int32_t serverType = 0;     // --server-type N
    int32_t debugLog = 0;       // --debug-log (1 when given)
    int32_t shell = 0;          // --console (1 when given)
    std::string userId;         // --user-id ID
    std::string dataVersion;    // --data-version V

    static LaunchParameters& Current();
};

}  // namespace engine
