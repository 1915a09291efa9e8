// The records of the season and level passes, the battle pass, the seven-day beginner missions,
// the chaptered quest missions, mission progress, attendance boards, collections and the album
// history, as the login, lobby, pass, quest, attendance and collection replies send them.
//
// Factories read with the declarative field rules (RecordFields.h): a required key that is absent
// or unreadable throws RecordParseError and no record is handed out; a fill operation on an
// existing record may have changed the fields read before the failure. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "state/ContentTables.h"
#include "data/RecordFields.h"

namespace qoDB {

class ItemInfo;

// ---- season and level passes -------------------------------------------------------------------

class UserSeasonPassRewards {
public:
    int32_t level = 0;
    int32_t battleFree = 0;
    int32_t battlePaid = 0;
    int32_t royalFree = 0;
    int32_t royalPaid = 0;
};

class SeasonPass {
public:
    // Fills this record from a season-pass object; null changes nothing. The received rewards
    // are replaced (an empty list when the object has no "rewards").
    void DataAddSeasonPass(const JsonPtr& data);
    // The first received-reward entry of that level, or none.
    std::shared_ptr<UserSeasonPassRewards> isRewardAddCheck(int32_t level) const;
    // The highest level at or above the season's last level whose free reward of the track
    // (0: battle, else royal) was received, else that last level. RecordParseError when the
    // season has no row.
    int32_t GetRewardLastLevel(int32_t passType) const;

    int32_t season = 0;
    int32_t battlePaid = 0;
    int32_t royalPaid = 0;
    int32_t battlePoint = 0;
    int32_t royalPoint = 0;
    base::DateTime endDtm;  // a UTC clock value
    std::optional<std::vector<std::shared_ptr<UserSeasonPassRewards>>> receiveRewards;
};

class UserLevelPassRewardData {
public:
    int32_t id = 0;
    int32_t free = 0;
    int32_t paid = 0;
};

class LevelPass {
public:
    void DataAddSeasonPass(const JsonPtr& data);

    int32_t passType = 0;
    int32_t buy = 0;
    std::optional<std::vector<std::shared_ptr<UserLevelPassRewardData>>> receiveRewards;
};

// ---- battle pass (data holders) ---------------------------------------------------------------------

class BattlePass {
public:
    int32_t ID = 0, Season = 0;
    base::DateTime StartDtm, EndDtm;
    std::string BannerUrl;
    int32_t TierUpGem = 0, MaxTierBoxID = 0, MaxTierBoxExp = 0;
};

class BattlePassLobby {
public:
    int32_t PreSeason = 0, PreBattlePassID = 0;
    bool OnSeason = false;
    int32_t CurSeasonTier = 0, CurTierExp = 0, CurTierMaxExp = 0, CurMaxTier = 0,
            AchievedBattlePassMissionCount = 0;
};

class BattlePassMission {
public:
    int32_t MissionID = 0;
    EUtil::BattlePassMissionType Type{};
    int32_t GoalCount = 0, Exp = 0, ProgressCount = 0;
    std::string TitleID, DescID, NpcID, NpcDescID;
};

class BattlePassRewardItem {
public:
    EUtil::ItemType ItemType = EUtil::ItemType::None;
    int32_t RewardId = 0, ItemId = 0, Amount = 0, Slot = 0;
    bool Gain = false;
};

class BattlePassShop {
public:
    int32_t ProductId = 0;
    std::string ProductName, MarketProductIdGoogle, MarketProductIdIos;
    int32_t Price = 0;
    std::string MarketPrice;
    EUtil::ShopType ShopType = EUtil::ShopType::None;
};

class BattlePassTier {
public:
    int32_t GroupID = 0, ID = 0, MinExp = 0, MaxExp = 0;
    std::string Icon;
    int32_t TierRewardID = 0;
};

class BattlePassTierReward {
public:
    EUtil::ItemType ItemType = EUtil::ItemType::None;
    int32_t ID = 0, Slot = 0;
    EUtil::BattlePassTierRewardType RewardType{};
    int32_t ItemID = 0, FreeAmount = 0, PaidAmount = 0;
};

class BattlePassTierResult {
public:
    std::shared_ptr<qoDB::BattlePassTier> BattlePassTier;
    std::vector<std::shared_ptr<BattlePassTierReward>> BattlePassTierRewards;
};

class BattlePassTierRewardSlot {
public:
    // Premium: every free and paid item gained; otherwise any of them gained.
    bool GainItem(bool isPremium) const;

