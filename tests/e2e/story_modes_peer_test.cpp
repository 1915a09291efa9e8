// The story modes' battle roads end to end, strict: the client executable, headless, against the
// local servers, driven by its built-in road scripts from the lobby through the mode's screen, the
// formation, the battle on auto, the end report and the result screen to where the mode returns.
// A logged error fails the run.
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

namespace story_modes_peer_test {

namespace {

namespace fs = std::filesystem;

struct StoryRun {
    std::optional<int> exitCode;
    std::string output;
    std::vector<std::string> road;     // socket events the servers saw, in order
    std::vector<std::string> reports;  // the story modules' reports ("hardInfo", "refused", ...)
};

struct StoryServerEnv {
    StoryServerEnv(const char* name, const char* value) : name_(name) { ::setenv(name, value, 1); }
    ~StoryServerEnv() { ::unsetenv(name_); }
    const char* name_;
};

class StoryModesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = fs::temp_directory_path() /
                   ("tov-story-modes-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
    }
    void TearDown() override { fs::remove_all(dataDir_); }

    StoryRun Run(const std::string& script, int seconds) {
        StoryRun run;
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
                                               std::to_string(seconds), "--data-dir", dataDir_.string(), "--debug-log",
                                               "--strict"});
        if (!client.started()) {
            ADD_FAILURE() << "the client did not start";
            return run;
        }
        run.exitCode = client.Wait(std::chrono::milliseconds(seconds * 1000 + 30000));
        run.output = client.Output();
        for (const auto& e : servers.Events()) {
            if (e.ev == "event") run.road.push_back(e.Text("name"));
            static const char* kReports[] = {"hardInfo", "hardEnd", "refused", "preview", "battleEnd"};
            if (std::find(std::begin(kReports), std::end(kReports), e.ev) != std::end(kReports))
                run.reports.push_back(e.ev);
        }
        return run;
    }

    static size_t Count(const std::vector<std::string>& list, const std::string& item) {
        return static_cast<size_t>(std::count(list.begin(), list.end(), item));
    }
    static std::string Text(const std::vector<std::string>& list) {
        std::string t;
        for (const auto& r : list) t += r + " ";
        return t;
    }

    fs::path dataDir_;
};

// Hard mode from the lobby's map button: its record, the frontier stage's formation and battle,
// one hard end report (not the normal story's), the lobby, and the map button again opens hard
// mode with the stage cleared.
TEST_F(StoryModesTest, TheHardFrontierStageIsClearedAndHardModeShowsIt) {
    const StoryRun run = Run("hard-road", 280);
    auto has = [&](const std::string& text) { return run.output.find(text) != std::string::npos; };
    ASSERT_TRUE(run.exitCode.has_value()) << run.output;
    EXPECT_EQ(*run.exitCode, 0) << run.output;  // --strict: no error logged on the way
    EXPECT_TRUE(has("script hard-road: world map: hard mode (UIWorldMap/obj_HardModeToggles/toggle_Hard)")) << run.output;
    EXPECT_TRUE(has("script hard-road: hard stage 2010001")) << run.output;
    EXPECT_TRUE(has("script hard-road: formation: start (UIFormation/Btn_Start_Ticket)")) << run.output;
    EXPECT_TRUE(has("battle start: mode 3, stage AI 2010001")) << run.output;
    EXPECT_TRUE(has("battle end report SendHardBattleEnd (won")) << run.output;
    EXPECT_TRUE(has("battle result: win")) << run.output;
    EXPECT_TRUE(has("script hard-road: back in the world map's hard mode after the battle")) << run.output;
    EXPECT_TRUE(has("hard mode: chapter 1, stage 2010001 cleared, ")) << run.output;
    EXPECT_TRUE(has("frontier 2010002")) << run.output;
    // The record on entry, the preview, one hard end report, the record again from the lobby.
    EXPECT_EQ(Text(run.reports), "hardInfo preview hardEnd hardInfo ");
    EXPECT_EQ(Count(run.road, "hard:battleEnd"), 1u);
    EXPECT_EQ(Count(run.road, "game:battleEnd"), 0u);
}

}  // namespace

}  // namespace story_modes_peer_test
