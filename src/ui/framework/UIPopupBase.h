// The base of every screen that is not a scene.
//
// UIPopupBase_ is the non-generic base: the flags the popup manager and the lobby read, the
// hooks a screen overrides, and the engine steps that register the screen while it exists (the
// popup manager's open list, the back-key dispatcher) and unregister it when it is destroyed.
//
// UIPopupBase<T> adds one instance slot per screen class and the static operations that open,
// close and find the screen. A screen names its template with a static trait:
//
//   class UICommonPopup : public UIPopupBase<UICommonPopup> {
//   public:
//       static constexpr UIPopupAttribute Attribute{"popup", "UICommonPopup"};
//       ...
//   };
//
// and registers the template's builder in its own source file:
//
//   TOV_UI_POPUP_TEMPLATE(UICommonPopup, BuildCommonPopup);  // "popup/UICommonPopup"
//
// A screen with its own creation (the start-up screens over built-in templates) defines a
// static `Create()` instead, which the base's Inst calls; it usually ends in CreateFromBuiltIn.
//
// The start-up screens (start loading, terms, downloads, title) live before Managers and the
// lobby exist. They declare `static constexpr bool kStartUpScreen = true;`: such a screen stays
// out of the popup manager's open list and the back-key dispatcher, its slot is cleared as soon
// as it is disabled, and its destruction leaves the lobby's 3D scene alone. Its hooks run as
// any screen's.
//
// Opening builds the object from the template under the UI root's "UIChild" node; the
// screen's enable step runs inside that instantiation and fills the slot. Closing deactivates
// the object and destroys it at the end of the frame. A screen being closed is never handed
// out again: opening its class once more in the same frame (a button callback that opens the
// next box of the same kind) builds a fresh instance.
#pragma once

#include <string>
#include <string_view>

#include "enums/UiEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Templates.h"

class EscapeReceiver;

// The asset category and template name a screen class is created from.
struct UIPopupAttribute {
    std::string_view bundleType;
    std::string_view templateName;
};

class UIPopupBase_ : public engine::MonoBehaviour {
public:
    using engine::Object::Destroy;

    bool IsFullScreenPopup = false;
    // Set while the popup manager keeps the screen hidden: the enable and disable steps then do nothing.
    bool isHide = false;
    EUtil::UserContents beforeContents = EUtil::UserContents::NoContents;
    engine::Ref<EscapeReceiver> m_rev;
    // Whether the screen registers in the popup manager's open list.
    bool AddBase = true;
    // A start-up screen (see above); set from the class's kStartUpScreen.
    bool IsStartUpScreen = false;

    // Destroys the screen's object (at the end of the frame).
    void Destroy();
    void SetHide(bool b) { isHide = b; }
    void SetBeforeContents(EUtil::UserContents content) { beforeContents = content; }
    // Asks the lobby to reopen beforeContents, unless it is NoContents.
    void RegisterBeforeUIContentsGo();

    // True while the screen is closed and waits for its destruction.
    bool IsClosing() const { return closing_; }
    // Marks the screen as closed, deactivates its object and destroys it at the end of the frame.
    void Close();

    // ---- Hooks of a screen; each override calls the base first ----------------------------------
    // The back key chose this screen: true lets the dispatcher close it.
    virtual bool EscapeCloseEvent() { return true; }
    virtual void OnFUpdate(float deltaTime) { (void)deltaTime; }
    virtual void OnDestroyAfter() {}
    virtual void OnStartAfter() {}
    virtual void OnEnbleAfter() {}
    virtual void OnDisableAfter() {}

