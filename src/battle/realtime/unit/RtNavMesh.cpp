/*
 * Models the walkable ground as axis-aligned rectangles on the x and z axes and answers position
 * queries against them. SamplePosition, which pulls a point to the nearest rectangle, is the base
 * that the path and random-point functions fall back on. Heights pass through unchanged.
 */
#include "battle/realtime/unit/RtNavMesh.h"

#include <algorithm>
#include <limits>

namespace FreeBattle {

bool RtNavMesh::Contains(const Vec3& p) const {
    return std::any_of(rects_.begin(), rects_.end(), [&](const Rect& r) {
        return p.x >= r.minX && p.x <= r.maxX && p.z >= r.minZ && p.z <= r.maxZ;
    });
}

// With a rectangle from 0 to 10 on both axes, x 12 and z 5 become x 10: found with maxDistance 2,
// not with 1.5. A point inside comes back as it is.
std::optional<Vec3> RtNavMesh::SamplePosition(const Vec3& p, float maxDistance) const {
    std::optional<Vec3> best;
    float bestSqr = std::numeric_limits<float>::max();
    for (const Rect& r : rects_) {
        const Vec3 q{std::clamp(p.x, r.minX, r.maxX), p.y, std::clamp(p.z, r.minZ, r.maxZ)};
        const float d = PlaneSqr(p, q);
        if (d < bestSqr) {
            bestSqr = d;
            best = q;
        }
    }
    if (!best || bestSqr > maxDistance * maxDistance) return std::nullopt;
    return best;
}

std::optional<Vec3> RtNavMesh::RandomPointNear(const Vec3& centre, float radius, RtRandom& rng) const {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const float angle = rng.Range(0.0f, 6.2831853f);
        const float dist = rng.Range(0.0f, radius);
        const Vec3 p{centre.x + std::cos(angle) * dist, centre.y, centre.z + std::sin(angle) * dist};
        if (Contains(p)) return p;
    }
    // After eight misses the nearest ground to the centre is used, if it lies within radius.
    return SamplePosition(centre, radius);
}

std::vector<Vec3> RtNavMesh::Path(const Vec3& from, const Vec3& to) const {
    // The square of this limit overflows to infinity, so no distance is refused and only a mesh
    // without ground gives an empty path.
    const std::optional<Vec3> end = SamplePosition(to, std::numeric_limits<float>::max() / 4);
    if (!end) return {};
    return {from, *end};
}

bool CheckDistance(const Vec3& from, const Vec3& target, float distance) {
    return PlaneSqr(from, target) <= distance * distance;
}

Vec3 GetRandomPoint(const RtNavMesh& mesh, const Vec3& center, float maxDistance, const Vec3& defaultPos,
                    RtRandom& rng) {
    // A uniform point of the ball, drawn from its bounding cube.
    Vec3 offset{};
    for (int attempt = 0; attempt < 32; ++attempt) {
        offset = Vec3{rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f)};
        if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z <= 1.0f) break;
        // Clears a rejected draw; if all 32 fail, the centre itself is sampled.
        offset = Vec3{};
    }
    const Vec3 p{center.x + offset.x * maxDistance, center.y + offset.y * maxDistance,
                 center.z + offset.z * maxDistance};
    return mesh.SamplePosition(p, maxDistance).value_or(defaultPos);
}

Vec3 GetNavPoint(const RtNavMesh& mesh, const Vec3& pos, float maxDistance) {
    return mesh.SamplePosition(pos, maxDistance).value_or(pos);
}

}  // namespace FreeBattle
