#include "engine/Runtime.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
#include <typeinfo>

#include <sched.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <time.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/LoopStamp.h"
#include "engine/RuntimeInternal.h"

namespace engine {
namespace detail {

namespace {

World* g_world = nullptr;
std::atomic<std::thread::id> g_mainThread{};

// Outlives everything (never freed) so a worker posting late never meets a dead queue.
// It also carries the main loop's wake: something for the main thread arrived since the last
// drain, so the loop starts its next frame without waiting out its frame period.
// The main loop sleeps in epoll on an eventfd (the wakes) and the watched sockets (their data,
// edge-triggered: one wake-up a new arrival of bytes).
struct PostQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
    // Set under the lock; read without it to make repeated wakes cheap.
    std::atomic<bool> woken{false};
    // Something for the arrival drains came since they last ran (same rules as woken).
    std::atomic<bool> arrived{false};
    // The main loop is in (or about to enter) its epoll wait: a wake writes the eventfd.
    std::atomic<bool> sleeping{false};
    int wakeFd = -1;
    int pollFd = -1;

    PostQueue() {
        wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        pollFd = ::epoll_create1(EPOLL_CLOEXEC);
        if (wakeFd < 0 || pollFd < 0) {
            std::perror("main loop wait");
            std::abort();
        }
        epoll_event e{};
        e.events = EPOLLIN;
        e.data.fd = wakeFd;
        ::epoll_ctl(pollFd, EPOLL_CTL_ADD, wakeFd, &e);
    }
    // After the flag it signals is set (sequentially consistent with the loop's sleeping/check).
    void Signal() {
        if (!sleeping.load()) return;
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(wakeFd, &one, sizeof one);
    }
};
PostQueue& Posted() {
    static PostQueue* queue = new PostQueue();
    return *queue;
}

World* MakeWorld(std::unique_ptr<Clock> clock) {
    auto* w = new World();
    w->manual = dynamic_cast<ManualClock*>(clock.get());
    w->clock = std::move(clock);
    w->time.startMicros = w->clock->NowMicros();
    w->time.lastFrameMicros = w->time.startMicros;
    auto first = std::make_unique<SceneRecord>();
    first->handle = w->nextSceneHandle++;
    w->activeScene = first->handle;
    w->scenes.push_back(std::move(first));
    TreeChanged();
    g_mainThread.store(std::this_thread::get_id());
    return w;
}

void Teardown(World& w) {
    w.tearingDown = true;
    // Hooks may make new objects while the old ones go; a few rounds catch those.
    for (int round = 0; round < 8; ++round) {
        std::vector<Ref<GameObject>> roots;
        for (auto& scene : w.scenes) {
            for (auto& root : scene->roots) roots.emplace_back(root.get());
        }
        if (roots.empty()) break;
        for (auto& ref : roots) {
            if (GameObject* go = ref.get()) Lifecycle::DestroyObjectNow(go);
        }
    }
    w.scheduler.Clear();
    for (auto& scene : w.scenes) scene->roots.clear();
    w.scheduler.Clear();
    w.frameCallbacks.Clear();
    w.arrivalDrains.Clear();
    w.frameEndChecks.Clear();
    w.startQueue.clear();
    w.destroyQueue.clear();
    w.buildPending.clear();
}

void EndWorld() {
    TreeChanged();
    if (!g_world) return;
    World* old = g_world;
    Teardown(*old);
    g_world = nullptr;
    delete old;
}

void ClearPosted() {
    PostQueue& q = Posted();
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        dropped.swap(q.tasks);
        q.woken = false;
        q.arrived = false;
    }
}

void DrainPosted() {
    PostQueue& q = Posted();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        batch.swap(q.tasks);
        // What arrives from here on is for the frame after: it wakes the loop again.
        q.woken = false;
    }
    if (!batch.empty()) ++intakeGeneration;
    for (auto& task : batch) {
        try {
            task();
        } catch (...) {
            LogCurrentException({});
        }
    }
}