    // ---- Engine steps ----------------------------------------------------------------------------
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- Creation helpers for the static operations --------------------------------------------------
    // Builds the template of an asset category and name, names the object and hangs it under
    // "UIChild" at local position 0 and scale 1. A missing template logs an error and answers null.
    static engine::GameObject* CreateFromTemplate(std::string_view bundleType, std::string_view templateName,
                                                  std::string_view objectName);
    // The same for a built-in template registered under its resource path.
    static engine::GameObject* CreateFromBuiltIn(std::string_view path, std::string_view objectName);
    // Instantiates a resolved engine template at the origin and names it; null (logged) when absent.
    static engine::GameObject* InstantiateNamed(std::string_view engineTemplate, std::string_view objectName);
    // Logs that a screen's template made no enabled screen of its class.
    static void LogNoScreen(std::string_view templateName);
    // Parents obj under "UIChild" (CFunc.UIChildAttach) at local position 0 and scale 1.
    static void AttachUnderUIChild(engine::GameObject* obj);

protected:
    // The parts of the enable and destroy steps that every screen base shares.
    void RegisterOpen();
    void UnregisterOpen();

    virtual void FillSlot() = 0;
    virtual void ClearSlot() = 0;

private:
    bool closing_ = false;
};

template <class T>
class UIPopupBase : public UIPopupBase_ {
public:
    UIPopupBase() {
        if constexpr (requires { T::kStartUpScreen; }) IsStartUpScreen = T::kStartUpScreen;
    }

    // The live instance; creates the screen when there is none (null when it cannot be made).
    static T* Inst();
    static T* GetInst() { return s_inst.get(); }
    static bool IsInst() { return s_inst.get() != nullptr; }
    // true opens (an open or hidden screen is left as it is); false closes and destroys.
    static void SetActive(bool bActive);
    // The slot holds an instance whose object is itself active.
    static bool GetActive();
    // Enables or disables the screen component of Inst (creating it when absent).
    static void SetEnable(bool bEnable);

    // Default creation from T::Attribute; a screen with its own creation hides it.
    static void Create();

protected:
    void FillSlot() override { s_inst = static_cast<T*>(this); }
    void ClearSlot() override {
        if (s_inst.get() == static_cast<T*>(this)) s_inst.reset();
    }

private:
    static inline engine::Ref<T> s_inst;
};

// Registers the builder of a screen class's template under "<bundleType>/<templateName>".
#define TOV_UI_POPUP_TEMPLATE(Class, builder)                                                            \
    [[maybe_unused]] static const bool tov_ui_template_##Class = [] {                                    \
        ::engine::Templates::Register(                                                                   \
            std::string(Class::Attribute.bundleType) + "/" + std::string(Class::Attribute.templateName), \
            builder);                                                                                    \
        return true;                                                                                     \
    }()

// Registers a built-in template under its resource path.
#define TOV_UI_BUILTIN_TEMPLATE(Id, path, builder)                \
    [[maybe_unused]] static const bool tov_ui_builtin_##Id = [] { \
        ::engine::Templates::Register(path, builder);             \
        return true;                                              \
    }()

template <class T>
T* UIPopupBase<T>::Inst() {
    T* cur = s_inst.get();
    if (cur && !cur->IsClosing()) return cur;
    T::Create();
    cur = s_inst.get();
    return cur && !cur->IsClosing() ? cur : nullptr;
}

template <class T>
void UIPopupBase<T>::SetActive(bool bActive) {
    if (bActive) {
        (void)Inst();
        return;
    }
    if (T* cur = s_inst.get()) cur->Close();
}

template <class T>
bool UIPopupBase<T>::GetActive() {
    T* cur = s_inst.get();
    return cur && cur->gameObject() && cur->gameObject()->activeSelf();
}

template <class T>
void UIPopupBase<T>::SetEnable(bool bEnable) {
    if (T* cur = Inst()) cur->set_enabled(bEnable);
}

template <class T>
void UIPopupBase<T>::Create() {
    engine::GameObject* obj =
        CreateFromTemplate(T::Attribute.bundleType, T::Attribute.templateName, T::Attribute.templateName);
    if (obj && !s_inst.get()) LogNoScreen(T::Attribute.templateName);
}
