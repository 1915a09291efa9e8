// Shared enumerations of guilds, friends, chat, mail, notices and houses.
// Each sits beside its name table; member names are the game's own, all int32_t-based.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/EnumNames.h"

// Name tables one member a line.
// clang-format off

namespace EUtil {
// Pairs enums of fixed int32_t width with compile-time tables that give each member's name as
// text. Every enum is declared in EUtil, the namespace is closed, and a specialisation of
// base::EnumTraits at global scope then supplies typeName and a members array for it. Generic code
// given only the enum type can reach both through EnumTraits, so nothing here runs or holds
// mutable state. Rows follow ascending value order and each string repeats its identifier exactly.
// Values are explicit and not always dense or zero-based, so a row's position is not a substitute
// for the member's value.
enum class ChatAlert_Channel : int32_t {
    ENTER = 0,
    MOVE = 1,
};
}  // namespace EUtil

// The specialisation sits outside EUtil because C++ accepts one only in a scope that encloses the
// template's own namespace. It must also be visible before anything uses EnumTraits with this
// enum, or the primary template would be instantiated instead; keeping it directly after the enum
// ensures that for whoever includes this header.
template <>
struct base::EnumTraits<EUtil::ChatAlert_Channel> {
    using E = EUtil::ChatAlert_Channel;
    // Holds the bare identifier, without the EUtil qualifier. As a static constexpr member it is
    // implicitly inline in C++17, so including the header in several source files creates no
    // duplicate definitions.
    static constexpr std::string_view typeName = "ChatAlert_Channel";
    // The array bound is deduced from the rows, so it needs no separate count. It also means the
    // compiler does not tie the table to the enum: a new member added above still compiles without
    // a row here, but has no name in the table.
    static constexpr EnumMember<E> members[] = {
        {E::ENTER, "ENTER"},
        {E::MOVE, "MOVE"},
    };
};

