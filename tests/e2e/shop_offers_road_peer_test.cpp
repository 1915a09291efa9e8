// The shop offers road end to end: the client executable, headless, against the local servers:
// the lobby's shop button, the cash shop's limited offers, the gem-priced bundle's package popup
// read (name, picture, description, rewards, price), bought and its goods shown, the relay
// package's steps read, back to the lobby; on the second world and with too few gems for it too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace shop_offers_road_peer_test {

namespace {

namespace fs = std::filesystem;

constexpr const char* kPackage =
    "script shop-offers-road: package \"Gold Chest Bundle\", picture Icon_Gold_Tex, \"5,000 gold for gems, three times.\", "
    "rewards \"Gold x5000\", price \"120\"";

constexpr const char* kRelay =
    "script shop-offers-road: relay package \"Explorer's Relay\", \"Three bundles in a row: each one bought opens the next.\", "
    "time none, steps \"Engrave 1\" \"Gold Pouch\" \"KRW 1,100\" open; \"Engrave 2\" \"Gold Sack\" \"KRW 2,200\" locked; "
    "\"Engrave 3\" \"Gold Crate\" \"KRW 3,300\" locked;";
constexpr const char* kRelayStep =
    "script shop-offers-road: relay step \"Gold Pouch\", \"1,000 gold, the relay's first step.\", rewards \"Gold x1000\", "
    "price \"KRW 1,100\"";

// Each world lists the bundle under its own slot id; the popup and the servers agree on it.
TEST(ShopOffersRoadTest, TheGemBundleIsReadInItsPopupAndBoughtOnEitherWorld) {
    for (const char* world : {"present", "other"}) {
        SCOPED_TRACE(world);
        const fs::path shots = fs::temp_directory_path() / ("tov-shop-offers-shots-" + std::to_string(::getpid()) + world);
        fs::remove_all(shots);
        RoadRun run("shop-offers-road", 200, {"--screenshot", shots.string()},
                    RoadServers::Args({"--world-content", world}));
        ASSERT_TRUE(run.servers && run.servers->started());
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_TRUE(run.Has(kPackage)) << run.out;
        EXPECT_TRUE(run.Has("script shop-offers-road: its goods \"Gold x5000\"; gems now 230")) << run.out;
        // The relay package: its steps read in order (the first open, the later ones locked), the
        // open step's package read and closed (it is sold for money), a locked step pressed.
        EXPECT_TRUE(run.Has(kRelay)) << run.out;
        EXPECT_TRUE(run.Has(std::string("script shop-offers-road: relay package: the open step (RelayStep_") +
                            (std::string(world) == "other" ? "4211" : "4201") + "/btn_Step)"))
            << run.out;
        EXPECT_TRUE(run.Has(kRelayStep)) << run.out;
        EXPECT_TRUE(run.Has("script shop-offers-road: the locked step says \"Buy package 1 first.\"")) << run.out;
        EXPECT_TRUE(run.Has("script shop-offers-road: back in the lobby after the limited offer's package")) << run.out;
        int bought = 0, refused = 0;
        for (const auto& e : run.servers->Events()) {
            bought += e.ev == "bought";
            refused += e.ev == "refused";
            if (e.ev == "bought" && e.json) {
                EXPECT_EQ(e.json->GetFieldInt("slotId", 0), std::string(world) == "other" ? 4012 : 4002);
            }
        }
        EXPECT_EQ(bought, 1);
        EXPECT_EQ(refused, 0);
        EXPECT_EQ(ShotsFindings(shots), "");
        fs::remove_all(shots);
    }
}

// While a condition offer runs the servers show it at lobby entry (read and closed) and the lobby
// shows its limited-offer button with the time left: that button, not the shop's, opens the cash
// shop on the limited offers, on either world, and every screen reads whole.
TEST(ShopOffersRoadTest, ARunningConditionOfferIsShownAndItsLobbyButtonOpensTheOffers) {
    for (const char* world : {"present", "other"}) {
        SCOPED_TRACE(world);
        const fs::path shots = fs::temp_directory_path() / ("tov-shop-cond-shots-" + std::to_string(::getpid()) + world);
        fs::remove_all(shots);
        RoadServers servers = RoadServers::Args({"--world-content", world});
        servers.env.emplace_back("TOV_CONDITION_OFFER", "1");
        RoadRun run("shop-offers-road", 200, {"--screenshot", shots.string()}, servers);
        ASSERT_TRUE(run.servers && run.servers->started());
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_TRUE(run.Has("script shop-offers-road: lobby popup: close (UIStoreConditionPackagePopup/btn_Exit)")) << run.out;
        // Two hours from the servers' answer: a minute or so has gone by the time it is read.
        EXPECT_TRUE(run.Has("script shop-offers-road: the lobby's limited offer, \"1h 5")) << run.out;
        EXPECT_TRUE(run.Has("script shop-offers-road: lobby: the limited offer (Btn_LimitShop/UnLock)")) << run.out;
        EXPECT_FALSE(run.Has("lobby: cash shop (Btn_CashShop/UnLock)")) << run.out;
        EXPECT_TRUE(run.Has("script shop-offers-road: back in the lobby after the limited offer's package")) << run.out;
        std::ifstream in(shots / "layout-check.txt");
        std::stringstream report;
        report << in.rdbuf();
        EXPECT_NE(report.str().find("total: 0 findings"), std::string::npos) << report.str();
        fs::remove_all(shots);
    }
}

// With fewer gems than the gem bundle costs the money bundle is read instead, with the store's
// price, and closed: nothing is bought.
TEST(ShopOffersRoadTest, WithTooFewGemsTheMoneyBundleIsReadAndClosed) {
    RoadRun run("shop-offers-road", 200, {}, RoadServers::Env("TOV_ACCOUNT_WALLET", "gold=1000,gem=50,paidgem=0"));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script shop-offers-road: package \"Gem Starter Bundle\", picture Icon_Gem_Tex, "
                        "\"500 gems and a bonus, once per account.\", rewards \"Gems x500\", price \"KRW 3,300\""))
        << run.out;
    EXPECT_TRUE(run.Has("script shop-offers-road: the package is not bought here, closed")) << run.out;
    EXPECT_TRUE(run.Has("script shop-offers-road: back in the lobby after the limited offer's package")) << run.out;
    for (const auto& e : run.servers->Events()) EXPECT_NE(e.ev, "bought");
}

}  // namespace

}  // namespace shop_offers_road_peer_test
