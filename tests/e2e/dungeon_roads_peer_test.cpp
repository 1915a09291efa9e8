// The dungeon modes' battle roads end to end: the client executable, headless, against the local
// servers, driven by its built-in road scripts: the start-up road, the mode's screen from the
// lobby, its formation and an accepted start, the battle with the player's side played by the AI,
// the end report, the result screen's exit and back on the mode's screen with the result applied.
// The fault case: the server refuses the start; its message shows and the start can be pressed
// again.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/ClientProcess.h"
#include "support/NodePeer.h"

namespace dungeon_roads_peer_test {

namespace {

namespace fs = std::filesystem;

struct RoadRun {
    std::optional<int> exitCode;
    std::string output;
    std::vector<std::string> road;     // socket events the servers saw, in order
    std::vector<std::string> reports;  // the dungeon modules' reports ("weeklyStart", "refused", ...)
};

// An environment switch of the servers for the length of one run.
struct ServerEnv {
    ServerEnv(const char* name, const char* value) : name_(name) { ::setenv(name, value, 1); }
    ~ServerEnv() { ::unsetenv(name_); }
    const char* name_;
};

class DungeonRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = fs::temp_directory_path() /
                   ("tov-dungeon-road-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
    }
    void TearDown() override { fs::remove_all(dataDir_); }

    RoadRun Run(const std::string& script, int seconds) {
        RoadRun run;
        NodePeer::Options options;
        options.script = "local_servers.js";
        options.args = {"--max-seconds", std::to_string(seconds + 60)};
        NodePeer servers(TOV_PEERS_DIR, options);
        if (!servers.started()) {
            ADD_FAILURE() << servers.failure();
            return run;
        }
        std::string meta;
        for (const auto& e : servers.Events())
            if (e.ev == "listening") meta = e.Text("meta");
        ClientProcess client(TOV_CLIENT_PATH, {"--headless", "--local-servers", meta, "--script", script, "--seconds",
                                               std::to_string(seconds), "--data-dir", dataDir_.string(), "--debug-log"});
        if (!client.started()) {
            ADD_FAILURE() << "the client did not start";
            return run;
        }
        run.exitCode = client.Wait(std::chrono::milliseconds(seconds * 1000 + 30000));
        run.output = client.Output();
        for (const auto& e : servers.Events()) {
            if (e.ev == "event") run.road.push_back(e.Text("name"));
            static const char* kReports[] = {"weeklyInfo", "weeklyStart", "weeklyEnd", "symbolStart",
                                             "symbolEnd",  "refused",     "preview"};
            if (std::find(std::begin(kReports), std::end(kReports), e.ev) != std::end(kReports))
                run.reports.push_back(e.ev);
        }
        return run;
    }

    static size_t Count(const std::vector<std::string>& list, const std::string& item) {
        return static_cast<size_t>(std::count(list.begin(), list.end(), item));
    }
    static size_t Count(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
        return n;
    }
    static std::string Text(const std::vector<std::string>& list) {
        std::string t;
        for (const auto& r : list) t += r + " ";
        return t;
    }

    fs::path dataDir_;
};

// From the lobby's outdoor button and the content list into the weekly dungeon; today's first
// stage is fought and cleared, and the dungeon selects the next one.
TEST_F(DungeonRoadTest, TheWeeklyDungeonsNextStageIsClearedAndTheDungeonShowsIt) {
    const RoadRun run = Run("weekly-road", 280);
    auto has = [&](const std::string& text) { return run.output.find(text) != std::string::npos; };
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(has("script weekly-road: lobby: outdoor (Btn_OutDoor/UnLock)")) << run.output;
    EXPECT_TRUE(has("script weekly-road: contents: weekly dungeon (UIOutside/")) << run.output;
    EXPECT_TRUE(has("script weekly-road: weekly dungeon: start (UIWeeklydungeon/btn_BattleStart)")) << run.output;
    EXPECT_TRUE(has("script weekly-road: formation: start (UIFormation/Btn_Start)")) << run.output;
    EXPECT_TRUE(has("battle start: mode 9, stage AI 1010001")) << run.output;
    EXPECT_TRUE(has("battle end report SendWeeklyBattleEnd (won")) << run.output;
    EXPECT_TRUE(has("battle result: win")) << run.output;
    EXPECT_TRUE(has("script weekly-road: back in the weekly dungeon after the battle")) << run.output;
    EXPECT_TRUE(has("weekly dungeon: day 1 cleared 101:0; selected stage 102")) << run.output;
    // The record on entry, the accepted start, the preview, one end report, the record again.
    EXPECT_EQ(Text(run.reports), "weeklyInfo weeklyStart preview weeklyEnd weeklyInfo ");
    EXPECT_EQ(Count(run.road, "weeklyBattle:end"), 1u);
}

// The symbol tower's second tower: its next floor is fought and the tower shows it cleared.
TEST_F(DungeonRoadTest, TheSymbolTowersNextFloorIsClearedAndTheTowerShowsIt) {
    const RoadRun run = Run("symbol-road", 280);
    auto has = [&](const std::string& text) { return run.output.find(text) != std::string::npos; };
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(has("script symbol-road: symbol tower: tower (UISymbolTowerEnter/Symbol_1)")) << run.output;
    EXPECT_TRUE(has("script symbol-road: symbol tower: battle (UISymbolTower/btnOK)")) << run.output;
    EXPECT_TRUE(has("battle start: mode 23, stage AI 1010002")) << run.output;
    EXPECT_TRUE(has("battle end report SendSymbolDungeonEnd (won")) << run.output;
    EXPECT_TRUE(has("battle result: win")) << run.output;
    EXPECT_TRUE(has("script symbol-road: back in the symbol tower after the battle")) << run.output;
    EXPECT_TRUE(has("symbol tower 1: last cleared floor 2")) << run.output;
    EXPECT_EQ(Text(run.reports), "symbolStart preview symbolEnd ");
    EXPECT_EQ(Count(run.road, "symbolDungeon:end"), 1u);
}

// A refused start: its message shows, the formation stays and its start button sends the start
// again; no battle begins (the road's goal is never reached).
TEST_F(DungeonRoadTest, ARefusedStartShowsItsMessageAndTheStartCanBePressedAgain) {
    struct Case {
        const char* script;
        const char* env;
        const char* event;
    };
    const Case cases[] = {
        {"weekly-road", "TOV_WEEKLY_START_REFUSE", "weeklyBattle:start"},
        {"symbol-road", "TOV_SYMBOL_START_REFUSE", "symbolDungeon:start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ServerEnv refuse(c.env, "1303");
        const RoadRun run = Run(c.script, 45);
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_EQ(Count(run.output, "script " + std::string(c.script) + ": formation: start (UIFormation/Btn_Start)"), 2u)
            << run.output;
        EXPECT_EQ(Count(run.output, ": notice: ok (UICommonPopup/oneConfirm/btn_Ok) \"[2e2825]1303[-]\""), 2u)
            << run.output;
        EXPECT_EQ(Count(run.road, c.event), 2u) << Text(run.road);
        EXPECT_EQ(Count(run.reports, "refused"), 2u) << Text(run.reports);
        EXPECT_EQ(run.output.find("battle start:"), std::string::npos) << run.output;
    }
}

}  // namespace

}  // namespace dungeon_roads_peer_test
