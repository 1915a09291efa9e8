// The title's login family (TitleLogin): the SDK login, the login server's session, the stored login type,
// logout, linking, conflicts and account deletion.
//
// The SDK's answers carry the access token. They are parsed and kept only in the login record;
// no answer text reaches the log, the screen or CFunc::Login.Msg: the handlers log their own name,
// member ids and the SDK's response codes.
#include "screens/startup/title/TitleLogin.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "base/SocketJSONObject.h"
#include "base/Utf16.h"
#include "core/CFunc.h"
#include "core/CFunc_LoginState.h"
#include "core/DeviceFacts.h"
#include "core/PlatformServices.h"
#include "core/HookRegistry.h"
#include "core/LocalSettingKeys.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "screens/startup/title/UITitle.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Device.h"
#include "net/WebApiManager.h"
#include "platform/VXPlugController.h"
#include "state/LoginRecords.h"
#include "state/MailNoticeRecords.h"
#include "state/WorldListRecords.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINotice_Popup.h"

using AfterLoginSuccess = EUtil::AfterLoginSuccess;
using LoginLocation = EUtil::LoginLocation;
using LoginType = EUtil::LoginType;

// BeginLogin raises this flag for both ways of logging in. OnLoginSuccessEnd lowers it, as does
// the button action of the account-change box, which ends a login without reaching
// OnLoginSuccessEnd.
bool TitleLogin::LoginProcess = false;

namespace {

constexpr float kLoginSpinnerLimit = 30.0f;
constexpr int32_t kLogChunkLength = 800;

// Gives null both for text that does not parse and for valid JSON whose top level is not an
// object, so the readers below have one form of bad input to deal with.
SocketJSONObject::Ptr ParseAnswer(const std::string& answer) {
    auto json = SocketJSONObject::Create(std::string_view(answer));
    return json && json->IsObject() ? json : nullptr;
}

// The SDK's response code of an answer; an answer that does not read gives 0 and a log line.
int32_t ResponseCode(const std::string& answer) {
    try {
        return qoDB::KivaAccessLogoutInfo(ParseAnswer(answer)).Code;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("unreadable SDK response code: ") + e.what());
        // Zero therefore has two meanings in the messages built from it: the SDK's own code 0, or
        // an answer that could not be read. Only the error line tells them apart.
        return 0;
    }
}

// The SDK's account answer; one that does not read is logged and gives an empty Guest record.
std::shared_ptr<qoDB::KivaAccessLoginInfo> LoginAnswer(const SocketJSONObject::Ptr& json) {
    try {
        return qoDB::GetKivaAccessLoginInfo(json);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("unreadable SDK login answer: ") + e.what());
        auto info = std::make_shared<qoDB::KivaAccessLoginInfo>();
        info->LoginType = EUtil::LoginType::Guest;
        return info;
    }
}
std::shared_ptr<qoDB::KivaAccessLoginInfo> LoginAnswer(const std::string& answer) {
    return LoginAnswer(ParseAnswer(answer));
}

qoDB::ConflictCheckInfo ConflictAnswer(const SocketJSONObject::Ptr& json) {
    try {
        return qoDB::ConflictCheckInfo(json);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("unreadable SDK conflict answer: ") + e.what());
        // An empty result has no conflicting member id, which OnFailLinkSNS and OnLoginFail both
        // take as "no conflict", so an unreadable answer never starts a comparison.
        return {};
    }
}

void Spinner(bool show) {
    if (show)
        UILoadingPopup::SetActive(true, kLoginSpinnerLimit, false, 0);
    else
        UILoadingPopup::SetActive(false, 0.0f, false, 0);
}

