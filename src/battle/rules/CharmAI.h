// The AI of a charmed unit: which of its own allies it attacks, and from which block. It reads
// only the state it is given and its own AI parameter set.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/rules/AiDataDictionary.h"
#include "battle/rules/BattleEnums.h"

namespace BattleCommon {

class BattleBlockInfo;
class BattleDataBase;
class BattleInfo;
class BattleUnitInfo;

enum class CommandType : int32_t {
    UnitAttack = 0,
    UnitCharmAttack = 1,
    UserSkill = 2,
    UnitMove = 3,
    Wait = 4,
    TurnEnd = 5
};

class BattleCharmAttackCommand {
public:
    virtual ~BattleCharmAttackCommand() = default;
    float PriorityPoint() const { return priorityPoint; }
    BattleCommon::CommandType CommandType() const { return commandType; }

    float priorityPoint = 0;
    BattleCommon::CommandType commandType = BattleCommon::CommandType::UnitMove;
    int32_t useAP = 1;
};

class AIMoveCharmCommand : public BattleCharmAttackCommand {
public:
    static std::shared_ptr<AIMoveCharmCommand> MakeCommand(BattleUnitInfo* unit, BattleBlockInfo* block,
                                                           float point);
    BattleUnitInfo* moveUnit = nullptr;
    BattleBlockInfo* moveBlock = nullptr;
};

class AIAttackCharmCommand : public BattleCharmAttackCommand {
public:
    static std::shared_ptr<AIAttackCharmCommand> MakeCommand(BattleUnitInfo* attacker, BattleUnitInfo* victim,
                                                             BattleBlockInfo* block, float point);
    BattleUnitInfo* commandUnit = nullptr;
    BattleUnitInfo* attackedUnit = nullptr;
    BattleBlockInfo* moveBlock = nullptr;
};

class BattleAIControllerCharmAttack {
public:
    // The set named by the configuration value "Skill_Fascination_AI_Id"; unchanged (logged)
    // when the tables have no such set.
    void SetCharmAIData(BattleDataBase& database);
    // The charm set, or null when none was found.
    const AiUtil::AiDataDictionary* ChamAIDataDict() const;
    // The best command of a charmed unit: an attack on an ally, a move, or none.
    std::shared_ptr<BattleCharmAttackCommand> GetBestUnitCharmCommand(const AiUtil::AiDataDictionary* set,
                                                                      BattleUnitInfo& unit) const;

    BattleInfo* battleInfo = nullptr;

private:
    std::shared_ptr<const AiDataSet> charmSet_;
};

}  // namespace BattleCommon