void Broadcast(bool quit, bool paused) {
    for (const auto& ref : Lifecycle::ActiveBehaviours()) {
        Behaviour* b = ref.get();
        if (!b) continue;
        try {
            if (quit) {
                b->OnApplicationQuit();
            } else {
                b->OnApplicationPause(paused);
            }
        } catch (...) {
            LogCurrentException(ref ? ref->name() : std::string());
        }
    }
}

void DoQuit(World& w) {
    w.hasQuit = true;
    Phase before = w.phase;
    w.phase = Phase::Quit;
    Broadcast(true, false);
    w.quitting.Call();
    w.phase = before;
}

void ProcessDestroyQueue(World& w) {
    if (!w.destroyQueue.empty()) ++workGeneration;
    for (int round = 0; round < 16 && !w.destroyQueue.empty(); ++round) {
        std::vector<Ref<Object>> batch;
        batch.swap(w.destroyQueue);
        for (const auto& ref : batch) {
            if (Object* o = ref.get()) Object::DestroyImmediate(o);
        }
    }
}

template <class Call>
void RunBehaviours(World& w, Call call) {
    w.behaviours.ForEach([&w, call](Behaviour* b, size_t i) {
        if (!Lifecycle::Started(b)) return;
        try {
            call(b);
        } catch (...) {
            // The slot still holding b means b is alive.
            bool alive = i < w.behaviours.live.size() && w.behaviours.live[i] == b;
            LogCurrentException(alive ? b->name() : std::string());
        }
    });
}

void RunCallbacks(World& w, FrameStage stage) {
    w.frameCallbacks.ForEach([stage](FrameCallback& c) {
        if (c.stage != stage) return;
        if (!c.onInputOnly) ++workGeneration;
        try {
            c.fn();
        } catch (...) {
            LogCurrentException({});
        }
    });
}

void RunFixedSteps(World& w) {
    TimeState& t = w.time;
    int64_t fd = t.fixedDelta;
    // No more steps than maximumDeltaTime allows; a backlog beyond that is dropped.
    double allowed =
        std::ceil(static_cast<double>(t.maxDelta) * std::max(1.0f, t.timeScale) / static_cast<double>(fd));
    int64_t cap = static_cast<int64_t>(allowed) + 1;
    int64_t steps = 0;
    while (t.fixedTime + fd <= t.scaledTime) {
        if (steps == cap) {
            t.fixedTime = t.scaledTime - (t.scaledTime - t.fixedTime) % fd;
            break;
        }
        t.fixedTime += fd;
        ++t.fixedSteps;
        ++steps;
        t.inFixed = true;
        w.phase = Phase::Fixed;
        RunBehaviours(w, [](Behaviour* b) { Lifecycle::CallFixedUpdate(b); });
        w.phase = Phase::FixedRoutines;
        w.scheduler.RunFixed();
        t.inFixed = false;
    }
}

void RunArrivalDrains(World& w) {
    w.arrivalDrains.ForEach([](FrameCallback& c) {
        ++workGeneration;
        try {
            c.fn();
        } catch (...) {
            LogCurrentException({});
        }
    });
}

void RunFrameEndChecks(World& w) {
    w.frameEndChecks.ForEach([](FrameCallback& c) {
        ++workGeneration;
        try {
            c.fn();
        } catch (...) {
            LogCurrentException({});
        }
    });
}

// The loop's ask of its done condition between frames (see loopAsksDone).
bool AskDone(const std::function<bool()>& done) {
    struct Asking {
        bool was = loopAsksDone;
        Asking() { loopAsksDone = true; }
        ~Asking() { loopAsksDone = was; }
    } asking;
    return done();
}

inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// A wait awake for a due reply that goes on past the usual answer runs at the idle policy: the
// scheduler then counts its core as free, so the socket's reader (or a server on the same host)
// woken meanwhile is placed there at once instead of queueing behind the waiting loop. Not from
// the start: the policy's two switches and a reader placed on the loop's own core cost more than
// the usual answer gains. Used only where the thread may go back to its normal policy (a system
// that forbids it keeps the plain yield).
class AwakeWaitPolicy {
public:
    ~AwakeWaitPolicy() { Leave(); }
    void Enter() {
        if (idle_ || !Allowed()) return;
        sched_param none{};
        idle_ = ::sched_setscheduler(0, SCHED_IDLE, &none) == 0;
    }
    void Leave() {
        if (!idle_) return;
        sched_param none{};
        ::sched_setscheduler(0, SCHED_OTHER, &none);
        idle_ = false;
    }

private:
    // Tried once on a thread of its own, so a refused way back strands nothing.
    static bool Allowed() {
        static const bool allowed = [] {
            if (::sched_getscheduler(0) != SCHED_OTHER) return false;
            bool ok = false;
            try {
                std::thread([&ok] {
                    sched_param none{};
                    if (::sched_setscheduler(0, SCHED_IDLE, &none) != 0) return;
                    ok = ::sched_setscheduler(0, SCHED_OTHER, &none) == 0;
                }).join();
            } catch (const std::system_error&) {
                return false;  // no thread to try it on: the plain yield
            }
            return ok;
        }();
        return allowed;
    }
    bool idle_ = false;
};

// The rest of a frame period, cut short by a wake. Arrivals met on the way are drained at once
// and the wait goes on to its end (unless a drain asked for a frame: a wake, a scene load).
// Answers false when done holds after a drain. A manual clock moves only when nothing woke the
// loop, so tests see the skipped wait as a frame without time.
bool WaitForNextFrame(World& w, bool manual, int64_t micros, const std::function<bool()>& done) {
    PostQueue& q = Posted();
    Clock& c = *w.clock;
    const int64_t end = c.NowMicros() + micros;
    // A watched socket's data is read and handed over by its reader within microseconds; longer,
    // and it was no message (a ping answered by the reader) or the reader is busy: sleep again.
    constexpr int64_t kAwaitReaderMicros = 300;
    int64_t awaitUntil = 0;
    AwakeWaitPolicy policy;
    // The loopback answer's usual time (p50 about 50 µs), and short of its slow tail.
    constexpr int64_t kIdlePolicyAfterMicros = 80;
    int64_t spinSince = 0;
    while (true) {
        if (q.woken) return true;
        if (q.arrived) {
            awaitUntil = 0;
            w.arrivalDueMicros = 0;
            spinSince = 0;
            policy.Leave();  // the handlers run at the normal policy
            {
                std::lock_guard<std::mutex> lock(q.mutex);
                q.arrived = false;
            }
            RunArrivalDrains(w);
            if (w.hasQuit || (done && AskDone(done))) return false;
            if (SceneLoadDue() || w.quitRequested) return true;
            continue;
        }
        const int64_t now = c.NowMicros();
        const int64_t left = end - now;
        if (left <= 0) return true;
        if (manual) {
            c.SleepFor(left);
            return true;
        }
        if (now < w.arrivalDueMicros) {
            // Yielding rather than pausing: the reader (or the server on the same host) may
            // need this core to bring the answer in.
            if (spinSince == 0) spinSince = now;
            if (now - spinSince >= kIdlePolicyAfterMicros) policy.Enter();
            ::sched_yield();
            continue;
        }
        policy.Leave();
        if (now < awaitUntil) {
            CpuRelax();
            continue;
        }
        q.sleeping.store(true);
        if (q.woken.load() || q.arrived.load()) {
            q.sleeping.store(false);
            continue;
        }
        epoll_event events[8];
        const timespec timeout{static_cast<time_t>(left / 1000000), static_cast<long>(left % 1000000) * 1000};
        const int n = ::epoll_pwait2(q.pollFd, events, 8, &timeout, nullptr);
        q.sleeping.store(false);
        for (int i = 0; i < n; ++i) {
            if (events[i].data.fd == q.wakeFd) {
                uint64_t count = 0;
                [[maybe_unused]] const ssize_t r = ::read(q.wakeFd, &count, sizeof count);
            } else {
                awaitUntil = c.NowMicros() + kAwaitReaderMicros;
            }
        }
    }
}
}  // namespace

World& world() {
    if (!g_world) g_world = MakeWorld(std::make_unique<RealClock>());
    return *g_world;
}

