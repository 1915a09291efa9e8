// Builds the publisher SDK's start-up property JSON by chained calls; optional properties that
// were never set stay out of it. Keys and their order are the SDK's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/VXConstants.h"
#include "platform/VXPlugController.h"

// Each setter overwrites one member and returns the same builder, so the order of calls does not
// matter and the last call for a property wins. Nothing is checked on the way in. Build is const
// and leaves the members as they are, so one builder can be changed and built again. A chain begun
// on a temporary must end in Build or ToJSON within the same expression, because the returned
// reference dies with the temporary.
class PropertyBuilder {
public:
    // Leaves the app id at 0 and the key and secret empty, and Build still writes all three. No
    // setter exists for them, so real values come in through the other constructor.
    PropertyBuilder() = default;
    PropertyBuilder(int32_t appId, std::string appKey, std::string appSecret)
        : appId(appId), appKey(std::move(appKey)), appSecret(std::move(appSecret)) {}

    // Calling a flag setter, even with false, makes the optional hold a value and so puts the key
    // into the output. No setter takes a flag back to unset.
    PropertyBuilder& DisplaySdkVersion(bool v) {
        displaySdkVersion = v;
        return *this;
    }
    PropertyBuilder& RequestTimeout(bool v) {
        requestTimeout = v;
        return *this;
    }
    PropertyBuilder& RequireAgeVerification(bool v) {
        requireAgeVerification = v;
        return *this;
    }
    PropertyBuilder& EnableCameraGalleryProfile(bool v) {
        enableCameraGalleryProfile = v;
        return *this;
    }
    // Written under the key "old_policy", without the "allow" of the method's name.
    PropertyBuilder& AllowOldPolicy(bool v) {
        allowOldPolicy = v;
        return *this;
    }
    PropertyBuilder& ShareUdid(bool v) {
        shareUdid = v;
        return *this;
    }
    PropertyBuilder& IS_DSA(bool v) {
        use_dsa = v;
        return *this;
    }
    PropertyBuilder& USE_Urlsession(bool v) {
        use_urlsession = v;
        return *this;
    }
    PropertyBuilder& OpenInspectionAlert(bool v) {
        openInspectionAlert = v;
        return *this;
    }
    PropertyBuilder& FirebaseAuthUse(bool v) {
        firebaseAuthUse = v;
        return *this;
    }
    PropertyBuilder& UseAnalytics(bool v) {
        useAnalytics = v;
        return *this;
    }
    // The output key is "ios_use_facebook_ad_tracking", and Build writes it whenever the flag is
    // set, whatever the platform.
    PropertyBuilder& UseFacebookADTracking(bool v) {
        useFacebookADTracking = v;
        return *this;
    }
    PropertyBuilder& TargetServer(Constants::TargetServer v) {
        targetServer = v;
        return *this;
    }
    PropertyBuilder& LogLevel(Constants::LogLevel v) {
        logLevel = v;
        return *this;
    }
    PropertyBuilder& UseRetryUnfinishedPurchaseOnLogin(bool v) {
        useRetryUnfinishedPurchaseOnLogin = v;
        return *this;
    }
    // Text setters take their argument by value and move it in, so a temporary costs no copy.
    // Unlike a flag, a text can be withdrawn: passing an empty string makes Build leave the key
    // out again.
    PropertyBuilder& ExtraSessionInfo(std::string v) {
        extraSessionInfo = std::move(v);
        return *this;
    }
    PropertyBuilder& ExternalPlatformSessionId(std::string v) {
        externalPlatformSessionId = std::move(v);
        return *this;
    }
    // Pass NONE to keep "external_platform_code" out of the output; other values are written as
    // their number, for example NAVER as 3.
    PropertyBuilder& ExternalPlatformCode(Constants::PlatformCode v) {
        externalPlatformCode = v;
        return *this;
    }
    PropertyBuilder& ExternalAccessToken(std::string v) {
        externalAccessToken = std::move(v);
        return *this;
    }
    PropertyBuilder& ExternalNickname(std::string v) {
        externalNickname = std::move(v);
        return *this;
    }
    PropertyBuilder& ExternalProfileImgUrl(std::string v) {
        externalProfileImgUrl = std::move(v);
        return *this;
    }
    // Written as a number in every build, for example ONESTORE as 5. The Onestore id and licence
    // key are separate texts and are not tied to this choice.
    PropertyBuilder& AndroidMarket(Constants::Android::Market v) {
        androidMarket = v;
        return *this;
    }
    PropertyBuilder& AndroidOnestoreApplicationId(std::string v) {
        androidOnestoreApplicationId = std::move(v);
        return *this;
    }
    PropertyBuilder& AndroidOnestoreLicenseKey(std::string v) {
        androidOnestoreLicenseKey = std::move(v);
        return *this;
    }
    PropertyBuilder& AndroidScreenOrientation(Constants::Android::ScreenOrientation v) {
        androidScreenOrientation = v;
        return *this;
    }
    // Independent of AndroidScreenOrientation: setting one does not move the other, and both are
    // written even when neither was called.
    PropertyBuilder& AndroidCsboardOrientation(Constants::Android::ScreenOrientation v) {
        androidCsboardOrientation = v;
        return *this;
    }
    PropertyBuilder& AndroidUseImei(bool v) {
        androidUseImei = v;
        return *this;
    }
    PropertyBuilder& iOSPurchaseVersion(Constants::iOS::PurchaseVersion v) {
        iosPurchaseVersion = v;
        return *this;
    }
    PropertyBuilder& iOSScreenOrientation(Constants::iOS::SupportedScreenOrientation v) {
        iosScreenOrientation = v;
        return *this;
    }
    PropertyBuilder& iOSCsboardOrientation(Constants::iOS::SupportedScreenOrientation v) {
        iosCsboardOrientation = v;
        return *this;
    }
    PropertyBuilder& WsaAppVersion(std::string v) {
        wsaAppVersion = std::move(v);
        return *this;
    }
    PropertyBuilder& IOSUseNewPurchase(bool v) {
        iosUseNewPurchase = v;
        return *this;
    }

