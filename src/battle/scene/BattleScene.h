// The turn battle's scene: what the stage manager does when it loads a battle scene
// ("Battle_Amode", "Battle_Bmode", "Battle_Cmode", "Raid" for the scene type BattleZone). The
// set-up reads the battle descriptor the battle entry stored (qoTables::BattleBeginInfo), makes
// the battle client (BattleClient::GameLogic_Total) on the local rules with the engine clock, the
// scene's presenter and the socket reports, and starts the battle; once the loading screen has
// gone the opening plays. The battle's end report goes out as the end request of its mode; its
// reply hands the result back to the battle client, whose game-end command completes the battle.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/client/BattleClientPorts.h"
#include "battle/client/BattlePresenter.h"
#include "battle/client/GameLogic_Total.h"
#include "enums/SystemEnums.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "net/SocketManager_BattleTurn.h"

class SocketManager;
class StageFlow;
namespace BattleClient {
class BoardPresenter;
class HudPresenter;
}  // namespace BattleClient
namespace qoDB {
class BattleBeginInfo;
class StageCompleteInfo;
}  // namespace qoDB

namespace BattleScene {

class EngineBattleClock;

// The end request of a game mode, sent through the socket manager. False (logged) for a request
// this client has no sender for.
bool SendEndRequest(SocketManager& m, const BattleClient::GameEndRequest& request);

// The battle client's set-up for a stored descriptor (tables, seed, own user, story stage).
BattleClient::BattleClientSetup SetupFor(const qoDB::BattleBeginInfo& begin, int64_t myUserId);

// The reports of the scene's battle: the socket's, each full turn also written to the run's log.
class SceneBattleReports : public BattleClient::SocketBattleReports {
public:
    explicit SceneBattleReports(SocketManager& manager);
    void SendBattleTurnEnd(const BattleClient::InGameClientAction& summary) override;
};

// The battle scene's root object: owns the battle and what it plays on.
class BattleSceneRoot : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kObjectName = "BattleSceneRoot";
    static BattleSceneRoot* Current();

    // Starts the stored battle; false (logged, nothing started) without a descriptor or socket.
    bool StartBattle();
    // The opening, once the scene is shown.
    void Play();
    BattleClient::GameLogic_Total* Total() { return total_.get(); }
    EngineBattleClock* Clock() { return clock_; }
    // The result of the battle's end, once its game-end command has completed it.
    const std::optional<BattleClient::StageCompleteView>& Completed() const { return completed_; }
    BattleClient::BoardPresenter* Board() { return board_.get(); }
    BattleClient::HudPresenter* Hud() { return hud_.get(); }
    // Called by the HUD when the battle is complete.
    void OnBattleComplete(const BattleClient::StageCompleteView& view);

    // The end report was refused: once no message box is open, back to the lobby.
    void OnEndRefused();
    bool EndRefused() const { return endRefused_; }

    // The stage manager is done with the battle (its controller already cleared): the battle
    // goes now, the scene's presenter with the scene.
    void ReleaseBattle();

    void OnDestroy() override;
    // The battles completed (or given up after a refused end report) since start-up, or since
    // the count was started again (a day of roads starts it again for each road).
    static int32_t FinishedBattles();
    static void RestartFinishedCount();

    // A test seam: set, it takes the completed battle instead of the result screen (tests stay in
    // the scene with it).
    static std::function<void(const BattleClient::StageCompleteView&)>& AfterComplete();

private:
    // The board's models and the HUD's panels, joined for the battle client.
    std::unique_ptr<BattleClient::BoardPresenter> board_;
    std::unique_ptr<BattleClient::HudPresenter> hud_;
    std::unique_ptr<BattleClient::ScenePresenter> presenter_;
    std::unique_ptr<SceneBattleReports> reports_;
    // The socket relay of a battle the game server runs (none for a battle played here).
    std::unique_ptr<BattleClient::SocketBattleRelay> relay_;
    std::unique_ptr<BattleClient::GameLogic_Total> total_;
    EngineBattleClock* clock_ = nullptr;
    std::optional<BattleClient::StageCompleteView> completed_;
    bool endRefused_ = false;
    engine::Routine LeaveAfterNotice();
};

// ---- the stage manager's battle scene steps ----
// Registers the four battle scenes and the end reply's way back into the battle client.
void Register();
// The development console's turn-battle cheats, on the running battle.
void RegisterTurnBattleShell();
// The scene's map object under the background anchor, named after the descriptor's map.
void BuildBattleMap(std::string_view sceneName, EUtil::SceneType kind);
// Destroys every root object of the active scene that carries an effect player (a battle zone
// torn down mid-play leaves none behind).
void DestroySceneEffects();
// Builds the root, starts the battle and lets the stage manager's load go on.
void SetUpBattle(StageFlow& stage);
// The UI root's node for the units' floating icons, made in the battle HUD when the root has none.
void EnsureUnitTagNode();
// After the scene is set up: the opening plays.
engine::Routine BattleSceneReady(StageFlow& stage);

}  // namespace BattleScene
