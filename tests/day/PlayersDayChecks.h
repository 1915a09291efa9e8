// What every test of the player's day checks of one day played: each of its roads reached its
// goal or said in one line it had nothing to play, and none stood still.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RoadRun.h"

namespace players_day_checks {

inline const std::vector<std::string> kDayRoads = {"tutorial-road", "summon-road",        "growth-road",
                                                   "shop-road",     "guild-road",         "colosseum-road",
                                                   "friendly-room-road", "event-road",    "missions-mail-road"};

inline void ExpectDayPlayed(const RoadRun& run) {
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_FALSE(run.Has(": stuck for ")) << run.out;
    EXPECT_TRUE(run.Has("script players-day: all 9 roads played to their goals")) << run.out;
    const std::string summary = run.LastLine();
    for (const std::string& road : kDayRoads) {
        const bool done = summary.find(road + ": done") != std::string::npos;
        const bool nothing = summary.find(road + ": nothing to play") != std::string::npos;
        EXPECT_TRUE(done != nothing) << road << "\n" << summary;
    }
}

}  // namespace players_day_checks
