/*
 * Wraps calls into the Android activity: a typical method tests the handle, logs, passes a Java
 * method name and arguments to Call, and converts the answer to a C++ type. The handle is read in
 * Awake and shared by all of them. Control also runs the other way, through methods registered by
 * name: the permission answers pick up the actions RequestPremission stored, and the invitation
 * entries pull values from the activity into CFunc::HandOver. Without an activity, several launch
 * queries read LaunchParameters, while other getters settle for a plain default such as 0.
 */
#include "core/AndroidPluginJar.h"

#include <utility>

#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "core/CFunc_HandOver.h"
#include "enums/SystemEnums.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/LaunchParameters.h"
#include "engine/NamedCalls.h"
#include "engine/host/SdkStandIn.h"

// Registered so that they can be called by name. Renaming one of these methods means changing the
// name its caller sends as well.
TOV_REGISTER_CALL(AndroidPluginJar, OnPermit);
TOV_REGISTER_CALL(AndroidPluginJar, NotPermit);
TOV_REGISTER_CALL(AndroidPluginJar, ResetCallBacks);
TOV_REGISTER_CALL(AndroidPluginJar, FriendRequestId);
TOV_REGISTER_CALL(AndroidPluginJar, FriendRequestType);
TOV_REGISTER_CALL(AndroidPluginJar, SetFriendRequestClear);

namespace {

void Log(std::string_view text) {
    Debug::Log(ColorString::RedString(text), DLogType::System);
}

// The activity the host reports now; a non-object field (or none) means no activity.
engine::JavaObjectPtr CurrentActivity() {
    engine::JavaValue field = engine::HostBridge::GetStaticField(engine::SdkStandIn::kPlayerClassName,
                                                                 engine::SdkStandIn::kActivityField);
    if (auto* object = std::get_if<engine::JavaObjectPtr>(&field)) return *object;
    return {};
}

// A 64-bit answer is returned whole: 5000000000, for example, is above the 32-bit maximum of
// 2147483647 and would not survive an int32_t. Other kinds of value go through JavaAsInt with 0 as
// the fallback.
int64_t AsLong(const engine::JavaValue& value) {
    if (auto* l = std::get_if<int64_t>(&value)) return *l;
    return engine::JavaAsInt(value, 0);
}

}  // namespace

AndroidPluginJar& AndroidPluginJar::Ins() {
    if (AndroidPluginJar* live = ins.get()) return *live;
    // The object must carry exactly this name, because the activity addresses its permission
    // answers to it.
    engine::GameObject* go = engine::GameObject::Create(std::string(kObjectName));
    AndroidPluginJar* jar = go->AddComponent<AndroidPluginJar>();
    ins = jar;
    return *jar;
}

// The only place the handle is set. An activity that appears later is not noticed until a new
// component is made.
void AndroidPluginJar::Awake() {
    curActivity_ = CurrentActivity();
}

// A local static is built on first use and returned by reference, so RequestPremission can assign
// through it and OnPermit can move the action out of it.
std::function<void()>& AndroidPluginJar::permitCallBack() {
    static std::function<void()> action;
    return action;
}

std::function<void()>& AndroidPluginJar::notPermitCallBack() {
    static std::function<void()> action;
    return action;
}

// The activity's static methods are reached through its object too: the host bridge has one
// call path for both.
engine::JavaValue AndroidPluginJar::Call(const char* method, std::vector<engine::JavaValue> args) const {
    // Dereferences the handle without a test, so each caller checks curActivity_ first; a new
    // wrapper has to do the same.
    return curActivity_->Call(method, args);
}

std::string AndroidPluginJar::GetTest(const std::string& name) const {
    // Without an activity the name comes back unchanged instead of an empty string.
    if (!curActivity_) return name;
    return engine::JavaAsString(Call("CallString", {name}));
}

bool AndroidPluginJar::IsLineStatus() const {
    // The && keeps Call from running on a null handle.
    return curActivity_ && engine::JavaAsBool(Call("IsLineStatus"));
}

void AndroidPluginJar::SendLineMsg(const std::string& msg) const {
    if (!curActivity_) {
        Log("SendLineMsg curActivity null");
        return;
    }
    Log("SendLineMsg msg : " + msg);
    Call("SendLineMsg", {msg});
}

// Returns 0 without an activity, which FriendRequestId reads as no inviting member.
int64_t AndroidPluginJar::GetMemberId() const {
    if (!curActivity_) {
        Log("SendLineMsg curActivity null");
        return 0;
    }
    Log("GetMemberId");
    return AsLong(Call("GetMemberId"));
}

