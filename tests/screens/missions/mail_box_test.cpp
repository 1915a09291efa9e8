// The mail box on its own: the banner images, the stand-by countdown's text, the rows' time left
// in the local texts, and the empty view of a tab whose mails have all expired, with and
// without advertisement mails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/MailAdDataBase.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "core/CFunc_LinkFlags.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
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

// A row reads the time its mail has left as the local texts word it, on both of its looks; a
// purchase mail shows none.
TEST_F(MailBoxTest, ARowShowsTheTimeItsMailHasLeft) {
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "peers" / "fixtures" / "tables" /
                     "TextCommon.json");
    std::stringstream text;
    text << in.rdbuf();
    LocalDataBase::I().LocalDataTable(SocketJSONObject::Create(text.str())->GetField("TextCommon"), true, "TextCommon");
    qoLocalization::InitLanguageSet();
    qoLocalization::ChangeLanguageSet(engine::SystemLanguage::English);
    struct Reset {
        ~Reset() {
            LocalDataBase::ResetInstanceForTests();
            TextStore::ResetForTests();
        }
    } reset;
    const base::DateTime now = CFunc::Now();
    auto pay = Mail(3, now.AddHours(5));
    pay->MailCategory = EUtil::MailCategory::Pay;
    UIMailBox_Popup* p = UIMailBox_Popup::Inst();
    ASSERT_TRUE(p);
    p->Initialize({Mail(1, now.AddHours(26).AddMinutes(1)), Mail(2, now.AddMinutes(90).AddSeconds(30))});
    ASSERT_EQ(p->Rows().size(), 2u);
    for (const auto& ref : p->Rows()) {
        UIListItem_MailBox* row = ref.get();
        const std::string left = row->Data()->ID == 1 ? "1d 2h left" : "1h 30m left";
        for (auto* label : {row->label_Time_Background.get(), row->label_Time_CheckMark.get()}) {
            EXPECT_EQ(label->text(), left) << label->name();
            EXPECT_TRUE(label->gameObject()->activeSelf());
        }
    }
    p->Initialize({pay});
    p->SetMailList(1);
    ASSERT_EQ(p->Rows().size(), 1u);
    EXPECT_FALSE(p->Rows()[0]->label_Time_Background->gameObject()->activeSelf()) << "a purchase lasts";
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

// A tab starts at its first mail: the list scrolled down on one tab is back at its start on the
// next, and the lobby's 3D scene is paused while the box is open.
TEST_F(MailBoxTest, AnotherTabStartsAtItsFirstMail) {
    const base::DateTime future = CFunc::Now().AddDays(3);
    UIMailBox_Popup::Mails mails;
    for (int32_t id = 1; id <= 12; ++id) {
        auto m = Mail(id, future);
        m->MailCategory = id <= 10 ? EUtil::MailCategory::System : EUtil::MailCategory::Community;
        mails.push_back(m);
    }
    UIMailBox_Popup* p = UIMailBox_Popup::Inst();
    ASSERT_TRUE(p);
    Frame();
    EXPECT_TRUE(CFunc::Link.IsLobbyBattlePause);
    p->Initialize(mails);
    ASSERT_EQ(p->Rows().size(), 10u);
    auto* sv = p->sv_MailBox->GetComponent<engine::ui::UIScrollView>();
    ASSERT_TRUE(sv);
    const float start = sv->transform()->localPosition().y;
    sv->MoveRelative({0, 300, 0});  // scrolled down the ten mails
    ASSERT_NE(sv->transform()->localPosition().y, start);
    p->SetMailList(static_cast<int32_t>(EUtil::MailCategory::Community));
    ASSERT_EQ(p->Rows().size(), 2u);
    EXPECT_FLOAT_EQ(sv->transform()->localPosition().y, start);
}

}  // namespace

}  // namespace mail_box_test
