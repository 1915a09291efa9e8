// The start-up road end to end: the client executable, headless, against the local meta, login,
// content and game servers, driven by its built-in guest-login script.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ClientProcess.h"
#include "support/NodePeer.h"

namespace startup_road_peer_test {

namespace {

namespace fs = std::filesystem;

struct StartupRoadRun {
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
    StartupRoadRun Run(std::vector<std::string> serverSwitches, double seconds = 60,
                       std::string script = "guest-login") {
        StartupRoadRun run;
        NodePeer::Options options;
        options.script = "local_servers.js";
        options.args = std::move(serverSwitches);
        options.args.insert(options.args.end(), {"--account", "road", "--max-seconds", "150"});
        NodePeer servers(TOV_PEERS_DIR, options);
        if (!servers.started()) {
            ADD_FAILURE() << servers.failure();
            return run;
        }
        std::string meta;
        for (const auto& e : servers.Events())
            if (e.ev == "listening") meta = e.Text("meta");
        std::vector<std::string> args = {"--headless", "--local-servers", meta, "--script", script, "--seconds",
                                          std::to_string(seconds), "--data-dir", dataDir_.string(), "--debug-log"};
        std::string executable = TOV_CLIENT_PATH;
        if (fileSizeLimitKb_ > 0) {
            // A file-size limit stands in for a full disk (it binds root too); SIGXFSZ ignored, a
            // write past it fails with EFBIG as one on a full disk fails with ENOSPC.
            std::string line = "trap '' XFSZ; ulimit -f " + std::to_string(fileSizeLimitKb_) + "; exec";
            line += " '" + executable + "'";
            for (const std::string& a : args) line += " '" + a + "'";
            args = {"-c", line};
            executable = "/bin/sh";
        }
        ClientProcess client(executable, std::move(args));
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

    int fileSizeLimitKb_ = 0;

    static bool InOrder(const std::vector<std::string>& road, const std::vector<std::string>& steps) {
        size_t at = 0;
        for (const auto& r : road) {
            if (at < steps.size() && r.find(steps[at]) != std::string::npos) ++at;
        }
        return at == steps.size();
    }

    static size_t Count(const std::vector<std::string>& road, const std::string& step) {
        return static_cast<size_t>(std::count_if(road.begin(), road.end(), [&](const std::string& r) {
            return r.find(step) != std::string::npos;
        }));
    }

    static std::string RoadText(const StartupRoadRun& run) {
        std::string t;
        for (const auto& r : run.road) t += r + " ";
        return t;
    }

    fs::path dataDir_;
};

TEST_F(StartupRoadTest, AGuestWalksFromLaunchToTheLobbyAndComesBackWithoutTheFirstSteps) {
    const StartupRoadRun first = Run({});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("script guest-login: reached the lobby"), std::string::npos);
    EXPECT_TRUE(InOrder(first.road, {"v2/info", "/data/", "/bundle/", "v1/auth", "v2/worldList",
                                     "account:loginRe", "chat:join", "dual:check", "lobby:setlobby"}))
        << RoadText(first);
    EXPECT_NE(first.output.find("terms: agree to all"), std::string::npos);
    EXPECT_NE(first.output.find("Number format : invariant"), std::string::npos);  // "culture": true
    // The login reply carries the session and the user token: only its name and code are logged.
    EXPECT_EQ(first.output.find("fake-user-token-1"), std::string::npos);
    EXPECT_EQ(first.output.find("fake-game-session-1"), std::string::npos);
    EXPECT_EQ(first.output.find("userToken"), std::string::npos);

