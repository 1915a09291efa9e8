// The base of the battle HUD's single-instance panels. A panel registers itself as the one
// instance of its class while its component is enabled and clears the slot when it is disabled.
// A panel made from a template of its own names it with a static trait
//
//   static constexpr BattlePanelTemplate Template{"ui", "UIBattleActing", BattlePanelParent::UIChild};
//
// and registers the template's builder in its own source file (TOV_BATTLE_PANEL_TEMPLATE);
// panels of the battle HUD template declare no trait and are never made by code.
#pragma once

#include <string>
#include <string_view>

#include "diagnostics/Debug.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Templates.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UICamera.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UIFrameworkHooks.h"

// Where a panel made on demand hangs: the UI root's "UIChild" or the battle HUD camera node.
enum class BattlePanelParent { UIChild, BattleCamera };

struct BattlePanelTemplate {
    std::string_view category;
    std::string_view name;
    BattlePanelParent parent = BattlePanelParent::UIChild;
};

namespace battle_hud {
// Builds "<category>/<name>" at the origin, named like the template, under its parent at local
// position zero and scale one; null (logged) when the template is missing.
engine::GameObject* MakePanel(const BattlePanelTemplate& t);
}  // namespace battle_hud

template <class T>
class BattlePanel : public engine::MonoBehaviour {
public:
    // The registered panel; one with a template of its own is made when none is registered.
    static T* Inst() {
        if constexpr (requires { T::Template; }) {
            if (!s_inst.get()) battle_hud::MakePanel(T::Template);
        }
        return s_inst.get();
    }
    static T* GetInst() { return s_inst.get(); }
    // true makes the panel (a template panel only); false hides it, and destroys one made from
    // its own template.
    static void SetActive(bool bActive) {
        if (bActive) {
            (void)Inst();
            return;
        }
        T* cur = s_inst.get();
        if (!cur) return;
        engine::GameObject* go = cur->gameObject();
        if (!go) return;
        if (go->activeSelf()) go->SetActive(false);
        if constexpr (requires { T::Template; }) {
            s_inst.reset();
            engine::Object::Destroy(go);
        }
    }
    static bool GetActive() {
        T* cur = s_inst.get();
        return cur && cur->gameObject() && cur->gameObject()->activeSelf();
    }
    static void SetEnable(bool bEnable) {
        if (T* cur = Inst()) cur->set_enabled(bEnable);
    }

    void OnEnable() override {
        s_inst = static_cast<T*>(this);
        OnPanelEnable();
    }
    void OnDisable() override {
        if (s_inst.get() == static_cast<T*>(this)) s_inst.reset();
        OnPanelDisable();
    }

protected:
    virtual void OnPanelEnable() {}
    virtual void OnPanelDisable() {}

    static inline engine::Ref<T> s_inst;
};

// A touch area that runs one list on press and another on release.
class UIPressTrigger : public engine::MonoBehaviour, public engine::ui::UIEventHandler {
public:
    engine::ui::EventDelegate::List onPress;
    engine::ui::EventDelegate::List onRelease;
    void OnPress(bool isPressed) override {
        engine::ui::EventDelegate::Execute(isPressed ? onPress : onRelease, this);
    }
};

#define TOV_BATTLE_PANEL_TEMPLATE(Class, builder)                                                    \
    [[maybe_unused]] static const bool tov_battle_panel_##Class = [] {                               \
        ::engine::Templates::Register(                                                               \
            std::string(Class::Template.category) + "/" + std::string(Class::Template.name), builder); \
        return true;                                                                                 \
    }()
