/*
 * Answers which blocks a unit can attack or move to, without changing the board. Attack areas are
 * rays: a direction mask picks steps from one table, and each ray is walked block by block until
 * the distance, the board's edge or an obstacle ends it. The unit queries take distance and mask
 * from the first step of its attack skill, then keep whole rays or just the blocks with enemies.
 * Moves work on block IDs instead, five to a line, from a 7 by 7 pattern. The pointers returned
 * stay owned by the board.
 */
#include "battle/rules/SkillBoardQueries.h"

#include <algorithm>
#include <array>

#include "battle/rules/BattleBlockInfo.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"

namespace BattleCommon::SkillBoard {

namespace {

// The index is the bit number in a direction mask. Entries n and n + 4 are opposite steps;
// reordering the table would change what each mask means.
constexpr std::array<std::pair<int32_t, int32_t>, 8> kSteps = {
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

// A block is added before it is tested, so the one that stops the ray is still part of it. With
// filter set, a distance of 3 and an enemy on the second block, two blocks are added. Units of
// teamIndex do not stop the ray.
void WalkLine(const BattleInfo& info, std::vector<BattleBlockInfo*>& area, const BattleBlockInfo* cur,
              int32_t distance, bool filter, std::pair<int32_t, int32_t> step, TeamIndex teamIndex) {
    while (cur && distance >= 1) {
        const std::pair<float, float> next{cur->Pos.first + static_cast<float>(step.first),
                                           cur->Pos.second + static_cast<float>(step.second)};
        if (!info.MapData.IsValidSortedPosition(next)) return;
        BattleBlockInfo* block = info.GetBlockInfo(next.first, next.second);
        if (!block) return;
        area.push_back(block);
        if (block->CantAttack()) return;
        if (filter && block->IsUnitOnBlock() && block->OnUnit()->CurrentInfo->TeamIndex != teamIndex) return;
        cur = block;
        --distance;
    }
}

}  // namespace

std::vector<BattleBlockInfo*> GetBlockInfos(const BattleInfo& info, TeamIndex teamIndex,
                                            bool containUnitOnBlock) {
    std::vector<BattleBlockInfo*> result;
    if (!info.Data) return result;
    for (const auto& block : info.Data->BlockList()) {
        if (!block || block->CantStay()) continue;
        // First gets the IDs up to 10 and Second those from 16 on, so 11 to 15 lie in neither
        // area. NoUse passes both tests.
        if (teamIndex == TeamIndex::Second && block->ID <= 15) continue;
        if (teamIndex == TeamIndex::First && block->ID > 10) continue;
        if (!containUnitOnBlock && block->IsUnitOnBlock()) continue;
        result.push_back(block.get());
    }
    return result;
}

std::vector<BattleBlockInfo*> GetBlockInfoHorizonVertical(const BattleInfo& info, std::pair<float, float> pos,
                                                          bool isVertical) {
    std::vector<BattleBlockInfo*> result;
    if (!info.Data) return result;
    for (const auto& block : info.Data->BlockList()) {
        if (!block || block->CantStay()) continue;
        // The float comparison is exact, so pos should be taken from a block's own Pos.
        if (isVertical ? block->Pos.second == pos.second : block->Pos.first == pos.first)
            result.push_back(block.get());
    }
    return result;
}

std::vector<BattleBlockInfo*> GetUnitAreaAttackLine(const BattleInfo& info, const BattleBlockInfo* curBlock,
                                                    int32_t distance, int32_t attBitFlag, bool reverse,
                                                    bool filterUnitLocated, TeamIndex teamIndex) {
    std::vector<BattleBlockInfo*> area;
    for (int32_t bit = 0; bit < 8; ++bit) {
        // Mask 17 has bits 0 and 4 and gives the rays (0, 1) and (0, -1). Blocks come ray by ray
        // in bit order, nearest first; bits above 7 are ignored.
        if ((attBitFlag & (1 << bit)) == 0) continue;
        auto step = kSteps[static_cast<std::size_t>(bit)];
        if (reverse) step = {-step.first, -step.second};
        WalkLine(info, area, curBlock, distance, filterUnitLocated, step, teamIndex);
    }
    return area;
}

std::vector<BattleBlockInfo*> GetAttacPossiblekBlock(const BattleInfo& info, const BattleUnitInfo& unit,
                                                     const BattleBlockInfo* startBlock,
                                                     bool checkCantAttackState, TeamIndex myTeamIndex) {
    const UnitCommonInfo* cur = unit.CurrentInfo.get();
    if (!cur) return {};
    if (checkCantAttackState && cur->IsCantAttackState()) return {};
    // The rays turn by half a circle when myTeamIndex names a side and the unit is not of it; with
    // NoUse the directions stay as they are in the row.
    const bool reverse = (myTeamIndex == TeamIndex::First || myTeamIndex == TeamIndex::Second) &&
                         cur->TeamIndex != myTeamIndex;
    // Without attack data both stay 0 and the area comes out empty.
    int32_t distance = 0, mask = 0;
    if (cur->Attack && cur->Attack->Skill && cur->Attack->Skill->groupCommonData &&
        cur->Attack->Skill->groupCommonData->data && !cur->Attack->Skill->groupCommonData->data->empty()) {
        const SkillAbStateGroupData& row = cur->Attack->Skill->groupCommonData->data->front();
        distance = row.Range;
        mask = row.AttackDirection;
    }
    if (!startBlock) startBlock = info.GetBlockInfo(cur->Pos());
    return GetUnitAreaAttackLine(info, startBlock, distance, mask, reverse, !cur->UnitData.AttackJump,
                                 cur->TeamIndex);
}

namespace {

void AttackLine(const BattleInfo& info, const UnitCommonInfo& cur, const BattleBlockInfo* startBlock,
                bool reverse, std::vector<BattleBlockInfo*>& line) {
    int32_t distance = 0, mask = 0;
    if (cur.Attack && cur.Attack->Skill && cur.Attack->Skill->groupCommonData &&
        cur.Attack->Skill->groupCommonData->data && !cur.Attack->Skill->groupCommonData->data->empty()) {
        const SkillAbStateGroupData& row = cur.Attack->Skill->groupCommonData->data->front();
        distance = row.Range;
        mask = row.AttackDirection;
    }
    if (!startBlock) startBlock = info.GetBlockInfo(cur.Pos());
    line = GetUnitAreaAttackLine(info, startBlock, distance, mask, reverse, !cur.UnitData.AttackJump,
                                 cur.TeamIndex);
}

}  // namespace

std::vector<BattleBlockInfo*> GetAttackBlock(const BattleInfo& info, const BattleUnitInfo& unit,
                                             const BattleBlockInfo* startBlock, bool checkCantAttackState) {
    const UnitCommonInfo* cur = unit.CurrentInfo.get();
    if (!cur || (checkCantAttackState && cur->IsCantAttackState())) return {};
    const bool serverPvP = info.Data && info.Data->Context && info.Data->Context->IsServerPvP;
    std::vector<BattleBlockInfo*> line;
    // A unit of another team than First has its rays reversed, except when the context marks a
    // server PvP battle.
    AttackLine(info, *cur, startBlock, cur->TeamIndex != TeamIndex::First && !serverPvP, line);
    // The rays also carry empty blocks and own units; just the blocks with a unit of another team
    // stay.
    std::erase_if(line, [cur](const BattleBlockInfo* b) {
        return !b->IsUnitOnBlock() || b->OnUnit()->CurrentInfo->TeamIndex == cur->TeamIndex;
    });
    return line;
}

std::vector<BattleBlockInfo*> GetMovableBlock(const BattleInfo& info, const BattleUnitInfo& unit,
                                              bool checkMoveEnableState) {
    const UnitCommonInfo* cur = unit.CurrentInfo.get();
    if (!cur || !info.Data) return {};
    if (checkMoveEnableState && cur->IsAllMoveState()) return GetBlockInfos(info, TeamIndex::NoUse, false);
    const auto& grid = info.CurrentPhase() <= 1 ? cur->moveP01 : cur->moveP02;
    const int32_t pos = cur->Pos();
    constexpr int32_t W = 5;
    // Index 0 to 3 means that many lines ahead, 4 to 6 means 1 to 3 lines back. Columns split the
    // same way with the sign turned.
    auto offset = [](int32_t index) { return index <= 3 ? index : -(index - 3); };
    std::vector<BattleBlockInfo*> list;
    for (int32_t r = 0; r < 7; ++r) {
        for (int32_t c = 0; c < 7; ++c) {
            if ((r == 0 && c == 0) || grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != 1)
                continue;
            const int32_t rowOff = offset(r);
            const int32_t colOff = c <= 3 ? -c : c - 3;
            // ref is the cell of the target line straight ahead of or behind the unit, and
            // candidate must lie in the same line. From 15, one step to the side gives 16; if that
            // line starts at 11, it ends at 15 and 16 is refused.
            const int32_t ref = pos + W * rowOff;
            const int32_t candidate = ref + colOff;
            const int32_t first = info.MapData.LineFirstCheck(ref);
            if (first == -1 || candidate < first || candidate >= first + W) continue;
            BattleBlockInfo* block = info.GetBlockInfo(candidate);
            if (block && block->IsMovableBlock()) list.push_back(block);
        }
    }
    if (cur->UnitData.MoveJump) return list;
    // The ids must run outward from the unit, since open carries over from one block to the next.
    // Each removed block sets it anew: a unit closes the ray, an empty block opens it. With a
    // living unit at step 1 and free, passable blocks at 2 and 3, steps 1 and 2 go and 3 stays.
    auto walk = [&](const std::vector<int32_t>& ids) {
        bool open = true;
        for (int32_t id : ids) {
            BattleBlockInfo* block = info.GetBlockInfo(id);
            if (!block) continue;
            const bool passable = (!block->OnUnit() || block->OnUnit()->IsDie()) && !block->CantJump();
            if (open && passable) continue;
            std::erase(list, block);
            open = block->OnUnit() == nullptr;
        }
    };
    const int32_t first = info.MapData.LineFirstCheck(pos);
    std::vector<int32_t> ids;
    for (int32_t id = pos - 1; id >= first; --id) ids.push_back(id);
    walk(ids);
    ids.clear();
    for (int32_t id = first; id < first + W; ++id)
        if (id > pos) ids.push_back(id);
    walk(ids);
    ids.clear();
    for (int32_t j = 1; j <= W; ++j) ids.push_back(pos + W * j);
    walk(ids);
    ids.clear();
    for (int32_t k = 1; k <= W; ++k)
        if (pos - W * k > 0) ids.push_back(pos - W * k);
    walk(ids);
    // With five to a line, steps of 4 and 6 lead to the diagonal neighbours: from 13 they are 17,
    // 19, 9 and 7.
    for (int32_t step : {W - 1, W + 1, -(W - 1), -(W + 1)}) {
        ids.clear();
        for (int32_t l = 1; l <= W - 1; ++l) ids.push_back(pos + step * l);
        walk(ids);
    }
    return list;
}

}  // namespace BattleCommon::SkillBoard
