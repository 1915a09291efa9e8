// Where a skill lands: the targets of each step of a skill group from a selected block, the
// blocks a skill may be aimed at, and the landing block of the two magnetic-field moves.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "battle/rules/BattleMessage.h"

namespace BattleCommon {

class AbStateGroupCommonData;
class BattleBlockInfo;
class BattleInfo;
class BattleUnitInfo;
class SkillCommonData;
class UnitCommonInfo;

namespace GameLogic_Common {

using BlockList = std::vector<BattleBlockInfo*>;

std::vector<GroupTargetInfo> GetGroupTargetInfos(const AbStateGroupCommonData& group, int32_t selectBlock,
                                                 TeamIndex useTeamIndex, BattleInfo& battleData,
                                                 bool isReverse);
// The unit's own skill, aimed at its own block, finds a target.
bool IsUnitSkillTaget(const UnitCommonInfo& uInfo, BattleInfo& battleInfo);
BlockList GetSkillTargetTotalBlocks(BattleInfo& battleInfo, Skill::AddOption addOption, int32_t selectBlock,
                                    int32_t range, int32_t direction, int32_t targetAI, int32_t targetValue,
                                    int32_t targetAICon, int32_t targetType, TeamIndex useSkillTeamIndex,
                                    bool isReverse);
// Front and back swapped (bits 0/4, 1/3, 5/7); the sideways bits and the higher bits stay.
int32_t GetOppentSkillDirection(int32_t skillDirection);
bool DirectionCheck(int32_t skillDirection, int32_t targetDirection);

void SetTargetHorizonVertical(BattleBlockInfo* selectBlock, BlockList& targetBlocks, BattleInfo& battleData,
                              bool isVertical);
void SetTargetAndBehind(BattleBlockInfo* selectBlock, BlockList& targetBlocks, TeamIndex useSkillTeamIndex,
                        BattleInfo& battleData);
// Draws over a copy of the battle's block list: the shared list keeps its order.
void SetTargetBlockNotRange(int32_t nTargetAI, int32_t targetValue, int32_t targetAICon, int32_t select,
                            int32_t nTargetType, BlockList& targetBlocks, TeamIndex useSkillTeamIndex,
                            BattleInfo& battleData);
void SetTargetBlockRange(int32_t nTargetAI, int32_t targetValue, Skill::AddOption addOption,
                         BattleBlockInfo* selectBlock, int32_t selectBlockID, int32_t skillRange,
                         int32_t skillDirection, int32_t nTargetType, BlockList& targetBlocks,
                         TeamIndex useSkillTeamIndex, BattleInfo& battleData);
void SetTargetBlockChargeOption(Skill::AddOption addOption, BlockList& targetBlocks,
                                BattleBlockInfo* selectBlock);
BlockList GetValidBlocks(BattleBlockInfo* targetBlock, const BattleUnitInfo* selectUnit,
                         int32_t attackDirection, int32_t range, TeamIndex teamIndex, BattleInfo& battleData);
bool IsTargetBlock(int32_t nTargetType, const BattleBlockInfo& check, int32_t selectBlockID,
                   TeamIndex useSkillTeamIndex, BattleInfo& battleData);
// At most targetAIValue units of each listed job stay; the others are drawn out at random.
void GetTargetAIConJobType(BlockList& targetBlock, int32_t targetAICon, int32_t targetAIValue,
                           BattleInfo& battleData);

bool IsUseSkillMarking(Skill::SelectType selectType, TeamIndex teamIndex, BattleBlockInfo& checkBlock,
                       const SkillCommonData& skill, BattleInfo& battleData);
bool IsSelectTypeValid(Skill::SelectType selectType, TeamIndex teamIndex, const BattleBlockInfo* targetBlock,
                       const BattleUnitInfo* unit, BattleInfo& battleData);
bool IsAddOptionValid(const SkillCommonData& skill, const BattleBlockInfo& check, TeamIndex useSkillTeamIndex,
                      BattleInfo& battleData);

BattleBlockInfo* GetNearMagneticMoveBlockEdge(const BattleBlockInfo& curBlock, BattleInfo& battleData);
BattleBlockInfo* GetNearMagneticMoveBlockCenter(const BattleBlockInfo& curBlock, BattleInfo& battleData);

}  // namespace GameLogic_Common
}  // namespace BattleCommon
