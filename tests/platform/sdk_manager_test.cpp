#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "data/CData.h"
#include "core/TovGameOption.h"
#include "engine/host/AdsStandIn.h"
#include "platform/SDKManager.h"

namespace sdk_manager_test {

namespace {

class SDKManagerTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ads().Reset();
        auto& h = SDKManager::hooks();
        // The hooks are reached through the class and hold lambdas over the fixture of one test.
        // Clearing them first means that none set by an earlier test stays in place.
        h = {};
        h.showSpinner = [this](float limit) {
            events.push_back("spinner " + std::to_string(static_cast<int>(limit)));
        };
        h.hideSpinner = [this] { events.push_back("hide"); };
        h.showTitledNotice = [this](const std::string& title, const std::string& desc,
                                    SDKManager::Action onClose) {
            events.push_back("notice " + title + " " + desc);
            noticeClose = std::move(onClose);
        };
        h.showErrorBox = [this](const std::string& text) { events.push_back("error " + text); };
        // Only the waiting time has a real value; another key gives -1, so reading the wrong key
        // shows up in the result.
        h.configValue = [](std::string_view key) { return key == "AD_SHOP_STANBY_TIME" ? 300.0f : -1.0f; };
        // Mail id 7 is the only one with a table row, and its value is 3. An empty optional stands
        // for a missing row.
        h.mailAdResetValue = [](int32_t id) -> std::optional<int32_t> {
            if (id == 7) return 3;
            return std::nullopt;
        };
        // Reads the member on each call, so a test that changes now also moves the manager's
        // clock.
        h.now = [this] { return now; };
        // The component is created after the hooks are set, so that its start-up already finds
        // them.
        sdkMgr = engine::GameObject::Create("Managers")->AddComponent<SDKManager>();
        Frame();
    }
    void TearDown() override {
        ads().Reset();
        PlatformTest::TearDown();
    }
    static engine::AdsStandIn& ads() { return engine::AdsStandIn::Shared(); }

    SDKManager* sdkMgr = nullptr;
    std::vector<std::string> events;
    SDKManager::Action noticeClose;
    base::DateTime now = base::DateTime(2026, 1, 5, 12, 0, 0);
    int rewards = 0;
};

TEST_F(SDKManagerTest, RewardRunsOnTheMainThreadQueueAfterTheSpinner) {
    EXPECT_TRUE(ads().initialized());
    sdkMgr->ShowRewardedAd([this] { ++rewards; });
    EXPECT_EQ(rewards, 0);  // queued, not yet run
    Frame();
    EXPECT_EQ(rewards, 1);
    // Comparing the whole list also proves that no notice or error box appeared.
    EXPECT_EQ(events, (std::vector<std::string>{"spinner 30", "hide"}));
    EXPECT_EQ(ads().shows(), 1);
}

// A load that finds no ad to show is not held against the player: the notice replaces the video,
// and closing it grants the reward. Until then the count stays 0.
TEST_F(SDKManagerTest, NoFillShowsTheNoticeAndRewardsWhenItCloses) {
    ads().script().loadError = SDKManager::kNoFillErrorCode;
    sdkMgr->ShowRewardedAd([this] { ++rewards; });
    Frame();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], "notice Txt_Ad_Common_Title Txt_Ad_Common_Desc");
    EXPECT_EQ(rewards, 0);
    ASSERT_TRUE(noticeClose);
    noticeClose();
    EXPECT_EQ(rewards, 1);
}

TEST_F(SDKManagerTest, OtherErrorsShowTheErrorBoxAndGrantNothing) {
    struct Case {
        const char* name;
        std::optional<int32_t> loadError;
        bool withoutAd;
        std::optional<int32_t> showError;
    };
    for (const Case& c :
         {Case{"load error 2", 2, false, std::nullopt}, Case{"no ad", std::nullopt, true, std::nullopt},
          Case{"show error", std::nullopt, false, 1}}) {
        SCOPED_TRACE(c.name);
        events.clear();
        // All three script fields are set on each turn, so a failure from the turn before can't
        // mix in. The reward count is not reset, so 0 at the end holds for all three cases
        // together.
        ads().script().loadError = c.loadError;
        ads().script().loadWithoutAd = c.withoutAd;
        ads().script().showError = c.showError;
        sdkMgr->ShowRewardedAd([this] { ++rewards; });
        Frame();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[1], "error Txt_Ad_Common_Error");
        EXPECT_EQ(rewards, 0);
    }
}