int32_t AndroidPluginJar::GetSocialType() const {
    if (!curActivity_) {
        Log("SendLineMsg curActivity null");
        return 0;
    }
    Log("GetSocialType");
    return engine::JavaAsInt(Call("GetSocialType"));
}

void AndroidPluginJar::SetMemberInfoClear() const {
    if (!curActivity_) {
        Log("SetMemberInfoClear curActivity null");
        return;
    }
    Log("SetMemberInfoClear");
    Call("SetMemberInfoClear");
}

void AndroidPluginJar::FriendRequestId() {
    const int64_t id = GetMemberId();
    // Only a positive id is handed over; 0 or a negative answer leaves any earlier AutoAddFriendId
    // in place.
    if (id > 0) CFunc::HandOver.AutoAddFriendId = id;
}

void AndroidPluginJar::FriendRequestType() {
    // Unlike the id, the channel is stored whatever its value, including the 0 that GetSocialType
    // gives without an activity.
    CFunc::HandOver.AutoAddFriendType = static_cast<EUtil::FriendSystem>(GetSocialType());
}

// Clears the activity's copy only; the values already placed in CFunc::HandOver stay.
void AndroidPluginJar::SetFriendRequestClear() {
    SetMemberInfoClear();
}

void AndroidPluginJar::SetBadge() const {
    if (!curActivity_) {
        Log("SetBadge curActivity null");
        return;
    }
    Log("SetBadge");
    // Java method names are case-sensitive, so the small s must stay. The typed int32_t{1} makes
    // the argument a 32-bit integer.
    Call("setBadge", {int32_t{1}});
}

int32_t AndroidPluginJar::GetAndroidSdkVersion() const {
    if (!curActivity_) {
        Log("SendLineMsg curActivity null");
        return 0;
    }
    Log("GetBuildVersion");
    return engine::JavaAsInt(Call("GetBuildVersion"));
}

std::string AndroidPluginJar::GetPermittionStr(EUtil::AndroidPermission permission) {
    // The enumerator's spelling becomes part of the permission name: one called CAMERA would give
    // android.permission.CAMERA. Renaming an enumerator therefore changes what Android is asked
    // for.
    return "android.permission." + base::EnumToString(permission);
}

bool AndroidPluginJar::IsPermitted(EUtil::AndroidPermission permission) const {
    if (!curActivity_) return true;
    Log("IsPermitted");
    return engine::JavaAsBool(Call("hasPermission", {GetPermittionStr(permission)}));
}

void AndroidPluginJar::RequestPremission(EUtil::AndroidPermission permission, std::function<void()> permit,
                                         std::function<void()> notPermit) const {
    // The pair is static, which lets this const method replace it. It is stored before the request
    // goes out, so an answer finds the new actions in place.
    permitCallBack() = std::move(permit);
    notPermitCallBack() = std::move(notPermit);
    // With no activity to ask, neither action is run here and the pair simply stays pending.
    if (!curActivity_) return;
    Log("RequestPremission");
    Call("requestPermission", {GetPermittionStr(permission)});
}

void AndroidPluginJar::OnPermit() {
    // Taken out first: the action may start the next request, whose pair must survive.
    auto action = std::move(permitCallBack());
    // Drops the refusal action too, so one answer uses up the whole pair and a repeated OnPermit
    // finds nothing to run.
    ClearCallBacks();
    if (action) action();
}

// Mirrors OnPermit, and the order matters equally: clearing after the action had run would wipe a
// request made inside it.
void AndroidPluginJar::NotPermit() {
    auto action = std::move(notPermitCallBack());
    ClearCallBacks();
    if (action) action();
}

// Abandons a pending request without running either action.
void AndroidPluginJar::ResetCallBacks() {
    ClearCallBacks();
}

void AndroidPluginJar::ClearCallBacks() {
    permitCallBack() = nullptr;
    notPermitCallBack() = nullptr;
}

std::string AndroidPluginJar::Clipboard(const std::string& s) const {
    if (!curActivity_) {
        Log("SetClipboard curActivity null");
        return {};
    }
    Log("SetClipboard msg : " + s);
    // Returns the activity's own reply to the call, not the text passed in.
    return engine::JavaAsString(Call("SetClipboardMsg", {s}));
}

void AndroidPluginJar::SetVibrate(int64_t milliseconds) const {
    if (!curActivity_) {
        // Off a device the stand-in device records a vibration without a length.
        engine::Device::Vibrate();
        return;
    }
    Call("vibrate", {milliseconds});
}

