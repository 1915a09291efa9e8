#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "base/SocketJSONObject.h"
#include "enums/ItemEnums.h"
#include "platform/PropertyBuilder.h"
#include "state/ItemInfo.h"

namespace sdk_startup_test {

namespace {

// Returns the keys in the order the parsed object gives them, so callers can compare the order as
// well as the set.
std::vector<std::string> Keys(const std::string& json) {
    auto o = SocketJSONObject::Create(std::string_view(json));
    auto k = o->keys();
    return {k.begin(), k.end()};
}

// Each field is derived from n, so purchases can't be mistaken for each other: n = 1 gives pay id
// 5001, transaction "GPA.T1" and product "gem_1".
engine::SdkStandIn::Purchase Unfinished(int n) {
    engine::SdkStandIn::Purchase p;
    p.payId = 5000 + n;
    p.purchasedTime = 1700000000000 + n;
    p.userPayload = "payload-" + std::to_string(n);
    p.purchaseToken = "token-" + std::to_string(n);
    p.transactionId = "GPA.T" + std::to_string(n);
    p.storeProductId = "gem_" + std::to_string(n);
    return p;
}

std::shared_ptr<qoDB::ItemInfo> Item(EUtil::ItemType type, int32_t id) {
    auto i = std::make_shared<qoDB::ItemInfo>();
    i->ItemType = type;
    i->ItemID = id;
    return i;
}

}  // namespace

// Nine members are written even when nothing was set, the numeric options as 0. The exact text is
// compared, so a new member or a changed order fails here.
TEST(PropertyBuilderTest, OnlyTheAlwaysWrittenMembersForABareBuilder) {
    EXPECT_EQ(PropertyBuilder(5, "k", "s").ToJSON(),
              R"({"app_id":5,"app_key":"k","app_secret":"s","target_server":0,"log_level":0,)"
              R"("external_platform_code":0,"android_target_market":0,"android_screen_orientation":0,)"
              R"("android_csboard_orientation":0})");
}

// NONE removes a member that a bare builder writes as 0, and an empty session info is left out.
// request_timeout is written although it is false: what counts is that it was set, not its value.
TEST(PropertyBuilderTest, OptionalMembersAppearOnlyWhenSet) {
    auto json = PropertyBuilder(1, "k", "s")
                    .ExternalPlatformCode(Constants::PlatformCode::NONE)
                    .RequestTimeout(false)
                    .ExtraSessionInfo("")
                    .ExternalNickname("nick")
                    .ToJSON();
    auto keys = Keys(json);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "external_platform_code"), 0);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "extra_session_info"), 0);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "display_sdk_version"), 0);
    EXPECT_NE(json.find(R"("request_timeout":false)"), std::string::npos);
    EXPECT_NE(json.find(R"("external_nickname":"nick")"), std::string::npos);
}

class SdkStartupTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Initialize is left to each test, because the SDK script has to be filled before it runs.
        auth_ = engine::GameObject::Create("Managers")->AddComponent<AuthManager>();
        auto& h = AuthManager::hooks();
        // Reads the member on each call, so a test may replace the codes after set-up.
        h.inappCodeList = [this] { return codes_; };
        // The reply runs inside the send itself, so a purchase can be granted and finished before
        // this hook returns. Without a reply set, the purchase is only recorded as sent.
        h.sendInappEffectuate = [this](const qoDB::InappProduct& p, int32_t type, int32_t group) {
            sent_.push_back(p.transaction_id);
            EXPECT_EQ(type, 1);
            EXPECT_EQ(group, 0);
            if (serverReply_) serverReply_(p);
        };
        h.showNotice = [this](const std::string& desc, std::function<void()> ok) {
            notices_.push_back(desc);
            // Both popup hooks share this one slot. A second popup before PressOk replaces the
            // action of the first.
            pendingOk_ = std::move(ok);
        };
        h.showStoreResult = [this](const auto&, std::function<void()> onClose) {
            notices_.push_back("store-result");
            pendingOk_ = std::move(onClose);
        };
        h.hideLoadingPopup = [this] { ++spinnerHidden_; };
        h.setSeasonPassPaid = [this](bool battle) { passes_.push_back(battle); };
        h.localize = [](const std::string& key) { return key; };
    }

    // The game server's answer to "shop:effectuate" and the purchase finishing of the shop, as a
    // retried purchase goes: the reward recorded, the purchase finished with the SDK.
    void ServerGrants(std::vector<std::shared_ptr<qoDB::ItemInfo>> items) {
        serverReply_ = [this, items](const qoDB::InappProduct& p) {
            // Clears the record of the purchase before, so that a grant without items can't be
            // settled with old ones.
            auth_->RetryPurchaseInfo.reset();
            // A purchase marked for finishing by token takes this way only: it skips the reward
            // record and the KivaFinishPurchase step.
            if (auth_->GetRetryProductIsTokenFinish(p.transaction_id)) {
                bridge().FinishPurchaseWithToken(p.purchase_token, std::to_string(p.pay_id));
                return;
            }
            if (!items.empty())
                auth_->RetryPurchaseInfo =
                    std::make_shared<qoDB::RetryPurchaseInfo>(p.transaction_id, p.pay_id, items);
            bridge().FinishPurchase(p.transaction_id, std::to_string(p.pay_id));
            // Settles the purchase at once, without waiting for the SDK's answer to the finish
            // request. The reward record has to be in place by now, as it decides which notice is
            // shown.
            auth_->KivaFinishPurchase(p.transaction_id);
        };
    }
    void PressOk() {
        // The action is moved out and the slot emptied before the call, because running it may
        // send the next purchase, whose notice stores a new action here. Clearing afterwards would
        // lose that one.
        auto ok = std::move(pendingOk_);
        pendingOk_ = nullptr;
        ASSERT_TRUE(ok);
        ok();
    }

    AuthManager* auth_ = nullptr;
    std::vector<std::string> codes_{"gem_1", "gem_2"};
    std::vector<std::string> sent_;
    std::vector<std::string> notices_;
    std::function<void()> pendingOk_;
    std::function<void(const qoDB::InappProduct&)> serverReply_;
    std::vector<bool> passes_;
    int spinnerHidden_ = 0;
};

