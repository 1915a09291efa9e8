// The client's half of a money purchase: the messages of the store's failures, the store's own
// failure answer reaching the message box, the purchase counters and events, the spend counter's
// thresholds and cap, and the price label without the store's prices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "engine/device/PlayerPrefs.h"
#include "platform/AuthManager.h"
#include "platform/VXPlugController.h"
#include "screens/shop/purchase/InappPurchase.h"

namespace purchase_road_test {

namespace {

using engine::AnalyticsStandIn;
using InappPurchase::FailInfo;

class PurchaseRoadTest : public ShopTest {
protected:
    static std::vector<std::string> Events() { return AnalyticsStandIn::Shared().Names(); }
};

TEST_F(PurchaseRoadTest, EachStoreCodeShowsItsTextAndTheCode) {
    struct Case {
        const char* code;
        const char* key;
    } cases[] = {
        {"20000", "Txt_PayCancel"},       {"20001", "Txt_Item_NotPurchase"},      {"20002", "Txt_Wrong_Product"},
        {"20010", "Txt_GooglePlay_UpdateError"}, {"20011", "Txt_AppError_NotPayment"},
        {"20012", "Txt_GooglePlay_ItemError"},   {"20013", "Txt_PaymentError_PayAgain"},
        {"20014", "Txt_PayError"},        {"20015", "Txt_limit_Excess"},          {"20016", "Txt_OldBuy_NotPayment"},
        {"20017", "Txt_GooglePlay_PayError"},    {"20018", "Txt_Duplicate_Payment"},
        {"20021", "Txt_GooglePlay_ItemError"},   {"20019", "Txt_PayError"},   // unlisted
        {"", "Txt_PayError"},                                                    // none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        FailInfo info;
        info.result_code = c.code;
        EXPECT_EQ(InappPurchase::PurchaseErrorText(info, false),
                  qoLocalization::Get(c.key) + "\nError Code [" + c.code + "]");
    }
    FailInfo info;
    info.result_code = "20018";
    info.result_msg = "dup";
    EXPECT_EQ(InappPurchase::PurchaseErrorText(info, true),
              qoLocalization::Get("Txt_Duplicate_Payment") + "\nError Code [20018]\nError Msg [dup]");
}

// The stand-in refuses the purchase with its own failure answer: the message box shows the text
// of the code, and nothing goes to the game server.
TEST_F(PurchaseRoadTest, TheStoresRefusalReachesTheMessageBox) {
    auto& sdk = engine::SdkStandIn::Shared();
    sdk.script().failing.insert("purchase");
    sdk.script().failCode = 20018;
    InappPurchase::KivaInappPurchase("gem.pack.1", "payload", 70, 7);
    EXPECT_TRUE(InappPurchase::Pending());
    ASSERT_TRUE(PumpUntil([] { return UICommonPopup::GetActive(); }));
    EXPECT_NE(MessageText().find(qoLocalization::Get("Txt_Duplicate_Payment") + "\nError Code [20018]"),
              std::string::npos)
        << MessageText();
    EXPECT_FALSE(InappPurchase::Pending());
    EXPECT_TRUE(EconomyRequests::State().effectuate.empty());
}

// A store success without the purchase record: the player is told and the unfinished purchases
// are asked for again, rather than a silent 30-second spinner.
TEST_F(PurchaseRoadTest, ASuccessWithoutThePurchaseRecordIsNotSilent) {
    InappPurchase::KivaInappPurchase("gem.pack.1", "payload", 70, 7);
    // The record-less answer comes first (the stand-in's own answer arrives a frame later).
    VXPlugController::Instance()->OnPurchase->Success(R"({"response_code":0})");
    EXPECT_FALSE(InappPurchase::Pending());
    EXPECT_TRUE(EconomyRequests::State().effectuate.empty());
    EXPECT_NE(MessageText().find(qoLocalization::Get("Txt_PaymentError_PayAgain")), std::string::npos) << MessageText();
}

TEST_F(PurchaseRoadTest, PurchaseEventsCountTheFirstThirdFifthAndTenthAndStopAtTwelve) {
    std::vector<std::string> milestones;
    for (int32_t n = 1; n <= 13; ++n) {
        AnalyticsStandIn::Shared().Reset();
        InappPurchase::KivaFinishPurchase("GPA." + std::to_string(n), 100 + n, 0, {}, -1);
        const auto names = Events();
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.front(), "af_purchase");
        if (names.size() > 1) milestones.push_back(std::to_string(n) + ":" + names[1]);
    }
    EXPECT_EQ(milestones, (std::vector<std::string>{"1:af_purchase_1", "3:af_purchase_3", "5:af_purchase_5",
                                                    "10:af_purchase_10"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(InappPurchase::CounterKey("purchaseCnt")), 12);
    // Without a product group (a purchase granted before) the price is "-1" and so is the revenue.
    const auto& last = AnalyticsStandIn::Shared().events().front();
    EXPECT_EQ(last.params, (AnalyticsStandIn::Params{{"af_param_1", "113_-1"}, {"af_revenue", "-1"}, {"af_currency", ""}}));
}

TEST_F(PurchaseRoadTest, TheCountersArePerPlayer) {
    InappPurchase::KivaFinishPurchase("GPA.1", 1, 0, {}, -1);
    t->Userinfo->MemberID = "member-2";
    AnalyticsStandIn::Shared().Reset();
    InappPurchase::KivaFinishPurchase("GPA.2", 2, 0, {}, -1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"af_purchase", "af_purchase_1"}));
}

TEST_F(PurchaseRoadTest, TheSpendCounterSendsEachThresholdOnceAndStoresNothingPastTheCap) {
    struct Case {
        int32_t price;
        std::vector<std::string> events;
        int32_t stored;
    } cases[] = {
        {9999, {}, 9999},
        {1, {"af_purchase_10k"}, 10000},
        {45000, {"af_purchase_50k"}, 55000},
        {44999, {}, 99999},
        {20000, {}, 99999},  // would pass 109999: nothing stored, and 100k is never sent for it
        {1, {"af_purchase_100k"}, 100000},
        {5000, {}, 105000},
    };
    const std::string key = InappPurchase::CounterKey("purchasePrice");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        AnalyticsStandIn::Shared().Reset();
        InappPurchase::SetLog(c.price);
        EXPECT_EQ(Events(), c.events);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(key), c.stored);
    }
}

