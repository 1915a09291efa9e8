// The daily dungeon's battle road end to end: the client executable, headless, against the local
// servers, driven by its built-in daily-road script: the start-up road, the daily dungeon opened
// from the lobby, its current stage's battle through the formation on the local rules with the
// player's side on auto, the daily end report, the result screen's exit, and back in the daily
// dungeon with the stage cleared; then the next stage, which holds a box, fought the same way and
// its box's card taken. In the formation the run's wounded unit is revived for gems first; played
// again on the same world nothing is left to revive.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/RoadRun.h"

namespace daily_road_peer_test {

namespace {

TEST(DailyRoadTest, TheCurrentStageIsFoughtAndTheResultLeadsBackToTheDailyDungeon) {
    namespace fs = std::filesystem;
    const fs::path world = fs::temp_directory_path() / ("tov-daily-world-" + std::to_string(::getpid()) + ".sqlite");
    fs::remove(world);
    RoadRun run("daily-road", 280, {}, RoadServers::Args({"--world", world.string()}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Reached as a player does: the outdoor button, then the content list's daily dungeon row.
    EXPECT_LT(run.At("script daily-road: lobby: outdoor (Btn_OutDoor/UnLock)"),
              run.At("script daily-road: contents: daily dungeon (UIOutside/sv/Row_DailyDungeon/obj_Active/btn_Enter)"))
        << run.out;
    EXPECT_TRUE(run.Has("script daily-road: contents: daily dungeon (UIOutside/sv/Row_DailyDungeon/obj_Active/btn_Enter)")) << run.out;
    // The revival lists the run's one wounded unit; its confirm pays the gems and the reply
    // closes it before the start.
    EXPECT_TRUE(run.Has("script daily-road: formation: revival (UIFormation/btn_Resurrection)")) << run.out;
    EXPECT_TRUE(run.Has("daily dungeon: the revival lists 1 wounded unit(s)")) << run.out;
    EXPECT_TRUE(run.Has("script daily-road: revival: revive (UIRevivalPopup/btn_Confirm)")) << run.out;
    EXPECT_LT(run.At("revival: revive"), run.At("script daily-road: formation: start")) << run.out;
    EXPECT_TRUE(run.Has("script daily-road: daily dungeon: start (UIDailyDungeon/btn_BattleStart)"))
        << run.out;
    EXPECT_TRUE(run.Has("script daily-road: formation: start")) << run.out;
    EXPECT_TRUE(run.Has("battle turn 1:")) << run.out;
    // Sent to the background mid-battle, it paused there until the continue, and auto went on.
    EXPECT_TRUE(run.Has("script daily-road: battle: to the background and back")) << run.out;
    EXPECT_TRUE(run.Has("script daily-road: battle: continue (UIBattlePause/Btn_Continue)")) << run.out;
    // Both sides play with the stage team's AI set.
    EXPECT_FALSE(run.Has("[SetAiId]")) << run.out;
    EXPECT_FALSE(run.Has("AiSetDatas is null")) << run.out;
    EXPECT_TRUE(run.Has("battle end report SendDailyBattleEnd (won, auto on)")) << run.out;
    EXPECT_TRUE(run.Has("battle result: win")) << run.out;
    EXPECT_TRUE(run.Has("script daily-road: result: exit (UIBattleResult/")) << run.out;
    EXPECT_TRUE(run.Has("script daily-road: back in the daily dungeon after the battle")) << run.out;
    // The stage now current holds a box: it is fought too, and once won its box shows its cards
    // by itself. A bonus card's units are looked at, the box closed and opened again by its
    // stage's marker, the bonus card chosen by a touch on its face and taken.
    for (const char* step : {"daily dungeon: stage 2 holds a closed box: it is fought too",
                             "daily dungeon: the box shows [1] \"Attack Up\" (bonus): \"The run's units attack 10% harder.\", "
                             "its units [2] \"Treasure\" (item): \"An item taken home from the run.\"",
                             "script daily-road: box: a card's units (UIDailyDungeonRewardPopup/Reward_1/uInfoButton)",
                             "daily dungeon: the card's units: \"Attack Up\", 3/3 of the units, 3 card(s) shown",
                             "script daily-road: box: close (UIDailyDungeonRewardPopup/btn_Close)",
                             "script daily-road: daily dungeon: the box's marker (UIDailyDungeon/Chain/Stage_2/com_DungeonReward/btn_Receive)",
                             "script daily-road: box: choose a card (UIDailyDungeonRewardPopup/Reward_1/button)",
                             "script daily-road: box: take the card (UIDailyDungeonRewardPopup/btn_GetReward)",
                             "daily dungeon: the box's card 1 taken; the dungeon shows \"The run's units attack 10% harder.\", its marker opened"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    EXPECT_LT(run.At("box: close"), run.At("daily dungeon: the box's marker")) << run.out;
    EXPECT_LT(run.At("box: choose a card"), run.At("box: take the card")) << run.out;
    // The first two stages are done, the box taken, and the third is the current one.
    EXPECT_TRUE(run.Has("daily dungeon: current stage index 2, stages 1:2 2:2 3:0")) << run.out;
    // The run is asked for on entry and again on the way back from each battle; the box's card
    // taken once, as the first of its group.
    EXPECT_EQ(run.Reports({"dailyInfo", "dailyEnd", "dailyRevival", "dailyBox", "refused"}),
              (std::vector<std::string>{"dailyInfo", "dailyRevival", "dailyEnd", "dailyInfo", "dailyEnd", "dailyInfo", "dailyBox"}));
    EXPECT_EQ(RoadRun::Count(run.Road(), "dailyBattle:battleEndRe"), 2u);

    // The next visit: every unit whole, the revival button only says so, nothing is sent.
    ASSERT_TRUE(run.RestartServers());
    run.Again("daily-road", 280);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script daily-road: formation: revival (UIFormation/btn_Resurrection)")) << run.out;
    EXPECT_FALSE(run.Has("revival: revive")) << run.out;
    EXPECT_EQ(RoadRun::Count(run.Road(), "dailyBattle:resurrectionRe"), 0u);
    EXPECT_TRUE(run.Has("script daily-road: back in the daily dungeon after the battle")) << run.out;
    EXPECT_TRUE(run.Has("daily dungeon: the box's card 1 taken")) << run.out;
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(world.string() + end);
}

// On the third world a new account holds 20 gems, fewer than the revival asks: its confirm offers
// the shop, which the player declines; the revival is closed and the battle fought unrevived.
TEST(DailyRoadTest, TooFewGemsToReviveLeaveTheUnitsAsTheyAreAndTheStageIsFought) {
    RoadRun run("daily-road", 280, {}, RoadServers::Args({"--world-content", "third"}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    for (const char* step : {"script daily-road: revival: revive (UIRevivalPopup/btn_Confirm)",
                             "daily dungeon: the revival asks ",
                             "script daily-road: revival: too few gems, no shop (UIStoreGoPopup/btn_No)",
                             "script daily-road: revival: close (UIRevivalPopup/btn_Exit)",
                             "script daily-road: formation: start", "battle result: win",
                             "daily dungeon: the box's card 1 taken",
                             "script daily-road: back in the daily dungeon after the battle"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    EXPECT_LT(run.At("revival: close"), run.At("script daily-road: formation: start")) << run.out;
    EXPECT_FALSE(run.Has(": stuck for ")) << run.out;
    EXPECT_EQ(RoadRun::Count(run.Road(), "dailyBattle:resurrectionRe"), 0u);
}

}  // namespace

}  // namespace daily_road_peer_test
