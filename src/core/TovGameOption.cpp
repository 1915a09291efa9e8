/*
 * Carries a build's switches from the scene through start-up, reads and writes the player's
 * settings, and runs a few development tools. BuildValues are copied in first, Awake then claims
 * the single instance slot and publishes the log switches, and Start lays stored values and launch
 * parameters over them, so a later step wins over an earlier one. The preference calls are static
 * and keep no copy: they go to the local store through CFunc and work without an instance.
 * Subsystems above this one are reached through the shared hooks, which are tested before each
 * call. DeleteRoom sends its request through a hook or the engine's HTTP client, and either way
 * the reply ends in RecvDeleteRoom.
 */
#include "core/TovGameOption.h"

#include "engine/render/Renderer.h"

#include <charconv>
#include <limits>
#include <optional>
#include <utility>

#include "base/SocketJSONObject.h"
#include "core/HookRegistry.h"
#include "core/LocalSettingKeys.h"
#include "enums/SystemEnums.h"
#include "diagnostics/Debug.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/device/Http.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "core/ServerVersion.h"
#include "core/AndroidPluginJar.h"
#include "core/CFunc_HandOver.h"

namespace {

// The path of the development game-management endpoint's room reset.
constexpr std::string_view kRoomDeletePath = "/private/game/init";

// For log text only: a stored switch must be the lower-case "true", so "True" written to the store
// would read as off.
const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// A 64-bit decimal integer as the invariant culture reads one: surrounding blanks and a
// leading sign allowed, nothing else.
std::optional<int64_t> ParseInt64(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    // The last non-blank always exists here, since a first one was found. " 42 " has first = 1 and
    // last = 2, which leaves the two characters "42".
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // std::from_chars accepts a minus sign but no plus sign, so the plus is dropped by hand.
    if (text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12a" parses as 12 but stops at the "a" and is refused. A
    // number beyond 64 bits sets ec and is refused too, and a lone "+" is empty by now.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // An empty search text matches at every position, so the loop below would never end.
    if (what.empty()) return text;
    size_t at = 0;
    while ((at = text.find(what, at)) != std::string::npos) {
        text.replace(at, what.size(), with);
        // The search goes on after the inserted text, so a replacement that contains the searched
        // text is not replaced again.
        at += with.size();
    }
    return text;
}

// The default goes through the same comparison as a stored text, so it has to be exactly "true" to
// mean on.
bool SwitchOn(std::string_view key, std::string_view defaultText) {
    return CFunc::GetLocalMemoryString(key, defaultText) == "true";
}

void SetSwitch(std::string_view key, bool on) {
    CFunc::SetLocalMemoryString(key, on ? "true" : "false");
}

// Absent, a ticket switch takes the value of "TicketPush", itself on when absent.
bool TicketSwitchOn(std::string_view key) {
    // The general switch's text is passed as the default. With the ticket's own key absent and
    // "TicketPush" stored as "false" the answer is off; a ticket key stored as "true" stays on
    // regardless.
    return SwitchOn(key,
                    CFunc::GetLocalMemoryString(LocalSettingKeys::TicketPush, LocalSettingDefaults::PushOn));
}

// Copies the address, headers and body into the engine's request, because the caller's DevRequest
// is a local that is gone when the reply comes. The reply handler captures nothing for the same
// reason.
void PostWithEngineHttp(const TovGameOption::DevRequest& request) {
    engine::HttpRequest http;
    http.method = engine::HttpRequest::Method::Post;
    http.url = request.url;
    for (const auto& [name, value] : request.headers) http.headers.push_back({name, value});
    http.body = request.body;
    engine::Http::Send(std::move(http), [](const engine::HttpResponse& response) {
        TovGameOption::RecvDeleteRoom({!response.ok(), response.body});
    });
}

}  // namespace

// Null until a component wakes. It is changed only by compare-and-exchange, so a component can
// clear the slot only while it holds it.
std::atomic<TovGameOption*> TovGameOption::s_instance{nullptr};

TovGameOption::Hooks& TovGameOption::hooks() {
    // Built on the first call, so another file's start-up code can set a hook whatever the order
    // of static initialisation.
    static Hooks hooks;
    return hooks;
}

TovGameOption::TovGameOption() : TovGameOption(BuildValues{}) {}

TovGameOption::TovGameOption(const BuildValues& values) {
    // Several switches have no initialiser in the class, so this call gives them their first
    // value. A new switch has to be added to BuildValues and to the copy below.
    ApplyBuildValues(values);
}

TovGameOption::~TovGameOption() {
    // Normally cleared by OnDestroy; a component that never woke must not stay behind either.
    TovGameOption* self = this;
    // After OnDestroy the slot no longer holds this component, so the exchange fails and the
    // switches are not withdrawn a second time.
    if (s_instance.compare_exchange_strong(self, nullptr)) LogSwitches::Withdraw(this);
}

void TovGameOption::ApplyBuildValues(const BuildValues& values) {
    isDebug = values.isDebug;
    debugLog = values.debugLog;
    isRunInBackground = values.isRunInBackground;
    isIpadPro = values.isIpadPro;
    isDevBundle = values.isDevBundle;
    isCustomServerConnect = values.isCustomServerConnect;
    sType = values.sType;
    TestValue = values.TestValue;
    Shellline = values.Shellline;
    isDataSversion = values.isDataSversion;
    HitColorStepTime = values.HitColorStepTime;
    HitColorList = values.HitColorList;
    LeaderID = values.LeaderID;
    TutorialStartIndex = values.TutorialStartIndex;
    PlayBattleCutScene = values.PlayBattleCutScene;
    IsTextKeyMode = values.IsTextKeyMode;
    IsDebugDraw = values.IsDebugDraw;
    // Only turns it on: --debug-draw stays on whatever the build's switch says.
    if (IsDebugDraw) engine::render::Renderer::SetDebugDraw(true);
    endpoints = values.endpoints;
}

// ---- Queries ---------------------------------------------------------------------------------

TovGameOption* TovGameOption::Inst() {
    // Acquire pairs with the exchange in Awake: a thread that sees the pointer also sees what was
    // written to the component before it was registered.
    return s_instance.load(std::memory_order_acquire);
}

bool TovGameOption::isDebugLog() {
    return LogSwitches::DebugLog();
}

// ---- Lifecycle ---------------------------------------------------------------------------------

void TovGameOption::Awake() {
    TovGameOption* current = nullptr;
    // On failure the exchange leaves the registered component in current. If that is another one,
    // this object is a duplicate and is destroyed at once; if it is this one, Awake ran before and
    // nothing is left to do. Return directly after the destruction, as the members may no longer
    // exist.
    if (!s_instance.compare_exchange_strong(current, this, std::memory_order_acq_rel)) {
        if (current != this) DestroyImmediate(gameObject());
        return;
    }
    // Published only once the slot is won, so a duplicate never replaces the first component's log
    // switches.
    LogSwitches::Publish(this);
    DontDestroyOnLoad(gameObject());
}

void TovGameOption::Start() {
    const AndroidPluginJar& activity = AndroidPluginJar::Ins();
    IsWebOpen = activity.IsWebOpen();

    szEmail = CFunc::GetLocalMemoryString(LocalSettingKeys::m_EMailID, {});

    // The stored version counts only when the build asks for it, and an empty one leaves the
    // server version as it was.
    if (isDataSversion) {
        sDataVersion = CFunc::GetLocalMemoryString(LocalSettingKeys::m_sDataVersion, {});
        if (!sDataVersion.empty()) ServerVersionSetting::value = sDataVersion;
    }

    // Comes after the stored values so that the launch parameters win. The user id and both debug
    // flags are replaced whatever they hold, but the server version only by a non-empty text. For
    // example, server type 0, debug 1 and shell 0 give gDq with debugLog on and isDebug off, so
    // ShellCom and DeleteRoom then refuse to run.
    if (IsWebOpen) {
        const int32_t serverType = activity.GetServerType();
        const int32_t debug = activity.GetDebug();
        const int32_t shell = activity.GetShellcommand();
        szEmail = activity.GetUserId();
        sType = serverType != 0 ? EUtil::ServerType::gLive : EUtil::ServerType::gDq;
        const std::string version = activity.GetServerVersion();
        if (!version.empty()) ServerVersionSetting::value = version;
        isDebug = shell == 1;
        debugLog = debug == 1;
        Debug::Log(
            ColorString::GreenString2("IsWebOpen true !!! , metaType : " + std::to_string(serverType) +
                                      " , debugLog : " + BoolText(debugLog) + ", szEmail : " + szEmail +
                                      ", isDebug : " + BoolText(isDebug) + ", sVersion : " + version),
            DLogType::NETWORK);
    }

    // Runs last because the console depends on isDebug, which the launch parameters may just have
    // changed.
    if (hooks().setLoggerServer) hooks().setLoggerServer();
}

void TovGameOption::OnDestroy() {
    TovGameOption* self = this;
    if (s_instance.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel))
        LogSwitches::Withdraw(this);
}

