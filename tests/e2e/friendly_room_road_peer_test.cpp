// The friendly room road end to end: the client executable, headless, against the local servers:
// the PvP hub's friendly arena row, its formation's join button onto the waiting list, a room of
// one's own made (open), the waiting list over the room, a waiting player invited, the offer that
// player accepts, the match push into the relayed friendly battle, which the server plays on its
// rules as a relation-arena battle (the rival by its AI, the player's idle turns ended at
// time-over) to its result, and back in the lobby. The fault case: the server
// refuses the first invitation with a friendly-room state error; its notice shows, the room is
// kept and the waiting list still leads to the battle.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/RelayedBattle.h"
#include "support/RoadRun.h"

namespace friendly_room_road_peer_test {

namespace {

std::vector<std::string> FriendlySteps(const RoadRun& run) {
    std::vector<std::string> steps;
    if (!run.servers) return steps;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "friendly") steps.push_back(e.Text("step"));
        if (e.ev == "refused") steps.push_back("refused " + e.Text("name"));
        if (e.ev == "pvp" && e.Text("step") == "ready") steps.push_back("pvp ready");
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

TEST(FriendlyRoomRoad, ARoomOfOnesOwnInvitesAWaitingPlayerAndTheBattlePlaysToItsResult) {
    namespace fs = std::filesystem;
    const fs::path shots = fs::temp_directory_path() / ("tov-friendly-shots-" + std::to_string(::getpid()));
    fs::remove_all(shots);
    RoadRun run("friendly-room-road", 240, {"--screenshot", shots.string()}, Relayed());
    ASSERT_TRUE(run.exitCode.has_value()) << run.out;
    EXPECT_EQ(*run.exitCode, 0) << run.out;
    // The waiting list, the room and the matching screens stand over the formation and read whole.
    std::ifstream in(shots / "layout-check.txt");
    std::stringstream report;
    report << in.rdbuf();
    EXPECT_NE(report.str().find("total: 0 findings"), std::string::npos) << report.str();
    fs::remove_all(shots);
    EXPECT_EQ(FriendlySteps(run), (std::vector<std::string>{"customArena:join", "customArena:search", "customArena:create",
                                                           "customArena:search", "customArena:invite", "pvp ready"}))
        << run.out;
    EXPECT_TRUE(run.Has("SendRelationMakeRoom !!!!!{\"lock\":false}")) << run.out;
    EXPECT_TRUE(run.Has("script friendly-room-road: the offer waits on Rival A")) << run.out;
    EXPECT_TRUE(run.Has("script friendly-room-road: in the friendly battle after the match")) << run.out;
    // The opponent's emoticons muted and let through again from its panel, each word read.
    EXPECT_TRUE(run.Has("script friendly-room-road: the opponent's emoticons muted: \"The opponent's emoticons are hidden.\""))
        << run.out;
    EXPECT_TRUE(
        run.Has("script friendly-room-road: the opponent's emoticons let through: \"The opponent's emoticons show again.\""))
        << run.out;
    // Played on the rules against the invited player, whom the idle player loses to: the
    // server's result names that player as the winner.
    ExpectOneRelayedBattleLost(run, 160);
    EXPECT_TRUE(run.Has("\"userId\":700032,\"userType\":0,\"winType\":1,\"custom\"")) << run.out;
    EXPECT_TRUE(run.Has("script friendly-room-road: back in the lobby after the friendly battle's result")) << run.out;
    EXPECT_FALSE(run.Has("Error:")) << run.out;
}

TEST(FriendlyRoomRoad, AStateErrorOnAnInvitationShowsItsNoticeAndTheWaitingListStaysUsable) {
    RoadRun run("friendly-room-road", 120, {}, RoadServers::Env("TOV_FRIENDLY_INVITE_REFUSE", "6005"));
    ASSERT_TRUE(run.exitCode.has_value()) << run.out;
    EXPECT_EQ(*run.exitCode, 0) << run.out;
    EXPECT_EQ(FriendlySteps(run),
              (std::vector<std::string>{"customArena:join", "customArena:search", "customArena:create", "customArena:search",
                                        "refused customArena:invite", "customArena:invite", "pvp ready"}))
        << run.out;
    EXPECT_TRUE(run.Has("script friendly-room-road: the invitation is refused with its notice, the room kept: yes")) << run.out;
    // The refused player's invitation stays live for its seconds: the next free row is invited.
    EXPECT_TRUE(run.Has("script friendly-room-road: the offer waits on Rival B")) << run.out;
    EXPECT_TRUE(run.Has("script friendly-room-road: back in the lobby after the friendly battle's result")) << run.out;
}

}  // namespace friendly_room_road_peer_test
