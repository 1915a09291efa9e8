// The quest road end to end: the client executable, headless, against the local servers. A new
// player's first chapter claimed mission by mission, then its final reward, which moves the
// player to chapter 2, whose reached mission is claimed too; back on the same world the next day
// nothing is left to claim and the road only reads; the other world's player starts in chapter 2.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace quest_road_peer_test {

namespace {

namespace fs = std::filesystem;

// The mission ids the servers paid, in order, and how many requests they refused.
std::vector<int64_t> Paid(const RoadRun& run, int* refused) {
    std::vector<int64_t> ids;
    *refused = 0;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "questReward") ids.push_back(e.json ? e.json->GetFieldInt("id", 0) : 0);
        if (e.ev == "refused") ++*refused;
    }
    return ids;
}

TEST(QuestRoadTest, TheChaptersRewardsAreClaimedInTurnAndTheNextDayNothingIsLeft) {
    const std::string tag = std::to_string(::getpid());
    const fs::path shots = fs::temp_directory_path() / ("tov-quest-shots-" + tag);
    const fs::path world = fs::temp_directory_path() / ("tov-quest-world-" + tag + ".sqlite");
    fs::remove_all(shots);
    fs::remove(world);
    RoadRun run("quest-road", 200, {"--screenshot", shots.string()}, RoadServers::Args({"--world", world.string()}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    for (const char* step :
         {"script quest-road: lobby: mission of god (Btn_MissionOfGod/UnLock)",
          "script quest-road: the screen opens on \"Chapter 1\": \"Play the daily dungeon 1 time(s)\" 1/1 (Gold x500, receive); "
          "\"Play the daily dungeon 2 more time(s)\" 2/2 (Gems x30, receive); final \"Finish every mission of chapter 1\" "
          "(Gold x2000, not yet)",
          "script quest-road: claimed \"Play the daily dungeon 1 time(s)\" (Gold x500), rewards \"Gold x500\"",
          "script quest-road: claimed the chapter's final \"Finish every mission of chapter 1\" (Gold x2000), rewards \"Gold x2000\", "
          "\"Gems x100\"",
          // The next chapter's missions came with the final reward: the reached one is claimed.
          "script quest-road: claimed \"Clear the daily dungeon 1 time(s)\" (Gold x800), rewards \"Gold x800\"",
          // Chapter 4 lies beyond the strip's window until the strip is dragged a chapter on.
          "script quest-road: the strip dragged 300 on",
          "script quest-road: chapter 4 shows \"Chapter 4\": \"No missions in this chapter\"; no final reward (locked)",
          "script quest-road: closing on \"Chapter 2\": \"Clear the daily dungeon 1 time(s)\" 1/1 (Gold x800, completed); "
          "\"Win 3 daily dungeon battle(s)\" 0/3 (Gems x50, go)",
          "script quest-road: back in the lobby after the mission of god"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    EXPECT_TRUE(run.Has(", 0 errors,")) << run.out;
    int refused = 0;
    EXPECT_EQ(Paid(run, &refused), (std::vector<int64_t>{1, 2, 3, 11}));
    EXPECT_EQ(refused, 0);
    std::ifstream in(shots / "layout-check.txt");
    std::stringstream report;
    report << in.rdbuf();
    EXPECT_NE(report.str().find("total: 0 findings"), std::string::npos) << report.str();
    EXPECT_EQ(UnlistedFindings(report.str()), "");

    // The next day: chapter 2 as it was left, nothing to claim, nothing sent.
    ASSERT_TRUE(run.RestartServers());
    run.Again("quest-road", 200);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script quest-road: the screen opens on \"Chapter 2\": \"Clear the daily dungeon 1 time(s)\" 1/1 "
                        "(Gold x800, completed)"))
        << run.out;
    EXPECT_FALSE(run.Has("script quest-road: mission of god: receive")) << run.out;
    EXPECT_TRUE(run.Has("script quest-road: back in the lobby after the mission of god")) << run.out;
    EXPECT_TRUE(Paid(run, &refused).empty());
    EXPECT_EQ(refused, 0);
    fs::remove_all(shots);
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(world.string() + end);
}

TEST(QuestRoadTest, OnTheOtherWorldThePlayerStartsInTheSecondChapter) {
    RoadRun run("quest-road", 200, {}, RoadServers::Args({"--world-content", "other"}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script quest-road: the screen opens on \"Chapter 2\"")) << run.out;
    int refused = 0;
    EXPECT_EQ(Paid(run, &refused), (std::vector<int64_t>{11}));
    EXPECT_EQ(refused, 0);
    EXPECT_TRUE(run.Has("script quest-road: back in the lobby after the mission of god")) << run.out;
}

}  // namespace

}  // namespace quest_road_peer_test
