// StageManager: the only way between scenes, a component of the Managers object reached as
// Managers::I()->StageMgr(). A change always passes through the scene "Loading": Next records
// the destination and loads the loading scene; the loading scene's timer (NextSceneLoad) asks
// for the destination; once it is loaded the manager builds the scene's map and sets the scene
// up by its kind. Around each load it shows the loading screen and the request spinner, clears
// the UI root's screens and unloads the asset bundles of the previous scene except the shared
// groups. It also holds the four start-loading step flags and the ways back to the title.
// The rooms below the scene flow see it as its base StageFlow (state/StageFlow.h), which holds
// the session state they read.
//
// The scene flow proper lives in StageManager_Scenes.cpp; the battle entries of every mode
// come with the battle-entry work. Main thread only; isSceneLoading is the only guard against
// overlapping changes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enums/BattleClientEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "state/StageFlow.h"

enum class GameMode : int32_t;
class sFade;
class SocketJSONObject;
namespace qoDB {
class StageCompleteInfo;
class UnitPosSlot;
class SkillPosSlot;
class UserDeckSlot;
class ExtraBattleInfo;
class FormationInfo;
class SceneLoadingInfo;
class Unitinfo;
class Skill;
class BattleUserUnit;
class BattleUserSkill;
class BattleUnit;
class BattleSkill;
class BattleLeader;
class Slot;
class Leader;
}  // namespace qoDB
namespace BattleCommon {
struct GameStartInfo;
struct BattleUserCommonInfo;
struct BattleUnitStartInfo;
struct BattleSkillCardStartInfo;
}  // namespace BattleCommon

class StageManager : public StageFlow {
public:
    // What the scene flow calls in subsystems built later (player state, battles, lobby,
    // tutorials, story, the socket client). Each is set by its owner; an unset hook does nothing
    // (or answers false / nothing).
    struct Hooks {
        // ---- before a change ----
        // Lobby to a story battle: remember the next normal story stage and the lobby's content
        // locks (beforeClearNormalStoryPvEId, ContectOpenDic).
        std::function<void(StageManager&)> rememberLobbyBeforeStoryBattle;
        // Test seam of a battle scene to the lobby: the battle descriptor's game mode, the
        // descriptor being cleared; nothing when there is none (unset: the player state's).
        std::function<std::optional<GameMode>()> takeBattleDescriptorMode;
        // The socket manager's battle packets received ahead of the battle scene are dropped.
        std::function<void()> clearPreloadPackets;
        // ---- during a load ----
        std::function<bool()> isTutorial;               // a tutorial group runs
        std::function<void()> destroyTutorialDialogue;  // when the tutorial overlay is open
        std::function<void()> deleteLobbyMap;  // the lobby background node's children
        // ---- building and setting up ----
        // Test seams of the battle scene's steps (unset: battle/scene/BattleScene does them).
        std::function<void(std::string_view sceneName, EUtil::SceneType kind)> buildBattleMap;
        std::function<void()> buildLobbyMap;                 // the lobby map of the next story stage
        std::function<void(int32_t pveId)> lobbyMapLoading;  // the lobby map of a stage
        std::function<void()> setUpBattle;                   // battle HUD and battle start
        // Lobby HUD and tutorial overlay or background; answers the event queue's check-next flag.
        std::function<bool()> setUpLobby;
        std::function<void()> lobbySetting;  // the lobby characters
        // Steps 20 to 23 of a turn battle load (cut-scene waits, the PvP ready handshake, the
        // battle client's set-up end). It calls LeaveToHandshake when the handshake takes over.
        std::function<engine::Routine(StageManager&)> battleSceneReady;
        // ---- ways back ----
        std::function<void()> closeStartLoading;  // the start-loading screen UILoad
    };
    static Hooks& hooks();

