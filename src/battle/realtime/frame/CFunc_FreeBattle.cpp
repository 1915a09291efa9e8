/*
 * Finds the battle's scene root and HUD by object name behind cached references, and derives the
 * manager and its raid stage from that root. The warm-up half loads one instance per skill step,
 * initialises it and destroys it within the same call.
 */
#include "battle/realtime/frame/CFunc_FreeBattle.h"

#include <string>

#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/frame/RtBattle.h"
#include "battle/realtime/hud/UI_FreeBattle.h"
#include "core/CFunc_SceneAnchors.h"
#include "data/ResourceLoader.h"
#include "data/SkillCommonData.h"
#include "engine/GameObject.h"
#include "presentation/EffectCom.h"

namespace CFunc {

FreeBattle::FreeBattleManager* GetFMgr() {
    FreeBattle::FreeBattleSceneRoot* root = Scene.fMgr.get();
    if (!root) {
        engine::GameObject* go =
            engine::GameObject::Find(std::string(FreeBattle::FreeBattleSceneRoot::kObjectName));
        root = go ? go->GetComponent<FreeBattle::FreeBattleSceneRoot>() : nullptr;
        Scene.fMgr = root;
    }
    // The root can be there before its battle is, so callers have to expect null even with the
    // scene loaded.
    return root ? root->Battle() : nullptr;
}

FreeBattle::FreeBattleWorldRaidManager* GetFwMgr() {
    FreeBattle::FreeBattleManager* battle = GetFMgr();
    // Points into the manager itself, so it must not be kept longer than the battle.
    return battle ? &battle->FWorldMgr : nullptr;
}

FreeBattle::UI_FreeBattle* GetFreeBattleUI() {
    if (FreeBattle::UI_FreeBattle* hud = Scene.uFreeBattle.get()) return hud;
    engine::GameObject* go = engine::GameObject::Find(FreeBattle::UI_FreeBattle::kObjectName);
    Scene.uFreeBattle = go ? go->GetComponent<FreeBattle::UI_FreeBattle>() : nullptr;
    return Scene.uFreeBattle.get();
}

namespace {

void InitPlayTryMemoryAction(const CommonModel::SkillCommonData& skill, std::string_view suffix) {
    const auto& group = skill.GroupData();
    if (!group || !group->data) return;
    for (const SkillAbStateGroupData& row : *group->data) {
        if (row.UseActionName.empty()) continue;
        // With the suffix "_1", the action "Fx_Attack_1100101" loads the template
        // "Fx_Attack_1100101_1".
        engine::GameObject* obj = ResourceLoader::LoadInst(EffectCom::kCategory, row.UseActionName + std::string(suffix));
        if (!obj) continue;
        obj->SetActive(false);
        if (EffectCom* effect = obj->GetComponent<EffectCom>()) effect->InitTryMemoryAction();
        // Destroyed at once and not at the end of the frame, so a skill with many steps does not
        // pile up hidden objects.
        engine::Object::DestroyImmediate(obj);
    }
}

}  // namespace

void InitPlayTryMemoryAttackAction(const CommonModel::SkillCommonData& skill) {
    InitPlayTryMemoryAction(skill, "_1");
}

void InitPlayTryMemorySkillAction(const CommonModel::SkillCommonData& skill) {
    InitPlayTryMemoryAction(skill, "");
}

}  // namespace CFunc
