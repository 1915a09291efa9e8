// The tutorial end to end: the client executable, headless, against the local servers with a new
// account (TOV_TUTORIAL_NEW_ACCOUNT=1): the lobby's arrival starts the stage tutorial that is due,
// which the player reads through (tutorial-road) or skips with its notice (tutorial-skip-road) to
// its save on the game server, and the player is back in the lobby with the tutorial done.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/RoadRun.h"

namespace tutorial_road_peer_test {

namespace {

class NewAccount {
public:
    NewAccount() { setenv("TOV_TUTORIAL_NEW_ACCOUNT", "1", 1); }
    ~NewAccount() { unsetenv("TOV_TUTORIAL_NEW_ACCOUNT"); }
};

TEST(TutorialRoadTest, ANewAccountPlaysItsLobbyTutorialToItsSave) {
    NewAccount fresh;
    RoadRun run("tutorial-road", 200);
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("[Tutorial] start Tutorial_14")) << run.out;
    EXPECT_TRUE(run.Has("[Tutorial] pointer 0 on target 220")) << "the hand found the formation button: " << run.out;
    EXPECT_TRUE(run.Has("script tutorial-road: tutorial: guide (UITutorial/UICutScene_Ingame/BtnNext)")) << run.out;
    EXPECT_TRUE(run.Has("script tutorial-road: tutorial: info popup (UITutorialInfo_PopUp/obj_BtnConfirm)")) << run.out;
    EXPECT_TRUE(run.Has("game:savetuto")) << run.out;
    EXPECT_TRUE(run.Has("script tutorial-road: the tutorial played to its save, back in the lobby")) << run.out;
    EXPECT_TRUE(run.Has("last tutorial 14")) << run.out;
    EXPECT_TRUE(run.Has("run summary: ") && run.Has(", 0 errors,")) << run.out;
}

TEST(TutorialRoadTest, TheSkipNoticeSkipsToTheSaveAndTheLobby) {
    NewAccount fresh;
    RoadRun run("tutorial-skip-road", 200);
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script tutorial-skip-road: tutorial: skip (UITutorial/UITutorialSkipButton)")) << run.out;
    EXPECT_TRUE(run.Has("script tutorial-skip-road: tutorial: skip notice (UISkipNoticePopup/Btn_Confirm)")) << run.out;
    EXPECT_FALSE(run.Has("tutorial: info popup (")) << run.out;
    EXPECT_TRUE(run.Has("script tutorial-skip-road: the tutorial skipped to its save, back in the lobby")) << run.out;
    EXPECT_TRUE(run.Has("run summary: ") && run.Has(", 0 errors,")) << run.out;
}

}  // namespace

}  // namespace tutorial_road_peer_test
