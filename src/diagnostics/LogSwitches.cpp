/*
 * Keeps one process-wide atomic pointer to the published switches, and each query loads it again
 * before reading the flag.
 */
#include "diagnostics/LogSwitches.h"

namespace {
std::atomic<const LogSwitches*> s_published{nullptr};
}  // namespace

void LogSwitches::Publish(const LogSwitches* switches) {
    s_published.store(switches, std::memory_order_release);
}

void LogSwitches::Withdraw(const LogSwitches* switches) {
    // On a mismatch the exchange writes the current pointer into switches, a local copy here, and
    // leaves the publication alone.
    s_published.compare_exchange_strong(switches, nullptr, std::memory_order_acq_rel);
}

bool LogSwitches::DebugLog() {
    const LogSwitches* switches = s_published.load(std::memory_order_acquire);
    return switches != nullptr && switches->debugLog.load(std::memory_order_relaxed);
}

bool LogSwitches::IsDebug() {
    const LogSwitches* switches = s_published.load(std::memory_order_acquire);
    return switches != nullptr && switches->isDebug.load(std::memory_order_relaxed);
}
