// The unit collection road end to end: the client executable, headless, against the local
// servers, driven by its built-in unit-list-road script: the start-up road, the lobby's manager
// button, the hub's units tile, a unit obtained from its pieces, another levelled through the
// level-up pane by a tap and then by holding its button, a third elevated through the elevate pane,
// almighty pieces traded for the obtained unit's pieces, a job filter and back, the rarity
// sort, three columns and back, the story mode with the unit's story, the costume mode and back,
// and back in the lobby.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/RoadRun.h"

namespace unit_list_road_peer_test {

namespace {

TEST(UnitListRoadTest, TheManagerButtonLeadsToTheCollectionWhereUnitsAreLevelledAndElevatedAndBackToTheLobby) {
    namespace fs = std::filesystem;
    const fs::path shots = fs::temp_directory_path() / ("tov-unit-list-shots-" + std::to_string(::getpid()));
    fs::remove_all(shots);
    RoadRun run("unit-list-road", 200, {"--screenshot", shots.string()});
    ASSERT_TRUE(run.servers && run.servers->started());
    const std::string& out = run.out;
    auto has = [&](const std::string& text) { return out.find(text) != std::string::npos; };
    ASSERT_EQ(run.exitCode, 0) << out;
    // Every screen on the way reads whole: no layout finding (the growth panes' headings and
    // captions clear of their hint balloon, the cards' Obtain clear of their names).
    {
        std::ifstream in(shots / "layout-check.txt");
        std::stringstream report;
        report << in.rdbuf();
        EXPECT_NE(report.str().find("total: 0 findings"), std::string::npos) << report.str();
    }
    fs::remove_all(shots);
    for (const char* step : {"script unit-list-road: lobby: manager", "script unit-list-road: hub: units",
                             "script unit-list-road: unit collection: obtain",
                             "script unit-list-road: unit collection: a unit",
                             "script unit-list-road: unit collection: level up",
                             "script unit-list-road: level-up pane: level up",
                             "script unit-list-road: holding the level-up button at level 6",
                             "script unit-list-road: released after 3 previewed levels",
                             "script unit-list-road: unit collection: another unit",
                             "script unit-list-road: unit collection: elevate",
                             "script unit-list-road: elevate pane: elevate",
                             "script unit-list-road: elevation result: close (UICharUpgradeDirCom/btn_Exit)",
                             "script unit-list-road: elevate pane: piece exchange",
                             "script unit-list-road: piece exchange: one more piece",
                             "script unit-list-road: piece exchange: exchange",
                             "script unit-list-road: piece exchange: close",
                             "script unit-list-road: unit collection: filter",
                             "script unit-list-road: unit collection: sort by rarity",
                             "script unit-list-road: unit collection: three columns",
                             "script unit-list-road: unit collection: a card in three columns",
                             "script unit-list-road: unit collection: story mode",
                             "script unit-list-road: unit collection: costume mode",
                             "script unit-list-road: unit collection: info mode",
                             "script unit-list-road: unit collection: a locked unit's lock",
                             "script unit-list-road: unit collection: close", "script unit-list-road: hub: close",
                             "script unit-list-road: back in the lobby after the unit collection"})
        EXPECT_TRUE(has(step)) << step << "\n" << out;
    // The local server answers a level-up of count n with the level plus n and an elevation with the
    // next grade: the tap made 1002 level 6, the hold's three levels 9.
    // The unit to obtain is listed first and selected when the collection opens.
    EXPECT_TRUE(has("unit 1002: level 9 (was 5); unit 1001: grade 2 (was 1); unit 1004: obtained, held 3 levels "
                    "from 6"))
        << out;
    // Job 1 lists two of the six units (the tower's guide among them, never owned); the rarity sort puts the rarest owned unit
    // first (owned units come before the rest); six units make two rows of three.
    // The story mode reads the selected unit's story.
    EXPECT_TRUE(has("; listed 2 of 6 by job 1, first by rarity 1001, 2 rows of three, story mode: unit 1001 \"Long ago, "
                    "the kingdom was full of light.\", costume mode, info mode; 0 level-up refused"))
        << out;
    // The Sovereign cannot be obtained yet: its lock names the arena grade its row asks.
    EXPECT_TRUE(has("; the lock: [2e2825]This unit opens at arena grade 5.[-]")) << out;
    // The unit obtained lacks all ten pieces of its next grade: the exchange offers the ten
    // almighty pieces held, one tap trades one and the popup shows the new totals.
    EXPECT_TRUE(has("unit-list-road: piece exchange: Rowan: Rowan (0/10); Almighty Hero Piece 10 -> 0; up to 10"))
        << out;
    EXPECT_TRUE(has("; after the exchange: Rowan: Rowan (1/10); Almighty Hero Piece 9 -> 0; up to 9")) << out;
    EXPECT_TRUE(has(" 0 errors")) << out;

    int refused = 0, obtained = 0;
    std::vector<std::string> levelUps, exchanges;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "lobby:globalPieceExchange")
            exchanges.push_back(std::to_string(e.json->GetFieldInt("targetId", 0)) + " " +
                                std::to_string(e.json->GetFieldInt("count", 0)));
        if (e.ev == "refused") ++refused;
        if (e.ev == "lobby:unitupgrade") ++obtained;
        if (e.ev == "lobby:unitreinforce")
            levelUps.push_back(std::to_string(e.json->GetFieldInt("unitId", 0)) + " " +
                               std::to_string(e.json->GetFieldInt("type", 0)) + " " +
                               std::to_string(e.json->GetFieldInt("count", 0)));
    }
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(obtained, 1) << "one obtain request, the screen's";
    // The tap's one level, the hold's batch in one request, the elevation.
    ASSERT_EQ(levelUps.size(), 3u);
    EXPECT_EQ(levelUps, (std::vector<std::string>{"1002 1 1", "1002 1 3", "1001 2 1"}));
    EXPECT_EQ(exchanges, (std::vector<std::string>{"1004 1"}));
}

