// The client executable's command line: how long to run, where the data lives, and the
// development launch parameters a device's game activity would report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/LaunchParameters.h"

struct ClientOptions {
    bool headless = true;  // the only mode for now
    bool help = false;
    std::optional<double> seconds;  // stop after this much real time
    std::optional<int64_t> frames;  // stop after this many frames
    std::string dataDir;            // empty: the default persistent folder
    // The Local server type with its meta server at this base address ("http://127.0.0.1:N/");
    // empty: the build's own server type and addresses.
    std::string localServers;
    std::string script;  // a built-in input script (HeadlessScript); the run ends at its goal
    engine::LaunchParameters launch;

    // Parses argv. Malformed or unknown options are reported in `problems` and
    // leave their defaults; parsing never fails as a whole.
    static ClientOptions Parse(const std::vector<std::string>& args, std::vector<std::string>& problems);
    static std::string HelpText();
};
