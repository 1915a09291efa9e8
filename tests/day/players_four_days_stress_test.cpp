// The player's day four times in a row on one kept game, on each of the three sample worlds:
// the device's data folder and the servers' world file stay, and the servers start again on that
// world each morning. Every day each road reaches its goal or says in one line why it cannot,
// none stands still, and the servers refuse no box and no treasure slot the screen showed the
// player as there to open (an earlier day's opened box or slot must not be offered again). Long:
// label "stress", not in the normal runs (ctest -L stress).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "day/PlayersDayChecks.h"
#include "support/RoadRun.h"

namespace players_four_days_stress_test {

namespace {

namespace fs = std::filesystem;

constexpr int kDaySeconds = 1500;
constexpr int kDays = 4;

class PlayersFourDaysTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PlayersFourDaysTest, EveryDayReachesEveryGoalAndNothingOpenedIsOfferedAgain) {
    const std::string content = GetParam();
    const fs::path world =
        fs::temp_directory_path() / ("tov-four-days-" + content + "-" + std::to_string(::getpid()) + ".sqlite");
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(world.string() + end);
    std::vector<std::string> args = {"--world", world.string()};
    if (content != "present") args.insert(args.end(), {"--world-content", content});
    {
        RoadRun run("players-day", kDaySeconds, {}, RoadServers::Args(args));
        ASSERT_TRUE(run.servers && run.servers->started());
        for (int day = 1; day <= kDays; ++day) {
            if (day > 1) {
                ASSERT_TRUE(run.RestartServers()) << "day " << day;
                run.Again("players-day", kDaySeconds);
            }
            SCOPED_TRACE("day " + std::to_string(day));
            ASSERT_NO_FATAL_FAILURE(players_day_checks::ExpectDayPlayed(run));
            // Every text the day showed was the tables' own, none a bare key.
            EXPECT_FALSE(run.Has("missing text: ")) << run.out;
            for (const auto& e : run.servers->Events())
                if (e.ev == "refused") {
                    const std::string name = e.Text("name");
                    EXPECT_TRUE(name != "lobby:boxOpen" && name != "treasureHunt:openSlot") << name << ": " << e.Text("why");
                }
        }
    }
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(world.string() + end);
}

INSTANTIATE_TEST_SUITE_P(Worlds, PlayersFourDaysTest, ::testing::Values("present", "other", "third"));

}  // namespace

}  // namespace players_four_days_stress_test
