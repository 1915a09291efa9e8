// The story replay end to end: the client executable, headless, against the local servers, driven
// by its built-in story-road script: lobby, world map, the cleared stage's story replay, its start
// scene tapped through to its end, the queued end scene without a template (logged, the player
// stays on the story map), and back to the lobby.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "support/ClientProcess.h"
#include "support/NodePeer.h"

namespace story_road_peer_test {

namespace {

namespace fs = std::filesystem;

TEST(StoryRoadTest, AReplayPlaysItsSceneAndAMissingTemplateLeavesThePlayerOnTheMap) {
    const fs::path data = fs::temp_directory_path() / ("tov-story-road-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    constexpr int kSeconds = 200;
    NodePeer::Options options;
    options.script = "local_servers.js";
    options.args = {"--max-seconds", std::to_string(kSeconds + 60)};
    NodePeer servers(TOV_PEERS_DIR, options);
    ASSERT_TRUE(servers.started()) << servers.failure();
    std::string meta;
    for (const auto& e : servers.Events())
        if (e.ev == "listening") meta = e.Text("meta");
    ClientProcess client(TOV_CLIENT_PATH, {"--headless", "--local-servers", meta, "--script", "story-road", "--seconds",
                                           std::to_string(kSeconds), "--data-dir", data.string(), "--debug-log"});
    ASSERT_TRUE(client.started());
    const auto code = client.Wait(std::chrono::milliseconds(kSeconds * 1000 + 30000));
    const std::string out = client.Output();
    fs::remove_all(data);
    ASSERT_EQ(code, 0) << out;
    auto has = [&](const std::string& text) { return out.find(text) != std::string::npos; };
    auto at = [&](const std::string& text) { return out.find(text); };
    EXPECT_TRUE(has("script story-road: story map: play (UIWorldMap_Story/btn_ShowStory)")) << out;
    EXPECT_TRUE(has("Shell 2Scene_1010001_Start")) << out;
    EXPECT_TRUE(has("script story-road: story: tap (UICutScene/UIStory/DialogueBox/Btn_Dialogue)")) << out;
    // The start scene runs to its last line, then hands over to the queued end scene.
    EXPECT_LT(at("Conversation name : Line_02"), at("[Finish_Conversation] Action : NextConversation")) << out;
    EXPECT_TRUE(has("no conversation template for \"Scene_1010001_End\"; its end action runs")) << out;
    EXPECT_LT(at("no conversation template"), at("[Finish_Conversation] Action : EndConversation")) << out;
    EXPECT_TRUE(has("script story-road: story map: exit (UIWorldMap_Story/btn_Exit)")) << out;
    EXPECT_TRUE(has("script story-road: back in the lobby after the story replay")) << out;
    EXPECT_TRUE(has("run summary: ") && has(", 0 errors,")) << out;
}

}  // namespace

}  // namespace story_road_peer_test
