// Real-time battles played headless on the fixture arena: whole battles to their end request,
// and the frame, roster and end rules on small set-ups.
#include <gtest/gtest.h>

#include "battle/realtime/frame/FreeBattleCameras.h"
#include "battle/realtime/frame/FreeBattleScene.h"
#include "support/RtHeadlessRunner.h"
#include "state/StageClearRecords.h"

using namespace FreeBattle;

namespace {

int CountLines(const RtTranscript& t, const std::string& prefix) {
    int n = 0;
    for (const auto& l : t.Lines()) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

}  // namespace

TEST(RealTimeBattle, TowerFiveAgainstFivePlaysToItsEndRequestTheSameForTheSameSeed) {
    RtHeadlessRunner a(FixtureTower5v5(42), FixtureConfig(), FixtureContent());
    ASSERT_TRUE(a.RunToEnd(1.0f / 30));
    ASSERT_EQ(a.ends.sent.size(), 1u);
    EXPECT_EQ(a.ends.sent[0].event, "towerBattle:end");
    EXPECT_EQ(a.ends.sent[0].floor, 12);
    ASSERT_TRUE(a.ends.sent[0].sCom);
    EXPECT_EQ(a.ends.sent[0].sCom->eBeforeGameMode, ::GameMode::InfinityTower);
    // Attacks landed and units died on the way.
    EXPECT_GT(CountLines(a.transcript, "hit "), 20);
    EXPECT_GT(CountLines(a.transcript, "die "), 4);

    RtHeadlessRunner b(FixtureTower5v5(42), FixtureConfig(), FixtureContent());
    ASSERT_TRUE(b.RunToEnd(1.0f / 30));
    EXPECT_EQ(a.Hash(), b.Hash());
    EXPECT_EQ(a.transcript.Lines(), b.transcript.Lines());

    RtHeadlessRunner c(FixtureTower5v5(43), FixtureConfig(), FixtureContent());
    ASSERT_TRUE(c.RunToEnd(1.0f / 30));
    EXPECT_NE(a.Hash(), c.Hash());
}

TEST(RealTimeBattle, TheStatisticsListsCarryEachUnitsTotals) {
    RtHeadlessRunner run(FixtureMayhem(11), FixtureConfig(), FixtureContent());
    run.Step(1.0f / 30);
    const auto waiting = StaticsListsOf(*run.battle);
    EXPECT_EQ(waiting.myTeam.size(), 2u);
    EXPECT_EQ(waiting.myCandidates.size(), 2u);
    EXPECT_EQ(waiting.otherCandidates.size(), 2u);
    ASSERT_TRUE(run.RunToEnd(1.0f / 30));
    const auto lists = StaticsListsOf(*run.battle);
    ASSERT_EQ(lists.myTeam.size() + lists.myCandidates.size(), 4u);
    int64_t dealt = 0, taken = 0;
    for (const auto* side : {&lists.myTeam, &lists.otherTeam})
        for (const StaticsUnit& u : *side) {
            dealt += u.AttackDamage;
            taken += u.TakenDamage;
        }
    // Every normal hit is dealt by one unit and taken by another.
    EXPECT_GT(dealt, 0);
    EXPECT_EQ(dealt, taken);
    EXPECT_EQ(lists.myTeam[0].UnitID, 1001);
}

TEST(RealTimeCamera, TheZoomCameraTakesTheModesPoseStepsOnceAndGlidesBack) {
    EXPECT_FLOAT_EQ(ZoomCameraPose(::GameMode::MayHemArena).size, 4.5f);
    EXPECT_FLOAT_EQ(ZoomCameraPose(::GameMode::GuildRaid).pos.x, -11.24f);
    RtCameraPose own;
    own.size = 9;
    EXPECT_FLOAT_EQ(ZoomCameraPose(::GameMode::WorldRaid, own).size, 9.0f);

    RtZoomCamera cam(ZoomCameraPose(::GameMode::InfinityTower));
    int unit = 0;
    for (int i = 0; i < 3; ++i) cam.SetTarget(&unit);
    for (int i = 0; i < 90; ++i) cam.Step(1.0f / 30);
    EXPECT_NEAR(cam.size, 3.25f, 1e-3f);  // one step of 0.5 however often it was asked
    cam.pos = {0, 0, 0};
    cam.rotate = {0, 0, 0};
    cam.target = nullptr;
    cam.Step(1.0f / 30);
    EXPECT_FLOAT_EQ(cam.rotate.y, 35.5f);  // the rotation snaps back
    EXPECT_GT(cam.pos.x, -14.0f);          // the position glides
    for (int i = 0; i < 300; ++i) cam.Step(1.0f / 30);
    EXPECT_NEAR(cam.pos.x, -14.0f, 1e-2f);
    EXPECT_NEAR(cam.size, 3.75f, 1e-3f);
}

TEST(RealTimeCamera, TheTouchCameraTurnsAndPansWithinItsLimitsFromWhereTheDragBegan) {
    EXPECT_FLOAT_EQ(RtTouchCamera::SignedAngle(350), -10);
    EXPECT_FLOAT_EQ(RtTouchCamera::SignedAngle(-190), -190) << "the remainder keeps the dividend's sign";

    RtTouchCamera cam;
    cam.Start({27, 0, -1.045685f}, {3, 5, -12});
    // A drag of a tenth of the width: the camera keeps its start pan (x 3, not -3) and moves on from it.
    cam.Began(100, 100);
    cam.Moved(101, 100, 1280, 720);
    EXPECT_NEAR(cam.position.x, 3.0f, 0.01f);
    EXPECT_FLOAT_EQ(cam.position.z, -12);

    const struct {
        float dx, dy;
        float yAngle, xAngle, x, y;
    } drags[] = {
        {1280, 0, 20, 27, -4 + 0.0f, 5},   // 45 degrees asked, 20 given; the pan stops at its edge
        {-128, 0, -9, 27, 3.8f, 5},        // a tenth to the left: 9 degrees, the view slides 0.8 the other way
        {0, -720, 0, 36, 3, 7},            // up the whole height: the tilt and height at their tops
        {0, 360, 0, 18.64f, 3, 3.612f},    // down half: both at their bottoms
    };
    for (const auto& d : drags) {
        cam.Start({27, 0, -1.045685f}, {3, 5, -12});
        cam.Began(400, 300);
        cam.Moved(400 + d.dx, 300 + d.dy, 1280, 720);
        EXPECT_NEAR(cam.yAngle, d.yAngle, 1e-3f) << d.dx << "," << d.dy;
        EXPECT_NEAR(cam.xAngle, d.xAngle, 1e-3f) << d.dx << "," << d.dy;
        EXPECT_NEAR(cam.position.x, d.x, 1e-3f) << d.dx << "," << d.dy;
        EXPECT_NEAR(cam.position.y, d.y, 1e-3f) << d.dx << "," << d.dy;
        EXPECT_FLOAT_EQ(cam.rotation.z, -1.045685f);
    }
    // A second drag measures from its own start.
    cam.Start({27, 0, 0}, {0, 5, -12});
    cam.Began(0, 0);
    cam.Moved(128, 0, 1280, 720);
    cam.Began(500, 500);
    cam.Moved(628, 500, 1280, 720);
    EXPECT_NEAR(cam.yAngle, 18, 1e-3f);
    cam.isCanRotate = false;
    cam.Moved(0, 0, 1280, 720);
    EXPECT_NEAR(cam.yAngle, 18, 1e-3f) << "turning off holds the camera";
}
