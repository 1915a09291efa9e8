/*
 * Holds the one shared set of hooks and wraps some of them in static questions that can be asked
 * before an owner has set anything. ResolveTemplate goes further and has its own lookup, first
 * among the templates registered in code, then through the asset loader.
 */
#include "ui/framework/UIFrameworkHooks.h"

#include "core/HookRegistry.h"
#include "enums/SystemEnums.h"
#include "data/ResourceLoader.h"
#include "engine/Templates.h"

UIFrameworkHooks& UIFrameworkHooks::Get() {
    static UIFrameworkHooks hooks;
    return hooks;
}

void UIFrameworkHooks::ResetForTests() {
    // Assigns over the same object, so references obtained from Get() stay valid and see the hooks
    // unset.
    Get() = UIFrameworkHooks{};
}

bool UIFrameworkHooks::ManagersExists() {
    return HookRegistry::Ask(Get().managersExists);
}
bool UIFrameworkHooks::StageManagerExists() {
    return HookRegistry::Ask(Get().stageManagerExists);
}
EUtil::SceneType UIFrameworkHooks::CurrentSceneType() {
    const auto& hook = Get().currentSceneType;
    return hook ? hook() : EUtil::SceneType::None;
}
bool UIFrameworkHooks::IsSceneLoading() {
    return HookRegistry::Ask(Get().isSceneLoading);
}
bool UIFrameworkHooks::IsTutorial() {
    return HookRegistry::Ask(Get().isTutorial);
}
bool UIFrameworkHooks::IsActTutorial() {
    return HookRegistry::Ask(Get().isActTutorial);
}

std::string UIFrameworkHooks::ResolveTemplate(std::string_view category, std::string_view name) {
    // A set hook replaces the whole lookup: even an empty answer from it is returned without
    // trying the steps below.
    if (const auto& hook = Get().resolveTemplate) return hook(category, name);
    std::string key;
    key.reserve(category.size() + name.size() + 1);
    key.append(category).append("/").append(name);
    if (engine::Templates::Has(key)) return key;
    // Not built in code: the asset bundles may carry it.
    GameAssetPtr asset = ResourceLoader::Load(category, name);
    // The asset's templateName may differ from the key, so it is checked against the registered
    // templates before it is returned.
    if (asset && asset->kind == GameAsset::Kind::Template && engine::Templates::Has(asset->templateName))
        return asset->templateName;
    return std::string();
}

TOV_HOOK_STRUCT("UIFrameworkHooks", UIFrameworkHooks::Get(),
                managersExists, stageManagerExists, currentSceneType, isSceneLoading, gotoTitle,
                socketIODestroy, firstDirectLocalize, resolveTemplate, isTutorial, isActTutorial,
                cutSceneOpen, volumeReset, beforeUIContentGo, lobbyLeftSetActive, lobbyCameraRig,
                battleHudNodes);
