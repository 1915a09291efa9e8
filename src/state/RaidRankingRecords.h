// The world raid (weekly boss, the player's records, best damage, rewards), guild-raid boss and
// ranking rows, and the world guild-war ranking and slime-tower ranking rows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "core/EUtil.h"
#include "state/GuildWarRecords.h"
#include "state/ItemInfo.h"
#include "state/LoginRecords.h"
#include "state/RecordFields.h"

namespace qoDB {

class UserGuildRaidBossData {
public:
    // Absent optional keys keep the values of an earlier fill.
    void SetUserGuildRaidBossInfo(const SocketJSONObject& data);
    int32_t stageID = 0, monsterId = 0, leftAttack = 0;
    bool subConditionOpen = false;
    base::DateTime startTime, closeTime;
};

class UserGuildRankingData {
public:
    void SetUserRankingInfo(const SocketJSONObject& data);
    std::string name;
    int32_t ranking = 0;
    int64_t totalPoint = 0, todayPoint = 0;
    int32_t leaderID = 0, guildId = 0, memberNum = 0, memberMax = 0, markIcon = 0, markBackground = 0;
    int64_t userId = 0;
    int32_t attackCount = 0, exp = 0;
    base::DateTime lastAttackTime;
};

class WorldRaidSeasonTableData {
public:
    explicit WorldRaidSeasonTableData(const SocketJSONObject& data);
    int32_t year = 0, weekNum = 0, weekDay = 0;
};

class WorldRaidLobbyInfo {
public:
    explicit WorldRaidLobbyInfo(const SocketJSONObject& data);
    int32_t stageId = 0;
    EUtil::WorldState state{};
    int32_t remainSec = 0;
};

class WorldRaidSeason {
public:
    WorldRaidSeason() = default;
    explicit WorldRaidSeason(const SocketJSONObject& data);
    int32_t stageId = 0, year = 0, weekNum = 0, weekDay = 0, bossLevel = 0, hpStep = 0;
};

class WorldRaidUserForClient {
public:
    explicit WorldRaidUserForClient(const SocketJSONObject& data);
    int32_t stageId = 0, hpStep = 0;
    int64_t damage = 0;
    int32_t ranking = 0, reward = 0, attackCount = 0;
    std::string useUnits;
    std::vector<int32_t> useUnitIds;
    bool IsReward = false;
};

class WorldRaidUserBestDamage {
public:
    explicit WorldRaidUserBestDamage(const SocketJSONObject& data);
    int32_t stageId = 0, bossLevel = 0, hpStep = 0;
    int64_t damage = 0;
    int32_t reward = 0, attackCount = 0;  // not sent
    std::string useUnits;                 // not sent
};

class WorldRaidInfo {
public:
    explicit WorldRaidInfo(const JsonPtr& data);
    // A unit used on another stage this week is locked for this one.
    bool UseUnitCheck(int64_t unitId, int32_t stageId) const;

    std::shared_ptr<WorldRaidSeasonTableData> season;
    std::shared_ptr<WorldRaidLobbyInfo> state;
    std::vector<std::shared_ptr<WorldRaidSeason>> raids;
    std::vector<std::shared_ptr<WorldRaidUserForClient>> current;
    std::shared_ptr<WorldRaidUserForClient> prev;
    std::shared_ptr<WorldRaidUserBestDamage> bestDamage;
    int32_t leftSec = 0;
};

class WorldRaidKillUser {
public:
    explicit WorldRaidKillUser(const SocketJSONObject& data);
    std::shared_ptr<UserSimpleData> user;
    int32_t stageId = 0, hpStep = 0, ranking = 0;
};

class WorldRaidWeekUserReward {
public:
    explicit WorldRaidWeekUserReward(const SocketJSONObject& data);
    int32_t stageId = 0, ranking = 0;
    std::vector<std::shared_ptr<ItemInfo>> rewards;
};

class GuildWorldRankInfo {
public:
    explicit GuildWorldRankInfo(const SocketJSONObject& data);
    std::shared_ptr<GuildBattleRanking> my;
    std::vector<std::shared_ptr<GuildBattleRanking>> rankers;
    int32_t matchGroup = 1, maxGroup = 1;
};

class SlimeTowerRankingClient {
public:
    explicit SlimeTowerRankingClient(const JsonPtr& data);
    int32_t ranking = 0, score = 0;
    std::shared_ptr<UserSimpleData> user;
};

}  // namespace qoDB
