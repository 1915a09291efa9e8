// The player's day played twice on one kept game: the device's data folder and the servers' world
// file stay between the two days, and the servers are started again on that world for the second,
// as a player coming back the next day meets them. The second day starts from the account the
// first left, plays every road again (each to its goal, or saying in one line why it cannot) and
// ends with the account the world then holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/RoadRun.h"

namespace players_second_day_peer_test {

namespace {

namespace fs = std::filesystem;

constexpr int kDaySeconds = 1500;

TEST(PlayersSecondDayTest, TheDayPlayedAgainOnTheKeptWorldReachesEveryGoalAndItsFiguresAddUp) {
    const fs::path world = fs::temp_directory_path() / ("tov-second-day-" + std::to_string(::getpid()) + ".sqlite");
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(world.string() + end);
    const std::string allPlayed = "script players-day: all 9 roads played to their goals";
    {
        RoadRun run("players-day", kDaySeconds, {}, RoadServers::Args({"--world", world.string()}));
        ASSERT_TRUE(run.servers && run.servers->started());
        ASSERT_EQ(run.exitCode, 0) << run.out;
        ASSERT_TRUE(run.Has(allPlayed)) << run.out;
        const RoadFigures::Figures firstHeld = run.Account();
        ASSERT_FALSE(firstHeld.empty());

        // The next day: the servers start again on the world the first day left, which kept the
        // account whole.
        ASSERT_TRUE(run.RestartServers());
        EXPECT_EQ(run.Account(), firstHeld);
        run.Again("players-day", kDaySeconds);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_FALSE(run.Has(": stuck for ")) << run.out;
        EXPECT_TRUE(run.Has(allPlayed)) << run.out;
        const std::string summary = run.LastLine();
        // Each road played, or said it had nothing to play and the day went on to the next; the
        // day's line sorts them so.
        for (const char* road : {"tutorial-road", "summon-road", "growth-road", "shop-road", "guild-road", "colosseum-road",
                                 "friendly-room-road", "event-road", "missions-mail-road"}) {
            const bool done = summary.find(std::string(road) + ": done") != std::string::npos;
            const bool nothing = summary.find(std::string(road) + ": nothing to play") != std::string::npos;
            EXPECT_TRUE(done != nothing) << road << "\n" << summary;
            if (nothing) {
                EXPECT_TRUE(run.Has(std::string("script players-day: ") + road + " had nothing to play (")) << road;
            }
        }
        EXPECT_TRUE(run.Has("script players-day: played: ")) << run.out;
        // A figure a road only looked at (nothing left to claim or grow) is told as first seen.
        EXPECT_FALSE(run.Has("(was -1)")) << run.out;
        // The event road's mini-games are played again on the account that played them the day
        // before: each station that still can plays, the others say why not, and the road ends in
        // the lobby.
        for (const char* said : {"minigame-road: the collect event shows step 3 in progress, nothing to claim",
                                 "minigame-road: exchanged 1, ", "minigame-road: no word can be exchanged with the letters held",
                                 "minigame-road: the wheel stopped on its slot, ", "minigame-road: treasure slot 2 opened, ",
                                 "minigame-road: bingo drew 2 cell(s)", "minigame-road: slime tower result ",
                                 "minigame-road: the board walk ended on block 4 of board 2, no question asked",
                                 "minigame-road: road map stage 3 opened", "minigame-road: collect step 3 in progress, its go button pressed",
                                 "script minigame-road: back in the lobby after the coin events and mini-games"})
            EXPECT_TRUE(run.Has(said)) << said << "\n" << run.out;

        // And what the second day ends with is what the world holds once more started again.
        const RoadFigures::Figures shown = RoadFigures::Shown(run.out);
        ASSERT_TRUE(run.RestartServers());
        EXPECT_EQ(RoadFigures::Differences(shown, run.Account(), RoadFigures::ChangedBy("players-day")), "") << run.out;
    }
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(world.string() + end);
}

}  // namespace

}  // namespace players_second_day_peer_test