    int32_t battlePassID = 0, Tier = 0;
    std::vector<std::shared_ptr<BattlePassRewardItem>> FreeItems, PaidItems;
};

class UserBattlePass {
public:
    int32_t BattlePassID = 0;
    bool Paid = false;
    bool ReceivedAllRewards = false;
};

class UserBattlePassExp {
public:
    int32_t BattlePassID = 0, BattlePassTierID = 0, Exp = 0, TotalExp = 0;
};

class UserBattlePassTier {
public:
    int32_t BattlePassID = 0, BattlePassTierID = 0, BattlePassTierRewardSlot = 0;
    bool GainReward = false;
};

class BattlePassResult {
public:
    using TierRewards = std::vector<std::shared_ptr<BattlePassTierReward>>;

    bool IsPremium() const { return UserBattlePass && UserBattlePass->Paid; }
    // The last tier result's tier id; 0 without results.
    int32_t MaxTier() const;
    std::shared_ptr<BattlePassTier> GetTierInfo(int32_t tier) const;
    // The rewards of that type of every tier result of that tier, in order.
    TierRewards GetBattlePassTierReward(int32_t tier, EUtil::BattlePassTierRewardType rewardType) const;
    // Walking down (underTier) or up from curTier, the rewards of that type, until count are
    // collected (looking up: or the current tier gave one).
    TierRewards GetBattlePassTierReward(int32_t curTier, EUtil::BattlePassTierRewardType rewardType,
                                        int32_t count, bool underTier) const;

    std::shared_ptr<qoDB::BattlePass> BattlePass;
    std::optional<std::vector<std::shared_ptr<BattlePassTierResult>>> BattlePassTierResults;
    std::shared_ptr<qoDB::UserBattlePass> UserBattlePass;
    std::shared_ptr<qoDB::UserBattlePassExp> UserBattlePassExp;
    std::vector<std::shared_ptr<UserBattlePassTier>> UserBattlePassTiers;
    std::shared_ptr<qoDB::BattlePassShop> BattlePassShop;
};

// ---- beginner (seven-day) missions --------------------------------------------------------------------

class UserBeginnerMissionGroup {
public:
    EUtil::MissionReceiveType MissionReceiveType() const;
    bool IsComplete() const { return ProgressCount >= MaxCount; }

    int32_t Day = 0;
    EUtil::MissionCategory Category = EUtil::MissionCategory::NONE;
    int32_t ProgressCount = 0;
    bool Receive = false;
    int32_t MaxCount = 0;
    EUtil::ItemType RewardItemType = EUtil::ItemType::None;
    int32_t RewardItemID = 0, RewardItemAmount = 0;
    std::string TitleID;
    int32_t Param = 0;
    EUtil::LobbyMove MovePoint = EUtil::LobbyMove::None;
    int32_t Order = 0;
};

// Claimable groups first, then groups in progress, then received ones, each by Order.
class UserBeginnerMissionGroupComparer {
public:
    // A consistent three-way comparison: 0 for groups of the same standing and Order (the
    // game's form never answered 0, so an order of equals depended on the sort's inner steps).
    int32_t Compare(const UserBeginnerMissionGroup& left, const UserBeginnerMissionGroup& right) const;
    // The strict weak ordering of Compare, for the standard sorts.
    bool operator()(const UserBeginnerMissionGroup& left, const UserBeginnerMissionGroup& right) const {
        return Compare(left, right) < 0;
    }
};

class BeginnerMissionPoint {
public:
    int32_t Point = 0;
    EUtil::ItemType ItemType = EUtil::ItemType::None;
    int32_t ItemID = 0, ItemAmount = 0;
};

class UserBeginnerMission {
public:
    using Groups = std::vector<std::shared_ptr<UserBeginnerMissionGroup>>;

    bool AllReceive() const;
    int32_t MaxDay() const;
    bool ContainsReceiveDays(int32_t day, EUtil::MissionReceiveType type) const;
    void AllSort();
    // Stable: by receive standing, then Order.
    void Sort(int32_t day);
    void UpdateData(int32_t day, EUtil::MissionCategory category);
    void UpdateData(int32_t addPoint, int32_t lastReceivedPoint);

    int32_t CurrentPoint = 0, LastReceivedRewardPoint = 0;
    std::string BannerUrl, TitleID;
    int32_t CurrentDay = 0;
    std::map<int32_t, Groups> UserBeginnerMissionGroups;
    std::vector<std::shared_ptr<BeginnerMissionPoint>> BeginnerMissionPoints;
};

// ---- quest (chaptered) missions ------------------------------------------------------------------------

class UserQuestMissionData {
public:
    UserQuestMissionData() = default;
    explicit UserQuestMissionData(const SocketJSONObject& data);

