// CFunc: the game's static helper class and the holder of its process-wide state.
//
// Every member is static. The fields are read and written directly by every subsystem,
// on the main thread only, with no notification on change. The helper operations are
// grouped in sections below, each defined in its own source file (CFunc_<Section>.cpp);
// a new group of helpers adds a section here and a source file beside the others.
//
// Fields take their initial values once per process (CFunc_State.cpp). No static
// initialiser of another file may read them: game code runs from main.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EUtil.h"
#include "engine/Device.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// Classes of later subsystems that the global state keeps handles to.
class TovGameOption;
class LobbyManager;
class UIPVPMathing;
class FreeBattleManager;
class UI_FreeBattle;
class ScrollRotationOnClick;

namespace qoDB {
class KivaAccessLoginInfo;
class BeforeLoginInfo;
class WorldInfoUserData;
class UserArenaConfirm;
}  // namespace qoDB

// The battle mode; its members are in battle/rules/BattleEnums.h. The global state only
// keeps a value of it, 0 being `None`.
enum class GameMode : int32_t;

// A colour as four floats in 0..1. The engine has no colour type yet; this becomes an
// alias of the engine's when the widget toolkit brings one.
struct ColorRGBA {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // From 8-bit channels, alpha 1, as the palettes are written.
    static constexpr ColorRGBA FromBytes(int red, int green, int blue) {
        return {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
                static_cast<float>(blue) / 255.0f, 1.0f};
    }
    friend constexpr bool operator==(const ColorRGBA&, const ColorRGBA&) = default;
};

class CFunc {
public:
    CFunc() = delete;

    // =====================================================================================
    // Global state (CFunc_State.cpp)
    // =====================================================================================

    // ---- 1. Scene anchors ---------------------------------------------------------------
    // Nodes and components of the current scene that any screen can reach. Each reads as
    // null once its object is destroyed; the lazy getters then search again.
    static engine::Ref<engine::GameObject> tUI;      // the UI root's node
    static engine::Ref<engine::GameObject> UIChild;  // the UI root's "UIChild": popups live under it
    static engine::Ref<engine::GameObject> UIHUD;    // the HUD of the scene (the lobby HUD in the lobby)
    static engine::Ref<engine::GameObject> UIHUDLobby;
    static engine::Ref<engine::GameObject> UIHUDBattle;
    static engine::Ref<engine::GameObject> UIHUDBattleTextList;
    static engine::Ref<engine::GameObject> UIHUDBattleFirstLabel;
    static engine::Ref<engine::GameObject> tUIBattle;
    static engine::Ref<engine::GameObject> LobbyMain;
    static engine::Ref<engine::GameObject> LobbyMainCh;
    static engine::Ref<engine::GameObject> BattleBG;
    static engine::Ref<engine::GameObject> BGAttachPoint;
    static engine::Ref<engine::GameObject> UIBoxDirection;
    static engine::Ref<engine::GameObject> UITutorialTR;
    static engine::Ref<engine::GameObject> LobbyChar;
    static engine::Ref<engine::GameObject> LobbyPVP;
    static engine::Ref<LobbyManager> LobbyMgr;
    static engine::Ref<UIPVPMathing> LobbyPVPMathing;
    static engine::Ref<engine::GameObject> CameraNode;
    static engine::Ref<engine::GameObject> LeaderSkillPoint_Mine;
    static engine::Ref<engine::GameObject> LeaderSkillPoint_Enermy;
    static engine::Ref<engine::GameObject> FxPoint_Center;
    static engine::Ref<engine::GameObject> CamMain;
    static engine::Ref<engine::GameObject> CamChar;
    static engine::Ref<engine::GameObject> CamUI;
    static engine::Ref<engine::GameObject> CamMainShake;
    static engine::Ref<engine::Component> cCan;  // the scene's canvas component
    static engine::Ref<engine::GameObject> g3DMap;
    static engine::Ref<engine::GameObject> Bg_Effect;
    static engine::Ref<engine::GameObject> objEffect;
    static engine::Ref<engine::GameObject> BgmObj;        // the scene object "BGM_Obj"
    static engine::Ref<engine::GameObject> LoggerServer;  // the development console's object
    static engine::Ref<TovGameOption> fOpt;
    static engine::Ref<FreeBattleManager> fMgr;
    static engine::Ref<UI_FreeBattle> uFreeBattle;
    static engine::Ref<ScrollRotationOnClick> Click;  // touch handler of the lobby's main character
    static engine::Ref<engine::Object> matCh_S;       // unit materials of the battle client
    static engine::Ref<engine::Object> matCh_S_Gray;
    static engine::Ref<engine::Component> tweenAlpha;  // the fade tween of the lobby zoom

