// The player's standing in each arena and the outcome of arena battles, as the server reports
// them: colosseum, premium, fair, no-spell and mayhem arenas, real-time PvP results and the
// tier-change and season-settlement confirmations.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "battle/rules/BattleEnums.h"
#include "enums/BattleClientEnums.h"
#include "enums/ContentEnums.h"
#include "state/ItemInfo.h"
#include "data/RecordFields.h"
#include "state/UserDeckSlot.h"

namespace qoDB {

class ExtraBattleInfo;

using RewardList = std::vector<std::shared_ptr<InGameReward>>;

// Element i of the array under key, read as a 32-bit integer; RecordParseError when the key is
// absent, is no array or is too short.
int32_t ArrayInt(const SocketJSONObject& data, std::string_view key, size_t index);

class ArenaEventData {
public:
    int32_t season = 0;
    int32_t point = 0;
    int32_t win = 0;
    int32_t lose = 0;
    int32_t totalWin = 0;
    int32_t totalLose = 0;
    int32_t dailyScore = 0;
    int32_t dailyReward = 0;
    int32_t ranking = 0;
    int32_t tier = 0;
    int32_t bestTier = 0;
    float rate = 0;  // -1: no ranking percentile
    int32_t winSuccessive = 0;
    int32_t winStack = 0;
    int32_t totalSeasonTime = 0;
    int32_t remainTime = 0;
    int32_t remainReward = 0;
    int32_t reaminTotalReward = 0;
    int32_t activeRemainTime = 0;
    base::DateTime activeStartTime;
    base::DateTime activeEndTime;
    int32_t eventRemainTime = 0;
    int32_t rewardSeq = 0;
    std::optional<RewardList> battleRewards;

protected:
    ArenaEventData() = default;
    void ReadBase(const SocketJSONObject& data);
};

class FairArenaEventData : public ArenaEventData {
public:
    explicit FairArenaEventData(const SocketJSONObject& data);
    int32_t dodgeCount = 0;
};

class NoSpellArenaData : public ArenaEventData {
public:
    explicit NoSpellArenaData(const SocketJSONObject& data);
};

class ColosseumDataRe {
public:
    static std::shared_ptr<ColosseumDataRe> GetColosseumDataRe(const JsonPtr& data);
    int32_t point = 0, win = 0, lose = 0, totalWin = 0, totalLose = 0, ranking = 0, tier = 0;
    float rate = 0;
    int32_t bestTier = 0, season = 0, totalSeasonTime = 0, remainTime = 0;
    std::string attackWinRate;
    std::string defenceWinRate;
};

class MyPremiumArenaData {
public:
    static std::shared_ptr<MyPremiumArenaData> GetMyPremiumArenaData(const JsonPtr& data);
    int32_t Point = 0, Win = 0, Lose = 0, TotalWin = 0, TotalLose = 0, DailyScore = 0, DailyReward = 0;
    int32_t Ranking = 0, Tier = 0, BestTier = 0, WinStack = 0, Season = 0;
    base::DateTime RemainTime;  // not sent
    int32_t totalSeasonTime = 0, remainTime = 0;
    int32_t rate = 0;
    int32_t remainReward = 0, reaminTotalReward = 0;
    std::optional<RewardList> battleRewards;  // event currencies removed
};

class UserPremiumArenaData {
public:
    static std::shared_ptr<UserPremiumArenaData> GetUserPremiumArenaData(const JsonPtr& data);
    int32_t Point = 0, Win = 0, Lose = 0, DailyWin = 0, DailyScore = 0, DailyReward = 0, Ranking = 0;
    int32_t RankingRate = 0, Tier = 0;
    base::DateTime UpdateTime;
};

class UserFairArenaData {
public:
    static std::shared_ptr<UserFairArenaData> GetUserFairArenaData(const JsonPtr& data);
    int32_t Point = 0, TodayCoin = 0, Win = 0, Lose = 0, GradeReward = 0;
    base::DateTime PointUpdateDateTime;
};

class MayhemArenaTimeRewardData {
public:
    explicit MayhemArenaTimeRewardData(const SocketJSONObject& data);
    int32_t amount = 0;
    int32_t limit = 0;
    base::DateTime updateTime;
};

class MayhemArenaData {
public:
    explicit MayhemArenaData(const SocketJSONObject& data);
    int32_t season = 0, seasonSeq = 0, point = 0, win = 0, lose = 0, totalWin = 0, totalLose = 0;
    int32_t winStack = 0, ranking = 0, tier = 0, bestTier = 0;
    float rate = 0;
    int32_t totalSeasonTime = 0, remainTime = 0;
    std::shared_ptr<MayhemArenaTimeRewardData> timeReward;
};

class FairArenaTier {
public:
    static std::shared_ptr<FairArenaTier> GetFairArenaTier(const JsonPtr& data);
    int32_t ID = 0, MinPoint = 0, MaxPoint = 0, RewardArenaCoin = 0, RewardWinPoint = 0;
    int32_t RewardLosePoint = 0, SeasonRewardGroupID = 0, TierPromitionRewardGroupID = 0;
};

class ArenaRewardInfo {
public:
    ArenaRewardInfo(std::string tierIcon, std::string numberIcon, std::string tierTitle, int32_t minPoint,
                    int32_t maxPoint, int32_t rewardGroupId, int32_t seasonRewardGroupId, bool topRank,
                    int32_t isTop, int32_t topMin);
    std::string tierIcon, numberIcon, tierTitle;
    int32_t minPoint, maxPoint, rewardGroupId, seasonRewardGroupId;
    bool topRank;
    int32_t isTop, topMin;
};

class UserArenaConfirm {
public:
    virtual ~UserArenaConfirm() = default;
    EUtil::ArenaSesonType uiType{};
};

class UserArenaSeasonConfirm : public UserArenaConfirm {
public:
    // None when data is absent or has no "season".
    static std::shared_ptr<UserArenaSeasonConfirm> GetUserArenaSeasonConfirm(const JsonPtr& data,
                                                                             EUtil::ArenaSesonType uiType);
    int32_t season = 0, ranking = 0, prevTier = 0, changeTier = 0, prevPoint = 0, changePoint = 0;
    std::optional<RewardList> rewards;
};

class UserArenaTierConfirm : public UserArenaConfirm {
public:
    static std::shared_ptr<UserArenaTierConfirm> GetuserArenaTierConfirm(const JsonPtr& data,
                                                                         EUtil::ArenaSesonType uiType);
    int32_t season = 0;  // not sent with a tier change
    int32_t prevTier = 0, changeTier = 0;
    std::optional<RewardList> rewards;
};

class FairDualResult {
public:
    static std::shared_ptr<FairDualResult> GetFairDualResult(const JsonPtr& data);
    RewardList Rewards;
    std::vector<int32_t> TierRewards;
    int32_t beforeScore = 0, afterScore = 0, beforePoint = 0, afterPoint = 0, winStackpoint = 0, winStack = 0;
    int32_t Ranking = 0, RankingRate = 0, Tier = 0;
};

class PremiumDualResult {
public:
    static std::shared_ptr<PremiumDualResult> GetPremiumDualResult(const JsonPtr& data);
    std::shared_ptr<UserPremiumArenaData> Data;
    RewardList Rewards;
    std::vector<int32_t> TierRewards;
    int32_t beforeScore = 0, afterScore = 0, beforePoint = 0, afterPoint = 0, winStackpoint = 0, winStack = 0;
};

class NoSpellDualResult {
public:
    static std::shared_ptr<NoSpellDualResult> GetNoSpellDualResult(const JsonPtr& data);
    std::shared_ptr<UserPremiumArenaData> Data;
    RewardList Rewards;
    int32_t beforeScore = 0, afterScore = 0, beforePoint = 0, afterPoint = 0, winStackpoint = 0, winStack = 0;
};

class CustomArenaDualResult {
public:
    static std::shared_ptr<CustomArenaDualResult> GetCustomArenaDualResult(const JsonPtr& data);
    std::shared_ptr<UserPremiumArenaData> Data;
    RewardList Rewards;
    int32_t myBattleScore = 0, enemyBattleScore = 0;
};

class DualUserResult {
public:
    static std::shared_ptr<DualUserResult> GetDualUserResult(const JsonPtr& data);
    int64_t UserID = 0;
    EUtil::MultiplayPlayerType UserType{};
    EUtil::MultiPlayWinType WinType{};
    std::shared_ptr<FairDualResult> Fair;
    std::shared_ptr<PremiumDualResult> Premium;
    std::shared_ptr<NoSpellDualResult> NoSpell;
    std::shared_ptr<CustomArenaDualResult> CustomArena;
};

class ArenaGameData {
public:
    int32_t ChangePoint = 0;
    bool IsWin = false;
};

class RealTimePvpSetting {
public:
    std::shared_ptr<UserDeckSlot> MySlot;
    ::GameMode Mode = ::GameMode::RealTimePvP;
    std::shared_ptr<ExtraBattleInfo> ExtraInfo;
    bool ForceUserMatching = false;
    bool IsFair() const;
};

}  // namespace qoDB
