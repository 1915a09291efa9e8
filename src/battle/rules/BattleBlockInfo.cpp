/*
 * Keeps a block's unit and ab-state list, answers the rules' questions about them, and orders
 * blocks by distance and direction. A new unit and added or removed states are reported through
 * OnChange. Removal goes through RemoveAbState, which marks a state instead of erasing it, so the
 * loops here can remove while they walk AbStates. SortBlocksByRange gives each block a key made of
 * its squared distance and one of two direction priorities, chosen by team, and sorts on those
 * keys.
 */
#include "battle/rules/BattleBlockInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/BaseLog.h"
#include "base/CSharpMath.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/ChangeGameData.h"
#include "battle/rules/GameData.h"
#include "battle/rules/GameLogic_Common.h"

namespace BattleCommon {

namespace SK = BattleCommon::Skill;

// Ids start at 1 and run along X first: on the 5 x 5 board id 8 gives X = 7 % 5 = 2 and Z = 7 / 5
// = 1. A null data pointer is accepted and leaves Context unset.
BattleBlockInfo::BattleBlockInfo(int32_t id, GameData* data, int32_t blockCountX, int32_t blockCountZ) {
    ID = id;
    gameData = data;
    // Guard the board size: a zero count would divide by zero.
    const int32_t countX = blockCountX > 0 ? blockCountX : 1;
    const int32_t countZ = blockCountZ > 0 ? blockCountZ : 1;
    X = (id - 1) % countX;
    Z = (id - 1) / countZ;
    Pos = {static_cast<float>(X), static_cast<float>(Z)};
    if (data) Context = data->Context;
    Init(true);
}

BattleBlockInfo::BattleBlockInfo(int32_t x, int32_t z) {
    X = x;
    Z = z;
    Pos = {static_cast<float>(x), static_cast<float>(z)};
}

// The copy gets its own ab-states but no unit pointer: onUnitGameID is kept while onUnit stays
// null, so IsUnitOnBlock answers false until SetOnUnit or SetChangeInfo attaches a unit. gameData
// and NearBlocks are not carried over either.
std::shared_ptr<BattleBlockInfo> BattleBlockInfo::Clone() const {
    auto copy = std::make_shared<BattleBlockInfo>(X, Z);
    copy->ID = ID;
    copy->onUnitGameID = onUnitGameID;
    copy->Context = Context;
    for (const auto& ab : AbStates)
        if (ab) copy->AbStates.push_back(ab->Clone());
    return copy;
}

// Passing null empties the block and sets the id to 0. The id is derived here so that it stays in
// step with the pointer.
void BattleBlockInfo::SetOnUnit(std::shared_ptr<BattleUnitInfo> unit) {
    onUnit = std::move(unit);
    onUnitGameID = onUnit ? onUnit->OriginID : 0;
    OnChange(ChangeValue::Block_OnUnit);
}

void BattleBlockInfo::AddAbStates(std::shared_ptr<BlockAbStateInfo> ab) {
    if (!ab) return;
    // The state has to be notified before the push, because the move leaves ab null.
    ab->OnChange(ChangeValue::AbState_Add);
    OnChange(ChangeValue::Block_AbStates);
    AbStates.push_back(std::move(ab));
}

// Marks the state and reports it; the entry itself stays in AbStates here, which keeps the
// iterators of the calling loops valid.
void BattleBlockInfo::RemoveAbState(BlockAbStateInfo& ab) {
    ab.SetIsDelete(true);
    ab.OnChange(ChangeValue::AbState_Delete);
    OnChange(ChangeValue::Block_AbStates);
}

void BattleBlockInfo::RemoveAbStates(SK::BuffType buffType) {
    for (const auto& ab : AbStates)
        if (ab && ab->Row().BuffType() == buffType) RemoveAbState(*ab);
}

void BattleBlockInfo::RemoveTrap(TeamIndex teamIndex) {
    for (const auto& ab : AbStates)
        if (ab && GameLogic_Common::IsTrapState(ab->Row().AddOption()) && ab->UseSkillTeamIndex == teamIndex)
            RemoveAbState(*ab);
}

namespace {
// Counts down the states whose add option satisfies pred. With Duration 2 the first call leaves 1,
// and the second reaches 0 and removes the state. A Duration of 99 is not counted down, so such a
// state does not run out here.
template <class Pred>
void SubtractDuration(BattleBlockInfo& block, Pred pred) {
    for (const auto& ab : block.AbStates) {
        if (!ab || !pred(ab->Row().AddOption())) continue;
        if (ab->Duration != 99) ab->Duration = base::WrapSub(ab->Duration, 1);
        if (ab->Duration < 1) block.RemoveAbState(*ab);
    }
}
}  // namespace

void BattleBlockInfo::SubtractTileUp(TeamIndex /*teamIndex*/) {
    SubtractDuration(*this, GameLogic_Common::IsTileUpState);
}

void BattleBlockInfo::SubtractPortalUp(TeamIndex /*teamIndex*/) {
    SubtractDuration(*this, GameLogic_Common::IsPortalState);
}

// Counts calls, not elapsed time: each call adds 1 to the cycle of the two DurationStayGroup kinds
// and leaves other states alone.
void BattleBlockInfo::TimeUpdate(float /*time*/) {
    for (const auto& ab : AbStates) {
        if (!ab) continue;
        const SK::AddOption option = ab->Row().AddOption();
        if (option == SK::AddOption::DurationStayGroup_Block ||
            option == SK::AddOption::DurationStayGroup_OnTarget)
            ab->NowDurationCycle = base::WrapAdd(ab->NowDurationCycle, 1);
    }
}

// The unit is looked up in data by id, so it has to be there before the record is applied; a null
// result empties the block and sets the id to 0. A Context already set is kept, and an absent
// ab-state list is passed on as a null pointer.
void BattleBlockInfo::SetChangeInfo(const ChangeBattleBlockInfo& record, GameData& data,
                                    BattleDataBase& database, bool changeAll) {
    onUnit = data.GetUnitInfoPtr(record.OnUnit);
    onUnitGameID = onUnit ? onUnit->OriginID : 0;
    OnChange(ChangeValue::Block_OnUnit);
    gameData = &data;
    if (!Context) Context = data.Context;
    GameLogic_Common::ChangeBlockAbStates(*this, record.AbStates ? &*record.AbStates : nullptr, database,
                                          changeAll);
}

// A dead unit may still be attached, so a set onUnit alone does not mean the block is occupied.
// IsMovableBlock follows the same rule.
bool BattleBlockInfo::IsUnitOnBlock() const {
    return onUnit && !onUnit->IsDie();
}

bool BattleBlockInfo::ContainsAbState(SK::AddOption addOption) const {
    for (const auto& ab : AbStates)
        if (ab && ab->Row().AddOption() == addOption) return true;
    return false;
}

// Each of the four options forbids staying; CantAttack and CantJump test the subsets that also
// forbid attacking or jumping. The block id matters only while the scuffle test is on.
bool BattleBlockInfo::CantStay() const {
    if (ContainsAbState(SK::AddOption::CantStay) || ContainsAbState(SK::AddOption::CantStayAttack) ||
        ContainsAbState(SK::AddOption::CantStayJump) || ContainsAbState(SK::AddOption::CantStayJumpAttack))
        return true;
    return Context && Context->ScuffleTest && GameLogic_Common::IsScuffleNoUseBlock(ID);
}

bool BattleBlockInfo::CantAttack() const {
    return ContainsAbState(SK::AddOption::CantStayAttack) ||
           ContainsAbState(SK::AddOption::CantStayJumpAttack);
}

bool BattleBlockInfo::CantJump() const {
    return ContainsAbState(SK::AddOption::CantStayJump) || ContainsAbState(SK::AddOption::CantStayJumpAttack);
}

bool BattleBlockInfo::IsMovableBlock() const {
    return !CantStay() && (!onUnit || onUnit->IsDie());
}

bool BattleBlockInfo::IsBuffBlock() const {
    for (const auto& ab : AbStates)
        if (ab && ab->IsBuffBlock) return true;
    return false;
}

bool BattleBlockInfo::IsBuffBlockActive() const {
    for (const auto& ab : AbStates)
        if (ab && ab->IsBuffBlock && ab->ActiveBuffBlock) return true;
    return false;
}

// States marked as deleted are skipped, so a trap taken away by RemoveTrap stops counting at once,
// even while its entry is still in the list.
bool BattleBlockInfo::HasTrap(TeamIndex useTeamIndex) const {
    for (const auto& ab : AbStates)
        if (ab && !ab->IsDelete() && GameLogic_Common::IsTrapState(ab->Row().AddOption()) &&
            ab->UseSkillTeamIndex == useTeamIndex)
            return true;
    return false;
}

BlockAbStateInfo* BattleBlockInfo::GetTrap(TeamIndex useTeamIndex) const {
    for (const auto& ab : AbStates)
        if (ab && GameLogic_Common::IsTrapState(ab->Row().AddOption()) &&
            ab->UseSkillTeamIndex == useTeamIndex)
            return ab.get();
    return nullptr;
}

bool BattleBlockInfo::HasPortal() const {
    return GetPortalUp() != nullptr;
}

BlockAbStateInfo* BattleBlockInfo::GetPortalUp() const {
    for (const auto& ab : AbStates)
        if (ab && GameLogic_Common::IsPortalState(ab->Row().AddOption())) return ab.get();
    return nullptr;
}

namespace {
// The options are read from the first team's side: MyTeamUnit_TileUp applies to units of
// TeamIndex::First and EnemyTeamUnit_TileUp to units of any other index. Which team placed the
// state plays no part.
bool TileUpLifts(SK::AddOption option, TeamIndex unitTeamIndex) {
    if (option == SK::AddOption::AllTeamUnit_TileUp) return true;
    return option == (unitTeamIndex == TeamIndex::First ? SK::AddOption::MyTeamUnit_TileUp
                                                        : SK::AddOption::EnemyTeamUnit_TileUp);
}
}  // namespace

bool BattleBlockInfo::HasTileUp(TeamIndex unitTeamIndex) const {
    return GetTileUp(unitTeamIndex) != nullptr;
}

BlockAbStateInfo* BattleBlockInfo::GetTileUp(TeamIndex unitTeamIndex) const {
    for (const auto& ab : AbStates)
        if (ab && TileUpLifts(ab->Row().AddOption(), unitTeamIndex)) return ab.get();
    return nullptr;
}

bool BattleBlockInfo::HasMagneticField() const {
    return GetMageticField() != nullptr;
}

BlockAbStateInfo* BattleBlockInfo::GetMageticField() const {
    for (const auto& ab : AbStates)
        if (ab && ab->Row().AddOption() == SK::AddOption::Magnetic_Field) return ab.get();
    return nullptr;
}

// ---- MapData ----

int32_t MapData::LineFirstCheck(int32_t unitPos) const {
    // Ids are grouped in runs of BlockCountX. On the 5 x 5 board unitPos 8 falls in the run 6 to
    // 10 (r = 1), so the answer is 6; 0 or 26 fits no run and gives -1.
    for (int32_t r = 0; r < BlockCountX; ++r) {
        const int32_t first = 1 + r * BlockCountX;
        if (first <= unitPos && unitPos < first + BlockCountX) return first;
    }
    return -1;
}

int32_t MapData::LineLastCheck(int32_t unitPos) const {
    // Walks the same runs as LineFirstCheck but answers with the last id: unitPos 8 gives 10.
    for (int32_t r = 0; r < BlockCountX; ++r) {
        const int32_t last = (r + 1) * BlockCountX;
        if (r * BlockCountX + 1 <= unitPos && unitPos <= last) return last;
    }
    return -1;
}

// The upper bounds are exclusive: with 5 columns, 4 is inside and 5 is not.
bool MapData::IsValidSortedPosition(std::pair<float, float> position) const {
    return position.first >= 0 && position.first < static_cast<float>(BlockCountX) && position.second >= 0 &&
           position.second < static_cast<float>(BlockCountZ);
}

float MapData::AbsDistanceF(const BattleBlockInfo* block1, const BattleBlockInfo* block2) const {
    if (!block1 || !block2) {
        base::WriteLog(base::LogLevel::Error, "block is null value.");
        return -1;
    }
    // No root is taken, since squares sort in the same order: offsets of 2 and 1 give 4 + 1 = 5.
    const float dx = static_cast<float>(block1->X - block2->X);
    const float dz = static_cast<float>(block1->Z - block2->Z);
    return dx * dx + dz * dz;
}

namespace {

// A float quotient truncated to int; a zero divisor (an infinite quotient) gives int.MinValue,
// as the game defines it, without undefined behaviour.
int32_t TruncQuotient(float numerator, float denominator, float scale) {
    if (denominator == 0) return std::numeric_limits<int32_t>::min();
    // For example 1 / -3 * 10 is about -3.33 and becomes -3.
    const float value = numerator / denominator * scale;
    if (!std::isfinite(value)) return std::numeric_limits<int32_t>::min();
    return base::CastToInt32(value);
}

}  // namespace

// Ranks block2 as seen from block1; a higher value sorts earlier among blocks at equal distance.
// Clockwise values are zero or negative. Around a block at (2, 2), the neighbours (3, 2) and (2,
// 3) both get 0, (2, 1) gets -1000, and (1, 2) has a zero divisor and gets int.MinValue, so it
// comes last.
int32_t MapData::GetDirectionPriority(const BattleBlockInfo& block1, const BattleBlockInfo& block2,
                                      bool bClockDirection) {
    const int32_t dx = block1.X - block2.X;
    const int32_t dz = block1.Z - block2.Z;
    int32_t v = 0;
    using base::WrapAdd;
    using base::WrapMul;
    if (dx == 0)
        v = dz < 0 ? WrapAdd(WrapMul(1000000, dz), 1000000) : WrapMul(-1000, dz);
    else if (dx < 0)
        v = dz < 0 ? TruncQuotient(1, static_cast<float>(dz + 1), 10) : WrapMul(-100, dz);
    else
        v = dz < 0 ? WrapAdd(WrapMul(100000, dz), 100000) : TruncQuotient(-1, static_cast<float>(dz), 10000);
    // Counter-clockwise flips the sign, except for block1's own column at the same or lower Z: (2,
    // 1) seen from (2, 2) keeps -1000 in both directions. WrapNeg is used because plain negation
    // of int.MinValue would overflow.
    if (bClockDirection || (dx == 0 && dz >= 0)) return v;
    return base::WrapNeg(v);
}

// The counterpart for the other team. Clockwise values are positive for blocks on the board, and
// the divisors cannot be 0, as dz is negative in one case and dz + 1 is at least 1 in the other.
// Around (2, 2) clockwise, (2, 3) gets 1000000, (1, 2) 10000, (2, 1) 2000 and (3, 2) 100.
int32_t MapData::GetDirectionPriorityEnemy(const BattleBlockInfo& block1, const BattleBlockInfo& block2,
                                           bool bClockDirection) {
    const int32_t dx = block1.X - block2.X;
    const int32_t dz = block1.Z - block2.Z;
    int32_t v = 0;
    using base::WrapAdd;
    using base::WrapMul;
    if (dx == 0)
        v = dz < 0 ? WrapMul(-1000000, dz) : WrapAdd(WrapMul(1000, dz), 1000);
    else if (dx < 0)
        v = dz < 0 ? TruncQuotient(-1, static_cast<float>(dz), 10)
                   : base::CastToInt32(static_cast<float>(dz + 1) * 100);
    else
        v = dz < 0 ? WrapMul(-100000, dz) : TruncQuotient(1, static_cast<float>(dz + 1), 10000);
    // The column at higher Z keeps its positive value, so (2, 3) stays first when the direction
    // turns. The others become negative, which reverses them: (3, 2) at -100, (2, 1) at -2000, (1,
    // 2) at -10000.
    if (bClockDirection || (dx == 0 && dz <= 0)) return v;
    return base::WrapNeg(v);
}

void MapData::SortBlocksByRange(std::vector<BattleBlockInfo*>& blocks, const BattleBlockInfo* standardBlock,
                                bool bClockWise, TeamIndex teamIndex) {
    const bool first = teamIndex == TeamIndex::First;
    // The comparer of the chosen team records the call's settings even when standardBlock is null.
    // It holds a plain pointer and does not own the block.
    if (first) {
        blockComparer1stTeam.standardBlock = standardBlock;
        blockComparer1stTeam.bClockWise = bClockWise;
    } else {
        blockComparer2ndTeam.standardBlock = standardBlock;
        blockComparer2ndTeam.bClockWise = bClockWise;
    }
    if (!standardBlock) {
        base::WriteLog(base::LogLevel::Error, "[BlockComparer] StandDardBlock is null");
        return;  // every pair compares equal: the order stays as it is
    }
    // Keyed once per block, then sorted stably: distance ascending, priority descending.
    struct Keyed {
        float distance;
        int32_t priority;
        BattleBlockInfo* block;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(blocks.size());
    for (BattleBlockInfo* block : blocks) {
        if (!block) {
            // Real distances are 0 or more, so -1 puts null entries ahead of every block, the
            // standard block included.
            keyed.push_back({-1, 0, block});
            continue;
        }
        keyed.push_back({AbsDistanceF(standardBlock, block),
                         first ? GetDirectionPriority(*standardBlock, *block, bClockWise)
                               : GetDirectionPriorityEnemy(*standardBlock, *block, bClockWise),
                         block});
    }
    // Stability matters because different blocks can share both distance and priority, as the two
    // neighbours with priority 0 do.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.priority > b.priority;
    });
    for (std::size_t i = 0; i < blocks.size(); ++i) blocks[i] = keyed[i].block;
}

}  // namespace BattleCommon
