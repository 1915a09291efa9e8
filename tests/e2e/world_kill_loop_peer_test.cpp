// The player's day with the local servers SIGKILLed at random moments and started again on the
// same world file, at the same addresses: the client reconnects and plays the day to its end.
// Just before each kill the servers report the account; when no request was answered between
// that report and the kill, the servers started again hold exactly that account (nothing lost,
// nothing applied twice). At the end the servers' account is the one the client shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/ClientProcess.h"
#include "support/NodePeer.h"
#include "support/RoadFigures.h"
#include "support/RoadRun.h"

namespace world_kill_loop_peer_test {

namespace {

namespace fs = std::filesystem;

constexpr int kDaySeconds = 1200;
constexpr int kKills = 4;

// Events the servers answered from the index on.
int AnsweredSince(const NodePeer& servers, size_t from) {
    const auto events = servers.Events();
    int n = 0;
    for (size_t i = from; i < events.size(); ++i)
        if (events[i].ev == "event" && events[i].json->GetField("res")) ++n;
    return n;
}

TEST(WorldKillLoopTest, TheDayGoesOnAcrossServerKillsAndTheWorldKeepsEveryAnsweredRequest) {
    const fs::path data = fs::temp_directory_path() / ("tov-world-kill-" + std::to_string(::getpid()));
    const fs::path world = data.string() + ".sqlite";
    fs::remove_all(data);
    fs::create_directories(data);
    fs::remove(world);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    NodePeer::Options options;
    options.script = "local_servers.js";
    options.args = {"--account", "new", "--world", world.string(), "--max-seconds", std::to_string(kDaySeconds + 120)};
    auto servers = std::make_unique<NodePeer>(TOV_PEERS_DIR, options);
    ASSERT_TRUE(servers->started()) << servers->failure();
    std::string meta, metaPort, port;
    for (const auto& e : servers->Events())
        if (e.ev == "listening") {
            meta = e.Text("meta");
            metaPort = std::to_string(e.json->GetFieldInt("metaPort", 0));
            port = std::to_string(e.json->GetFieldInt("port", 0));
        }
    // Started again where the client left them.
    options.args.insert(options.args.end(), {"--meta-port", metaPort, "--port", port});

    ClientProcess client(TOV_CLIENT_PATH, {"--headless", "--local-servers", meta, "--script", "players-day", "--seconds",
                                           std::to_string(kDaySeconds), "--data-dir", data.string(), "--debug-log"});
    ASSERT_TRUE(client.started());
    std::optional<int> code;
    int kills = 0;
    int checked = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kDaySeconds + 30);
    while (!code && std::chrono::steady_clock::now() < deadline) {
        const auto at = std::chrono::steady_clock::now() + std::chrono::milliseconds(10000 + random() % 40000);
        while (!(code = client.Poll()) && std::chrono::steady_clock::now() < at)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (code || kills == kKills) continue;
        const RoadFigures::Figures before = RoadRun::Held(*servers);
        const size_t reported = servers->Events().size();
        servers->Kill();
        const bool quiet = AnsweredSince(*servers, reported) == 0;
        ++kills;
        servers = std::make_unique<NodePeer>(TOV_PEERS_DIR, options);
        ASSERT_TRUE(servers->started()) << "after kill " << kills << ": " << servers->failure();
        if (quiet) {
            EXPECT_EQ(RoadRun::Held(*servers), before) << "after kill " << kills;
            ++checked;
        }
    }
    if (!code) code = client.Kill();
    const std::string out = client.Output();
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find("script players-day: all 9 roads played to their goals"), std::string::npos) << out;
    EXPECT_EQ(kills, kKills) << out;
    EXPECT_GE(checked, 1) << "no kill fell between two answers";
    const RoadFigures::Figures held = RoadRun::Held(*servers);
    EXPECT_EQ(RoadFigures::Differences(RoadFigures::Shown(out), held,
                                       {"mileage", "units", "clearedStage", "guild", "tutorials", "mailBadge"}),
              "")
        << out;
    servers.reset();
    fs::remove_all(data);
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(world.string() + end);
}

}  // namespace

}  // namespace world_kill_loop_peer_test