TEST(UnitListRoadTest, ARefusedLevelUpShowsItsMessageAndThePaneStaysUsable) {
    RoadRun run("unit-list-road", 200, {}, RoadServers::Env("TOV_UNIT_REINFORCE_REFUSE_ONCE", "1303"));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.Count(": notice: ok (UICommonPopup/oneConfirm/btn_Ok) \"[2e2825]The request could not be completed. (code 1303)[-]\""), 1u) << run.out;
    EXPECT_EQ(run.Count("script unit-list-road: level-up pane: level up"), 2u) << "the refused step taken again\n"
                                                                                << run.out;
    EXPECT_TRUE(run.Has("unit 1002: level 9 (was 5)")) << run.out;
    EXPECT_TRUE(run.Has("; 1 level-up refused")) << run.out;
    int reinforced = 0, refused = 0;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "lobby:unitreinforce") ++reinforced;
        if (e.ev == "refused") ++refused;
    }
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(reinforced, 3) << "the level-up after the refusal, the held batch and the elevation";
}

// An account whose units have grown all they can (unit 1001 at its last grade's cap, 1002 at its
// grade's cap) and that holds no pieces: the growth road's unit part reads each closed button and
// says in one line that nothing can grow, sends no growth request, and the road goes on to the
// equipment; on either world.
TEST(UnitListRoadTest, WhereNoUnitCanGrowTheGrowthRoadSaysSoAndGoesOn) {
    for (const std::vector<std::string>& world : {std::vector<std::string>{}, std::vector<std::string>{"--world-content", "other"}}) {
        std::vector<std::string> servers = {"--account", "capped"};
        servers.insert(servers.end(), world.begin(), world.end());
        RoadRun run("growth-road", 300, {}, RoadServers::Args(servers));
        ASSERT_TRUE(run.servers && run.servers->started());
        ASSERT_EQ(run.exitCode, 0) << run.out;
        for (const char* line : {"unit-list-road: unit 1004 cannot be obtained now (",
                                 "unit-list-road: unit 1002 cannot take a level now: at its level cap (",
                                 "unit-list-road: unit 1001 cannot take a level now: at the top level (",
                                 "unit-list-road: unit 1001 cannot be elevated now (grade 2)",
                                 "unit-list-road: no unit can grow now (unit 1004 cannot be obtained: ",
                                 "cannot be elevated): not available on this world",
                                 "growth-road: unit-list-road had nothing to play (no unit can grow now",
                                 "growth-road: all 2 roads played to their goals"})
            EXPECT_TRUE(run.Has(line)) << line << "\n" << run.out;
        EXPECT_FALSE(run.Has("stuck for")) << run.out;
        for (const auto& e : run.servers->Events())
            EXPECT_TRUE(e.ev != "lobby:unitreinforce" && e.ev != "lobby:unitupgrade") << e.ev;
    }
}

}  // namespace

}  // namespace unit_list_road_peer_test
