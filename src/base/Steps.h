// A lazy sequence written as a C++20 coroutine: nothing runs until Next() is called, and each
// Next() runs the body up to its next co_yield (or its end). Used for work done a slice per frame:
// any routine can step it once a frame.
//
//   base::Steps<int> Count(int n) { for (int i = 0; i < n; ++i) co_yield i; }
//   for (auto s = Count(3); s.Next();) Use(s.Current());
//
// Yield named values (g++ 12 destroys some temporaries of a suspension twice). An exception
// leaving the body comes out of the Next() that ran it.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace base {

template <class T>
class [[nodiscard]] Steps {
public:
    struct promise_type {
        std::optional<T> current;
        std::exception_ptr error;

        Steps get_return_object() noexcept { return Steps(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(const T& value) {
            current = value;
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Steps() = default;
    Steps(Steps&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Steps& operator=(Steps&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Steps(const Steps&) = delete;
    Steps& operator=(const Steps&) = delete;
    ~Steps() {
        if (handle_) handle_.destroy();
    }

    // Runs to the next item; false once the sequence has ended.
    bool Next() {
        if (!handle_ || handle_.done()) return false;
        handle_.promise().current.reset();
        handle_.resume();
        if (handle_.promise().error) std::rethrow_exception(std::exchange(handle_.promise().error, {}));
        return !handle_.done();
    }
    // The item the last successful Next() yielded.
    const T& Current() const { return *handle_.promise().current; }
    bool Done() const { return !handle_ || handle_.done(); }

private:
    explicit Steps(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace base
