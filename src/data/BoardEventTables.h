// The board-style event and walk-time tables (the road map has its own file):
// - BingoDatabase ("bingo"): costs by step, stage types of a season, default board rows, line
//   rewards and the gauge steps.
// - BlueMarbleDataBase ("blueMarble"): board blocks per group, lap rewards, collecting costs.
// - WalkDatabase ("walkTime"): seasons, missions, phases and coin patterns of the walk popup.
// Rows are plain values; lookups scan in table order. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/SSDataBase.h"

struct BingoCostData {
    static constexpr std::string_view TypeName = "BingoCostData";
    int32_t seasonId = 0, seq = 0, costType = 0, costId = 0, costExpense = 0, slotAmount = 0,
            bingoGaugeId = 0;
};
struct BingoStageTypeData {
    static constexpr std::string_view TypeName = "BingoStageTypeData";
    int32_t seasonId = 0, stageId = 0, stageType = 0, defaultStageId = 0, bingoListId = 0, nextCondition = 0,
            stageColor = 0;
};
struct DefaultStageData {
    static constexpr std::string_view TypeName = "DefaultStageData";
    int32_t defaultId = 0, seq = 0, rewardId = 0;
};
struct BingoLineListData {
    static constexpr std::string_view TypeName = "BingoLineListData";
    int32_t bingoListId = 0, seq = 0, rewardId = 0;
};
struct BingoGaugeData {
    static constexpr std::string_view TypeName = "BingoGaugeData";
    int32_t bingoGaugeId = 0, seq = 0, gaugeQuantity = 0, rewardId = 0;
};
struct BlueMarbleBlockGroup {
    static constexpr std::string_view TypeName = "BlueMarbleBlockGroup";
    enum class BlockType : int32_t { None = 0, Start = 1, Reward = 2, VacationSpot = 3, Ship = 4 };
    int32_t seasonId = 0, groupId = 0, seq = 0, blockId = 0;
    BlockType blockType = BlockType::None;
    int32_t rewardId = 0;
    std::string blockImage, blockObjectIcon, blockRewardIcon, blockText;
};
struct BlueMarbleFinishGroup {
    static constexpr std::string_view TypeName = "BlueMarbleFinishGroup";
    int32_t seasonId = 0, count = 0, rewardId = 0, stageColor = 0;
};
struct BlueMarbleCollectCost {
    static constexpr std::string_view TypeName = "BlueMarbleCollectCost";
    int32_t seasonId = 0, costType = 0, costId = 0, costAmount = 0;
};
struct WalkTimeSeasonData {
    static constexpr std::string_view TypeName = "WalkTimeSeasonData";
    int32_t seasonId = 0, ticketId = 0, groupId = 0;
};
struct WalkTimeMissionData {
    static constexpr std::string_view TypeName = "WalkTimeMissionData";
    int32_t groupId = 0, seq = 0, count = 0, rewardGroupId = 0;
};
struct WalkTimePhaseData {
    static constexpr std::string_view TypeName = "WalkTimePhaseData";
    int32_t phaseId = 0, value = 0;
    std::vector<int32_t> pattern;
    int32_t coinScore1 = 0, coinScore2 = 0, coinScore3 = 0;
};
struct WalkTimePatternData {
    static constexpr std::string_view TypeName = "WalkTimePatternData";
    int32_t patternId = 0, seq = 0;
    std::array<int32_t, 15> lines{};  // "line1" .. "line15": a coin where not 0
};

class BingoDatabase : public SSDataBase<BingoDatabase> {
public:
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
    // The greatest gauge quantity of every gauge row; INT32_MIN when there are none.
    int32_t MaxGaugeValue() const;
    // Lookups below need their sheet (KeyNotFoundError without it).
    bool IsGetRewardPossible(int32_t bingoGaugeId, int32_t gauge, int32_t reward) const;
    BingoCostData GetBingoCostData(int32_t seasonId, int32_t seq) const;  // always a row
    std::optional<BingoStageTypeData> GetBingoStageTypeData(int32_t seasonId, int32_t stageId) const;
    std::vector<BingoStageTypeData> GetBingoStageTypeDatas(int32_t seasonId, int32_t stageType) const;
    std::vector<DefaultStageData> GetBingoDefaultStageData(int32_t defaultId) const;
    std::vector<BingoLineListData> GetBingoLineListData(int32_t bingoListId) const;
    std::vector<BingoGaugeData> GetBingoGaugeDatas(int32_t bingoGaugeId) const;
    static void Register();
};

class BlueMarbleDataBase : public SSDataBase<BlueMarbleDataBase> {
public:
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
    List<BlueMarbleBlockGroup> BlueMarbleBlockGroupDatabase() const {
        return GetDataList<BlueMarbleBlockGroup>();
    }
    List<BlueMarbleFinishGroup> BlueMarbleFinishGroupDatabase() const {
        return GetDataList<BlueMarbleFinishGroup>();
    }
    List<BlueMarbleCollectCost> BlueMarbleCollectCostDatabase() const {
        return GetDataList<BlueMarbleCollectCost>();
    }
    std::vector<BlueMarbleBlockGroup> GetBlueMarbleBlockGroupData(int32_t seasonId, int32_t groupId) const;
    std::vector<BlueMarbleFinishGroup> GetBlueMarbleFinishGroupData(int32_t seasonId) const;
    std::optional<BlueMarbleFinishGroup> GetBlueMarbleFinishGroupData(int32_t seasonId, int32_t count) const;
    // The season's row of the greatest count (the earliest among equals).
    std::optional<BlueMarbleFinishGroup> GetBlueMarbleLastFinishGroupData(int32_t seasonId) const;
    // Logs an error when none matches.
    std::optional<BlueMarbleCollectCost> GetBlueMarbleCollectCostData(int32_t seasonId, int32_t costId) const;
    static void Register();
};

class WalkDatabase : public SSDataBase<WalkDatabase> {
public:
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
    // Always a row (value 0 when the phase is missing); KeyNotFoundError without the sheet.
    WalkTimePhaseData GetWalkTimePhaseData(int32_t phase) const;
    // The pattern's rows by ascending seq.
    std::vector<WalkTimePatternData> GetWalkTimePatternData(int32_t patternId) const;
    static void Register();
};

void RegisterBoardEventTables();