void Box(std::string_view key, PopupCallback ok, PopupCallback no) {
    UICommonPopup::SetActive(true, std::move(ok), std::move(no), EUtil::COMMONPOPUP_TYPE::YES,
                             qoLocalization::Get(std::string(key)), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}


// IsInstance is asked first so that the managers are not reached before they exist. The result may
// be null, and each caller then skips its request.
WebApiManager* LoginWeb() {
    return Managers::IsInstance() ? Managers::I()->WebMgr() : nullptr;
}

void GotoTitle() {
    if (StageManager* s = Managers::CurrentStage()) s->GotoTitle();
}
void OptionToTitle() {
    if (StageManager* s = Managers::CurrentStage()) s->OptionToTitle();
}
void OptionToStartLoading() {
    if (StageManager* s = Managers::CurrentStage()) s->OptionToStartLoading();
}

void LoginAnalytics(const std::string& name) {
    if (const auto& send = TitleLogin::loginLinks().analytics)
        send(name, {{"af_param_1", TitleLogin::TitleEventParam()}});
}

// A missing record counts as an empty member id, so in OnFailLinkSNS any non-empty conflict id
// differs from it and is sent for comparison.
std::string MemberOf(const std::shared_ptr<qoDB::KivaAccessLoginInfo>& info) {
    return info ? info->MemberID : std::string();
}

void LogConflict(const std::string& conflict, const std::string& member) {
    Debug::Log("OnConflictMemeber :  conflict : " + conflict + "   Access" + member, DLogType::Log);
}

// A hook nobody has set answers false, which makes a popup without a hook count as closed.
bool Ask(const std::function<bool()>& hook) {
    return hook && hook();
}
void Run(const std::function<void()>& hook) {
    if (hook) hook();
}
bool AccountPopupOpen() {
    return Ask(TitleLogin::loginLinks().accountPopupOpen);
}
bool LinkAccountPopupOpen() {
    return Ask(TitleLogin::loginLinks().linkAccountPopupOpen);
}

// A logout, leave or withdrawal answer: its message is the handler's name and the code only.
void AnswerMessage(std::string_view handler, const std::string& answer) {
    CFunc::Login.Msg = std::string(handler) + " : " + std::to_string(ResponseCode(answer));
    TitleLogin::OnDebugLogADB(CFunc::Login.Msg);
}

}  // namespace

// The function-local static is built on first use, so the hook registration at the end of the file
// and code in other files can reach it whatever the order of static initialisation.
TitleLogin::LoginLinks& TitleLogin::loginLinks() {
    static LoginLinks links;
    return links;
}

void TitleLogin::ResetLoginForTests() {
    // The hooks are assigned in place, so references already taken from loginLinks() stay valid.
    // The settings kept in local storage, such as the first-login flag and member id, are not
    // touched here.
    loginLinks() = LoginLinks{};
    LoginProcess = false;
    CFunc::Login.AccessLoginInfo.reset();
    CFunc::Login.BeforeLoginInfo_.reset();
    CFunc::Login.BeforeLoginInfo__.reset();
    CFunc::Login.TargetLoginType = LoginType::Before;
    CFunc::Login.Msg.clear();
}

// ---- stored state ------------------------------------------------------------------------------------

bool TitleLogin::IsFirstLogin() {
    // The default is true, so a device with nothing stored takes the explicit login. After a
    // finished login the stored value is 0 and VXLoginProc goes to the automatic one; a logout
    // writes 1 again.
    return CFunc::GetLocalMemoryBool(LocalSettingKeys::FirstLogin, true);
}

void TitleLogin::SetFirstLogin(int32_t value) {
    CFunc::SetLocalMemoryInt(LocalSettingKeys::FirstLogin, value);
}

LoginType TitleLogin::GetBeforeLoginType() {
    // The live record outranks the stored type. Code that wants the stored value must drop
    // AccessLoginInfo first, as OnAutoLoginFail does. With neither present the answer is Guest.
    if (CFunc::Login.AccessLoginInfo) return CFunc::Login.AccessLoginInfo->LoginType;
    return static_cast<LoginType>(
        CFunc::GetLocalMemoryInt(LocalSettingKeys::BeforeLogin, static_cast<int32_t>(LoginType::Guest)));
}

void TitleLogin::SetBeforeLoginType(LoginType type) {
    CFunc::SetLocalMemoryInt(LocalSettingKeys::BeforeLogin, static_cast<int32_t>(type));
}

void TitleLogin::SetLoginMemberID(std::string_view memberId) {
    CFunc::SetLocalMemoryString(LocalSettingKeys::MemberID, memberId);
}

std::string TitleLogin::GetLoginMemberID() {
    return CFunc::GetLocalMemoryString(LocalSettingKeys::MemberID, "");
}

