// The mission road end to end: the client executable, headless, against the local servers, driven
// by its built-in mission-road script: the start-up road, the lobby's mission button, one ready
// daily mission collected, the tab redrawn from the reply, and back in the lobby with the reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RoadRun.h"

namespace mission_road_peer_test {

namespace {

TEST(MissionRoadTest, TheMissionScreenCollectsADailyMissionRedrawsAndLeadsBackToTheLobby) {
    RoadRun run("mission-road", 200);
    ASSERT_TRUE(run.servers && run.servers->started());
    const std::string& out = run.out;
    auto has = [&](const std::string& text) { return out.find(text) != std::string::npos; };
    ASSERT_EQ(run.exitCode, 0) << out;
    for (const char* step : {"script mission-road: lobby: missions", "script mission-road: missions: collect a daily mission",
                             "script mission-road: missions: close the rewards",
                             "script mission-road: missions: close", "script mission-road: back in the lobby after the missions"})
        EXPECT_TRUE(has(step)) << step << "\n" << out;
    EXPECT_TRUE(has(" 0 errors")) << out;

    std::vector<std::string> collected;
    int refused = 0;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "missionReward") collected.push_back(e.Text("name"));
        if (e.ev == "refused") ++refused;
    }
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(collected, (std::vector<std::string>{"dailyMission:reward"}));
}

}  // namespace

}  // namespace mission_road_peer_test