    // The same device again: the terms, the language and the account type are remembered.
    const StartupRoadRun second = Run({});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("terms: agree to all"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("title: guest login"), std::string::npos) << second.output;
    EXPECT_TRUE(InOrder(second.road, {"v1/auth", "account:loginRe", "lobby:setlobby"})) << RoadText(second);
}

// The road ends in a lobby whose HUD shows the snapshot and whose entry steps have all played.
TEST_F(StartupRoadTest, TheRoadEndsInAFilledLobbyWhoseEventQueueHasPlayedOut) {
    const StartupRoadRun run = Run({});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("script guest-login: lobby HUD: name \"FixturePlayer\" gold \"125,000\" gems "
                              "\"350\" arena points \"1,000\" portrait \"Icon_Char_1001_S.png\" mail badge on; lobby queue played out"),
              std::string::npos)
        << run.output;
    // The lobby's three bars are filled from the same snapshot.
    EXPECT_NE(run.output.find("lobby queue played out; top bar: name \"FixturePlayer\" level \"5\" gold \"125,000\" "
                              "gems \"350\" trophies \"1,000\"; bottom bar: medals none box bubble off; left bar: "
                              "mail mark off mission mark off"),
              std::string::npos)
        << run.output;
    // The HUD's set-up asks for the tickets, after the snapshot.
    EXPECT_TRUE(InOrder(run.road, {"lobby:setlobby", "lobby:ticketlist"})) << RoadText(run);
    EXPECT_EQ(run.output.find("RecvTicketList: "), std::string::npos) << run.output;  // no bad-reply line
    // The snapshot's entry steps play in their order, each to its end.
    const size_t attendance = run.output.find("[Show], type : Attendance Scene : Lobby");
    const size_t notice = run.output.find("[Show], type : Notice Scene : Lobby");
    ASSERT_NE(attendance, std::string::npos) << run.output;
    ASSERT_NE(notice, std::string::npos) << run.output;
    EXPECT_LT(attendance, notice);
}

// A lobby tutorial step queued before the login is taken out again by the login reply of a
// player who has cleared the tutorials: it never plays in the lobby.
TEST_F(StartupRoadTest, TheLoginReplyRemovesAQueuedLobbyTutorialStep) {
    const StartupRoadRun run = Run({}, 60, "guest-login-lobby-tutorial");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const size_t queued = run.output.find("[AddEvent], type : LobbyTutorial Scene : Lobby");
    const size_t reply = run.output.find("name=account:loginRe, res=0");
    ASSERT_NE(queued, std::string::npos) << run.output;
    ASSERT_NE(reply, std::string::npos) << run.output;
    EXPECT_LT(queued, reply);
    EXPECT_EQ(run.output.find("[Show], type : LobbyTutorial"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("lobby queue played out; lobby tutorial step not queued"), std::string::npos)
        << run.output;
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
        const StartupRoadRun run = Run(c.switches);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(c.shown), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("script guest-login: reached the lobby"), std::string::npos);
    }
}

