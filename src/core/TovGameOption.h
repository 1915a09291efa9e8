// TovGameOption: the development switches of a build (debug log, development console,
// server family, test settings) and the player's notification, vibration and quality
// preferences, which live in the local settings store.
//
// One component on the first scene's object "GameOption", kept for the whole run. The
// scene builder sets its stored switches (BuildValues) before it wakes; on start the
// development launch parameters of the game activity may override some of them.
//
// Threads: everything runs on the main thread except the debug-log query isDebugLog and
// the two flags debugLog and isDebug, which the log facade reads from any thread.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/CFunc.h"
#include "enums/SystemEnums.h"
#include "diagnostics/LogSwitches.h"
#include "engine/Component.h"

class TovGameOption : public engine::MonoBehaviour, public LogSwitches {
public:
    // The development addresses. Deployment values: none is built in.
    struct DevelopmentEndpoints {
        // The development game-management endpoint (room deletion).
        std::string gameManagementHost = "127.0.0.1";
        int32_t gameManagementPort = 10080;
        // The development team's two documentation pages; empty opens nothing.
        std::string documentPage1;
        std::string documentPage2;
    };

    // The switches the build's scene stores on the object, with the values the component
    // starts with.
    struct BuildValues {
        bool isDebug = false;
        bool debugLog = false;
        bool isRunInBackground = true;
        bool isIpadPro = false;
        bool isDevBundle = false;
        bool isCustomServerConnect = false;
        EUtil::ServerType sType = EUtil::ServerType::gDevelop;
        int32_t TestValue = 0;
        std::string Shellline;
        bool isDataSversion = false;
        float HitColorStepTime = 0.05f;
        std::array<ColorRGBA, 5> HitColorList = {
            ColorRGBA{1.0f, 1.0f, 1.0f, 1.0f}, ColorRGBA{1.0f, 0.0f, 0.0f, 1.0f},
            ColorRGBA::FromBytes(115, 0, 35), ColorRGBA::FromBytes(170, 90, 0),
            ColorRGBA::FromBytes(127, 127, 127)};
        int64_t LeaderID = 0;
        int32_t TutorialStartIndex = -1;
        bool PlayBattleCutScene = true;
        bool IsTextKeyMode = false;
        // The development drawing: asset names written on their boxes (as --debug-draw).
        bool IsDebugDraw = false;
        DevelopmentEndpoints endpoints;
    };

    // A development HTTP request and its reply (the room deletion).
    struct DevRequest {
        std::string url;
        std::map<std::string, std::string> headers;
        std::string body;  // UTF-8
    };
    struct DevReply {
        bool transferError = false;
        std::string text;  // the reply body as received
    };

    // What the option set calls in subsystems that come later. Each is empty until its
    // owner sets it at start-up; an empty hook does nothing.
    struct Hooks {
        // StageManager.SetLoggerServer: creates the development console when isDebug is on.
        std::function<void()> setLoggerServer;
        // CFunc.CancelNightLocalPush: cancels the scheduled night alarms.
        std::function<void()> cancelNightLocalPush;
        // Plays the battle cut scene of that name, ending with the plain end-of-conversation action.
        std::function<void(const std::string&)> playCutScene;
        // Runs a line through the console shell.
        std::function<void(const std::string&)> runShell;
        // Starts the tutorial sequence of that id from the user tables.
        std::function<void(int32_t)> startTutorial;
        // Sends a POST and later calls the handler once on the main thread with the reply;
        // empty, the engine's HTTP client sends it.
        std::function<void(const DevRequest&, std::function<void(const DevReply&)>)> post;
    };
    static Hooks& hooks();

    TovGameOption();
    explicit TovGameOption(const BuildValues& values);
    ~TovGameOption() override;

    // The build's stored switches; the scene builder calls it before the component wakes.
    void ApplyBuildValues(const BuildValues& values);

    // ---- Queries ---------------------------------------------------------------------------
    // The instance, or null. Any thread may ask; only the main thread may use the answer
    // beyond the two atomic flags.
    static TovGameOption* Inst();
    // The gate of the logging facade: false while there is no instance, else debugLog.
    static bool isDebugLog();

    // ---- Switches (set from BuildValues, then by the launch parameters at start) -----------
    // isDebug and debugLog are the LogSwitches this component publishes while it is the instance.
    bool isRunInBackground;
    bool isIpadPro;
    bool isDevBundle;
    bool isCustomServerConnect;
    std::string szEmail;  // development user id
    EUtil::ServerType sType;
    int32_t TestValue;
    std::string Shellline;
    bool isDataSversion;
    std::string sDataVersion;
    float HitColorStepTime;  // seconds
    std::array<ColorRGBA, 5> HitColorList;
    int64_t LeaderID;
    int32_t TutorialStartIndex;
    bool PlayBattleCutScene;
    bool IsTextKeyMode;
    bool IsDebugDraw = false;
    bool IsWebOpen = false;                      // opened through a development launch link
    std::map<std::string, std::string> pHeader;  // headers of the room-deletion request
    DevelopmentEndpoints endpoints;

    // ---- Preferences in the local settings store (keys in core/LocalSettingKeys.h) -------------
    // The switches are the texts "true" and "false"; only "true" reads as on.
    static void SetDayPush(bool on);
    static bool GetDayPush();
    // Turning it off also cancels the scheduled night alarms.
    static void SetNightPush(bool on);
    static bool GetNightPush();
    static bool GetDispatchPush();
    static bool GetAutoBattlePush();
    static bool GetFriendPush();
    static bool GetGuildBattlePush();
    // Absent, the ticket switches read "TicketPush" (itself on when absent).
    static bool GetAdventureTicketPush();
    static bool GetColTicketPush();
    static bool GetStoryTicketPush();
    static void SetBoxPush(int32_t value);
    static int32_t GetBoxPush();
    static void SetRoulettePush(int32_t value);
    static int32_t GetRoulettePush();
    static void SetRequestPush(int32_t value);
    static int32_t GetRequestPush();
    static void SetReturnEveryDayPush(int32_t value);
    static int32_t GetReturnEveryDayPush();
    static void SetReturnSleepPush(int32_t value);
    static int32_t GetReturnSleepPush();
    // 0 lets the game vibrate; any other value forbids it.
    static void SetVibration(int32_t value);
    static int32_t GetVibration();
    // True selects 60 frames per second at start-up.
    static void SetLowQuality(bool on);
    static bool GetLowQuality();

    // ---- Development operations ------------------------------------------------------------------
    void Save(std::string_view email);
    void SaveDataversion(std::string_view version);
    void DeleteLastLoginType();
    void DeleteClausePrefs();
    void SkillMode(bool on);
    // Logs Shellline; "cut <name>" plays that cut scene, anything else goes to the console shell.
    void ShellCom();
    // Starts the tutorial whose id is TestValue.
    void TestButton();
    // Asks the development game-management endpoint to delete a room.
    void DeleteRoom(std::string_view roomID);
    // Handles the reply of DeleteRoom's request: logs it and a failure code.
    static void RecvDeleteRoom(const DevReply& reply);
    void OpenDocumentPage1();
    void OpenDocumentPage2();
    void FontChange();

    // ---- Lifecycle -------------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static std::atomic<TovGameOption*> s_instance;
};
