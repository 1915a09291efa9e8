// The unfinished purchases the store stand-in reports at lobby entry, against the local game
// server: a retried purchase that the server says was granted before ("2764") is finished with
// the store, and the next unfinished one is sent on at once rather than at the next login.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/host/HostBridge.h"
#include "engine/host/SdkStandIn.h"
#include "net/EconomyRequests.h"
#include "net/NetTestSupport.h"
#include "platform/AuthManager.h"
#include "platform/VXPlugController.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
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
        setenv("TOV_SHOP_EFFECTUATE_CODE", "2764", 1);
    }
    void TearDown() override {
        unsetenv("TOV_SHOP_EFFECTUATE_CODE");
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
    int Reported(std::string_view ev) const {
        int n = 0;
        for (const auto& e : servers->Events())
            if (e.ev == ev) ++n;
        return n;
    }
};

TEST_F(PurchaseRetryPeerTest, AGrantedBeforeRetrySendsTheNextOneToo) {
    auto& sdk = engine::SdkStandIn::Shared();
    sdk.script().unfinished = {Unfinished(5001), Unfinished(5002)};
    ASSERT_NO_FATAL_FAILURE(Connect());
    auto* auth = managers->AddComponent<AuthManager>();
    auth->Initialize();
    Frame();
    auth->GetInappPriceLocalizations();
    ASSERT_TRUE(PumpUntil([&] { return Reported("shop:effectuate") >= 2 && EconomyRequests::State().effectuate.empty(); }))
        << Reported("shop:effectuate");
    ASSERT_TRUE(PumpUntil([&] { return sdk.CountCalls("finishPurchase") >= 2; }));
    const auto finishes = sdk.CallsOf("finishPurchase");
    ASSERT_EQ(finishes.size(), 2u);
    EXPECT_EQ(std::get<std::string>(finishes[0].args.at(0)), "GPA.T5001");
    EXPECT_EQ(std::get<std::string>(finishes[1].args.at(0)), "GPA.T5002");
    // Both settled: the retry is over for this run.
    EXPECT_TRUE(auth->InitRetryInapp);
}

}  // namespace

}  // namespace purchase_retry_peer_test
