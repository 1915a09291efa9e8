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

#include "support/RoadRun.h"

namespace mail_road_peer_test {

namespace {

TEST(MailRoadTest, TheMailBoxGivesTheAdMailOneMailAndTheRestOfTheTabAndLeadsBackToTheLobby) {
    RoadRun run("mail-road", 200);
    ASSERT_TRUE(run.servers && run.servers->started());
    const auto exitCode = run.exitCode;
    const std::string& out = run.out;
    auto has = [&](const std::string& text) { return out.find(text) != std::string::npos; };
    ASSERT_EQ(exitCode, 0) << out;
    for (const char* step : {"script mail-road: lobby: mail box", "script mail-road: mail box: watch the video",
                             "script mail-road: mail box: receive (", "script mail-road: mail box: close the rewards",
                             "script mail-road: mail box: receive all",
                             "script mail-road: mail box: close", "script mail-road: back in the lobby after the mail box"})
        EXPECT_TRUE(has(step)) << step << "\n" << out;
    // 20 gems from the ad, 50 from mail 502, 1000 gold from mail 501.
    EXPECT_TRUE(has("gold 126000 (was 125000), gems 420 (was 350)")) << out;
    EXPECT_TRUE(has("run summary: ")) << out;
    EXPECT_TRUE(has(" 0 errors")) << out;
    // With the tab taken the grey receive-all says so, and the read mails are deleted.
    EXPECT_TRUE(has("script mail-road: the grey receive-all says \"Nothing to receive.\"")) << out;
    EXPECT_TRUE(has("script mail-road: deleting the read mails leaves 3 of 6 row(s)")) << out;

    std::vector<std::string> road;
    int refused = 0;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "mail") road.push_back(e.Text("what"));
        if (e.ev == "refused") ++refused;
    }
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(road, (std::vector<std::string>{"getAd", "get", "gets", "deleteAll"}));
}

}  // namespace

}  // namespace mail_road_peer_test
