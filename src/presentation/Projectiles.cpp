/*
 * Moves lobby effects every frame and starts the actions of the hit effects they leave. A missile
 * chases its target in LateUpdate; on arrival it loads a hit effect and hands it to
 * ActionBase::StartHitActions, which tells each qoActionData who struck and who was struck before
 * starting it, then aims the effect's particleHoming components at the one struck. The actions
 * derived from qoActionData turn those two references into a tween or a path, so both must be set
 * before StartAction runs.
 */
#include "presentation/Projectiles.h"

#include "engine/ui/UITweener.h"

#include <cmath>

#include "core/CFunc_SceneAnchors.h"
#include "data/ResourceLoader.h"
#include "diagnostics/Debug.h"
#include "engine/Curves.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LookRotation.h"
#include "engine/Time.h"
#include "engine/Tween.h"

// Start passes this method to Invoke by its name, so the name has to be registered.
TOV_REGISTER_CALL(ActionDeleteTime, Delete);

namespace {

// The rotation-free spherical blend of two velocities (by angle and length), t limited to 0..1.
engine::Vector3 SlerpVector(engine::Vector3 a, engine::Vector3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = a.magnitude(), lb = b.magnitude();
    // A velocity of almost no length has no direction to turn from, so a plain linear blend avoids
    // dividing by it.
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const engine::Vector3 na = a / la, nb = b / lb;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    float dot = std::clamp(engine::Vector3::Dot(na, nb), -1.0f, 1.0f);
    const float angle = std::acos(dot) * t;
    // rel is the part of nb at right angles to na, so the two span the plane of the turn. From
    // (1,0,0) to (0,0,3) at t 0.5 the direction turns 45 degrees and the length becomes 2.
    engine::Vector3 rel = (nb - na * dot).normalized();
    engine::Vector3 dir = na * std::cos(angle) + rel * std::sin(angle);
    // Parallel or opposite directions can leave rel zero; the cosine term alone would then shorten
    // the result, so a's direction is kept.
    if (rel.sqrMagnitude() == 0.0f) dir = na;
    return dir * (la + (lb - la) * t);
}

}  // namespace

void missile::StartMissile(engine::GameObject* owner, engine::GameObject* target) {
    _owner = owner;
    pTarget = target;
    if (owner) transform()->set_position(owner->transform()->position() + engine::Vector3{0.0f, 0.8f, 0.0f});
}

void missile::LateUpdate() {
    engine::GameObject* target = pTarget.get();
    // A target that goes away in flight takes the missile with it, without a hit effect or onHit.
    if (!target) {
        engine::Object::Destroy(gameObject());
        return;
    }
    const engine::Vector3 tp = target->transform()->position();
    targetPos = tp + engine::Vector3{0.0f, 0.4f, 0.0f};
    const engine::Vector3 dir = (targetPos - transform()->position()).normalized();
    // This is the displacement of one frame, not a speed: 10 units a second over 0.02 s gives 0.2.
    moveVelocity = dir * _moveSpeed * engine::Time::deltaTime();
    transform()->set_position(transform()->position() + moveVelocity);
    if (dir.sqrMagnitude() > 0.0f) transform()->set_rotation(engine::LookRotation(dir));
    const engine::Vector3 here = transform()->position();
    const float dx = tp.x - here.x, dz = tp.z - here.z;
    // Arrival is measured on the ground plane only, because the missile aims 0.4 above the
    // target's position.
    if (dx * dx + dz * dz > 0.2f * 0.2f) return;
    engine::Transform* parent =
        hitParent ? hitParent.get() : (CFunc::Scene.LobbyChar ? CFunc::Scene.LobbyChar->transform() : nullptr);
    if (engine::GameObject* hit = ResourceLoader::LoadInst("action", "TokenAttack_Lobby")) {
        if (parent) hit->transform()->SetParent(parent, false);
        // The world position is set after parenting, so the effect lands on the target wherever
        // its parent stands.
        hit->transform()->set_position(tp);
        hit->transform()->set_localScale(engine::Vector3::one());
        if (engine::Transform* a = hit->transform()->Find("AttackAction")) {
            AttackAction = a->gameObject();
            a->gameObject()->SetActive(true);
        }
        if (engine::Transform* d = hit->transform()->Find("DamageAction")) {
            DamageAction = d->gameObject();
            d->gameObject()->SetActive(true);
        }
        ActionBase::StartHitActions(hit, _owner.get(), target);
        if (onHit) onHit(hit);
    }
    // With the target cleared, another LateUpdate before the object goes would leave at the top
    // and not hit twice.
    pTarget.reset();
    engine::Object::Destroy(gameObject());
}

