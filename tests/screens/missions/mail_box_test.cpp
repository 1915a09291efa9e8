// The mail box on its own: the banner images, the stand-by countdown's text, and the empty view
// of a tab whose mails have all expired, with and without advertisement mails.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/MailAdDataBase.h"
#include "data/qoLocalization.h"
#include "screens/missions/UIMailBox_Popup.h"
#include "state/MailNoticeRecords.h"
#include "ui/UITestSupport.h"

namespace mail_box_test {

namespace {

class MailBoxTest : public UIFrameworkTest {
protected:
    void TearDown() override {
        MailAdDataBase::ResetInstanceForTests();
        UIFrameworkTest::TearDown();
    }

    static std::shared_ptr<qoDB::Mail> Mail(int32_t id, base::DateTime end, bool read = false) {
        auto m = std::make_shared<qoDB::Mail>();
        m->ID = id;
        m->EndTime = end;
        m->Read = read;
        return m;
    }
};

TEST_F(MailBoxTest, BannerImageByKind) {
    using B = EUtil::MailBannerType;
    const struct {
        B type;
        std::string image;
    } cases[] = {
        {B::Normal, "Img_Mailbox_001"},
        {B::Product, "Img_Mailbox_002"},
        {B::Coupon, "Img_Mailbox_002"},
        {B::GuildBenefit, "Img_Mailbox_002"},
    };
    for (const auto& c : cases) {
        qoDB::Mail m;
        m.MailBannerType = c.type;
        EXPECT_EQ(UIMailBox_Popup::BannerImage(m), c.image) << static_cast<int>(c.type);
    }
    qoDB::Mail ad;
    ad.MailBannerType = B::AdMail;
    ad.mailAdData.emplace();
    ad.mailAdData->mailImage = "ad_img";
    EXPECT_EQ(UIMailBox_Popup::BannerImage(ad), "ad_img");
}

TEST_F(MailBoxTest, StandbyCountdownShowsWholeSecondsTruncated) {
    TextStore::ResetForTests();
    TextStore::SetBuiltInLoader([] {
        const std::vector<std::string> line(TextStore::TableLanguages().size(), "wait {0}s");
        return TextStore::BuiltInTexts{TextStore::TableLanguages(), {{"Txt_Ad_Shop_Standby_Sec", line}}};
    });
    struct Reset {
        ~Reset() { TextStore::ResetForTests(); }
    } reset;
    EXPECT_EQ(UIMailBox_Popup::StandbyText(65.5), "wait 65s");
    EXPECT_EQ(UIMailBox_Popup::StandbyText(64.5), "wait 64s");
    EXPECT_EQ(UIMailBox_Popup::StandbyText(0.9), "wait 0s");
}

TEST_F(MailBoxTest, OnlyExpiredMailsShowTheEmptyViewUnlessTheAdTableHasRows) {
    const base::DateTime past = base::DateTime(2020, 1, 1, 0, 0, 0);
    UIMailBox_Popup* p = UIMailBox_Popup::Inst();
    ASSERT_TRUE(p);
    p->Initialize({Mail(1, past), Mail(2, past, true)});
    EXPECT_TRUE(p->Rows().empty());
    EXPECT_TRUE(p->obj_NoMail->activeSelf());
    EXPECT_FALSE(p->obj_Type01->activeSelf());
    EXPECT_TRUE(p->btn_AllReceiveDis->activeSelf());

    MailAdDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"mailAd": [
        {"id": 7, "type": 1, "category": 2, "order": 1, "bannerIcon": "i", "bannerText": "b", "mailTitle": "t",
         "mailDesc": "d", "mailImage": "ad_img", "rewardGroupId": 0, "resetType": 1, "resetValue": 3,
         "resetTime": 0, "priceType": 0, "price": 0}]})"));
    p->SetMailList(0);
    ASSERT_EQ(p->Rows().size(), 1u);
    EXPECT_TRUE(p->Rows()[0]->Data()->isAd);
    EXPECT_FALSE(p->obj_NoMail->activeSelf());
    // An ad mail is nothing for receive-all, and without an ads counter it cannot be taken.
    EXPECT_TRUE(p->btn_AllReceiveDis->activeSelf());
    EXPECT_TRUE(p->btn_AdRecieveDis->activeSelf());
    p->SetMailList(2);
    EXPECT_TRUE(p->Rows().empty()) << "ad mails stand only on the System tab";
}

}  // namespace

}  // namespace mail_box_test
