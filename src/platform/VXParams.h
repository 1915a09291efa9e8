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
#define TOV_VX_PARAMS(X)                                                 \
    X(Number, int32_t, appId, "app_id")                                  \
    X(Text, std::string, appKey, "app_key")                              \
    X(Text, std::string, appSecret, "app_secret")                        \
    X(Text, std::string, appVersion, "app_ver")                          \
    X(Text, std::string, udid, "udid")                                   \
    X(Text, std::string, accessToken, "access_token")                    \
    X(Text, std::string, checkToken, "check_token")                      \
    X(Text, std::string, osVersion, "os_ver")                            \
    X(Name, ParamConstants::DeviceCd, deviceCd, "device_cd")             \
    X(Unwritten, std::string, releaseymd, "")                            \
    X(Name, ParamConstants::SnsCd, snsCd, "sns_cd")                      \
    X(Name, ParamConstants::Locale, locale, "locale")                    \
    X(YesNo, bool, jailbreak, "jailbreak_yn")                            \
    X(Text, std::string, extraInfo, "extra_info")                        \
    X(Text, std::string, deviceToken, "device_token")                    \
    X(Text, std::string, inappId, "inapp_id")                            \
    X(YesNo, bool, checkFirst, "check_first_yn")                         \
    X(Text, std::string, receipt, "receipt")                             \
    X(Text, std::string, productId, "product_id")                        \
    X(Text, std::string, payId, "pay_id")                                \
    X(Text, std::string, externUserSrl, "extern_user_srl")               \
    X(Text, std::string, memberId, "member_id")                          \
    X(Text, std::string, memberIds, "memberIds")                         \
    X(Text, std::string, member_ids, "member_ids")                       \
    X(Unwritten, bool, allow, "")                                        \
    X(Text, std::string, code, "code")                                   \
    X(TrueFalse, bool, use, "use")                                       \
    X(Number, int64_t, score, "score")                                   \
    X(Unwritten, std::string, itemTitle, "")                             \
    X(Number, int32_t, start, "start")                                   \
    X(Number, int32_t, size, "size")                                     \
    X(Set, std::string, provider, "provider")                            \
    X(Text, std::string, providerClientId, "provider_client_id")         \
    X(Text, std::string, providerUserSrl, "provider_user_srl")           \
    X(Text, std::string, providerAccessToken, "provider_access_token")   \
    X(Text, std::string, providerRefreshToken, "provider_refresh_token") \
    X(Text, std::string, appleAuthCode, "code")                          \
    X(YesNo, bool, ad, "ad_yn")                                          \
    X(YesNo, bool, adNight, "ad_night_yn")                               \
    X(Unwritten, std::string, memberCi, "")                              \
    X(Number, int64_t, chosenMemberId, "chosen_member_id")               \
    X(YesNo, bool, mobSvc, "mob_svc_yn")                                 \
    X(YesNo, bool, privacy, "privacy_yn")                                \
    X(YesNo, bool, isForce, "is_force")                                  \
    X(Number, int64_t, districtSrl, "district_srl")                      \
    X(Number, int64_t, countrySrl, "country_srl")                        \
    X(Number, int32_t, depth, "depth")                                   \
    X(YesNo, bool, agreeMarketing, "agree_marketing_yn")                 \
    X(YesNo, bool, agreeMobileService, "agree_mobile_service_yn")        \
    X(YesNo, bool, agreeKiva, "agree_kiva_yn")                           \
    X(YesNo, bool, agreePrivary, "agree_privacy_yn")                     \
    X(Text, std::string, token, "token")                                 \
    X(Text, std::string, packageList, "package_list")                    \
    X(Text, std::string, option1, "option1")                             \
    X(Text, std::string, option2, "option2")                             \
    X(Text, std::string, option3, "option3")                             \
    X(Text, std::string, option4, "option4")                             \
    X(Text, std::string, option5, "option5")                             \
    X(Text, std::string, captcha, "captcha")                             \
    X(Text, std::string, feeling, "feeling")                             \
    X(Text, std::string, accountSrl, "account_srl")                      \
    X(YesNo, bool, merge, "merge_yn")                                    \
    X(Text, std::string, version, "version")                             \
    X(Name, ParamConstants::PlatformCd, platformCd, "platform_cd")       \
    X(YesNo, bool, adTermsAgree, "ad_terms_agree_yn")                    \
    X(YesNo, bool, adNightAgree, "ad_night_agree_yn")                    \
    X(Text, std::string, storeId, "storeId")                             \
    X(Text, std::string, tid, "tid")                                     \
    X(Text, std::string, userPayload, "userPayload")                     \
    X(Text, std::string, signedData, "signedData")                       \
    X(Text, std::string, data, "data")                                   \
    X(Text, std::string, gameAuth, "gameAuth")                           \
    X(Text, std::string, referrer, "referrer")                           \
    X(Text, std::string, deviceId, "device_id")                          \
    X(TrueFalse, bool, isReview, "is_review")                            \
    X(TrueFalse, bool, rewardOnly, "reward_only")                        \
    X(Text, std::string, rewardId, "reward_id")                          \
    X(Text, std::string, snsUserSrl, "sns_user_srl")                     \
    X(TrueFalse, bool, block, "block")                                   \
    X(TrueFalse, bool, useYn, "use_yn")                                  \
    X(Unwritten, bool, deleteVx, "")                                     \
    X(Unwritten, bool, deleteContact, "")

