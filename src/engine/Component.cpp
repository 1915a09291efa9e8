/*
 * Drives behaviours through their hooks and hands their routines and timed calls to the world's
 * scheduler. A new component goes through Attach, which wakes it at once, leaves it asleep on an
 * inactive object, or queues it until the outermost BuildScope closes. Wake leads to Enable, which
 * puts the behaviour in the frame loop's list and the start queue that RunStartPass empties. A
 * hook may destroy its own behaviour, so a Ref is taken before the call and tested before the
 * object is touched again. Exceptions from the hooks run here are logged and do not reach the
 * caller.
 */
#include "engine/Component.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/RuntimeInternal.h"

namespace engine {

using detail::Lifecycle;

// ---- Component --------------------------------------------------------------------

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

// Before the component is added to an object, as in its constructor, there is no object to ask and
// its own stored name answers.
const std::string& Component::name() const {
    return gameObject_ ? gameObject_->name() : Object::name();
}

void Component::set_name(std::string value) {
    if (gameObject_) {
        gameObject_->set_name(std::move(value));
    } else {
        Object::set_name(std::move(value));
    }
}

void Component::SendMessage(std::string_view method, CallArg arg, SendMessageOptions options) const {
    if (gameObject_) gameObject_->SendMessage(method, std::move(arg), options);
}

Component* Component::CloneTo(GameObject& target) const {
    (void)target;
    return nullptr;
}

// ---- Behaviour --------------------------------------------------------------------

Behaviour::~Behaviour() {
    lifeBlock()->object = nullptr;  // reads as destroyed from here on
    // Normally already done by the destroy path; this covers objects the world frees
    // without it (the world ending).
    if (detail::World* w = detail::worldIfAny()) {
        // A slot of -1 means the behaviour is not in the frame loop's list.
        if (slot_ != -1) w->behaviours.Remove(slot_);
        w->scheduler.StopAll(this);
        w->scheduler.CancelTimers(this, nullptr);
    }
}

void Behaviour::set_enabled(bool value) {
    Lifecycle::SetEnabled(this, value);
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    // An empty routine gives an empty handle without an error line, unlike the refusals below.
    if (!routine.valid()) return {};
    if (destroying_ || !gameObject() || !gameObject()->activeInHierarchy()) {
        EngineLog::Write(
            LogType::Error,
            "Coroutine couldn't be started because the game object '" + name() + "' is inactive!", name());
        return {};
    }
    return detail::world().scheduler.Start(this, std::move(routine), {});
}

Coroutine Behaviour::StartCoroutine(std::string_view methodName, CallArg arg) {
    const NamedCalls::Entry* entry = NamedCalls::Find(*this, methodName);
    if (!entry || !entry->returnsRoutine) {
        EngineLog::Write(LogType::Error, "Coroutine '" + std::string(methodName) + "' couldn't be started!",
                         name());
        return {};
    }
    // argIndex is the position in CallArg of the type the method takes, and 0 stands for a method
    // without a parameter. For such a method an argument passed by the caller is not checked.
    if (entry->argIndex != 0 && arg.index() != entry->argIndex) {
        EngineLog::Write(LogType::Error,
                         "Coroutine '" + std::string(methodName) + "' couldn't be started: wrong argument",
                         name());
        return {};
    }
    // Tested before entry->routine runs, so a refused start does not call the method at all.
    if (destroying_ || !gameObject() || !gameObject()->activeInHierarchy()) {
        EngineLog::Write(
            LogType::Error,
            "Coroutine couldn't be started because the game object '" + name() + "' is inactive!", name());
        return {};
    }
    return detail::world().scheduler.Start(this, entry->routine(*this, arg), std::string(methodName));
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
    const auto& state = routine.state();
    // The handle may be empty or its task gone; both are ignored, like a task owned by another
    // behaviour.
    if (!state || !state->task || state->task->owner != this) return;
    detail::world().scheduler.Stop(*state->task);
}

void Behaviour::StopCoroutine(std::string_view methodName) {
    detail::world().scheduler.StopNamed(this, methodName);
}

void Behaviour::StopAllCoroutines() {
    detail::world().scheduler.StopAll(this);
}

namespace {

// Invoke reaches methods without parameters; a routine method is started.
const NamedCalls::Entry* InvokeTarget(Behaviour& b, std::string_view methodName) {
    const NamedCalls::Entry* entry = NamedCalls::Find(b, methodName);
    if (!entry || entry->argIndex != 0) {
        EngineLog::Write(LogType::Error,
                         "Trying to Invoke method: " + NamedCalls::TypeName(b) + "." +
                             std::string(methodName) + " couldn't be called.",
                         b.name());
        return nullptr;
    }
    return entry;
}

void AddInvoke(Behaviour& b, const NamedCalls::Entry& entry, std::string_view methodName, float time,
               int64_t period) {
    detail::World& w = detail::world();
    auto timer = std::make_unique<detail::Timer>();
    timer->owner = &b;
    timer->ownerRef = &b;
    timer->name = std::string(methodName);
    Behaviour* owner = &b;
    // The timer checks its owner is alive before firing, so `owner` is safe here.
    timer->fire = [owner, entry] { Lifecycle::CallNamed(*owner, entry, {}); };
    // A negative delay counts as 0. With scaledTime at 2000000 and a time of 1.5, the call falls
    // due at 3500000.
    timer->next = w.time.scaledTime + std::max<int64_t>(0, SecondsToMicros(time));
    timer->period = period;
    w.scheduler.AddTimer(std::move(timer));
}

}  // namespace

void Behaviour::Invoke(std::string_view methodName, float time) {
    const NamedCalls::Entry* entry = InvokeTarget(*this, methodName);
    // InvokeTarget has already logged an unknown method; a behaviour being destroyed is refused
    // silently. Unlike StartCoroutine, nothing here asks whether the object is active.
    if (!entry || destroying_) return;
    AddInvoke(*this, *entry, methodName, time, 0);
}

void Behaviour::InvokeRepeating(std::string_view methodName, float time, float repeatRate) {
    const NamedCalls::Entry* entry = InvokeTarget(*this, methodName);
    if (!entry || destroying_) return;
    int64_t period = SecondsToMicros(repeatRate);
    // The test is made on the rounded value, so a rate under half a microsecond becomes 0 and is
    // refused too. AddInvoke receives 0 from Invoke as the mark of a single call, so a repeating
    // timer must not carry it.
    if (period <= 0) {
        EngineLog::Write(LogType::Error, "InvokeRepeating: the repeat rate must be greater than 0", name());
        return;
    }
    AddInvoke(*this, *entry, methodName, time, period);
}

void Behaviour::CancelInvoke() {
    // A null name selects the timers of every method; the overload below passes a pointer to one
    // name instead.
    detail::world().scheduler.CancelTimers(this, nullptr);
}

void Behaviour::CancelInvoke(std::string_view methodName) {
    detail::world().scheduler.CancelTimers(this, &methodName);
}

bool Behaviour::IsInvoking() const {
    return detail::world().scheduler.HasTimer(this, nullptr);
}

bool Behaviour::IsInvoking(std::string_view methodName) const {
    return detail::world().scheduler.HasTimer(this, &methodName);
}

// ---- Lifecycle: hooks ---------------------------------------------------------------

namespace detail {

Component* Lifecycle::Attach(GameObject* go, std::unique_ptr<Component> component) {
    world();  // makes the world (and so the main thread) on first use
    TOV_ENGINE_ASSERT(Runtime::IsMainThread(), "components are added on the main thread");
    Component* c = component.get();
    c->gameObject_ = go;
    // The object owns the component from here on; c stays usable as a plain pointer.
    go->components_.push_back(std::move(component));
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return c;
    World& w = world();
    // Inside a builder nothing wakes yet; EndBuild goes through this list in the order the
    // behaviours were added.
    if (w.buildDepth > 0) {
        b->pendingBuild_ = true;
        w.buildPending.emplace_back(b);
        return c;
    }
    if (go->destroying_ || !go->activeInHierarchy_) return c;
    Ref<Component> ref(c);
    Wake(b);
    // Awake or OnEnable may have destroyed the component, and then the caller gets null instead of
    // a dangling pointer.
    return ref.get();
}

void Lifecycle::Wake(Behaviour* b) {
    Ref<Behaviour> ref(b);
    if (!b->awoken_) {
        // Set before the call, so a Wake reached from inside Awake does not run Awake again. An
        // Awake that throws is not retried, and OnEnable still follows it.
        b->awoken_ = true;
        try {
            b->Awake();
        } catch (...) {
            LogCurrentException(ref ? ref->name() : std::string());
        }
        if (!ref) return;
    }
    // Awake may have changed the switch. If it turned the behaviour off and on again, SetEnabled
    // has already called Enable, and enableCalled_ keeps OnEnable from running twice.
    if (b->enabled_ && !b->enableCalled_ && !b->destroying_ && b->gameObject_->activeInHierarchy_) Enable(b);
}

void Lifecycle::Enable(Behaviour* b) {
    World& w = world();
    // The flag and the list entry are in place before OnEnable runs, so an OnEnable that disables
    // its own behaviour finds a complete state for Disable to undo.
    b->enableCalled_ = true;
    w.behaviours.Add(b, b->slot_);
    // Start runs once in a lifetime: enabling again after Start queues nothing, and a behaviour
    // still waiting in the queue is not added twice.
    if (!b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        w.startQueue.emplace_back(b);
    }
    Ref<Behaviour> ref(b);
    try {
        b->OnEnable();
    } catch (...) {
        LogCurrentException(ref ? ref->name() : std::string());
    }
}

void Lifecycle::Disable(Behaviour* b) {
    // Cleared before OnDisable, so a set_enabled(false) or a second disable from inside the hook
    // does not call it again.
    b->enableCalled_ = false;
    world().behaviours.Remove(b->slot_);
    Ref<Behaviour> ref(b);
    try {
        b->OnDisable();
    } catch (...) {
        LogCurrentException(ref ? ref->name() : std::string());
    }
}

void Lifecycle::SetEnabled(Behaviour* b, bool value) {
    if (b->enabled_ == value) return;
    b->enabled_ = value;
    // Before waking, during a build or during destruction only the switch is stored; Wake reads it
    // later and decides whether OnEnable is due.
    if (!b->awoken_ || b->pendingBuild_ || b->destroying_) return;
    if (value) {
        if (!b->enableCalled_ && b->gameObject_->activeInHierarchy_) Enable(b);
    } else if (b->enableCalled_) {
        Disable(b);
    }
}

void Lifecycle::RunStartPass() {
    World& w = world();
    if (w.startQueue.empty()) return;
    std::vector<Ref<Behaviour>> queue;
    // The queue is taken out whole, so a behaviour enabled by some Start lands in the fresh queue
    // and waits for the next pass, and the loop's vector does not change under it.
    queue.swap(w.startQueue);
    for (const auto& ref : queue) {
        Behaviour* b = ref.get();
        if (!b) continue;
        // Cleared even when the behaviour is skipped for being disabled, so the next Enable can
        // queue it again.
        b->startQueued_ = false;
        if (b->started_ || !b->enableCalled_) continue;
        b->started_ = true;
        try {
            b->Start();
        } catch (...) {
            LogCurrentException(ref ? ref->name() : std::string());
        }
    }
}

// Applies the same tests as RunStartPass, so entries that pass would skip do not count as pending.
bool Lifecycle::StartPending() {
    for (const auto& ref : world().startQueue) {
        const Behaviour* b = ref.get();
        if (b && !b->started_ && b->enableCalled_) return true;
    }
    return false;
}

void Lifecycle::EndBuild() {
    World& w = world();
    std::vector<Ref<Component>> pending;
    pending.swap(w.buildPending);
    // All marks are cleared before the first Awake, so no Awake in the second loop meets a
    // neighbour still marked as being built. An earlier Awake can destroy or deactivate a later
    // entry, hence the fresh tests there.
    for (const auto& ref : pending) {
        if (Component* c = ref.get()) c->pendingBuild_ = false;
    }
    for (const auto& ref : pending) {
        auto* b = dynamic_cast<Behaviour*>(ref.get());
        if (!b || b->destroying_ || b->gameObject_->destroying_ || !b->gameObject_->activeInHierarchy_)
            continue;
        Wake(b);
    }
}

// Shared path for calls by name. A routine method is started under its registered name and only on
// an active object; a plain method is called even when the object is inactive.
void Lifecycle::CallNamed(Behaviour& b, const NamedCalls::Entry& entry, const CallArg& arg) {
    if (entry.argIndex != 0 && arg.index() != entry.argIndex) {
        EngineLog::Write(
            LogType::Error,
            "Failed to call " + NamedCalls::TypeName(b) + "." + entry.method + ": wrong argument", b.name());
        return;
    }
    Ref<Behaviour> ref(&b);
    try {
        if (entry.returnsRoutine) {
            if (b.destroying_ || !b.gameObject_->activeInHierarchy_) {
                EngineLog::Write(
                    LogType::Error,
                    "Coroutine couldn't be started because the game object '" + b.name() + "' is inactive!",
                    b.name());
                return;
            }
            world().scheduler.Start(&b, entry.routine(b, arg), entry.method);
        } else {
            entry.call(b, arg);
        }
    } catch (...) {
        LogCurrentException(ref ? ref->name() : std::string());
    }
}

BuildScope::BuildScope() {
    ++world().buildDepth;
}

BuildScope::~BuildScope() {
    World& w = world();
    // Builders may nest: with two scopes open the inner one takes the depth from 2 to 1 and wakes
    // nothing, and the outer one reaches 0 and wakes everything queued by both.
    if (--w.buildDepth == 0) Lifecycle::EndBuild();
}

}  // namespace detail
}  // namespace engine
