// The value of one ab-state hit: from the row's stat type and number, the target's and the
// caster's HP and AP, and (for the debuff-count kinds) the units of the board. Damage is
// negative, a heal positive; the arithmetic is single precision and truncated toward zero.
#pragma once

#include <cstdint>

#include "battle/rules/BattleEnums.h"

namespace BattleCommon {

class AbStateCommonData;
class BattleInfo;
class BattleUnitInfo;
class GameLogic_Server;

namespace GameLogic_Common {

// The value form: every input given.
int32_t GetSkillValue(int64_t targetHP, int64_t targetMaxHP, int32_t targetAP, int32_t targetMaxAP,
                      const AbStateCommonData& data, float duration, int32_t addValue, int64_t selectHP,
                      int64_t selectMaxHP, int32_t selectAP, int32_t selectMaxAP, int32_t changeValue);
// The unit form: the inputs read from the units (missing units count as zeros) and the board.
int32_t GetSkillValue(const BattleUnitInfo* targetUnit, const AbStateCommonData& data,
                      const BattleUnitInfo* selectUnit, BattleInfo* battleData, TeamIndex useSkillTeamIndex);
// The real-time battle's form: the AP-vary kind is the bare number.
int32_t GetSkillValue_RT(int64_t targetHP, int64_t targetMaxHP, int32_t targetAP, int32_t targetMaxAP,
                         const AbStateCommonData& data, float duration, int32_t addValue, int64_t selectHP,
                         int64_t selectMaxHP, int32_t selectAP, int32_t selectMaxAP, int32_t changeValue);

// Applies a stat change; HP changes go through the server's SetHP when a server is given (so
// that a death is queued), else through the plain SetHP. Defined with the server's ab-state
// rules (AbStates.cpp).
int32_t DoSkillValueStat(BattleUnitInfo& target, int32_t skillValue, Skill::SkillType skillType,
                         Skill::AbStateGroup abStateGroup, GameLogic_Server* server, bool isRemoveAb,
                         DamageType* damageType);

}  // namespace GameLogic_Common
}  // namespace BattleCommon
