// Managers: the root of the running application. One object, made from the built-in template
// "Mgr/Managers" by the first scene's SceneLoading, carries the game's managers as components
// and starts them in a fixed order; every other part reaches a manager through Managers::I()
// and one of its accessors (StageMgr, Sound, ...). It also reacts when the application is
// paused, resumed or quits, restarts the manager set when the player returns to the
// start-loading scene, drops every table database on exit, starts the game-server connection
// after login, and draws a development overlay.
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/SingletonMono.h"
#include "enums/EnumDecls.h"
#include "engine/Device.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

class AuthManager;
class ChatManager;
class EventManager;
class NotifyManager;
class PopupManager;
class ReadDataManager;
class SceneFade;
class SDKManager;
class SerializeManager;
namespace SocketIO {
class SocketIOComponent;
}
class SocketManager;
class SoundManager;
class StageManager;
class TimeManager;
class WebApiManager;

class Managers : public SingletonMono<Managers> {
public:
    static constexpr std::string_view TypeName = "Managers";

    // What the root calls in subsystems built later; each is set by its owner at start-up and
    // does nothing while unset.
    struct Hooks {
        // Opens the start-loading screen UILoad (a second open of an open screen does nothing).
        std::function<void()> openStartLoading;
    };
    static Hooks& hooks();

    // One text shown before the text tables load: the key and its text per language.
    struct DirectLocalize {
        std::string key;
        std::vector<std::pair<engine::SystemLanguage, std::string>> texts;
    };

    // ---- Fields ----------------------------------------------------------------------------------
    float _fpsCheckTime = 0.0f;
    int32_t _fpsCheckCount = 0;
    std::string _fpsString = "0";
    std::string _sServerType;
    float fSysMemory = 0.0f;  // whole gigabytes, rounded up
    std::string fSysDevice;
    bool IsQuit = false;
    std::vector<DirectLocalize> firstDirectLocalizeList;
    std::string font;
    int32_t fontSize = 35;
    // The development overlay's rectangles (screen pixels from the top-left).
    static constexpr std::array<engine::Rect, 13> kLabelRects = {
        engine::Rect{10, 110, 300, 60}, engine::Rect{10, 140, 880, 1720}, engine::Rect{10, 170, 880, 100},
        engine::Rect{10, 200, 880, 60}, engine::Rect{10, 230, 1000, 50},  engine::Rect{10, 260, 880, 50},
        engine::Rect{10, 290, 880, 50}, engine::Rect{10, 320, 880, 50},   engine::Rect{10, 410, 880, 50},
        engine::Rect{10, 470, 880, 50}, engine::Rect{10, 530, 880, 50},   engine::Rect{10, 590, 880, 50},
        engine::Rect{10, 660, 880, 50}};
    static constexpr std::array<engine::Rect, 7> kButtonRects = {
        engine::Rect{0, 0, 220, 50},    engine::Rect{270, 0, 220, 50},  engine::Rect{540, 0, 220, 50},
        engine::Rect{0, 60, 220, 50},   engine::Rect{270, 60, 220, 50}, engine::Rect{0, 120, 220, 50},
        engine::Rect{270, 120, 220, 50}};

    // ---- Accessors -------------------------------------------------------------------------------
    ReadDataManager* ReadDataMgr() const;
    StageManager* StageMgr() const;
    WebApiManager* WebMgr() const;
    SocketManager* SocketMgr() const;
    TimeManager* TimeMgr() const;
    PopupManager* PMgr() const;
    EventManager* EventMgr() const;
    // The red-dot manager of the current login (a plain object, made anew at each login).
    NotifyManager* NotifyMgr() const;
    SoundManager* Sound() const;
    SerializeManager* Encrypt() const;
    ChatManager* ChatMgr() const;
    SocketIO::SocketIOComponent* Socket() const;
    void Socket(SocketIO::SocketIOComponent* value);
    ::AuthManager* AuthManager() const;
    SceneFade* SFade() const;
    SDKManager* SDKMgr() const;
    // The current managers' stage, socket and sound managers; null while no managers exist.
    static StageManager* CurrentStage();
    static SocketManager* CurrentSocket();
    static SoundManager* CurrentSound();

    // ---- Operations ------------------------------------------------------------------------------
    // Initialises the managers in their fixed order.
    void Initialize();
    // A fresh red-dot manager in place of the old one; the login reply calls it.
    void InitailizeNotify();
    void AdjustRenderSettting();
    // The key's built-in text in the current language; the key itself (logged) when unknown.
    std::string GetFirstDirectLocalizeList(std::string_view key) const;
    // Adds the socket.io client (once) and lets the socket manager bind every server event.
    void SocketStart();
    void onStart();
    // Deletes the managers that a return to the start-loading scene renews and starts them again.
    void onReStart();
    void Exit();
    // Drops the rows of every table database, in the fixed order of kDataDeleteOrder.
    void DataDelete();
    void HandleConnectS() {}
    void HandleConnectF() {}
    void AddPauseTime(int32_t seconds) { (void)seconds; }

    // The table databases DataDelete empties, in order; a database whose table subsystem is not
    // built yet has no delete step (nullptr) and keeps its place.
    struct DataDeleteStep {
        std::string_view database;
        void (*erase)();
    };
    static const std::vector<DataDeleteStep>& DataDeleteOrder();

    // ---- Engine steps ------------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool isPause) override;
    void OnApplicationQuit() override;
    // The scene's own part of a pause (isPause true: to the background) or a resume: the battle
    // scenes' pause panel or surrender question, the web page popup's view, the real-time PvP
    // battle's state asked for again on return.
    static void ScenePauseSteps(bool isPause, EUtil::SceneType scene);

private:
    // While this root is in service its managers are their classes' Current, which the rooms
    // below the scene flow reach.
    void Install() override;
    void Release() override;
    void TakeReferences(bool atCreation);
    void DeleteRenewedManagers();
    // Hands the rooms below the managers in service (running) or takes them back.
    void PublishCurrents(bool running);
    void DrawOverlay();

    engine::Ref<::ReadDataManager> _readdataManager;
    engine::Ref<::StageManager> stageManager;
    engine::Ref<::WebApiManager> webManager;
    engine::Ref<::SocketManager> _SocketManager;
    engine::Ref<::TimeManager> _TimeManager;
    engine::Ref<::PopupManager> _PManager;
    engine::Ref<::EventManager> _EventManager;
    engine::Ref<::SoundManager> _SoundManager;
    engine::Ref<::SerializeManager> _SerializeManager;
    engine::Ref<::ChatManager> _ChatManager;
    engine::Ref<SocketIO::SocketIOComponent> _socket;
    engine::Ref<::AuthManager> _AuthManager;
    engine::Ref<::SceneFade> _SFade;
    engine::Ref<::SDKManager> sdkMgr;
};