    // The screens' parts of the scene flow: the screens sit above it, so each sets its step once
    // at start in its own file. An unset step is logged (and answers false).
    struct ScreenSteps {
        // The lobby HUD and tutorial overlay or background; answers the event queue's check-next flag.
        bool (*setUpLobbyHud)() = nullptr;
        void (*setUpLobbyMap)() = nullptr;   // the lobby's 3D scene and its characters
        void (*deleteLobbyMap)() = nullptr;  // the lobby's 3D scene goes
        void (*resetLobbyBattle)() = nullptr;  // the lobby's skirmish starts over, when the scene is up
        // The result screen of a battle that is not a replay; nothing when one is already open.
        void (*openBattleResult)(std::shared_ptr<qoDB::StageCompleteInfo> result, bool isPVP) = nullptr;
    };
    static ScreenSteps& screenSteps();

    static constexpr int32_t dualCancelCheckTime = 20;
    static constexpr std::string_view kUIRootTemplate = "Resource/UI/UI";
    static constexpr std::string_view kLoggerServerTemplate = "Mgr/LoggerServer";

    // Stage indices of the unit and skill stages (no operation reads them).
    struct StageIndex {
        EUtil::SI AUnit, ASkill, EUnit, ESkill;
    };
    static const std::array<StageIndex, 12> USI;

    // ---- Fields ----------------------------------------------------------------------------------
    bool isFirstTitle = false;
    std::string _strBGImg = "Loading_Image_000";
    std::string currentSceneName;
    std::string destinationSceneName;
    int32_t destinationSceneId = 0;
    bool bServerInfoStep = false;
    bool bInitDataLoadedStep = false;
    bool bBundleLoadedStep = false;
    bool bClauseStep = false;
    bool isDualReady = false;
    bool isDualMathCheck = false;
    bool dualCancelGotoLobbyPopup = false;
    engine::Coroutine dualReadyWait;
    static constexpr double BattleSceneWait = 0.1;
    int64_t UnitObjectSeed = 0;

    // ---- Accessors -------------------------------------------------------------------------------
    bool IsFirstTitle() const { return isFirstTitle; }
    void IsFirstTitle(bool v) { isFirstTitle = v; }
    const std::string& BGImg() const { return _strBGImg; }
    const std::string& CurrentSceneName() const { return currentSceneName; }
    void CurrentSceneName(std::string v) { currentSceneName = std::move(v); }
    const std::string& DestinationSceneName() const { return destinationSceneName; }
    void DestinationSceneName(std::string v) { destinationSceneName = std::move(v); }
    int32_t DestinationSceneId() const { return destinationSceneId; }
    void DestinationSceneId(int32_t v) { destinationSceneId = v; }
    bool ServerInfoStep() const { return bServerInfoStep; }
    void ServerInfoStep(bool v) { bServerInfoStep = v; }
    bool InitDataLoadedStep() const { return bInitDataLoadedStep; }
    void InitDataLoadedStep(bool v) { bInitDataLoadedStep = v; }
    bool BundleLoadedStep() const { return bBundleLoadedStep; }
    void BundleLoadedStep(bool v) { bBundleLoadedStep = v; }
    bool ClauseStep() const { return bClauseStep; }
    void ClauseStep(bool v) { bClauseStep = v; }

    // ---- Operations ------------------------------------------------------------------------------
    // Creates the UI root when there is none.
    void Initialize();
    void Delete();
    void SetLoggerServer();
    // Starts a change to that scene; ignored while one runs, and refused (logged) for a scene
    // that does not exist.
    void Next(EUtil::SceneType eType, std::string_view szName, int32_t SceneId) override;
    // The loading scene's timer: loads the pending destination (once).
    void BeforeLoadSceneNext();
    // The battle-entry work's PvP handshake takes over: the load ends with the spinner open and
    // isSceneLoading still set.
    void LeaveToHandshake() { leaveToHandshake_ = true; }

    void MapLoading(std::string_view sceneName, EUtil::SceneType eType);
    void LobbyMapLoading(int32_t pveId);
    void MapDelete();
    void StageSetting(std::string_view sceneName, EUtil::SceneType eType);
    void LobbySetting();
    // The arena background's light map: the built-in texture of map 0, 1 or 2 as the scene's one
    // light map (none for other ids), and only that map's light object of the background shown.
    void LightMapSettting(int32_t mapId) override;
    static constexpr const char* kArenaLightmaps[] = {"Resource/Bg/Lightmap/ArenaBg_001/Lightmap_Arena001",
                                                      "Resource/Bg/Lightmap/ArenaBg_002/Lightmap_Arena002",
                                                      "Resource/Bg/Lightmap/ArenaBg_003/Lightmap_Arena003"};

