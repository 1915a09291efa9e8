// NotifyManager: the red-dot (badge) model of one login. Any subsystem raises a show condition
// or sends a delete event to it; the screens' badge visuals are drawn from it.
//
// What is here is what the player state calls: the two entry points with their repeat guards,
// and the manufacture check. The badge table (which positions a condition lights, what puts
// them out, saving the pending deletes) comes with the lobby work; until then the manager
// records the conditions raised and the delete events received, in order.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/EnumNames.h"

namespace Notify {

// What lights a badge.
enum class NotiShowCondition : int32_t {
    None = 0,
    AutoReward_Full = 10,
    GetNew_Unit = 20,
    GetNew_Spell = 30,
    GetNew_KnightsBond = 35,
    GetNew_Equip = 40,
    GuideQuest_RemainRewards = 50,
    Mission_Complete = 60,
    Mission_NewMission = 70,
    Guild_Join = 80,
    Guild_JoinApply = 90,
    Contents_Open = 100,
    DailyDungeon_Progress = 110,
    NoRewardMail = 120,
    GetNew_ItemStack = 130,
    GuildeQuest_NoGetReward = 140,
    Daily_NotClear1stage = 150,
    Daily_ProgressReward = 160,
    Daily_BoxReward = 170,
    Weekly_DayReward = 180,
    Weekly_Ticket = 190,
    ChStory_StageLeft = 200,
    ChStory_StageEnalbe = 210,
    Collection_Enable = 220,
    Profile_EnableChangeCharacter = 230,
    New_MakingItemCheck = 240,
    LobbyEvent_FirstPaymentRewardCheck = 250,
    ContainOtherReddots = 1000,
    ServerOn = 2000,
};

// What puts a badge out; a kind above NeedValue carries a value.
enum class NotiDeleteCondition : int32_t {
    None = 0,
    GetAutoRewrad = 10,
    EnterGuidbook = 20,
    GuideQuest_GetRewards = 30,
    Mission_QuestUI = 40,
    Guild_JoinConfirm = 50,
    Guild_EnterMenu = 60,
    GuildRaid_RewardGet = 61,
    GuildRaid_AllTicketUse = 62,
    GuildBattle_AllTicketUse = 63,
    GuildBattle_RewardGet = 64,
    GuildBattle_BattleReady = 65,
    GuildBattle_AutoBattleReady = 66,
    OutDoor_Open = 70,
    DailyDunegon_Open = 80,
    WeeklyDungeon_Open = 90,
    Arena_Open = 100,
    Profile_CharacterChangeClick = 110,
    Inventory_Open = 120,
    Contract_ChSelect = 130,
    Contract_Restart = 140,
    Daily_1StageClear = 150,
    Daily_GetAllDayReward = 160,
    Daily_GetAllBoxReward = 170,
    Tower_Open = 180,
    Weekly_UseAllTicket = 190,
    Collection_AllCollectionEnd = 200,
    FairArena_CoinLimit = 210,
    Summon_Open = 220,
    FriendPointChange = 300,
    FriendChange = 301,
    NeedValue = 10000,
    Mission_GetRewards = 10010,
    Manage_TouchNewUnit = 10020,
    Manage_TouchNewSkill = 10030,
    Manage_TouchNewKnightsBond = 10035,
    DailyDungeon_ProgressReward = 10040,
    NewNotice_Click = 10100,
    Notice_Reward = 10101,
    GuideQuest_RewardGet = 10110,
    Weekly_GetAllDayReward = 10200,
    ChStory_BannerAllStageClear = 10300,
    ChStory_AllStageClear = 10310,
    Summon_TicketUnder10 = 10400,
    NewMail_Click = 10500,
    GetAllMail_Reward = 10510,
    Making_Noti_Delete = 10520,
    LobbyEvent_FirstPayment_GetReward = 10530,
    OffOtherReddot = 100000,
};

}  // namespace Notify

class NotifyManager {
public:
    using NotiShowCondition = Notify::NotiShowCondition;
    using NotiDeleteCondition = Notify::NotiDeleteCondition;

    struct ShowCall {
        NotiShowCondition con = NotiShowCondition::None;
        int32_t showValue = 0;
        int32_t deleteValue = 0;
    };
    struct DeleteCall {
        NotiDeleteCondition con = NotiDeleteCondition::None;
        int32_t value = 0;
    };

    // The manager of the current login, made on first use.
    static NotifyManager& Current();
    // A fresh manager in place of the current one, as each login makes.
    static void InitailizeNotify();

    // Ignored when it repeats the previous show call; otherwise recorded (and the delete guard
    // cleared, so the same delete event counts again).
    void AddNotiShowCondition(NotiShowCondition con, int32_t showValue, int32_t deleteValue);
    // Ignored when it repeats the previous delete call; otherwise recorded (the show guard cleared).
    void OnDeleteNotiEvent(NotiDeleteCondition con, int32_t value);
    // When manufacturing is open: the recipes of the manufacture table whose materials the
    // player holds in full (equipment counted at grade 0; an event recipe also needs its own
    // entry to be makeable), less those already seen, become manufactureNotiList; any left raise
    // New_MakingItemCheck, none sends Making_Noti_Delete. A recipe no longer makeable leaves
    // the seen list. Running it twice gives the same result.
    void ManufacturePossibleCheck();

    // Whether a show call of that condition and delete value was recorded.
    bool IsRaised(NotiShowCondition con, int32_t deleteValue) const;
    int32_t RaisedCount(NotiShowCondition con) const;

    std::vector<ShowCall> shown;
    std::vector<DeleteCall> deleted;
    std::vector<int32_t> manufactureNotiList;
    std::vector<int32_t> manufactureSaveNoti;

    // Whether manufacturing is open (the content lock of the user tables); unset: open.
    static std::function<bool()>& manufactureOpen();

private:
    NotiShowCondition beforeShowCon = NotiShowCondition::None;
    int32_t beforeShowValue = 0;
    int32_t beforeShow_DeleteValue = 0;
    NotiDeleteCondition beforeDeleteCon = NotiDeleteCondition::None;
    int32_t beforeDeleteValue = 0;
};
