/*
 * Runs coroutine routines and timed calls from the frame loop. A started routine runs at once to
 * its first wait, where the awaitable records in its task which coroutine to resume and when.
 * Runtime::Tick then drives the Run methods at fixed places in the frame, each serving its own
 * kinds of wait. A routine that finishes or is stopped goes through End, which marks the shared
 * state done and wakes its awaiters.
 */
#include "engine/Routine.h"

#include "engine/LoopStamp.h"
#include "engine/RuntimeInternal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace detail {

namespace {

// Microseconds of real time since the world began, the base on which a Realtime wait's until is
// measured.
int64_t RealNow() {
    World& w = world();
    return w.clock->NowMicros() - w.time.startMicros;
}

void LogException(const std::exception_ptr& error, const RoutineTask& task) {
    try {
        // Rethrown because LogCurrentException describes the exception being handled.
        std::rethrow_exception(error);
    } catch (...) {
        LogCurrentException(task.ownerRef ? task.ownerRef->name() : std::string());
    }
}

}  // namespace

void AwaitFrame(RoutineTask* task, std::coroutine_handle<> h, WaitKind kind) {
    world().scheduler.Await(task, h, kind);
}

void AwaitTime(RoutineTask* task, std::coroutine_handle<> h, WaitKind kind, double seconds) {
    World& w = world();
    w.scheduler.Await(task, h, kind);
    int64_t base = kind == WaitKind::Seconds ? w.time.scaledTime : RealNow();
    int64_t span = SecondsToMicros(seconds);
    // With scaledTime at 2000000, 0.5 seconds gives until 2500000. A zero or negative wait is due
    // at once by time, but readyAfter still holds it to the next frame.
    task->until = base + (span > 0 ? span : 0);
    task->span = span > 0 ? span : 0;
}

void AwaitCondition(RoutineTask* task, std::coroutine_handle<> h, std::function<bool()> predicate,
                    bool resumeWhen) {
    // Await clears predicate and awaited, so the new condition must be stored after it.
    world().scheduler.Await(task, h, WaitKind::Until);
    task->predicate = std::move(predicate);
    task->resumeWhen = resumeWhen;
}

void AwaitRoutine(RoutineTask* task, std::coroutine_handle<> h, std::shared_ptr<RoutineState> awaited) {
    world().scheduler.Await(task, h, WaitKind::Routine);
    task->awaited = std::move(awaited);
}

void Scheduler::Await(RoutineTask* task, std::coroutine_handle<> h, WaitKind kind) {
    TOV_ENGINE_ASSERT(task, "a routine awaited without being started by StartCoroutine");
    World& w = world();
    // The innermost suspended coroutine, perhaps a nested child of root; when a child ends, its
    // final awaiter hands control to its parent.
    task->leaf = h;
    task->kind = kind;
    task->predicate = nullptr;
    task->awaited.reset();
    int64_t frame = w.time.frameCount;
    switch (kind) {
        case WaitKind::EndOfFrame: {
            // Once the end-of-frame phase has begun, the wait moves to the next frame, so a
            // routine that awaits this in a loop is resumed once a frame.
            bool beforeEnd = w.inFrame && w.phase < Phase::EndOfFrame;
            task->readyAfter = beforeEnd ? frame : frame + 1;
            break;
        }
        case WaitKind::FixedUpdate:
            // From inside FixedUpdate: after this step's FixedUpdates; otherwise the next step.
            task->readyAfter = w.phase == Phase::Fixed ? w.time.fixedSteps : w.time.fixedSteps + 1;
            break;
        default:
            task->readyAfter = frame + 1;
            break;
    }
}

Coroutine Scheduler::Start(Behaviour* owner, Routine routine, std::string name) {
    auto task = std::make_unique<RoutineTask>();
    task->root = std::move(routine);
    task->leaf = task->root.handle();
    task->owner = owner;
    task->ownerRef = owner;
    task->name = std::move(name);
    task->state = std::make_shared<RoutineState>();
    task->state->task = task.get();
    // Awaitables find their task through the promise, so this must be set before the first resume.
    task->root.handle().promise().task = task.get();
    RoutineTask* t = tasks_.Add(std::move(task));
    Coroutine handle(t->state);
    Resume(*t);
    return handle;
}

