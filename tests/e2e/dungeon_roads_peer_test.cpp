// The dungeon modes' battle roads end to end: the client executable, headless, against the local
// servers, driven by its built-in road scripts: the start-up road, the mode's screen from the
// lobby, its formation and an accepted start, the battle with the player's side played by the AI,
// the end report, the result screen's exit and back on the mode's screen with the result applied.
// The fault case: the server refuses the start; its message shows and the start can be pressed
// again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace dungeon_roads_peer_test {

namespace {

// The dungeon modules' reports.
const std::vector<std::string> kDungeonReports = {"weeklyInfo", "weeklyStart", "weeklyEnd", "symbolStart",
                                                  "symbolEnd",  "refused",     "preview",   "ticketCharge"};

// From the lobby's outdoor button and the content list into the weekly dungeon; one entry is
// bought with gems through the ticket counter's "+", then today's first stage is fought and
// cleared, and the dungeon selects the next one.
TEST(DungeonRoadTest, TheWeeklyDungeonsNextStageIsClearedAndTheDungeonShowsIt) {
    namespace fs = std::filesystem;
    const fs::path shots = fs::temp_directory_path() / ("tov-weekly-shots-" + std::to_string(::getpid()));
    fs::remove_all(shots);
    RoadRun run("weekly-road", 280, {"--screenshot", shots.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script weekly-road: lobby: outdoor (Btn_OutDoor/UnLock)")) << run.out;
    EXPECT_TRUE(run.Has("script weekly-road: contents: weekly dungeon (UIOutside/")) << run.out;
    // Before the entry, another difficulty and another day are looked at and the day's own chosen
    // again: the start is offered on it only.
    for (const char* line : {"weekly dungeon: today day 1, difficulty 1: 5 stage(s), start offered",
                             "weekly dungeon: day 1, difficulty 3: 5 stage(s), start greyed",
                             "script weekly-road: weekly dungeon: the difficulty list closed "
                             "(UIWeeklydungeon/obj_DifficultySelector/btn_ExitDifficulty)",
                             "weekly dungeon: day 2, difficulty 1: 5 stage(s), start greyed",
                             "weekly dungeon: back on day 1, difficulty 1: 5 stage(s), start offered"})
        EXPECT_TRUE(run.Has(line)) << line << "\n" << run.out;
    EXPECT_LT(run.At("weekly dungeon: back on day 1"), run.At("script weekly-road: weekly dungeon: buy entries")) << run.out;
    EXPECT_TRUE(run.Has("script weekly-road: weekly dungeon: buy entries (UIWeeklydungeon/com_UIGoods/btn_PlayCnt)"))
        << run.out;
    EXPECT_TRUE(run.Has("script weekly-road: weekly dungeon: one entry (UISliderBuyPopup/btn_Confirm) \"Recharge Tickets\""))
        << run.out;
    EXPECT_TRUE(run.Has("weekly dungeon: entries 3 -> 4")) << run.out;
    EXPECT_TRUE(run.Has("script weekly-road: weekly dungeon: start (UIWeeklydungeon/btn_BattleStart)"))
        << run.out;
    EXPECT_TRUE(run.Has("script weekly-road: formation: start (UIFormation/Btn_Start)")) << run.out;
    EXPECT_TRUE(run.Has("battle start: mode 9, stage AI 1010001")) << run.out;
    // The first turn is the player's own on the board: each unit tapped, dragged nearer the
    // enemies and attacking by a tap, the turn's button; only then does the AI take the side.
    EXPECT_TRUE(run.Has("script weekly-road: unit 10 chosen (tap)")) << run.out;
    EXPECT_TRUE(run.Has("unit 10 moved by the drag; unit 10 attacks the enemy on block ")) << run.out;
    EXPECT_TRUE(run.Has("script weekly-road: turn end: the turn's button clicked")) << run.out;
    // Before the turn's button, the log's attack row held: its unit's card, let go, the log closed.
    EXPECT_TRUE(run.Has("script weekly-road: the held attack row shows the unit \"")) << run.out;
    EXPECT_TRUE(run.Has("script weekly-road: the attack row let go, its card closed")) << run.out;
    EXPECT_TRUE(run.Has("script weekly-road: the grey auto button says \"Auto battle is not available here.\""))
        << run.out;
    EXPECT_LT(run.At("script weekly-road: the battle log closed by its button"),
              run.At("script weekly-road: turn end: the turn's button clicked"))
        << run.out;
    EXPECT_TRUE(run.Has("script weekly-road: the first turn by touch: 2 units chosen, 2 moved by a drag, 2 attacks, "))
        << run.out;
    EXPECT_LT(run.At("the first turn by touch:"), run.At("script weekly-road: battle: auto on")) << run.out;
    EXPECT_TRUE(run.Has("battle end report SendWeeklyBattleEnd (won")) << run.out;
    EXPECT_TRUE(run.Has("battle result: win")) << run.out;
    EXPECT_TRUE(run.Has("script weekly-road: back in the weekly dungeon after the battle")) << run.out;
    EXPECT_TRUE(run.Has("weekly dungeon: day 1 cleared 101:0; selected stage 102")) << run.out;
    // The record on entry, the entry bought, the accepted start, the preview, one end report,
    // the record again.
    EXPECT_EQ(RoadRun::Text(run.Reports(kDungeonReports)),
              "weeklyInfo ticketCharge weeklyStart preview weeklyEnd weeklyInfo ");
    EXPECT_EQ(RoadRun::Count(run.Road(), "weeklyBattle:end"), 1u);
    // The dungeon, its purchase slider and the rest of the road's screens are drawn whole.
    std::ifstream in(shots / "layout-check.txt");
    std::stringstream report;
    report << in.rdbuf();
    EXPECT_NE(report.str().find("total: 0 findings"), std::string::npos) << report.str();
    EXPECT_EQ(UnlistedFindings(report.str()), "");
    fs::remove_all(shots);
}

// Short of gems the purchase is refused by the client itself: the shop is offered and declined,
// nothing goes to the servers, the entries stay as they were and the stage is fought all the same.
TEST(DungeonRoadTest, AnEntryThePlayerCannotPayForIsNotSentAndTheStageIsStillFought) {
    RoadRun run("weekly-road", 280, {}, RoadServers::Env("TOV_ACCOUNT_WALLET", "gem=0,paidgem=0"));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script weekly-road: weekly dungeon: one entry (UISliderBuyPopup/btn_Confirm)")) << run.out;
    EXPECT_TRUE(run.Has("script weekly-road: weekly dungeon: too few gems, no shop (UIStoreGoPopup/btn_No)")) << run.out;
    EXPECT_TRUE(run.Has("weekly dungeon: entries 3 -> 3")) << run.out;
    EXPECT_EQ(RoadRun::Count(run.Road(), "lobby:ticketcharge"), 0u) << RoadRun::Text(run.Road());
    EXPECT_EQ(RoadRun::Text(run.Reports(kDungeonReports)), "weeklyInfo weeklyStart preview weeklyEnd weeklyInfo ");
}

// The symbol tower's second tower: its next floor is fought and the tower shows it cleared.
TEST(DungeonRoadTest, TheSymbolTowersNextFloorIsClearedAndTheTowerShowsIt) {
    RoadRun run("symbol-road", 280);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script symbol-road: symbol tower: tower (UISymbolTowerEnter/Symbol_1)")) << run.out;
    EXPECT_TRUE(run.Has("script symbol-road: symbol tower: battle (UISymbolTower/btnOK)")) << run.out;
    EXPECT_TRUE(run.Has("battle start: mode 23, stage AI 1010002")) << run.out;
    EXPECT_TRUE(run.Has("battle end report SendSymbolDungeonEnd (won")) << run.out;
    EXPECT_TRUE(run.Has("battle result: win")) << run.out;
    EXPECT_TRUE(run.Has("script symbol-road: back in the symbol tower after the battle")) << run.out;
    EXPECT_TRUE(run.Has("symbol tower 1: last cleared floor 2")) << run.out;
    EXPECT_EQ(RoadRun::Text(run.Reports(kDungeonReports)), "symbolStart preview symbolEnd ");
    EXPECT_EQ(RoadRun::Count(run.Road(), "symbolDungeon:end"), 1u);
}

// A refused start: its message shows, the formation stays and its start button sends the start
// again; no battle begins (the road's goal is never reached).
TEST(DungeonRoadTest, ARefusedStartShowsItsMessageAndTheStartCanBePressedAgain) {
    struct Case {
        const char* script;
        const char* env;
        const char* event;
    };
    const Case cases[] = {
        {"weekly-road", "TOV_WEEKLY_START_REFUSE", "weeklyBattle:start"},
        {"symbol-road", "TOV_SYMBOL_START_REFUSE", "symbolDungeon:start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        RoadRun run(c.script, 45, {}, RoadServers::Env(c.env, "1303"));
        EXPECT_NE(run.exitCode, 0) << run.out;
        EXPECT_EQ(run.Count("script " + std::string(c.script) + ": formation: start (UIFormation/Btn_Start)"),
                  2u)
            << run.out;
        EXPECT_EQ(run.Count(": notice: ok (UICommonPopup/oneConfirm/btn_Ok) \"[2e2825]The request could not be completed. (code 1303)[-]\""), 2u)
            << run.out;
        EXPECT_EQ(RoadRun::Count(run.Road(), c.event), 2u) << RoadRun::Text(run.Road());
        EXPECT_EQ(RoadRun::Count(run.Reports(kDungeonReports), "refused"), 2u)
            << RoadRun::Text(run.Reports(kDungeonReports));
        EXPECT_FALSE(run.Has("battle start:")) << run.out;
    }
}

}  // namespace

}  // namespace dungeon_roads_peer_test
