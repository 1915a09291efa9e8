// The board lines the skill rules walk: the blocks of an area, a row or column, an attack line
// from a block and a unit's possible attack area.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/rules/BattleEnums.h"

namespace BattleCommon {

class BattleBlockInfo;
class BattleInfo;
class BattleUnitInfo;

namespace SkillBoard {

// Blocks that allow staying, of a side's area (NoUse: the board), without occupied ones
// unless containUnitOnBlock.
std::vector<BattleBlockInfo*> GetBlockInfos(const BattleInfo& info, TeamIndex teamIndex,
                                            bool containUnitOnBlock);
// Blocks that allow staying on pos's row (isVertical) or column, in block-list order.
std::vector<BattleBlockInfo*> GetBlockInfoHorizonVertical(const BattleInfo& info, std::pair<float, float> pos,
                                                          bool isVertical);
// The lines of the enabled direction bits from curBlock (not included), up to distance blocks.
std::vector<BattleBlockInfo*> GetUnitAreaAttackLine(const BattleInfo& info, const BattleBlockInfo* curBlock,
                                                    int32_t distance, int32_t attBitFlag, bool reverse,
                                                    bool filterUnitLocated, TeamIndex teamIndex);
// Every block of the unit's normal attack lines, seen from myTeamIndex's side.
std::vector<BattleBlockInfo*> GetAttacPossiblekBlock(const BattleInfo& info, const BattleUnitInfo& unit,
                                                     const BattleBlockInfo* startBlock,
                                                     bool checkCantAttackState, TeamIndex myTeamIndex);

// The enemy blocks the unit's normal attack reaches from startBlock (its own block when null).
std::vector<BattleBlockInfo*> GetAttackBlock(const BattleInfo& info, const BattleUnitInfo& unit,
                                             const BattleBlockInfo* startBlock, bool checkCantAttackState);
// The free blocks the unit's move pattern reaches, minus those shadowed by units.
std::vector<BattleBlockInfo*> GetMovableBlock(const BattleInfo& info, const BattleUnitInfo& unit,
                                              bool checkMoveEnableState);

}  // namespace SkillBoard
}  // namespace BattleCommon
