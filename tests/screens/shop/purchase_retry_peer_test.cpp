// The unfinished purchases the store stand-in reports at lobby entry, against the local game
// server: a retried purchase that the server says was granted before ("2764") is finished with
// the store and ends the check, the next unfinished one waiting for the next lobby entry; an
// answer naming another purchase finishes nothing, is not sent again in the same check and says
// the purchase will be completed at the next check; a refused one says so in words; a verify
// answered twice is applied once; the goods of a retried purchase are on the lobby HUD.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "data/qoLocalization.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SdkStandIn.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/NetTestSupport.h"
#include "net/SocketHooks.h"
#include "net/SocketRequests.h"
#include "platform/AuthManager.h"
#include "platform/VXPlugController.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "enums/ItemEnums.h"
#include "platform/InappRecords.h"
#include "support/LocalServersFixture.h"

namespace purchase_retry_peer_test {

namespace {

class PurchaseRetryPeerTest : public WithLocalServers<NetTest> {
protected:
    void SetUp() override {
        WithLocalServers<NetTest>::SetUp();
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        userId = 700001;
        RPro::LT()->Userinfo->ObjectID = userId;
        VXPlugController::ResetForTests();
        engine::HostBridge::ResetForTests();
        engine::SdkStandIn::Shared().Reset();
        engine::SdkStandIn::Install();
        EconomyRequests::WireHooks([this] { return manager; });
        SocketHooks::Get().commonPopup = [this](bool, SocketHooks::Callback, SocketHooks::Callback,
                                                EUtil::COMMONPOPUP_TYPE, const std::string& text,
                                                EUtil::COMMONPOPUP_NOTI_TYPE) { boxes.push_back(text); };
        setenv("TOV_SHOP_EFFECTUATE_CODE", "2764", 1);
    }
    void TearDown() override {
        unsetenv("TOV_SHOP_EFFECTUATE_CODE");
        SocketHooks::Get().commonPopup = nullptr;
        SocketRequestHooks::Get().hudUpdateCurrency = nullptr;
        TextStore::ResetForTests();
        EconomyRequests::ResetForTests();
        VXPlugController::ResetForTests();
        engine::SdkStandIn::Shared().Reset();
        WithLocalServers<NetTest>::TearDown();
        qoDB::mgr::ResetForTests();
    }
    static engine::SdkStandIn::Purchase Unfinished(int64_t payId) {
        engine::SdkStandIn::Purchase p;
        p.payId = payId;
        p.purchasedTime = 1700000000000 + payId;
        p.userPayload = "payload-" + std::to_string(payId);
        p.purchaseToken = "token-" + std::to_string(payId);
        p.transactionId = "GPA.T" + std::to_string(payId);
        p.storeProductId = "gem.pack.1";
        return p;
    }
    // Connected, with the manager that finishes the unfinished purchases started.
    AuthManager* StartStore() {
        Connect();
        if (HasFatalFailure()) return nullptr;
        auto* auth = managers->AddComponent<AuthManager>();
        auth->Initialize();
        Frame();
        return auth;
    }
    // Frames for a while: what would come of an answer has come.
    void Settle() { PumpUntil([] { return false; }, std::chrono::milliseconds(300)); }
    int Reported(std::string_view ev) const {
        int n = 0;
        for (const auto& e : servers->Events())
            if (e.ev == ev) ++n;
        return n;
    }
    void RefusedWith(const char* code, const std::string& said);
    std::vector<std::string> boxes;  // the texts of the common boxes shown
};

TEST_F(PurchaseRetryPeerTest, AGrantedBeforeRetryEndsTheCheckUntilTheNextLobbyEntry) {
    auto& sdk = engine::SdkStandIn::Shared();
    sdk.script().unfinished = {Unfinished(5001), Unfinished(5002)};
    AuthManager* auth = StartStore();
    ASSERT_TRUE(auth);
    auth->GetInappPriceLocalizations();
    ASSERT_TRUE(PumpUntil([&] { return sdk.CountCalls("finishPurchase") >= 1 && !auth->RetryRoundOpen(); }));
    // No popup and no OK came between: nothing more is sent in this check.
    Settle();
    EXPECT_EQ(Reported("shop:effectuate"), 1);
    ASSERT_EQ(sdk.CountCalls("finishPurchase"), 1);
    EXPECT_EQ(std::get<std::string>(sdk.CallsOf("finishPurchase")[0].args.at(0)), "GPA.T5001");
    EXPECT_FALSE(auth->InitRetryInapp);

    // The next lobby entry finishes the other one.
    auth->GetInappPriceLocalizations();
    ASSERT_TRUE(PumpUntil([&] { return sdk.CountCalls("finishPurchase") >= 2 && !auth->RetryRoundOpen(); }));
    EXPECT_EQ(Reported("shop:effectuate"), 2);
    EXPECT_EQ(std::get<std::string>(sdk.CallsOf("finishPurchase")[1].args.at(0)), "GPA.T5002");
    EXPECT_TRUE(sdk.script().unfinished.empty());
}

// A "granted before" answer naming another purchase: not this purchase's answer, so nothing is
// finished, and the purchase is sent once per lobby entry instead of again and again.
TEST_F(PurchaseRetryPeerTest, AnAnswerNamingAnotherPurchaseFinishesNothing) {
    setenv("TOV_SHOP_GRANTED_OTHER", "GPA.OTHER", 1);
    auto& sdk = engine::SdkStandIn::Shared();
    sdk.script().unfinished = {Unfinished(5001), Unfinished(5002)};
    AuthManager* auth = StartStore();
    ASSERT_TRUE(auth);
    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE(entry);
        auth->GetInappPriceLocalizations();
        ASSERT_TRUE(PumpUntil([&] { return Reported("shop:effectuate") >= entry && EconomyRequests::State().effectuate.empty(); }));
        Settle();
        EXPECT_EQ(Reported("shop:effectuate"), entry);
        EXPECT_FALSE(auth->RetryRoundOpen());
    }
    unsetenv("TOV_SHOP_GRANTED_OTHER");
    EXPECT_EQ(sdk.CountCalls("finishPurchase"), 0);
    EXPECT_EQ(sdk.script().unfinished.size(), 2u);
    // Each check tells the player, once, that the purchase is not lost.
    EXPECT_EQ(boxes, std::vector<std::string>(2, qoLocalization::Get("Txt_Purchase_Next_Check")));
}

// A retried purchase the servers refuse is said to be refused, with the code's reason where the
// code has a text; nothing is finished, so the next check sends it again.
void PurchaseRetryPeerTest::RefusedWith(const char* code, const std::string& said) {
    setenv("TOV_SHOP_EFFECTUATE_CODE", code, 1);
    auto& sdk = engine::SdkStandIn::Shared();
    sdk.script().unfinished = {Unfinished(5101)};
    AuthManager* auth = StartStore();
    ASSERT_TRUE(auth);
    TextStore::EnsureLoaded();
    const size_t languages = TextStore::TableLanguages().size();
    TextStore::Install({{"Txt_Purchase_Refused", std::vector<std::string>(languages, "The purchase was refused.")},
                        {"7", std::vector<std::string>(languages, "This is not available right now.")}});
    ASSERT_EQ(qoLocalization::Get("Txt_Purchase_Refused"), "The purchase was refused.");
    auth->GetInappPriceLocalizations();
    ASSERT_TRUE(PumpUntil([&] { return Reported("shop:effectuate") >= 1 && EconomyRequests::State().effectuate.empty(); }));
    Settle();
    EXPECT_EQ(boxes, std::vector<std::string>{said});
    EXPECT_EQ(sdk.CountCalls("finishPurchase"), 0);
    EXPECT_EQ(sdk.script().unfinished.size(), 1u);
    EXPECT_FALSE(auth->RetryRoundOpen());
}

TEST_F(PurchaseRetryPeerTest, ARefusedPurchaseIsSaidInWordsWithItsReason) {
    RefusedWith("7", "The purchase was refused.\nThis is not available right now.");
}

// A code with no text of its own is not shown as a bare number.
TEST_F(PurchaseRetryPeerTest, ARefusedPurchaseIsSaidInWordsWhenItsCodeHasNoText) {
    RefusedWith("1", "The purchase was refused.");
}

// The goods of a purchase checked again away from the lobby entry are on the lobby HUD when it
// redraws: the HUD is told after they are applied.
TEST_F(PurchaseRetryPeerTest, ARetriedPurchasesGoodsAreOnTheLobbyHud) {
    unsetenv("TOV_SHOP_EFFECTUATE_CODE");
    auto gold = [] { return RPro::LT()->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold); };
    auto& sdk = engine::SdkStandIn::Shared();
    sdk.script().unfinished = {Unfinished(6101)};
    AuthManager* auth = StartStore();
    ASSERT_TRUE(auth);
    std::vector<int64_t> drawn;
    SocketRequestHooks::Get().hudUpdateCurrency = [&] { drawn.push_back(gold()); };
    const int64_t before = gold();
    auth->GetInappPriceLocalizations();
    ASSERT_TRUE(PumpUntil([&] { return sdk.CountCalls("finishPurchase") >= 1; }));
    Settle();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back(), before + 300);
}

