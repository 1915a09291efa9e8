// Callback lists of the widgets (a button's onClick, a toggle's onChange, a tween's
// onFinished, ...). An entry is either a function, optionally guarded by an object (the
// entry is skipped once that object is destroyed), or a method of a behaviour called by
// name through NamedCalls (templates bind buttons by handler name, as authored content
// does), or a method of an owner given by pointer (guarded by that owner, the usual binding of
// a screen's button to its handler: onClick.push_back({screen, &UIScreen::OnOk})). Executing a list is safe
// against the list's owner, the targets or the list itself being destroyed or changed by a callback: it runs
// a snapshot and checks the owner after each callback.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {

class EventDelegate {
public:
    using Callback = std::function<void()>;

    EventDelegate() = default;
    EventDelegate(Callback callback, bool oneShot = false);
    // Any callable taking nothing, so lists take lambdas directly: onClick.push_back([&] {...}).
    template <class F>
    requires(std::is_invocable_v<F&>&& std::is_convertible_v<F, Callback> &&
             !std::is_same_v<std::decay_t<F>, EventDelegate> && !std::is_same_v<std::decay_t<F>, Callback>)
        EventDelegate(F&& f)
        : EventDelegate(Callback(std::forward<F>(f)), false) {}
    // Runs callback only while guard lives.
    EventDelegate(Object* guard, Callback callback, bool oneShot = false);
    // Calls owner's method (its own or a base class's) while owner lives.
    template <class T, class C>
    requires(std::is_base_of_v<Object, T>&& std::is_base_of_v<C, T>)
        EventDelegate(T* owner, void (C::*method)(), bool oneShot = false)
        : EventDelegate(owner, Callback([owner, method] { (owner->*method)(); }), oneShot) {}
    // Calls target's method registered by name (a routine method is started).
    EventDelegate(Behaviour* target, std::string methodName, bool oneShot = false);

    // Removed from its list after it has run once.
    bool oneShot = false;

    // A function, or a live target with a method name.
    bool isValid() const;
    Behaviour* target() const { return target_.get(); }
    const std::string& methodName() const { return methodName_; }
    int64_t id() const { return id_; }

    // Runs it; false when it could not run (no function, guard or target gone, unknown method).
    bool Execute() const;

    // ---- list operations ----------------------------------------------------------------
    using List = std::vector<EventDelegate>;
    // Runs every entry of a snapshot of the list in order, then drops the one-shot entries
    // that ran. When owner (the object holding the list) is given and a callback destroys
    // it, the remaining entries of the snapshot still run but the list is not touched again.
    static void Execute(List& list, const Object* owner = nullptr);
    // Answers the new entry's id (for Remove).
    static int64_t Add(List& list, EventDelegate entry);
    static int64_t Add(List& list, Callback callback, bool oneShot = false);
    // Replaces the whole list by one entry.
    static int64_t Set(List& list, EventDelegate entry);
    static bool Remove(List& list, int64_t id);
    // Removes the entries calling that method of that target.
    static bool Remove(List& list, const Behaviour* target, std::string_view methodName);
    static bool IsValid(const List& list);

private:
    Callback callback_;
    Ref<Object> guard_;
    bool guarded_ = false;
    Ref<Behaviour> target_;
    std::string methodName_;
    int64_t id_ = 0;
};

using EventList = EventDelegate::List;

}  // namespace engine::ui