// The builder's rows: X(writer, value type, setter, member, key); device and locale stand between
// the two lists, always written, and the provider's setter takes the provider by enumeration.
#define TOV_PARAM_BUILDER_HEAD(X)                                  \
    X(Text, std::string, AppId, appId, "app_id")                   \
    X(Text, std::string, AppKey, appKey, "app_key")                \
    X(Text, std::string, AppSecret, appSecret, "app_secret")       \
    X(Text, std::string, AppVersion, appVersion, "app_ver")        \
    X(Text, std::string, Udid, udid, "udid")                       \
    X(Text, std::string, AccessToken, accessToken, "access_token") \
    X(Text, std::string, Email, email, "email")                    \
    X(Text, std::string, Password, password, "passwd")             \
    X(Text, std::string, OsVersion, osVersion, "os_ver")

#define TOV_PARAM_BUILDER_TAIL(X)                                                              \
    X(YesNo, bool, Jailbreak, jailbreak, "jailbreak_yn")                                       \
    X(Text, std::string, ExtraInfo, extraInfo, "extra_info")                                   \
    X(Text, std::string, DeviceToken, deviceToken, "device_token")                             \
    X(Text, std::string, InappId, inappId, "inapp_id")                                         \
    X(YesNo, bool, CheckFirst, checkFirst, "check_first_yn")                                   \
    X(Text, std::string, Receipt, receipt, "receipt")                                          \
    X(Text, std::string, ProductId, productId, "product_id")                                   \
    X(Text, std::string, PayId, payId, "pay_id")                                               \
    X(Text, std::string, ExternAccessToken, externAccessToken, "extern_access_token")          \
    X(Text, std::string, MemberId, memberId, "member_id")                                      \
    X(Text, std::string, MemberIds, memberIds, "memberIds")                                    \
    X(Text, std::string, Member_Ids, member_ids, "member_ids")                                 \
    X(TrueFalse, bool, Allow, allow, "allow")                                                  \
    X(Text, std::string, Message, message, "message")                                          \
    X(Text, std::string, Nickname, nickname, "nickname")                                       \
    X(Text, std::string, ProfileImgUrl, profileImgUrl, "profile_img_url")                      \
    X(Text, std::string, PhoneNumber, phoneNumber, "phone_number")                             \
    X(Text, std::string, Code, code, "code")                                                   \
    X(TrueFalse, bool, Use, use, "use")                                                        \
    X(OneZero, bool, AppFriendOnly, appFriendOnly, "app_friend_only")                          \
    X(YesNo, bool, VXFriendOnly, vxFriendOnly, "vx_friend_only")                               \
    X(Number, int64_t, Score, score, "score")                                                  \
    X(Unwritten, std::string, ItemTitle, itemTitle, "")                                        \
    X(Number, int32_t, Start, start, "start")                                                  \
    X(Number, int32_t, Size, size, "size")                                                     \
    X(YesNo, bool, NewFriend, newFriend, "new_friend")                                         \
    X(ProviderName, std::string, Provider, provider, "provider")                               \
    X(Text, std::string, ProviderClientId, providerClientId, "provider_client_id")             \
    X(Text, std::string, ProviderUserSrl, providerUserSrl, "provider_user_srl")                \
    X(Text, std::string, ProviderAccessToken, providerAccessToken, "provider_access_token")    \
    X(Text, std::string, ProviderRefershToken, providerRefreshToken, "provider_refresh_token") \
    X(Text, std::string, Ci, ci, "ci")                                                         \
    X(Text, std::string, CiIssueDate, ciIssueDate, "ci_issue_date")                            \
    X(YesNo, bool, Ad, ad, "ad_yn")                                                            \
    X(YesNo, bool, AdNight, adNight, "ad_night_yn")                                            \
    X(Text, std::string, MemberCi, memberCi, "member_ci")                                      \
    X(Number, int64_t, ChosenMemberId, chosenMemberId, "chosen_member_id")                     \
    X(YesNo, bool, MobSvc, mobSvc, "mob_svc_yn")                                               \
    X(YesNo, bool, Privacy, privacy, "privacy_yn")                                             \
    X(Text, std::string, Offline, offline, "offline")                                          \
    X(YesNo, bool, IsForce, isForce, "is_force")                                               \
    X(Text, std::string, Gender, gender, "gender")                                             \
    X(Number, int64_t, DistrictSrl, districtSrl, "district_srl")                               \
    X(Number, int64_t, CountrySrl, countrySrl, "country_srl")                                  \
    X(Number, int32_t, Depth, depth, "depth")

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
