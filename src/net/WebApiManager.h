// WebApiManager: the HTTP client of the meta and login servers, a component of the Managers
// object.
//
// Every request is a form POST of a payload's members; every reply is JSON handed to the
// handler of the request's kind. The server-information reply sets the content, login, game
// and bundle addresses and starts the table step; the world list chooses a world; the login
// server turns the SDK's access token into the key of the game-server login and compares,
// swaps and removes accounts.
//
// Rules that go beyond the plain protocol:
// - Addresses reported by the meta server must be https (wss for the game server) unless the
//   server type is a development one (every type but gReview and gLive). A reply with an
//   insecure or missing address is refused whole: nothing of it is applied.
// - The SDK's access token is posted only to the login address of an accepted information reply.
// - Requests have time-outs; a failed request logs its error, hides the request spinner and
//   opens the network failure popup, whose buttons return to the start-loading scene (a failed
//   build record is dropped silently).
// - A reply that is not of the form its handler reads (an information reply with a missing
//   member, a world list that is neither a list nor the status form, a login-server reply
//   without its result code) is logged and handled as a failed request; nothing is half applied.
// - Access tokens and session ids never reach the log.
//
// Main thread only; the transfers run on the engine's HTTP workers.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/SocketJSONObject.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "engine/Component.h"
#include "engine/WorkerPool.h"

namespace engine {
struct HttpRequest;
}  // namespace engine

namespace qoDB {
class KivaAccessLoginInfo;
class BeforeLoginInfo;
class WorldInfoUserData;
class UserCompare;
}  // namespace qoDB

class WebApiManager : public engine::MonoBehaviour {
public:
    using WorldList_ = std::vector<std::shared_ptr<qoDB::WorldInfoUserData>>;

    // What the handlers call in the screens and the login flow (subsystems above this one); each
    // is set by its owner at start-up. An unset hook answers the neutral value or does nothing.
    struct Hooks {
        // ---- common popups (the message boxes and the spinner are called directly) -------------
        // The network failure text (the root template's UIDirectLocalize label).
        std::function<std::string()> directLocalize;
        std::function<std::string(const std::string& key)> localize;  // qoLocalization.Get when unset
        std::function<void()> gotoStartLoading;                       // StageManager.GotoStartLoading

        // ---- start-up -------------------------------------------------------------------
        std::function<void()> setVideoObjEnable;                           // CFunc.SetVideoObjEnable(true)
        std::function<void(const std::string& fileName)> setVideoReady;    // CFunc.SetVideoReady
        std::function<void(const SocketJSONObject::Ptr& files)> recvInit;  // ReadDataManager.RecvInit

        // ---- login flow (CFunc) -----------------------------------------------------------
        std::function<void(const std::string& sessionId)> afterAuth;  // CFunc.AfterAuth
        std::function<void()> loginInfoReset;                         // CFunc.LoginInfoReset
        std::function<void(int32_t loginType, std::shared_ptr<qoDB::BeforeLoginInfo> info)> vxLoginTypeProc;
        // CFunc.SwapLogin(select, delete, deleteNextLogin); unset: SwapMember(delete, select, flag).
        std::function<void(const std::string& select, const std::string& del, bool deleteNextLogin)>
            swapLogin;
        std::function<void()> onLogoutProc;         // CFunc.OnLogoutProc
        std::function<void()> afterMemberOut;       // CFunc.AfterMemberOut
        std::function<void()> afterMemberOutApple;  // CFunc.AfterMemberOutApple

        // ---- screens ------------------------------------------------------------------------
        std::function<bool()> titleActive;            // UITitle.GetActive
        std::function<void()> titleAfterServerList;   // UITitle.AfterServerList
        std::function<void()> titleAfterMaintenance;  // UITitle.AfterMaintenance
        std::function<void()> titleLoginProcessFail;  // UITitle.LoginProcessFail
        std::function<void()> openSelectServerPopup;  // UISelectServerPopup opened and Init
        std::function<bool()> optionsOpen;            // UIOptions is open
        std::function<void()> openAccountRemoveCheckPopup;
        // UIPopup_Account.OnDuplicateLogin of the title screen.
        std::function<void(int32_t loginType, bool flag)> titleAccountOnDuplicateLogin;
        std::function<bool()> accountPopupOpen;  // UIAccountPopup is open
        std::function<void(int32_t loginType, bool flag)> accountPopupOnDuplicateLogin;
        std::function<void()> accountPopupClose;  // UIAccountPopup.OnClick_Close
        // UILinkAccountPopup.InitUI(loaded, current).
        std::function<void(const WorldList_& loaded, const WorldList_& current)> openLinkAccountPopup;
        std::function<void(const std::shared_ptr<qoDB::UserCompare>& loaded,
                           const std::shared_ptr<qoDB::UserCompare>& current)>
            openLinkAccountPopupCompare;
    };
    static Hooks& hooks();
    // Every hook unset. Tests only.
    static void ResetHooksForTests();

    // The build's own identifier, sent as "ds" (a deployment value).
    static inline std::string BuildIdentifier = "development-build";

    // ---- tracking state ------------------------------------------------------------------------
    bool IsDone = true;
    static constexpr int32_t MAX_WAITTIME = 10;
    int32_t nWaitTime = 1;
    EUtil::PacketType CurrentSendType = EUtil::PacketType::None;
    std::map<std::string, std::string> pHeader;

    std::string Compare_memberId;
    std::string Compare_confilctMemberId;
    bool LeaveMember_Apple = false;
    std::string SwapMember_deleteMember;
    std::string SwapMember_targetMember;
    bool SwapMember_deleteNextLogin = false;

