// The story modes' battle roads end to end, strict: the client executable, headless, against the
// local servers, driven by its built-in road scripts from the lobby through the mode's screen, the
// formation, the battle on auto, the end report and the result screen to where the mode returns.
// A logged error fails the run.
#include <gtest/gtest.h>

#include <string>

#include "support/RoadRun.h"

namespace story_modes_peer_test {

namespace {

// Hard mode from the lobby's map button: its record, the frontier stage's formation and battle,
// one hard end report (not the normal story's), the lobby, and the map button again opens hard
// mode with the stage cleared.
TEST(StoryModesTest, TheHardFrontierStageIsClearedAndHardModeShowsIt) {
    RoadRun run("hard-road", 280, {"--strict"}, RoadServers::UpFor(660));
    ASSERT_TRUE(run.exitCode.has_value()) << run.out;
    EXPECT_EQ(*run.exitCode, 0) << run.out;  // --strict: no error logged on the way
    EXPECT_TRUE(
        run.Has("script hard-road: world map: hard mode (UIWorldMap/obj_HardModeToggles/toggle_Hard)"))
        << run.out;
    EXPECT_TRUE(run.Has("script hard-road: hard stage 2010001")) << run.out;
    EXPECT_TRUE(run.Has("script hard-road: formation: start (UIFormation/Btn_Start_Ticket)")) << run.out;
    EXPECT_TRUE(run.Has("battle start: mode 3, stage AI 2010001")) << run.out;
    EXPECT_TRUE(run.Has("battle end report SendHardBattleEnd (won")) << run.out;
    EXPECT_TRUE(run.Has("battle result: win")) << run.out;
    EXPECT_TRUE(run.Has("script hard-road: back in the world map's hard mode after the battle")) << run.out;
    EXPECT_TRUE(run.Has("hard mode: chapter 1, stage 2010001 cleared, ")) << run.out;
    EXPECT_TRUE(run.Has("frontier 2010002")) << run.out;
    // The record on entry, the preview, one hard end report, the record again from the lobby.
    const auto reports = run.Reports({"hardInfo", "hardEnd", "refused", "preview", "battleEnd"});
    EXPECT_EQ(RoadRun::Text(reports), "hardInfo preview hardEnd hardInfo ");
    EXPECT_EQ(RoadRun::Count(run.Road(), "hard:battleEnd"), 1u);
    EXPECT_EQ(RoadRun::Count(run.Road(), "game:battleEnd"), 0u);

    // The next hard stage opens on a conversation over the board, its lines read and tapped
    // through before the battle goes on to its end.
    run.Again("hard-road", 280);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script hard-road: hard stage 2010002")) << run.out;
    EXPECT_TRUE(run.Has("hard-road: conversation \"The slimes are gathering. Stay close and strike together!\""))
        << run.out;
    EXPECT_TRUE(run.Has("script hard-road: battle: conversation next (UICutScene_Storymode/BtnNext)")) << run.out;
    EXPECT_LT(run.At("hard-road: conversation"), run.At("battle result: win")) << run.out;
    EXPECT_TRUE(run.Has("hard mode: chapter 1, stage 2010002 cleared, ")) << run.out;
}

// A player whose hard stars reach the chapter's first star reward claims it back in hard mode
// after the next stage's battle: its reward popup closed, the record names it received.
TEST(StoryModesTest, AHardStarRewardTheStarsReachIsClaimedInHardMode) {
    RoadRun run("hard-road", 280, {"--strict"}, RoadServers::Args({"--account", "hard-stars"}));
    ASSERT_TRUE(run.exitCode.has_value()) << run.out;
    EXPECT_EQ(*run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script hard-road: hard stage 2010002")) << run.out;
    EXPECT_TRUE(run.Has("script hard-road: hard mode: star reward (UIWorldMap/HardModeReward/RewardItem_0/obj_Notice)"))
        << run.out;
    EXPECT_TRUE(run.Has("script hard-road: star reward: rewards (UIStoreResultPopup/btn_Close)")) << run.out;
    EXPECT_TRUE(run.Has("stars 3, star rewards received [1], 1 claimed now")) << run.out;
    const auto reports = run.Reports({"hardEnd", "hardStarReward", "refused"});
    EXPECT_EQ(RoadRun::Text(reports), "hardEnd hardStarReward ");
    EXPECT_EQ(RoadRun::Count(run.Road(), "hard:progressStarReward"), 1u);
}

}  // namespace

}  // namespace story_modes_peer_test
