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

#include "support/RoadRun.h"

namespace story_road_peer_test {

namespace {

TEST(StoryRoadTest, AReplayPlaysItsSceneAndAMissingTemplateLeavesThePlayerOnTheMap) {
    RoadRun run("story-road", 200);
    ASSERT_TRUE(run.servers && run.servers->started());
    const auto code = run.exitCode;
    const std::string& out = run.out;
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
