// NotifyManager: the red-dot (badge) model of one login. Any subsystem raises a show condition
// or sends a delete event to it; the screens' badge visuals are drawn from it.
//
// A built-in table of badge entries says which show conditions light a badge and which delete
// kinds put it out again; a lit badge is one with a delete kind pending. The pending kinds and
// their values are kept per user in the local settings store, so badges survive a restart.
// Screens hand their badge visuals over by registering a source for their show position.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "enums/EnumDecls.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace Notify {

// The screen that shows a group of badges.
enum class ShowPosition : int32_t {
    HudLobby = 0,
    UIGuideQuest = 1,
    UICollection = 2,
    UIDailyDungeon = 3,
    UIWeeklyDungeon = 4,
    UIUnitList = 5,
    UIUnitListPopup = 6,
    UIOutSide = 7,
    UISummon = 8,
    UIGuildMain = 9,
    UIRanking = 10,
    UIOutDoor_PVP = 11,
};

// The badge itself. 1020 has two names; stored keys use the first (Manage_Spell).
enum class NotiPosition : int32_t {
    None = 0,
    Lobby_AdventureStart = 1,
    Lobby_Outdoor = 10,
    Lobby_Outdoor_PVP = 15,
    Lobby_AutoReward = 20,
    Lobby_SeasonPass = 30,
    Lobby_Manage = 40,
    Lobby_Summon = 50,
    Lobby_Guide = 70,
    Lobby_Mission = 80,
    Lobby_Profile = 90,
    Lobby_CashShop = 100,
    Lobby_Event = 110,
    Lobby_Notice = 120,
    Lobby_Mail = 130,
    Lobby_Guild = 135,
    Lobby_Chat = 140,
    Lobby_GuideQuest = 145,
    Lobby_Hamburger = 150,
    Lobby_Hamburger_Making = 160,
    Lobby_Hamburger_Cafe = 170,
    Lobby_Hamburger_Attendance = 180,
    Lobby_Hamburger_Album = 190,
    Lobby_Hamburger_Inventory = 200,
    Lobby_Hamburger_Ranking = 210,
    Lobby_Hamburger_Friend = 220,
    Lobby_Hamburger_Guild = 230,
    Lobby_Hamburger_Setting = 240,
    Lobby_Contract = 250,
    Lobby_Inventory = 260,
    GuideQuest_Day = 300,
    Collection_Toggle = 400,
    DailyDungeon_ProgressItem = 500,
    DailyDungeon_BattleStart = 510,
    DailyDungeon_RewardBox = 520,
    WeeklyDungeon_ProgressItem = 600,
    WeeklyDungeon_BattleStart = 610,
    WeeklyDungeon_Day = 620,
    UIUnitList_Item = 700,
    UIManage_ChItem_SS = 800,
    UIManage_SpellItem_SS = 801,
    OutSide_Event = 810,
    OutSide_Daily = 820,
    OutSide_Weekly = 830,
    OutSide_ChStory = 840,
    OutSide_Colloseum = 850,
    OutSide_Tower = 860,
    OutSide_FairArena = 870,
    OutSide_Collection = 880,
    OutSide_HighArena = 890,
    OutSide_RelationArena = 891,
    OutSide_MayhemArena = 900,
    ChStory_Banner = 910,
    ChStory_BattleStart = 920,
    Manage_Unit = 1010,
    Manage_Spell = 1020,
    Manage_KnightsBond = 1020,
    Summon_Banner = 1110,
    Summon_TenSummonBtn = 1120,
    Guild_Raid = 1130,
    Guild_Battle = 1140,
    Ranking_Tower = 1200,
    Ranking_Stage = 1210,
};

// What must hold before a badge is drawn.
enum class NotiLockCondition : int32_t { None = 0, Level = 1, StoryPve_ID = 2, ContentOpen = 3, KnightsBond = 4 };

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

