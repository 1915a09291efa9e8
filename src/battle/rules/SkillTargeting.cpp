/*
 * Turns the steps of a skill group into concrete targets. Each step selects blocks by its
 * targeting kind, passes them through state and job filters, and comes out as a list of unit or
 * block ids; a later step may take over the list of an earlier one. The same selection also tells
 * which blocks a skill may be used on, by trying it from each block. Random choices draw on the
 * battle's own Random, so the number and order of these calls is part of the outcome, and a mere
 * query can draw from it too.
 */
#include "battle/rules/SkillTargeting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/rules/BattleBlockInfo.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleShuffle.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/GameLogic_Server.h"
#include "battle/rules/SkillModels.h"

namespace BattleCommon::GameLogic_Common {

namespace SK = BattleCommon::Skill;

namespace {

// A step's target type is a set of bits, so several kinds may be allowed at once.
bool Has(int32_t bits, SK::TargetType bit) {
    return (bits & static_cast<int32_t>(bit)) != 0;
}

// A missing unit, or one without CurrentInfo, answers NoUse and so belongs to neither side.
TeamIndex TeamOf(const BattleUnitInfo* unit) {
    return unit && unit->CurrentInfo ? unit->CurrentInfo->TeamIndex : TeamIndex::NoUse;
}

const UnitCommonInfo* Living(const BattleBlockInfo* block) {
    return block && block->IsUnitOnBlock() ? block->OnUnit()->CurrentInfo.get() : nullptr;
}

// The first step of a unit skill's group, or null.
const SkillAbStateGroupData* FirstRow(const std::shared_ptr<UnitSkillInfo>& skill) {
    if (!skill || !skill->Skill || !skill->Skill->groupCommonData) return nullptr;
    const auto& data = skill->Skill->groupCommonData->data;
    return data && !data->empty() ? &data->front() : nullptr;
}

bool IsBoardWide(SK::TargetAI ai) {
    using A = SK::TargetAI;
    return ai == A::TargetAll || ai == A::TargetOneLowHealthAllRange ||
           ai == A::TargetOneHighHealthAllRange || ai == A::TargetOneHighAttackPointAllRange ||
           ai == A::TargetOneRowAttackPointAllRange || ai == A::TargetOneHighDamageAllRange;
}

}  // namespace

// Runs the steps in table order. A step that finds no target leaves no entry, so the result can be
// shorter than the group: match entries to steps by Seq or Index, not by their place.
std::vector<GroupTargetInfo> GetGroupTargetInfos(const AbStateGroupCommonData& group, int32_t selectBlock,
                                                 TeamIndex useTeamIndex, BattleInfo& battleData,
                                                 bool isReverse) {
    using C = SK::AddAbstateCondition;
    std::vector<GroupTargetInfo> result;
    if (!group.data) return result;
    bool before = true;
    std::shared_ptr<BlockList> previous;
    for (std::size_t i = 0; i < group.data->size(); ++i) {
        const SkillAbStateGroupData& row = (*group.data)[i];
        // Stays true while the steps so far have all been BeforeState ones; the first other step
        // turns it off for the rest of the group.
        if (row.AddAbStateCon != C::BeforeStateInActive && row.AddAbStateCon != C::BeforeStateActive)
            before = false;
        // A condition on the selected block decides over the whole step. A skipped step leaves
        // previous alone, so a later PrevTarget still gets the last list made before it.
        if (row.AddAbStateConType == SK::AddAbstateConditionType::SelectType &&
            !CheckAbstateCondition(selectBlock, battleData, row.AddAbStateCon, row.AddAbStateConValue,
                                   before))
            continue;
        std::shared_ptr<BlockList> blocks;
        if (previous && static_cast<SK::TargetAI>(row.TargetAI) == SK::TargetAI::PrevTarget) {
            blocks = previous;
        } else {
            // A step without its ab-state record acts as one without an add-option.
            const SK::AddOption addOption = i < group.abStateData.size() && group.abStateData[i]
                                                ? group.abStateData[i]->AddOption()
                                                : SK::AddOption::None;
            blocks = std::make_shared<BlockList>(GetSkillTargetTotalBlocks(
                battleData, addOption, selectBlock, row.Range, row.AttackDirection, row.TargetAI,
                row.TargetAIValue, row.TargetAICon, row.TargetType, useTeamIndex, isReverse));
        }
        // previous points to the same list as blocks, so the two filters below narrow it for a
        // following PrevTarget step too. If A, B and C are cut to A and C here, that step starts
        // from A and C.
        previous = blocks;
        if (row.AddAbStateConType == SK::AddAbstateConditionType::TargetType) {
            BlockList kept;
            for (BattleBlockInfo* b : *blocks)
                if (CheckAbstateCondition(b->ID, battleData, row.AddAbStateCon, row.AddAbStateConValue,
                                          before))
                    kept.push_back(b);
            *blocks = std::move(kept);
        }
        GetTargetAIConJobType(*blocks, row.TargetAICon, row.TargetAIValue, battleData);
        GroupTargetInfo info;
        info.Seq = row.Seq;
        info.Index = static_cast<int32_t>(i);
        // A step that may target blocks names them by block ID even when a unit stands there.
        // Otherwise the unit's OriginID is used, and a block without a unit falls back to its ID.
        const bool blockTarget = Has(row.TargetType, SK::TargetType::Block);
        for (BattleBlockInfo* b : *blocks) {
            if (!blockTarget && b->IsUnitOnBlock())
                info.Targets.push_back(
                    std::make_shared<TargetInfo>(SelectTargetType::Unit, b->OnUnit()->OriginID));
            else
                info.Targets.push_back(std::make_shared<TargetInfo>(SelectTargetType::Block, b->ID));
        }
        if (!info.Targets.empty()) result.push_back(std::move(info));
    }
    return result;
}

// Runs the full selection from the unit's own block and looks just at whether anything came out.
// Steps with a random choice draw from the battle's Random here as well.
bool IsUnitSkillTaget(const UnitCommonInfo& uInfo, BattleInfo& battleInfo) {
    if (!uInfo.UnitSkill || !uInfo.UnitSkill->Skill || !uInfo.UnitSkill->Skill->groupCommonData) return false;
    return !GetGroupTargetInfos(*uInfo.UnitSkill->Skill->groupCommonData, uInfo.Pos(), uInfo.TeamIndex,
                                battleInfo, false)
                .empty();
}

BlockList GetSkillTargetTotalBlocks(BattleInfo& battleInfo, SK::AddOption addOption, int32_t selectBlock,
                                    int32_t range, int32_t direction, int32_t targetAI, int32_t targetValue,
                                    int32_t targetAICon, int32_t targetType, TeamIndex useSkillTeamIndex,
                                    bool isReverse) {
    using A = SK::TargetAI;
    BlockList targets;
    // A user on the Second side gets the mask mirrored, unless isReverse asks for it as given.
    if (useSkillTeamIndex == TeamIndex::Second && !isReverse) direction = GetOppentSkillDirection(direction);
    BattleBlockInfo* select = battleInfo.GetBlockInfo(selectBlock);
    switch (static_cast<A>(targetAI)) {
        case A::TargetAllVertical:
        case A::TargetAllHorizon:
            SetTargetHorizonVertical(select, targets, battleInfo,
                                     static_cast<A>(targetAI) == A::TargetAllVertical);
            break;
        case A::TargetAndBehind:
            SetTargetAndBehind(select, targets, useSkillTeamIndex, battleInfo);
            break;
        case A::TargetRandomByTargetValue:
            SetTargetBlockNotRange(targetAI, targetValue, targetAICon, selectBlock, targetType, targets,
                                   useSkillTeamIndex, battleInfo);
            break;
        default:
            SetTargetBlockRange(targetAI, targetValue, addOption, select, selectBlock, range, direction,
                                targetType, targets, useSkillTeamIndex, battleInfo);
            break;
    }
    // Comes last because it removes by position from the finished list.
    SetTargetBlockChargeOption(addOption, targets, select);
    return targets;
}

// Bits 0 and 4, 1 and 3, 5 and 7 change places, while 2 and 6 stay: mask 3 (bits 0 and 1) becomes
// 24 (bits 4 and 3). Applying it twice gives the first mask again. By the step table in
// SkillBoardQueries.cpp this flips the second coordinate alone, whereas reverse there flips both.
int32_t GetOppentSkillDirection(int32_t d) {
    auto swapBits = [&d](int a, int b) {
        const bool x = (d >> a) & 1, y = (d >> b) & 1;
        // Equal bits need no swap; unequal ones trade places when both are flipped.
        if (x == y) return;
        d ^= (1 << a) | (1 << b);
    };
    swapBits(0, 4);
    swapBits(1, 3);
    swapBits(5, 7);
    return d;
}

bool DirectionCheck(int32_t skillDirection, int32_t targetDirection) {
    return (skillDirection & targetDirection) > 0;
}

// Takes the unbroken run of one team's units through the selected block, the team being that of
// the unit standing there, not the user's. With its units on 11, 13 and 14 and block 12 empty,
// selecting 13 gives 14 and 13, highest ID first.
void SetTargetHorizonVertical(BattleBlockInfo* selectBlock, BlockList& targetBlocks, BattleInfo& battleData,
                              bool isVertical) {
    if (!selectBlock || !selectBlock->IsUnitOnBlock()) return;
    const TeamIndex team = TeamOf(selectBlock->OnUnit());
    BlockList line = battleData.GetBlockInfoHorizonVertical(selectBlock->Pos, isVertical);
    // Both walks below stop at the first gap, so they need the line in ID order.
    std::stable_sort(line.begin(), line.end(), [](auto* a, auto* b) { return a->ID < b->ID; });
    targetBlocks.push_back(selectBlock);
    auto sameTeam = [team](const BattleBlockInfo* b) {
        const UnitCommonInfo* u = Living(b);
        return u && u->TeamIndex == team;
    };
    for (auto it = line.rbegin(); it != line.rend(); ++it) {
        if ((*it)->ID >= selectBlock->ID) continue;
        if (!sameTeam(*it)) break;
        targetBlocks.push_back(*it);
    }
    for (BattleBlockInfo* b : line) {
        if (b->ID <= selectBlock->ID) continue;
        if (!sameTeam(b)) break;
        targetBlocks.push_back(b);
    }
    std::stable_sort(targetBlocks.begin(), targetBlocks.end(),
                     [](auto* a, auto* b) { return a->ID > b->ID; });
}

// The selected block is taken whatever the team of its unit. Blocks behind it follow until one is
// missing, has no unit or holds a unit of the user's team. The list ends up farthest first, with
// the selected block last.
void SetTargetAndBehind(BattleBlockInfo* selectBlock, BlockList& targetBlocks, TeamIndex useSkillTeamIndex,
                        BattleInfo& battleData) {
    if (!selectBlock || !selectBlock->IsUnitOnBlock()) return;
    targetBlocks.push_back(selectBlock);
    const BlockPosType dir = useSkillTeamIndex == TeamIndex::First ? BlockPosType::Front : BlockPosType::Back;
    const int32_t limit = battleData.MapData.BlockCountX + 1;
    BattleBlockInfo* cur = selectBlock;
    while (static_cast<int32_t>(targetBlocks.size()) < limit) {
        cur = battleData.GetBlockInfo(cur->Pos.first, cur->Pos.second, dir);
        const UnitCommonInfo* u = Living(cur);
        // At the board's edge cur can be null; leaving here keeps the next turn from reading its
        // position.
        if (!u || u->TeamIndex == useSkillTeamIndex) break;
        targetBlocks.push_back(cur);
    }
    std::reverse(targetBlocks.begin(), targetBlocks.end());
}

// Draws targetValue times, each time taking the first eligible block of a fresh shuffle. A block
// can be drawn again unless RemovePrevTarget is set: with 2 eligible blocks and a value of 3, the
// list gets 3 entries without it and 2 with it.
void SetTargetBlockNotRange(int32_t nTargetAI, int32_t targetValue, int32_t targetAICon, int32_t select,
                            int32_t nTargetType, BlockList& targetBlocks, TeamIndex useSkillTeamIndex,
                            BattleInfo& battleData) {
    if (static_cast<SK::TargetAI>(nTargetAI) != SK::TargetAI::TargetRandomByTargetValue || targetValue < 1 ||
        !battleData.Data)
        return;
    BlockList candidates;
    for (const auto& b : battleData.Data->BlockList()) candidates.push_back(b.get());
    const bool removePrev = static_cast<SK::TargetAICon>(targetAICon) == SK::TargetAICon::RemovePrevTarget;
    for (int32_t pass = 0; pass < targetValue; ++pass) {
        Util::Algrorithm::Shuffle(candidates, battleData.Random());
        for (BattleBlockInfo* b : candidates) {
            if (!b || !IsTargetBlock(nTargetType, *b, select, useSkillTeamIndex, battleData)) continue;
            if (removePrev && std::find(targetBlocks.begin(), targetBlocks.end(), b) != targetBlocks.end())
                continue;
            targetBlocks.push_back(b);
            break;
        }
    }
}

// The board-wide kinds first collect the eligible blocks of the whole board, ignoring range and
// direction, and then narrow the list. The others look just at what GetValidBlocks reaches and
// keep the best while walking. Ties go to the block met first, as the comparisons are strict and
// the sort is stable.
void SetTargetBlockRange(int32_t nTargetAI, int32_t targetValue, SK::AddOption addOption,
                         BattleBlockInfo* selectBlock, int32_t selectBlockID, int32_t skillRange,
                         int32_t skillDirection, int32_t nTargetType, BlockList& targetBlocks,
                         TeamIndex useSkillTeamIndex, BattleInfo& battleData) {
    using A = SK::TargetAI;
    const A ai = static_cast<A>(nTargetAI);
    if (IsBoardWide(ai)) {
        if (!battleData.Data) return;
        for (const auto& b : battleData.Data->BlockList())
            if (b && IsTargetBlock(nTargetType, *b, selectBlockID, useSkillTeamIndex, battleData))
                targetBlocks.push_back(b.get());
        if (ai == A::TargetAll) return;
        // The one board-wide kind that reads targetValue: with AP 5, 9, 7 and 9 and a value of 3,
        // the two 9s and the 7 remain. A value of 0 leaves none.
        if (ai == A::TargetOneHighAttackPointAllRange) {
            BlockList living;
            for (BattleBlockInfo* b : targetBlocks)
                if (b->IsUnitOnBlock()) living.push_back(b);
            std::stable_sort(living.begin(), living.end(), [](auto* a, auto* b) {
                return a->OnUnit()->CurrentInfo->Stat().AP() > b->OnUnit()->CurrentInfo->Stat().AP();
            });
            targetBlocks.clear();
            for (std::size_t i = 0; i < living.size() && static_cast<int32_t>(i) < targetValue; ++i)
                targetBlocks.push_back(living[i]);
            return;
        }
        BattleBlockInfo* chosen = nullptr;
        int64_t best = (ai == A::TargetOneLowHealthAllRange || ai == A::TargetOneRowAttackPointAllRange)
                           ? std::numeric_limits<int32_t>::max()
                           : std::numeric_limits<int32_t>::min();
        for (BattleBlockInfo* b : targetBlocks) {
            const UnitCommonInfo* u = Living(b);
            if (!u) continue;
            const UnitStat& s = u->Stat();
            int64_t v = 0;
            bool better = false;
            switch (ai) {
                case A::TargetOneLowHealthAllRange:
                    v = s.HP();
                    better = v < best;
                    break;
                case A::TargetOneHighHealthAllRange:
                    v = s.HP();
                    better = v > best;
                    break;
                case A::TargetOneRowAttackPointAllRange:
                    v = s.AP();
                    better = v < best;
                    break;
                default:
                    // Lost health, the gap to MaxHP. A gap of 0 still beats the starting value, so
                    // a board of unhurt units also yields a target.
                    v = s.MaxHP() - s.HP();
                    better = v > best;
                    break;
            }
            if (better) {
                best = v;
                chosen = b;
            }
        }
        targetBlocks.clear();
        // The block is looked up again from the unit's own Pos; a position without a block gives
        // null, which the next line drops.
        if (chosen) targetBlocks.push_back(battleData.GetBlockInfo(chosen->OnUnit()->CurrentInfo->Pos()));
        if (!targetBlocks.empty() && !targetBlocks.back()) targetBlocks.pop_back();
        return;
    }
    const BattleUnitInfo* selectUnit = selectBlock ? selectBlock->OnUnit() : nullptr;
    BlockList reach =
        GetValidBlocks(selectBlock, selectUnit, skillDirection, skillRange, useSkillTeamIndex, battleData);
    // For these two kinds the first eligible block wins below, so the order set here is the choice
    // itself.
    if (ai == A::TargetOneByRange) {
        Util::Algrorithm::Shuffle(reach, battleData.Random());
    } else if (ai == A::TargetOneCounterClockWiseFirst) {
        battleData.MapData.SortBlocksByRange(reach, selectBlock, true, useSkillTeamIndex);
    }
    bool chosenAny = false;
    // A health or AP of 0 lies above -1, so the high searches can start from it. The low searches
    // could not get below it that way, hence chosenAny.
    int64_t best = -1;
    for (BattleBlockInfo* b : reach) {
        if (!b) continue;
        // A magnetic field takes the blocks in reach whatever the step's target type says.
        if (addOption != SK::AddOption::Magnetic_Field &&
            !IsTargetBlock(nTargetType, *b, selectBlockID, useSkillTeamIndex, battleData))
            continue;
        const UnitCommonInfo* u = Living(b);
        switch (ai) {
            case A::TargetOneByRange:
            case A::TargetOneCounterClockWiseFirst:
                targetBlocks.push_back(b);
                return;
            case A::TargetAllByRange:
                targetBlocks.push_back(b);
                break;
            case A::TargetOneLowHealthByRange:
                if (u && (!chosenAny || u->Stat().HP() < best)) {
                    chosenAny = true;
                    best = u->Stat().HP();
                    targetBlocks.clear();
                    targetBlocks.push_back(b);
                }
                break;
            case A::TargetOneHighHealthByRange:
                if (u && u->Stat().HP() > best) {
                    best = u->Stat().HP();
                    targetBlocks.clear();
                    targetBlocks.push_back(b);
                }
                break;
            case A::TargetOneHighAPByRange:
                if (u && u->Stat().AP() > best) {
                    best = u->Stat().AP();
                    targetBlocks.clear();
                    targetBlocks.push_back(b);
                }
                break;
            case A::TargetOneLowApByRange:
                if (u && (!chosenAny || u->Stat().AP() < best)) {
                    chosenAny = true;
                    best = u->Stat().AP();
                    targetBlocks.clear();
                    targetBlocks.push_back(b);
                }
                break;
            default:
                break;
        }
    }
}

// For these two charge options the list loses its first entry, so the order the selection left it
// in matters. A list of one is kept, so the charge does not end up without a target.
void SetTargetBlockChargeOption(SK::AddOption addOption, BlockList& targetBlocks,
                                BattleBlockInfo* selectBlock) {
    if (!IsChargeState(addOption)) return;
    if (addOption != SK::AddOption::ChangeLocation && addOption != SK::AddOption::PushTargetAndEnemy) return;
    if (targetBlocks.size() < 2 || !selectBlock || !selectBlock->IsUnitOnBlock()) return;
    targetBlocks.erase(targetBlocks.begin());
}

// The list opens with targetBlock itself, before any test of its target type, which is left to the
// caller. A null targetBlock gives an empty list.
BlockList GetValidBlocks(BattleBlockInfo* targetBlock, const BattleUnitInfo* selectUnit,
                         int32_t attackDirection, int32_t range, TeamIndex teamIndex,
                         BattleInfo& battleData) {
    BlockList result;
    // 999 is replaced by the direction of the selected unit's own skill, read from its first step.
    // Without such a step it becomes 0, a mask with no rays.
    if (selectUnit && attackDirection == 999) {
        const SkillAbStateGroupData* row =
            selectUnit->CurrentInfo ? FirstRow(selectUnit->CurrentInfo->UnitSkill) : nullptr;
        attackDirection = row ? row->AttackDirection : 0;
    }
    if (!targetBlock) return result;
    result.push_back(targetBlock);
    if (attackDirection != 360) {
        BlockList line =
            battleData.GetUnitAreaAttackLine(targetBlock, range, attackDirection, false, false, teamIndex);
        result.insert(result.end(), line.begin(), line.end());
        return result;
    }
    // At 360 neither rays nor range play a part: the blocks of the living units of the selected
    // unit's team are added, and without a selected unit nothing is.
    if (!selectUnit) return result;
    const TeamIndex team = TeamOf(selectUnit);
    for (BattleUnitInfo* u : battleData.Units()) {
        if (!u || u->IsDie() || TeamOf(u) != team) continue;
        if (BattleBlockInfo* b = battleData.GetBlockInfo(u->CurrentInfo->Pos())) result.push_back(b);
    }
    return result;
}

// The bits are alternatives, and one match is enough. Enemy and MyTeam are judged from the unit on
// the selected block, not from the user, and leave that block out; without a unit there they match
// nothing. MyTrap is the one that asks for the user's side.
bool IsTargetBlock(int32_t nTargetType, const BattleBlockInfo& check, int32_t selectBlockID,
                   TeamIndex useSkillTeamIndex, BattleInfo& battleData) {
    const BattleBlockInfo* select = battleData.GetBlockInfo(selectBlockID);
    const BattleUnitInfo* selectUnit = select ? select->OnUnit() : nullptr;
    const bool living = check.IsUnitOnBlock();
    const bool isSelect = check.ID == selectBlockID;
    if (Has(nTargetType, SK::TargetType::Block) && !living && !check.CantStay()) return true;
    if (Has(nTargetType, SK::TargetType::PitBlock) && !living && check.CantStay()) return true;
    if (Has(nTargetType, SK::TargetType::Enemy) && !isSelect && living && selectUnit &&
        TeamOf(check.OnUnit()) != TeamOf(selectUnit))
        return true;
    if (Has(nTargetType, SK::TargetType::MyTeam) && !isSelect && living && selectUnit &&
        TeamOf(check.OnUnit()) == TeamOf(selectUnit))
        return true;
    if (Has(nTargetType, SK::TargetType::Self) && isSelect && selectUnit && !selectUnit->IsDie()) return true;
    if (Has(nTargetType, SK::TargetType::MyTrap) && !living && check.HasTrap(useSkillTeamIndex)) return true;
    return false;
}

// Caps each listed job at targetAIValue units and drops the surplus at random. With a cap of 1 and
// three archers, two of them are drawn and removed. Target_AllJob applies the cap to each of its
// jobs apart, not to their sum. Blocks without a unit stay, and other conditions leave the list as
// it is.
void GetTargetAIConJobType(BlockList& targetBlock, int32_t targetAICon, int32_t targetAIValue,
                           BattleInfo& battleData) {
    using C = SK::TargetAICon;
    std::vector<UnitJobType> jobs;
    switch (static_cast<C>(targetAICon)) {
        case C::Target_AllJob:
            jobs = {UnitJobType::Warrior, UnitJobType::Berserker, UnitJobType::Thief, UnitJobType::Archer,
                    UnitJobType::Wizard};
            break;
        case C::Target_Warrior:
            jobs = {UnitJobType::Warrior};
            break;
        case C::Target_Berserker:
            jobs = {UnitJobType::Berserker};
            break;
        case C::Target_Thief:
            jobs = {UnitJobType::Thief};
            break;
        case C::Target_Archer:
            jobs = {UnitJobType::Archer};
            break;
        case C::Target_Wizard:
            jobs = {UnitJobType::Wizard};
            break;
        default:
            return;
    }
    std::vector<int32_t> removed;
    for (UnitJobType job : jobs) {
        std::vector<int32_t> ids;
        for (const BattleBlockInfo* b : targetBlock) {
            const UnitCommonInfo* u = Living(b);
            if (u && u->UnitData.JobType == job) ids.push_back(b->ID);
        }
        // Zero or less while the job is within its cap, so nothing is drawn then. A drawn entry
        // leaves ids, so the next draw picks among the rest.
        const int32_t extra = static_cast<int32_t>(ids.size()) - targetAIValue;
        for (int32_t k = 0; k < extra && !ids.empty(); ++k) {
            const auto idx =
                static_cast<std::size_t>(battleData.Random().Next(static_cast<int32_t>(ids.size())));
            removed.push_back(ids[idx]);
            ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(idx));
        }
    }
    std::erase_if(targetBlock, [&removed](const BattleBlockInfo* b) {
        return std::find(removed.begin(), removed.end(), b->ID) != removed.end();
    });
}

