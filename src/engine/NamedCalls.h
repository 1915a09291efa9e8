// Calls by method name: the engine's Invoke, InvokeRepeating, SendMessage and
// StartCoroutine(name), and animation events, reach methods through this table and
// no other reflection. Each class registers the methods that are called by name in
// its own source file:
//
//   TOV_REGISTER_CALL(UIHud_Lobby, RefreshTime);      // void RefreshTime()
//   TOV_REGISTER_CALL(UIHud_Lobby, OnBridgeMessage);  // void OnBridgeMessage(std::string)
//   TOV_REGISTER_CALL(UIHud_Lobby, Blink);            // Routine Blink(): started as a routine
//
// A method takes no parameter or one bool, int32_t, float or std::string (by value
// or const reference) and returns void or Routine. A registration in a source file
// that nothing else in the program uses is dropped by the linker, so register next
// to the class's own code. A name the table does not know logs one error line and
// does nothing else.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <variant>

#include "engine/Routine.h"

namespace engine {

class Behaviour;

// The one optional argument of a call by name.
using CallArg = std::variant<std::monostate, bool, int32_t, float, std::string>;

class NamedCalls {
public:
    struct Entry {
        std::string method;
        std::type_index type = typeid(void);    // the registering class
        bool (*accepts)(Behaviour&) = nullptr;  // is the target one of that class
        size_t argIndex = 0;                    // CallArg alternative the method takes; 0: none
        bool returnsRoutine = false;
        std::function<void(Behaviour&, const CallArg&)> call;        // when it returns void
        std::function<Routine(Behaviour&, const CallArg&)> routine;  // when it returns Routine
    };

    template <class Target, class C, class R, class... A>
    static bool Register(std::string_view method, R (C::*fn)(A...)) {
        return Add(MakeEntry<Target, C, R, A...>(method, fn));
    }
    template <class Target, class C, class R, class... A>
    static bool Register(std::string_view method, R (C::*fn)(A...) const) {
        return Add(MakeEntry<Target, C, R, A...>(method, fn));
    }

    // The entry for method on target's class (or a base class of it), or nullptr.
    static const Entry* Find(const Behaviour& target, std::string_view method);
    // Whether some class registered the method.
    static bool Has(std::string_view method);

    // The class name of a behaviour as logs show it.
    static std::string TypeName(const Behaviour& target);

private:
    static bool Add(Entry entry);

    template <class T>
    static constexpr size_t ArgIndexOf() {
        using D = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<D, bool>)
            return 1;
        else if constexpr (std::is_same_v<D, int32_t>)
            return 2;
        else if constexpr (std::is_same_v<D, float>)
            return 3;
        else if constexpr (std::is_same_v<D, std::string>)
            return 4;
        else
            static_assert(sizeof(T) == 0,
                          "a method called by name takes bool, int32_t, float or std::string");
    }

    template <class Target, class C, class R, class... A, class Fn>
    static Entry MakeEntry(std::string_view method, Fn fn) {
        static_assert(std::is_base_of_v<C, Target>, "the method must belong to the class");
        static_assert(std::is_base_of_v<Behaviour, Target>, "calls by name reach behaviours");
        static_assert(sizeof...(A) <= 1, "a method called by name takes at most one parameter");
        static_assert(std::is_void_v<R> || std::is_same_v<R, Routine>, "it returns void or Routine");
        Entry e;
        e.method = std::string(method);
        e.type = typeid(Target);
        e.accepts = [](Behaviour& b) { return dynamic_cast<Target*>(&b) != nullptr; };
        e.returnsRoutine = std::is_same_v<R, Routine>;
        auto invoke = [fn](Behaviour& b, const CallArg& arg) -> R {
            auto& self = static_cast<Target&>(b);
            if constexpr (sizeof...(A) == 0) {
                (void)arg;
                return (self.*fn)();
            } else {
                using P = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
                return (self.*fn)(std::get<P>(arg));
            }
        };
        if constexpr (sizeof...(A) == 1) e.argIndex = ArgIndexOf<A...>();
        if constexpr (std::is_void_v<R>)
            e.call = invoke;
        else
            e.routine = invoke;
        return e;
    }
};

}  // namespace engine

#define TOV_NAMED_CALL_CONCAT2(a, b) a##b
#define TOV_NAMED_CALL_CONCAT(a, b) TOV_NAMED_CALL_CONCAT2(a, b)
// Registers Class::Method for calls by name; write at namespace scope in Class's source file.
#define TOV_REGISTER_CALL(Class, Method)                                                   \
    [[maybe_unused]] static const bool TOV_NAMED_CALL_CONCAT(tovNamedCall_, __COUNTER__) = \
        ::engine::NamedCalls::Register<Class>(#Method, &Class::Method)