// Checked again while the cash shop is open, the purchase's goods reach the shop's own bar too,
// after they are applied.
TEST_F(PurchaseRetryPeerTest, ARetriedPurchasesGoodsAreOnTheOpenCashShopsBar) {
    unsetenv("TOV_SHOP_EFFECTUATE_CODE");
    auto gold = [] { return RPro::LT()->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold); };
    auto& sdk = engine::SdkStandIn::Shared();
    sdk.script().unfinished = {Unfinished(6201)};
    AuthManager* auth = StartStore();
    ASSERT_TRUE(auth);
    auto& hooks = BattleContentHooks::Get();
    std::vector<int64_t> drawn;
    hooks.isOpen = [](std::string_view screen) { return screen == "UIStore_Cash"; };
    hooks.screen = [&](std::string_view call, const SocketJSONObject::Ptr&) {
        if (call == "UIStore_Cash.TopValueChange") drawn.push_back(gold());
    };
    const int64_t before = gold();
    auth->GetInappPriceLocalizations();
    const bool redrawn = PumpUntil([&] { return !drawn.empty(); });
    hooks.screen = nullptr;
    hooks.isOpen = nullptr;
    ASSERT_TRUE(redrawn);
    EXPECT_EQ(drawn, std::vector<int64_t>{before + 300});
}

