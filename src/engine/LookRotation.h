// Rotations that face a direction, as cameras and flying effects turn to their targets.
#pragma once

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

// The rotation whose forward (+z) is forward and whose up is as close to up as it can be;
// identity for a zero forward.
inline Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up()) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return Quaternion::identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r.sqrMagnitude() == 0.0f) r = Vector3::Cross(Vector3{1, 0, 0}, f).normalized();
    if (r.sqrMagnitude() == 0.0f) r = Vector3{1, 0, 0};
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix columns r, u, f to a quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

// Turns t so that its forward points at the world point (nothing when they coincide).
inline void LookAt(Transform* t, Vector3 point) {
    Vector3 d = point - t->position();
    if (d.sqrMagnitude() > 0.0f) t->set_rotation(LookRotation(d));
}

}  // namespace engine
