// qoTables: the whole known state of the logged-in player, reached as RPro::LT(). Reply
// handlers write it, screens, battles and the battle entry read it, and its own operations
// answer questions about it: the user and purse, owned units, skills and costumes, equipment
// and items, decks per battle-slot mode with their leader slots, the battle being started and
// the tutorials. Lookups scan their lists in order and answer the first match; nothing is
// indexed. The members of the later areas (missions, events, attendance, passes, guild,
// friends, badges) join with their records.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "base/CsDateTime.h"
#include "base/DotNetDictionary.h"
#include "enums/BattleClientEnums.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "enums/SocialEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "state/MailNoticeRecords.h"
#include "state/PassAttendanceRecords.h"
#include "data/RecordFields.h"
#include "state/StateLinks.h"

// The lobby step kinds and groups (state/EventManager.h).
enum class CustomEventType : int32_t;
enum class CustomEventActiveSceneType : int32_t;
class CheckGetUnitAndSkillEvent;

namespace qoDB {

class BattleBeginInfo;
class CostumeInfo;
class EquipmentItem;
class FormationInfo;
class ItemInfo;
class Leader;
class PvpSlotInfo;
class Skill;
class Slot;
class StartStageInfo;
class Unitinfo;
class User;
class UserContractAttendanceInfo;
class UserDeckSlot;
class UserUnitDeckSlotInfo;
// Missions, passes, attendance, album (PassAttendanceRecords.h); tickets, alerts and lobby
// holders (MailNoticeRecords.h); manufacture and dispatch (DispatchRecords.h); shop
// (ShopRecords.h); contents and user search (OtherUsers.h).
class AlbumHistoryInfo;
class AlertInfos;
class Attendance;
class DecoShop;
class Emblem;
class LevelPass;
class LobbyEvent;
class LobbyNew;
class ManufactureInfo;
class MissionData;
class SeasonPass;
class ShopInfo;
class TapJoyAdInfo;
class UserContentsInfo;
class UserDispatchSimpleInfo;
class UserLevelPassRewardData;
class UserNewCharacterStoryInfos;
class KingdomRewardData;
class UserQuestMission;
class UserSearchData;
class UserTicketInfo;
// Events (EventRecords.h), guild and raid (GuildRecords.h, RaidRankingRecords.h), friends
// (SocialRecords.h).
class CollectEventInfo;
class CollectEventShopInfo;
class EventInfo;
class EventIBannerInfo;
class EventRouletteInfo;
class EventSlimeTowerInfo;
class ExchangeEventData;
class HotTimeEventInfo;
class LoginEvent;
class MissionEventInfo;
class OnTimeEventInfo;
class RepeatMIssionEventInfo;
class SpecialTimeMissionEventInfo;
class TreasureHuntInfo;
class UserTreasureHuntSlot;
class BlueMarbleClient;
class UserBingoGameClientRightInfo;
class UserRoadMapEventClientInfo;
class UserEventFirstPaymentForClientInfo;
class Friend;
class Guild;
class GuildAttendanceHistory;
class GuildBattleStateInfo;
class GuildMember;
class GuildWaitMember;
class RankRewardInfo;
class UserGuildRaidData;
class WorldRaidInfo;

}  // namespace qoDB

class qoTables {
public:
    template <class T>
    using Ptr = std::shared_ptr<T>;
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;
    using DeckList = std::shared_ptr<List<qoDB::UserDeckSlot>>;
    using DeckStore = base::DotNetDictionary<EUtil::BattleSlotMode, DeckList>;

    // Creates the members that start created (empty user record, empty lists).
    qoTables();

    // ---- user and contents ----
    Ptr<qoDB::User> Userinfo;
    int32_t arenaSeasonId = 0;

    // ---- units, skills and costumes ----
    List<qoDB::CostumeInfo> Costumes;
    List<qoDB::Unitinfo> Units;
    List<qoDB::Skill> HeroSkills;
    // Unique ids of the items worn by units (64-bit, as on the wire).
    std::optional<std::vector<int64_t>> UnitEquipItems;
    // Character stories newly unlocked and not yet seen (DungeonRecords.h); set by the lobby
    // reply, made by the reward and album operations when they mark one before it.
    Ptr<qoDB::UserNewCharacterStoryInfos> NewCharacterStoryInfos;

