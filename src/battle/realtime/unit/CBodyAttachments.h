// Three small parts of a real-time unit's object for authored content: the weapon's trigger,
// which lists the opponents it touches during an attack; the child "Radius", which mirrors the
// unit's attack and follow ranges; and a flying missile. Nothing in the battle reads what they
// record, so they never change a battle's course. Main thread only.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Triggers.h"

namespace FreeBattle {

class CBody;

// On the weapon's trigger object. Collider tags are the colliding object's name here (the engine
// has no tags): "mobTrigger" counts for a unit of the player's side, "playerTrigger" for the other.
class CBodyWeapon : public engine::MonoBehaviour, public engine::TriggerReceiver {
public:
    static constexpr const char* kMobTag = "mobTrigger";
    static constexpr const char* kPlayerTag = "playerTrigger";

    engine::Ref<engine::GameObject> obj_Model;  // the unit's model; its parent is the unit's object
    CBody* cBody = nullptr;

    void Start() override;
    // While attacking, the touched collider's object two levels up is the opponent.
    void OnTriggerStay(engine::Collider* other) override;
};

// On the unit object's child "Radius".
class CBodyRadius : public engine::MonoBehaviour {
public:
    static constexpr const char* kChildName = "Radius";
    CBody* cBody = nullptr;
    float _attackRange = 0.5f;
    float _attackFollowRange = 3.0f;

    void Start() override;
};

// A missile from a shooter to its target: the start effect at the shooter, the missile leaving
// it a second later, and the hit effect "TokenAttack_Lobby" at the target once it arrives.
class CProjectile : public engine::MonoBehaviour {
public:
    static constexpr float kArriveDistance = 0.2f;
    static constexpr const char* kHitEffect = "TokenAttack_Lobby";

    engine::Ref<engine::GameObject> start, missile, damage;
    engine::Ref<engine::Transform> tr_start, tr_goal;
    engine::Vector3 moveVelocity;
    float _moveSpeed = 10.0f;
    engine::Vector3 targetPos;
    bool arrived = false;

    // The children by name ("start", "Missile", "Damage"; a later match wins), then the flight.
    void Initialize(const CBody* shooter, const CBody* target);
    void Update() override;
    // One frame of flight towards the target (raised by one unit); false once it has arrived.
    bool AttackMove(engine::Transform* target, float dt);

private:
    float procTime_ = -1;  // time since Initialize while the start is showing
};

}  // namespace FreeBattle
