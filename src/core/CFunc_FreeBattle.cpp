/*
 * Finds the free battle's scene objects by name on first use and keeps them in the shared Scene
 * anchors, so later calls skip the search.
 */
#include "core/CFunc_FreeBattle.h"

#include <string>

#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/frame/RtBattle.h"
#include "battle/realtime/hud/UI_FreeBattle.h"
#include "core/CFunc_SceneAnchors.h"
#include "engine/GameObject.h"

namespace CFunc {

// Only the scene root is cached; the battle is asked of it on each call, and is null without a
// root.
FreeBattle::FreeBattleManager* GetFMgr() {
    FreeBattle::FreeBattleSceneRoot* root = Scene.fMgr.get();
    if (!root) {
        engine::GameObject* go =
            engine::GameObject::Find(std::string(FreeBattle::FreeBattleSceneRoot::kObjectName));
        root = go ? go->GetComponent<FreeBattle::FreeBattleSceneRoot>() : nullptr;
        // A failed search stores null, so the next call searches again.
        Scene.fMgr = root;
    }
    return root ? root->Battle() : nullptr;
}

FreeBattle::FreeBattleWorldRaidManager* GetFwMgr() {
    FreeBattle::FreeBattleManager* battle = GetFMgr();
    // Points into the battle, so it must not be kept beyond it.
    return battle ? &battle->FWorldMgr : nullptr;
}

FreeBattle::UI_FreeBattle* GetFreeBattleUI() {
    if (FreeBattle::UI_FreeBattle* hud = Scene.uFreeBattle.get()) return hud;
    engine::GameObject* go = engine::GameObject::Find(FreeBattle::UI_FreeBattle::kObjectName);
    Scene.uFreeBattle = go ? go->GetComponent<FreeBattle::UI_FreeBattle>() : nullptr;
    return Scene.uFreeBattle.get();
}

}  // namespace CFunc
