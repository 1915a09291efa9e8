// What the guild war leaves behind: match tallies and histories, members' match records,
// finished matches and seasons, rankings, and the daily-result, defence-reward and castle rows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "battle/rules/BattleEnums.h"
#include "enums/BattleClientEnums.h"
#include "enums/SocialEnums.h"
#include "state/ArenaRecords.h"
#include "state/GuildRecords.h"
#include "state/LoginRecords.h"
#include "state/OtherUsers.h"
#include "data/RecordFields.h"

namespace qoDB {

class GuildBattleMatchWinLoseInfo {
public:
    explicit GuildBattleMatchWinLoseInfo(const SocketJSONObject& data);
    int64_t totalScore = 0;
    int32_t defaultLose = 0, lose = 0, none = 0, win = 0, defaultWin = 0, draw = 0;
};

class GuildBattlematchWinLoseData {
public:
    explicit GuildBattlematchWinLoseData(const SocketJSONObject& data);
    std::shared_ptr<GuildBase> gBase;
    std::shared_ptr<GuildBattleMatchData> match;
    std::shared_ptr<GuildBattleMatchWinLoseInfo> winLose;
    std::vector<int32_t> buffs;
};

class GuildBattleMatchHistoryInfo {
public:
    GuildBattleMatchHistoryInfo(bool isMy, const SocketJSONObject& data);
    bool isMy = false;
    std::shared_ptr<GuildBase> gBase;
    std::shared_ptr<GuildBattleMatchData> match;
};

class GuildBattleMatchHistoryData {
public:
    explicit GuildBattleMatchHistoryData(const SocketJSONObject& data);
    int64_t matchNo = 0;
    base::DateTime startDt;
    std::shared_ptr<GuildBattleMatchHistoryInfo> myGuild;
    std::shared_ptr<GuildBattleMatchHistoryInfo> enemyGuild;
};

class GuildBattleMatchHistory {
public:
    explicit GuildBattleMatchHistory(const SocketJSONObject& data);
    std::shared_ptr<GuildBase> guildBase;
    std::shared_ptr<GuildBattleMatchWinLoseInfo> winLose;
    std::vector<std::shared_ptr<GuildBattleMatchHistoryData>> historyList;
    int32_t matchNo = 0;
};

class GuildBattleMatchMemberHistory {
public:
    class MemberRankingData {
    public:
        explicit MemberRankingData(const SocketJSONObject& data);
        int32_t rank = 0, seasonId = 0;
        int64_t userId = 0;
        float totalScore = 0;
        int32_t attackCount = 0;
    };
    explicit GuildBattleMatchMemberHistory(const SocketJSONObject& data);
    std::shared_ptr<UserSimpleData> user;
    std::shared_ptr<MemberRankingData> rankInfo;
};

class GuildBattleMatchGuildResultData {
public:
    explicit GuildBattleMatchGuildResultData(const SocketJSONObject& data);
    std::string matchId;
    int32_t guildId = 0;
    std::string name;
    int32_t markIcon = 0, markBackground = 0;
    EUtil::GUILD_BATTLE_WIN_TYPE winType{};
    int32_t point = 0, score = 0;
    std::optional<RewardList> viewRewards;
};

class GuildBattleMatchFinishResultData {
public:
    explicit GuildBattleMatchFinishResultData(const SocketJSONObject& data);
    int32_t seasonId = 0, matchNo = 0;
    std::vector<std::shared_ptr<GuildBattleMatchGuildResultData>> matchs;
    std::optional<RewardList> rewards;
};

class GuildBattleMatchFinishSeasonData {
public:
    explicit GuildBattleMatchFinishSeasonData(const SocketJSONObject& data);
    int32_t seasonId = 0, rank = 0, totalPoint = 0, totalScore = 0;
    std::optional<RewardList> rewards;
};

class GuildBattleRankingData {
public:
    explicit GuildBattleRankingData(const SocketJSONObject& data);
    int32_t rank = 0, seasonId = 0;
    int64_t guildId = 0;
    int32_t matchNo = 0, matchGroup = 0, totalPower = 0, totalPoint = 0;
    float totalScore = 0;
    float todayScore = 0;
};

class GuildBattleRanking {
public:
    explicit GuildBattleRanking(const SocketJSONObject& data);
    std::shared_ptr<GuildBase> guildBase;
    std::shared_ptr<GuildBattleRankingData> ranking;
};

// Filled by SetInfo; a failing key leaves the fields set before it.
class GuildBattleDailyReward {
public:
    void SetInfo(const SocketJSONObject& data);
    int32_t matchingId = 0;
    EUtil::GameResult battleResult = EUtil::GameResult::None;
    int32_t rewardGroupId = 0;
    bool isDailyRewardGet = false;
    int32_t myPoint = 0, myMissionPoint = 0, myTotalPoint = 0, myPointChange = 0, enemyGuildId = 0;
    std::string enemyGuildName;
    int32_t enemyMarkIcon = 0, enemyMarkBackground = 0, enemyPoint = 0, enemyMissionPoint = 0;
    int32_t enemyTotalPoint = 0, enemyPointChange = 0;
};

class GuildBattleDefenceReward {
public:
    void SetInfo(const SocketJSONObject& data);
    int32_t matchingId = 0, castleNum = 0;
    bool isDefenceRewardGet = false;
    int32_t rewardGroupId = 0;
    std::array<bool, 3> defenceCastle{};  // castles A, B and C held
};

class GuildBattleUserSimple {
public:
    // The level comes from the user-level table (StateServices' userLevel); no row fails.
    void SetInfo(const SocketJSONObject& data, bool isEnemy);
    int64_t userId = 0;
    std::string name;
    int32_t userLv = 0, portrait = 0, castleNum = 0;
    bool isCaptin = false, isEnemy = false;
};

// A guild's row of the war's ranking lists. SetInfo and SetDefaultInfo take the level and the
// member capacity from the guild level table; no level row for the points fails.
class GuildBattleGuildRanking {
public:
    void SetInfo(const SocketJSONObject& data);
    // The player's own guild (MyGuild), unranked.
    void SetDefaultInfo();
    int32_t id = 0;
    std::string name;
    int32_t lv = 0, markIcon = 0, markBackground = 0, memberNum = 0, totalMemberNum = 0, ranking = 0, battlePoint = 0;
};

class GuildBattleSeasonReward {
public:
    // Appends the rankings of "rankings" (the list is not cleared first).
    void SetInfo(const SocketJSONObject& data);
    int32_t season = 0;
    bool isReceiveSeasonRewardGet = false;
    int32_t rewardGroupId = 0;
    std::vector<std::shared_ptr<GuildBattleGuildRanking>> rankingList;
};

class GuildBattleHistory {
public:
    // A defence row: the attacker is the object itself.
    void SetDefenceHistoryInfo(const SocketJSONObject& data);
    // An attack row: "attacker", "defender" and "guildId".
    void SetAttackHistoryInfo(const SocketJSONObject& data);
    EUtil::GuildBattleHistoryType historyType{};
    int32_t attackPoint = 0, earnPoint = 0;
    base::DateTime updateDt;
    std::shared_ptr<UserShortData> attacker, defender;
    int32_t guildId = 0;
};

class GuildBattleMemberSeasonRanking {
public:
    void SetInfo(const SocketJSONObject& data);
    std::shared_ptr<UserShortData> user;
    int32_t todayPoint = 0, seasonPoint = 0, castleNum = 0;
};

}  // namespace qoDB
