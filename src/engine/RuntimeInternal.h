// The engine's process-wide world and the lifecycle machinery shared by the object
// model, the scene manager and the frame loop. Engine sources only; game code uses
// the public headers.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

// A broken invariant of the engine or a misuse of it: logs and stops the program.
#define TOV_ENGINE_ASSERT(cond, msg)                                                   \
    do {                                                                               \
        if (!(cond)) ::engine::detail::AssertFailed(#cond, (msg), __FILE__, __LINE__); \
    } while (0)

namespace engine::detail {

[[noreturn]] void AssertFailed(const char* condition, std::string_view message, const char* file, int line);

// "std::runtime_error: what" for the exception being handled (call inside catch).
std::string DescribeCurrentException();
// Logs the exception being handled as LogType::Exception, about the named object.
void LogCurrentException(std::string_view contextName);
std::string Demangle(const char* mangled);

template <class T>
std::vector<Ref<T>> RefsOf(const std::vector<std::unique_ptr<T>>& list) {
    std::vector<Ref<T>> out;
    out.reserve(list.size());
    for (const auto& p : list) out.emplace_back(p.get());
    return out;
}

enum class Phase : uint8_t {
    Idle,
    FrameStart,
    Input,
    Posted,
    Start,
    Fixed,
    FixedRoutines,
    Update,
    Timers,
    Routines,
    LateUpdate,
    EndOfFrame,
    Destroy,
    Quit
};

struct SceneRecord {
    int32_t handle = 0;
    std::string name;
    bool loaded = true;
    bool keepAcrossLoads = false;  // the DontDestroyOnLoad scene
    std::vector<std::unique_ptr<GameObject>> roots;
};

// The enabled-and-active behaviours in the order they were enabled. Removal is O(1)
// through Behaviour::slot_; a pass sees the list as it was when it began.
struct BehaviourList {
    std::vector<Behaviour*> live;
    std::vector<Behaviour*> pending;
    int32_t depth = 0;
    bool holes = false;

    void Add(Behaviour* b, int32_t& slot);
    void Remove(int32_t& slot);
    void Settle();
    template <class F>
    void ForEach(F&& f) {
        ++depth;
        size_t n = live.size();
        for (size_t i = 0; i < n; ++i) {
            if (Behaviour* b = live[i]) f(b, i);
        }
        --depth;
        if (depth == 0) Settle();
    }
};

// A list of owned entries with a `dead` flag, walked by passes: entries added during
// a pass join after it, dead ones are swept after it.
template <class T>
struct PassList {
    std::vector<std::unique_ptr<T>> items;
    std::vector<std::unique_ptr<T>> pending;
    int32_t depth = 0;

    T* Add(std::unique_ptr<T> p) {
        T* raw = p.get();
        (depth > 0 ? pending : items).push_back(std::move(p));
        return raw;
    }
    template <class F>
    void ForEach(F&& f) {
        ++depth;
        size_t n = items.size();
        for (size_t i = 0; i < n; ++i) {
            T* t = items[i].get();
            if (!t->dead) f(*t);
        }
        --depth;
        if (depth == 0) Settle();
    }
    // Every entry, pending ones included, without the pass rules (for cancelling).
    // By index: f may add entries.
    template <class F>
    void ForAll(F&& f) {
        for (size_t i = 0; i < items.size(); ++i) f(*items[i]);
        for (size_t i = 0; i < pending.size(); ++i) f(*pending[i]);
    }
    template <class F>
    void ForAllConst(F&& f) const {
        for (const auto& p : items) f(*p);
        for (const auto& p : pending) f(*p);
    }
    void Settle() {
        std::erase_if(items, [](const std::unique_ptr<T>& p) { return p->dead; });
        for (auto& p : pending) {
            if (!p->dead) items.push_back(std::move(p));
        }
        pending.clear();
    }
    void Clear() {
        items.clear();
        pending.clear();
    }
};

struct RoutineTask {
    Routine root;
    std::coroutine_handle<> leaf;  // where to resume: the innermost running routine
    Behaviour* owner = nullptr;
    Ref<Behaviour> ownerRef;
    std::string name;  // set when started by method name
    std::shared_ptr<RoutineState> state;
    WaitKind kind = WaitKind::None;
    int64_t until = 0;       // micros, for Seconds and Realtime
    int64_t span = 0;        // the length asked for, micros (scaled for Seconds)
    int64_t readyAfter = 0;  // frame (or fixed step) from which the wait may end
    std::function<bool()> predicate;
    bool resumeWhen = true;
    std::shared_ptr<RoutineState> awaited;
    bool running = false;
    bool dead = false;
};

struct Timer {
    Behaviour* owner = nullptr;  // nullptr for engine timers (delayed Destroy)
    Ref<Behaviour> ownerRef;
    std::string name;
    std::function<void()> fire;
    int64_t next = 0;    // scaled micros
    int64_t period = 0;  // 0: once
    int64_t span = 0;    // scaled micros from the call before (or the timer's making) to next
    bool dead = false;
};

struct FrameCallback {
    int64_t id = 0;
    FrameStage stage = FrameStage::Update;
    std::function<void()> fn;
    bool dead = false;
    // Changes the game only on the frame's input (counts itself as work then, see LoopStamp.h).
    bool onInputOnly = false;
};

class Scheduler {
public:
    Coroutine Start(Behaviour* owner, Routine routine, std::string name);
    void Stop(RoutineTask& task);
    void StopAll(const Behaviour* owner);
    void StopNamed(const Behaviour* owner, std::string_view name);

    void RunRoutines();
    void RunEndOfFrame();
    void RunFixed();

    void AddTimer(std::unique_ptr<Timer> timer);
    void CancelTimers(const Behaviour* owner, const std::string_view* name);
    bool HasTimer(const Behaviour* owner, const std::string_view* name);
    void RunTimers();
    // The clock time (micros) at which the earliest timed wait (WaitForSeconds, its real-time
    // form) or timed call falls due, counting only those not due at the current frame's time
    // and at least minSpan long in real time; INT64_MAX when there is none (or the time scale
    // stops the scaled ones).
    int64_t NextDueMicros(int64_t minSpan) const;

    // Stops everything at once (the world is ending).
    void Clear();
    size_t taskCount() const { return tasks_.items.size() + tasks_.pending.size(); }

    void Await(RoutineTask* task, std::coroutine_handle<> h, WaitKind kind);

private:
    void Resume(RoutineTask& task);
    // Marks the task ended, wakes the routines awaiting it and frees its frame
    // (later, when the routine is running at that moment).
    void End(RoutineTask& task);
    bool Due(RoutineTask& task);

    PassList<RoutineTask> tasks_;
    PassList<Timer> timers_;
    bool woken_ = false;
};

struct LoadRequest {
    enum class Kind { Load, Unload } kind = Kind::Load;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool async = false;
    int32_t steps = 0;
    std::shared_ptr<AsyncOperation> op;
};

struct TimeState {
    int64_t startMicros = 0;
    int64_t lastFrameMicros = 0;
    int64_t unscaledDelta = 0;
    int64_t scaledDelta = 0;
    int64_t unscaledTime = 0;
    int64_t scaledTime = 0;
    int64_t fixedTime = 0;
    int64_t fixedSteps = 0;
    int64_t fixedDelta = 20000;
    int64_t maxDelta = 333333;
    float timeScale = 1.0f;
    int32_t frameCount = 0;
    bool inFixed = false;
};

template <class Fn>
struct Listeners {
    std::vector<std::pair<int32_t, Fn>> entries;
    int32_t next = 1;
    int32_t Add(Fn fn) {
        entries.emplace_back(next, std::move(fn));
        return next++;
    }
    void Remove(int32_t id) {
        std::erase_if(entries, [id](const auto& e) { return e.first == id; });
    }
    // Calls a copy, so listeners may add and remove listeners.
    template <class... A>
    void Call(A&&... args) {
        auto copy = entries;
        for (auto& e : copy) {
            try {
                e.second(args...);
            } catch (...) {
                LogCurrentException({});
            }
        }
    }
};

struct World {
    std::unique_ptr<Clock> clock;
    ManualClock* manual = nullptr;
    TimeState time;
    Phase phase = Phase::Idle;
    bool inFrame = false;

    std::vector<std::unique_ptr<SceneRecord>> scenes;
    int32_t activeScene = 0;
    int32_t nextSceneHandle = 1;
    SceneRecord* keepScene = nullptr;
    SceneRecord* buildScene = nullptr;  // where new roots go while a scene builds
    std::vector<LoadRequest> loads;
    int32_t sceneLoadedFrame = -1;  // the frame that last carried out a scene load
    Listeners<std::function<void(Scene, LoadSceneMode)>> sceneLoaded;
    Listeners<std::function<void(Scene)>> sceneUnloaded;

    BehaviourList behaviours;
    std::vector<Ref<Behaviour>> startQueue;
    PassList<FrameCallback> frameCallbacks;
    PassList<FrameCallback> arrivalDrains;  // stage unused
    // Runtime::AwaitArrival: up to then (clock micros) the frame wait stays awake for a reply.
    int64_t arrivalDueMicros = 0;
    PassList<FrameCallback> frameEndChecks;  // stage unused
    int64_t nextCallbackId = 1;
    Scheduler scheduler;
    std::vector<Ref<Object>> destroyQueue;

    int32_t buildDepth = 0;
    std::vector<Ref<Component>> buildPending;

    std::function<void()> inputHook;

    bool quitRequested = false;
    bool hasQuit = false;
    bool paused = false;
    bool runInBackground = false;
    int32_t targetFrameRate = -1;
    bool tearingDown = false;
    Listeners<std::function<void()>> quitting;
    Listeners<std::function<void(bool)>> pauseChanged;
};

World& world();
// Carries out the scene loads and unloads due at the start of a frame.
void ProcessSceneLoads();
// Runtime::AddFrameCallback, for a callback that may be marked as acting on input only.
int64_t AddFrameCallback(FrameStage stage, std::function<void()> callback, bool onInputOnly);
// A load or unload that the next frame's start will move on (carry out, or take to 0.9).
bool SceneLoadDue();
// nullptr when no world exists (never makes one).
World* worldIfAny();

SceneRecord* FindScene(int32_t handle);
SceneRecord& ActiveSceneRecord();
SceneRecord& KeepScene();
// Loaded scenes, the kept-objects scene last.
std::vector<SceneRecord*> LoadedScenes(bool withKeepScene);

// Holds back waking of the components added while it lives (template and scene builders).
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

// Runs a template builder into a new root; nullptr when the name is unknown.
GameObject* BuildTemplate(std::string_view name, Transform* parent, const std::string* rootName);

struct Lifecycle {
    static Component* Attach(GameObject* go, std::unique_ptr<Component> component);
    static void Wake(Behaviour* b);
    static void Enable(Behaviour* b);
    static void Disable(Behaviour* b);
    static void SetEnabled(Behaviour* b, bool value);
    // Brings go's cached active state (and its subtree's) in line with its parent's.
    static void Propagate(GameObject* go);
    static void DestroyObjectNow(GameObject* go);
    static void DestroyComponentNow(Component* c);
    static std::unique_ptr<GameObject> Detach(GameObject* go);
    // The list that owns go: its parent's children or its scene's roots.
    static std::vector<std::unique_ptr<GameObject>>& Siblings(GameObject* go);
    static void MarkAndDisable(GameObject* go);
    static void CallOnDestroy(GameObject* go);
    static void AttachRoot(std::unique_ptr<GameObject> go, SceneRecord& scene);
    static GameObject* NewObject(std::string name, Transform* parent);
    static void SetTemplateName(GameObject* go, std::string name) { go->templateName_ = std::move(name); }
    static bool Destroying(const Component* c) { return c->destroying_; }
    static bool Destroying(const GameObject* go) { return go->destroying_; }
    static bool Awoken(const Behaviour* b) { return b->awoken_; }
    static bool Started(const Behaviour* b) { return b->started_; }
    static int32_t SceneHandleOfRoot(const GameObject* go) { return go->sceneHandle_; }
    static void SetSceneHandle(GameObject* go, int32_t handle) { go->sceneHandle_ = handle; }
    static void RunStartPass();
    // Whether an enabled behaviour still waits for its Start (made since the last start pass).
    static bool StartPending();
    static void SetSlot(Behaviour* b, int32_t slot) { b->slot_ = slot; }
    // Every woken behaviour on an active object, in tree order.
    static std::vector<Ref<Behaviour>> ActiveBehaviours();
    static void EndBuild();
    static void CallNamed(Behaviour& b, const NamedCalls::Entry& entry, const CallArg& arg);
    static void CallUpdate(Behaviour* b) { b->Update(); }
    static void CallLateUpdate(Behaviour* b) { b->LateUpdate(); }
    static void CallFixedUpdate(Behaviour* b) { b->FixedUpdate(); }
};

}  // namespace engine::detail
