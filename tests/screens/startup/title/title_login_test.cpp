// The title screen and the login family on the SDK stand-in: which login the title starts, the
// stored login type, the session step, logout, the touch rules and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/AppRootTestSupport.h"
#include "core/LocalSettingKeys.h"
#include "enums/SystemEnums.h"
#include "screens/startup/startload/StartLoading.h"
#include "screens/startup/title/TitleLogin.h"
#include "screens/startup/title/UITitle.h"
#include "base/SocketJSONObject.h"
#include "data/CostumeDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "core/NetUtil.h"
#include "core/PlatformServices.h"
#include "net/SocketManager.h"
#include "net/WebApiManager.h"
#include "platform/VXPlugController.h"
#include "state/LoginRecords.h"
#include "state/RPro.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILoadingPopup.h"
#include "core/CFunc_LinkFlags.h"
#include "core/CFunc_LoginState.h"

namespace title_login_test {

namespace {

using LoginType = EUtil::LoginType;
using engine::SdkStandIn;

// Gives each test reset login, SDK and plug state, and swaps the title's outward links for
// recorders. events_ and eventParams_ collect analytics, urls_ collects opened addresses, and the
// two counters note requests for the server popup and for the panel after a logout. TearDown
// matters as much as SetUp, because much of this state is static and would otherwise reach the
// next test.
class TitleLoginTest : public AppRootFixture {
protected:
    void SetUp() override {
        AppRootFixture::SetUp();
        // Both base addresses are static and outlive the test, so their values are kept here and
        // put back in TearDown.
        savedQa_ = NetUtil::metaQaBaseUrl;
        savedLive_ = NetUtil::metaLiveBaseUrl;
        // Requests these tests cause go nowhere but a closed loopback port.
        NetUtil::metaQaBaseUrl = NetUtil::metaLiveBaseUrl = "http://127.0.0.1:9/";
        engine::HostBridge::ResetForTests();
        SdkStandIn::Shared().Reset();
        SdkStandIn::Install();
        VXPlugController::ResetForTests();
        TitleLogin::ResetLoginForTests();
        RegisterTitle();
        // Every event's name is recorded, but of its parameters only the value of af_param_1. The
        // two vectors therefore have the same length when each event carries that parameter once,
        // which one test below relies on.
        TitleLogin::loginLinks().analytics = [this](const std::string& name, const auto& params) {
            events_.push_back(name);
            for (const auto& [key, value] : params)
                if (key == "af_param_1") eventParams_.push_back(value);
        };
        UITitle::links().openSelectServerPopup = [this] { ++selectPopups_; };
        UITitle::links().accountPanelAfterLogOut = [this] { ++panelAfterLogOut_; };
        UITitle::links().openURL = [this](const std::string& url) { urls_.push_back(url); };
        // Runs last, so the client already starts with the loopback addresses, the installed SDK
        // and the recorders in place.
        StartClient();
    }
    void TearDown() override {
        AppRootFixture::TearDown();
        VXPlugController::ResetForTests();
        TitleLogin::ResetLoginForTests();
        // What RegisterTitle set in hooks no fixture resets.
        UI::neighbours().titleSetActive = nullptr;
        EscapeSender::neighbours().titleAccountPanel = nullptr;
        SocketManager::loginHooks().afterLogin = nullptr;
        NetUtil::metaQaBaseUrl = savedQa_;
        NetUtil::metaLiveBaseUrl = savedLive_;
    }

    // Opens the title and lets a spinner that closes at once pass its half-second hold.
    UITitle* OpenTitle() {
        UITitle::SetActive(true);
        // Ten frames of 0.1 s make one second, which is longer than the half-second hold. The
        // instance is read after these frames, so callers check it for null before use.
        RunFrames(10, 0.1);
        return UITitle::GetInst();
    }
    static SdkStandIn& Sdk() { return SdkStandIn::Shared(); }
    static WebApiManager* Web() { return Managers::I()->WebMgr(); }
    // Whether the open message box shows the text of the key.
    static bool BoxShows(const std::string& key) {
        // With no box open the answer is false, not an error. The search is for a part of the
        // description, so the box may show more than the text of the key.
        UICommonPopup* box = UICommonPopup::GetInst();
        return box && box->popupDesc.find(qoLocalization::Get(key)) != std::string::npos;
    }
    // The default of -1 tells "nothing stored" apart from a stored 0, which is a real value for
    // both the first-login flag and the login type.
    static int32_t Stored(std::string_view key, int32_t def = -1) {
        return CFunc::GetLocalMemoryInt(key, def);
    }
    bool Sent(const std::string& ev) const {
        return std::find(events_.begin(), events_.end(), ev) != events_.end();
    }
    // No log line carries the secret.
    bool NeverLogged(std::string_view secret) const {
        // Looks through the lines that logs() holds at the time of the call, so a ClearLogs before
        // it narrows the check to what follows. It is also true for an empty log, which is why
        // several tests first assert that an expected line is there.
        for (const auto& m : logs())
            if (m.condition.find(secret) != std::string::npos) return false;
        return true;
    }
    // A stored first-login value of 0 marks a device that has logged in before. Call this before
    // the title opens, since the title chooses between the account panel and the automatic login
    // when it starts.
    static void Returning(LoginType type) {
        TitleLogin::SetFirstLogin(0);
        TitleLogin::SetBeforeLoginType(type);
    }

