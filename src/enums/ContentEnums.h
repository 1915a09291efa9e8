// Shared enumerations of dungeons, arenas, events, missions, rankings and seasons.
// Each sits beside its name table; member names are the game's own, all int32_t-based.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/EnumNames.h"
#include "battle/rules/BattleEnums.h"

// Name tables one member a line.
// clang-format off

namespace EUtil {
// Zero is a real choice here, not an unset marker, so a value-initialised variable reads as
// RankingUI. Code that needs "nothing chosen yet" has to carry that separately.
enum class ArenaRankUIType : int32_t {
    RankingUI = 0,
    ArenaUI = 1,
};
}  // namespace EUtil

// An explicit specialisation of a base template cannot be declared inside EUtil, which is why that
// namespace is closed before each table and reopened for the next enum. The specialisation also
// has to be seen before the first use that would instantiate EnumTraits for this type, and keeping
// it directly under the enum ensures that for whoever includes the header.
template <>
struct base::EnumTraits<EUtil::ArenaRankUIType> {
    using E = EUtil::ArenaRankUIType;
    // This text is typed by hand and not derived from the enum, so renaming the type leaves it
    // unchanged until it is edited too. The view points at a string literal, which lives for the
    // whole program, so copies of it stay valid.
    static constexpr std::string_view typeName = "ArenaRankUIType";
    // The array bound comes from the number of rows. Adding an enumerator without a row still
    // compiles and leaves that value without a name, so the enum and its table must be edited
    // together. A static constexpr data member is implicitly inline in C++17, so including the
    // header in many source files creates no duplicate definitions.
    static constexpr EnumMember<E> members[] = {
        {E::RankingUI, "RankingUI"},
        {E::ArenaUI, "ArenaUI"},
    };
};

