// The game kept between two window sessions on a private X server: the summon road played in the
// window (client --window) against servers keeping their world in a file, the window closed and
// the servers stopped; then both started again on the same data folder and world, where the
// returning start finds the player as the first session left them: the summoned units, the
// gold and gems, no terms, no language, no download.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/ClientProcess.h"
#include "support/NodePeer.h"
#include "support/RoadFigures.h"
#include "support/RoadRun.h"
#include "support/XServer.h"

namespace window_kept_game_peer_test {

namespace {

namespace fs = std::filesystem;

constexpr int kSeconds = 240;

std::string PlayInWindow(const std::string& script, const std::string& meta, const fs::path& data, std::optional<int>& code) {
    ClientProcess client(TOV_CLIENT_PATH, {"--window", "--local-servers", meta, "--script", script, "--seconds",
                                           std::to_string(kSeconds), "--data-dir", data.string(), "--debug-log"});
    if (!client.started()) return "the client did not start";
    code = client.Wait(std::chrono::milliseconds(kSeconds * 1000 + 30000));
    return client.Output();
}

TEST(WindowKeptGameTest, TheNextWindowSessionFindsWhatTheLastOnePlayed) {
    const test_support::XServer& x = test_support::XServer::Shared();
    if (x.display().empty()) GTEST_SKIP() << "no X server for the window: " << x.why();
    ::setenv("DISPLAY", x.display().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    const fs::path data = fs::temp_directory_path() / ("tov-window-kept-" + std::to_string(::getpid()));
    const fs::path world = data.string() + ".sqlite";
    fs::remove_all(data);
    fs::create_directories(data);
    fs::remove(world);
    NodePeer::Options options;
    options.script = "local_servers.js";
    options.args = {"--account", "road", "--world", world.string(), "--max-seconds", std::to_string(kSeconds + 60)};

    RoadFigures::Figures left;
    {
        NodePeer servers(TOV_PEERS_DIR, options);
        ASSERT_TRUE(servers.started()) << servers.failure();
        std::string meta;
        for (const auto& e : servers.Events())
            if (e.ev == "listening") meta = e.Text("meta");
        std::optional<int> code;
        const std::string out = PlayInWindow("summon-road", meta, data, code);
        ASSERT_EQ(code, 0) << out;
        left = RoadRun::Held(servers);
        ASSERT_NE(left["units"], "") << out;
    }
    NodePeer servers(TOV_PEERS_DIR, options);
    ASSERT_TRUE(servers.started()) << servers.failure();
    EXPECT_EQ(RoadRun::Held(servers), left) << "the world did not keep the account";
    std::string meta;
    for (const auto& e : servers.Events())
        if (e.ev == "listening") meta = e.Text("meta");
    const size_t firstEvent = servers.Events().size();
    std::optional<int> code;
    const std::string out = PlayInWindow("returning-start", meta, data, code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find("script returning-start: back in the lobby as the player left it"), std::string::npos) << out;
    EXPECT_EQ(RoadFigures::Differences(RoadFigures::Shown(out), left,
                                       {"mileage", "units", "clearedStage", "guild", "tutorials", "mailBadge"}),
              "")
        << out;
    const auto events = servers.Events();
    for (size_t i = firstEvent; i < events.size(); ++i) {
        const auto& e = events[i];
        if (e.ev == "request" && e.Text("method") == "GET" && e.json->GetFieldInt("status", 0) == 200)
            ADD_FAILURE() << "downloaded again: " << e.Text("path");
    }
    fs::remove_all(data);
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(world.string() + end);
}

}  // namespace

}  // namespace window_kept_game_peer_test