// With answers held, the test decides when a load or a reward arrives. The first ad is loaded but
// not yet rewarded when the second request destroys it, so two requests end in one reward.
TEST_F(SDKManagerTest, NewRequestDropsTheHeldAd) {
    ads().script().holdAnswers = true;
    sdkMgr->ShowRewardedAd([this] { ++rewards; });
    ASSERT_TRUE(ads().AnswerLoad(std::nullopt));
    sdkMgr->ShowRewardedAd([this] { ++rewards; });
    EXPECT_EQ(ads().destroyed(), 1);
    EXPECT_FALSE(ads().EarnReward());  // the dropped ad's reward no longer waits
    ASSERT_TRUE(ads().AnswerLoad(std::nullopt));
    ASSERT_TRUE(ads().EarnReward());
    Frame();
    EXPECT_EQ(rewards, 1);
}

TEST_F(SDKManagerTest, StandByTimePacesTheNextAd) {
    EXPECT_EQ(sdkMgr->NextAdsTime(), base::DateTime::MinValue());
    sdkMgr->SetNextAdsTime();
    EXPECT_EQ(sdkMgr->AdShowStanbyTime(), 300);
    // With the clock at 12:00:00 the next ad is due at 12:05:00.
    EXPECT_EQ(sdkMgr->NextAdsTime(), now.AddSeconds(300));
}

// For id 7 the table value is 3: a count of 3 is refused and 2 is accepted. Id 8 is refused even
// at 0 because it has no row, and an id never set reports the minimum time.
TEST_F(SDKManagerTest, MailAdReceivableBelowTheTableResetValue) {
    const base::DateTime reset = now.AddSeconds(3600);
    EXPECT_FALSE(sdkMgr->GetMailAdsRecievePossible(7));  // not listed by a mail reply yet
    sdkMgr->SetMailAdsReceive(7, reset, 3);
    EXPECT_FALSE(sdkMgr->GetMailAdsRecievePossible(7));
    EXPECT_EQ(sdkMgr->GetMailAdsResetTime(7), reset);
    sdkMgr->SetMailAdsReceive(7, reset, 2);
    EXPECT_TRUE(sdkMgr->GetMailAdsRecievePossible(7));
    sdkMgr->SetMailAdsReceive(8, reset, 0);  // no table row
    EXPECT_FALSE(sdkMgr->GetMailAdsRecievePossible(8));
    EXPECT_EQ(sdkMgr->GetMailAdsResetTime(9), base::DateTime::MinValue());
}

// The development failure test stands the no-ad notice in for the video only while the debug log
// is on as well; its confirmation grants the reward as a watched video would.
TEST_F(SDKManagerTest, TheAdFailureTestShowsTheNoticeInsteadOfTheVideo) {
    engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>();
    TovGameOption* option = TovGameOption::Inst();
    ASSERT_TRUE(option);
    struct Case {
        bool failTest, debugLog, notice;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(std::to_string(c.failTest) + " " + std::to_string(c.debugLog));
        events.clear();
        rewards = 0;
        // Emptied on each turn, so the later check can't pass on a close action left from the turn
        // before.
        noticeClose = {};
        CData::G_AdsFailTest = c.failTest;
        option->debugLog = c.debugLog;
        const int shown = ads().shows();
        sdkMgr->ShowRewardedAd([this] { ++rewards; });
        Frame();
        if (c.notice) {
            // The notice is the only event, so this path doesn't raise the spinner either.
            EXPECT_EQ(events, (std::vector<std::string>{"notice Txt_Ad_Common_Title Txt_Ad_Common_Desc"}));
            EXPECT_EQ(ads().shows(), shown);
            ASSERT_TRUE(noticeClose);
            noticeClose();
        } else {
            EXPECT_EQ(ads().shows(), shown + 1);
        }
        EXPECT_EQ(rewards, 1);
    }
    // The flag is global and outlives the test; left on, it could affect later tests in the same
    // process.
    CData::G_AdsFailTest = false;
}

}  // namespace

}  // namespace sdk_manager_test
