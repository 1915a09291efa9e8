// The client side of one turn battle: the immediate copy of the battle state (every arriving
// action applied at once; all decisions read it) and the animated copy (advanced by the
// presentation commands when their animation reaches a change; everything shown reads it), the
// command queue, the input flags, the AI, the stage rules, the request builders that turn the
// player's and the AI's moves into battle messages, full auto, and the end evaluation.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/client/ActionController.h"
#include "battle/client/BattleClientPorts.h"
#include "battle/client/BattlePresenter.h"
#include "battle/client/GameRule.h"
#include "battle/rules/BattleAIController.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleMessage.h"
#include "battle/rules/GameLogic_Server.h"

namespace BattleClient {

class GameLogic_Total;

// The input controller's flags that the battle's brain reads and writes (the touch handling
// itself belongs to the input controller).
struct BattleUIController {
    // A request has gone to the game server and its reply is awaited: input is locked.
    bool SendSelectStatus = false;
    // The block where a unit waits after its move (0: none).
    int32_t afterMoveWaitBlock = 0;
    bool IsMoveWait = false;
    // The unit made active for the player (unit raise).
    int32_t ActiveUnit = 0;
    int32_t ResetCount = 0;
};

enum class IngameMainCameraType : int32_t { Camera_45 = 0, Camera_75 = 1 };

class GameLogic_Client : public BattleCommon::IBattleAIClient {
public:
    explicit GameLogic_Client(GameLogic_Total& total);
    ~GameLogic_Client() override;

    // The turn change's call of the map's SetPhaseEffect: on in the last half-turn of phase 1 (the
    // next one starts phase 2), off in the first half-turn of phase 2; none otherwise (-1).
    static int32_t PhaseEffectAt(int32_t phaseBefore, int32_t phaseNow, int32_t phaseNext);

    // ---- the two copies ----
    std::unique_ptr<BattleCommon::BattleInfo> BattleInfoDirect;
    std::unique_ptr<BattleCommon::BattleInfo> BattleInfoClient;
    GameRule Rule;
    std::shared_ptr<BattleCommon::Action_GameEnd> GameEnd;
    bool sendGameEnd = false;
    bool IsGameEndC = false;
    bool IsGameStart = false;
    bool isFullAuto = false;
    IngameMainCameraType _ingameMainCameraType = IngameMainCameraType::Camera_75;

    GameLogic_Client_ActionController& ActionController() { return *actionController; }
    BattleUIController& UI() { return UIController; }
    BattleCommon::BattleAIController* AI() { return AiController.get(); }
    IBattlePresenter& Presenter();

    bool IsGameEnd() const override { return GameEnd != nullptr; }
    bool IsSendGameEnd() const { return sendGameEnd; }
    bool IsFullAuto() const { return isFullAuto; }
    bool IsMyTurn() const override;
    bool IsMyTurnC() const;
    int32_t ActionPoint() const;
    int32_t ActionPointC() const;
    bool IsAiPlaying() const override;
    bool IsAiPlayingC() const override;
    bool AutoPlay() const { return autoPlay; }
    void AutoPlay(bool value) {
        if (!value) autoPlay = false;
    }
    BattleCommon::TeamIndex MyTeamIndex() const { return myTeam_; }
    BattleCommon::BattleBlockInfo* GetBlockInfo(int32_t id) const;
    BattleCommon::BattleBlockInfo* GetBlockInfoC(int32_t id) const;
    BattleCommon::BattleUnitInfo* GetUnitInfo(int32_t originID) const;
    BattleCommon::BattleUnitInfo* GetUnitInfoC(int32_t originID) const;
    // Despite its name, the same lookup by origin id.
    BattleCommon::BattleUnitInfo* GetUnitInfoCByUnitID(int32_t originID) const;
    BattleCommon::BattleUnitInfo* GetTargetUnit(const BattleCommon::TargetInfo* target) const;
    BattleCommon::BattleUnitInfo* GetTargetUnitC(const BattleCommon::TargetInfo* target) const;
    int32_t GetReversePosition(int32_t blockID) const;
    // Whether the unit is on the player's side in the animated state.
    bool MyTeamC(int32_t originID) const;
    // The overview's input rule: the battle runs, it is the player's turn in both copies, no
    // reply is awaited, full auto is off, no replay, and no opening, turn change or end report
    // is playing or queued.
    bool IsInputAccepted() const;

