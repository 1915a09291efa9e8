// WorldRaidDataBase: the table file "worldRaid": the world boss by boss level, its skills and
// attack patterns, ranking rewards, raid stages, the groggy condition of each weekday by day
// and night, the opening times and the battlefield's environment gimmicks. The server decides
// schedule, damage and rewards; the rows describe the boss and what the screens show. Rows are
// plain values; lookups scan in table order. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enums/BattleClientEnums.h"
#include "data/GuildDataBase.h"
#include "data/SSDataBase.h"

struct WorldRaidBaseInfoData {
    static constexpr std::string_view TypeName = "WorldRaidBaseInfoData";
    int32_t bossLv = 0, atkPower = 0, hpStep = 0, hpValue = 0, baseReward = 0, enterReward = 0,
            killReward = 0, groggyAbStateGroupId = 0;
    std::vector<int32_t> groggyGauge;  // entry n - 1: the gauge of groggy condition n
};
struct WorldRaidSkillData {
    static constexpr std::string_view TypeName = "WorldRaidSkillData";
    int32_t SkillID = 0;
    EUtil::RaidPatternAniType AniType{};
    std::string AniName;
    float AniTime = 0, EffectTime = 0;
    int32_t AbStateGroupID = 0, NoTargetAbStateGroupID = 0, GroggyStop = 0;
    std::optional<std::vector<int32_t>> EnvGimmickActive;
};
struct WorldRaidPatternData {
    static constexpr std::string_view TypeName = "WorldRaidPatternData";
    int32_t GroupID = 0, Seq = 0;
    EUtil::RaidPatternCondition PatternCon{};
    int32_t PatternValue = 0;
    std::vector<GuildRaidPatternStep> Order;  // 0 to 10 steps
};
struct WorldRaidRewardData {
    static constexpr std::string_view TypeName = "WorldRaidRewardData";
    int32_t ranking = 0, minRank = 0, maxRank = 0, reward = 0;
};
struct WorldRaidStageData {
    static constexpr std::string_view TypeName = "WorldRaidStageData";
    int32_t stageId = 0, aiMonsterId = 0;
    std::string storySpine;
    std::optional<std::vector<int32_t>> worldRaidPatternIds;
};
struct WorldRaidConditionData {
    static constexpr std::string_view TypeName = "WorldRaidConditionData";
    int32_t dayWeek = 0, dayNight = 0;
    EUtil::GroggyCondition groggyCondition{};
    std::string groggyIcon, groggyDescId;
};
struct WorldRaidTime {
    static constexpr std::string_view TypeName = "WorldRaidTime";
    int32_t id = 0, openTime = 0, closeTime = 0, calculateTime = 0;
};
struct WorldRaidEnvGimmick {
    static constexpr std::string_view TypeName = "WorldRaidEnvGimmick";
    int32_t envGimmickId = 0;
    std::string nameKey, descKey, spriteName, textureName;
    int32_t useCount = 0, abStateGroupId = 0;
};

class WorldRaidDataBase : public SSDataBase<WorldRaidDataBase> {
public:
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    List<WorldRaidBaseInfoData> WorldRaidBaseInfoDataBase() const {
        return GetDataList<WorldRaidBaseInfoData>();
    }
    List<WorldRaidSkillData> WorldRaidSkillDataBase() const { return GetDataList<WorldRaidSkillData>(); }
    List<WorldRaidStageData> WorldRaidStageDataBase() const { return GetDataList<WorldRaidStageData>(); }
    List<WorldRaidPatternData> WorldRaidPatternDataBase() const {
        return GetDataList<WorldRaidPatternData>();
    }
    List<WorldRaidRewardData> WorldRaidRewardDataBase() const { return GetDataList<WorldRaidRewardData>(); }
    List<WorldRaidConditionData> WorldRaidConditionDataBase() const {
        return GetDataList<WorldRaidConditionData>();
    }
    List<WorldRaidTime> worldRaidTimeDataBase() const { return GetDataList<WorldRaidTime>(); }
    List<WorldRaidEnvGimmick> WorldRaidEnvGimmickDataBase() const {
        return GetDataList<WorldRaidEnvGimmick>();
    }

    std::optional<WorldRaidBaseInfoData> GetWorldRaidBaseInfoData(int32_t bossLv) const;
    std::vector<WorldRaidSkillData> GetWorldRaidSkillData(int32_t skillId) const;
    std::vector<WorldRaidPatternData> GetWorldRaidPatternDatas(int32_t groupId) const;
    std::optional<WorldRaidRewardData> GetWorldRaidRewardData(int32_t rank) const;
    std::optional<WorldRaidStageData> GetWorldRaidStageData(int32_t stageId) const;
    std::optional<WorldRaidConditionData> GetWorldRaidConditionData(int32_t dayWeek, int32_t dayNight) const;
    std::optional<WorldRaidTime> GetWorldRaidTime(int32_t id) const;

    static void Register();
};