// Each failure answer of the road: its message shows (the script's log line of the click carries
// the screen's texts), and the road goes on to the lobby once the servers answer right again.
TEST_F(StartupRoadTest, EveryFailureAnswerShowsItsMessageAndLeavesAWayOn) {
    struct Case {
        std::string name;
        std::vector<std::string> switches;
        std::vector<std::string> shown;  // lines of the client's output, in any order
        std::string fetchedTwice;        // a request of the road that the retry repeats
        const char* locale = nullptr;    // the device's language, when not the default
        std::vector<std::string> order;  // steps of the road in this order
    };
    const std::vector<Case> cases = {
        {"sanction",
         {"--login-refuse", "1014", "--login-refuse-times", "1", "--culture", "false"},
         {R"(warning: ok (UICommon2Popup/btn_Ok) "Warning" "Sanction ends: 2024-12-31 23:59:59\n)"
          R"(Network tampering was found.\nContact: support@example.invalid")",
          "Number format : device"},
         "account:loginRe",
         nullptr,
         {}},
        {"auth refused",
         {"--auth-refuse", "9101", "--auth-refuse-times", "1", "--culture", R"("true")"},
         {"notice: ok (UICommonPopup/oneConfirm/btn_Ok) \"[2e2825]The login server refused the login.[-]\"",
          "Number format : device"},
         "v1/auth",
         nullptr,
         {}},
        {"maintenance, English",
         {"--worldlist-status", "-1", "--worldlist-status-times", "1", "--culture", "absent"},
         {R"("[2e2825]The servers are under maintenance. See \notes\today[-]")", "Number format : invariant"},
         "v2/worldList",
         nullptr,
         {}},
        {"maintenance, Korean",
         {"--worldlist-status", "-1", "--worldlist-status-times", "1"},
         {R"(안내: \점검\공지[-]")"},
         "v2/worldList",
         "ko_KR.UTF-8",
         {}},
        {"update required",
         {"--worldlist-status", "2", "--worldlist-status-times", "1"},
         {"Device.OpenURL : https://store.invalid/tov"},
         "v2/worldList",
         nullptr,
         {}},
        {"corrupt bundle, then a refused battle resume",
         {"--bad-bundle", "ui", "--bad-bundle-mode", "corrupt", "--dual-running", "--dual-continue-refuse",
          "2101"},
         {"not a bundle container", "network popup: retry (UINetworkPopup/oneConfirm/btn_Ok)",
          "notice: ok (UICommonPopup/oneConfirm/btn_Ok) \"[2e2825]The battle is over already.[-]\""},
         "/bundle/ui-aos-",
         nullptr,
         {"dual:check", "dual:continue", "lobby:setlobby"}},
        {"truncated bundle",
         {"--bad-bundle", "login", "--bad-bundle-mode", "truncate"},
         {"the manifest line is not terminated", "network popup: retry (UINetworkPopup/oneConfirm/btn_Ok)"},
         "/bundle/login-aos-",
         nullptr,
         {}},
        {"bundle of the wrong size",
         {"--bad-bundle", "popup", "--bad-bundle-mode", "size"},
         {"bytes, the list says", "network popup: retry (UINetworkPopup/oneConfirm/btn_Ok)"},
         "/bundle/popup-aos-",
         nullptr,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
        if (c.locale) setenv("LC_ALL", c.locale, 1);
        const StartupRoadRun run = Run(c.switches);
        if (c.locale) unsetenv("LC_ALL");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        for (const std::string& line : c.shown) {
            EXPECT_NE(run.output.find(line), std::string::npos) << line;
        }
        EXPECT_EQ(Count(run.road, c.fetchedTwice), 2u) << RoadText(run);
        if (!c.order.empty()) {
            EXPECT_TRUE(InOrder(run.road, c.order)) << RoadText(run);
        }
        EXPECT_NE(run.output.find("script guest-login: reached the lobby"), std::string::npos);
    }
}

// A damaged cached bundle is not trusted: the next launch deletes it and fetches it again.
// A data folder that takes no more files is no network problem: the player is told the storage is
// full, with Retry and Quit, and nothing short is left in the folder.
TEST_F(StartupRoadTest, AFullStorageIsToldAsSuchNotAsANetworkProblem) {
    fileSizeLimitKb_ = 4;
    const StartupRoadRun run = Run({}, 30);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(R"(storage: quit (UINetworkPopup/twoConfirm/btn_No) )"
                              R"("The device storage is full. Free some space, then try again.")"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("network popup: retry"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("InitData Save Error"), std::string::npos);
    for (const auto& e : fs::recursive_directory_iterator(dataDir_)) {
        EXPECT_NE(e.path().extension(), ".part") << e.path();
        if (e.is_regular_file() && e.path().filename() != "settings.db") {
            EXPECT_GT(fs::file_size(e.path()), 0u) << e.path();
        }
    }
}

TEST_F(StartupRoadTest, ADamagedCachedBundleIsFetchedAgain) {
    const StartupRoadRun first = Run({});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    std::vector<fs::path> cached;
    for (const auto& e : fs::recursive_directory_iterator(dataDir_))
        if (e.path().filename() == "__data" && e.path().string().find("/login-aos-") != std::string::npos)
            cached.push_back(e.path());
    ASSERT_EQ(cached.size(), 1u);
    fs::resize_file(cached[0], fs::file_size(cached[0]) / 2);

    const StartupRoadRun second = Run({});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("Cached bundle login is damaged"), std::string::npos) << second.output;
    EXPECT_EQ(Count(second.road, "/bundle/login-aos-"), 1u) << RoadText(second);
    EXPECT_EQ(Count(second.road, "/bundle/ui-aos-"), 0u) << RoadText(second);
}

}  // namespace

}  // namespace startup_road_peer_test
