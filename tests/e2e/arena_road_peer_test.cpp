// The arena road end to end: the client executable, headless, against the local servers, driven
// by its built-in arena-road script: the lobby's PvP button, the hub, the colosseum (season
// notice, the ranking paged to its second page, the records, an opponent challenged through the
// formation, its battle to the result and back in the lobby), then the hub again, the fair arena,
// its formation, the matching, the server's relayed battle (played by the local servers' rules
// program: the rival's moves by its AI, the player's idle turns ended at their time-over) to its
// result (on its way the option bar's emoticon button: a word picked in the picker, sent, and back
// over the bar), and back in the fair arena. The fault case: the server refuses the colosseum's start;
// its message shows and the start is sent again.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace arena_road_peer_test {

namespace {

struct ArenaServerEnv {
    ArenaServerEnv(const char* name, const char* value) : name_(name) { ::setenv(name, value, 1); }
    ~ArenaServerEnv() { ::unsetenv(name_); }
    const char* name_;
};

// The arena module's answers in order ("colosseum:rank 2" for a ranking page), and its refusals.
struct ArenaReports {
    std::vector<std::string> steps;
    int refused = 0;
    int starts = 0;  // colosseum starts the servers saw
    // The relayed battle: its start, the player's turns ended at time-over, the rival's moves
    // pushed, the battle messages pushed, and the result the rules decided.
    bool relayStarted = false;
    int timeOvers = 0;
    int rivalMoves = 0;
    int battleMessages = 0;
    int results = 0;
    int faults = 0;
};

ArenaReports ReportsOf(const RoadRun& run) {
    ArenaReports r;
    if (!run.servers) return r;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "arena") {
            std::string step = e.Text("step");
            if (step == "colosseum:rank") step += " " + std::to_string(e.json->GetFieldInt("page", 0));
            r.steps.push_back(step);
        }
        if (e.ev == "pvp") {
            const std::string step = e.Text("step");
            r.relayStarted = r.relayStarted || step == "relay:start";
            if (step == "relay:timeover") {
                ++r.timeOvers;
                r.rivalMoves += e.json->GetFieldInt("pushed", 0);
            }
            if (step == "relay:result") ++r.results;
            if (step == "relay:fault") ++r.faults;
        }
        if (e.ev == "push" && e.Text("name") == "dual:battlemessage") ++r.battleMessages;
        if (e.ev == "refused") ++r.refused;
        if (e.ev == "event" && e.Text("name") == "colosseum:start") ++r.starts;
    }
    return r;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
    for (const auto& s : list)
        if (s == item) return true;
    return false;
}

}  // namespace

// The fair battle's emoticon as the road plays it: the picker lists the table's words, the first
// is sent to the game server, and the server's echo shows it over the player's side of the bar.
void ExpectEmoticonSentAndShown(const RoadRun& run) {
    EXPECT_TRUE(run.Has("script arena-road: fair battle: emoticon button (Buttons/btn_Emoticon)")) << run.out;
    EXPECT_TRUE(run.Has("script arena-road: the emoticon picker shows 6 word(s) and 0 picture(s), the first \"Hello!\""))
        << run.out;
    EXPECT_TRUE(run.Has("SendDualBattleChat !!!!!{\"msg\":\"0|1\"}")) << run.out;
    EXPECT_TRUE(run.Has("script arena-road: the own emoticon \"Hello!\" shows over the bar")) << run.out;
}

// The road acts inside the relayed battle (the emoticon) while the servers' clock ends the idle
// player's turns: turns of a few seconds leave a slow build the time a player has.
constexpr const char* kRelayTurnMs = "4000";

