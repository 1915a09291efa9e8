// The AI of a charmed unit: which of its own allies it attacks, and from which block. It reads
// only the state it is given and its own AI parameter set.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/rules/AICommands.h"
#include "battle/rules/AiDataDictionary.h"
#include "battle/rules/BattleEnums.h"

namespace BattleCommon {

class BattleBlockInfo;
class BattleDataBase;
class BattleInfo;
class BattleUnitInfo;

// The charm AI's commands are the unit AI's: a move, or an attack (of command type
// UnitCharmAttack) on one of the charmed unit's own allies.
using BattleCharmAttackCommand = AICommand;
using AIMoveCharmCommand = AIMoveCommand;
using AIAttackCharmCommand = AIAttackCommand;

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
