// The navigation and distance tests of the real-time battle: ground-plane distance, a random
// point near a centre moved onto the mesh, and the nearest mesh point.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/realtime/unit/RtNavMesh.h"

namespace {

using FreeBattle::RtNavMesh;
using FreeBattle::Vec3;

TEST(RtNavPoints, CheckDistanceIgnoresHeights) {
    struct Case {
        Vec3 from, target;
        float distance;
        bool near;
    };
    // Distance is measured on x and z only, and the limit itself still counts as near. From the
    // origin to (3, 9, 4) it is 5, as 9 + 16 = 25 and the height of 9 is left out, so 5.0 passes
    // and 4.99 does not.
    const Case cases[] = {
        {{0, 0, 0}, {0, 50, 0}, 0.0f, true},  // only the heights differ
        {{1, 0, 1}, {1, -7, 1}, 0.0f, true},
        {{0, 0, 0}, {3, 9, 4}, 5.0f, true},  // exactly at the distance
        {{0, 0, 0}, {3, 0, 4}, 4.99f, false},
        {{-2, 0, 0}, {2, 0, 0}, 3.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FreeBattle::CheckDistance(c.from, c.target, c.distance), c.near)
            << c.target.x << "," << c.target.y << "," << c.target.z << " within " << c.distance;
}

TEST(RtNavPoints, RandomPointStaysOnTheMeshNearTheCentre) {
    RtNavMesh mesh;
    mesh.AddRect({-10, -10, 10, 10});
    FreeBattle::RtRandom rng(7);
    // The fallback lies far off the mesh, so a call that wrongly returned it would fail the
    // Contains check below.
    const Vec3 fallback{99, 0, 99};
    bool moved = false;
    for (int i = 0; i < 200; ++i) {
        const Vec3 p = FreeBattle::GetRandomPoint(mesh, Vec3{}, 4, fallback, rng);
        ASSERT_TRUE(mesh.Contains(p));
        ASSERT_LE(std::hypot(p.x, p.z), 4.0f + 1e-4f);
        // Without this flag, a version that returned the centre on every call would pass the other
        // two checks.
        moved = moved || !(p == Vec3{});
    }
    EXPECT_TRUE(moved);
}

TEST(RtNavPoints, RandomPointFallsBackWhenNoMeshIsNear) {
    FreeBattle::RtRandom rng(3);
    const Vec3 fallback{5, 1, 5};
    RtNavMesh empty;
    EXPECT_EQ(FreeBattle::GetRandomPoint(empty, Vec3{}, 4, fallback, rng), fallback);
    RtNavMesh far;
    // The nearest corner, (100, 100), is about 141 away from the centre, far beyond the radius of
    // 4. A mesh out of reach must give the same result as an empty one.
    far.AddRect({100, 100, 110, 110});
    EXPECT_EQ(FreeBattle::GetRandomPoint(far, Vec3{}, 4, fallback, rng), fallback);
}

TEST(RtNavPoints, NavPointIsTheNearestMeshPointOrThePointItself) {
    RtNavMesh mesh;
    mesh.AddRect({0, 0, 4, 4});
    // With a reach of 1, a point on the mesh comes back as it is, and 4.5 is pulled 0.5 back to
    // the edge at 4. The point at 9 is 5 away and is returned unchanged, so the result alone
    // doesn't tell a caller that it lies on the mesh.
    EXPECT_EQ(FreeBattle::GetNavPoint(mesh, {2, 0, 2}, 1), (Vec3{2, 0, 2}));
    EXPECT_EQ(FreeBattle::GetNavPoint(mesh, {4.5f, 0, 2}, 1), (Vec3{4, 0, 2}));
    EXPECT_EQ(FreeBattle::GetNavPoint(mesh, {9, 0, 2}, 1), (Vec3{9, 0, 2}));
}

}  // namespace
