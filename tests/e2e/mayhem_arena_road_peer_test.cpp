// The mayhem arena road end to end: the client executable, headless, against the local servers
// (the player given the ten units a mayhem deck needs): the lobby's PvP button, the hub's mayhem
// row, the screen from the info reply, the time reward claimed, the tier table, a week's buffs, the
// ranking paged, the records paged to their end, the start through the mayhem formation (its deck
// filled by the automatic formation, edited by hand, one entry bought at its counter, and saved)
// into the real-time battle on auto, its end report, the result and back to the mayhem arena. The
// fault cases: the server refuses the first start, or the claim; the message shows and the screen
// still leads to the battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RoadRun.h"

namespace mayhem_arena_road_peer_test {

namespace {

RoadServers MayhemServers(const std::string& refusal = {}, const std::string& code = "7") {
    RoadServers s;  // the road's account holds the ten units a mayhem deck needs
    if (!refusal.empty()) s.env.emplace_back(refusal, code);
    return s;
}

std::vector<std::string> MayhemSteps(const RoadRun& run) {
    std::vector<std::string> steps;
    if (!run.servers) return steps;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "mayhem") {
            const int page = e.json->GetFieldInt("page", 0);
            steps.push_back(e.Text("step") + (page > 0 ? " " + std::to_string(page) : std::string()));
        }
        if (e.ev == "refused") steps.push_back("refused " + e.Text("name"));
        if (e.ev == "deckSave") steps.push_back("deck:save");
        if (e.ev == "rtEnd") steps.push_back(e.Text("name"));
    }
    return steps;
}

const std::vector<std::string> kBefore = {"mayhemArena:info",           "mayhemArena:timeRewardGet",
                                          "mayhemArena:ranking 1",      "mayhemArena:ranking 2",
                                          "mayhemArena:battleRecord 1", "mayhemArena:battleRecord 2",
                                          "deck:save"};

std::vector<std::string> Then(std::vector<std::string> steps, const std::vector<std::string>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

}  // namespace

TEST(MayhemArenaRoad, TheArenaPagesItsListsAndLeadsThroughTheFormationIntoTheBattleAndBack) {
    RoadRun run("mayhem-arena-road", 200, {}, MayhemServers());
    ASSERT_TRUE(run.exitCode.has_value()) << run.out;
    EXPECT_EQ(*run.exitCode, 0) << run.out;
    EXPECT_EQ(MayhemSteps(run),
              Then(kBefore, {"mayhemArena:battleStart", "mayhemArena:battleEnd", "mayhemArena:info"}))
        << run.out;
    EXPECT_TRUE(run.Has("script mayhem-arena-road: the time reward is claimed, its box now empty")) << run.out;
    EXPECT_TRUE(run.Has("script mayhem-arena-road: the tier table lists 1 tier(s)")) << run.out;
    EXPECT_TRUE(run.Has("script mayhem-arena-road: the ranking pages to 12 players")) << run.out;
    EXPECT_TRUE(run.Has("script mayhem-arena-road: the records end after page 2 with 2 records")) << run.out;
    // In the fight the enemy side's list was touched open (closed is the first battle's default),
    // its wave markers gone until the next wave, and the choice kept for the next battle.
    EXPECT_TRUE(run.Has("script mayhem-arena-road: the enemy side's list is open, the choice kept, 0 wave marker(s) showing"))
        << run.out;
    // Before the start the formation is edited by hand: the list filtered and back, a card's and a
    // board unit's details, two places swapped, one unit dragged off and a free card onto its place
    // (the deck saved as the board shows it), the counter's ticket notes, one entry bought there.
    EXPECT_TRUE(run.Has("lists 1 of 10 units")) << run.out;
    EXPECT_TRUE(run.Has("script mayhem-arena-road: the filter row is folded, the list back to 10 units")) << run.out;
    EXPECT_TRUE(run.Has("script mayhem-arena-road: the list card opens the details of \"")) << run.out;
    EXPECT_TRUE(run.Has("script mayhem-arena-road: the board's first place opens the details of \"")) << run.out;
    EXPECT_TRUE(run.Has("script mayhem-arena-road: the first place's unit dragged onto the second: the two swapped")) << run.out;
    EXPECT_TRUE(run.Has("script mayhem-arena-road: the last place's unit dragged onto the list: 9 placed")) << run.out;
    EXPECT_TRUE(run.Has("dragged onto the empty place: 10 placed")) << run.out;
    EXPECT_FALSE(run.Has("(the finger missed it)")) << run.out;
    EXPECT_TRUE(run.Has("script mayhem-arena-road: the entry ticket note reads \"Mayhem Ticket\"")) << run.out;
    EXPECT_TRUE(run.Has("script mayhem-arena-road: the charge ticket note reads \"Mayhem Charge Ticket\"")) << run.out;
    EXPECT_TRUE(run.Has("script mayhem-arena-road: the counter's purchase done, entries [2E2825]3[-]")) << run.out;
    EXPECT_TRUE(run.Has("script mayhem-arena-road: back in the mayhem arena after its battle")) << run.out;
    EXPECT_FALSE(run.Has("Error:")) << run.out;
}

TEST(MayhemArenaRoad, ARefusedStartOrClaimShowsItsMessageAndTheScreenStillLeadsToTheBattle) {
    {
        RoadRun run("mayhem-arena-road", 200, {}, MayhemServers("TOV_MAYHEM_START_REFUSE"));
        ASSERT_TRUE(run.exitCode.has_value()) << run.out;
        EXPECT_EQ(*run.exitCode, 0) << run.out;
        // The refused start leaves the formation open; its second start saves the deck again.
        EXPECT_EQ(MayhemSteps(run), Then(kBefore, {"refused mayhemArena:battleStart", "deck:save",
                                                   "mayhemArena:battleStart", "mayhemArena:battleEnd",
                                                   "mayhemArena:info"}))
            << run.out;
        EXPECT_TRUE(run.Has("script mayhem-arena-road: the start is refused with its message")) << run.out;
        EXPECT_TRUE(run.Has("script mayhem-arena-road: back in the mayhem arena after its battle")) << run.out;
    }
    {
        RoadRun run("mayhem-arena-road", 200, {}, MayhemServers("TOV_MAYHEM_REWARD_REFUSE"));
        ASSERT_TRUE(run.exitCode.has_value()) << run.out;
        EXPECT_EQ(*run.exitCode, 0) << run.out;
        EXPECT_TRUE(run.Has("script mayhem-arena-road: the claim is refused with its message")) << run.out;
        EXPECT_FALSE(run.Has("the time reward is claimed")) << run.out;
        EXPECT_TRUE(run.Has("script mayhem-arena-road: back in the mayhem arena after its battle")) << run.out;
    }
}

}  // namespace mayhem_arena_road_peer_test
