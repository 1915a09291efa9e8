#include "battle/realtime/unit/RtNavMesh.h"

#include <algorithm>
#include <limits>

namespace FreeBattle {

bool RtNavMesh::Contains(const Vec3& p) const {
    return std::any_of(rects_.begin(), rects_.end(), [&](const Rect& r) {
        return p.x >= r.minX && p.x <= r.maxX && p.z >= r.minZ && p.z <= r.maxZ;
    });
}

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
    return SamplePosition(centre, radius);
}

std::vector<Vec3> RtNavMesh::Path(const Vec3& from, const Vec3& to) const {
    const std::optional<Vec3> end = SamplePosition(to, std::numeric_limits<float>::max() / 4);
    if (!end) return {};
    return {from, *end};
}

}  // namespace FreeBattle
