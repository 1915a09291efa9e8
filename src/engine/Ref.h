// engine::Ref<T>: a weak handle to an engine object. It reads as null (false,
// get() == nullptr) once the object is destroyed, the way a destroyed object of the
// original engine compares equal to null. Game code keeps Refs to objects it does
// not own, never raw pointers. A Ref is one shared pointer to the object's life
// block: cheap to copy, safe to copy on any thread, but only dereferenced on the
// main thread.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

// What a null Ref throws when reached through; caught and logged by the frame loop.
class NullReferenceException : public std::runtime_error {
public:
    NullReferenceException() : std::runtime_error("Object reference not set to an instance of an object") {}
};

[[noreturn]] void ThrowNullReference();

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : life_(object ? object->lifeBlock() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : life_(other.lifeBlock()) {}

    // nullptr once the object is destroyed.
    T* get() const {
        Object* o = life_ ? life_->object : nullptr;
        return o ? static_cast<T*>(o) : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    // Reaching through a null Ref throws NullReferenceException, which the frame loop
    // logs, as the original engine's null dereference is.
    T* operator->() const {
        T* p = get();
        if (!p) ThrowNullReference();
        return p;
    }
    T& operator*() const { return *operator->(); }

    void reset() { life_.reset(); }

    // A Ref to the same object as another type, null when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    const std::shared_ptr<detail::ObjectLife>& lifeBlock() const { return life_; }

    // Two Refs are equal when they name the same live object or are both null.
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return static_cast<const Object*>(a.get()) == static_cast<const Object*>(b.get());
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::shared_ptr<detail::ObjectLife> life_;
};

}  // namespace engine
