// The start-up road end to end: the client executable, headless, against the local meta, login,
// content and game servers, driven by its built-in guest-login script.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ClientProcess.h"
#include "support/NodePeer.h"

namespace {

namespace fs = std::filesystem;

struct RoadRun {
    std::optional<int> exitCode;
    std::string output;
    std::vector<std::string> road;  // the servers' view: HTTP paths and socket events, in order
};

class StartupRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ =
            fs::temp_directory_path() / ("tov-road-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
    }
    void TearDown() override { fs::remove_all(dataDir_); }

    // Starts the servers with the switches, runs the client to its goal (or its limit) and
    // collects both sides.
    RoadRun Run(std::vector<std::string> serverSwitches, double seconds = 60) {
        RoadRun run;
        NodePeer::Options options;
        options.script = "local_servers.js";
        options.args = std::move(serverSwitches);
        options.args.insert(options.args.end(), {"--max-seconds", "150"});
        NodePeer servers(TOV_PEERS_DIR, options);
        if (!servers.started()) {
            ADD_FAILURE() << servers.failure();
            return run;
        }
        std::string meta;
        for (const auto& e : servers.Events())
            if (e.ev == "listening") meta = e.Text("meta");
        ClientProcess client(TOV_CLIENT_PATH,
                             {"--headless", "--local-servers", meta, "--script", "guest-login", "--seconds",
                              std::to_string(seconds), "--data-dir", dataDir_.string(), "--debug-log"});
        if (!client.started()) {
            ADD_FAILURE() << "the client did not start";
            return run;
        }
        run.exitCode = client.Wait(std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000) + 30000));
        run.output = client.Output();
        for (const auto& e : servers.Events()) {
            if (e.ev == "request") run.road.push_back(e.Text("path"));
            if (e.ev == "event") run.road.push_back(e.Text("name"));
        }
        return run;
    }

    static bool InOrder(const std::vector<std::string>& road, const std::vector<std::string>& steps) {
        size_t at = 0;
        for (const auto& r : road) {
            if (at < steps.size() && r.find(steps[at]) != std::string::npos) ++at;
        }
        return at == steps.size();
    }

    static std::string RoadText(const RoadRun& run) {
        std::string t;
        for (const auto& r : run.road) t += r + " ";
        return t;
    }

    fs::path dataDir_;
};

TEST_F(StartupRoadTest, AGuestWalksFromLaunchToTheLobbyAndComesBackWithoutTheFirstSteps) {
    const RoadRun first = Run({});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("script guest-login: reached the lobby"), std::string::npos);
    EXPECT_TRUE(InOrder(first.road, {"v2/info", "/data/", "/bundle/", "v1/auth", "v2/worldList",
                                     "account:loginRe", "chat:join", "dual:check", "lobby:setlobby"}))
        << RoadText(first);
    EXPECT_NE(first.output.find("terms: agree to all"), std::string::npos);
    // The login reply carries the session and the user token: only its name and code are logged.
    EXPECT_EQ(first.output.find("fake-user-token-1"), std::string::npos);
    EXPECT_EQ(first.output.find("fake-game-session-1"), std::string::npos);
    EXPECT_EQ(first.output.find("userToken"), std::string::npos);

    // The same device again: the terms, the language and the account type are remembered.
    const RoadRun second = Run({});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("terms: agree to all"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("title: guest login"), std::string::npos) << second.output;
    EXPECT_TRUE(InOrder(second.road, {"v1/auth", "account:loginRe", "lobby:setlobby"})) << RoadText(second);
}

// Each bad answer of a server: the client says so, recovers, and still reaches the lobby.
TEST_F(StartupRoadTest, TheRoadRecoversFromBadServerAnswers) {
    struct Case {
        std::vector<std::string> switches;
        std::string shown;  // a line of the client's output that shows the recovery
    };
    const std::vector<Case> cases = {
        {{"--meta-down", "2"}, "network popup: retry"},
        {{"--bad-table", "unit"}, "Could not load the game data"},
        {{"--login-refuse", "1016", "--login-refuse-times", "1"}, "\"The world is full.\""},
        {{"--drop-once", "chat:join"}, "Re Emit Name  : chat:join"},
        {{"--drop-once-after", "account:loginRe"}, "ReConnect Success"},
        {{"--unknown-world"}, "w9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.switches.front());
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
        const RoadRun run = Run(c.switches);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(c.shown), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("script guest-login: reached the lobby"), std::string::npos);
    }
}

}  // namespace
