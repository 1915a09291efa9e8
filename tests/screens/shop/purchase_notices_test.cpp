// The small screens around money purchases: the purchase-complete notice and its titled form, the
// first-payment offer's days, the gem breakdown of the options screen and the store page that the
// review answer and the version notice open.
#include <gtest/gtest.h>

#include <string>

#include "ShopTestSupport.h"
#include "core/LocalSettingKeys.h"
#include "core/CFunc.h"
#include "screens/shop/ShopUi.h"
#include "screens/startup/startload/StartLoading.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "net/SocketRequests.h"
#include "screens/lobby/UIOptions.h"
#include "screens/shop/ShopScreens.h"
#include "data/EventDataBase.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "screens/shop/purchase/UICashPaymentPopup.h"
#include "screens/shop/purchase/UIFirstPaid_Popup.h"
#include "screens/shop/purchase/UIPaidGemInfoPopup.h"

namespace purchase_notices_test {

namespace {

class PurchaseNoticesTest : public ShopTest {
protected:
    void TearDown() override {
        UICashPaymentPopup::SetActive(false);
        UIFirstPaid_Popup::SetActive(false);
        UIPaidGemInfoPopup::SetActive(false);
        UIOptions::SetActive(false);
        Frame();
        ShopTest::TearDown();
    }
    static std::string Text(const engine::Ref<engine::ui::UILabel>& l) { return l.get() ? l->text() : "<none>"; }
};

// A pass is active at once: its notice has no mail-box note; mailed goods have it. The titled
// form (the ad notices) shows no note and runs its callback once, when it goes away.
TEST_F(PurchaseNoticesTest, ThePurchaseNoticeNotesTheMailBoxOnlyForMailedGoods) {
    auto mailNote = [] {
        const engine::GameObject* g = UICashPaymentPopup::GetInst()->gMailBoxNoti.get();
        return g && g->activeSelf();
    };
    UICashPaymentPopup::SetActive(true, "Txt_Buy_Complete_To_Mail", true);
    Frame();
    ASSERT_TRUE(UICashPaymentPopup::GetActive());
    EXPECT_EQ(Text(UICashPaymentPopup::GetInst()->uTitle), qoLocalization::Get("Txt_Buy_Complete"));
    EXPECT_EQ(Text(UICashPaymentPopup::GetInst()->uProductName), qoLocalization::Get("Txt_Buy_Complete_To_Mail"));
    EXPECT_FALSE(mailNote());
    UICashPaymentPopup::SetActive(true, "Txt_Buy_Complete_To_Mail", false);  // the open one, refilled
    EXPECT_TRUE(mailNote());
    UICashPaymentPopup::SetActive(false);
    Frame();
    EXPECT_FALSE(UICashPaymentPopup::GetActive());

    int closed = 0;
    UICashPaymentPopup::SetActive(true, "Txt_Ad_Common_Title", "Txt_Ad_Common_Desc", false, [&closed] { ++closed; });
    Frame();
    UICashPaymentPopup* p = UICashPaymentPopup::GetInst();
    ASSERT_TRUE(p);
    EXPECT_EQ(Text(p->uTitle), qoLocalization::Get("Txt_Ad_Common_Title"));
    EXPECT_FALSE(mailNote());
    EXPECT_FALSE(p->gBallon->activeSelf());
    EXPECT_EQ(closed, 0);
    p->OnClick_Exit();
    Frame();
    EXPECT_FALSE(UICashPaymentPopup::GetActive());
    EXPECT_EQ(closed, 1);
}

// A first-payment day shows its rewards in order, one per anchor; rewards past the anchors are
// not shown. The offer's button asks for the cash shop.
TEST_F(PurchaseNoticesTest, AFirstPaymentDayShowsOnlyAsManyRewardsAsItHasAnchors) {
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview":[)"
        R"({"rewardGroupId":77,"itemType":1,"itemId":2,"freeAmount":100,"paidAmount":0},)"
        R"({"rewardGroupId":77,"itemType":1,"itemId":1,"freeAmount":5000,"paidAmount":0},)"
        R"({"rewardGroupId":77,"itemType":1,"itemId":2,"freeAmount":30,"paidAmount":0},)"
        R"({"rewardGroupId":77,"itemType":1,"itemId":1,"freeAmount":9,"paidAmount":0}],)"
        R"("rewardPreviewItem":[]})"));
    UIFirstPaid_Popup::SetActive(true);
    Frame();
    UIFirstPaid_Popup* p = UIFirstPaid_Popup::GetInst();
    ASSERT_TRUE(p);
    EventMissionData day;
    day.RewardGroup = 77;
    p->SetDays(1, day, true, false);
    const auto& d = p->RewardDatas[1];
    EXPECT_TRUE(d.obj_Complete->activeSelf());
    EXPECT_FALSE(d.obj_fxRewardLoop->activeSelf());
    std::vector<std::string> shown;
    for (const auto& anchor : d.tr_Reward)
        for (const auto& c : anchor->children()) shown.push_back(ShopUi::ItemIconText(c.get()));
    ASSERT_EQ(shown.size(), static_cast<size_t>(UIFirstPaid_Popup::kAnchorsPerDay));
    EXPECT_EQ(shown.front(), qoLocalization::GetItemName(EUtil::ItemType::Currency, 2) + " x100");
    EXPECT_EQ(shown.back(), qoLocalization::GetItemName(EUtil::ItemType::Currency, 2) + " x30");
    ItemDataBase::ResetInstanceForTests();
    // Its button leaves for the cash shop's recommended tab.
    p->OnClick_ShopGo();
    Frame();
    EXPECT_FALSE(UIFirstPaid_Popup::GetActive());
    ASSERT_EQ(EconomyRequests::State().shopList.size(), 1u);
    const EconomyRequests::ShopListContext& asked = EconomyRequests::State().shopList.back();
    EXPECT_EQ(asked.callType, 1);
    EXPECT_EQ(asked.targetValue, static_cast<int32_t>(EUtil::ItemAcquisitionTargetValue::Recommend));
    EXPECT_EQ(asked.beforeUi, 1000);
}

