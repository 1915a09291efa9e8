/*
 * Keeps a process-wide table from method name to the classes that registered it, and picks the
 * entry that fits a given object. Add fills it, one entry per class and name; Find and Has only
 * read it.
 */
#include "engine/NamedCalls.h"

#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/RuntimeInternal.h"

namespace engine {

namespace {

// Built on first use, so registrations running during static initialisation find it ready whatever
// their order.
std::map<std::string, std::vector<NamedCalls::Entry>, std::less<>>& Table() {
    static std::map<std::string, std::vector<NamedCalls::Entry>, std::less<>> table;
    return table;
}

}  // namespace

bool NamedCalls::Add(Entry entry) {
    auto& list = Table()[entry.method];
    for (auto& existing : list) {
        if (existing.type == entry.type) {
            existing = std::move(entry);
            return true;
        }
    }
    list.push_back(std::move(entry));
    return true;
}

bool NamedCalls::Has(std::string_view method) {
    auto it = Table().find(method);
    return it != Table().end() && !it->second.empty();
}

const NamedCalls::Entry* NamedCalls::Find(const Behaviour& target, std::string_view method) {
    auto it = Table().find(method);
    if (it == Table().end()) return nullptr;
    // The target's own class first, then any base class that registered the name.
    std::type_index type = typeid(target);
    // An exact match must win over a base class's entry, even one registered earlier.
    for (const auto& e : it->second) {
        if (e.type == type) return &e;
    }
    auto& mutableTarget = const_cast<Behaviour&>(target);
    for (const auto& e : it->second) {
        if (e.accepts(mutableTarget)) return &e;
    }
    return nullptr;
}

std::string NamedCalls::TypeName(const Behaviour& target) {
    return detail::Demangle(typeid(target).name());
}

}  // namespace engine