std::string TitleLogin::GetProviderStr(LoginType type) {
    switch (type) {
        case LoginType::Guest:
        case LoginType::Editor_Guest:
            return "GUEST";
        case LoginType::Google:
            return "GOOGLE";
        case LoginType::Apple:
            return "APPLE";
        case LoginType::GameCenter:
            return "GAMECENTER";
        case LoginType::Facebook:
            return "FB";
        case LoginType::Twitter:
            return "TWT";
        default:
            // Types without a provider name, among them Before, give an empty string. BeginLogin
            // therefore resolves Before to a remembered type ahead of the explicit login.
            return {};
    }
}

std::string TitleLogin::TitleEventParam() {
    // The four parts are joined by underscores and the last one is fixed: platform "P", model "M"
    // and memory 4096 give "P_M_4096_False".
    return base::CsFormat::Format("{0}_{1}_{2}_{3}", PlatformServices::PlatformName(), engine::Device::deviceModel(),
                                  DeviceFacts::systemMemory, "False");
}

// ---- starting ------------------------------------------------------------------------------------------

namespace {

// The shared start of both logins: the type resolved and the request made current.
LoginType BeginLogin(LoginType loginType, std::shared_ptr<qoDB::BeforeLoginInfo> info) {
    TitleLogin::LoginProcess = true;
    Spinner(true);
    Debug::Log("Login : " + base::EnumToString(loginType), DLogType::Log);
    // Before is a request to reuse the last type, not a type of its own. It is replaced here so
    // that the request record and the SDK call see the resolved value.
    if (loginType == LoginType::Before) loginType = TitleLogin::GetBeforeLoginType();
    // The current request is saved as a copy, not as a second pointer, because info may be that
    // same object, as in VXFirstLoginProc. Sharing it would let the LoginType written below change
    // the saved state too, and LoginInfoReset could no longer bring the old type back.
    if (CFunc::Login.BeforeLoginInfo_)
        CFunc::Login.BeforeLoginInfo__ = std::make_shared<qoDB::BeforeLoginInfo>(*CFunc::Login.BeforeLoginInfo_);
    if (!info) info = std::make_shared<qoDB::BeforeLoginInfo>();
    info->LoginType = loginType;
    // From here on the SDK handlers find the request through this field, since their answers carry
    // only a string. It has to be in place before the SDK is called.
    CFunc::Login.BeforeLoginInfo_ = std::move(info);
    return loginType;
}

void ExplicitLogin(LoginType type) {
    VXPlugController::Instance()->LoginByFirebaseAuth(
        TitleLogin::GetProviderStr(type),
        MakeVXHandler(&TitleLogin::OnLoginTokenSuccess, &TitleLogin::OnLoginTokenFail));
}

}  // namespace

void TitleLogin::VXLoginProc(LoginType loginType, std::shared_ptr<qoDB::BeforeLoginInfo> info) {
    // BeginLogin runs ahead of the first-login test, so both branches have a current request. The
    // resolved type is used only by the explicit branch; the automatic call takes no provider.
    const LoginType type = BeginLogin(loginType, std::move(info));
    if (IsFirstLogin()) {
        ExplicitLogin(type);
    } else {
        VXPlugController::Instance()->AutoLoginWithFirebaseAuth(
            MakeVXHandler(&TitleLogin::OnAutoLoginTokenSuccess, &TitleLogin::OnAutoLoginTokenFail));
    }
}

void TitleLogin::VXLoginTypeProc(LoginType loginType, std::shared_ptr<qoDB::BeforeLoginInfo> info) {
    // Skips the first-login test, so the player gets the login for the chosen provider even when
    // an automatic one would be possible.
    ExplicitLogin(BeginLogin(loginType, std::move(info)));
}

void TitleLogin::VXFirstLoginProc() {
    if (!CFunc::Login.BeforeLoginInfo_) CFunc::Login.BeforeLoginInfo_ = std::make_shared<qoDB::BeforeLoginInfo>();
    // With None as the next step, OnAfterCompareOne goes straight to OnLoginSuccessEnd and the
    // login server is not asked for a session.
    CFunc::Login.BeforeLoginInfo_->AfterLoginSuccess = AfterLoginSuccess::None;
    CFunc::Login.BeforeLoginInfo_->LoginLocation = LoginLocation::FirstLogin;
    VXLoginProc(LoginType::Guest, CFunc::Login.BeforeLoginInfo_);
}

void TitleLogin::OnLinkSNSWithFirebaseAuth(LoginType loginType) {
    VXPlugController::Instance()->LinkSNSWithFirebaseAuth(
        GetProviderStr(loginType), MakeVXHandler(&TitleLogin::OnSuccessLinkSNS, &TitleLogin::OnFailLinkSNS));
}