    // ---- creation and the start message ----
    void GameStart();
    void InitBattleClient_Step1(const BattleCommon::TC_GameStart& start);
    void InitBattleClient(const BattleCommon::TC_GameStart& start);
    // The AI reads the local rules' current state (after an undo, the rebuilt one).
    void PointAiAtCurrentState();

    // ---- arrival of actions ----
    void StartAction(const std::shared_ptr<BattleCommon::Action>& action);
    void SetChangeGameDataFirst(const BattleCommon::Action& action);

    // ---- advancing the animated copy ----
    void ChangeBattleInfoClient(const BattleCommon::ChangeGameData* delta);
    // The same as a timed routine: the hands are dealt as ChangeBattleCardSkillProc deals them,
    // and then runs once they are (at once for no delta).
    void ChangeBattleInfoClientProc(const BattleCommon::ChangeGameData* delta,
                                    std::function<void(std::function<void()>)> waitFrame, std::function<void()> then);
    void ChangeBattleInfoBlock(const BattleCommon::ChangeGameData& delta);
    void ChangeBattleInfoUnit(const BattleCommon::ChangeGameData& delta);
    void ChangeBattleInfoUserUnitAb(const BattleCommon::ChangeGameData& delta);
    void ChangeBattleCardSkill(const BattleCommon::ChangeGameData* delta);
    // The same as a timed routine: deals the hands, then waits frame by frame (waitFrame) until
    // both hands are dealt before then runs.
    void ChangeBattleCardSkillProc(const BattleCommon::ChangeGameData* delta,
                                   std::function<void(std::function<void()>)> waitFrame, std::function<void()> then);
    void ChangeBattleInfoTurn(const BattleCommon::ChangeGameData* delta, bool play);
    void SetStart();

    // ---- requests (block ids in the player's orientation unless the AI plays) ----
    void SetUIShow(std::shared_ptr<BattleCommon::TargetInfo> target);
    void SetAttack(int32_t attackerID, int32_t targetID, int32_t moveBlockID);
    void SetMove(int32_t unitOriginID, int32_t blockID, BattleCommon::MoveType type, bool directMoveEnd);
    void SetMoveEnd(int32_t unitOriginID);
    void SetUnitSkill(int32_t unitOriginID, bool aiUse) override;
    void SetCardSkill(int32_t cardOriginID, int32_t targetBlockID) override;
    void SetTurnEnd() override;
    void AfterMessage(BattleCommon::ToServerBattleMessage& message) const;

    // ---- auto play ----
    void InitAI();
    bool SetFullAuto(bool force, bool cameraChange);
    bool EnableFullAutoOn(bool) const;
    bool EnableFullAutonButtonOn() const;
    bool IsTurnEndState(bool includeSkill) const override;
    // The unit the tutorial's guide marker points at: the first of the side's units (immediate
    // copy, unit order) that can still do something useful; its origin id, 0 when none has a model.
    int32_t GetGuideOnCharacter(BattleCommon::TeamIndex team);
    // Starts the AI 3.5 s from now when the AI plays by then (a torn-down battle starts nothing).
    void AiFirstAttackStart();
    void SetCameraUI(IngameMainCameraType type);
    void ChangeCameraUI();
    // The scene is ready: releases the queue.
    void AfterStageSetting();
    void ResetBattleUI();

