// The window mode on a real X server (a private Xvfb): the title is drawn into the window, a
// click delivered through the window's event queue on the title's touch area advances the
// road to the world list, and closing the window quits through the engine and closes cleanly.
// Skipped, saying why, only when no X server can be started.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "../core/AppRootTestSupport.h"
#include "core/LocalSettingKeys.h"
#include "core/title/TitleLogin.h"
#include "core/title/UITitle.h"
#include "engine/Application.h"
#include "engine/Runtime.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SdkStandIn.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowHost.h"
#include "engine/ui/UIDriver.h"
#include "net/NetUtil.h"
#include "net/WebApiManager.h"
#include "platform/VXPlugController.h"
#include "support/DrawingLeakSuppressions.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UI.h"
#include "core/CFunc_LoginState.h"

namespace {

using engine::render::WindowHost;

// A private X server for this test program, started once; every wait is bounded.
class XServer {
public:
    static XServer& Shared() {
        static XServer server;
        return server;
    }
    // The display to use, or "" with the reason in why().
    const std::string& display() const { return display_; }
    const std::string& why() const { return why_; }

    ~XServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 40; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }

private:
    XServer() {
        int fds[2];
        if (pipe(fds) != 0) {
            why_ = "no pipe for Xvfb";
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            // The server ends with this program, even when the program crashes.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
            if (poll(&p, 1, 200) <= 0) continue;
            char buf[32];
            const ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, static_cast<size_t>(n));
        }
        close(fds[0]);
        if (const auto nl = number.find('\n'); nl != std::string::npos && nl > 0) {
            display_ = ":" + number.substr(0, nl);
            return;
        }
        why_ = "Xvfb did not start (is the xvfb package installed?)";
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        // A display the run already has (xvfb-run, a desktop) serves instead.
        if (const char* env = std::getenv("DISPLAY"); env && *env) {
            display_ = env;
            why_.clear();
        }
    }

    pid_t pid_ = -1;
    std::string display_;
    std::string why_;
};

class WindowTest : public AppRootFixture {
protected:
    void SetUp() override {
        AppRootFixture::SetUp();
        const XServer& x = XServer::Shared();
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
