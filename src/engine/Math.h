// Small vector and rotation types of the engine, with the engine's conventions:
// left-handed axes, angles in degrees, Euler rotations applied z, then x, then y.
// Equality of vectors and rotations is approximate, as game code expects.
#pragma once

#include <cmath>

namespace engine {

// Equality has a tolerance, so it does not chain: x values of 0, 0.000008 and 0.000016 each equal
// their neighbour, yet the first and last differ. That makes it unfit for hashed keys.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    // Saves the square root when only comparing lengths, provided the limit is squared too:
    // "shorter than 3" becomes "below 9".
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    // Close enough counts as equal (squared distance below 1e-10).
    friend bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // z may be left out, which puts the point on the plane z = 0.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The result has length 1, or 0 when the input is no longer than 1e-5; that case avoids
    // dividing by almost nothing. (3, 4, 0) gives (0.6, 0.8, 0).
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
    }

    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: Cross(right(), up()) is forward(), and swapping the arguments negates it.
    // Parallel inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) {
        Vector3 d{a.x - b.x, a.y - b.y, a.z - b.z};
        return d.magnitude();
    }
    // t is clamped to [0, 1].
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    // Close enough counts as equal (squared distance below 1e-10).
    friend bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
};

// The default value is the identity, not four zeros. Inverse, rotating a vector and == expect unit
// length and do not normalise, so a value filled in by hand must already have length 1.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Rotation by z degrees about z, then x about x, then y about y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float angleDeg, Vector3 axis);
    // Negating the vector part gives the inverse only at unit length. Inverse(q) * (q * v) then
    // returns v, up to rounding.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    // Between unit rotations this is, up to sign, the cosine of half the angle separating them.
    // The 1e-6 margin in == therefore accepts about 0.16 degrees of difference.
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;

    // The right operand turns first: (a * b) * v equals a * (b * v). Swapping the operands
    // generally gives a different rotation.
    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        // v' = v + 2w(u x v) + 2u x (u x v), u = (x, y, z)
        Vector3 u{q.x, q.y, q.z};
        // For 90 degrees about y and v = (0, 0, 1): u = (0, 0.707, 0), t = (1.414, 0, 0), and the
        // sum below is (0, 0, 1) + (1, 0, 0) + (0, 0, -1) = (1, 0, 0).
        Vector3 t = 2.0f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }
    // Same rotation (q and -q included).
    friend bool operator==(Quaternion a, Quaternion b) { return std::fabs(Dot(a, b)) > 1.0f - 1e-6f; }
};

inline Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // Degrees to radians and the halving that quaternions need, in one factor: pi / 180 / 2.
    constexpr float kHalfRad = 3.14159265358979f / 360.0f;
    float cx = std::cos(xDeg * kHalfRad), sx = std::sin(xDeg * kHalfRad);
    float cy = std::cos(yDeg * kHalfRad), sy = std::sin(yDeg * kHalfRad);
    float cz = std::cos(zDeg * kHalfRad), sz = std::sin(zDeg * kHalfRad);
    Quaternion qx{sx, 0.0f, 0.0f, cx};
    Quaternion qy{0.0f, sy, 0.0f, cy};
    Quaternion qz{0.0f, 0.0f, sz, cz};
    // The rightmost factor acts first, hence z, x, y. eulerAngles() undoes exactly this order, so
    // the two must change together.
    return qy * qx * qz;
}

// The axis may have any length above 1e-5: (0, 2, 0) at 90 degrees gives (0, 0.707, 0, 0.707).
inline Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    constexpr float kHalfRad = 3.14159265358979f / 360.0f;
    Vector3 n = axis.normalized();
    float s = std::sin(angleDeg * kHalfRad);
    return {n.x * s, n.y * s, n.z * s, std::cos(angleDeg * kHalfRad)};
}

inline Vector3 Quaternion::eulerAngles() const {
    constexpr float kDeg = 180.0f / 3.14159265358979f;
    // With the order used by Euler, this term is the sine of the x angle.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the value just past 1, where asin would return NaN.
    sinX = sinX > 1.0f ? 1.0f : (sinX < -1.0f ? -1.0f : sinX);
    float ex = std::asin(sinX);
    float ey, ez;
    // Reached from about 89.2 degrees of pitch. There y and z turn about nearly the same axis and
    // cannot be told apart: Euler(90, 30, 10) reads back as about (90, 20, 0).
    if (std::fabs(sinX) > 0.9999f) {
        // Looking straight up or down: z folds into y.
        ey = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z));
        ez = 0.0f;
    } else {
        ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    }
    // Brings an angle into [0, 360): an x of -30 reads as 330.
    auto wrap = [](float deg) {
        float r = std::fmod(deg, 360.0f);
        if (r < 0.0f) r += 360.0f;
        // Adding 360 to a tiny negative angle can round to exactly 360, which is outside the
        // range.
        return r >= 360.0f ? 0.0f : r;
    };
    return {wrap(ex * kDeg), wrap(ey * kDeg), wrap(ez * kDeg)};
}

}  // namespace engine
