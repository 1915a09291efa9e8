// The battle road end to end: the client executable, headless, against the local servers, driven
// by its built-in battle-road script: the start-up road, the player's next story stage from its
// formation, the battle on the local rules with the player's side on auto, the end report and its
// result, back in the lobby. The fault cases: the link lost mid-battle and with the end report,
// the end report refused, a second run on the same device.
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

namespace battle_road_peer_test {

namespace {

namespace fs = std::filesystem;

struct RoadRun {
    std::optional<int> exitCode;
    std::string output;
    std::vector<std::string> road;  // socket events the servers saw, in order
    std::vector<std::string> reports;  // the story module's reports ("preview", "battleEnd", ...)
};

// An environment switch of the servers for the length of one run.
struct ServerEnv {
    ServerEnv(const char* name, const char* value) : name_(name) { ::setenv(name, value, 1); }
    ~ServerEnv() { ::unsetenv(name_); }
    const char* name_;
};

class BattleRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = fs::temp_directory_path() /
                   ("tov-battle-road-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
    }
    void TearDown() override { fs::remove_all(dataDir_); }

    static std::unique_ptr<NodePeer> Servers(std::vector<std::string> switches, double seconds) {
        NodePeer::Options options;
        options.script = "local_servers.js";
        options.args = std::move(switches);
        options.args.insert(options.args.end(), {"--max-seconds", std::to_string(static_cast<int>(seconds) + 60)});
        return std::make_unique<NodePeer>(TOV_PEERS_DIR, options);
    }

    // One run of the client against running servers; only what the servers saw from now on.
    RoadRun RunOn(NodePeer& servers, double seconds = 280) {
        RoadRun run;
        if (!servers.started()) {
            ADD_FAILURE() << servers.failure();
            return run;
        }
        const size_t seen = servers.Events().size();
        std::string meta;
        for (const auto& e : servers.Events())
            if (e.ev == "listening") meta = e.Text("meta");
        ClientProcess client(TOV_CLIENT_PATH,
                             {"--headless", "--local-servers", meta, "--script", "battle-road", "--seconds",
                              std::to_string(seconds), "--data-dir", dataDir_.string(), "--debug-log"});
        if (!client.started()) {
            ADD_FAILURE() << "the client did not start";
            return run;
        }
        run.exitCode = client.Wait(std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000) + 30000));
        run.output = client.Output();
        const auto events = servers.Events();
        for (size_t i = seen; i < events.size(); ++i) {
            const auto& e = events[i];
            if (e.ev == "event") run.road.push_back(e.Text("name"));
            if (e.ev == "preview" || e.ev == "battleEnd" || e.ev == "lastBattleEnd" || e.ev == "refused" ||
                e.ev == "drop")
                run.reports.push_back(e.ev);
        }
        return run;
    }

    RoadRun Run(std::vector<std::string> serverSwitches, double seconds = 280) {
        auto servers = Servers(std::move(serverSwitches), seconds);
        return RunOn(*servers, seconds);
    }

    static size_t Count(const std::vector<std::string>& list, const std::string& item) {
        return static_cast<size_t>(std::count(list.begin(), list.end(), item));
    }
    static bool Has(const RoadRun& run, const std::string& text) {
        return run.output.find(text) != std::string::npos;
    }
    static std::string Text(const std::vector<std::string>& list) {
        std::string t;
        for (const auto& r : list) t += r + " ";
        return t;
    }

    fs::path dataDir_;
};

