// The instance operations the start-loading screens write by hand (they are not popups of the
// popup framework): one instance, kept while it is enabled, made by the screen's own Create.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Ref.h"

template <class T>
class StartScreen : public engine::MonoBehaviour {
public:
    // true makes the screen when there is none; false hides and destroys it.
    static void SetActive(bool bActive) {
        if (bActive) {
            if (!s_inst) T::Create();
            return;
        }
        Close();
    }
    static bool GetActive() {
        T* screen = s_inst.get();
        return screen && screen->gameObject()->activeSelf();
    }
    static T* GetInst() { return s_inst.get(); }
    static T* Inst() {
        if (!s_inst) T::Create();
        return s_inst.get();
    }

protected:
    static void Close() {
        T* screen = s_inst.get();
        if (!screen) return;
        engine::GameObject* go = screen->gameObject();
        if (go->activeSelf()) go->SetActive(false);
        engine::Object::Destroy(go);
    }
    // From the screen's OnEnable and OnDisable.
    void FillSlot() { s_inst = static_cast<T*>(this); }
    void ClearSlot() {
        if (s_inst.get() == static_cast<T*>(this)) s_inst.reset();
    }

    static inline engine::Ref<T> s_inst;
};