TEST(ArenaRoad, TheColosseumAndTheFairArenaArePlayedFromTheLobbysPvpButton) {
    ArenaServerEnv rules("TOV_PVP_RULES", TOV_PVP_RULES_PATH);
    ArenaServerEnv turns("TOV_PVP_TURN_MS", kRelayTurnMs);
    const auto shots = FreshShotsDir("arena-road");
    RoadRun run("arena-road", 240, {"--screenshot", shots.string()});
    ASSERT_TRUE(run.exitCode.has_value()) << run.out;
    EXPECT_EQ(*run.exitCode, 0) << run.out;
    EXPECT_EQ(ShotsFindings(shots), "");
    ExpectEmoticonSentAndShown(run);
    // Before the challenge the cooling refresh's gem twin asks its price, declined: nothing is sent.
    EXPECT_TRUE(run.Has("script arena-road: the refresh for gems asks \"Refresh\" \"Refresh the opponents now for gems?\": declined"))
        << run.out;
    EXPECT_LT(run.At("colosseum: the refresh's price: cancel"), run.At("colosseum: challenge")) << run.out;
    const ArenaReports r = ReportsOf(run);
    // The hub, the colosseum's info, both ranking pages (20 rows, then the last 5), the records,
    // the accepted start against the first offered opponent; then the fair arena's info and start.
    for (const char* step : {"contents:arena", "colosseum:infoRe", "colosseum:rank 1", "colosseum:rank 2",
                             "colosseum:record", "colosseum:start", "fairArena:info", "fairArena:start"})
        EXPECT_TRUE(Has(r.steps, step)) << step << "\n" << run.out;
    EXPECT_FALSE(Has(r.steps, "colosseum:rank 3")) << "a short page asks for no more";
    EXPECT_EQ(r.refused, 0) << run.out;
    EXPECT_TRUE(run.Has("SendAsyncpvpBattleStart !!!!!{\"type\":1,\"id\":9001}")) << run.out;
    EXPECT_TRUE(run.Has("script arena-road: colosseum: season notice")) << run.out;
    // The hub's guide, touched, says one of her lines.
    EXPECT_TRUE(run.Has("script arena-road: the hub's guide says \"")) << run.out;
    EXPECT_FALSE(run.Has("script arena-road: the hub's guide says \"\"")) << run.out;
    EXPECT_TRUE(run.Has("script arena-road: the colosseum reopened after its battle")) << run.out;
    // The defence record row draws its attacker's deck as unit cards.
    EXPECT_TRUE(run.Has("script arena-road: a defence record shows its attacker ")) << run.out;
    // The defence deck opens on its team editing; the ticket counter's recharge time and its two
    // help panels read, and the "+" refused at the purchase limit (the tables' limit is -1).
    EXPECT_TRUE(run.Has("script arena-road: the defence deck's formation opened on its team editing, closed unchanged")) << run.out;
    EXPECT_TRUE(run.Has("script arena-road: the ticket count 5/10, the next ticket in ")) << run.out;
    EXPECT_TRUE(run.Has("script arena-road: the entry ticket's help reads Colosseum Ticket / ")) << run.out;
    EXPECT_TRUE(run.Has("script arena-road: the charge ticket's help reads Colosseum Charge Ticket / ")) << run.out;
    EXPECT_TRUE(run.Has("script arena-road: the ticket purchase is refused at its purchase limit, its message answered")) << run.out;
    // The shop button leaves for the shop list; the shop's close brings the colosseum back.
    EXPECT_TRUE(run.Has("script arena-road: the colosseum's shop button opens the shop on ")) << run.out;
    EXPECT_LT(run.At("UIArena_Tower/obj_MyInfo/btn_ArenaShop"), run.At("colosseum: back to the hub")) << run.out;
    // The fair arena's tier row of the local servers' tables waits 90 s for an opponent.
    EXPECT_TRUE(run.Has("script arena-road: matching; the lobby HUD is off, the tier's wait limit 90 s, its waiting sound on")) << run.out;
    // The relayed battle is played to the rules' end: the start, the player's turns ended at
    // their time-over (the client plays no moves of its own in a server battle), each followed
    // by the rival's moves, every message pushed and applied, then the result the rules decided
    // (the idle player loses): shown, left, and the fair arena reopened.
    EXPECT_TRUE(run.Has("script arena-road: fair arena: in its relayed battle")) << run.out;
    EXPECT_TRUE(r.relayStarted) << run.out;
    EXPECT_GE(r.timeOvers, 2) << run.out;
    EXPECT_GT(r.rivalMoves, r.timeOvers) << "the rival's AI moves, not only ends its turns\n" << run.out;
    EXPECT_GE(r.battleMessages, 1 + r.timeOvers + r.rivalMoves) << run.out;
    EXPECT_EQ(r.results, 1) << run.out;
    EXPECT_EQ(r.faults, 0) << run.out;
    EXPECT_FALSE(run.Has("[OnBattleMessage]")) << "every relayed message applied\n" << run.out;
    EXPECT_TRUE(run.Has("battle result: lose")) << run.out;
    EXPECT_TRUE(run.Has("script arena-road: fair arena result: exit")) << run.out;
    // The history lists the battle with both players, the rival's name without the tags typed in it.
    EXPECT_TRUE(Has(r.steps, "fairArena:record")) << run.out;
    EXPECT_TRUE(run.Has("script arena-road: the fair arena's history shows Me (2 units) against Rival (2 units)"))
        << run.out;
    EXPECT_TRUE(run.Has("script arena-road: back in the fair arena after its relayed battle's result")) << run.out;
    // Every row's icons and texts were found: nothing logged an error.
    EXPECT_NE(run.LastLine().find(" 0 errors"), std::string::npos) << run.ErrorLines();
}

TEST(ArenaRoad, TheFairBattlesEmoticonIsSentAndShownOnTheSecondWorld) {
    ArenaServerEnv rules("TOV_PVP_RULES", TOV_PVP_RULES_PATH);
    ArenaServerEnv turns("TOV_PVP_TURN_MS", kRelayTurnMs);
    const auto shots = FreshShotsDir("arena-road-other");
    RoadRun run("arena-road", 240, {"--screenshot", shots.string()}, RoadServers::Args({"--world-content", "other"}));
    ASSERT_TRUE(run.exitCode.has_value()) << run.out;
    EXPECT_EQ(*run.exitCode, 0) << run.out;
    EXPECT_EQ(ShotsFindings(shots), "");
    ExpectEmoticonSentAndShown(run);
}

TEST(ArenaRoad, ARefusedColosseumStartShowsItsMessageAndTheStartIsSentAgain) {
    ArenaServerEnv refuse("TOV_ARENA_START_REFUSE", "7");
    RoadRun run("arena-road", 70);
    ASSERT_TRUE(run.exitCode.has_value()) << run.out;
    EXPECT_NE(*run.exitCode, 0) << "the road cannot reach its goal with every start refused";
    const ArenaReports r = ReportsOf(run);
    EXPECT_EQ(r.starts, 2) << run.out;
    EXPECT_GE(r.refused, 2) << run.out;
    EXPECT_TRUE(run.Has("RecvAsyncpvpBattleStart")) << run.out;
}

}  // namespace arena_road_peer_test
