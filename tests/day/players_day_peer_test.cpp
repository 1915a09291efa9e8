// A player's whole day end to end: the client executable, headless, against one set of local
// servers that keep the account across the day, driven by its built-in players-day script: a new
// device through the introduction tutorial and its first battle, the first summon, a unit's growth
// and an equipment reinforcement, the shop, a guild, the colosseum, an event's mini-game, the
// missions, the mail box and the attendance and pass rewards, back in the lobby after each.
// And the day with the servers refusing once on the way: each refusal shows its message and the
// day goes on; and the day with the first request of each kind refused once. And the day's
// screenshot run: a PNG of every screen, each one read by the layout check with no texts over each
// other and no text keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/RelayedBattle.h"
#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace players_day_peer_test {

namespace {

const std::vector<std::string> kRoads = {"tutorial-road",  "summon-road",        "growth-road", "shop-road",
                                         "guild-road",     "colosseum-road",     "friendly-room-road",
                                         "event-road",     "missions-mail-road"};

std::string AllPlayed() {
    return "script players-day: all " + std::to_string(kRoads.size()) + " roads played to their goals";
}

void ExpectWholeDay(const RoadRun& run) {
    ASSERT_EQ(run.exitCode, 0) << run.out;
    for (size_t i = 0; i < kRoads.size(); ++i) {
        const std::string begun = "script players-day: road " + std::to_string(i + 1) + " of " +
                                  std::to_string(kRoads.size()) + ", " + kRoads[i] + ", from ";
        const std::string done = "script players-day: " + kRoads[i] + " done in ";
        EXPECT_TRUE(run.Has(begun)) << begun;
        EXPECT_TRUE(run.Has(done)) << done;
        // In the day's order: each road begins after the one before is done.
        if (i > 0) {
            EXPECT_LT(run.At("script players-day: " + kRoads[i - 1] + " done in "), run.At(begun)) << kRoads[i];
        }
    }
    EXPECT_TRUE(run.Has(AllPlayed())) << run.out;
    // Every road of a new account's day has something to play.
    std::string played = "script players-day: played: ";
    for (size_t i = 0; i < kRoads.size(); ++i) played += (i ? ", " : "") + kRoads[i];
    EXPECT_TRUE(run.Has(played + "; nothing to play: none")) << run.out;
    // The summary names each road's result and the account before and after.
    const std::string summary = run.LastLine();
    for (const std::string& road : kRoads) EXPECT_NE(summary.find(road + ": done"), std::string::npos) << road << "\n" << summary;
    EXPECT_NE(summary.find("account before: no account; after: gold "), std::string::npos) << summary;
}

// The servers' log lines that print a secret: a value under a key naming a token, payload,
// receipt, signature, secret, password or session that is not masked, or an issued session or
// store payload anywhere.
std::string UnmaskedSecrets(const RoadRun& run) {
    static const std::regex secret(R"re("([^"]*(token|payload|receipt|signature|secret|password|session)[^"]*)"\s*:\s*"([^"]*)")re",
                                   std::regex::icase);
    std::string found;
    if (!run.servers) return found;
    for (const auto& e : run.servers->Events()) {
        const std::string line = e.json ? e.json->Print() : std::string();
        bool bad = line.find("fake-session-") != std::string::npos || line.find("server-payload-secret") != std::string::npos;
        for (std::sregex_iterator it(line.begin(), line.end(), secret), end; it != end && !bad; ++it)
            bad = (*it)[3] != "<set>" && (*it)[3] != "";
        if (bad) found += line.substr(0, 300) + "\n";
    }
    return found;
}

// The friendly room's battle is played by the server's rules program, as scripts/run plays it; the
// player's idle turns are ended quickly.
TEST(PlayersDayTest, ANewDevicePlaysTheWholeDayWithoutAnError) {
    RoadServers servers = RoadServers::Env("TOV_PVP_RULES", TOV_PVP_RULES_PATH);
    servers.env.emplace_back("TOV_PVP_TURN_MS", "600");
    RoadRun run("players-day", 1500, {"--strict"}, servers);
    ASSERT_TRUE(run.servers && run.servers->started());
    ExpectWholeDay(run);
    const RelayedBattle relayed = RelayedBattle::Of(run);
    EXPECT_GE(relayed.starts, 1) << run.out;
    EXPECT_EQ(relayed.results, relayed.starts);
    EXPECT_GT(relayed.rivalMoves, 0);
    EXPECT_EQ(relayed.faults, 0);
    EXPECT_FALSE(run.Has("[OnBattleMessage]")) << "every relayed message applied";
    EXPECT_EQ(run.ErrorLines(), "");
    EXPECT_NE(run.LastLine().find(" 0 errors"), std::string::npos) << run.LastLine();
    // One account the whole day: every login after the first is the same player's.
    EXPECT_EQ(run.Count("script summon-road: back in the lobby after three summons"), 1u);
    EXPECT_EQ(run.Count(AllPlayed()), 1u);
    // The day's purchases and logins leave no token or payload in the servers' log.
    EXPECT_EQ(UnmaskedSecrets(run), "");
}

// The servers refuse once on the way: a level-up, an equipment break, a slot extension, a craft,
// a collection claim and a contract (the shop's refused row and store purchase and the guild's
// refused founding are on every day). Each refusal shows its message, the step is taken again and
// the day goes on to its end.
TEST(PlayersDayTest, EachRefusalOnTheWayShowsItsMessageAndTheDayGoesOn) {
    RoadServers servers = RoadServers::Env("TOV_UNIT_REINFORCE_REFUSE_ONCE", "1303");
    servers.env.emplace_back("TOV_WORKSHOP_REFUSE_ONCE", "game:breakquip:1201,inventory:extend:1201,lobby:setmanufacture:1201");
    servers.env.emplace_back("TOV_COLLECTION_REFUSE_ONCE", "1");
    servers.env.emplace_back("TOV_CONTRACT_REFUSE_ONCE", "1");
    RoadRun run("players-day", 1500, {}, servers);
    ASSERT_TRUE(run.servers && run.servers->started());
    ExpectWholeDay(run);
    for (const char* said : {": notice: ok (UICommonPopup/oneConfirm/btn_Ok) \"[2e2825]The request could not be completed. (code 1303)[-]\"",
                             "script inventory-road: the break was refused: \"[2e2825]The request could not be completed. (code 1201)[-]\"",
                             "script inventory-road: the craft was refused: \"[2e2825]The request could not be completed. (code 1201)[-]\"",
                             "script shop-road: refused buy says ", "script shop-road: store refusal says ",
                             "script mission-mail-road: the claim was refused: ",
                             "script mission-mail-road: the contract was refused: "})
        EXPECT_TRUE(run.Has(said)) << said;
    EXPECT_TRUE(run.Has("1 level-up refused")) << "the refused level-up taken again";
    int refused = 0;
    for (const auto& e : run.servers->Events())
        if (e.ev == "refused") ++refused;
    EXPECT_GE(refused, 6);
}

TEST(PlayersDayTest, EveryScreenOfTheDayCanBeRead) {
    namespace fs = std::filesystem;
    const fs::path shots = fs::temp_directory_path() / ("tov-day-shots-" + std::to_string(::getpid()));
    fs::remove_all(shots);
    RoadRun run("players-day", 1500, {"--screenshot", shots.string()});
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::ifstream in(shots / "layout-check.txt");
    std::stringstream report;
    report << in.rdbuf();
    // One line per picture ("NNN-Scene-label: ok" or "...: N findings"), each finding indented
    // under it. Every finding is a fault, but those of screens other changes are still mending (listed).
    size_t screens = 0;
    EXPECT_EQ(UnlistedFindings(report.str(), &screens), "");
    size_t pictures = 0;
    for (const auto& f : fs::directory_iterator(shots))
        pictures += f.path().extension() == ".png" && !f.path().filename().string().starts_with("contact-sheet") ? 1 : 0;
    EXPECT_GT(screens, 300u) << report.str().substr(0, 2000);
    EXPECT_EQ(pictures, screens);
    EXPECT_TRUE(fs::is_regular_file(shots / "contact-sheet.png"));
    // A page per road of the day, named by the road, in the day's order.
    for (size_t i = 0; i < kRoads.size(); ++i) {
        char order[24];
        std::snprintf(order, sizeof order, "%02zu", i + 1);
        EXPECT_TRUE(fs::is_regular_file(shots / ("contact-sheet-" + std::string(order) + "-" + kRoads[i] + ".png")))
            << kRoads[i];
    }
    fs::remove_all(shots);
}

// The failure day: the servers refuse the first request of each kind once (every event name and
// every meta and login path the day sends). Each refusal shows its message, the player answers it
// and takes the step again, and the day still ends with every road at its goal.
// The kinds whose refusal still leaves a road with no way on, not refused on this day: a step
// taken again does not send them again (the colosseum's ranking tab is already the chosen tab; an
// event's mini-game chosen again asks nothing), or what the refusal leaves is a state the road
// cannot read (the guild joined but its hub not open; a pull refused between its presentation's
// steps; a chat line refused, which never comes back; a purchase's payload; the colosseum's end
// report, a mini-game's end report; a sponsor code's registration; the login's ticket list, whose
// refusal leaves the colosseum's tickets unknown, none, until the next login).
const std::vector<std::string> kNotRefused = {"colosseum:rank",  "guild:info",    "gacha:getsummon", "shop:payload",
                                              "colosseum:endRe", "bingo:info",    "oru:create",      "chat:send",
                                              "slimeTower:info", "monopoly:info", "slimeTower:end",  "lobby:ticketlist"};

TEST(PlayersDayTest, TheFirstRequestOfEachKindRefusedOnceAndTheDayGoesOn) {
#if defined(__SANITIZE_ADDRESS__)
    // Six minutes in the optimised build, past the client's time for it under the sanitizers: the
    // refusals' code is run sanitized by each road's own refusal test.
    GTEST_SKIP() << "played by the optimised build only";
#endif
    std::string kinds = "1";
    for (const std::string& k : kNotRefused) kinds += ",-" + k;
    // On the new account, as the normal day: the tutorial's refused save goes again once its
    // message is closed, and its refused summon list is asked again.
    RoadRun run("players-day", 2200, {}, RoadServers::Env("TOV_FAIL_EACH_ONCE", kinds));
    ASSERT_TRUE(run.servers && run.servers->started());
    ExpectWholeDay(run);
    std::set<std::string> sent, refused;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "event") sent.insert(e.Text("name"));
        if (e.ev == "request" && e.Text("method") == "POST") sent.insert(e.Text("path"));
        if (e.ev == "refused" && e.Text("why") == "the first of its kind (TOV_FAIL_EACH_ONCE)") {
            EXPECT_TRUE(refused.insert(e.Text("name")).second) << e.Text("name") << " refused twice";
        }
    }
    // Every kind the day sent was refused once, but the few that wait for no answer.
    for (const std::string& kind : sent) {
        if (kind == "chat:join" || kind == "account:reConnect") continue;
        if (std::find(kNotRefused.begin(), kNotRefused.end(), kind) != kNotRefused.end()) continue;
        EXPECT_TRUE(refused.count(kind)) << kind << " was never refused";
    }
    // The refusals' messages as the player met them: the generic refusal naming each code (the
    // local text table has no text of their own for these) and the login's "world not available" box.
    for (const char* said : {"\"[2e2825]The request could not be completed. (code 1003)[-]\"",
                             "\"[2e2825]The request could not be completed. (code 1052)[-]\"", "This world is not available.",
                             " taken again after the refusal"})
        EXPECT_TRUE(run.Has(said)) << said;
}

}  // namespace

}  // namespace players_day_peer_test