// ---- Preferences ---------------------------------------------------------------------------------

void TovGameOption::SetDayPush(bool on) {
    SetSwitch(LocalSettingKeys::DayPush, on);
}

bool TovGameOption::GetDayPush() {
    return SwitchOn(LocalSettingKeys::DayPush, LocalSettingDefaults::PushOff);
}

void TovGameOption::SetNightPush(bool on) {
    SetSwitch(LocalSettingKeys::NightPush, on);
    // Turning the switch on only stores it; nothing is scheduled here.
    if (!on && hooks().cancelNightLocalPush) hooks().cancelNightLocalPush();
}

bool TovGameOption::GetNightPush() {
    return SwitchOn(LocalSettingKeys::NightPush, LocalSettingDefaults::PushOff);
}

bool TovGameOption::GetDispatchPush() {
    return SwitchOn(LocalSettingKeys::DispatchPush, LocalSettingDefaults::PushOn);
}

bool TovGameOption::GetAutoBattlePush() {
    return SwitchOn(LocalSettingKeys::AutoHuntPush, LocalSettingDefaults::PushOn);
}

bool TovGameOption::GetFriendPush() {
    return SwitchOn(LocalSettingKeys::FriendPush, LocalSettingDefaults::PushOn);
}

bool TovGameOption::GetGuildBattlePush() {
    return SwitchOn(LocalSettingKeys::GuildBattlePush, LocalSettingDefaults::PushOn);
}

