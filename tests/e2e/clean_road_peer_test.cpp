// The happy roads log no error: the client executable, headless and with --strict, against the
// local servers, plays the start-up road and the story battle road. Every asset, table row and
// reply the roads use is there (the lobby character and its skirmish unit stand, the battle's
// sounds, icons and AI sets are found), and the run's last line sums it up. A road that logs an
// error fails the strict run even when it reaches its goal.
#include <gtest/gtest.h>

#include <string>

#include "support/RoadRun.h"

namespace clean_road_peer_test {

namespace {

TEST(CleanRoadTest, TheStartUpRoadLogsNoError) {
    RoadRun run("guest-login", 240, {"--strict"});
    ASSERT_EQ(run.exitCode, 0) << run.ErrorLines() << run.out;
    EXPECT_EQ(run.ErrorLines(), "");
    // The lobby's main character and its skirmish unit stand: the leader from the login's story
    // deck, the models from the downloaded bundles.
    EXPECT_TRUE(run.Has("LobbySetting: 1 deck units")) << run.out;
    EXPECT_FALSE(run.Has("LobbyCh leaderID = 0")) << run.out;
    EXPECT_FALSE(run.Has("SetMainUnit  UnitMetaData == null")) << run.out;
    EXPECT_FALSE(run.Has("SetDeckInfo mainUnit null")) << run.out;
    const std::string summary = run.LastLine();
    EXPECT_EQ(summary.rfind("run summary: ", 0), 0u) << summary;
    EXPECT_NE(summary.find(" 0 errors, "), std::string::npos) << summary;
}

TEST(CleanRoadTest, TheStoryBattleRoadLogsNoErrorAndSumsUpItsOutcome) {
    RoadRun run("battle-road", 240, {"--strict"});
    ASSERT_EQ(run.exitCode, 0) << run.ErrorLines() << run.out;
    EXPECT_EQ(run.ErrorLines(), "");
    EXPECT_TRUE(run.Has("battle result: win")) << run.out;
    const std::string summary = run.LastLine();
    EXPECT_EQ(summary.rfind("run summary: ", 0), 0u) << summary;
    EXPECT_NE(summary.find(" road steps, 0 errors, "), std::string::npos) << summary;
    EXPECT_NE(summary.find("; stage 1010002 cleared, rewards applied: gold +200"), std::string::npos)
        << summary;
}

// A damaged bundle is fetched again and the road goes on to the lobby, but its error lines make
// the strict run fail, and the summary counts them.
TEST(CleanRoadTest, AnErrorOnTheWayFailsTheStrictRunThatReachesItsGoal) {
    RoadRun run("guest-login", 90, {"--strict"},
                RoadServers::Args({"--bad-bundle", "ui", "--bad-bundle-mode", "corrupt"}));
    ASSERT_TRUE(run.exitCode) << run.out;
    EXPECT_EQ(*run.exitCode, 1) << run.out;
    EXPECT_TRUE(run.Has("script guest-login: reached the lobby")) << run.out;
    EXPECT_FALSE(run.Has("goal not reached")) << run.out;
    const std::string summary = run.LastLine();
    EXPECT_EQ(summary.find(" 0 errors, "), std::string::npos) << summary;
    EXPECT_NE(summary.find(" errors, "), std::string::npos) << summary;
}

}  // namespace

}  // namespace clean_road_peer_test