    // ---- the end ----
    void SendGameEnd(std::shared_ptr<BattleCommon::Action_GameEnd> end);
    // The battle has an end: every card of the player's hand locks.
    void SetGameEndFirstUI();
    // A development win: the player's team's win (by unit count) queued as an end report, and
    // in the first tutorial its wait for the last enemy's destruction passed.
    void SendGameEnd_Test();
    // A development hook: in the first tutorial its wait for the last enemy's destruction is
    // passed; the whole battle state is asked of the game server (an update request with id 1).
    void SendUpdateGame_Test();
    // Test mode's touch (the AI log switch on): the AI's points for one of the player's units, or
    // for a card on each of its target blocks, written on the HUD's point labels, which are cleared
    // first. Nothing the AI decides changes.
    void TestShowBestUnitCommand(BattleCommon::BattleUnitInfo& unit);
    void TestShowBestSkillCommand(BattleCommon::CardSkillInfo& card);
    // The guild battle's end values: the enemy units' HP, the own unit ids, the skill symbol.
    void GuildBattleEndData(GameEndRequest& r) const;
    void SetAbort();
    // Ends the battle here without a server answer (the tutorial's scripted clear): the battle
    // counts as won and over, the queue stops and the board takes no more input.
    void EndOnClient();
    int32_t GetStarCondition(const std::vector<StarCondition>& rows) const;
    std::vector<GameEndRequest::UnitRecord> GetBattleEndUnitData(bool isWin) const;
    bool DailyDungeonAllDieCheck() const;
    // The closing presentation; then runs.
    void AfterGameEndProc(const StageCompleteView& result, BattleCommon::TeamIndex winTeam,
                          std::function<void(std::function<void()>)> wait, std::function<void()> then);
    // Queues the end of a battle the game server decided, with the player's entry of its result.
    void PVPGameEndDataSetting(std::shared_ptr<BattleCommon::Action_GameEnd> end,
                               std::shared_ptr<qoDB::DualUserResult> result = nullptr);
    void PVPGameEnd(std::shared_ptr<BattleCommon::Action_GameEnd> end,
                    const std::shared_ptr<qoDB::DualUserResult>& result = nullptr);

    // ---- IBattleAIClient (block ids in the rules' frame) ----
    BattleCommon::TeamIndex AnimatedTeamIndex() const override;
    bool IsEndReportSent() const override { return sendGameEnd; }
    int32_t CurrentActionPoint() const override { return ActionPoint(); }
    bool DebuffSkillCheck() const override;
    bool SingleModeOn() const override;
    BattleCommon::TeamIndex PlayerTeamIndex() const override { return myTeam_; }
    void SetAttackDrawAttackLine(int32_t attackerID, int32_t targetID, int32_t moveBlockID,
                                 const std::function<void()>& afterAttack) override;
    // Half a second after the AI's attack line shows: the line goes, the attack is sent and the
    // AI goes on.
    void WaitAISetAttack(int32_t attackerID, int32_t targetID, int32_t moveBlockID,
                         const std::function<void()>& afterAttack);
    // The AI's attack shows its attack line and waits to be sent.
    bool AiAttackWaits() const { return ownAttackWaits_ + otherAttackWaits_ > 0; }
    void SetCardSkill_AI(int32_t cardOriginID, int32_t targetBlockID) {
        SetCardSkill(cardOriginID, targetBlockID);
    }
    void SetMove(int32_t unitOriginID, int32_t blockID, bool directMoveEnd) override;

    // The controller of this battle.
    GameLogic_Total& Total() { return total_; }
    const GameLogic_Total& Total() const { return total_; }

private:
    void Send(std::shared_ptr<BattleCommon::ToServerBattleMessage> message);
    int32_t Outgoing(int32_t blockID) const;

    GameLogic_Total& total_;
    std::unique_ptr<GameLogic_Client_ActionController> actionController;
    BattleUIController UIController;
    std::unique_ptr<BattleCommon::BattleAIController> AiController;
    bool autoPlay = true;
    // Counts the player's side's full-auto switches off: an AI attack still waiting on its line
    // from before one is dropped (the player took the turn back; auto on again decides anew).
    uint64_t ownAutoOffs_ = 0;
    int32_t ownAttackWaits_ = 0, otherAttackWaits_ = 0;
    BattleCommon::TeamIndex myTeam_ = BattleCommon::TeamIndex::First;
};

}  // namespace BattleClient