void TitleLogin::OnLogoutProc() {
    Spinner(true);
    VXPlugController::Instance()->LogoutByFirebaseAuth(
        MakeVXHandler(&TitleLogin::OnLogoutSuccess, &TitleLogin::OnLogoutFail));
}

void TitleLogin::SwapLogin(const std::string& select, const std::string& del, bool deleteNextLogin) {
    // The argument order turns round here: SwapLogin takes the account to keep first, while
    // SwapMember is given the one to delete first.
    if (WebApiManager* web = LoginWeb()) web->SwapMember(del, select, deleteNextLogin);
}

void TitleLogin::MemberOut() {
    // The flag tells the two ways out apart: false is sent at once for an ordinary account, while
    // the Apple route sends true from OnLeaveSuccess, after the SDK has confirmed the leave.
    if (const auto& send = loginLinks().sendLeaveMember) send(false);
}

void TitleLogin::MemberOutApple() {
    VXPlugController::Instance()->LeaveMember(
        0, MakeVXHandler(&TitleLogin::OnLeaveSuccess, &TitleLogin::OnLeaveFail));
}

// ---- SDK answers ------------------------------------------------------------------------------------------

void TitleLogin::OnLoginTokenSuccess(const std::string& answer) {
    Debug::Log("OnLoginTokenSuccess", DLogType::Log);
    // The login step runs before the analytics events. An explicit login sends both events, an
    // automatic one only "af_Title_sns", so returning players are not counted as joining.
    OnLoginSuccess(answer);
    LoginAnalytics("af_Title_sns");
    LoginAnalytics("af_Join");
}

void TitleLogin::OnAutoLoginTokenSuccess(const std::string& answer) {
    Debug::Log("OnAutoLoginTokenSuccess", DLogType::Log);
    OnLoginSuccess(answer);
    LoginAnalytics("af_Title_sns");
}

void TitleLogin::OnLoginTokenFail(const std::string& answer) {
    Debug::Log("OnLoginTokenFail", DLogType::Log);
    Spinner(false);
    // The failed request is undone before OnLoginFail runs, so whatever that step starts, a
    // comparison or a return to the title, works with the request that was current before this
    // attempt.
    LoginInfoReset();
    OnLoginFail(answer);
}

void TitleLogin::OnAutoLoginTokenFail(const std::string& answer) {
    Debug::Log("OnAutoLoginTokenFail", DLogType::Log);
    Spinner(false);
    LoginInfoReset();
    OnAutoLoginFail(answer);
}

void TitleLogin::OnSuccessLinkSNS(const std::string& answer) {
    // The record is replaced before the hooks run, so a panel that redraws itself from the login
    // state sees the newly linked account.
    CFunc::Login.AccessLoginInfo = LoginAnswer(answer);
    Debug::Log("OnSuccessLinkSNS", DLogType::Log);
    if (UITitle::GetActive()) Run(UITitle::links().accountPanelInit);
    if (AccountPopupOpen()) Run(loginLinks().accountPopupInit);
    LoginAnalytics("af_Title_sns");
    LoginAnalytics("af_Join");
}

void TitleLogin::OnFailLinkSNS(const std::string& answer) {
    Debug::Log("OnFailLinkSNS", DLogType::Log);
    const qoDB::ConflictCheckInfo conflict = ConflictAnswer(ParseAnswer(answer));
    // The login record is only read here: a failed link leaves the player on the account already
    // in use. For example, member "A" with a conflict on "B" asks the server to compare A with B,
    // while a conflict on "A" or on nothing ends here.
    const std::string member = MemberOf(CFunc::Login.AccessLoginInfo);
    if (conflict.ConflictMemberID.empty() || conflict.ConflictMemberID == member) return;
    LogConflict(conflict.ConflictMemberID, member);
    if (WebApiManager* web = LoginWeb()) web->Compare(member, conflict.ConflictMemberID);
}

