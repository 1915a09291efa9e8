/*
 * Finds which trigger volumes overlap and tells the receivers on both objects what changed.
 * Rigidbody::FixedUpdate lets one call per fixed step through to Step, which compares the overlaps
 * it finds with the pairs remembered from the step before and sorts them into entered, stayed and
 * exited. Report then delivers each list, after the scan is over. The remembered pairs and the
 * last step's time sit in one static state shared by all bodies.
 */
#include "engine/Triggers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

namespace {

// A remembered overlap. The references turn null when a collider is destroyed; seen tells whether
// the current step found the pair again.
struct Pair {
    Ref<Collider> a;
    Ref<Collider> b;
    bool seen = false;
};

struct TriggerState {
    std::vector<Pair> pairs;
    float lastFixedTime = -1.0f;
    // Frames count from 1, so -1 matches none and the first FixedUpdate always steps.
    int32_t lastFrame = -1;
};

TriggerState& Tracked() {
    static TriggerState state;
    return state;
}

// Climbs from the collider's own object through its parents, so a body on a parent serves the
// colliders below it. A disabled body is passed over and the climb goes on.
bool HasBody(const Collider* c) {
    for (const GameObject* go = c->gameObject(); go; go = go->parentObject()) {
        if (auto* body = go->GetComponent<Rigidbody>(); body && body->isActiveAndEnabled()) return true;
    }
    return false;
}

// Squared distance from p to the nearest point of the box. An axis adds 0 when p lies within its
// range, else the square of the gap: x = 5 against 0..2 adds 9. A point inside the box gives 0.
float ClosestDistanceSqr(const Bounds& box, Vector3 p) {
    Vector3 mn = box.min(), mx = box.max();
    auto axis = [](float v, float lo, float hi) {
        float c = v < lo ? lo : (v > hi ? hi : v);
        return (v - c) * (v - c);
    };
    return axis(p.x, mn.x, mx.x) + axis(p.y, mn.y, mx.y) + axis(p.z, mn.z, mx.z);
}

// Kind 0 is an enter, which also sends the first stay, 1 a stay and 2 an exit. Either collider may
// be null by now, destroyed by a receiver called earlier in the step.
void Report(Collider* self, Collider* other, int kind) {
    if (!self || !other || !self->gameObject()) return;
    for (const auto& c : self->gameObject()->components()) {
        auto* receiver = dynamic_cast<TriggerReceiver*>(c.get());
        auto* behaviour = dynamic_cast<Behaviour*>(c.get());
        // A receiver that is no Behaviour has no enabled state and is always called.
        if (!receiver || (behaviour && !behaviour->isActiveAndEnabled())) continue;
        if (kind == 0) receiver->OnTriggerEnter(other);
        if (kind <= 1) receiver->OnTriggerStay(other);
        if (kind == 2) receiver->OnTriggerExit(other);
        if (!self->gameObject() || !other->gameObject()) return;
    }
}

}  // namespace

Component* SphereCollider::CloneTo(GameObject& target) const {
    return target.AddComponent<SphereCollider>(*this);
}

Vector3 SphereCollider::worldCenter() const {
    return transform()->TransformPoint(center);
}

float SphereCollider::worldRadius() const {
    Vector3 s = transform()->lossyScale();
    // Absolute values keep a mirrored scale from giving a negative radius: scale (1, -3, 2) with
    // radius 0.5 gives 1.5.
    float m = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return radius * m;
}

Bounds SphereCollider::bounds() const {
    float r = worldRadius();
    return Bounds(worldCenter(), Vector3{2 * r, 2 * r, 2 * r});
}

bool SphereCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    Vector3 c = worldCenter();
    float r = worldRadius();
    // A unit direction makes t a distance, comparable with maxDistance, and drops the leading
    // factor from the quadratic below.
    Vector3 d = ray.direction.normalized();
    Vector3 oc = ray.origin - c;
    float b = Vector3::Dot(oc, d);
    float cc = Vector3::Dot(oc, oc) - r * r;
    float disc = b * b - cc;
    if (disc < 0.0f) return false;
    // The nearer crossing. From 5 units in front of the centre with radius 1, b = -5, cc = 24 and
    // disc = 1, so t = 4.
    float t = -b - std::sqrt(disc);
    // A near crossing behind the origin means the ray starts inside the sphere or beyond it;
    // inside, the far crossing is the hit.
    if (t < 0.0f) t = -b + std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return false;
    hit.collider = const_cast<SphereCollider*>(this);
    hit.point = ray.origin + d * t;
    hit.distance = t;
    return true;
}

