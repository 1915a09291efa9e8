// The single-instance base of the battle HUD's panels. A panel registers itself while it is
// enabled on an active object, and every caller reaches it through that instance, checking it
// first. A panel that lives in the HUD template is never made here: SetActive(true) only looks
// it up. A panel made on demand declares `static T* Create()` (a template of the category
// "battle" under the battle HUD camera, or of "ui" under "UIChild"); Inst and SetActive(true)
// then make it when none is registered.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace BattleClient {

template <class T>
class HudPanel : public engine::MonoBehaviour {
public:
    static T* GetInst() { return s_inst.get(); }
    static T* Inst() {
        if (T* cur = s_inst.get()) return cur;
        if constexpr (requires { T::Create(); }) return T::Create();
        return nullptr;
    }
    // false hides the panel's object and destroys it (a panel of the HUD template only hides,
    // when T says so with kKeepWhenHidden).
    static void SetActive(bool active) {
        if (active) {
            Inst();
            return;
        }
        T* cur = s_inst.get();
        if (!cur) return;
        engine::GameObject* go = cur->gameObject();
        go->SetActive(false);
        if constexpr (!requires { T::kKeepWhenHidden; }) engine::Object::Destroy(go);
    }
    static bool GetActive() {
        T* cur = s_inst.get();
        return cur && cur->gameObject()->activeSelf();
    }
    static void SetEnable(bool enable) {
        if (T* cur = Inst()) cur->set_enabled(enable);
    }

    void OnEnable() override {
        s_inst = static_cast<T*>(this);
        OnPanelEnable();
    }
    void OnDisable() override {
        OnPanelDisable();
        if (s_inst.get() == static_cast<T*>(this)) s_inst.reset();
    }

protected:
    virtual void OnPanelEnable() {}
    virtual void OnPanelDisable() {}

private:
    static inline engine::Ref<T> s_inst;
};

}  // namespace BattleClient
