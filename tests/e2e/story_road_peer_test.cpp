// The story replay end to end: the client executable, headless, against the local servers, driven
// by its built-in story-road script: lobby, world map, the cleared stage's story replay (its list
// moved to its last stage and back), its start
// scene tapped through its chapters, the stage's end scene played after it, the player left on the
// story map, and back to the lobby. (A scene without a template is the story flow's own test.)
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "support/RoadRun.h"

namespace story_road_peer_test {

namespace {

TEST(StoryRoadTest, AReplayPlaysItsScenesAndLeavesThePlayerOnTheMap) {
    RoadRun run("story-road", 200);
    ASSERT_TRUE(run.servers && run.servers->started());
    const auto code = run.exitCode;
    const std::string& out = run.out;
    ASSERT_EQ(code, 0) << out;
    auto has = [&](const std::string& text) { return out.find(text) != std::string::npos; };
    auto at = [&](const std::string& text) { return out.find(text); };
    EXPECT_TRUE(has("script story-road: lobby: the adventure book (StoryBooks/storyMode)")) << out;
    ASSERT_TRUE(has("script story-road: lobby: the adventure book's opening burst")) << out;
    EXPECT_LT(at("script story-road: lobby: the adventure book (StoryBooks/storyMode)"),
              at("script story-road: lobby: the adventure book's opening burst"))
        << out;
    EXPECT_LT(at("script story-road: story map: last stage (UIWorldMap_Story/btn_ChapterRight)"),
              at("script story-road: story map: first stage (UIWorldMap_Story/btn_ChapterLeft)"))
        << out;
    EXPECT_LT(at("script story-road: story map: first stage (UIWorldMap_Story/btn_ChapterLeft)"),
              at("script story-road: story map: play (UIWorldMap_Story/btn_ShowStory)"))
        << out;
    EXPECT_TRUE(has("Shell 2Scene_1010001_Start")) << out;
    EXPECT_TRUE(has("script story-road: story: tap (UICutScene/UIStory/DialogueBox/Btn_Dialogue)")) << out;
    // The log opens once over a read line and closes before the next tap.
    EXPECT_TRUE(has("script story-road: story: log (UICutScene/UIStory/TopButtons/Btn_Log)")) << out;
    EXPECT_TRUE(has("script story-road: story: log: close (UICutScene/UIStory/UIStoryLog/Btn_LogExit)")) << out;
    EXPECT_LT(at("script story-road: story: log (UICutScene/UIStory/TopButtons/Btn_Log)"),
              at("script story-road: story: log: close (UICutScene/UIStory/UIStoryLog/Btn_LogExit)"))
        << out;
    // The start scene runs to its last line, then hands over to its next chapters and the queued
    // end scene, which ends the story.
    EXPECT_LT(at("Conversation name : Line_02"), at("[Finish_Conversation] Action : NextConversation")) << out;
    EXPECT_LT(at("[Finish_Conversation] Action : NextConversation"), at("[Finish_Conversation] Action : EndConversation"))
        << out;
    EXPECT_FALSE(has("no conversation template")) << out;
    EXPECT_TRUE(has("script story-road: story: the scenes have ended")) << out;
    EXPECT_TRUE(has("script story-road: story map: exit (UIWorldMap_Story/btn_Exit)")) << out;
    EXPECT_TRUE(has("script story-road: back in the lobby after the story replay")) << out;
    EXPECT_TRUE(has("run summary: ") && has(", 0 errors,")) << out;
}

}  // namespace

}  // namespace story_road_peer_test