void TitleLogin::OnLogoutSuccess(const std::string& answer) {
    AnswerMessage("LogoutSuccess", answer);
    // The stored state is cleared before any hook runs, because the hooks may start the next login
    // at once. That login must find the first-login flag set and no live record, or it would go
    // the automatic way or reuse the old type.
    SetFirstLogin(1);
    SetBeforeLoginType(LoginType::Before);
    CFunc::Login.AccessLoginInfo.reset();
    // The open screen logs in again with the type it remembered.
    if (UITitle::GetActive() && UITitle::links().accountPanelAfterLogOut) {
        UITitle::links().accountPanelAfterLogOut();
    } else if (AccountPopupOpen() && loginLinks().accountPopupAfterLogOut) {
        loginLinks().accountPopupAfterLogOut();
    } else if (LinkAccountPopupOpen() && loginLinks().linkAccountPopupAfterLogOut) {
        loginLinks().linkAccountPopupAfterLogOut();
    } else {
        Spinner(false);
    }
}

void TitleLogin::OnLogoutFail(const std::string& answer) {
    AnswerMessage("LogoutFail", answer);
    Spinner(false);
}

void TitleLogin::OnMemeberOutSuccess(const std::string& answer) {
    AnswerMessage("OnMemberoutSuccess", answer);
    Spinner(false);
    Box("Txt_Account_Withdrawal_Success_Title_Move", &OptionToStartLoading, &GotoTitle);
}

void TitleLogin::OnMemberOutFail(const std::string& answer) {
    AnswerMessage("OnMemberoutFail", answer);
    Spinner(false);
    Box("Txt_Account_Withdrawal_Fail_Title_Move", &OptionToTitle, &OptionToTitle);
}

void TitleLogin::OnLeaveSuccess(const std::string& answer) {
    AnswerMessage("OnLeaveSuccess", answer);
    Spinner(false);
    if (const auto& send = loginLinks().sendLeaveMember) send(true);
}

void TitleLogin::OnLeaveFail(const std::string& answer) {
    AnswerMessage("OnLeaveFail", answer);
    Spinner(false);
    GotoTitle();
}

// ---- steps
// ----------------------------------------------------------------------------------------------------

void TitleLogin::OnLoginSuccess(const std::string& answer) {
    // The record must be stored before the steps below, which read the member id and login type
    // from it and hand it to the login server.
    CFunc::Login.AccessLoginInfo = LoginAnswer(answer);
    Debug::Log("Suc, memberID : " + CFunc::Login.AccessLoginInfo->MemberID, DLogType::Log);
    if (AccountPopupOpen()) {
        // The account changed from inside the game: the title logs in again automatically.
        auto back = [] {
            // Zero sends the title's next VXLoginProc to the automatic login. It is written when
            // the box is answered, not when it opens.
            SetFirstLogin(0);
            LoginProcess = false;
            GotoTitle();
        };
        Box("Txt_Account_Change_True_Title_Move", back, back);
        // Returning here leaves out the session request and the end-of-login work, since the login
        // starts afresh from the title.
        return;
    }
    OnAfterCompareOne(CFunc::Login.AccessLoginInfo->MemberID);
}

void TitleLogin::OnAfterCompareOne(const std::string&) {
    // The choice depends on the current request, not on the member id passed in. Without a request
    // it falls back to None, which ends the login on the spot.
    const AfterLoginSuccess next =
        CFunc::Login.BeforeLoginInfo_ ? CFunc::Login.BeforeLoginInfo_->AfterLoginSuccess : AfterLoginSuccess::None;
    switch (next) {
        case AfterLoginSuccess::None:
            OnLoginSuccessEnd();
            break;
        case AfterLoginSuccess::AuthAndGoToTitle:
        case AfterLoginSuccess::Auth:
        case AfterLoginSuccess::AuthAndTitleLogin:
            // The three Auth variants send the same request; they part only in AfterAuth, which
            // reads AfterLoginSuccess again once the session id has come.
            if (WebApiManager* web = LoginWeb()) web->Auth(CFunc::Login.AccessLoginInfo);
            break;
        case AfterLoginSuccess::GoToLobby:
            break;
    }
}

