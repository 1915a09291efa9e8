// The mail box against the local game server (tests/peers/game/mail.js): the tabs' order with
// the advertisement mails first, receiving one mail and all of a tab with the rewards applied,
// the refusals the server answers, deleting read mails, and the advertisement mails under each
// answer of the rewarded-ad stand-in.
#include <gtest/gtest.h>

#include <optional>

#include "MailBoxTestSupport.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIDriver.h"
#include "state/User.h"
#include "ui/framework/UICommonPopup.h"
#include "net/SocketHooks.h"

namespace mail_box_peer_test {

namespace {

using engine::ui::UIDriver;

bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeSelf();
}

int64_t Gems(const qoTables& t) {
    return t.Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem);
}

TEST_F(MailBoxPeerTest, TabsListAdMailsFirstThenUnreadNewestFirstAndLeaveExpiredMailsOut) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    UIMailBox_Popup* p = Open();
    ASSERT_TRUE(p) << "the mail box did not open";
    // Ads by the table's order (8, 9, 7), then unread 502 and 501, read 503; 504 has expired.
    const struct {
        int32_t category;
        std::vector<int32_t> ids;
    } tabs[] = {
        {0, {-992, -991, -993, 502, 501, 503}},
        {1, {506}},
        {2, {507, 505}},  // the ads' own category is 2: they still stand only on the System tab
    };
    for (const auto& tab : tabs) {
        p->OnClick_Toggle(p->toggles_Mail.get(), tab.category);
        EXPECT_EQ(Ids(*p), tab.ids) << "tab " << tab.category;
    }
    // The guild invitation's button asks to see the invitation instead of receiving.
    ASSERT_EQ(p->SelectData()->ID, 507);
    EXPECT_TRUE(Shown(p->btn_Receive));
    EXPECT_EQ(p->label_Receive->transform()->parent(), p->btn_Receive->transform());
    EXPECT_EQ(p->label_Receive->text(), qoLocalization::Get("Txt_Guild_Invite_Check"));
    p->OnSelectMail(p->Rows()[1].get());
    EXPECT_EQ(p->label_Receive->text(), qoLocalization::Get("Txt_Guild_Receive"));
    p->OnClick_Toggle(p->toggles_Mail.get(), 0);
    // The first row, ad 8, has reached its limit: its take button is the disabled twin.
    ASSERT_TRUE(p->SelectData());
    EXPECT_EQ(p->SelectData()->ID, -992);
    EXPECT_FALSE(Shown(p->btn_AdRecieve));
    EXPECT_TRUE(Shown(p->btn_AdRecieveDis));
    EXPECT_FALSE(Shown(p->btn_Receive));
    // Every tab but Pay has something to receive.
    EXPECT_TRUE(Shown(p->leftReddots[0]));
    EXPECT_TRUE(Shown(p->leftReddots[1]));
    EXPECT_TRUE(Shown(p->leftReddots[2]));
}

TEST_F(MailBoxPeerTest, ReceivingOneMailAndThenAllAppliesTheRewardsAndARefusedClaimLeavesTheBoxUsable) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    UIMailBox_Popup* p = Open();
    ASSERT_TRUE(p);
    const int64_t gemsBefore = Gems(*t);
    p->OnSelectMail(p->Rows()[3].get());  // 502: 50 gems
    ASSERT_EQ(p->SelectData()->ID, 502);
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "obj_Type01/btn_Receive"));
    ASSERT_TRUE(PumpUntil([&] { return p->SelectData() && p->SelectData()->Read; }));
    EXPECT_EQ(Gems(*t), gemsBefore + 50);
    EXPECT_TRUE(Shown(p->btn_Delete));
    EXPECT_FALSE(Shown(p->btn_Receive));
    EXPECT_EQ(Reports("mail", "get", 1), 1);

    // The same mail again (a second device, a double tap past the button): the server refuses,
    // its message shows and the box keeps its rows.
    std::vector<std::string> messages;
    SocketHooks::Get().commonPopup = [&](bool show, auto, auto, EUtil::COMMONPOPUP_TYPE, const std::string& desc,
                                         EUtil::COMMONPOPUP_NOTI_TYPE) {
        if (show) messages.push_back(desc);
    };
    manager->SendGetMail(502);
    ASSERT_TRUE(PumpUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(messages.back(), RefusalText("1048"));
    EXPECT_EQ(Reports("refused", "", 1), 1);
    EXPECT_EQ(Ids(*p), (std::vector<int32_t>{-992, -991, -993, 502, 501, 503}));
    EXPECT_TRUE(Shown(p->btn_AllReceive));

    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "btn_AllReceive"));
    ASSERT_TRUE(PumpUntil([&] { return Shown(p->btn_AllReceiveDis); }));
    EXPECT_FALSE(Shown(p->btn_AllReceive));
    EXPECT_EQ(Reports("mail", "gets", 1), 1);
    // Only advertisement mails are left to take on the tab: the receive-all twin answers with a toast.
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "btn_AllReceiveDis"));
    EXPECT_EQ(toasts.back(), qoLocalization::Get("Txt_All_Mail_Reward_Receipt"));

    // A receive-all the server finds nothing for: its own message.
    messages.clear();
    manager->SendGetMails(0);
    ASSERT_TRUE(PumpUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(messages.back(), qoLocalization::Get("Txt_Mail_Already_Reward_Get"));
}