template <>
struct base::EnumTraits<Notify::NotiPosition> {
    static constexpr std::string_view typeName = "NotiPosition";
    using P = Notify::NotiPosition;
    static constexpr EnumMember<P> members[] = {
        {P::None, "None"},
        {P::Lobby_AdventureStart, "Lobby_AdventureStart"},
        {P::Lobby_Outdoor, "Lobby_Outdoor"},
        {P::Lobby_Outdoor_PVP, "Lobby_Outdoor_PVP"},
        {P::Lobby_AutoReward, "Lobby_AutoReward"},
        {P::Lobby_SeasonPass, "Lobby_SeasonPass"},
        {P::Lobby_Manage, "Lobby_Manage"},
        {P::Lobby_Summon, "Lobby_Summon"},
        {P::Lobby_Guide, "Lobby_Guide"},
        {P::Lobby_Mission, "Lobby_Mission"},
        {P::Lobby_Profile, "Lobby_Profile"},
        {P::Lobby_CashShop, "Lobby_CashShop"},
        {P::Lobby_Event, "Lobby_Event"},
        {P::Lobby_Notice, "Lobby_Notice"},
        {P::Lobby_Mail, "Lobby_Mail"},
        {P::Lobby_Guild, "Lobby_Guild"},
        {P::Lobby_Chat, "Lobby_Chat"},
        {P::Lobby_GuideQuest, "Lobby_GuideQuest"},
        {P::Lobby_Hamburger, "Lobby_Hamburger"},
        {P::Lobby_Hamburger_Making, "Lobby_Hamburger_Making"},
        {P::Lobby_Hamburger_Cafe, "Lobby_Hamburger_Cafe"},
        {P::Lobby_Hamburger_Attendance, "Lobby_Hamburger_Attendance"},
        {P::Lobby_Hamburger_Album, "Lobby_Hamburger_Album"},
        {P::Lobby_Hamburger_Inventory, "Lobby_Hamburger_Inventory"},
        {P::Lobby_Hamburger_Ranking, "Lobby_Hamburger_Ranking"},
        {P::Lobby_Hamburger_Friend, "Lobby_Hamburger_Friend"},
        {P::Lobby_Hamburger_Guild, "Lobby_Hamburger_Guild"},
        {P::Lobby_Hamburger_Setting, "Lobby_Hamburger_Setting"},
        {P::Lobby_Contract, "Lobby_Contract"},
        {P::Lobby_Inventory, "Lobby_Inventory"},
        {P::GuideQuest_Day, "GuideQuest_Day"},
        {P::Collection_Toggle, "Collection_Toggle"},
        {P::DailyDungeon_ProgressItem, "DailyDungeon_ProgressItem"},
        {P::DailyDungeon_BattleStart, "DailyDungeon_BattleStart"},
        {P::DailyDungeon_RewardBox, "DailyDungeon_RewardBox"},
        {P::WeeklyDungeon_ProgressItem, "WeeklyDungeon_ProgressItem"},
        {P::WeeklyDungeon_BattleStart, "WeeklyDungeon_BattleStart"},
        {P::WeeklyDungeon_Day, "WeeklyDungeon_Day"},
        {P::UIUnitList_Item, "UIUnitList_Item"},
        {P::UIManage_ChItem_SS, "UIManage_ChItem_SS"},
        {P::UIManage_SpellItem_SS, "UIManage_SpellItem_SS"},
        {P::OutSide_Event, "OutSide_Event"},
        {P::OutSide_Daily, "OutSide_Daily"},
        {P::OutSide_Weekly, "OutSide_Weekly"},
        {P::OutSide_ChStory, "OutSide_ChStory"},
        {P::OutSide_Colloseum, "OutSide_Colloseum"},
        {P::OutSide_Tower, "OutSide_Tower"},
        {P::OutSide_FairArena, "OutSide_FairArena"},
        {P::OutSide_Collection, "OutSide_Collection"},
        {P::OutSide_HighArena, "OutSide_HighArena"},
        {P::OutSide_RelationArena, "OutSide_RelationArena"},
        {P::OutSide_MayhemArena, "OutSide_MayhemArena"},
        {P::ChStory_Banner, "ChStory_Banner"},
        {P::ChStory_BattleStart, "ChStory_BattleStart"},
        {P::Manage_Unit, "Manage_Unit"},
        {P::Manage_Spell, "Manage_Spell"},
        {P::Manage_KnightsBond, "Manage_KnightsBond"},
        {P::Summon_Banner, "Summon_Banner"},
        {P::Summon_TenSummonBtn, "Summon_TenSummonBtn"},
        {P::Guild_Raid, "Guild_Raid"},
        {P::Guild_Battle, "Guild_Battle"},
        {P::Ranking_Tower, "Ranking_Tower"},
        {P::Ranking_Stage, "Ranking_Stage"},
    };
};

