#include "diagnostics/DiagnosticsSettings.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

DiagnosticsSettings FromEnvironment() {
    DiagnosticsSettings s;
    s.logServerHost = Env("TOV_LOG_FTP_HOST");
    while (!s.logServerHost.empty() && s.logServerHost.back() == '/') s.logServerHost.pop_back();
    s.logServerUser = Env("TOV_LOG_FTP_USER");
    s.logServerPassword = Env("TOV_LOG_FTP_PASSWORD");
    s.consoleListenAll = Env("TOV_CONSOLE_LISTEN_ALL") == "1";
    return s;
}

std::optional<DiagnosticsSettings>& SettingsSlot() {
    static std::optional<DiagnosticsSettings> settings;
    return settings;
}

}  // namespace

DiagnosticsSettings& DiagnosticsSettings::Get() {
    std::optional<DiagnosticsSettings>& slot = SettingsSlot();
    if (!slot) slot = FromEnvironment();
    return *slot;
}

void DiagnosticsSettings::ResetForTests() {
    SettingsSlot() = FromEnvironment();
}
