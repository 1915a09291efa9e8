// One block of the 5 x 5 board (its id and coordinates, the unit on it, the block ab-states on
// it) and the board geometry MapData with the range-and-direction ordering of blocks that the
// targeting rules use.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/rules/AbStateInfo.h"
#include "battle/rules/BattleEnums.h"
#include "battle/rules/ChangableBattleData.h"

namespace BattleCommon {

class BattleDataBase;
class BattleUnitInfo;
struct BattleContext;
struct ChangeBattleBlockInfo;

class BattleBlockInfo : public ChangableBattleData {
public:
    // A block of the battle: always tracks changes.
    BattleBlockInfo(int32_t id, GameData* data, int32_t blockCountX, int32_t blockCountZ);
    // A bare block at a position (used by Clone).
    BattleBlockInfo(int32_t x, int32_t z);

    std::shared_ptr<BattleBlockInfo> Clone() const;

    int32_t ID = 0;
    std::vector<std::shared_ptr<BlockAbStateInfo>> AbStates;
    int32_t X = 0;
    int32_t Z = 0;
    std::pair<float, float> Pos{0.0f, 0.0f};
    int32_t onUnitGameID = 0;
    // Filled on first request by GameData::GetNearBlocks; never refreshed.
    std::optional<std::vector<BattleBlockInfo*>> NearBlocks;

    BattleUnitInfo* OnUnit() const { return onUnit.get(); }
    const std::shared_ptr<BattleUnitInfo>& OnUnitPtr() const { return onUnit; }
    void SetOnUnit(std::shared_ptr<BattleUnitInfo> unit);

    void AddAbStates(std::shared_ptr<BlockAbStateInfo> ab);
    void RemoveAbState(BlockAbStateInfo& ab);
    void RemoveAbStates(BattleCommon::Skill::BuffType buffType);
    void RemoveTrap(TeamIndex teamIndex);
    void SubtractTileUp(TeamIndex teamIndex);
    void SubtractPortalUp(TeamIndex teamIndex);
    void TimeUpdate(float time);
    void SetChangeInfo(const ChangeBattleBlockInfo& record, GameData& data, BattleDataBase& database,
                       bool changeAll);

    bool IsUnitOnBlock() const;
    bool ContainsAbState(BattleCommon::Skill::AddOption addOption) const;
    bool CantStay() const;
    bool CantAttack() const;
    bool CantJump() const;
    bool IsMovableBlock() const;
    bool IsBuffBlock() const;
    bool IsBuffBlockActive() const;
    bool HasTrap(TeamIndex useTeamIndex) const;
    BlockAbStateInfo* GetTrap(TeamIndex useTeamIndex) const;
    bool HasPortal() const;
    BlockAbStateInfo* GetPortalUp() const;
    bool HasTileUp(TeamIndex unitTeamIndex) const;
    BlockAbStateInfo* GetTileUp(TeamIndex unitTeamIndex) const;
    bool HasMagneticField() const;
    BlockAbStateInfo* GetMageticField() const;

    // The battle's context (for the scuffle-test switch); kept by clones.
    std::shared_ptr<BattleContext> Context;

private:
    std::shared_ptr<BattleUnitInfo> onUnit;
};

class StandardBlockComparer1stTeam {
public:
    bool bClockWise = false;
    const BattleBlockInfo* standardBlock = nullptr;
};

class StandardBlockComparer2ndTeam {
public:
    bool bClockWise = false;
    const BattleBlockInfo* standardBlock = nullptr;
};

class MapData {
public:
    int32_t BlockCountX = 5;
    int32_t BlockCountZ = 5;
    StandardBlockComparer1stTeam blockComparer1stTeam;
    StandardBlockComparer2ndTeam blockComparer2ndTeam;

    MapData Clone() const { return MapData(); }
    int32_t BlockCount() const { return BlockCountX * BlockCountZ; }
    int32_t LineFirstCheck(int32_t unitPos) const;
    int32_t LineLastCheck(int32_t unitPos) const;
    bool IsValidSortedPosition(std::pair<float, float> position) const;
    // Squared distance; -1 (logged) when a block is missing.
    float AbsDistanceF(const BattleBlockInfo* block1, const BattleBlockInfo* block2) const;
    static int32_t GetDirectionPriority(const BattleBlockInfo& block1, const BattleBlockInfo& block2,
                                        bool bClockDirection);
    static int32_t GetDirectionPriorityEnemy(const BattleBlockInfo& block1, const BattleBlockInfo& block2,
                                             bool bClockDirection);
    // Nearer blocks first, then the side's direction preference; equal blocks keep their order.
    void SortBlocksByRange(std::vector<BattleBlockInfo*>& blocks, const BattleBlockInfo* standardBlock,
                           bool bClockWise, TeamIndex teamIndex);
};

}  // namespace BattleCommon
