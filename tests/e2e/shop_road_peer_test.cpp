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
#include <set>
#include <string>
#include <vector>

#include "support/KnownFindings.h"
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
    // Two purchases charged in an earlier run are finished at lobby entry: the first, whose goods
    // are shown, then (after its OK) the one the server had granted (2764), with the store only.
    EXPECT_TRUE(has("VX::FinishPurchase - purchaseId:GPA.GRANTED, payId:800000000")) << out;
    EXPECT_TRUE(has("script shop-road: unfinished purchase finished at lobby entry, reward result \"Gold x300\""))
        << out;
    EXPECT_TRUE(has("VX::FinishPurchase - purchaseId:GPA.EARLIER, payId:800000001")) << out;
    EXPECT_LT(out.find("purchaseId:GPA.EARLIER"), out.find("purchaseId:GPA.GRANTED")) << out;
    // The offer draws its character art and its first day's rewards as item icons.
    EXPECT_TRUE(has("script shop-road: first-payment offer art Sp_Titania, first day \"Gold x105\", \"Gold x100\"")) << out;
    EXPECT_TRUE(has("script shop-road: normal shop with 1 tab(s), gold row price \"10\"")) << out;
    EXPECT_TRUE(has("script shop-road: reward result \"Gold x100\"")) << out;
    EXPECT_TRUE(has("script shop-road: refused buy says \"The purchase limit has been reached.\"")) << out;
    // The gold tab's reset: its confirmation reads the tab, the resets left and the cost, and the
    // servers take its 50 gold.
    EXPECT_TRUE(has("script shop-road: reset popup \"Refresh\": \"Reset Gold Shop?\", \"Resets left today: 3/3\", cost \"50\""))
        << out;
    EXPECT_TRUE(has("script shop-road: the tab was reset (1 of 3 resets), gold ")) << out;
    // The cash shop's tab with a reset: its button opens the reset popup, read and cancelled.
    EXPECT_TRUE(has("script shop-road: the cash shop's tab 10 resets for \"0\"")) << out;
    EXPECT_TRUE(has("script shop-road: the cash shop's reset popup \"Refresh\": ")) << out;
    EXPECT_TRUE(has("\"Resets left today: 3/3\", cost \"0\", cancelled")) << out;
    // No store prices are known: the money row shows the table price.
    EXPECT_TRUE(has("money row price \"KRW 1,200\"")) << out;
    EXPECT_TRUE(has("script shop-road: store refusal says \"[2e2825]This payment is already being processed.\\nError Code [20018]")) << out;
    // The money purchase's store ids: new for every run, as a store's order ids are.
    const std::string finish = "VX::FinishPurchase - purchaseId:GPA.";
    const size_t money = out.find(finish, out.find("store refusal says"));
    ASSERT_NE(money, std::string::npos) << out;
    const size_t idEnd = out.find(',', money);
    const std::string payId = out.substr(money + finish.size(), idEnd - money - finish.size());
    EXPECT_GT(payId.size(), 9u) << payId;
    EXPECT_TRUE(has(finish + payId + ", payId:" + payId)) << out;
    // The earlier run's first was the device's first; a retry names no product group; the money
    // purchase is the third.
    EXPECT_TRUE(has("analytics event af_purchase_1 af_param_1=800000001_-1 af_revenue=-1")) << out;
    EXPECT_TRUE(has("analytics event af_purchase af_param_1=800000000_-1 af_revenue=-1")) << out;
    EXPECT_TRUE(has("analytics event af_purchase_3 af_param_1=" + payId + "_ ")) << out;
    EXPECT_TRUE(has("analytics event af_purchase af_param_1=" + payId + "_ ")) << out;
    EXPECT_TRUE(has("script shop-road: reward result \"Gems x100\"")) << out;
    // The first paid purchase brings the lobby's gem missions: each row's task, progress and reward icons.
    EXPECT_TRUE(has("\": \"Play the daily dungeon 3 times: (0/3), Gold x600\"")) << out;
    EXPECT_TRUE(has("script shop-road: back in the lobby after the gold and money purchases")) << out;
    EXPECT_FALSE(has("server-payload-secret")) << "the store payload reached the log";
    // The cash shop plays its own music, and the music from before comes back when it closes.
    const size_t shopMusic = out.find("Play_Music : Bgm_CashShop");
    ASSERT_NE(shopMusic, std::string::npos) << out;
    const size_t after = out.find("Play_Music : ", shopMusic + 1);
    ASSERT_NE(after, std::string::npos) << out;
    EXPECT_NE(out.compare(after, 25, "Play_Music : Bgm_CashShop"), 0) << out.substr(after, 60);

    std::vector<std::string> road;
    int refused = 0;
    std::string wallet;  // the account after the last purchase
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "event") road.push_back(e.Text("name"));
        if (e.ev == "refused") ++refused;
        if ((e.ev == "granted" || e.ev == "bought" || e.ev == "shop:reset") && e.json && e.json->HasField("gems"))
            wallet = "; gems " + e.json->GetField("gems")->Print() + ", gold " + e.json->GetField("gold")->Print();
    }
    // The lobby shows what the account holds after the gold, retried and money purchases.
    ASSERT_FALSE(wallet.empty());
    EXPECT_TRUE(has("script shop-road: lobby HUD:") && has(wallet + "\n")) << wallet << "\n" << out;
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(std::count(road.begin(), road.end(), "shop:list"), 2);
    EXPECT_EQ(std::count(road.begin(), road.end(), "shop:buy"), 2);
    // The store refused the first purchase: two payloads, one receipt; the season pass's; and the
    // earlier run's two.
    EXPECT_EQ(std::count(road.begin(), road.end(), "shop:payload"), 3);
    EXPECT_EQ(std::count(road.begin(), road.end(), "shop:effectuate"), 4);
    // Every reward icon found its picture.
    EXPECT_FALSE(has("rData == null")) << out;
}