    // ---- equipment and items (none until the first equipment-list update) ----
    std::optional<List<qoDB::EquipmentItem>> EquipItems;
    std::optional<List<qoDB::EquipmentItem>> InventoryItems;
    std::optional<List<qoDB::EquipmentItem>> TempInventorytItems;
    std::optional<List<qoDB::ItemInfo>> ItemInfos;
    base::DateTime LastViewedEquipmentDtm;

    // ---- decks, slots and leaders ----
    List<qoDB::Leader> Leaders;
    List<qoDB::Slot> Slots;
    Ptr<qoDB::FormationInfo> RecentFormationInfo;
    Ptr<qoDB::UserUnitDeckSlotInfo> Temp_CollectionSlots;
    List<qoDB::PvpSlotInfo> AnotherSlotInfos;
    DeckStore Decks;

    // ---- battle start ----
    Ptr<qoDB::BattleBeginInfo> BattleBeginInfo;
    // The start settings of the stage being started (created with the player state).
    Ptr<qoDB::StartStageInfo> BattleGameInfo;

    // ---- attendance ----
    std::optional<List<qoDB::UserContractAttendanceInfo>> userContractAttendanceInfos;

    // ---- tutorials ----
    int32_t LastClearTutorialID = 0;
    std::optional<std::vector<int32_t>> CompleteTutorials;

    // ---- contents and user search ----
    Ptr<qoDB::UserContentsInfo> ContentsInfo;
    List<qoDB::UserSearchData> SearchUserList;

    // ---- missions, passes and attendance (operations in Missions.cpp) ----
    List<qoDB::MissionData> DailyMission;
    List<qoDB::MissionData> WeeklyMission;
    List<qoDB::MissionData> AchievementMission;
    List<qoDB::MissionData> GuideMission;  // guide quests and their day and category completions
    int32_t GuideMissionCategory = 0;
    int32_t GuideMissionDays = 0;
    List<qoDB::MissionData> GemDailyMission;
    List<qoDB::MissionData> GemWeeklyMission;
    List<qoDB::MissionData> GemMonthlyMission;
    bool IsAllGuideMissionComplete = false;
    Ptr<qoDB::UserQuestMission> UserMissionOfGodData;
    List<qoDB::KingdomRewardData> KingdomRewards;  // StageClearRecords.h
    Ptr<qoDB::SeasonPass> seasonPass = std::make_shared<qoDB::SeasonPass>();
    std::optional<List<qoDB::LevelPass>> levelPass = List<qoDB::LevelPass>{};
    List<qoDB::Attendance> userAttendanceEvents;

    // ---- equipment, items and tickets (operations in Inventory.cpp and LocalRewards.cpp) ----
    std::optional<base::DotNetDictionary<int32_t, Ptr<qoDB::UserTicketInfo>>> TicketInfo;
    std::optional<List<qoDB::Emblem>> Emblems;

    // ---- lobby badges and holders ----
    Ptr<qoDB::AlertInfos> Alerts;
    Ptr<qoDB::UserDispatchSimpleInfo> UserDispatchSimpleInfo;
    std::optional<List<qoDB::ManufactureInfo>> ManufactureInfos;
    int32_t CollectionClearCount = 0;
    Ptr<qoDB::LobbyEvent> LobbyEvent;
    Ptr<qoDB::LobbyNew> LobbyNew = std::make_shared<qoDB::LobbyNew>();

    // ---- shop holders ----
    List<qoDB::ShopInfo> ShopInfos;
    Ptr<qoDB::TapJoyAdInfo> TapjoyAdInfo;
    List<qoDB::DecoShop> DecoShopInfos;

    // ---- album, history conditions and obtain reports (operations in ObtainedUnits.cpp) ----
    using HistoryCondition = std::tuple<CustomEventType, int32_t, int32_t>;
    std::optional<base::DotNetDictionary<EUtil::ItemType, List<qoDB::AlbumHistoryInfo>>> AlbumHistoryList;
    std::optional<std::vector<HistoryCondition>> HistoryConditions;
    qoDB::SendUnitInfos sendUnitInfos;
    qoDB::SendSkillInfos sendSkillInfos;

