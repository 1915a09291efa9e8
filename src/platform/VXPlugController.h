// The bridge to the publisher's platform SDK: one component on the scene object "Varroplex"
// that owns the SDK's host facade, turns each operation into one synchronous facade call by
// method name, and routes the SDK's later text answers to the result handler of the call
// (by callback id) or, for answers on the id "main", to a handler slot or a global event.
//
// Answers arrive through OnEvent ("id|method|param") and OnEvent2 (numbered parts
// "id|method|index|count|part", joined when the last one arrives), which the host calls by
// name on the object "Varroplex". A malformed answer is logged and dropped.
//
// A result handler lives until its answer completes: its callback id is dropped from the map
// and every handler slot that still holds it is cleared, so a late global answer of the same
// kind can never reach a caller that has moved on. Slots filled without an id are cleared by
// the global answer that reaches them.
//
// Secrets stay out of the log: the property text is logged without the app key, the app
// secret and the external access token; answer parts are logged by their header only.
//
// Main thread only, except the event lists, which may be changed from any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/SocketJSONObject.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "engine/host/HostBridge.h"
#include "platform/VXConstants.h"
#include "platform/VXJson.h"

// The result handler of one SDK call.
class VXEventHandler {
public:
    using OnListener = std::function<void(const std::string&)>;
    VXEventHandler() = default;
    VXEventHandler(OnListener success, OnListener fail)
        : Success(std::move(success)), Fail(std::move(fail)) {}
    OnListener Success;
    OnListener Fail;
};
using VXEventHandlerPtr = std::shared_ptr<VXEventHandler>;

inline VXEventHandlerPtr MakeVXHandler(VXEventHandler::OnListener success, VXEventHandler::OnListener fail) {
    return std::make_shared<VXEventHandler>(std::move(success), std::move(fail));
}

// A global event of the bridge: a list of listeners taking the answer's parameter. The list is
// replaced as a whole by compare-and-swap, so adding and removing never disturb a raise that
// is running; a raise reads the list once.
class VXEvent {
public:
    using Listener = std::function<void(const std::string&)>;
    VXEvent() = default;
    VXEvent(const VXEvent&) = delete;
    VXEvent& operator=(const VXEvent&) = delete;

    // Answers a handle for Remove (never 0).
    int32_t Add(Listener listener);
    void Remove(int32_t handle);
    bool HasListeners() const;
    void Raise(const std::string& param) const;
    void Clear();

private:
    using List = std::vector<std::pair<int32_t, Listener>>;
    std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
    std::atomic<int32_t> nextHandle_{1};
};

// The SDK wrapper's log functions.
class VXUtils {
public:
    static void Log(std::string_view msg);
    static void Log(std::string_view msg1, std::string_view jsonString);
    static void LogWarning(std::string_view msg);
    static void LogError(std::string_view msg);
    static void LogError(const std::exception& e);
    template <class... A>
    static void Assert(const A&...) {}
    // A pretty-printed copy: a line break after every brace, bracket and comma, three blanks per
    // depth level. Quotes are not tracked.
    static std::string ArrangeJSON(std::string_view jsonStr);
};

class VXPlugController : public engine::MonoBehaviour {
public:
    using Permission = Constants::Android::Permission;
    using StringMap = std::vector<std::pair<std::string, std::string>>;

    static constexpr int32_t TEXTURE_LIMIT = 300;
    static constexpr std::string_view MAIN_CLASS = "tov.host.GamePlayer";
    static constexpr std::string_view MAIN_ACTIVITY_FIELD = "currentActivity";
    static constexpr std::string_view VXFACADE = "tov.host.sdk.VXFacade";
    static constexpr std::string_view PERMISSION_PREFIX = "android.permission.";

    // The bridge, found or created on the object "Varroplex" (kept across scene changes); the
    // first use also creates the SDK facade, once per process.
    static VXPlugController* Instance();

    // ---- instance fields ---------------------------------------------------------------
    bool UseNewPurchase = false;

    VXEvent OnViewClose, OnViewError, OnRetryPurchase, OnUnfinishPurchaseCount,
        OnRetryUnfinishedPurchaseStart, OnRetryUnfinishedPurchaseEnd, OnReceiveNotification, OnPromotion,
        OnPromotionFail, OnForceClose, OnInspection, OnFinishPurchase, OnCredentialStatus;

    VXEventHandlerPtr OnLogin, OnLogout, OnPurchase, OnRestoreCompletedPurchases, OnRestoreCompleted,
        OnPriceLocalization, OnPriceLocalizationCache, OnRequest, OnCheckPublisherPolicy, GetMemberId,
        OnPushGroup, OnConflict, OnCheckSubscriptionStatus, OnLink, OnUnlink, OnSwap, OnLeave;