// Tries each board block as the place to use the skill. The result holds a value in all cases; an
// empty list means that no block will do.
std::optional<BlockList> GetSkillTargetBlock(const SkillCommonData& skill, TeamIndex teamIndex,
                                             BattleInfo& battleData) {
    BlockList result;
    if (!battleData.Data) return result;
    const bool scuffle = battleData.Data->Context && battleData.Data->Context->ScuffleTest;
    for (const auto& b : battleData.Data->BlockList()) {
        if (!b || (scuffle && IsScuffleNoUseBlock(b->ID))) continue;
        if (IsUseSkillMarking(skill.SelectType(), teamIndex, *b, skill, battleData))
            result.push_back(b.get());
    }
    return result;
}

// The select type is tested first, which spares the target search, and its possible draws from
// Random, for blocks that fail it.
bool IsUseSkillMarking(SK::SelectType selectType, TeamIndex teamIndex, BattleBlockInfo& checkBlock,
                       const SkillCommonData& skill, BattleInfo& battleData) {
    const BattleUnitInfo* unit = checkBlock.IsUnitOnBlock() ? checkBlock.OnUnit() : nullptr;
    return IsSelectTypeValid(selectType, teamIndex, &checkBlock, unit, battleData) &&
           IsAddOptionValid(skill, checkBlock, teamIndex, battleData);
}