    void GotoTitle() override;
    void OptionToTitle();
    void OptionToStartLoading();
    void GotoStartLoading();
    void ResetData();
    void OnAppQuit();

    // Whether a loaded bundle stays through a scene change: "ui" exactly, or a name containing
    // "material", "chapter" or "gameprefab".
    static bool KeepsBundle(std::string_view bundleName);
    // Unloads, with their objects, every loaded bundle that does not stay.
    static void UnloadSceneBundles();

    void Start() override;

    // ---- Battle completion (StageManager_BattleEnd.cpp) ---------------------------------------------
    // The end of a turn battle, a replay's end, a restart or a forced stop: cleans the battle
    // screen up and, unless the battle is a replay, opens the result screen. sCom may be absent
    // (no result screen); items are passed on only.
    void BattleComplete(std::shared_ptr<qoDB::StageCompleteInfo> sCom,
                        std::shared_ptr<SocketJSONObject> items = nullptr) override;
    // Opens and fills the result screen once; a second opening is refused and logged.
    void BattleResultOpen(std::shared_ptr<qoDB::StageCompleteInfo> sCom, std::shared_ptr<SocketJSONObject> items = nullptr);
    // Clears and releases the battle controller when there is one.
    void ClearGameLogic() override;
    // Only in a battle scene with a running battle: stops it and cleans up without a result screen.
    void ResetBattleZone();
    // Whether the battle's start (true) or end cut scene would play.
    bool IsPlayBattleCutScene(bool bStart) override;
    // Plays the battle's start or end cut scene; false when none was started.
    bool PlayBattleCutScene(bool bStart);
    // The battle's opening scene is marked skipped on the device, or is a story scene the player
    // chose to skip.
    bool IsStartCutSceneSkipped();
    // Plays a story scene by key over the cut-scene screen with its title and episode keys and end
    // action (EndConversationAction's value); `nextCutScene`, when set, is the scene the end action
    // NextConversation starts. Defined with the story engine (StageManager_Story.cpp).
    static bool PlayBattleCutScene(const std::string& cutScene, const std::string& titleKey, const std::string& epKey,
                                   int32_t endAction, const std::string& nextCutScene);
    bool PlayStoryScene(const std::string& cutScene, const std::string& titleKey, const std::string& epKey,
                        int32_t endAction, const std::string& nextCutScene) override {
        return PlayBattleCutScene(cutScene, titleKey, epKey, endAction, nextCutScene);
    }
    void HideCutScene() override;
    // The pending mission's game mode back to None.
    void ResetBattleInfo();
    // A growth result closed in the lobby: the next queued popup opens; once none waits, the
    // lobby's after-sweep flag is cleared.
    void SetStoryAfter();