    std::vector<std::string> events_;
    std::vector<std::string> eventParams_;
    std::vector<std::string> urls_;
    int selectPopups_ = 0;
    int panelAfterLogOut_ = 0;
    std::string savedQa_, savedLive_;
};

TEST_F(TitleLoginTest, AFirstLoginShowsTheAccountPanelAndStartsNoSdkLogin) {
    UITitle* title = OpenTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->AccountPanelShown());
    EXPECT_FALSE(title->TouchShown());
    EXPECT_FALSE(UILoadingPopup::GetActive());
    // The counts of the explicit and the automatic login are added, so zero shows that neither was
    // asked for.
    EXPECT_EQ(Sdk().CountCalls("loginByFirebaseAuth") + Sdk().CountCalls("autoLoginWithFirebaseAuth"), 0);
    EXPECT_TRUE(Sent("af_Title_Start"));
    // With no account known, the ID label holds just its prefix.
    EXPECT_EQ(engine::ui::UIDriver::LabelText(title->gameObject(), "gObjID"), "ID:");
    // The version line is the start-up screens' one, with the client's version after it.
    EXPECT_EQ(engine::ui::UIDriver::LabelText(title->gameObject(), "gVersion"),
              StartLoading::VerInfo() + "_cv" + NetUtil::ClientVersion);
    // rfind with position 0 can match at the very start only, so this is a prefix check. What
    // follows ".s_" is left open.
    EXPECT_EQ(StartLoading::VerInfo().rfind("ver:" + StartLoading::ApplicationVersion + ".s_", 0), 0u);
}

// A title just made (its start not run yet: no spinner, no login) offers no touch: a touch then
// would ask for the world list before any login. The button shows once a login completes.
TEST_F(TitleLoginTest, AJustMadeTitleOffersNoTouchBeforeItsStart) {
    UITitle::SetActive(true);
    UITitle* title = UITitle::GetInst();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->TouchShown());
    // Looks for the button in the widget tree as well, so the check does not rest on the title's
    // own accessor alone.
    EXPECT_EQ(engine::ui::UIDriver::FindShowing("UITitle/gTouchBtn"), nullptr);
    RunFrames(10, 0.1);
    EXPECT_TRUE(title->AccountPanelShown());
    EXPECT_FALSE(title->TouchShown()) << "a first login waits for the account panel's choice";
}

TEST_F(TitleLoginTest, AReturningDeviceLogsInAutomaticallyAndKeepsTheTokenOutOfTheLog) {
    Returning(LoginType::Google);
    UITitle* title = OpenTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->AccountPanelShown());
    // The stored Google type does not lead to an explicit Google login: a returning device goes
    // through the automatic call, and does so once.
    EXPECT_EQ(Sdk().CountCalls("autoLoginWithFirebaseAuth"), 1);
    EXPECT_EQ(Sdk().CountCalls("loginByFirebaseAuth"), 0);
    RunFrames(3);
    ASSERT_TRUE(CFunc::Login.AccessLoginInfo);
    EXPECT_EQ(CFunc::Login.AccessLoginInfo->MemberID, "standin-member-1");
    EXPECT_EQ(CFunc::Login.AccessLoginInfo->AccessToken, "standin-access-token");
    // The title itself filled in this request. Auth makes a successful SDK login go on to the
    // login server, and BeforeTitle records where the login was started.
    ASSERT_TRUE(CFunc::Login.BeforeLoginInfo_);
    EXPECT_EQ(CFunc::Login.BeforeLoginInfo_->AfterLoginSuccess, EUtil::AfterLoginSuccess::Auth);
    EXPECT_EQ(CFunc::Login.BeforeLoginInfo_->LoginLocation, EUtil::LoginLocation::BeforeTitle);
    EXPECT_EQ(CFunc::Login.BeforeLoginInfo_->LoginType, LoginType::Google);
    EXPECT_TRUE(Sent("af_Title_sns"));
    EXPECT_FALSE(Sent("af_Join"));  // only an explicit login joins
    EXPECT_TRUE(LogContains("Suc, memberID : standin-member-1"));
    EXPECT_TRUE(NeverLogged("standin-access-token"));
}

