// The sweep road end to end: the client executable, headless, against the local servers, on the
// account whose cleared stage may be swept: the lobby's adventure button, the first chapter, the
// cleared stage, its sweep at one less than the tickets pay for, the confirmation, the rewards
// read and closed, the map's arrows, the sweep opened again (its boxes touched, its greyed confirm
// pressed, closed), the stage closed and back to the lobby; on the second world too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace sweep_road_peer_test {

namespace {

namespace fs = std::filesystem;

TEST(SweepRoadTest, TheClearedStageIsSweptFromTheMapAndItsRewardsAreShown) {
    const fs::path shots = fs::temp_directory_path() / ("tov-sweep-shots-" + std::to_string(::getpid()));
    fs::remove_all(shots);
    RoadRun run("sweep-road", 200, {"--screenshot", shots.string()});
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    for (const char* step : {"script sweep-road: lobby: adventure", "script sweep-road: the map's cleared stage 1-1 (1010001)",
                             "script sweep-road: stage: sweep (UIWorldMap/obj_StagePopup/btn_Sweep)",
                             "script sweep-road: the sweep opens at 3 / 3", "script sweep-road: sweeping 2 / 3 with 2 ticket(s)",
                             "script sweep-road: sweep: confirm", "script sweep-road: rewards \"Gold x",
                             "script sweep-road: rewards: close", "script sweep-road: back in the lobby after the sweep"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    EXPECT_TRUE(run.Has(", 0 errors,") || run.Has(" 0 errors")) << run.out;
    int swept = 0, refused = 0;
    for (const auto& e : run.servers->Events()) {
        swept += e.ev == "sweep" ? 1 : 0;
        refused += e.ev == "refused" ? 1 : 0;
    }
    EXPECT_EQ(swept, 1);
    // The count shown is the count sent: two sweeps, two tickets, two sweeps' gold.
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "sweep") {
            EXPECT_EQ(e.json ? e.json->GetFieldInt("count", 0) : 0, 2);
        }
    }
    EXPECT_TRUE(run.Has("script sweep-road: rewards \"Gold x300\"; gold 125000 -> 125300")) << run.out;
    // Back on the map: the sweep opened again on the ticket left, its boxes touched (no charge
    // ticket held: that box stays unticked), the count taken to none and the greyed confirm's
    // toast read; nothing more is swept.
    for (const char* step : {"script sweep-road: the sweep opens again with tickets ticked, charge tickets unticked, count 1 / 1",
                             "script sweep-road: the charge box touched: tickets ticked, charge tickets unticked, count 1 / 1",
                             "taken down to none: tickets ticked, charge tickets unticked, count 0 / 1, the confirm greyed",
                             "script sweep-road: the greyed confirm says \"Choose how many times to sweep.\"",
                             "script sweep-road: world map: close the stage (UIWorldMap/obj_StagePopup/btn_CloseStagePopup)"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(ShotsFindings(shots), "");
    fs::remove_all(shots);
}

TEST(SweepRoadTest, OnTheOtherWorldItsOwnClearedStageIsSwept) {
    RoadRun run("sweep-road", 200, {}, RoadServers::Args({"--world-content", "other"}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script sweep-road: the map's cleared stage 1-1 (5010001)")) << run.out;
    EXPECT_TRUE(run.Has("script sweep-road: back in the lobby after the sweep")) << run.out;
}

// A player past the first chapter: the map opens on the next chapter, where no stage is cleared
// yet; the road goes back to the first chapter and its last cleared stage.
TEST(SweepRoadTest, PastTheFirstChapterTheRoadGoesBackToItsClearedStage) {
    RoadRun run("level-up-road", 280);
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    run.Again("level-up-road", 280);
    ASSERT_TRUE(run.Has("chapter 1 cleared")) << run.out;
    run.Again("sweep-road", 120);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script sweep-road: world map: chapter (UIWorldMap/sv_Map/grid_Map/WorldMapSeason_1/Chapter_01/btn_StageInfo)"))
        << run.out;
    EXPECT_TRUE(run.Has("script sweep-road: the map's cleared stage 1-3 (1010003)")) << run.out;
}

// An account whose stage was not cleared with every star: the map offers no sweep and the road
// says so in its one line.
TEST(SweepRoadTest, WithoutASweepableStageTheRoadSaysSoAndEnds) {
    RoadRun run("sweep-road", 200, {}, RoadServers::Args({"--account", "road"}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script sweep-road: stage 1-1 offers no sweep: not available on this world")) << run.out;
    EXPECT_FALSE(run.Has("script sweep-road: stage: sweep")) << run.out;
}

}  // namespace

}  // namespace sweep_road_peer_test