template <>
struct base::EnumTraits<Notify::NotiDeleteCondition> {
    static constexpr std::string_view typeName = "NotiDeleteCondition";
    using D = Notify::NotiDeleteCondition;
    static constexpr EnumMember<D> members[] = {
        {D::None, "None"},
        {D::GetAutoRewrad, "GetAutoRewrad"},
        {D::EnterGuidbook, "EnterGuidbook"},
        {D::GuideQuest_GetRewards, "GuideQuest_GetRewards"},
        {D::Mission_QuestUI, "Mission_QuestUI"},
        {D::Guild_JoinConfirm, "Guild_JoinConfirm"},
        {D::Guild_EnterMenu, "Guild_EnterMenu"},
        {D::GuildRaid_RewardGet, "GuildRaid_RewardGet"},
        {D::GuildRaid_AllTicketUse, "GuildRaid_AllTicketUse"},
        {D::GuildBattle_AllTicketUse, "GuildBattle_AllTicketUse"},
        {D::GuildBattle_RewardGet, "GuildBattle_RewardGet"},
        {D::GuildBattle_BattleReady, "GuildBattle_BattleReady"},
        {D::GuildBattle_AutoBattleReady, "GuildBattle_AutoBattleReady"},
        {D::OutDoor_Open, "OutDoor_Open"},
        {D::DailyDunegon_Open, "DailyDunegon_Open"},
        {D::WeeklyDungeon_Open, "WeeklyDungeon_Open"},
        {D::Arena_Open, "Arena_Open"},
        {D::Profile_CharacterChangeClick, "Profile_CharacterChangeClick"},
        {D::Inventory_Open, "Inventory_Open"},
        {D::Contract_ChSelect, "Contract_ChSelect"},
        {D::Contract_Restart, "Contract_Restart"},
        {D::Daily_1StageClear, "Daily_1StageClear"},
        {D::Daily_GetAllDayReward, "Daily_GetAllDayReward"},
        {D::Daily_GetAllBoxReward, "Daily_GetAllBoxReward"},
        {D::Tower_Open, "Tower_Open"},
        {D::Weekly_UseAllTicket, "Weekly_UseAllTicket"},
        {D::Collection_AllCollectionEnd, "Collection_AllCollectionEnd"},
        {D::FairArena_CoinLimit, "FairArena_CoinLimit"},
        {D::Summon_Open, "Summon_Open"},
        {D::FriendPointChange, "FriendPointChange"},
        {D::FriendChange, "FriendChange"},
        {D::NeedValue, "NeedValue"},
        {D::Mission_GetRewards, "Mission_GetRewards"},
        {D::Manage_TouchNewUnit, "Manage_TouchNewUnit"},
        {D::Manage_TouchNewSkill, "Manage_TouchNewSkill"},
        {D::Manage_TouchNewKnightsBond, "Manage_TouchNewKnightsBond"},
        {D::DailyDungeon_ProgressReward, "DailyDungeon_ProgressReward"},
        {D::NewNotice_Click, "NewNotice_Click"},
        {D::Notice_Reward, "Notice_Reward"},
        {D::GuideQuest_RewardGet, "GuideQuest_RewardGet"},
        {D::Weekly_GetAllDayReward, "Weekly_GetAllDayReward"},
        {D::ChStory_BannerAllStageClear, "ChStory_BannerAllStageClear"},
        {D::ChStory_AllStageClear, "ChStory_AllStageClear"},
        {D::Summon_TicketUnder10, "Summon_TicketUnder10"},
        {D::NewMail_Click, "NewMail_Click"},
        {D::GetAllMail_Reward, "GetAllMail_Reward"},
        {D::Making_Noti_Delete, "Making_Noti_Delete"},
        {D::LobbyEvent_FirstPayment_GetReward, "LobbyEvent_FirstPayment_GetReward"},
        {D::OffOtherReddot, "OffOtherReddot"},
    };
};

