// The publisher SDK's settings: the game's application id, key and secret at the publisher,
// the target server, the log level, the Android market and orientations and the ids of the
// companion services. They are deployment values: a build reads them from its settings file
// (VarroplexSDK/Resources/VarroplexSettings.asset under the read-only content folder, a JSON
// object of the groups below); without the file the development values serve, which name no
// real application. The key and the secret never reach a log.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/VXConstants.h"

class VarroplexSettings {
public:
    static constexpr std::string_view settingsAssetName = "VarroplexSettings";
    static constexpr std::string_view settingsPath = "VarroplexSDK/Resources";
    static constexpr std::string_view settingsAssetExtension = ".asset";

    struct Varroplex {
        int32_t appId = 0;
        std::string appKey;
        std::string appSecret;
    };
    struct GoogleGame {
        bool support = false;
        std::string appId;
    };
    struct Push {
        std::string gcmSenderId;
    };
    struct FirebaseAuth {
        bool FirebaseAuthUse = false;
    };
    struct Facebook {
        std::string appId;
        std::string clientToken;
    };
    struct FCMPush {
        std::string firebaseAppId;
        std::string firebaseSenderId;
    };
    struct Android {
        Constants::Android::Market market = Constants::Android::Market::GOOGLEPLAY;
        Constants::Android::ScreenOrientation screenOrientation =
            Constants::Android::ScreenOrientation::LANDSCAPE;
        Constants::Android::ScreenOrientation csboardOrientation =
            Constants::Android::ScreenOrientation::LANDSCAPE;
    };
    struct iOS {
        Constants::iOS::SupportedScreenOrientation screenOrientation =
            Constants::iOS::SupportedScreenOrientation::ALL;
        Constants::iOS::SupportedScreenOrientation csboardOrientation =
            Constants::iOS::SupportedScreenOrientation::ALL;
        Constants::iOS::PurchaseVersion purchaseVersion = Constants::iOS::PurchaseVersion::V3;
        bool Analytics = true;
        std::string Description = "input IDFA Get Description";
    };
    struct WSA {
        std::string appVersion;
    };
    struct Windows {
        int32_t browserHeight = 640;
        int32_t browserWidth = 480;
    };

    Varroplex varroplex;
    GoogleGame googleGame;
    Push push;
    FirebaseAuth fbauth;
    Facebook facebook;
    FCMPush fcmpush;
    Android android;
    iOS ios;
    WSA wsa;
    Windows windows;
    Constants::TargetServer targetServer = Constants::TargetServer::KIVA_QA;
    Constants::LogLevel logLevel = Constants::LogLevel::DEBUG;
    // The publisher account service's base addresses, ending in "/api" (deployment values).
    std::string accountBaseUrlQa;
    std::string accountBaseUrlLive;

    // The settings of the run: read from the settings file on first use, else the development values.
    static VarroplexSettings& Instance();
    // The development values: a placeholder application on the QA server, federated logins on.
    static VarroplexSettings DevelopmentDefaults();
    // Reads a settings file; false (with an error line that names no value) when it cannot be read.
    static bool LoadFrom(const std::filesystem::path& file, VarroplexSettings& into);
    static std::filesystem::path SettingsFile();
    // Replaces the settings of the run. Tests only.
    static void SetInstanceForTests(const VarroplexSettings& settings);
    static void ResetForTests();

    // ---- group accessors ---------------------------------------------------------------------
    static Varroplex& VarroplexProperty() { return Instance().varroplex; }
    static Push& PushProperty() { return Instance().push; }
    static Android& AndroidProperty() { return Instance().android; }
    static iOS& iOSProperty() { return Instance().ios; }
    static WSA& WSAProperty() { return Instance().wsa; }
    static Windows& WindowsProperty() { return Instance().windows; }
    static Facebook& FacebookProperty() { return Instance().facebook; }

