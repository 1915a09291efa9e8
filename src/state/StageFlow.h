// StageFlow: the stage the game is on and what the rooms below the scene flow may ask of it. The
// scene flow's StageManager is the one implementation; the rooms below reach the running one
// through Current() and never name the scene flow.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "engine/Component.h"

enum class GameMode : int32_t;
class SocketJSONObject;
namespace qoDB {
class StageCompleteInfo;
class SceneLoadingInfo;
class ExtraBattleInfo;
class UserDeckSlot;
}  // namespace qoDB
namespace BattleCommon {
struct GameStartInfo;
struct BattleUserCommonInfo;
}  // namespace BattleCommon
namespace BattleClient {
struct StageCompleteView;
}

class StageFlow : public engine::MonoBehaviour {
public:
    // The stage manager of the running Managers object; null when there is none.
    static StageFlow* Current();
    // The Managers object's file names the running one (the scene flow sits above).
    static void SetCurrentSource(StageFlow* (*source)());

    // ---- Fields ----------------------------------------------------------------------------------
    bool isSceneLoading = false;
    EUtil::SceneType currentSceneType = EUtil::SceneType::StartLoading;
    EUtil::SceneType destinationSceneType = EUtil::SceneType::None;
    // The mode of the battle just left; the loading screen pictures some and clears it.
    GameMode BeforeGameMode{};
    int32_t beforeClearNormalStoryPvEId = -1;
    // Which lobby contents were open before a story battle; absent until the component starts.
    std::optional<std::map<EUtil::UserContents, bool>> ContectOpenDic;
    bool BattleSceneLoading = false;
    // The next battle scene's settings, written by every battle entry.
    std::shared_ptr<qoDB::SceneLoadingInfo> sceneInfo;

    bool IsSceneLoading() const { return isSceneLoading; }
    void CoredSceneLoadingSkip() { isSceneLoading = false; }
    EUtil::SceneType CurrentSceneType() const { return currentSceneType; }
    void CurrentSceneType(EUtil::SceneType v) { currentSceneType = v; }
    EUtil::SceneType DestinationSceneType() const { return destinationSceneType; }
    void DestinationSceneType(EUtil::SceneType v) { destinationSceneType = v; }
    int32_t BeforeClearNormalStoryPvEId() const { return beforeClearNormalStoryPvEId; }
    void BeforeClearNormalStoryPvEId(int32_t v) { beforeClearNormalStoryPvEId = v; }

    // ---- Operations (StageManager's) ---------------------------------------------------------------
    // Starts a change to that scene; ignored while one runs.
    virtual void Next(EUtil::SceneType eType, std::string_view szName, int32_t SceneId) = 0;
    virtual void GotoTitle() = 0;
    // The end of a turn battle: cleans the battle screen up and opens the result screen.
    virtual void BattleComplete(std::shared_ptr<qoDB::StageCompleteInfo> sCom,
                                std::shared_ptr<SocketJSONObject> items = nullptr) = 0;
    virtual void ClearGameLogic() = 0;
    virtual bool IsPlayBattleCutScene(bool bStart) = 0;
    virtual void LightMapSettting(int32_t mapId) = 0;
    virtual void GameStartPvPInfo(GameMode mode, std::shared_ptr<BattleCommon::GameStartInfo> startInfo,
                                  std::shared_ptr<qoDB::ExtraBattleInfo> extraBattleInfo) = 0;
    virtual bool GameStartPvEInfo(GameMode mode, int32_t myPveID, int32_t enemyPveAiId, int32_t MyTeamIndex,
                                  const std::shared_ptr<qoDB::UserDeckSlot>& mySlot,
                                  const std::shared_ptr<qoDB::ExtraBattleInfo>& extraBattleInfo, int64_t myUserID,
                                  const BattleCommon::BattleUserCommonInfo& my,
                                  const BattleCommon::BattleUserCommonInfo& enemy) = 0;
    virtual bool GameStartPvEInfo(GameMode mode, int32_t pveAiId, int32_t MyTeamIndex,
                                  const std::shared_ptr<qoDB::UserDeckSlot>& mySlot,
                                  const std::shared_ptr<qoDB::ExtraBattleInfo>& extraBattleInfo = nullptr) = 0;
    // The ready step of a battle that needs one; answers whether the handshake took over.
    virtual bool BeginDualReady() = 0;
    // A story scene by key with its title and episode keys and end action, `nextCutScene` queued
    // after it (StageManager::PlayBattleCutScene); false when none was started.
    virtual bool PlayStoryScene(const std::string& cutScene, const std::string& titleKey, const std::string& epKey,
                                int32_t endAction, const std::string& nextCutScene) = 0;
    // Closes the cut-scene screen when it is open (the lobby snapshot's scene change: a story
    // that asked for the lobby leaves no screen over it).
    virtual void HideCutScene() = 0;
    // The battle client's end with the outcome the battle decided (flow/BattleCompletion.cpp).
    virtual void BattleCompleteFromClient(const BattleClient::StageCompleteView& view) = 0;

    static BattleCommon::BattleUserCommonInfo GetMyBattleUserCommon();
    static BattleCommon::BattleUserCommonInfo GetEnemyBattleUserCommon(int32_t aiID);
    static BattleCommon::BattleUserCommonInfo GetEnemyBattleUserCommon(std::string nickName, int32_t level);
    // The scene name of a scene key ("a" "Battle_Amode", "b", "c", "raid" "Raid"); empty for others.
    static std::string_view GetBattleMap(std::string_view key);
};

// The battle client's end, handed to the running stage manager: the battle's root calls it when
// a battle is over and nothing else waits on the outcome. Without a stage manager it is logged.
void CompleteBattleFromClient(const BattleClient::StageCompleteView& view);

// What the battle completion of the stage manager asks of the story engine, which sets it. An
// unset link logs one line and the completion goes on.
struct BattleEndLinks {
    // Starts a story conversation over the story overlay: scene key, title key, episode key,
    // end action (100 none, 60 the custom battle end).
    std::function<void(const std::string& key, const std::string& title, const std::string& ep, int endAction)>
        playConversation;

    static BattleEndLinks& Get();
};
