// The client executable's command line: how long to run, where the data lives, and the
// development launch parameters a device's game activity would report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/LaunchParameters.h"

struct ClientOptions {
    bool headless = true;  // the default; --window turns it off
    bool window = false;    // an SDL2 window played with the mouse
    std::string screenshotDir;  // a PNG of every screen goes here (empty: none)
    bool debugDraw = false;     // sprite and texture names written on their boxes
    bool help = false;
    std::optional<double> seconds;  // stop after this much real time
    std::optional<int64_t> frames;  // stop after this many frames
    std::string dataDir;            // empty: the default persistent folder
    // The Local server type with its meta server at this base address ("http://127.0.0.1:N/");
    // empty: the build's own server type and addresses.
    std::string localServers;
    std::string script;  // a built-in input script (HeadlessScript); the run ends at its goal
    bool strict = false;  // an error logged during the run makes it exit non-zero
    engine::LaunchParameters launch;

    // Parses argv. Each malformed or unknown option adds one line to `problems` (and keeps its
    // default); a command line with problems is not run (see Exit).
    static ClientOptions Parse(const std::vector<std::string>& args, std::vector<std::string>& problems);
    static std::string HelpText();
    // The exit code of a command line that cannot be run.
    static constexpr int kUsageExitCode = 2;
    // The text written to standard error for such a command line: each problem, then the usage.
    static std::string UsageError(const std::vector<std::string>& problems);
};