    // ---- events (records in EventRecords.h; operations in EventState.cpp) ----
    List<qoDB::EventIBannerInfo> _EventBanner;  // the lobby's EventBanner
    std::optional<List<qoDB::HotTimeEventInfo>> HottimeInfos;
    Ptr<qoDB::OnTimeEventInfo> OnTimeInfo;
    std::optional<List<qoDB::MissionEventInfo>> MissionEventInfos;
    std::optional<List<qoDB::CollectEventInfo>> CollectEventInfos;
    std::optional<List<qoDB::CollectEventShopInfo>> CollectEventShopInfos;
    std::optional<List<qoDB::EventRouletteInfo>> EventRouletteInfos;
    std::optional<List<qoDB::TreasureHuntInfo>> TreasureHuntInfos;
    std::optional<List<qoDB::BlueMarbleClient>> BlueMarbleInfos;
    std::optional<List<qoDB::EventSlimeTowerInfo>> EventSlimeTowerInfos;
    std::optional<List<qoDB::UserBingoGameClientRightInfo>> UserBingoGameClientRightInfos;
    std::optional<List<qoDB::UserRoadMapEventClientInfo>> UserRoadMapEventClientInfos;
    std::optional<List<qoDB::RepeatMIssionEventInfo>> RepeatMissionEventInfos;
    std::optional<List<qoDB::SpecialTimeMissionEventInfo>> SpecialTimeMissionEventInfo;
    std::optional<List<qoDB::EventInfo>> CacheEvents;
    std::optional<List<qoDB::UserEventFirstPaymentForClientInfo>> userEventFirstPaymentForClientInfo;
    std::optional<List<qoDB::EventInfo>> FirstPaymentEventInfo;
    int32_t firstPaymentComplete = 0;
    std::optional<List<qoDB::LoginEvent>> userLoginEvent;
    List<qoDB::ExchangeEventData> userExchangeEvents;

    // ---- guild and raids (conversions in GuildFriendConversions.cpp) ----
    // The two guilds and the two histories start created; the war state waits for its reply.
    Ptr<qoDB::Guild> MyGuild;
    Ptr<qoDB::GuildBattleStateInfo> GuildBattle;
    Ptr<qoDB::GuildAttendanceHistory> HistoryYesterdayGuild;
    Ptr<qoDB::GuildAttendanceHistory> HistoryTodayGuild;
    Ptr<qoDB::Guild> TempGuild;
    EUtil::GuildMemberType MyGuildMemberType = EUtil::GuildMemberType::LEADER;
    List<qoDB::Guild> GuildList;
    List<qoDB::GuildWaitMember> GuildInviteList;
    Ptr<qoDB::UserGuildRaidData> GuildRaidData;
    Ptr<qoDB::WorldRaidInfo> WorldRaid;
    List<qoDB::RankRewardInfo> RankPopups;

    // ---- friends ----
    int32_t FriendCount = 0, TotalFriendSendCount = 0, SendFriendCount = 0, DeleteFriendCount = 0;
    int32_t SendFriendCoinCount = 0, ReceiveFriendCoinCount = 0;
    List<qoDB::Friend> Friends;
    List<qoDB::Friend> my_RequestFriends;
    List<qoDB::Friend> other_RequestFriends;
    List<qoDB::Friend> recommendFriends;

    // ---- contract attendance summary ----
    // Stop when any contract is stopped, else Processing when any runs, else None.
    EUtil::ProcessState ContractState() const;

