// TitleLogin: the title's login family: logs the player in through the publisher SDK, turns
// its access token into a session id at the login server, remembers the login type and whether
// a login ever completed, and runs logout, linking, conflict resolution and account deletion.
// It drives the title screen and the account popups it opens, so it lives with the title; the
// process-wide login records it fills stay in CFunc. The SDK's answers carry the access token:
// they are never logged; handlers log their own name, member ids and codes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "enums/EnumDecls.h"

namespace qoDB {
class BeforeLoginInfo;
}  // namespace qoDB

class TitleLogin {
public:
    TitleLogin() = delete;

    static bool LoginProcess;  // an SDK login is running
    // "FirstLogin" (default true): no login has completed since the last logout or deletion.
    static bool IsFirstLogin();
    static void SetFirstLogin(int32_t value);
    // The current account's type, else the stored "BeforeLogin" (default Guest).
    static EUtil::LoginType GetBeforeLoginType();
    static void SetBeforeLoginType(EUtil::LoginType type);
    static void SetLoginMemberID(std::string_view memberId);
    static std::string GetLoginMemberID();
    // The SDK's provider text of a login type; empty for Before and unknown values.
    static std::string GetProviderStr(EUtil::LoginType type);
    // "af_param_1" of the title's analytics events: platform, device model, memory in whole
    // gigabytes and "False". No member id: these events also go out before any login.
    static std::string TitleEventParam();

    // ---- starting ----
    // The title's login: automatic when a login has completed before, explicit otherwise.
    static void VXLoginProc(EUtil::LoginType loginType, std::shared_ptr<qoDB::BeforeLoginInfo> info);
    // Always an explicit SDK login with the type.
    static void VXLoginTypeProc(EUtil::LoginType loginType, std::shared_ptr<qoDB::BeforeLoginInfo> info);
    static void VXFirstLoginProc();
    static void OnLinkSNSWithFirebaseAuth(EUtil::LoginType loginType);
    static void OnLogoutProc();
    // Keeps `select`, deletes `del` at the login server.
    static void SwapLogin(const std::string& select, const std::string& del, bool deleteNextLogin);
    static void MemberOut();
    static void MemberOutApple();

    // ---- SDK answers (the answer is the SDK's JSON text) ----
    static void OnLoginTokenSuccess(const std::string& answer);
    static void OnLoginTokenFail(const std::string& answer);
    static void OnAutoLoginTokenSuccess(const std::string& answer);
    static void OnAutoLoginTokenFail(const std::string& answer);
    static void OnSuccessLinkSNS(const std::string& answer);
    static void OnFailLinkSNS(const std::string& answer);
    static void OnLogoutSuccess(const std::string& answer);
    static void OnLogoutFail(const std::string& answer);
    static void OnMemeberOutSuccess(const std::string& answer);
    static void OnMemberOutFail(const std::string& answer);
    static void OnLeaveSuccess(const std::string& answer);
    static void OnLeaveFail(const std::string& answer);

    // ---- steps ----
    static void OnLoginSuccess(const std::string& answer);
    static void OnLoginFail(const std::string& answer);
    static void OnAutoLoginFail(const std::string& answer);
    static void OnAfterCompareOne(const std::string& memberID);
    // The login server's auth reply with its session id.
    static void AfterAuth(const std::string& sessionId);
    static void OnLoginSuccessEnd();
    static void AfterMemberOut();
    static void AfterMemberOutApple();
    // Puts the request that was current before the present one back.
    static void LoginInfoReset();

    // ---- helpers ----
    // Logs a long text in lines of at most 800 characters (UTF-16 code units).
    static void OnDebugLogADB(std::string_view text);
    // The first IPv4 address of the device's host name, or empty.
    static std::string GettingIP();
    static void AppFirstLogin() {}

    // What the login family reaches in screens and requests of other subsystems; set at
    // start-up (RegisterTitle). Unset hooks answer false or do nothing.
    struct LoginLinks {
        std::function<bool()> accountPopupOpen;  // UIAccountPopup is open
        std::function<void()> accountPopupInit;  // UIAccountPopup.Init
        std::function<void()> accountPopupAfterLogOut;
        std::function<void()> accountPopupClose;     // closes UIAccountPopup
        std::function<bool()> linkAccountPopupOpen;  // UILinkAccountPopup is open
        std::function<void()> linkAccountPopupAfterLogOut;
        std::function<void()> linkAccountPopupClose;
        std::function<void(bool isApple)> sendLeaveMember;  // SocketManager.SendLeaveMember
        // The install-attribution analytics client: an event and its parameters.
        std::function<void(const std::string& name,
                           const std::vector<std::pair<std::string, std::string>>& params)>
            analytics;
    };
    static LoginLinks& loginLinks();
    // Back to the start: no login running, no records, no links (for tests).
    static void ResetLoginForTests();
};
