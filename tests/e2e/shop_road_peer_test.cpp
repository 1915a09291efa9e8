// The shop road end to end: the client executable, headless, against the local servers, driven by
// its built-in shop-road script: two purchases left unfinished in an earlier run (one granted
// before, answered 2764) finished at lobby entry, the first-payment offer with its art, the gold
// shop from the lobby, a gold row bought and its reward shown, a row the server refuses (its
// message shows), back to the lobby; the cash shop, a money purchase the store stand-in refuses
// (its message shows, the shop stays usable), the same purchase through payload, store, receipt and
// finish, its goods shown, back to the lobby.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/RoadRun.h"

namespace shop_road_peer_test {

namespace {

TEST(ShopRoadTest, GoldAndMoneyPurchasesAreShownAndRefusalsSayWhy) {
    // The server runs the first-payment offer: it opens at lobby entry.
    RoadRun run("shop-road", 200, {}, RoadServers::Env("TOV_FIRST_PAYMENT", "1"));
    ASSERT_TRUE(run.servers && run.servers->started());
    const auto exitCode = run.exitCode;
    const std::string& out = run.out;
    auto has = [&](const std::string& text) { return out.find(text) != std::string::npos; };
    ASSERT_EQ(exitCode, 0) << out;
    // Two purchases charged in an earlier run are finished at lobby entry: the one the server had
    // granted (2764) with the store only, then the other, whose goods are shown.
    EXPECT_TRUE(has("VX::FinishPurchase - purchaseId:GPA.GRANTED, payId:800000000")) << out;
    EXPECT_TRUE(has("script shop-road: unfinished purchase finished at lobby entry, reward result \"Gold x300\""))
        << out;
    EXPECT_TRUE(has("VX::FinishPurchase - purchaseId:GPA.EARLIER, payId:800000001")) << out;
    // The offer draws its character art and its first day's rewards as item icons.
    EXPECT_TRUE(has("script shop-road: first-payment offer art Sp_Titania, first day \"Gold x105\", \"Gold x100\"")) << out;
    EXPECT_TRUE(has("script shop-road: normal shop with 1 tab(s), gold row price \"10\"")) << out;
    EXPECT_TRUE(has("script shop-road: reward result \"Gold x100\"")) << out;
    EXPECT_TRUE(has("script shop-road: refused buy says \"The purchase limit has been reached.\"")) << out;
    // No store prices are known: the money row shows the table price.
    EXPECT_TRUE(has("money row price \"KRW 1,200\"")) << out;
    EXPECT_TRUE(has("script shop-road: store refusal says \"[2e2825]This payment is already being processed.\\nError Code [20018]")) << out;
    EXPECT_TRUE(has("VX::FinishPurchase - purchaseId:GPA.900000001, payId:900000001")) << out;
    // The granted one was the device's first; a retry names no product group; the money
    // purchase is the third.
    EXPECT_TRUE(has("analytics event af_purchase_1 af_param_1=800000000_-1 af_revenue=-1")) << out;
    EXPECT_TRUE(has("analytics event af_purchase af_param_1=800000001_-1 af_revenue=-1")) << out;
    EXPECT_TRUE(has("analytics event af_purchase_3 af_param_1=900000001_ ")) << out;
    EXPECT_TRUE(has("analytics event af_purchase af_param_1=900000001_ ")) << out;
    EXPECT_TRUE(has("script shop-road: reward result \"Gems x100\"")) << out;
    EXPECT_TRUE(has("script shop-road: back in the lobby after the gold and money purchases")) << out;
    EXPECT_FALSE(has("server-payload-secret")) << "the store payload reached the log";

    std::vector<std::string> road;
    int refused = 0;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "event") road.push_back(e.Text("name"));
        if (e.ev == "refused") ++refused;
    }
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(std::count(road.begin(), road.end(), "shop:list"), 2);
    EXPECT_EQ(std::count(road.begin(), road.end(), "shop:buy"), 2);
    // The store refused the first purchase: two payloads, one receipt; and the earlier run's two.
    EXPECT_EQ(std::count(road.begin(), road.end(), "shop:payload"), 2);
    EXPECT_EQ(std::count(road.begin(), road.end(), "shop:effectuate"), 3);
    // Every reward icon found its picture.
    EXPECT_FALSE(has("rData == null")) << out;
}

}  // namespace

}  // namespace shop_road_peer_test
