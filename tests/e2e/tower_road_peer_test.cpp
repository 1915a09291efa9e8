// The infinity tower road end to end: the client executable, headless, against the local
// servers, driven by its built-in tower-road script: the lobby's tower entry, the player's floor,
// its formation and start, the real-time battle played to its end request, the result screen,
// back in the lobby. The fault cases: the end request refused, its reply lost with the link.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/ClientProcess.h"
#include "support/NodePeer.h"

namespace tower_road_peer_test {

namespace {

namespace fs = std::filesystem;

struct TowerRun {
    std::optional<int> exitCode;
    std::string output;
    std::vector<std::string> reports;  // the tower module's reports and the drops
    std::vector<std::string> road;     // socket events the servers saw
};

struct TowerServerEnv {
    TowerServerEnv(const char* name, const char* value) : name_(name) { ::setenv(name, value, 1); }
    ~TowerServerEnv() { ::unsetenv(name_); }
    const char* name_;
};

class TowerRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = fs::temp_directory_path() /
                   ("tov-tower-road-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
    }
    void TearDown() override { fs::remove_all(dataDir_); }

    TowerRun Run(std::vector<std::string> switches, double seconds = 240) {
        TowerRun run;
        NodePeer::Options options;
        options.script = "local_servers.js";
        options.args = std::move(switches);
        options.args.insert(options.args.end(), {"--max-seconds", std::to_string(static_cast<int>(seconds) + 60)});
        NodePeer servers(TOV_PEERS_DIR, options);
        if (!servers.started()) {
            ADD_FAILURE() << servers.failure();
            return run;
        }
        std::string meta;
        for (const auto& e : servers.Events())
            if (e.ev == "listening") meta = e.Text("meta");
        ClientProcess client(TOV_CLIENT_PATH,
                             {"--headless", "--local-servers", meta, "--script", "tower-road", "--seconds",
                              std::to_string(seconds), "--data-dir", dataDir_.string(), "--debug-log"});
        if (!client.started()) {
            ADD_FAILURE() << "the client did not start";
            return run;
        }
        run.exitCode = client.Wait(std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000) + 30000));
        run.output = client.Output();
        for (const auto& e : servers.Events()) {
            if (e.ev == "event") run.road.push_back(e.Text("name"));
            if (e.ev == "towerInfo" || e.ev == "towerEnd" || e.ev == "refused" || e.ev == "drop" ||
                e.ev == "lastBattleEnd")
                run.reports.push_back(e.ev);
        }
        return run;
    }

    static bool Has(const TowerRun& run, const std::string& text) { return run.output.find(text) != std::string::npos; }
    static std::string Text(const std::vector<std::string>& list) {
        std::string t;
        for (const auto& r : list) t += r + " ";
        return t;
    }
    static size_t Count(const std::vector<std::string>& list, const std::string& item) {
        return static_cast<size_t>(std::count(list.begin(), list.end(), item));
    }

    fs::path dataDir_;
};

TEST_F(TowerRoadTest, ATowerFloorIsFoughtInRealTimeReportedOnceAndTheResultLeadsBackToTheLobby) {
    const TowerRun run = Run({});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, "script tower-road: lobby: infinity tower")) << run.output;
    EXPECT_TRUE(Has(run, "script tower-road: tower: battle (UITower/btnOK)")) << run.output;
    EXPECT_TRUE(Has(run, "script tower-road: formation: start")) << run.output;
    // The HUD is on screen: its speed button and its pause with the continue.
    EXPECT_TRUE(Has(run, "script tower-road: battle: speed (UI_FreeBattle/")) << run.output;
    EXPECT_TRUE(Has(run, "script tower-road: battle: pause (UI_FreeBattle/")) << run.output;
    EXPECT_TRUE(Has(run, "script tower-road: battle: continue (UIBattlePause/Btn_Continue)")) << run.output;
    EXPECT_TRUE(Has(run, "real-time battle end request sent: result win")) << run.output;
    EXPECT_TRUE(Has(run, "script tower-road: result: exit (UIBattleResult/")) << run.output;
    EXPECT_TRUE(Has(run, "script tower-road: back in the lobby after the tower battle")) << run.output;
    // The won floor moves the player up: floor 3 was fought, floor 4 is next.
    EXPECT_TRUE(Has(run, "tower floor 4")) << run.output;
    EXPECT_EQ(Text(run.reports), "towerInfo towerEnd ");
    EXPECT_EQ(Count(run.road, "towerBattle:end"), 1u);
}

TEST_F(TowerRoadTest, APlayerNewToTheTowerIsGuidedThroughTheFirstFloorInThreeStagesBeforeItsBattle) {
    TowerServerEnv first("TOV_TOWER_FLOOR", "1");
    const TowerRun run = Run({});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Two pages in each of the three stages, then the battle.
    size_t presses = 0;
    for (size_t at = run.output.find("script tower-road: battle: guide next"); at != std::string::npos;
         at = run.output.find("script tower-road: battle: guide next", at + 1))
        ++presses;
    EXPECT_EQ(presses, 6u) << run.output;
    EXPECT_TRUE(Has(run, "real-time battle end request sent: result win")) << run.output;
    EXPECT_TRUE(Has(run, "tower floor 2")) << run.output;
    EXPECT_EQ(Text(run.reports), "towerInfo towerEnd ");
}

TEST_F(TowerRoadTest, ARefusedEndRequestShowsItsNoticeAndGoesBackToTheLobbyApplyingNothing) {
    TowerServerEnv refuse("TOV_TOWER_END_REFUSE", "2004");
    const TowerRun run = Run({});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, "real-time battle end request refused")) << run.output;
    EXPECT_TRUE(Has(run, "script tower-road: notice: ok")) << run.output;
    EXPECT_FALSE(Has(run, "script tower-road: result: exit")) << run.output;
    EXPECT_TRUE(Has(run, "tower floor 3")) << run.output;
    EXPECT_EQ(Text(run.reports), "towerInfo refused ");
}

TEST_F(TowerRoadTest, AnEndReplyLostWithTheLinkIsRecoveredAfterTheReconnection) {
    const TowerRun run = Run({"--drop-once", "towerBattle:end"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.reports, "drop"), 1u) << Text(run.reports);
    EXPECT_EQ(Count(run.reports, "towerEnd"), 1u) << Text(run.reports);
    EXPECT_TRUE(Has(run, "script tower-road: back in the lobby after the tower battle")) << run.output;
    EXPECT_TRUE(Has(run, "tower floor 4")) << run.output;
}

}  // namespace

}  // namespace tower_road_peer_test