TEST_F(TitleLoginTest, AnExplicitGuestLoginAsksTheSdkWithTheGuestProvider) {
    auto info = std::make_shared<qoDB::BeforeLoginInfo>();
    info->AfterLoginSuccess = EUtil::AfterLoginSuccess::None;
    TitleLogin::VXLoginTypeProc(LoginType::Guest, info);
    EXPECT_TRUE(TitleLogin::LoginProcess);
    auto calls = Sdk().CallsOf("loginByFirebaseAuth");
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_GE(calls[0].args.size(), 2u);
    // The provider text is the second argument of the SDK call. It is the text that GetProviderStr
    // gives for the guest type.
    EXPECT_EQ(engine::JavaAsString(calls[0].args[1]), "GUEST");
    // The SDK's answer is handled in later frames: LoginProcess is still true right after the
    // request and turns false once these frames have run.
    RunFrames(3);
    // AfterLoginSuccess None ends the login at once: no server auth, the device is returning.
    EXPECT_FALSE(TitleLogin::LoginProcess);
    EXPECT_FALSE(TitleLogin::IsFirstLogin());
    EXPECT_TRUE(Sent("af_Join"));
}

TEST_F(TitleLoginTest, TheSessionIdIsStoredOnceAndTheSameOneEndsTheLoginWithoutAWorldList) {
    // The account and the request are filled in by hand to reach the state between the SDK's
    // success and the login server's answer. No first login is stored, so opening the title starts
    // no SDK login that could replace them.
    CFunc::Login.AccessLoginInfo = std::make_shared<qoDB::KivaAccessLoginInfo>();
    CFunc::Login.AccessLoginInfo->MemberID = "m-7";
    CFunc::Login.AccessLoginInfo->LoginType = LoginType::Google;
    CFunc::Login.BeforeLoginInfo_ = std::make_shared<qoDB::BeforeLoginInfo>();
    CFunc::Login.BeforeLoginInfo_->AfterLoginSuccess = EUtil::AfterLoginSuccess::Auth;
    UITitle* title = OpenTitle();  // a first login: the panel waits
    ASSERT_NE(title, nullptr);

    // Sets the observed packet type back to None, so the type read below can come only from the
    // AfterAuth call.
    Web()->ResetPacketObserver();
    TitleLogin::AfterAuth("SESSION-SECRET-1");
    EXPECT_EQ(CFunc::Login.BeforeLoginInfo_->EnterUserID, "SESSION-SECRET-1");
    EXPECT_EQ(Web()->CurrentSendType, EUtil::PacketType::WorldList);
    EXPECT_EQ(TitleLogin::GetLoginMemberID(), "m-7");
    EXPECT_EQ(Stored(LocalSettingKeys::BeforeLogin), static_cast<int32_t>(LoginType::Google));
    EXPECT_EQ(Stored(LocalSettingKeys::FirstLogin), 0);
    EXPECT_TRUE(title->TouchShown());
    EXPECT_FALSE(title->AccountPanelShown());

    // Without this second reset the WorldList of the first call would still be seen, and the None
    // below could not show that the repeated id asked for no new list.
    Web()->ResetPacketObserver();
    TitleLogin::AfterAuth("SESSION-SECRET-1");
    EXPECT_TRUE(LogContains("Same Member"));
    EXPECT_EQ(Web()->CurrentSendType, EUtil::PacketType::None);
    EXPECT_TRUE(NeverLogged("SESSION-SECRET-1"));
}

// An SDK login made from the options' account popup never reaches the login server: the box
// sends the player to the title, whose automatic login takes the new account from there.
TEST_F(TitleLoginTest, ALoginFromTheOptionsAccountPopupGoesToTheTitleWithoutTheLoginServer) {
    // Both halves of the test run exactly this login, so the difference in outcome comes from the
    // popup alone.
    const auto explicitLogin = [] {
        auto info = std::make_shared<qoDB::BeforeLoginInfo>();
        info->AfterLoginSuccess = EUtil::AfterLoginSuccess::Auth;
        TitleLogin::VXLoginTypeProc(LoginType::Google, info);
        RunFrames(3);
    };
    // This log line is left when the login-server step is reached without a confirmed address, as
    // happens here with the loopback base. Its presence or absence therefore shows whether the
    // login got that far.
    const std::string authTried = "the login address was not confirmed";
    bool popupOpen = true;
    // The flag is captured by reference, so the test can close the popup later by changing the
    // variable.
    TitleLogin::loginLinks().accountPopupOpen = [&popupOpen] { return popupOpen; };
    explicitLogin();
    EXPECT_FALSE(LogContains(authTried));
    ASSERT_TRUE(BoxShows("Txt_Account_Change_True_Title_Move"));
    // While the box waits for its answer the login counts as still running and the device as not
    // yet logged in. The Yes callback changes both, as the checks after it show.
    EXPECT_TRUE(TitleLogin::LoginProcess);
    EXPECT_TRUE(TitleLogin::IsFirstLogin());
    UICommonPopup::GetInst()->callback_Yes();
    EXPECT_FALSE(TitleLogin::LoginProcess);
    EXPECT_FALSE(TitleLogin::IsFirstLogin());  // the title logs in automatically
    // The callback was called directly and not through a button, so the box is closed by hand
    // before the second login starts.
    UICommonPopup::SetActive(false);
    RunFrames(2);

    // Without the popup the same answer goes on to the login server.
    popupOpen = false;
    explicitLogin();
    // The log was not cleared in between, but the line was absent after the first login, so it
    // must come from the second.
    EXPECT_TRUE(LogContains(authTried));
}

