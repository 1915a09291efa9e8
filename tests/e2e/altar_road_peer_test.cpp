// The altar road end to end: the client executable, headless, against the local servers, driven by
// its built-in altar-road script: the lobby's altar button, the unit altar's change played to its
// rewards, the spell altar's disassembly, a spell levelled in the spell collection, and back in the
// lobby; before the change the unit altar's synthesis is filled by auto-add, a material taken out and
// put back, its chances read and the synthesis played through its presentation; on the way the held
// cards show their info, the unit altar's extraction tab shows the first
// unit it lists with its info block, and the spell altar's synthesis is filled by
// auto-add and played to its result. The fault cases: the server refuses the first change, or the
// first synthesis; its message shows and the altar takes the second press. The spell collection's
// piece change ends the road: confirmed, its rewards shown over the collection.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace altar_road_peer_test {

namespace {

// The road's own account (the veteran, past the stage that opens the spell collection), with a
// refusal when asked.
RoadServers AltarServers(const std::string& refuseOnce = {}) {
    RoadServers s;
    if (!refuseOnce.empty()) s.env.emplace_back("TOV_ALTAR_REFUSE_ONCE", refuseOnce);
    return s;
}

int Count(const RoadRun& run, const std::string& ev) {
    int n = 0;
    for (const auto& e : run.servers->Events())
        if (e.ev == ev) ++n;
    return n;
}

TEST(AltarRoadTest, TheAltarButtonLeadsToAChangeADisassemblyAndASpellLevelUpAndBackToTheLobby) {
    namespace fs = std::filesystem;
    const fs::path shots = fs::temp_directory_path() / ("tov-altar-shots-" + std::to_string(::getpid()));
    fs::remove_all(shots);
    RoadRun run("altar-road", 200, {"--strict", "--screenshot", shots.string()}, AltarServers());
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Every screen on the way reads whole: no layout finding.
    std::ifstream in(shots / "layout-check.txt");
    std::stringstream report;
    report << in.rdbuf();
    EXPECT_NE(report.str().find("total: 0 findings"), std::string::npos) << report.str();
    fs::remove_all(shots);
    // The synthesis tab first: each grey button's word, auto-add on both sides of a material taken
    // out, the chances of the chosen unit's row, and two copies of unit 1002 spent on a Hero.
    for (const char* step : {"script altar-road: the synthesis chances with no unit says \"At least one unit must stay selected.\"",
                             "script altar-road: auto-add fills the synthesis: main 1002, materials 1/1, price 100, listed 1/10, "
                             "Result: a unit",
                             "script altar-road: unit altar: a material out (UIAltar/scrollView_List/grid_List/Unit_1002/btn_Card/btn_Remove)",
                             "script altar-road: the grey synthesis button says \"",
                             "script altar-road: unit altar: synthesis auto-add again (UIAltar/page_Synthetic/btn_SyntheticAutoAdd)",
                             "script altar-road: the synthesis chances show Hero (50%) Rowan (50%) Rare (50%) Sai (50%)",
                             "script altar-road: unit altar: synthesize (UIAltar/page_Synthetic/btn_Synthetic)",
                             "script altar-road: summon presentation: receive",
                             "script altar-road: synthesized, unit 1002 pieces 99 -> 59 (1 presses)"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    EXPECT_LT(run.At("synthesized, unit 1002"), run.At("unit altar: change tab")) << run.out;
    // The spell altar's grey buttons each say why: its emptied synthesis, the disassembly before a
    // spell is picked and the extraction before a grown spell is chosen.
    for (const char* word : {"the spell synthesis chances with no spell says \"", "the grey spell synthesis says \"",
                             "the grey spell auto-add says \"", "the grey disassembly says \"", "the grey extraction says \""})
        EXPECT_TRUE(run.Has(std::string("script altar-road: ") + word)) << word << "\n" << run.out;
    EXPECT_LT(run.At("the grey disassembly says"), run.At("spell altar: a spell (")) << run.out;
    EXPECT_LT(run.At("the spell taken out of the disassembly"), run.At("spell altar: disassemble (")) << run.out;
    EXPECT_LT(run.At("the count chooser cancelled"), run.At("alchemy count: ok (")) << run.out;
    EXPECT_EQ(Count(run, "lobby:unitCombineRe"), 1);
    for (const char* step : {"script altar-road: lobby: altar (Btn_Altar/UnLock)",
                             "script altar-road: hub: unit altar (UIAltarMain/Tile_Altar_Unit/btn_Enter)",
                             "script altar-road: unit altar: change (UIAltar/page_Change/btn_Change)",
                             "script altar-road: unit altar: the change's rewards (UIStoreResultPopup/btn_Close)",
                             "script altar-road: held unit 1002 shows Sai",
                             "script altar-road: held spell 200501 shows Arrow Rain",
                             "script altar-road: spell altar: auto-add (UIAltar_Spell/page_Synthetic/btn_SyntheticAutoAdd)",
                             "script altar-road: spell altar: the synthesis result "
                             "(UIGacha_Spell/UIGachaPlay/UIResult/type_Receive/btn_Receive)",
                             "script altar-road: spell altar: disassemble (UIAltar_Spell/page_Disassemble/btn_Disassemble)",
                             "script altar-road: spell collection: level up",
                             "script altar-road: unit altar: extraction tab (UIAltar/Toggle_Extraction)",
                             // The first unit listed for extraction, read from its info block.
                             "script altar-road: the extraction view shows Lena Lv.10, rarity Rarity_Hero, grade "
                             "Icon_GradeGage_01, job Icon_Job_Berserker_S, listed 10/10",
                             "script altar-road: the chosen unit's row shows its remove button, no selection frame",
                             // The spell altar's first grown spell, read from its info block.
                             "script altar-road: the spell extraction view shows Lightning Lv.3, rarity Rarity_Rare, "
                             "type Attack spell (mark drawn), symbol Symbol of Valor (mark drawn), engrave badge drawn",
                             // The change tab's "i" opens the same placement info, closed again.
                             "script altar-road: unit altar: the change tab's placement info close "
                             "(UIPlaceInfoContents/btn_Exit) \"Units in decks\"",
                             // The extraction page's placement info: the decks that hold units.
                             "script altar-road: unit altar: placement info (UIAltar/page_Extraction/btn_ExtractionInfo)",
                             "script altar-road: the placement info lists 1 deck(s): Adventure 1,092, 1 unit(s)",
                             "script altar-road: placement info: close (UIPlaceInfoContents/btn_Exit) \"Units in decks\"",
                             // The alchemy tab: the first unit's pieces counted, the question read and left.
                             "script altar-road: unit altar: a unit for alchemy (UIAltar/scrollView_List/grid_List/Unit_1001/btn_Card)",
                             "script altar-road: the count chooser of 1001 shows \"Owned pieces: 4\", chosen 4",
                             // First cancelled: nothing chosen; then opened again and taken.
                             "script altar-road: alchemy count: cancel (UIAlmightPieceSelectPopup/btn_Exit)",
                             "script altar-road: the count chooser cancelled, 0 unit(s) chosen for alchemy, the alchemy "
                             "button grey",
                             // The picked spell out of the disassembly by its slot's remove button.
                             "script altar-road: the spell taken out of the disassembly, 0 chosen, 0 slots filled, reward 0",
                             "script altar-road: the list card's remove leaves 0 spell(s) chosen",
                             "script altar-road: unit altar: alchemy (UIAltar/page_Alchemy/btn_Alchemy)",
                             "script altar-road: the alchemy asks \"Got 1 all-purpose pieces and 1 pieces back.\"",
                             "script altar-road: alchemy question: cancel (UICommonAlchemyPopup/btn_Exit)",
                             // A spell gained from its 24 pieces: listed first, its presentation
                             // read and closed, then held at level 1 with the 4 pieces left.
                             "script altar-road: spell collection: the first spell listed "
                             "(UISpellImprintingPopup/obj_SpellList/scrollView_SpellLeft/grid_SpellLeft/Spell_200701)",
                             "script altar-road: spell collection: get (UISpellImprintingPopup/obj_SpellInfo/btn_Get)",
                             "script altar-road: the new-spell presentation shows Stone Rain: \"Stones fall on every "
                             "enemy in a line.\"",
                             "script altar-road: new-spell presentation: close (UIDirection_Skillnew/btn_Exit)",
                             "script altar-road: the spell collection now holds Stone Rain Lv.1, pieces 4\n",
                             // The collection browsed by the card's arrows and the symbol tabs.
                             "script altar-road: the left arrow shows Arrow Rain Lv.2",
                             "script altar-road: the right arrow shows Stone Rain Lv.1, pieces 4",
                             "script altar-road: the second symbol's tab lists Symbol of Grace (0/2)",
                             "script altar-road: the first symbol's tab lists Symbol of Valor (3/3)",
                             // The back key closes the collection itself, not the hub under it.
                             "script altar-road: the back key closes the spell collection",
                             "script altar-road: back in the lobby after the altars"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    EXPECT_EQ(Count(run, "lobby:unitAlchemy"), 0);  // the question was left: nothing spent
    // One copy of the unit changed; two of the spell synthesized (65 to 25) and one disassembled; the
    // server answers a level-up with level 2.
    EXPECT_TRUE(run.Has("unit 1002: pieces 39 (was 59, 1 change presses); spell 200501: pieces 5 (was 25), "
                        "level 2 (was 1); held cards: Sai, Arrow Rain; spell synthesis: 1 presses; "
                        "piece change rewarded"))
        << run.out;
    EXPECT_TRUE(run.Has(" 0 errors")) << run.out;
    EXPECT_EQ(Count(run, "refused"), 0);
    EXPECT_EQ(Count(run, "lobby:unitConvert"), 1);
    EXPECT_EQ(Count(run, "lobby:skillConvert"), 1);
    EXPECT_EQ(Count(run, "lobby:skillCombineRe"), 1);
    EXPECT_EQ(Count(run, "lobby:skillreinforce"), 1);  // the piece change (level-ups are not reported)
    EXPECT_EQ(Count(run, "lobby:skillupgrade"), 1);
}

// On the second world the extraction page's placement info lists that world's decks the same way
// and the alchemy tab asks the same question, every picture read whole.
TEST(AltarRoadTest, OnTheOtherWorldThePlacementInfoListsTheDecksWithTheirUnits) {
    namespace fs = std::filesystem;
    const fs::path shots = fs::temp_directory_path() / ("tov-altar-other-shots-" + std::to_string(::getpid()));
    fs::remove_all(shots);
    RoadRun run("altar-road", 240, {"--screenshot", shots.string()}, RoadServers::Args({"--world-content", "other"}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script altar-road: the placement info lists 1 deck(s): Adventure ")) << run.out;
    EXPECT_LT(run.At("placement info: close"), run.At("unit altar: close")) << run.out;
    EXPECT_TRUE(run.Has("script altar-road: the chosen unit's row shows its remove button, no selection frame"))
        << run.out;
    EXPECT_TRUE(run.Has("script altar-road: the alchemy asks \"")) << run.out;
    EXPECT_LT(run.At("alchemy question: cancel"), run.At("unit altar: close")) << run.out;
    // That world's spell to gain, read off its presentation and the collection.
    EXPECT_TRUE(run.Has("script altar-road: the new-spell presentation shows Frost Lance: \"")) << run.out;
    EXPECT_LT(run.At("the new-spell presentation shows"), run.At("new-spell presentation: close")) << run.out;
    EXPECT_TRUE(run.Has("script altar-road: the spell collection now holds Frost Lance Lv.1, pieces 11\n")) << run.out;
    EXPECT_EQ(run.ErrorLines(), "");
    EXPECT_EQ(ShotsFindings(shots), "");
    fs::remove_all(shots);
}

// The same account back the next day: its spell 200501 spent, the altars have nothing to do, and
// the spell collection's first spell is held, so nothing is gained; the road says both and ends.
TEST(AltarRoadTest, OnAReplayedAccountTheSpellCollectionOffersNothingToGain) {
    RoadRun run("altar-road", 200);
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_TRUE(run.Has("the spell collection now holds Stone Rain Lv.1")) << run.out;
    run.Again("altar-road", 200);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script altar-road: the spell collection offers no spell to gain: its first spell, ")) << run.out;
    // The 39 pieces the first day left make no two copies: the grey auto-add says why.
    EXPECT_TRUE(run.Has("script altar-road: the unit altar's synthesis tab offers no whole synthesis: nothing synthesized"))
        << run.out;
    EXPECT_FALSE(run.Has("unit altar: synthesize (")) << run.out;
    EXPECT_FALSE(run.Has("spell collection: get (")) << run.out;
    EXPECT_TRUE(run.Has("not available on this world")) << run.out;
    EXPECT_FALSE(run.Has(": stuck for ")) << run.out;
}

TEST(AltarRoadTest, ARefusedChangeShowsItsMessageAndTheAltarTakesTheNextPress) {
    RoadRun run("altar-road", 200, {}, AltarServers("lobby:unitConvert:1201"));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script altar-road: notice: ok")) << run.out;
    EXPECT_TRUE(run.Has("unit 1002: pieces 39 (was 59, 2 change presses)")) << run.out;
    EXPECT_TRUE(run.Has("script altar-road: back in the lobby after the altars")) << run.out;
    // The refusal is the server's own answer to a well-formed request: the first press is not reported.
    EXPECT_EQ(Count(run, "lobby:unitConvert"), 1);
}

TEST(AltarRoadTest, ARefusedUnitSynthesisShowsItsMessageAndTheUnitAltarTakesTheNextPress) {
    RoadRun run("altar-road", 200, {}, AltarServers("lobby:unitCombineRe:1201"));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script altar-road: notice: ok (UICommonPopup/oneConfirm/btn_Ok) \"[2e2825]The request could not be completed. (code 1201)[-]\""))
        << run.out;
    // The refusal spent nothing: the second press synthesizes the same two copies.
    EXPECT_TRUE(run.Has("script altar-road: synthesized, unit 1002 pieces 99 -> 59 (2 presses)")) << run.out;
    EXPECT_EQ(Count(run, "lobby:unitCombineRe"), 1);
}

TEST(AltarRoadTest, ARefusedSynthesisShowsItsMessageAndTheSpellAltarTakesTheNextPress) {
    RoadRun run("altar-road", 200, {}, AltarServers("lobby:skillCombineRe:1201"));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script altar-road: notice: ok (UICommonPopup/oneConfirm/btn_Ok) \"[2e2825]The request could not be completed. (code 1201)[-]\""))
        << run.out;
    // Nothing was spent by the refusal: the second press synthesizes the same two copies.
    EXPECT_TRUE(run.Has("spell 200501: pieces 5 (was 25), level 2 (was 1); held cards: Sai, Arrow Rain; "
                        "spell synthesis: 2 presses"))
        << run.out;
    EXPECT_EQ(Count(run, "lobby:skillCombineRe"), 1);
}

// The altar tutorial, due once stage 1110011 is behind the player: its click steps open the unit altar, its free
// synthesis is sent with nothing in it and played to its rewards, the tutorial saved, and the
// player back in the lobby.
TEST(AltarRoadTest, TheAltarTutorialPlaysItsFreeSynthesisToItsSaveAndBackToTheLobby) {
    RoadRun run("altar-tutorial-road", 200, {"--strict"});
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("[Tutorial] start Tutorial_21")) << run.out;
    EXPECT_EQ(Count(run, "lobby:unitCombineReTutorial"), 1) << run.out;
    EXPECT_EQ(Count(run, "lobby:unitCombineRe"), 0) << run.out;
    EXPECT_TRUE(run.Has("\"index\":21}")) << "the tutorial is saved on the server: " << run.out;
    EXPECT_TRUE(run.Has("altar tutorial saved")) << run.out;
}

// On the third world an account whose story stands before the altar tutorial's stage finds
// none due: the road says so in one line instead of standing in the lobby.
TEST(AltarRoadTest, AnAccountWithNoAltarTutorialDueSaysSoAndEnds) {
    RoadRun run("altar-tutorial-road", 120, {}, RoadServers::Args({"--account", "road", "--world-content", "third"}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script altar-tutorial-road: the lobby plays no altar tutorial for this account: not available on "
                        "this world"))
        << run.out;
    EXPECT_FALSE(run.Has("[Tutorial] start Tutorial_21")) << run.out;
    EXPECT_FALSE(run.Has(": stuck for ")) << run.out;
}

// On an account whose spell collection is still locked the spells button shows the lock's window:
// the road reads it, closes it and the unit hub, and ends saying why, without standing still.
TEST(AltarRoadTest, OnAnAccountBeforeTheSpellCollectionTheRoadReadsTheLockAndEnds) {
    RoadRun run("altar-road", 200, {}, RoadServers::Args({"--account", "road"}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_FALSE(run.Has(": stuck for ")) << run.out;
    const size_t lock = run.At("script altar-road: the spell collection is locked: ");
    ASSERT_NE(lock, std::string::npos) << run.out;
    EXPECT_LT(run.At("script altar-road: unit hub: spells (UIUnitList/btn_Spells)"), lock) << run.out;
    EXPECT_LT(lock, run.At("script altar-road: unit hub: close (UIUnitList/btn_Exit)")) << run.out;
    EXPECT_TRUE(run.Has("the spell collection is locked for this account (")) << run.out;
    EXPECT_TRUE(run.Has("not available on this world")) << run.out;
}

}  // namespace

}  // namespace altar_road_peer_test
