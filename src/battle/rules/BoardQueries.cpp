// The board geometry of BattleInfo: areas, movable blocks, attack lines and attack blocks, and
// whether a unit has finished acting.
#include <algorithm>
#include <array>

#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/GameLogic_Common.h"

namespace BattleCommon {

namespace {

// The eight steps (dX, dZ) of the direction bits 0..7.
constexpr std::array<std::pair<int32_t, int32_t>, 8> kDirectionSteps = {
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

// Grid index to offset: 0 -> 0, 1..3 -> +1..+3, 4..6 -> -1..-3.
int32_t GridRowOffset(int32_t r) {
    return r <= 3 ? r : -(r - 3);
}
// Columns 1..3 lie toward lower ids, 4..6 toward higher ids.
int32_t GridColumnOffset(int32_t c) {
    return c == 0 ? 0 : c <= 3 ? -c : c - 3;
}

// An empty block, a dead unit and a unit without CurrentInfo all give false. Whoever has a
// TeamIndex other than the given one counts as an enemy; no particular opposing team is looked
// for.
bool HoldsLivingEnemyOf(const BattleBlockInfo& block, TeamIndex team) {
    const BattleUnitInfo* on = block.OnUnit();
    return on && !on->IsDie() && on->CurrentInfo && on->CurrentInfo->TeamIndex != team;
}

}  // namespace

// IsFinishAction reports units outside the current team as finished, so the count covers just the
// side whose turn it is.
int32_t BattleInfo::GetExistActiveUnitCount() const {
    int32_t count = 0;
    for (BattleUnitInfo* unit : Units())
        if (!IsFinishAction(*unit)) ++count;
    return count;
}

int32_t BattleInfo::GetExistSkillActiveUnitCount() const {
    int32_t count = 0;
    for (BattleUnitInfo* unit : Units())
        if (unit->CurrentInfo && unit->CurrentInfo->UnitSkillActive) ++count;
    return count;
}

// A missing Data or CurrentInfo reads as finished. The attack search runs only for a unit that
// cannot move. A unit that may move is not asked for a reachable block, so it stays unfinished
// even when it is boxed in, as long as action points remain.
bool BattleInfo::IsFinishAction(BattleUnitInfo& unit) const {
    if (!Data || !unit.CurrentInfo) return true;
    const UnitCommonInfo& info = *unit.CurrentInfo;
    if (info.TeamIndex != Data->CurrentTeamIndex) return true;
    if (unit.IsDie()) return true;
    if (info.ActionCount() <= 0) return true;
    if (info.IsCantAttackState() && info.IsCantMoveState()) return true;
    if (info.IsCantMoveState() && GetAttackBlock(unit, GetBlockInfo(info.Pos()), true).empty()) return true;
    // The action points belong to Data and not to the unit, so when they run out all units of the
    // side are finished at once.
    return Data->CurrentActionPoint < 1;
}

std::vector<BattleBlockInfo*> BattleInfo::GetBlockInfos(TeamIndex teamIndex, bool containUnitOnBlock) const {
    std::vector<BattleBlockInfo*> result;
    if (!Data) return result;
    const int32_t x = MapData.BlockCountX;
    for (const auto& block : Data->BlockList()) {
        if (block->CantStay()) continue;
        // With x = 5, Second keeps ids from 16 up and First keeps ids up to 10, which leaves 11 to
        // 15 to neither. Other values, such as the NoUse passed by GetMovableBlock, meet neither
        // test and get the whole board.
        if (teamIndex == TeamIndex::Second && block->ID <= 3 * x) continue;
        if (teamIndex == TeamIndex::First && block->ID > 2 * x) continue;
        if (!containUnitOnBlock && block->IsUnitOnBlock()) continue;
        result.push_back(block.get());
    }
    return result;
}

std::vector<BattleBlockInfo*> BattleInfo::GetBlockInfoHorizonVertical(std::pair<float, float> pos,
                                                                      bool isVertical) const {
    std::vector<BattleBlockInfo*> result;
    if (!Data) return result;
    for (const auto& block : Data->BlockList()) {
        if (block->CantStay()) continue;
        // The floats are compared exactly, so pos must carry the very coordinate a block has; a
        // value in between matches nothing.
        if (isVertical ? block->Pos.second == pos.second : block->Pos.first == pos.first)
            result.push_back(block.get());
    }
    return result;
}

// Works in two passes: the unit's 7x7 grid gives the candidates, then the walks along the lines
// take away those that are blocked. The block the unit stands on is never a candidate from the
// grid.
std::vector<BattleBlockInfo*> BattleInfo::GetMovableBlock(BattleUnitInfo& unit,
                                                          bool checkMoveEnableState) const {
    std::vector<BattleBlockInfo*> result;
    if (!Data || !unit.CurrentInfo) return result;
    const UnitCommonInfo& info = *unit.CurrentInfo;
    if (checkMoveEnableState && info.IsAllMoveState()) return GetBlockInfos(TeamIndex::NoUse, false);

    const auto& grid = CurrentPhase() <= 1 ? info.moveP01 : info.moveP02;
    const int32_t pos = info.Pos();
    const int32_t w = MapData.BlockCountX;
    for (int32_t r = 0; r < 7; ++r) {
        for (int32_t c = 0; c < 7; ++c) {
            if ((r == 0 && c == 0) || grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != 1)
                continue;
            // The reference is the block in the unit's own column on the target row, and the
            // candidate must lie in that same row. With w = 5, pos = 7, r = 1 and c = 3 the
            // reference is 12 and the candidate 9; if the row of 12 starts at 11, 9 is dropped.
            // Without the check the column offset would spill into the neighbouring row.
            const int32_t reference = pos + w * GridRowOffset(r);
            const int32_t candidate = reference + GridColumnOffset(c);
            const int32_t first = MapData.LineFirstCheck(reference);
            if (first == -1 || candidate < first || candidate >= first + w) continue;
            BattleBlockInfo* block = Data->GetBlockInfo(candidate);
            if (block && block->IsMovableBlock()) result.push_back(block);
        }
    }
    // A jumping unit keeps the full grid result, because occupied blocks between it and the target
    // do not matter to it.
    if (info.UnitData.MoveJump) return result;

    // Walk outward along the eight lines: a unit shadows the block behind it.
    auto walk = [&](const std::vector<int32_t>& ids) {
        bool open = true;
        for (int32_t id : ids) {
            BattleBlockInfo* block = Data->GetBlockInfo(id);
            // Ids without a block are passed over and leave the open state as it was, so the id
            // lists may run past the edge of the board.
            if (!block) continue;
            const bool passable = (!block->OnUnit() || block->OnUnit()->IsDie()) && !block->CantJump();
            if (open && passable) continue;
            result.erase(std::remove(result.begin(), result.end(), block), result.end());
            // Say a living unit stands on step 1 while steps 2 and 3 are empty. Step 1 is removed
            // and closes the line, step 2 is removed for that reason but opens it again, and step
            // 3 stays. An empty CantJump block is removed itself without closing the line.
            open = block->OnUnit() == nullptr;
        }
    };
    const int32_t first = MapData.LineFirstCheck(pos);
    std::vector<int32_t> ids;
    for (int32_t id = pos - 1; id >= first && first != -1; --id) ids.push_back(id);
    walk(ids);
    ids.clear();
    for (int32_t id = first; id <= first + w - 1 && first != -1; ++id)
        if (id > pos) ids.push_back(id);
    walk(ids);
    ids.clear();
    for (int32_t j = 1; j <= w; ++j) ids.push_back(pos + w * j);
    walk(ids);
    ids.clear();
    for (int32_t k = 1; k <= w; ++k)
        if (pos - w * k > 0) ids.push_back(pos - w * k);
    walk(ids);
    for (int32_t step : {w - 1, w + 1, -(w - 1), -(w + 1)}) {
        ids.clear();
        for (int32_t l = 1; l <= w - 1; ++l) ids.push_back(pos + step * l);
        walk(ids);
    }
    return result;
}

// Appends to area_list and never clears it, so the caller can gather several directions in one
// list. The starting block is not added, and a Distance below 1 adds nothing.
void BattleInfo::GetValidArea_line_dfs(std::vector<BattleBlockInfo*>& area_list, BattleBlockInfo* CurBlock,
                                       int32_t Distance, bool FilterUnitLocatedBlocks,
                                       std::pair<int32_t, int32_t> movepos, TeamIndex teamIndex) const {
    // Iterative form of the walk: one block further per step until the distance runs out.
    while (CurBlock && Distance >= 1) {
        const std::pair<float, float> next{CurBlock->Pos.first + static_cast<float>(movepos.first),
                                           CurBlock->Pos.second + static_cast<float>(movepos.second)};
        if (!MapData.IsValidSortedPosition(next)) return;
        BattleBlockInfo* block = GetBlockInfo(next.first, next.second);
        if (!block) return;
        // The block goes in before the two stop tests, so the one that ends the walk is still part
        // of the area. With Distance 3 and a living enemy on step 2, the filter gives two blocks,
        // the second being the enemy's; without it the walk goes on to step 3.
        area_list.push_back(block);
        if (block->CantAttack()) return;
        if (FilterUnitLocatedBlocks && HoldsLivingEnemyOf(*block, teamIndex)) return;
        CurBlock = block;
        --Distance;
    }
}

std::vector<BattleBlockInfo*> BattleInfo::GetUnitAreaAttackLine(BattleBlockInfo* curBlock, int32_t Distance,
                                                                int32_t AttBitFlag, bool reverse,
                                                                bool filterUnitLocated,
                                                                TeamIndex teamIndex) const {
    std::vector<BattleBlockInfo*> area;
    if (!curBlock) return area;
    // Each set bit starts its own walk from curBlock, so an obstacle in one direction does not
    // shorten another. A flag of 5 has bits 0 and 2 and walks (0, 1) and (1, 0); with reverse
    // these become (0, -1) and (-1, 0).
    for (int32_t bit = 0; bit < 8; ++bit) {
        if ((AttBitFlag & (1 << bit)) == 0) continue;
        auto step = kDirectionSteps[static_cast<std::size_t>(bit)];
        if (reverse) step = {-step.first, -step.second};
        GetValidArea_line_dfs(area, curBlock, Distance, filterUnitLocated, step, teamIndex);
    }
    return area;
}

// Reads CurrentInfo without a test, so callers must have checked it, as the three below do.
std::vector<BattleBlockInfo*> BattleInfo::AttackLine(BattleUnitInfo& unit, BattleBlockInfo* startBlock,
                                                     bool reverse) const {
    const UnitCommonInfo& info = *unit.CurrentInfo;
    int32_t range = 0;
    int32_t direction = 0;
    // If a link in this chain is missing, range and direction stay 0 and the resulting line is
    // empty. Only the first row of the group data counts.
    if (info.Attack && info.Attack->Skill && info.Attack->Skill->groupCommonData &&
        info.Attack->Skill->groupCommonData->data && !info.Attack->Skill->groupCommonData->data->empty()) {
        const SkillAbStateGroupData& row = info.Attack->Skill->groupCommonData->data->front();
        range = row.Range;
        direction = row.AttackDirection;
    }
    if (!startBlock) startBlock = GetBlockInfo(info.Pos());
    return GetUnitAreaAttackLine(startBlock, range, direction, reverse, !info.UnitData.AttackJump,
                                 info.TeamIndex);
}

std::vector<BattleBlockInfo*> BattleInfo::GetAttackBlock(BattleUnitInfo& unit, BattleBlockInfo* startBlock,
                                                         bool checkCantAttackState) const {
    if (!Data || !unit.CurrentInfo) return {};
    const UnitCommonInfo& info = *unit.CurrentInfo;
    if (checkCantAttackState && info.IsCantAttackState()) return {};
    // The direction bits are turned round for a unit that is not on team First, except under
    // IsServerPvP. A missing Context counts as not being server PvP.
    const bool reverse = info.TeamIndex != TeamIndex::First && !(Data->Context && Data->Context->IsServerPvP);
    auto line = AttackLine(unit, startBlock, reverse);
    std::erase_if(line, [&](BattleBlockInfo* block) { return !HoldsLivingEnemyOf(*block, info.TeamIndex); });
    return line;
}

// Same walk as GetAttackBlock, but it has its own state test and keeps the units that are not on
// the opposite team. The walk still stops at the first living enemy unless the unit has
// AttackJump, so a target behind that enemy is not found.
std::vector<BattleBlockInfo*> BattleInfo::GetCharmAttackBlock(BattleUnitInfo& unit,
                                                              BattleBlockInfo* startBlock,
                                                              bool checkCantAttackState) const {
    if (!Data || !unit.CurrentInfo) return {};
    const UnitCommonInfo& info = *unit.CurrentInfo;
    if (checkCantAttackState && info.IsCantCharmAttackState()) return {};
    const bool reverse = info.TeamIndex != TeamIndex::First && !(Data->Context && Data->Context->IsServerPvP);
    auto line = AttackLine(unit, startBlock, reverse);
    const TeamIndex opposite = GameLogic_Common::GetReverseTeamIndex(info.TeamIndex);
    std::erase_if(line, [&](BattleBlockInfo* block) {
        const BattleUnitInfo* on = block->OnUnit();
        return !(on && !on->IsDie() && on->CurrentInfo && on->CurrentInfo->TeamIndex != opposite);
    });
    return line;
}

std::vector<BattleBlockInfo*> BattleInfo::GetAttacPossiblekBlock(BattleUnitInfo& unit,
                                                                 BattleBlockInfo* startBlock,
                                                                 bool checkCantAttackState,
                                                                 TeamIndex myTeamIndex) const {
    if (!Data || !unit.CurrentInfo) return {};
    const UnitCommonInfo& info = *unit.CurrentInfo;
    if (checkCantAttackState && info.IsCantAttackState()) return {};
    // Here the turn depends on the viewing team and not on IsServerPvP: lines are reversed when
    // the unit is on the other side from myTeamIndex. A myTeamIndex other than First or Second
    // never reverses. The whole line is returned, empty blocks included.
    const bool reverse = (myTeamIndex == TeamIndex::First || myTeamIndex == TeamIndex::Second) &&
                         info.TeamIndex != myTeamIndex;
    return AttackLine(unit, startBlock, reverse);
}

}  // namespace BattleCommon