    // ---- Real-time PvP entry and ready handshake (StageManager_Pvp.cpp) ------------------------------
    // A battle whose start info arrives complete (a match, a resumed battle, a replay).
    void GameStartPvPInfo(GameMode mode, std::shared_ptr<BattleCommon::GameStartInfo> startInfo,
                          std::shared_ptr<qoDB::ExtraBattleInfo> extraBattleInfo) override;
    // ---- Asynchronous arenas (StageManager_Arena.cpp): the colosseum and the mayhem arena against a
    // saved team; the player is always the first team, the enemy plays at level 1. A missing enemy
    // record stops the entry (logged) before anything is stored.
    bool GameStartCollosseumInfo(GameMode mode, int32_t MyTeamIndex, const std::shared_ptr<qoDB::UserDeckSlot>& slot,
                                 std::shared_ptr<qoDB::ExtraBattleInfo> extraBattleInfo);
    bool GameStartMayhemArenaInfo(GameMode mode, const std::shared_ptr<qoDB::UserDeckSlot>& slot,
                                  std::shared_ptr<qoDB::ExtraBattleInfo> extraBattleInfo);
    // A battle from a prepared start info (the battle tool); no preview is sent.
    void GameStartBattleToolInfo(GameMode mode, std::shared_ptr<BattleCommon::GameStartInfo> startInfo,
                                 std::shared_ptr<qoDB::ExtraBattleInfo> extraBattleInfo);
    // The battle scene is set up: for a battle that needs the ready step, reports ready (or shows
    // a cancellation that arrived while loading) and hands the load over (LeaveToHandshake).
    // Answers whether the handshake took over.
    bool BeginDualReady() override;
    void BattleCompleteFromClient(const BattleClient::StageCompleteView& view) override;
    // true: (re)starts the watchdog; false: stops it.
    void DualMatchCheck(bool check);
    // The first battle message or a result arrived: the watchdog is disarmed.
    void DualMatchCheckEnd();
    // The first battle message arrived: the battle begins.
    void DualReady_Next();
    // The match is over before the battle: one message box, then back to the lobby.
    void DualCancel_GoToLobby();
    // The cancel sent after the watchdog was refused: the server will start no battle either, so
    // the handshake is ended now, and the refusal's notice leads back (DualCancelLeave).
    void DualCancelRefused();
    // The way back of a cancelled match: the battle torn down and the lobby queued.
    void DualCancelLeave();
    bool IsDualReady() const { return isDualReady; }
    bool IsDualMatchCheck() const { return isDualMathCheck; }
    void IsDualMatchCheck(bool v) { isDualMathCheck = v; }
    // Seconds the watchdog has counted with the link up (tests read it).
    int32_t DualWatchdogSeconds() const { return dualWatchdogSeconds_; }

