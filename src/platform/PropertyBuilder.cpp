/*
 * Turns the values gathered by the builder's setters into an ordered list of key and value pairs,
 * which ToJSON then writes as text. Four small lambdas decide what goes in: `always` appends
 * unconditionally, `flag` and `text` drop what is unset or empty, and `num` widens numbers and
 * enumerations. Entries are appended, so the order of the calls is the order of the keys.
 */
#include "platform/PropertyBuilder.h"

JSON::Map PropertyBuilder::Build() const {
    JSON::Map m;
    auto always = [&](const char* key, JSON::Value v) { m.emplace_back(key, std::move(v)); };
    // An explicit false is written; only a flag that was never set is left out.
    // UseAnalytics(false) gives "use_analytics":false, no call gives no key.
    auto flag = [&](const char* key, const std::optional<bool>& v) {
        if (v) m.emplace_back(key, *v);
    };
    // An empty string counts as unset, so a caller cannot send an empty text for these keys.
    auto text = [&](const char* key, const std::string& v) {
        if (!v.empty()) m.emplace_back(key, v);
    };
    // The one cast serves both the int32_t app id and the enum classes, which do not convert to
    // integers by themselves; KIVA_LIVE goes out as 4.
    auto num = [](auto e) { return JSON::Value{static_cast<int64_t>(e)}; };

    always("app_id", num(appId));
    always("app_key", appKey);
    always("app_secret", appSecret);
    flag("display_sdk_version", displaySdkVersion);
    flag("request_timeout", requestTimeout);
    flag("require_age_verification", requireAgeVerification);
    flag("enable_camera_gallery_profile", enableCameraGalleryProfile);
    flag("old_policy", allowOldPolicy);
    flag("share_udid", shareUdid);
    flag("is_dsa", use_dsa);
    flag("use_urlsession", use_urlsession);
    flag("inspection_alert", openInspectionAlert);
    flag("firebase_auth_use", firebaseAuthUse);
    flag("use_analytics", useAnalytics);
    flag("ios_use_facebook_ad_tracking", useFacebookADTracking);
    always("target_server", num(targetServer));
    always("log_level", num(logLevel));
    flag("use_retry_unfinished_purchase_onlogin", useRetryUnfinishedPurchaseOnLogin);
    text("extra_session_info", extraSessionInfo);
    text("external_platform_session_id", externalPlatformSessionId);
    // NONE is -1 and means no key at all. The member starts at 0, which is KAKAO, so a builder
    // left untouched writes 0 here.
    if (externalPlatformCode != Constants::PlatformCode::NONE)
        always("external_platform_code", num(externalPlatformCode));
    text("external_access_token", externalAccessToken);
    text("external_nickname", externalNickname);
    text("external_profile_img_url", externalProfileImgUrl);
    always("android_target_market", num(androidMarket));
    text("android_onestore_application_id", androidOnestoreApplicationId);
    text("android_onestore_license_key", androidOnestoreLicenseKey);
    always("android_screen_orientation", num(androidScreenOrientation));
    always("android_csboard_orientation", num(androidCsboardOrientation));
    flag("use_imei", androidUseImei);
    return m;
}
