// The no-spell arena road end to end: the client executable, headless, against the local servers
// with the arena's event running: the lobby's no-spell arena button, the arena's screen from its
// info reply, the first reward step claimed and marked, the battle through the formation and the
// matching into the relayed battle. The fault case: the server refuses the claim; its message
// shows and the screen still leads to the battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RoadRun.h"

namespace nospell_arena_road_peer_test {

namespace {

std::vector<std::string> NoSpellSteps(const RoadRun& run) {
    std::vector<std::string> steps;
    if (!run.servers) return steps;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "arena" && e.Text("step").rfind("nospellArena:", 0) == 0) steps.push_back(e.Text("step"));
        if (e.ev == "refused") steps.push_back("refused " + e.Text("name"));
    }
    return steps;
}

RoadServers NoSpellEvent(std::vector<std::pair<std::string, std::string>> more = {}) {
    RoadServers s = RoadServers::Env("TOV_NOSPELL_EVENT", "1");
    for (auto& e : more) s.env.push_back(std::move(e));
    return s;
}

}  // namespace

TEST(NoSpellArenaRoad, TheArenaOpensFromTheLobbyClaimsAStepAndLeadsIntoTheMatchedBattle) {
    RoadRun run("nospell-arena-road", 180, {}, NoSpellEvent());
    ASSERT_TRUE(run.exitCode.has_value()) << run.out;
    EXPECT_EQ(*run.exitCode, 0) << run.out;
    EXPECT_EQ(NoSpellSteps(run),
              (std::vector<std::string>{"nospellArena:info", "nospellArena:reward", "nospellArena:start"}))
        << run.out;
    EXPECT_TRUE(run.Has("script nospell-arena-road: the first step is claimed and marked")) << run.out;
    EXPECT_TRUE(run.Has("SendDualJoin !!!!!{\"mode\":140,\"force\":false}")) << run.out;
    EXPECT_TRUE(run.Has("script nospell-arena-road: in the no-spell arena's relayed battle after the match")) << run.out;
}

TEST(NoSpellArenaRoad, ARefusedClaimShowsItsMessageAndTheScreenStillLeadsToTheBattle) {
    RoadRun run("nospell-arena-road", 180, {}, NoSpellEvent({{"TOV_NOSPELL_REWARD_REFUSE", "7"}}));
    ASSERT_TRUE(run.exitCode.has_value()) << run.out;
    EXPECT_EQ(*run.exitCode, 0) << run.out;
    EXPECT_EQ(NoSpellSteps(run), (std::vector<std::string>{"nospellArena:info", "refused nospellArena:reward",
                                                          "nospellArena:start"}))
        << run.out;
    EXPECT_TRUE(run.Has("script nospell-arena-road: the claim is refused with its message")) << run.out;
    EXPECT_FALSE(run.Has("the first step is claimed and marked")) << run.out;
}

}  // namespace nospell_arena_road_peer_test
