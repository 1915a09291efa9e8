// The mail road end to end: the client executable, headless, against the local servers, driven
// by its built-in mail-road script: the start-up road, the lobby's mail button, an advertisement
// mail taken through the rewarded video, one mail received, the rest of the System tab received
// at once, and back in the lobby with the rewards applied.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ClientProcess.h"
#include "support/NodePeer.h"

namespace mail_road_peer_test {

namespace {

namespace fs = std::filesystem;

TEST(MailRoadTest, TheMailBoxGivesTheAdMailOneMailAndTheRestOfTheTabAndLeadsBackToTheLobby) {
    const fs::path dataDir = fs::temp_directory_path() / ("tov-mail-road-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    constexpr int kSeconds = 200;
    NodePeer::Options options;
    options.script = "local_servers.js";
    options.args = {"--max-seconds", std::to_string(kSeconds + 60)};
    NodePeer servers(TOV_PEERS_DIR, options);
    ASSERT_TRUE(servers.started()) << servers.failure();
    std::string meta;
    for (const auto& e : servers.Events())
        if (e.ev == "listening") meta = e.Text("meta");
    ClientProcess client(TOV_CLIENT_PATH, {"--headless", "--local-servers", meta, "--script", "mail-road", "--seconds",
                                           std::to_string(kSeconds), "--data-dir", dataDir.string(), "--debug-log"});
    ASSERT_TRUE(client.started());
    const auto exitCode = client.Wait(std::chrono::milliseconds(kSeconds * 1000 + 30000));
    const std::string out = client.Output();
    fs::remove_all(dataDir);
    auto has = [&](const std::string& text) { return out.find(text) != std::string::npos; };
    ASSERT_EQ(exitCode, 0) << out;
    for (const char* step : {"script mail-road: lobby: mail box", "script mail-road: mail box: watch the video",
                             "script mail-road: mail box: receive (", "script mail-road: mail box: receive all",
                             "script mail-road: mail box: close", "script mail-road: back in the lobby after the mail box"})
        EXPECT_TRUE(has(step)) << step << "\n" << out;
    // 20 gems from the ad, 50 from mail 502, 1000 gold from mail 501.
    EXPECT_TRUE(has("gold 126000 (was 125000), gems 420 (was 350)")) << out;
    EXPECT_TRUE(has("run summary: ")) << out;
    EXPECT_TRUE(has(" 0 errors")) << out;

    std::vector<std::string> road;
    int refused = 0;
    for (const auto& e : servers.Events()) {
        if (e.ev == "mail") road.push_back(e.Text("what"));
        if (e.ev == "refused") ++refused;
    }
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(road, (std::vector<std::string>{"getAd", "get", "gets"}));
}

}  // namespace

}  // namespace mail_road_peer_test