void Scheduler::Resume(RoutineTask& task) {
    ++workGeneration;
    task.kind = WaitKind::None;
    // While this is set, End leaves the coroutine frame alone: a routine that stops itself is
    // still executing in it. The frame is freed below, once control is back.
    task.running = true;
    task.leaf.resume();
    task.running = false;
    if (task.dead) {
        task.root = Routine();  // stopped while it ran
        return;
    }
    Routine::Handle root = task.root.handle();
    if (root.done()) {
        // Logged before End, which destroys the promise holding the error.
        if (root.promise().error) LogException(root.promise().error, task);
        End(task);
    }
}

void Scheduler::End(RoutineTask& task) {
    if (task.dead) return;
    // Set first, so a stop that comes back here while the frame is being freed returns at once.
    task.dead = true;
    task.state->done = true;
    task.state->task = nullptr;
    task.predicate = nullptr;
    std::shared_ptr<RoutineState> state = task.state;
    tasks_.ForAll([&](RoutineTask& other) {
        if (!other.dead && other.kind == WaitKind::Routine && other.awaited == state) {
            // Awaiters are only marked here; RunRoutines resumes them, so they do not run inside
            // the call that ended this one.
            other.kind = WaitKind::Ready;
            woken_ = true;
        }
    });
    // Freeing the frame runs its locals' destructors, which may start or stop routines.
    if (!task.running) task.root = Routine();
}

void Scheduler::Stop(RoutineTask& task) {
    End(task);
}

void Scheduler::StopAll(const Behaviour* owner) {
    tasks_.ForAll([&](RoutineTask& t) {
        if (!t.dead && t.owner == owner) End(t);
    });
}

void Scheduler::StopNamed(const Behaviour* owner, std::string_view name) {
    tasks_.ForAll([&](RoutineTask& t) {
        // A routine without a name is never matched, even by an empty name.
        if (!t.dead && t.owner == owner && !t.name.empty() && t.name == name) End(t);
    });
}

bool Scheduler::Due(RoutineTask& t) {
    World& w = world();
    int64_t frame = w.time.frameCount;
    switch (t.kind) {
        case WaitKind::NextFrame:
            return frame >= t.readyAfter;
        case WaitKind::Seconds:
            return frame >= t.readyAfter && w.time.scaledTime >= t.until;
        case WaitKind::Realtime:
            return frame >= t.readyAfter && RealNow() >= t.until;
        case WaitKind::Until:
            // WaitWhile also arrives as Until, with resumeWhen false. The frame test comes first,
            // so the predicate is not asked again in the frame that began the wait.
            return frame >= t.readyAfter && t.predicate() == t.resumeWhen;
        case WaitKind::Routine:
            return !t.awaited || t.awaited->done;
        case WaitKind::Ready:
            return true;
        // EndOfFrame and FixedUpdate waits are left to RunEndOfFrame and RunFixed.
        default:
            return false;
    }
}

void Scheduler::RunRoutines() {
    woken_ = false;
    tasks_.ForEach([this](RoutineTask& t) {
        if (t.running) return;
        bool due = false;
        try {
            due = Due(t);
        } catch (...) {
            // A throwing wait condition ends its routine.
            LogCurrentException(t.ownerRef ? t.ownerRef->name() : std::string());
            End(t);
            return;
        }
        if (due) Resume(t);
    });
    // Routines that awaited one which ended in this pass go on in this frame.
    for (int round = 0; woken_ && round < 64; ++round) {
        // If A awaits B and B awaits C, visited in that order, C ending in the pass above lets
        // round 0 resume B and round 1 resume A. Tasks still Ready after 64 rounds go on in the
        // next frame.
        woken_ = false;
        tasks_.ForEach([this](RoutineTask& t) {
            if (!t.running && t.kind == WaitKind::Ready) Resume(t);
        });
    }
}

void Scheduler::RunEndOfFrame() {
    int64_t frame = world().time.frameCount;
    tasks_.ForEach([this, frame](RoutineTask& t) {
        if (!t.running && t.kind == WaitKind::EndOfFrame && frame >= t.readyAfter) Resume(t);
    });
}

