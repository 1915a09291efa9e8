// The root object of one simulated turn battle: the battle state (GameData), the board geometry
// (MapData), the phase of every full turn and the number of full turns; the phase and count
// queries, the lookups the rules ask, unit placement and card changes. The board's movement and
// attack geometry is added to this class by the rules that use it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "battle/rules/BattleBlockInfo.h"
#include "battle/rules/BattleEnums.h"
#include "battle/rules/ChangeGameData.h"
#include "battle/rules/GameData.h"
#include "battle/rules/GameStartInfo.h"

namespace BattleCommon {

class BattleRandom;

class BattleInfo {
public:
    BattleInfo() = default;
    BattleInfo(const BattleInfo&) = delete;
    BattleInfo& operator=(const BattleInfo&) = delete;

    std::unique_ptr<GameData> Data;
    BattleCommon::MapData MapData;
    std::vector<int32_t> TurnPhase;
    int32_t MaxTurn = 0;

    // ---- phases (h = Data.CurrentHalfTurn, at least 1); 0 without a phase list ----
    bool IsMaxTurn() const;
    int32_t CurrentPhase() const;
    int32_t BeforePhase() const;
    int32_t NextPhase() const;
    int32_t GetPhaseMaxTurn(int32_t phase) const;
    int32_t GetCurrentPhaseTurn() const;

    // ---- counts ----
    // Units by their starting team: the living ones with alive, else the dead ones.
    int32_t GetUnitCount(bool alive, TeamIndex teamIndex);
    // Dead units whose current team differs from the given one.
    int32_t CheckWinScore(TeamIndex teamIndex);

    // ---- lookups (null without Data) ----
    BattleBlockInfo* GetBlockInfo(int32_t id) const;
    BattleBlockInfo* GetBlockInfo(float x, float z) const;
    BattleBlockInfo* GetBlockInfo(float x, float z, BlockPosType type) const;
    BattleUnitInfo* GetUnitInfo(int32_t originID) const;
    BattleUnitInfo* GetUnitInfoByUnitID(int32_t unitID) const;
    std::vector<BattleUnitInfo*> Units() const;
    std::vector<BattleUnitInfo*> GetUnits(TeamIndex teamIndex) const;
    CardSkillInfo* GetCardSkillInfo(int32_t originID) const;
    CardSkillInfo* GetCardSkillInfoBySkillID(int32_t skillID) const;
    std::vector<CardSkillInfo*> GetCardSkillInfos(TeamIndex teamIndex) const;
    BattleUserInfo* GetUserInfo(int64_t userID) const;
    BattleUserInfo* GetUserInfo(TeamIndex teamIndex) const;
    std::vector<BattleUserInfo*> GetUserInfos() const;

    // ---- change data ----
    std::shared_ptr<ChangeGameData> GetChangeGameData();
    std::shared_ptr<ChangeGameData> GetAllChangeGameData();
    std::shared_ptr<ChangeGameData> GetChangeGameDataFromChangeValue(
        std::span<const GameDataChangeValue> values);

    // ---- changes ----
    // Places a unit at battle start from its team's own viewpoint (second team mirrored).
    void OnBlock(int32_t unitOirignID, int32_t blockPos);
    // Moves a unit without mirroring, clearing its previous block.
    void OnBlock_(int32_t unitOirignID, int32_t blockPos);
    void AddCardSkill(std::shared_ptr<CardSkillInfo> card);
    void RemoveCardSkill(int32_t skillOriginID);
    std::unique_ptr<BattleInfo> Clone() const;

    // ---- board geometry (BoardQueries.cpp); new lists of shared blocks ----
    int32_t GetExistActiveUnitCount() const;
    int32_t GetExistSkillActiveUnitCount() const;
    bool IsFinishAction(BattleUnitInfo& unit) const;
    // The blocks of a side's area (any other side: the whole board) that are not closed;
    // without containUnitOnBlock also none with a living unit.
    std::vector<BattleBlockInfo*> GetBlockInfos(TeamIndex teamIndex, bool containUnitOnBlock) const;
    // The open blocks of pos's row (isVertical) or column.
    std::vector<BattleBlockInfo*> GetBlockInfoHorizonVertical(std::pair<float, float> pos,
                                                              bool isVertical) const;
    std::vector<BattleBlockInfo*> GetMovableBlock(BattleUnitInfo& unit, bool checkMoveEnableState) const;
    // A null start block is the unit's own block.
    std::vector<BattleBlockInfo*> GetAttackBlock(BattleUnitInfo& unit, BattleBlockInfo* startBlock,
                                                 bool checkCantAttackState) const;
    std::vector<BattleBlockInfo*> GetCharmAttackBlock(BattleUnitInfo& unit, BattleBlockInfo* startBlock,
                                                      bool checkCantAttackState) const;
    std::vector<BattleBlockInfo*> GetAttacPossiblekBlock(BattleUnitInfo& unit, BattleBlockInfo* startBlock,
                                                         bool checkCantAttackState,
                                                         TeamIndex myTeamIndex) const;
    std::vector<BattleBlockInfo*> GetUnitAreaAttackLine(BattleBlockInfo* curBlock, int32_t Distance,
                                                        int32_t AttBitFlag, bool reverse,
                                                        bool filterUnitLocated, TeamIndex teamIndex) const;
    void GetValidArea_line_dfs(std::vector<BattleBlockInfo*>& area_list, BattleBlockInfo* CurBlock,
                               int32_t Distance, bool FilterUnitLocatedBlocks,
                               std::pair<int32_t, int32_t> movepos, TeamIndex teamIndex) const;

    // The battle's random generator (held by its context).
    BattleRandom& Random() const;

private:
    // The attack line of the unit's normal attack from the start block.
    std::vector<BattleBlockInfo*> AttackLine(BattleUnitInfo& unit, BattleBlockInfo* startBlock,
                                             bool reverse) const;
    int32_t PhaseAt(int64_t index) const;
    int32_t HalfTurn() const;
};

namespace GameLogic_Common {

// The initial state of a battle without units: rule, users and their per-turn tables, blocks.
std::unique_ptr<BattleInfo> InitBattleInfo(const GameStartInfo& startInfo, BattleDataBase& database);
// Creates the units (keyed by origin id) and places them.
void InitUnitInfo(const std::vector<std::shared_ptr<BattleUnitStartInfo>>& units, BattleInfo& info,
                  BattleDataBase& database, int32_t aiID, GameMode mode);
// The per-side tables from the turn table, and the users of the state.
void InitUser(BattleInfo& info, BattleDataBase& database,
              std::vector<std::shared_ptr<BattleUserStartInfo>>& users);

}  // namespace GameLogic_Common
}  // namespace BattleCommon
