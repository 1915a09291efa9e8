// The commands the battle AI and the charm AI choose among, and the scoring pieces both use:
// one shape for a move, an attack, a card and the turn's end, each with its point.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/rules/AiDataDictionary.h"
#include "battle/rules/BattleEnums.h"

namespace BattleCommon {

class AbStateCommonData;
class AbStateGroupCommonData;
struct AiFormationData;
class BattleAIController;
class BattleBlockInfo;
class BattleInfo;
class BattleRandom;
class BattleUnitInfo;
class CardSkillInfo;
class SkillCommonData;

enum class CommandType : int32_t {
    UnitAttack = 0,
    UnitCharmAttack = 1,
    UserSkill = 2,
    UnitMove = 3,
    Wait = 4,
    TurnEnd = 5
};

class AICommand {
public:
    virtual ~AICommand() = default;
    float PriorityPoint() const { return priorityPoint; }
    void SetPriorityPoint(float value) { priorityPoint = value; }
    BattleCommon::CommandType CommandType() const { return commandType; }
    int32_t UseAP() const { return useAP; }

    // The unit's own unit-skill timing condition holds on the state (Turn kinds included).
    static void SkillTimingConAndValueCheck(BattleInfo& state, BattleUnitInfo& unit, bool& UnitSkillAction);
    // (block id - 1) / the map's blocks per line (block 0 is line 0).
    static int32_t GetBlockLineNumber(const BattleInfo& state, int32_t blockID);
    // The first block in block order with a living unit of the side; 0 when none.
    static int32_t GetFrontLineNumber(const BattleInfo& state, TeamIndex side);
    // +1 for each living unit of the side, -1 for each of another side.
    static int32_t GetAdvValue(const BattleInfo& state, TeamIndex side);
    // line(compare) - line(standard) when reverse, else line(standard) - line(compare).
    static int32_t GetCompareBlockLineNumber(const BattleInfo& state, int32_t standardID, int32_t compareID,
                                             bool reverse);
    // The set's SkillCondition_Satisfied_Rate when the unit's own unit skill is of the action
    // type, else 0.
    static float GetUnitSkillConditionStfAiValue(const AiUtil::AiDataDictionary* set, BattleInfo& state,
                                                 const BattleUnitInfo& unit, Skill::ActionType type);

    float priorityPoint = 0;
    BattleCommon::CommandType commandType = BattleCommon::CommandType::Wait;
    int32_t useAP = 1;
};

class AIMoveCommand : public AICommand {
public:
    static std::shared_ptr<AIMoveCommand> MakeCommand(BattleUnitInfo* unit, BattleBlockInfo* block,
                                                      float point);
    // The point of moving the unit to the block: neighbour safety, buff blocks and magnetic
    // fields left and entered, the unit's move condition and the formation terms.
    static float GetPriorityPoint(const BattleAIController& ai, BattleUnitInfo& unit, BattleBlockInfo& block);
    // The charm AI's move point: the same without formation terms, weights of the given set.
    static float GetPriorityPoint(const AiUtil::AiDataDictionary* set, BattleInfo& state, BattleUnitInfo& unit,
                                  BattleBlockInfo& block);
    // Staying on the block: its neighbours (every enemy beside it counts) and its formation point.
    static float GetPriorityPointSameBlock(const BattleAIController& ai, BattleUnitInfo& unit,
                                           BattleBlockInfo& block);
    // The move rate of the block's line step from the enemy front, times the side's advantage
    // rate; 0 without a row.
    static float GetFormationPoint(const BattleInfo& state, const AiFormationData* row, TeamIndex side,
                                   bool isPlayerSide, int32_t blockID);

