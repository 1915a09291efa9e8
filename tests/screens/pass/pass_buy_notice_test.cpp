// The pass purchase notice's terms link: it opens the publisher's terms page only for a player
// who chose Korean.
#include <gtest/gtest.h>

#include "../lobby/LobbyTestSupport.h"
#include "core/CFunc_SettingMirrors.h"
#include "engine/Device.h"
#include "engine/ui/UIDriver.h"
#include "screens/pass/UISeasonPassPopup.h"
#include "screens/shop/ShopUi.h"

namespace pass_buy_notice_test {

namespace {

// Each test opens the notice itself. The fixture only undoes what a test leaves in state shared
// beyond it: the open popup, the chosen language and the publisher address.
class PassBuyNoticeTest : public LobbyTest {
protected:
    void TearDown() override {
        UIBattlePassBuyPopup::SetActive(false, {}, nullptr);
        CFunc::Mirror.Selectlanguage = engine::SystemLanguage::Unknown;
        ShopUi::PublisherWebAddress() = "https://publisher.example.invalid/";
        // Runs a frame after the popup is told to close and before the base fixture takes the
        // lobby down.
        Frame();
        LobbyTest::TearDown();
    }
};

TEST_F(PassBuyNoticeTest, TheTermsLinkOpensThePageForKoreanOnly) {
    // Set without a trailing slash, while the page expected below has one after the host, so the
    // joining of address and path is checked too.
    ShopUi::PublisherWebAddress() = "https://terms.example.com";
    UIBattlePassBuyPopup::SetActive(true, "buy?", [] {});
    Frame();
    ASSERT_TRUE(UIBattlePassBuyPopup::GetActive());
    engine::GameObject* link = engine::ui::UIDriver::Find(UIBattlePassBuyPopup::GetInst()->gameObject(), "btn_Warning");
    ASSERT_TRUE(link);
    const struct {
        engine::SystemLanguage language;
        bool opens;
    } cases[] = {{engine::SystemLanguage::Korean, true},
                 {engine::SystemLanguage::English, false},
                 {engine::SystemLanguage::Japanese, false},
                 {engine::SystemLanguage::Unknown, false}};
    for (const auto& c : cases) {
        CFunc::Mirror.Selectlanguage = c.language;
        // Recorded calls add up across clicks: without this, the page opened for Korean would
        // still be counted in the English case, giving 1 instead of 0.
        engine::Device::ClearRecordedCalls();
        ASSERT_TRUE(engine::ui::UIDriver::Click(link));
        int opened = 0;
        for (const auto& call : engine::Device::RecordedCalls())
            opened += call.name == "OpenURL" && call.argument == "https://terms.example.com/www/mobile/global/terms";
        EXPECT_EQ(opened, c.opens ? 1 : 0) << static_cast<int>(c.language);
    }
    // The link leaves the notice open, its purchase still waiting for an answer.
    EXPECT_TRUE(UIBattlePassBuyPopup::GetActive());
}

}  // namespace

}  // namespace pass_buy_notice_test