// A badge visual authored on a screen: the position and value it stands for, and the dot.
struct NotifyObject {
    Notify::NotiPosition NotiPosition = Notify::NotiPosition::None;
    int32_t NotiValue = 0;
    engine::Ref<engine::GameObject> Reddot;
};

// The badge visuals of one screen.
struct NotifyObjects {
    Notify::ShowPosition ShowPosition = Notify::ShowPosition::HudLobby;
    std::vector<NotifyObject*> Reddots;
};

struct NotiLockConditionInfo {
    Notify::NotiLockCondition Con = Notify::NotiLockCondition::None;
    int32_t Val = 0;  // a level, a stage id or a user content (as its number)
};

// One show condition of a table entry.
struct NotifyConditionData {
    Notify::NotiShowCondition ShowCondition = Notify::NotiShowCondition::None;
    std::vector<Notify::NotiDeleteCondition> DeleteConditions;
    bool IsHardwareSave = false;
    int32_t ShowConditionValue = 0;
    std::vector<Notify::NotiPosition> ContainPositions;  // ContainOtherReddots only
};

// One table entry.
struct NotifyData {
    Notify::ShowPosition ShowPosition = Notify::ShowPosition::HudLobby;
    Notify::NotiPosition Position = Notify::NotiPosition::None;
    bool NeedValue = false;
    int32_t PositionValue = 0;
    std::vector<NotifyConditionData> Conditions;
    std::optional<NotiLockConditionInfo> LockCondition;
    // Level and StoryPve_ID keep the value as a number, ContentOpen and KnightsBond as a
    // content; any other kind leaves the entry without a lock.
    NotifyData& SetLockCondition(Notify::NotiLockCondition con, int32_t value);
};

// One pending delete kind of an entry and its values.
struct NotifyDeleteCondition {
    Notify::NotiDeleteCondition DeleteConditions = Notify::NotiDeleteCondition::None;
    std::vector<int32_t> Values;
    bool IsHardewareSave = false;
};

// The runtime state of one table entry: lit while a delete kind is pending.
class NotifyInfo {
public:
    static constexpr std::string_view KeyFormat_NotiPosDeletes = "{0}.{1}.{2}";
    static constexpr std::string_view KeyFormat_NotiPosDeleteValues = "{0}.{1}.{2}.{3}";
    // A kind above NeedValue carries a value; the others always carry 0.
    static bool IsNeedValueNotiDeleteCondition(Notify::NotiDeleteCondition kind) {
        return static_cast<int32_t>(kind) > static_cast<int32_t>(Notify::NotiDeleteCondition::NeedValue);
    }

    // storageIndex: the entry's own index, for entries that share another's position and value
    // (their keys carry it, so the two never overwrite each other); -1 for the plain key.
    NotifyInfo(const NotifyData& data, int32_t positionValue, int32_t storageIndex = -1);

