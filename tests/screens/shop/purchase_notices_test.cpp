// The small screens around money purchases: the gem breakdown of the options screen and the
// store page that the review answer and the version notice open.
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
#include "screens/shop/purchase/UIPaidGemInfoPopup.h"

namespace purchase_notices_test {

namespace {

class PurchaseNoticesTest : public ShopTest {
protected:
    void TearDown() override {
        UIPaidGemInfoPopup::SetActive(false);
        UIOptions::SetActive(false);
        Frame();
        ShopTest::TearDown();
    }
    static std::string Text(const engine::Ref<engine::ui::UILabel>& l) { return l.get() ? l->text() : "<none>"; }
};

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