// The title's analytics carry the device line alone, also while an account is current.
TEST_F(TitleLoginTest, TheTitleEventsCarryTheDeviceLineWithoutTheMember) {
    CFunc::Login.AccessLoginInfo = std::make_shared<qoDB::KivaAccessLoginInfo>();
    CFunc::Login.AccessLoginInfo->MemberID = "member-77";
    // The member is named both in this answer and in the current account, so the id could reach
    // the events from either source.
    TitleLogin::OnLoginTokenSuccess(R"({"response_code":0,"value":{"member":{"member_id":"member-77"}}})");
    ASSERT_TRUE(Sent("af_Title_sns"));
    ASSERT_TRUE(Sent("af_Join"));
    // Equal lengths show that no event went out without af_param_1. The loop below looks at
    // recorded values only and would miss such an event.
    ASSERT_EQ(eventParams_.size(), events_.size());
    for (const std::string& param : eventParams_) {
        EXPECT_EQ(param.find("member-77"), std::string::npos) << param;
        // The line has to begin with the platform name and end with "_False". The text between is
        // left open, except that it must not hold the member id.
        EXPECT_EQ(param.rfind(PlatformServices::PlatformName() + "_", 0), 0u) << param;
        EXPECT_TRUE(param.ends_with("_False")) << param;
    }
}

TEST_F(TitleLoginTest, AnEmptySessionIdIsAFailedLoginNotASuccess) {
    CFunc::Login.AccessLoginInfo = std::make_shared<qoDB::KivaAccessLoginInfo>();
    auto previous = std::make_shared<qoDB::BeforeLoginInfo>();
    previous->EnterUserID = "OLD";
    // The name with two underscores holds the earlier request, the one with a single underscore
    // the current request. A failed login makes the earlier one current again.
    CFunc::Login.BeforeLoginInfo__ = previous;
    CFunc::Login.BeforeLoginInfo_ = std::make_shared<qoDB::BeforeLoginInfo>();
    CFunc::Login.BeforeLoginInfo_->AfterLoginSuccess = EUtil::AfterLoginSuccess::Auth;
    Web()->ResetPacketObserver();
    TitleLogin::AfterAuth("");
    EXPECT_EQ(Web()->CurrentSendType, EUtil::PacketType::None);
    // Compares pointers, not contents: the very object holding "OLD" must be back, not a copy or
    // an empty request.
    EXPECT_EQ(CFunc::Login.BeforeLoginInfo_, previous);
    EXPECT_TRUE(TitleLogin::IsFirstLogin());
    EXPECT_TRUE(BoxShows("Txt_Login_NotComplete"));
}

// A failed automatic login: a federated type falls back to the account panel, a guest keeps
// trying automatically.
TEST_F(TitleLoginTest, AFailedAutomaticLoginResetsOnlyAFederatedType) {
    struct Case {
        LoginType stored;
        int32_t firstLogin;
        int32_t beforeLogin;
    };
    // Traced by row: Guest starts with first login 0 and type 1, and the failure leaves both as
    // they are. Google starts with first login 0, and the failure sets it to 1 and the stored type
    // to 0, so the next title shows the account panel.
    for (const Case c : {Case{LoginType::Guest, 0, 1}, Case{LoginType::Google, 1, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.stored));
        TitleLogin::ResetLoginForTests();
        Sdk().Reset();
        Sdk().script().failing.insert("autoLoginWithFirebaseAuth");
        Returning(c.stored);
        // LoginType::Before names no provider. The same call is made in both rounds, and the
        // outcome differs by the type that Returning stored.
        TitleLogin::VXLoginProc(LoginType::Before, std::make_shared<qoDB::BeforeLoginInfo>());
        RunFrames(3);
        EXPECT_EQ(Stored(LocalSettingKeys::FirstLogin), c.firstLogin);
        EXPECT_EQ(Stored(LocalSettingKeys::BeforeLogin), c.beforeLogin);
        EXPECT_FALSE(CFunc::Login.AccessLoginInfo);
        EXPECT_TRUE(BoxShows("Txt_Login_NotComplete"));
        // Closed before the next round, so that the box check there cannot be met by this round's
        // box.
        UICommonPopup::SetActive(false);
        RunFrames(2);
    }
}

