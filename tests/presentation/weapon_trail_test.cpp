/*
 * Checks the ribbon that a moving weapon leaves behind, from sampling through smoothing to the
 * mesh. Each frame the trail compares the weapon's position with its last sample; a large enough
 * move adds a sample, a spline fills in points between samples, and each smoothed point gives two
 * mesh vertices. The fixture runs one frame after setting the base and tip nodes, because the
 * ribbon object is made when the component starts. The last test calls the spline function
 * directly.
 */
#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "engine/Camera.h"
#include "presentation/WeaponTrail.h"

namespace weapon_trail_test {

namespace {

using engine::Vector3;

class WeaponTrailTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        engine::GameObject::Create("main")->AddComponent<engine::Camera>()->isMainCamera = true;
        weapon = engine::GameObject::Create("sword");
        auto* base = engine::GameObject::Create("base", weapon->transform());
        auto* tip = engine::GameObject::Create("tip", weapon->transform());
        // A blade of length 1 straight up, so the ribbon widths in the tests can be read off
        // directly.
        tip->transform()->set_localPosition({0, 1, 0});
        trail = weapon->AddComponent<WeaponTrail>();
        trail->_start = base->transform();
        trail->_end = tip->transform();
        Frame();  // starts: the ribbon object exists
    }
    // Moves the weapon by step each frame.
    void Swing(int frames, Vector3 step) {
        for (int i = 0; i < frames; ++i) {
            weapon->transform()->set_position(weapon->transform()->position() + step);
            // One frame for each step, so the trail sees every position instead of one long jump.
            Frame();
        }
    }
    engine::GameObject* weapon = nullptr;
    WeaponTrail* trail = nullptr;
};

TEST_F(WeaponTrailTest, SmallMovesFollowTheLastSampleAndBendsAddSmoothedSamples) {
    ASSERT_TRUE(trail->_trailObject);
    EXPECT_EQ(trail->_trailObject->name(), "WTrail");
    EXPECT_EQ(trail->_trailMesh->name, "swordTrailMesh");
    Swing(1, {0.05f, 0, 0});
    RunFrames(3);
    EXPECT_TRUE(trail->_points.empty());  // not more than 0.1 from where it was
    // Moves on a bending path: three samples, then the fourth re-smooths the last stretch.
    const Vector3 steps[] = {{0.5f, 0, 0}, {0.3f, 0.4f, 0}, {0, 0.5f, 0}, {-0.3f, 0.4f, 0}};
    // Each of the steps is 0.5 long, well over the 0.1 threshold, so each adds one sample.
    for (int i = 0; i < 3; ++i) Swing(1, steps[i]);
    ASSERT_EQ(trail->_points.size(), 3u);
    // Five slices for each span and one starting point: 2 * 5 + 1 = 11, and with the fourth sample
    // 3 * 5 + 1 = 16.
    EXPECT_EQ(trail->_smoothedPoints.size(), 11u);
    Swing(1, steps[3]);
    ASSERT_EQ(trail->_points.size(), 4u);
    EXPECT_EQ(trail->_smoothedPoints.size(), 16u);
    // The spline passes through the samples at its span ends.
    EXPECT_EQ(trail->_smoothedPoints[5].tipPosition, trail->_points[1].tipPosition);
    EXPECT_EQ(trail->_smoothedPoints[15].tipPosition, trail->_points[3].tipPosition);
    const engine::Mesh& mesh = *trail->_trailMesh;
    EXPECT_EQ(mesh.vertices.size(), 32u);
    // 16 rows of vertices enclose 15 quads of 6 indices each, which is 90. Even vertices lie on
    // the base side, odd ones on the tip side.
    EXPECT_EQ(mesh.triangles.size(), 6u * 16u - 6u);
    // Without sizes the ribbon runs exactly from base to tip.
    EXPECT_EQ(mesh.vertices[31] - mesh.vertices[30], Vector3(0, 1, 0));
}

TEST_F(WeaponTrailTest, SizesWidenTheRibbonAndOneColourHoldsForAllAges) {
    trail->_sizes = {1.0f};
    trail->_colors = {engine::Color{1, 0, 0, 1}};
    Swing(2, {0.5f, 0, 0});
    const engine::Mesh& mesh = *trail->_trailMesh;
    ASSERT_EQ(mesh.vertices.size(), 2u * trail->_smoothedPoints.size());
    // A size of 1 makes the ribbon 2 long where the blade is 1.
    EXPECT_EQ(mesh.vertices[1] - mesh.vertices[0], Vector3(0, 2, 0));
    EXPECT_EQ(mesh.colors.back().r, 1.0f);
    EXPECT_EQ(mesh.colors.back().g, 0.0f);
}

TEST_F(WeaponTrailTest, EmissionTimesOutSamplesAgeAwayAndResetRestartsIt) {
    Swing(2, {0.5f, 0, 0});
    RunFrames(200);  // 4 s
    EXPECT_TRUE(trail->_emit);
    trail->Reset();
    RunFrames(200);
    // The limit falls between 200 and 260 frames after a reset. Without the reset, the 202 earlier
    // frames plus these 200 would have passed it.
    EXPECT_TRUE(trail->_emit);  // the 5 s count started again
    RunFrames(60);
    EXPECT_FALSE(trail->_emit);
    EXPECT_TRUE(trail->_points.empty());
    EXPECT_TRUE(trail->_trailMesh->vertices.empty());
    engine::Ref<engine::GameObject> ribbon = trail->_trailObject;
    engine::Ref<engine::GameObject> self = weapon;
    // Set only now that emission has ended and no samples are left. The ribbon and the weapon are
    // both destroyed, so each is watched by its own Ref.
    trail->_autoDestruct = true;
    Frame();
    Frame();
    EXPECT_FALSE(ribbon);
    EXPECT_FALSE(self);
}

// The function is static and needs no scene, so there is no fixture. Four points make three spans
// of five slices, 3 * 5 + 1 = 16 points, and input k comes out unchanged at index 5 * k.
TEST(WeaponTrailCurve, ACatmullRomCurveHasOnePointPlusEachSpansSlices) {
    const Vector3 p[4] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    auto c = WeaponTrail::CatmullRom(p, 4);
    ASSERT_EQ(c.size(), 16u);
    EXPECT_EQ(c[0], p[0]);
    EXPECT_EQ(c[5], p[1]);
    EXPECT_EQ(c[10], p[2]);
    EXPECT_EQ(c[15], p[3]);
}

}  // namespace

}  // namespace weapon_trail_test