namespace EUtil {
// The numbers belong to this enum alone. FairArena is 2 here, 4 in EventDropBattleType and 2001 in
// EventDataType, so converting between them needs a mapping by member; a cast through int32_t
// would turn this FairArena into WeeklyDungeon in EventDropBattleType.
enum class ArenaSesaonUIType : int32_t {
    None = 0,
    Colosseum = 1,
    FairArena = 2,
    HighArena = 3,
    MayHemArena = 4,
    NoSpellArena = 5,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ArenaSesaonUIType> {
    using E = EUtil::ArenaSesaonUIType;
    static constexpr std::string_view typeName = "ArenaSesaonUIType";
    // Rows follow the values 0 to 5 without a gap, so here a row's position equals its value.
    // Several later tables lack that property, so general code should match on the stored value
    // instead of indexing.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Colosseum, "Colosseum"},
        {E::FairArena, "FairArena"},
        {E::HighArena, "HighArena"},
        {E::MayHemArena, "MayHemArena"},
        {E::NoSpellArena, "NoSpellArena"},
    };
};

namespace EUtil {
// End (1) is numbered below Start (2), so the values do not follow the order in time that the
// names suggest. Compare for equality and do not use less-than to decide which comes first.
enum class ArenaSesonType : int32_t {
    Tier = 0,
    End = 1,
    Start = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ArenaSesonType> {
    using E = EUtil::ArenaSesonType;
    static constexpr std::string_view typeName = "ArenaSesonType";
    static constexpr EnumMember<E> members[] = {
        {E::Tier, "Tier"},
        {E::End, "End"},
        {E::Start, "Start"},
    };
};

namespace EUtil {
// Event is 0 and Normal is 1, the reverse of CharStoryDungeonType, where Normal is 0 and Event is
// 1. A zeroed variable therefore means Event here.
enum class AttendanceType : int32_t {
    Event = 0,
    Normal = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::AttendanceType> {
    using E = EUtil::AttendanceType;
    static constexpr std::string_view typeName = "AttendanceType";
    static constexpr EnumMember<E> members[] = {
        {E::Event, "Event"},
        {E::Normal, "Normal"},
    };
};

namespace EUtil {
// The values are full identifiers, not small ordinals, so they cannot serve as array indexes or
// bit positions. Both fit in int32_t, whose maximum is 2147483647. There is no zero member, so a
// zeroed variable equals neither of them.
enum class BattleAndRoyalPointID : int32_t {
    BattlePass = 80300005,
    RoyalPass = 80300006,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::BattleAndRoyalPointID> {
    using E = EUtil::BattleAndRoyalPointID;
    static constexpr std::string_view typeName = "BattleAndRoyalPointID";
    static constexpr EnumMember<E> members[] = {
        {E::BattlePass, "BattlePass"},
        {E::RoyalPass, "RoyalPass"},
    };
};

namespace EUtil {
// HIDE is nonzero, so a test for "not NONE" accepts HIDE as well as VIEW. Compare with VIEW itself
// when only that state should pass.
enum class ChampionsGameViewType : int32_t {
    NONE = 0,
    HIDE = 1,
    VIEW = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ChampionsGameViewType> {
    using E = EUtil::ChampionsGameViewType;
    static constexpr std::string_view typeName = "ChampionsGameViewType";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::HIDE, "HIDE"},
        {E::VIEW, "VIEW"},
    };
};

namespace EUtil {
// Numbering jumps from Costume (2) to Sample (99) and Infinity (100). An array indexed by value
// would need 101 slots for five members, and a loop from the lowest to the highest value would
// pass through 96 numbers that have no name.
enum class CharStoryDungeonType : int32_t {
    Normal = 0,
    Event = 1,
    Costume = 2,
    Sample = 99,
    Infinity = 100,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::CharStoryDungeonType> {
    using E = EUtil::CharStoryDungeonType;
    static constexpr std::string_view typeName = "CharStoryDungeonType";
    // Position and value part ways after the third row: members[3] holds Sample, whose value is
    // 99.
    static constexpr EnumMember<E> members[] = {
        {E::Normal, "Normal"},
        {E::Event, "Event"},
        {E::Costume, "Costume"},
        {E::Sample, "Sample"},
        {E::Infinity, "Infinity"},
    };
};

namespace EUtil {
// Both results are nonzero, so a nonzero test only says that a result exists; it does not say that
// it was a win. Win and Lose must be compared by name.
enum class ColosseumState : int32_t {
    None = 0,
    Win = 1,
    Lose = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ColosseumState> {
    using E = EUtil::ColosseumState;
    static constexpr std::string_view typeName = "ColosseumState";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Win, "Win"},
        {E::Lose, "Lose"},
    };
};

namespace EUtil {
// The values rise by one from NONE to MATCH in the order listed. Code that compares them by size
// depends on that order, so inserting a member in the middle would shift the meaning of such
// comparisons and of any stored numbers.
enum class CUSTOM_ARENA_PLAYER_STATUS : int32_t {
    NONE = 0,
    WAIT = 1,
    JOIN = 2,
    READY = 3,
    MATCH = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::CUSTOM_ARENA_PLAYER_STATUS> {
    using E = EUtil::CUSTOM_ARENA_PLAYER_STATUS;
    static constexpr std::string_view typeName = "CUSTOM_ARENA_PLAYER_STATUS";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::WAIT, "WAIT"},
        {E::JOIN, "JOIN"},
        {E::READY, "READY"},
        {E::MATCH, "MATCH"},
    };
};

namespace EUtil {
// Numbering starts at 1, so zero is not a named result. A value-initialised variable holds 0,
// which is legal for the type but equals neither member, and a switch without a default would skip
// it.
enum class DailyBattleResult : int32_t {
    Normal = 1,
    Revert = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::DailyBattleResult> {
    using E = EUtil::DailyBattleResult;
    static constexpr std::string_view typeName = "DailyBattleResult";
    // Because the values start at 1, the row position is one less than the value: members[0] is
    // Normal (1) and members[1] is Revert (2).
    static constexpr EnumMember<E> members[] = {
        {E::Normal, "Normal"},
        {E::Revert, "Revert"},
    };
};

namespace EUtil {
// One definition with the battle rules; its name table is there.
using DailyDungeonRewardType = BattleCommon::DailyDungeonRewardType;
}  // namespace EUtil

namespace EUtil {
// Values are spaced in blocks of a hundred, with related entries counted up inside a block: 200 to
// 203 are attendance entries, and 600 to 602 are mission entries. Integer division by 100 gives
// the block, so 602 / 100 is 6. The block is not a complete category, though, since
// ContractAttendance is also an attendance entry by name but sits at 100. The blocks 300, 1700 and
// 1900 have no members.
enum class EventDataType : int32_t {
    ContractAttendance = 100,
    Attendance28Day = 200,
    FirstPaymentAttendance = 201,
    AttendanceNew = 202,
    AttendanceWhiteDay = 203,
    HotTime = 400,
    OnTime = 401,
    PickUp = 500,
    MissionStage = 600,
    MissionTower = 601,
    SpecialEventTimeMission = 602,
    CollectEvent = 700,
    CollectEventShop = 800,
    CollectWordEventShop = 900,
    RouletteEvent = 1000,
    RepeatMissionEvent = 1100,
    TreasureHuntEvent = 1200,
    SlimeTowerEVent = 1300,
    SpellSummonConfirm = 1400,
    BlueMarble = 1500,
    BingoEvent = 1600,
    RoadMapEvent = 1800,
    // NoSpellArena and FairArena share the 2000 block and are numbered in the opposite order to
    // ArenaSesaonUIType, where FairArena is 2 and NoSpellArena is 5. Subtracting a base from one
    // enum therefore cannot give the other; an explicit mapping is needed.
    NoSpellArena = 2000,
    FairArena = 2001,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::EventDataType> {
    using E = EUtil::EventDataType;
    static constexpr std::string_view typeName = "EventDataType";
    // There are 24 rows for values that reach 2001, so the value must be searched for, never used
    // as an index. Index 100, for instance, would already lie far past the end of the array
    // although 100 is a valid member.
    static constexpr EnumMember<E> members[] = {
        {E::ContractAttendance, "ContractAttendance"},
        {E::Attendance28Day, "Attendance28Day"},
        {E::FirstPaymentAttendance, "FirstPaymentAttendance"},
        {E::AttendanceNew, "AttendanceNew"},
        {E::AttendanceWhiteDay, "AttendanceWhiteDay"},
        {E::HotTime, "HotTime"},
        {E::OnTime, "OnTime"},
        {E::PickUp, "PickUp"},
        {E::MissionStage, "MissionStage"},
        {E::MissionTower, "MissionTower"},
        {E::SpecialEventTimeMission, "SpecialEventTimeMission"},
        {E::CollectEvent, "CollectEvent"},
        {E::CollectEventShop, "CollectEventShop"},
        {E::CollectWordEventShop, "CollectWordEventShop"},
        {E::RouletteEvent, "RouletteEvent"},
        {E::RepeatMissionEvent, "RepeatMissionEvent"},
        {E::TreasureHuntEvent, "TreasureHuntEvent"},
        {E::SlimeTowerEVent, "SlimeTowerEVent"},
        {E::SpellSummonConfirm, "SpellSummonConfirm"},
        {E::BlueMarble, "BlueMarble"},
        {E::BingoEvent, "BingoEvent"},
        {E::RoadMapEvent, "RoadMapEvent"},
        {E::NoSpellArena, "NoSpellArena"},
        {E::FairArena, "FairArena"},
    };
};

namespace EUtil {
// The numbers 8 and 12 have no member, so a range check from 0 to 15 is not enough to show that an
// incoming integer is a named value. Converting 8 with static_cast is legal because the underlying
// type is fixed, and it yields a value that matches no enumerator.
enum class EventDropBattleType : int32_t {
    None = 0,
    DailyDungeon = 1,
    WeeklyDungeon = 2,
    Collosseum = 3,
    FairArena = 4,
    AdvanceArena = 5,
    InfinityTower = 6,
    Story = 7,
    ChStory = 9,
    GuildRaid = 10,
    MayhemArena = 11,
    WorldRaid = 13,
    StoryHard = 14,
    SymbolDungeon = 15,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::EventDropBattleType> {
    using E = EUtil::EventDropBattleType;
    static constexpr std::string_view typeName = "EventDropBattleType";
    // The first eight rows line up with their values, then the gaps push them apart: members[8] is
    // ChStory (9), and after the second gap members[11] is WorldRaid (13).
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::DailyDungeon, "DailyDungeon"},
        {E::WeeklyDungeon, "WeeklyDungeon"},
        {E::Collosseum, "Collosseum"},
        {E::FairArena, "FairArena"},
        {E::AdvanceArena, "AdvanceArena"},
        {E::InfinityTower, "InfinityTower"},
        {E::Story, "Story"},
        {E::ChStory, "ChStory"},
        {E::GuildRaid, "GuildRaid"},
        {E::MayhemArena, "MayhemArena"},
        {E::WorldRaid, "WorldRaid"},
        {E::StoryHard, "StoryHard"},
        {E::SymbolDungeon, "SymbolDungeon"},
    };
};

namespace EUtil {
// No member is 0, so a default-initialised field cannot be mistaken for ON_TIME, but it must be
// handled as an extra case wherever the value is switched on.
enum class EventType : int32_t {
    ON_TIME = 1,
    HOT_TIME_MEDAL = 2,
    NEW_USER_ATTENDANCE = 3,
    EVENT_ATTENDANCE = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::EventType> {
    using E = EUtil::EventType;
    static constexpr std::string_view typeName = "EventType";
    static constexpr EnumMember<E> members[] = {
        {E::ON_TIME, "ON_TIME"},
        {E::HOT_TIME_MEDAL, "HOT_TIME_MEDAL"},
        {E::NEW_USER_ATTENDANCE, "NEW_USER_ATTENDANCE"},
        {E::EVENT_ATTENDANCE, "EVENT_ATTENDANCE"},
    };
};

namespace EUtil {
// The negative value makes two tests behave differently. A nonzero test is true for both NotOpen
// (-1) and Finish (1), while "greater than or equal to 0" separates NotOpen from the other two.
// Anything that stores or sends this must keep the sign; read back as an unsigned byte, -1 would
// become 255.
enum class HardModeStageStatus : int32_t {
    NotOpen = -1,
    NotFinish = 0,
    Finish = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::HardModeStageStatus> {
    using E = EUtil::HardModeStageStatus;
    static constexpr std::string_view typeName = "HardModeStageStatus";
    // The table starts at -1, so the row position is the value plus one: NotFinish (0) is
    // members[1]. Indexing directly by value would read before the array for NotOpen.
    static constexpr EnumMember<E> members[] = {
        {E::NotOpen, "NotOpen"},
        {E::NotFinish, "NotFinish"},
        {E::Finish, "Finish"},
    };
};

namespace EUtil {
// None is -1 here but 0 in HotTImeType, so a zeroed variable of this type means GoldNoLimit and
// not "none". Going by the names, values 0 to 2 belong to Gold, 3 and 4 to Medal, and 5 to 7 to
// Box. Medal has no NoLimit member, so the groups are uneven and the type cannot be computed by
// dividing by three: 5 / 3 + 1 gives 2, which is Medal, although 5 is BoxNoLimit.
enum class HotTImeDetailType : int32_t {
    None = -1,
    GoldNoLimit = 0,
    Gold = 1,
    GoldMax = 2,
    Medal = 3,
    MedalMax = 4,
    BoxNoLimit = 5,
    Box = 6,
    BoxMax = 7,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::HotTImeDetailType> {
    using E = EUtil::HotTImeDetailType;
    static constexpr std::string_view typeName = "HotTImeDetailType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::GoldNoLimit, "GoldNoLimit"},
        {E::Gold, "Gold"},
        {E::GoldMax, "GoldMax"},
        {E::Medal, "Medal"},
        {E::MedalMax, "MedalMax"},
        {E::BoxNoLimit, "BoxNoLimit"},
        {E::Box, "Box"},
        {E::BoxMax, "BoxMax"},
    };
};

namespace EUtil {
// This is the coarse counterpart of HotTImeDetailType, and the numbers of the two do not
// correspond: Medal is 2 here, while 2 there is GoldMax. Convert with an explicit switch on the
// detail members.
enum class HotTImeType : int32_t {
    None = 0,
    Gold = 1,
    Medal = 2,
    Box = 3,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::HotTImeType> {
    using E = EUtil::HotTImeType;
    static constexpr std::string_view typeName = "HotTImeType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Gold, "Gold"},
        {E::Medal, "Medal"},
        {E::Box, "Box"},
    };
};

namespace EUtil {
// These are the two ends of a range, not a list of every grade. Grades 2 to 6 are valid int32_t
// values of this type but have no enumerator, so a switch over the members does not cover them.
// Counting both ends, the range holds 7 - 1 + 1 = 7 grades.
enum class MaxArenaGrade : int32_t {
    Min = 1,
    Max = 7,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::MaxArenaGrade> {
    using E = EUtil::MaxArenaGrade;
    static constexpr std::string_view typeName = "MaxArenaGrade";
    // Only the end points have rows, so looking up a grade such as 4 finds no name.
    static constexpr EnumMember<E> members[] = {
        {E::Min, "Min"},
        {E::Max, "Max"},
    };
};

namespace EUtil {
// The numbering has many gaps: 54, 60, 67 to 99, 114 to 117, 121 to 124, 130 to 138, 140, 148, 150
// to 152, 156, 161, 164 and 165. Some names differ only by letter case or a trailing underscore
// yet are separate categories with separate numbers. Refer to members by exact name, and do not
// renumber them to close gaps, because any number held outside the program would then select
// another category.
enum class MissionCategory : int32_t {
    NONE = 0,
    GET_FIELDREWARD = 1,
    HERO_LEVELUP_COUNT = 2,
    SPELL_LEVELUP_COUNT = 3,
    EQUIP_ENCHANT_TRY = 4,
    // EQUIP_DISSOLVE_COUNT is 5, while EQUIP_DISSOLVE_COUNT_ with the trailing underscore is 139.
    // TOWER_CLEAR (40 and 147) and GUILD_Attend_COUNT (41 and 149) come in the same kind of pair.
    // A case for one member does not handle the other.
    EQUIP_DISSOLVE_COUNT = 5,
    EQUIP_GET_COUNT = 6,
    PLAY_DAILY_DUNGEON_COUNT = 7,
    PLAY_WEEKLY_DUNGEON_COUNT = 8,
    PLAY_COLOSSEUM_COUNT = 9,
    PLAY_EQUAL_PVP_COUNT = 10,
    PLAY_PREMIUM_PVP_COUNT = 11,
    EQUIP_CREATE_COUNT = 12,
    // Matching names without regard to case would be ambiguous: HERO_SUMMON_COUNT is 13 and
    // HERO_Summon_COUNT is 58, and the spell pair is 14 and 59.
    HERO_SUMMON_COUNT = 13,
    SPELL_SUMMON_COUNT = 14,
    BUY_MARKET_COUNT = 15,
    DAILY_POINT_AMOUNT = 16,
    WEEKLY_POINT_AMOUNT = 17,
    ACCOUNT_LEVEL_ACC = 18,
    GOLD_GET_ACC = 19,
    HERO_EXP_ACC = 20,
    SPELL_EXP_ACC = 21,
    // The five PLAY entries ending in _ACC repeat the order of the _COUNT entries at 7 to 11,
    // fifteen higher: PLAY_COLOSSEUM_COUNT is 9 and PLAY_COLOSSEUM_ACC is 24. They are still
    // distinct categories and need their own cases.
    PLAY_DAILY_DUNGEON_ACC = 22,
    PLAY_WEEKLY_DUNGEON_ACC = 23,
    PLAY_COLOSSEUM_ACC = 24,
    PLAY_EQUAL_PVP_ACC = 25,
    PLAY_PREMIUM_PVP_ACC = 26,
    STAGE_MAIN_CLEAR = 27,
    EQUIP_ENCHANT_SUCCEED_ACC = 28,
    EQUIP_ENCHANT_FAIL_ACC = 29,
    HERO_OWN_TOTAL = 30,
    SPELL_OWN_TOTAL = 31,
    SPELL_CATEGORY_OWN_TOTAL = 32,
    HERO_EXCEED_TOTAL = 33,
    SPELL_EXCEED_TOTAL = 34,
    GUIDE_ALL_CLEAR = 35,
    HAVE_HERO_COUNT = 36,
    HAVE_SPELL_COUNT = 37,
    FRIENDSHIP_POINT_COUNT = 38,
    SIGNATURE_GET_COUNT = 39,
    TOWER_CLEAR = 40,
    GUILD_Attend_COUNT = 41,
    GUILD_COIN_COUNT = 42,
    GUILD_Raid_COUNT = 43,
    GUILD_WAR_COUNT = 44,
    GUILD_WAR_MEDAL_COUNT = 45,
    EQUIP_PROMOTE_COUNT = 46,
    POWDER_USE_ACC = 47,
    // The three tier entries and the three win entries that follow list the arenas in the same
    // order, so each win entry is three above its tier entry: FairARENA is 49 for the tier and 52
    // for wins.
    COLOSSEUM_ACHIEVE_TIER = 48,
    FairARENA_ACHIEVE_TIER = 49,
    PremiumARENA_ACHIEVE_TIER = 50,
    COLOSSEUM_Win_COUNT = 51,
    FairARENA_Win_COUNT = 52,
    PremiumARENA_Win_COUNT = 53,
    CharacterStory_CLEAR_COUNT = 55,
    Costume_GET_COUNT = 56,
    FriendGift_SEND_COUNT = 57,
    HERO_Summon_COUNT = 58,
    SPELL_Summon_COUNT = 59,
    Unit_LevelUp_Count = 61,
    PLAY_DAILY_DUNGEON_WIN_COUNT = 62,
    PLAY_WEEKLY_DUNGEON_WIN_COUNT = 63,
    GOLD_USE_ACC = 64,
    GEM_USE_ACC = 65,
    // Differs only by case from SPELL_LEVELUP_COUNT, which is 3.
    Spell_LevelUp_Count = 66,
    // Numbering resumes at 100 after 66. COLOSSEUM_WIN_COUNT is not an alias of
    // COLOSSEUM_Win_COUNT (51); the two compare unequal and each has its own row in the name
    // table.
    COLOSSEUM_WIN_COUNT = 100,
    PREMIUM_ARENA_WIN_COUNT = 101,
    COLOSSEUM_POINT = 102,
    PREMISUM_ARENA_POINT = 103,
    DISPATCH_REWARD_COUNT = 104,
    DAILY_DUNGEON_STAGE_CLEAR_COUNT = 105,
    TOWER_PLAY_COUNT = 106,
    KNIGHT_LEVEL_COUNT = 107,
    KNIGHT_REINFORCE_COUNT = 108,
    SPELL_LEVEL_COUNT = 109,
    SPELL_ENGRAVE_COUNT = 110,
    EQUIPMENT_LEVEL_COUNT = 111,
    EQUIPMENT_REINFORCE_COUNT = 112,
    KNIGHT_COMBINE_COUNT = 113,
    KNIGHT_DISSOLVE = 118,
    SPELL_DISSOLVE = 119,
    SPELL_COMBINE_COUNT = 120,
    FRIEND_COUNT = 125,
    PORTRAIT_CHANGE_COUNT = 126,
    UI_OPEN_KNIGHT_BOARD_ADD = 127,
    UI_OPEN_KNIGHT_BOARD_RATE = 128,
    UI_OPEN_KNIGHT_BOARD_LIKE = 129,
    EQUIP_DISSOLVE_COUNT_ = 139,
    // The five stage entries run in the same order as SymbolDungeonType, so 141 plus that type's
    // value gives the matching category: Dark is 2, and 141 + 2 is PVE_STAGE_DARK (143). Any code
    // relying on this breaks if either list is reordered.
    PVE_STAGE_DESTROY = 141,
    PVE_STAGE_HOLY = 142,
    PVE_STAGE_DARK = 143,
    PVE_STAGE_PROTECT = 144,
    PVE_STAGE_WILD = 145,
    WEEKLY_DUNGEON = 146,
    TOWER_CLEAR_ = 147,
    GUILD_Attend_COUNT_ = 149,
    AUTO_REWARD_HOUR = 153,
    COLLECTION_COMPLETE = 154,
    KNIGHT_EXTRACT = 155,
    DISPATCH_START_COUNT = 157,
    PVE_NORMAL_WIN_COUNT = 158,
    DAILY_DUNGEON_WIN = 159,
    GUILD_Raid_WIN_COUNT = 160,
    GEM_PURCHASE_PARAM1 = 162,
    GEM_PURCHASE_PARAM2 = 163,
    MAYHEM_PLAY = 166,
    MAYHEM_PLAY_WIN = 167,
    WORLD_RAID_PLAY = 168,
    RELATION_ARENA_PLAY = 169,
    PVE_HARD_WIN_COUNT = 170,
    PVE_HARD_CLEAR_STAGE = 171,
    SYMBOL_DUNGEON_CLEAR_STAGE = 172,
    SYMBOL_DUNGEON_CLEAR_COUNT = 173,
    PVE_TICEKT_USE_COUNT = 174,
    // These five follow the SymbolDungeonType order too, this time from a base of 175: Wild is 4,
    // and 175 + 4 is SYMBOL_TOWER_WILD_CLEAR (179).
    SYMBOL_TOWER_DESTORY_CLEAR = 175,
    SYMBOL_TOWER_HOLY_CLEAR = 176,
    SYMBOL_TOWER_DARK_CLEAR = 177,
    SYMBOL_TOWER_PROTECT_CLEAR = 178,
    SYMBOL_TOWER_WILD_CLEAR = 179,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::MissionCategory> {
    using E = EUtil::MissionCategory;
    static constexpr std::string_view typeName = "MissionCategory";
    // The table has 119 rows while the highest value is 179, so the row position matches the value
    // only up to 53. From there it drifts: members[54] is CharacterStory_CLEAR_COUNT (55). The
    // text keeps the exact case and any trailing underscore, which is all that tells the
    // near-identical names apart.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::GET_FIELDREWARD, "GET_FIELDREWARD"},
        {E::HERO_LEVELUP_COUNT, "HERO_LEVELUP_COUNT"},
        {E::SPELL_LEVELUP_COUNT, "SPELL_LEVELUP_COUNT"},
        {E::EQUIP_ENCHANT_TRY, "EQUIP_ENCHANT_TRY"},
        {E::EQUIP_DISSOLVE_COUNT, "EQUIP_DISSOLVE_COUNT"},
        {E::EQUIP_GET_COUNT, "EQUIP_GET_COUNT"},
        {E::PLAY_DAILY_DUNGEON_COUNT, "PLAY_DAILY_DUNGEON_COUNT"},
        {E::PLAY_WEEKLY_DUNGEON_COUNT, "PLAY_WEEKLY_DUNGEON_COUNT"},
        {E::PLAY_COLOSSEUM_COUNT, "PLAY_COLOSSEUM_COUNT"},
        {E::PLAY_EQUAL_PVP_COUNT, "PLAY_EQUAL_PVP_COUNT"},
        {E::PLAY_PREMIUM_PVP_COUNT, "PLAY_PREMIUM_PVP_COUNT"},
        {E::EQUIP_CREATE_COUNT, "EQUIP_CREATE_COUNT"},
        {E::HERO_SUMMON_COUNT, "HERO_SUMMON_COUNT"},
        {E::SPELL_SUMMON_COUNT, "SPELL_SUMMON_COUNT"},
        {E::BUY_MARKET_COUNT, "BUY_MARKET_COUNT"},
        {E::DAILY_POINT_AMOUNT, "DAILY_POINT_AMOUNT"},
        {E::WEEKLY_POINT_AMOUNT, "WEEKLY_POINT_AMOUNT"},
        {E::ACCOUNT_LEVEL_ACC, "ACCOUNT_LEVEL_ACC"},
        {E::GOLD_GET_ACC, "GOLD_GET_ACC"},
        {E::HERO_EXP_ACC, "HERO_EXP_ACC"},
        {E::SPELL_EXP_ACC, "SPELL_EXP_ACC"},
        {E::PLAY_DAILY_DUNGEON_ACC, "PLAY_DAILY_DUNGEON_ACC"},
        {E::PLAY_WEEKLY_DUNGEON_ACC, "PLAY_WEEKLY_DUNGEON_ACC"},
        {E::PLAY_COLOSSEUM_ACC, "PLAY_COLOSSEUM_ACC"},
        {E::PLAY_EQUAL_PVP_ACC, "PLAY_EQUAL_PVP_ACC"},
        {E::PLAY_PREMIUM_PVP_ACC, "PLAY_PREMIUM_PVP_ACC"},
        {E::STAGE_MAIN_CLEAR, "STAGE_MAIN_CLEAR"},
        {E::EQUIP_ENCHANT_SUCCEED_ACC, "EQUIP_ENCHANT_SUCCEED_ACC"},
        {E::EQUIP_ENCHANT_FAIL_ACC, "EQUIP_ENCHANT_FAIL_ACC"},
        {E::HERO_OWN_TOTAL, "HERO_OWN_TOTAL"},
        {E::SPELL_OWN_TOTAL, "SPELL_OWN_TOTAL"},
        {E::SPELL_CATEGORY_OWN_TOTAL, "SPELL_CATEGORY_OWN_TOTAL"},
        {E::HERO_EXCEED_TOTAL, "HERO_EXCEED_TOTAL"},
        {E::SPELL_EXCEED_TOTAL, "SPELL_EXCEED_TOTAL"},
        {E::GUIDE_ALL_CLEAR, "GUIDE_ALL_CLEAR"},
        {E::HAVE_HERO_COUNT, "HAVE_HERO_COUNT"},
        {E::HAVE_SPELL_COUNT, "HAVE_SPELL_COUNT"},
        {E::FRIENDSHIP_POINT_COUNT, "FRIENDSHIP_POINT_COUNT"},
        {E::SIGNATURE_GET_COUNT, "SIGNATURE_GET_COUNT"},
        {E::TOWER_CLEAR, "TOWER_CLEAR"},
        {E::GUILD_Attend_COUNT, "GUILD_Attend_COUNT"},
        {E::GUILD_COIN_COUNT, "GUILD_COIN_COUNT"},
        {E::GUILD_Raid_COUNT, "GUILD_Raid_COUNT"},
        {E::GUILD_WAR_COUNT, "GUILD_WAR_COUNT"},
        {E::GUILD_WAR_MEDAL_COUNT, "GUILD_WAR_MEDAL_COUNT"},
        {E::EQUIP_PROMOTE_COUNT, "EQUIP_PROMOTE_COUNT"},
        {E::POWDER_USE_ACC, "POWDER_USE_ACC"},
        {E::COLOSSEUM_ACHIEVE_TIER, "COLOSSEUM_ACHIEVE_TIER"},
        {E::FairARENA_ACHIEVE_TIER, "FairARENA_ACHIEVE_TIER"},
        {E::PremiumARENA_ACHIEVE_TIER, "PremiumARENA_ACHIEVE_TIER"},
        {E::COLOSSEUM_Win_COUNT, "COLOSSEUM_Win_COUNT"},
        {E::FairARENA_Win_COUNT, "FairARENA_Win_COUNT"},
        {E::PremiumARENA_Win_COUNT, "PremiumARENA_Win_COUNT"},
        {E::CharacterStory_CLEAR_COUNT, "CharacterStory_CLEAR_COUNT"},
        {E::Costume_GET_COUNT, "Costume_GET_COUNT"},
        {E::FriendGift_SEND_COUNT, "FriendGift_SEND_COUNT"},
        {E::HERO_Summon_COUNT, "HERO_Summon_COUNT"},
        {E::SPELL_Summon_COUNT, "SPELL_Summon_COUNT"},
        {E::Unit_LevelUp_Count, "Unit_LevelUp_Count"},
        {E::PLAY_DAILY_DUNGEON_WIN_COUNT, "PLAY_DAILY_DUNGEON_WIN_COUNT"},
        {E::PLAY_WEEKLY_DUNGEON_WIN_COUNT, "PLAY_WEEKLY_DUNGEON_WIN_COUNT"},
        {E::GOLD_USE_ACC, "GOLD_USE_ACC"},
        {E::GEM_USE_ACC, "GEM_USE_ACC"},
        {E::Spell_LevelUp_Count, "Spell_LevelUp_Count"},
        {E::COLOSSEUM_WIN_COUNT, "COLOSSEUM_WIN_COUNT"},
        {E::PREMIUM_ARENA_WIN_COUNT, "PREMIUM_ARENA_WIN_COUNT"},
        {E::COLOSSEUM_POINT, "COLOSSEUM_POINT"},
        {E::PREMISUM_ARENA_POINT, "PREMISUM_ARENA_POINT"},
        {E::DISPATCH_REWARD_COUNT, "DISPATCH_REWARD_COUNT"},
        {E::DAILY_DUNGEON_STAGE_CLEAR_COUNT, "DAILY_DUNGEON_STAGE_CLEAR_COUNT"},
        {E::TOWER_PLAY_COUNT, "TOWER_PLAY_COUNT"},
        {E::KNIGHT_LEVEL_COUNT, "KNIGHT_LEVEL_COUNT"},
        {E::KNIGHT_REINFORCE_COUNT, "KNIGHT_REINFORCE_COUNT"},
        {E::SPELL_LEVEL_COUNT, "SPELL_LEVEL_COUNT"},
        {E::SPELL_ENGRAVE_COUNT, "SPELL_ENGRAVE_COUNT"},
        {E::EQUIPMENT_LEVEL_COUNT, "EQUIPMENT_LEVEL_COUNT"},
        {E::EQUIPMENT_REINFORCE_COUNT, "EQUIPMENT_REINFORCE_COUNT"},
        {E::KNIGHT_COMBINE_COUNT, "KNIGHT_COMBINE_COUNT"},
        {E::KNIGHT_DISSOLVE, "KNIGHT_DISSOLVE"},
        {E::SPELL_DISSOLVE, "SPELL_DISSOLVE"},
        {E::SPELL_COMBINE_COUNT, "SPELL_COMBINE_COUNT"},
        {E::FRIEND_COUNT, "FRIEND_COUNT"},
        {E::PORTRAIT_CHANGE_COUNT, "PORTRAIT_CHANGE_COUNT"},
        {E::UI_OPEN_KNIGHT_BOARD_ADD, "UI_OPEN_KNIGHT_BOARD_ADD"},
        {E::UI_OPEN_KNIGHT_BOARD_RATE, "UI_OPEN_KNIGHT_BOARD_RATE"},
        {E::UI_OPEN_KNIGHT_BOARD_LIKE, "UI_OPEN_KNIGHT_BOARD_LIKE"},
        {E::EQUIP_DISSOLVE_COUNT_, "EQUIP_DISSOLVE_COUNT_"},
        {E::PVE_STAGE_DESTROY, "PVE_STAGE_DESTROY"},
        {E::PVE_STAGE_HOLY, "PVE_STAGE_HOLY"},
        {E::PVE_STAGE_DARK, "PVE_STAGE_DARK"},
        {E::PVE_STAGE_PROTECT, "PVE_STAGE_PROTECT"},
        {E::PVE_STAGE_WILD, "PVE_STAGE_WILD"},
        {E::WEEKLY_DUNGEON, "WEEKLY_DUNGEON"},
        {E::TOWER_CLEAR_, "TOWER_CLEAR_"},
        {E::GUILD_Attend_COUNT_, "GUILD_Attend_COUNT_"},
        {E::AUTO_REWARD_HOUR, "AUTO_REWARD_HOUR"},
        {E::COLLECTION_COMPLETE, "COLLECTION_COMPLETE"},
        {E::KNIGHT_EXTRACT, "KNIGHT_EXTRACT"},
        {E::DISPATCH_START_COUNT, "DISPATCH_START_COUNT"},
        {E::PVE_NORMAL_WIN_COUNT, "PVE_NORMAL_WIN_COUNT"},
        {E::DAILY_DUNGEON_WIN, "DAILY_DUNGEON_WIN"},
        {E::GUILD_Raid_WIN_COUNT, "GUILD_Raid_WIN_COUNT"},
        {E::GEM_PURCHASE_PARAM1, "GEM_PURCHASE_PARAM1"},
        {E::GEM_PURCHASE_PARAM2, "GEM_PURCHASE_PARAM2"},
        {E::MAYHEM_PLAY, "MAYHEM_PLAY"},
        {E::MAYHEM_PLAY_WIN, "MAYHEM_PLAY_WIN"},
        {E::WORLD_RAID_PLAY, "WORLD_RAID_PLAY"},
        {E::RELATION_ARENA_PLAY, "RELATION_ARENA_PLAY"},
        {E::PVE_HARD_WIN_COUNT, "PVE_HARD_WIN_COUNT"},
        {E::PVE_HARD_CLEAR_STAGE, "PVE_HARD_CLEAR_STAGE"},
        {E::SYMBOL_DUNGEON_CLEAR_STAGE, "SYMBOL_DUNGEON_CLEAR_STAGE"},
        {E::SYMBOL_DUNGEON_CLEAR_COUNT, "SYMBOL_DUNGEON_CLEAR_COUNT"},
        {E::PVE_TICEKT_USE_COUNT, "PVE_TICEKT_USE_COUNT"},
        {E::SYMBOL_TOWER_DESTORY_CLEAR, "SYMBOL_TOWER_DESTORY_CLEAR"},
        {E::SYMBOL_TOWER_HOLY_CLEAR, "SYMBOL_TOWER_HOLY_CLEAR"},
        {E::SYMBOL_TOWER_DARK_CLEAR, "SYMBOL_TOWER_DARK_CLEAR"},
        {E::SYMBOL_TOWER_PROTECT_CLEAR, "SYMBOL_TOWER_PROTECT_CLEAR"},
        {E::SYMBOL_TOWER_WILD_CLEAR, "SYMBOL_TOWER_WILD_CLEAR"},
    };
};

namespace EUtil {
// After NONE the members come in pairs, with the UP value odd and the DOWN value even. For a
// nonzero value v, (v - 1) / 2 numbers the pair: APUP (5) and APDOWN (6) both give 2. New pairs
// must be appended in the same order to keep that pattern.
enum class MissionNotiveBuffType : int32_t {
    NONE = 0,
    HPUP = 1,
    HPDOWN = 2,
    RPUP = 3,
    RPDOWN = 4,
    APUP = 5,
    APDOWN = 6,
    DPUP = 7,
    DPDOWN = 8,
    SPUP = 9,
    SPDOWN = 10,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::MissionNotiveBuffType> {
    using E = EUtil::MissionNotiveBuffType;
    static constexpr std::string_view typeName = "MissionNotiveBuffType";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::HPUP, "HPUP"},
        {E::HPDOWN, "HPDOWN"},
        {E::RPUP, "RPUP"},
        {E::RPDOWN, "RPDOWN"},
        {E::APUP, "APUP"},
        {E::APDOWN, "APDOWN"},
        {E::DPUP, "DPUP"},
        {E::DPDOWN, "DPDOWN"},
        {E::SPUP, "SPUP"},
        {E::SPDOWN, "SPDOWN"},
    };
};

namespace EUtil {
// Zero means received, and the empty state is -1, so a zeroed variable does not read as none.
// Checks for "no state" have to compare with none explicitly.
enum class MissionProcessType : int32_t {
    none = -1,
    received = 0,
    process = 1,
    complete = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::MissionProcessType> {
    using E = EUtil::MissionProcessType;
    static constexpr std::string_view typeName = "MissionProcessType";
    static constexpr EnumMember<E> members[] = {
        {E::none, "none"},
        {E::received, "received"},
        {E::process, "process"},
        {E::complete, "complete"},
    };
};

namespace EUtil {
// The two completed states are 0 and 2, with NoComplete between them, so completion cannot be
// tested with a threshold; compare against NoComplete instead. An ascending sort by value puts
// completed but unreceived entries first, then incomplete ones, then received ones. The numbers do
// not match MissionProcessType, where received is 0.
enum class MissionReceiveType : int32_t {
    CompleteAndNotReceive = 0,
    NoComplete = 1,
    CompleteAndReceive = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::MissionReceiveType> {
    using E = EUtil::MissionReceiveType;
    static constexpr std::string_view typeName = "MissionReceiveType";
    static constexpr EnumMember<E> members[] = {
        {E::CompleteAndNotReceive, "CompleteAndNotReceive"},
        {E::NoComplete, "NoComplete"},
        {E::CompleteAndReceive, "CompleteAndReceive"},
    };
};

namespace EUtil {
// The calendar periods are not adjacent: Daily is 1 and Weekly is 2, but Monthly is 8. A range
// check from Daily to Weekly therefore misses Monthly, and one from Daily to Monthly also takes in
// every other named type except None.
enum class MissionType : int32_t {
    None = 0,
    Daily = 1,
    Weekly = 2,
    Achievement = 3,
    GuideQuest = 4,
    GuideQuestDayComplete = 5,
    Friend = 6,
    Event = 7,
    Monthly = 8,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::MissionType> {
    using E = EUtil::MissionType;
    static constexpr std::string_view typeName = "MissionType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Daily, "Daily"},
        {E::Weekly, "Weekly"},
        {E::Achievement, "Achievement"},
        {E::GuideQuest, "GuideQuest"},
        {E::GuideQuestDayComplete, "GuideQuestDayComplete"},
        {E::Friend, "Friend"},
        {E::Event, "Event"},
        {E::Monthly, "Monthly"},
    };
};

namespace EUtil {
// Normal is 0, so a zeroed value selects the Normal kind and cannot be told apart from one that
// was set on purpose.
enum class MonthlyAttendanceType : int32_t {
    Normal = 0,
    New = 1,
    Return = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::MonthlyAttendanceType> {
    using E = EUtil::MonthlyAttendanceType;
    static constexpr std::string_view typeName = "MonthlyAttendanceType";
    static constexpr EnumMember<E> members[] = {
        {E::Normal, "Normal"},
        {E::New, "New"},
        {E::Return, "Return"},
    };
};

namespace EUtil {
// This gives the two ends of a count rather than a set of states. Counts 1 and 2 can be held in
// the type but have no enumerator and no row below, so code that prints or switches on them needs
// a fallback.
enum class PvECapterClearCount : int32_t {
    NONE = 0,
    MAX = 3,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::PvECapterClearCount> {
    using E = EUtil::PvECapterClearCount;
    static constexpr std::string_view typeName = "PvECapterClearCount";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::MAX, "MAX"},
    };
};

namespace EUtil {
// Guild is 0, so there is no neutral value for "no ranking". The numbers are separate from the
// other content enums: MayhemArena is 7 here and 11 in EventDropBattleType, where 7 is Story. The
// world raid takes two values, 8 and 9, so handling one of them does not cover the other.
enum class RankingType : int32_t {
    Guild = 0,
    TurnBattle = 1,
    RealBattle = 2,
    Tower = 3,
    MainStage = 4,
    Colosseum = 5,
    Arena = 6,
    MayhemArena = 7,
    WorldRaidDay = 8,
    WorldRaidNight = 9,
    SymbolDungeon = 10,
    GuildBattle = 11,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::RankingType> {
    using E = EUtil::RankingType;
    static constexpr std::string_view typeName = "RankingType";
    static constexpr EnumMember<E> members[] = {
        {E::Guild, "Guild"},
        {E::TurnBattle, "TurnBattle"},
        {E::RealBattle, "RealBattle"},
        {E::Tower, "Tower"},
        {E::MainStage, "MainStage"},
        {E::Colosseum, "Colosseum"},
        {E::Arena, "Arena"},
        {E::MayhemArena, "MayhemArena"},
        {E::WorldRaidDay, "WorldRaidDay"},
        {E::WorldRaidNight, "WorldRaidNight"},
        {E::SymbolDungeon, "SymbolDungeon"},
        {E::GuildBattle, "GuildBattle"},
    };
};

namespace EUtil {
// Values start at 1; a zeroed variable is neither RANKING nor POINT.
enum class SeasonRewardType : int32_t {
    RANKING = 1,
    POINT = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::SeasonRewardType> {
    using E = EUtil::SeasonRewardType;
    static constexpr std::string_view typeName = "SeasonRewardType";
    static constexpr EnumMember<E> members[] = {
        {E::RANKING, "RANKING"},
        {E::POINT, "POINT"},
    };
};

namespace EUtil {
// The numbers do not follow progress: CLEARED (1) is lowest, LOCK (2) is in the middle and OPEN
// (3) is highest. A test such as "at least OPEN" would leave out cleared stages, so accept CLEARED
// and OPEN by name. Zero is not a named state.
enum class StoryPvEState : int32_t {
    CLEARED = 1,
    LOCK = 2,
    OPEN = 3,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::StoryPvEState> {
    using E = EUtil::StoryPvEState;
    static constexpr std::string_view typeName = "StoryPvEState";
    static constexpr EnumMember<E> members[] = {
        {E::CLEARED, "CLEARED"},
        {E::LOCK, "LOCK"},
        {E::OPEN, "OPEN"},
    };
};

namespace EUtil {
// The order matters beyond this enum, since the PVE_STAGE and SYMBOL_TOWER runs in MissionCategory
// list the same five kinds in the same sequence. Zero is Destory, so a zeroed variable already
// names a real dungeon.
enum class SymbolDungeonType : int32_t {
    Destory = 0,
    Holy = 1,
    Dark = 2,
    Protect = 3,
    Wild = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::SymbolDungeonType> {
    using E = EUtil::SymbolDungeonType;
    static constexpr std::string_view typeName = "SymbolDungeonType";
    static constexpr EnumMember<E> members[] = {
        {E::Destory, "Destory"},
        {E::Holy, "Holy"},
        {E::Dark, "Dark"},
        {E::Protect, "Protect"},
        {E::Wild, "Wild"},
    };
};

namespace EUtil {
// Nonzero means that the tier changed, but the value is not a signed step: Degrade is +2, so
// adding it to a TierType would raise the tier by two. Pick the direction by comparing members.
enum class TierChange : int32_t {
    None = 0,
    Upgrade = 1,
    Degrade = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::TierChange> {
    using E = EUtil::TierChange;
    static constexpr std::string_view typeName = "TierChange";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Upgrade, "Upgrade"},
        {E::Degrade, "Degrade"},
    };
};

namespace EUtil {
// Values climb by one from Bronze (0) to Challenger (7), so they can be used as indexes into an
// eight-entry array. There is no unranked member: a zeroed variable reads as Bronze. The range
// also differs from MaxArenaGrade, which runs from 1 to 7, so a tier and a grade are not
// interchangeable numbers.
enum class TierType : int32_t {
    Bronze = 0,
    Silver = 1,
    Gold = 2,
    Platinum = 3,
    Diamond = 4,
    Master = 5,
    GrandMaster = 6,
    Challenger = 7,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::TierType> {
    using E = EUtil::TierType;
    static constexpr std::string_view typeName = "TierType";
    static constexpr EnumMember<E> members[] = {
        {E::Bronze, "Bronze"},
        {E::Silver, "Silver"},
        {E::Gold, "Gold"},
        {E::Platinum, "Platinum"},
        {E::Diamond, "Diamond"},
        {E::Master, "Master"},
        {E::GrandMaster, "GrandMaster"},
        {E::Challenger, "Challenger"},
    };
};

namespace EUtil {
// The steps are numbered in the order listed, with READY at 0 as the state of a value-initialised
// variable. Only RUN is the middle step, so a nonzero test accepts FINISH as well.
enum class UserBeginnerMissionStep : int32_t {
    READY = 0,
    RUN = 1,
    FINISH = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UserBeginnerMissionStep> {
    using E = EUtil::UserBeginnerMissionStep;
    static constexpr std::string_view typeName = "UserBeginnerMissionStep";
    static constexpr EnumMember<E> members[] = {
        {E::READY, "READY"},
        {E::RUN, "RUN"},
        {E::FINISH, "FINISH"},
    };
};

namespace EUtil {
// The named difficulties begin at 1 because 0 is kept for None. An array holding only Easy, Normal
// and Hard has to be indexed with the value minus one, after None is ruled out; otherwise None
// would give index -1.
enum class WeeklyDungeonDifficulty : int32_t {
    None = 0,
    Easy = 1,
    Normal = 2,
    Hard = 3,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::WeeklyDungeonDifficulty> {
    using E = EUtil::WeeklyDungeonDifficulty;
    static constexpr std::string_view typeName = "WeeklyDungeonDifficulty";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Easy, "Easy"},
        {E::Normal, "Normal"},
        {E::Hard, "Hard"},
    };
};
// clang-format on
