// CFunc: the game's static helpers and the holder of its process-wide state (a namespace,
// so that its state can live in per-area headers).
// The fields are read and written directly by every subsystem,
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
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/CsDateTime.h"
#include "base/CsFormat.h"
#include "base/DotNetDictionary.h"
#include "core/CFunc_HelperState.h"
#include "enums/EnumDecls.h"
#include "engine/Color.h"
#include "engine/Device.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Component;
class GameObject;
class Transform;
namespace ui {
class UISprite;
}
}  // namespace engine

// Classes of later subsystems that the global state keeps handles to.
class TovGameOption;
class LobbyManager;
class UIPVPMathing;
class ScrollRotationOnClick;
class SocketJSONObject;
class qoVoiceSound;

// What a story dialogue line fills into its placeholders (CFunc::GetCutSceneTextLocalize).
enum class DialogueAddProperty : int32_t { NickName = 0 };
namespace BattleCommon {
class BattleRandom;
}

namespace qoDB {
class KivaAccessLoginInfo;
class BeforeLoginInfo;
class WorldInfoUserData;
class UserArenaConfirm;
class ItemInfo;
class User;
class UnitAndSkillDeckData;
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

namespace CFunc {

// =====================================================================================
// Global state (CFunc_State.cpp)
// =====================================================================================
// The changeable fields are grouped by area, each group a struct in its own header, so a
// file includes only the groups it reads:
//   CFunc::Scene       core/CFunc_SceneAnchors.h   nodes of the current scene
//   CFunc::Link        core/CFunc_LinkFlags.h      connection and scene-change flags
//   CFunc::Login       core/CFunc_LoginState.h     login and world selection
//   CFunc::Mirror      core/CFunc_SettingMirrors.h mirrors of local settings
//   CFunc::ScreenState core/CFunc_ScreenFlags.h    screen-state flags
//   CFunc::HandOver    core/CFunc_HandOver.h       what one screen or battle leaves the next
//   CFunc::Work        core/CFunc_HelperState.h    working state of these helpers

// ---- Values no operation changes -------------------------------------------------------------
inline constexpr std::string_view LoadingSceneName = "Loading";  // the scene every change passes
inline constexpr std::string_view StartLoadingSceneName = "StartLoading";
// The application's first scene: on a start it plays the start-loading screen (terms, language,
// download) before any scene change, as the start-loading scene does on a return to it.
inline constexpr std::string_view FirstSceneName = "Intro";
inline constexpr std::string_view StartSceneName = "Title";
inline constexpr std::string_view LobbySceneName = "Lobby";
inline constexpr std::string_view InGameStoryName = "CutScene_2";
inline constexpr std::string_view InGameMapName_A = "Battle_Amode";
inline constexpr std::string_view InGameMapName_B = "Battle_Bmode";
inline constexpr std::string_view InGameMapName_C = "Battle_Cmode";
inline constexpr std::string_view InGameMapName_Raid = "Raid";
inline constexpr int32_t nChatLimit = 100;  // the most messages the chat screen keeps
inline constexpr float LowMemory = 6.0f;    // gigabytes under which a device is low on memory
inline constexpr float CenterOnClickItemCheckValue = 0.0f;
inline constexpr engine::WaitForSeconds CutSceneLoad{0.2};  // the scene change's reusable wait
inline constexpr float sqrt_3 = 1.7320508f;
inline constexpr float ChangeRate = 1.5f;
// Every level from 2 to 20, then 25, 30, 35, 40, 50, 60.
inline constexpr std::array<int32_t, 25> placementLevel = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                           15, 16, 17, 18, 19, 20, 25, 30, 35, 40, 50, 60};
inline constexpr engine::Vector3 MainCameraPos1{0.0f, 0.08f, -2.724f};
inline constexpr engine::Vector3 MainCameraPos2{0.1f, 0.6f, 18.0f};
inline constexpr engine::Vector3 CharInitPos{0.0f, 0.0f, 0.0f};
inline constexpr engine::Vector3 CharZoomInitPos{0.0f, 0.0f, 0.0f};
inline constexpr engine::Vector3 CharInitScale{1.0f, 1.0f, 1.0f};
inline constexpr engine::Vector3 CharZoomInitScale{1.0f, 1.0f, 1.0f};
inline constexpr engine::Vector3 vResizeOne{0.7f, 0.7f, 0.7f};
inline constexpr engine::Vector3 vResizeTwo{0.5f, 0.5f, 0.5f};
inline constexpr ColorRGBA CutSceneLabelDefault = ColorRGBA::FromBytes(77, 52, 22);
inline constexpr ColorRGBA TutorialCutSceneLabelDefault = ColorRGBA::FromBytes(79, 48, 26);
inline constexpr ColorRGBA CommonPopupLabelDefault = ColorRGBA::FromBytes(46, 40, 37);
inline constexpr ColorRGBA cDefault = ColorRGBA::FromBytes(255, 255, 255);

// ---- 7. Unit tint palettes -------------------------------------------------------------------
// Applied to "_BaseColor", "_HColor", "_SColor", "_RimColor" and "_OutlineColor" in order.
inline constexpr ColorRGBA vBaseColorOrigin = ColorRGBA::FromBytes(118, 118, 118);
inline constexpr ColorRGBA vHighlightColorOrigin = ColorRGBA::FromBytes(212, 181, 167);
inline constexpr ColorRGBA vShadowColorOrigin = ColorRGBA::FromBytes(168, 86, 25);
inline constexpr ColorRGBA vRimColorOrigin = ColorRGBA::FromBytes(217, 184, 128);
inline constexpr ColorRGBA vOutLineColorOrigin = ColorRGBA::FromBytes(161, 118, 89);
inline constexpr ColorRGBA vBaseColorMy = ColorRGBA::FromBytes(215, 243, 255);
inline constexpr ColorRGBA vHighlightColorMy = ColorRGBA::FromBytes(182, 218, 255);
inline constexpr ColorRGBA vShadowColorMy = ColorRGBA::FromBytes(45, 138, 255);
inline constexpr ColorRGBA vRimColorMy = ColorRGBA::FromBytes(0, 168, 255);
inline constexpr ColorRGBA vOutLineColorMy = ColorRGBA::FromBytes(0, 161, 255);
inline constexpr ColorRGBA vBaseColorEnemy = ColorRGBA::FromBytes(255, 207, 203);
inline constexpr ColorRGBA vHighlightColorEnemy = ColorRGBA::FromBytes(255, 202, 198);
inline constexpr ColorRGBA vShadowColorEnemy = ColorRGBA::FromBytes(255, 90, 49);
inline constexpr ColorRGBA vRimColorEnemy = ColorRGBA::FromBytes(191, 4, 0);
inline constexpr ColorRGBA vOutLineColorEnemy = ColorRGBA::FromBytes(191, 0, 12);
inline constexpr ColorRGBA vBaseColorBlack = ColorRGBA::FromBytes(0, 0, 0);
inline constexpr ColorRGBA vHighlightColorBlack = ColorRGBA::FromBytes(0, 0, 0);
inline constexpr ColorRGBA vShadowColorBlack = ColorRGBA::FromBytes(0, 0, 0);
inline constexpr ColorRGBA vRimColorBlack = ColorRGBA::FromBytes(0, 0, 0);
inline constexpr ColorRGBA vOutLineColorBlack = ColorRGBA::FromBytes(55, 55, 55);

// ---- Resets ----------------------------------------------------------------------------------
// What StageManager.ResetData puts back when the player returns to the title: the story
// hand-over ids, IsStoryMain, IsGoToTraining, and the new-unit and new-skill lists.
void ResetDataFields();
// What ClearGameMode puts back of these fields when the player leaves a battle mode.
void ClearGameModeFields();
// Every field to its initial value, the player identity sources included. Tests only.
void ResetAllForTests();

// =====================================================================================
// Local settings (CFunc_Settings.cpp)
// =====================================================================================
// Typed access to the local settings store; keys are in core/LocalSettingKeys.h.
// Per-player keys: the int helpers use "{key}_{ObjectID}", the bool and text helpers
// "{key}{ObjectID}". A value stored with another kind than read reads as the default.

// ---- Identity of the logged-in player --------------------------------------------------------
// The player state sets these at login: ObjectID is the 64-bit numeric id of the player's
// user record, MemberID its account member id. Unset, they answer 0 and the empty text.
extern std::function<int64_t()> PlayerObjectIDSource;
extern std::function<std::string()> PlayerMemberIDSource;
int64_t PlayerObjectID();
std::string PlayerMemberID();

// ---- Typed values ------------------------------------------------------------------------------
int32_t GetLocalMemoryInt(std::string_view key, int32_t defaultValue = 0, bool checkUserId = false);
void SetLocalMemoryInt(std::string_view key, int32_t value, bool checkUserId = false);
// A stored int other than 0 is true.
bool GetLocalMemoryBool(std::string_view key, bool defaultValue = false, bool playerDistict = false);
void SetLocalMemoryBool(std::string_view key, bool value, bool playerDistict = false);
// No per-player form: callers that need one build the key themselves.
std::string GetLocalMemoryString(std::string_view key, std::string_view defaultValue = {});
void SetLocalMemoryString(std::string_view key, std::string_view value, bool playerDistict = false);

// ---- Lists ---------------------------------------------------------------------------------------
// Entries joined with ","; none when the key is absent or its text empty. Empty entries are
// kept. Entries must not contain ",".
std::optional<std::vector<std::string>> GetLocalMemoryStringList(std::string_view key);
// An empty list deletes the key.
void SetLocalMemoryStringList(std::string_view key, const std::vector<std::string>& value);
// Up to `max` ints under "{key}{i}": every stored value that differs from defaultval, in index order.
std::vector<int32_t> GetLocalMemoryListInt(std::string_view key, int32_t max, int32_t defaultval);
// Writes defaultval to all `max` entries, then values[i] to entry i (also beyond max).
void SetLocalMemoryListInt(std::string_view key, int32_t max, const std::vector<int32_t>& values,
                           int32_t defaultval);
// Writes afterValue to the first entry below max that holds beforeValue (absent: 0).
void SetLocalMemoryListInt(std::string_view key, int32_t max, int32_t beforeValue, int32_t afterValue);

// ---- Date markers ("2024,3,5": year, month, day) -------------------------------------------------
void TodayLocalSave(std::string_view localSaveKey);
void ResetDayLocalSave(std::string_view localSaveKey, std::chrono::year_month_day resetTime);
// True when today (local date) is on or before the stored day; false without a marker.
bool TodayLocalSaveCheck(std::string_view localSaveKey);
bool DayLocalSaveCheck(std::string_view localSaveKey, std::chrono::year_month_day checkDay);

// ---- Named settings ----------------------------------------------------------------------------
// A story conversation played to its end (per player).
void SetCutSceneSkipLocalSave(std::string_view cutScene, bool skip);
bool GetCutSceneSkipLocalSave(std::string_view cutScene);
int32_t IngameSpeedIndex();  // per player, default 1
void IngameSpeedIndex(int32_t value);
bool IngameAuto();  // per player, default false
void IngameAuto(bool value);
bool IsIngameSlide();  // default true
void IsIngameSlide(bool value);
void GetSelectVoice();  // loads SelectVoice
void SetSelectVoice(std::string_view sz);
bool GetIsBModeTuto();  // loads IsBModeTuto
void SetBModeTuto();
bool GetCutSceneAuto();  // loads IsCutSceneAuto
void SetCutSceneAuto(bool bCheck);
// "UserLanguage" with Korean as the default; every other reader defaults to Unknown.
engine::SystemLanguage GetSystemLanguage();
// Remembers a story costume (costumeId not 0) or else a story unit as seen, per member id.
void SetStoryUnit(int32_t unitId, int32_t costumeId);
bool IsNewDecoItem(EUtil::DecoCategory decoCategory, int32_t decoId);

// =====================================================================================
// Time and number texts (CFunc_Texts.cpp; the durations and dates in the player's language in
// data/CFunc_Localized.cpp)
// =====================================================================================
// Dates are base::DateTime values of local time unless a name says UTC. Texts with words
// come from localized formats; a format text that does not fit its numbers is logged and
// shown unfilled.

// ---- The clock (set by tests; empty: the system clock and time zone) -----------------------
extern std::function<int64_t()> UnixMillisNowSource;  // Unix milliseconds now
// The local zone's offset from UTC, in seconds, at a Unix second.
extern std::function<int64_t(int64_t unixSeconds)> LocalOffsetSource;
base::DateTime UtcNow();
base::DateTime Now();
base::DateTime ToLocalTime(base::DateTime utc);
base::DateTime ToUniversalTime(base::DateTime local);

// ---- Dates from the server ------------------------------------------------------------------
// 1970-01-01 plus timestamp seconds, not converted to local time.
base::DateTime FromTimestamp(int64_t timestamp);
// Unix milliseconds (ticks for _UTC2) to local time.
base::DateTime GetDateTime_UTC(int64_t time);
base::DateTime GetDateTime_UTC2(int64_t time);
base::DateTime FromTimeMilliSeconds(int64_t milliSeconds);
// The member's text read as Unix milliseconds; without the member (or with one that is no
// number) a warning, and now.
base::DateTime FromTimeMilliSeconds(const std::shared_ptr<SocketJSONObject>& field, std::string_view key);
// The value's text read as a date; one that is no date logs an error and gives the minimum date.
base::DateTime GetDateTime(const std::shared_ptr<SocketJSONObject>& data);
// Now plus the member "remainTime" in seconds (logged and 0 when absent or no number).
base::DateTime GetRemainTime(const std::shared_ptr<SocketJSONObject>& data);
// A local date as whole Unix milliseconds.
int64_t DateTime_Millisecond(base::DateTime dateTime);
base::DateTime GetTomorrow();
// True for the largest 64-bit value, else whether at most 96 hours passed since the moment.
bool Time_96BeforeTime(int64_t _Time);
double RemainTimeValuePerMonth(base::DateTime remainTime);
// Splits seconds into parts, carrying a unit only when strictly more than it remains
// (86400 s is 0 days and 24 hours). Parts the split does not set keep their values.
void ConverTime(int64_t totalSecond, int32_t& days, int32_t& hours, int32_t& minutes, int32_t& seconds);

// ---- Durations as texts ------------------------------------------------------------------------
std::string TimeString_BeforeTime(double dTime);
std::string TimeString_BeforeTime_NotAgo(double dTime);
std::string TimeString_BeforeTime(int32_t days, int32_t hours, int32_t min, int32_t sec);
std::string TimeString_BeforeTime(base::DateTime dTime);
std::string TimeString_BeforeTime_ToEnd(base::DateTime dTime);
std::string TimeString_RemainTime(base::DateTime dTime);
std::string TimeString_TotalSecondWithougSesconds(int32_t days, int32_t hours, int32_t minutes,
                                                  int32_t seconds);
std::string TimeString_TotalSecond(int32_t days, int32_t hours, int32_t minutes, int32_t seconds);
std::string TimeString_TotalSecond(int64_t totalSecond);
// term: the seconds after which the caller refreshes the text.
std::string TimeString_TotalSecond(int64_t second, int32_t& term);
std::string TimeString_TotalSecond_UTCMS(int64_t _nTemp);
std::string TimeString_TotalSecond2(int64_t totalSecond);
std::string TimeString_TotalSecond2(int32_t days, int32_t hours, int32_t minutes, int32_t seconds);
std::string TimeString_TotalSecond3(int64_t dTime);
std::string TimeString_TotalSecond_DHMS(int64_t totalSecond);
std::string TimeString_DHMS(int32_t day, int32_t hour, int32_t minutes, int32_t second);
std::string TimeString_BeforeTimeFromTimeSpan(base::TimeSpan time);
std::string TimeString_GemFree(int32_t hour, int32_t min, int32_t sec);
std::string TimeString_StaminaTime(int64_t second);
// 60 s reads "00:60", as the server and the screens show it.
std::string TimeString_SlotTime(int64_t second);

// ---- Colon forms and dates ---------------------------------------------------------------------
std::string TimeString_TotalSecond_ColonForm_HourAndMinutesAndSecond(int64_t totalSecond);
std::string TimeString_TotalSecond_ColonForm(int64_t totalSecond, bool isDayhour, bool showTwo);
std::string TimeString_ColonForm(int32_t day, int32_t hour, int32_t minutes, int32_t second, bool isDayhour,
                                 bool showTwo);
std::string GetTimeTotalDateString(base::DateTime time);         // "24.03.5"
std::string GetTimeTotalDateStringTimeMin(base::DateTime time);  // "09:05"
std::string GetTimeTotalString(base::DateTime time);             // "2024.03.5 9:5"
std::string GetTimeTotalString_02(base::DateTime time);
class LocalizeFunc {
public:
    // 1 (Monday) to 7 (Sunday) as localized names; anything else the empty text.
    static std::string GetDayString(int32_t dayWeek);
};

// ---- Numbers -----------------------------------------------------------------------------------
// Digits grouped by three with ","; with IsSymbol, more than six digits drop the last three
// and end in "K". The sign stays in front of the groups.
std::string T(int64_t n, bool IsSymbol = false);
std::string T(std::string_view n);
// The text as an int: above 2147483646 gives 2147483646; no number (or below the int range)
// logs "long Parse Error : " with the text and gives 0.
int32_t IntMaxValue(std::string_view count);
int32_t FloorToInt(double d);
// Through the float's seven-digit text, so 0.1f becomes 0.1.
double FloatToDouble(float f);

// =====================================================================================
// Scene, rendering and device helpers (CFunc_Scene.cpp)
// =====================================================================================
// ---- Searching (exact, case-sensitive names) --------------------------------------------------
// Depth first: a matching child at once, else the child's subtree, then the next child.
engine::GameObject* FindObject(engine::GameObject* baseObject, std::string_view name);
// The direct child (or path "a/b"), else the same search in each child in turn.
engine::GameObject* FindDeepChild(engine::GameObject* obj, std::string_view name);
// Along the chain of first children only.
engine::GameObject* FindChildByName(engine::GameObject* baseObject, std::string_view name);
// The first of the node and its active descendants with the name; the nodes passed are logged.
engine::Transform* FindChildByName(engine::Transform* baseT, std::string_view name);
std::vector<engine::GameObject*> ChildObjs(engine::GameObject* baseObject);

// ---- Changing trees (the object and its active descendants unless said) -----------------------
void ChildDestroy(engine::GameObject* gameObject, std::string_view strName);
void ChildContatinDestroy(engine::GameObject* gameObject, std::string_view strName);
void ChildContainActiveSet(engine::GameObject* gameObject, std::string_view strName, bool active);
// Deactivates every object below (inactive ones too) named with "Distor", "distor" or "_kkw".
void SetActiveGameObj(engine::GameObject* obj);
// Children on the portrait layer keep it unless includePortrait; their subtrees change anyway.
void ChangeLayerAllChild(engine::GameObject* baseObject, int32_t layerNum, bool includeBase,
                         bool includePortrait);
inline constexpr int32_t PortraitLayer = 18;
// The same walk as ChangeLayerAllChild, setting tags (a portrait-layer child keeps its tag).
void ChangeTagAllChild(engine::GameObject* baseObject, std::string_view tag, bool includeBase, bool includePortrait);
// Switches off every widget tween among the object and its active descendants (they stop where
// they are).
void StopAllTween(engine::GameObject* obj);
// An object made from the asset path of the category, under parent when given, named name,
// at local zero with scale one; null (logged) when the asset does not load.
engine::GameObject* MakeAssetObject(std::string_view assetType, std::string_view path, std::string_view name,
                                    engine::Transform* parent = nullptr);
// The star gauge of a grade: the sprite becomes "Icon_GradeGage_0" and the grade (nothing
// without a sprite).
void SetStarGradeGauge(engine::ui::UISprite* sprite, int32_t grade);
// The scene object "BGM_Obj", found once and kept in BgmObj.
engine::GameObject* GetBgmOBJ();
// The story scene screen is open (no while CutSceneOpenSource is unset).
bool IsPlayingCutScene();
// Set by the UI at start-up (ui/framework/CFunc_UI.cpp): the story screen is above this floor.
extern std::function<bool()> CutSceneOpenSource;
// Shows or hides the lobby HUD's background, when the HUD is the lobby's.
void SetLobbyUIBackground(bool isActive);
// Shows or hides the UI root's title-screen effect object, when it exists.
void TitleVfxEnable(bool isEnable);
// Set by the lobby HUD's owner.
extern std::function<void(bool isActive)> LobbyUIBackgroundSink;

// ---- Colours -------------------------------------------------------------------------------------
engine::Color GetColor(float r, float g, float b);
engine::Color SetTextColor(EUtil::TextColorType cType);

// ---- Device --------------------------------------------------------------------------------------
void IngameVibrate(bool on);
void IngameVibrate(bool on, int64_t vibrateTime);
void CopyToClipboard(std::string_view msg);
std::string CopyToClipboard();
bool IsIPad();
engine::Vector3 GetScreenWidthHeight(engine::Vector3 standardVec);
// From the memory Managers recorded at start-up.
bool IsLowMemory();
bool IsLowMemoryLobby();
void SetMultiTouch(bool b);
// Unloads the first loaded bundle of exactly that name with its objects.
void UnLoadBundle(std::string_view szName);
// MD5 of a file (empty, with an error line, when it cannot be read) or of bytes: 32
// lowercase hex digits.
std::string getMD5Hash(const std::string& str);
std::string getMD5HashFromByte(std::span<const uint8_t> strByte);
// The quit hook of Managers; nothing to do.
inline void OnAppQuit() {}

// ---- Timing for development ------------------------------------------------------------------------
void TimeTestStart();
void TimeTestEnd(std::string_view szFuncName);
// The stopwatch: its elapsed time once created, and its start while it runs.
extern std::optional<std::chrono::steady_clock::duration> sw;
extern std::optional<std::chrono::steady_clock::time_point> swStart;

// =====================================================================================
// Language, text and content helpers (CFunc_Language.cpp)
// =====================================================================================
// ---- Language ------------------------------------------------------------------------------------
std::string LangConverter(std::string_view sz);
std::string NationalConverter(std::string_view sz);
// Unknown becomes the device's language; English, Japanese, Korean and ChineseTraditional
// stay, every other language becomes English.
engine::SystemLanguage CheckUserLanguage(engine::SystemLanguage check);
std::string GetBannerLangName();
// "key" unchanged without "@"; "@key" a text; "key@a@b" a format filled with a and b.
std::string LocalLang(std::string_view sz);
std::string GetServerName();

// ---- Text ----------------------------------------------------------------------------------------
// The arguments' texts joined through the shared builder n.
template <class... Args>
std::string SetString(const Args&... args) {
    Work.n.clear();
    (Work.n.append(base::CsFormat::ToString(base::CsFormat::Arg(args))), ...);
    return Work.n;
}
std::string OneLineText(std::string_view sz);
// Characters are UTF-16 code units; len 0 means 20; lastTxt empty means "...".
std::string TextLengthOverCut(std::string_view txt, int32_t len = 0, std::string_view lastTxt = {});
void TrimString(std::string& text);
std::string HexConverter(engine::Color c);
void GetColorBBCodeText(std::string& text, engine::Color color);
// Fills a dialogue line's placeholders (the player's nickname) and colours it.
void GetCutSceneTextLocalize(const std::vector<DialogueAddProperty>& addDialouges, std::string& text,
                             bool tutorial);
// The logged-in player's nickname; set by the player state.
extern std::function<std::string()> PlayerNickNameSource;
class String {
public:
    // None for an empty text; empty pieces are kept.
    static std::optional<std::vector<std::string>> Split(std::string_view str, char key);
    static std::string ConvertToSimpleEncoding(std::string_view origin);
    // The decoded text; none (logged) when the text is not Base64.
    static std::optional<std::string> ConvertToSimpleDecoding(std::string_view modified);
    static std::vector<uint8_t> StringToByte(std::string_view str);
    static std::string ByteToString(std::span<const uint8_t> bt);
};
// The pieces as ints; a piece that is no int is logged and left out.
std::vector<int32_t> GetStringToListInt(std::string_view str, char parseKey);

// ---- Content -------------------------------------------------------------------------------------
std::string GetJobString(EUtil::UnitJobType jobType);
bool IsCharacterBundle(std::string_view path);
EUtil::UserContents StoreUserContents(EUtil::ItemAcquisitionTargetValue targetValue);
bool IsRealTimePvp(GameMode mode);
bool IsPvp(GameMode mode);
// The analytics parameter "af_param_1": member id (or "NULL"), platform, device model,
// device memory in gigabytes and "False", joined with "_".
std::string GetEventParam();
// The lobby's decoration default; it computes nothing that is kept and changes nothing.
void SetDefaultDecoItem();

// ---- Random numbers (.NET's System.Random sequence) -----------------------------------------------
int32_t Range(int32_t min, int32_t max);
int32_t Range();
void MakeSeed(int32_t seed);
extern std::shared_ptr<BattleCommon::BattleRandom> myRand;

template <class K1, class K2, class V>
using TwoKeyDictionary = base::DotNetDictionary<K1, base::DotNetDictionary<K2, V>>;

// =====================================================================================
// Sound helpers (CFunc_Sound.cpp)
// =====================================================================================
// Plays the voice clip of the selected voice pack on tVoice; its length, or 0.
float SetEventVoice(std::string_view szVoice, qoVoiceSound* tVoice);
// Lowers the music for a pause or a result screen. The lowering lives in memory only: the
// stored music volume stays the player's.
void VolumeSet(float rate);
void IngameVolumeSet(float rate);
void VolumeReset();
extern float IngameVolumeRate;  // the music's factor while lowered, 1 otherwise

// ---- The UI root's video (story/StreamVideo.cpp) --------------------------------------------------
// Whether the UI root's main video plays; false without the video object.
bool IsVideoPlay();

// ---- Leaving a replay (UIReplayResult.cpp) ------------------------------------------------------
// Tears the replayed battle down, queues the lobby step that reopens the replay's record screen and
// asks for the lobby (when the managers, the lobby step queue and the socket exist).
void ReplayQuit();

// ---- Language and voice selection (CFunc_Language.cpp) -------------------------------------
// The voice pack of the two voice flags: only Korean "voicekr", only Japanese "voicejp",
// both or neither "none"; logged and stored with SetSelectVoice. Answers the pack.
std::string SelectVoiceFromFlags(bool isVoiceKr, bool isVoiceJp);
// The stored "UserLanguage", Unknown when absent.
engine::SystemLanguage StoredUserLanguage();
// The bytes still to download of a bundle group (0 when the bundle step is not there).
int64_t AssetGroupSize(std::string_view group);
// "({0}MB)" of bytes / 1024 / 1024 rounded half to even to two decimals; "" for 0 or less.
std::string AssetSizeLabel(int64_t bytes);
// ---- end LanguageSelect ----

// ---- Growth and economy (defined with their requests in src/net) ---------------------------------
// The items that are boxes (type 4) whose box row opens at once (open type 1), in order; boxes
// without a row are left out.
std::vector<std::shared_ptr<qoDB::ItemInfo>> ImmediatelyBoxOpenCheck(
    const std::vector<std::shared_ptr<qoDB::ItemInfo>>& items);
// InventoryCount = "INIT_INVENTORY_EXTEND" + InventoryExtend x "ADD_SLOT_INVENTORY_EXTEND".
void SettingInvenSlot(qoDB::User& user);
// A refused reply element: the lobby background off, the spinner hidden; answers the text
// "{0} ({1})" of the code's localized text (or the element's "message") and the code.
std::string ApiErrorMsg(const std::shared_ptr<SocketJSONObject>& element, int32_t packetType);

// ---- Arena (defined with the arena records in src/state) ------------------------------------------
// The player's saved deck of the mode and slot in the form other players' decks travel in: the
// symbol, one battle unit per placed unit (costume, no equipment, its slot info) and one battle
// spell per placed spell. None when no such deck is saved; placements of units or spells the
// player does not own are left out.
std::shared_ptr<qoDB::UnitAndSkillDeckData> GetMySimpleDeck(EUtil::BattleSlotMode mode, int32_t slot);
}  // namespace CFunc
