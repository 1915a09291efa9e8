/*
 * Draws a fading ribbon behind a moving weapon from the positions of its _start and _end
 * transforms. Step runs once a frame: it counts down the emission time, adds or drags a sample,
 * drops samples older than _lifeTime and rebuilds the mesh. _points holds the raw samples, and
 * _smoothedPoints holds the denser curve through them, which is what BuildMesh draws. The two
 * lists are extended together in AddSample and aged by the same rule.
 */
#include "presentation/WeaponTrail.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace {

// The curve runs from p1 at t 0 to p2 at t 1; p0 and p3 only shape the slope at those ends.
engine::Vector3 CatmullRomPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                engine::Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-1.0f * p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-1.0f * p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

float AngleDegrees(engine::Vector3 a, engine::Vector3 b) {
    const float m = a.magnitude() * b.magnitude();
    if (m < 1e-15f) return 0.0f;
    const float c = std::clamp(engine::Vector3::Dot(a, b) / m, -1.0f, 1.0f);
    return std::acos(c) * 180.0f / 3.14159265358979f;
}

// The lo, hi and blend of an age fraction over a gradient of count entries.
void Gradient(float e, size_t count, size_t& lo, size_t& hi, float& t) {
    const float m = e * static_cast<float>(count - 1);
    const float top = static_cast<float>(count - 1);
    // Keeping h at 1 or more gives age 0 the pair 0 and 1. With four entries and e 0.5, m is 1.5,
    // so lo is 1, hi 2 and t 0.5. A single entry ends with both indices 0. The count must not be
    // 0, which both callers check.
    float h = std::clamp(std::ceil(m), 1.0f, std::max(top, 1.0f));
    float l = std::floor(m);
    t = h == l ? 0.0f : std::clamp((m - l) / (h - l), 0.0f, 1.0f);
    lo = static_cast<size_t>(std::clamp(l, 0.0f, top));
    hi = static_cast<size_t>(std::clamp(h, 0.0f, top));
}

}  // namespace

// Returns 3 * steps + 1 points through the four given ones, repeating the first and last as their
// own outer neighbours. Two subdivisions make three steps a span, ten points in all.
std::vector<engine::Vector3> WeaponTrail::CatmullRom(const engine::Vector3 (&p)[4], int32_t subdivisions) {
    std::vector<engine::Vector3> out{p[0]};
    const int32_t steps = std::max(subdivisions, 0) + 1;
    for (int span = 0; span < 3; ++span) {
        const engine::Vector3 a = p[span == 0 ? 0 : span - 1], b = p[span], c = p[span + 1],
                              d = p[span == 2 ? 3 : span + 2];
        for (int32_t k = 1; k <= steps; ++k)
            out.push_back(CatmullRomPoint(a, b, c, d, static_cast<float>(k) / static_cast<float>(steps)));
    }
    return out;
}

void WeaponTrail::Reset() {
    _emit = true;
    etime = _emitTime;
}

void WeaponTrail::Start() {
    _lastPosition = transform()->position();
    engine::GameObject* ribbon = engine::GameObject::Create("WTrail");
    // The ribbon is an object of its own at the origin, because the mesh is built from world
    // positions and must not move with the weapon.
    ribbon->transform()->set_position(engine::Vector3::zero());
    _trailObject = ribbon;
    auto* renderer = ribbon->AddComponent<engine::Renderer>();
    renderer->sharedMaterial = _material;
    _trailMesh = std::make_shared<engine::Mesh>(gameObject()->name() + "TrailMesh");
    ribbon->AddComponent<engine::MeshFilter>()->mesh = _trailMesh;
    // Start replaces any earlier emission time with 5 seconds, and Reset later counts from this
    // value.
    _emitTime = etime = 5.0f;
    _minVertexDistanceSqr = _minVertexDistance * _minVertexDistance;
    _maxVertexDistanceSqr = _maxVertexDistance * _maxVertexDistance;
}

void WeaponTrail::OnDisable() {
    if (engine::GameObject* ribbon = _trailObject.get()) engine::Object::Destroy(ribbon);
}

void WeaponTrail::Update() {
    Step(engine::Time::deltaTime(), engine::Time::time());
}

// Drags the newest sample along with the weapon without adding one. Its creation time stays, so it
// ages from when it was first taken.
void WeaponTrail::MoveLast() {
    if (!_start || !_end) return;
    const engine::Vector3 b = _start->position(), t = _end->position();
    if (!_points.empty()) {
        _points.back().basePosition = b;
        _points.back().tipPosition = t;
    }
    if (!_smoothedPoints.empty()) {
        _smoothedPoints.back().basePosition = b;
        _smoothedPoints.back().tipPosition = t;
    }
}