    // ---- value accessors (written through updateProperty) -------------------------------------
    static Constants::TargetServer TargetServer() { return Instance().targetServer; }
    static void TargetServer(Constants::TargetServer v) { updateProperty(Instance().targetServer, v); }
    static Constants::LogLevel LogLevel() { return Instance().logLevel; }
    static void LogLevel(Constants::LogLevel v) { updateProperty(Instance().logLevel, v); }
    static int32_t VarroAppId() { return Instance().varroplex.appId; }
    static void VarroAppId(int32_t v) { updateProperty(Instance().varroplex.appId, v); }
    static const std::string& VarroAppKey() { return Instance().varroplex.appKey; }
    static void VarroAppKey(const std::string& v) { updateProperty(Instance().varroplex.appKey, v); }
    static const std::string& VarroAppSecret() { return Instance().varroplex.appSecret; }
    static void VarroAppSecret(const std::string& v) { updateProperty(Instance().varroplex.appSecret, v); }
    static bool SupportGoogleGame() { return Instance().googleGame.support; }
    static void SupportGoogleGame(bool v) { updateProperty(Instance().googleGame.support, v); }
    static const std::string& GoogleGameAppId() { return Instance().googleGame.appId; }
    static void GoogleGameAppId(const std::string& v) { updateProperty(Instance().googleGame.appId, v); }
    static const std::string& GcmSenderId() { return Instance().push.gcmSenderId; }
    static void GcmSenderId(const std::string& v) { updateProperty(Instance().push.gcmSenderId, v); }
    static bool FirebaseAuthUse() { return Instance().fbauth.FirebaseAuthUse; }
    static void FirebaseAuthUse(bool v) { updateProperty(Instance().fbauth.FirebaseAuthUse, v); }
    static const std::string& FacebookAppId() { return Instance().facebook.appId; }
    static void FacebookAppId(const std::string& v) { updateProperty(Instance().facebook.appId, v); }
    static const std::string& FacebookClientToken() { return Instance().facebook.clientToken; }
    static void FacebookClientToken(const std::string& v) {
        updateProperty(Instance().facebook.clientToken, v);
    }
    static const std::string& FirebaseAppId() { return Instance().fcmpush.firebaseAppId; }
    static void FirebaseAppId(const std::string& v) { updateProperty(Instance().fcmpush.firebaseAppId, v); }
    static const std::string& FirebaseSenderId() { return Instance().fcmpush.firebaseSenderId; }
    static void FirebaseSenderId(const std::string& v) {
        updateProperty(Instance().fcmpush.firebaseSenderId, v);
    }
    static Constants::Android::Market AndroidMarket() { return Instance().android.market; }
    static void AndroidMarket(Constants::Android::Market v) { updateProperty(Instance().android.market, v); }
    static Constants::Android::ScreenOrientation AndroidScreenOrientation() {
        return Instance().android.screenOrientation;
    }
    static void AndroidScreenOrientation(Constants::Android::ScreenOrientation v) {
        updateProperty(Instance().android.screenOrientation, v);
    }
    static Constants::Android::ScreenOrientation AndroidCSBoardOrientation() {
        return Instance().android.csboardOrientation;
    }
    static void AndroidCSBoardOrientation(Constants::Android::ScreenOrientation v) {
        updateProperty(Instance().android.csboardOrientation, v);
    }
    static Constants::iOS::SupportedScreenOrientation iOSScreenOrientation() {
        return Instance().ios.screenOrientation;
    }
    static void iOSScreenOrientation(Constants::iOS::SupportedScreenOrientation v) {
        updateProperty(Instance().ios.screenOrientation, v);
    }
    static Constants::iOS::SupportedScreenOrientation iOSCSBoardOrientation() {
        return Instance().ios.csboardOrientation;
    }
    static void iOSCSBoardOrientation(Constants::iOS::SupportedScreenOrientation v) {
        updateProperty(Instance().ios.csboardOrientation, v);
    }
    static Constants::iOS::PurchaseVersion iOSPurchaseVersion() { return Instance().ios.purchaseVersion; }
    static void iOSPurchaseVersion(Constants::iOS::PurchaseVersion v) {
        updateProperty(Instance().ios.purchaseVersion, v);
    }
    static bool iOSAnalytics() { return Instance().ios.Analytics; }
    static void iOSAnalytics(bool v) { updateProperty(Instance().ios.Analytics, v); }
    static const std::string& iOSAnalyticsDescription() { return Instance().ios.Description; }
    static void iOSAnalyticsDescription(const std::string& v) {
        updateProperty(Instance().ios.Description, v);
    }
    static const std::string& WsaAppVersion() { return Instance().wsa.appVersion; }
    static void WsaAppVersion(const std::string& v) { updateProperty(Instance().wsa.appVersion, v); }
    static int32_t WindowsBrowserHeight() { return Instance().windows.browserHeight; }
    static void WindowsBrowserHeight(int32_t v) { updateProperty(Instance().windows.browserHeight, v); }
    static int32_t WindowsBrowserWidth() { return Instance().windows.browserWidth; }
    static void WindowsBrowserWidth(int32_t v) { updateProperty(Instance().windows.browserWidth, v); }

    // False, with an error line, when the id is below 1 or the key or the secret is empty.
    static bool IsValid();
    // The account service's base address for the target server; empty for any other server.
    static std::string GetBaseUrl();

    // Editing hooks of the settings asset; nothing to do in the running game.
    static void SettingsChanged() {}
    static void DirtyEditor() { ++dirtyCount_; }
    // How often a value actually changed. Tests only.
    static int32_t dirtyCount() { return dirtyCount_; }

private:
    template <class T>
    static void updateProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        DirtyEditor();
    }

    static inline int32_t dirtyCount_ = 0;
};
