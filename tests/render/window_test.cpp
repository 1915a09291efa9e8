// The window mode on a real X server (a private Xvfb): the title is drawn into the window, a
// click delivered through the window's event queue on the title's touch area advances the
// road to the world list, and closing the window quits through the engine and closes cleanly.
// Skipped, saying why, only when no X server can be started.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../core/AppRootTestSupport.h"
#include "core/LocalSettingKeys.h"
#include "screens/startup/title/TitleLogin.h"
#include "screens/startup/title/UITitle.h"
#include "engine/Application.h"
#include "engine/Runtime.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SdkStandIn.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowHost.h"
#include "engine/ui/UIDriver.h"
#include "core/NetUtil.h"
#include "net/WebApiManager.h"
#include "platform/VXPlugController.h"
#include "support/XServer.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UI.h"
#include "core/CFunc_LoginState.h"

namespace window_test {

namespace {

using engine::render::WindowHost;

class WindowTest : public AppRootFixture {
protected:
    void SetUp() override {
        AppRootFixture::SetUp();
        const test_support::XServer& x = test_support::XServer::Shared();
        if (x.display().empty()) GTEST_SKIP() << "no X server for the window: " << x.why();
        setenv("DISPLAY", x.display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        savedQa_ = NetUtil::metaQaBaseUrl;
        // Requests go nowhere but a closed loopback port.
        NetUtil::metaQaBaseUrl = "http://127.0.0.1:9/";
        engine::HostBridge::ResetForTests();
        engine::SdkStandIn::Shared().Reset();
        engine::SdkStandIn::Install();
        VXPlugController::ResetForTests();
        TitleLogin::ResetLoginForTests();
        RegisterTitle();
        UITitle::links().openSelectServerPopup = [] {};
        StartClient();
    }
    void TearDown() override {
        WindowHost::Close();
        AppRootFixture::TearDown();
        if (savedQa_.empty()) return;
        VXPlugController::ResetForTests();
        TitleLogin::ResetLoginForTests();
        UI::neighbours().titleSetActive = nullptr;
        EscapeSender::neighbours().titleAccountPanel = nullptr;
        NetUtil::metaQaBaseUrl = savedQa_;
    }
    std::string savedQa_;
};

// A smaller window: the screen follows it, the interface root scales to it, and a click at the
// window pixel where the touch area is drawn still reaches it.
TEST_F(WindowTest, InASmallerWindowTheClickLandsOnTheScaledTouchArea) {
    std::string error;
    ASSERT_TRUE(WindowHost::Open({960, 540, "client"}, &error)) << error;
    EXPECT_EQ(engine::Screen::width(), 960);
    EXPECT_EQ(engine::Screen::height(), 540);
    UITitle::SetActive(true);
    RunFrames(10, 0.1);
    UITitle* title = UITitle::GetInst();
    ASSERT_NE(title, nullptr);
    title->ShowAccountPanel(false);
    title->TouchBtnOn(true);
    CFunc::Login.Maintenance_Status = 2;
    Managers::I()->WebMgr()->ResetPacketObserver();
    RunFrames(3, 0.1);
    const engine::Vector2 p = engine::ui::UIDriver::ScreenPointOf(title->gTouchBtn.get());
    EXPECT_LT(p.x, 960.0f);
    const WindowHost::Pixel px = WindowHost::WindowPointOf(p);
    EXPECT_EQ(px.y, static_cast<int32_t>(539.0f - p.y + 0.5f)) << "window rows count from the top";
    WindowHost::PostClick(px.x, px.y);
    EXPECT_TRUE(WindowHost::mousePending());
    bool asked = false;
    for (int i = 0; i < 6 && !asked; ++i) {
        Frame(0.1);
        asked = Managers::I()->WebMgr()->CurrentSendType == EUtil::PacketType::WorldList;
    }
    EXPECT_TRUE(asked) << "the click reached the title's touch area";
    EXPECT_FALSE(WindowHost::mousePending());
    WindowHost::Close();
}

TEST_F(WindowTest, AClickInTheWindowOnTheTitleTouchAdvancesTheRoadAndClosingQuits) {
    std::string error;
    ASSERT_TRUE(WindowHost::Open({}, &error)) << error;
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 720);

    UITitle::SetActive(true);
    RunFrames(10, 0.1);
    UITitle* title = UITitle::GetInst();
    ASSERT_NE(title, nullptr);
    title->ShowAccountPanel(false);
    title->TouchBtnOn(true);
    CFunc::Login.Maintenance_Status = 2;  // the touch asks for the world list
    Managers::I()->WebMgr()->ResetPacketObserver();
    RunFrames(3, 0.1);
    EXPECT_GE(WindowHost::presentedFrames(), 3);
    ASSERT_NE(WindowHost::renderer(), nullptr);
    EXPECT_GT(WindowHost::renderer()->drawnWidgets(), 0) << "the title is drawn into the window";

    // The touch area's centre as a window pixel (window rows count from the top).
    const engine::Vector2 p = engine::ui::UIDriver::ScreenPointOf(title->gTouchBtn.get());
    WindowHost::PostClick(static_cast<int32_t>(p.x), static_cast<int32_t>(719.0f - p.y));
    EXPECT_TRUE(title->TouchShown());
    // The touch goes down in one frame and up in the next; the title then asks for the world
    // list (the answer fails at the closed port afterwards) and hides the touch.
    bool asked = false;
    for (int i = 0; i < 6 && !asked; ++i) {
        Frame(0.1);
        asked = Managers::I()->WebMgr()->CurrentSendType == EUtil::PacketType::WorldList;
    }
    EXPECT_TRUE(asked) << "the click reached the title's touch area";
    EXPECT_EQ(CFunc::GetLocalMemoryString(LocalSettingKeys::memKey, "").rfind("play_", 0), 0u);
    EXPECT_FALSE(title->TouchShown());

    WindowHost::PostClose();
    RunFrames(2, 0.1);
    EXPECT_TRUE(engine::Application::isQuitting() || engine::Runtime::hasQuit());
    WindowHost::Close();
    EXPECT_FALSE(WindowHost::isOpen());
    WindowHost::Close();  // a second close does nothing
}

}  // namespace

}  // namespace window_test