    Notify::ShowPosition ShowPosition() const { return data.ShowPosition; }
    Notify::NotiPosition Position() const { return data.Position; }
    const std::optional<NotiLockConditionInfo>& LockCondition() const { return data.LockCondition; }
    int32_t PositionValue() const { return positionValue; }
    bool IsShow() const { return !checkNotiDelete.empty(); }

    void AddNotiShowCondition(Notify::NotiShowCondition con, int32_t showValue, int32_t deleteValue);
    void AddNotiDeleteCondition(Notify::NotiDeleteCondition kind, int32_t value);
    void AddDirectDeleteNotiCondition(Notify::NotiDeleteCondition kind, int32_t value) {
        AddNotiDeleteCondition(kind, value);
    }
    void DeleteNotiCondition(Notify::NotiDeleteCondition kind, int32_t value);
    void CheckNotiOn(NotifyObject* obj);
    const NotifyConditionData* GetNotifyCondition(Notify::NotiShowCondition con, int32_t value) const;
    NotifyDeleteCondition* GetNotifyDeleteCondition(Notify::NotiDeleteCondition kind);
    const NotifyConditionData* GetContainShowCondition(Notify::NotiShowCondition con) const;
    void CheckOnContainReddotOption(const std::vector<std::unique_ptr<NotifyInfo>>& infos);
    void CheckOffContainReddotOption(const std::vector<std::unique_ptr<NotifyInfo>>& infos);
    bool DeleteNotiCheck(Notify::NotiDeleteCondition kind, int32_t value) const;
    bool DeleteNotiCheckFromValue(int32_t value) const;
    void LoadCheckDelete();
    void SaveCheckDelete() const;
    std::string Key_NotiPosDeletes() const;
    std::string GetKey_NotiPosDeletes(Notify::NotiDeleteCondition kind) const;

    NotifyData data;
    int32_t positionValue = 0;
    std::vector<NotifyDeleteCondition> checkNotiDelete;
    NotifyObject* notiObj = nullptr;

private:
    // The keys before entries that share a position and value were told apart: read once.
    std::string LegacyKey() const;
    std::string LegacyKey(Notify::NotiDeleteCondition kind) const;
    std::string ValueText() const;
    int32_t storageIndex_ = -1;
};

// A stored key made of pieces: the pieces joined by ParseSelect ("1.2").
class ParseData {
public:
    std::string ParseFormat;  // not read by the badges
    std::string ParseSelect = ".";
    std::vector<std::string> ParseContents;

    std::string GetParseKey() const;
};

// The value a position's badge waits for, stored as "position.value".
class NotifyValuePositionParseData : public ParseData {
public:
    NotifyValuePositionParseData(Notify::NotiPosition position, int32_t key);

    Notify::NotiPosition NotiPosition;
    int32_t NeedKey = 0;
};

class NotifyManager {
public:
    using NotiShowCondition = Notify::NotiShowCondition;
    using NotiDeleteCondition = Notify::NotiDeleteCondition;
    using NotiPosition = Notify::NotiPosition;
    using ShowPosition = Notify::ShowPosition;

    static constexpr std::string_view KeyFormat_GetNotiValue = "NotiValue.{0}";

    struct ShowCall {
        NotiShowCondition con = NotiShowCondition::None;
        int32_t showValue = 0;
        int32_t deleteValue = 0;
    };
    struct DeleteCall {
        NotiDeleteCondition con = NotiDeleteCondition::None;
        int32_t value = 0;
    };

    // The manager of the current login, made (and initialised) on first use.
    static NotifyManager& Current();
    // The current manager if one was made (never makes one).
    static NotifyManager* Existing();
    // A fresh, initialised manager in place of the current one, as each login makes.
    static void InitailizeNotify();
    // The login reply's renewal: InitailizeNotify while the app root runs (it turns this on);
    // without the app root a login keeps the current manager.
    static void RenewAtLogin();
    static void SetRenewAtLogin(bool renew);