bool TovGameOption::GetAdventureTicketPush() {
    return TicketSwitchOn(LocalSettingKeys::AdventureTicketPush);
}

bool TovGameOption::GetColTicketPush() {
    return TicketSwitchOn(LocalSettingKeys::ColTicketPush);
}

bool TovGameOption::GetStoryTicketPush() {
    return TicketSwitchOn(LocalSettingKeys::StoryTicketPush);
}

void TovGameOption::SetBoxPush(int32_t value) {
    CFunc::SetLocalMemoryInt(LocalSettingKeys::BoxPush, value);
}

// An absent key reads as 0, so callers cannot tell "never set" from a stored 0. The other integer
// push settings below behave the same way.
int32_t TovGameOption::GetBoxPush() {
    return CFunc::GetLocalMemoryInt(LocalSettingKeys::BoxPush, 0);
}

void TovGameOption::SetRoulettePush(int32_t value) {
    CFunc::SetLocalMemoryInt(LocalSettingKeys::RoulettePush, value);
}

int32_t TovGameOption::GetRoulettePush() {
    return CFunc::GetLocalMemoryInt(LocalSettingKeys::RoulettePush, 0);
}

void TovGameOption::SetRequestPush(int32_t value) {
    CFunc::SetLocalMemoryInt(LocalSettingKeys::RequestPush, value);
}

int32_t TovGameOption::GetRequestPush() {
    return CFunc::GetLocalMemoryInt(LocalSettingKeys::RequestPush, 0);
}

void TovGameOption::SetReturnEveryDayPush(int32_t value) {
    CFunc::SetLocalMemoryInt(LocalSettingKeys::ReturnEveryDayPush, value);
}

int32_t TovGameOption::GetReturnEveryDayPush() {
    return CFunc::GetLocalMemoryInt(LocalSettingKeys::ReturnEveryDayPush, 0);
}

void TovGameOption::SetReturnSleepPush(int32_t value) {
    CFunc::SetLocalMemoryInt(LocalSettingKeys::ReturnSleepPush, value);
}

int32_t TovGameOption::GetReturnSleepPush() {
    return CFunc::GetLocalMemoryInt(LocalSettingKeys::ReturnSleepPush, 0);
}

void TovGameOption::SetVibration(int32_t value) {
    CFunc::SetLocalMemoryInt(LocalSettingKeys::Vibration, value);
}

int32_t TovGameOption::GetVibration() {
    return CFunc::GetLocalMemoryInt(LocalSettingKeys::Vibration, LocalSettingDefaults::Vibration);
}

void TovGameOption::SetLowQuality(bool on) {
    CFunc::SetLocalMemoryBool(LocalSettingKeys::LowQuality, on, false);
}

bool TovGameOption::GetLowQuality() {
    return CFunc::GetLocalMemoryBool(LocalSettingKeys::LowQuality, LocalSettingDefaults::LowQuality, false);
}

// ---- Development operations ------------------------------------------------------------------------

void TovGameOption::Save(std::string_view email) {
    szEmail = std::string(email);
    CFunc::SetLocalMemoryString(LocalSettingKeys::m_EMailID, email);
}

// The server version in use does not change here: Start applies the stored text on the next run,
// and only with isDataSversion set.
void TovGameOption::SaveDataversion(std::string_view version) {
    sDataVersion = std::string(version);
    CFunc::SetLocalMemoryString(LocalSettingKeys::m_sDataVersion, version);
}

void TovGameOption::DeleteLastLoginType() {
    engine::PlayerPrefs::DeleteKey(LocalSettingKeys::UILoad_LastLoginType);
}