TEST_F(SdkStartupTest, StartupPropertiesHoldExactlyTheSdkMembersInOrder) {
    auth_->Initialize();
    const std::string props = sdk().properties();
    // Compares keys and order in full, so a member added to or dropped from the start-up
    // properties fails the test. The text check after it covers the values.
    EXPECT_EQ(Keys(props),
              (std::vector<std::string>{
                  "app_id", "app_key", "app_secret", "share_udid", "is_dsa", "use_urlsession",
                  "firebase_auth_use", "use_analytics", "target_server", "log_level",
                  "use_retry_unfinished_purchase_onlogin", "external_platform_code", "android_target_market",
                  "android_screen_orientation", "android_csboard_orientation", "use_imei"}));
    EXPECT_NE(props.find(R"("share_udid":false,"is_dsa":true,"use_urlsession":true,"firebase_auth_use":true,)"
                         R"("use_analytics":true,"target_server":3,"log_level":0,)"
                         R"("use_retry_unfinished_purchase_onlogin":true,"external_platform_code":0,)"
                         R"("android_target_market":0,"android_screen_orientation":0,)"
                         R"("android_csboard_orientation":0,"use_imei":true})"),
              std::string::npos)
        << props;
    // The properties contain the app secret, so this makes sure that it doesn't reach the log.
    EXPECT_FALSE(AnyContains(VarroplexSettings::VarroAppSecret()));
    EXPECT_TRUE(engine::PushMessaging::tokenRegistrationOnInitEnabled());
    // The push dependency check is answered on a later frame; app and the two handlers exist only
    // after that.
    Frame();
    EXPECT_TRUE(auth_->app);
    EXPECT_EQ(engine::PushMessaging::handlerCount(), 2);
}

// The scripted status 3 counts as a failure: app stays unset, no handler is attached, and the
// status is written to the error log.
TEST_F(SdkStartupTest, PushDependenciesMissingLeaveTheHandlersOut) {
    engine::PushMessaging::SetDependencyStatus(3);
    auth_->Initialize();
    Frame();
    EXPECT_FALSE(auth_->app);
    EXPECT_EQ(engine::PushMessaging::handlerCount(), 0);
    EXPECT_TRUE(Logged(engine::LogType::Error, "3"));
}

