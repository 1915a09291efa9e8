// The daily dungeon's battle road end to end: the client executable, headless, against the local
// servers, driven by its built-in daily-road script: the start-up road, the daily dungeon opened
// from the lobby, its current stage's battle through the formation on the local rules with the
// player's side on auto, the daily end report, the result screen's exit, and back in the daily
// dungeon with the stage cleared.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ClientProcess.h"
#include "support/NodePeer.h"

namespace daily_road_peer_test {

namespace {

namespace fs = std::filesystem;

TEST(DailyRoadTest, TheCurrentStageIsFoughtAndTheResultLeadsBackToTheDailyDungeon) {
    const fs::path dataDir = fs::temp_directory_path() / ("tov-daily-road-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    constexpr int kSeconds = 280;
    NodePeer::Options options;
    options.script = "local_servers.js";
    options.args = {"--max-seconds", std::to_string(kSeconds + 60)};
    NodePeer servers(TOV_PEERS_DIR, options);
    ASSERT_TRUE(servers.started()) << servers.failure();
    std::string meta;
    for (const auto& e : servers.Events())
        if (e.ev == "listening") meta = e.Text("meta");
    ClientProcess client(TOV_CLIENT_PATH, {"--headless", "--local-servers", meta, "--script", "daily-road", "--seconds",
                                           std::to_string(kSeconds), "--data-dir", dataDir.string(), "--debug-log"});
    ASSERT_TRUE(client.started());
    const auto exitCode = client.Wait(std::chrono::milliseconds(kSeconds * 1000 + 30000));
    const std::string out = client.Output();
    fs::remove_all(dataDir);
    auto has = [&](const std::string& text) { return out.find(text) != std::string::npos; };
    ASSERT_EQ(exitCode, 0) << out;
    EXPECT_TRUE(has("script daily-road: daily dungeon: start (UIDailyDungeon/btn_BattleStart)")) << out;
    EXPECT_TRUE(has("script daily-road: formation: start")) << out;
    EXPECT_TRUE(has("battle turn 1:")) << out;
    EXPECT_TRUE(has("battle end report SendDailyBattleEnd (won, auto on)")) << out;
    EXPECT_TRUE(has("battle result: win")) << out;
    EXPECT_TRUE(has("script daily-road: result: exit (UIBattleResult/")) << out;
    EXPECT_TRUE(has("script daily-road: back in the daily dungeon after the battle")) << out;
    // The first stage is done and the second is the current one.
    EXPECT_TRUE(has("daily dungeon: current stage index 1, stages 1:2 2:0 3:0")) << out;

    std::vector<std::string> road, reports;
    for (const auto& e : servers.Events()) {
        if (e.ev == "event") road.push_back(e.Text("name"));
        if (e.ev == "dailyInfo" || e.ev == "dailyEnd" || e.ev == "refused") reports.push_back(e.ev);
    }
    // The run is asked for on entry and again on the way back; one end report in between.
    EXPECT_EQ(reports, (std::vector<std::string>{"dailyInfo", "dailyEnd", "dailyInfo"}));
    EXPECT_EQ(std::count(road.begin(), road.end(), "dailyBattle:battleEndRe"), 1);
}

}  // namespace

}  // namespace daily_road_peer_test
