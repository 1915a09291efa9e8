// The SDK wrapper's request parameter objects: VXParams, a record with one optional property
// per parameter, and ParamBuilder, a chaining builder. Each turns its set values into a flat
// map from the wrapper's parameter key to a text value, in a fixed order. Values pass
// unchanged (no escaping or trimming); enumerations are written by member name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/DotNetDictionary.h"
#include "platform/VXConstants.h"

// The enumerations the parameter maps write (the wrapper's constant class holds them).
struct ParamConstants {
    enum class DeviceCd : int32_t {
        IPHONE = 0,
        IPAD = 1,
        ANDROID = 2,
        WEB = 3,
        WP = 4,
        WINDOWS = 5,
        WINPC = 6
    };
    enum class PlatformCd : int32_t { IPHONE = 0, IPAD = 1, ANDROID = 2, WEB = 3, WP = 4, WINDOWS = 5 };
    enum class Locale : int32_t { KR = 0, EN = 1, JP = 2 };
    enum class SnsCd : int32_t {
        TWT = 0,
        FB = 1,
        GOOGLE = 2,
        WEIBO = 3,
        KAIXIN = 4,
        VARRO = 5,
        RENREN = 6,
        CONTACT = 7,
        KAKAO = 8,
        SHARE = 9,
        GOLFZON = 10,
        DAUM = 11,
        NAVER = 12,
        CASHSLIDE = 13,
        ITEMBAY = 14,
        BAND = 15,
        MOBIRIX = 16,
        GMARKET = 17,
        BEATMUSIC = 18,
        OKCASHBACK = 19,
        TMONEY = 20
    };
    enum class ServiceProvider : int32_t {
        facebook = 0,
        google = 1,
        naver = 2,
        kakao = 3,
        varroplex = 4,
        bbm = 5,
        gamecenter = 6
    };
    // The member name; a value that names no member gives its decimal number.
    static std::string Name(DeviceCd v);
    static std::string Name(PlatformCd v);
    static std::string Name(Locale v);
    static std::string Name(SnsCd v);
    static std::string Name(ServiceProvider v);
};

using ParamMap = base::DotNetDictionary<std::string, std::string>;