void TovGameOption::DeleteClausePrefs() {
    // With the keys gone, the day and night switches fall back to their PushOff default, as on a
    // first run.
    engine::PlayerPrefs::DeleteKey(LocalSettingKeys::Clause);
    engine::PlayerPrefs::DeleteKey(LocalSettingKeys::DayPush);
    engine::PlayerPrefs::DeleteKey(LocalSettingKeys::NightPush);
}

void TovGameOption::SkillMode(bool on) {
    CFunc::HandOver.skillMode = on;
}

void TovGameOption::ShellCom() {
    // The shell is a development tool: it runs only with debugging on.
    if (!isDebug) {
        Debug::LogError("ShellCom refused: debugging is off");
        return;
    }
    Debug::Log(Shellline, DLogType::Log);
    if (Shellline.find("cut") != std::string::npos) {
        // "cut intro" plays "intro". Without a cut-scene hook such a line does nothing; it is not
        // passed on to the shell.
        if (hooks().playCutScene) hooks().playCutScene(ReplaceAll(Shellline, "cut ", ""));
    } else if (hooks().runShell) {
        hooks().runShell(Shellline);
    }
}

void TovGameOption::TestButton() {
    if (hooks().startTutorial) hooks().startTutorial(TestValue);
}

void TovGameOption::DeleteRoom(std::string_view roomID) {
    // Room deletion is a development tool: it runs only with debugging on.
    if (!isDebug) {
        Debug::LogError("DeleteRoom refused: debugging is off");
        return;
    }
    // Only the development servers offer it: the live family (gReview, gLive) never gets the request.
    if (sType == EUtil::ServerType::gReview || sType == EUtil::ServerType::gLive) {
        Debug::LogError("DeleteRoom refused: not a development server type");
        return;
    }
    if (roomID.empty()) {
        Debug::Log("roomID NULL~!!!!", DLogType::Log);
        return;
    }
    // Only the parsed number reaches the request body, never the caller's text: " +42 " is sent as
    // 42.
    const std::optional<int64_t> roomIndex = ParseInt64(roomID);
    if (!roomIndex) {
        Debug::LogError("DeleteRoom: the room id is not a number: \"" + std::string(roomID) + "\"");
        return;
    }
    // emplace keeps an entry that already exists, so the map is emptied first to make sure this
    // value is the one sent.
    pHeader.clear();
    pHeader.emplace("Content-Type", "application/json");

    DevRequest request;
    request.url = "http://" + endpoints.gameManagementHost + ":" +
                  std::to_string(endpoints.gameManagementPort) + std::string(kRoomDeletePath);
    request.headers = pHeader;
    request.body = "{\"RoomIndex\":" + std::to_string(*roomIndex) + "}";

    // The handler touches no instance state, so a reply that arrives after the option set
    // is gone is still safe.
    if (hooks().post)
        hooks().post(request, &TovGameOption::RecvDeleteRoom);
    else
        PostWithEngineHttp(request);
}

void TovGameOption::RecvDeleteRoom(const DevReply& reply) {
    Debug::Log("RecvDeleteRoom : " + ColorString::GreenString2(reply.text), DLogType::Log);
    // A failed transfer is only logged and its text still goes through the parser; without a
    // usable "res" it ends at the error below.
    if (reply.transferError) Debug::Log("Request Error : " + reply.text, DLogType::Log);

    SocketJSONObject json(reply.text);
    SocketJSONObject::Ptr res = json.GetField("res");
    std::optional<int64_t> code = res && res->IsNumber() ? res->ExactInteger() : std::nullopt;
    // The empty case is tested first, which makes the dereferences after it valid. The code must
    // also fit 32 bits, so 2147483648 is refused like a missing field.
    if (!code || *code < std::numeric_limits<int32_t>::min() || *code > std::numeric_limits<int32_t>::max()) {
        Debug::LogError("RecvDeleteRoom: the reply has no integer \"res\"");
        return;
    }
    // Zero is success and adds no further line.
    if (*code != 0) Debug::Log("Fail Recv RoomDelete~!!!!", DLogType::Log);
}

void TovGameOption::OpenDocumentPage1() {
    if (endpoints.documentPage1.empty()) {
        Debug::LogError("OpenDocumentPage1: no address is set");
        return;
    }
    engine::Device::OpenURL(endpoints.documentPage1);
}

void TovGameOption::OpenDocumentPage2() {
    if (endpoints.documentPage2.empty()) {
        Debug::LogError("OpenDocumentPage2: no address is set");
        return;
    }
    engine::Device::OpenURL(endpoints.documentPage2);
}

void TovGameOption::FontChange() {}

// Names all six members of Hooks; keep the list in step when a hook is added or renamed.
TOV_HOOK_STRUCT("TovGameOption::Hooks", TovGameOption::hooks(),
                setLoggerServer, cancelNightLocalPush, playCutScene, runShell, startTutorial, post);
