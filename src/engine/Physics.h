// Colliders and ray casts: the touch tests of the widgets and of the battle board. A
// collider is a box on a game object (its transform's position, rotation and scale
// apply); only enabled colliders on objects active in the hierarchy are hit.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0.0f;
    Transform* transform() const;
    GameObject* gameObject() const;
};

class Collider : public Behaviour {
public:
    ~Collider() override;
    bool isTrigger = false;

    // The world-space box around the collider.
    virtual Bounds bounds() const = 0;
    // The first hit of the ray within maxDistance, ignoring the layer and whether it is enabled.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Enabled colliders on active objects, in the order they were enabled.
    static const std::vector<Collider*>& enabledColliders();

protected:
    Collider() = default;
    Collider(const Collider& other) : Behaviour(other), isTrigger(other.isTrigger) {}

private:
    int32_t registryIndex_ = -1;
};

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) = default;
    Component* CloneTo(GameObject& target) const override;

    Vector3 center;                  // in the object's local space
    Vector3 size{1.0f, 1.0f, 1.0f};  // a size of 0 on an axis is a flat box (a widget's)

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
};

class Physics {
public:
    static constexpr int32_t kAllLayers = -1;
    // The nearest hit within maxDistance among colliders on the layers of layerMask.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f,
                        int32_t layerMask = kAllLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e30f,
                                              int32_t layerMask = kAllLayers);

    // The ignore-collision setting between two colliders (or character controllers): kept as a
    // record of pairs, in either order; a destroyed one leaves its pairs.
    static void IgnoreCollision(Component* a, Component* b, bool ignore = true);
    static bool GetIgnoreCollision(const Component* a, const Component* b);
};

}  // namespace engine