// One row a parameter: X(how it is written, value type, property, wrapper key). The writers:
// Text (skipped when empty), Set (written when set, even empty), Number, YesNo ("Y"/"N"),
// TrueFalse ("True"/"False"), OneZero ("1"/"0"), Name (an enumeration by member name) and
// Unwritten (kept, never sent). Rows are in the order the map is written.
#define TOV_VX_PARAMS(X)                                                                  \
    X(Number, int32_t, appId, Constants::Params::APP_ID)                                  \
    X(Text, std::string, appKey, Constants::Params::APP_KEY)                              \
    X(Text, std::string, appSecret, Constants::Params::APP_SECRET)                        \
    X(Text, std::string, appVersion, Constants::Params::APP_VERSION)                      \
    X(Text, std::string, udid, Constants::Params::UDID)                                   \
    X(Text, std::string, accessToken, Constants::Params::ACCESS_TOKEN)                    \
    X(Text, std::string, checkToken, Constants::Params::CHECK_TOKEN)                      \
    X(Text, std::string, osVersion, Constants::Params::OS_VER)                            \
    X(Name, ParamConstants::DeviceCd, deviceCd, Constants::Params::DEVICE_CD)             \
    X(Unwritten, std::string, releaseymd, "")                                             \
    X(Name, ParamConstants::SnsCd, snsCd, Constants::Params::SNS_CD)                      \
    X(Name, ParamConstants::Locale, locale, Constants::Params::LOCALE)                    \
    X(YesNo, bool, jailbreak, Constants::Params::JAILBREAK_YN)                            \
    X(Text, std::string, extraInfo, Constants::Params::EXTRA_INFO)                        \
    X(Text, std::string, deviceToken, Constants::Params::DEVICE_TOKEN)                    \
    X(Text, std::string, inappId, Constants::Params::INAPP_ID)                            \
    X(YesNo, bool, checkFirst, Constants::Params::CHECK_FIRST_YN)                         \
    X(Text, std::string, receipt, Constants::Params::RECEIPT)                             \
    X(Text, std::string, productId, Constants::Params::PRODUCT_ID)                        \
    X(Text, std::string, payId, Constants::Params::PAY_ID)                                \
    X(Text, std::string, externUserSrl, Constants::Params::EXTERN_USER_SRL)               \
    X(Text, std::string, memberId, Constants::Params::MEMBER_ID)                          \
    X(Text, std::string, memberIds, Constants::Params::MEMBERIDS)                         \
    X(Text, std::string, member_ids, Constants::Params::MEMBER_IDS)                       \
    X(Unwritten, bool, allow, "")                                                         \
    X(Text, std::string, code, Constants::Params::CODE)                                   \
    X(TrueFalse, bool, use, Constants::Params::USE)                                       \
    X(Number, int64_t, score, Constants::Params::SCORE)                                   \
    X(Unwritten, std::string, itemTitle, "")                                              \
    X(Number, int32_t, start, Constants::Params::START)                                   \
    X(Number, int32_t, size, Constants::Params::SIZE)                                     \
    X(Set, std::string, provider, Constants::Params::PROVIDER)                            \
    X(Text, std::string, providerClientId, Constants::Params::PROVIDER_CLIENT_ID)         \
    X(Text, std::string, providerUserSrl, Constants::Params::PROVIDER_USER_SRL)           \
    X(Text, std::string, providerAccessToken, Constants::Params::PROVIDER_ACCESS_TOKEN)   \
    X(Text, std::string, providerRefreshToken, Constants::Params::PROVIDER_REFRESH_TOKEN) \
    X(Text, std::string, appleAuthCode, Constants::Params::APPLE_AUTH_CODE)               \
    X(YesNo, bool, ad, Constants::Params::AD_YN)                                          \
    X(YesNo, bool, adNight, Constants::Params::AD_NIGHT_YN)                               \
    X(Unwritten, std::string, memberCi, "")                                               \
    X(Number, int64_t, chosenMemberId, Constants::Params::CHOSEN_MEMBER_ID)               \
    X(YesNo, bool, mobSvc, Constants::Params::MOB_SVC_YN)                                 \
    X(YesNo, bool, privacy, Constants::Params::PRIVACY_YN)                                \
    X(YesNo, bool, isForce, Constants::Params::IS_FORCE)                                  \
    X(Number, int64_t, districtSrl, Constants::Params::DISTRICT_SRL)                      \
    X(Number, int64_t, countrySrl, Constants::Params::COUNTRY_SRL)                        \
    X(Number, int32_t, depth, Constants::Params::DEPTH)                                   \
    X(YesNo, bool, agreeMarketing, Constants::Params::AGREE_MARKETING_YN)                 \
    X(YesNo, bool, agreeMobileService, Constants::Params::AGREE_MOBILE_SERVICE_YN)        \
    X(YesNo, bool, agreeKiva, Constants::Params::AGREE_KIVA_YN)                           \
    X(YesNo, bool, agreePrivary, Constants::Params::AGREE_PRIVACY_YN)                     \
    X(Text, std::string, token, Constants::Params::TOKEN)                                 \
    X(Text, std::string, packageList, Constants::Params::PACKAGE_LIST)                    \
    X(Text, std::string, option1, Constants::Params::OPTION1)                             \
    X(Text, std::string, option2, Constants::Params::OPTION2)                             \
    X(Text, std::string, option3, Constants::Params::OPTION3)                             \
    X(Text, std::string, option4, Constants::Params::OPTION4)                             \
    X(Text, std::string, option5, Constants::Params::OPTION5)                             \
    X(Text, std::string, captcha, Constants::Params::CAPTCHA)                             \
    X(Text, std::string, feeling, Constants::Params::FEELING)                             \
    X(Text, std::string, accountSrl, Constants::Params::ACCOUNT_SRL)                      \
    X(YesNo, bool, merge, Constants::Params::MERGE_YN)                                    \
    X(Text, std::string, version, Constants::Params::VERSION)                             \
    X(Name, ParamConstants::PlatformCd, platformCd, Constants::Params::PLATFORM_CD)       \
    X(YesNo, bool, adTermsAgree, Constants::Params::AD_TERMS_AGREE_YN)                    \
    X(YesNo, bool, adNightAgree, Constants::Params::AD_NIGHT_AGREE_YN)                    \
    X(Text, std::string, storeId, Constants::Params::STORE_ID)                            \
    X(Text, std::string, tid, Constants::Params::TID)                                     \
    X(Text, std::string, userPayload, Constants::Params::USER_PAYLOAD)                    \
    X(Text, std::string, signedData, Constants::Params::SIGNED_DATA)                      \
    X(Text, std::string, data, Constants::Params::DATA)                                   \
    X(Text, std::string, gameAuth, Constants::Params::GAME_AUTH)                          \
    X(Text, std::string, referrer, Constants::Params::REFERRER)                           \
    X(Text, std::string, deviceId, Constants::Params::DEVICE_ID)                          \
    X(TrueFalse, bool, isReview, Constants::Params::IS_REVIEW)                            \
    X(TrueFalse, bool, rewardOnly, Constants::Params::REWARD_ONLY)                        \
    X(Text, std::string, rewardId, Constants::Params::REWARD_ID)                          \
    X(Text, std::string, snsUserSrl, Constants::Params::SNS_USER_SRL)                     \
    X(TrueFalse, bool, block, Constants::Params::BLOCK)                                   \
    X(TrueFalse, bool, useYn, Constants::Params::USE_YN)                                  \
    X(Unwritten, bool, deleteVx, "")                                                      \
    X(Unwritten, bool, deleteContact, "")

