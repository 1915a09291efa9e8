// The battle AI: it plays one side of a turn battle by scoring candidate commands (moves,
// attacks, card skills) on the state it reads and issuing the best one through the same
// request operations the player's input uses. It never changes the battle state itself.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/AICommands.h"
#include "battle/rules/AiDataDictionary.h"
#include "battle/rules/BattleEnums.h"
#include "battle/rules/BattleRandom.h"
#include "battle/rules/CharmAI.h"

namespace BattleCommon {

class BattleBlockInfo;
class BattleInfo;
class BattleUnitInfo;
class CardSkillInfo;
class AbStateCommonData;
class AbStateGroupCommonData;
class SkillCommonData;
class IBattleTables;

// What the AI needs of the battle client: its flags and its request operations. Block ids are
// in the rules server's (unmirrored) frame.
class IBattleAIClient {
public:
    virtual ~IBattleAIClient() = default;
    virtual bool IsMyTurn() const = 0;
    // The AI plays the side to move on the animated state (C) and on the immediate state.
    virtual bool IsAiPlayingC() const = 0;
    virtual bool IsAiPlaying() const = 0;
    // The side to move of the client's animated state.
    virtual TeamIndex AnimatedTeamIndex() const = 0;
    virtual bool IsGameEnd() const = 0;
    virtual bool IsEndReportSent() const = 0;
    // Nothing affordable or able to act is left for the side to move.
    virtual bool IsTurnEndState(bool includeSkills) const = 0;
    virtual int32_t CurrentActionPoint() const = 0;
    // The configuration value "AI_DEBUFF_SKILL" is 1.
    virtual bool DebuffSkillCheck() const = 0;
    virtual TeamIndex PlayerTeamIndex() const = 0;
    // The development switch that leaves both sides to the player's hands (the AI does not start).
    virtual bool SingleModeOn() const { return false; }

    // The attack (with its attack line when the client shows one); afterAttack runs once the
    // attack has been answered.
    virtual void SetAttackDrawAttackLine(int32_t attackerID, int32_t targetID, int32_t moveBlockID,
                           const std::function<void()>& afterAttack) = 0;
    virtual void SetCardSkill(int32_t cardOriginID, int32_t targetBlockID) = 0;
    virtual void SetUnitSkill(int32_t unitOriginID, bool aiUse) = 0;
    virtual void SetMove(int32_t unitOriginID, int32_t blockID, bool directMoveEnd) = 0;
    virtual void SetTurnEnd() = 0;
};

// The point labels of the board (a development overlay of the battle HUD); every operation
// names blocks by id and does nothing for a block without a label.
class IAiPointOverlay {
public:
    virtual ~IAiPointOverlay() = default;
    virtual void ResetBlockPoint() = 0;
    virtual void ShowCommandUnit(int32_t blockID) = 0;
    virtual void ShowMoveBlockPoint(int32_t index, float point, int32_t blockID) = 0;
    virtual void ShowSkillBlockPoint(int32_t index, float point, int32_t blockID) = 0;
    virtual void ShowAtkBlockPoint(int32_t index, float point, int32_t attackBlockID, int32_t moveBlockID,
                                   int32_t targetBlockID) = 0;
    // Marks the chosen command (a move, a card or an attack); anything else marks nothing.
    virtual void ShowFinBlockPoint(const class AICommand* command) = 0;
};

enum class AIEmoticonTiming : int32_t {
    GameStart = 0,
    GetAiBuffBlock = 1,
    GetPlayerBuffBlock = 2,
    DestroyAiUnit = 3,
    DestroyPlayerUnit = 4
};

class BattleAIController {
public:
    BattleAIController(IBattleAIClient& client, int32_t seed);

    // The state the AI reads; set by the battle client after the start message.
    BattleInfo* battleInfo = nullptr;

    void SetEnemyAiData(const IBattleTables& tables, int32_t enemyAiID);
    void SetMyAiData(const IBattleTables& tables, int32_t myAiID);
    const AiUtil::AiDataDictionary* CurrentAiDataDictionary() const;

