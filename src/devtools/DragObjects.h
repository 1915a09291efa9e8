// DragObjects: the physics drag test of the development scenes. The primary button pressed on a
// body (a collider under a rigid body) picks it up and switches its gravity off; while the button
// is held, the body floats toward the point above the ground under the pointer, at most maxSpeed
// a frame step, with the marker object there; released, its gravity is back and it is let go.
#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Rigidbody;
}

class DragObjects : public engine::MonoBehaviour {
public:
    engine::Plane groundPlane{{0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    float hoverHeight = 2.0f;
    engine::Ref<engine::GameObject> displayObj;  // the marker of the target point
    engine::Ref<engine::Rigidbody> selectedObj;  // the body being dragged
    engine::Vector3 targetPos{};
    float maxSpeed = 2.0f;

    void LateUpdate() override;
};