// The server sends a granted receipt's answer twice: the goods come once, the store is finished
// once, and the second answer is dropped. A retried purchase and a purchase made now alike.
TEST_F(PurchaseRetryPeerTest, AVerifyAnsweredTwiceIsAppliedOnce) {
    unsetenv("TOV_SHOP_EFFECTUATE_CODE");
    setenv("TOV_SHOP_EFFECTUATE_TWICE", "1", 1);
    auto& sdk = engine::SdkStandIn::Shared();
    sdk.script().unfinished = {Unfinished(6001)};
    AuthManager* auth = StartStore();
    ASSERT_TRUE(auth);
    auto gold = [] { return RPro::LT()->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold); };
    const int64_t before = gold();
    auth->GetInappPriceLocalizations();
    ASSERT_TRUE(PumpUntil([&] { return Reported("push") >= 1; }));
    Settle();
    EXPECT_EQ(gold(), before + 300);
    EXPECT_EQ(sdk.CountCalls("finishPurchase"), 1);

    // A purchase made now (its goods through the shop's purchase reply).
    engine::SdkStandIn::Purchase now = Unfinished(6002);
    sdk.script().unfinished.push_back(now);
    qoDB::InappProduct product;
    product.pay_id = now.payId;
    product.purchased_time = now.purchasedTime;
    product.user_payload = now.userPayload;
    product.purchase_token = now.purchaseToken;
    product.transaction_id = now.transactionId;
    product.store_product_id = now.storeProductId;
    EconomyRequests::SendInappEffectuate(*manager, product, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return Reported("push") >= 2; }));
    Settle();
    unsetenv("TOV_SHOP_EFFECTUATE_TWICE");
    EXPECT_EQ(gold(), before + 600);
    EXPECT_EQ(sdk.CountCalls("finishPurchase"), 2);
}

}  // namespace

}  // namespace purchase_retry_peer_test
