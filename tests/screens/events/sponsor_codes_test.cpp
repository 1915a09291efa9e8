// Sponsor codes: the addresses a profile picture may come from, the channel's host, pictures the
// decoder refuses, escaped names, the register and cancel buttons by the registration, the
// refresh cool-down, and picture fetches over the real HTTP client (a failed one, a one-byte
// body and a real picture from a loopback server).
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "../lobby/LobbyTestSupport.h"
#include "base/SocketJSONObject.h"
#include "support/LoopbackHttpServer.h"
#include "screens/events/UIORUPopup.h"
#include "state/SocialRecords.h"
#include "ui/framework/UINotice_Popup.h"

namespace sponsor_codes_test {

namespace {

// Builds one record through the JSON constructor, with the same id in both the user and oru parts.
// The name and image are pasted into the JSON text unescaped, so neither may hold a quote or a
// backslash.
SponsorCodes::Oru Influencer(int64_t id, const std::string& name, const std::string& image = "") {
    return std::make_shared<qoDB::WithOruUserData>(*SocketJSONObject::Create(
        R"({"rank":1,"user":{"userId":)" + std::to_string(id) + R"(,"name":"N","exp":0,"portrait":0,"guildId":0,"guildName":""},)"
        R"("oru":{"userId":)" + std::to_string(id) + R"(,"wid":"w","payCode":"C","fanTitle":"T","fanComment":"[ff0000]hi[-]",)"
        R"("channelName":")" + name + R"(","channelAddress":"https://example.org/c","imageUrl":")" + image + R"(","sponsorCount":1}})"));
}

class SponsorCodesTest : public LobbyTest {
protected:
    // The popup outlives a test body unless destroyed, so it goes here, before the base fixture
    // tears down. GetInst may give null, as in the address test, which opens no popup.
    void TearDown() override {
        if (UIORUPopup* p = UIORUPopup::GetInst()) engine::Object::DestroyImmediate(p->gameObject());
        LobbyTest::TearDown();
    }
};

TEST_F(SponsorCodesTest, PicturesComeOnlyOverHttpsAndPlainHttpOnlyOnADevelopmentServer) {
    // The development flag opens plain http alone: file and javascript addresses stay refused with
    // it set. A scheme with no host behind it, or an empty address, is refused too.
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
    // User name, port, path and query all fall away, leaving the bare host; text that is no
    // address gives an empty string.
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
    // Name and comment are both compared with their escaped form, so a colour code such as
    // [ff0000] must reach the label as text, not as markup.
    EXPECT_EQ(p->Rows()[0]->label_InfluencerName->text(), engine::ui::UILabel::EscapeSymbols("One<b>"));
    EXPECT_EQ(p->Rows()[0]->label_Comment->text(), engine::ui::UILabel::EscapeSymbols("[ff0000]hi[-]"));
    // Nothing has been selected by hand yet: Initialize alone must leave the buttons set for the
    // registered influencer.
    EXPECT_TRUE(p->btn_SponsorCodeRegisterCancel->activeSelf());
    EXPECT_FALSE(p->btn_SponsorCodeRegister->activeSelf());
    p->SelectInfluencer(two);
    EXPECT_TRUE(p->btn_SponsorCodeRegister->activeSelf());
    EXPECT_FALSE(p->btn_SponsorCodeRegisterCancel->activeSelf());
    // The registered one is selected again first, so the buttons that change below do so through
    // the cancel answer and not through a new selection.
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
    // The fetch ends in real time, not by frame count, so each pass runs a frame and sleeps 10 ms.
    // The loop stops at the log line or after 200 passes, about two seconds, and the check below
    // tells the two apart.
    for (int i = 0; i < 200 && !Logged(engine::LogType::Log, "Image Down Error-> http://127.0.0.1:9/p.png"); ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(Logged(engine::LogType::Log, "Image Down Error-> http://127.0.0.1:9/p.png"));
    ASSERT_EQ(p->Rows().size(), 1u);
    ASSERT_TRUE(p->Rows()[0]->tex_InfluencerIcon->mainTexture);
    EXPECT_EQ(p->Rows()[0]->tex_InfluencerIcon->mainTexture->name, "Icon_Empty");
}

// A body of one byte is no picture: the row keeps its empty icon. A real picture is shown, named
// by the address's last piece.
TEST_F(SponsorCodesTest, APictureShowsByItsNameAndAOneByteBodyLeavesTheEmptyIcon) {
    static const char kPng[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06"
        "\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\xda\x63\x64\x60\xf8\x5f\x0f\x00\x02\x87"
        "\x01\x80\xeb\x47\xba\x92\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    testhttp::LoopbackHttpServer server;
    server.Get("/pic/face.png", [](const testhttp::Request&, testhttp::Reply& reply) {
        // The length comes from sizeof less the closing zero, since the picture holds zero bytes
        // and a length found by searching for one would cut it short.
        reply.Send(200, std::string_view(kPng, sizeof(kPng) - 1), {{"Content-Type", "image/png"}});
    });
    // The status is 200, so only the body can give a reason to refuse this picture.
    server.Get("/pic/one.png", [](const testhttp::Request&, testhttp::Reply& reply) { reply.Send(200, "x"); });
    UIORUPopup* p = UIORUPopup::Inst();
    ASSERT_TRUE(p);
    p->Initialize(nullptr, {Influencer(4, "Four", server.Url("/pic/face.png")), Influencer(5, "Five", server.Url("/pic/one.png"))});
    ASSERT_EQ(p->Rows().size(), 2u);
    // Gives an empty string while a row has no texture, so the wait below can poll it from the
    // first pass.
    const auto shown = [&](size_t row) {
        const auto& tex = p->Rows()[row]->tex_InfluencerIcon->mainTexture;
        return tex ? tex->name : std::string();
    };
    // Row 0 is awaited by its result, row 1 only by its request: a hit shows that the server was
    // asked, not that the row has handled the answer.
    for (int i = 0; i < 300 && (shown(0) != "face.png" || server.Hits("/pic/one.png") < 1); ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // An empty icon looks the same before and after a refusal, so there is no change to wait for;
    // 20 passes of 10 ms give the answer time to arrive.
    for (int i = 0; i < 20; ++i) {  // the one-byte answer reaches its row too
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(shown(0), "face.png");
    // The width shows that the picture itself was decoded, where the name alone could come from
    // the address.
    EXPECT_EQ(p->Rows()[0]->tex_InfluencerIcon->mainTexture->width, 1);
    // Exactly one hit: the refused body is not asked for again during the extra frames.
    EXPECT_EQ(server.Hits("/pic/one.png"), 1);
    EXPECT_EQ(shown(1), "Icon_Empty");
    server.Stop();
}

}  // namespace

}  // namespace sponsor_codes_test