// The whole road, then the same device again on the same servers: straight to the lobby, and
// the next stage is fought.
TEST_F(BattleRoadTest, AStoryBattleIsWonItsRewardsAppliedAndASecondRunFightsTheNextStage) {
    auto servers = Servers({}, 600);
    const RoadRun first = RunOn(*servers);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(Has(first, "script battle-road: story stage 1010002")) << first.output;
    EXPECT_TRUE(Has(first, "script battle-road: formation: start")) << first.output;
    // Auto is switched on with the battle HUD's own button, and the result screen leads back.
    EXPECT_TRUE(Has(first, "script battle-road: battle: auto button (AutoOffBtn)")) << first.output;
    EXPECT_TRUE(Has(first, "script battle-road: result: exit (UIBattleResult/")) << first.output;
    EXPECT_TRUE(Has(first, "battle turn 1:")) << first.output;
    EXPECT_TRUE(Has(first, "battle end report SendBattleEnd (won, auto on)")) << first.output;
    EXPECT_TRUE(Has(first, "battle result: win")) << first.output;
    // The stage's opening conversation is tapped through and lets the battle start; the closing one
    // runs on the automatic mode into the steps after the battle.
    EXPECT_TRUE(Has(first, "script battle-road: story: tap (UICutScene/UIStory/DialogueBox/Btn_Dialogue)"))
        << first.output;
    EXPECT_TRUE(Has(first, "[Finish_Conversation] Action : GameStart")) << first.output;
    EXPECT_TRUE(Has(first, "script battle-road: story: auto button (on)")) << first.output;
    EXPECT_TRUE(Has(first, "[Finish_Conversation] Action : CustomBattleEndEvent")) << first.output;
    EXPECT_LT(first.output.find("Action : GameStart"), first.output.find("battle turn 1:")) << first.output;
    EXPECT_TRUE(Has(first, "script battle-road: back in the lobby after the battle")) << first.output;
    // The stage is cleared and its 200 gold (stage 2) are on the account once.
    EXPECT_TRUE(Has(first, "story: cleared stage 1010002 (was 1010001), next stage 1010003; gold 125200 (was "
                           "125000)"))
        << first.output;
    // The preview goes out before the battle, the end report once after it.
    EXPECT_EQ(Text(first.reports), "preview battleEnd ");
    EXPECT_EQ(Count(first.road, "game:battleEnd"), 1u);

    const RoadRun second = RunOn(*servers);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_FALSE(Has(second, "terms: agree to all")) << second.output;
    EXPECT_FALSE(Has(second, "title: guest login")) << second.output;
    EXPECT_TRUE(Has(second, "script battle-road: story stage 1010003")) << second.output;
    EXPECT_TRUE(Has(second, "battle result: win")) << second.output;
    EXPECT_TRUE(Has(second, "story: cleared stage 1010003 (was 1010002), next stage 1010003; gold 125500 (was "
                            "125200)"))
        << second.output;
    EXPECT_EQ(Text(second.reports), "preview battleEnd ");
}

// The link drops during the battle (a turn report is cut): the local battle goes on, the client
// connects again and the end report is answered.
TEST_F(BattleRoadTest, ALinkLostMidBattleIsTakenUpAgainAndTheBattleEnds) {
    const RoadRun run = Run({"--drop-once", "battle:turnEnd"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.reports, "drop"), 1u) << Text(run.reports);
    EXPECT_TRUE(Has(run, "battle result: win")) << run.output;
    EXPECT_TRUE(Has(run, "story: cleared stage 1010002 (was 1010001)")) << run.output;
    EXPECT_EQ(Count(run.reports, "battleEnd"), 1u) << Text(run.reports);
}

// The end report is lost with the link: after the reconnection the client asks for its lost
// result; the server has none, so the kept report goes out once more and its answer is shown.
TEST_F(BattleRoadTest, AnEndReportLostWithTheLinkIsRecoveredAndItsResultShown) {
    const RoadRun run = Run({"--drop-once", "game:battleEnd"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Text(run.reports), "preview drop lastBattleEnd battleEnd ") << Text(run.reports);
    EXPECT_TRUE(Has(run, "battle result: win")) << run.output;
    EXPECT_TRUE(Has(run, "gold 125200 (was 125000)")) << run.output;
}

// The server refuses the end report: its notice, then the lobby; nothing of the battle applied.
TEST_F(BattleRoadTest, ARefusedEndReportShowsItsNoticeAndGoesBackToTheLobbyApplyingNothing) {
    ServerEnv refuse("TOV_STORY_END_REFUSE", "2003");
    const RoadRun run = Run({});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, "battle end report refused")) << run.output;
    EXPECT_TRUE(Has(run, "script battle-road: notice: ok")) << run.output;
    EXPECT_FALSE(Has(run, "battle result:")) << run.output;
    EXPECT_TRUE(Has(run, "story: cleared stage 1010001 (was 1010001), next stage 1010002; gold 125000 (was 125000)"))
        << run.output;
}

}  // namespace

}  // namespace battle_road_peer_test
