// Shared enumerations of popups, alerts, tutorials and screen navigation.
// Each sits beside its name table; member names are the game's own, all int32_t-based.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/EnumNames.h"

// Name tables one member a line.
// clang-format off

namespace EUtil {
// The explicit values fix the numeric contract: reordering the lines changes nothing, but
// renumbering changes what an integer converted to this type means. With None at 0, a
// value-initialised AlbumTabType{} is None rather than a real tab.
enum class AlbumTabType : int32_t {
    None = 0,
    Ch = 1,
    Skill = 2,
    Item = 3,
    Emblem = 4,
    Etc = 5,
};
}  // namespace EUtil

// An explicit specialisation has to be declared in a namespace that encloses the primary template,
// which is why EUtil is closed above and reopened for the next enum. It must also be visible
// before anything would instantiate base::EnumTraits for this type, so keep it in the same header
// as the enum.
template <>
struct base::EnumTraits<EUtil::AlbumTabType> {
    using E = EUtil::AlbumTabType;
    // The bare type name, without the EUtil:: qualifier. The view points at a string literal,
    // which has static storage, so it can be kept for the life of the program.
    static constexpr std::string_view typeName = "AlbumTabType";
    // The array length is deduced from the rows, so adding one needs no count to be updated.
    // Nothing here ties rows to enumerators, however: a member added to the enum alone still
    // compiles and simply has no name in this table. Static constexpr data members are implicitly
    // inline in C++17, so including the header in many source files creates no duplicate
    // definitions.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Ch, "Ch"},
        {E::Skill, "Skill"},
        {E::Item, "Item"},
        {E::Emblem, "Emblem"},
        {E::Etc, "Etc"},
    };
};

namespace EUtil {
// Sparse ids rather than a 0-based sequence. No member is 0, so ALERT_TYPE{} equals none of them
// and code that needs a "no alert" state has to carry it separately. Since the underlying type is
// fixed, a cast from any int32_t is well defined, but the result may match no enumerator.
enum class ALERT_TYPE : int32_t {
    PROFILE = 10001,
    NOTICE = 10101,
    MAIL = 10201,
    EQUIPMENT = 10311,
    ALBUM = 10321,
    MANUFACTURE = 10331,
    FRIEND_REQUEST_HOPE = 10341,
    FRIEND_TAKE_POINT = 10342,
    RANKING_TOWER_REWARD = 10351,
    RANKING_NORMAL_REWARD = 10352,
    RANKING_COLOSSEUM_REWARD = 10353,
    RANKING_FAIR_ARENA_REWARD = 10354,
    RANKING_PREMIUM_ARENA_REWARD = 10355,
    RANKING_MAYHEM_ARENA_REWARD = 10356,
    RANKING_WORLD_RAID_1 = 10357,
    RANKING_WORLD_RAID_2 = 10358,
    RANKING_SYMBOL_DUNGEON_REWARD = 10359,
    RANKING_GUILDWAR_REWARD = 10360,
    // Follows RANKING_GUILDWAR_REWARD = 10360 with no gap, so the groups cannot be told apart by
    // dropping the last digit: 10360 / 10 and 10361 / 10 both give 1036, while
    // RANKING_TOWER_REWARD = 10351 gives 1035.
    GUILD_REQUEST_HOPE = 10361,
    GUILD_ATTENDANCE = 10362,
    GUILD_RAID_TICKET = 10363,
    GUILD_RAID_REWARD = 10364,
    GUILD_BATTLE_TICKET = 10365,
    GUILD_BATTLE_REWARD = 10366,
    GUILD_BATTLE_HOPE = 1367,
    MISSION_GUIDE = 10401,
    MISSION_ACHIEVE = 10501,
    MISSION_DAILY = 10502,
    MISSION_WEEKLY = 10503,
    ATTENDANCE_CONTRACT = 10601,
    AUTO_REWARD = 10701,
    SEASON_PASS = 10801,
    STORE = 10901,
    STORE_CASH = 11001,
    // Numbering jumps from 11001 to 20101 here. An array indexed by the raw value would be almost
    // entirely empty, so per-alert data suits a map or a search better.
    DUNGEON_STORY_STAGE = 20101,
    DUNGEON_DAILY_STAGE_COUNT = 20201,
    DUNGEON_DAILY_ADDITIONAL_REWARD = 20202,
    DUNGEON_DAILY_PROGRESS_REWARD = 20203,
    DUNGEON_WEEKLY_TICKET = 20301,
    DUNGEON_WEEKLY_REWARD = 20302,
    DUNGEON_TOWER_OPEN = 20401,
    ARENA_COLOSSEUM_TICKET = 20501,
    ARENA_FAIR_DAILY_COIN = 20601,
    ARENA_PREMIUM_DAILY_REWARD = 20701,
    ARENA_PREMIUM_SEASON_REWARD = 20702,
    // This pair starts at 20800 and not at 20801, so the remainder modulo 100 is 0 here. Code that
    // splits an id into group and item must accept item 0.
    SUMMON_TICKET = 20800,
    SUMMON_NEW_ITEM = 20801,
    ARENA_NOSPELL_SEASON_NEW = 20901,
    ARENA_NOSPELL_SEASON_REWARD = 20902,
    ARENA_FAIREVENT_SEASON_NEW = 21001,
    ARENA_FAIREVENT_SEASON_REWARD = 21002,
    // Numerically far from MAIL = 10201, so a range test around MAIL does not include it. Code
    // that handles both has to name both.
    MAIL_AD = 21101,
};
}  // namespace EUtil

