#include "platform/VXParams.h"

namespace {

template <class E, size_t N>
std::string NameOf(E value, const char* const (&names)[N]) {
    const auto index = static_cast<int32_t>(value);
    if (index >= 0 && static_cast<size_t>(index) < N) return names[index];
    return std::to_string(index);
}

// Adds one entry; a key already present fails the whole conversion, as the record's
// dictionary does.
void Put(ParamMap& map, bool& ok, std::string_view key, std::string value) {
    if (!map.Add(std::string(key), std::move(value))) ok = false;
}

}  // namespace

std::string ParamConstants::Name(DeviceCd v) {
    static const char* const names[] = {"IPHONE", "IPAD", "ANDROID", "WEB", "WP", "WINDOWS", "WINPC"};
    return NameOf(v, names);
}

std::string ParamConstants::Name(PlatformCd v) {
    static const char* const names[] = {"IPHONE", "IPAD", "ANDROID", "WEB", "WP", "WINDOWS"};
    return NameOf(v, names);
}

std::string ParamConstants::Name(Locale v) {
    static const char* const names[] = {"KR", "EN", "JP"};
    return NameOf(v, names);
}

std::string ParamConstants::Name(SnsCd v) {
    static const char* const names[] = {"TWT",       "FB",         "GOOGLE",  "WEIBO", "KAIXIN",  "VARRO",
                                        "RENREN",    "CONTACT",    "KAKAO",   "SHARE", "GOLFZON", "DAUM",
                                        "NAVER",     "CASHSLIDE",  "ITEMBAY", "BAND",  "MOBIRIX", "GMARKET",
                                        "BEATMUSIC", "OKCASHBACK", "TMONEY"};
    return NameOf(v, names);
}

std::string ParamConstants::Name(ServiceProvider v) {
    static const char* const names[] = {"facebook",  "google", "naver",     "kakao",
                                        "varroplex", "bbm",    "gamecenter"};
    return NameOf(v, names);
}

