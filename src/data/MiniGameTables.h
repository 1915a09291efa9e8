// The event mini-game tables whose rules the server runs:
// - TreasureHuntDataBase ("treasureHunt"): a season's hunt stages, their reward lists and cost;
// - SlimeDataBase ("slimeTower"): slime-tower seasons, score missions and block-game stages;
// - RouletteDataBase ("roulette"): a season's roulette, its slot rewards and progress rewards.
// Rows are plain values; lookups scan in table order and hand out copies. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/SSDataBase.h"

struct TreasureHuntStageType {
    static constexpr std::string_view TypeName = "TreasureHuntStageType";
    int32_t id = 0;  // the season
    int32_t stageId = 0;
    int32_t stageType = 0;  // 1: the last regular stage, 2: a bonus stage
    int32_t defaultListId = 0, treasureListId = 0, stageColor = 0;
};
struct DefaultList {
    static constexpr std::string_view TypeName = "DefaultList";
    int32_t defaultListId = 0, rewardId = 0;
};
struct TreasureData {
    static constexpr std::string_view TypeName = "TreasureData";
    int32_t treasureListId = 0, rewardId = 0;
};
struct TreasureHuntCost {
    static constexpr std::string_view TypeName = "TreasureHuntCost";
    int32_t seasonId = 0, costType = 0, costId = 0, costAmount = 0;
};

class TreasureHuntDataBase : public SSDataBase<TreasureHuntDataBase> {
public:
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
    List<TreasureHuntStageType> TreasureHuntStageTypeDatabase() const {
        return GetDataList<TreasureHuntStageType>();
    }
    List<DefaultList> DefaultListDatabase() const { return GetDataList<DefaultList>(); }
    List<TreasureData> TreasureListDatabase() const { return GetDataList<TreasureData>(); }
    List<TreasureHuntCost> TreasureHuntCostDatabase() const { return GetDataList<TreasureHuntCost>(); }

    std::optional<TreasureHuntCost> GetTreasureHuntCost(int32_t seasonID) const;
    // The season's stage rows minus 1; -1 without any (also when the file lacks the sheet).
    int32_t GetTreasureHuntStageCnt(int32_t seasonId) const;
    // Of any season: the first row with that stage number.
    std::optional<TreasureHuntStageType> GetTreasureHuntStageData(int32_t nStage) const;
    std::optional<TreasureHuntStageType> GetLastTreasureHuntStageData(int32_t stageType,
                                                                      int32_t seasonId) const;
    std::optional<TreasureData> GetTreasureData(int32_t treasureListId) const;
    static void Register();
};

struct SlimeTowerSeason {
    static constexpr std::string_view TypeName = "SlimeTowerSeason";
    int32_t seasonId = 0, ticketId = 0, groupId = 0;
};
struct SlimeTowerMission {
    static constexpr std::string_view TypeName = "SlimeTowerMission";
    int32_t groupId = 0;
    int32_t seq = 0;    // the step
    int32_t count = 0;  // the total score that opens the step's reward
    int32_t rewardGroupId = 0;
    std::string titleId;
};
struct SlimeTowerGame {
    static constexpr std::string_view TypeName = "SlimeTowerGame";
    int32_t slimeId = 0, slimeType = 0, slimeNumber = 0, slimeScore = 0;
};

class SlimeDataBase : public SSDataBase<SlimeDataBase> {
public:
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
    List<SlimeTowerSeason> SlimeTowerSeasonDatabase() const { return GetDataList<SlimeTowerSeason>(); }
    List<SlimeTowerMission> SlimeTowerMissionDatabase() const { return GetDataList<SlimeTowerMission>(); }
    List<SlimeTowerGame> SlimeTowerGameDatabase() const { return GetDataList<SlimeTowerGame>(); }

    // Logs the red miss line when absent.
    std::optional<SlimeTowerSeason> GetSlimeTowerSeason(int32_t sId) const;
    std::vector<SlimeTowerMission> GetSlimeTowerMissions(int32_t gId) const;
    // The seq of the sheet's last row, whatever its group; -1 for an empty sheet.
    int32_t GetSlimeTowerMissionsLastStep() const;
    std::optional<SlimeTowerMission> GetSlimeTowerMission(int32_t step) const;
    // Logs the red miss line when absent.
    std::optional<SlimeTowerGame> GetSlimeTowerGame(int32_t sId) const;
    static void Register();
};

struct RouletteData {
    static constexpr std::string_view TypeName = "RouletteData";
    int32_t id = 0;  // the season
    int32_t rouletteSlotCount = 0, costType = 0, costId = 0, costAmount = 0, rouletteRewardId = 0,
            ratioInfo = 0;
    std::string backgroundImage, charImage;
};
struct RouletteRewardData {
    static constexpr std::string_view TypeName = "RouletteRewardData";
    int32_t id = 0, seq = 0, isJackpotEffect = 0, reward = 0, rate = 0;
};
struct RoulettePushRewardData {
    static constexpr std::string_view TypeName = "RoulettePushRewardData";
    int32_t id = 0, seq = 0;
    int32_t count = 0;  // the roulette points the reward needs
    int32_t reward = 0;
};

class RouletteDataBase : public SSDataBase<RouletteDataBase> {
public:
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
    List<RouletteData> RouletteDatabase() const { return GetDataList<RouletteData>(); }
    List<RouletteRewardData> RouletteRewardDatabase() const { return GetDataList<RouletteRewardData>(); }

    std::optional<RouletteData> GetRouletteData(int32_t seasonId) const;
    std::vector<RouletteRewardData> GetRouletteRewardDatas(int32_t seasonId) const;
    std::vector<RoulettePushRewardData> GetRoulettePushRewardDatas(int32_t seasonId) const;
    std::optional<RoulettePushRewardData> GetRoulettePushRewardData(int32_t seasonId, int32_t seq) const;
    static void Register();
};

// Registers the three files' receivers (RegisterContentTables).
void RegisterMiniGameTables();
