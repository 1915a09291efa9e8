/*
 * Loads the SDK settings from a JSON file once per process and keeps them in a single cached
 * object. Instance fills the cache on first use through LoadFrom, or with the development values
 * when loading fails, and later calls return the same object without touching the disk. Loading is
 * lenient per field: a missing or wrongly typed entry keeps its default, while a missing file or a
 * root that is not an object fails the whole load. The two test functions replace or empty the
 * same cache.
 */
#include "platform/VarroplexSettings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "base/SocketJSONObject.h"
#include "diagnostics/Debug.h"
#include "engine/DataPaths.h"
#include "engine/host/JsonText.h"

namespace {

// Empty means not loaded yet, which is what makes Instance read the file.
std::optional<VarroplexSettings>& current() {
    static std::optional<VarroplexSettings> s;
    return s;
}

// Leaves the target untouched when the key is absent, the value is not a string or its escapes
// cannot be decoded, so the caller's default survives.
void ReadText(const SocketJSONObject& o, std::string_view key, std::string& into) {
    auto v = o.GetField(key);
    if (!v || !v->IsString()) return;
    if (auto text = engine::JsonText::Unescape(v->str())) into = *text;
}

void ReadBool(const SocketJSONObject& o, std::string_view key, bool& into) {
    auto v = o.GetField(key);
    if (v && v->IsBool()) into = v->b();
}

// Also serves enum fields: the number is cast without a check against the enumerators, so code
// that switches on such a field must cope with a value that matches no case.
template <class T>
void ReadInt(const SocketJSONObject& o, std::string_view key, T& into) {
    auto v = o.GetField(key);
    if (!v || !v->IsNumber() || !v->ExactInteger()) return;
    into = static_cast<T>(static_cast<int32_t>(*v->ExactInteger()));
}

}  // namespace

VarroplexSettings VarroplexSettings::DevelopmentDefaults() {
    VarroplexSettings s;
    s.varroplex.appId = 1;
    s.varroplex.appKey = "development-app-key";
    s.varroplex.appSecret = "development-app-secret";
    s.fbauth.FirebaseAuthUse = true;
    s.targetServer = Constants::TargetServer::KIVA_QA;
    s.logLevel = Constants::LogLevel::DEBUG;
    s.accountBaseUrlQa = "https://account-qa.invalid/api";
    s.accountBaseUrlLive = "https://account.invalid/api";
    return s;
}

// The extension is appended as plain text, so its constant must bring its own dot. The folder
// constant must stay relative, because an absolute right-hand path would replace the streaming
// assets root.
std::filesystem::path VarroplexSettings::SettingsFile() {
    return engine::DataPaths::streamingAssetsPath() / std::string(settingsPath) /
           (std::string(settingsAssetName) + std::string(settingsAssetExtension));
}

bool VarroplexSettings::LoadFrom(const std::filesystem::path& file, VarroplexSettings& into) {
    std::ifstream in(file, std::ios::binary);
    // A missing file fails without a log line, unlike malformed content below.
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    auto root = SocketJSONObject::Create(std::string_view(buffer.str()));
    if (!root || !root->IsObject()) {
        Debug::LogError(
            "VarroplexSettings: the settings file is not a JSON object; development values serve");
        return false;
    }
    // Filled from default-constructed settings, not the development ones, so a partial file never
    // picks up development credentials.
    VarroplexSettings s;
    if (auto g = root->GetField("varroplex"); g && g->IsObject()) {
        ReadInt(*g, "appId", s.varroplex.appId);
        ReadText(*g, "appKey", s.varroplex.appKey);
        ReadText(*g, "appSecret", s.varroplex.appSecret);
    }
    if (auto g = root->GetField("googleGame"); g && g->IsObject()) {
        ReadBool(*g, "support", s.googleGame.support);
        ReadText(*g, "appId", s.googleGame.appId);
    }
    if (auto g = root->GetField("push"); g && g->IsObject()) ReadText(*g, "gcmSenderId", s.push.gcmSenderId);
    if (auto g = root->GetField("fbauth"); g && g->IsObject())
        ReadBool(*g, "FirebaseAuthUse", s.fbauth.FirebaseAuthUse);
    if (auto g = root->GetField("facebook"); g && g->IsObject()) {
        ReadText(*g, "appId", s.facebook.appId);
        ReadText(*g, "clientToken", s.facebook.clientToken);
    }
    if (auto g = root->GetField("fcmpush"); g && g->IsObject()) {
        ReadText(*g, "firebaseAppId", s.fcmpush.firebaseAppId);
        ReadText(*g, "firebaseSenderId", s.fcmpush.firebaseSenderId);
    }
    if (auto g = root->GetField("android"); g && g->IsObject()) {
        ReadInt(*g, "market", s.android.market);
        ReadInt(*g, "screenOrientation", s.android.screenOrientation);
        ReadInt(*g, "csboardOrientation", s.android.csboardOrientation);
    }
    if (auto g = root->GetField("wsa"); g && g->IsObject()) ReadText(*g, "appVersion", s.wsa.appVersion);
    if (auto g = root->GetField("windows"); g && g->IsObject()) {
        ReadInt(*g, "browserHeight", s.windows.browserHeight);
        ReadInt(*g, "browserWidth", s.windows.browserWidth);
    }
    ReadInt(*root, "targetServer", s.targetServer);
    ReadInt(*root, "logLevel", s.logLevel);
    ReadText(*root, "accountBaseUrlQa", s.accountBaseUrlQa);
    ReadText(*root, "accountBaseUrlLive", s.accountBaseUrlLive);
    // The target is written only here; on either false return it keeps its former content.
    into = std::move(s);
    return true;
}

VarroplexSettings& VarroplexSettings::Instance() {
    auto& s = current();
    if (!s) {
        VarroplexSettings loaded;
        if (LoadFrom(SettingsFile(), loaded))
            s = std::move(loaded);
        else
            s = DevelopmentDefaults();
    }
    return *s;
}

void VarroplexSettings::SetInstanceForTests(const VarroplexSettings& settings) {
    current() = settings;
}

// Destroys the cached object, so references obtained from Instance earlier must not be used
// afterwards. The next Instance call reads the file again.
void VarroplexSettings::ResetForTests() {
    current().reset();
    dirtyCount_ = 0;
}

// Stops at the first failing check, so one call logs at most one error: with id 0 and an empty
// key, only the id is reported.
bool VarroplexSettings::IsValid() {
    if (VarroAppId() < 1) {
        Debug::LogError("You didn't specify a Varroplex App ID.");
        return false;
    }
    if (VarroAppKey().empty()) {
        Debug::LogError("You didn't specify a Varroplex App Key.");
        return false;
    }
    if (VarroAppSecret().empty()) {
        Debug::LogError("You didn't specify a Varroplex App Secret.");
        return false;
    }
    return true;
}

std::string VarroplexSettings::GetBaseUrl() {
    switch (TargetServer()) {
        case Constants::TargetServer::KIVA_QA:
            return Instance().accountBaseUrlQa;
        case Constants::TargetServer::KIVA_LIVE:
            return Instance().accountBaseUrlLive;
    }
    // Reached when the server value matches neither case, for instance an unknown number in the
    // settings file; callers then get an empty URL.
    return {};
}