void particleHoming::Play(float speed_, float maxSpeed_, float homingDelay_, float destroyDistance_,
                          int32_t totalEndCount_, engine::Transform* target_,
                          std::function<void()> onPlayEnd_) {
    speed = speed_;
    maxSpeed = maxSpeed_;
    homingDelay = homingDelay_;
    destroyDistance = destroyDistance_;
    totalEndCount = totalEndCount_;
    target = target_;
    onPlayEnd = std::move(onPlayEnd_);
    Init();
    play = true;
}

// Falls back to the object's own transform when no target is set, and sizes the buffer to the
// system's maxParticles so that Steer can read all live particles into it.
void particleHoming::Init() {
    if (!target) target = transform();
    engine::ParticleSystem* ps = GetComponent<engine::ParticleSystem>();
    if (!ps) ps = GetComponentInChildren<engine::ParticleSystem>();
    m_SystemParent = ps;
    if (!ps)
        Debug::LogError("[particleHoming.Init] Particle null");
    else
        m_ParticlesParent.assign(static_cast<size_t>(std::max(ps->maxParticles, 0)), engine::Particle{});
    endCount = 0;
}

// Lets an object work from its authored fields without a Play call. After Play it resets the
// buffer and count but keeps the target.
void particleHoming::Start() {
    Init();
}

void particleHoming::LateUpdate() {
    Steer(engine::Time::deltaTime());
}

void particleHoming::Steer(float dt) {
    engine::ParticleSystem* ps = m_SystemParent.get();
    engine::Transform* tgt = target.get();
    if (!ps || !tgt) return;
    const int32_t n = ps->GetParticles(m_ParticlesParent);
    const engine::Vector3 tp = tgt->position();
    // The small addend keeps the division by d0 below defined when the emitter stands on the
    // target.
    const float d0 = (tp - transform()->position()).sqrMagnitude() + 0.001f;
    for (int32_t i = 0; i < n; ++i) {
        engine::Particle& p = m_ParticlesParent[static_cast<size_t>(i)];
        // Particles dying of age count as ended too, so the total can be reached without each one
        // arriving.
        if (p.remainingLifetime <= 0.01f) {
            ++endCount;
            p.remainingLifetime = 0.0f;
            continue;
        }
        const engine::Vector3 d = tp - p.position;
        // Arrival is a square of half-width destroyDistance in x and z; height is not tested.
        if (-destroyDistance < d.x && d.x < destroyDistance && -destroyDistance < d.z &&
            d.z < destroyDistance) {
            engine::EngineLog::Write(engine::LogType::Log, "End" + std::to_string(d.magnitude()));
            p.remainingLifetime = 0.0f;
            ++endCount;
            continue;
        }
        const engine::Vector3 v = p.velocity;
        const float a = engine::Vector3::Dot(v.normalized(), d.normalized());
        const float s = d.sqrMagnitude();
        // The pull grows with the gap between the emitter's and the particle's squared distances.
        // The factor a + 1.001 runs from 0.001 flying away to 2.001 flying straight in. With d0 4,
        // s 1 and a 1, f is about 6, so a speed of 10 adds 0.6 of d.
        const float f = d0 * std::fabs((d0 - s) / d0) * (a + 1.001f);
        const engine::Vector3 v2 = v + d * (speed * 0.01f * f);
        // A homingDelay of 1 and a 0.016 s frame give about 1.6, which SlerpVector limits to 1, so
        // v2 is taken whole; a delay of 10 gives 0.16, a gradual turn.
        const float t = dt / (homingDelay + 0.0001f) * 100.0f;
        engine::Vector3 nv = SlerpVector(v, v2, t);
        if (nv.magnitude() > maxSpeed) nv = nv.normalized() * maxSpeed;
        p.velocity = nv;
    }
    ps->SetParticles(m_ParticlesParent, n);
    // endCount adds up over frames and restarts here, so onPlayEnd can run again after another
    // totalEndCount particles.
    if (endCount >= totalEndCount) {
        play = false;
        Debug::Log("ParticleHomingEnd", DLogType::Log);
        if (onPlayEnd) onPlayEnd();
        endCount = 0;
    }
}