    // ---- events, hot time and contract attendance (EventState.cpp) ----
    Ptr<qoDB::EventSlimeTowerInfo> GetEventSlimeTowerInfo(int32_t seasonId) const;
    bool IsAllCollectEvent(int32_t s) const;
    bool IsGetCollectEventShop(int32_t s) const;
    bool IsGetTreasureHuntInfo(int32_t s) const;
    Ptr<qoDB::TreasureHuntInfo> GetTreasureHuntInfo(int32_t s) const;
    void RemoveTreasureHuntInfo(int32_t s);
    // Some slot of the season's records has open equal to 1.
    bool IsTreasureOpenCheck(int32_t s) const;
    // Every slot of the season's first record with a slot list is open (open not 0).
    bool IsTreasureAllOpenCheck(int32_t s) const;
    Ptr<qoDB::UserTreasureHuntSlot> GetTreasureSlotInfo(int32_t s, int32_t _slot) const;
    bool IsHotTimeActive() const;
    bool IsHotTimeActive(EUtil::EventDropBattleType type) const;
    // The first record of the type, active or not.
    Ptr<qoDB::HotTimeEventInfo> GetHotTimeActive(EUtil::EventDropBattleType type) const;
    Ptr<qoDB::UserContractAttendanceInfo> GetContractAttendance(EUtil::ProcessState state) const;
    // One entry in state None per login event and contract-attendance row of its id.
    void SetContractAttedance();
    // Takes over the server's entries of the same event and step (keeping contract id and end).
    void SetContractAttedance(const List<qoDB::UserContractAttendanceInfo>& list);
    // The same for one entry; a running contract sets every other unfinished one to None.
    void SetContractAttedance(const Ptr<qoDB::UserContractAttendanceInfo>& info);

    // ---- guild and friends (GuildFriendConversions.cpp) ----
    // Refills yesterday's or today's attendance; a failure to read changes nothing.
    void ConversionGuildHistoryMember(bool bYesterday, const SocketJSONObject& data);
    // The six friend counters; a failure to read changes nothing.
    void ConvetsionFriendSystem(const SocketJSONObject& data);
    Ptr<qoDB::Guild> GetGuild(int32_t GuildID) const;
    void SetGuildMemberType();
    Ptr<qoDB::GuildMember> GetGuildMyState() const;
    Ptr<qoDB::Friend> GetFriend(int64_t userId) const;

    // ---- owned units, skills and costumes ----
    Ptr<qoDB::Unitinfo> GetUnit(int32_t unitID) const;
    void ResetUnitAutoEquipSaveBattlePower(int32_t unitId);
    // The worn costume of the unit; -1 when the unit is missing or wears none.
    int32_t EquipCostume(int32_t unitID) const;
    // The same with 0 in place of -1.
    int32_t EquipCostumeID(int32_t unitID) const;
    Ptr<qoDB::CostumeInfo> GetCostume(int32_t costumeId) const;
    Ptr<qoDB::Skill> GetMySkill(int32_t id) const;
    // Every skill record of the symbol, owned or not, in list order.
    List<qoDB::Skill> GetMySkills(EUtil::SkillDeckType type) const;
    // The owned skills of the symbol, best first (the formation's spell order), at most count.
    List<qoDB::Skill> GetMyHaveSkills(EUtil::SkillDeckType type, int32_t count) const;

    // ---- equipment lookups ----
    // The first item with that unique id in InventoryItems, else in EquipItems.
    Ptr<qoDB::EquipmentItem> GetEquipmentItemFromUniqId(int64_t id) const;
    // Whether some unit wears the item of that unique id.
    bool IsUnitEquip(int64_t id) const;
    // One element of an equipment-list item array, read.
    struct EquipListEntry {
        EUtil::ItemType type = EUtil::ItemType::None;
        Ptr<qoDB::EquipmentItem> equipment;  // type 6
        Ptr<qoDB::ItemInfo> item;            // any type but 2, 3 and 6
        int32_t pieceId = 0;                 // types 2 and 3: the unit or skill id
        int32_t pieces = 0;                  // free + paid
    };
    // Reads an item array; RecordParseError on an unreadable element. Null reads as none.
    static std::optional<std::vector<EquipListEntry>> ReadEquipList(const qoDB::JsonPtr& items);
    // Rebuilds the equipment, inventory and item lists and the piece counts from the entries;
    // none does nothing.
    void ApplyEquipList(const std::optional<std::vector<EquipListEntry>>& entries);
    // Both steps: a failure to read changes nothing.
    void UpdateEquipList(const qoDB::JsonPtr& items) { ApplyEquipList(ReadEquipList(items)); }

