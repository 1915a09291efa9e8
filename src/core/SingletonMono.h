// SingletonMono<T>: the long-lived singleton component (T is the derived class itself,
// `class Managers : public SingletonMono<Managers>`). Its accessor I finds the instance in
// the loaded scenes or makes it from the built-in template "Mgr/<T::TypeName>", keeps it
// across scene changes and calls its install hook once.
//
// A derived class names itself with `static constexpr std::string_view TypeName`, and calls
// SingletonMono<T>::OnDestroy from its own OnDestroy when it overrides it.
//
// Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "diagnostics/Debug.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Templates.h"

template <class T>
class SingletonMono : public engine::MonoBehaviour {
public:
    // The instance: found or created on first use; null when neither works.
    static T* I() {
        if (T* t = s_instance.get()) return t;
        T* found = engine::Object::FindObjectOfType<T>();
        if (!found) {
            std::string templateName = "Mgr/" + std::string(T::TypeName);
            if (engine::Templates::Has(templateName)) {
                if (engine::GameObject* go = engine::Object::Instantiate(templateName)) {
                    go->set_name(std::string(T::TypeName));
                    found = go->GetComponent<T>();
                }
            }
        }
        if (found) found->TakeIntoService();
        // Taking into service may have recorded the instance already (a re-entry while the
        // new object woke); the one found here is the same object.
        if (!s_instance.get()) s_instance = found;
        if (!s_instance.get())
            Debug::LogError("MonoSingleton Create Instance ERROR - " + std::string(T::TypeName));
        return s_instance.get();
    }

    // Whether the instance exists; never creates it.
    static bool IsInstance() { return s_instance.get() != nullptr; }

    // Destroys the instance's object at once and forgets the instance.
    static void ReleaseInstance() {
        if (T* t = s_instance.get()) engine::Object::DestroyImmediate(t->gameObject());
        s_instance.reset();
    }

    bool isAwake() const { return _isAwake; }

    void OnDestroy() override {
        if (!_isAwake) return;
        _isAwake = false;
        if (s_instance.get() == static_cast<T*>(this)) s_instance.reset();
        Release();
    }

protected:
    SingletonMono() = default;

    // Called once when the instance is taken into service.
    virtual void Install() {}
    // Called once when it is destroyed.
    virtual void Release() {}

    // Marks the object to survive scene changes and installs it, once.
    void TakeIntoService() {
        if (_isAwake) return;
        _isAwake = true;
        engine::Object::DontDestroyOnLoad(gameObject());
        Install();
    }

    static inline engine::Ref<T> s_instance;
    bool _isAwake = false;
};
