// Curves through control points, as the fly-in and floating effects move their pictures, and
// the rotation blend of the shake effects. The curves' parameter t is not clamped: callers
// decide what happens past the ends.
#pragma once

#include <cmath>

#include "engine/Math.h"

namespace engine {

class Curves {
public:
    // (1 − t)·p0 + t·p1.
    static constexpr Vector3 Linear(float t, Vector3 p0, Vector3 p1) { return (1.0f - t) * p0 + t * p1; }

    // The quadratic Bézier curve, evaluated as two nested linear steps in single precision:
    // (1 − t)·((1 − t)·p0 + t·p1) + t·((1 − t)·p1 + t·p2).
    static constexpr Vector3 Quadratic(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
        return (1.0f - t) * ((1.0f - t) * p0 + t * p1) + t * ((1.0f - t) * p1 + t * p2);
    }

    // Linear interpolation of each component, t clamped to [0, 1], for a path that moves
    // one axis at a time.
    static float LerpClamped(float from, float to, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return from + (to - from) * t;
    }

    // Spherical interpolation of rotations along the shorter arc, t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        float cosHalf = Quaternion::Dot(a, b);
        if (cosHalf < 0.0f) {
            b = {-b.x, -b.y, -b.z, -b.w};
            cosHalf = -cosHalf;
        }
        float wa, wb;
        if (cosHalf > 0.9995f) {  // nearly equal: linear, then normalised below
            wa = 1.0f - t;
            wb = t;
        } else {
            const float angle = std::acos(cosHalf);
            const float s = std::sin(angle);
            wa = std::sin((1.0f - t) * angle) / s;
            wb = std::sin(t * angle) / s;
        }
        Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
        const float n = std::sqrt(Quaternion::Dot(q, q));
        return n > 0.0f ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : Quaternion::identity();
    }
};

}  // namespace engine
