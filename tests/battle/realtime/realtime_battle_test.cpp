// Real-time battles played headless on the fixture arena: whole battles to their end request,
// and the frame, roster and end rules on small set-ups.
#include <gtest/gtest.h>

#include "battle/realtime/frame/FreeBattleCameras.h"
#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/frame/RtHeadlessRunner.h"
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