TEST_F(TitleLoginTest, LogoutLogsOnlyTheCodeAndTheTitlePanelLogsInAgain) {
    Returning(LoginType::Google);
    CFunc::Login.AccessLoginInfo = std::make_shared<qoDB::KivaAccessLoginInfo>();
    CFunc::Login.AccessLoginInfo->AccessToken = "standin-access-token";
    CFunc::Login.AccessLoginInfo->MemberID = "m-1";
    UITitle::SetActive(true);
    RunFrames(1);
    // Cleared after the title has opened, so the search for "response_code" below covers the
    // logout alone. That text appears in raw SDK answers, and the log may hold the outcome and its
    // code but not the answer itself.
    ClearLogs();
    TitleLogin::OnLogoutProc();
    RunFrames(3);
    EXPECT_EQ(CFunc::Login.Msg, "LogoutSuccess : 0");
    EXPECT_TRUE(TitleLogin::IsFirstLogin());
    EXPECT_EQ(Stored(LocalSettingKeys::BeforeLogin), 0);
    EXPECT_FALSE(CFunc::Login.AccessLoginInfo);
    EXPECT_EQ(panelAfterLogOut_, 1);
    EXPECT_TRUE(LogContains("LogoutSuccess : 0"));
    EXPECT_TRUE(NeverLogged("response_code"));

    // A failed logout changes nothing but the message.
    Returning(LoginType::Google);
    // The scripted failure answers with code 300, which appears in the message below.
    Sdk().script().failing.insert("logoutByFirebaseAuth");
    TitleLogin::OnLogoutProc();
    RunFrames(3);
    EXPECT_EQ(CFunc::Login.Msg, "LogoutFail : 300");
    // Returning stored the first-login value 0 again just before, so this would be true if the
    // failed logout had reset the login. The panel count staying at 1 shows the same for the
    // title.
    EXPECT_FALSE(TitleLogin::IsFirstLogin());
    EXPECT_EQ(panelAfterLogOut_, 1);
}

// A failed explicit login: a conflicting member goes to the login server's compare; a plain
// failure asks the player and goes back to the title; a link conflict that names only the
// current member changes nothing.
TEST_F(TitleLoginTest, FailedLoginsAndLinksRouteByTheirConflict) {
    // One id is sent as a number and the other as a string, and both must arrive as text. With two
    // different ids the login server's compare takes over, so no box opens.
    TitleLogin::OnLoginFail(R"({"response_code":300,"value":{"access_token":"tok-secret",)"
                       R"("member":{"member_id":11,"conflict_member_id":"22"}}})");
    EXPECT_EQ(Web()->Compare_memberId, "11");
    EXPECT_EQ(Web()->Compare_confilctMemberId, "22");
    EXPECT_FALSE(UICommonPopup::GetActive());

    // Cleared so that an empty value after the next failures proves that they started no compare.
    Web()->Compare_memberId.clear();
    TitleLogin::OnLoginFail(R"({"response_code":300,"result_msg":"LOGIC_FAIL"})");
    EXPECT_TRUE(Web()->Compare_memberId.empty());
    ASSERT_TRUE(BoxShows("Txt_Login_NotComplete"));
    // The failed login still leaves an account object in place while the box is open. It is the
    // Yes callback that drops it.
    ASSERT_TRUE(CFunc::Login.AccessLoginInfo);
    UICommonPopup::GetInst()->callback_Yes();
    EXPECT_FALSE(CFunc::Login.AccessLoginInfo);

    CFunc::Login.AccessLoginInfo = std::make_shared<qoDB::KivaAccessLoginInfo>();
    CFunc::Login.AccessLoginInfo->MemberID = "m-1";
    // The list holds m-1 alone, which is the current member, so there is nobody to compare with.
    TitleLogin::OnFailLinkSNS(R"({"response_code":300,"value":{"conflict_list":[{"member_id":"m-1"}]}})");
    EXPECT_TRUE(Web()->Compare_memberId.empty());
    TitleLogin::OnFailLinkSNS(
        R"({"response_code":300,"value":{"conflict_list":[{"member_id":"m-1"},{"member_id":"m-2"}]}})");
    // The current member's own entry is passed over and m-2 is taken as the other side, although
    // it comes second in the list.
    EXPECT_EQ(Web()->Compare_memberId, "m-1");
    EXPECT_EQ(Web()->Compare_confilctMemberId, "m-2");
    EXPECT_TRUE(NeverLogged("tok-secret"));
}

TEST_F(TitleLoginTest, AccountDeletionSendsTheLeaveAndEndsInFirstLoginState) {
    // Starts as true, so the false expected below can only come from the call itself.
    bool leaveApple = true;
    int leaves = 0;
    TitleLogin::loginLinks().sendLeaveMember = [&](bool isApple) {
        ++leaves;
        leaveApple = isApple;
    };
    TitleLogin::MemberOut();
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(leaveApple);

    Returning(LoginType::Google);
    CFunc::Login.AccessLoginInfo = std::make_shared<qoDB::KivaAccessLoginInfo>();
    // MemberOut above only sent the leave. This second step clears the local login and asks the
    // SDK for a logout, and the count of 1 below covers both steps together.
    TitleLogin::AfterMemberOut();
    EXPECT_TRUE(TitleLogin::IsFirstLogin());
    EXPECT_FALSE(CFunc::Login.AccessLoginInfo);
    EXPECT_EQ(Sdk().CountCalls("logoutByFirebaseAuth"), 1);
    RunFrames(3);
    // The SDK call is the same as for a plain logout, but its answer ends under another message
    // and with its own box, so the two cases stay apart.
    EXPECT_EQ(CFunc::Login.Msg, "OnMemberoutSuccess : 0");
    EXPECT_TRUE(BoxShows("Txt_Account_Withdrawal_Success_Title_Move"));
}

