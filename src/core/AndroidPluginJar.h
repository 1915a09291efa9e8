// The game activity's own methods, called through the host's Java bridge: permissions, the
// clipboard, vibration, restart, the launcher badge, a video link and the development launch
// parameters. The activity handle is the host player's "currentActivity" when it holds an
// object. Without an activity (a desktop or test host) nothing is called and each operation
// answers its neutral value; the development launch parameters then come from the command line
// (engine::LaunchParameters), and permissions count as granted.
//
// A component on the scene object "AndroidPluginJar", made on first use and again after the
// previous one went away with its scene (it is not kept across scene changes). The activity
// answers a permission request by a message to that object naming OnPermit or NotPermit; the
// pending pair of actions is static, so it survives a scene change until an answer or
// ResetCallBacks clears it.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "enums/SystemEnums.h"
#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/Ref.h"
#include "engine/host/HostBridge.h"

// Build constants.
struct CurrentBundleVersion {
    static constexpr const char* version = "2.4.1";
};
struct PhoneVersion {
    static constexpr const char* version = "2.0";
    static constexpr bool IsOneStore = false;
};

class AndroidPluginJar : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kObjectName = "AndroidPluginJar";

    // The instance, made with its scene object when there is none; the activity handle is the one
    // the host reported when the instance was made.
    static AndroidPluginJar& Ins();

    void Awake() override;

    std::string GetTest(const std::string& name) const;
    bool IsLineStatus() const;
    void SendLineMsg(const std::string& msg) const;
    int64_t GetMemberId() const;
    int32_t GetSocialType() const;
    void SetMemberInfoClear() const;
    void SetBadge() const;
    int32_t GetAndroidSdkVersion() const;

    // "android.permission." followed by the member's name.
    static std::string GetPermittionStr(EUtil::AndroidPermission permission);
    bool IsPermitted(EUtil::AndroidPermission permission) const;
    // Stores the pair before asking (also without an activity), so the latest request's pair
    // answers; a second request before the answer replaces the first pair.
    void RequestPremission(EUtil::AndroidPermission permission, std::function<void()> permit,
                           std::function<void()> notPermit) const;
    // The activity's answers (called by name): run the matching action of the pending pair, then
    // clear both.
    void OnPermit();
    void NotPermit();
    void ResetCallBacks();

    std::string Clipboard(const std::string& s) const;
    void SetVibrate(int64_t milliseconds) const;
    void AppRestart() const;

    // Whether the game was opened through a development launch link; the launch parameters
    // below are meaningful exactly when it was.
    bool IsWebOpen() const;
    // The launch link's server family: 0 the QA family, any other value the live family.
    int32_t GetServerType() const;
    // 1 asks for the debug log.
    int32_t GetDebug() const;
    // 1 asks for the development console.
    int32_t GetShellcommand() const;
    // The development user id of the launch link.
    std::string GetUserId() const;
    int32_t GetCutscene() const;
    // The data version the launch link asks for (logged, type System).
    std::string GetServerVersion() const;
    int32_t GetTopLog() const;
    bool IsPermissionCheck() const;

    // The settings dialog for a refused permission, in the device's language.
    struct DialogTexts {
        std::string title, message, settingsButton, cancelButton;
    };
    static DialogTexts CALLDialogTexts(engine::SystemLanguage deviceLanguage);
    void CALLDialog() const;
    void OpenYouTobe(const std::string& url) const;
    void SendTwitter() const {}

    // The activity's entry points for a launch through a friend invitation (called by name):
    // keep the inviting member (when there is one) and the channel for the lobby, and clear the
    // activity's copy.
    void FriendRequestId();
    void FriendRequestType();
    void SetFriendRequestClear();

    // The activity handle; null without an activity.
    const engine::JavaObjectPtr& curActivity() const { return curActivity_; }

private:
    engine::JavaValue Call(const char* method, std::vector<engine::JavaValue> args = {}) const;

    static void ClearCallBacks();

    static inline engine::Ref<AndroidPluginJar> ins;
    engine::JavaObjectPtr curActivity_;
    static std::function<void()>& permitCallBack();
    static std::function<void()>& notPermitCallBack();
};
