// The publisher SDK wrapper's constants: the bridge object's name, the SDK's answer method
// names, its result codes with the canned result texts, the enumerations written into the
// start-up properties and parameter maps, and the wrapper's version.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A class used as a named scope: its constants are static constexpr and so need no definition in a
// source file. Each enumeration inside it fixes int32_t as its type, so a number from outside can
// be cast even when no enumerator has it. The numbers themselves are data that leaves the program,
// so renumbering an enumerator changes what is sent.
class Constants {
public:
    // The bridge's scene object, also the address of the host's answer messages.
    static constexpr std::string_view VARROPLEX_OBJECT = "Varroplex";

    // Answer method names, as the SDK sends them.
    struct Callbacks {
        // Success and failure are separate names, the second often being the first with "Fail"
        // added. One is then a prefix of the other, so a received name has to be compared whole.
        static constexpr std::string_view onLogin = "onLogin";
        static constexpr std::string_view onLoginFail = "onLoginFail";
        static constexpr std::string_view onLogout = "onLogout";
        static constexpr std::string_view onLogoutFail = "onLogoutFail";
        static constexpr std::string_view onPurchase = "onPurchase";
        static constexpr std::string_view onPurchaseFail = "onPurchaseFail";
        static constexpr std::string_view onRestoreCompletedPurchases = "onRestoreCompletedPurchases";
        static constexpr std::string_view onRestoreCompletedPurchasesFail = "onRestoreCompletedPurchasesFail";
        // Differs from onRestoreCompletedPurchases only by the missing ending, yet it is an answer
        // of its own with its own failure name.
        static constexpr std::string_view onRestoreCompleted = "onRestoreCompleted";
        static constexpr std::string_view onRestoreCompletedFail = "onRestoreCompletedFail";
        static constexpr std::string_view onRequest = "onRequest";
        static constexpr std::string_view onRequestFail = "onRequestFail";
        static constexpr std::string_view onCheckPublisherPolicy = "onCheckPublisherPolicy";
        static constexpr std::string_view onCheckPublisherPolicyFail = "onCheckPublisherPolicyFail";
        // The constant's name has a small "s" in "status", but the text has a capital one. Use the
        // constant; a text typed from its name would not match.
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
        // A separate answer from onPriceLocalization, with its own failure name, so handling one
        // does not cover the other.
        static constexpr std::string_view onPriceLocalizationCache = "onPriceLocalizationCache";
        static constexpr std::string_view onPriceLocalizationCacheFail = "onPriceLocalizationCacheFail";
        static constexpr std::string_view onPushGroup = "onPushGroup";
        static constexpr std::string_view onPushGroupFail = "onPushGroupFail";
        static constexpr std::string_view onConflict = "onConflict";
        static constexpr std::string_view onConflictFail = "onConflictFail";
        static constexpr std::string_view onLeave = "onLeave";
        static constexpr std::string_view onLeaveFail = "onLeaveFail";
        // This pair does not follow the "Fail" pattern: the counterpart is onViewError, so a
        // failure name cannot be formed by adding a suffix.
        static constexpr std::string_view onViewClose = "onViewClose";
        static constexpr std::string_view onViewError = "onViewError";
        static constexpr std::string_view onRetryPurchase = "onRetryPurchase";
        // Start and end arrive under two names, and neither has a failure name here.
        static constexpr std::string_view onRetryUnfinishedPurchaseStart = "onRetryUnfinishedPurchaseStart";
        static constexpr std::string_view onRetryUnfinishedPurchaseEnd = "onRetryUnfinishedPurchaseEnd";
        static constexpr std::string_view onUnfinishedPurchaseItemCount = "onUnfinishedPurchaseItemCount";
        static constexpr std::string_view onReceiveNotification = "onReceiveNotification";
        // Easily confused with onUnfinishedPurchaseItemCount above; the texts differ, so each
        // needs its own handling.
        static constexpr std::string_view onUnfinishPurchaseCount = "onUnfinishPurchaseCount";
        static constexpr std::string_view onPromotion = "onPromotion";
        static constexpr std::string_view onPromotionFail = "onPromotionFail";
        // The names from here to the end of the struct have no failure counterpart.
        static constexpr std::string_view onForceClose = "onForceClose";
        static constexpr std::string_view onInspection = "onInspection";
        static constexpr std::string_view onFinishPurchase = "onFinishPurchase";
        static constexpr std::string_view onCredentialStatus = "onCredentialStatus";
    };