    void AiStart();
    void AiNextAction();
    void DoAiCommand(const std::shared_ptr<AICommand>& command);
    std::shared_ptr<AICommand> GetBestUnitCommand();
    std::shared_ptr<AICommand> GetBestUnitCommand(BattleUnitInfo& unit, bool testAllShow);
    std::shared_ptr<AICommand> GetBestNormalSkillCommand();
    std::shared_ptr<AIUserSkillCommand> GetAiSkillCommand(AiSkillType skillType, int32_t restAP,
                                                          BattleBlockInfo* targetBlock);
    bool CheckAiSkillType(BattleUnitInfo* unit, AiSkillType skillType);
    // The card that buffs the attacker before its attack (none when nothing fits).
    std::shared_ptr<AIUserSkillCommand> GetAiBuffSkillCommand(const AIAttackCommand& attack,
                                                              BattleUnitInfo& attacker);
    // The first block in block order holding a living unit of another side than the given one.
    BattleBlockInfo* GetFrontLineBlock(TeamIndex side) const;
    void SetAiCommands();
    void AiEndAaction();
    bool UnitSkillActive(AiSkillTimingCon timingCon, int32_t timingValue, BattleUnitInfo& unit);
    void AllUnitSkillActive(AiSkillTimingCon timingCon, int32_t timingValue);
    void AIUnitSkillCheckAndUse();
    bool IsAiSimulation() const;
    // The AI log and the point overlay are on while the battle's AI log switch is.
    bool AiLogOn() const;
    // Shows the card's point on each of its target blocks (test mode's touch on a card).
    void ShowTestBestSkillCommand(CardSkillInfo& cardSkill, bool testAllShow);
    // The evaluation line of a command, as the AI log writes it.
    std::string Describe(const AICommand& command) const;
    // The development overlay; may be null.
    IAiPointOverlay* Overlay = nullptr;
    void UseAiEmoticon(AIEmoticonTiming) {}
    void AiCommandResetAction() {}

    // ---- scoring (the weights of CurrentAiDataDictionary) ----
    float V(AiUtil::AiMagicNumber number) const;
    // The formation row of the unit's job type (none: no formation terms).
    const AiFormationData* FormationRow(const BattleUnitInfo& unit) const;
    // The formation terms of moves, staying and attacks (a development switch turns them off).
    bool FormationDataUse = true;
    const IBattleAIClient& Client() const { return client_; }

    std::vector<int32_t> cantUseSkillIds;
    std::vector<std::shared_ptr<AICommand>> doCommandList;
    bool myTeam = false;
    bool aiAutoEnd = false;
    bool Simulation = false;
    bool aiStopValue = false;
    std::deque<std::shared_ptr<AICommand>> customCommand;
    // Chance a buff-removing card is skipped for a unit (a constant of the client's data).
    float AiDeleteBuffPercent = 0.5f;
    // Draws of the AI (coin flips, the buff-removal chance).
    BattleRandom Random;

private:
    const std::shared_ptr<AITurnEndCommand>& TurnEndCommand();
    void AddCommand();
    void AfterAttack(int32_t attackerID);

    // The squared straight-line distance from the block to the unit's nearest living enemy.
    float NearestEnemyDistance(const BattleUnitInfo& unit, const BattleBlockInfo& from) const;

    IBattleAIClient& client_;
    // The best move of a unit with nothing in reach toward its enemies, from the last unit search.
    std::shared_ptr<AICommand> closeInMove_;
    mutable std::map<UnitJobType, std::shared_ptr<const AiFormationData>> formationRows_;
    std::shared_ptr<AITurnEndCommand> turnEndCommand;
    std::shared_ptr<const AiDataSet> enemyAiDataDictionary;
    std::shared_ptr<const AiDataSet> myAiDataDictionary;
};

}  // namespace BattleCommon
