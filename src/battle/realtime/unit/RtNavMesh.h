// The walkable ground of a real-time battle map: a set of axis-aligned rectangles on the ground
// plane. Paths are straight lines to the walkable point nearest the destination, which is right
// for the battle maps (one open arena whose rectangles form a convex area). Deterministic: no
// threads, no state between queries.
#pragma once

#include <optional>
#include <vector>

#include "battle/realtime/frame/RtCommon.h"

namespace FreeBattle {

class RtNavMesh {
public:
    struct Rect {
        float minX, minZ, maxX, maxZ;
    };
    void AddRect(Rect r) { rects_.push_back(r); }
    const std::vector<Rect>& Rects() const { return rects_; }
    bool Contains(const Vec3& p) const;
    // The walkable point nearest p within maxDistance on the ground plane; none when there is none.
    std::optional<Vec3> SamplePosition(const Vec3& p, float maxDistance) const;
    // A walkable point at most radius from the centre (a random direction and distance); the
    // centre's nearest walkable point when no draw lands on the mesh.
    std::optional<Vec3> RandomPointNear(const Vec3& centre, float radius, RtRandom& rng) const;
    // The corners of the path from a to b: a, then b's nearest walkable point.
    std::vector<Vec3> Path(const Vec3& from, const Vec3& to) const;

private:
    std::vector<Rect> rects_;
};

// The navigation and distance tests the battle's skills and the walkers share.
// True when the distance on the ground plane (x and z; heights ignored) is at most distance.
bool CheckDistance(const Vec3& from, const Vec3& target, float distance);
// A random point inside the sphere of radius maxDistance around center, moved onto the mesh
// within maxDistance; defaultPos when the mesh has no point that near.
Vec3 GetRandomPoint(const RtNavMesh& mesh, const Vec3& center, float maxDistance, const Vec3& defaultPos,
                    RtRandom& rng);
// The mesh point nearest pos within maxDistance. A failed sample answers pos itself, so a unit
// sent there stays on the ground it asked for instead of leaving the map.
Vec3 GetNavPoint(const RtNavMesh& mesh, const Vec3& pos, float maxDistance);

}  // namespace FreeBattle
