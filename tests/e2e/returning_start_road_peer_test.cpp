// A player who comes back: first-start played on a data folder and a kept world, then the
// servers started again on that world and returning-start played on the same folder. The device
// is met as it was left: no terms, no language, nothing downloaded again (every table and bundle
// is the device's copy or answered 304 by its tag), the remembered guest login, and the lobby
// with the account the first start left, no tutorial played again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/RoadRun.h"

namespace returning_start_road_peer_test {

TEST(ReturningStartRoad, AFinishedFirstStartComesBackWithoutDownloadsToTheAccountItLeft) {
    const std::filesystem::path world =
        std::filesystem::temp_directory_path() / ("tov-returning-world-" + std::to_string(::getpid()) + ".sqlite");
    std::filesystem::remove(world);
    RoadRun run("first-start", 600, {"--strict"}, RoadServers::Args({"--world", world.string()}));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const RoadFigures::Figures left = run.Account();
    ASSERT_FALSE(left.empty());

    ASSERT_TRUE(run.RestartServers());
    EXPECT_EQ(run.Account(), left) << "the restarted servers hold another account";
    run.Again("returning-start", 180, {"--strict"});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script returning-start: back in the lobby as the player left it")) << run.out;
    for (const char* firstOnly : {"terms:", "language:", "assets: download", "title: guest login"})
        EXPECT_FALSE(run.Has(std::string("script returning-start: ") + firstOnly)) << firstOnly << "\n" << run.out;
    // The title's account button before the touch to start: its panel offers the remembered
    // player its ways in, with an exit, and is left by it to the same title.
    EXPECT_TRUE(run.Has("script returning-start: title: account (UITitle/obj_BtnAccount)")) << run.out;
    EXPECT_TRUE(run.Has("script returning-start: the account panel offers ")) << run.out;
    EXPECT_TRUE(run.Has(", with its exit")) << run.out;
    EXPECT_TRUE(run.Has("script returning-start: the account panel is closed, the title waits for the touch to start again"))
        << run.out;
    // The support button then opens the device's mail to the support address, filled.
    EXPECT_TRUE(run.Has("script returning-start: the support button opens a mail to support@example.invalid, its subject and "
                        "body filled"))
        << run.out;

    // Nothing fetched again: a table or bundle request is answered 304.
    std::string downloads;
    int asked = 0;
    for (const auto& e : run.servers->Events()) {
        if (e.ev != "request" || e.Text("method") != "GET") continue;
        const std::string path = e.Text("path");
        if (path.rfind("/data/", 0) != 0 && path.rfind("/bundle/", 0) != 0) continue;
        ++asked;
        const int64_t status = e.json->GetFieldInt("status", 0);
        if (status != 304)
            downloads += path + " " + std::to_string(status) + (e.json->GetField("tagged") ? " (asked with a tag)" : " (no tag)") + "\n";
    }
    EXPECT_EQ(downloads, "") << "downloaded again; the catalogue's copy is "
                             << (std::filesystem::exists(run.DataDir() / "ResourceFile.catalogue") ? "kept" : "missing");
    EXPECT_GE(asked, 1) << "the asset catalogue is asked for by its tag";
    // No tutorial is played or saved again.
    const auto road = run.Road();
    EXPECT_EQ(RoadRun::Count(road, "game:savetuto"), 0u) << RoadRun::Text(road);
    EXPECT_EQ(run.Account(), left);
    std::filesystem::remove(world);
    std::filesystem::remove(world.string() + "-wal");
    std::filesystem::remove(world.string() + "-shm");
}

}  // namespace returning_start_road_peer_test
