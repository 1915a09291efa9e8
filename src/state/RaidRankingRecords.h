// The world raid (weekly boss, the player's records, best damage, rewards), guild-raid boss and
// ranking rows, and the world guild-war ranking and slime-tower ranking rows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "base/DotNetDictionary.h"
#include "enums/SystemEnums.h"
#include "state/GuildWarRecords.h"
#include "state/ItemInfo.h"
#include "state/LoginRecords.h"
#include "data/RecordFields.h"
#include "state/UnitAndSkillDeckData.h"
#include "state/UserDeckSlot.h"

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
    // A row of a ranking reply; a failure to read changes nothing.
    void SetUserRankingInfo(const SocketJSONObject& data);
    // The player's guild's row: name, marks, members and the level's member cap from MyGuild,
    // then the ranking values of data when given. RecordParseError (nothing changed) without a
    // guild or a guild level row.
    void SetUserRankingMyInfo(const JsonPtr& data);
    std::string name;
    int32_t ranking = 0;
    int64_t totalPoint = 0, todayPoint = 0;
    int32_t leaderID = 0, guildId = 0, memberNum = 0, memberMax = 0, markIcon = 0, markBackground = 0;
    int64_t userId = 0;
    int32_t attackCount = 0, exp = 0;
    base::DateTime lastAttackTime;
};

// What the guild raid asks of the formation screen; set by the screen. Unset: no open formation
// screen.
struct GuildRaidServices {
    struct Hooks {
        // When the formation screen is open: its SetCurrentDeck, SetCurrentDeckSkill(false) and
        // SetBattlePower, in that order.
        std::function<void()> refreshOpenFormation;
    };
    static Hooks& hooks();
};

// The guild raid: season, rewards, boss stages, the player's and the guilds' rankings, units
// used and the saved raid decks (keyed by stage id). Every fill reads its reply in full before
// it changes anything, so a bad reply leaves the record as it was.
class UserGuildRaidData {
public:
    UserGuildRaidData();

    void ClearData();
    void SetUserGuildRaidInfo(const SocketJSONObject& data);
    void SetSeasonRewardInfo(const SocketJSONObject& data);
    void SetStageInfo(const SocketJSONObject& stages);
    void MyDataInfo(const SocketJSONObject& data);
    void GuildRaidDeckInfo(const SocketJSONObject& decks);
    void SetUserGuildRaidSeasonInfo(const SocketJSONObject& data);
    // The pending season is cleared by whichever of the two rewards is taken second.
    void GetTotalRewardCheck();
    void GetMemberRewardCheck();
    std::shared_ptr<UserGuildRaidBossData> GetStageData(int32_t stageId) const;
    int32_t GetTotalLeftCount() const;
    // The deck saved under lastUseSlot; none when there is none.
    std::shared_ptr<UserUnitDeckSlotInfo> GetLastDeck() const;
    bool UseUnitCheck(int64_t unitId) const;
    // Stores one saved raid deck and refreshes an open formation screen.
    void SaveUnitDeck(const SocketJSONObject& deck);

    int32_t battleCount = 0;
    int32_t season = 0;
    int32_t nextSeason = -1;
    base::DateTime seasonRemainTime;
    int32_t seasonRewardId = 0;
    bool guildReward = false;
    bool memberReward = false;
    base::DateTime seasonStart, seasonEnd, nextSeasonStart;
    std::shared_ptr<UserGuildRankingData> insideMyRanking;
    std::shared_ptr<UserGuildRankingData> ourGuildRanking;
    std::vector<std::shared_ptr<UserGuildRankingData>> myGuildRankingList;
    std::vector<std::shared_ptr<UserGuildRankingData>> totalGuildRankingList;
    base::DotNetDictionary<int32_t, std::shared_ptr<UserGuildRaidBossData>> guildRaidBossDataList;
    std::vector<int64_t> useUnits;
    int32_t lastUseSlot = 0;
    base::DotNetDictionary<int32_t, std::shared_ptr<UserUnitDeckSlotInfo>> guildRaidSlotInfo;
};

class GuildRaidSupperssRewardInfo {
public:
    int32_t stageId = 0, monsterId = 0, startLevel = 0, endLevel = 0;
    std::vector<std::shared_ptr<ItemInfo>> rewards;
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

class WorldRaidRankingInfo {
public:
    explicit WorldRaidRankingInfo(const SocketJSONObject& data);
    int64_t userId = 0;
    int32_t hpStep = 0, ranking = 0;
    std::shared_ptr<UnitAndSkillDeckData> deck;
    std::shared_ptr<UserSimpleData> user;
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

// ---- ranking rows the ranking screens fill ----

class GRankInfo {
public:
    int32_t ranking = 0, id = 0;
    std::string name;
    int64_t masterUserId = 0;
    std::string masterName;
    int32_t point = 0, markIcon = 0, markBackground = 0;
};

class RankInfo {
public:
    int32_t ranking = 0, battlePower = 0, stageId = 0;
    std::shared_ptr<UserSimpleData> user;
};

class RankAchieveInfo {
public:
    int32_t id = 0, stageId = 0, reward = 0, rewardGroupId = 0;
    std::shared_ptr<UserSimpleData> user;
    int32_t achieveId = 0, ranking = 0, like = 0;
};

class RankGuildBattleInfo {
public:
    int32_t season = 0, like = 0;
    bool reward = false;
    int32_t rewardGroupId = 0;
    std::vector<std::shared_ptr<GuildBattleRanking>> guildBattleRanking;
};

class RankWorldRaidUser {
public:
    std::shared_ptr<UserSimpleData> user;
    int32_t hpstep = 0, ranking = 0;
};

class RankWorldRaidAchieveInfo {
public:
    int32_t season = 0;
    std::vector<std::shared_ptr<RankWorldRaidUser>> users;
    int32_t reward = 0, rewardGroupId = 0, like = 0;
};

class RankRewardInfo {
public:
    int32_t index = 0, SeasonID = 0;
    int64_t UserID = 0;
    int32_t RType = 0, Rank = 0, Point = 0, BoxID = 0, Gem = 0, Gold = 0;
    bool isOpen = false;
};

}  // namespace qoDB