void WeaponTrail::AddSample(float now) {
    if (!_start || !_end) return;
    Point p{now, _start->position(), _end->position()};
    _points.push_back(p);
    _lastPosition = transform()->position();
    // The first sample adds one smoothed point and later ones add a step's worth, so four samples
    // with two subdivisions give 1 + 3 * 3 = 10, the number CatmullRom returns for them.
    const size_t copies = _points.size() == 1 ? 1 : static_cast<size_t>(std::max(subdivisions, 0) + 1);
    for (size_t i = 0; i < copies; ++i) _smoothedPoints.push_back(p);
    const size_t n = _points.size();
    if (n <= 3) return;
    const Point* last4[4] = {&_points[n - 4], &_points[n - 3], &_points[n - 2], &_points[n - 1]};
    engine::Vector3 tips[4], bases[4];
    for (int i = 0; i < 4; ++i) {
        tips[i] = last4[i]->tipPosition;
        bases[i] = last4[i]->basePosition;
    }
    const std::vector<engine::Vector3> tipCurve = CatmullRom(tips, subdivisions);
    const std::vector<engine::Vector3> baseCurve = CatmullRom(bases, subdivisions);
    const size_t count = tipCurve.size();
    const float t0 = last4[0]->timeCreated, t1 = last4[3]->timeCreated;
    for (size_t k = 0; k < count; ++k) {
        // Lines the curve up with the tail of the list, so the placeholder copies and the earlier
        // estimate of the last three spans are overwritten. The index is negative when older
        // points have already expired.
        const auto index = static_cast<std::ptrdiff_t>(_smoothedPoints.size()) -
                           static_cast<std::ptrdiff_t>(count) + static_cast<std::ptrdiff_t>(k);
        if (index < 0 || index >= static_cast<std::ptrdiff_t>(_smoothedPoints.size())) continue;
        // The times are spread evenly over the four samples, so the points of the curve fade one
        // after another.
        const float f = static_cast<float>(k) / static_cast<float>(count);
        _smoothedPoints[static_cast<size_t>(index)] = Point{t0 + (t1 - t0) * f, baseCurve[k], tipCurve[k]};
    }
}

void WeaponTrail::Step(float dt, float now) {
    if (!_use) return;
    if (_emit && etime != 0.0f) {
        etime -= dt;
        // An etime of 0 means emission without a limit, so a countdown landing exactly on 0 is
        // moved below it to stop.
        if (etime == 0.0f) etime = -1.0f;
        if (etime < 0.0f) _emit = false;
    }
    // The objects go only after the last sample has expired, which lets the ribbon fade out first.
    if (!_emit && _points.empty() && _autoDestruct) {
        if (engine::GameObject* ribbon = _trailObject.get()) engine::Object::Destroy(ribbon);
        engine::Object::Destroy(gameObject());
        return;
    }
    if (!engine::Camera::main()) return;
    if (_emit) {
        const float d2 = (_lastPosition - transform()->position()).sqrMagnitude();
        if (d2 > _minVertexDistanceSqr) {
            bool add = true;
            const size_t n = _points.size();
            if (n > 2) {
                const float angle = AngleDegrees(_points[n - 2].tipPosition - _points[n - 3].tipPosition,
                                                 _points[n - 1].tipPosition - _points[n - 2].tipPosition);
                // On a nearly straight path the newest sample is stretched instead of adding
                // another, until the weapon is more than _maxVertexDistance from the last added
                // one. The first three samples skip this test, as an angle needs three points.
                if (angle <= _maxAngle && d2 <= _maxVertexDistanceSqr) add = false;
            }
            if (add)
                AddSample(now);
            else
                MoveLast();
        } else {
            MoveLast();
        }
    }
    auto old = [&](const Point& p) { return now - p.timeCreated > _lifeTime; };
    _points.erase(std::remove_if(_points.begin(), _points.end(), old), _points.end());
    if (_points.empty() && _trailMesh) _trailMesh->Clear();
    _smoothedPoints.erase(std::remove_if(_smoothedPoints.begin(), _smoothedPoints.end(), old),
                          _smoothedPoints.end());
    if (_smoothedPoints.empty() && _trailMesh) _trailMesh->Clear();
    // One quad needs two pairs of vertices.
    if (_smoothedPoints.size() < 2) return;
    BuildMesh(now);
}

void WeaponTrail::BuildMesh(float now) {
    if (!_trailMesh) return;
    engine::Mesh& mesh = *_trailMesh;
    mesh.Clear();
    const size_t n = _smoothedPoints.size();
    mesh.vertices.reserve(2 * n);
    mesh.colors.reserve(2 * n);
    mesh.uv.reserve(2 * n);
    mesh.triangles.reserve(6 * n);
    for (size_t i = 0; i < n; ++i) {
        const Point& p = _smoothedPoints[i];
        // Runs from 0 for a new point to 1 at the end of its life; older points were removed
        // before this call.
        const float e = (now - p.timeCreated) / _lifeTime;
        engine::Color color = engine::Color::Lerp(engine::Color::white(), engine::Color{0, 0, 0, 0}, e);
        if (!_colors.empty()) {
            size_t lo, hi;
            float t;
            Gradient(e, _colors.size(), lo, hi, t);
            color = engine::Color::Lerp(_colors[lo], _colors[hi], t);
        }
        float w = 0.0f;
        if (!_sizes.empty()) {
            size_t lo, hi;
            float t;
            Gradient(e, _sizes.size(), lo, hi, t);
            w = _sizes[lo] + (_sizes[hi] - _sizes[lo]) * t;
        }
        const engine::Vector3 span = p.tipPosition - p.basePosition;
        // w is the extra width as a share of the blade's length, half at each end: 0.2 makes the
        // ribbon 1.2 times as long, 0 leaves it, and -1 shrinks it to its middle.
        mesh.vertices.push_back(p.basePosition - span * (w * 0.5f));
        mesh.vertices.push_back(p.tipPosition + span * (w * 0.5f));
        mesh.colors.push_back(color);
        mesh.colors.push_back(color);
        const float u = static_cast<float>(i) / static_cast<float>(n);
        mesh.uv.push_back({u, 0.0f});
        mesh.uv.push_back({u, 1.0f});
        if (i > 0) {
            const auto v = static_cast<int32_t>(2 * i);
            // Even vertices lie on the base edge and odd ones on the tip edge. For i 1 the
            // triangles are 0, 1, 2 and 3, 2, 1, which share the edge 1 to 2.
            mesh.triangles.insert(mesh.triangles.end(), {v - 2, v - 1, v, v + 1, v, v - 1});
        }
    }
}