int64_t AddFrameCallback(FrameStage stage, std::function<void()> callback, bool onInputOnly) {
    World& w = world();
    auto entry = std::make_unique<FrameCallback>();
    entry->id = w.nextCallbackId++;
    entry->stage = stage;
    entry->fn = std::move(callback);
    entry->onInputOnly = onInputOnly;
    int64_t id = entry->id;
    w.frameCallbacks.Add(std::move(entry));
    return id;
}

World* worldIfAny() {
    return g_world;
}

int64_t AddFrameEndCheck(std::function<void()> check) {
    World& w = world();
    auto entry = std::make_unique<FrameCallback>();
    entry->id = w.nextCallbackId++;
    entry->fn = std::move(check);
    const int64_t id = entry->id;
    w.frameEndChecks.Add(std::move(entry));
    return id;
}

void RemoveFrameEndCheck(int64_t id) {
    World* w = worldIfAny();
    if (!w) return;
    w->frameEndChecks.ForAll([id](FrameCallback& c) {
        if (c.id == id) c.dead = true;
    });
}

void BehaviourList::Add(Behaviour* b, int32_t& slot) {
    if (depth > 0) {
        slot = -2 - static_cast<int32_t>(pending.size());
        pending.push_back(b);
    } else {
        slot = static_cast<int32_t>(live.size());
        live.push_back(b);
    }
}

void BehaviourList::Remove(int32_t& slot) {
    if (slot >= 0) {
        live[static_cast<size_t>(slot)] = nullptr;
        holes = true;
    } else if (slot <= -2) {
        pending[static_cast<size_t>(-2 - slot)] = nullptr;
    }
    slot = -1;
}

void BehaviourList::Settle() {
    if (holes) {
        size_t out = 0;
        for (Behaviour* b : live) {
            if (!b) continue;
            live[out] = b;
            Lifecycle::SetSlot(b, static_cast<int32_t>(out));
            ++out;
        }
        live.resize(out);
        holes = false;
    }
    for (Behaviour* b : pending) {
        if (!b) continue;
        Lifecycle::SetSlot(b, static_cast<int32_t>(live.size()));
        live.push_back(b);
    }
    pending.clear();
}

[[noreturn]] void AssertFailed(const char* condition, std::string_view message, const char* file, int line) {
    std::fprintf(stderr, "engine assertion failed: %.*s (%s) at %s:%d\n", static_cast<int>(message.size()),
                 message.data(), condition, file, line);
    std::fflush(stderr);
    std::abort();
}

std::string Demangle(const char* mangled) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string result = (status == 0 && out) ? out : mangled;
    std::free(out);
    return result;
}

std::string DescribeCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        return Demangle(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        return type ? Demangle(type->name()) : std::string("unknown exception");
    }
}

void LogCurrentException(std::string_view contextName) {
    EngineLog::Write(LogType::Exception, DescribeCurrentException(), contextName);
}

}  // namespace detail

using detail::Phase;
using detail::World;

void Runtime::Init(std::unique_ptr<Clock> clock) {
    TOV_ENGINE_ASSERT(clock, "Runtime::Init needs a clock");
    TOV_ENGINE_ASSERT(!detail::g_world || !detail::g_world->inFrame, "Runtime::Init called inside a frame");
    detail::EndWorld();
    detail::ClearPosted();
    detail::g_world = detail::MakeWorld(std::move(clock));
}

void Runtime::ResetForTests() {
    Init(std::make_unique<ManualClock>());
}

void Runtime::Shutdown() {
    if (!detail::g_world) return;
    TOV_ENGINE_ASSERT(!detail::g_world->inFrame, "Runtime::Shutdown called inside a frame");
    if (!detail::g_world->hasQuit) detail::DoQuit(*detail::g_world);
    detail::EndWorld();
    detail::ClearPosted();
}

Clock& Runtime::clock() {
    return *detail::world().clock;
}

ManualClock* Runtime::manualClock() {
    return detail::world().manual;
}