void TitleLogin::AfterAuth(const std::string& sessionId) {
    // Hidden first, so the spinner is gone on each of the ways out below, including the failure
    // box.
    Spinner(false);
    if (sessionId.empty()) {
        // A session id of nothing would send the game login without a key: the login failed.
        Debug::LogError("AfterAuth: the login server answered an empty session id");
        LoginInfoReset();
        Box("Txt_Login_NotComplete", &GotoTitle, &GotoTitle);
        return;
    }
    if (CFunc::Login.AccessLoginInfo) {
        // Member id and type are stored only after the login server has given a session, so an
        // attempt that fails before this point leaves the remembered account as it was.
        SetLoginMemberID(CFunc::Login.AccessLoginInfo->MemberID);
        SetBeforeLoginType(CFunc::Login.AccessLoginInfo->LoginType);
    }
    if (!CFunc::Login.BeforeLoginInfo_) CFunc::Login.BeforeLoginInfo_ = std::make_shared<qoDB::BeforeLoginInfo>();
    // The local pointer keeps this request alive to the end of the method, even if one of the
    // hooks or steps below puts another one in CFunc::Login.
    const std::shared_ptr<qoDB::BeforeLoginInfo> request = CFunc::Login.BeforeLoginInfo_;
    // The same session id as last time means the player is already in with this account, so the
    // title change, socket login or world list is not repeated and only the end-of-login work
    // runs.
    if (request->EnterUserID == sessionId) {
        Debug::Log("Same Member", DLogType::Log);
        OnLoginSuccessEnd();
        return;
    }
    // Stored before the next step starts, so that a second answer with the same id takes the short
    // way out above.
    request->EnterUserID = sessionId;
    Debug::Log(base::EnumToString(request->AfterLoginSuccess), DLogType::Log);
    if (LinkAccountPopupOpen()) Run(loginLinks().linkAccountPopupClose);

    switch (request->AfterLoginSuccess) {
        case AfterLoginSuccess::AuthAndGoToTitle:
            GotoTitle();
            break;
        case AfterLoginSuccess::AuthAndTitleLogin:
            if (UITitle* title = UITitle::GetInst()) title->SocketAndLogin();
            break;
        // Reached by Auth, and by None or GoToLobby should the request hold them by now; each of
        // them loads the world list.
        default:
            if (WebApiManager* web = LoginWeb()) web->WorldList();
            break;
    }

    if (request->LoginLocation == LoginLocation::TitleAccountPopup && CFunc::Login.AccessLoginInfo) {
        std::string_view key;
        switch (CFunc::Login.AccessLoginInfo->LoginType) {
            case LoginType::Google:
                key = "Txt_Google_Account_Login";
                break;
            case LoginType::Guest:
                key = "Txt_Guest_Account_Login";
                break;
            case LoginType::Facebook:
                key = "Txt_Facebook_Account_Login";
                break;
            case LoginType::Apple:
                key = "Txt_Apple_Account_Login";
                break;
            case LoginType::GameCenter:
                key = "Txt_Gamecenter_Account_Login";
                break;
            default:
                break;
        }
        // Types not listed above leave the key empty, and then no notice is shown.
        if (!key.empty()) UINotice_Popup::SetActive(true, qoLocalization::Get(std::string(key)));
    }
    OnLoginSuccessEnd();
}

void TitleLogin::OnLoginSuccessEnd() {
    // This is what makes the next VXLoginProc automatic, and the stored type and member id may
    // already have been written by AfterAuth. The popup and the title are handled last, when
    // LoginProcess is already false for anything they check.
    SetFirstLogin(0);
    Spinner(false);
    LoginProcess = false;
    if (AccountPopupOpen()) Run(loginLinks().accountPopupClose);
    if (UITitle* title = UITitle::GetInst()) {
        title->TouchToBtnOn();
        title->ShowAccountPanel(false);
    }
}

void TitleLogin::OnLoginFail(const std::string& answer) {
    // Parsed once and read twice: first as an account answer, which can name a conflicting member
    // itself, then as a conflict answer. The second reading counts only if the first finds no
    // conflict.
    const auto json = ParseAnswer(answer);
    CFunc::Login.AccessLoginInfo = LoginAnswer(json);
    // The member id is a copy, while direct refers into the record itself, so the record must not
    // be replaced while direct is in use.
    const std::string member = CFunc::Login.AccessLoginInfo->MemberID;
    const std::string& direct = CFunc::Login.AccessLoginInfo->ConflictMemberID;
    // A conflict is a non-empty id other than the player's own. With member "A" and conflict "B"
    // the server is asked to compare the two and no failure box appears.
    if (!direct.empty() && direct != member) {
        LogConflict(direct, member);
        if (WebApiManager* web = LoginWeb()) web->Compare(member, direct);
        return;
    }
    const qoDB::ConflictCheckInfo conflict = ConflictAnswer(json);
    if (!conflict.ConflictMemberID.empty() && conflict.ConflictMemberID != member) {
        LogConflict(conflict.ConflictMemberID, member);
        if (WebApiManager* web = LoginWeb()) web->Compare(member, conflict.ConflictMemberID);
        return;
    }
    const bool accountScreen = AccountPopupOpen() || LinkAccountPopupOpen();
    auto back = [] {
        // The partly filled record from the failed answer is kept until the box is answered, then
        // dropped so that the title does not take it for a logged-in account.
        CFunc::Login.AccessLoginInfo.reset();
        GotoTitle();
    };
    Box(accountScreen ? "Txt_Account_Change_False_Title_Move" : "Txt_Login_NotComplete", back, back);
}