    // ---- decks ----
    Ptr<qoDB::UserDeckSlot> GetDeckSlot(EUtil::BattleSlotMode mode, int32_t slot) const;
    // The stored list of the mode itself, or a new empty list that is not stored.
    DeckList GetDeckSlots(EUtil::BattleSlotMode mode) const;
    // Replaces the mode's deck of the same slot (the new one goes to the end) or starts the mode.
    void AddSlot(Ptr<qoDB::UserDeckSlot> deck);
    void AddSlots(EUtil::BattleSlotMode mode, DeckList decks);
    bool ContainSlotUnit(int32_t unitID) const;
    bool ContainSlotSkill(int32_t skillId) const;
    // The decks holding the unit, once per matching entry, modes in the order first stored.
    List<qoDB::UserDeckSlot> GetSlotsFromUnit(int32_t unitID) const;
    // The unit records of the deck's entries (entries without a record skipped).
    List<qoDB::Unitinfo> GetSlotUnit(const qoDB::UserDeckSlot& deck) const;
    // GetSlotUnit of the MainStory deck of slot 0; empty when that deck is missing.
    List<qoDB::Unitinfo> GetLastSlotUnit() const;
    Ptr<qoDB::Unitinfo> GetLeader(int32_t index) const;
    Ptr<qoDB::PvpSlotInfo> GetAnotherSlot(EUtil::SlotChangeMode mode) const;
    void SetAnotherSlot(EUtil::SlotChangeMode mode, int32_t skill);

    // ---- missions and mission badges (Missions.cpp) ----
    // A daily, weekly or achievement reward is ready (stops at the first badge that is on).
    bool GetMissionNoti();
    bool GetDailyMissionNoti() const;
    bool GetWeeklyMissionNoti() const;
    // Raises achievement states to complete where their targets are met, then whether any is.
    bool GetAchievementNoti();
    bool GetGemMissionNoti() const;
    bool GetGemDailyMissionNoti() const;
    bool GetGemWeeklyMissionNoti() const;
    bool GetGemMonthlyMissionNoti() const;
    Ptr<qoDB::MissionData> FindMission(EUtil::MissionType mtype, int32_t groupId) const;
    Ptr<qoDB::MissionData> FindMission(EUtil::MissionType mtype, EUtil::MissionProcessType receiveType) const;
    Ptr<qoDB::MissionData> FindGemMission(EUtil::MissionType mtype, int32_t groupId) const;
    int32_t GetAchievementStep(int32_t nGroupId) const;
    void SetDailyMissionComplelete(int32_t groupId);
    void SetWeeklyMissionComplelete(int32_t groupId);
    void SetAchievementComplelete(int32_t nGroupId, int32_t rewardStep);
    // The group ids of the complete records in list order; none (not an empty list) without any.
    std::optional<std::vector<int32_t>> GetCompleteDailyMission() const;
    std::optional<std::vector<int32_t>> GetCompleteWeeklyMission() const;
    std::optional<std::vector<int32_t>> GetCompleteAchievement();
    std::optional<std::vector<int32_t>> GetCompleteGemDailyMission() const;
    std::optional<std::vector<int32_t>> GetCompleteGemWeeklyMission() const;
    std::optional<std::vector<int32_t>> GetCompleteGemMonthlyMission() const;
    // Merge server records (one object with isOne, else an array): a group without record gets
    // one; RecordParseError on an unreadable object, the objects before it staying merged.
    void SetDailyMission(const qoDB::JsonPtr& data, bool isOne);
    void SetWeeklyMission(const qoDB::JsonPtr& data, bool isOne);
    void SetAchievementMission(const qoDB::JsonPtr& data, bool isOne);
    void SetGuideMission(const qoDB::JsonPtr& data, bool isOne);
    void SetGemMission(const qoDB::JsonPtr& data, bool isOne);
    // After a guide-quest reward: marks it received and makes done days and categories ready.
    void UpdateGuideMissionReceive(int32_t receiveGroupId);
    Ptr<qoDB::LevelPass> GetLevelPass(int32_t bType) const;
    void DeleteLevelPass(int32_t bType);
    Ptr<qoDB::UserLevelPassRewardData> IsLevelPassRewardAddCheck(int32_t bType, int32_t id) const;
    // Kingdom (chapter) rewards: an entry per kingdom, received or not.
    void AddKingdomRewards(int32_t kingdom);
    void SetReceieveKingdomReward(int32_t kingdom);
    // Replaces the list with one entry per child of data (none: empty).
    void SetKingdomRewards(const qoDB::JsonPtr& data);