void Runtime::Tick() {
    World& w = detail::world();
    TOV_ENGINE_ASSERT(IsMainThread(), "frames run on the main thread");
    TOV_ENGINE_ASSERT(!w.inFrame, "Tick called inside a frame");
    w.inFrame = true;
    ++detail::workGeneration;

    detail::TimeState& t = w.time;
    int64_t now = w.clock->NowMicros();
    int64_t raw = std::max<int64_t>(0, now - t.lastFrameMicros);
    t.lastFrameMicros = now;
    t.unscaledDelta = raw;
    t.unscaledTime += raw;
    int64_t clamped = std::min(raw, t.maxDelta);
    t.scaledDelta = std::llround(static_cast<double>(clamped) * static_cast<double>(t.timeScale));
    t.scaledTime += t.scaledDelta;
    ++t.frameCount;

    w.phase = Phase::FrameStart;
    detail::ProcessSceneLoads();

    w.phase = Phase::Input;
    if (w.inputHook) {
        try {
            w.inputHook();
        } catch (...) {
            detail::LogCurrentException({});
        }
    }

    w.phase = Phase::Posted;
    detail::DrainPosted();

    w.phase = Phase::Start;
    detail::Lifecycle::RunStartPass();

    detail::RunFixedSteps(w);

    w.phase = Phase::Start;
    detail::Lifecycle::RunStartPass();

    w.phase = Phase::Update;
    detail::RunBehaviours(w, [](Behaviour* b) { detail::Lifecycle::CallUpdate(b); });
    detail::RunCallbacks(w, FrameStage::Update);

    w.phase = Phase::Timers;
    w.scheduler.RunTimers();
    w.phase = Phase::Routines;
    w.scheduler.RunRoutines();

    w.phase = Phase::LateUpdate;
    detail::RunBehaviours(w, [](Behaviour* b) { detail::Lifecycle::CallLateUpdate(b); });
    detail::RunCallbacks(w, FrameStage::LateUpdate);

    w.phase = Phase::EndOfFrame;
    w.scheduler.RunEndOfFrame();

    w.phase = Phase::Destroy;
    detail::ProcessDestroyQueue(w);
    detail::RunFrameEndChecks(w);

    if (w.quitRequested && !w.hasQuit) detail::DoQuit(w);

    w.phase = Phase::Idle;
    w.inFrame = false;
}

void Runtime::RunFrames(int32_t n, double dt) {
    ManualClock* manual = detail::world().manual;
    TOV_ENGINE_ASSERT(manual, "RunFrames needs the manual clock");
    for (int32_t i = 0; i < n; ++i) {
        manual->Advance(dt);
        Tick();
    }
}

void Runtime::RunUntil(const std::function<bool()>& done) {
    while (!detail::world().hasQuit) {
        if (done && detail::AskDone(done)) break;
        Clock& c = clock();
        int64_t start = c.NowMicros();
        Tick();
        World& w = detail::world();
        if (w.hasQuit) break;
        int32_t fps = w.targetFrameRate > 0 ? w.targetFrameRate : 30;
        int64_t period = 1000000 / fps;
        int64_t now = c.NowMicros();
        int64_t elapsed = now - start;
        int64_t wait = period - elapsed;
        // A scene load with nothing to wait for goes on at once: its next step is the next frame's,
        // and so is the start of what the new scene and its set-up made.
        if (detail::SceneLoadDue() || w.sceneLoadedFrame == w.time.frameCount) wait = 0;
        // A timed wait or call of a frame period or more that falls due before the paced frame
        // gets a frame at its own time. A shorter one ends at the next paced frame, as it would
        // at the frame rate: a routine of short waits in a loop keeps its pace (and cannot spin
        // the loop).
        int64_t due = w.scheduler.NextDueMicros(period);
        if (due < start + period) wait = std::min(wait, due - now);
        if (wait > 0 && !detail::WaitForNextFrame(w, w.manual != nullptr, wait, done)) break;
    }
}

void Runtime::RunForFrames(int32_t frames) {
    int32_t count = 0;
    RunUntil([&count, frames] { return count++ >= frames; });
}

void Runtime::RunForSeconds(double seconds) {
    Clock& c = clock();
    int64_t end = c.NowMicros() + SecondsToMicros(seconds);
    RunUntil([&c, end] { return c.NowMicros() >= end; });
}