std::optional<ParamMap> VXParams::ToDictionary(std::string* error) const {
    ParamMap map;
    bool ok = true;
    if (appId_) Put(map, ok, "app_id", std::to_string(*appId_));
    if (appKey_ && !appKey_->empty()) Put(map, ok, "app_key", *appKey_);
    if (appSecret_ && !appSecret_->empty()) Put(map, ok, "app_secret", *appSecret_);
    if (appVersion_ && !appVersion_->empty()) Put(map, ok, "app_ver", *appVersion_);
    if (udid_ && !udid_->empty()) Put(map, ok, "udid", *udid_);
    if (accessToken_ && !accessToken_->empty()) Put(map, ok, "access_token", *accessToken_);
    if (checkToken_ && !checkToken_->empty()) Put(map, ok, "check_token", *checkToken_);
    if (osVersion_ && !osVersion_->empty()) Put(map, ok, "os_ver", *osVersion_);
    if (deviceCd_) Put(map, ok, "device_cd", ParamConstants::Name(*deviceCd_));
    // releaseymd_: not written
    if (snsCd_) Put(map, ok, "sns_cd", ParamConstants::Name(*snsCd_));
    if (locale_) Put(map, ok, "locale", ParamConstants::Name(*locale_));
    if (jailbreak_) Put(map, ok, "jailbreak_yn", *jailbreak_ ? "Y" : "N");
    if (extraInfo_ && !extraInfo_->empty()) Put(map, ok, "extra_info", *extraInfo_);
    if (deviceToken_ && !deviceToken_->empty()) Put(map, ok, "device_token", *deviceToken_);
    if (inappId_ && !inappId_->empty()) Put(map, ok, "inapp_id", *inappId_);
    if (checkFirst_) Put(map, ok, "check_first_yn", *checkFirst_ ? "Y" : "N");
    if (receipt_ && !receipt_->empty()) Put(map, ok, "receipt", *receipt_);
    if (productId_ && !productId_->empty()) Put(map, ok, "product_id", *productId_);
    if (payId_ && !payId_->empty()) Put(map, ok, "pay_id", *payId_);
    if (externUserSrl_ && !externUserSrl_->empty()) Put(map, ok, "extern_user_srl", *externUserSrl_);
    if (memberId_ && !memberId_->empty()) Put(map, ok, "member_id", *memberId_);
    if (memberIds_ && !memberIds_->empty()) Put(map, ok, "memberIds", *memberIds_);
    if (member_ids_ && !member_ids_->empty()) Put(map, ok, "member_ids", *member_ids_);
    // allow_: not written
    if (code_ && !code_->empty()) Put(map, ok, "code", *code_);
    if (use_) Put(map, ok, "use", *use_ ? "True" : "False");
    if (score_) Put(map, ok, "score", std::to_string(*score_));
    // itemTitle_: not written
    if (start_) Put(map, ok, "start", std::to_string(*start_));
    if (size_) Put(map, ok, "size", std::to_string(*size_));
    if (provider_) Put(map, ok, "provider", *provider_);
    if (providerClientId_ && !providerClientId_->empty())
        Put(map, ok, "provider_client_id", *providerClientId_);
    if (providerUserSrl_ && !providerUserSrl_->empty()) Put(map, ok, "provider_user_srl", *providerUserSrl_);
    if (providerAccessToken_ && !providerAccessToken_->empty())
        Put(map, ok, "provider_access_token", *providerAccessToken_);
    if (providerRefreshToken_ && !providerRefreshToken_->empty())
        Put(map, ok, "provider_refresh_token", *providerRefreshToken_);
    if (appleAuthCode_ && !appleAuthCode_->empty()) Put(map, ok, "code", *appleAuthCode_);
    if (ad_) Put(map, ok, "ad_yn", *ad_ ? "Y" : "N");
    if (adNight_) Put(map, ok, "ad_night_yn", *adNight_ ? "Y" : "N");
    // memberCi_: not written
    if (chosenMemberId_) Put(map, ok, "chosen_member_id", std::to_string(*chosenMemberId_));
    if (mobSvc_) Put(map, ok, "mob_svc_yn", *mobSvc_ ? "Y" : "N");
    if (privacy_) Put(map, ok, "privacy_yn", *privacy_ ? "Y" : "N");
    if (isForce_) Put(map, ok, "is_force", *isForce_ ? "Y" : "N");
    if (districtSrl_) Put(map, ok, "district_srl", std::to_string(*districtSrl_));
    if (countrySrl_) Put(map, ok, "country_srl", std::to_string(*countrySrl_));
    if (depth_) Put(map, ok, "depth", std::to_string(*depth_));
    if (agreeMarketing_) Put(map, ok, "agree_marketing_yn", *agreeMarketing_ ? "Y" : "N");
    if (agreeMobileService_) Put(map, ok, "agree_mobile_service_yn", *agreeMobileService_ ? "Y" : "N");
    if (agreeKiva_) Put(map, ok, "agree_kiva_yn", *agreeKiva_ ? "Y" : "N");
    if (agreePrivary_) Put(map, ok, "agree_privacy_yn", *agreePrivary_ ? "Y" : "N");
    if (token_ && !token_->empty()) Put(map, ok, "token", *token_);
    if (packageList_ && !packageList_->empty()) Put(map, ok, "package_list", *packageList_);
    if (option1_ && !option1_->empty()) Put(map, ok, "option1", *option1_);
    if (option2_ && !option2_->empty()) Put(map, ok, "option2", *option2_);
    if (option3_ && !option3_->empty()) Put(map, ok, "option3", *option3_);
    if (option4_ && !option4_->empty()) Put(map, ok, "option4", *option4_);
    if (option5_ && !option5_->empty()) Put(map, ok, "option5", *option5_);
    if (captcha_ && !captcha_->empty()) Put(map, ok, "captcha", *captcha_);
    if (feeling_ && !feeling_->empty()) Put(map, ok, "feeling", *feeling_);
    if (accountSrl_ && !accountSrl_->empty()) Put(map, ok, "account_srl", *accountSrl_);
    if (merge_) Put(map, ok, "merge_yn", *merge_ ? "Y" : "N");
    if (version_ && !version_->empty()) Put(map, ok, "version", *version_);
    if (platformCd_) Put(map, ok, "platform_cd", ParamConstants::Name(*platformCd_));
    if (adTermsAgree_) Put(map, ok, "ad_terms_agree_yn", *adTermsAgree_ ? "Y" : "N");
    if (adNightAgree_) Put(map, ok, "ad_night_agree_yn", *adNightAgree_ ? "Y" : "N");
    if (storeId_ && !storeId_->empty()) Put(map, ok, "storeId", *storeId_);
    if (tid_ && !tid_->empty()) Put(map, ok, "tid", *tid_);
    if (userPayload_ && !userPayload_->empty()) Put(map, ok, "userPayload", *userPayload_);
    if (signedData_ && !signedData_->empty()) Put(map, ok, "signedData", *signedData_);
    if (data_ && !data_->empty()) Put(map, ok, "data", *data_);
    if (gameAuth_ && !gameAuth_->empty()) Put(map, ok, "gameAuth", *gameAuth_);
    if (referrer_ && !referrer_->empty()) Put(map, ok, "referrer", *referrer_);
    if (deviceId_ && !deviceId_->empty()) Put(map, ok, "device_id", *deviceId_);
    if (isReview_) Put(map, ok, "is_review", *isReview_ ? "True" : "False");
    if (rewardOnly_) Put(map, ok, "reward_only", *rewardOnly_ ? "True" : "False");
    if (rewardId_ && !rewardId_->empty()) Put(map, ok, "reward_id", *rewardId_);
    if (snsUserSrl_ && !snsUserSrl_->empty()) Put(map, ok, "sns_user_srl", *snsUserSrl_);
    if (block_) Put(map, ok, "block", *block_ ? "True" : "False");
    if (useYn_) Put(map, ok, "use_yn", *useYn_ ? "True" : "False");
    // deleteVx_: not written
    // deleteContact_: not written
    if (!ok) {
        if (error) *error = "An item with the same key has already been added. Key: code";
        return std::nullopt;
    }
    return map;
}