    // ---- static helpers ----------------------------------------------------------------
    // "" for an empty handler; otherwise a new canonical GUID kept with the handler until its answer.
    static std::string registerCallback(const VXEventHandlerPtr& handler);
    static void invokeCallback(std::string_view method, const std::string& param,
                               const VXEventHandlerPtr& handler);
    // A copy no larger than TEXTURE_LIMIT on either side.
    static engine::TexturePtr ScaleTexture(const engine::Texture& source, int32_t targetWidth,
                                           int32_t targetHeight);
    static engine::JavaValue javaArrayFromCS(const std::vector<std::string>& values);

    // ---- answers from the host -------------------------------------------------------------
    void OnEvent(std::string msg);
    void OnEvent2(std::string msg);

    // ---- properties ------------------------------------------------------------------------
    void Initialize(const std::string& jsonString);
    void SetProperties(const std::string& jsonString);

    // ---- customer centre and policy pages ----------------------------------------------------
    bool OpenCustomerCenter();
    bool OpenCustomerCenter(const std::string& nation_cd);
    bool OpenCustomerCenter(const std::string& forceLang, const std::string& typeCd);
    void OpenTermsAndPolicy();
    void OpenTermsAndPolicy(const std::string& nationCd);
    void OpenTermsAndPolicy(const std::string& nationCd, const std::string& anchor);
    void OpenPrivacyPolicy(const std::string& nationCd);
    void OpenPersonalPolicy();

    // ---- purchases ---------------------------------------------------------------------------
    bool Purchase(const std::string& storeInAppId, VXEventHandlerPtr handler);
    bool Purchase(const std::string& storeInAppId, bool isFirstPay, VXEventHandlerPtr handler);
    bool Purchase(const std::string& storeInAppId, const std::string& userPayload, VXEventHandlerPtr handler);
    // A quoted payload would otherwise convert to the isFirstPay form's bool.
    bool Purchase(const std::string& storeInAppId, const char* userPayload, VXEventHandlerPtr handler) {
        return Purchase(storeInAppId, std::string(userPayload ? userPayload : ""), std::move(handler));
    }
    bool Purchase(const std::string& storeInAppId, bool isFirstPay, const std::string& userPayload,
                  const std::string& ci, const std::string& ciIssueDate, VXEventHandlerPtr handler);
    bool PurchaseSub(const std::string& toStoreInAppId, const std::string& fromStoreInAppId,
                     const std::string& userPayload, const std::string& updown,
                     Constants::RatioType ratioType, VXEventHandlerPtr handler);
    void RegisterPromotion();
    void UnregisterPromotion();
    void RetryUnfinishedPurchase(VXEventHandlerPtr handler);
    void FinishPurchase(const std::string& purchaseId, const std::string& payId,
                        VXEventHandlerPtr handler = {});
    void FinishPurchaseWithToken(const std::string& purchaseToken, const std::string& payId,
                                 VXEventHandlerPtr handler = {});
    void RestoreCompletedPurchases(VXEventHandlerPtr handler);
    void RestoreAllTransaction(VXEventHandlerPtr handler);

    // ---- prices and subscriptions ------------------------------------------------------------
    void GetPriceLocalization(const std::vector<std::string>& productID, VXEventHandlerPtr handler);
    void GetPriceLocalization(const std::vector<std::string>& productID, int64_t measure,
                              VXEventHandlerPtr handler);
    void GetPriceLocalizationSubs(const std::vector<std::string>& productID, VXEventHandlerPtr handler);
    void GetPriceLocalizationSubs(const std::vector<std::string>& productID, int64_t measure,
                                  VXEventHandlerPtr handler);
    void GetPriceLocalizationCache(const std::vector<std::string>& productID, const std::string& nation_cd,
                                   VXEventHandlerPtr handler);
    void CheckSubscriptionStatus(int32_t beforeMonth, VXEventHandlerPtr handler);

    // ---- generic request -----------------------------------------------------------------------
    void Request(const std::string& path, const std::string& jsonParam, const std::string& method,
                 bool requireAccessToken, const std::string& extraInfo, VXEventHandlerPtr handler);

    // ---- advertising and publisher policies ------------------------------------------------------
    void SetAdvertisePolicy(bool adTermsAgree, bool adNightAgree);
    void SetAdvertisePolicy(bool adTermsAgree, bool adNightAgree, const std::string& nationCd);
    void SetAdvertisePolicy(bool adTermsAgree, bool adNightAgree, bool isShow);
    // A quoted nation code would otherwise convert to the isShow form's bool.
    void SetAdvertisePolicy(bool adTermsAgree, bool adNightAgree, const char* nationCd) {
        SetAdvertisePolicy(adTermsAgree, adNightAgree, std::string(nationCd ? nationCd : ""));
    }
    void SetAdvertisePolicyLocal(bool adTermsAgree, bool adNightAgree);
    bool IsPrivacyPolicy();
    bool IsMobileService();
    bool IsAdvertiseTerm();
    bool IsAdvertiseNightTerm();
    void CheckPublisherPolicy(VXEventHandlerPtr handler);
    // An absent nation code calls with the id alone; a present one (also empty) with both.
    void CheckPublisherPolicy(const std::optional<std::string>& nation_cd, VXEventHandlerPtr handler);
    void SetPublisherPolicy(bool agree);