    // ---- 2. Connection and scene-change flags ---------------------------------------------
    static bool isConnecting;         // the game-server socket is connected
    static bool isReConnecting;       // a reconnection is running
    static bool IsReconnectLogin;     // the socket object was destroyed: no reconnection
    static bool isStartLoadingReset;  // the start-loading scene set-up runs its reset
    static bool IsFadeInFinished;     // the UI root's fade-in set-up ran in this scene
    static bool IsUINotTouch;         // the lobby camera animates: the back key is ignored
    static bool IsLobbyBattlePause;   // the lobby's background skirmish is paused

    // ---- 3. Login and world selection ---------------------------------------------------------
    // The last account-service login answer. Holds an access token: never logged.
    static std::shared_ptr<qoDB::KivaAccessLoginInfo> AccessLoginInfo;
    static std::shared_ptr<qoDB::BeforeLoginInfo> BeforeLoginInfo_;   // the login request in progress
    static std::shared_ptr<qoDB::BeforeLoginInfo> BeforeLoginInfo__;  // the previous one
    static EUtil::LoginType TargetLoginType;  // the account type chosen in an account popup
    static std::string Msg;                   // the last logout, leave or member-out answer's message
    static std::vector<std::shared_ptr<qoDB::WorldInfoUserData>> WorldInfoUsers;
    static std::shared_ptr<qoDB::WorldInfoUserData> SelectServer;
    static int32_t Maintenance_Status;  // 1: the servers are open
    static std::string CookieString;
    static std::string szEventTime;
    // Arena season results waiting to be shown, in order; the game's null list is the empty one.
    static std::vector<std::shared_ptr<qoDB::UserArenaConfirm>> ArenaSeasonPopupList;
    static EUtil::ArenaSesaonUIType ArenaSeasonUIType;

    // ---- 4. Mirrors of local settings (loaded by their getters below) -------------------------
    static std::string SelectVoice;                // the voice pack's asset category, or "none"
    static engine::SystemLanguage Selectlanguage;  // the user's language
    static bool IsCutSceneAuto;
    static bool IsBModeTuto;

    // ---- 5. Hand-over and screen-state flags ----------------------------------------------------
    static bool IsSlotPlay;                     // a slot machine's reel runs: the back key does nothing
    static bool IsFormationChange;              // the lobby character panel rebuilds itself
    static bool IsLobbyCharOpen;                // the lobby's character list is shown
    static bool IsCameraAni;                    // the lobby camera animates
    static bool SkillAnimation;                 // the next card skill first plays the skill video
    static bool IsBattleVideoPlay;              // that video plays
    static std::vector<int32_t> checkAddskill;  // skill ids already described in one description
    static float ParticleSpeed;                 // simulation speed of the particle systems of played effects
    static int64_t VibrateTime;                 // vibration length in milliseconds

