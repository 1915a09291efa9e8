/*
 * Builds the loading effect on demand and tears it down again. Create never stores the object:
 * OnEnable fills s_inst and OnDisable empties it, so Inst returns null after a failed load.
 */
#include "core/Loading.h"

#include "core/CFunc.h"
#include "data/ResourceLoader.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"

void Loading::Create() {
    engine::GameObject* go = ResourceLoader::LoadInst(kCategory, kTemplate);
    if (!go) {
        Debug::LogError("Loading : no effect " + std::string(kTemplate));
        return;
    }
    if (engine::GameObject* child = CFunc::UIChild.get())
        go->transform()->SetParent(child->transform(), false);
    go->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
    go->transform()->set_localScale({1.0f, 1.0f, 1.0f});
    if (!go->GetComponent<Loading>()) go->AddComponent<Loading>();
}

void Loading::SetActive(bool bActive) {
    if (bActive) {
        if (!s_inst) Create();
        return;
    }
    if (Loading* inst = s_inst.get()) {
        // Deactivating can run OnDisable, which empties s_inst, so Destroy works from the pointer
        // taken beforehand.
        inst->gameObject()->SetActive(false);
        engine::Object::Destroy(inst->gameObject());
    }
}

bool Loading::GetActive() {
    Loading* inst = s_inst.get();
    return inst && inst->gameObject()->activeSelf();
}

Loading* Loading::Inst() {
    if (!s_inst) Create();
    return s_inst.get();
}

void Loading::OnEnable() {
    s_inst = this;
}

void Loading::OnDisable() {
    // Another instance may have enabled itself since; its entry must survive this one's disabling.
    if (s_inst.get() == this) s_inst.reset();
}
