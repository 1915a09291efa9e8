/*
 * Makes the loading effect from its template, places it unscaled at the origin under the UI anchor
 * when there is one, and logs an error if the template gives no object.
 */
#include "flow/Loading.h"

#include "core/CFunc_SceneAnchors.h"
#include "data/ResourceLoader.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"

void Loading::Create() {
    engine::GameObject* go = ResourceLoader::LoadInst(kCategory, kTemplate);
    if (!go) {
        Debug::LogError("Loading : no effect " + std::string(kTemplate));
        return;
    }
    if (engine::GameObject* child = CFunc::Scene.UIChild.get())
        go->transform()->SetParent(child->transform(), false);
    go->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
    go->transform()->set_localScale({1.0f, 1.0f, 1.0f});
    // A template that already carries the component must not get a second.
    if (!go->GetComponent<Loading>()) go->AddComponent<Loading>();
}