// IsUseSkillMarking passes a null unit for a block that IsUnitOnBlock denies, and the Block and
// MyTrap cases rely on that.
bool IsSelectTypeValid(SK::SelectType selectType, TeamIndex teamIndex, const BattleBlockInfo* targetBlock,
                       const BattleUnitInfo* unit, BattleInfo& /*battleData*/) {
    using S = SK::SelectType;
    switch (selectType) {
        case S::None:
            return true;
        case S::Enemy:
            return unit && TeamOf(unit) != teamIndex;
        case S::MyTeam:
            return unit && TeamOf(unit) == teamIndex;
        case S::Block:
            return !unit && targetBlock;
        case S::MyTrap:
            return targetBlock && !unit && targetBlock->HasTrap(teamIndex);
        case S::MyTeamNoneAction:
            return unit && TeamOf(unit) == teamIndex && unit->CurrentInfo->ActionCount() > 0;
        default:
            return false;
    }
}

// Valid as soon as one step with an add-option finds a target from this block. With options but no
// target it is refused; a group without options passes, as does a skill with checkAddOption 0 or
// without steps.
bool IsAddOptionValid(const SkillCommonData& skill, const BattleBlockInfo& check, TeamIndex useSkillTeamIndex,
                      BattleInfo& battleData) {
    const auto& group = skill.groupCommonData;
    if (skill.Data().checkAddOption == 0 || !group || !group->data || group->data->empty()) return true;
    bool anyOption = false;
    for (std::size_t i = 0; i < group->abStateData.size() && i < group->data->size(); ++i) {
        const auto& ab = group->abStateData[i];
        if (!ab || ab->AddOption() == SK::AddOption::None) continue;
        anyOption = true;
        const SkillAbStateGroupData& row = (*group->data)[i];
        if (!GetSkillTargetTotalBlocks(battleData, ab->AddOption(), check.ID, row.Range, row.AttackDirection,
                                       row.TargetAI, row.TargetAIValue, row.TargetAICon, row.TargetType,
                                       useSkillTeamIndex, false)
                 .empty())
            return true;
    }
    return !anyOption;
}