namespace EUtil {
// Zero is ACCEPT, so a value-initialised variable already reads as an acceptance. The two other
// outcomes are negative, which rules out using the raw value as an array index.
enum class ChatAlert_Guild : int32_t {
    DISMISS = -2,
    LEAVE = -1,
    ACCEPT = 0,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ChatAlert_Guild> {
    using E = EUtil::ChatAlert_Guild;
    static constexpr std::string_view typeName = "ChatAlert_Guild";
    // Row position is the value plus two: DISMISS (-2) is row 0 and ACCEPT (0) is row 2.
    static constexpr EnumMember<E> members[] = {
        {E::DISMISS, "DISMISS"},
        {E::LEAVE, "LEAVE"},
        {E::ACCEPT, "ACCEPT"},
    };
};

namespace EUtil {
// Numbered independently of ChatMessageType. Dividing a message type by ten does not give the
// channel: GUILD_USER is 32, 32 / 10 is 3, and 3 here is PRIVATELIST while GUILD is 2.
enum class ChatChannelType : int32_t {
    PUBLIC = 0,
    CHANNEL = 1,
    GUILD = 2,
    PRIVATELIST = 3,
    PRIVATECHAT = 4,
    BAN = 5,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ChatChannelType> {
    using E = EUtil::ChatChannelType;
    static constexpr std::string_view typeName = "ChatChannelType";
    static constexpr EnumMember<E> members[] = {
        {E::PUBLIC, "PUBLIC"},
        {E::CHANNEL, "CHANNEL"},
        {E::GUILD, "GUILD"},
        {E::PRIVATELIST, "PRIVATELIST"},
        {E::PRIVATECHAT, "PRIVATECHAT"},
        {E::BAN, "BAN"},
    };
};

namespace EUtil {
// Sparse numbering, grouped in tens. Most numbers between 0 and 99 match no member, and because
// the underlying type is fixed, casting such a number, say 13, is well defined yet yields a value
// without a name. Code that switches on a converted integer therefore needs a path for unlisted
// values.
enum class ChatMessageType : int32_t {
    PUBLIC_NOTICE = 0,
    CHANNEL_ALERT = 10,
    CHANNEL_USER = 11,
    CHAT_NOTICE_FILTER = 12,
    GET_UNIT = 20,
    GET_SKILL = 21,
    GET_ITEM = 22,
    // The values 30 to 39 are all taken, so another guild message cannot be numbered next to these
    // without colliding with SHARE_UNIT_CHANNEL at 40.
    GUILD_NOTICE = 30,
    GUILD_ALERT = 31,
    GUILD_USER = 32,
    GUILD_RAID = 33,
    GUILD_WAR = 34,
    GUILD_SHOP_REWARD = 35,
    GUILD_MEMBER_TYPE_CHANGE = 36,
    GUILD_RAID_DONATION_OPEN = 37,
    GUILD_BATTLE_SET_FOCUS = 38,
    GUILD_BATTLE_ALL_REGEN = 39,
    // The three channel shares and the three guild shares run in the same order ten apart:
    // SHARE_SKILL_CHANNEL is 41 and SHARE_SKILL_GUILD is 51. Renumbering one group alone would
    // break that correspondence.
    SHARE_UNIT_CHANNEL = 40,
    SHARE_SKILL_CHANNEL = 41,
    SHARE_ITEM_CHANNEL = 42,
    SHARE_UNIT_GUILD = 50,
    SHARE_SKILL_GUILD = 51,
    SHARE_ITEM_GUILD = 52,
    ARENA_BEST_GAME = 60,
    PRIVATE_USER = 70,
    USER_BEN = 99,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ChatMessageType> {
    using E = EUtil::ChatMessageType;
    static constexpr std::string_view typeName = "ChatMessageType";
    // Position and value part company from the second row: CHANNEL_ALERT is at index 1 with value
    // 10, and USER_BEN is at index 25 with value 99. Finding a name by value has to compare the
    // stored member, not index by the number.
    static constexpr EnumMember<E> members[] = {
        {E::PUBLIC_NOTICE, "PUBLIC_NOTICE"},
        {E::CHANNEL_ALERT, "CHANNEL_ALERT"},
        {E::CHANNEL_USER, "CHANNEL_USER"},
        {E::CHAT_NOTICE_FILTER, "CHAT_NOTICE_FILTER"},
        {E::GET_UNIT, "GET_UNIT"},
        {E::GET_SKILL, "GET_SKILL"},
        {E::GET_ITEM, "GET_ITEM"},
        {E::GUILD_NOTICE, "GUILD_NOTICE"},
        {E::GUILD_ALERT, "GUILD_ALERT"},
        {E::GUILD_USER, "GUILD_USER"},
        {E::GUILD_RAID, "GUILD_RAID"},
        {E::GUILD_WAR, "GUILD_WAR"},
        {E::GUILD_SHOP_REWARD, "GUILD_SHOP_REWARD"},
        {E::GUILD_MEMBER_TYPE_CHANGE, "GUILD_MEMBER_TYPE_CHANGE"},
        {E::GUILD_RAID_DONATION_OPEN, "GUILD_RAID_DONATION_OPEN"},
        {E::GUILD_BATTLE_SET_FOCUS, "GUILD_BATTLE_SET_FOCUS"},
        {E::GUILD_BATTLE_ALL_REGEN, "GUILD_BATTLE_ALL_REGEN"},
        {E::SHARE_UNIT_CHANNEL, "SHARE_UNIT_CHANNEL"},
        {E::SHARE_SKILL_CHANNEL, "SHARE_SKILL_CHANNEL"},
        {E::SHARE_ITEM_CHANNEL, "SHARE_ITEM_CHANNEL"},
        {E::SHARE_UNIT_GUILD, "SHARE_UNIT_GUILD"},
        {E::SHARE_SKILL_GUILD, "SHARE_SKILL_GUILD"},
        {E::SHARE_ITEM_GUILD, "SHARE_ITEM_GUILD"},
        {E::ARENA_BEST_GAME, "ARENA_BEST_GAME"},
        {E::PRIVATE_USER, "PRIVATE_USER"},
        {E::USER_BEN, "USER_BEN"},
    };
};

namespace EUtil {
// Values are dense from zero, so here row index and value agree; COSTUME is 4 in both. Inserting a
// member in the middle would shift that for the ones after it.
enum class DecoCategory : int32_t {
    NONE = 0,
    LEADER_CARD = 1,
    EMOTICON = 2,
    TEXT_MESSAGE = 3,
    COSTUME = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::DecoCategory> {
    using E = EUtil::DecoCategory;
    static constexpr std::string_view typeName = "DecoCategory";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::LEADER_CARD, "LEADER_CARD"},
        {E::EMOTICON, "EMOTICON"},
        {E::TEXT_MESSAGE, "TEXT_MESSAGE"},
        {E::COSTUME, "COSTUME"},
    };
};

namespace EUtil {
// These are alternatives, not bit flags. Combining NotMyGoldCurrency (1) and NotMyGemCurrency (2)
// with a bitwise OR gives 3, which is AllZero, so one value can carry only one reason.
enum class DonationReason : int32_t {
    None = 0,
    NotMyGoldCurrency = 1,
    NotMyGemCurrency = 2,
    AllZero = 3,
    CountOver = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::DonationReason> {
    using E = EUtil::DonationReason;
    static constexpr std::string_view typeName = "DonationReason";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::NotMyGoldCurrency, "NotMyGoldCurrency"},
        {E::NotMyGemCurrency, "NotMyGemCurrency"},
        {E::AllZero, "AllZero"},
        {E::CountOver, "CountOver"},
    };
};

namespace EUtil {
// NONE is -2 here, not zero. A value-initialised FriendRelation is REQUEST, so the absence of a
// relation has to be stored explicitly. ACCEPT is 2, unlike ACCEPT in ChatAlert_Guild, which is 0,
// so raw integers from the two cannot be exchanged.
enum class FriendRelation : int32_t {
    NONE = -2,
    DENY = -1,
    REQUEST = 0,
    INVATE = 1,
    ACCEPT = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::FriendRelation> {
    using E = EUtil::FriendRelation;
    static constexpr std::string_view typeName = "FriendRelation";
    // Lookups by text must use the spelling stored here, INVATE, since string_view comparison is
    // exact. UserFindType has a similar member written Invate, which would not match.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::DENY, "DENY"},
        {E::REQUEST, "REQUEST"},
        {E::INVATE, "INVATE"},
        {E::ACCEPT, "ACCEPT"},
    };
};

namespace EUtil {
enum class FriendshipGameStatus : int32_t {
    NONE = 0,
    CREATE = 1,
    JOIN = 2,
    START = 3,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::FriendshipGameStatus> {
    using E = EUtil::FriendshipGameStatus;
    static constexpr std::string_view typeName = "FriendshipGameStatus";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::CREATE, "CREATE"},
        {E::JOIN, "JOIN"},
        {E::START, "START"},
    };
};

namespace EUtil {
// Each CHAMP_ member is its plain counterpart plus two: NORMAL 1 gives CHAMP_NORMAL 3, and FAIR 2
// gives CHAMP_FAIR 4. The step does not hold for NONE, because 0 + 2 is FAIR.
enum class FriendshipGameType : int32_t {
    NONE = 0,
    NORMAL = 1,
    FAIR = 2,
    CHAMP_NORMAL = 3,
    CHAMP_FAIR = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::FriendshipGameType> {
    using E = EUtil::FriendshipGameType;
    static constexpr std::string_view typeName = "FriendshipGameType";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::NORMAL, "NORMAL"},
        {E::FAIR, "FAIR"},
        {E::CHAMP_NORMAL, "CHAMP_NORMAL"},
        {E::CHAMP_FAIR, "CHAMP_FAIR"},
    };
};

namespace EUtil {
// Has no member for "none": zero is Line, so a value-initialised variable already names a real
// choice.
enum class FriendSystem : int32_t {
    Line = 0,
    Twitter = 1,
    Facebook = 2,
    Guild = 3,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::FriendSystem> {
    using E = EUtil::FriendSystem;
    static constexpr std::string_view typeName = "FriendSystem";
    static constexpr EnumMember<E> members[] = {
        {E::Line, "Line"},
        {E::Twitter, "Twitter"},
        {E::Facebook, "Facebook"},
        {E::Guild, "Guild"},
    };
};

namespace EUtil {
enum class GUILD_BATTLE_CAMP_OP_SIGN : int32_t {
    NONE = 0,
    FOCUS = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GUILD_BATTLE_CAMP_OP_SIGN> {
    using E = EUtil::GUILD_BATTLE_CAMP_OP_SIGN;
    static constexpr std::string_view typeName = "GUILD_BATTLE_CAMP_OP_SIGN";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::FOCUS, "FOCUS"},
    };
};

namespace EUtil {
// The sign separates the states: below zero is DESTORY, zero is NONE and above zero is FIGHT.
// Testing the raw value for non-zero would lump DESTORY together with FIGHT.
enum class GUILD_BATTLE_CAMP_STATE : int32_t {
    DESTORY = -1,
    NONE = 0,
    FIGHT = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GUILD_BATTLE_CAMP_STATE> {
    using E = EUtil::GUILD_BATTLE_CAMP_STATE;
    static constexpr std::string_view typeName = "GUILD_BATTLE_CAMP_STATE";
    static constexpr EnumMember<E> members[] = {
        {E::DESTORY, "DESTORY"},
        {E::NONE, "NONE"},
        {E::FIGHT, "FIGHT"},
    };
};

namespace EUtil {
// The outcomes from -2 to 2 mirror around zero, so negating the number swaps the sides:
// BATTLE_LOSE (-1) becomes BATTLE_WIN (1). That stops at 2, as -3 and -4 match no member. A check
// for "greater than zero" is not a check for a win either, since DRAW (3) and NOGAME (4) pass it
// too.
enum class GUILD_BATTLE_WIN_TYPE : int32_t {
    DEFAULT_LOSE = -2,
    BATTLE_LOSE = -1,
    NONE = 0,
    BATTLE_WIN = 1,
    DEFAULT_WIN = 2,
    DRAW = 3,
    NOGAME = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GUILD_BATTLE_WIN_TYPE> {
    using E = EUtil::GUILD_BATTLE_WIN_TYPE;
    static constexpr std::string_view typeName = "GUILD_BATTLE_WIN_TYPE";
    // The lowest value is -2, so a row's index is its value plus two; NOGAME, value 4, is at index
    // 6.
    static constexpr EnumMember<E> members[] = {
        {E::DEFAULT_LOSE, "DEFAULT_LOSE"},
        {E::BATTLE_LOSE, "BATTLE_LOSE"},
        {E::NONE, "NONE"},
        {E::BATTLE_WIN, "BATTLE_WIN"},
        {E::DEFAULT_WIN, "DEFAULT_WIN"},
        {E::DRAW, "DRAW"},
        {E::NOGAME, "NOGAME"},
    };
};

namespace EUtil {
enum class GuildBattleHistoryType : int32_t {
    DEFENCE = 0,
    ATTACK = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GuildBattleHistoryType> {
    using E = EUtil::GuildBattleHistoryType;
    static constexpr std::string_view typeName = "GuildBattleHistoryType";
    static constexpr EnumMember<E> members[] = {
        {E::DEFENCE, "DEFENCE"},
        {E::ATTACK, "ATTACK"},
    };
};

namespace EUtil {
// Counting starts at one, with zero kept for NONE. Using the value as a position in a zero-based
// list needs one subtracted, after NONE has been ruled out.
enum class GuildBattleOrderType : int32_t {
    NONE = 0,
    FIRST = 1,
    SECOND = 2,
    THIRD = 3,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GuildBattleOrderType> {
    using E = EUtil::GuildBattleOrderType;
    static constexpr std::string_view typeName = "GuildBattleOrderType";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::FIRST, "FIRST"},
        {E::SECOND, "SECOND"},
        {E::THIRD, "THIRD"},
    };
};

namespace EUtil {
// NONE (0) and NOT (3) are separate members with similar names; only NONE equals the
// value-initialised state.
enum class GuildBattleSubOrderType : int32_t {
    NONE = 0,
    ALL = 1,
    IMPORTANT = 2,
    NOT = 3,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GuildBattleSubOrderType> {
    using E = EUtil::GuildBattleSubOrderType;
    static constexpr std::string_view typeName = "GuildBattleSubOrderType";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::ALL, "ALL"},
        {E::IMPORTANT, "IMPORTANT"},
        {E::NOT, "NOT"},
    };
};

namespace EUtil {
// Has no NONE member; the zero value is NOTBATTLETIME, which is what a value-initialised variable
// holds.
enum class GuildBattleType : int32_t {
    NOTBATTLETIME = 0,
    IMPOSSIBLE = 1,
    POSSIBLE = 2,
    READY = 3,
    COMPLETE = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GuildBattleType> {
    using E = EUtil::GuildBattleType;
    static constexpr std::string_view typeName = "GuildBattleType";
    static constexpr EnumMember<E> members[] = {
        {E::NOTBATTLETIME, "NOTBATTLETIME"},
        {E::IMPOSSIBLE, "IMPOSSIBLE"},
        {E::POSSIBLE, "POSSIBLE"},
        {E::READY, "READY"},
        {E::COMPLETE, "COMPLETE"},
    };
};

namespace EUtil {
// One reason at a time: BANISHMENT (1) combined bitwise with REJECTED (2) would read as
// CAPACITY_OVER (3).
enum class GuildExceptEnum : int32_t {
    NONE = 0,
    BANISHMENT = 1,
    REJECTED = 2,
    CAPACITY_OVER = 3,
    GUILD_IS_TERMINATED = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GuildExceptEnum> {
    using E = EUtil::GuildExceptEnum;
    static constexpr std::string_view typeName = "GuildExceptEnum";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::BANISHMENT, "BANISHMENT"},
        {E::REJECTED, "REJECTED"},
        {E::CAPACITY_OVER, "CAPACITY_OVER"},
        {E::GUILD_IS_TERMINATED, "GUILD_IS_TERMINATED"},
    };
};

namespace EUtil {
enum class GuildIconType : int32_t {
    NONE = 0,
    BACK_GROUND = 1,
    ICON = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GuildIconType> {
    using E = EUtil::GuildIconType;
    static constexpr std::string_view typeName = "GuildIconType";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::BACK_GROUND, "BACK_GROUND"},
        {E::ICON, "ICON"},
    };
};

namespace EUtil {
enum class GuildJoinRequestStatusType : int32_t {
    NotJoin = 0,
    Joined = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GuildJoinRequestStatusType> {
    using E = EUtil::GuildJoinRequestStatusType;
    static constexpr std::string_view typeName = "GuildJoinRequestStatusType";
    static constexpr EnumMember<E> members[] = {
        {E::NotJoin, "NotJoin"},
        {E::Joined, "Joined"},
    };
};

namespace EUtil {
// Consecutive values, so this holds a single restriction and not a mask. Level (1) combined with
// Coliseum (2) would become FairArena (3).
enum class GuildJoinRestriction : int32_t {
    NONE = 0,
    Level = 1,
    Coliseum = 2,
    FairArena = 3,
    AdvancedArena = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GuildJoinRestriction> {
    using E = EUtil::GuildJoinRestriction;
    static constexpr std::string_view typeName = "GuildJoinRestriction";
    // Letter case is mixed: NONE is in capitals and the rest are not. An exact text comparison
    // must follow each row's own case.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::Level, "Level"},
        {E::Coliseum, "Coliseum"},
        {E::FairArena, "FairArena"},
        {E::AdvancedArena, "AdvancedArena"},
    };
};

namespace EUtil {
// Zero is FREE, so a variable that is value-initialised and not filled in afterwards reads as the
// unrestricted choice.
enum class GuildJoinType : int32_t {
    FREE = 0,
    GUILD_LEADER_AGREEMENT = 1,
    GUILD_UNABLE_TO_JOIN = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GuildJoinType> {
    using E = EUtil::GuildJoinType;
    static constexpr std::string_view typeName = "GuildJoinType";
    static constexpr EnumMember<E> members[] = {
        {E::FREE, "FREE"},
        {E::GUILD_LEADER_AGREEMENT, "GUILD_LEADER_AGREEMENT"},
        {E::GUILD_UNABLE_TO_JOIN, "GUILD_UNABLE_TO_JOIN"},
    };
};

namespace EUtil {
// GUILD_CODE, GUILD_CODE_FIND and GUILD_CODE_CLICK are three distinct values (3, 4, 5), so a
// comparison with GUILD_CODE alone does not cover the other two.
enum class GuildListType : int32_t {
    RECOMMEND = 0,
    SEARCHING = 1,
    GUILD_NAME = 2,
    GUILD_CODE = 3,
    GUILD_CODE_FIND = 4,
    GUILD_CODE_CLICK = 5,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GuildListType> {
    using E = EUtil::GuildListType;
    static constexpr std::string_view typeName = "GuildListType";
    static constexpr EnumMember<E> members[] = {
        {E::RECOMMEND, "RECOMMEND"},
        {E::SEARCHING, "SEARCHING"},
        {E::GUILD_NAME, "GUILD_NAME"},
        {E::GUILD_CODE, "GUILD_CODE"},
        {E::GUILD_CODE_FIND, "GUILD_CODE_FIND"},
        {E::GUILD_CODE_CLICK, "GUILD_CODE_CLICK"},
    };
};

namespace EUtil {
enum class GuildMainUIType : int32_t {
    Chat = 0,
    MemList = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GuildMainUIType> {
    using E = EUtil::GuildMainUIType;
    static constexpr std::string_view typeName = "GuildMainUIType";
    static constexpr EnumMember<E> members[] = {
        {E::Chat, "Chat"},
        {E::MemList, "MemList"},
    };
};

namespace EUtil {
// Zero is LEADER, while NONE is 6 and EMPTY is 9. A value-initialised member type therefore reads
// as the leader, and code that means "no role" has to assign it explicitly. The numbers do not
// form one scale of rank: BANISH and the request states follow MEMBER, so an ordering test such as
// "at most MEMBER" works only for the first three.
enum class GuildMemberType : int32_t {
    LEADER = 0,
    VICE_LEADER = 1,
    MEMBER = 2,
    BANISH = 3,
    REQUEST_JOIN = 4,
    REQUEST_REJECT = 5,
    NONE = 6,
    TITLEREQUEST = 7,
    TITLEMEMBER = 8,
    EMPTY = 9,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GuildMemberType> {
    using E = EUtil::GuildMemberType;
    static constexpr std::string_view typeName = "GuildMemberType";
    static constexpr EnumMember<E> members[] = {
        {E::LEADER, "LEADER"},
        {E::VICE_LEADER, "VICE_LEADER"},
        {E::MEMBER, "MEMBER"},
        {E::BANISH, "BANISH"},
        {E::REQUEST_JOIN, "REQUEST_JOIN"},
        {E::REQUEST_REJECT, "REQUEST_REJECT"},
        {E::NONE, "NONE"},
        {E::TITLEREQUEST, "TITLEREQUEST"},
        {E::TITLEMEMBER, "TITLEMEMBER"},
        {E::EMPTY, "EMPTY"},
    };
};

namespace EUtil {
// Each TitleTypeNone member is the TitleType with the same suffix plus three: TitleType02 is 1 and
// TitleTypeNone02 is 4. Adding a fourth title in sequence would change that offset and move
// NotVisible from 6.
enum class HouseFriendType : int32_t {
    TitleType01 = 0,
    TitleType02 = 1,
    TitleType03 = 2,
    TitleTypeNone01 = 3,
    TitleTypeNone02 = 4,
    TitleTypeNone03 = 5,
    NotVisible = 6,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::HouseFriendType> {
    using E = EUtil::HouseFriendType;
    static constexpr std::string_view typeName = "HouseFriendType";
    static constexpr EnumMember<E> members[] = {
        {E::TitleType01, "TitleType01"},
        {E::TitleType02, "TitleType02"},
        {E::TitleType03, "TitleType03"},
        {E::TitleTypeNone01, "TitleTypeNone01"},
        {E::TitleTypeNone02, "TitleTypeNone02"},
        {E::TitleTypeNone03, "TitleTypeNone03"},
        {E::NotVisible, "NotVisible"},
    };
};

namespace EUtil {
enum class HouseVisitType : int32_t {
    None = 0,
    Visit = 1,
    coming = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::HouseVisitType> {
    using E = EUtil::HouseVisitType;
    static constexpr std::string_view typeName = "HouseVisitType";
    // The last name starts in lower case, unlike its neighbours, and an exact match must keep it
    // so.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Visit, "Visit"},
        {E::coming, "coming"},
    };
};

namespace EUtil {
// Not contiguous: AdMail lies far below the rest at -1000, and 3 is not assigned. A cast from 3
// compiles and gives a value that equals no member and has no row in the table.
enum class MailBannerType : int32_t {
    AdMail = -1000,
    None = 0,
    Normal = 1,
    Product = 2,
    Coupon = 4,
    GuildBenefit = 5,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::MailBannerType> {
    using E = EUtil::MailBannerType;
    static constexpr std::string_view typeName = "MailBannerType";
    // Index and value agree for some rows only: Coupon is 4 in both, but Normal has value 1 at
    // index 2. Indexing by value would thus seem right for some inputs and return the wrong name
    // for others.
    static constexpr EnumMember<E> members[] = {
        {E::AdMail, "AdMail"},
        {E::None, "None"},
        {E::Normal, "Normal"},
        {E::Product, "Product"},
        {E::Coupon, "Coupon"},
        {E::GuildBenefit, "GuildBenefit"},
    };
};

namespace EUtil {
enum class MailCategory : int32_t {
    System = 0,
    Pay = 1,
    Community = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::MailCategory> {
    using E = EUtil::MailCategory;
    static constexpr std::string_view typeName = "MailCategory";
    static constexpr EnumMember<E> members[] = {
        {E::System, "System"},
        {E::Pay, "Pay"},
        {E::Community, "Community"},
    };
};

namespace EUtil {
// Rank, Friend and Guild have the same numbers (1, 2, 3) as in UserInfoType, but zero is Other
// here and None there, and 4 (RePlay) exists only there.
enum class MyHouseBeforeAction : int32_t {
    Other = 0,
    Rank = 1,
    Friend = 2,
    Guild = 3,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::MyHouseBeforeAction> {
    using E = EUtil::MyHouseBeforeAction;
    static constexpr std::string_view typeName = "MyHouseBeforeAction";
    static constexpr EnumMember<E> members[] = {
        {E::Other, "Other"},
        {E::Rank, "Rank"},
        {E::Friend, "Friend"},
        {E::Guild, "Guild"},
    };
};

namespace EUtil {
// Starts at one, so a value-initialised variable holds 0, which is no member at all.
enum class NoticeCategory : int32_t {
    POPUP = 1,
    LOBBY_BANNER = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::NoticeCategory> {
    using E = EUtil::NoticeCategory;
    static constexpr std::string_view typeName = "NoticeCategory";
    static constexpr EnumMember<E> members[] = {
        {E::POPUP, "POPUP"},
        {E::LOBBY_BANNER, "LOBBY_BANNER"},
    };
};

namespace EUtil {
// LOBBY_BANNER is 4 here but 2 in NoticeCategory, where the same number 2 would mean EVENT in this
// enum. The scoped types keep the two apart; raw integers do not. Zero is unassigned here as well.
enum class NoticeType : int32_t {
    INFO = 1,
    EVENT = 2,
    NEW_PRODUCT = 3,
    LOBBY_BANNER = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::NoticeType> {
    using E = EUtil::NoticeType;
    static constexpr std::string_view typeName = "NoticeType";
    static constexpr EnumMember<E> members[] = {
        {E::INFO, "INFO"},
        {E::EVENT, "EVENT"},
        {E::NEW_PRODUCT, "NEW_PRODUCT"},
        {E::LOBBY_BANNER, "LOBBY_BANNER"},
    };
};

namespace EUtil {
enum class NpcType : int32_t {
    None = 0,
    Npc = 1,
    Monster = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::NpcType> {
    using E = EUtil::NpcType;
    static constexpr std::string_view typeName = "NpcType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Npc, "Npc"},
        {E::Monster, "Monster"},
    };
};

namespace EUtil {
enum class OutDoorBannerType : int32_t {
    MainContents = 0,
    SubContents = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::OutDoorBannerType> {
    using E = EUtil::OutDoorBannerType;
    static constexpr std::string_view typeName = "OutDoorBannerType";
    static constexpr EnumMember<E> members[] = {
        {E::MainContents, "MainContents"},
        {E::SubContents, "SubContents"},
    };
};

namespace EUtil {
// Zero is Join, so there is no neutral value to tell an unset variable from a chosen one.
enum class UserFindType : int32_t {
    Join = 0,
    Invate = 1,
    notInvate = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UserFindType> {
    using E = EUtil::UserFindType;
    static constexpr std::string_view typeName = "UserFindType";
    static constexpr EnumMember<E> members[] = {
        {E::Join, "Join"},
        {E::Invate, "Invate"},
        {E::notInvate, "notInvate"},
    };
};

namespace EUtil {
// Zero is None, which leaves a value-initialised variable distinct from the four real sources.
enum class UserInfoType : int32_t {
    None = 0,
    Rank = 1,
    Friend = 2,
    Guild = 3,
    RePlay = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UserInfoType> {
    using E = EUtil::UserInfoType;
    static constexpr std::string_view typeName = "UserInfoType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Rank, "Rank"},
        {E::Friend, "Friend"},
        {E::Guild, "Guild"},
        {E::RePlay, "RePlay"},
    };
};
// clang-format on