TEST_F(PurchaseRoadTest, WithoutTheStoresPricesAMoneyLabelShowsTheTablePrice) {
    EXPECT_EQ(InappPurchase::InappPriceText(33000, 70), qoLocalization::Get("Txt_won") + " 33,000");
    EXPECT_EQ(InappPurchase::GetInappPriceLocalization("gem.pack.1", true), "");
}

// Lobby entry asks for the store's prices (then the unfinished purchases), but not while a
// purchase of this run is in flight.
TEST_F(PurchaseRoadTest, LobbyEntryWaitsForAPurchaseInFlight) {
    managers->AddComponent<AuthManager>();
    auto& sdk = engine::SdkStandIn::Shared();
    InappPurchase::KivaInappPurchase("gem.pack.1", "payload", 70, 7);
    ASSERT_TRUE(InappPurchase::Pending());
    sdk.ClearCalls();
    InappPurchase::LobbyEntry();
    EXPECT_EQ(sdk.CountCalls("getPriceLocalization"), 0);
    ASSERT_TRUE(PumpUntil([] { return !InappPurchase::Pending() || !EconomyRequests::State().effectuate.empty(); }));
    EconomyRequests::ResetForTests();
    ASSERT_FALSE(InappPurchase::Pending());
    InappPurchase::LobbyEntry();
    EXPECT_EQ(sdk.CountCalls("getPriceLocalization"), 1);
}

// A slot whose id has no product group with a store code starts nothing.
TEST_F(PurchaseRoadTest, ASlotWithoutAStoreCodeStartsNothing) {
    EXPECT_FALSE(InappPurchase::CheckInappPayload(2001, 20, 4));
    EXPECT_TRUE(EconomyRequests::State().payload.empty());
}

}  // namespace

}  // namespace purchase_road_test