TEST_F(PurchaseNoticesTest, TheOptionsGemButtonShowsPaidFreeAndTotalGems) {
    (*t->Userinfo->CurrencyDict)[EUtil::CurrencyType::Gem] = qoDB::Currency(EUtil::CurrencyType::Gem, 56, 1234);
    UIOptions::SetActive(true);
    Frame();
    ASSERT_TRUE(UIOptions::GetInst());
    UIOptions::GetInst()->OnClick_GemInfo();
    Frame();
    UIPaidGemInfoPopup* p = UIPaidGemInfoPopup::GetActive() ? UIPaidGemInfoPopup::GetInst() : nullptr;
    ASSERT_TRUE(p);
    EXPECT_EQ(Text(p->uPaidGem), "1,234");
    EXPECT_EQ(Text(p->uFreeGem), "56");
    EXPECT_EQ(Text(p->uTotalGem), "1,290");
}

TEST_F(PurchaseNoticesTest, TheReviewAnswerAndTheVersionNoticeOpenTheStorePage) {
    ShopScreens::WireHooks();
    engine::Device::ClearRecordedCalls();
    SocketRequestHooks::Get().storeReview();
    StartLoadingHooks::Get().openStore();
    const std::string page = "market://details?id=" + engine::Application::identifier();
    int opened = 0;
    for (const auto& c : engine::Device::RecordedCalls()) opened += c.name == "OpenURL" && c.argument == page;
    EXPECT_EQ(opened, 2);
}

// The refund terms open the publisher's terms page at its refund section in Korean only; the
// probability page is the configured address.
TEST_F(PurchaseNoticesTest, TheRefundTermsOpenInKoreanOnly) {
    ShopUi::PublisherWebAddress() = "https://terms.example.com";
    const struct {
        engine::SystemLanguage language;
        bool opens;
    } cases[] = {{engine::SystemLanguage::Korean, true}, {engine::SystemLanguage::English, false},
                 {engine::SystemLanguage::Japanese, false}};
    for (const auto& c : cases) {
        CFunc::SetLocalMemoryInt(LocalSettingKeys::UserLanguage, static_cast<int32_t>(c.language));
        engine::Device::ClearRecordedCalls();
        ShopUi::OpenRefundTerms();
        const auto calls = engine::Device::RecordedCalls();
        if (c.opens) {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].argument, "https://terms.example.com/www/mobile/global/terms?anchor=tos16");
        } else {
            EXPECT_TRUE(calls.empty()) << static_cast<int32_t>(c.language);
        }
    }
    ShopUi::PublisherWebAddress() = "https://publisher.example.invalid/";
}

}  // namespace

}  // namespace purchase_notices_test
