// The player's day on the local servers' third world (`--world-content third`), as a server
// written apart from this one showed it: a character on each of two worlds, no summon a new account
// can pay, a unit at its level cap, a cash shop whose goods go to the mail box, mails only on the
// other tabs or expired, no stage-mission event, and a first battle whose board wears no state.
// The day is played by a new account, then again by the same account on the kept world the next
// day, then a story battle: each road reads what the screen offers and reaches its goal, or says in
// one line why it cannot, and none stands still.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "day/PlayersDayChecks.h"
#include "support/RoadRun.h"

namespace third_world_day_peer_test {

namespace {

namespace fs = std::filesystem;

constexpr int kDaySeconds = 1500;

using players_day_checks::ExpectDayPlayed;

TEST(ThirdWorldDayTest, ANewAndAReturningAccountPlayTheDayAndABattleOnWhatTheThirdWorldOffers) {
    const fs::path world = fs::temp_directory_path() / ("tov-third-world-" + std::to_string(::getpid()) + ".sqlite");
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(world.string() + end);
    {
        RoadRun run("players-day", kDaySeconds, {},
                    RoadServers::Args({"--world-content", "third", "--world", world.string()}));
        ASSERT_TRUE(run.servers && run.servers->started());
        ExpectDayPlayed(run);
        for (const char* said : {
                 // The world list offers two worlds with a character: the player's is chosen.
                 "script tutorial-road: world list: choose a world (Server_w1/btn_Server)",
                 // Nothing on the summon screen is paid by 20 gems and no ticket: said, and the day goes on.
                 "script players-day: summon-road had nothing to play (the account holds 20 gems and 0 tickets, too few for the pull)",
                 // The first unit is at its level cap: the pane's cap is read and another unit levelled.
                 "unit-list-road: unit 1002 cannot take a level now: at its level cap (Lv.20, \"Level cap\")",
                 "unit-list-road: levelling unit ",
                 // The money purchase's goods went to the mail box: its notice says so.
                 "shop-road: the purchase notice says \"Purchase complete.\" \"Starter Package\", \"Purchase complete. The goods "
                 "were sent to your mail box.\"",
                 // No stage-mission event runs: the rest of the events screen and its mini-games are played.
                 "event-road: the events list holds no stage-mission event",
                 "script minigame-road: back in the lobby after the coin events and mini-games",
                 // The general mail tab holds nothing to take: the next tabs are read.
                 "mission-mail-road: nothing to take on mail tab 0 ",
             })
            EXPECT_TRUE(run.Has(said)) << said << "\n" << run.out;
        EXPECT_FALSE(run.Has("event-road: the events list holds no stage-mission event: not available")) << run.out;

        // The next day on the kept world: the same account, with the gems the mail box gave.
        ASSERT_TRUE(run.RestartServers());
        run.Again("players-day", kDaySeconds);
        ExpectDayPlayed(run);
        // The account has played the world list's choice before: no list is asked again.
        EXPECT_FALSE(run.Has("world list: choose a world")) << run.out;

        // A story battle: the board shows no state on its first turn, and auto play is turned on
        // by the HUD's own button all the same.
        run.Again("battle-road", 400);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_TRUE(run.Has("script battle-road: battle: auto button (AutoOffBtn)")) << run.out;
        EXPECT_FALSE(run.Has("battle: a finger on the unit wearing a state")) << run.out;
        EXPECT_TRUE(run.Has("script battle-road: back in the lobby after the battle")) << run.out;
    }
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(world.string() + end);
}

}  // namespace

}  // namespace third_world_day_peer_test
