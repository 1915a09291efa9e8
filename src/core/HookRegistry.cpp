// The registry of hook structs (HookRegistry.h): filled by the structs' own registrations before
// main, read on the main thread.
#include "core/HookRegistry.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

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
    const std::vector<std::string> unset = Unset();
    if (unset.empty()) return;
    std::string line = "hooks still unset at start-up (" + std::to_string(unset.size()) + "):";
    for (const std::string& name : unset) line += " " + name;
    engine::EngineLog::Write(engine::LogType::Log, line);
}