TEST_F(SdkStartupTest, UnfinishedPurchaseAtStartupIsSentAtTheFirstLobbyAndFinishedOnce) {
    // Has to be scripted before Initialize, which is what asks for the unfinished purchases.
    sdk().script().unfinished = {Unfinished(1)};
    sdk().script().prices = {{"gem_1", "$1"}, {"gem_2", "$2"}};
    auth_->Initialize();
    Frame();
    ASSERT_TRUE(auth_->UnFinishInappPurchase);
    EXPECT_EQ(auth_->UnFinishInappPurchase->unfinish_count, 1);
    EXPECT_EQ(auth_->UnFinishInappPurchase->unfinish_transactions, std::vector<std::string>{"GPA.T1"});

    // A currency item leads to the store result popup, while the gem package in the next test
    // leads to a plain notice about the mail.
    ServerGrants({Item(EUtil::ItemType::Currency, 2)});
    auth_->GetInappPriceLocalizations();  // first lobby set-up
    RunFrames(4);
    ASSERT_TRUE(auth_->InappPriceLocalization);
    EXPECT_EQ(auth_->InappPriceLocalization->GetInappPrice("gem_2", false), "$2");
    EXPECT_EQ(sent_, std::vector<std::string>{"GPA.T1"});
    EXPECT_EQ(notices_, std::vector<std::string>{"store-result"});
    EXPECT_EQ(sdk().CountCalls("finishPurchase"), 1);
    EXPECT_TRUE(sdk().script().unfinished.empty());

    RunFrames(3);  // the SDK's finish answer arrives: the purchase is settled already
    // Still one notice: the late finish answer names a purchase that is already settled and must
    // not report it again.
    EXPECT_EQ(notices_.size(), 1u);
    PressOk();
    // With one purchase in the list, its OK ends the retry: the list is released and the flag set.
    EXPECT_TRUE(auth_->InitRetryInapp);
    EXPECT_FALSE(auth_->RetryInappProductList);

    auth_->GetInappPriceLocalizations();  // later lobby set-ups do nothing
    RunFrames(3);
    EXPECT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sdk().CountCalls("getPriceLocalization"), 1);
}

// Only one purchase is under way at a time. "GPA.T2" is sent inside the first PressOk, before
// another frame runs, and the third OK finds nothing left and ends the retry.
TEST_F(SdkStartupTest, ThreePurchasesAreSentOneAfterAnotherOnEachOk) {
    sdk().script().unfinished = {Unfinished(1), Unfinished(2), Unfinished(3)};
    sdk().script().prices = {{"gem_1", "$1"}, {"gem_2", "$2"}};
    auth_->Initialize();
    ServerGrants({Item(EUtil::ItemType::InappGemPackage, 7)});
    auth_->GetInappPriceLocalizations();
    RunFrames(4);
    EXPECT_EQ(sent_, std::vector<std::string>{"GPA.T1"});
    ASSERT_EQ(notices_, std::vector<std::string>{"Txt_Buy_Complete_To_Mail"});
    PressOk();
    EXPECT_EQ(sent_, (std::vector<std::string>{"GPA.T1", "GPA.T2"}));
    RunFrames(2);
    PressOk();
    RunFrames(2);
    EXPECT_EQ(sent_.size(), 3u);
    // The hide count grows during the whole test, so only its rise across the last OK is checked.
    const int hiddenBefore = spinnerHidden_;
    PressOk();
    EXPECT_TRUE(auth_->InitRetryInapp);
    EXPECT_GT(spinnerHidden_, hiddenBefore);
    EXPECT_EQ(sdk().CountCalls("getPriceLocalization"), 1);
    EXPECT_EQ(notices_.size(), 3u);
}

TEST_F(SdkStartupTest, AShortRetrySkipsKnownPricesAndAsksAgain) {
    sdk().script().prices = {{"gem_1", "$1"}, {"gem_2", "$2"}};
    // The price request succeeds and only the retry fails, so InitRetryInapp stays false and the
    // next lobby set-up may try again. By then both prices are known, so just the retry is
    // repeated.
    sdk().script().failing.insert("retryUnfinishedPurchase");
    auth_->Initialize();
    auth_->GetInappPriceLocalizations();
    RunFrames(4);
    EXPECT_FALSE(auth_->InitRetryInapp);
    EXPECT_EQ(sdk().CountCalls("retryUnfinishedPurchase"), 1);

    sdk().script().failing.clear();
    auth_->GetInappPriceLocalizations();
    RunFrames(4);
    EXPECT_EQ(sdk().CountCalls("getPriceLocalization"), 1);
    EXPECT_EQ(sdk().CountCalls("retryUnfinishedPurchase"), 2);
    EXPECT_TRUE(auth_->InitRetryInapp);  // nothing unfinished: the retry ends at once
}