// The season passes' tab on either world: the first pass not bought asked for, its question
// refused, asked again and confirmed, bought through the store; pictured with no finding.
TEST(ShopRoadTest, ASeasonPassIsBoughtThroughItsQuestionOnEitherWorld) {
    for (const char* world : {"default", "other"}) {
        SCOPED_TRACE(world);
        namespace fs = std::filesystem;
        const fs::path shots =
            fs::temp_directory_path() / ("tov-shop-pass-" + std::string(world) + "-" + std::to_string(::getpid()));
        fs::remove_all(shots);
        RoadServers servers = std::string(world) == "other" ? RoadServers::Args({"--world-content", "other"}) : RoadServers{};
        RoadRun run("shop-road", 200, {"--screenshot", shots.string()}, servers);
        ASSERT_EQ(run.exitCode, 0) << run.ErrorLines() << run.out;
        EXPECT_LT(run.At("script shop-road: cash shop: the pass's question: no (UICommonPopup/twoConfirm/btn_No) "
                         "\"[2e2825]Buy Royal Pass?[-]\""),
                  run.At("script shop-road: cash shop: the pass's question: yes (UICommonPopup/twoConfirm/btn_Ok) "
                         "\"[2e2825]Buy Royal Pass?[-]\""))
            << run.out;
        EXPECT_TRUE(run.Has("script shop-road: the purchase notice says \"Purchase complete.\" \"The Royal Pass is yours.\""))
            << run.out;
        EXPECT_TRUE(run.Has("script shop-road: after the pass's purchase the passes read \"Battle Pass: Open Battle Pass "
                            "(bought)\" \"Royal Pass: Open Royal Pass (bought)\"\n"))
            << run.out;
        EXPECT_EQ(ShotsFindings(shots), "");
        fs::remove_all(shots);
    }
}

// The account's wallet after the last purchase the servers granted or sold, or the shop's reset
// they took gold for, as the road's goal line writes it ("; gems N, gold M").
std::string LastWallet(const RoadRun& run) {
    std::string wallet;
    for (const auto& e : run.servers->Events())
        if ((e.ev == "granted" || e.ev == "bought" || e.ev == "shop:reset") && e.json && e.json->HasField("gems"))
            wallet = "; gems " + e.json->GetField("gems")->Print() + ", gold " + e.json->GetField("gold")->Print();
    return wallet;
}

int Granted(const RoadRun& run, const std::string& transaction) {
    int n = 0;
    for (const auto& e : run.servers->Events()) n += e.ev == "granted" && e.Text("transaction") == transaction;
    return n;
}