    // ---- battle entries (StageManager_BattleEntry.cpp) ------------------------------------------
    // Builds the battle descriptor of a battle against the computer, stores it in the player
    // state, announces the deck ("battle:preview") and changes to the battle scene. Every table
    // row the entry needs is checked first: a missing one shows an error box and nothing is
    // sent, stored or changed (answers false).
    bool GameStartPvEInfo(GameMode mode, int32_t myPveID, int32_t enemyPveAiId, int32_t MyTeamIndex,
                          const std::shared_ptr<qoDB::UserDeckSlot>& mySlot,
                          const std::shared_ptr<qoDB::ExtraBattleInfo>& extraBattleInfo, int64_t myUserID,
                          const BattleCommon::BattleUserCommonInfo& my,
                          const BattleCommon::BattleUserCommonInfo& enemy) override;
    bool GameStartPvEInfo(GameMode mode, int32_t pveAiId, int32_t MyTeamIndex,
                          const std::shared_ptr<qoDB::UserDeckSlot>& mySlot,
                          const std::shared_ptr<qoDB::ExtraBattleInfo>& extraBattleInfo = nullptr) override;
    bool GameStartPvEInfo(GameMode mode, int32_t myPveID, int32_t enemyPveAiId, int32_t MyTeamIndex,
                          const std::shared_ptr<qoDB::UserDeckSlot>& mySlot,
                          const std::shared_ptr<qoDB::ExtraBattleInfo>& extraBattleInfo);
    bool GameStartPvEInfo(const qoDB::FormationInfo& formationInfo);
    // The world raid boss (mode 21) against the saved deck: the season record in the extras decides
    // the field (stage 1 the day, any other the night); carried-over unit states do not apply. A
    // missing season record or AI row stops the entry before anything is sent.
    bool GameStartWorldRaidBattleInfo(int32_t enemyPveAiId, const std::shared_ptr<qoDB::UserDeckSlot>& mySlot,
                                      const std::shared_ptr<qoDB::ExtraBattleInfo>& extraBattleInfo);
    // "battle:preview" of the deck, except for slot mode OtherStory (50).
    static void SendBattlePreview(const qoDB::UserDeckSlot& mySlot);
    // An enemy team given as BattleUserUnit records (a saved team): one start record per unit,
    // its equipment items reduced to flat bonuses by the rules of the player's own units.
    static void SetEnemyBattleUserUnits(const std::vector<std::shared_ptr<qoDB::BattleUserUnit>>& userUnits,
                                        std::vector<std::shared_ptr<BattleCommon::BattleUnitStartInfo>>& unitDecks,
                                        GameMode mode, int32_t aiId, bool isMonster, float modAp, float modHp);
    // An enemy's spell cards given as BattleUserSkill records (a saved team): the AI's skill set.
    static void SetEnemyBattleUserSkills(const std::vector<std::shared_ptr<qoDB::BattleUserSkill>>& userSkills,
                                         std::vector<std::shared_ptr<BattleCommon::BattleSkillCardStartInfo>>& skillDecks);
    // The preview of a descriptor that already exists (a PvP start): only the modes played against
    // a dummy opponent (2, 13, 20) send it, as a deck of their arena's slot mode.
    static void SendBattlePreview(GameMode mode,
                                  const std::vector<std::shared_ptr<BattleCommon::BattleUnitStartInfo>>& unitDeck,
                                  const std::vector<std::shared_ptr<BattleCommon::BattleSkillCardStartInfo>>& skillDeck);
    // The start records of the deck's owned units and spells (a slot naming something not owned
    // is skipped; spell cards are numbered 1, 2, 3 ... over the spells found).
    static void AddBattleUnits(const std::vector<std::shared_ptr<qoDB::UnitPosSlot>>& slots,
                               const std::vector<std::shared_ptr<qoDB::Unitinfo>>& owned,
                               std::vector<std::shared_ptr<BattleCommon::BattleUnitStartInfo>>& out, bool isFair,
                               GameMode mode, int32_t aiId);
    static void AddBattleSkills(const std::vector<std::shared_ptr<qoDB::SkillPosSlot>>& slots,
                                const std::vector<std::shared_ptr<qoDB::Skill>>& owned,
                                std::vector<std::shared_ptr<BattleCommon::BattleSkillCardStartInfo>>& out,
                                bool isFair);
    // The older battle lists (BattleUnit, BattleSkill, BattleLeader); no battle entry reads them.
    // A unit entry is a copy of the owned record (with the fair values in the two fair arenas)
    // carrying the next UnitObjectSeed as its ObjectID; the owned record keeps its server id.
    void AddBattleUnits(const std::vector<std::shared_ptr<qoDB::UnitPosSlot>>& slots,
                        const std::vector<std::shared_ptr<qoDB::Unitinfo>>& owned, int32_t team,
                        std::vector<std::shared_ptr<qoDB::BattleUnit>>& out);
    // One entry per slot whose ItemID is an owned spell's id (a fair copy in the fair arenas).
    static void AddBattleSkills(const std::vector<std::shared_ptr<qoDB::Slot>>& slots,
                                const std::vector<std::shared_ptr<qoDB::Skill>>& owned, int32_t team,
                                std::vector<std::shared_ptr<qoDB::BattleSkill>>& out);
    // The first owned leader whose ObjectID is the slot's ItemID; nothing when none is.
    static void AddBattleLeader(const qoDB::Slot& slot, const std::vector<std::shared_ptr<qoDB::Leader>>& owned,
                                std::vector<std::shared_ptr<qoDB::BattleLeader>>& out, int32_t team);
    // The development option set's leader, when the player owns it: deck index 201, its id and
    // grade, and the option's id as ObjectID.
    static void SetUserModeLeader(qoDB::Leader& leader);

private:
    void BeforeDataMem(EUtil::SceneType destination);
    void BeforeSceneLoad(EUtil::SceneType destination);
    void ChangeSceneProc(EUtil::SceneType eType, std::string_view szName, int32_t SceneId);
    engine::Routine LoadSceneRoutine(EUtil::SceneType eType, std::string sceneName);
    void EndLoad();
    static sFade* LoadingScreen();

    bool leaveToHandshake_ = false;
    int32_t dualWatchdogSeconds_ = 0;
    engine::Routine DualWatchdog();
    engine::Routine DualReadyClose();
};

// The loading scene's timer: counts nWaitTime seconds down on its label and then asks the
// stage manager to load the destination.
class NextSceneLoad : public engine::MonoBehaviour {
public:
    int32_t nWaitTime = 2;
    engine::Ref<engine::ui::UILabel> sLabel;  // may be absent

    void Start() override;
    // One tick of the count-down.
    void CountDown();

private:
    void ShowCount();
};