    // The parameter keys of the request maps, by name. APPLE_AUTH_CODE shares its key with CODE.
    struct Params {
        // PropertyBuilder::Build writes the same text for this key and the next two as literals of
        // its own, so a change here does not reach the start-up properties.
        static constexpr std::string_view APP_ID = "app_id";
        static constexpr std::string_view APP_KEY = "app_key";
        static constexpr std::string_view APP_SECRET = "app_secret";
        // The key is shortened to "app_ver"; VERSION further down is the separate key "version".
        static constexpr std::string_view APP_VERSION = "app_ver";
        static constexpr std::string_view UDID = "udid";
        static constexpr std::string_view ACCESS_TOKEN = "access_token";
        static constexpr std::string_view CHECK_TOKEN = "check_token";
        static constexpr std::string_view OS_VER = "os_ver";
        static constexpr std::string_view DEVICE_CD = "device_cd";
        static constexpr std::string_view SNS_CD = "sns_cd";
        static constexpr std::string_view LOCALE = "locale";
        static constexpr std::string_view JAILBREAK_YN = "jailbreak_yn";
        static constexpr std::string_view EXTRA_INFO = "extra_info";
        static constexpr std::string_view DEVICE_TOKEN = "device_token";
        static constexpr std::string_view INAPP_ID = "inapp_id";
        static constexpr std::string_view CHECK_FIRST_YN = "check_first_yn";
        static constexpr std::string_view RECEIPT = "receipt";
        static constexpr std::string_view PRODUCT_ID = "product_id";
        static constexpr std::string_view PAY_ID = "pay_id";
        static constexpr std::string_view EXTERN_USER_SRL = "extern_user_srl";
        static constexpr std::string_view MEMBER_ID = "member_id";
        // Two spellings exist for the list of members, "memberIds" here and "member_ids" below.
        // They are different keys and cannot stand in for each other.
        static constexpr std::string_view MEMBERIDS = "memberIds";
        static constexpr std::string_view MEMBER_IDS = "member_ids";
        static constexpr std::string_view CODE = "code";
        // Because the text is the same as CODE, one request cannot carry both as separate values.
        static constexpr std::string_view APPLE_AUTH_CODE = "code";
        static constexpr std::string_view USE = "use";
        static constexpr std::string_view SCORE = "score";
        static constexpr std::string_view START = "start";
        static constexpr std::string_view SIZE = "size";
        static constexpr std::string_view PROVIDER = "provider";
        static constexpr std::string_view PROVIDER_CLIENT_ID = "provider_client_id";
        static constexpr std::string_view PROVIDER_USER_SRL = "provider_user_srl";
        // One of several token keys. "access_token", "provider_access_token" and
        // "extern_access_token" are distinct, so the prefix decides which token a request is
        // naming.
        static constexpr std::string_view PROVIDER_ACCESS_TOKEN = "provider_access_token";
        static constexpr std::string_view PROVIDER_REFRESH_TOKEN = "provider_refresh_token";
        static constexpr std::string_view AD_YN = "ad_yn";
        // Not the same key as AD_NIGHT_AGREE_YN, just as AD_YN differs from AD_TERMS_AGREE_YN.
        static constexpr std::string_view AD_NIGHT_YN = "ad_night_yn";
        static constexpr std::string_view CHOSEN_MEMBER_ID = "chosen_member_id";
        static constexpr std::string_view MOB_SVC_YN = "mob_svc_yn";
        static constexpr std::string_view PRIVACY_YN = "privacy_yn";
        static constexpr std::string_view IS_FORCE = "is_force";
        static constexpr std::string_view DISTRICT_SRL = "district_srl";
        static constexpr std::string_view COUNTRY_SRL = "country_srl";
        static constexpr std::string_view DEPTH = "depth";
        static constexpr std::string_view AGREE_MARKETING_YN = "agree_marketing_yn";
        static constexpr std::string_view AGREE_MOBILE_SERVICE_YN = "agree_mobile_service_yn";
        static constexpr std::string_view AGREE_KIVA_YN = "agree_kiva_yn";
        // Distinct from PRIVACY_YN, whose text lacks the "agree_" prefix.
        static constexpr std::string_view AGREE_PRIVACY_YN = "agree_privacy_yn";
        static constexpr std::string_view TOKEN = "token";
        static constexpr std::string_view PACKAGE_LIST = "package_list";
        static constexpr std::string_view OPTION1 = "option1";
        static constexpr std::string_view OPTION2 = "option2";
        static constexpr std::string_view OPTION3 = "option3";
        static constexpr std::string_view OPTION4 = "option4";
        static constexpr std::string_view OPTION5 = "option5";
        static constexpr std::string_view CAPTCHA = "captcha";
        static constexpr std::string_view FEELING = "feeling";
        static constexpr std::string_view ACCOUNT_SRL = "account_srl";
        static constexpr std::string_view MERGE_YN = "merge_yn";
        static constexpr std::string_view VERSION = "version";
        static constexpr std::string_view PLATFORM_CD = "platform_cd";
        static constexpr std::string_view AD_TERMS_AGREE_YN = "ad_terms_agree_yn";
        static constexpr std::string_view AD_NIGHT_AGREE_YN = "ad_night_agree_yn";
        // Written in camel case, as are userPayload, signedData and gameAuth below. Keys are
        // case-sensitive in JSON, so they must not be brought into line with the underscore style
        // around them.
        static constexpr std::string_view STORE_ID = "storeId";
        static constexpr std::string_view TID = "tid";
        static constexpr std::string_view USER_PAYLOAD = "userPayload";
        static constexpr std::string_view SIGNED_DATA = "signedData";
        static constexpr std::string_view DATA = "data";
        static constexpr std::string_view GAME_AUTH = "gameAuth";
        static constexpr std::string_view REFERRER = "referrer";
        static constexpr std::string_view DEVICE_ID = "device_id";
        static constexpr std::string_view IS_REVIEW = "is_review";
        static constexpr std::string_view REWARD_ONLY = "reward_only";
        static constexpr std::string_view REWARD_ID = "reward_id";
        static constexpr std::string_view SNS_USER_SRL = "sns_user_srl";
        static constexpr std::string_view BLOCK = "block";
        static constexpr std::string_view USE_YN = "use_yn";
        static constexpr std::string_view EMAIL = "email";
        // The key is "passwd", shorter than the constant's name.
        static constexpr std::string_view PASSWORD = "passwd";
        // Begins with "extern_", while PropertyBuilder writes "external_access_token" at start-up.
        // The nickname and profile image keys differ in the same way, so the two sets cannot be
        // shared.
        static constexpr std::string_view EXTERN_ACCESS_TOKEN = "extern_access_token";
        static constexpr std::string_view ALLOW = "allow";
        static constexpr std::string_view MESSAGE = "message";
        static constexpr std::string_view NICKNAME = "nickname";
        static constexpr std::string_view PROFILE_IMG_URL = "profile_img_url";
        static constexpr std::string_view PHONE_NUMBER = "phone_number";
        static constexpr std::string_view APP_FRIEND_ONLY = "app_friend_only";
        static constexpr std::string_view VX_FRIEND_ONLY = "vx_friend_only";
        static constexpr std::string_view NEW_FRIEND = "new_friend";
        static constexpr std::string_view CI = "ci";
        static constexpr std::string_view CI_ISSUE_DATE = "ci_issue_date";
        static constexpr std::string_view MEMBER_CI = "member_ci";
        static constexpr std::string_view OFFLINE = "offline";
        static constexpr std::string_view GENDER = "gender";
        // One letter away from LOCALE, but a different key.
        static constexpr std::string_view LOCAL_CD = "local_cd";
        static constexpr std::string_view USERNAME = "username";
        static constexpr std::string_view EXTERN_NICKNAME = "extern_nickname";
        static constexpr std::string_view EXTERN_PROFILE_IMG_URL = "extern_profile_img_url";
        static constexpr std::string_view EXTERN_ACCESS_TOKEN_SECRET = "extern_access_token_secret";
        static constexpr std::string_view ITEM_TITLE = "item_title";
        static constexpr std::string_view IMEI = "imei";
        // "appId" is a separate key from APP_ID, which is "app_id".
        static constexpr std::string_view APPID = "appId";
        static constexpr std::string_view DELETE_VX = "delete_vx";
        static constexpr std::string_view DELETE_CONTACT = "delete_contact";
    };

