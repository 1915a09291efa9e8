// The title's login road end to end against a loopback login server: the account panel's guest
// login through the SDK stand-in, "v1/auth" with the SDK's token, the world list with one
// character world, and the touch that starts the game-server connection.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/AppRootTestSupport.h"
#include "core/LocalSettingKeys.h"
#include "screens/startup/account/AccountScreens.h"
#include "enums/SystemEnums.h"
#include "screens/startup/title/TitleLogin.h"
#include "screens/startup/title/UITitle.h"
#include "engine/GameObject.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UIDriver.h"
#include "core/NetUtil.h"
#include "net/SocketManager.h"
#include "net/WebApiManager.h"
#include "platform/VXPlugController.h"
#include "state/LoginRecords.h"
#include "support/LoopbackHttpServer.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommonPopup.h"
#include "core/CFunc_LoginState.h"

namespace title_road_peer_test {

using namespace std::chrono_literals;

namespace {

using engine::ui::UIDriver;

class TitleRoadTest : public AppRootFixture {
protected:
    void SetUp() override {
        AppRootFixture::SetUp();
        // Both addresses are read before the reset and the overwrite below, so TearDown can put
        // back what was there when the test began.
        savedQa_ = NetUtil::metaQaBaseUrl;
        savedLive_ = NetUtil::metaLiveBaseUrl;
        NetUtil::ResetServerAddressesForTests();
        // Whichever of the two bases the client picks, its requests reach server_ under "/meta/".
        NetUtil::metaQaBaseUrl = NetUtil::metaLiveBaseUrl = server_.Url("/meta/");
        engine::HostBridge::ResetForTests();
        engine::SdkStandIn::Shared().Reset();
        engine::SdkStandIn::Install();
        VXPlugController::ResetForTests();
        TitleLogin::ResetLoginForTests();
        RegisterTitle();
        RegisterAccountScreens();
        WebApiManager::hooks().recvInit = [this](const SocketJSONObject::Ptr&) { infoAccepted_ = true; };
        StartClient();
    }
    void TearDown() override {
        // The guards let TearDown run after an early ASSERT as well, when no connection was ever
        // started.
        if (Managers::IsInstance() && Managers::I()->Socket()) Managers::I()->SocketMgr()->SocketIODestroy();
        AppRootFixture::TearDown();
        // Its handlers use members declared after it.
        server_.Stop();
        VXPlugController::ResetForTests();
        TitleLogin::ResetLoginForTests();
        // What RegisterTitle set in hooks no fixture resets.
        UI::neighbours().titleSetActive = nullptr;
        EscapeSender::neighbours().titleAccountPanel = nullptr;
        SocketManager::loginHooks().afterLogin = nullptr;
        // The reset runs before the two assignments, so the saved values are the ones that remain.
        NetUtil::ResetServerAddressesForTests();
        NetUtil::metaQaBaseUrl = savedQa_;
        NetUtil::metaLiveBaseUrl = savedLive_;
    }

    // Path and reply are captured by value because the handler outlives this call. The body is
    // stored before the reply is sent, so a client that has seen the reply can count on Bodies
    // holding its request.
    void Serve(const std::string& path, std::string reply) {
        server_.On("POST", path, [this, path, reply](const testhttp::Request& req, testhttp::Reply& r) {
            {
                std::lock_guard lock(mutex_);
                bodies_[path].push_back(req.body);
            }
            r.Send(200, reply);
        });
    }
    std::vector<std::string> Bodies(const std::string& path) {
        std::lock_guard lock(mutex_);
        // A path that was never posted to gets an empty list here, so a missing request shows up
        // as size 0.
        return bodies_[path];
    }
    // Frames until done holds; the replies come from the HTTP workers.
    bool Wait(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        // Asked once more after the loop, so a condition met by the very last frame still counts.
        // The condition must therefore bear being called repeatedly.
        return done();
    }
    bool NeverLogged(std::string_view secret) const {
        for (const auto& m : logs())
            if (m.condition.find(secret) != std::string::npos) return false;
        return true;
    }
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(server_.port()); }
    // The "login" address ends in "/login/", so the client's "v1/auth" arrives as
    // "/login/v1/auth", the path the test serves.
    std::string InfoReply() const {
        const std::string h = Host();
        return R"({"version":"1.2.3","url":{"cdn":")" + h + R"(/cdn","data":")" + h +
               R"(/data/","game":"ws://127.0.0.1:)" + std::to_string(server_.port()) +
               R"(/socket","login":")" + h + R"(/login/","bundle":")" + h +
               R"(/bundle/"},"files":[],"bundles":[]})";
    }

    testhttp::LoopbackHttpServer server_;
    std::mutex mutex_;
    std::map<std::string, std::vector<std::string>> bodies_;
    bool infoAccepted_ = false;
    std::string savedQa_, savedLive_;
};