    // ---- inventory, equipment and item counts (Inventory.cpp) ----
    // The unworn inventory items the unit may wear in that slot kind (None: any kind).
    List<qoDB::EquipmentItem> GetInventoryItems(int32_t unitID, EUtil::EquipmentType equipType) const;
    bool InventoryItemsCheck(int32_t unitID, EUtil::EquipmentType equipType) const;
    // The items worn by other units that this unit may wear.
    List<qoDB::EquipmentItem> GetChangePossibleEquipItems(int32_t unitID,
                                                          EUtil::EquipmentType equipType) const;
    Ptr<qoDB::EquipmentItem> GetEquipmentItem(int32_t equipId) const;
    // Replaces the InventoryItems entry and the EquipItems entry of the item's unique id.
    void UpdateEquipmentItem(const Ptr<qoDB::EquipmentItem>& item);
    // Unworn inventory items of that equipment id and reinforcement grade.
    int32_t GetEquipmentItemCount(int32_t itemId, int32_t grade) const;
    // The held amount of a currency, costume (0 or 1), equipment id (any grade) or stackable item
    // of that kind and id.
    int64_t GetItemCount(EUtil::ItemType type, int32_t itemID) const;
    // The Count of the first stackable item of that id, whatever its kind.
    int64_t GetItemCount(int32_t itemID) const;
    int64_t BoxUpgradeItemCount(int32_t nIndex) const { return GetItemCount(nIndex); }
    Ptr<qoDB::Emblem> GetEmblem(int32_t id) const;
    int32_t GetUserTicketAmount(int32_t ticketID) const;
    int32_t GetUserTicketBuyCount(int32_t ticketID) const;
    // The ticket's reset time; the current local time for a ticket the player never had.
    base::DateTime GetUserTicketRemainTime(int32_t ticketID) const;

    // ---- local reward application (LocalRewards.cpp) ----
    // Applies a reward list with its experience and arena points and queues the presentation
    // in the group (None: no presentation) at the sort value. An entry already applied is not
    // applied again; an entry of an unknown kind is logged and skipped.
    void LocalGetRewards(CustomEventActiveSceneType sceneType, int32_t setSortValue, int32_t addExp,
                         int32_t addArenaPoint, const List<qoDB::ItemInfo>& addItems,
                         EUtil::UIRewardStartType rewardStartType);
    // In the lobby group, right after the queued step of that type.
    void LocalGetRewardsAddLobbyEvent(CustomEventType type, int32_t addExp, int32_t addArenaPoint,
                                      const List<qoDB::ItemInfo>& addItems,
                                      EUtil::UIRewardStartType rewardStartType);
    void LocalGetRewardsAddLobbyEvent(CustomEventActiveSceneType customEvent, CustomEventType type,
                                      int32_t addExp, int32_t addArenaPoint,
                                      const List<qoDB::ItemInfo>& addItems,
                                      EUtil::UIRewardStartType rewardStartType);
    // In the lobby group, right before the step now playing.
    void LocalGetRewardsInsertCurrentLobbyEvent(int32_t addExp, int32_t addArenaPoint,
                                                const List<qoDB::ItemInfo>& addItems,
                                                EUtil::UIRewardStartType rewardStartType);
    // In the custom group, shown at once.
    void LocalGetRewardsDirect(int32_t addExp, int32_t addArenaPoint, const List<qoDB::ItemInfo>& addItems,
                               EUtil::UIRewardStartType rewardStartType);
    // The state changes without a presentation.
    void LocalGetRewardsNone(int32_t addExp, int32_t addArenaPoint, const List<qoDB::ItemInfo>& addItems,
                             EUtil::UIRewardStartType rewardStartType);
    // Takes spent entries away; counts stop at 0. An entry already spent is not spent again.
    void LocalRemoveRewards(const List<qoDB::ItemInfo>& removeItems);
    // Spends useCount of the stackable item (paid part after the free part); emptied entries go.
    void LocalUseItem(int32_t id, int32_t useCount);
    void LocalUseItem(EUtil::ItemType itemType, int32_t id, int32_t useCount);
    // Removes one equipment item from the inventory, else the overflow, else the worn list.
    void RemoveInventory(int64_t id, int32_t equipID);
    // Files a new equipment item: worn, inventory, or overflow when the inventory is full.
    void AddInventory(const Ptr<qoDB::EquipmentItem>& inven);
    // Overwrite the count of one thing with the server's absolute amounts.
    void LocalSetItemCount(const qoDB::ItemInfo& item);
    void LocalSetItemCount(int64_t id, int32_t itemId, EUtil::ItemType itemType, int32_t freeAmount,
                           int32_t paidAmount);
    void LocalUpdateItemCount(int64_t id, int32_t itemId, EUtil::ItemType itemType, int32_t freeAmount,
                              int32_t paidAmount);

