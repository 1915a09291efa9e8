// The player's day on the local servers' second world (`--world-content other`: other ids, names,
// counts, three normal shop tabs, summon tickets held, other events, mails and missions), with a
// picture of every screen: the layout check finds nothing on any of them, and no screen asked for
// a text, a conversation or an asset that world's content lacks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace other_world_day_pictures_peer_test {

namespace {

namespace fs = std::filesystem;

TEST(OtherWorldDayPicturesTest, EveryScreenOfTheDayOnTheOtherWorldCanBeRead) {
    const fs::path shots = fs::temp_directory_path() / ("tov-other-day-shots-" + std::to_string(::getpid()));
    fs::remove_all(shots);
    RoadRun run("players-day", 1500, {"--screenshot", shots.string()}, RoadServers::Args({"--world-content", "other"}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script players-day: all 9 roads played to their goals")) << run.out;
    std::ifstream in(shots / "layout-check.txt");
    std::stringstream report;
    report << in.rdbuf();
    size_t screens = 0;
    EXPECT_EQ(UnlistedFindings(report.str(), &screens), "");
    EXPECT_GT(screens, 300u) << report.str().substr(0, 2000);
    for (const char* gap : {"missing text", "no conversation template", "ResourceLoader rData == null"})
        EXPECT_EQ(run.Count(gap), 0u) << gap << "\n" << run.ErrorLines();
    fs::remove_all(shots);
}

}  // namespace

}  // namespace other_world_day_pictures_peer_test