// This specialisation covers ALERT_TYPE only; the other enums need their own, since template
// specialisations are not shared between types even when the underlying integers match.
template <>
struct base::EnumTraits<EUtil::ALERT_TYPE> {
    using E = EUtil::ALERT_TYPE;
    static constexpr std::string_view typeName = "ALERT_TYPE";
    // A row's position is not the enum value: PROFILE is row 0 but has the value 10001. Find a row
    // by comparing its stored enumerator, never by indexing with the cast value.
    static constexpr EnumMember<E> members[] = {
        {E::PROFILE, "PROFILE"},
        {E::NOTICE, "NOTICE"},
        {E::MAIL, "MAIL"},
        {E::EQUIPMENT, "EQUIPMENT"},
        {E::ALBUM, "ALBUM"},
        {E::MANUFACTURE, "MANUFACTURE"},
        {E::FRIEND_REQUEST_HOPE, "FRIEND_REQUEST_HOPE"},
        {E::FRIEND_TAKE_POINT, "FRIEND_TAKE_POINT"},
        {E::RANKING_TOWER_REWARD, "RANKING_TOWER_REWARD"},
        {E::RANKING_NORMAL_REWARD, "RANKING_NORMAL_REWARD"},
        {E::RANKING_COLOSSEUM_REWARD, "RANKING_COLOSSEUM_REWARD"},
        {E::RANKING_FAIR_ARENA_REWARD, "RANKING_FAIR_ARENA_REWARD"},
        {E::RANKING_PREMIUM_ARENA_REWARD, "RANKING_PREMIUM_ARENA_REWARD"},
        {E::RANKING_MAYHEM_ARENA_REWARD, "RANKING_MAYHEM_ARENA_REWARD"},
        {E::RANKING_WORLD_RAID_1, "RANKING_WORLD_RAID_1"},
        {E::RANKING_WORLD_RAID_2, "RANKING_WORLD_RAID_2"},
        {E::RANKING_SYMBOL_DUNGEON_REWARD, "RANKING_SYMBOL_DUNGEON_REWARD"},
        {E::RANKING_GUILDWAR_REWARD, "RANKING_GUILDWAR_REWARD"},
        {E::GUILD_REQUEST_HOPE, "GUILD_REQUEST_HOPE"},
        {E::GUILD_ATTENDANCE, "GUILD_ATTENDANCE"},
        {E::GUILD_RAID_TICKET, "GUILD_RAID_TICKET"},
        {E::GUILD_RAID_REWARD, "GUILD_RAID_REWARD"},
        {E::GUILD_BATTLE_TICKET, "GUILD_BATTLE_TICKET"},
        {E::GUILD_BATTLE_REWARD, "GUILD_BATTLE_REWARD"},
        {E::GUILD_BATTLE_HOPE, "GUILD_BATTLE_HOPE"},
        {E::MISSION_GUIDE, "MISSION_GUIDE"},
        {E::MISSION_ACHIEVE, "MISSION_ACHIEVE"},
        {E::MISSION_DAILY, "MISSION_DAILY"},
        {E::MISSION_WEEKLY, "MISSION_WEEKLY"},
        {E::ATTENDANCE_CONTRACT, "ATTENDANCE_CONTRACT"},
        {E::AUTO_REWARD, "AUTO_REWARD"},
        {E::SEASON_PASS, "SEASON_PASS"},
        {E::STORE, "STORE"},
        {E::STORE_CASH, "STORE_CASH"},
        {E::DUNGEON_STORY_STAGE, "DUNGEON_STORY_STAGE"},
        {E::DUNGEON_DAILY_STAGE_COUNT, "DUNGEON_DAILY_STAGE_COUNT"},
        {E::DUNGEON_DAILY_ADDITIONAL_REWARD, "DUNGEON_DAILY_ADDITIONAL_REWARD"},
        {E::DUNGEON_DAILY_PROGRESS_REWARD, "DUNGEON_DAILY_PROGRESS_REWARD"},
        {E::DUNGEON_WEEKLY_TICKET, "DUNGEON_WEEKLY_TICKET"},
        {E::DUNGEON_WEEKLY_REWARD, "DUNGEON_WEEKLY_REWARD"},
        {E::DUNGEON_TOWER_OPEN, "DUNGEON_TOWER_OPEN"},
        {E::ARENA_COLOSSEUM_TICKET, "ARENA_COLOSSEUM_TICKET"},
        {E::ARENA_FAIR_DAILY_COIN, "ARENA_FAIR_DAILY_COIN"},
        {E::ARENA_PREMIUM_DAILY_REWARD, "ARENA_PREMIUM_DAILY_REWARD"},
        {E::ARENA_PREMIUM_SEASON_REWARD, "ARENA_PREMIUM_SEASON_REWARD"},
        {E::SUMMON_TICKET, "SUMMON_TICKET"},
        {E::SUMMON_NEW_ITEM, "SUMMON_NEW_ITEM"},
        {E::ARENA_NOSPELL_SEASON_NEW, "ARENA_NOSPELL_SEASON_NEW"},
        {E::ARENA_NOSPELL_SEASON_REWARD, "ARENA_NOSPELL_SEASON_REWARD"},
        {E::ARENA_FAIREVENT_SEASON_NEW, "ARENA_FAIREVENT_SEASON_NEW"},
        {E::ARENA_FAIREVENT_SEASON_REWARD, "ARENA_FAIREVENT_SEASON_REWARD"},
        {E::MAIL_AD, "MAIL_AD"},
    };
};