    // ---- obtained units and skills, album and history conditions (ObtainedUnits.cpp) ----
    // Reports units and skills whose pieces arrived, 20 or more in one entry, and queues the
    // wait step; sent at once with isSend, else collected for SendCheckGetUnitsAndSkills.
    void CheckGetUnitsAndSkills(int32_t addSortValue, const List<qoDB::ItemInfo>& rewards,
                                std::shared_ptr<CheckGetUnitAndSkillEvent> ev, bool isSend, bool showEvent);
    void CheckGetUnitsAndSkillsCustom(const List<qoDB::ItemInfo>& rewards, int32_t addSortValue, bool isSend,
                                      bool showEvent, EUtil::SendGetUnitSkill_Source source);
    void CheckGetUnitsAndSkillsDirectShow(const List<qoDB::ItemInfo>& rewards, int32_t addSortValue,
                                          bool isSend);
    qoDB::SendUnitInfos GetObtainUnitInfo(int32_t addSortValue, std::shared_ptr<CheckGetUnitAndSkillEvent> ev,
                                          bool showEvent, const List<qoDB::ItemInfo>& rewards);
    qoDB::SendSkillInfos GetObtainSkillInfo(int32_t addSortValue,
                                            std::shared_ptr<CheckGetUnitAndSkillEvent> ev, bool showEvent,
                                            const List<qoDB::ItemInfo>& rewards);
    void StartAddcheckGetUnitsAndSkills();
    void SendCheckGetUnitsAndSkills();
    bool IsGetUnitsAndSkills() const;
    void ClearAlbumHistory();
    void AddAlbumHistoryData(const Ptr<qoDB::AlbumHistoryInfo>& ahInfo, bool newStoryCheck);
    void AddNewChStory(const qoDB::AlbumHistoryInfo& ahInfo, int32_t prevGrade);
    void ConditionPackageSubCheckFromHistory(const qoDB::AlbumHistoryInfo& prevHistory,
                                             const qoDB::AlbumHistoryInfo& nextInfo);
    void AddHistoryConditon(CustomEventType evType, int32_t id, int32_t value);
    // Whether an equal triple existed; it is removed.
    bool GetHistoryCondition(CustomEventType evType, int32_t id, int32_t value);
    void RemoveHistoryCondition(const HistoryCondition& removeCondition);
    bool IsAlbumHistory(EUtil::ItemType type, int32_t id) const;
    bool IsAlbumHistory_ConditionCheck(EUtil::ItemType type, int32_t id, int32_t level, int32_t grade) const;

    // The reward entries already applied (and spent) by the operations above, so that a reply
    // handled again changes nothing; expired entries are dropped as new ones arrive.
    std::vector<std::weak_ptr<qoDB::ItemInfo>> appliedRewardEntries;
    std::vector<std::weak_ptr<qoDB::ItemInfo>> spentRewardEntries;
};