// The builder's rows: X(writer, value type, setter, member, key); device and locale stand between
// the two lists, always written, and the provider's setter takes the provider by enumeration.
#define TOV_PARAM_BUILDER_HEAD(X)                                                   \
    X(Text, std::string, AppId, appId, Constants::Params::APP_ID)                   \
    X(Text, std::string, AppKey, appKey, Constants::Params::APP_KEY)                \
    X(Text, std::string, AppSecret, appSecret, Constants::Params::APP_SECRET)       \
    X(Text, std::string, AppVersion, appVersion, Constants::Params::APP_VERSION)    \
    X(Text, std::string, Udid, udid, Constants::Params::UDID)                       \
    X(Text, std::string, AccessToken, accessToken, Constants::Params::ACCESS_TOKEN) \
    X(Text, std::string, Email, email, Constants::Params::EMAIL)                    \
    X(Text, std::string, Password, password, Constants::Params::PASSWORD)           \
    X(Text, std::string, OsVersion, osVersion, Constants::Params::OS_VER)

#define TOV_PARAM_BUILDER_TAIL(X)                                                                            \
    X(YesNo, bool, Jailbreak, jailbreak, Constants::Params::JAILBREAK_YN)                                    \
    X(Text, std::string, ExtraInfo, extraInfo, Constants::Params::EXTRA_INFO)                                \
    X(Text, std::string, DeviceToken, deviceToken, Constants::Params::DEVICE_TOKEN)                          \
    X(Text, std::string, InappId, inappId, Constants::Params::INAPP_ID)                                      \
    X(YesNo, bool, CheckFirst, checkFirst, Constants::Params::CHECK_FIRST_YN)                                \
    X(Text, std::string, Receipt, receipt, Constants::Params::RECEIPT)                                       \
    X(Text, std::string, ProductId, productId, Constants::Params::PRODUCT_ID)                                \
    X(Text, std::string, PayId, payId, Constants::Params::PAY_ID)                                            \
    X(Text, std::string, ExternAccessToken, externAccessToken, Constants::Params::EXTERN_ACCESS_TOKEN)       \
    X(Text, std::string, MemberId, memberId, Constants::Params::MEMBER_ID)                                   \
    X(Text, std::string, MemberIds, memberIds, Constants::Params::MEMBERIDS)                                 \
    X(Text, std::string, Member_Ids, member_ids, Constants::Params::MEMBER_IDS)                              \
    X(TrueFalse, bool, Allow, allow, Constants::Params::ALLOW)                                               \
    X(Text, std::string, Message, message, Constants::Params::MESSAGE)                                       \
    X(Text, std::string, Nickname, nickname, Constants::Params::NICKNAME)                                    \
    X(Text, std::string, ProfileImgUrl, profileImgUrl, Constants::Params::PROFILE_IMG_URL)                   \
    X(Text, std::string, PhoneNumber, phoneNumber, Constants::Params::PHONE_NUMBER)                          \
    X(Text, std::string, Code, code, Constants::Params::CODE)                                                \
    X(TrueFalse, bool, Use, use, Constants::Params::USE)                                                     \
    X(OneZero, bool, AppFriendOnly, appFriendOnly, Constants::Params::APP_FRIEND_ONLY)                       \
    X(YesNo, bool, VXFriendOnly, vxFriendOnly, Constants::Params::VX_FRIEND_ONLY)                            \
    X(Number, int64_t, Score, score, Constants::Params::SCORE)                                               \
    X(Unwritten, std::string, ItemTitle, itemTitle, "")                                                      \
    X(Number, int32_t, Start, start, Constants::Params::START)                                               \
    X(Number, int32_t, Size, size, Constants::Params::SIZE)                                                  \
    X(YesNo, bool, NewFriend, newFriend, Constants::Params::NEW_FRIEND)                                      \
    X(ProviderName, std::string, Provider, provider, Constants::Params::PROVIDER)                            \
    X(Text, std::string, ProviderClientId, providerClientId, Constants::Params::PROVIDER_CLIENT_ID)          \
    X(Text, std::string, ProviderUserSrl, providerUserSrl, Constants::Params::PROVIDER_USER_SRL)             \
    X(Text, std::string, ProviderAccessToken, providerAccessToken, Constants::Params::PROVIDER_ACCESS_TOKEN) \
    X(Text, std::string, ProviderRefershToken, providerRefreshToken,                                         \
      Constants::Params::PROVIDER_REFRESH_TOKEN)                                                             \
    X(Text, std::string, Ci, ci, Constants::Params::CI)                                                      \
    X(Text, std::string, CiIssueDate, ciIssueDate, Constants::Params::CI_ISSUE_DATE)                         \
    X(YesNo, bool, Ad, ad, Constants::Params::AD_YN)                                                         \
    X(YesNo, bool, AdNight, adNight, Constants::Params::AD_NIGHT_YN)                                         \
    X(Text, std::string, MemberCi, memberCi, Constants::Params::MEMBER_CI)                                   \
    X(Number, int64_t, ChosenMemberId, chosenMemberId, Constants::Params::CHOSEN_MEMBER_ID)                  \
    X(YesNo, bool, MobSvc, mobSvc, Constants::Params::MOB_SVC_YN)                                            \
    X(YesNo, bool, Privacy, privacy, Constants::Params::PRIVACY_YN)                                          \
    X(Text, std::string, Offline, offline, Constants::Params::OFFLINE)                                       \
    X(YesNo, bool, IsForce, isForce, Constants::Params::IS_FORCE)                                            \
    X(Text, std::string, Gender, gender, Constants::Params::GENDER)                                          \
    X(Number, int64_t, DistrictSrl, districtSrl, Constants::Params::DISTRICT_SRL)                            \
    X(Number, int64_t, CountrySrl, countrySrl, Constants::Params::COUNTRY_SRL)                               \
    X(Number, int32_t, Depth, depth, Constants::Params::DEPTH)