    // The table, one entry state per row (each loading its saved state), then the extra entries.
    void Initialize();
    void Clear();
    // An extra entry for a position and value (from the position's first row); below 1 or
    // already present: nothing.
    void AddNotify(NotiPosition position, int32_t value, bool save);
    void SaveNotifyValuePositionParseData() const;
    const NotifyData* GetNotifyData(NotiPosition position) const;
    NotifyInfo* GetInfo(NotiPosition position, int32_t value) const;

    // Ignored when it repeats the previous show call; otherwise every entry whose condition
    // matches makes its delete kinds pending with deleteValue, then the gathering badges
    // gather the lit badges they list (the delete guard is cleared).
    void AddNotiShowCondition(NotiShowCondition con, int32_t showValue, int32_t deleteValue);
    // Ignored when it repeats the previous delete call; otherwise every entry drops the value
    // (-1: all values) of that kind (the show guard is cleared).
    void OnDeleteNotiEvent(NotiDeleteCondition con, int32_t value);
    // The kind made pending on every entry, whatever its table says; both guards cleared.
    void AddDeleteNotiEvent(NotiDeleteCondition con, int32_t value);
    void ResetBeforeShowCondition();
    void ResetBeforeDeleteCondition();

    // Refreshes the badges of the screen registered for the position (none: nothing).
    void Show(ShowPosition position);
    void Show(NotifyObjects& objects);
    void Show(NotifyObject& object);
    void ListItemShow(NotifyObject& object);
    // A screen's visuals going away: no entry refreshes them any more.
    void Forget(const NotifyObjects& objects);
    static bool LockConditionCheck(const std::optional<NotiLockConditionInfo>& lock);
    bool IsDeleteConditionNoti(NotiDeleteCondition kind, int32_t value) const;
    NotifyInfo* GetDeleteNotiCheckInfo(NotiPosition position, int32_t value) const;

    // When manufacturing is open: the recipes of the manufacture table whose materials the
    // player holds in full (equipment counted at grade 0; an event recipe also needs its own
    // entry to be makeable), less those already seen, become manufactureNotiList; any left raise
    // New_MakingItemCheck, none sends Making_Noti_Delete. A recipe no longer makeable leaves
    // the seen list. Running it twice gives the same result.
    void ManufacturePossibleCheck();
    bool GetManufactureNoti(int32_t id) const;
    // Whether some recipe of the category carries a new mark.
    bool GetManufactureTypeNoti(EUtil::ManufactureCategory category) const;
    void SetManufactureNotiSaveLocal(int32_t id);
    void DeletemanufactureNotiSaveLocal(int32_t id);

    // The badge visuals of a screen while it is open (none when closed). Each screen registers
    // its own position; the source it replaces is handed back.
    using ScreenBadges = std::function<NotifyObjects*()>;
    static ScreenBadges RegisterScreen(ShowPosition position, ScreenBadges source);

    // The journal of the calls that passed the repeat guards, in order.
    bool IsRaised(NotiShowCondition con, int32_t deleteValue) const;
    int32_t RaisedCount(NotiShowCondition con) const;
    std::vector<ShowCall> shown;
    std::vector<DeleteCall> deleted;

    std::vector<std::unique_ptr<NotifyInfo>> infos;
    std::vector<NotifyData> defaultInfos;
    std::vector<NotifyValuePositionParseData> valuePositionParseData;
    std::vector<int32_t> manufactureNotiList;
    std::vector<int32_t> manufactureSaveNoti;

    // The user id that the stored keys carry (the player's object id).
    static std::string UserKey();

private:
    void InitDB();
    void ContainPass(bool on);
    static std::map<ShowPosition, ScreenBadges>& Screens();

    NotiShowCondition beforeShowCon = NotiShowCondition::None;
    int32_t beforeShowValue = 0;
    int32_t beforeShow_DeleteValue = 0;
    NotiDeleteCondition beforeDeleteCon = NotiDeleteCondition::None;
    int32_t beforeDeleteValue = 0;
};