Component* Rigidbody::CloneTo(GameObject& target) const {
    return target.AddComponent<Rigidbody>(*this);
}

void Rigidbody::FixedUpdate() {
    TriggerState& s = Tracked();
    const float now = Time::fixedTime();
    const int32_t frame = Time::frameCount();
    // Every enabled body gets here in each fixed step. A later fixed step of the same frame has a
    // later fixed time and so still runs.
    if (now == s.lastFixedTime && frame == s.lastFrame) return;
    s.lastFixedTime = now;
    s.lastFrame = frame;
    TriggerContacts::Step();
}

// Spheres are compared by squared distances, which needs no root, and touching counts: radii 1 and
// 2 at distance 3 give 9 <= 9. Any other collider is judged by its bounds() box.
bool TriggerContacts::Overlap(const Collider& a, const Collider& b) {
    auto* sa = dynamic_cast<const SphereCollider*>(&a);
    auto* sb = dynamic_cast<const SphereCollider*>(&b);
    if (sa && sb) {
        float r = sa->worldRadius() + sb->worldRadius();
        return (sa->worldCenter() - sb->worldCenter()).sqrMagnitude() <= r * r;
    }
    if (sa) return ClosestDistanceSqr(b.bounds(), sa->worldCenter()) <= sa->worldRadius() * sa->worldRadius();
    if (sb) return ClosestDistanceSqr(a.bounds(), sb->worldCenter()) <= sb->worldRadius() * sb->worldRadius();
    Bounds x = a.bounds(), y = b.bounds();
    Vector3 xn = x.min(), xm = x.max(), yn = y.min(), ym = y.max();
    return xn.x <= ym.x && yn.x <= xm.x && xn.y <= ym.y && yn.y <= xm.y && xn.z <= ym.z && yn.z <= xm.z;
}

void TriggerContacts::Step() {
    TriggerState& s = Tracked();
    // Forget pairs whose volume went away: no exit for them.
    s.pairs.erase(std::remove_if(s.pairs.begin(), s.pairs.end(), [](const Pair& p) { return !p.a || !p.b; }),
                  s.pairs.end());
    for (Pair& p : s.pairs) p.seen = false;
    const std::vector<Collider*> colliders = Collider::enabledColliders();
    std::vector<Ref<Collider>> live(colliders.begin(), colliders.end());
    // Gathered first and sent at the end, so receivers cannot change the colliders or the
    // remembered pairs in the middle of the scan.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> stayed;
    for (size_t i = 0; i < live.size(); ++i) {
        for (size_t j = i + 1; j < live.size(); ++j) {
            Collider* a = live[i].get();
            Collider* b = live[j].get();
            if (!a || !b || a->gameObject() == b->gameObject()) continue;
            if (!a->isTrigger && !b->isTrigger) continue;
            if (!HasBody(a) && !HasBody(b)) continue;
            if (!Overlap(*a, *b)) continue;
            // Matches either order, since a pair must stay known even if the collider list comes
            // in another order.
            auto known = std::find_if(s.pairs.begin(), s.pairs.end(), [&](const Pair& p) {
                return (p.a.get() == a && p.b.get() == b) || (p.a.get() == b && p.b.get() == a);
            });
            if (known == s.pairs.end()) {
                // Pushed as seen; otherwise the exit pass below would report and drop the new pair
                // at once.
                s.pairs.push_back({a, b, true});
                entered.emplace_back(a, b);
            } else {
                known->seen = true;
                stayed.emplace_back(a, b);
            }
        }
    }
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> exited;
    // Not only volumes that moved apart: a pair also ends when a collider is disabled, or when the
    // pair loses its last trigger flag or active body.
    for (const Pair& p : s.pairs)
        if (!p.seen) exited.emplace_back(p.a, p.b);
    // The memory is complete before any receiver runs.
    s.pairs.erase(std::remove_if(s.pairs.begin(), s.pairs.end(), [](const Pair& p) { return !p.seen; }),
                  s.pairs.end());
    auto send = [](const auto& list, int kind) {
        for (const auto& [a, b] : list) {
            Report(a.get(), b.get(), kind);
            Report(b.get(), a.get(), kind);
        }
    };
    // Each pair is told both ways, and all enters go out before stays, all stays before exits.
    send(entered, 0);
    send(stayed, 1);
    send(exited, 2);
}

void TriggerContacts::Clear() {
    // Also resets the last step's time and frame, so the first step of a new world is not taken
    // for a repeat.
    Tracked() = TriggerState{};
}

}  // namespace engine
