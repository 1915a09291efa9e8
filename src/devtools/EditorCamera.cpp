/*
 * Moves a camera by mouse and keeps it facing a gliding look point. Each frame applies the turn,
 * then the wheel, then the glide, and aims last, so the aim uses the final position and look
 * point. SetTarget only sets up the glide; LateUpdate carries it out.
 */
#include "devtools/EditorCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"

namespace {
constexpr float kRadToDeg = 57.29577951308232f;
}

void EditorCamera::SetTarget(float x, float y, float z) {
    // Starting from the current look point keeps the view from jumping when a new target arrives
    // in mid-glide.
    OldTarget = CurrentTarget;
    Target = {x, y + 1.0f, z};
    TargetRatio = 0.0f;
}

void EditorCamera::RotateAround(engine::Transform& t, engine::Vector3 point, engine::Vector3 axis,
                                float angle) {
    const engine::Quaternion q = engine::Quaternion::AngleAxis(angle, axis);
    t.set_position(point + q * (t.position() - point));
    t.set_rotation(q * t.rotation());
}

void EditorCamera::LookAt(engine::Transform& t, engine::Vector3 point) {
    const engine::Vector3 d = point - t.position();
    // A point this close gives no usable direction, so the rotation stays as it is.
    if (d.magnitude() < 1e-6f) return;
    const engine::Vector3 f = d.normalized();
    const float yaw = std::atan2(f.x, f.z) * kRadToDeg;
    // Rounding can push f.y just past 1, where asin gives no number, hence the clamp. Pitch is
    // negative for looking up: a point 45 degrees above straight ahead gives -45.
    const float pitch = -std::asin(std::clamp(f.y, -1.0f, 1.0f)) * kRadToDeg;
    t.set_rotation(engine::Quaternion::Euler(pitch, yaw, 0.0f));
}

void EditorCamera::LateUpdate() {
    engine::Transform& t = *transform();
    const float dt = engine::Time::deltaTime();
    if (engine::Input::GetMouseButtonDown(1)) RBtnDown = true;
    if (engine::Input::GetMouseButtonUp(1)) RBtnDown = false;
    if (RBtnDown) {
        const float h = engine::Input::GetAxis("Mouse X") * 10.0f;
        RotateAround(t, Target, engine::Vector3::up(), h * RotSpeed * dt);
        const float v = engine::Input::GetAxis("Mouse Y") * 10.0f;
        RotateAround(t, engine::Vector3::zero(), t.rotation() * engine::Vector3::right(), -v * RotSpeed * dt);
    }
    const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    if (wheel != 0.0f) {
        const engine::Vector3 forward = t.rotation() * engine::Vector3::forward();
        const engine::Vector3 next = t.position() + forward * (wheel > 0.0f ? MoveSpeed : -MoveSpeed);
        // The limit is measured from Target, not from the gliding point. From 1.5 away and facing
        // it, a step of 1 would end at 0.5, so the whole step is dropped.
        if (engine::Vector3::Distance(next, Target) >= LimitedDistance) t.set_position(next);
    }
    if (TargetRatio < 1.0f) {
        TargetRatio = std::min(1.0f, TargetRatio + dt * 2.0f);
        CurrentTarget = OldTarget + (Target - OldTarget) * TargetRatio;
    }
    LookAt(t, CurrentTarget);
}