class VXParams {
public:
    VXParams() = default;

    // The map of the set values; absent when two properties write the same key ("code" from both
    // code and appleAuthCode), with the reason in *error.
    std::optional<ParamMap> ToDictionary(std::string* error = nullptr) const;

#define TOV_VX_ACCESSORS(kind, T, name, key) \
    const std::optional<T>& name() const {   \
        return name##_;                      \
    }                                        \
    void name(std::optional<T> v) {          \
        name##_ = std::move(v);              \
    }
    TOV_VX_PARAMS(TOV_VX_ACCESSORS)
#undef TOV_VX_ACCESSORS

private:
#define TOV_VX_MEMBER(kind, T, name, key) std::optional<T> name##_;
    TOV_VX_PARAMS(TOV_VX_MEMBER)
#undef TOV_VX_MEMBER
};

class ParamBuilder {
public:
    explicit ParamBuilder(std::string accessToken) : accessToken_(std::move(accessToken)) {}
    ParamBuilder(std::string appId, std::string appKey, std::string appSecret)
        : appId_(std::move(appId)), appKey_(std::move(appKey)), appSecret_(std::move(appSecret)) {}

    ParamMap Build() const;

#define TOV_PB_SETTER(kind, T, setter, member, key) TOV_PB_SETTER_##kind(T, setter, member)
#define TOV_PB_SETTER_PLAIN(T, setter, member) \
    ParamBuilder& setter(T v) {                \
        member##_ = std::move(v);              \
        return *this;                          \
    }
#define TOV_PB_SETTER_Text TOV_PB_SETTER_PLAIN
#define TOV_PB_SETTER_Number TOV_PB_SETTER_PLAIN
#define TOV_PB_SETTER_YesNo TOV_PB_SETTER_PLAIN
#define TOV_PB_SETTER_TrueFalse TOV_PB_SETTER_PLAIN
#define TOV_PB_SETTER_OneZero TOV_PB_SETTER_PLAIN
#define TOV_PB_SETTER_Unwritten TOV_PB_SETTER_PLAIN
#define TOV_PB_SETTER_ProviderName(T, setter, member)         \
    ParamBuilder& setter(ParamConstants::ServiceProvider v) { \
        member##_ = ParamConstants::Name(v);                  \
        return *this;                                         \
    }
    TOV_PARAM_BUILDER_HEAD(TOV_PB_SETTER)
    TOV_PB_SETTER_PLAIN(ParamConstants::DeviceCd, DeviceCd, deviceCd)
    TOV_PB_SETTER_PLAIN(ParamConstants::Locale, Locale, locale)
    TOV_PARAM_BUILDER_TAIL(TOV_PB_SETTER)

private:
#define TOV_PB_MEMBER(kind, T, setter, member, key) std::optional<T> member##_;
    TOV_PARAM_BUILDER_HEAD(TOV_PB_MEMBER)
    ParamConstants::DeviceCd deviceCd_ = ParamConstants::DeviceCd::IPHONE;
    ParamConstants::Locale locale_ = ParamConstants::Locale::KR;
    TOV_PARAM_BUILDER_TAIL(TOV_PB_MEMBER)
#undef TOV_PB_MEMBER
};