    int32_t missionId = 0;
    int32_t missionCount = 0;
    bool isReceiveReward = false;
    std::optional<MissionOfGodRow> missionOfGodData;  // none when the quest table lacks the id
};

class UserQuestMission {
public:
    UserQuestMission() = default;
    // "chapter" and the array "list"; entries without a quest row are dropped.
    explicit UserQuestMission(const SocketJSONObject& data);

    std::shared_ptr<UserQuestMissionData> GetUserQuestMissionDataFromId(int32_t missionId) const;
    void UpdateChapter(int32_t newChapter) { chapter = newChapter; }
    // Copies the received mark and count into the entry of that mission, or appends the entry.
    void UpdateUserQuestMissionData(std::shared_ptr<UserQuestMissionData> entry);
    // Marks the mission received; a new chapter also drops every mission of the old chapter.
    void ClearUserQuestMissionData(int32_t missionId, int32_t newChapter);

    int32_t chapter = 0;
    std::vector<std::shared_ptr<UserQuestMissionData>> uesrQuestMissionList;
};

// ---- mission progress
// ---------------------------------------------------------------------------------------

class MissionData {
public:
    // received or complete.
    bool IsComplete() const {
        return receiveReward == EUtil::MissionProcessType::received ||
               receiveReward == EUtil::MissionProcessType::complete;
    }

    int32_t groupId = 0;
    int32_t missionCount = 0;
    EUtil::MissionProcessType receiveReward = EUtil::MissionProcessType::none;
    int32_t rewardSep = 0;
    base::DateTime updateTime;
};

class Mission {
public:
    int32_t missionID = 0;
    bool bComplete = false;
    bool bReward = false;
    std::vector<int32_t> rewardIDs;
    int32_t progress = 0;
};

class UserGuideMissionData {
public:
    static std::shared_ptr<UserGuideMissionData> GetUserGuideMissionData(const JsonPtr& data);

    int32_t MissionGroupID = 0;
    int32_t MissionCount = 0;
    bool ReceiveReward = false;  // "receiveReward" 0, the received state
};

// ---- attendance
// ----------------------------------------------------------------------------------------------

class Attendance {
public:
    // "starttime" and "endtime" are Unix seconds, shown in local time.
    static std::shared_ptr<Attendance> GetAttendance(const JsonPtr& data);

    int32_t ID = 0;
    std::string Title;
    EUtil::AttendanceType Type{};
    base::DateTime StartTime;
    base::DateTime EndTime;
    int32_t LastDay = 0;
    int32_t LeftDuration = 0;
    bool IsSend = false;
    bool IsForever = false;
    bool IsOpenPopup = false;
};

class AttendanceDay {
public:
    static std::shared_ptr<AttendanceDay> GetAttendanceDay(const JsonPtr& data);

    int32_t ID = 0;
    int32_t Day = 0;
    int32_t RewardGroupID = 0;
    std::shared_ptr<ItemInfo> Item;
};

// ---- collections and album
// --------------------------------------------------------------------------------------

class UserCollection {
public:
    static std::shared_ptr<UserCollection> GetUserCollection(const JsonPtr& data);

    int32_t GroupID = 0;
    int32_t Seq = 0;
};

class CollectionRewardRes {
public:
    static std::shared_ptr<CollectionRewardRes> GetCollectionRewardRes(const JsonPtr& data);

    int32_t GroupID = 0, Seq = 0, RewardExp = 0, AfterExp = 0;
    std::vector<std::shared_ptr<ItemInfo>> LevelUpItems;
    std::vector<std::shared_ptr<ItemInfo>> RewardGoodsData;
};

class AlbumHistoryInfo {
public:
    AlbumHistoryInfo() = default;
    AlbumHistoryInfo(int32_t itemId, int32_t level, int32_t grade, EUtil::ItemType type)
        : itemId(itemId), level(level), grade(grade), type(type) {}
    // "itemId", "level", "grade" and "type"; null leaves the defaults.
    explicit AlbumHistoryInfo(const JsonPtr& data);

    int32_t itemId = 0;
    int32_t level = 0;
    int32_t grade = 0;
    EUtil::ItemType type = EUtil::ItemType::None;
};

}  // namespace qoDB
