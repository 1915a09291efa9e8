/*
 * Links scene objects to the battle units behind them, for a weapon trigger, a radius child and a
 * missile. Both Start methods look the unit up once through the CBodyObject on a parent, while the
 * trigger callback climbs from a touched collider to its unit. For a missile, Initialize must come
 * first, as it sets the shooter and goal nodes and starts the clock Update runs on. AttackMove
 * then moves it one step per call and destroys the object on arrival.
 */
#include "battle/realtime/unit/CBodyAttachments.h"

#include <cmath>

#include "battle/realtime/frame/FreeBattleCameras.h"
#include "battle/realtime/frame/RtBattle.h"
#include "battle/realtime/unit/CBodyObject.h"
#include "engine/LookRotation.h"
#include "engine/Time.h"

using engine::GameObject;

namespace FreeBattle {

void CBodyWeapon::Start() {
    if (GameObject* model = obj_Model.get())
        if (engine::Transform* parent = model->transform()->parent())
            if (auto* object = parent->gameObject()->GetComponent<CBodyObject>()) cBody = object->body;
}

void CBodyWeapon::OnTriggerStay(engine::Collider* other) {
    // Stay events repeat while colliders overlap, so they are dropped outside the Attack state or
    // when Start found no unit.
    if (!cBody || !other || cBody->state != CharState::Attack) return;
    const std::string& tag = other->gameObject()->name();
    const bool counts = cBody->info->MyTeam ? tag == kMobTag : tag == kPlayerTag;
    if (!counts) return;
    engine::Transform* parent = other->transform()->parent();
    engine::Transform* owner = parent ? parent->parent() : nullptr;
    if (CBody* opponent = owner ? UnitOf(owner) : nullptr) cBody->AddRangeAttackUnit(opponent);
}

void CBodyRadius::Start() {
    engine::Transform* parent = transform()->parent();
    auto* object = parent ? parent->gameObject()->GetComponent<CBodyObject>() : nullptr;
    cBody = object ? object->body : nullptr;
    // Read once, so later stat changes don't reach these fields; without a unit both become 0, not
    // the defaults 0.5 and 3.
    _attackRange = cBody ? cBody->stat.AttackRange() : 0;
    _attackFollowRange = cBody ? cBody->stat.AttackFollowRange() : 0;
}

void CProjectile::Initialize(const CBody* shooter, const CBody* target) {
    tr_start = shooter ? NodeOf(shooter) : nullptr;
    tr_goal = target ? NodeOf(target) : nullptr;
    for (const auto& child : gameObject()->children()) {
        if (!child) continue;
        // A case-sensitive substring match, so one child may fill several slots.
        const std::string& n = child->name();
        if (n.find("start") != std::string::npos) start = child.get();
        if (n.find("Missile") != std::string::npos) missile = child.get();
        if (n.find("Damage") != std::string::npos) damage = child.get();
    }
    if (GameObject* s = start.get()) {
        if (engine::Transform* from = tr_start.get()) s->transform()->set_position(from->position());
        s->SetActive(true);
    }
    procTime_ = 0;
}

void CProjectile::Update() {
    if (procTime_ < 0) return;
    procTime_ += engine::Time::deltaTime();
    if (procTime_ < 1.0f) return;
    // A negative clock means idle, so the missile is placed once, on the first frame at or past 1
    // second.
    procTime_ = -1;
    if (GameObject* m = missile.get())
        if (engine::Transform* from = tr_start.get()) m->transform()->set_position(from->position());
}

// True means still flying; a null target gives false and leaves the missile where it is.
bool CProjectile::AttackMove(engine::Transform* target, float dt) {
    if (arrived || !target) return false;
    targetPos = target->position() + engine::Vector3{0, 1, 0};
    const engine::Vector3 here = transform()->position();
    engine::Vector3 dir = targetPos - here;
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    // At the aim point the length is 0, and dividing by it would spoil the position.
    if (len > 0) dir = dir * (1.0f / len);
    moveVelocity = dir * (_moveSpeed * dt);
    transform()->set_position(here + moveVelocity);
    if (len > 0) transform()->set_rotation(engine::LookRotation(dir));
    // Arrival is judged on the ground plane.
    const engine::Vector3 now = transform()->position(), goal = target->position();
    // The aim point is one unit above the target: a missile there is 1 away in 3D, beyond the 0.2
    // limit, but 0 away on the ground.
    const float dx = goal.x - now.x, dz = goal.z - now.z;
    if (std::sqrt(dx * dx + dz * dz) > kArriveDistance) return true;
    arrived = true;
    if (GameObject* go = GameObject::Find(FreeBattleEffectManager::kObjectName))
        if (auto* effects = go->GetComponent<FreeBattleEffectManager>())
            if (GameObject* hit = effects->EffectOn(kHitEffect, nullptr)) {
                if (engine::Transform* at = tr_goal.get()) hit->transform()->set_position(at->position());
                for (const char* part : {"AttackAction", "DamageAction"})
                    if (engine::Transform* t = hit->transform()->Find(part)) t->gameObject()->SetActive(true);
            }
    engine::Object::Destroy(gameObject());
    return false;
}

}  // namespace FreeBattle