TEST_F(TitleRoadTest, AGuestLoginFromThePanelReachesTheSessionTheWorldAndTheTouch) {
    // All three replies are registered before InitInfoPost sends the first request. In the world
    // list only w1 has a user, while w2 is the recommended one with a null user, so choosing w1
    // shows that the character decides and not the recommendation.
    Serve("/meta/v2/info", InfoReply());
    Serve("/login/v1/auth", R"({"res":0,"data":{"sessionId":"SESSION-SECRET-9"}})");
    Serve(
        "/meta/v2/worldList",
        R"([{"uuid":"standin-member-1","guest":true,"world":{"id":1,"wid":"w1","name":"World_1","recommand":false,)"
        R"("state":0,"banner":-1,"traffic":1},"user":{"userId":77,"name":"u","exp":10,"portrait":1,"online":true,)"
        R"("loginDatetime":"2024-03-05 10:00:00","guildName":"","guildmarkIcon":1,"guildmarkBackground":2}},)"
        R"({"uuid":"standin-member-1","guest":true,"world":{"id":2,"wid":"w2","name":"World_2","recommand":true,)"
        R"("state":0,"banner":-1,"traffic":1},"user":null}])");
    Managers::I()->WebMgr()->InitInfoPost();
    ASSERT_TRUE(Wait([&] { return infoAccepted_; }));

    UITitle::SetActive(true);
    RunFrames(10, 0.1);  // the spinner's half-second hold passes
    UITitle* title = UITitle::GetInst();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->AccountPanelShown());

    // The headless road: the panel's guest button, then the box's confirmation.
    ASSERT_TRUE(UIDriver::Click(title->gameObject(), "UIPopup_Account/SNSListGrid/GuestLoginBtn"));
    RunFrames(2);
    ASSERT_TRUE(UICommonPopup::GetActive());
    ASSERT_TRUE(UIDriver::Click(UICommonPopup::GetInst()->gameObject(), "twoConfirm/btn_Ok"));

    ASSERT_TRUE(Wait([&] { return CFunc::Login.SelectServer != nullptr; }));
    RunFrames(3);
    const auto auth = Bodies("/login/v1/auth");
    // Exactly one request: a login sent twice by the panel and the confirmation box would give 2.
    ASSERT_EQ(auth.size(), 1u);
    EXPECT_NE(auth[0].find("token=standin-access-token"), std::string::npos);
    ASSERT_TRUE(CFunc::Login.BeforeLoginInfo_);
    EXPECT_EQ(CFunc::Login.BeforeLoginInfo_->EnterUserID, "SESSION-SECRET-9");
    EXPECT_EQ(CFunc::Login.BeforeLoginInfo_->LoginType, EUtil::LoginType::Guest);
    EXPECT_FALSE(TitleLogin::IsFirstLogin());
    // The default of -1 tells a value that was never stored from the stored 1.
    EXPECT_EQ(CFunc::GetLocalMemoryInt(LocalSettingKeys::BeforeLogin, -1), 1);
    EXPECT_EQ(TitleLogin::GetLoginMemberID(), "standin-member-1");
    // One world holds a character: it is chosen without the selection popup.
    EXPECT_EQ(CFunc::Login.SelectServer->World->WID, "w1");
    EXPECT_TRUE(title->TouchShown());
    EXPECT_FALSE(title->AccountPanelShown());

    // The touch: a placeholder name and the game-server connection (after the spinner's hold
    // and the login toast).
    RunFrames(20, 0.1);
    ASSERT_TRUE(UIDriver::Click(title->gameObject(), "gTouchBtn"));
    RunFrames(2);
    // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
    // rest of the name open.
    EXPECT_EQ(CFunc::GetLocalMemoryString(LocalSettingKeys::memKey, "").rfind("play_", 0), 0u);
    EXPECT_NE(Managers::I()->Socket(), nullptr);

    // Checked last, so the log lines of the login and of the touch are both searched for the token
    // and the session id.
    EXPECT_TRUE(NeverLogged("standin-access-token"));
    EXPECT_TRUE(NeverLogged("SESSION-SECRET-9"));
}

}  // namespace

}  // namespace title_road_peer_test
