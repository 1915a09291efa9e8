/*
 * Keeps a process-wide list of enabled colliders and answers ray casts by walking it. Enabling or
 * disabling a collider edits the list, and each collider remembers its own slot there. A cast
 * skips inactive objects and unselected layers, then lets the collider do its own geometry;
 * RaycastAll gathers and sorts the hits, while Raycast keeps just the nearest. The
 * ignore-collision pairs are a separate record that the casts do not consult.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"

namespace engine {

namespace {

// Enabled colliders; removal swaps the last one into the gap.
std::vector<Collider*>& LiveColliders() {
    static std::vector<Collider*> colliders;
    return colliders;
}

// Bit n of the mask selects layer n: mask 8 selects layer 3 alone, and -1 selects all 32. The
// range test comes first because shifting a 32-bit value by 32 or more, or by a negative amount,
// is undefined.
bool OnLayers(const GameObject* go, int32_t mask) {
    int32_t layer = go->layer();
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u) != 0;
}

}  // namespace

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

// A collider destroyed while enabled must leave the list, or later casts would follow a dangling
// pointer. Inside a destructor the call resolves to Collider's own OnDisable.
Collider::~Collider() {
    if (registryIndex_ >= 0) OnDisable();
}

void Collider::OnEnable() {
    if (registryIndex_ >= 0) return;
    auto& r = LiveColliders();
    registryIndex_ = static_cast<int32_t>(r.size());
    r.push_back(this);
}

void Collider::OnDisable() {
    if (registryIndex_ < 0) return;
    auto& r = LiveColliders();
    size_t i = static_cast<size_t>(registryIndex_);
    if (i < r.size() && r[i] == this) {
        // With A, B, C listed, disabling A moves C to slot 0 and gives it index 0, leaving C, B.
        // For the last entry this is a harmless self-assignment, which is why this collider's own
        // index is reset only afterwards.
        r[i] = r.back();
        r[i]->registryIndex_ = registryIndex_;
        r.pop_back();
    }
    registryIndex_ = -1;
}

const std::vector<Collider*>& Collider::enabledColliders() {
    return LiveColliders();
}

Component* BoxCollider::CloneTo(GameObject& target) const {
    return target.AddComponent<BoxCollider>(*this);
}

Bounds BoxCollider::bounds() const {
    const Transform* t = transform();
    Vector3 h = size * 0.5f;
    // Starts from a real corner, so the result does not stretch to include the world origin.
    Bounds b(t->TransformPoint(center - h), Vector3::zero());
    for (int i = 1; i < 8; ++i) {
        // The bits of i pick the sign per axis: i = 5 gives +x, -y, +z. Corner 0 is already in the
        // box.
        Vector3 c{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        b.Encapsulate(t->TransformPoint(center + c));
    }
    return b;
}

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // In the box's local space a world distance t along the ray is still t along the mapped
    // ray (the mapping is affine), so the slab test gives world distances directly.
    // The direction goes through the linear part only (rotation and scale).
    Vector3 o, d;
    transform()->InverseTransformRay(ray.origin, ray.direction, o, d);
    constexpr float kEdge = 1e-4f;  // edges count as inside
    Vector3 mn = center - Vector3{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)} * 0.5f;
    Vector3 mx = center + Vector3{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)} * 0.5f;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float mins[3] = {mn.x - kEdge, mn.y - kEdge, mn.z - kEdge},
                maxs[3] = {mx.x + kEdge, mx.y + kEdge, mx.z + kEdge};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, so it misses unless its origin
        // lies between them; dividing here would give infinities or NaN.
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < mins[i] || os[i] > maxs[i]) return false;
            continue;
        }
        // With an untransformed box of size 2 at the origin and a ray from z = -5 along +z, the z
        // faces give 3.9999 and 6.0001, so the hit distance is 3.9999. A negative direction swaps
        // the two, hence the min and max.
        float t1 = (mins[i] - os[i]) / ds[i], t2 = (maxs[i] - os[i]) / ds[i];
        enter = std::max(enter, std::min(t1, t2));
        exit = std::min(exit, std::max(t1, t2));
    }
    // A ray starting inside a collider does not hit it, as on the original engine.
    if (enter > exit || enter < 0.0f || enter > maxDistance) return false;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask) {
    std::vector<RaycastHit> hits;
    for (Collider* c : LiveColliders()) {
        GameObject* go = c->gameObject();
        if (!go || !go->activeInHierarchy() || !OnLayers(go, layerMask)) continue;
        RaycastHit h;
        if (c->Raycast(ray, h, maxDistance)) hits.push_back(h);
    }
    // Hits at equal distance keep their list order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    bool found = false;
    for (Collider* c : LiveColliders()) {
        GameObject* go = c->gameObject();
        if (!go || !go->activeInHierarchy() || !OnLayers(go, layerMask)) continue;
        RaycastHit h;
        // The caller's hit is written only when something is found, and on a tie the earlier
        // collider stays.
        if (c->Raycast(ray, h, maxDistance) && (!found || h.distance < hit.distance)) {
            hit = h;
            found = true;
        }
    }
    return found;
}

namespace {

// The weak handles do not keep components alive; a destroyed one reads as null.
std::vector<std::pair<Ref<Component>, Ref<Component>>>& IgnoredPairs() {
    static std::vector<std::pair<Ref<Component>, Ref<Component>>> pairs;
    return pairs;
}

bool SamePair(const std::pair<Ref<Component>, Ref<Component>>& p, const Component* a, const Component* b) {
    return (p.first.get() == a && p.second.get() == b) || (p.first.get() == b && p.second.get() == a);
}

}  // namespace

void Physics::IgnoreCollision(Component* a, Component* b, bool ignore) {
    if (!a || !b) return;
    auto& pairs = IgnoredPairs();
    // Dropping the old entry first keeps a pair from being listed twice and is all that ignore =
    // false needs. Pairs with a destroyed member are swept out on the way.
    std::erase_if(pairs, [&](const auto& p) { return !p.first || !p.second || SamePair(p, a, b); });
    if (ignore) pairs.emplace_back(a, b);
}

bool Physics::GetIgnoreCollision(const Component* a, const Component* b) {
    if (!a || !b) return false;
    for (const auto& p : IgnoredPairs())
        if (SamePair(p, a, b)) return true;
    return false;
}

}  // namespace engine
