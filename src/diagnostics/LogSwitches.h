// LogSwitches: the two switches the log facade (Debug) reads from any thread. The option
// component (TovGameOption) carries them and publishes itself while it is the instance; with
// nothing published both read false, so the log facade needs nothing above it.
#pragma once

#include <atomic>

class LogSwitches {
public:
    std::atomic<bool> isDebug{false};   // development console, build record, context warnings
    std::atomic<bool> debugLog{false};  // every gated log line

    static void Publish(const LogSwitches* switches);
    // Withdraws them only when they are the published ones.
    static void Withdraw(const LogSwitches* switches);
    static bool DebugLog();
    static bool IsDebug();
};
