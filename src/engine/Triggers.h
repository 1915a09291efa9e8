// Trigger volumes and the bodies that make them report: a sphere collider beside the box of
// Physics.h, a rigid body (kinematic, with or without gravity; nothing here falls), and the
// contact reports between moving volumes. Once per fixed step (the first enabled body's
// FixedUpdate runs the step for all), every pair of enabled colliders on active objects of
// which at least one is a trigger and at least one sits under a rigid body is tested for
// overlap; behaviours that are TriggerReceivers on either object hear OnTriggerEnter on the
// first step of an overlap, OnTriggerStay on every step it lasts (the first included) and
// OnTriggerExit on the first step it has ended. A destroyed volume reports no exit.
#pragma once

#include <cstdint>

#include "engine/Physics.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider& other) = default;
    Component* CloneTo(GameObject& target) const override;

    Vector3 center;       // local
    float radius = 0.5f;  // scaled by the largest axis of the world scale

    Vector3 worldCenter() const;
    float worldRadius() const;
    Bounds bounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
};

class Rigidbody final : public Behaviour {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other) = default;
    Component* CloneTo(GameObject& target) const override;

    bool isKinematic = false;
    bool useGravity = true;

    void FixedUpdate() override;
};

// A behaviour that wants contact reports derives from this as well.
class TriggerReceiver {
public:
    virtual ~TriggerReceiver() = default;
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
};

class TriggerContacts {
public:
    // One contact step now (the bodies' FixedUpdate runs it once per fixed step).
    static void Step();
    // Whether the two volumes overlap now.
    static bool Overlap(const Collider& a, const Collider& b);
    // Forgets the remembered overlaps (a new world).
    static void Clear();
};

}  // namespace engine
