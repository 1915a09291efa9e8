// Every screen of the roads, as drawn, can be read: the client walks the battle road, the daily
// dungeon's road and the start-up road under each failure answer (its popup on screen) against
// the local servers with --screenshot, and the layout check over each picture (layout-check.txt
// beside them) finds no texts over each other, nothing outside the screen, no text keys and no
// asset names, nor any of the check's other findings but those tests/day/known_findings.txt lists.
// A contact sheet of the pictures is left in the folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ClientProcess.h"
#include "support/KnownFindings.h"
#include "support/NodePeer.h"

namespace layout_check_peer_test {

namespace {

namespace fs = std::filesystem;

struct Road {
    std::string name;
    std::string script;
    std::vector<std::string> serverSwitches;
    double seconds;
};

class LayoutCheckRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = fs::temp_directory_path() / ("tov-layout-" + std::to_string(::getpid()));
        fs::remove_all(base_);
        fs::create_directories(base_);
    }
    void TearDown() override { fs::remove_all(base_); }

    // The report of one road's screenshots; empty (with a failure) when the road did not run.
    std::string Walk(const Road& road, fs::path* shots) {
        const fs::path data = base_ / ("data-" + std::to_string(runs_));
        *shots = base_ / ("shots-" + std::to_string(runs_++));
        fs::create_directories(data);
        NodePeer::Options options;
        options.script = "local_servers.js";
        options.args = road.serverSwitches;
        options.args.insert(options.args.end(),
                            {"--account", "road", "--max-seconds", std::to_string(static_cast<int>(road.seconds) + 60)});
        NodePeer servers(TOV_PEERS_DIR, options);
        if (!servers.started()) {
            ADD_FAILURE() << servers.failure();
            return {};
        }
        std::string meta;
        for (const auto& e : servers.Events())
            if (e.ev == "listening") meta = e.Text("meta");
        ClientProcess client(TOV_CLIENT_PATH,
                             {"--headless", "--local-servers", meta, "--script", road.script, "--seconds",
                              std::to_string(road.seconds), "--data-dir", data.string(), "--screenshot", shots->string()});
        if (!client.started()) {
            ADD_FAILURE() << "the client did not start";
            return {};
        }
        const auto exit = client.Wait(std::chrono::milliseconds(static_cast<int64_t>(road.seconds * 1000) + 30000));
        EXPECT_EQ(exit, 0) << client.Output();
        std::ifstream in(*shots / "layout-check.txt");
        std::stringstream report;
        report << in.rdbuf();
        return report.str();
    }

    // The findings of a report: its indented lines.
    static std::string Findings(const std::string& report) {
        std::string out;
        std::istringstream lines(report);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("  ", 0) == 0) out += line + "\n";
        return out;
    }

    void CheckRoads(const std::vector<Road>& roads) {
        for (const Road& road : roads) {
            SCOPED_TRACE(road.name);
            fs::path shots;
            const std::string report = Walk(road, &shots);
            ASSERT_NE(report.find("total: "), std::string::npos) << report;
            // Every finding is a fault, but those of screens other changes are still mending.
            EXPECT_EQ(UnlistedFindings(report), "") << Findings(report);
            // Every picture has its line, and the sheet of them all is there.
            size_t pictures = 0;
            for (const auto& f : fs::directory_iterator(shots))
                pictures += f.path().extension() == ".png" && f.path().filename() != "contact-sheet.png" ? 1 : 0;
            EXPECT_GT(pictures, 10u);
            EXPECT_NE(report.find(": ok"), std::string::npos);
            EXPECT_TRUE(fs::is_regular_file(shots / "contact-sheet.png"));
            std::cout << "[ layout   ] " << road.name << ":\n" << report;
        }
    }

    fs::path base_;
    int runs_ = 0;
};

TEST_F(LayoutCheckRoadTest, TheBattleRoadAndTheDailyDungeonRoadCanBeRead) {
    CheckRoads({{"battle road", "battle-road", {}, 280}, {"daily dungeon road", "daily-road", {}, 280}});
}

TEST_F(LayoutCheckRoadTest, TheStartUpRoadCanBeReadUnderEachFailureAnswer) {
    CheckRoads({
        {"sanction", "guest-login", {"--login-refuse", "1014", "--login-refuse-times", "1"}, 60},
        {"auth refused", "guest-login", {"--auth-refuse", "9101", "--auth-refuse-times", "1"}, 60},
        {"maintenance", "guest-login", {"--worldlist-status", "-1", "--worldlist-status-times", "1"}, 60},
        {"update required", "guest-login", {"--worldlist-status", "2", "--worldlist-status-times", "1"}, 60},
        {"corrupt bundle, then a refused battle resume",
         "guest-login",
         {"--bad-bundle", "ui", "--bad-bundle-mode", "corrupt", "--dual-running", "--dual-continue-refuse", "2101"},
         60},
        {"truncated bundle", "guest-login", {"--bad-bundle", "login", "--bad-bundle-mode", "truncate"}, 60},
        {"bundle of the wrong size", "guest-login", {"--bad-bundle", "popup", "--bad-bundle-mode", "size"}, 60},
    });
}

}  // namespace

}  // namespace layout_check_peer_test