    // The "bundles" member of the last accepted information reply, and the catalogue address.
    SocketJSONObject::Ptr bundleSocketJSon;
    std::string szResourceFile;
    // The last maintenance reply (CFunc.Maintenance_Socket).
    SocketJSONObject::Ptr Maintenance_Socket;
    // The number format the last information reply chose: true for the invariant one, false for
    // the device's. Every number on the wire, in tables and in settings is invariant either way;
    // only texts made for the player would follow the device's.
    static inline bool InvariantNumberFormat = true;
    // The "culture" member of an information reply read as the number format's choice: absent or
    // the boolean true is the invariant format; false or anything that is no boolean (a quoted
    // "true", a number) keeps the device's.
    static bool ReadsInvariantCulture(const SocketJSONObject* reply);
    // Every pair of backslashes of a maintenance text made one.
    static std::string CollapseDoubledBackslashes(std::string_view text);

    // Limits of every request (no limit would leave a request hanging until the spinner's own limit).
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds requestTimeout{20000};

    // ---- life ------------------------------------------------------------------------------------
    void Initialize();
    void Delete() {}
    void InitWebApi() {}
    void ReWebApi() {}
    const std::map<std::string, std::string>& Headers() const { return pHeader; }

    // ---- requests --------------------------------------------------------------------------------
    void InitInfoPost();
    // A game-server address handed in from outside the information reply (the start-up does not
    // use it): taken only when it is an accepted socket address, then the version is posted.
    void GetCDNInitData(const std::string& cdn);
    // Posts the version to the meta server's "v1/version"; its answer is not used.
    void InitDataPost();
    void WorldList();
    void SendBuildSave();
    void Maintenance();
    void Auth(const std::shared_ptr<qoDB::KivaAccessLoginInfo>& loginInfo);
    void Compare(const std::string& memberId, const std::string& confilctMemberId);
    void SwapMember(const std::string& deleteMember, const std::string& targetMember, bool deleteNextLogin);
    void LeaveMember(const std::string& memberId, bool isApple);

    // ---- transport and dispatch ------------------------------------------------------------------
    void SendPost(EUtil::PacketType type, const std::string& address, const SocketJSONObject::Ptr& payload);
    void SendPost(EUtil::PacketType type, const std::string& address,
                  const std::vector<std::pair<std::string, std::string>>& fields);
    void SendGet(EUtil::PacketType type, const std::string& address, const std::string& parameter);
    void Recevier(EUtil::PacketType type, const std::string& text, const std::string& unused);
    void ResetPacketObserver();
    void OnTimer();

    // ---- reply handlers --------------------------------------------------------------------------
    void RecvInitInfos(const std::string& text);
    void RecvWorldList(const std::string& text);
    void RecvMaintenance(const std::string& text);
    void RecvAuth(const std::string& text);
    void RecvCompareV3(const std::string& text);
    void RecvCompareV2(const std::string& text);
    void RecvSwap(const std::string& text);
    void RecvDeleteMember(const std::string& text);
    void MaintenanceServerCheck(int32_t status, const SocketJSONObject::Ptr& data);

    // ---- the asset-bundle step -------------------------------------------------------------------
    // Reads the held bundle list into the bundle side of the data pipeline and lets the terms
    // step follow. A list with an unreadable element (a missing member, a size that is not
    // decimal digits, a name, os or version that cannot name a cache folder) is refused whole.
    void RecvBundle();
    void SetBundleDownLoad() { AssetBundleDataDownLoad(szResourceFile); }
    void AssetBundleDataDownLoad(const std::string& resourceFile);
    // The same list from a JSON text's "files", under the data address's bundle folder.
    void RecvBundles(const std::string& recvData);

    // ---- other operations --------------------------------------------------------------------------
    void SetMpUrl(EUtil::ServerType type);
    void GoStore();
    void OnDownLoad();
    void OnQuit();
    void OnAppQuit();

    // The form fields of a payload: its members in order, strings as their text, numbers as
    // invariant digits, booleans as "True" or "False".
    static std::vector<std::pair<std::string, std::string>> FormFields(const SocketJSONObject& payload);
    // Whether an address reported by the meta server may be used: https (wss for the game
    // server) always; http and ws too for development server types.
    static bool IsAcceptedAddress(std::string_view url, bool socket, bool developmentServer);

    void OnDestroy() override;

private:
    // The request's round trip on the HTTP client: on completion the tracking state is reset and
    // the reply goes to Recevier, a failure to the network popup. The second form sends a
    // request made elsewhere.
    void WaitForRequest(EUtil::PacketType type, const std::string& url,
                        const std::vector<std::pair<std::string, std::string>>& fields);
    void WaitForRequest(EUtil::PacketType type, engine::HttpRequest request);
    void FailRequest(EUtil::PacketType type, const std::string& why);
    void CommonFail(int32_t code);
    // The message box (UICommonPopup) with no notice subtype.
    static void ShowCommonPopup(EUtil::COMMONPOPUP_TYPE type, const std::string& desc,
                                std::function<void()> ok);
    void LoginAgain();
    // A login server reply's result code: false (after the refusal's message, or the failure and
    // a reset login when it does not read) unless it is 0.
    bool LoginReplyAccepted(const SocketJSONObject::Ptr& reply, EUtil::PacketType type,
                            std::string_view handler);
    // The only account found is this device's guest: the login moves onto it.
    void SwapOntoGuest();
    // The account is already in use elsewhere: the title or the account popup says so.
    void ShowDuplicateLogin(int32_t loginType);
    std::string Localize(const std::string& key) const;
    void HideSpinner();
    bool ReadBundleList(const SocketJSONObject::Ptr& list, const std::string& base);
    class BundleDownload* Bundles();
    static bool DevelopmentServer();

    std::string checkedAuthUrl_;  // the login address of the last accepted information reply
    engine::CancellationSource life_;
};