// The link is cut as the first receipt reaches the server (the retried purchase of the earlier
// run): its answer never comes. Once the link is back the shop says the purchase is being
// completed and asks the store again; the purchase is granted once and its goods shown once.
TEST(ShopRoadTest, AReceiptLostWithTheLinkIsCheckedAgainWhenTheLinkIsBack) {
    RoadRun run("shop-road", 200, {}, RoadServers::Args({"--drop-once", "shop:effectuate"}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("Reply contexts lost with the link: shop:effectuate x1")) << run.out;
    const size_t lost = run.At("Reply contexts lost with the link: shop:effectuate");
    // Nothing was paid twice: the player reads that the purchase is being completed, and nothing
    // of a second payment.
    EXPECT_EQ(run.Count("check says: \"[2e2825]Your purchase from before the connection was lost is being completed."), 1u)
        << run.out;
    EXPECT_GT(run.out.find("This payment is already being processed.", lost), run.At("store refusal says")) << run.out;
    EXPECT_EQ(Granted(run, "GPA.EARLIER"), 1);
    EXPECT_EQ(run.Count("reward result \"Gold x300\""), 1u) << run.out;
    EXPECT_TRUE(run.Has(LastWallet(run) + "\n")) << LastWallet(run) << "\n" << run.out;
}

// The road under each purchase fault of the servers: a refusal with a text of its own and one
// without, a "granted before" naming another purchase, and a granted answer sent twice. The player
// reads each in words, the road goes on, and the lobby shows what the account holds, after the
// road and after the next login's road alike.
TEST(ShopRoadTest, UnderEachPurchaseFaultTheDeviceAndTheAccountAgree) {
    const struct {
        std::vector<std::pair<std::string, std::string>> env;
        std::string said;  // what the money purchase's answer says; empty: its goods are shown
    } faults[] = {
        {{{"TOV_SHOP_EFFECTUATE_CODE", "7"}}, "The purchase was refused.\\nThis is not available right now."},
        {{{"TOV_SHOP_EFFECTUATE_CODE", "1"}}, "The purchase was refused.[-]"},
        {{{"TOV_SHOP_EFFECTUATE_CODE", "2764"}, {"TOV_SHOP_GRANTED_OTHER", "GPA.OTHER"}},
         "This purchase will be completed at the next check."},
        {{{"TOV_SHOP_EFFECTUATE_TWICE", "1"}}, ""},
    };
    for (const auto& f : faults) {
        RoadServers with;
        with.env = f.env;
        SCOPED_TRACE(f.env.front().first + "=" + f.env.front().second);
        RoadRun run("shop-road", 200, {}, with);
        ASSERT_TRUE(run.servers && run.servers->started());
        for (int login = 1; login <= 2; ++login) {
            SCOPED_TRACE(login);
            if (login == 2) run.Again("shop-road", 200);
            ASSERT_EQ(run.exitCode, 0) << run.out;
            if (f.said.empty())
                EXPECT_TRUE(run.Has("reward result \"Gems x100\"")) << run.out;
            else
                EXPECT_TRUE(run.Has("the money purchase's answer says: \"[2e2825]" + f.said)) << run.out;
            EXPECT_TRUE(run.Has(LastWallet(run) + "\n")) << LastWallet(run) << "\n" << run.out;
        }
    }
}

// Two runs of the road on one server set: the second run's money purchase has store ids of its
// own, so the server grants it rather than answering "granted before".
TEST(ShopRoadTest, ASecondRunsPurchaseIsGrantedNotTakenForTheFirst) {
    RoadRun run("shop-road", 200);
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    run.Again("shop-road", 200);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::set<std::string> fresh;
    for (const auto& e : run.servers->Events()) {
        const std::string t = e.Text("transaction");
        if (e.ev == "granted" && t != "GPA.EARLIER") fresh.insert(t);
        if (e.ev == "shop:effectuate" && t != "GPA.GRANTED" && t != "GPA.EARLIER") {
            EXPECT_EQ(e.json->GetField("res")->Print(), "0") << t;
        }
    }
    // Each run's money purchase, and the first run's season pass (bought, it is not offered again).
    EXPECT_EQ(fresh.size(), 3u);
    EXPECT_TRUE(run.Has("reward result \"Gems x100\"")) << run.out;
    EXPECT_TRUE(run.Has(LastWallet(run) + "\n")) << LastWallet(run) << "\n" << run.out;
}

}  // namespace

}  // namespace shop_road_peer_test
