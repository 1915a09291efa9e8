// The premium arena road end to end: the client executable, headless, against the local servers:
// the lobby's PvP button, the hub's premium arena row, the screen from the info and ranking
// replies, the first daily reward claimed and marked, the own records' tab without a record, the
// own ranking card's profile, the start through the formation and the matching into the relayed battle, which the server plays on
// its rules (the rival by its AI, the player's idle turns ended at time-over, spell cards dealt)
// to its result, and back in the lobby. The fault case: the server refuses the claim; its message
// shows and the screen still leads to the battle.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/RelayedBattle.h"
#include "support/KnownFindings.h"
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

// The server plays the battle on its rules program, the player's idle turns ended quickly.
RoadServers Relayed(std::vector<std::pair<std::string, std::string>> more = {}) {
    RoadServers s;
    s.env = {{"TOV_PVP_RULES", TOV_PVP_RULES_PATH}, {"TOV_PVP_TURN_MS", "600"}};
    for (auto& e : more) s.env.push_back(std::move(e));
    return s;
}

}  // namespace

TEST(PremiumArenaRoad, TheArenaOpensFromTheHubClaimsADailyStepAndPlaysTheRelayedBattleToItsResult) {
    const auto shots = FreshShotsDir("premium-arena-road");
    RoadRun run("premium-arena-road", 300, {"--screenshot", shots.string()}, Relayed());
    // Every screen of the road reads whole, the own ranking row's card among them.
    EXPECT_EQ(ShotsFindings(shots), "");
    std::filesystem::remove_all(shots);
    ASSERT_TRUE(run.exitCode.has_value()) << run.out;
    EXPECT_EQ(*run.exitCode, 0) << run.out;
    EXPECT_EQ(PremiumSteps(run), (std::vector<std::string>{"premiumArena:info", "premiumArena:ranking",
                                                          "premiumArena:reward", "premiumArena:record",
                                                          "premiumArena:ranking", "premiumArena:info",
                                                          "premiumArena:ranking"}))
        << run.out;
    EXPECT_TRUE(run.Has("script premium-arena-road: the first daily step is claimed and marked")) << run.out;
    EXPECT_TRUE(run.Has("script premium-arena-road: the ranking list shows 2 players on page 1")) << run.out;
    EXPECT_TRUE(run.Has("script premium-arena-road: the own records' tab shows it has none")) << run.out;
    // The own ranking card opens the player's own profile, asked in the premium arena's mode.
    EXPECT_TRUE(run.Has("script premium-arena-road: the own card opens the profile of ")) << run.out;
    EXPECT_TRUE(run.Has("SendDualJoin !!!!!{\"mode\":90,\"force\":false}")) << run.out;
    EXPECT_TRUE(run.Has("script premium-arena-road: premium arena: in its relayed battle")) << run.out;
    // After the result the arena is asked for again (its info and ranking) and reopens.
    // Played on the rules as a premium battle: spells dealt, the rival moving between the
    // player's time-overs, one result, which the idle player loses.
    ExpectOneRelayedBattleLost(run, 90);
    EXPECT_GT(RelayedBattle::Of(run).spellCards, 0);
    EXPECT_TRUE(run.Has("script premium-arena-road: back in the premium arena after its relayed battle's result")) << run.out;
    EXPECT_EQ(run.ErrorLines(), "");
}

TEST(PremiumArenaRoad, ARefusedClaimShowsItsMessageAndTheScreenStillLeadsToTheBattle) {
    RoadRun run("premium-arena-road", 300, {}, Relayed({{"TOV_PREMIUM_REWARD_REFUSE", "7"}}));
    ASSERT_TRUE(run.exitCode.has_value()) << run.out;
    EXPECT_EQ(*run.exitCode, 0) << run.out;
    EXPECT_EQ(PremiumSteps(run), (std::vector<std::string>{"premiumArena:info", "premiumArena:ranking",
                                                          "refused premiumArena:reward", "premiumArena:record",
                                                          "premiumArena:ranking", "premiumArena:info",
                                                          "premiumArena:ranking"}))
        << run.out;
    EXPECT_TRUE(run.Has("script premium-arena-road: the claim is refused with its message")) << run.out;
    EXPECT_FALSE(run.Has("the first daily step is claimed and marked")) << run.out;
}

}  // namespace premium_arena_road_peer_test