TEST_F(TitleLoginTest, UnreadableSdkAnswersAreLoggedAndChangeNothingElse) {
    // The code is present but is not a number. It is read as 0 and the failure is still reported,
    // together with a line about the unreadable code.
    TitleLogin::OnLogoutFail(R"({"response_code":"x"})");
    EXPECT_EQ(CFunc::Login.Msg, "LogoutFail : 0");
    EXPECT_TRUE(LogContains("unreadable SDK response code"));
    // This text is not JSON at all, so no conflict can be read from it and no compare may start.
    TitleLogin::OnFailLinkSNS("not json");
    EXPECT_TRUE(Web()->Compare_memberId.empty());
    EXPECT_TRUE(TitleLogin::IsFirstLogin());
}

TEST_F(TitleLoginTest, StoredTypeAndProviderTexts) {
    EXPECT_EQ(TitleLogin::GetBeforeLoginType(), LoginType::Guest);  // nothing stored, no account
    EXPECT_TRUE(TitleLogin::IsFirstLogin());
    TitleLogin::SetBeforeLoginType(LoginType::Facebook);
    EXPECT_EQ(TitleLogin::GetBeforeLoginType(), LoginType::Facebook);
    CFunc::Login.AccessLoginInfo = std::make_shared<qoDB::KivaAccessLoginInfo>();
    CFunc::Login.AccessLoginInfo->LoginType = LoginType::Apple;
    // The order of sources is the current account, then the stored type, then Guest. Here Apple
    // from the account hides the stored Facebook.
    EXPECT_EQ(TitleLogin::GetBeforeLoginType(), LoginType::Apple);  // the current account wins
    // The types 0 and 8 have no provider and give an empty text, while 1 and 7 both give GUEST.
    const std::pair<int, const char*> cases[] = {{0, ""},      {1, "GUEST"},      {2, "GOOGLE"},
                                                 {3, "APPLE"}, {4, "GAMECENTER"}, {5, "FB"},
                                                 {6, "TWT"},   {7, "GUEST"},      {8, ""}};
    for (const auto& [type, text] : cases)
        EXPECT_EQ(TitleLogin::GetProviderStr(static_cast<LoginType>(type)), text);
}

TEST_F(TitleLoginTest, LongLogTextsAreSplitAtEightHundredCharacters) {
    // The rows sit on the edges of the split: 1600 characters are two full lines with no empty
    // third one, 1601 add a line of a single character, and an empty text logs nothing.
    const std::pair<size_t, int> cases[] = {{0, 0}, {800, 1}, {801, 2}, {1600, 2}, {1601, 3}};
    for (const auto& [length, lines] : cases) {
        ClearLogs();
        TitleLogin::OnDebugLogADB(std::string(length, 'x'));
        EXPECT_EQ(CountLogs(engine::LogType::Log, "x"), lines) << length;
    }
    ClearLogs();
    TitleLogin::OnDebugLogADB(std::string(801, 'y'));
    // A line counts when it contains the text. Of 801 characters the first line holds 800 and the
    // second holds one, so a run of 800 is found once and a run of 801 nowhere.
    EXPECT_EQ(CountLogs(engine::LogType::Log, std::string(800, 'y')), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Log, std::string(801, 'y')), 0);
}

TEST_F(TitleLoginTest, TheFirstTouchStoresAPlaceholderNameAndMaintenanceAsksForTheWorldList) {
    UITitle* title = OpenTitle();
    ASSERT_NE(title, nullptr);
    // With status 2 a touch asks for the world list again and opens no world selection. Status 1
    // further down takes the other way.
    CFunc::Login.Maintenance_Status = 2;
    Web()->ResetPacketObserver();
    title->OnTouchMyServerStart();
    const std::string name = CFunc::GetLocalMemoryString(LocalSettingKeys::memKey, "");
    EXPECT_EQ(name.rfind("play_", 0), 0u);
    // "play_" is five characters long, so a longer name shows that something was added after it.
    EXPECT_GT(name.size(), 5u);
    EXPECT_EQ(title->dModel, name);
    EXPECT_EQ(selectPopups_, 0);
    EXPECT_EQ(Web()->CurrentSendType, EUtil::PacketType::WorldList);
    EXPECT_FALSE(title->TouchShown());

    // Open servers and no world chosen: the world selection, and the stored name stays.
    CFunc::Login.Maintenance_Status = 1;
    title->OnTouchMyServerStart();
    EXPECT_EQ(selectPopups_, 1);
    EXPECT_EQ(CFunc::GetLocalMemoryString(LocalSettingKeys::memKey, ""), name);

    // A touch while the spinner is open is ignored.
    UILoadingPopup::SetActive(true, 30.0f, false, 0);
    title->OnTouchMyServerStart();
    EXPECT_EQ(selectPopups_, 1);
}

