// The publisher SDK wrapper's constants: the bridge object's name, the SDK's answer method
// names, its result codes with the canned result texts, the enumerations written into the
// start-up properties and parameter maps, and the wrapper's version.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Constants {
public:
    // The bridge's scene object, also the address of the host's answer messages.
    static constexpr std::string_view VARROPLEX_OBJECT = "Varroplex";

    // Answer method names, as the SDK sends them.
    struct Callbacks {
        static constexpr std::string_view onLogin = "onLogin";
        static constexpr std::string_view onLoginFail = "onLoginFail";
        static constexpr std::string_view onLogout = "onLogout";
        static constexpr std::string_view onLogoutFail = "onLogoutFail";
        static constexpr std::string_view onPurchase = "onPurchase";
        static constexpr std::string_view onPurchaseFail = "onPurchaseFail";
        static constexpr std::string_view onRestoreCompletedPurchases = "onRestoreCompletedPurchases";
        static constexpr std::string_view onRestoreCompletedPurchasesFail = "onRestoreCompletedPurchasesFail";
        static constexpr std::string_view onRestoreCompleted = "onRestoreCompleted";
        static constexpr std::string_view onRestoreCompletedFail = "onRestoreCompletedFail";
        static constexpr std::string_view onRequest = "onRequest";
        static constexpr std::string_view onRequestFail = "onRequestFail";
        static constexpr std::string_view onCheckPublisherPolicy = "onCheckPublisherPolicy";
        static constexpr std::string_view onCheckPublisherPolicyFail = "onCheckPublisherPolicyFail";
        static constexpr std::string_view onCheckSubscriptionstatus = "onCheckSubscriptionStatus";
        static constexpr std::string_view onCheckSubscriptionstatusFail = "onCheckSubscriptionStatusFail";
        static constexpr std::string_view onLink = "onLink";
        static constexpr std::string_view onLinkFail = "onLinkFail";
        static constexpr std::string_view onUnlink = "onUnlink";
        static constexpr std::string_view onUnlinkFail = "onUnlinkFail";
        static constexpr std::string_view onSwap = "onSwap";
        static constexpr std::string_view onSwapFail = "onSwapFail";
        static constexpr std::string_view onGrantPermissions = "onGrantPermissions";
        static constexpr std::string_view onGrantPermissionsFail = "onGrantPermissionsFail";
        static constexpr std::string_view onGetMember = "onGetMember";
        static constexpr std::string_view onGetMemberFail = "onGetMemberFail";
        static constexpr std::string_view onPriceLocalization = "onPriceLocalization";
        static constexpr std::string_view onPriceLocalizationFail = "onPriceLocalizationFail";
        static constexpr std::string_view onPriceLocalizationCache = "onPriceLocalizationCache";
        static constexpr std::string_view onPriceLocalizationCacheFail = "onPriceLocalizationCacheFail";
        static constexpr std::string_view onPushGroup = "onPushGroup";
        static constexpr std::string_view onPushGroupFail = "onPushGroupFail";
        static constexpr std::string_view onConflict = "onConflict";
        static constexpr std::string_view onConflictFail = "onConflictFail";
        static constexpr std::string_view onLeave = "onLeave";
        static constexpr std::string_view onLeaveFail = "onLeaveFail";
        static constexpr std::string_view onViewClose = "onViewClose";
        static constexpr std::string_view onViewError = "onViewError";
        static constexpr std::string_view onRetryPurchase = "onRetryPurchase";
        static constexpr std::string_view onRetryUnfinishedPurchaseStart = "onRetryUnfinishedPurchaseStart";
        static constexpr std::string_view onRetryUnfinishedPurchaseEnd = "onRetryUnfinishedPurchaseEnd";
        static constexpr std::string_view onUnfinishedPurchaseItemCount = "onUnfinishedPurchaseItemCount";
        static constexpr std::string_view onReceiveNotification = "onReceiveNotification";
        static constexpr std::string_view onUnfinishPurchaseCount = "onUnfinishPurchaseCount";
        static constexpr std::string_view onPromotion = "onPromotion";
        static constexpr std::string_view onPromotionFail = "onPromotionFail";
        static constexpr std::string_view onForceClose = "onForceClose";
        static constexpr std::string_view onInspection = "onInspection";
        static constexpr std::string_view onFinishPurchase = "onFinishPurchase";
        static constexpr std::string_view onCredentialStatus = "onCredentialStatus";
    };

    // The SDK's result codes ("response_code").
    enum class ResponseCode : int32_t {
        SUCCESS = 0,
        TIMEOUT = 100,
        HTTP_STATUS_FAIL = 200,
        LOGIC_FAIL = 300,
        MARKET_FAIL = 400,
        USER_CANCEL = 500,
        UNKNOWN = 600,
        PERMISSION_REQUIRED = 900,
    };
    static std::string_view ResponseCodeName(ResponseCode code);

    // Canned result texts: {"response_code":N[,"result_msg":"NAME"]}.
    static const std::string& RESPONSE_SUCCESS();
    static const std::string& RESPONSE_LOGIC_FAIL();
    static const std::string& RESPONSE_TIMEOUT();
    static const std::string& RESPONSE_HTTP_FAIL();
    static const std::string& RESPONSE_USER_CANCEL();
    static const std::string& RESPONSE_PERMISSION_REQUIRED();

    enum class TargetServer : int32_t { KIVA_QA = 3, KIVA_LIVE = 4 };
    enum class LogLevel : int32_t { DEBUG = 0, ERROR = 1 };
    enum class PlatformCode : int32_t {
        NONE = -1,
        KAKAO = 0,
        T_GAME_CENTER = 1,
        DAUM = 2,
        NAVER = 3,
        BAND = 4
    };

    // How a subscription tier change is charged.
    enum class RatioType : int32_t {
        UNKNOWN_SUBSCRIPTION_UPGRADE_DOWNGRADE_POLICY = 0,
        IMMEDIATE_WITH_TIME_PRORATION = 1,
        IMMEDIATE_AND_CHARGE_PRORATED_PRICE = 2,
        IMMEDIATE_WITHOUT_PRORATION = 3,
        DEFERRED = 4,
    };

    struct Android {
        enum class Market : int32_t {
            GOOGLEPLAY = 0,
            TSTORE_deprecate = 1,
            OLLEHMARKET_deprecate = 2,
            OZSTORE_deprecate = 3,
            NSTORE_deprecate = 4,
            ONESTORE = 5,
        };
        enum class ScreenOrientation : int32_t { LANDSCAPE = 0, PORTRAIT = 1, SENSOR_LANDSCAPE = 2 };
        enum class Permission : int32_t {
            READ_CALENDAR = 0,
            WRITE_CALENDAR = 1,
            CAMERA = 2,
            READ_CONTACTS = 3,
            WRITE_CONTACTS = 4,
            GET_ACCOUNTS = 5,
            ACCESS_FINE_LOCATION = 6,
            ACCESS_COARSE_LOCATION = 7,
            RECORD_AUDIO = 8,
            READ_PHONE_STATE = 9,
            CALL_PHONE = 10,
            READ_CALL_LOG = 11,
            WRITE_CALL_LOG = 12,
            ADD_VOICEMAIL = 13,
            USE_SIP = 14,
            PROCESS_OUTGOING_CALLS = 15,
            BODY_SENSORS = 16,
            SEND_SMS = 17,
            RECEIVE_SMS = 18,
            READ_SMS = 19,
            RECEIVE_WAP_PUSH = 20,
            RECEIVE_MMS = 21,
            READ_EXTERNAL_STORAGE = 22,
            WRITE_EXTERNAL_STORAGE = 23,
            POST_NOTIFICATIONS = 24,
        };
        // The member's name; empty for a value outside the enumeration.
        static std::string_view PermissionName(Permission p);
    };

    struct iOS {
        enum class SupportedScreenOrientation : int32_t {
            PORTRAIT = 1,
            PORTRAITUPSIDEDOWN = 2,
            LANDSCAPELEFT = 4,
            LANDSCAPERIGHT = 8,
            ALL = 15,
        };
        enum class PurchaseVersion : int32_t { V2 = 2, V3 = 3 };
    };
};

class VXVersion {
public:
    static constexpr std::string_view VERSION = "1.8";
    static constexpr std::string_view RELEASE_DATE = "161220";
};
