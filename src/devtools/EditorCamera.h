// EditorCamera: the free camera of the development and map-authoring scenes. The secondary
// mouse button held turns it about the target, the wheel moves it toward or away from the
// target (never closer than LimitedDistance), and SetTarget makes its look point glide to a
// new target in half a second.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

class EditorCamera : public engine::MonoBehaviour {
public:
    bool RBtnDown = false;
    float MoveSpeed = 1.0f;
    float RotSpeed = 45.0f;
    engine::Vector3 OldTarget{};
    engine::Vector3 Target{};
    engine::Vector3 CurrentTarget{};
    float TargetRatio = 1.0f;
    float LimitedDistance = 1.0f;

    // The look point glides from where it is now to one unit above (x, y, z).
    void SetTarget(float x, float y, float z);

    void LateUpdate() override;

    // Turns the object about the axis through point by angle degrees.
    static void RotateAround(engine::Transform& t, engine::Vector3 point, engine::Vector3 axis, float angle);
    static void LookAt(engine::Transform& t, engine::Vector3 point);
};
