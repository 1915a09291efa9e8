// Every hook struct of the client: the function objects through which a subsystem reaches one
// above it or one not built yet (docs/architecture/code.md, "Seams"). Each struct registers itself in
// the source file that defines its accessor:
//
//   TOV_HOOK_STRUCT("FormationLinks", FormationLinks::Get(), gameStart, sendStart);
//
// The registry lets tests put every hook back to unset between tests in one call, and a debug
// run name, once at start-up, each hook nobody set. A struct that loses its last hook drops its
// registration.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace HookRegistry {

struct Entry {
    const char* name;
    void (*reset)();
    void (*unset)(std::vector<std::string>& out);
};
// False (and an error line at the first use) for a name registered twice.
bool Register(const Entry& entry);

// Every hook of every struct back to unset (tests).
void ResetAll();
// "Owner::Struct.member" of every hook that is not set, by struct name.
std::vector<std::string> Unset();
size_t StructCount();
// One log line naming the unset hooks that a later step sets (those the join table names run
// their direct default); nothing when there are none.
void LogUnset();
// A yes-or-no hook's answer: no while it is unset.
inline bool Ask(const std::function<bool()>& hook) {
    return hook ? hook() : false;
}

}  // namespace HookRegistry

// One macro call per member, for up to 256 members.
#define TOV_HOOKS_PARENS ()
#define TOV_HOOKS_EXPAND(...) TOV_HOOKS_EXPAND4(TOV_HOOKS_EXPAND4(TOV_HOOKS_EXPAND4(TOV_HOOKS_EXPAND4(__VA_ARGS__))))
#define TOV_HOOKS_EXPAND4(...) TOV_HOOKS_EXPAND3(TOV_HOOKS_EXPAND3(TOV_HOOKS_EXPAND3(TOV_HOOKS_EXPAND3(__VA_ARGS__))))
#define TOV_HOOKS_EXPAND3(...) TOV_HOOKS_EXPAND2(TOV_HOOKS_EXPAND2(TOV_HOOKS_EXPAND2(TOV_HOOKS_EXPAND2(__VA_ARGS__))))
#define TOV_HOOKS_EXPAND2(...) TOV_HOOKS_EXPAND1(TOV_HOOKS_EXPAND1(TOV_HOOKS_EXPAND1(TOV_HOOKS_EXPAND1(__VA_ARGS__))))
#define TOV_HOOKS_EXPAND1(...) __VA_ARGS__
#define TOV_HOOKS_FOR_EACH(macro, ...) __VA_OPT__(TOV_HOOKS_EXPAND(TOV_HOOKS_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define TOV_HOOKS_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(TOV_HOOKS_FOR_EACH_AGAIN TOV_HOOKS_PARENS(macro, __VA_ARGS__))
#define TOV_HOOKS_FOR_EACH_AGAIN() TOV_HOOKS_FOR_EACH_STEP
#define TOV_HOOKS_CHECK(member) \
    if (!h.member) out.push_back(std::string(kName) + "." #member);
#define TOV_HOOKS_CONCAT2(a, b) a##b
#define TOV_HOOKS_CONCAT(a, b) TOV_HOOKS_CONCAT2(a, b)

// Registers a hook struct reached through `access` (an expression giving the struct) with the
// names of its function-object members; write at namespace scope in the accessor's source file.
#define TOV_HOOK_STRUCT(name, access, ...)                                                          \
    [[maybe_unused]] static const bool TOV_HOOKS_CONCAT(tovHookStruct_, __COUNTER__) =             \
        ::HookRegistry::Register({name, [] { access = {}; }, [](std::vector<std::string>& out) {   \
                                      constexpr const char* kName = name;                          \
                                      const auto& h = access;                                      \
                                      TOV_HOOKS_FOR_EACH(TOV_HOOKS_CHECK, __VA_ARGS__)             \
                                  }})
