// The road played in the desktop window on a private X server: the client executable with
// --window against the local servers, every touch of the road a mouse event handed to the window,
// and the story battle played by the mouse on the board where it is drawn (units chosen by a tap,
// dragged onto a block, enemies attacked by a tap, the turn's button clicked) to its end, its
// result screen left by a click, back in the lobby with the stage cleared.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>

#include "support/ClientProcess.h"
#include "support/NodePeer.h"
#include "support/XServer.h"

namespace window_battle_peer_test {

namespace {

namespace fs = std::filesystem;

int Figure(const std::string& output, const std::string& what) {
    std::smatch m;
    if (!std::regex_search(output, m, std::regex("(\\d+) " + what))) return -1;
    return std::stoi(m[1]);
}

TEST(WindowRoadTest, AStoryBattlePlayedByTheMouseInTheWindowIsWonAndTheRoadEndsInTheLobby) {
    const test_support::XServer& x = test_support::XServer::Shared();
    if (x.display().empty()) GTEST_SKIP() << "no X server for the window: " << x.why();
    ::setenv("DISPLAY", x.display().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    const fs::path data = fs::temp_directory_path() / ("tov-window-road-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);

    const double seconds = 280;
    NodePeer::Options options;
    options.script = "local_servers.js";
    options.args = {"--account", "road", "--max-seconds", std::to_string(static_cast<int>(seconds) + 60)};
    NodePeer servers(TOV_PEERS_DIR, options);
    ASSERT_TRUE(servers.started()) << servers.failure();
    std::string meta;
    for (const auto& e : servers.Events())
        if (e.ev == "listening") meta = e.Text("meta");
    ClientProcess client(TOV_CLIENT_PATH, {"--window", "--local-servers", meta, "--script", "battle-road-mouse",
                                           "--seconds", std::to_string(seconds), "--data-dir", data.string(),
                                           "--debug-log"});
    ASSERT_TRUE(client.started());
    const auto code = client.Wait(std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000) + 30000));
    const std::string out = client.Output();
    fs::remove_all(data);
    ASSERT_EQ(code, 0) << out;

    auto has = [&out](const std::string& text) { return out.find(text) != std::string::npos; };
    // Nothing of the battle was played on auto or by a call into the board.
    EXPECT_FALSE(has("battle: auto")) << out;
    EXPECT_TRUE(has("battle end report SendBattleEnd (won, auto off)")) << out;
    EXPECT_TRUE(has("battle result: win")) << out;
    EXPECT_TRUE(has("script battle-road-mouse: result: exit (UIBattleResult/")) << out;
    EXPECT_TRUE(has("script battle-road-mouse: back in the lobby after the battle")) << out;
    EXPECT_TRUE(has("story: cleared stage 1010002 (was 1010001)")) << out;
    // The units went by drags (a move each) and attacked by taps; a turn ended by its button.
    EXPECT_GT(Figure(out, "moved by a drag"), 0) << out;
    EXPECT_GT(Figure(out, "attacks"), 0) << out;
    EXPECT_TRUE(has("turn end: the turn's button clicked")) << out;
}

}  // namespace

}  // namespace window_battle_peer_test
