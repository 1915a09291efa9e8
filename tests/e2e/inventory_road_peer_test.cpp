// The inventory road end to end: the client executable, headless, against the local servers,
// driven by its built-in inventory-road script: the inventory from the lobby ("lobby:equiplist"),
// one plain weapon broken in break mode, one slot extension, one box opened, the workshop from the
// content list with one reinforcement, one elevation and one smelting, one craft from the HUD's crafting button with its
// equipment material's copy chosen and its new-item presentation, a craft on the other goods tab and a look at the
// event tab, and back in the lobby; and the same road when the servers refuse once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace inventory_road_peer_test {

namespace {

// The workshop's elevate and smelt tabs on a new account, as the road reads them on either world:
// a plain mail picked, its option chances, elevated with the other mail, then smelted.
const char* const kElevateAndSmelt[] = {
    "script inventory-road: workshop: elevate armour", "script inventory-road: workshop: elevate material",
    "script inventory-road: workshop: smelt armour",
    "the elevate tab with an item shows Practice Mail grade 0, options none (5 empty), next grade Practice Mail grade 1 "
    "with \"New option\" (4 empty), gold held ",
    "the option chances show Option chances (100%): \"Equipment HP 5.0%\" (50%) \"Critical rate 3.0%\" (50%)",
    "inventory-road: the elevation played vfx_ElevateEffect, vfx_ElevateGet",
    "elevated, the tab shows Practice Mail grade 1, options \"Equipment HP 5.0%\" (4 empty)",
    "the smelt tab with an item shows Practice Mail grade 1, options \"Equipment HP 5.0%\" (4 empty), after \"Random "
    "option\" (4 empty), gems held ",
    "inventory-road: the smelting played vfx_SmeltEffect, vfx_SmeltGet",
    "the smelt says \"[2e2825]Refining succeeded.[-]\"",
    "smelted, the tab shows Practice Mail grade 1, options \"Critical rate 3.0%\" (4 empty)",
    "inventory-road: the reinforcement played vfx_ReinforceEffect, vfx_ReinforceGet, vfx_ReinforceGet2",
    "inventory-road: reinforced, the toast says \"Reinforced to +1.\", the tab shows level 1/2",
};

TEST(InventoryRoadTest, TheElevateAndSmeltTabsReadWholeOnTheOtherWorld) {
    const auto shots = FreshShotsDir("inventory-road-other");
    RoadRun run("inventory-road", 240, {"--screenshot", shots.string()}, RoadServers::Args({"--world-content", "other"}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(ShotsFindings(shots), "");
    for (const char* line : kElevateAndSmelt) EXPECT_TRUE(run.Has(line)) << line << "\n" << run.out;
}

TEST(InventoryRoadTest, TheInventoryWorkshopAndCraftingAreWalkedFromTheLobbyAndBack) {
    const auto shots = FreshShotsDir("inventory-road");
    RoadRun run("inventory-road", 240, {"--screenshot", shots.string()});
    ASSERT_TRUE(run.servers && run.servers->started());
    const std::string& out = run.out;
    auto has = [&](const std::string& text) { return out.find(text) != std::string::npos; };
    ASSERT_EQ(run.exitCode, 0) << out;
    // Every screen on the way reads whole, the crafted item's presentation with its burst among them.
    EXPECT_EQ(ShotsFindings(shots), "");
    for (const char* step : {"lobby: inventory", "inventory: break mode", "inventory: choose an item", "inventory: break",
                             "inventory: slots", "extension: buy", "inventory: box", "box: one more", "box: one fewer",
                             "box: dragged to the end", "box: chances", "box: chances close", "box: close", "box: use", "inventory: item details",
                             "item details: next", "item details: close", "inventory: close",
                             "content list: workshop", "workshop: the weapon", "workshop: reinforce", "workshop: compose tab",
                             "workshop: compose target", "workshop: close",
                             "lobby: crafting", "crafting: material choice", "material choice: a copy", "crafting: make",
                             "new item: close", "crafting: other goods tab",
                             "crafting: make other goods", "crafting: event tab", "crafting: close",
                             "lobby: roster after a loss", "equipment inventory: a tab", "equipment inventory: a row",
                             "equipment inventory: worn items", "equipment inventory: buy a slot",
                             "equipment inventory: sell mode", "equipment inventory: pick",
                             "equipment inventory: all plain items", "equipment inventory: sell",
                             "equipment inventory: the sale's question: no",
                             "equipment inventory: cancel", "equipment inventory: close", "roster: close",
                             "back in the lobby after the inventory, the workshop, the crafts and the equipment inventory"})
        EXPECT_TRUE(has(std::string("script inventory-road: ") + step)) << step << "\n" << out;
    // The broken weapon left, the slot counter grew by one step, a box was used up, the sword
    // reached its next level (no longer counted among the crafted kind), and the craft added its
    // weapon, presented plainly in its grade's frame.
    EXPECT_TRUE(has("inventory: item 9100001 broken, slots 30 -> 35, boxes 2 -> 1, reinforced yes (failed tries 0, level 1/2), "
                    "crafted weapons 0 -> 1, presented plain (Rarity_Rare), equipment inventory opened, a sell pick priced"))
        << out;
    // The box's popup is looked at before its use: its chances list the gold it gives.
    EXPECT_TRUE(has("inventory-road: the box's chances show Other (100%) Gold (100%)")) << out;
    EXPECT_LT(out.find("inventory-road: box: close"), out.find("inventory-road: box: use")) << out;
    // Dragged to its end, the bar counts every box held (up to the one-time maximum) over that maximum.
    const auto dragged = out.find("the box's bar dragged to its end counts \"");
    ASSERT_NE(dragged, std::string::npos) << out;
    const std::string counted = out.substr(dragged + 41, out.find('"', dragged + 41) - dragged - 41);
    const auto slash = counted.find(" / ");
    ASSERT_NE(slash, std::string::npos) << counted;
    EXPECT_EQ(counted.substr(0, slash), counted.substr(slash + 3)) << counted;
    // The equipment inventory's tabs each read (the other goods' one by its notice over the list),
    // the worn items' notice, and a sale of the plain items asked for and declined: nothing sold.
    for (const char* line : {"inventory-road: the equipment inventory's tab 1 lists ",
                             "inventory-road: the equipment inventory's tab 5 shows its empty notice",
                             "inventory-road: the equipment inventory's tab 0 lists ",
                             "inventory-road: the equipment inventory's notice says \"[2e2825]No unit wears an item",
                             "inventory-road: the sale asks \"[2e2825]Dismantle "})
        EXPECT_TRUE(has(line)) << line << "\n" << out;
    EXPECT_LT(out.find("equipment inventory: the sale's question: no"), out.find("equipment inventory: cancel")) << out;
    // The choose-one box shows the box, each reward it offers and the count; its first reward is
    // chosen and one box opened for it.
    EXPECT_TRUE(has("the choose-one box shows box \"Choice Chest x2\", rewards \"Gold x105\", \"Gold x100\", count \"1 / 2\""))
        << out;
    EXPECT_TRUE(has("inventory-road: choose-one boxes 2 -> 1")) << out;
    // An equipment row's details browse on to another item, keeping their arrows and share button.
    const size_t browse = out.find("inventory-road: the item details browse from ");
    ASSERT_NE(browse, std::string::npos) << out;
    const std::string browsed = out.substr(browse, out.find('\n', browse) - browse);
    EXPECT_NE(browsed.find(", arrows shown yes, share shown yes"), std::string::npos) << browsed;
    EXPECT_EQ(browsed.find(" from 0 "), std::string::npos) << browsed;
    // The weapon recipe's copy choice lists both plain weapons with their stat lines, the first
    // in use; the second is chosen, and the craft names it.
    EXPECT_TRUE(has("inventory-road: the material choice shows in use 9200001, 2 listed (9200001: 12 / 5) (9200002: 12 / 5)"))
        << out;
    EXPECT_TRUE(has("inventory-road: the material choice takes copy 9200002")) << out;
    // The other goods tab reads its recipe's crafts left and crafts it; the event tab its period.
    EXPECT_TRUE(has("the other goods tab shows Upgrade Stone (Gold ")) << out;
    EXPECT_TRUE(has("button \"Make Crafts left 3/3\"")) << out;
    EXPECT_TRUE(has("; other goods: crafted, presented plain (Rarity_Rare); event recipe: Upgrade Stone (Gold ")) << out;
    EXPECT_TRUE(has("button \"Make No limit\", Until 12/31/2099 23:59:59")) << out;
    // The compose tab asks for a target in its empty slot; with one chosen, it says no material is yet.
    EXPECT_TRUE(has("the compose tab without a target shows target hint shown, materials locked yes")) << out;
    EXPECT_TRUE(has("the compose tab with a target shows target hint hidden, no material: \"Choose materials from the "
                    "list.\", stones needed ")) << out;
    // The break tab takes a piece into its slot and leaves the rest listed where they stand.
    EXPECT_TRUE(has("the break tab with a piece put in shows 1 in its slots, 2 of 3 left listed, stones ")) << out;
    for (const char* line : kElevateAndSmelt) EXPECT_TRUE(has(line)) << line << "\n" << out;
    EXPECT_TRUE(has(" 0 errors")) << out;
    // Every item the inventory lists (the friend coins, the upgrade stones a break gives) has a name.
    EXPECT_FALSE(has("can't find \n")) << out;

    int refused = 0;
    std::vector<std::string> seen;
    std::string breakIds, breakCounts, craftCopies, chosen, growth;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "refused") ++refused;
        if (e.ev == "game:breakquip" && e.json) {
            breakIds = e.json->GetField("ids")->Print();
            breakCounts = e.json->GetField("breakCounts")->Print();
        }
        if (e.ev == "lobby:setmanufacture" && e.json && craftCopies.empty()) craftCopies = e.json->GetField("copies")->Print();
        if (e.ev == "lobby:confirmBoxOpen" && e.json) chosen = e.json->Print();
        if (e.ev == "lobby:equipreinforce" && e.json)
            growth += e.json->GetField("type")->Print() + ":" + e.json->GetField("id")->Print() + "<" +
                      e.json->GetField("source")->Print() + " ";
        for (const char* ev : {"lobby:equiplist", "game:breakquip", "inventory:extend", "lobby:boxOpen", "lobby:confirmBoxOpen",
                               "lobby:equipreinforce", "lobby:manufactureinfo", "lobby:setmanufacture"})
            if (e.ev == ev) seen.push_back(ev);
    }
    EXPECT_EQ(refused, 0);
    const std::vector<std::string> expected{"lobby:equiplist",      "game:breakquip",        "inventory:extend",
                                            "lobby:boxOpen",        "lobby:confirmBoxOpen",  "lobby:equipreinforce",
                                            "lobby:equipreinforce", "lobby:equipreinforce",  "lobby:manufactureinfo",
                                            "lobby:setmanufacture", "lobby:setmanufacture"};
    EXPECT_EQ(seen, expected);
    // The weapon reinforced, the mail elevated with the other mail as its material, then smelted.
    EXPECT_EQ(growth, "1:9000001<0 2:9610001<9610002 3:9610001<0 ");
    // The open names the box held, the reward chosen (gold) and the count shown.
    EXPECT_NE(chosen.find("\"id\":9180001,\"itemId\":1,\"count\":1"), std::string::npos) << chosen;
    // The break names the weapon with its row's sell price; the craft the copy chosen for it.
    EXPECT_EQ(breakIds, "[9100001]");
    EXPECT_EQ(breakCounts, "[10]");
    EXPECT_EQ(craftCopies, "[9200002]");
}

// The servers refuse the first break, extension and craft and fail the reinforcement: each refusal
// shows its message, the screen stays as it was, and the second press goes through.
TEST(InventoryRoadTest, RefusedBreaksExtensionsAndCraftsShowTheirMessageAndTheNextPressWorks) {
    RoadServers servers = RoadServers::Env("TOV_WORKSHOP_REFUSE_ONCE",
                                           "game:breakquip:1201,inventory:extend:1201,lobby:setmanufacture:1201");
    servers.env.emplace_back("TOV_REINFORCE_FAIL", "1");
    RoadRun run("inventory-road", 240, {}, servers);
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    for (const char* refused : {"the break was refused: \"[2e2825]The request could not be completed. (code 1201)[-]\"", "the extension was refused: \"[2e2825]The request could not be completed. (code 1201)[-]\"",
                                "the craft was refused: \"[2e2825]The request could not be completed. (code 1201)[-]\""})
        EXPECT_TRUE(run.Has(std::string("script inventory-road: ") + refused)) << refused << "\n" << run.out;
    // Nothing was lost to a refusal: one break, one extension step, one craft of each tab; the failed
    // reinforcement counts its try.
    EXPECT_TRUE(run.Has("inventory: item 9100001 broken, slots 30 -> 35, boxes 2 -> 1, reinforced yes (failed tries 1, level 0/2), "
                        "crafted weapons 1 -> 2"))
        << run.out;
    int refusals = 0, breaks = 0, crafts = 0;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "refused") ++refusals;
        if (e.ev == "game:breakquip") ++breaks;
        if (e.ev == "lobby:setmanufacture") ++crafts;
    }
    EXPECT_EQ(refusals, 3);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(crafts, 2);
}

}  // namespace

}  // namespace inventory_road_peer_test
