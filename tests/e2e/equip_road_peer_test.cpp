// The equip road end to end: the client executable, headless, against the local servers, driven
// by its built-in equip-road script: the unit collection's empty weapon slot, the equip popup's
// put-on, the worn slot's detail popup and its remove button, the collection's auto-equip and
// take-off-all, the collection's arrows, modes, zoom and rating; then the workshop from the content list, walked without spending anything, and
// back in the lobby.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RoadRun.h"

namespace equip_road_peer_test {

namespace {

TEST(EquipRoadTest, AnEmptySlotLeadsToTheEquipPopupAndTheWornItemIsTakenOffFromItsDetailPopup) {
    RoadRun run("equip-road", 200);
    ASSERT_TRUE(run.servers && run.servers->started());
    const std::string& out = run.out;
    auto has = [&](const std::string& text) { return out.find(text) != std::string::npos; };
    ASSERT_EQ(run.exitCode, 0) << out;
    for (const char* step : {"script equip-road: lobby: manager", "script equip-road: hub: units",
                             "script equip-road: unit collection: empty weapon slot",
                             "script equip-road: equip popup: put on",
                             "script equip-road: unit collection: worn weapon", "script equip-road: item detail: remove",
                             "script equip-road: unit collection: auto equip",
                             "script equip-road: unit collection: take off all",
                             "script equip-road: the back key closes the unit collection", "script equip-road: hub: close",
                             "script equip-road: back in the lobby after equipping"})
        EXPECT_TRUE(has(step)) << step << "\n" << out;
    EXPECT_TRUE(has("weapon of unit 1002: put on, taken off, auto-equipped, all taken off")) << out;
    EXPECT_TRUE(has(" 0 errors")) << out;

    // The workshop: each tab's button pressed with nothing chosen says what is missing in words;
    // the kinds refused with none lit; the normal pieces gathered and their break declined.
    for (const char* line : {"the notice reads \"Choose the equipment to reinforce.\"",
                             "the notice reads \"Choose the equipment and its material.\"",
                             "the notice reads \"Choose equipment with added options.\"",
                             "the notice reads \"Choose the equipment to compose first.\"",
                             "the notice reads \"Choose the equipment first.\"",
                             "the notice reads \"Choose at least one kind.\"",
                             "script equip-road: unit collection: unit before (UIUnitListPopup/btn_LeftBtn)",
                             "script equip-road: sorted by power, the first card is unit ",
                             "script equip-road: unit collection: sort by level (UIUnitListPopup/popupList/SubToggle_Level)",
                             "script equip-road: unit collection: the model (UIUnitListPopup/btn_Spine)",
                             "script equip-road: holding the card's stats area down",
                             "script equip-road: holding the card's class area down",
                             "script equip-road: its panel showed; let go, the panel closes",
                             "script equip-road: unit collection: sort closed", "script equip-road: unit collection: turn mode",
                             "script equip-road: zoom: closed", "script equip-road: rating: closed",
                             "script equip-road: holding the list's first row down",
                             "script equip-road: the held item's information: \"Training Sword\"",
                             "script equip-road: holding the reinforce slot's item down",
                             "script equip-road: let go, the information closes",
                             // With the stones at hand the reinforce is offered and left unpressed.
                             "script equip-road: the reinforce of its item is offered: not pressed, nothing spent",
                             "script equip-road: workshop: reinforce item taken out",
                             "script equip-road: workshop: compose target taken out",
                             "script equip-road: workshop: sources closed",
                             "script equip-road: workshop: break kinds applied",
                             "script equip-road: workshop: break declined (UICommonPopup/twoConfirm/btn_No)",
                             "script equip-road: workshop: a piece taken out",
                             "script equip-road: workshop: break kinds closed",
                             "script equip-road: content list: close"})
        EXPECT_TRUE(has(line)) << line << "\n" << out;
    EXPECT_FALSE(has("missing text")) << out;

    // The server checks every entry; the put-on into the empty slot is one entry, the removal one;
    // auto-equip into the bare slot puts the weapon on without a take-off, take-off-all removes it.
    int refused = 0;
    std::vector<std::string> equips;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "refused") ++refused;
        EXPECT_NE(e.ev, "game:breakquip");  // the break was declined
        EXPECT_NE(e.ev, "lobby:equipCompose");
        EXPECT_NE(e.ev, "lobby:equipreinforce");
        if (e.ev == "unit:setequip" && e.json && e.json->GetField("equips"))
            equips.push_back(e.json->GetField("equips")->Print());
    }
    EXPECT_EQ(refused, 0);
    ASSERT_EQ(equips.size(), 4u);
    EXPECT_EQ(equips[0], R"([{"unitId":1002,"slot":1,"equipId":9100001}])");
    EXPECT_EQ(equips[1], R"([{"unitId":1002,"slot":1,"equipId":0}])");
    EXPECT_EQ(equips[2], equips[0]);
    EXPECT_EQ(equips[3], equips[1]);
}

}  // namespace

}  // namespace equip_road_peer_test
