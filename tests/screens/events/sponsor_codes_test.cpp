// Sponsor codes: the addresses a profile picture may come from, the channel's host, pictures the
// decoder refuses, escaped names, the register and cancel buttons by the registration, the
// refresh cool-down, and a picture fetch that fails over the real HTTP client.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "../lobby/LobbyTestSupport.h"
#include "base/SocketJSONObject.h"
#include "screens/events/UIORUPopup.h"
#include "state/SocialRecords.h"
#include "ui/framework/UINotice_Popup.h"

namespace sponsor_codes_test {

namespace {

SponsorCodes::Oru Influencer(int64_t id, const std::string& name, const std::string& image = "") {
    return std::make_shared<qoDB::WithOruUserData>(*SocketJSONObject::Create(
        R"({"rank":1,"user":{"userId":)" + std::to_string(id) + R"(,"name":"N","exp":0,"portrait":0,"guildId":0,"guildName":""},)"
        R"("oru":{"userId":)" + std::to_string(id) + R"(,"wid":"w","payCode":"C","fanTitle":"T","fanComment":"[ff0000]hi[-]",)"
        R"("channelName":")" + name + R"(","channelAddress":"https://example.org/c","imageUrl":")" + image + R"(","sponsorCount":1}})"));
}

class SponsorCodesTest : public LobbyTest {
protected:
    void TearDown() override {
        if (UIORUPopup* p = UIORUPopup::GetInst()) engine::Object::DestroyImmediate(p->gameObject());
        LobbyTest::TearDown();
    }
};

TEST_F(SponsorCodesTest, PicturesComeOnlyOverHttpsAndPlainHttpOnlyOnADevelopmentServer) {
    const struct {
        const char* url;
        bool dev, allowed;
    } cases[] = {
        {"https://cdn.example/a.png", false, true}, {"http://cdn.example/a.png", false, false},
        {"http://127.0.0.1:8080/a.png", true, true}, {"file:///etc/passwd", true, false},
        {"javascript:alert(1)", true, false},       {"https://", false, false},
        {"", true, false},
    };
    for (const auto& c : cases) EXPECT_EQ(SponsorCodes::PictureAddressAllowed(c.url, c.dev), c.allowed) << c.url;
    EXPECT_EQ(SponsorCodes::HostOf("https://user@channel.example:8443/live?x=1"), "channel.example");
    EXPECT_EQ(SponsorCodes::HostOf("no address"), "");
    std::string why;
    for (const std::string& bytes : {std::string("x"), std::string("<html>not a picture</html>")}) {
        EXPECT_FALSE(SponsorCodes::DecodePicture(bytes, &why)) << bytes;
        EXPECT_FALSE(why.empty());
    }
}

TEST_F(SponsorCodesTest, TheRegisteredInfluencerShowsCancelAndAnotherShowsRegister) {
    UIORUPopup* p = UIORUPopup::Inst();
    ASSERT_TRUE(p);
    const auto one = Influencer(1, "One<b>"), two = Influencer(2, "Two");
    p->Initialize(one, {one, two});
    Frame();
    ASSERT_EQ(p->Rows().size(), 2u);
    EXPECT_EQ(p->Rows()[0]->label_InfluencerName->text(), engine::ui::UILabel::EscapeSymbols("One<b>"));
    EXPECT_EQ(p->Rows()[0]->label_Comment->text(), engine::ui::UILabel::EscapeSymbols("[ff0000]hi[-]"));
    EXPECT_TRUE(p->btn_SponsorCodeRegisterCancel->activeSelf());
    EXPECT_FALSE(p->btn_SponsorCodeRegister->activeSelf());
    p->SelectInfluencer(two);
    EXPECT_TRUE(p->btn_SponsorCodeRegister->activeSelf());
    EXPECT_FALSE(p->btn_SponsorCodeRegisterCancel->activeSelf());
    p->SelectInfluencer(one);
    p->RecvOruCancel();
    EXPECT_FALSE(p->myOru);
    EXPECT_TRUE(p->btn_SponsorCodeRegister->activeSelf());
    EXPECT_FALSE(p->btn_SponsorCodeRegisterCancel->activeSelf());

    p->RecvRefesh({});
    EXPECT_TRUE(p->obj_EmptyListMessage->activeSelf());
}

TEST_F(SponsorCodesTest, ASecondRefreshWithinTheCoolDownIsRefusedWithTheSecondsLeft) {
    UIORUPopup* p = UIORUPopup::Inst();
    ASSERT_TRUE(p);
    p->Initialize(nullptr, {});
    Frame();
    EXPECT_TRUE(p->obj_UnRegister->activeSelf());
    p->OnClick_Refresh();  // no connection: the request is not sent, the cool-down starts
    Frame();
    EXPECT_EQ(p->refreshTime, 2);
    p->OnClick_Refresh();
    EXPECT_EQ(UINotice_Popup::GetActive(), true);
    // The registration cool-down counts from the code's sending.
    p->SetOruRegisterTimer();
    Frame();
    EXPECT_FALSE(p->isOruRegister);
    EXPECT_EQ(p->withOruRegisterTimer - p->registerRemainTime, 9);
}

TEST_F(SponsorCodesTest, AFailedPictureFetchLeavesTheEmptyIcon) {
    UIORUPopup* p = UIORUPopup::Inst();
    ASSERT_TRUE(p);
    // A development server lets plain http through; nothing listens on port 9 of the loopback.
    p->Initialize(nullptr, {Influencer(3, "Three", "http://127.0.0.1:9/p.png")});
    for (int i = 0; i < 200 && !Logged(engine::LogType::Log, "Image Down Error-> http://127.0.0.1:9/p.png"); ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(Logged(engine::LogType::Log, "Image Down Error-> http://127.0.0.1:9/p.png"));
    ASSERT_EQ(p->Rows().size(), 1u);
    ASSERT_TRUE(p->Rows()[0]->tex_InfluencerIcon->mainTexture);
    EXPECT_EQ(p->Rows()[0]->tex_InfluencerIcon->mainTexture->name, "Icon_Empty");
}

}  // namespace

}  // namespace sponsor_codes_test
