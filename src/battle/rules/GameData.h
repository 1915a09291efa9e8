// The mutable state of one turn battle: users, units, the cards in the hands, the 25 blocks,
// the rule, the half-turn counter, the side to move and its action points, and the categories
// of what changed since the last delta. Maps enumerate in .NET Dictionary order.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/DotNetDictionary.h"
#include "battle/rules/BattleBlockInfo.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleEnums.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/BattleUserInfo.h"

namespace BattleCommon {

class ChangeGameData;
struct BattleContext;

class GameData {
public:
    explicit GameData(std::shared_ptr<BattleContext> context = nullptr);
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // ---- lookups ----
    BattleBlockInfo* GetBlockInfo(int32_t id) const;
    // Null for an absent unit or one whose current state is deleted.
    BattleUnitInfo* GetUnitInfo(int32_t originID) const;
    std::shared_ptr<BattleUnitInfo> GetUnitInfoPtr(int32_t originID) const;
    BattleUserInfo* GetUserInfo(int64_t userID) const;
    BattleUserInfo* GetUserInfo(TeamIndex teamIndex) const;
    CardSkillInfo* GetCardSkillInfo(int32_t originID) const;
    std::vector<CardSkillInfo*> GetCardSkillInfos(TeamIndex teamIndex) const;
    base::DotNetDictionary<int32_t, std::shared_ptr<CardSkillInfo>> GetTeamCards(TeamIndex teamIndex) const;
    const std::vector<std::shared_ptr<BattleUnitInfo>>& UnitList();
    std::vector<BattleUnitInfo*> GetUnits(TeamIndex teamIndex);
    const std::vector<std::shared_ptr<BattleBlockInfo>>& BlockList();
    BattleBlockInfo* GetBlockInfo(float x, float z);
    BattleBlockInfo* GetBlockInfo(float x, float z, BlockPosType type);
    // The up to eight neighbours (computed once per block); null for an absent block.
    const std::vector<BattleBlockInfo*>* GetNearBlocks(int32_t id);
    BattleBlockInfo* GetBuffBlockInfo();
    int32_t CurrentHalfTurn() const;
    int32_t GetStartActionPoint(TeamIndex teamIndex, int32_t addTurn) const;

    // ---- changes ----
    void AddActionPoint(int32_t add);
    void ResetActionPoint(int32_t value) { CurrentActionPoint = value; }
    void Init() { OnChange(GameDataChangeValue::All); }
    void OnChange(GameDataChangeValue category);
    bool IsChange() const { return changeValues_.any(); }
    bool ContainChange(GameDataChangeValue category) const;
    void ClearChange() { changeValues_.reset(); }

    // Applies a delta (records naming blocks, units or users this copy lacks are skipped).
    void SetChangeBattleInfo(const ChangeGameData* delta, BattleDataBase& database);
    void SetChangeTurn(const ChangeGameData& delta);
    void SetChangeBlockInfo(const ChangeGameData& delta, BattleDataBase& database);
    void SetChangeUnitInfo(const ChangeGameData& delta, BattleDataBase& database);
    void SetChangeCardInfo(const ChangeGameData& delta, BattleDataBase& database);
    void SetChangeUserInfo(const ChangeGameData& delta, BattleDataBase& database);

    std::unique_ptr<GameData> Clone() const;
    // Removes the records marked deleted (run at each change of side).
    void ClearDelete();

    std::vector<int32_t> addCards;
    base::DotNetDictionary<int64_t, std::shared_ptr<BattleUserInfo>> Users;
    base::DotNetDictionary<int32_t, std::shared_ptr<BattleUnitInfo>> Units;
    base::DotNetDictionary<int32_t, std::shared_ptr<CardSkillInfo>> CardSkills;
    base::DotNetDictionary<int32_t, std::shared_ptr<BattleBlockInfo>> Blocks;
    std::shared_ptr<BattleRuleInfo> Rule;
    int32_t CurrentTurn = 0;
    TeamIndex CurrentTeamIndex = TeamIndex::NoUse;
    int32_t CurrentActionPoint = 0;

    // The battle's context (tables, random generator, switches); never null.
    std::shared_ptr<BattleContext> Context;

private:
    std::vector<std::shared_ptr<BattleUnitInfo>> unitList;
    std::vector<std::shared_ptr<BattleBlockInfo>> blockList;
    std::bitset<8> changeValues_;
};

}  // namespace BattleCommon
