// The world raid's waypoint paths: where a unit pushed back by the wall starts, how fast and how
// far it walks, its arrival at the path's end, and a walk broken by a stun.
#include <gtest/gtest.h>

#include <cmath>

#include "support/RtHeadlessRunner.h"

namespace {

using FreeBattle::CBody;
using FreeBattle::CharState;
using FreeBattle::RtWaypointFollower;
using FreeBattle::Vec3;

FreeBattle::RtDescriptor PathRaid() {
    FreeBattle::RtDescriptor d = FreeBattle::FixtureWorldRaid(3);
    d.worldRaid.wallPos = {0, 0, 0};
    d.worldRaid.wayPaths = {{{-9, 0, -4}, {-6, 0, -3}, {-3.5f, 0, -2}}, {{-9, 0, 4}, {-6, 0, 3}, {-3.5f, 0, 2}}};
    return d;
}

FreeBattle::RtConfig PathConfig(float speedTimes) {
    FreeBattle::RtConfig c = FreeBattle::FixtureConfig();
    c.waypointSpeedTimes = speedTimes;
    return c;
}

TEST(RtWaypoints, TheStartIsTheNearestWaypointBehindTheUnitElseTheLastOfTheLastPath) {
    FreeBattle::RtHeadlessRunner run(PathRaid(), PathConfig(1), FreeBattle::FixtureContent());
    run.Step(1.0f / 30);
    CBody* u = run.battle->FCharMgr.MyTeamCharacterList.front();
    ASSERT_TRUE(u->follower);
    struct Case {
        Vec3 at;
        int32_t path, index;
    };
    const Case cases[] = {
        {{-20, 0, 0}, 1, 2},  // nothing behind it: the last waypoint of the last path
        {{-5, 0, -2.5f}, 0, 1},
        {{-5, 0, 2.8f}, 1, 1},
        {{2, 0, 0}, 1, 2},    // a tie keeps the earlier candidate (the last path's end)
    };
    for (const Case& c : cases) {
        u->pos = c.at;
        u->follower->StartWayPoint(*u);
        EXPECT_EQ(u->follower->pathIndex, c.path) << c.at.x << "," << c.at.z;
        EXPECT_EQ(u->follower->wpCurrnet, c.index) << c.at.x << "," << c.at.z;
        EXPECT_EQ(u->follower->wpCount, 2);
    }
    // The boss walks no path.
    for (CBody* b : run.battle->FCharMgr.OtherTeamCharacterList) EXPECT_FALSE(b->follower);
}

TEST(RtWaypoints, AMovingUnitWalksItsSpeedTimesTheFactorAndAMissingFactorReadsOne) {
    for (const auto& [factor, expected] : {std::pair{1.5f, 1.5f}, std::pair{-1.0f, 1.0f}}) {
        FreeBattle::RtHeadlessRunner run(PathRaid(), PathConfig(factor), FreeBattle::FixtureContent());
        run.Step(1.0f / 30);
        CBody* u = run.battle->FCharMgr.MyTeamCharacterList.front();
        ASSERT_TRUE(u->follower);
        EXPECT_FLOAT_EQ(u->follower->configSpeed, expected);
        u->pos = {-20, 0, 2};
        u->look = {1, 0, 0};
        u->ForceMoveOrder({-3, 0, 0});
        ASSERT_EQ(u->orders.size(), 1u);
        u->FireForceGo(u->orders.back());  // the queued forced move fires
        ASSERT_TRUE(u->IsForceMove);
        const Vec3 before = u->pos;
        u->follower->Update(*u, 0.5f);  // the waypoint lies straight ahead
        EXPECT_NEAR(u->pos.x - before.x, 0.5f * u->stat.MoveSpeed() * expected, 1e-4f);
        // A pending distance check holds the next frame; a unit not moving does not walk.
        const Vec3 held = u->pos;
        u->follower->Update(*u, 0.5f);
        EXPECT_EQ(u->pos, held);
        u->follower->checkDist = true;
        u->state = CharState::Stun;
        u->follower->Update(*u, 0.5f);
        EXPECT_EQ(u->pos, held);
    }
}

TEST(RtWaypoints, TheWallsPushedBackUnitsWalkTheirPathToItsEndAndReportArrivalOnce) {
    FreeBattle::RtHeadlessRunner run(PathRaid(), PathConfig(1.5f), FreeBattle::FixtureContent());
    run.Step(1.0f / 30);
    FreeBattle::FreeBattleManager& m = *run.battle;
    m.SkipWorldRaidStart();
    for (int i = 0; i < 3 * 30 + 2 && !m.IsGameStart; ++i) run.Step(1.0f / 30);
    m.FWorldMgr.BigWallOn();
    std::vector<CBody*> walkers;
    for (CBody* u : m.FCharMgr.MyTeamCharacterList)
        if (!u->IsDie()) walkers.push_back(u);
    ASSERT_FALSE(walkers.empty());
    // A stun mid-walk: the walk restarts once it ends.
    CBody* stunned = walkers.front();
    for (int i = 0; i < 10; ++i) run.Step(1.0f / 30);
    stunned->StunOrder(true);
    run.Step(1.0f / 30);
    EXPECT_EQ(stunned->state, CharState::Stun);
    EXPECT_TRUE(stunned->follower->wapPointStop);
    const Vec3 held = stunned->pos;
    for (int i = 0; i < 5; ++i) run.Step(1.0f / 30);
    EXPECT_EQ(stunned->pos, held);
    stunned->StunEndOrder();
    run.Step(1.0f / 30);
    EXPECT_FALSE(stunned->follower->wapPointStop);
    EXPECT_EQ(stunned->state, CharState::Move);
    for (int i = 0; i < 30 * 9; ++i) run.Step(1.0f / 30);
    ASSERT_TRUE(m.FWorldMgr.wallUp);
    for (CBody* u : walkers) {
        if (u->IsDie()) continue;
        const Vec3& end = u->follower->CurrentPath().back();
        EXPECT_LT(std::hypot(u->pos.x - end.x, u->pos.z - end.z), RtWaypointFollower::kReachDistance + 0.2f)
            << u->OriginID();
        EXPECT_TRUE(u->forceArrived) << u->OriginID();
    }
    // The wall's fall sets every follower idle and the units fight again.
    for (int i = 0; i < 30 * 2; ++i) run.Step(1.0f / 30);
    EXPECT_FALSE(m.FWorldMgr.wallUp);
    for (CBody* u : walkers) {
        EXPECT_FALSE(u->IsForceMove);
        EXPECT_TRUE(u->follower->wapPointStop);
    }
}

}  // namespace