void Runtime::RequestQuit() {
    detail::world().quitRequested = true;
}

bool Runtime::quitRequested() {
    return detail::world().quitRequested;
}

bool Runtime::hasQuit() {
    return detail::world().hasQuit;
}

bool Runtime::startPending() {
    return detail::Lifecycle::StartPending();
}

void Runtime::SetPaused(bool paused) {
    World& w = detail::world();
    if (w.paused == paused) return;
    w.paused = paused;
    detail::Broadcast(false, paused);
    w.pauseChanged.Call(paused);
}

bool Runtime::paused() {
    return detail::world().paused;
}

void Runtime::SetInputHook(std::function<void()> hook) {
    detail::world().inputHook = std::move(hook);
}

int64_t Runtime::AddFrameCallback(FrameStage stage, std::function<void()> callback) {
    return detail::AddFrameCallback(stage, std::move(callback), false);
}

void Runtime::RemoveFrameCallback(int64_t id) {
    // After the world has ended there is nothing to remove (and none to make for it).
    detail::World* w = detail::worldIfAny();
    if (!w) return;
    w->frameCallbacks.ForAll([id](detail::FrameCallback& c) {
        if (c.id == id) c.dead = true;
    });
}

void Runtime::PostToMainThread(std::function<void()> task) {
    if (!task) return;
    detail::PostQueue& q = detail::Posted();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.tasks.push_back(std::move(task));
    // The main thread's own posts wait for the paced next frame (a task that posts again must
    // not spin the loop); what other threads hand over starts it at once.
    if (!q.woken && !IsMainThread()) {
        q.woken = true;
        q.Signal();
    }
}

void Runtime::WakeMainLoop() {
    detail::PostQueue& q = detail::Posted();
    // Already woken: the drain that clears it runs before this frame's network step, so what
    // the caller queued before calling is seen either way.
    if (q.woken.load()) return;
    std::lock_guard<std::mutex> lock(q.mutex);
    if (q.woken) return;
    q.woken = true;
    q.Signal();
}

int64_t Runtime::AddArrivalDrain(std::function<void()> drain) {
    TOV_ENGINE_ASSERT(IsMainThread(), "arrival drains are added on the main thread");
    World& w = detail::world();
    auto entry = std::make_unique<detail::FrameCallback>();
    entry->id = w.nextCallbackId++;
    entry->fn = std::move(drain);
    const int64_t id = entry->id;
    w.arrivalDrains.Add(std::move(entry));
    return id;
}

void Runtime::RemoveArrivalDrain(int64_t id) {
    detail::World* w = detail::worldIfAny();
    if (!w) return;
    w->arrivalDrains.ForAll([id](detail::FrameCallback& c) {
        if (c.id == id) c.dead = true;
    });
    if (w->arrivalDrains.depth == 0) w->arrivalDrains.Settle();
}

void Runtime::WakeForArrival() {
    detail::PostQueue& q = detail::Posted();
    if (q.arrived.load()) return;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        if (q.arrived) return;
        q.arrived = true;
    }
    q.Signal();
}

void Runtime::WatchArrivals(int fd) {
    epoll_event e{};
    e.events = EPOLLIN | EPOLLET;
    e.data.fd = fd;
    ::epoll_ctl(detail::Posted().pollFd, EPOLL_CTL_ADD, fd, &e);
}

void Runtime::UnwatchArrivals(int fd) {
    ::epoll_ctl(detail::Posted().pollFd, EPOLL_CTL_DEL, fd, nullptr);
}

void Runtime::AwaitArrival(int64_t micros) {
    if (!IsMainThread()) return;
    World& w = detail::world();
    if (w.manual) return;
    w.arrivalDueMicros = std::max(w.arrivalDueMicros, w.clock->NowMicros() + micros);
}

bool Runtime::IsMainThread() {
    return std::this_thread::get_id() == detail::g_mainThread.load();
}

bool Runtime::inFrame() {
    World* w = detail::worldIfAny();
    return w && w->inFrame;
}

}  // namespace engine
