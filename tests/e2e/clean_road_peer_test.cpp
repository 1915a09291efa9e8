// The happy roads log no error: the client executable, headless and with --strict, against the
// local servers, plays the start-up road and the story battle road. Every asset, table row and
// reply the roads use is there (the lobby character and its skirmish unit stand, the battle's
// sounds, icons and AI sets are found), and the run's last line sums it up. A road that logs an
// error fails the strict run even when it reaches its goal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/ClientProcess.h"
#include "support/NodePeer.h"

namespace clean_road_peer_test {

namespace {

namespace fs = std::filesystem;

struct StrictRun {
    std::optional<int> exitCode;
    std::string output;
};

class CleanRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = fs::temp_directory_path() /
                   ("tov-clean-road-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
    }
    void TearDown() override { fs::remove_all(dataDir_); }

    StrictRun Run(const std::string& script, std::vector<std::string> serverSwitches = {}, double seconds = 240) {
        StrictRun run;
        NodePeer::Options options;
        options.script = "local_servers.js";
        options.args = std::move(serverSwitches);
        options.args.insert(options.args.end(), {"--max-seconds", std::to_string(static_cast<int>(seconds) + 60)});
        NodePeer servers(TOV_PEERS_DIR, options);
        if (!servers.started()) {
            ADD_FAILURE() << servers.failure();
            return run;
        }
        std::string meta;
        for (const auto& e : servers.Events())
            if (e.ev == "listening") meta = e.Text("meta");
        ClientProcess client(TOV_CLIENT_PATH, {"--headless", "--local-servers", meta, "--script", script, "--seconds",
                                               std::to_string(seconds), "--data-dir", dataDir_.string(),
                                               "--debug-log", "--strict"});
        if (!client.started()) {
            ADD_FAILURE() << "the client did not start";
            return run;
        }
        run.exitCode = client.Wait(std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000) + 30000));
        run.output = client.Output();
        return run;
    }

    // Every line the log wrote as an error.
    static std::string ErrorLines(const std::string& output) {
        std::istringstream in(output);
        std::string line;
        std::string errors;
        while (std::getline(in, line))
            if (line.rfind("Error:", 0) == 0 || line.find("[Error]") != std::string::npos) errors += line + "\n";
        return errors;
    }
    static bool Has(const StrictRun& run, const std::string& text) {
        return run.output.find(text) != std::string::npos;
    }
    static std::string LastLine(const std::string& output) {
        const size_t end = output.find_last_not_of('\n');
        if (end == std::string::npos) return {};
        const size_t start = output.rfind('\n', end);
        return output.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
    }

    fs::path dataDir_;
};

TEST_F(CleanRoadTest, TheStartUpRoadLogsNoError) {
    const StrictRun run = Run("guest-login");
    ASSERT_EQ(run.exitCode, 0) << ErrorLines(run.output) << run.output;
    EXPECT_EQ(ErrorLines(run.output), "");
    // The lobby's main character and its skirmish unit stand: the leader from the login's story
    // deck, the models from the downloaded bundles.
    EXPECT_TRUE(Has(run, "LobbySetting: 1 deck units")) << run.output;
    EXPECT_FALSE(Has(run, "LobbyCh leaderID = 0")) << run.output;
    EXPECT_FALSE(Has(run, "SetMainUnit  UnitMetaData == null")) << run.output;
    EXPECT_FALSE(Has(run, "SetDeckInfo mainUnit null")) << run.output;
    const std::string summary = LastLine(run.output);
    EXPECT_EQ(summary.rfind("run summary: ", 0), 0u) << summary;
    EXPECT_NE(summary.find(" 0 errors, "), std::string::npos) << summary;
}

TEST_F(CleanRoadTest, TheStoryBattleRoadLogsNoErrorAndSumsUpItsOutcome) {
    const StrictRun run = Run("battle-road");
    ASSERT_EQ(run.exitCode, 0) << ErrorLines(run.output) << run.output;
    EXPECT_EQ(ErrorLines(run.output), "");
    EXPECT_TRUE(Has(run, "battle result: win")) << run.output;
    const std::string summary = LastLine(run.output);
    EXPECT_EQ(summary.rfind("run summary: ", 0), 0u) << summary;
    EXPECT_NE(summary.find(" road steps, 0 errors, "), std::string::npos) << summary;
    EXPECT_NE(summary.find("; stage 1010002 cleared, rewards applied: gold +200"), std::string::npos) << summary;
}

// A damaged bundle is fetched again and the road goes on to the lobby, but its error lines make
// the strict run fail, and the summary counts them.
TEST_F(CleanRoadTest, AnErrorOnTheWayFailsTheStrictRunThatReachesItsGoal) {
    const StrictRun run = Run("guest-login", {"--bad-bundle", "ui", "--bad-bundle-mode", "corrupt"}, 90);
    ASSERT_TRUE(run.exitCode) << run.output;
    EXPECT_EQ(*run.exitCode, 1) << run.output;
    EXPECT_TRUE(Has(run, "script guest-login: reached the lobby")) << run.output;
    EXPECT_FALSE(Has(run, "goal not reached")) << run.output;
    const std::string summary = LastLine(run.output);
    EXPECT_EQ(summary.find(" 0 errors, "), std::string::npos) << summary;
    EXPECT_NE(summary.find(" errors, "), std::string::npos) << summary;
}

}  // namespace

}  // namespace clean_road_peer_test
