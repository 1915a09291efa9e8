// Displacement: the add-options that move a unit when they hit. A move needs a free block
// that allows staying; without one the unit stays and nothing else changes.
#include <algorithm>

#include "battle/rules/BattleBlockInfo.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleShuffle.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/GameLogic_Server.h"
#include "battle/rules/SkillTargeting.h"

namespace BattleCommon {

namespace SK = BattleCommon::Skill;
namespace GC = BattleCommon::GameLogic_Common;

namespace {

bool IsFree(const BattleBlockInfo* block) {
    // A null block counts as not free, so callers can pass a failed lookup straight in.
    return block && !block->IsUnitOnBlock();
}

BattleBlockInfo* BlockOf(BattleInfo& battle, const BattleUnitInfo& unit) {
    // Null means that the unit has no current info or that its position names no block; most
    // callers then give up without moving anything.
    return unit.CurrentInfo ? battle.GetBlockInfo(unit.CurrentInfo->Pos()) : nullptr;
}

bool HasLivePortal(const BattleBlockInfo& block) {
    for (const auto& ab : block.AbStates)
        if (ab && !ab->IsDelete() && GC::IsPortalState(ab->Row().AddOption())) return true;
    return false;
}

}  // namespace

// Picks the movement by add-option. The success flag is passed through by reference and not reset
// here: without a selectUnit, or with an option not listed, it keeps the caller's value. Some of
// the methods below also leave it alone on an early return, so the caller must give it a
// meaningful value first.
void GameLogic_Server::Charge(SK::AddOption addOption, BattleUnitInfo& target, BattleUnitInfo* selectUnit,
                              TeamIndex team, bool& success) {
    using O = SK::AddOption;
    if (!selectUnit) return;
    switch (addOption) {
        case O::ChangeLocation:
            SwapMove(selectUnit, &target, success);
            break;
        case O::PushTargetAndEnemy:
            PushTargetAndEnemy(target, *selectUnit, success);
            break;
        case O::PushTarget:
            PushTarget(target, team, success);
            break;
        case O::Pull:
            Pull(target, selectUnit, team, success);
            break;
        case O::RandomMoveAll:
        case O::RandomMoveEnemyArea:
        case O::RandomMoveMyArea:
            RandomMove(target, addOption, success);
            break;
        case O::MoveAttackRange:
            MoveAttackRange(*selectUnit, target, success);
            break;
        case O::TargetAroundPush:
            PushTargetAround(target, *selectUnit, team, success);
            break;
        case O::MoveNearMagneticFieldEdge:
        case O::MoveNearMagneticFieldCenter:
            MoveNearMagneticField(target, addOption, success);
            break;
        case O::MoveTile:
            MovePortal(target, team, success);
            break;
        default:
            break;
    }
}

// Finds the adjacent block in front (isPush) or behind, or null when there is none or it cannot be
// used. The CantStay test applies in both modes; freeRequired = false skips only the occupancy
// test and leaves it to the caller.
BattleBlockInfo* GameLogic_Server::GetPushBlock(const BattleBlockInfo& current, bool isPush,
                                                bool freeRequired) {
    BattleBlockInfo* candidate = BattleData().GetBlockInfo(current.Pos.first, current.Pos.second,
                                                           isPush ? BlockPosType::Front : BlockPosType::Back);
    if (!candidate) return nullptr;
    if (freeRequired && !IsFree(candidate)) return nullptr;
    if (candidate->CantStay()) return nullptr;
    return candidate;
}

void GameLogic_Server::PushTargetAndEnemy(BattleUnitInfo& target, BattleUnitInfo& selectUnit, bool& success) {
    BattleInfo& battle = BattleData();
    BattleBlockInfo* targetBlock = BlockOf(battle, target);
    BattleBlockInfo* selectBlock = BlockOf(battle, selectUnit);
    success = false;
    if (!targetBlock || !selectBlock) return;
    // Block IDs give the direction: a selectUnit on 3 and a target on 5 make both go to the front,
    // and the reverse makes both go to the back. Both units shift the same way.
    const bool front = selectBlock->ID < targetBlock->ID;
    BattleBlockInfo* targetDest = GetPushBlock(*targetBlock, front, true);
    // Occupancy is not required yet, because when the two stand next to each other this block is
    // the one the target is about to leave.
    BattleBlockInfo* selectDest = GetPushBlock(*selectBlock, front, false);
    if (!targetDest || !selectDest) return;
    // Two units never share a block: the follower's block must be free once the target has
    // left it (the target's own old block is, the others must hold no living unit).
    if (selectDest != targetBlock && !IsFree(selectDest)) return;
    // The target goes first so that its old block is empty when the follower enters. All checks
    // are done before this line, so a refusal never leaves just one of the two moved.
    MoveUnit(target, *targetDest, true);
    MoveUnit(selectUnit, *selectDest, true);
    success = true;
}

void GameLogic_Server::PushTarget(BattleUnitInfo& target, TeamIndex team, bool& success) {
    BattleBlockInfo* block = BlockOf(BattleData(), target);
    // Direction follows the team, not the positions: First pushes to the front, any other value to
    // the back. Pull uses the opposite test, so Second pulls to the front and First to the back.
    BattleBlockInfo* dest = block ? GetPushBlock(*block, team == TeamIndex::First, true) : nullptr;
    success = dest != nullptr;
    if (dest) MoveUnit(target, *dest, true);
}

void GameLogic_Server::Pull(BattleUnitInfo& target, BattleUnitInfo* /*selectUnit*/, TeamIndex team,
                            bool& success) {
    BattleBlockInfo* block = BlockOf(BattleData(), target);
    BattleBlockInfo* dest = block ? GetPushBlock(*block, team == TeamIndex::Second, true) : nullptr;
    success = dest != nullptr;
    if (dest) MoveUnit(target, *dest, true);
}

void GameLogic_Server::PushTargetAround(BattleUnitInfo& target, BattleUnitInfo& selectUnit,
                                        TeamIndex /*team*/, bool& success) {
    BattleInfo& battle = BattleData();
    BattleBlockInfo* targetBlock = BlockOf(battle, target);
    BattleBlockInfo* selectBlock = BlockOf(battle, selectUnit);
    success = false;
    if (!targetBlock || !selectBlock) return;
    const float dx = targetBlock->Pos.first - selectBlock->Pos.first;
    const float dz = targetBlock->Pos.second - selectBlock->Pos.second;
    // The destination mirrors selectUnit's position through the target: from (2, 0) against a
    // target at (3, 1) the step is (1, 1) and the destination (4, 2). From two blocks away the
    // target is thrown equally far. If both are the same unit the step is zero, and its own
    // occupied block is refused.
    BattleBlockInfo* dest = battle.GetBlockInfo(targetBlock->Pos.first + dx, targetBlock->Pos.second + dz);
    if (!dest || !IsFree(dest) || dest->CantStay()) return;
    MoveUnit(target, *dest, true);
    success = true;
}

void GameLogic_Server::SwapMove(BattleUnitInfo* first, BattleUnitInfo* second, bool& success) {
    BattleInfo& battle = BattleData();
    success = false;
    if (!first || !second || first->IsDie() || second->IsDie()) return;
    // Both blocks are looked up before either move, since a lookup after the first move would give
    // that unit's new block.
    BattleBlockInfo* firstBlock = BlockOf(battle, *first);
    BattleBlockInfo* secondBlock = BlockOf(battle, *second);
    if (!firstBlock || !secondBlock) return;
    // The destination is still occupied by the other unit at this point, so neither IsFree nor
    // CantStay is asked; the second move completes the exchange.
    MoveUnit(*first, *secondBlock, true);
    MoveUnit(*second, *firstBlock, true);
    success = true;
}

void GameLogic_Server::ChangeLocation(BattleUnitInfo& unit, BattleUnitInfo* selectUnit, bool& success) {
    // selectUnit is passed as the first unit and so moves first, the same order Charge uses for
    // this option.
    SwapMove(selectUnit, &unit, success);
}

void GameLogic_Server::RandomMove(BattleUnitInfo& unit, SK::AddOption addOption, bool& success) {
    BattleInfo& battle = BattleData();
    const TeamIndex own = unit.CurrentInfo->TeamIndex;
    // NoUse stays in place for RandomMoveAll, so the block query is then made without naming a
    // side.
    TeamIndex area = TeamIndex::NoUse;
    if (addOption == SK::AddOption::RandomMoveMyArea)
        area = own;
    else if (addOption == SK::AddOption::RandomMoveEnemyArea)
        area = GC::GetReverseTeamIndex(own);
    auto candidates = battle.GetBlockInfos(area, false);
    // No candidates means no random draw, and success keeps the caller's value.
    if (candidates.empty()) return;
    Util::Algrorithm::Shuffle(candidates, battle.Random());
    // Only the block that comes first after the shuffle is tried. If it is occupied the move
    // fails, with no second pick from the list.
    if (!IsFree(candidates.front())) {
        success = false;
        return;
    }
    MoveUnit(unit, *candidates.front(), true);
    success = true;
}

void GameLogic_Server::MoveAttackRange(BattleUnitInfo& selectUnit, BattleUnitInfo& target, bool& success) {
    BattleInfo& battle = BattleData();
    BattleBlockInfo* selectBlock = BlockOf(battle, selectUnit);
    if (!selectBlock) return;
    // The area is measured from selectUnit's block, but the unit that gets moved is the target: it
    // lands somewhere selectUnit could attack.
    auto area = battle.GetAttacPossiblekBlock(selectUnit, selectBlock, false, TeamIndex::First);
    std::vector<BattleBlockInfo*> candidates;
    for (BattleBlockInfo* b : area)
        if (b && (!b->OnUnit() || b->OnUnit()->IsDie())) candidates.push_back(b);
    if (candidates.empty()) return;
    Util::Algrorithm::Shuffle(candidates, battle.Random());
    MoveUnit(target, *candidates.front(), true);
    success = true;
}

void GameLogic_Server::MoveNearMagneticField(BattleUnitInfo& unit, SK::AddOption addOption, bool& success) {
    BattleInfo& battle = BattleData();
    BattleBlockInfo* block = BlockOf(battle, unit);
    if (!block) return;
    // A unit already standing on a magnetic field block stays there, and success is left as the
    // caller set it.
    if (std::find(GC::MageneticFieldBlockIds.begin(), GC::MageneticFieldBlockIds.end(), block->ID) !=
        GC::MageneticFieldBlockIds.end())
        return;
    BattleBlockInfo* dest = nullptr;
    if (addOption == SK::AddOption::MoveNearMagneticFieldCenter)
        dest = GC::GetNearMagneticMoveBlockCenter(*block, battle);
    else if (addOption == SK::AddOption::MoveNearMagneticFieldEdge)
        dest = GC::GetNearMagneticMoveBlockEdge(*block, battle);
    else
        return;
    if (!dest || !IsFree(dest)) return;
    MoveUnit(unit, *dest, true);
    success = true;
}

void GameLogic_Server::MovePortal(BattleUnitInfo& unit, TeamIndex /*team*/, bool& success) {
    BattleInfo& battle = BattleData();
    std::vector<BattleBlockInfo*> candidates;
    // Every condition must hold: a live portal, no unit on it, not the unit's own block, and
    // staying allowed. With three portals, the unit on one and another unit on the second, only
    // the third remains.
    for (const auto& b : battle.Data->BlockList())
        if (b && HasLivePortal(*b) && IsFree(b.get()) && b->ID != unit.CurrentInfo->Pos() && !b->CantStay())
            candidates.push_back(b.get());
    if (candidates.empty()) {
        success = false;
        return;
    }
    Util::Algrorithm::Shuffle(candidates, battle.Random());
    // No MoveBlock event: the destination's trap, tile-up and portal stay quiet.
    MoveUnit(unit, *candidates.front(), false);
    success = true;
}

}  // namespace BattleCommon
