// Small value types beside Math.h: a four-float vector (clip regions, draw regions), a
// rectangle (viewports), an axis-aligned box (widget bounds), a ray (touch tests) and a plane.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    friend constexpr bool operator==(const Vector4&, const Vector4&) = default;
};

// x and y are the minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    // Edges included.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr Vector3 size() const { return extents * 2.0f; }
    void SetMinMax(Vector3 mn, Vector3 mx) {
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }
    void Encapsulate(Vector3 p) {
        Vector3 mn = min(), mx = max();
        SetMinMax({std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)},
                  {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)});
    }
    // Faces included.
    bool Contains(Vector3 p) const {
        Vector3 mn = min(), mx = max();
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
    }
};

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length

    constexpr Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with Dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};  // unit length
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(Vector3 normal_, Vector3 point) : normal(normal_.normalized()), distance(-Vector3::Dot(normal, point)) {}
    // Where the ray meets the plane, as a distance along it; false when it runs parallel to the
    // plane or away from it.
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction, normal);
        const float from = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::abs(along) < 1e-6f) {
            enter = 0.0f;
            return false;
        }
        enter = from / along;
        return enter > 0.0f;
    }
};

}  // namespace engine
