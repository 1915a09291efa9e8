// The economy road end to end: the client executable, headless, against the local servers,
// driven by its built-in economy-road script: the start-up road, the dispatch screen opened from
// the lobby, the finished dispatch claimed (its reward brings 20 pieces of an unowned unit, which
// the automatic obtain request turns into an owned unit), back in the lobby, and the shop and
// summon buttons' list requests answered.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/RoadRun.h"

namespace economy_road_peer_test {

namespace {

TEST(EconomyRoadTest, TheClaimedDispatchObtainsTheUnitAndTheShopAndSummonListsAreAskedFor) {
    RoadRun run("economy-road", 200);
    ASSERT_TRUE(run.servers && run.servers->started());
    const auto exitCode = run.exitCode;
    const std::string& out = run.out;
    auto has = [&](const std::string& text) { return out.find(text) != std::string::npos; };
    ASSERT_EQ(exitCode, 0) << out;
    EXPECT_TRUE(has("script economy-road: dispatch: receive the finished dispatch")) << out;
    // The receive button's inventory check passes: the login set the inventory's size.
    EXPECT_TRUE(has("Inven Slot Cnt | 30 : ")) << out;
    EXPECT_TRUE(has("script economy-road: unit 1003 is owned, level 1")) << out;
    EXPECT_TRUE(has("[Show], type : CheckGetUnitAndSkill Scene : Lobby")) << out;
    EXPECT_TRUE(has("script economy-road: back in the lobby with the new unit, the shop and summon lists answered"))
        << out;
    EXPECT_TRUE(has("lobby queue played out; unit 1003: level 1, pieces 10")) << out;
    // The list's refresh asks for its price in a currency before anything is paid; left by the back
    // key, it sends nothing (the refresh request is counted as absent below).
    EXPECT_TRUE(has("script economy-road: the refresh asks \"Refresh\": \"Refresh the dispatch list now?\" for 1,000;"))
        << out;
    EXPECT_TRUE(has("script economy-road: the refresh question closed")) << out;
    // The dispatch group without a guide line asks for no text by an empty key.
    EXPECT_FALSE(has("can't find \n")) << out;

    std::vector<std::string> road;
    int refused = 0;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "event") road.push_back(e.Text("name"));
        if (e.ev == "refused") ++refused;
    }
    EXPECT_EQ(refused, 0);
    for (const char* ev : {"dispatch:finish", "lobby:unitupgrade", "shop:list", "gacha:gachaproduct"})
        EXPECT_EQ(std::count(road.begin(), road.end(), ev), 1) << ev;
    EXPECT_EQ(std::count(road.begin(), road.end(), "dispatch:refresh"), 0);
}

}  // namespace

}  // namespace economy_road_peer_test
