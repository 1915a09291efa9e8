// The no-spell arena road end to end: the client executable, headless, against the local servers
// with the arena's event running: the lobby's no-spell arena button, the arena's screen from its
// info reply, the first reward step claimed and marked (pressed again: its item's information),
// the battle through the formation and the matching into the relayed battle, which the server
// plays on its no-spell rules (no spell cards in either hand; the rival by its AI, the player's
// idle turns ended at time-over) to its result, and back in the lobby. The fault case: the server
// refuses the claim; its message shows and the screen still leads to the battle.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/KnownFindings.h"
#include "support/RelayedBattle.h"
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

// The arena's event runs (the road's veteran account); the server plays the battle on its rules program, the player's idle
// turns ended quickly.
RoadServers NoSpellEvent(std::vector<std::pair<std::string, std::string>> more = {}) {
    RoadServers s;
    s.env = {{"TOV_PVP_RULES", TOV_PVP_RULES_PATH}, {"TOV_PVP_TURN_MS", "600"}};
    for (auto& e : more) s.env.push_back(std::move(e));
    return s;
}

}  // namespace

TEST(NoSpellArenaRoad, TheArenaOpensFromTheLobbyClaimsAStepAndPlaysTheRelayedBattleWithoutSpells) {
    RoadRun run("nospell-arena-road", 300, {}, NoSpellEvent());
    ASSERT_TRUE(run.exitCode.has_value()) << run.out;
    EXPECT_EQ(*run.exitCode, 0) << run.out;
    EXPECT_EQ(NoSpellSteps(run),
              (std::vector<std::string>{"nospellArena:info", "nospellArena:reward", "nospellArena:start",
                                        "nospellArena:info"}))
        << run.out;
    EXPECT_TRUE(run.Has("script nospell-arena-road: the first step is claimed and marked")) << run.out;
    // Pressed again, the claimed step shows its item's information and asks for nothing.
    EXPECT_TRUE(run.Has("script nospell-arena-road: the claimed step shows its item \"")) << run.out;
    EXPECT_TRUE(run.Has("SendDualJoin !!!!!{\"mode\":140,\"force\":false}")) << run.out;
    EXPECT_TRUE(run.Has("script nospell-arena-road: no-spell arena: in its relayed battle")) << run.out;
    // The same decks as the other arenas carry a spell card: the no-spell rules deal none.
    ExpectOneRelayedBattleLost(run, 140);
    EXPECT_EQ(RelayedBattle::Of(run).spellCards, 0);
    EXPECT_TRUE(run.Has("script nospell-arena-road: back in the no-spell arena after its relayed battle's result")) << run.out;
    EXPECT_EQ(run.ErrorLines(), "");
}

// Team editing's automatic formation on the veteran's ten units: the strongest five placed after
// its question, read on the board, and left with editing (the start then asks about the saved
// deck's free places); on each world, pictured with no finding. On the third the login first
// chooses one of two worlds, whose question takes none of the road's own answers.
TEST(NoSpellArenaRoad, TheAutomaticFormationFillsTheDeckAndLeavingEditingKeepsTheSavedOne) {
    for (const char* world : {"default", "other", "third"}) {
        SCOPED_TRACE(world);
        namespace fs = std::filesystem;
        const fs::path shots =
            fs::temp_directory_path() / ("tov-nospell-auto-" + std::string(world) + "-" + std::to_string(::getpid()));
        fs::remove_all(shots);
        RoadServers servers = NoSpellEvent();
        if (std::string(world) != "default") servers.args = {"--world-content", world};
        RoadRun run("nospell-arena-road", 300, {"--screenshot", shots.string()}, servers);
        ASSERT_TRUE(run.exitCode.has_value()) << run.out;
        ASSERT_EQ(*run.exitCode, 0) << run.ErrorLines() << run.out;
        for (const char* step : {"script nospell-arena-road: formation: automatic formation "
                                 "(UIFormation/objs_EditMode/BtnAni/obj_BtnAutoEquip/btn_AutoFormation)",
                                 "script nospell-arena-road: question: yes (UICommonPopup/twoConfirm/btn_Ok) \"[2e2825]Auto Formation[-]\"",
                                 "script nospell-arena-road: the automatic formation places 5 units (",
                                 "script nospell-arena-road: formation: leave team editing"})
            EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
        EXPECT_LT(run.At("the automatic formation places"), run.At("formation: leave team editing")) << run.out;
        if (std::string(world) == "third") {
            EXPECT_TRUE(run.Has("script nospell-arena-road: world list: confirm the world (UICommonPopup/twoConfirm/btn_Ok)"))
                << run.out;
            EXPECT_TRUE(run.Has("script nospell-arena-road: question: yes (UICommonPopup/twoConfirm/btn_Ok) \"[2e2825]The deck "
                                "holds up to 5 units"))
                << run.out;
        }
        EXPECT_TRUE(run.Has("script nospell-arena-road: back in the no-spell arena after its relayed battle's result")) << run.out;
        EXPECT_EQ(run.ErrorLines(), "");
        EXPECT_EQ(ShotsFindings(shots), "");
        fs::remove_all(shots);
    }
}

TEST(NoSpellArenaRoad, ARefusedClaimShowsItsMessageAndTheScreenStillLeadsToTheBattle) {
    RoadRun run("nospell-arena-road", 300, {}, NoSpellEvent({{"TOV_NOSPELL_REWARD_REFUSE", "7"}}));
    ASSERT_TRUE(run.exitCode.has_value()) << run.out;
    EXPECT_EQ(*run.exitCode, 0) << run.out;
    EXPECT_EQ(NoSpellSteps(run), (std::vector<std::string>{"nospellArena:info", "refused nospellArena:reward",
                                                          "nospellArena:start", "nospellArena:info"}))
        << run.out;
    EXPECT_TRUE(run.Has("script nospell-arena-road: the claim is refused with its message")) << run.out;
    EXPECT_FALSE(run.Has("the first step is claimed and marked")) << run.out;
}

}  // namespace nospell_arena_road_peer_test