    // The SDK's result codes ("response_code").
    enum class ResponseCode : int32_t {
        // Codes go up in steps of 100, but 700 and 800 are not assigned. A number without an
        // enumerator still fits the type and has no name in ResponseCodeName.
        SUCCESS = 0,
        TIMEOUT = 100,
        HTTP_STATUS_FAIL = 200,
        LOGIC_FAIL = 300,
        MARKET_FAIL = 400,
        USER_CANCEL = 500,
        UNKNOWN = 600,
        PERMISSION_REQUIRED = 900,
    };
    // The view points at a string literal, so it stays valid for the whole run. It is empty for a
    // code without a name, which callers should expect when the number comes from outside.
    static std::string_view ResponseCodeName(ResponseCode code);

    // Canned result texts: {"response_code":N[,"result_msg":"NAME"]}.
    static const std::string& RESPONSE_SUCCESS();
    // Like the other canned texts, returned by reference to one string that lives until the
    // program ends.
    static const std::string& RESPONSE_LOGIC_FAIL();
    static const std::string& RESPONSE_TIMEOUT();
    static const std::string& RESPONSE_HTTP_FAIL();
    static const std::string& RESPONSE_USER_CANCEL();
    static const std::string& RESPONSE_PERMISSION_REQUIRED();

    // No enumerator has the value 0, although PropertyBuilder starts from it; a switch over this
    // type meets a value without a name until a server is chosen.
    enum class TargetServer : int32_t { KIVA_QA = 3, KIVA_LIVE = 4 };
    // DEBUG and ERROR are also common macro names. A header that defines either one as a macro
    // ahead of this one would break the enumeration.
    enum class LogLevel : int32_t { DEBUG = 0, ERROR = 1 };
    enum class PlatformCode : int32_t {
        // Absence is -1 because 0 is already a real platform. A zero-initialised PlatformCode
        // therefore means KAKAO.
        NONE = -1,
        KAKAO = 0,
        T_GAME_CENTER = 1,
        DAUM = 2,
        NAVER = 3,
        BAND = 4
    };

