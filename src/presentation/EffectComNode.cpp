/*
 * Finds a unit's rotation node and boss aura below its attach points, and gathers the units
 * touching an effect instance's volume. Contacts enter through OnTriggerStay, are filtered by name
 * in AddHitObj, and wait in HitObjs until FixedUpdate lets HitProcess hand the batch to the
 * player.
 */
#include "presentation/EffectComNode.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "presentation/EffectCom.h"

engine::Transform* EffectComNode::TeamRotationNode() const {
    engine::Transform* attach = char_attachNode.get();
    return attach && attach->childCount() > 0 ? attach->GetChild(0) : nullptr;
}

engine::Transform* EffectComNode::BossBuffNode() {
    if (checkBossBuff) return bossBuffNode.get();
    // Set before the search, so a miss is remembered too and later calls skip the walk over the
    // children.
    checkBossBuff = true;
    if (engine::Transform* rot = TeamRotationNode()) {
        for (int32_t i = 0; i < rot->childCount(); ++i) {
            engine::Transform* c = rot->GetChild(i);
            if (c->name().find("VFX_BossM_Aura_01") != std::string::npos) bossBuffNode = c;
        }
    }
    return bossBuffNode.get();
}

void EffectComNode::ResetBossBuffNode() {
    engine::Transform* aura = BossBuffNode();
    engine::Transform* rot = TeamRotationNode();
    if (!aura || !rot) return;
    engine::Vector3 s = aura->localScale();
    // Two negative x scales cancel: under a rotation node at x -1, an aura at 1 becomes -1 and
    // shows unmirrored. The s.x test makes a second call leave it alone.
    if (rot->localScale().x < 0.0f && s.x > 0.0f) aura->set_localScale({-s.x, s.y, s.z});
}

void EffectComNode::GameEndClearObject() {
    for (engine::Transform* node : {noneNode.get(), char_buffNode.get()}) {
        if (!node) continue;
        for (int32_t i = 0; i < node->childCount(); ++i)
            engine::Object::Destroy(node->GetChild(i)->gameObject());
    }
}

void EffectComTrigger::InitData(EffectCom* player, size_t instance) {
    beFireEffectCom = player;
    sub = instance;
}

void EffectComTrigger::AddHitObj(engine::Transform* node) {
    if (!node) return;
    const std::string& name = node->gameObject()->name();
    // containName is kept when HitProcess empties HitObjs, so a unit that stays inside the volume
    // is reported once, not every physics step.
    if (std::find(containName.begin(), containName.end(), name) != containName.end()) return;
    containName.push_back(name);
    ++nHitCount;
    HitObjs.emplace_back(node);
}

void EffectComTrigger::HitProcess() {
    if (EffectCom* player = beFireEffectCom.get()) player->HitProcess(HitObjs, sub);
    HitObjs.clear();
    nCount = 1;
    nHitCount = 0;
}

void EffectComTrigger::OnTriggerStay(engine::Collider* other) {
    engine::GameObject* go = other ? other->gameObject() : nullptr;
    if (!go) return;
    AddHitObj(go->transform());
}

void EffectComTrigger::FixedUpdate() {
    EffectCom* player = beFireEffectCom.get();
    const EffectComSub* s =
        player && sub < player->VisibleEffectList.size() ? &player->VisibleEffectList[sub] : nullptr;
    // A hit instance that has not fired yet holds its contacts back; they stay in HitObjs until a
    // step finds isHitFire set.
    const bool waits = s && s->isHitEffect && !s->isHitFire;
    if (!waits && nHitCount >= nCount) HitProcess();
}