    // The properties in the SDK's order (the Android client's set).
    JSON::Map Build() const;
    // Builds afresh on each call, so a setter called after an earlier ToJSON shows in the next
    // text.
    std::string ToJSON() const { return JSON::ToJson(Build()); }

private:
    int32_t appId = 0;
    std::string appKey;
    std::string appSecret;
    // Three states matter here: no value, true and false. A plain bool would lose the first, and
    // Build could no longer tell an unset property from one turned off.
    std::optional<bool> displaySdkVersion, requestTimeout, requireAgeVerification, enableCameraGalleryProfile,
        allowOldPolicy, shareUdid, useAnalytics, useFacebookADTracking;
    // Zero names no enumerator, as the enumeration starts at 3. The cast is valid because the
    // underlying type is fixed, and Build writes "target_server":0 until TargetServer is called.
    Constants::TargetServer targetServer = static_cast<Constants::TargetServer>(0);
    // DEBUG is 0 and is written even if LogLevel is never called; choosing ERROR changes the
    // output to 1.
    Constants::LogLevel logLevel = Constants::LogLevel::DEBUG;
    std::optional<bool> useRetryUnfinishedPurchaseOnLogin, iosUseNewPurchase, use_dsa, use_urlsession,
        openInspectionAlert, firebaseAuthUse;
    std::string extraSessionInfo, externalPlatformSessionId;
    // This zero equals KAKAO, not NONE, which is -1.
    Constants::PlatformCode externalPlatformCode = static_cast<Constants::PlatformCode>(0);
    std::string externalAccessToken, externalNickname, externalProfileImgUrl;
    Constants::Android::Market androidMarket = Constants::Android::Market::GOOGLEPLAY;
    std::string androidOnestoreApplicationId, androidOnestoreLicenseKey;
    // Both orientations start at LANDSCAPE, so an untouched builder writes 0 for each of them.
    Constants::Android::ScreenOrientation androidScreenOrientation =
        Constants::Android::ScreenOrientation::LANDSCAPE;
    Constants::Android::ScreenOrientation androidCsboardOrientation =
        Constants::Android::ScreenOrientation::LANDSCAPE;
    std::optional<bool> androidUseImei;
    Constants::iOS::PurchaseVersion iosPurchaseVersion = static_cast<Constants::iOS::PurchaseVersion>(0);
    Constants::iOS::SupportedScreenOrientation iosScreenOrientation =
        static_cast<Constants::iOS::SupportedScreenOrientation>(0);
    Constants::iOS::SupportedScreenOrientation iosCsboardOrientation =
        static_cast<Constants::iOS::SupportedScreenOrientation>(0);
    std::string wsaAppVersion;
};