// Two codes are listed but they name one product, so there is a price for only one distinct code.
// Here the second lobby set-up asks for the prices again, unlike with "gem_1" and "gem_2". The
// retry is made to fail on purpose: once it had ended, the second set-up would do nothing.
TEST_F(SdkStartupTest, ARepeatedShopCodeKeepsThePricesAskedFor) {
    codes_ = {"gem_1", "gem_1"};
    sdk().script().prices = {{"gem_1", "$1"}};
    sdk().script().failing.insert("retryUnfinishedPurchase");
    auth_->Initialize();
    for (int i = 0; i < 2; ++i) {
        auth_->GetInappPriceLocalizations();
        RunFrames(4);
    }
    EXPECT_EQ(sdk().CountCalls("getPriceLocalization"), 2);
}

// Calls KivaFinishPurchase directly on hand-made state. The product list and the reward record
// carry the same transaction id, which ties the season pass to the purchase being finished. Item
// 80300005 sets the battle flag to true and 80300006 to false, each with its own notice.
TEST_F(SdkStartupTest, RetriedSeasonPassesSetTheirFlag) {
    for (auto [itemId, battle] : {std::pair{80300005, true}, std::pair{80300006, false}}) {
        auth_->InitRetryInapp = false;
        notices_.clear();
        passes_.clear();
        qoDB::InappProduct p;
        p.transaction_id = "T" + std::to_string(itemId);
        auth_->RetryInappProductList = std::vector<qoDB::InappProduct>{p};
        auth_->RetryPurchaseInfo = std::make_shared<qoDB::RetryPurchaseInfo>(
            p.transaction_id, 1, std::vector{Item(EUtil::ItemType::SeasonPass, itemId)});
        auth_->KivaFinishPurchase(p.transaction_id);
        EXPECT_EQ(passes_, std::vector<bool>{battle});
        EXPECT_EQ(notices_, std::vector<std::string>{battle ? "Txt_BattlePass_Buy" : "Txt_RoyalPass_Buy"});
    }
}

TEST_F(SdkStartupTest, UnreadableRetryAnswerChangesNothing) {
    auth_->Initialize();
    // Drops the calls made by Initialize, so the one found below is the retry request of this
    // test.
    sdk().ClearCalls();
    auth_->KivaRetryUnfinishedPurchase();
    auto calls = sdk().CallsOf("retryUnfinishedPurchase");
    ASSERT_EQ(calls.size(), 1u);
    const std::string id = engine::JavaAsString(calls[0].args.at(0));
    // One purchase of the answer lacks its token and the rest of its keys.
    bridge().OnEvent(id + R"(|onRetryUnfinishedPurchase|{"response_code":0,"value":[{"pay_id":"1"}]})");
    // One unreadable entry discards the whole answer. No list is kept and nothing is sent, and the
    // flag stays false, so the retry doesn't count as done.
    EXPECT_FALSE(auth_->RetryInappProductList);
    EXPECT_FALSE(auth_->InitRetryInapp);
    EXPECT_TRUE(sent_.empty());
    EXPECT_TRUE(Logged(engine::LogType::Error, "unreadable purchase"));
    RunFrames(2);  // the stand-in's own answer finds its id gone
    EXPECT_FALSE(auth_->InitRetryInapp);
}

TEST_F(SdkStartupTest, PurchaseAnswersReachTheLogWithTheirTokensMasked) {
    auth_->Initialize();
    const std::string answer = R"({"transaction_id":"T1","purchase_token":"tok-hidden-7"})";
    bridge().OnRetryPurchase.Raise(answer);
    // Here the purchase sits inside the "value" array, so the masking has to work on nested
    // objects as well as at the top level.
    bridge().OnUnfinishPurchaseCount.Raise(R"({"count":1,"value":[)" + answer + "]}");
    bridge().OnFinishPurchase.Raise(answer);
    EXPECT_TRUE(AnyContains("OnRetryPurchase AOS : "));
    EXPECT_TRUE(AnyContains("OnFinishPurchase"));
    // Searches the log after all three events, so a token shown by any one of the listeners fails
    // the test.
    EXPECT_FALSE(AnyContains("tok-hidden-7"));
}

TEST_F(SdkStartupTest, DeleteDetachesTheListeners) {
    auth_->Initialize();
    EXPECT_TRUE(bridge().OnFinishPurchase.HasListeners());
    // Set by hand so that the check at the end shows Delete clearing it; otherwise it might have
    // been false all along.
    auth_->InitRetryInapp = true;
    auth_->Delete();
    EXPECT_FALSE(bridge().OnFinishPurchase.HasListeners());
    EXPECT_FALSE(bridge().OnUnfinishPurchaseCount.HasListeners());
    EXPECT_FALSE(auth_->InitRetryInapp);
}

}  // namespace sdk_startup_test
