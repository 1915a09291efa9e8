// The attach points of a unit's model for effect instances (EffectComNode), and the trigger
// component that collects the units touching an effect instance's volume (EffectComTrigger).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Triggers.h"

class EffectCom;

class EffectComNode : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> noneNode;
    engine::Ref<engine::Transform> detailNode;
    engine::Ref<engine::Transform> prefabNode;
    engine::Ref<engine::Transform> char_attachNode;
    engine::Ref<engine::Transform> char_buffNode;
    engine::Ref<engine::Transform> ShadowNode;
    engine::Ref<engine::Transform> RadiusNode;
    bool checkBossBuff = false;
    engine::Ref<engine::Transform> bossBuffNode;

    // The first child of char_attachNode, or nullptr.
    engine::Transform* TeamRotationNode() const;
    // Looked up once: the last child of the rotation node whose name holds "VFX_BossM_Aura_01".
    engine::Transform* BossBuffNode();
    // Keeps the boss aura unmirrored when the unit's rotation node is mirrored.
    void ResetBossBuffNode();
    // Destroys what was attached under noneNode and char_buffNode.
    void GameEndClearObject();
};

class EffectComTrigger : public engine::MonoBehaviour, public engine::TriggerReceiver {
public:
    std::vector<engine::Ref<engine::Transform>> HitObjs;
    engine::Ref<EffectCom> beFireEffectCom;
    size_t sub = 0;  // the instance's place in the player's list
    int32_t nCount = 1;
    int32_t nHitCount = 0;
    std::vector<std::string> containName;

    void InitData(EffectCom* player, size_t instance);
    void AddHitObj(engine::Transform* node);
    void HitProcess();

    void OnTriggerStay(engine::Collider* other) override;
    void FixedUpdate() override;
};

class qoPlaySound;
class ShakeEffect;

// The effect preview scene's inputs (targets, background, sound, shake, camera node), authored with
// that scene; it has no behaviour of its own.
class EffectToolTarget : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Transform>> Targets;
    engine::Ref<engine::Transform> BgTarget;
    engine::Ref<qoPlaySound> tSound;
    engine::Ref<ShakeEffect> camShake;
    engine::Ref<engine::Transform> tCameraNode;
};