void TitleLogin::OnAutoLoginFail(const std::string&) {
    // Dropped first so that GetBeforeLoginType below reads the stored type; with a live record it
    // would return that record's type instead.
    CFunc::Login.AccessLoginInfo.reset();
    if (GetBeforeLoginType() != LoginType::Guest) {
        // A federated account offers the account panel next time; a guest keeps trying.
        SetFirstLogin(1);
        SetBeforeLoginType(LoginType::Before);
    }
    Box("Txt_Login_NotComplete", &GotoTitle, &GotoTitle);
}

void TitleLogin::AfterMemberOut() {
    // The stored account is forgotten before the SDK logout is asked for. Even if that logout
    // fails, the next start does not log in automatically to the account that has left.
    SetFirstLogin(1);
    SetBeforeLoginType(LoginType::Before);
    CFunc::Login.AccessLoginInfo.reset();
    VXPlugController::Instance()->LogoutByFirebaseAuth(
        MakeVXHandler(&TitleLogin::OnMemeberOutSuccess, &TitleLogin::OnMemberOutFail));
}

void TitleLogin::AfterMemberOutApple() {
    SetFirstLogin(1);
    SetBeforeLoginType(LoginType::Before);
    CFunc::Login.AccessLoginInfo.reset();
    // Unlike AfterMemberOut, this makes no SDK logout call, so there is no answer to wait for and
    // the success box opens directly.
    Spinner(false);
    Box("Txt_Account_Withdrawal_Success_Title_Move", &OptionToStartLoading, &OptionToTitle);
}

void TitleLogin::LoginInfoReset() {
    // Afterwards both fields point to one object, or both are null if there was no earlier
    // request. The next BeginLogin separates them again by copying, and the readers of the request
    // allow for null.
    CFunc::Login.BeforeLoginInfo_ = CFunc::Login.BeforeLoginInfo__;
}

// ---- helpers
// ---------------------------------------------------------------------------------------------------

void TitleLogin::OnDebugLogADB(std::string_view text) {
    std::string rest(text);
    // Lengths are counted in UTF-16 units, not bytes. A text of 2000 units is logged as 800, 800
    // and 400; one of exactly 800 skips the loop and goes out whole, and an empty one logs
    // nothing.
    while (base::Utf16Length(rest) > kLogChunkLength) {
        Debug::Log(base::Utf16Substring(rest, 0, kLogChunkLength), DLogType::Log);
        rest = base::Utf16Substring(rest, kLogChunkLength);
    }
    if (!rest.empty()) Debug::Log(rest, DLogType::Log);
}

std::string TitleLogin::GettingIP() {
    char host[256] = {};
    // One byte is held back and the buffer starts zeroed, so the name ends in a zero even where
    // gethostname cuts a long one without adding it.
    if (gethostname(host, sizeof(host) - 1) != 0) return {};
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found) return {};
    std::string ip;
    for (addrinfo* a = found; a; a = a->ai_next) {
        if (a->ai_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text))) {
            ip = text;
            // Takes the first IPv4 address that converts. Leaving by break rather than return
            // matters, because the list from getaddrinfo still has to be released below.
            break;
        }
    }
    freeaddrinfo(found);
    return ip;
}

TOV_HOOK_STRUCT("TitleLogin::LoginLinks", TitleLogin::loginLinks(),
                accountPopupOpen, accountPopupInit, accountPopupAfterLogOut, accountPopupClose,
                linkAccountPopupOpen, linkAccountPopupAfterLogOut, linkAccountPopupClose,
                sendLeaveMember, analytics);
