// The client's hook structs as one list (HookRegistry.cpp): reset all of them between tests,
// and name the hooks still unset once a debug run has wired its start-up.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace HookRegistry {

// Every hook of every struct back to unset (tests).
void ResetAll();
// "Owner::Struct.member" of every hook that is not set, in list order.
std::vector<std::string> Unset();
size_t StructCount();
// One log line naming every unset hook; nothing when all are set.
void LogUnset();

}  // namespace HookRegistry
