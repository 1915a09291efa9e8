// The deployment settings of the development tools: the log server's address and login,
// and how widely the development console listens. No real value is built in: a developer's
// build takes them from the environment (read once, on first use) or a caller sets them.
//
//   TOV_LOG_FTP_HOST      the log server, "ftp://host:port" without a trailing "/"
//   TOV_LOG_FTP_USER      its user name
//   TOV_LOG_FTP_PASSWORD  its password (never logged)
//   TOV_CONSOLE_LISTEN_ALL=1  the console listens on every address (then every request
//                         must carry the console's per-run token)
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

struct DiagnosticsSettings {
    std::string logServerHost;
    std::string logServerUser;
    std::string logServerPassword;

    bool consoleListenAll = false;
    // The first port the console tries, then the next ones.
    int32_t consolePortCandidate = 55055;

    static DiagnosticsSettings& Get();
    // Back to the values of the environment.
    static void ResetForTests();
};
