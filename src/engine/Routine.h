// Timed routines as C++20 coroutines. A function returning engine::Routine is a
// routine; it runs when started on a Behaviour (Behaviour::StartCoroutine), up to
// its first co_await at once, and then resumes from the frame loop:
//
//   engine::Routine Door::Open(float seconds) {
//       co_await engine::WaitForSeconds{seconds};
//       co_await engine::NextFrame{};
//       co_await Slide();               // runs Slide and waits for it to end
//   }
//   StartCoroutine(Open(0.5f));
//
// Parameters are taken by value: a reference parameter dangles once the routine
// first suspends. For the same reason never start a routine from a capturing
// lambda that is a temporary; its captures die with the lambda, not the routine.
// g++ 12 destroys some temporaries of a co_await expression twice: write no
// temporary that owns something (a capturing lambda, a string) inside co_await;
// name it on the line before (see WaitUntil).
// A member-function routine keeps `this`, which is safe because the routine stops
// (and its frame is freed without resuming) when its Behaviour is destroyed or its
// object is deactivated.
//
// An exception leaving a routine ends it; the frame loop logs it with its type.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
struct RoutineTask;
// Shared by a running task and every Coroutine handle to it.
struct RoutineState {
    bool done = false;            // finished or stopped
    RoutineTask* task = nullptr;  // null once done
};
enum class WaitKind : uint8_t {
    None,
    NextFrame,
    Seconds,
    Realtime,
    Until,
    While,
    EndOfFrame,
    FixedUpdate,
    Routine,
    Ready
};
void AwaitFrame(RoutineTask* task, std::coroutine_handle<> h, WaitKind kind);
void AwaitTime(RoutineTask* task, std::coroutine_handle<> h, WaitKind kind, double seconds);
void AwaitCondition(RoutineTask* task, std::coroutine_handle<> h, std::function<bool()> predicate,
                    bool resumeWhen);
void AwaitRoutine(RoutineTask* task, std::coroutine_handle<> h, std::shared_ptr<RoutineState> awaited);
}  // namespace detail

// The return type of a routine. Owns the coroutine frame until it is started.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineTask* task = nullptr;  // the task running this routine (or its awaiting parent's)
        std::coroutine_handle<> parent;       // the routine awaiting this one, when nested
        std::exception_ptr error;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                std::coroutine_handle<> p = h.promise().parent;
                return p ? p : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }

    // `co_await std::move(r)` (or `co_await Other()`) runs r inside this routine and
    // continues when it ends; an exception in r comes out of the co_await.
    struct NestedAwaiter;
    NestedAwaiter operator co_await() && noexcept;

    // For the scheduler.
    Handle handle() const { return handle_; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct Routine::NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        promise_type& p = child.handle_.promise();
        p.task = parent.promise().task;
        p.parent = parent;
        return child.handle_;
    }
    void await_resume() {
        if (child.handle_ && child.handle_.promise().error)
            std::rethrow_exception(child.handle_.promise().error);
    }
};

inline Routine::NestedAwaiter Routine::operator co_await() && noexcept {
    return NestedAwaiter{std::move(*this)};
}

// A started routine, as StartCoroutine answers it. Empty (false) when the start
// was refused. `co_await handle` waits until that routine has ended or was stopped.
class Coroutine {
public:
    Coroutine() = default;
    explicit operator bool() const { return state_ != nullptr; }
    // True once the routine has ended or was stopped (and for an empty handle).
    bool done() const { return !state_ || state_->done; }

    bool await_ready() const noexcept { return done(); }
    void await_suspend(Routine::Handle h) const { detail::AwaitRoutine(h.promise().task, h, state_); }
    void await_resume() const noexcept {}

    friend bool operator==(const Coroutine& a, const Coroutine& b) { return a.state_ == b.state_; }

    // For the scheduler.
    explicit Coroutine(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    const std::shared_ptr<detail::RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<detail::RoutineState> state_;
};

// Resumes on the next frame, after Update (a null yield).
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::AwaitFrame(h.promise().task, h, detail::WaitKind::NextFrame);
    }
    void await_resume() const noexcept {}
};

// Resumes on the first frame at which `seconds` of scaled time have passed; never
// while the time scale is 0. At least one frame later.
struct WaitForSeconds {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::AwaitTime(h.promise().task, h, detail::WaitKind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

// As WaitForSeconds, in real time: the time scale does not matter.
struct WaitForSecondsRealtime {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::AwaitTime(h.promise().task, h, detail::WaitKind::Realtime, seconds);
    }
    void await_resume() const noexcept {}
};

namespace detail {
// The predicate of a condition wait, kept off the awaitable. g++ 12 destroys some
// temporaries of a co_await expression twice; an awaitable with a trivial destructor
// survives that, so the predicate lives on the heap from the awaitable's construction
// until it is handed to the scheduler (or the wait turns out not to be needed).
class PendingPredicate {
public:
    explicit PendingPredicate(std::function<bool()> predicate)
        : predicate_(new std::function<bool()>(std::move(predicate))) {}
    bool Holds() const { return predicate_ && *predicate_ && (*predicate_)(); }
    std::function<bool()> Take() {
        std::function<bool()> out;
        if (predicate_) out = std::move(*predicate_);
        Drop();
        return out;
    }
    void Drop() noexcept {
        delete predicate_;
        predicate_ = nullptr;
    }

private:
    std::function<bool()>* predicate_;
};
}  // namespace detail

// Goes on at once when the predicate already holds; otherwise checks it once per
// frame after Update and resumes on the first frame it holds.
//
// g++ 12 also destroys a lambda temporary written inside the co_await expression twice,
// so a predicate that captures anything with a destructor (a shared_ptr, a string)
// must be named first:
//   auto loaded = [op] { return op->isDone(); };
//   co_await engine::WaitUntil{loaded};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate) : pending(std::move(predicate)) {}
    bool await_ready() { return pending.Holds(); }
    void await_suspend(Routine::Handle h) {
        detail::AwaitCondition(h.promise().task, h, pending.Take(), true);
    }
    void await_resume() noexcept { pending.Drop(); }
    detail::PendingPredicate pending;
};
static_assert(std::is_trivially_destructible_v<WaitUntil>);

// As WaitUntil, waiting while the predicate holds.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> predicate) : pending(std::move(predicate)) {}
    bool await_ready() { return !pending.Holds(); }
    void await_suspend(Routine::Handle h) {
        detail::AwaitCondition(h.promise().task, h, pending.Take(), false);
    }
    void await_resume() noexcept { pending.Drop(); }
    detail::PendingPredicate pending;
};
static_assert(std::is_trivially_destructible_v<WaitWhile>);

// Resumes at the end of this frame, after LateUpdate (of the next frame when
// awaited from the end of a frame).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::AwaitFrame(h.promise().task, h, detail::WaitKind::EndOfFrame);
    }
    void await_resume() const noexcept {}
};

// Resumes after the next fixed step's FixedUpdate.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::AwaitFrame(h.promise().task, h, detail::WaitKind::FixedUpdate);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