ParamMap ParamBuilder::Build() const {
    ParamMap map;
    bool ok = true;  // the builder's keys are distinct
    if (appId_ && !appId_->empty()) Put(map, ok, "app_id", *appId_);
    if (appKey_ && !appKey_->empty()) Put(map, ok, "app_key", *appKey_);
    if (appSecret_ && !appSecret_->empty()) Put(map, ok, "app_secret", *appSecret_);
    if (appVersion_ && !appVersion_->empty()) Put(map, ok, "app_ver", *appVersion_);
    if (udid_ && !udid_->empty()) Put(map, ok, "udid", *udid_);
    if (accessToken_ && !accessToken_->empty()) Put(map, ok, "access_token", *accessToken_);
    if (email_ && !email_->empty()) Put(map, ok, "email", *email_);
    if (password_ && !password_->empty()) Put(map, ok, "passwd", *password_);
    if (osVersion_ && !osVersion_->empty()) Put(map, ok, "os_ver", *osVersion_);
    Put(map, ok, "device_cd", ParamConstants::Name(deviceCd_));
    Put(map, ok, "locale", ParamConstants::Name(locale_));
    if (jailbreak_) Put(map, ok, "jailbreak_yn", *jailbreak_ ? "Y" : "N");
    if (extraInfo_ && !extraInfo_->empty()) Put(map, ok, "extra_info", *extraInfo_);
    if (deviceToken_ && !deviceToken_->empty()) Put(map, ok, "device_token", *deviceToken_);
    if (inappId_ && !inappId_->empty()) Put(map, ok, "inapp_id", *inappId_);
    if (checkFirst_) Put(map, ok, "check_first_yn", *checkFirst_ ? "Y" : "N");
    if (receipt_ && !receipt_->empty()) Put(map, ok, "receipt", *receipt_);
    if (productId_ && !productId_->empty()) Put(map, ok, "product_id", *productId_);
    if (payId_ && !payId_->empty()) Put(map, ok, "pay_id", *payId_);
    if (externAccessToken_ && !externAccessToken_->empty())
        Put(map, ok, "extern_access_token", *externAccessToken_);
    if (memberId_ && !memberId_->empty()) Put(map, ok, "member_id", *memberId_);
    if (memberIds_ && !memberIds_->empty()) Put(map, ok, "memberIds", *memberIds_);
    if (member_ids_ && !member_ids_->empty()) Put(map, ok, "member_ids", *member_ids_);
    if (allow_) Put(map, ok, "allow", *allow_ ? "True" : "False");
    if (message_ && !message_->empty()) Put(map, ok, "message", *message_);
    if (nickname_ && !nickname_->empty()) Put(map, ok, "nickname", *nickname_);
    if (profileImgUrl_ && !profileImgUrl_->empty()) Put(map, ok, "profile_img_url", *profileImgUrl_);
    if (phoneNumber_ && !phoneNumber_->empty()) Put(map, ok, "phone_number", *phoneNumber_);
    if (code_ && !code_->empty()) Put(map, ok, "code", *code_);
    if (use_) Put(map, ok, "use", *use_ ? "True" : "False");
    if (appFriendOnly_) Put(map, ok, "app_friend_only", *appFriendOnly_ ? "1" : "0");
    if (vxFriendOnly_) Put(map, ok, "vx_friend_only", *vxFriendOnly_ ? "Y" : "N");
    if (score_) Put(map, ok, "score", std::to_string(*score_));
    // itemTitle_: not written
    if (start_) Put(map, ok, "start", std::to_string(*start_));
    if (size_) Put(map, ok, "size", std::to_string(*size_));
    if (newFriend_) Put(map, ok, "new_friend", *newFriend_ ? "Y" : "N");
    if (provider_ && !provider_->empty()) Put(map, ok, "provider", *provider_);
    if (providerClientId_ && !providerClientId_->empty())
        Put(map, ok, "provider_client_id", *providerClientId_);
    if (providerUserSrl_ && !providerUserSrl_->empty()) Put(map, ok, "provider_user_srl", *providerUserSrl_);
    if (providerAccessToken_ && !providerAccessToken_->empty())
        Put(map, ok, "provider_access_token", *providerAccessToken_);
    if (providerRefreshToken_ && !providerRefreshToken_->empty())
        Put(map, ok, "provider_refresh_token", *providerRefreshToken_);
    if (ci_ && !ci_->empty()) Put(map, ok, "ci", *ci_);
    if (ciIssueDate_ && !ciIssueDate_->empty()) Put(map, ok, "ci_issue_date", *ciIssueDate_);
    if (ad_) Put(map, ok, "ad_yn", *ad_ ? "Y" : "N");
    if (adNight_) Put(map, ok, "ad_night_yn", *adNight_ ? "Y" : "N");
    if (memberCi_ && !memberCi_->empty()) Put(map, ok, "member_ci", *memberCi_);
    if (chosenMemberId_) Put(map, ok, "chosen_member_id", std::to_string(*chosenMemberId_));
    if (mobSvc_) Put(map, ok, "mob_svc_yn", *mobSvc_ ? "Y" : "N");
    if (privacy_) Put(map, ok, "privacy_yn", *privacy_ ? "Y" : "N");
    if (offline_ && !offline_->empty()) Put(map, ok, "offline", *offline_);
    if (isForce_) Put(map, ok, "is_force", *isForce_ ? "Y" : "N");
    if (gender_ && !gender_->empty()) Put(map, ok, "gender", *gender_);
    if (districtSrl_) Put(map, ok, "district_srl", std::to_string(*districtSrl_));
    if (countrySrl_) Put(map, ok, "country_srl", std::to_string(*countrySrl_));
    if (depth_) Put(map, ok, "depth", std::to_string(*depth_));
    return map;
}