void Scheduler::RunFixed() {
    int64_t step = world().time.fixedSteps;
    tasks_.ForEach([this, step](RoutineTask& t) {
        if (!t.running && t.kind == WaitKind::FixedUpdate && step >= t.readyAfter) Resume(t);
    });
}

void Scheduler::CancelTimers(const Behaviour* owner, const std::string_view* name) {
    timers_.ForAll([&](Timer& t) {
        // RunTimers checks dead before each call, so a timer's own call may cancel it.
        if (!t.dead && t.owner == owner && (!name || t.name == *name)) t.dead = true;
    });
}

bool Scheduler::HasTimer(const Behaviour* owner, const std::string_view* name) {
    bool found = false;
    timers_.ForAll([&](Timer& t) {
        if (!t.dead && t.owner == owner && (!name || t.name == *name)) found = true;
    });
    return found;
}

void Scheduler::AddTimer(std::unique_ptr<Timer> timer) {
    // The first delay, by which NextDueMicros tells long waits from short ones; RunTimers later
    // replaces it with the period.
    timer->span = timer->next - world().time.scaledTime;
    timers_.Add(std::move(timer));
}

void Scheduler::RunTimers() {
    World& w = world();
    timers_.ForEach([&w](Timer& t) {
        // Every call that fell due in this frame, each at its exact multiple of the period.
        while (!t.dead && t.next <= w.time.scaledTime) {
            // Tested before each call, since an earlier one may have destroyed the owner. A timer
            // without an owner runs on.
            if (t.owner && !t.ownerRef) {
                t.dead = true;
                break;
            }
            if (t.period > 0) {
                // Moved on before the call, so a throw cannot repeat it. With period and next at
                // 100000 and scaledTime at 350000, the timer fires three times and next ends at
                // 400000.
                t.next += t.period;
                t.span = t.period;
            } else {
                t.dead = true;
            }
            try {
                t.fire();
            } catch (...) {
                LogCurrentException(t.ownerRef ? t.ownerRef->name() : std::string());
            }
        }
    });
}

// Answers the clock time of the earliest wait that merits a frame of its own, or INT64_MAX when
// there is none.
int64_t Scheduler::NextDueMicros(int64_t minSpan) const {
    const World& w = world();
    const TimeState& t = w.time;
    int64_t best = INT64_MAX;
    // A scaled span is reached when the frame's clamped real delta times the scale covers it.
    auto scaled = [&](int64_t until, int64_t span) {
        if (until <= t.scaledTime || t.timeScale <= 0.0f) return;
        // At scale 2 with minSpan 33333, a span of 50000 lasts only 25000 of real time and is
        // skipped.
        if (static_cast<double>(span) < static_cast<double>(minSpan) * static_cast<double>(t.timeScale)) return;
        // Rounded up so the frame does not come too early: 100001 left at scale 2 needs 50001.
        const double real = std::ceil(static_cast<double>(until - t.scaledTime) / static_cast<double>(t.timeScale));
        if (real > static_cast<double>(t.maxDelta)) return;  // beyond one frame's clamped delta
        best = std::min(best, t.lastFrameMicros + static_cast<int64_t>(real));
    };
    // Taken at the last frame's start, the moment scaledTime also stands for.
    const int64_t realNow = t.lastFrameMicros - t.startMicros;
    tasks_.ForAllConst([&](const RoutineTask& task) {
        if (task.running || task.dead) return;
        if (task.kind == WaitKind::Seconds) {
            scaled(task.until, task.span);
        } else if (task.kind == WaitKind::Realtime && task.until > realNow && task.span >= minSpan) {
            best = std::min(best, t.startMicros + task.until);
        }
    });
    timers_.ForAllConst([&](const Timer& timer) {
        if (!timer.dead) scaled(timer.next, timer.span);
    });
    return best;
}

void Scheduler::Clear() {
    // Ended before the lists are emptied, so a Coroutine handle kept elsewhere reads done and its
    // state points to no task.
    tasks_.ForAll([this](RoutineTask& t) { End(t); });
    tasks_.Clear();
    timers_.Clear();
}

}  // namespace detail
}  // namespace engine
