// Components live on a GameObject, which owns them. Behaviour adds the enabled
// switch, the lifecycle hooks the frame loop calls, routines and timed calls by
// name. MonoBehaviour is the name game code derives from.
//
// Hook order, as the original engine calls them:
// - Awake, then OnEnable (when enabled), as soon as the component is added to an
//   object that is active in the hierarchy; for an inactive object, when it first
//   becomes active. Components made by a template or scene builder wake only after
//   the builder returns, so the builder can set their fields first (as an engine's
//   saved fields are set before Awake), and all of them can find each other.
// - Start once, before the first Update of the behaviour: on the first frame that
//   begins with it enabled (so a behaviour enabled during Update starts next frame).
// - FixedUpdate per fixed step; Update and LateUpdate once per frame; all three only
//   while the behaviour is enabled and its object active in the hierarchy.
// - OnDisable when it is disabled or its object leaves the active hierarchy.
// - OnDestroy when it is destroyed, after OnDisable if it was enabled and active;
//   only for a behaviour that woke.
// - OnApplicationPause(paused) and OnApplicationQuit for every woken behaviour on an
//   active object.
// Disabling a behaviour does not stop its routines or timed calls; deactivating its
// object stops its routines, and destroying it stops both.
//
// Constructors run before the component is on its object: use Awake for set-up
// that needs gameObject().
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/NamedCalls.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

namespace detail {
struct Lifecycle;
}

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    // The name is the game object's.
    const std::string& name() const override;
    void set_name(std::string value) override;

    // Shorthands for the same calls on gameObject().
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    void SendMessage(std::string_view method, CallArg arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    // Instantiate of an object that was not made from a template copies each
    // component through this hook: add a copy of this component to target and answer
    // it, e.g. `return target.AddComponent<Label>(*this);`. Refs held by the copy
    // still name the original's objects. Components that answer nullptr (the
    // default) are left out of the copy, with a warning.
    virtual Component* CloneTo(GameObject& target) const;

protected:
    Component() = default;
    // A copy belongs to no object until it is added to one.
    Component(const Component& other) : Object(other) {}

private:
    friend class GameObject;
    friend class Behaviour;
    friend struct detail::Lifecycle;

    GameObject* gameObject_ = nullptr;
    bool destroying_ = false;    // its destruction has begun
    bool pendingBuild_ = false;  // made by a running builder: wakes when the builder returns
};

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    // Enabled, on an object active in the hierarchy, and woken.
    bool isActiveAndEnabled() const { return enableCalled_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    // Runs routine now up to its first co_await, then from the frame loop. Refused
    // (an error line, an empty handle) while the object is inactive or the behaviour
    // is being destroyed.
    Coroutine StartCoroutine(Routine routine);
    // Starts a routine method registered by name (NamedCalls).
    Coroutine StartCoroutine(std::string_view methodName, CallArg arg = {});
    // Stops a routine of this behaviour; a handle of another behaviour is ignored.
    void StopCoroutine(const Coroutine& routine);
    // Stops the routines of this behaviour that were started by this name.
    void StopCoroutine(std::string_view methodName);
    void StopAllCoroutines();

    // Calls the named method after `time` seconds of scaled time.
    void Invoke(std::string_view methodName, float time);
    // Calls it after `time` seconds and then every repeatRate seconds. Calls are due
    // at exact multiples of the period, whatever the frame steps (no drift); a long
    // frame makes every call that fell due in it.
    void InvokeRepeating(std::string_view methodName, float time, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;

protected:
    Behaviour() = default;
    // A copy keeps the enabled switch; it has not woken or started.
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

private:
    friend struct detail::Lifecycle;

    bool enabled_ = true;
    bool awoken_ = false;        // Awake was called
    bool enableCalled_ = false;  // OnEnable was called and OnDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    int32_t slot_ = -1;  // place in the frame loop's list while enableCalled_
};

using MonoBehaviour = Behaviour;

}  // namespace engine

#include "engine/GameObject.h"
