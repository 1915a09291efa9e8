#include "ui/framework/UIPopupBase.h"

#include <string>

#include "enums/UiEnums.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshots.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/Fonts.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UINotice_Popup.h"

void UIPopupBase_::Destroy() {
    engine::GameObject* go = gameObject();
    if (!go) {
        Debug::LogError("[UIPopupBase_] object is null");
        return;
    }
    closing_ = true;
    engine::Object::Destroy(go);
}

void UIPopupBase_::Close() {
    engine::GameObject* go = gameObject();
    if (!go || closing_) return;
    closing_ = true;
    // Hooks that run on deactivation may destroy the object at once; hold it weakly.
    engine::Ref<engine::GameObject> ref(go);
    if (go->activeSelf()) go->SetActive(false);
    if (engine::GameObject* still = ref.get()) engine::Object::Destroy(still);
}

void UIPopupBase_::RegisterBeforeUIContentsGo() {
    if (beforeContents == EUtil::UserContents::NoContents) return;
    if (const auto& hook = UIFrameworkHooks::Get().beforeUIContentGo) hook(beforeContents);
}

void UIPopupBase_::RegisterOpen() {
    FillSlot();
    engine::render::Screenshots::Request(name());  // with --screenshot: a picture once it has opened
    // A full-screen screen hides what is under it when drawn (its art would); the flag may be
    // set after the opening, so it is read at each frame.
    engine::render::Renderer::SetFullScreen(
        gameObject(), [screen = engine::Ref<UIPopupBase_>(this)] { return screen && screen->IsFullScreenPopup; });
    if (IsStartUpScreen) return;
    if (AddBase) {
        if (PopupManager* pm = PopupManager::Live()) pm->AddPopup(this);
    }
    m_rev = GetComponent<EscapeReceiver>();
    if (EscapeReceiver* rev = m_rev.get()) EscapeSender::AddReceiver(rev);
}

void UIPopupBase_::UnregisterOpen() {
    engine::render::Renderer::ClearFullScreen(gameObject());
    EscapeSender::DeleteReceiver(m_rev.get());
    ClearSlot();
    if (IsStartUpScreen) return;
    if (AddBase) {
        if (PopupManager* pm = PopupManager::Live()) pm->RemovePopup(this);
    }
}

void UIPopupBase_::OnEnable() {
    if (isHide) return;
    RegisterOpen();
    OnEnbleAfter();
    // A screen shown again where it was: no toast of another screen stays over it.
    UINotice_Popup::ScreenOpened(gameObject());
}

void UIPopupBase_::Start() {
    OnStartAfter();
}

void UIPopupBase_::FixedUpdate() {
    OnFUpdate(engine::Time::deltaTime());
}

void UIPopupBase_::OnDisable() {
    if (isHide) return;
    // A start-up screen is gone for its callers from the moment it is disabled.
    if (IsStartUpScreen) ClearSlot();
    OnDisableAfter();
}

void UIPopupBase_::OnDestroy() {
    UnregisterOpen();
    OnDestroyAfter();
    if (IsStartUpScreen) return;
    if (PopupManager* pm = PopupManager::Live()) {
        if (!pm->IsCheckFullScreenPopup()) SceneUI::SetLobbyBattlePause(false);
    }
}

// ---- Creation ------------------------------------------------------------------------------------

engine::GameObject* UIPopupBase_::InstantiateNamed(std::string_view engineTemplate,
                                                   std::string_view objectName) {
    if (engineTemplate.empty() || !engine::Templates::Has(engineTemplate)) {
        Debug::LogError("[UIPopupBase] template not found: " + std::string(engineTemplate) + " (" +
                        std::string(objectName) + ")");
        return nullptr;
    }
    engine::GameObject* obj = engine::Object::Instantiate(engineTemplate);
    if (!obj) return nullptr;
    obj->transform()->set_localPosition(engine::Vector3::zero());
    obj->transform()->set_localRotation(engine::Quaternion::identity());
    obj->set_name(std::string(objectName));
    // Every screen's labels take the language's font.
    obj->AddComponent<FontChanger>();
    return obj;
}

void UIPopupBase_::LogNoScreen(std::string_view templateName) {
    Debug::LogError("[UIPopupBase] template " + std::string(templateName) + " made no enabled screen");
}

void UIPopupBase_::AttachUnderUIChild(engine::GameObject* obj) {
    if (!obj) return;
    SceneUI::UIChildAttach(obj);
    obj->transform()->set_localPosition(engine::Vector3::zero());
    obj->transform()->set_localScale(engine::Vector3::one());
    // A new screen: no toast of another screen stays over it.
    UINotice_Popup::ScreenOpened(obj);
}

engine::GameObject* UIPopupBase_::CreateFromTemplate(std::string_view bundleType,
                                                     std::string_view templateName,
                                                     std::string_view objectName) {
    std::string resolved = UIFrameworkHooks::ResolveTemplate(bundleType, templateName);
    if (resolved.empty()) {
        Debug::LogError("[UIPopupBase] template not found: " + std::string(bundleType) + "/" +
                        std::string(templateName));
        return nullptr;
    }
    engine::GameObject* obj = InstantiateNamed(resolved, objectName);
    AttachUnderUIChild(obj);
    return obj;
}

engine::GameObject* UIPopupBase_::CreateFromBuiltIn(std::string_view path, std::string_view objectName) {
    engine::GameObject* obj = InstantiateNamed(path, objectName);
    AttachUnderUIChild(obj);
    return obj;
}