TEST_F(TitleLoginTest, InDemonstrationModeATouchNeverLogsIn) {
    UITitle* title = OpenTitle();
    ASSERT_NE(title, nullptr);
    title->isTestMoode = true;
    CFunc::Login.Maintenance_Status = 1;
    title->OnTouchMyServerStart();
    // Sixty frames of 0.2 s are twelve seconds, which leaves room for a delayed login or
    // connection to show itself before the checks.
    RunFrames(60, 0.2);
    EXPECT_EQ(selectPopups_, 0);
    EXPECT_EQ(Managers::I()->Socket(), nullptr);
    EXPECT_TRUE(title->gCutScene->activeSelf());
    EXPECT_FALSE(title->gTitle->activeSelf());
}

// A touch offered before the session exists (a maintenance answer shows the touch button) logs
// in again instead of sending the game login without its key.
TEST_F(TitleLoginTest, TheGameLoginIsNeverSentWithoutASession) {
    Returning(LoginType::Guest);
    UITitle* title = OpenTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(Sdk().CountCalls("autoLoginWithFirebaseAuth"), 1);
    // With the connection marked as up, the missing request below is what keeps the game login
    // from being sent.
    CFunc::Link.isConnecting = true;
    // The session id is kept in this request's EnterUserID, so dropping the request leaves no
    // session. The automatic login then runs again, and its count goes from 1 to 2.
    CFunc::Login.BeforeLoginInfo_.reset();
    title->SocketAndLogin();
    EXPECT_EQ(Sdk().CountCalls("autoLoginWithFirebaseAuth"), 2);
    EXPECT_TRUE(LogContains("no session id yet"));
}

TEST_F(TitleLoginTest, TheBackKeyClosesThePanelOnlyAfterALoginCompleted) {
    UITitle* title = OpenTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->AccountPanelShown());
    // A return of true means the key was used up here, even though the panel stays open.
    EXPECT_TRUE(title->EscapeAccountPanel());  // first login: the key is kept, nothing happens
    EXPECT_TRUE(title->AccountPanelShown());

    TitleLogin::SetFirstLogin(0);
    // Goes through the hook this time, so it also checks that the title is connected to the back
    // key's sender.
    EXPECT_TRUE(EscapeSender::neighbours().titleAccountPanel());
    EXPECT_FALSE(title->AccountPanelShown());
    EXPECT_TRUE(title->TouchShown());
    EXPECT_FALSE(title->EscapeAccountPanel());  // no panel: the key goes on
}

TEST_F(TitleLoginTest, TheWorldListMarksTheChosenWorldAndAFailureMarksNone) {
    UITitle* title = OpenTitle();
    ASSERT_NE(title, nullptr);
    CFunc::Login.AccessLoginInfo = std::make_shared<qoDB::KivaAccessLoginInfo>();
    CFunc::Login.AccessLoginInfo->MemberID = "m-3";
    auto world = std::make_shared<qoDB::WorldInfoUserData>();
    world->World = std::make_shared<qoDB::WorldInfoSimpleData>();
    world->World->WID = "w1";
    world->World->Name = "World_1";
    CFunc::Login.SelectServer = world;
    WebApiManager::hooks().titleAfterServerList();
    // The default is true, so false can only be a stored value. The key ends in the member id,
    // which keeps the mark separate for each account.
    EXPECT_FALSE(CFunc::GetLocalMemoryBool("FirstServerSelect_m-3", true));
    EXPECT_TRUE(title->TouchShown());
    EXPECT_EQ(title->serverName->text(), qoLocalization::Get("World_1"));
    // The green part of the mark's colour tells the states apart: 246/255, about 0.965, with a
    // world chosen and 37/255, about 0.145, with none.
    EXPECT_NEAR(title->serverCheck->color().g, 246.0f / 255.0f, 1e-4);

    // The test leaves SelectServer as it is, so the failure alone has to turn the display back to
    // "none selected".
    WebApiManager::hooks().titleLoginProcessFail();
    EXPECT_EQ(title->serverName->text(), qoLocalization::Get("Txt_sever_no_select"));
    EXPECT_NEAR(title->serverCheck->color().g, 37.0f / 255.0f, 1e-4);
}

