// The battle-time record of an ab-state (abnormal state) on a unit, a block or a user: who
// placed it, when, how long it lasts, how many hits it has left and its value. Time counts in
// half-turns (one side's turn).
#pragma once

#include <cstdint>
#include <memory>

#include "battle/rules/BattleEnums.h"
#include "battle/rules/ChangableBattleData.h"
#include "battle/rules/SkillModels.h"

namespace BattleCommon {

class BattleDataBase;
class BattleUnitInfo;
class ChangeAbStateInfo;
class ChangeNewAbStateInfo;

class AbStateInfo : public ChangableBattleData {
public:
    // The ab-state row (shared with the table cache).
    std::shared_ptr<AbStateCommonData> Data;
    int32_t OriginID = 0;
    TeamIndex UseSkillTeamIndex = TeamIndex::NoUse;
    int32_t StartTurn = 0;
    int32_t NowStartTurn = 0;
    // Hits or uses left; -1 for unlimited.
    int32_t ShieldCount = 0;
    int32_t NowDurationCycle = 0;
    int32_t Value = 0;
    int32_t Duration = 0;

    // The row, or an empty record when there is none.
    const AbStateCommonData& Row() const;

    // Full turns left at the given half-turn count.
    int32_t GetLeftDuration(int32_t totalTurnCount) const;
    bool bStartTurn() const { return true; }
    bool IsDurationAddGroup() const { return false; }
    bool IsDurationOverwriteGroup() const;
    bool IsValueAddGroup() const { return false; }
    bool IsSheildCountCheckGroup() const;
    bool IsDurationActive() const;
    // A trap springs on the unit: the state is a trap, the unit is alive and of the other side.
    bool IsTrapActiveState(const BattleUnitInfo* onUnit) const;

    // Copies the counters of a delta's record (no flags).
    void SetChangeBattleInfo(const ChangeAbStateInfo& record, bool changeAll);
    // Fills this record from a delta's new-ab-state record.
    void InitChangeBase(const ChangeNewAbStateInfo& record, BattleDataBase& database);

protected:
    AbStateInfo() = default;
    void CopyBaseTo(AbStateInfo& target) const;
    void InitFromRow(std::shared_ptr<AbStateCommonData> row, int32_t originID, int32_t startTurn,
                     int32_t value, TeamIndex teamIndex);
};

class UnitAbStateInfo : public AbStateInfo {
public:
    bool AlreadyStart = false;

    UnitAbStateInfo() = default;
    UnitAbStateInfo(int32_t originID, std::shared_ptr<AbStateCommonData> row, int32_t startTurn,
                    int32_t value, TeamIndex teamIndex, GameData* gameData, bool checkChange);
    // From a delta's new-ab-state record; no change checking.
    UnitAbStateInfo(const ChangeNewAbStateInfo& record, BattleDataBase& database);

    std::shared_ptr<UnitAbStateInfo> Clone() const;
    // Removing the state reverses its stat change.
    bool IsRemoveRecover() const;
};

class BlockAbStateInfo : public AbStateInfo {
public:
    int32_t OnUnitGameID = 0;
    int32_t ActiveTurn = 0;
    bool IsBuffBlock = false;
    bool ActiveBuffBlock = false;

    BlockAbStateInfo() = default;
    BlockAbStateInfo(int32_t originID, std::shared_ptr<AbStateCommonData> row, int32_t startTurn,
                     int32_t value, int32_t onUnitId, TeamIndex teamIndex, bool checkChange);
    BlockAbStateInfo(const ChangeNewAbStateInfo& record, BattleDataBase& database);

    void SetChangeBattleInfo(const ChangeAbStateInfo& record, bool changeAll);
    std::shared_ptr<BlockAbStateInfo> Clone() const;
    bool IsBlockBuffActive(int32_t halfTurnCount) const { return IsBuffBlock && halfTurnCount >= ActiveTurn; }
};

// A user's own ab-state; the rules never create one.
class UserAbStateInfo : public AbStateInfo {};

}  // namespace BattleCommon