    // ---- 6. Values no operation changes, and flags only the resets write ---------------------
    static constexpr std::string_view StartLoadingSceneName = "StartLoading";
    static constexpr std::string_view StartSceneName = "Title";
    static constexpr std::string_view LobbySceneName = "Lobby";
    static constexpr std::string_view InGameStoryName = "CutScene_2";
    static constexpr std::string_view InGameMapName_A = "Battle_Amode";
    static constexpr std::string_view InGameMapName_Raid = "Raid";
    static constexpr int32_t nChatLimit = 100;  // the most messages the chat screen keeps
    static constexpr float LowMemory = 6.0f;    // gigabytes under which a device is low on memory
    static constexpr float CenterOnClickItemCheckValue = 0.0f;
    static constexpr engine::WaitForSeconds CutSceneLoad{0.2};  // the scene change's reusable wait
    static constexpr float sqrt_3 = 1.7320508f;
    static constexpr float ChangeRate = 1.5f;
    // Every level from 2 to 20, then 25, 30, 35, 40, 50, 60.
    static constexpr std::array<int32_t, 25> placementLevel = {
        2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 25, 30, 35, 40, 50, 60};
    static constexpr engine::Vector3 MainCameraPos1{0.0f, 0.08f, -2.724f};
    static constexpr engine::Vector3 MainCameraPos2{0.1f, 0.6f, 18.0f};
    static constexpr engine::Vector3 CharInitPos{0.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 CharZoomInitPos{0.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 CharInitScale{1.0f, 1.0f, 1.0f};
    static constexpr engine::Vector3 CharZoomInitScale{1.0f, 1.0f, 1.0f};
    static constexpr engine::Vector3 vResizeOne{0.7f, 0.7f, 0.7f};
    static constexpr engine::Vector3 vResizeTwo{0.5f, 0.5f, 0.5f};
    static constexpr ColorRGBA CutSceneLabelDefault = ColorRGBA::FromBytes(77, 52, 22);
    static constexpr ColorRGBA TutorialCutSceneLabelDefault = ColorRGBA::FromBytes(79, 48, 26);
    static constexpr ColorRGBA CommonPopupLabelDefault = ColorRGBA::FromBytes(46, 40, 37);
    static constexpr ColorRGBA cDefault = ColorRGBA::FromBytes(255, 255, 255);

    static bool IsBoxOpenEnable;
    static bool isArenaReJoin;
    static bool skillMode;
    static bool IsGetUnitNew;
    static bool IsGetSkillNew;
    // Non-empty means an upgrade presentation is still due.
    static std::vector<int32_t> UnitNewIds;
    static std::vector<int32_t> SkillNewIds;
    static int32_t SubStoryGameUnitID;
    static int32_t SubStoryGameCostumeID;
    static bool SubStoryNewGame;
    static bool SubStoryLobbyAlarm;
    static bool IsStoryMain;
    static GameMode BeforeGameMode;
    static bool IsGoToTraining;
    static EUtil::LosePopupType LosePopupType;
    static bool IsSweepAfter;
    static bool IsCostumeChange;
    static bool IsSlotChange;
    static int32_t DirectionBoxId;  // 0: no box presentation

    // ---- 7. Unit tint palettes -------------------------------------------------------------------
    // Applied to "_BaseColor", "_HColor", "_SColor", "_RimColor" and "_OutlineColor" in order.
    static constexpr ColorRGBA vBaseColorOrigin = ColorRGBA::FromBytes(118, 118, 118);
    static constexpr ColorRGBA vHighlightColorOrigin = ColorRGBA::FromBytes(212, 181, 167);
    static constexpr ColorRGBA vShadowColorOrigin = ColorRGBA::FromBytes(168, 86, 25);
    static constexpr ColorRGBA vRimColorOrigin = ColorRGBA::FromBytes(217, 184, 128);
    static constexpr ColorRGBA vOutLineColorOrigin = ColorRGBA::FromBytes(161, 118, 89);
    static constexpr ColorRGBA vBaseColorMy = ColorRGBA::FromBytes(215, 243, 255);
    static constexpr ColorRGBA vHighlightColorMy = ColorRGBA::FromBytes(182, 218, 255);
    static constexpr ColorRGBA vShadowColorMy = ColorRGBA::FromBytes(45, 138, 255);
    static constexpr ColorRGBA vRimColorMy = ColorRGBA::FromBytes(0, 168, 255);
    static constexpr ColorRGBA vOutLineColorMy = ColorRGBA::FromBytes(0, 161, 255);
    static constexpr ColorRGBA vBaseColorEnemy = ColorRGBA::FromBytes(255, 207, 203);
    static constexpr ColorRGBA vHighlightColorEnemy = ColorRGBA::FromBytes(255, 202, 198);
    static constexpr ColorRGBA vShadowColorEnemy = ColorRGBA::FromBytes(255, 90, 49);
    static constexpr ColorRGBA vRimColorEnemy = ColorRGBA::FromBytes(191, 4, 0);
    static constexpr ColorRGBA vOutLineColorEnemy = ColorRGBA::FromBytes(191, 0, 12);
    static constexpr ColorRGBA vBaseColorBlack = ColorRGBA::FromBytes(0, 0, 0);
    static constexpr ColorRGBA vHighlightColorBlack = ColorRGBA::FromBytes(0, 0, 0);
    static constexpr ColorRGBA vShadowColorBlack = ColorRGBA::FromBytes(0, 0, 0);
    static constexpr ColorRGBA vRimColorBlack = ColorRGBA::FromBytes(0, 0, 0);
    static constexpr ColorRGBA vOutLineColorBlack = ColorRGBA::FromBytes(55, 55, 55);

    // ---- 8. Working state of helpers -------------------------------------------------------------
    static std::string n;              // the one text builder SetString reuses
    static std::string szDeviceModel;  // the device model, fetched once by IsIPad
    static float OriginVolumeBGM;      // the music volume VolumeSet saved
    static bool IsVolumeSet;

    // ---- Resets ----------------------------------------------------------------------------------
    // What StageManager.ResetData puts back when the player returns to the title: the story
    // hand-over ids, IsStoryMain, IsGoToTraining, and the new-unit and new-skill lists.
    static void ResetDataFields();
    // What ClearGameMode puts back of these fields when the player leaves a battle mode.
    static void ClearGameModeFields();
    // Every field to its initial value, the player identity sources included. Tests only.
    static void ResetAllForTests();

    // =====================================================================================
    // Local settings (CFunc_Settings.cpp)
    // =====================================================================================
    // Typed access to the local settings store; keys are in core/LocalSettingKeys.h.
    // Per-player keys: the int helpers use "{key}_{ObjectID}", the bool and text helpers
    // "{key}{ObjectID}". A value stored with another kind than read reads as the default.

    // ---- Identity of the logged-in player --------------------------------------------------------
    // The player state sets these at login: ObjectID is the 64-bit numeric id of the player's
    // user record, MemberID its account member id. Unset, they answer 0 and the empty text.
    static std::function<int64_t()> PlayerObjectIDSource;
    static std::function<std::string()> PlayerMemberIDSource;
    static int64_t PlayerObjectID();
    static std::string PlayerMemberID();

    // ---- Typed values ------------------------------------------------------------------------------
    static int32_t GetLocalMemoryInt(std::string_view key, int32_t defaultValue = 0,
                                     bool checkUserId = false);
    static void SetLocalMemoryInt(std::string_view key, int32_t value, bool checkUserId = false);
    // A stored int other than 0 is true.
    static bool GetLocalMemoryBool(std::string_view key, bool defaultValue = false,
                                   bool playerDistict = false);
    static void SetLocalMemoryBool(std::string_view key, bool value, bool playerDistict = false);
    // No per-player form: callers that need one build the key themselves.
    static std::string GetLocalMemoryString(std::string_view key, std::string_view defaultValue = {});
    static void SetLocalMemoryString(std::string_view key, std::string_view value,
                                     bool playerDistict = false);

    // ---- Lists ---------------------------------------------------------------------------------------
    // Entries joined with ","; none when the key is absent or its text empty. Empty entries are
    // kept. Entries must not contain ",".
    static std::optional<std::vector<std::string>> GetLocalMemoryStringList(std::string_view key);
    // An empty list deletes the key.
    static void SetLocalMemoryStringList(std::string_view key, const std::vector<std::string>& value);
    // Up to `max` ints under "{key}{i}": every stored value that differs from defaultval, in index order.
    static std::vector<int32_t> GetLocalMemoryListInt(std::string_view key, int32_t max, int32_t defaultval);
    // Writes defaultval to all `max` entries, then values[i] to entry i (also beyond max).
    static void SetLocalMemoryListInt(std::string_view key, int32_t max, const std::vector<int32_t>& values,
                                      int32_t defaultval);
    // Writes afterValue to the first entry below max that holds beforeValue (absent: 0).
    static void SetLocalMemoryListInt(std::string_view key, int32_t max, int32_t beforeValue,
                                      int32_t afterValue);

    // ---- Date markers ("2024,3,5": year, month, day) -------------------------------------------------
    static void TodayLocalSave(std::string_view localSaveKey);
    static void ResetDayLocalSave(std::string_view localSaveKey, std::chrono::year_month_day resetTime);
    // True when today (local date) is on or before the stored day; false without a marker.
    static bool TodayLocalSaveCheck(std::string_view localSaveKey);
    static bool DayLocalSaveCheck(std::string_view localSaveKey, std::chrono::year_month_day checkDay);

    // ---- Named settings ----------------------------------------------------------------------------
    // A story conversation played to its end (per player).
    static void SetCutSceneSkipLocalSave(std::string_view cutScene, bool skip);
    static bool GetCutSceneSkipLocalSave(std::string_view cutScene);
    static int32_t IngameSpeedIndex();  // per player, default 1
    static void IngameSpeedIndex(int32_t value);
    static bool IngameAuto();  // per player, default false
    static void IngameAuto(bool value);
    static bool IsIngameSlide();  // default true
    static void IsIngameSlide(bool value);
    static void GetSelectVoice();  // loads SelectVoice
    static void SetSelectVoice(std::string_view sz);
    static bool GetIsBModeTuto();  // loads IsBModeTuto
    static void SetBModeTuto();
    static bool GetCutSceneAuto();  // loads IsCutSceneAuto
    static void SetCutSceneAuto(bool bCheck);
    // "UserLanguage" with Korean as the default; every other reader defaults to Unknown.
    static engine::SystemLanguage GetSystemLanguage();
    // Remembers a story costume (costumeId not 0) or else a story unit as seen, per member id.
    static void SetStoryUnit(int32_t unitId, int32_t costumeId);
    static bool IsNewDecoItem(EUtil::DecoCategory decoCategory, int32_t decoId);
};