    // How a subscription tier change is charged.
    enum class RatioType : int32_t {
        // Names and numbers match the proration modes of Google Play Billing, so they have to stay
        // in step with that library rather than be renumbered here.
        UNKNOWN_SUBSCRIPTION_UPGRADE_DOWNGRADE_POLICY = 0,
        IMMEDIATE_WITH_TIME_PRORATION = 1,
        IMMEDIATE_AND_CHARGE_PRORATED_PRICE = 2,
        IMMEDIATE_WITHOUT_PRORATION = 3,
        // The one mode here whose change waits for the next renewal; the three IMMEDIATE ones take
        // effect at once and differ in how the remaining period is settled.
        DEFERRED = 4,
    };

    struct Android {
        // The deprecated markets keep their places so that ONESTORE stays 5. PropertyBuilder sends
        // the number, so removing them must not close the gap.
        enum class Market : int32_t {
            GOOGLEPLAY = 0,
            TSTORE_deprecate = 1,
            OLLEHMARKET_deprecate = 2,
            OZSTORE_deprecate = 3,
            NSTORE_deprecate = 4,
            ONESTORE = 5,
        };
        // These are the SDK's numbers, not Android's own: in ActivityInfo the sensor landscape
        // orientation is 6, not 2. A value from here cannot be passed straight to the platform.
        enum class ScreenOrientation : int32_t { LANDSCAPE = 0, PORTRAIT = 1, SENSOR_LANDSCAPE = 2 };
        enum class Permission : int32_t {
            // Values run from 0 to 24 without a gap because PermissionName uses them as table
            // indexes. Reordering them without reordering the table would return the wrong names.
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
            // The last value sets the table's required length: 24 here goes with 25 names. A new
            // permission belongs after it, with its name added at the end of the table; without
            // that name PermissionName returns an empty view.
            POST_NOTIFICATIONS = 24,
        };
        // The member's name; empty for a value outside the enumeration.
        static std::string_view PermissionName(Permission p);
    };

    struct iOS {
        // Each orientation is one bit, and ALL is their sum: 1 + 2 + 4 + 8 = 15. Both landscape
        // sides together would be 12, which has no name and needs casts, since an enum class has
        // no "|" operator. UIKit's own orientation mask uses other numbers, with portrait as 2.
        enum class SupportedScreenOrientation : int32_t {
            PORTRAIT = 1,
            PORTRAITUPSIDEDOWN = 2,
            LANDSCAPELEFT = 4,
            LANDSCAPERIGHT = 8,
            ALL = 15,
        };
        // The numbers follow the names, so there is no enumerator for 0, the value PropertyBuilder
        // starts with.
        enum class PurchaseVersion : int32_t { V2 = 2, V3 = 3 };
    };
};

class VXVersion {
public:
    // Kept as text, so it suits display and equality. Ordering versions by comparing such strings
    // goes wrong once a part has two digits: "1.10" sorts before "1.8".
    static constexpr std::string_view VERSION = "1.8";
    static constexpr std::string_view RELEASE_DATE = "161220";
};