// The first end of the line is preferred over the last. An end counts when it has no unit, allows
// staying and lies at most 1 away by the first coordinate; curBlock itself can qualify when it is
// an end.
BattleBlockInfo* GetNearMagneticMoveBlockEdge(const BattleBlockInfo& curBlock, BattleInfo& battleData) {
    for (int32_t id :
         {battleData.MapData.LineFirstCheck(curBlock.ID), battleData.MapData.LineLastCheck(curBlock.ID)}) {
        BattleBlockInfo* b = battleData.GetBlockInfo(id);
        if (b && !b->OnUnit() && !b->CantStay() && std::fabs(b->Pos.first - curBlock.Pos.first) <= 1.0f)
            return b;
    }
    return nullptr;
}

// Serves a block more than 1 and at most 2 away from an end of its line. In a line of five at
// spacing 1 that is the middle one, with both ends considered. Free ends are preferred, then the
// blocks next to them; between two equals Shuffle decides. Null means that neither side offers a
// block.
BattleBlockInfo* GetNearMagneticMoveBlockCenter(const BattleBlockInfo& curBlock, BattleInfo& battleData) {
    BlockList edge, inner;
    auto consider = [&](int32_t id, BlockPosType towardMiddle) {
        BattleBlockInfo* a = battleData.GetBlockInfo(id);
        if (!a || a->CantStay()) return;
        const float d = std::hypot(a->Pos.first - curBlock.Pos.first, a->Pos.second - curBlock.Pos.second);
        if (!(d > 1.0f && d <= 2.0f)) return;
        BattleBlockInfo* next = battleData.GetBlockInfo(a->Pos.first, a->Pos.second, towardMiddle);
        // The block next to the end must be free for either to be offered; an occupied end still
        // offers that neighbour.
        if (next && !next->OnUnit()) {
            inner.push_back(next);
            if (!a->OnUnit()) edge.push_back(a);
        }
    };
    consider(battleData.MapData.LineFirstCheck(curBlock.ID), BlockPosType::Left);
    consider(battleData.MapData.LineLastCheck(curBlock.ID), BlockPosType::Right);
    BlockList& pick = !edge.empty() ? edge : inner;
    if (pick.empty()) return nullptr;
    Util::Algrorithm::Shuffle(pick, battleData.Random());
    return pick.front();
}

}  // namespace BattleCommon::GameLogic_Common
