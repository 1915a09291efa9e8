// The registry of hook structs (HookRegistry.h): filled by the structs' own registrations before
// main, read on the main thread.
#include "core/HookRegistry.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/WaitingJoins.h"
#include "engine/Log.h"

namespace {

struct Registry {
    std::map<std::string, HookRegistry::Entry> entries;
    std::vector<std::string> twice;
};

Registry& Get() {
    static Registry registry;
    return registry;
}

void ReportTwice() {
    Registry& r = Get();
    for (const std::string& name : r.twice)
        engine::EngineLog::Write(engine::LogType::Error, "HookRegistry: " + name + " is registered twice");
    r.twice.clear();
}

}  // namespace

bool HookRegistry::Register(const Entry& entry) {
    // Before main the log may not be up yet: a second registration is reported at the first use.
    if (!Get().entries.emplace(entry.name, entry).second) {
        Get().twice.emplace_back(entry.name);
        return false;
    }
    return true;
}

void HookRegistry::ResetAll() {
    ReportTwice();
    for (const auto& [name, entry] : Get().entries) entry.reset();
}

std::vector<std::string> HookRegistry::Unset() {
    ReportTwice();
    std::vector<std::string> out;
    for (const auto& [name, entry] : Get().entries) entry.unset(out);
    return out;
}

size_t HookRegistry::StructCount() {
    return Get().entries.size();
}

void HookRegistry::LogUnset() {
    // The hooks the join table names run their direct default (WaitingJoinsSummary says so); the
    // others are set by a later step, when their screen opens or the login starts.
    std::vector<std::string> later;
    for (const std::string& name : Unset()) {
        const auto joins = WaitingJoins();
        if (std::none_of(joins.begin(), joins.end(), [&](const WaitingJoin& j) { return j.name == name; }))
            later.push_back(name);
    }
    if (later.empty()) return;
    std::string line = "hooks set later, when their screen opens or the login starts (" + std::to_string(later.size()) + "):";
    for (const std::string& name : later) line += " " + name;
    engine::EngineLog::Write(engine::LogType::Log, line);
}