TEST_F(TitleLoginTest, AfterTheGameLoginTheSequenceJoinsTheChatWithItsCheck) {
    std::vector<bool> joins;
    UITitle::links().sendChatJoin = [&](bool afterCheck) { joins.push_back(afterCheck); };
    UITitle* title = OpenTitle();
    ASSERT_NE(title, nullptr);
    title->AfterLogin(SocketIOEvent("account:loginRe"), false);
    EXPECT_FALSE(title->obj_BtnAccount->activeSelf());
    EXPECT_FALSE(title->obj_BtnServer->activeSelf());
    EXPECT_TRUE(joins.empty());  // the sequence plays first
    // Fifteen frames of 0.1 s give the sequence 1.5 seconds to finish. The comparison with a
    // one-element list then demands exactly one join, with its check.
    RunFrames(15, 0.1);
    EXPECT_EQ(joins, std::vector<bool>{true});
    EXPECT_TRUE(Sent("af_Title_finish"));
    EXPECT_FALSE(title->gLogo->activeSelf());
}

// The title voice is the line of the unit's story row (named by the unit, not the unit's id),
// or of the costume's row when the player's unit wears one.
TEST_F(TitleLoginTest, TheTitleVoiceComesFromTheStoryOfWhatTheUnitWears) {
    // These columns are the same in all three story rows, so the rows differ only in id and title
    // voice.
    const std::string story = R"("storyDetail": "", "wait": "", "skill01": "", "die": "", "upgrade_voice": "",
        "attack_voice": "", "damage_voice": "", "obtainUnit": "", "obtainUnitSub": "", "cv": "", "storySummary": "",
        "dispatch_voice": "", "summonLobby": "", "summonFormation": "")";
    // Unit 1001 points to story 7. The story row with id 1001 is there to catch a lookup by the
    // unit's own id, which would give "Title_ById".
    UnitDataBase::I().InitDataTable(SocketJSONObject::Create(R"({
        "unit": [{"id": 1001, "nameId": "Dat_Unit_1001", "type": 1, "statId": 1, "statRTId": 5, "jobType": 1,
                  "movePattern": "m", "movePatternP2": "", "moveJump": true, "attackJump": 1, "normalSkill": 501,
                  "skill": 502, "allAttack": 0, "upgradeId": 100, "meshName": "Ch_1001", "icon": "Icon_1001",
                  "storyId": 7, "userTalkLink": "", "mainContents": "", "desc": "", "rarity": 3, "elevateId": 10,
                  "combineOn": 1, "obtainBg": "", "maxUpgrade": 60}],
        "unitStory": [{"id": 7, )" + story + R"(, "title01_voice": "Title_Unit"},
                      {"id": 8, )" + story + R"(, "title01_voice": "Title_Costume"},
                      {"id": 1001, )" + story + R"(, "title01_voice": "Title_ById"}]})"));
    CostumeDataBase::I().InitDataTable(SocketJSONObject::Create(R"({
        "costume": [{"id": 5001, "unitId": 1001, "nameId": "", "desc": "", "meshName": "", "icon": "",
                     "storyId": 8}]})"));
    // The player's data is built anew after the tables are loaded and holds no unit 1001 yet, so
    // the first lookup falls back to the unit's own story.
    qoDB::mgr::ResetForTests();
    qoDB::mgr::ins().InitMyData();
    EXPECT_EQ(UITitle::TitleVoiceOf(1001), "Title_Unit");
    auto unit = std::make_shared<qoDB::Unitinfo>();
    unit->UnitID = 1001;
    unit->costumeID = 5001;
    RPro::LT()->Units.push_back(unit);
    // The player's unit now wears costume 5001, whose story is 8, so the costume's line replaces
    // that of story 7.
    EXPECT_EQ(UITitle::TitleVoiceOf(1001), "Title_Costume");
    EXPECT_EQ(UITitle::TitleVoiceOf(4242), "");
    // The player data and both tables are shared instances, so they are reset here to keep these
    // rows out of later tests.
    qoDB::mgr::ResetForTests();
    CostumeDataBase::ResetInstanceForTests();
    UnitDataBase::ResetInstanceForTests();
}

TEST_F(TitleLoginTest, TheSupportMailEscapesBlanksAsPercentTwenty) {
    // A blank becomes %20 and a real plus becomes %2B, so the two stay distinct after decoding.
    EXPECT_EQ(UITitle::EscapeURL("a b+c"), "a%20b%2Bc");
    UITitle* title = OpenTitle();
    ASSERT_NE(title, nullptr);
    title->szMemID = "na,me";
    title->EmailClick();
    ASSERT_EQ(urls_.size(), 1u);
    EXPECT_EQ(urls_[0].rfind("mailto:" + UITitle::SupportMailAddress + "?subject=", 0), 0u);
    // Checks the whole address, not just the subject. In a mailto address a plus is not read as a
    // blank, so mail programs would show it as it stands.
    EXPECT_EQ(urls_[0].find(' '), std::string::npos);
    EXPECT_EQ(urls_[0].find('+'), std::string::npos);
}

}  // namespace

}  // namespace title_login_test
