// The summon, shop and arena roads played in the desktop window on a private X server: the client
// executable with --window against the local servers, every button of the road touched by the
// window's mouse. Each road reaches its goal with the outcome it has headless, and the log shows
// each of its buttons touched at its path, never called as a step of the script.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/ClientProcess.h"
#include "support/NodePeer.h"
#include "support/XServer.h"

namespace window_roads_peer_test {

namespace {

namespace fs = std::filesystem;

// One case of the suite. The test looks for each entry of outcome and buttons as a plain substring
// of the client's log, so an outcome may be a fragment of a line. A button is written without the
// "script <name>: " part, which the test puts before it.
struct WindowRoad {
    std::string script;
    std::vector<std::pair<std::string, std::string>> env;  // the servers' switches
    std::vector<std::string> outcome;                      // lines the headless run writes too
    std::vector<std::string> buttons;                      // rules a player plays by a touch
};

// Plays one road from an empty data folder and returns the client's log. The code is set only once
// the client has been waited for; on an earlier failure it stays empty, so the caller's check
// against 0 fails as well.
std::string PlayInWindow(const WindowRoad& road, std::optional<int>& code) {
    // The script's name and the process id keep roads, and test processes running side by side,
    // out of each other's folders.
    const fs::path data = fs::temp_directory_path() / ("tov-window-" + road.script + "-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    // The three limits are staggered from this number: the client gets 240 s, the wait for it
    // lasts 240 * 1000 + 30000 ms = 270 s, and the servers get 300 s. A slow client therefore
    // meets its own limit first, while the servers are still there.
    const int seconds = 240;
    NodePeer::Options options;
    options.script = "local_servers.js";
    options.args = {"--account", "road", "--max-seconds", std::to_string(seconds + 60)};
    // The switches go through this process's environment, so they must be set before the servers
    // are constructed. They are taken out right after, or the next road in this process would
    // start its servers with them too.
    for (const auto& [name, value] : road.env) ::setenv(name.c_str(), value.c_str(), 1);
    NodePeer servers(TOV_PEERS_DIR, options);
    for (const auto& kv : road.env) ::unsetenv(kv.first.c_str());
    if (!servers.started()) {
        // ASSERT_TRUE cannot be used here, as it returns without a value and this function returns
        // a string.
        ADD_FAILURE() << servers.failure();
        return {};
    }
    std::string meta;
    for (const auto& e : servers.Events())
        if (e.ev == "listening") meta = e.Text("meta");
    ClientProcess client(TOV_CLIENT_PATH, {"--window", "--local-servers", meta, "--script", road.script, "--seconds",
                                           std::to_string(seconds), "--data-dir", data.string(), "--debug-log"});
    if (!client.started()) {
        ADD_FAILURE() << "the client did not start";
        return {};
    }
    code = client.Wait(std::chrono::milliseconds(seconds * 1000 + 30000));
    std::string out = client.Output();
    fs::remove_all(data);
    return out;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WindowRoad. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const WindowRoad& road, std::ostream* os) {
    *os << road.script;
}

class WindowRoadsTest : public ::testing::TestWithParam<WindowRoad> {};

TEST_P(WindowRoadsTest, EveryButtonIsTheWindowsMouseAndTheRoadEndsAsItDoesHeadless) {
    const test_support::XServer& x = test_support::XServer::Shared();
    // Leaves the test before any process is started, so a machine without a display reports a skip
    // and not a failure.
    if (x.display().empty()) GTEST_SKIP() << "no X server for the window: " << x.why();
    ::setenv("DISPLAY", x.display().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    const WindowRoad& road = GetParam();
    std::optional<int> code;
    const std::string out = PlayInWindow(road, code);
    // Stops here on a bad exit, since the searches below would only repeat the same failure. An
    // empty code does not equal 0.
    ASSERT_EQ(code, 0) << out;
    const std::string prefix = "script " + road.script + ": ";
    // Order and number of occurrences are not checked: one match anywhere in the log is enough.
    for (const std::string& line : road.outcome) EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    // For "lobby: summon" the log must hold "script summon-road: lobby: summon (" and must not
    // hold the same text ended by a newline. The closing " (" or newline also keeps a longer name
    // with the same beginning from matching.
    for (const std::string& button : road.buttons) {
        // A touch is logged with the button's path; a step of the script with its name alone.
        EXPECT_NE(out.find(prefix + button + " ("), std::string::npos) << button << " was not touched\n" << out;
        EXPECT_EQ(out.find(prefix + button + "\n"), std::string::npos) << button << " was called, not touched\n" << out;
    }
}

// Expected texts are matched literally: an opening quote without its closing one accepts any
// continuation, and "\\n" in the store's refusal is a backslash and an n in the log, not a line
// break.
INSTANTIATE_TEST_SUITE_P(
    Roads, WindowRoadsTest,
    ::testing::Values(
        WindowRoad{"summon-road",
                   {},
                   {"summon screen with 3 banner(s), single pull \"30\", ten-pull \"300\", tickets 0",
                    "question \"[2e2825]Spend 30 gems to summon 1 times?", "card 1 is a piece card of Sai", "result of 2 row(s)",
                    "tickets 1 before the ticket pull", "tickets 0 after the ticket pull",
                    "back in the lobby after three summons", "; gems 20, tickets 1"},
                   {"lobby: summon", "summon: the unit banner", "summon: a gem pull", "summon: not again today",
                    "summon: the day's question", "summon presentation: tap the step", "summon presentation: open the box",
                    "summon presentation: receive", "summon: a ticket pull", "summon presentation: skip to the result",
                    "summon: a gem ten-pull", "summon: back to the lobby"}},
        WindowRoad{"shop-road",
                   {{"TOV_FIRST_PAYMENT", "1"}},
                   {"first-payment offer art Sp_Titania, first day \"Gold x105\", \"Gold x100\"",
                    "unfinished purchase finished at lobby entry, reward result \"Gold x300\"",
                    "normal shop with 1 tab(s), gold row price \"10\"", "reward result \"Gold x100\"",
                    "refused buy says \"The purchase limit has been reached.\"",
                    "store refusal says \"[2e2825]This payment is already being processed.\\nError Code [20018]", "reward result \"Gems x100\"",
                    "back in the lobby after the gold and money purchases"},
                   {"lobby: the first-payment offer", "lobby: the unfinished purchase's result", "lobby: friends", "friends: gold shop",
                    "shop: the gold row",
                    "buy popup: buy", "result: close", "shop: the row the server refuses", "shop: the tab's reset",
                    "reset: pay and reset", "shop: back to the lobby", "lobby: cash shop", "cash shop: the money row", "cash shop: the store's refusal",
                    "cash shop: back to the lobby", "lobby: gem missions", "gem missions: close"}},
        WindowRoad{"arena-road",
                   {},
                   {"the colosseum reopened after its battle", "fair arena: in its relayed battle",
                    "back in the fair arena after its relayed battle's result", "colosseum battles 1"},
                   {"lobby: PvP hub", "PvP hub: colosseum", "colosseum: tier rewards", "tier rewards: close",
                    "colosseum: ranking", "colosseum: records", "colosseum: opponents", "colosseum: challenge",
                    "formation: start", "result: exit", "colosseum: back to the hub", "PvP hub: fair arena",
                    "fair arena: start", "fair arena result: exit"}}),
    [](const ::testing::TestParamInfo<WindowRoad>& info) {
        // GoogleTest allows only letters, digits and underscores here, so "summon-road" becomes
        // "summon_road". Names must also be unique within the suite, so two roads cannot share a
        // script.
        std::string name = info.param.script;
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });

}  // namespace

}  // namespace window_roads_peer_test
