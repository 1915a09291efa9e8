// The start-up road many times over, several clients at once (each with its own servers and data
// folder), so that the bundle download, the intro video and the title meet in every order a
// loaded machine gives them; in three runs of four the servers hold the sound and icon bundles back
// for a while (0.7, 1.4 or 2.1 s), the longest so that the title asks for its music and the
// spinner for its picture first. Each run must end in the lobby with no error logged: nothing is
// loaded from a bundle that is not stored yet, the title's music starts once its bundle is. Long: label "stress", not in the normal runs
// (ctest -L stress). TOV_STRESS_RUNS sets the number of runs (default 24).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/ClientProcess.h"
#include "support/NodePeer.h"

namespace startup_race_stress_test {

namespace {

namespace fs = std::filesystem;

struct RoadRun {
    std::optional<int> exitCode;
    std::string output;
    std::string failure;  // the servers did not start, or the client did not
};

// The servers hold the sound and icon bundles back for soundDelayMs (none at 0).
RoadRun WalkTheStartUpRoad(const fs::path& data, int soundDelayMs) {
    RoadRun run;
    NodePeer::Options options;
    options.script = "local_servers.js";
    options.quietFrames = true;
    options.args = {"--account", "road", "--max-seconds", "150"};
    if (soundDelayMs > 0)
        options.args.insert(options.args.end(), {"--slow-bundle", "sound,icon", "--slow-bundle-ms", std::to_string(soundDelayMs)});
    NodePeer servers(TOV_PEERS_DIR, options);
    if (!servers.started()) {
        run.failure = servers.failure();
        return run;
    }
    std::string meta;
    for (const auto& e : servers.Events())
        if (e.ev == "listening") meta = e.Text("meta");
    fs::remove_all(data);
    fs::create_directories(data);
    ClientProcess client(TOV_CLIENT_PATH, {"--headless", "--local-servers", meta, "--script", "guest-login",
                                           "--seconds", "90", "--data-dir", data.string(), "--debug-log",
                                           "--strict"});
    if (!client.started()) {
        run.failure = "the client did not start";
        return run;
    }
    run.exitCode = client.Wait(std::chrono::seconds(120));
    run.output = client.Output();
    fs::remove_all(data);
    return run;
}

int Runs() {
    const char* text = std::getenv("TOV_STRESS_RUNS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 24;
}

int DelayOf(int run) {
    return run % 4 * 700;
}

bool Has(const std::string& output, const std::string& part) {
    return output.find(part) != std::string::npos;
}

TEST(StartupRaceStressTest, TheStartUpRoadLogsNoErrorHoweverItsStepsMeet) {
    const int runs = Runs();
    const int atOnce = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, 8);
    std::vector<RoadRun> results(static_cast<size_t>(runs));
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < atOnce; ++w) {
        workers.emplace_back([&, w] {
            for (int i = next++; i < runs; i = next++) {
                const fs::path data = fs::temp_directory_path() / ("tov-race-" + std::to_string(::getpid()) + "-" +
                                                                   std::to_string(w) + "-" + std::to_string(i));
                results[static_cast<size_t>(i)] = WalkTheStartUpRoad(data, DelayOf(i));
            }
        });
    }
    for (auto& t : workers) t.join();

    int musicWaited = 0;
    for (int i = 0; i < runs; ++i) {
        const RoadRun& r = results[static_cast<size_t>(i)];
        SCOPED_TRACE("run " + std::to_string(i) + ", the sound and icon bundles held back " + std::to_string(DelayOf(i)) + " ms");
        ASSERT_TRUE(r.failure.empty()) << r.failure;
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_TRUE(Has(r.output, "script guest-login: reached the lobby")) << r.output;
        EXPECT_TRUE(Has(r.output, " 0 errors,")) << r.output;
        EXPECT_FALSE(Has(r.output, "LoadFromFile failed")) << r.output;
        EXPECT_TRUE(Has(r.output, "Play_Music : BGM_TITLE")) << r.output;
        const bool waited = Has(r.output, "Play_Music : BGM_TITLE : its bundle is stored");
        // Held back that long, the bundle comes after the title asked for its music.
        if (DelayOf(i) >= 2100) {
            EXPECT_TRUE(waited) << r.output;
        }
        if (waited) ++musicWaited;
    }
    // How often the title came before its music's bundle (the order this test is here for).
    RecordProperty("title_music_waited_for_its_bundle", musicWaited);
    std::printf("%d of %d runs asked for the title music before its bundle was stored\n", musicWaited, runs);
}

}  // namespace

}  // namespace startup_race_stress_test