    BattleUnitInfo* moveUnit = nullptr;
    BattleBlockInfo* moveBlock = nullptr;
    // The unit had nothing in reach and the move brings it nearer an enemy.
    bool closesIn = false;
};

class AIAttackCommand : public AICommand {
public:
    static std::shared_ptr<AIAttackCommand> MakeCommand(BattleUnitInfo* attacker, BattleUnitInfo* target,
                                                        BattleBlockInfo* block, float point);
    // The point of the attacker striking the target from the move block (s0: the move's point).
    static float GetPriorityPoint(const BattleAIController& ai, BattleUnitInfo& attacker, BattleBlockInfo& move,
                                  BattleUnitInfo& target, float s0);
    // The charm AI's attack point on one of the charmed unit's allies.
    static float GetPriorityPoint(const AiUtil::AiDataDictionary* set, BattleInfo& state,
                                  BattleUnitInfo& attacker, BattleBlockInfo& move, BattleUnitInfo& victim,
                                  float s0);
    // The exchange: damage dealt against damage taken back, the kill bonus and the ab-state
    // group terms of both units.
    static float GetAttackPriorityPoint(const BattleAIController& ai, BattleUnitInfo& target,
                                        BattleUnitInfo& attacker, bool counter, float s0);
    // The charm AI's exchange: no ab-state group terms.
    static float GetAttackPriorityPoint(const AiUtil::AiDataDictionary* set, BattleUnitInfo& victim,
                                        BattleUnitInfo& attacker, bool counter, float s0, BattleInfo& state);
    // Attack_Range_AddValue for each block beyond the first on a straight line; 0 off a line.
    static float GetAttackDistancePriorityPoint(const AiUtil::AiDataDictionary* set, BattleInfo& state,
                                                const BattleBlockInfo& target, const BattleBlockInfo& move);

    BattleUnitInfo* commandUnit = nullptr;
    BattleUnitInfo* attackedUnit = nullptr;
    BattleBlockInfo* moveBlock = nullptr;
};

class AIUserSkillCommand : public AICommand {
public:
    static std::shared_ptr<AIUserSkillCommand> MakeCommand(CardSkillInfo* card, BattleBlockInfo* block,
                                                           float point);
    // The card's point at the block: its group point, raised by the card-use conditions of the
    // side's units.
    static float GetPriorityPoint(const BattleAIController& ai, const SkillCommonData& skill,
                                  BattleBlockInfo& block);
    static float GetGroupPriorityPoint(const BattleAIController& ai, const AbStateGroupCommonData& group,
                                       BattleBlockInfo& select, int32_t ap);
    static float GetUnitPriortiyPoint(const BattleAIController& ai, BattleBlockInfo* block,
                                      BattleUnitInfo* target, BattleBlockInfo& select,
                                      const AbStateCommonData& ab, int32_t count, int32_t ap);
    static float GetTrapPriotyPoint(const BattleAIController& ai, BattleBlockInfo& block);

    BattleBlockInfo* targetBlock = nullptr;
    CardSkillInfo* useSkill = nullptr;
};

class AITurnEndCommand : public AICommand {
public:
    AITurnEndCommand() { commandType = BattleCommon::CommandType::TurnEnd; }
};

namespace AiUtil {
// The greatest point above or at 0; equal points are settled by a coin from the generator.
std::shared_ptr<AICommand> GetBestCommand(const std::vector<std::shared_ptr<AICommand>>& commands,
                                          BattleRandom& random);
std::shared_ptr<AICommand> GetBestCommand(std::vector<std::shared_ptr<AICommand>>& commands,
                                          BattleRandom& random, bool clear);
bool IsLiveBuffBlock(const BattleBlockInfo* block);
// The set's value on the state; 0 (logged) without a set.
float GetAIValue(const AiDataDictionary* set, BattleInfo& state, AiMagicNumber number);
}  // namespace AiUtil

// The block priorities with the weights of the given set on the given state: the charm AI's,
// which asks with its own set.
namespace CharmAiCommandFunc {
// Mn_Value_On_Buffblock for the side's own block when it steps on (or off an enemy's), its
// negative the other way; 0 unless the block is a live buff block.
float GetBlockPriority_BuffBlock(const AiUtil::AiDataDictionary* set, BattleInfo& state,
                                 const BattleBlockInfo* block, bool isMy, bool isOn);
// -Mn_Value_On_Magneticblock to step on a magnetic field, + to step off; 0 for a block without one.
float GetBlockPriority_MagneticField(const AiUtil::AiDataDictionary* set, BattleInfo& state,
                                     const BattleBlockInfo* block, bool isOn);
}  // namespace CharmAiCommandFunc

// Block and ab-state priorities of the side's own AI: the weights of its current set on its battle.
namespace AiCommandFunc {
float GetBlockPriority_BuffBlock(const BattleAIController& ai, const BattleBlockInfo* block, bool isMy, bool isOn);
float GetBlockPriority_MagneticField(const BattleAIController& ai, const BattleBlockInfo* block, bool isOn);
// The points of the unit's ab-states of the add-option at the block (their group's point, or
// the unit point of the ab-state itself).
float GetUnitAbstatePrioirty(const BattleAIController& ai, BattleUnitInfo& unit, BattleBlockInfo* block,
                             Skill::AddOption option);
}  // namespace AiCommandFunc

}  // namespace BattleCommon