void AndroidPluginJar::AppRestart() const {
    if (!curActivity_) {
        Log("AppRestart curActivity null");
        return;
    }
    Log("AppRestart");
    Call("Restart");
}

bool AndroidPluginJar::IsWebOpen() const {
    if (curActivity_) return engine::JavaAsBool(Call("IsWebOpen"));
    // Off a device, having launch parameters counts as having been opened through the link.
    return engine::LaunchParameters::Current().present;
}

int32_t AndroidPluginJar::GetServerType() const {
    if (curActivity_) return engine::JavaAsInt(Call("GetServerType"));
    const auto& launch = engine::LaunchParameters::Current();
    // The present test keeps unset launch parameters from being read as real ones; the getters for
    // debug, console, user id and data version follow the same pattern.
    return launch.present ? launch.serverType : 0;
}

int32_t AndroidPluginJar::GetDebug() const {
    if (curActivity_) return engine::JavaAsInt(Call("GetDebug"));
    const auto& launch = engine::LaunchParameters::Current();
    return launch.present ? launch.debugLog : 0;
}

int32_t AndroidPluginJar::GetShellcommand() const {
    if (curActivity_) return engine::JavaAsInt(Call("GetShellcommand"));
    const auto& launch = engine::LaunchParameters::Current();
    return launch.present ? launch.shell : 0;
}

std::string AndroidPluginJar::GetUserId() const {
    if (curActivity_) return engine::JavaAsString(Call("GetUserId"));
    const auto& launch = engine::LaunchParameters::Current();
    return launch.present ? launch.userId : std::string();
}

int32_t AndroidPluginJar::GetCutscene() const {
    // Has no counterpart read from LaunchParameters, so the answer is 0 whenever there is no
    // activity.
    return curActivity_ ? engine::JavaAsInt(Call("GetCutscene")) : 0;
}

std::string AndroidPluginJar::GetServerVersion() const {
    // Logged before the source is chosen, so the entry appears with or without an activity. It
    // calls Debug::Log directly because the Log helper colours its text red.
    Debug::Log(ColorString::GreenString("GetServerVersion !!!!!!"), DLogType::System);
    if (curActivity_) return engine::JavaAsString(Call("GetServerVersion"));
    const auto& launch = engine::LaunchParameters::Current();
    return launch.present ? launch.dataVersion : std::string();
}

int32_t AndroidPluginJar::GetTopLog() const {
    return curActivity_ ? engine::JavaAsInt(Call("GetTopLog")) : 0;
}

// False without an activity, whereas IsPermitted answers true in that case.
bool AndroidPluginJar::IsPermissionCheck() const {
    return curActivity_ && engine::JavaAsBool(Call("IsPermissionCheck"));
}

// The choice rests on what CheckUserLanguage returns, not on deviceLanguage directly. The braces
// fill DialogTexts by position, so each case must list title, message, settings button and cancel
// button in that order.
AndroidPluginJar::DialogTexts AndroidPluginJar::CALLDialogTexts(engine::SystemLanguage deviceLanguage) {
    switch (CFunc::CheckUserLanguage(deviceLanguage)) {
        case engine::SystemLanguage::English:
            return {"앱권환",
                    "해당 앱의 원할한 기능을 이용하시려면 애플리케이션 정보>권한> 에서 해당 권한을 허용해 "
                    "주십시오",
                    "권한설정", "취소"};
        case engine::SystemLanguage::Korean:
            return {"앱권환",
                    "해당 앱의 원할한 기능을 이용하시려면 애플리케이션 정보>권한> 에서 저장소 권한을 허용해 "
                    "주십시오",
                    "권한설정", "취소"};
        case engine::SystemLanguage::Japanese:
            return {
                "アプリ権限",
                "該当アプリの機能を利用するためにはアプリケーション情報＞権限から権限を許容してください。",
                "権限設定", "キャンセル"};
        default:
            // Any other language yields four empty strings.
            return {};
    }
}

void AndroidPluginJar::CALLDialog() const {
    if (!curActivity_) return;
    DialogTexts t = CALLDialogTexts(CFunc::GetSystemLanguage());
    // The four strings are passed by position, so their order has to match the activity's method.
    Call("CALLDialog", {t.title, t.message, t.settingsButton, t.cancelButton});
}

void AndroidPluginJar::OpenYouTobe(const std::string& url) const {
    if (!curActivity_) return;
    Call("OpenYouTobe", {url});
}
