// The unit screens' road end to end: the client executable, headless and strict, against the local
// servers: the waiting room from the lobby's bottom bar, then the main story's formation, where a
// placed unit's card opens its detail popup and auto-equip puts on the better item the player
// holds; the popup's level-up pane levels the unit and its elevate pane elevates it; the profile's
// unit detail opens the unit's full view, which a two-finger pinch zooms and where a tap plays the
// unit's touch pose until it ends and idle comes back. The fault cases: the server refuses the
// set-equip, or the first level-up; the message shows and the popup (or the pane) stays usable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace units_road_peer_test {

namespace {

const std::vector<std::string> kEquipReports = {"unit:setequip", "refused"};

TEST(UnitsRoadTest, AutoEquipFromTheFormationsUnitCardPutsOnTheBetterItemAndRedrawsTheStats) {
    RoadRun run("units-road", 200, {"--strict"});
    ASSERT_EQ(run.exitCode, 0) << run.ErrorLines() << run.out;
    EXPECT_TRUE(run.Has("script units-road: lobby: waiting room (UIDown/Btn_Formation)")) << run.out;
    // Only the warriors the player has a record of: unit 1002 is a berserker.
    EXPECT_TRUE(run.Has("script units-road: waiting room lists 1001\n")) << run.out;
    EXPECT_TRUE(
        run.Has("script units-road: formation: a unit card (UIFormation/Grid_ChSlot/Slot_Ch_01/1001)"))
        << run.out;
    // The better of the inventory's two weapons goes on (the one for any job, with health too);
    // nothing was worn, so nothing comes off, and the popup shows the new attack.
    EXPECT_TRUE(run.Has(
        R"(SendSetEquip !!!!!{"userId":700001,"equips":[{"unitId":1001,"slot":1,"equipId":9100001}]})"))
        << run.out;
    EXPECT_TRUE(run.Has("script units-road: unit 1001 attack 161 -> 173, health 660")) << run.out;
    // The own profile's deck card opens the detail on that unit, browsing the whole deck.
    EXPECT_TRUE(run.Has("script units-road: profile: a deck unit (UIUserInfoPopup/tr_MyUnit2/1001)")) << run.out;
    EXPECT_TRUE(run.Has("script units-road: the profile's unit detail browses 1001,1002, now 1002")) << run.out;
    EXPECT_TRUE(run.Has("script units-road: the arrow before shows unit 1001\n")) << run.out;
    // Its full view: two fingers pinched apart to twice their distance halve the view's size.
    EXPECT_TRUE(run.Has("script units-road: the full view's size 2.5\n")) << run.out;
    // A tap on the unit plays its touch pose once; the finish check sees it end and idle loops again,
    // and only then does the road close the view.
    EXPECT_TRUE(run.Has("script units-road: full view: tap the unit (UIZoomPopup/btn_Enter)")) << run.out;
    EXPECT_TRUE(run.Has("script units-road: the full view's unit plays Pose_Touch\n")) << run.out;
    EXPECT_TRUE(run.Has("script units-road: the full view's touch pose ended, now Pose_idle\n")) << run.out;
    EXPECT_LT(run.out.find("touch pose ended"), run.out.find("full view: close")) << run.out;
    EXPECT_TRUE(run.Has("script units-road: full view: close (UIZoomPopup/tBtnSize/btn_ZoomOut)")) << run.out;
    // The second accessory slot is not open yet: its lock covers it and says where it opens.
    EXPECT_TRUE(run.Has("script units-road: unit detail: a closed accessory slot "
                        "(UIChInfoShowPopup/gInfo/obj_Equip/EquipLock_Acce2/Lock)"))
        << run.out;
    EXPECT_TRUE(run.Has("script units-road: a closed accessory slot: Second Accessory Slot / "
                        "Opens after stage 1-3 is cleared."))
        << run.out;
    // Then a touch of the detail's model plays its touch pose, and the costume tab lists the unit's
    // own look and its costume.
    EXPECT_TRUE(run.Has("script units-road: the detail's model Sp_Char_1001 after a touch: Pose_Touch\n")) << run.out;
    EXPECT_TRUE(run.Has("script units-road: the detail's costume tab: 2 looks, \"A knight with a sword.\" chosen, "
                        "the model Sp_Char_1001\n"))
        << run.out;
    EXPECT_LT(run.out.find("unit detail: info tab"), run.out.find("script units-road: unit detail: exit")) << run.out;
    // Before its exit the detail's battle modes, skill tooltip, rating board and worn weapon are
    // touched, each closed again (the rating board by the back key, the detail staying); the
    // weapon's change opens its equip list over the detail (its exit is touched there), and the
    // detail captions its figures.
    size_t at = run.out.find("unit detail: info tab");
    for (const char* step : {"unit detail: real-time mode", "unit detail: turn mode", "unit detail: skill tooltip closed",
                             "the back key closed the rating board, the detail stays",
                             "unit detail: weapon slot (UIChInfoShowPopup/gInfo/obj_Equip/tr_EquipAttack/",
                             "option chances: closed", "item detail: change (UIItemInfoPopup/btn_Change)",
                             "equip list: closed (UIItemEquipPopup/btn_Exit)",
                             "unit detail: weapon slot closed (UIItemInfoPopup/btn_Exit)",
                             "unit detail: an empty slot (UIChInfoShowPopup/gInfo/obj_Equip/btn_EmptyEquip",
                             "the empty slot's list offers ", "empty slot's list: closed (UIItemEquipPopup/btn_Exit)",
                             "unit detail: exit", "the back key closes the detail"}) {
        const size_t next = run.out.find(std::string("script units-road: ") + step, at);
        EXPECT_NE(next, std::string::npos) << step << "\n" << run.out;
        if (next != std::string::npos) at = next;
    }
    // A deck spell of the profile opens the spell detail, which names its symbol and type.
    EXPECT_TRUE(run.Has("script units-road: the spell detail shows Guardian Light, symbol Symbol of Grace, "
                        "type Attack spell"))
        << run.out;
    const size_t backKey = run.out.find("script units-road: the back key closes the spell detail");
    EXPECT_NE(backKey, std::string::npos) << run.out;
    EXPECT_LT(run.out.find("the spell detail shows"), backKey) << run.out;
    EXPECT_TRUE(run.Has("script units-road: back in the lobby after the unit screens")) << run.out;
    EXPECT_TRUE(run.Has("unit 1001 wears 9100001,0,0,0")) << run.out;
    EXPECT_EQ(RoadRun::Text(run.Reports(kEquipReports)), "unit:setequip ");
}

TEST(UnitsRoadTest, TheDetailPopupsPanesLevelAndElevateTheUnitAndARefusedLevelUpLeavesThePaneUsable) {
    RoadRun run("units-road", 200, {"--strict"}, RoadServers::Env("TOV_UNIT_REINFORCE_REFUSE_ONCE", "1303"));
    ASSERT_EQ(run.exitCode, 0) << run.ErrorLines() << run.out;
    for (const char* step : {"unit detail: level up (UIChInfoShowPopup/gInfo/uLevelupBtn)",
                             "unit detail: elevate (UIChInfoShowPopup/gInfo/uUpgradeBtn)",
                             "unit detail: elevate pane: elevate "
                             "(UIChInfoShowPopup/growthPanes/UnitInfoElevateCom/btn_Elevate)",
                             "unit detail: elevation result: close (UICharUpgradeDirCom/btn_Exit)",
                             "unit detail: elevate pane: close "
                             "(UIChInfoShowPopup/growthPanes/UnitInfoElevateCom/btn_Exit)"})
        EXPECT_TRUE(run.Has(std::string("script units-road: ") + step)) << step << "\n" << run.out;
    // The refusal's message, then the same pane's button again.
    EXPECT_EQ(run.Count(": notice: ok (UICommonPopup/oneConfirm/btn_Ok) \"[2e2825]The request could not be completed. (code 1303)[-]\""), 1u) << run.out;
    EXPECT_EQ(run.Count("script units-road: unit detail: level-up pane: level up "
                        "(UIChInfoShowPopup/growthPanes/UnitInfoLevelUpCom/btn_LevelUp)"),
              2u)
        << run.out;
    EXPECT_TRUE(run.Has("; level 12 -> 13, grade 1 -> 2 in the detail popup")) << run.out;
    std::vector<std::string> growth;
    for (const auto& e : run.servers->Events())
        if (e.ev == "lobby:unitreinforce" || (e.ev == "refused" && e.Text("name") == "lobby:unitreinforce"))
            growth.push_back(e.ev + (e.ev == "refused" ? "" : " " + std::to_string(e.json->GetFieldInt("type", 0))));
    EXPECT_EQ(growth, (std::vector<std::string>{"refused", "lobby:unitreinforce 1", "lobby:unitreinforce 2"}));
}

TEST(UnitsRoadTest, ARefusedSetEquipShowsItsMessageAndThePopupStaysUsable) {
    RoadRun run("units-road", 60, {}, RoadServers::Env("TOV_SETEQUIP_REFUSE", "1303"));
    EXPECT_NE(run.exitCode, 0) << run.out;  // the road's goal needs the item on
    EXPECT_EQ(
        run.Count(
            "script units-road: unit detail: auto-equip (UIChInfoShowPopup/gInfo/obj_Equip/obj_AutoEquip)"),
        2u)
        << run.out;
    EXPECT_EQ(run.Count(": notice: ok (UICommonPopup/oneConfirm/btn_Ok) \"[2e2825]The request could not be completed. (code 1303)[-]\""), 2u) << run.out;
    EXPECT_EQ(RoadRun::Count(run.Road(), "unit:setequip"), 2u) << RoadRun::Text(run.Road());
    EXPECT_FALSE(run.Has("script units-road: unit detail: exit")) << run.out;
}

// Team editing's automatic formation before the third story stage, on a player who holds none of
// the tutorial deck's units: the deck is made of the player's own units (two here), every card has
// its picture, and leaving editing keeps the saved deck; before it the waiting room's spell tab and
// its locked symbol; on either world, pictured with no finding.
TEST(UnitsRoadTest, TheAutomaticFormationPlacesTheUnitsHeldOnEitherWorld) {
    for (const char* world : {"default", "other"}) {
        SCOPED_TRACE(world);
        namespace fs = std::filesystem;
        const fs::path shots =
            fs::temp_directory_path() / ("tov-units-auto-" + std::string(world) + "-" + std::to_string(::getpid()));
        fs::remove_all(shots);
        RoadServers servers = std::string(world) == "other" ? RoadServers::Args({"--world-content", "other"}) : RoadServers{};
        RoadRun run("units-road", 300, {"--screenshot", shots.string()}, servers);
        ASSERT_EQ(run.exitCode, 0) << run.ErrorLines() << run.out;
        for (const char* step : {"script units-road: formation: team editing (UIFormation/objs_ShowMode/BtnAni/btn_MakeTeam)",
                                 "script units-road: formation: automatic formation "
                                 "(UIFormation/objs_EditMode/BtnAni/obj_BtnAutoEquip/btn_AutoFormation)",
                                 "script units-road: question: yes (UICommonPopup/twoConfirm/btn_Ok) \"[2e2825]Auto Formation[-]\"",
                                 "script units-road: the automatic formation places ",
                                 "script units-road: the unit list marks ",
                                 "script units-road: formation: leave team editing",
                                 // The saved teams: the export's choice picked, read and cancelled,
                                 // then the export and the import of that team, each toast read.
                                 "script units-road: team choice: answer (UISelectDeckPopup/btn_Cancel)",
                                 "script units-road: the team choice (export) lists Team 1 (0), Team 2 (",
                                 "script units-road: the formation says \"The team was saved as Team 2.\"",
                                 "script units-road: the team choice (import) lists ",
                                 "script units-road: the formation says \"Team 2 was imported.\"",
                                 "script units-road: formation: close"})
            EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
        if (std::string(world) == "default") {
            EXPECT_TRUE(run.Has("script units-road: the automatic formation places 2 units (")) << run.out;
            EXPECT_TRUE(run.Has("script units-road: the unit list marks 2 of its ")) << run.out;
            // Every spell of the game per symbol on the tabs; the list opens on the first symbol.
            EXPECT_TRUE(run.Has("script units-road: the spell tab shows the symbols Destruction(2), Holy(2) (locked); "
                                "its cards: Arrow Rain Lv.1, Lightning Lv.0\n"))
                << run.out;
        }
        // The waiting room's spell tab opens without a lock; its next symbol's tab, shown locked,
        // answers a tap with that symbol's own unlock texts, closed before the room is left.
        EXPECT_TRUE(run.Has("script units-road: waiting room: spells (UIWaitingRoom_Popup/SpellToggle)")) << run.out;
        EXPECT_TRUE(run.Has("script units-road: the spell tab shows the symbols ")) << run.out;
        EXPECT_FALSE(run.Has("; a symbol lock is open")) << run.out;
        EXPECT_TRUE(run.Has("script units-road: spell tab: a locked symbol (UIWaitingRoom_Popup/Spell/grid_Toggle/Toggle_Recover)"))
            << run.out;
        EXPECT_TRUE(run.Has("script units-road: the locked symbol says \"Spell Symbol: Opens as the story goes on.\""))
            << run.out;
        EXPECT_LT(run.At("script units-road: symbol lock: close (UIContentsLock/btn_Exit)"),
                  run.At("script units-road: waiting room: exit (UIWaitingRoom_Popup/btn_Exit)"))
            << run.out;
        // No slot takes a unit of the first stages' tutorial deck, which the player does not hold (the
        // guide 1050009 is in the tables: its figure's bundle is listed, never placed).
        EXPECT_FALSE(run.Has(":1050009")) << run.out;
        // The hub's saved teams: the exported team renamed, an emptied name kept out first.
        for (const char* step : {"script units-road: hub: saved teams (UIUnitList/btn_Teams)",
                                 "script units-road: team list: rename (UISelectTeamPopup/grid_Decks/Deck_2/obj_EditName)",
                                 "script units-road: the team name popup offers \"Team 2\"",
                                 "script units-road: an empty team name is kept out: the popup stays",
                                 "script units-road: the team list now reads Vanguard for slot 2 (was Team 2)",
                                 "script units-road: hub: close after the saved teams (UIUnitList/btn_Exit)"})
            EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
        EXPECT_EQ(run.ErrorLines(), "");
        EXPECT_EQ(ShotsFindings(shots), "");
        fs::remove_all(shots);
    }
}

}  // namespace

}  // namespace units_road_peer_test
