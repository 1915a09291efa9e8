// The infinity tower road end to end: the client executable, headless, against the local
// servers, driven by its built-in tower-road script: the lobby's tower entry, the player's floor,
// its formation and start, the real-time battle played to its end request, the result screen,
// back in the lobby. The fault cases: the end request refused, its reply lost with the link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace tower_road_peer_test {

namespace {

// The result's statistics were opened by its own button, read on their first tab with each
// team's units, levels and figures (one MVP per team), then on each other tab, and closed before
// the result was left.
void ExpectStatisticsReadAndClosed(const RoadRun& run) {
    EXPECT_TRUE(run.Has("script tower-road: result: statistics (UIBattleResult/btn_BattleStatics)")) << run.out;
    EXPECT_TRUE(run.Has("script tower-road: statistics: read")) << run.out;
    const std::string shown = "tower-road: the battle statistics show tab Damage dealt; my team: ";
    ASSERT_TRUE(run.Has(shown)) << run.out;
    EXPECT_FALSE(run.Has("my team: none")) << run.out;
    EXPECT_FALSE(run.Has("enemy team: none")) << run.out;
    EXPECT_TRUE(run.Has(" Lv.")) << run.out;
    // The enemy's monsters are named from the monster table, not by their ids.
    EXPECT_FALSE(run.Has("enemy team: unit ")) << run.out;
    EXPECT_TRUE(run.Has(" MVP; enemy team: ") || run.Has(" MVP, ")) << run.out;
    // Its other three tabs tapped in turn, each read with its own caption, before the close.
    for (const char* tab : {"Damage taken", "Healing taken", "Skills used"})
        EXPECT_LT(run.At(std::string("tower-road: the statistics tab shows tab ") + tab + "; my team: "),
                  run.At("script tower-road: statistics: close ("))
            << tab << "\n" << run.out;
    EXPECT_TRUE(run.Has("script tower-road: statistics: tab (UIBattleResult/BattleStatics/toggle_Tab/tab_3)")) << run.out;
    EXPECT_LT(run.At("script tower-road: statistics: close (UIBattleResult/BattleStatics/btn_Exit)"),
              run.At("script tower-road: result: exit (UIBattleResult/"))
        << run.out;
}

// The tower module's reports and the drops.
const std::vector<std::string> kTowerReports = {"towerInfo", "towerEnd", "refused", "drop", "lastBattleEnd"};

// The account's tower deck holds a spell (tests/peers/fixtures/decks.json): it is looked at from
// the real-time formation before the start, and its large card shows the real-time cost, not the
// turn battles' one.
void ExpectTheDeckSpellLookedAt(const RoadRun& run) {
    const size_t look = run.At("script tower-road: formation: spell detail (UI/UIChild/UIFormation/Grid_SkillSlot/Slot_Skill_01/200501)");
    ASSERT_NE(look, std::string::npos) << run.out;
    EXPECT_LT(look, run.At("script tower-road: the spell detail of ")) << run.out;
    EXPECT_TRUE(run.Has(" shows the cost 5 (its real-time cost)")) << run.out;
    EXPECT_FALSE(run.Has("(not its real-time cost)")) << run.out;
    EXPECT_FALSE(run.Has("the formation's deck holds no spell to look at")) << run.out;
    EXPECT_LT(run.At("script tower-road: spell detail: exit (UISpellInfoShowPopup/btn_Exit)"),
              run.At("script tower-road: formation: start"))
        << run.out;
}

// Then the floor's first enemy is looked at from its card: its stat panel, held, shows the
// monster's own real-time combat stats (not zeros), and the detail is closed before the start.
void ExpectTheEnemyLookedAt(const RoadRun& run) {
    const size_t look = run.At("script tower-road: formation: enemy detail (UI/UIChild/UIFormation/");
    ASSERT_NE(look, std::string::npos) << run.out;
    EXPECT_LT(run.At("script tower-road: spell detail: exit"), look) << run.out;
    const size_t read = run.At("tower-road: the enemy detail's stats held show monster ");
    ASSERT_NE(read, std::string::npos) << run.out;
    EXPECT_LT(look, read) << run.out;
    EXPECT_TRUE(run.Has(" (its real-time row)")) << run.out;
    EXPECT_FALSE(run.Has("(not its real-time row)")) << run.out;
    EXPECT_FALSE(run.Has(": attack speed 0, ")) << run.out;
    EXPECT_LT(run.At("script tower-road: enemy detail: exit (UIChInfoShowPopup/btn_Exit)"),
              run.At("script tower-road: formation: start"))
        << run.out;
}

TEST(TowerRoadTest, ATowerFloorIsFoughtInRealTimeReportedOnceAndTheResultLeadsBackToTheLobby) {
    const auto shots = FreshShotsDir("tower-road");
    RoadRun run("tower-road", 240, {"--screenshot", shots.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Every screen on the way, the formation's symbol panel on the top line included, is laid
    // out clear of the edges and of each other, and every icon it asks for is drawn.
    EXPECT_EQ(ShotsFindings(shots), "");
    EXPECT_NE(run.LastLine().find(" 0 errors"), std::string::npos) << run.ErrorLines();
    // Reached as a player does: the outdoor button, then the content list's tower row.
    EXPECT_TRUE(run.Has("script tower-road: lobby: outdoor (Btn_OutDoor/UnLock)")) << run.out;
    EXPECT_TRUE(run.Has("script tower-road: contents: infinity tower (UIOutside/sv/Row_Tower/obj_Active/btn_Enter)")) << run.out;
    EXPECT_TRUE(run.Has("script tower-road: tower: battle (UITower/btnOK)")) << run.out;
    EXPECT_TRUE(run.Has("script tower-road: formation: start")) << run.out;
    ExpectTheDeckSpellLookedAt(run);
    ExpectTheEnemyLookedAt(run);
    // The HUD is on screen: its speed button and its pause with the continue.
    EXPECT_TRUE(run.Has("script tower-road: battle: speed (UI_FreeBattle/")) << run.out;
    EXPECT_TRUE(run.Has("script tower-road: battle: pause (UI_FreeBattle/")) << run.out;
    EXPECT_TRUE(run.Has("script tower-road: battle: continue (UIBattlePause/Btn_Continue)")) << run.out;
    // Back from the background the battle waited on its pause panel for a second continue.
    EXPECT_TRUE(run.Has("script tower-road: battle: to the background and back")) << run.out;
    EXPECT_EQ(run.Count("script tower-road: battle: continue"), 2u) << run.out;
    // A finger's drag over the field turned the touch camera.
    EXPECT_TRUE(run.Has("script tower-road: battle: drag the camera")) << run.out;
    EXPECT_TRUE(run.Has("; camera drags 1")) << run.out;
    // A spell card held in the hand showed its information, named, and let go it went.
    EXPECT_TRUE(run.Has("tower-road: the held card reads \"Arrow Rain\": Arrows rain")) << run.out;
    EXPECT_TRUE(run.Has("; it goes when the finger lifts")) << run.out;
    // Its panel, shown only under the finger, has its picture among the screens'.
    EXPECT_TRUE(run.Has("-tower__held_card.png")) << run.out;
    EXPECT_TRUE(run.Has("real-time battle end request sent: result win")) << run.out;
    ExpectStatisticsReadAndClosed(run);
    EXPECT_TRUE(run.Has("script tower-road: result: exit (UIBattleResult/")) << run.out;
    EXPECT_TRUE(run.Has("script tower-road: back in the lobby after the tower battle")) << run.out;
    // The won floor moves the player up: floor 3 was fought, floor 4 is next.
    EXPECT_TRUE(run.Has("tower floor 4; the tower reopened")) << run.out;
    // Every unit of both sides carried its icon, and the hits flew as numbers.
    EXPECT_FALSE(run.Has("; unit icons 0;")) << run.out;
    EXPECT_FALSE(run.Has("figures shown 0")) << run.out;
    // Every unit stood in the scene with its model, and its attack clips' hit events landed blows.
    EXPECT_TRUE(run.Has("real-time battle units: 4 objects in the scene; ")) << run.out;
    EXPECT_FALSE(run.Has("objects in the scene; 0 blows")) << run.out;
    // The sample units' attacks played through their effect players.
    EXPECT_TRUE(run.Has("; effect plays ")) << run.out;
    EXPECT_FALSE(run.Has("; effect plays 0")) << run.out;
    // The first sample unit's skill fires: its group's step is played by its effect player.
    EXPECT_FALSE(run.Has("; skill step plays 0")) << run.out;
    // Its clip plays on to the event that releases the group: the next swing is not queued yet.
    EXPECT_TRUE(run.Has(" skill clips released their groups")) << run.out;
    EXPECT_FALSE(run.Has(", 0 skill clips released")) << run.out;
    // The won floor's way back reopens the tower: its information is asked for again.
    EXPECT_EQ(RoadRun::Text(run.Reports(kTowerReports)), "towerInfo towerEnd towerInfo ");
    EXPECT_EQ(RoadRun::Count(run.Road(), "towerBattle:end"), 1u);
}

// A player whose story has not opened the tower: the road reads the locked row's stage and ends.
TEST(TowerRoadTest, ALockedTowerRowIsReadAndTheRoadEndsSayingSo) {
    RoadRun run("tower-road", 120, {}, RoadServers::Args({"--account", "road"}));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("the content list shows the infinity tower locked (1-3): not available on this world")) << run.out;
    EXPECT_EQ(run.ErrorLines(), "");
}

TEST(TowerRoadTest, TheOtherWorldsTowerFormationIsLaidOutCleanAndItsFloorIsFought) {
    const auto shots = FreshShotsDir("tower-road-other");
    RoadRun run("tower-road", 240, {"--screenshot", shots.string()}, RoadServers::Args({"--world-content", "other"}));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script tower-road: formation: start")) << run.out;
    ExpectTheDeckSpellLookedAt(run);
    ExpectTheEnemyLookedAt(run);
    EXPECT_TRUE(run.Has("script tower-road: back in the lobby after the tower battle")) << run.out;
    ExpectStatisticsReadAndClosed(run);
    EXPECT_EQ(ShotsFindings(shots), "");
    EXPECT_NE(run.LastLine().find(" 0 errors"), std::string::npos) << run.ErrorLines();
}

TEST(TowerRoadTest, APlayerNewToTheTowerIsGuidedThroughTheFirstFloorInThreeStagesBeforeItsBattle) {
    const auto shots = FreshShotsDir("tower-road-guide");
    RoadRun run("tower-road", 240, {"--screenshot", shots.string()}, RoadServers::Env("TOV_TOWER_FLOOR", "1"));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The guide's pages and buttons read as texts.
    EXPECT_EQ(ShotsFindings(shots), "");
    // Two pages in each of the three stages, then the battle.
    EXPECT_EQ(run.Count("script tower-road: battle: guide next"), 6u) << run.out;
    // The first stage's pages are followed by the opening's camera flight.
    EXPECT_LT(run.At("script tower-road: battle: guide next"), run.At("the tower tutorial's opening plays")) << run.out;
    EXPECT_TRUE(run.Has("real-time battle end request sent: result win")) << run.out;
    EXPECT_TRUE(run.Has("tower floor 2")) << run.out;
    EXPECT_EQ(RoadRun::Text(run.Reports(kTowerReports)), "towerInfo towerEnd towerInfo ");
}

TEST(TowerRoadTest, ARefusedEndRequestShowsItsNoticeAndGoesBackToTheLobbyApplyingNothing) {
    RoadRun run("tower-road", 240, {}, RoadServers::Env("TOV_TOWER_END_REFUSE", "2004"));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("real-time battle end request refused")) << run.out;
    EXPECT_TRUE(run.Has("script tower-road: notice: ok")) << run.out;
    EXPECT_FALSE(run.Has("script tower-road: result: exit")) << run.out;
    EXPECT_TRUE(run.Has("tower floor 3")) << run.out;
    EXPECT_EQ(RoadRun::Text(run.Reports(kTowerReports)), "towerInfo refused ");
}

TEST(TowerRoadTest, AnEndReplyLostWithTheLinkIsRecoveredAfterTheReconnection) {
    RoadRun run("tower-road", 240, {}, RoadServers::Args({"--drop-once", "towerBattle:end"}));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(RoadRun::Count(run.Reports(kTowerReports), "drop"), 1u)
        << RoadRun::Text(run.Reports(kTowerReports));
    EXPECT_EQ(RoadRun::Count(run.Reports(kTowerReports), "towerEnd"), 1u)
        << RoadRun::Text(run.Reports(kTowerReports));
    EXPECT_TRUE(run.Has("script tower-road: back in the lobby after the tower battle")) << run.out;
    EXPECT_TRUE(run.Has("tower floor 4")) << run.out;
}

}  // namespace

}  // namespace tower_road_peer_test