TEST_F(MailBoxPeerTest, DeleteAllReadRemovesTheReadMailsAndATabWithoutOneSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    UIMailBox_Popup* p = Open();
    ASSERT_TRUE(p);
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "btn_AllDelete"));
    ASSERT_TRUE(PumpUntil([&] { return Ids(*p).size() == 5; }));
    EXPECT_EQ(Ids(*p), (std::vector<int32_t>{-992, -991, -993, 502, 501}));
    EXPECT_EQ(Reports("mail", "deleteAll", 1), 1);

    p->OnClick_Toggle(p->toggles_Mail.get(), 1);
    p->OnClick_AllReadDelete();
    manager->SendMailList();  // a request behind it: its answer comes after any delete would have
    ASSERT_TRUE(PumpUntil([&] { return Ids(*p) == std::vector<int32_t>{-992, -991, -993, 502, 501}; }));
    EXPECT_EQ(Reports("mail", "deleteAll", 1), 1);
    for (const auto& e : servers->Events()) EXPECT_NE(e.ev, "refused") << e.Text("name") << ": " << e.Text("why");
}

struct AdCase {
    const char* name;
    std::optional<int32_t> loadError;
    std::optional<int32_t> showError;
    bool rewarded;
    bool notice;
};

class MailBoxAdTest : public MailBoxPeerTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(MailBoxAdTest, AdMailUnderTheAdServiceAnswer) {
    const AdCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Connect());
    auto& ads = engine::AdsStandIn::Shared();
    ads.script().loadError = c.loadError;
    ads.script().showError = c.showError;
    UIMailBox_Popup* p = Open();
    ASSERT_TRUE(p);
    const int64_t gemsBefore = Gems(*t);
    p->OnSelectMail(p->Rows()[2].get());  // ad 7, which may be taken
    ASSERT_EQ(p->SelectData()->ID, -993);
    ASSERT_TRUE(Shown(p->btn_AdRecieve));
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "obj_Type01/btn_AdRecieve"));
    if (c.notice) {
        ASSERT_TRUE(PumpUntil([&] { return noticeClose != nullptr; }));
        EXPECT_EQ(notices, std::vector<std::string>{qoLocalization::Get("Txt_Ad_Common_Title")});
        noticeClose();
    }
    if (c.rewarded) {
        ASSERT_TRUE(PumpUntil([&] { return Gems(*t) == gemsBefore + 20; }));
        EXPECT_EQ(Reports("mail", "getAd", 1), 1);
        // The next ad waits for the stand-by time; the row still offers its next reward.
        EXPECT_GT(Managers::I()->SDKMgr()->NextAdsTime(), base::DateTime::MinValue());
        EXPECT_TRUE(UIMailBox_Popup::AdPossible(*p->SelectData()));
    } else {
        for (int i = 0; i < 20; ++i) Frame();
        EXPECT_EQ(Reports("mail", "getAd", 0), 0);
        EXPECT_EQ(Gems(*t), gemsBefore);
        EXPECT_EQ(notices, std::vector<std::string>{qoLocalization::Get("Txt_Ad_Common_Error")});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MailBoxAdTest,
    ::testing::Values(AdCase{"Watched", std::nullopt, std::nullopt, true, false},
                      AdCase{"NoFillNoticeThenReward", 3, std::nullopt, true, true},
                      AdCase{"ShowFailsNothingAsked", std::nullopt, 5, false, false}),
    [](const ::testing::TestParamInfo<AdCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace mail_box_peer_test