namespace EUtil {
// A separate type from COMMONPOPUP_TYPE below, although the numbers overlap: RECONNECT_PVP and
// COMMONPOPUP_TYPE::NOTI are both 5. Being scoped enums they do not convert to each other
// implicitly, but raw integers lose that protection, so keep track of which enum a stored number
// belongs to.
enum class COMMONPOPUP_NOTI_TYPE : int32_t {
    NONE = 0,
    NICKNAME_FALSE = 1,
    CUTSCENE_SKIP = 2,
    ABORT = 3,
    EMBLEM_CHANGE = 4,
    RECONNECT_PVP = 5,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::COMMONPOPUP_NOTI_TYPE> {
    using E = EUtil::COMMONPOPUP_NOTI_TYPE;
    static constexpr std::string_view typeName = "COMMONPOPUP_NOTI_TYPE";
    // Values run from 0 to 5 in row order, so row and value coincide here. That is a property of
    // this table and not of the pattern, as the sparse enums in this header show.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::NICKNAME_FALSE, "NICKNAME_FALSE"},
        {E::CUTSCENE_SKIP, "CUTSCENE_SKIP"},
        {E::ABORT, "ABORT"},
        {E::EMBLEM_CHANGE, "EMBLEM_CHANGE"},
        {E::RECONNECT_PVP, "RECONNECT_PVP"},
    };
};

namespace EUtil {
// NONE is 0, so a value-initialised variable names no popup kind. The numbers are plain
// alternatives and not flags: YES | YESNO would be 3 after casting, which is NOTICE.
enum class COMMONPOPUP_TYPE : int32_t {
    NONE = 0,
    YES = 1,
    YESNO = 2,
    NOTICE = 3,
    QUIT = 4,
    NOTI = 5,
    // Not adjacent to NOTICE = 3, because QUIT and NOTI lie between them. A condition meant to
    // cover both notice kinds has to test the two values explicitly.
    NOTICE_NOBACK = 6,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::COMMONPOPUP_TYPE> {
    using E = EUtil::COMMONPOPUP_TYPE;
    static constexpr std::string_view typeName = "COMMONPOPUP_TYPE";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::YES, "YES"},
        {E::YESNO, "YESNO"},
        {E::NOTICE, "NOTICE"},
        {E::QUIT, "QUIT"},
        {E::NOTI, "NOTI"},
        {E::NOTICE_NOBACK, "NOTICE_NOBACK"},
    };
};

namespace EUtil {
// Counts from 1 and has no None. A zero from an unset field therefore matches no member and should
// not be treated as Adventure.
enum class ConditionPopupCondition : int32_t {
    Adventure = 1,
    InfinityTower = 2,
    DailyDungeon = 3,
    WeeklyDungeon = 4,
    ChStory = 5,
    Currency = 6,
    Item = 7,
    PurchaseHistory = 8,
    AccountLevel = 9,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ConditionPopupCondition> {
    using E = EUtil::ConditionPopupCondition;
    static constexpr std::string_view typeName = "ConditionPopupCondition";
    // Since values start at 1, the row index is the value minus one: Currency = 6 is in row 5.
    static constexpr EnumMember<E> members[] = {
        {E::Adventure, "Adventure"},
        {E::InfinityTower, "InfinityTower"},
        {E::DailyDungeon, "DailyDungeon"},
        {E::WeeklyDungeon, "WeeklyDungeon"},
        {E::ChStory, "ChStory"},
        {E::Currency, "Currency"},
        {E::Item, "Item"},
        {E::PurchaseHistory, "PurchaseHistory"},
        {E::AccountLevel, "AccountLevel"},
    };
};

namespace EUtil {
// Shares the member name Currency with ConditionPopupCondition, but with another number. There
// Currency is 6, and 6 here is Equip, so casting an integer to the wrong one of the two enums
// gives a valid but different member instead of an obvious error.
enum class ConditionPopupSubValue : int32_t {
    Currency = 1,
    Unit = 2,
    Skill = 3,
    // Values 4 and 5 are not named, so numbering resumes at 6 after Skill = 3. A loop from
    // Currency to Ticket by integer passes through two values that have no enumerator and no name.
    Equip = 6,
    Costume = 7,
    Ticket = 8,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ConditionPopupSubValue> {
    using E = EUtil::ConditionPopupSubValue;
    static constexpr std::string_view typeName = "ConditionPopupSubValue";
    // Six rows cover values up to 8. Because of the gap, Equip = 6 is row 3 and Ticket = 8 is row
    // 5, so no single offset converts value to row: Currency = 1 is one ahead of its row, Equip is
    // three ahead.
    static constexpr EnumMember<E> members[] = {
        {E::Currency, "Currency"},
        {E::Unit, "Unit"},
        {E::Skill, "Skill"},
        {E::Equip, "Equip"},
        {E::Costume, "Costume"},
        {E::Ticket, "Ticket"},
    };
};

namespace EUtil {
// Starts at 1, which leaves 0 distinguishable from both members. A switch over this type still
// needs to cope with 0 if the value came from an integer or from value initialisation.
enum class ConditionPopupType : int32_t {
    Buy = 1,
    Introduce = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ConditionPopupType> {
    using E = EUtil::ConditionPopupType;
    static constexpr std::string_view typeName = "ConditionPopupType";
    static constexpr EnumMember<E> members[] = {
        {E::Buy, "Buy"},
        {E::Introduce, "Introduce"},
    };
};

namespace EUtil {
// Also starts at 1. The number alone does not say which ConditionPopup enum it belongs to: 5 is
// Level here, ChStory in ConditionPopupCondition, and nothing in ConditionPopupSubValue.
enum class ConditionPopupValue : int32_t {
    Victory = 1,
    Lose = 2,
    Lack = 3,
    Get = 4,
    Level = 5,
    Upgrade = 6,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ConditionPopupValue> {
    using E = EUtil::ConditionPopupValue;
    static constexpr std::string_view typeName = "ConditionPopupValue";
    // The strings are bare member names, and some recur in other tables, such as "Lose" in
    // PopupType. A name identifies a member only together with its enum type.
    static constexpr EnumMember<E> members[] = {
        {E::Victory, "Victory"},
        {E::Lose, "Lose"},
        {E::Lack, "Lack"},
        {E::Get, "Get"},
        {E::Level, "Level"},
        {E::Upgrade, "Upgrade"},
    };
};

namespace EUtil {
// Ten consecutive values from 0 to 9, with None as the zero value. A new member appended after
// Title keeps the existing numbers; one inserted in the middle would shift the meaning of any
// saved or transmitted integer.
enum class DialogueType : int32_t {
    None = 0,
    Wait = 1,
    Die = 2,
    Upgrade = 3,
    Skill_01 = 4,
    Attack = 5,
    Damage = 6,
    GetUnit = 7,
    Dispatch = 8,
    Title = 9,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::DialogueType> {
    using E = EUtil::DialogueType;
    static constexpr std::string_view typeName = "DialogueType";
    // The string for Skill_01 keeps the underscore and digits, because the names repeat the C++
    // identifiers. An exact lookup for "Skill" finds nothing in this table.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Wait, "Wait"},
        {E::Die, "Die"},
        {E::Upgrade, "Upgrade"},
        {E::Skill_01, "Skill_01"},
        {E::Attack, "Attack"},
        {E::Damage, "Damage"},
        {E::GetUnit, "GetUnit"},
        {E::Dispatch, "Dispatch"},
        {E::Title, "Title"},
    };
};

namespace EUtil {
// There is no None: 0 is Box. A value-initialised GetUIType{} therefore looks like a genuine Box,
// so "nothing chosen" has to be represented outside this enum, for example with std::optional.
enum class GetUIType : int32_t {
    Box = 0,
    Coin = 1,
    Exp = 2,
    Gem = 3,
    Medal = 4,
    Money = 5,
    Trophy = 6,
    Emblem = 7,
    UpgradeItem = 8,
    MyStar = 9,
    EnemyStar = 10,
    GuildDonation = 11,
    Comfort = 12,
    UnitSkill = 13,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GetUIType> {
    using E = EUtil::GetUIType;
    static constexpr std::string_view typeName = "GetUIType";
    // Exp is 2 here but 1 in RollingSliderType, and Emblem is 7 here but 3 there. Convert between
    // such enums by name or by an explicit switch, not by casting the number.
    static constexpr EnumMember<E> members[] = {
        {E::Box, "Box"},
        {E::Coin, "Coin"},
        {E::Exp, "Exp"},
        {E::Gem, "Gem"},
        {E::Medal, "Medal"},
        {E::Money, "Money"},
        {E::Trophy, "Trophy"},
        {E::Emblem, "Emblem"},
        {E::UpgradeItem, "UpgradeItem"},
        {E::MyStar, "MyStar"},
        {E::EnemyStar, "EnemyStar"},
        {E::GuildDonation, "GuildDonation"},
        {E::Comfort, "Comfort"},
        {E::UnitSkill, "UnitSkill"},
    };
};

namespace EUtil {
// Zero is a real member, HelpEquip, so an unset value cannot be told from a request for that
// entry.
enum class HelpType : int32_t {
    HelpEquip = 0,
    HelpFormation = 1,
    HelpEmblemInfo = 2,
    HelpEmblemChange = 3,
    HelpUnitInfo = 4,
    HelpLeaderInfo = 5,
    HelpNameCard = 6,
    HelpMission = 7,
    HelpInventory = 8,
    HelpBoxOpen = 9,
    HelpUnitUpgrade = 10,
    HelpUnitActiveSkill = 11,
    HelpBattlePass = 12,
    HelpTraining = 13,
    HelpMainStory = 14,
    // First of a run of six HelpSubStory members, 15 to 20. A range test over them works only
    // while the run stays unbroken, so a later sub-story member appended at 24 would fall outside
    // it.
    HelpSubStory = 15,
    HelpSubStoryMode = 16,
    HelpSubStoryChapter = 17,
    HelpSubStoryCostume = 18,
    HelpSubStoryEvent = 19,
    HelpSubStoryGuild = 20,
    HelpRoom = 21,
    HelpRequest = 22,
    // Separate from the other emblem entries, HelpEmblemInfo = 2 and HelpEmblemChange = 3, so
    // those three do not form a range.
    HelpEmblemPopup = 23,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::HelpType> {
    using E = EUtil::HelpType;
    static constexpr std::string_view typeName = "HelpType";
    // The strings keep the Help prefix, since they mirror the identifiers: the row for HelpRoom
    // holds "HelpRoom", and a search for "Room" would not match it.
    static constexpr EnumMember<E> members[] = {
        {E::HelpEquip, "HelpEquip"},
        {E::HelpFormation, "HelpFormation"},
        {E::HelpEmblemInfo, "HelpEmblemInfo"},
        {E::HelpEmblemChange, "HelpEmblemChange"},
        {E::HelpUnitInfo, "HelpUnitInfo"},
        {E::HelpLeaderInfo, "HelpLeaderInfo"},
        {E::HelpNameCard, "HelpNameCard"},
        {E::HelpMission, "HelpMission"},
        {E::HelpInventory, "HelpInventory"},
        {E::HelpBoxOpen, "HelpBoxOpen"},
        {E::HelpUnitUpgrade, "HelpUnitUpgrade"},
        {E::HelpUnitActiveSkill, "HelpUnitActiveSkill"},
        {E::HelpBattlePass, "HelpBattlePass"},
        {E::HelpTraining, "HelpTraining"},
        {E::HelpMainStory, "HelpMainStory"},
        {E::HelpSubStory, "HelpSubStory"},
        {E::HelpSubStoryMode, "HelpSubStoryMode"},
        {E::HelpSubStoryChapter, "HelpSubStoryChapter"},
        {E::HelpSubStoryCostume, "HelpSubStoryCostume"},
        {E::HelpSubStoryEvent, "HelpSubStoryEvent"},
        {E::HelpSubStoryGuild, "HelpSubStoryGuild"},
        {E::HelpRoom, "HelpRoom"},
        {E::HelpRequest, "HelpRequest"},
        {E::HelpEmblemPopup, "HelpEmblemPopup"},
    };
};

namespace EUtil {
// My is 0, so it is also what value initialisation yields. Code that must tell the player's own
// entry from an unset one needs a separate flag.
enum class InfoPopupType : int32_t {
    My = 0,
    Other = 1,
    Dictionary = 2,
    Gacha = 3,
    Store = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::InfoPopupType> {
    using E = EUtil::InfoPopupType;
    static constexpr std::string_view typeName = "InfoPopupType";
    // "Store" and "Gacha" also occur as names elsewhere in this header, with other numbers:
    // UserContents::Gacha is 2 while Gacha here is 3. Log the type name beside the member name
    // where the two could be confused.
    static constexpr EnumMember<E> members[] = {
        {E::My, "My"},
        {E::Other, "Other"},
        {E::Dictionary, "Dictionary"},
        {E::Gacha, "Gacha"},
        {E::Store, "Store"},
    };
};

namespace EUtil {
// None = 0 gives a neutral starting value, with the destinations numbered 1 to 13.
enum class LobbyMove : int32_t {
    None = 0,
    GoFormation = 1,
    GoFormaionCheckEmblem = 2,
    GoGacha = 3,
    GoGemShop = 4,
    GoCommunity = 5,
    GoBoxCheckEnable = 6,
    // Sits between GoBoxCheckEnable = 6 and GoSubStoryCheckEnable = 8 although its own name has no
    // CheckEnable suffix. The suffixed members are thus 6 and 8 to 13, so "6 and above" is not a
    // correct test for them.
    GoMainStory = 7,
    GoSubStoryCheckEnable = 8,
    GoArenaCheckEnable = 9,
    GoStorageCheckEnable = 10,
    GoRoomCheckEnable = 11,
    GoRoomQuestCheckEnable = 12,
    GoReplayCheckEnable = 13,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::LobbyMove> {
    using E = EUtil::LobbyMove;
    static constexpr std::string_view typeName = "LobbyMove";
    // Names match the enumerators letter for letter, GoFormaionCheckEmblem included. Text that
    // refers to a member by name has to use exactly that spelling, and a rename must change the
    // enumerator, its row and any such text together.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::GoFormation, "GoFormation"},
        {E::GoFormaionCheckEmblem, "GoFormaionCheckEmblem"},
        {E::GoGacha, "GoGacha"},
        {E::GoGemShop, "GoGemShop"},
        {E::GoCommunity, "GoCommunity"},
        {E::GoBoxCheckEnable, "GoBoxCheckEnable"},
        {E::GoMainStory, "GoMainStory"},
        {E::GoSubStoryCheckEnable, "GoSubStoryCheckEnable"},
        {E::GoArenaCheckEnable, "GoArenaCheckEnable"},
        {E::GoStorageCheckEnable, "GoStorageCheckEnable"},
        {E::GoRoomCheckEnable, "GoRoomCheckEnable"},
        {E::GoRoomQuestCheckEnable, "GoRoomQuestCheckEnable"},
        {E::GoReplayCheckEnable, "GoReplayCheckEnable"},
    };
};

namespace EUtil {
// None is 0 and the pages run from 1 to 10. Shop is 2 here but 3 in PopupLocation, so a page
// number is not interchangeable with a popup location.
enum class PageType : int32_t {
    None = 0,
    Formation = 1,
    Shop = 2,
    Guild = 3,
    Friends = 4,
    Rank = 5,
    // The detailed formation pages are 6 to 9, while Formation itself is 1. A check for any
    // formation page needs both parts: value 1, or a value from 6 to 9.
    FormationLeader = 6,
    FormationCh = 7,
    FormationSkill = 8,
    FormationLeaderInfo = 9,
    UserInfo = 10,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::PageType> {
    using E = EUtil::PageType;
    static constexpr std::string_view typeName = "PageType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Formation, "Formation"},
        {E::Shop, "Shop"},
        {E::Guild, "Guild"},
        {E::Friends, "Friends"},
        {E::Rank, "Rank"},
        {E::FormationLeader, "FormationLeader"},
        {E::FormationCh, "FormationCh"},
        {E::FormationSkill, "FormationSkill"},
        {E::FormationLeaderInfo, "FormationLeaderInfo"},
        {E::UserInfo, "UserInfo"},
    };
};

namespace EUtil {
// Banner is 0 and there is no None, so a value-initialised PngLoadType{} selects Banner. Callers
// that may have nothing to load need another way to say so.
enum class PngLoadType : int32_t {
    Banner = 0,
    EventPopup = 1,
    EventGacha = 2,
    EventShop = 3,
    DecoShop = 4,
    AttendPopup = 5,
    AttendPublicPopup = 6,
    LobbyEvent1 = 7,
    LobbyEvent2 = 8,
    LobbyEventBanner = 9,
    // The members ending in Shop are scattered over 3, 4, 10 and 15, so they have to be listed
    // individually and cannot be tested as a range.
    HouseShop = 10,
    BattlePassBanner = 11,
    TodyaGacha = 12,
    RoulletteGacha = 13,
    BeginnersMission = 14,
    DailyShop = 15,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::PngLoadType> {
    using E = EUtil::PngLoadType;
    static constexpr std::string_view typeName = "PngLoadType";
    // Sixteen rows for values 0 to 15, in order. TodyaGacha and RoulletteGacha appear in the
    // strings exactly as in the enum, so a name lookup needs those spellings.
    static constexpr EnumMember<E> members[] = {
        {E::Banner, "Banner"},
        {E::EventPopup, "EventPopup"},
        {E::EventGacha, "EventGacha"},
        {E::EventShop, "EventShop"},
        {E::DecoShop, "DecoShop"},
        {E::AttendPopup, "AttendPopup"},
        {E::AttendPublicPopup, "AttendPublicPopup"},
        {E::LobbyEvent1, "LobbyEvent1"},
        {E::LobbyEvent2, "LobbyEvent2"},
        {E::LobbyEventBanner, "LobbyEventBanner"},
        {E::HouseShop, "HouseShop"},
        {E::BattlePassBanner, "BattlePassBanner"},
        {E::TodyaGacha, "TodyaGacha"},
        {E::RoulletteGacha, "RoulletteGacha"},
        {E::BeginnersMission, "BeginnersMission"},
        {E::DailyShop, "DailyShop"},
    };
};

namespace EUtil {
// Overlaps with COMMONPOPUP_TYPE without being the same type. YesNo and COMMONPOPUP_TYPE::YESNO
// are both 2, but 3 to 6 exist only there, so converting in this direction can produce a value
// with no PopType member.
enum class PopType : int32_t {
    None = 0,
    Decide = 1,
    YesNo = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::PopType> {
    using E = EUtil::PopType;
    static constexpr std::string_view typeName = "PopType";
    // Case differs between the tables: this one has "YesNo" where COMMONPOPUP_TYPE has "YESNO". An
    // exact string comparison treats them as different names.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Decide, "Decide"},
        {E::YesNo, "YesNo"},
    };
};

namespace EUtil {
// Identifies a particular popup and is distinct from PopupType. The number 1 is NetworkError here
// and New_User_Attendance there.
enum class PopupID : int32_t {
    None = 0,
    NetworkError = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::PopupID> {
    using E = EUtil::PopupID;
    static constexpr std::string_view typeName = "PopupID";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::NetworkError, "NetworkError"},
    };
};

namespace EUtil {
// Starts at 1 with no None, so a zero field means no listed location. LevelUp is 4 here but 5 in
// PopupType, which makes a direct cast between the two wrong even for members of the same name.
enum class PopupLocation : int32_t {
    EnterLobby = 1,
    BattleResult = 2,
    Shop = 3,
    LevelUp = 4,
    UnitUpgrade = 5,
    CommonUpgrade = 6,
    Imprinting = 7,
    RewradGet = 8,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::PopupLocation> {
    using E = EUtil::PopupLocation;
    static constexpr std::string_view typeName = "PopupLocation";
    // Row index is value minus one: EnterLobby = 1 is row 0 and RewradGet = 8 is row 7.
    static constexpr EnumMember<E> members[] = {
        {E::EnterLobby, "EnterLobby"},
        {E::BattleResult, "BattleResult"},
        {E::Shop, "Shop"},
        {E::LevelUp, "LevelUp"},
        {E::UnitUpgrade, "UnitUpgrade"},
        {E::CommonUpgrade, "CommonUpgrade"},
        {E::Imprinting, "Imprinting"},
        {E::RewradGet, "RewradGet"},
    };
};

namespace EUtil {
// None is 0 and the popup kinds are 1 to 18. They are mutually exclusive numbers and not bits, so
// a set of pending popups needs a container, or a mask built by shifting 1 by the value.
enum class PopupType : int32_t {
    None = 0,
    New_User_Attendance = 1,
    Event_Attendance = 2,
    Ranking_Step = 3,
    ArenaGradeUp = 4,
    LevelUp = 5,
    SubStoryRePlay = 6,
    Event = 7,
    BeginnerMission = 8,
    IAPRestore = 9,
    ArenaBattle = 10,
    StoryMain = 11,
    StorySub = 12,
    Replay = 13,
    Lose = 14,
    ObtainUnit = 15,
    ObtainSkill = 16,
    ActTutorial = 17,
    GoToFormation = 18,
    // One past the last kind, GoToFormation = 18, so an array of size Max has slots 0 to 18,
    // counting None. A new kind belongs before this line with Max raised by one; otherwise such an
    // array has no slot for it.
    Max = 19,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::PopupType> {
    using E = EUtil::PopupType;
    static constexpr std::string_view typeName = "PopupType";
    // Max has a row as well, giving 20 rows for 19 real values. Code that walks this table to list
    // popup kinds has to skip Max, and None too if only actual popups are wanted.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::New_User_Attendance, "New_User_Attendance"},
        {E::Event_Attendance, "Event_Attendance"},
        {E::Ranking_Step, "Ranking_Step"},
        {E::ArenaGradeUp, "ArenaGradeUp"},
        {E::LevelUp, "LevelUp"},
        {E::SubStoryRePlay, "SubStoryRePlay"},
        {E::Event, "Event"},
        {E::BeginnerMission, "BeginnerMission"},
        {E::IAPRestore, "IAPRestore"},
        {E::ArenaBattle, "ArenaBattle"},
        {E::StoryMain, "StoryMain"},
        {E::StorySub, "StorySub"},
        {E::Replay, "Replay"},
        {E::Lose, "Lose"},
        {E::ObtainUnit, "ObtainUnit"},
        {E::ObtainSkill, "ObtainSkill"},
        {E::ActTutorial, "ActTutorial"},
        {E::GoToFormation, "GoToFormation"},
        {E::Max, "Max"},
    };
};

namespace EUtil {
// A single member with the value 0, so value initialisation gives Dispatch. The name recurs with
// other numbers: 8 in DialogueType, 32 in TutorialType and 42 in UserContents.
enum class RemainTimerType : int32_t {
    Dispatch = 0,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::RemainTimerType> {
    using E = EUtil::RemainTimerType;
    static constexpr std::string_view typeName = "RemainTimerType";
    // Even a one-member enum needs its row: an array of unknown bound cannot be initialised from
    // an empty list, so the table must never be emptied.
    static constexpr EnumMember<E> members[] = {
        {E::Dispatch, "Dispatch"},
    };
};

namespace EUtil {
// None is 0 and the kinds are 1 to 3. A test for "has a kind" can compare with None, provided that
// integers from outside are range-checked first, since a cast accepts 4 or -1 just as readily.
enum class RollingSliderType : int32_t {
    None = 0,
    Exp = 1,
    Direction = 2,
    Emblem = 3,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::RollingSliderType> {
    using E = EUtil::RollingSliderType;
    static constexpr std::string_view typeName = "RollingSliderType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Exp, "Exp"},
        {E::Direction, "Direction"},
        {E::Emblem, "Emblem"},
    };
};

namespace EUtil {
// The zero member is spelled NONE here and None in most of the neighbouring enums. Generic code
// should compare with the type's own enumerator and not look for one fixed spelling.
enum class RTexturePosType : int32_t {
    NONE = 0,
    UIBattleLeftDown = 1,
    UILobbyLeftDown = 2,
    UIBattleCutScene = 3,
    UITuto = 4,
    UIBase = 5,
    UIKnightBond = 6,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::RTexturePosType> {
    using E = EUtil::RTexturePosType;
    static constexpr std::string_view typeName = "RTexturePosType";
    // "NONE" is stored in capitals like its enumerator, so a case-sensitive search for "None"
    // fails in this table.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::UIBattleLeftDown, "UIBattleLeftDown"},
        {E::UILobbyLeftDown, "UILobbyLeftDown"},
        {E::UIBattleCutScene, "UIBattleCutScene"},
        {E::UITuto, "UITuto"},
        {E::UIBase, "UIBase"},
        {E::UIKnightBond, "UIKnightBond"},
    };
};

namespace EUtil {
// None is -1 because 0 is already a colour. A value-initialised TextColorType{} is therefore
// Green, and a variable meant to start without a colour must be set to None explicitly.
enum class TextColorType : int32_t {
    // Relies on the signed underlying type. Check for None before using the value as an index into
    // a colour array: converted to a 32-bit unsigned integer, -1 becomes 4294967295.
    None = -1,
    Green = 0,
    Red = 1,
    Gray = 2,
    White = 3,
    Yellow = 4,
    Black = 5,
    Purple = 6,
    Blue = 7,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::TextColorType> {
    using E = EUtil::TextColorType;
    static constexpr std::string_view typeName = "TextColorType";
    // None occupies row 0, so rows run one ahead of values: Green = 0 is row 1 and Blue = 7 is row
    // 8.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Green, "Green"},
        {E::Red, "Red"},
        {E::Gray, "Gray"},
        {E::White, "White"},
        {E::Yellow, "Yellow"},
        {E::Black, "Black"},
        {E::Purple, "Purple"},
        {E::Blue, "Blue"},
    };
};

namespace EUtil {
// Sort is 0 and there is no None, so a zero or unset field reads as Sort. The absence of an action
// has to be expressed elsewhere.
enum class Tutorial_SetUIType : int32_t {
    Sort = 0,
    Move = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::Tutorial_SetUIType> {
    using E = EUtil::Tutorial_SetUIType;
    static constexpr std::string_view typeName = "Tutorial_SetUIType";
    static constexpr EnumMember<E> members[] = {
        {E::Sort, "Sort"},
        {E::Move, "Move"},
    };
};

namespace EUtil {
// Zero is a real target, UIUnitList. As there is no None, a missing target cannot be represented
// by value initialisation.
enum class Tutorial_TargetUI : int32_t {
    UIUnitList = 0,
    UISpellList = 1,
    UIInventory_Equip = 2,
    UIMaking_Equip = 3,
    UIGude_Quest = 4,
    UIItemEquip_Popup = 5,
    UIStoryMode_Popup = 6,
    UIEquipment = 7,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::Tutorial_TargetUI> {
    using E = EUtil::Tutorial_TargetUI;
    static constexpr std::string_view typeName = "Tutorial_TargetUI";
    // The strings carry the enumerators' underscores, as in "UIInventory_Equip". They are
    // identifiers from this enum, so changing one for readability would break lookups by the
    // existing name.
    static constexpr EnumMember<E> members[] = {
        {E::UIUnitList, "UIUnitList"},
        {E::UISpellList, "UISpellList"},
        {E::UIInventory_Equip, "UIInventory_Equip"},
        {E::UIMaking_Equip, "UIMaking_Equip"},
        {E::UIGude_Quest, "UIGude_Quest"},
        {E::UIItemEquip_Popup, "UIItemEquip_Popup"},
        {E::UIStoryMode_Popup, "UIStoryMode_Popup"},
        {E::UIEquipment, "UIEquipment"},
    };
};

namespace EUtil {
// The values are a sequence, not a bit mask, even though StageWin = 1 and StageLose = 2 combined
// with a bitwise OR give 3, the value of StageEnd. Adding a fourth option as the next number, 4,
// keeps the existing ones intact.
enum class TutorialSaveOption : int32_t {
    None = 0,
    StageWin = 1,
    StageLose = 2,
    StageEnd = 3,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::TutorialSaveOption> {
    using E = EUtil::TutorialSaveOption;
    static constexpr std::string_view typeName = "TutorialSaveOption";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::StageWin, "StageWin"},
        {E::StageLose, "StageLose"},
        {E::StageEnd, "StageEnd"},
    };
};

namespace EUtil {
// None is 0, unlike in TutorialStartOption below, where it is -1. A check against a literal 0
// therefore does not carry over from one type to the other.
enum class TutorialStartCondition : int32_t {
    None = 0,
    DungeonLoseDirect = 1,
    DungeonLoseGotoLobby = 2,
    // Separates the lose pair, 1 and 2, from the win pair, 4 and 5. In both pairs the GotoLobby
    // form is the Direct form plus one, and a win value is the matching lose value plus three: 2 +
    // 3 = 5. Inserting a member inside either pair would break those relations.
    ContentsEnter = 3,
    DungeonWinDirect = 4,
    DungeonWinGotoLobby = 5,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::TutorialStartCondition> {
    using E = EUtil::TutorialStartCondition;
    static constexpr std::string_view typeName = "TutorialStartCondition";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::DungeonLoseDirect, "DungeonLoseDirect"},
        {E::DungeonLoseGotoLobby, "DungeonLoseGotoLobby"},
        {E::ContentsEnter, "ContentsEnter"},
        {E::DungeonWinDirect, "DungeonWinDirect"},
        {E::DungeonWinGotoLobby, "DungeonWinGotoLobby"},
    };
};

namespace EUtil {
// TutorialEnd, not None, is the zero value, so TutorialStartOption{} means TutorialEnd. Initialise
// with None explicitly where no option has been chosen yet.
enum class TutorialStartOption : int32_t {
    None = -1,
    TutorialEnd = 0,
    StageClear = 1,
    StageStart = 2,
    GameStart = 3,
    ConditionStart = 4,
    // Not next to StageClear = 1, so code that treats both kinds of stage clear alike has to test
    // for each by name.
    ForceStageClear = 5,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::TutorialStartOption> {
    using E = EUtil::TutorialStartOption;
    static constexpr std::string_view typeName = "TutorialStartOption";
    // With None = -1 in row 0, the row index is the value plus one: TutorialEnd = 0 is row 1 and
    // ForceStageClear = 5 is row 6.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::TutorialEnd, "TutorialEnd"},
        {E::StageClear, "StageClear"},
        {E::StageStart, "StageStart"},
        {E::GameStart, "GameStart"},
        {E::ConditionStart, "ConditionStart"},
        {E::ForceStageClear, "ForceStageClear"},
    };
};

namespace EUtil {
// None is 0, which lets a value-initialised field mean that no extra check is selected. The checks
// are numbered 1 to 3, so a single field holds one of them at a time.
enum class TutorialSubCustomCheck : int32_t {
    None = 0,
    Intro_NoUse_Passive = 1,
    Intro_PassiveEffect = 2,
    ConfirmGachaCharSave = 3,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::TutorialSubCustomCheck> {
    using E = EUtil::TutorialSubCustomCheck;
    static constexpr std::string_view typeName = "TutorialSubCustomCheck";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Intro_NoUse_Passive, "Intro_NoUse_Passive"},
        {E::Intro_PassiveEffect, "Intro_PassiveEffect"},
        {E::ConfirmGachaCharSave, "ConfirmGachaCharSave"},
    };
};

namespace EUtil {
// Two blocks of ids, 1 to 40 and 100 to 108, with nothing named at 0 or from 41 to 99. A loop over
// the integers from FIRST_INGAME to SYMBOL_TOWER meets 59 values without a member; iterate over
// the name table instead.
enum class TutorialType : int32_t {
    FIRST_INGAME = 1,
    INGAME = 2,
    SHOP = 3,
    DECK = 4,
    BOX = 5,
    BOSS_PVE = 6,
    PVP = 7,
    STORY_PVE = 8,
    CREATE_NICKNAME = 9,
    ECT = 10,
    EQUIP = 11,
    CHLVUP = 12,
    ARENA = 13,
    DAILYDUNGEON = 14,
    WEEKLYDUNGEON = 15,
    PROFILE = 16,
    CH_STORY = 17,
    COLLECTION = 18,
    MANUFACTURE = 19,
    TOWERDUNGEON = 20,
    ASYNCARENA = 21,
    GUIDEQUEST = 22,
    GACHA = 23,
    GUILD = 24,
    UNIT_GRADE = 25,
    SPELL_IMPRINTING = 26,
    EQUIP_UPGRADE = 27,
    MAKING = 28,
    FAIR_ARENA = 29,
    HIGH_ARENA = 30,
    ALTAR = 31,
    // The one mixed-case member of this enum. Its string is "Dispatch" too, so a caller that
    // upper-cases names before searching will not find it.
    Dispatch = 32,
    ALTAR_SPELL = 33,
    SPELL_LEVELUP = 34,
    AUTOREWARD = 35,
    MISSIONOFGOD = 36,
    CONTRACT = 37,
    GAMELOSE_DIRECT = 38,
    ALTAR_ALCHEMY = 39,
    AUTOREWARDUP = 40,
    // Start of the second block: the previous value is 40, so the next number in the first block
    // would be 41, while the next here would be 109.
    AUTOBTN = 100,
    CONDITION_ENTER = 101,
    UNIT_SKILL = 102,
    SWEEP_POPUP = 103,
    MAYHEMARENA = 104,
    SPECIAL_TIMEMISSION = 105,
    EQUIP_COMPOSE = 106,
    HARD_MODE = 107,
    SYMBOL_TOWER = 108,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::TutorialType> {
    using E = EUtil::TutorialType;
    static constexpr std::string_view typeName = "TutorialType";
    // There are 49 rows. In the first block the row is the value minus one, but after the jump it
    // is the value minus 60: AUTOBTN = 100 is row 40 and SYMBOL_TOWER = 108 is row 48.
    static constexpr EnumMember<E> members[] = {
        {E::FIRST_INGAME, "FIRST_INGAME"},
        {E::INGAME, "INGAME"},
        {E::SHOP, "SHOP"},
        {E::DECK, "DECK"},
        {E::BOX, "BOX"},
        {E::BOSS_PVE, "BOSS_PVE"},
        {E::PVP, "PVP"},
        {E::STORY_PVE, "STORY_PVE"},
        {E::CREATE_NICKNAME, "CREATE_NICKNAME"},
        {E::ECT, "ECT"},
        {E::EQUIP, "EQUIP"},
        {E::CHLVUP, "CHLVUP"},
        {E::ARENA, "ARENA"},
        {E::DAILYDUNGEON, "DAILYDUNGEON"},
        {E::WEEKLYDUNGEON, "WEEKLYDUNGEON"},
        {E::PROFILE, "PROFILE"},
        {E::CH_STORY, "CH_STORY"},
        {E::COLLECTION, "COLLECTION"},
        {E::MANUFACTURE, "MANUFACTURE"},
        {E::TOWERDUNGEON, "TOWERDUNGEON"},
        {E::ASYNCARENA, "ASYNCARENA"},
        {E::GUIDEQUEST, "GUIDEQUEST"},
        {E::GACHA, "GACHA"},
        {E::GUILD, "GUILD"},
        {E::UNIT_GRADE, "UNIT_GRADE"},
        {E::SPELL_IMPRINTING, "SPELL_IMPRINTING"},
        {E::EQUIP_UPGRADE, "EQUIP_UPGRADE"},
        {E::MAKING, "MAKING"},
        {E::FAIR_ARENA, "FAIR_ARENA"},
        {E::HIGH_ARENA, "HIGH_ARENA"},
        {E::ALTAR, "ALTAR"},
        {E::Dispatch, "Dispatch"},
        {E::ALTAR_SPELL, "ALTAR_SPELL"},
        {E::SPELL_LEVELUP, "SPELL_LEVELUP"},
        {E::AUTOREWARD, "AUTOREWARD"},
        {E::MISSIONOFGOD, "MISSIONOFGOD"},
        {E::CONTRACT, "CONTRACT"},
        {E::GAMELOSE_DIRECT, "GAMELOSE_DIRECT"},
        {E::ALTAR_ALCHEMY, "ALTAR_ALCHEMY"},
        {E::AUTOREWARDUP, "AUTOREWARDUP"},
        {E::AUTOBTN, "AUTOBTN"},
        {E::CONDITION_ENTER, "CONDITION_ENTER"},
        {E::UNIT_SKILL, "UNIT_SKILL"},
        {E::SWEEP_POPUP, "SWEEP_POPUP"},
        {E::MAYHEMARENA, "MAYHEMARENA"},
        {E::SPECIAL_TIMEMISSION, "SPECIAL_TIMEMISSION"},
        {E::EQUIP_COMPOSE, "EQUIP_COMPOSE"},
        {E::HARD_MODE, "HARD_MODE"},
        {E::SYMBOL_TOWER, "SYMBOL_TOWER"},
    };
};

namespace EUtil {
// Its single member is 100, so UiPopupType{} with value 0 is not UIGacha. This type and PopupType
// differ in both name and numbering; 100 has no meaning in PopupType.
enum class UiPopupType : int32_t {
    UIGacha = 100,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UiPopupType> {
    using E = EUtil::UiPopupType;
    static constexpr std::string_view typeName = "UiPopupType";
    // UIGacha is row 0 in spite of its value 100, so index-based access with the cast value would
    // run past the end of this one-element array.
    static constexpr EnumMember<E> members[] = {
        {E::UIGacha, "UIGacha"},
    };
};

namespace EUtil {
// None and DontPlay are separate states with the values 0 and 1. A test for "not None" also lets
// DontPlay through, so code that cares about that case has to check it by name.
enum class UIRewardStartType : int32_t {
    None = 0,
    DontPlay = 1,
    AutoBattleReward = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UIRewardStartType> {
    using E = EUtil::UIRewardStartType;
    static constexpr std::string_view typeName = "UIRewardStartType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::DontPlay, "DontPlay"},
        {E::AutoBattleReward, "AutoBattleReward"},
    };
};

namespace EUtil {
// Ids run from 1 to 108 with 48 and 91 unnamed, then jump to 1000. There is no member for 0, so a
// value-initialised UserContents{} is not the same as NoContents.
enum class UserContents : int32_t {
    Profile = 1,
    Gacha = 2,
    LobbyBattleReward = 3,
    SpellCount = 4,
    Symbol = 5,
    ChStory = 6,
    DailyDungeon = 7,
    WeeklyDungeon = 8,
    Collection = 9,
    Colloseum = 10,
    Tower = 11,
    MakingEquip = 12,
    AdvancedArena = 13,
    ChLvUp = 14,
    AutoPlay = 15,
    OutDoor = 16,
    FairArena = 17,
    Manager = 18,
    Shop = 19,
    CashShop = 20,
    Event = 21,
    SpellGacha = 22,
    Guild = 23,
    BattlePass = 24,
    RoyalPass = 25,
    Altar = 26,
    ConditionPopup = 27,
    Inven = 28,
    Mail = 29,
    MoreOption = 30,
    Chatting = 31,
    Mission = 32,
    GuideMission = 33,
    Conctract = 34,
    GuideBook = 35,
    Ranking = 36,
    Friend = 37,
    Attendance = 38,
    Notice = 39,
    Option = 40,
    FirstPurchase = 41,
    Dispatch = 42,
    EquipAttack = 43,
    EquipDefense = 44,
    EquipAcce1 = 45,
    EquipAcce2 = 46,
    AlterChange = 47,
    // Numbering skips 48 after AlterChange = 47. The four Spell_ members then run from 49 to 52.
    Spell_Holy = 49,
    Spell_Dark = 50,
    Spell_Protect = 51,
    Spell_Wild = 52,
    Altar_Spell = 53,
    Altar_Spell_Extraciton = 54,
    Altar_Spell_Disassemble = 55,
    CharRanking = 56,
    OutDoor_PVP = 57,
    Profile_Spell = 58,
    Altar_Spell_Synthetic = 59,
    Altar_Equip = 60,
    // Start of a run of Store_ members from 61 to 69. Two more, Store_EventPackage = 86 and
    // Store_PremiumMonthly = 87, lie outside it, so a range test on 61 to 69 misses them.
    Store_Gold = 61,
    Store_BlackMarket = 62,
    Store_Friend = 63,
    Store_Mileage = 64,
    Store_Daily = 65,
    Store_FairArena = 66,
    Store_Guild = 67,
    Store_Weekly = 68,
    Store_AdvenceArena = 69,
    // The value is the suffix plus 68, here 2 + 68 = 70 and for GuildRaidBoss_3 71. There is no
    // member with suffix 1: the same sum would give 69, which is Store_AdvenceArena, so the
    // formula must not be extended downwards.
    GuildRaidBoss_2 = 70,
    GuildRaidBoss_3 = 71,
    MissionOfGod = 72,
    // The Altar_ members are spread out: Altar is 26, and the prefixed ones are 53 to 55, 59, 60,
    // 73 to 77 and 89. Grouping them takes an explicit list.
    Altar_Unit = 73,
    Altar_EquipReinforce = 74,
    Altar_EquipElevate = 75,
    Altar_EquipBreak = 76,
    Altar_EquipSmelt = 77,
    SpeedChange = 78,
    ScenarioSkip = 79,
    Banner = 80,
    StageRetry = 81,
    EventCollect = 82,
    EventExChange = 83,
    MayhemArena = 84,
    EventStory = 85,
    Store_EventPackage = 86,
    Store_PremiumMonthly = 87,
    AutoRewardUpgrade = 88,
    Altar_UnitAlchemy = 89,
    WordCollect = 90,
    // Numbering skips 91 after WordCollect = 90, so this is the second place where value and
    // position drift apart.
    GemMission = 92,
    StoryPveSweep = 93,
    KnightsBond = 94,
    NoSpellArena = 95,
    WorldRaid = 96,
    RelationArena = 97,
    Story_Hard = 98,
    LevelPassOne = 99,
    LevelPassTwo = 100,
    MakeTeamSave = 101,
    EquipCompose = 102,
    CostumeShop = 103,
    SpecialTimeMission = 104,
    GuildBattle = 105,
    SymbolTower = 106,
    FreeAdShop = 107,
    WithOru = 108,
    // An explicit marker far above the other ids, not the zero value. An array indexed directly by
    // this enum would need 1001 slots to hold it; handling NoContents separately brings that down
    // to 109.
    NoContents = 1000,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UserContents> {
    using E = EUtil::UserContents;
    static constexpr std::string_view typeName = "UserContents";
    // There are 107 rows, and the offset between value and row grows at each gap: AlterChange = 47
    // is row 46, Spell_Holy = 49 is row 47, GemMission = 92 is row 89 and NoContents = 1000 is row
    // 106. Only a search on the stored enumerator is correct throughout.
    static constexpr EnumMember<E> members[] = {
        {E::Profile, "Profile"},
        {E::Gacha, "Gacha"},
        {E::LobbyBattleReward, "LobbyBattleReward"},
        {E::SpellCount, "SpellCount"},
        {E::Symbol, "Symbol"},
        {E::ChStory, "ChStory"},
        {E::DailyDungeon, "DailyDungeon"},
        {E::WeeklyDungeon, "WeeklyDungeon"},
        {E::Collection, "Collection"},
        {E::Colloseum, "Colloseum"},
        {E::Tower, "Tower"},
        {E::MakingEquip, "MakingEquip"},
        {E::AdvancedArena, "AdvancedArena"},
        {E::ChLvUp, "ChLvUp"},
        {E::AutoPlay, "AutoPlay"},
        {E::OutDoor, "OutDoor"},
        {E::FairArena, "FairArena"},
        {E::Manager, "Manager"},
        {E::Shop, "Shop"},
        {E::CashShop, "CashShop"},
        {E::Event, "Event"},
        {E::SpellGacha, "SpellGacha"},
        {E::Guild, "Guild"},
        {E::BattlePass, "BattlePass"},
        {E::RoyalPass, "RoyalPass"},
        {E::Altar, "Altar"},
        {E::ConditionPopup, "ConditionPopup"},
        {E::Inven, "Inven"},
        {E::Mail, "Mail"},
        {E::MoreOption, "MoreOption"},
        {E::Chatting, "Chatting"},
        {E::Mission, "Mission"},
        {E::GuideMission, "GuideMission"},
        {E::Conctract, "Conctract"},
        {E::GuideBook, "GuideBook"},
        {E::Ranking, "Ranking"},
        {E::Friend, "Friend"},
        {E::Attendance, "Attendance"},
        {E::Notice, "Notice"},
        {E::Option, "Option"},
        {E::FirstPurchase, "FirstPurchase"},
        {E::Dispatch, "Dispatch"},
        {E::EquipAttack, "EquipAttack"},
        {E::EquipDefense, "EquipDefense"},
        {E::EquipAcce1, "EquipAcce1"},
        {E::EquipAcce2, "EquipAcce2"},
        {E::AlterChange, "AlterChange"},
        {E::Spell_Holy, "Spell_Holy"},
        {E::Spell_Dark, "Spell_Dark"},
        {E::Spell_Protect, "Spell_Protect"},
        {E::Spell_Wild, "Spell_Wild"},
        {E::Altar_Spell, "Altar_Spell"},
        {E::Altar_Spell_Extraciton, "Altar_Spell_Extraciton"},
        {E::Altar_Spell_Disassemble, "Altar_Spell_Disassemble"},
        {E::CharRanking, "CharRanking"},
        {E::OutDoor_PVP, "OutDoor_PVP"},
        {E::Profile_Spell, "Profile_Spell"},
        {E::Altar_Spell_Synthetic, "Altar_Spell_Synthetic"},
        {E::Altar_Equip, "Altar_Equip"},
        {E::Store_Gold, "Store_Gold"},
        {E::Store_BlackMarket, "Store_BlackMarket"},
        {E::Store_Friend, "Store_Friend"},
        {E::Store_Mileage, "Store_Mileage"},
        {E::Store_Daily, "Store_Daily"},
        {E::Store_FairArena, "Store_FairArena"},
        {E::Store_Guild, "Store_Guild"},
        {E::Store_Weekly, "Store_Weekly"},
        {E::Store_AdvenceArena, "Store_AdvenceArena"},
        {E::GuildRaidBoss_2, "GuildRaidBoss_2"},
        {E::GuildRaidBoss_3, "GuildRaidBoss_3"},
        {E::MissionOfGod, "MissionOfGod"},
        {E::Altar_Unit, "Altar_Unit"},
        {E::Altar_EquipReinforce, "Altar_EquipReinforce"},
        {E::Altar_EquipElevate, "Altar_EquipElevate"},
        {E::Altar_EquipBreak, "Altar_EquipBreak"},
        {E::Altar_EquipSmelt, "Altar_EquipSmelt"},
        {E::SpeedChange, "SpeedChange"},
        {E::ScenarioSkip, "ScenarioSkip"},
        {E::Banner, "Banner"},
        {E::StageRetry, "StageRetry"},
        {E::EventCollect, "EventCollect"},
        {E::EventExChange, "EventExChange"},
        {E::MayhemArena, "MayhemArena"},
        {E::EventStory, "EventStory"},
        {E::Store_EventPackage, "Store_EventPackage"},
        {E::Store_PremiumMonthly, "Store_PremiumMonthly"},
        {E::AutoRewardUpgrade, "AutoRewardUpgrade"},
        {E::Altar_UnitAlchemy, "Altar_UnitAlchemy"},
        {E::WordCollect, "WordCollect"},
        {E::GemMission, "GemMission"},
        {E::StoryPveSweep, "StoryPveSweep"},
        {E::KnightsBond, "KnightsBond"},
        {E::NoSpellArena, "NoSpellArena"},
        {E::WorldRaid, "WorldRaid"},
        {E::RelationArena, "RelationArena"},
        {E::Story_Hard, "Story_Hard"},
        {E::LevelPassOne, "LevelPassOne"},
        {E::LevelPassTwo, "LevelPassTwo"},
        {E::MakeTeamSave, "MakeTeamSave"},
        {E::EquipCompose, "EquipCompose"},
        {E::CostumeShop, "CostumeShop"},
        {E::SpecialTimeMission, "SpecialTimeMission"},
        {E::GuildBattle, "GuildBattle"},
        {E::SymbolTower, "SymbolTower"},
        {E::FreeAdShop, "FreeAdShop"},
        {E::WithOru, "WithOru"},
        {E::NoContents, "NoContents"},
    };
};

namespace EUtil {
// As in TextColorType, "none" is -1 and 0 is a real member. WorldInfoBanner{} is therefore NEW, so
// a world entry without a banner has to store NONE explicitly.
enum class WorldInfoBanner : int32_t {
    NONE = -1,
    NEW = 0,
    HOT = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::WorldInfoBanner> {
    using E = EUtil::WorldInfoBanner;
    static constexpr std::string_view typeName = "WorldInfoBanner";
    // NONE fills row 0, so NEW = 0 is row 1 and HOT = 1 is row 2. Passing the raw value as a row
    // would return the name one place too early, and -1 would read before the array.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::NEW, "NEW"},
        {E::HOT, "HOT"},
    };
};
// clang-format on