    // ---- push, push groups and local alarms -------------------------------------------------------
    bool IsPushAllow();
    void SetPushAllow(bool allow);
    // Not offered on this platform: logged as an error after its line; nothing reaches the SDK.
    void PushPublish(const std::vector<std::string>& memberIds, const std::string& message,
                     VXEventHandlerPtr handler);
    bool IsLocalPushAllow();
    void SetLocalPushAllow(bool allow);
    void RegisterAlarm(int32_t alarmId, int64_t intervalTime, const std::string& jsonMessage);
    void CancelAlarm(int32_t alarmId);
    void CancelAllAlarm();
    void SetPushGroup(const std::string& pushgroup, const std::string& locale, VXEventHandlerPtr handler);
    void GetPushGroup(VXEventHandlerPtr handler);

    // ---- tracking, logs and the advertising id ------------------------------------------------------
    void LogTrackingEvent(const std::string& category, const std::string& action);
    void SendELK(const std::string& type, const std::string& jsonParam);
    void SendDownloadLog(const std::string& app_version, int32_t status, int32_t file_count,
                         int32_t file_size, const std::string& jsonParam);
    // Refused (an error line, no call) for an empty user id or while the push client's default
    // application is unavailable; adds "appId" to the caller's map (refused when it holds one).
    // A null map stands for a new empty one.
    bool SetUserIdAndProperties(const std::string& userId, StringMap* userProperties);
    bool EventTracking(const std::string& eventName, const StringMap* eventParam);
    std::string GetAdvertisingID();

    // ---- permissions and network -------------------------------------------------------------------
    void GrantPermissions(const std::vector<Permission>& permissions, VXEventHandlerPtr handler);
    std::vector<Permission> HasPermissions(const std::vector<Permission>& permissions);
    int32_t CheckNetworkStatus();

    // ---- members, guest and social logins ------------------------------------------------------------
    void CheckOldMember(const std::string& username, const std::string& password, VXEventHandlerPtr handler);
    void LoginByGamePlayIdGuest(VXEventHandlerPtr handler);
    std::string LoginByGamePlayIdGuestCache(VXEventHandlerPtr handler);
    void LoginByGlobalGuest(VXEventHandlerPtr handler);
    void LogoutWithGooglePlay(VXEventHandlerPtr handler);
    void LoginByProviderSNS(const std::string& provider, const std::string& providerUserSrl,
                            const std::string& accessToken, const std::string& accesstokenSecret,
                            const std::string& appleAuthCode, VXEventHandlerPtr handler);
    void LogoutByProviderSNS();
    void ConflictCheck(const std::string& provider, const std::string& providerUserSrl,
                       VXEventHandlerPtr handler);
    void SwapMemberGuestToSNS(const std::string& provider, const std::string& providerUserSrl,
                              VXEventHandlerPtr handler);
    void CheckInspection();
    void CheckAuthCredential();
    void OpenWebView(const std::string& url, VXEventHandlerPtr handler);

    // ---- federated logins (refused unless VarroplexSettings.FirebaseAuthUse) ---------------------------
    void LoginByFirebaseAuth(const std::string& provider, VXEventHandlerPtr handler);
    void LogoutByFirebaseAuth(VXEventHandlerPtr handler);
    void AutoLoginWithFirebaseAuth(VXEventHandlerPtr handler);
    void LinkSNSWithFirebaseAuth(const std::string& provider, VXEventHandlerPtr handler);
    void UnlinkSNSFromAuth(const std::string& provider, VXEventHandlerPtr handler);
    void FirebaseMemberForSwap(const std::string& conflictMemberId, const std::string& provider,
                               const std::string& providerSNSSrl, VXEventHandlerPtr handler);
    void LeaveMember(int32_t delayDay, VXEventHandlerPtr handler);

    // ---- state for tests -------------------------------------------------------------------------------
    static size_t PendingCallbackCount();
    static size_t PendingPartCount();
    static bool HasFacade();
    // Drops the bridge object, the maps and the facade. Tests only.
    static void ResetForTests();

private:
    static void _initialize();
    engine::JavaValue Facade(std::string_view method, std::vector<engine::JavaValue> args = {});
    void DispatchMain(const std::string& method, const std::string& param);
    void InvokeSlot(VXEventHandlerPtr& slot, const std::string& method, const std::string& param);
    void ClearSlotsHolding(const VXEventHandlerPtr& handler);
    bool FederatedAllowed();
    void purchase(std::vector<engine::JavaValue> args, VXEventHandlerPtr handler);
    void getPriceLocalization(std::string_view method, const std::vector<std::string>& productID,
                              std::optional<int64_t> measure, VXEventHandlerPtr handler);

    static inline engine::Ref<VXPlugController> _instance;
    static inline std::map<std::string, VXEventHandlerPtr> handlerMap;
    static inline std::map<std::string, std::map<int32_t, std::string>> splitMsgsMap;
    static inline engine::JavaObjectPtr vxFacade;
};
