// The day's summon, shop and colosseum stages in the desktop window on a private X server, one
// after the other on one account as the day plays them: the client executable with --window
// against one set of local servers and one data folder, every button touched by the window's
// mouse. Each stage reaches its goal from the lobby the one before left.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/ClientProcess.h"
#include "support/NodePeer.h"
#include "support/XServer.h"

namespace players_day_window_peer_test {

namespace {

namespace fs = std::filesystem;

struct Stage {
    std::string script;
    std::string goal;  // the stage's goal line
};

// The rules the stage touched ("script S: NAME (PATH)") and the names it logged alone, as a step
// of the script ("script S: NAME").
void ReadSteps(const std::string& out, const std::string& script, std::set<std::string>& touched,
               std::set<std::string>& alone) {
    const std::string prefix = "script " + script + ": ";
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(prefix, 0) != 0) continue;
        const std::string rest = line.substr(prefix.size());
        const size_t open = rest.find(" (");
        if (open != std::string::npos && rest.find(")", open) != std::string::npos) touched.insert(rest.substr(0, open));
        else alone.insert(rest);
    }
}

TEST(PlayersDayWindowTest, TheSummonShopAndColosseumStagesArePlayedByTheWindowsMouse) {
    const test_support::XServer& x = test_support::XServer::Shared();
    if (x.display().empty()) GTEST_SKIP() << "no X server for the window: " << x.why();
    ::setenv("DISPLAY", x.display().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    const std::vector<Stage> stages = {{"summon-road", "back in the lobby after three summons"},
                                       {"shop-road", "back in the lobby after the gold and money purchases"},
                                       {"colosseum-road", "back in the lobby after the colosseum's battle"}};
    const int seconds = 240;
    NodePeer::Options options;
    options.script = "local_servers.js";
    // The three stages alone, on the player the roads meet (its tutorials done).
    options.args = {"--account", "road", "--max-seconds", std::to_string(seconds * static_cast<int>(stages.size()) + 60)};
    NodePeer servers(TOV_PEERS_DIR, options);
    ASSERT_TRUE(servers.started()) << servers.failure();
    std::string meta;
    for (const auto& e : servers.Events())
        if (e.ev == "listening") meta = e.Text("meta");
    const fs::path data = fs::temp_directory_path() / ("tov-window-day-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    for (const Stage& stage : stages) {
        ClientProcess client(TOV_CLIENT_PATH, {"--window", "--local-servers", meta, "--script", stage.script, "--seconds",
                                               std::to_string(seconds), "--data-dir", data.string(), "--debug-log"});
        ASSERT_TRUE(client.started()) << stage.script;
        const auto code = client.Wait(std::chrono::milliseconds(seconds * 1000 + 30000));
        const std::string out = client.Output();
        ASSERT_EQ(code, 0) << stage.script << "\n" << out;
        EXPECT_NE(out.find("script " + stage.script + ": " + stage.goal), std::string::npos) << out;
        // Every button the stage pressed was a touch at its path; no touched rule was also
        // taken as a step of the script without its button.
        std::set<std::string> touched, alone;
        ReadSteps(out, stage.script, touched, alone);
        EXPECT_GE(touched.size(), 5u) << stage.script << "\n" << out;
        for (const std::string& name : touched) EXPECT_EQ(alone.count(name), 0u) << stage.script << ": " << name << " was called";
    }
    // One device: the later stages start from the tables the first one downloaded.
    size_t downloads = 0;
    for (const auto& e : servers.Events())
        if (e.ev == "request" && e.Text("path") == "/data/unit") ++downloads;
    EXPECT_EQ(downloads, 1u);
    fs::remove_all(data);
}

}  // namespace

}  // namespace players_day_window_peer_test
