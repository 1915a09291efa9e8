// The commands the battle AI and the charm AI choose among, and the scoring pieces both use:
// one shape for a move, an attack, a card and the turn's end, each with its point.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/rules/BattleEnums.h"

namespace BattleCommon {

class BattleBlockInfo;
class BattleInfo;
class BattleRandom;
class BattleUnitInfo;
class CardSkillInfo;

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

    float priorityPoint = 0;
    BattleCommon::CommandType commandType = BattleCommon::CommandType::Wait;
    int32_t useAP = 1;
};

class AIMoveCommand : public AICommand {
public:
    static std::shared_ptr<AIMoveCommand> MakeCommand(BattleUnitInfo* unit, BattleBlockInfo* block,
                                                      float point);
    BattleUnitInfo* moveUnit = nullptr;
    BattleBlockInfo* moveBlock = nullptr;
    // The unit had nothing in reach and the move brings it nearer an enemy.
    bool closesIn = false;
};

class AIAttackCommand : public AICommand {
public:
    static std::shared_ptr<AIAttackCommand> MakeCommand(BattleUnitInfo* attacker, BattleUnitInfo* target,
                                                        BattleBlockInfo* block, float point);
    BattleUnitInfo* commandUnit = nullptr;
    BattleUnitInfo* attackedUnit = nullptr;
    BattleBlockInfo* moveBlock = nullptr;
};

class AIUserSkillCommand : public AICommand {
public:
    static std::shared_ptr<AIUserSkillCommand> MakeCommand(CardSkillInfo* card, BattleBlockInfo* block,
                                                           float point);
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
// The point of a block for buff blocks: x for the side's own block when it steps on (or an
// enemy's when it steps off), -x the other way; 0 unless the block is a live buff block.
bool IsLiveBuffBlock(const BattleBlockInfo* block);
float BuffBlockPoint(const BattleBlockInfo* block, bool isMy, bool isOn, float x);
// The point of a magnetic field: -v to step on it, v to step off; 0 for a block without one.
float MagneticPoint(const BattleBlockInfo* block, bool isOn, float v);
// Blocks apart on a straight line (same X or same Z); none when not on one.
std::optional<int32_t> StraightDistance(const BattleBlockInfo& target, const BattleBlockInfo& move);
}  // namespace AiUtil

}  // namespace BattleCommon
