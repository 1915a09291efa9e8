// Effect objects that move outside the effect player: the lobby's token missile, particles
// homing in on a target, authored action objects (a base, a missile action and one that flies
// along its path), an object that follows a named path, an object that adopts an effect
// child, and a timed self-destruction.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

class missile : public engine::MonoBehaviour {
public:
    float _moveSpeed = 10.0f;
    engine::Vector3 moveVelocity;
    engine::Vector3 targetPos;
    engine::Ref<engine::GameObject> _owner;
    engine::Ref<engine::GameObject> pTarget;
    engine::Ref<engine::GameObject> AttackAction;
    engine::Ref<engine::GameObject> DamageAction;
    // Where the hit effect goes (the lobby character node); the scene root when unset.
    engine::Ref<engine::Transform> hitParent;
    // Run once with the hit effect when the missile arrives (the lobby counts the hit).
    std::function<void(engine::GameObject* hit)> onHit;

    void StartMissile(engine::GameObject* owner, engine::GameObject* target);
    void LateUpdate() override;
};

class particleHoming : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
    float speed = 10.0f;
    float maxSpeed = 50.0f;
    float homingDelay = 1.0f;
    float destroyDistance = 0.05f;
    int32_t totalEndCount = 3;
    engine::Ref<engine::ParticleSystem> m_SystemParent;
    std::vector<engine::Particle> m_ParticlesParent;
    std::function<void()> onPlayEnd;
    int32_t endCount = 0;
    bool play = false;

    void Play(float speed, float maxSpeed, float homingDelay, float destroyDistance, int32_t totalEndCount,
              engine::Transform* target, std::function<void()> onPlayEnd);
    void Init();
    void Start() override;
    void LateUpdate() override;
    // One steering step of dt seconds.
    void Steer(float dt);
};

class ActionBase : public engine::MonoBehaviour {
public:
    virtual void StartAction() {}
    // Starts the shown actions of a hit effect: each learns who struck (from) and who was struck
    // (to) and starts, and its homing particles play toward the one struck.
    static void StartHitActions(engine::GameObject* effect, engine::GameObject* from, engine::GameObject* to);
};

class qoActionData : public ActionBase {
public:
    engine::Ref<engine::GameObject> TargetObj;
    engine::Ref<engine::GameObject> MyObj;
    float firstwaittime = 1.0f;
    float damagewaittime = 1.0f;
    float endwaittime = 1.0f;
    float AudioDelay = 0.0f;
    std::string DamageAction;
    std::string AniName;
    engine::Ref<engine::GameObject> ActionObj;
    // The object's own sound, played AudioDelay seconds after the action is made.
    engine::Ref<engine::AudioSource> audio;

    void Awake() override;
    void InitAction();
    void EndAction() {}
    // Waits delay seconds, then plays the sound unless it already plays.
    engine::Routine PlayAudio(float delay);
};

// An action whose shot flies from its holder to the target: the shot's position tween ends over
// the target, 1.5 up.
class ActionMissile : public qoActionData {
public:
    engine::Ref<engine::GameObject> MissleObj;
    void StartAction() override;
};

// A scene-wide marker: the last one made is reachable by all.
class ActionAddAssist : public engine::MonoBehaviour {
public:
    static ActionAddAssist* ins;
    bool IsUse = false;
    std::string ChangeActionName;
    engine::Ref<engine::GameObject> ChangeObj;
    void Awake() override { ins = this; }
    void OnDestroy() override {
        if (ins == this) ins = nullptr;
    }
};

class ActionPathCtrl : public qoActionData {
public:
    std::vector<engine::Vector3> Nodes;
    bool hasNodes = false;
    std::string MyEaseType = "linear";

    void StartAction() override;
    void InitPos();
    void AttackMoveing();
    engine::Routine UpdateChar();
};

class ParticleFollowPath : public engine::MonoBehaviour {
public:
    std::string pathName;
    float time = 0.0f;
    void Start() override;
};

class AddEffect : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> objEffect;
    void Start() override;
};

class ActionDeleteTime : public engine::MonoBehaviour {
public:
    float m_fLifeTime = 8.0f;
    bool destroyImmediate = false;
    void Start() override;
    void Delete();
};
