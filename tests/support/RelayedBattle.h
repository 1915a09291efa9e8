// What the local game server reported of a relayed PvP battle during a road's run (the pvp
// module's "relay:*" steps with the rules program): its start, the player's turns ended at their
// time-over with the rival's moves pushed after each, the result, and the rules' faults.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/RoadRun.h"

struct RelayedBattle {
    int starts = 0;
    int mode = 0;        // the matched mode of the last start
    int spellCards = -1;  // the cards the start message deals (-1: no start)
    int timeOvers = 0;
    int rivalMoves = 0;
    int results = 0;
    int faults = 0;

    static RelayedBattle Of(const RoadRun& run) {
        RelayedBattle r;
        if (!run.servers) return r;
        for (const auto& e : run.servers->Events()) {
            if (e.ev != "pvp") continue;
            const std::string step = e.Text("step");
            if (step == "relay:start") {
                ++r.starts;
                r.mode = e.json->GetFieldInt("mode", 0);
                r.spellCards = e.json->GetFieldInt("spells", -1);
            } else if (step == "relay:timeover") {
                ++r.timeOvers;
                r.rivalMoves += e.json->GetFieldInt("pushed", 0);
            } else if (step == "relay:result") {
                ++r.results;
            } else if (step == "relay:fault") {
                ++r.faults;
            }
        }
        return r;
    }
};

// One battle of the given matched mode played on the rules to its result with the rival moving
// between the idle player's time-overs, every relayed message applied, and lost by the player.
inline void ExpectOneRelayedBattleLost(const RoadRun& run, int mode) {
    const RelayedBattle b = RelayedBattle::Of(run);
    EXPECT_EQ(b.starts, 1) << run.out;
    EXPECT_EQ(b.mode, mode);
    EXPECT_GE(b.timeOvers, 2);
    EXPECT_GT(b.rivalMoves, 0);
    EXPECT_EQ(b.results, 1) << run.out;
    EXPECT_EQ(b.faults, 0);
    EXPECT_FALSE(run.Has("[OnBattleMessage]")) << "every relayed message applied\n" << run.out;
    EXPECT_TRUE(run.Has("battle result: lose")) << run.out;
}
