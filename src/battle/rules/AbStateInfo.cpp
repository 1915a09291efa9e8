/*
 * Keeps the battle-time state of an ab-state next to a shared pointer to its table row. A record
 * is filled either from a row through InitFromRow or from a delta through InitChangeBase, and
 * later deltas overwrite its counters through SetChangeBattleInfo. Questions about the row go
 * through Row(), which answers an empty record when there is no row. The unit and block forms add
 * their own fields to the shared ones, and their Clone methods share the row rather than copying
 * it.
 */
#include "battle/rules/AbStateInfo.h"

#include "base/CSharpMath.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/ChangeGameData.h"
#include "battle/rules/GameLogic_Common.h"

namespace BattleCommon {

namespace {
const AbStateCommonData kEmptyRow{};
}  // namespace

const AbStateCommonData& AbStateInfo::Row() const {
    return Data ? *Data : kEmptyRow;
}

// The end is StartTurn + Duration in half-turns, and what is left is halved and rounded up. With
// StartTurn 4 and Duration 3 the end is 7: turn 4 leaves 2, turns 5 and 6 leave 1, turn 7 leaves
// 0. The 64-bit sum keeps large values from overflowing.
int32_t AbStateInfo::GetLeftDuration(int32_t totalTurnCount) const {
    const int64_t end = static_cast<int64_t>(StartTurn) + Duration;
    if (totalTurnCount >= end) return 0;
    const int64_t d = end - totalTurnCount;
    return static_cast<int32_t>((d + 1) / 2);
}

// For these two groups AddAbstateUnit restarts the running state instead of adding a second
// record.
bool AbStateInfo::IsDurationOverwriteGroup() const {
    const auto group = Row().Group();
    return group == Skill::AbStateGroup::FIRE || group == Skill::AbStateGroup::POISON;
}

bool AbStateInfo::IsSheildCountCheckGroup() const {
    return Row().Group() == Skill::AbStateGroup::SHIELD;
}

// A cycle of 0 or less never fires. The unit and user ticks in GameLogic_Server set
// NowDurationCycle back to 0 after this holds, which starts the next cycle.
bool AbStateInfo::IsDurationActive() const {
    const float cycle = Row().Data().DurationCycle;
    return cycle > 0 && static_cast<float>(NowDurationCycle) >= cycle;
}

// The null and death tests come before the side test, which reads CurrentInfo.
bool AbStateInfo::IsTrapActiveState(const BattleUnitInfo* onUnit) const {
    if (!GameLogic_Common::IsTrapState(Row().AddOption())) return false;
    if (!onUnit || onUnit->IsDie() || !onUnit->CurrentInfo) return false;
    return onUnit->CurrentInfo->TeamIndex != UseSkillTeamIndex;
}

void AbStateInfo::SetChangeBattleInfo(const ChangeAbStateInfo& record, bool /*changeAll*/) {
    NowDurationCycle = record.NowDurationCycle;
    NowStartTurn = record.NowStartTurn;
    ShieldCount = record.ShieldCount;
    Duration = record.Duration;
    StartTurn = record.StartTurn;
    Value = record.Value;
}

void AbStateInfo::InitChangeBase(const ChangeNewAbStateInfo& record, BattleDataBase& database) {
    UseSkillTeamIndex = record.UseSkillTeamIndex;
    Data =
        database.GetCommonSkillAbStateData(record.AbstateID, record.Level, record.Grade, record.UpgradeData);
    AbStateInfo::SetChangeBattleInfo(record, false);
    OriginID = record.OriginID;
    UseSkillTeamIndex = record.UseSkillTeamIndex;
    StartTurn = record.StartTurn;  // the new form's own start turn
    ShieldCount = record.ShieldCount;
}

void AbStateInfo::CopyBaseTo(AbStateInfo& target) const {
    target.Data = Data;
    target.OriginID = OriginID;
    target.UseSkillTeamIndex = UseSkillTeamIndex;
    target.StartTurn = StartTurn;
    target.NowStartTurn = NowStartTurn;
    target.ShieldCount = ShieldCount;
    target.NowDurationCycle = NowDurationCycle;
    target.Value = Value;
    target.Duration = Duration;
}

void AbStateInfo::InitFromRow(std::shared_ptr<AbStateCommonData> row, int32_t originID, int32_t startTurn,
                              int32_t value, TeamIndex teamIndex) {
    // The row is moved into Data first, because Duration and ShieldCount below read it through
    // Row().
    Data = std::move(row);
    OriginID = originID;
    StartTurn = startTurn;
    NowStartTurn = 0;
    NowDurationCycle = 0;
    Value = value;
    Duration = base::CastToInt32(Row().Data().Duration);
    UseSkillTeamIndex = teamIndex;
    const int32_t count = Row().Data().DurationCount;
    // A row count of 0 means no limit and becomes -1; a stored 0 would read as used up, and the
    // next tick would remove the state.
    ShieldCount = count == 0 ? -1 : count;
}

UnitAbStateInfo::UnitAbStateInfo(int32_t originID, std::shared_ptr<AbStateCommonData> row, int32_t startTurn,
                                 int32_t value, TeamIndex teamIndex, GameData* data, bool checkChange) {
    // Init runs before the battle-state link is set: creating the state raises no category.
    Init(checkChange);
    InitFromRow(std::move(row), originID, startTurn, value, teamIndex);
    gameData = data;
}

UnitAbStateInfo::UnitAbStateInfo(const ChangeNewAbStateInfo& record, BattleDataBase& database) {
    InitChangeBase(record, database);
    // The record carries it; a copy built from deltas must match the server's state.
    AlreadyStart = record.AlreadyStart;
}

std::shared_ptr<UnitAbStateInfo> UnitAbStateInfo::Clone() const {
    // The copy gets the counters and the start flag, but gameData is not handed on.
    auto copy = std::make_shared<UnitAbStateInfo>();
    CopyBaseTo(*copy);
    copy->AlreadyStart = AlreadyStart;
    return copy;
}

bool UnitAbStateInfo::IsRemoveRecover() const {
    const auto option = Row().AddOption();
    return option == Skill::AddOption::StatTemporary || option == Skill::AddOption::Charm ||
           option == Skill::AddOption::UnitChange;
}

BlockAbStateInfo::BlockAbStateInfo(int32_t originID, std::shared_ptr<AbStateCommonData> row,
                                   int32_t startTurn, int32_t value, int32_t onUnitId, TeamIndex teamIndex,
                                   bool checkChange) {
    Init(checkChange);
    InitFromRow(std::move(row), originID, startTurn, value, teamIndex);
    OnUnitGameID = onUnitId;
    ActiveTurn = startTurn;
    // Reads the row, so it must come after InitFromRow.
    IsBuffBlock = Row().ID() == GameLogic_Common::BuffBlockDefaultAbstateID;
}

BlockAbStateInfo::BlockAbStateInfo(const ChangeNewAbStateInfo& record, BattleDataBase& database) {
    InitChangeBase(record, database);
    ActiveBuffBlock = record.ActiveBuffBlock;
    ActiveTurn = record.ActiveTurn;
    IsBuffBlock = record.IsBuffBlock;
}

void BlockAbStateInfo::SetChangeBattleInfo(const ChangeAbStateInfo& record, bool changeAll) {
    AbStateInfo::SetChangeBattleInfo(record, changeAll);
    // Of the block's own fields a later delta changes only this one; ActiveTurn and IsBuffBlock
    // keep the values given at construction.
    ActiveBuffBlock = record.ActiveBuffBlock;
}

std::shared_ptr<BlockAbStateInfo> BlockAbStateInfo::Clone() const {
    auto copy = std::make_shared<BlockAbStateInfo>();
    CopyBaseTo(*copy);
    copy->OnUnitGameID = OnUnitGameID;
    copy->ActiveTurn = ActiveTurn;
    copy->IsBuffBlock = IsBuffBlock;
    copy->ActiveBuffBlock = ActiveBuffBlock;
    return copy;
}

}  // namespace BattleCommon
