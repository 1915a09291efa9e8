// The premium arena road end to end: the client executable, headless, against the local servers:
// the lobby's PvP button, the hub's premium arena row, the screen from the info and ranking
// replies, the first daily reward claimed and marked, the own records' tab without a record, the
// start through the formation and the matching into the relayed battle. The fault case: the
// server refuses the claim; its message shows and the screen still leads to the battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RoadRun.h"

namespace premium_arena_road_peer_test {

namespace {

std::vector<std::string> PremiumSteps(const RoadRun& run) {
    std::vector<std::string> steps;
    if (!run.servers) return steps;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "arena" && e.Text("step").rfind("premiumArena:", 0) == 0) steps.push_back(e.Text("step"));
        if (e.ev == "refused") steps.push_back("refused " + e.Text("name"));
    }
    return steps;
}

}  // namespace

TEST(PremiumArenaRoad, TheArenaOpensFromTheHubClaimsADailyStepAndLeadsIntoTheMatchedBattle) {
    RoadRun run("premium-arena-road", 180);
    ASSERT_TRUE(run.exitCode.has_value()) << run.out;
    EXPECT_EQ(*run.exitCode, 0) << run.out;
    EXPECT_EQ(PremiumSteps(run), (std::vector<std::string>{"premiumArena:info", "premiumArena:ranking",
                                                          "premiumArena:reward", "premiumArena:record",
                                                          "premiumArena:ranking"}))
        << run.out;
    EXPECT_TRUE(run.Has("script premium-arena-road: the first daily step is claimed and marked")) << run.out;
    EXPECT_TRUE(run.Has("script premium-arena-road: the ranking list shows 2 players on page 1")) << run.out;
    EXPECT_TRUE(run.Has("script premium-arena-road: the own records' tab shows it has none")) << run.out;
    EXPECT_TRUE(run.Has("SendDualJoin !!!!!{\"mode\":90,\"force\":false}")) << run.out;
    EXPECT_TRUE(run.Has("script premium-arena-road: in the premium arena's relayed battle after the match")) << run.out;
}

TEST(PremiumArenaRoad, ARefusedClaimShowsItsMessageAndTheScreenStillLeadsToTheBattle) {
    RoadRun run("premium-arena-road", 180, {}, RoadServers::Env("TOV_PREMIUM_REWARD_REFUSE", "7"));
    ASSERT_TRUE(run.exitCode.has_value()) << run.out;
    EXPECT_EQ(*run.exitCode, 0) << run.out;
    EXPECT_EQ(PremiumSteps(run), (std::vector<std::string>{"premiumArena:info", "premiumArena:ranking",
                                                          "refused premiumArena:reward", "premiumArena:record",
                                                          "premiumArena:ranking"}))
        << run.out;
    EXPECT_TRUE(run.Has("script premium-arena-road: the claim is refused with its message")) << run.out;
    EXPECT_FALSE(run.Has("the first daily step is claimed and marked")) << run.out;
}

}  // namespace premium_arena_road_peer_test