void ActionBase::StartHitActions(engine::GameObject* effect, engine::GameObject* from, engine::GameObject* to) {
    if (!effect) return;
    for (qoActionData* action : effect->GetComponentsInChildren<qoActionData>()) {
        action->MyObj = from;
        action->TargetObj = to;
        action->StartAction();
    }
    if (!to) return;
    // Each component gets its own settings back, so Play changes only the target, drops the
    // callback and restarts the count.
    for (particleHoming* homing : effect->GetComponentsInChildren<particleHoming>())
        homing->Play(homing->speed, homing->maxSpeed, homing->homingDelay, homing->destroyDistance,
                     homing->totalEndCount, to->transform(), nullptr);
}

void qoActionData::Awake() {
    audio = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    if (audio) StartCoroutine(PlayAudio(AudioDelay));
}

engine::Routine qoActionData::PlayAudio(float delay) {
    co_await engine::WaitForSeconds{delay};
    // The source is looked up again because it may have been destroyed during the wait.
    if (engine::AudioSource* source = audio.get(); source && !source->isPlaying()) source->Play();
}

void ActionMissile::StartAction() {
    engine::GameObject* shot = MissleObj.get();
    if (!shot) return;
    shot->SetActive(true);
    auto* tween = shot->GetComponent<engine::ui::TweenPosition>();
    if (!tween || !TargetObj || !MyObj) return;
    const engine::Vector3 to = TargetObj->transform()->position(), from = MyObj->transform()->position();
    // The end point is an offset from the holder: holder (2,0,1) and target (5,0,7) give
    // (3,1.5,6).
    tween->to = {to.x - from.x, 1.5f, to.z - from.z};
}

ActionAddAssist* ActionAddAssist::ins = nullptr;

void qoActionData::InitAction() {
    ActionObj = MyObj;
    if (engine::GameObject* holder = ActionObj.get()) {
        transform()->SetParent(holder->transform(), false);
        transform()->set_localPosition(engine::Vector3::zero());
        transform()->set_localRotation(engine::Quaternion::identity());
        transform()->set_localScale(engine::Vector3::one());
    }
}

void ActionPathCtrl::StartAction() {
    InitPos();
    AttackMoveing();
}

void ActionPathCtrl::InitPos() {
    engine::Quaternion q = engine::Quaternion::identity();
    if (MyObj && TargetObj) {
        const engine::Vector3 d = MyObj->transform()->position() - TargetObj->transform()->position();
        if (d.sqrMagnitude() > 0.0f) q = engine::LookRotation(d);
    }
    auto* path = GetComponent<engine::TweenPath>();
    if (!path) return;
    // The nodes are copied afresh from the path, so starting again does not turn already turned
    // nodes.
    Nodes = path->nodes;
    hasNodes = true;
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    const engine::Vector3 p = parent->position();
    // Turns each node so that the path's forward axis points from the target to the holder, then
    // moves it to the parent's position.
    for (engine::Vector3& n : Nodes) n = q * n + p;
}

void ActionPathCtrl::AttackMoveing() {
    if (hasNodes)
        engine::Tween::MovePath(gameObject(), Nodes, damagewaittime, engine::EaseTypeFromName(MyEaseType));
}

engine::Routine ActionPathCtrl::UpdateChar() {
    co_await engine::WaitForSeconds{0.0};
    AttackMoveing();
}

void ParticleFollowPath::Start() {
    engine::Tween::MovePath(gameObject(), engine::TweenPath::GetPath(pathName), time,
                            engine::EaseType::easeInOutSine);
}

void AddEffect::Start() {
    if (engine::GameObject* e = objEffect.get()) {
        e->transform()->SetParent(transform(), false);
        e->transform()->set_localPosition(engine::Vector3::zero());
        e->transform()->set_localScale(engine::Vector3::one());
    }
}

void ActionDeleteTime::Start() {
    // A lifetime of zero or less leaves the object in place.
    if (m_fLifeTime > 0.0f) Invoke("Delete", m_fLifeTime);
}

void ActionDeleteTime::Delete() {
    if (destroyImmediate)
        engine::Object::DestroyImmediate(gameObject());
    else
        engine::Object::Destroy(gameObject());
}
