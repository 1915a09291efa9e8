// Shared enumerations of login, platform, network, scenes, configuration and worlds.
// Each sits beside its name table; member names are the game's own, all int32_t-based.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/EnumNames.h"

// Name tables one member a line.
// clang-format off

namespace EUtil {
// These are alternatives, not bit flags. Combining GoToLobby (1) with AuthAndGoToTitle (2) by a
// bitwise OR gives 3, which is Auth, so a variable can hold just one follow-up step. None is zero,
// so a value-initialised variable reads as None.
enum class AfterLoginSuccess : int32_t {
    None = 0,
    GoToLobby = 1,
    // Three members begin with Auth but have separate values (2, 3 and 4). Code that must react to
    // authentication in general has to test for each of them, since comparing with Auth matches 3
    // alone.
    AuthAndGoToTitle = 2,
    Auth = 3,
    AuthAndTitleLogin = 4,
};
}  // namespace EUtil

// The specialization stands at global scope because C++ requires it in a namespace that encloses
// base, and EUtil does not. That is why EUtil is closed after each enum and reopened for the next
// one. Moving a specialization inside EUtil would not compile.
template <>
struct base::EnumTraits<EUtil::AfterLoginSuccess> {
    using E = EUtil::AfterLoginSuccess;
    // The bare type name, without the EUtil qualifier. Nothing ties this text to the enum's
    // identifier, so renaming the enum means editing the literal by hand as well.
    static constexpr std::string_view typeName = "AfterLoginSuccess";
    // The array length is deduced from the rows, so an enumerator added without a row still
    // compiles and is simply absent from the table. Add both together. A static constexpr data
    // member is implicitly inline in C++17, so including this header in several source files needs
    // no separate definition.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::GoToLobby, "GoToLobby"},
        {E::AuthAndGoToTitle, "AuthAndGoToTitle"},
        {E::Auth, "Auth"},
        {E::AuthAndTitleLogin, "AuthAndTitleLogin"},
    };
};

namespace EUtil {
// The numbers are positions in this alphabetical list, running from 0 to 23, and not identifiers
// known to Android, which names permissions by string. There is no None member: a zero-initialised
// variable already means ACCESS_COARSE_LOCATION, so "no permission" must be represented some other
// way.
enum class AndroidPermission : int32_t {
    ACCESS_COARSE_LOCATION = 0,
    ACCESS_FINE_LOCATION = 1,
    // Android's full string for this permission starts with com.android.voicemail.permission,
    // while the others in this list start with android.permission. Code that builds the full
    // string from the member name therefore needs a separate case here.
    ADD_VOICEMAIL = 2,
    BODY_SENSORS = 3,
    CALL_PHONE = 4,
    CAMERA = 5,
    GET_ACCOUNTS = 6,
    PROCESS_OUTGOING_CALLS = 7,
    READ_CALENDAR = 8,
    READ_CALL_LOG = 9,
    READ_CONTACTS = 10,
    // Read and write access to external storage are separate members, 11 here and 23 for
    // WRITE_EXTERNAL_STORAGE. A check for one says nothing about the other.
    READ_EXTERNAL_STORAGE = 11,
    READ_PHONE_STATE = 12,
    READ_SMS = 13,
    RECEIVE_MMS = 14,
    RECEIVE_SMS = 15,
    RECEIVE_WAP_PUSH = 16,
    RECORD_AUDIO = 17,
    SEND_SMS = 18,
    USE_SIP = 19,
    WRITE_CALENDAR = 20,
    WRITE_CALL_LOG = 21,
    WRITE_CONTACTS = 22,
    // Last value, 23. A new permission appended as 24 leaves the existing numbers alone, whereas
    // renumbering to keep the alphabetical order would change the meaning of any number already
    // stored.
    WRITE_EXTERNAL_STORAGE = 23,
};
}  // namespace EUtil

// The specialization has to be visible before the first use that would instantiate
// base::EnumTraits for this enum, which is why it directly follows the enum in the same header.
template <>
struct base::EnumTraits<EUtil::AndroidPermission> {
    using E = EUtil::AndroidPermission;
    static constexpr std::string_view typeName = "AndroidPermission";
    // The strings are the short permission names without Android's package prefix, so they are not
    // by themselves what the platform's permission calls expect.
    static constexpr EnumMember<E> members[] = {
        {E::ACCESS_COARSE_LOCATION, "ACCESS_COARSE_LOCATION"},
        {E::ACCESS_FINE_LOCATION, "ACCESS_FINE_LOCATION"},
        {E::ADD_VOICEMAIL, "ADD_VOICEMAIL"},
        {E::BODY_SENSORS, "BODY_SENSORS"},
        {E::CALL_PHONE, "CALL_PHONE"},
        {E::CAMERA, "CAMERA"},
        {E::GET_ACCOUNTS, "GET_ACCOUNTS"},
        {E::PROCESS_OUTGOING_CALLS, "PROCESS_OUTGOING_CALLS"},
        {E::READ_CALENDAR, "READ_CALENDAR"},
        {E::READ_CALL_LOG, "READ_CALL_LOG"},
        {E::READ_CONTACTS, "READ_CONTACTS"},
        {E::READ_EXTERNAL_STORAGE, "READ_EXTERNAL_STORAGE"},
        {E::READ_PHONE_STATE, "READ_PHONE_STATE"},
        {E::READ_SMS, "READ_SMS"},
        {E::RECEIVE_MMS, "RECEIVE_MMS"},
        {E::RECEIVE_SMS, "RECEIVE_SMS"},
        {E::RECEIVE_WAP_PUSH, "RECEIVE_WAP_PUSH"},
        {E::RECORD_AUDIO, "RECORD_AUDIO"},
        {E::SEND_SMS, "SEND_SMS"},
        {E::USE_SIP, "USE_SIP"},
        {E::WRITE_CALENDAR, "WRITE_CALENDAR"},
        {E::WRITE_CALL_LOG, "WRITE_CALL_LOG"},
        {E::WRITE_CONTACTS, "WRITE_CONTACTS"},
        {E::WRITE_EXTERNAL_STORAGE, "WRITE_EXTERNAL_STORAGE"},
    };
};

namespace EUtil {
// Values run from 0 to 2 without a gap, so a clip type can index a three-element array directly.
// Zero is Background, which makes an unset but zero-initialised variable indistinguishable from a
// deliberate Background.
enum class AudioClipType : int32_t {
    Background = 0,
    Effect = 1,
    Voice = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::AudioClipType> {
    using E = EUtil::AudioClipType;
    static constexpr std::string_view typeName = "AudioClipType";
    // Rows follow the numeric order from zero, so here a member's position in the array equals its
    // value: Voice is 2 and is the row at index 2. ConfigType and ProcessState below do not have
    // this property.
    static constexpr EnumMember<E> members[] = {
        {E::Background, "Background"},
        {E::Effect, "Effect"},
        {E::Voice, "Voice"},
    };
};

namespace EUtil {
// Keys numbered 0 to 24 without a gap. These numbers identify a setting and are not the setting's
// value: RTBattle_battleTime = 5 does not mean a duration of five. The mixed naming styles matter
// because the table repeats them letter for letter.
enum class ConfigData : int32_t {
    RTBattle_spellGet = 0,
    // The four spell costs are consecutive, so cost n has the value 1 + n: RTBattle_spellCost2 is
    // 1 + 2 = 3. Any code that computes a key this way relies on the four staying together and in
    // order.
    RTBattle_spellCost0 = 1,
    RTBattle_spellCost1 = 2,
    RTBattle_spellCost2 = 3,
    RTBattle_spellCost3 = 4,
    RTBattle_battleTime = 5,
    // The seven days take consecutive values, and day n is 5 + n: DAY1 is 6 and DAY7 is 5 + 7 =
    // 12. The day in the name counts from 1, so a zero-based day index has to be added to 6
    // instead.
    RESTORE_GEM_DAY1 = 6,
    RESTORE_GEM_DAY2 = 7,
    RESTORE_GEM_DAY3 = 8,
    RESTORE_GEM_DAY4 = 9,
    RESTORE_GEM_DAY5 = 10,
    RESTORE_GEM_DAY6 = 11,
    RESTORE_GEM_DAY7 = 12,
    dailyDungeonResurrectionCost = 13,
    ONETIME_BOX_OPEN_MAX = 14,
    WEEKLYDUNGEON_TICKETCHARGE_LIMIT = 15,
    COLLOSEUM_TICKETCHARGE_LIMIT = 16,
    MODE_B_UNIT_SKILL_GLOBAL_COOLTIME = 17,
    MODE_B_MAX_ATTACK_SPEED = 18,
    // The trailing underscore is part of the identifier and of the string in the table, here and
    // in MODE_B_SKILL_GROUP_. A text comparison that leaves it out will not match.
    MODE_B_SKILL_STAT_TYPE_RATIO_ = 19,
    MODE_B_SKILL_GROUP_ = 20,
    MODE_B_ACTIVE_MOVE_TO_TIME = 21,
    // The three review stages are consecutive as well, with stage n at 21 + n, so stage 3 is 24.
    // Inserting a key between them would break that arithmetic.
    REVIEW_POPUP_STAGE_1 = 22,
    REVIEW_POPUP_STAGE_2 = 23,
    REVIEW_POPUP_STAGE_3 = 24,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ConfigData> {
    using E = EUtil::ConfigData;
    static constexpr std::string_view typeName = "ConfigData";
    // Comparison of string_view values is case-sensitive, and this table mixes camel case, upper
    // case and both in one name. Text that is matched against these rows must keep the exact case,
    // for example dailyDungeonResurrectionCost beside ONETIME_BOX_OPEN_MAX.
    static constexpr EnumMember<E> members[] = {
        {E::RTBattle_spellGet, "RTBattle_spellGet"},
        {E::RTBattle_spellCost0, "RTBattle_spellCost0"},
        {E::RTBattle_spellCost1, "RTBattle_spellCost1"},
        {E::RTBattle_spellCost2, "RTBattle_spellCost2"},
        {E::RTBattle_spellCost3, "RTBattle_spellCost3"},
        {E::RTBattle_battleTime, "RTBattle_battleTime"},
        {E::RESTORE_GEM_DAY1, "RESTORE_GEM_DAY1"},
        {E::RESTORE_GEM_DAY2, "RESTORE_GEM_DAY2"},
        {E::RESTORE_GEM_DAY3, "RESTORE_GEM_DAY3"},
        {E::RESTORE_GEM_DAY4, "RESTORE_GEM_DAY4"},
        {E::RESTORE_GEM_DAY5, "RESTORE_GEM_DAY5"},
        {E::RESTORE_GEM_DAY6, "RESTORE_GEM_DAY6"},
        {E::RESTORE_GEM_DAY7, "RESTORE_GEM_DAY7"},
        {E::dailyDungeonResurrectionCost, "dailyDungeonResurrectionCost"},
        {E::ONETIME_BOX_OPEN_MAX, "ONETIME_BOX_OPEN_MAX"},
        {E::WEEKLYDUNGEON_TICKETCHARGE_LIMIT, "WEEKLYDUNGEON_TICKETCHARGE_LIMIT"},
        {E::COLLOSEUM_TICKETCHARGE_LIMIT, "COLLOSEUM_TICKETCHARGE_LIMIT"},
        {E::MODE_B_UNIT_SKILL_GLOBAL_COOLTIME, "MODE_B_UNIT_SKILL_GLOBAL_COOLTIME"},
        {E::MODE_B_MAX_ATTACK_SPEED, "MODE_B_MAX_ATTACK_SPEED"},
        {E::MODE_B_SKILL_STAT_TYPE_RATIO_, "MODE_B_SKILL_STAT_TYPE_RATIO_"},
        {E::MODE_B_SKILL_GROUP_, "MODE_B_SKILL_GROUP_"},
        {E::MODE_B_ACTIVE_MOVE_TO_TIME, "MODE_B_ACTIVE_MOVE_TO_TIME"},
        {E::REVIEW_POPUP_STAGE_1, "REVIEW_POPUP_STAGE_1"},
        {E::REVIEW_POPUP_STAGE_2, "REVIEW_POPUP_STAGE_2"},
        {E::REVIEW_POPUP_STAGE_3, "REVIEW_POPUP_STAGE_3"},
    };
};

namespace EUtil {
// Numbering starts at 1, so zero names no member and a value-initialised ConfigType{} matches no
// row in the table. Despite the similar name, these values are unrelated to ConfigData: 1 is
// TurnTime here and RTBattle_spellCost0 there.
enum class ConfigType : int32_t {
    TurnTime = 1,
    MaxTurn = 2,
    EmoticonTime = 3,
    SurrenderRewardTurn = 4,
    // One past the last setting, so it serves as an exclusive bound: counting from 1 while below 5
    // visits the four settings. An array indexed directly by value needs five slots, with slot 0
    // unused. A setting added before Max must take 5 and push Max to 6.
    Max = 5,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ConfigType> {
    using E = EUtil::ConfigType;
    static constexpr std::string_view typeName = "ConfigType";
    // Max has a row too, so the table has five rows for four settings, and code that walks it to
    // list settings has to skip the last one. A row's index is the value minus one: EmoticonTime
    // is 3 and sits at index 2.
    static constexpr EnumMember<E> members[] = {
        {E::TurnTime, "TurnTime"},
        {E::MaxTurn, "MaxTurn"},
        {E::EmoticonTime, "EmoticonTime"},
        {E::SurrenderRewardTurn, "SurrenderRewardTurn"},
        {E::Max, "Max"},
    };
};

namespace EUtil {
// With None at zero, a value-initialised DataType reads as None, and Arena is the sole other
// choice.
enum class DataType : int32_t {
    None = 0,
    Arena = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::DataType> {
    using E = EUtil::DataType;
    static constexpr std::string_view typeName = "DataType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Arena, "Arena"},
    };
};

namespace EUtil {
// Monday is 1 and Sunday is 7, the ISO 8601 numbering, with 0 left for None. The C library's
// tm_wday instead runs from Sunday = 0 to Saturday = 6, so converting from it means mapping 0 to 7
// and keeping 1 to 6. A plain cast would turn Sunday into None.
enum class DayOfWeek : int32_t {
    None = 0,
    Monday = 1,
    Tuesday = 2,
    // The identifier and its table string are both spelled Wedesday. Text compared with the table
    // must use that spelling, and changing one of the two means changing the other.
    Wedesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
    Sunday = 7,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::DayOfWeek> {
    using E = EUtil::DayOfWeek;
    static constexpr std::string_view typeName = "DayOfWeek";
    // The None row is part of the table, so walking it yields eight entries rather than seven
    // days. Start at index 1 to visit Monday to Sunday.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Monday, "Monday"},
        {E::Tuesday, "Tuesday"},
        {E::Wedesday, "Wedesday"},
        {E::Thursday, "Thursday"},
        {E::Friday, "Friday"},
        {E::Saturday, "Saturday"},
        {E::Sunday, "Sunday"},
    };
};

namespace EUtil {
// Zero is force, not a neutral value, so a zero-initialised variable selects force. Set the
// variable explicitly wherever the choice matters.
enum class FileData : int32_t {
    force = 0,
    local = 1,
    web = 2,
    // Images have their own members for both origins, webImg (3) and localImg (4), apart from web
    // (2) and local (1). The order is reversed between the pairs, so there is no fixed offset from
    // a plain member to its image form: web to webImg is 1, local to localImg is 3.
    webImg = 3,
    localImg = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::FileData> {
    using E = EUtil::FileData;
    static constexpr std::string_view typeName = "FileData";
    static constexpr EnumMember<E> members[] = {
        {E::force, "force"},
        {E::local, "local"},
        {E::web, "web"},
        {E::webImg, "webImg"},
        {E::localImg, "localImg"},
    };
};

namespace EUtil {
// Starts at 1 and ends with a bound, like ConfigType. The real entries are 1 and 2, and zero names
// nothing.
enum class LocalDataType : int32_t {
    LocalText = 1,
    LoadingTip = 2,
    // Exclusive bound for loops that start at 1. If another kind of local data is added, it takes
    // the value 3 and Max moves to 4, so anything that has stored the number 3 needs checking
    // first.
    Max = 3,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::LocalDataType> {
    using E = EUtil::LocalDataType;
    static constexpr std::string_view typeName = "LocalDataType";
    // Three rows for two kinds of data, because Max is listed by name as well. Indexes are one
    // below the values, so LoadingTip (2) is at index 1.
    static constexpr EnumMember<E> members[] = {
        {E::LocalText, "LocalText"},
        {E::LoadingTip, "LoadingTip"},
        {E::Max, "Max"},
    };
};

namespace EUtil {
// Values 0 to 4 without a None. Zero is FirstLogin, so a variable that was merely zero-initialised
// looks exactly like a first login.
enum class LoginLocation : int32_t {
    FirstLogin = 0,
    TitleAccountPopup = 1,
    Options = 2,
    BeforeTitle = 3,
    Link = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::LoginLocation> {
    using E = EUtil::LoginLocation;
    static constexpr std::string_view typeName = "LoginLocation";
    static constexpr EnumMember<E> members[] = {
        {E::FirstLogin, "FirstLogin"},
        {E::TitleAccountPopup, "TitleAccountPopup"},
        {E::Options, "Options"},
        {E::BeforeTitle, "BeforeTitle"},
        {E::Link, "Link"},
    };
};

namespace EUtil {
// The numbers differ from UserLoginType near the end of this header, so do not cast between the
// two. LoginType::Google (2) would become UserLoginType::Guest, and LoginType::Apple (3) would
// become UserLoginType::Google. Convert with an explicit case for each member.
enum class LoginType : int32_t {
    Before = 0,
    Guest = 1,
    Google = 2,
    // UserLoginType has no Apple member, so a conversion to that enum must decide what to do with
    // this value.
    Apple = 3,
    GameCenter = 4,
    Facebook = 5,
    Twitter = 6,
    // The editor's guest login is a separate value from Guest (1), so code that treats guests
    // alike must test for both. It is also beyond the highest value of UserLoginType, which is 6.
    Editor_Guest = 7,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::LoginType> {
    using E = EUtil::LoginType;
    static constexpr std::string_view typeName = "LoginType";
    static constexpr EnumMember<E> members[] = {
        {E::Before, "Before"},
        {E::Guest, "Guest"},
        {E::Google, "Google"},
        {E::Apple, "Apple"},
        {E::GameCenter, "GameCenter"},
        {E::Facebook, "Facebook"},
        {E::Twitter, "Twitter"},
        {E::Editor_Guest, "Editor_Guest"},
    };
};

namespace EUtil {
// None is zero, so testing the underlying number for non-zero separates None from the other two
// members. That stops working if a further "not reachable" member is given a non-zero value.
enum class NetworkReachableType : int32_t {
    None = 0,
    Data = 1,
    Local = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::NetworkReachableType> {
    using E = EUtil::NetworkReachableType;
    static constexpr std::string_view typeName = "NetworkReachableType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Data, "Data"},
        {E::Local, "Local"},
    };
};

namespace EUtil {
// Identifies an operating system or runtime, while PlatformType below separates stores and
// services. The numbers do not correspond: 1 is Android here and Kakao there, and 3 is Webgl here
// and GameCenter there.
enum class OsType : int32_t {
    None = 0,
    Android = 1,
    Ios = 2,
    Webgl = 3,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::OsType> {
    using E = EUtil::OsType;
    static constexpr std::string_view typeName = "OsType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Android, "Android"},
        {E::Ios, "Ios"},
        {E::Webgl, "Webgl"},
    };
};

namespace EUtil {
// Numbers run from 0 to 211 with 165 unused, which makes 211 members. They are written out
// explicitly, so inserting a line does not shift those after it. Append new members from 212
// upwards. Members of one feature are not always adjacent, so choose by name and not by numeric
// range.
enum class PacketType : int32_t {
    None = 0,
    InitInfo = 1,
    InitData = 2,
    BundleData = 3,
    BundleRoomData = 4,
    Maintenance = 5,
    WorldList = 6,
    BuildSave = 7,
    Auth = 8,
    Compare = 9,
    SwapMember = 10,
    DeleteMember = 11,
    BattleComport = 12,
    Login = 13,
    // Easily confused with LobbyNew (161) and BattlePassLobby (178), which are separate packet
    // types. SceneType also has a Lobby, with the value 4. Scoped enums keep the identifiers
    // apart, but the raw numbers must not be exchanged.
    Lobby = 14,
    NickName = 15,
    UserInfo = 16,
    UserOtherInfo = 17,
    UserInfoChange = 18,
    Roulette = 19,
    DoRoulette = 20,
    DecoShop = 21,
    DecoBuy = 22,
    DecoSave = 23,
    InventoryAddSlot = 24,
    UserLeaderCard = 25,
    UserEmoticon = 26,
    UserTextMessage = 27,
    UserDecos = 28,
    TodayShopShow = 29,
    TodayShopBuy = 30,
    TodayShopReset = 31,
    MailList = 32,
    MailReward = 33,
    MailRewardAll = 34,
    GameStart = 35,
    // The three members with the Test prefix are scattered, here at 36 and then at 209 and 210.
    // Code that has to exclude them must name each one.
    TestGameStart = 36,
    StoryGameStart = 37,
    StoryGameEnd = 38,
    GameEnd = 39,
    GameRePlay = 40,
    // Tutorial members sit in two places, 41 to 43 here and 98 to 99 for TutorialSave and
    // TutorialFind. A range test on the first group misses the second.
    TutorialGameStart = 41,
    TutorialGameEnd = 42,
    TutorialPVPStart = 43,
    // ShopList (44) and Shop (62) are different members, and TodayShopShow to TodayShopReset (29
    // to 31) form yet another group.
    ShopList = 44,
    PurchaseRatedCheck = 45,
    PurchaseRated = 46,
    Gacha = 47,
    GachaBuy = 48,
    // The Social members form an unbroken run from 49 to 61. That holds just as long as later
    // additions are not given numbers elsewhere.
    SocialAwayUserInfo = 49,
    SocialCreateRoom = 50,
    SocialInviteGame = 51,
    SocialInviteList = 52,
    SocialJoinGame = 53,
    SocialDeleteRoom = 54,
    SocialExitRoom = 55,
    SocialKickRoom = 56,
    SocialGameStart = 57,
    SocialCheckRoom = 58,
    SocialCreateChampionsRoom = 59,
    SocialChampionsReward = 60,
    SocialChampionsCheckUser = 61,
    Shop = 62,
    ShopCurrencyBuy = 63,
    ShopIapGoogleToken = 64,
    AdReward = 65,
    IapPurchaseCheck = 66,
    UserLevelUp = 67,
    RunBox = 68,
    OpenBox = 69,
    SlotChange = 70,
    GradeCheck = 71,
    ArenaJoin = 72,
    ItemList = 73,
    BoxCount = 74,
    BoxList = 75,
    OpenMedalBox = 76,
    Upgrade = 77,
    UpgradeSkill = 78,
    Ranking = 79,
    BeforeRanking = 80,
    ReplayList = 81,
    ReplayView = 82,
    ReplayViewMy = 83,
    ShadowPvP = 84,
    UserProfile = 85,
    UserSimpleInfos = 86,
    EquipmentBreak = 87,
    EquipmentSet = 88,
    EquipmentView = 89,
    EquipmentUpgrade = 90,
    EmblemResult = 91,
    EmblemUpgrade = 92,
    EmblemBuySlot = 93,
    EmblemOpenSlot = 94,
    EmblemChange = 95,
    EmblemReset = 96,
    EmblemLevelReset = 97,
    TutorialSave = 98,
    TutorialFind = 99,
    TrainingWin = 100,
    TrainingWinGet = 101,
    TrainingInfo = 102,
    FriendRequest = 103,
    FriendAccept = 104,
    FriendCancel = 105,
    FriendReject = 106,
    FriendList = 107,
    FriendAdditional = 108,
    FriendAdditionalNewMark = 109,
    FriendFind = 110,
    FriendRevoke = 111,
    FriendPointSend = 112,
    FriendPointRecv = 113,
    FriendBoxOpen = 114,
    Costume = 115,
    CostumeSave = 116,
    // The Guild prefix covers 117 to 135, but guild-related names also appear later as
    // SubStoryGuild (141) and SubStoryStartGuild (148), outside that run.
    GuildRanking = 117,
    GuildCreate = 118,
    GuildModify = 119,
    GuildNameModify = 120,
    GuildMembertypeChange = 121,
    GuildJoinAccept = 122,
    GuildJoinReject = 123,
    GuildJoinCancel = 124,
    GuildTerminate = 125,
    GuildAlreadyJoin = 126,
    GuildList = 127,
    GuildSearch = 128,
    GuildJoin = 129,
    GuildWithDraw = 130,
    GuildInfo = 131,
    GuildBoxDonate = 132,
    GuildBoxReceive = 133,
    GuildMe = 134,
    GuildDonators = 135,
    MainStory = 136,
    SubStory = 137,
    SubStoryMasterCount = 138,
    SubStoryChapter = 139,
    SubStoryCostume = 140,
    SubStoryGuild = 141,
    SubStoryEvent = 142,
    // The start has a general member and three variants, Costume, Guild and Event (147 to 149).
    // The end has SubStoryEnd, SubStoryEndDebug and SubStoryEndCostume, so an end type cannot be
    // derived from each start type by a fixed offset.
    SubStoryStart = 143,
    SubStorySweep = 144,
    SubStoryEnd = 145,
    SubStoryEndDebug = 146,
    SubStoryStartCostume = 147,
    SubStoryStartGuild = 148,
    SubStoryStartEvent = 149,
    SubStoryEndCostume = 150,
    DeckOpenCount = 151,
    AchieveList = 152,
    AchieveReward = 153,
    MissionList = 154,
    MissionReward = 155,
    MissionAllReward = 156,
    MissionUpdate = 157,
    ArenaBook = 158,
    Notice = 159,
    Coupon = 160,
    LobbyNew = 161,
    SaveGameStatistics = 162,
    ExChange = 163,
    // The value after this one, 165, is skipped. Casting 165 to PacketType is legal because the
    // underlying type is fixed, but the result equals no enumerator and has no row in the table.
    GetExChange = 164,
    // From here on, a member's position in the list is one less than its value.
    PVETicketChargeInfo = 166,
    PVETicketCharge = 167,
    PVETicketGenTime = 168,
    PVESweepGameStart = 169,
    UserUnitStat = 170,
    BattlePassList = 171,
    BattlePassBuy = 172,
    BattlePassReceiveReward = 173,
    BattlePassAllReceiveReward = 174,
    BattlePassTierUp = 175,
    BattlePassMaxTierBox = 176,
    BattlePassMissionList = 177,
    BattlePassLobby = 178,
    // House members fill 179 to 192, then guest book and work members interrupt them, and more
    // follow at 203 to 205. VistiRandomHouse lies between, at 196.
    GetHouse = 179,
    BuyHouse = 180,
    ResetHouse = 181,
    SetHouseFavorite = 182,
    GetHouseUnits = 183,
    GetHouseDecos = 184,
    SaveHouseDecos = 185,
    BuyHouseDeco = 186,
    SellHouseDeco = 187,
    SetHouseUnit = 188,
    HouseShop = 189,
    HouseVisitFriend = 190,
    HouseVisit = 191,
    HouseDeleteVisitFriend = 192,
    GetGuestBook = 193,
    RegistGuestBook = 194,
    DeleteGuestBook = 195,
    VistiRandomHouse = 196,
    WorkList = 197,
    ReceiveWork = 198,
    ReceiveWorkByPay = 199,
    RunWork = 200,
    ReceiveWorkReward = 201,
    ReceiveWorkRewardByPay = 202,
    EmptyHouseUnit = 203,
    SaveHouseUnit = 204,
    UseHouseSupplyItem = 205,
    BeginnerMissionShow = 206,
    BeginnerMissionRewardReceive = 207,
    BeginnerMissionPointReceive = 208,
    TestOpenBox = 209,
    TestShadowPvP = 210,
    AttendEvent = 211,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::PacketType> {
    using E = EUtil::PacketType;
    static constexpr std::string_view typeName = "PacketType";
    // Up to GetExChange, a row's index equals the packet number. The gap at 165 then moves the
    // rest by one: PVETicketChargeInfo is 166 at index 165, and AttendEvent is 211 at index 210.
    // Find names by comparing the stored value, because indexing the array with the packet number
    // gives the neighbouring name after the gap and runs past the end at 211.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::InitInfo, "InitInfo"},
        {E::InitData, "InitData"},
        {E::BundleData, "BundleData"},
        {E::BundleRoomData, "BundleRoomData"},
        {E::Maintenance, "Maintenance"},
        {E::WorldList, "WorldList"},
        {E::BuildSave, "BuildSave"},
        {E::Auth, "Auth"},
        {E::Compare, "Compare"},
        {E::SwapMember, "SwapMember"},
        {E::DeleteMember, "DeleteMember"},
        {E::BattleComport, "BattleComport"},
        {E::Login, "Login"},
        {E::Lobby, "Lobby"},
        {E::NickName, "NickName"},
        {E::UserInfo, "UserInfo"},
        {E::UserOtherInfo, "UserOtherInfo"},
        {E::UserInfoChange, "UserInfoChange"},
        {E::Roulette, "Roulette"},
        {E::DoRoulette, "DoRoulette"},
        {E::DecoShop, "DecoShop"},
        {E::DecoBuy, "DecoBuy"},
        {E::DecoSave, "DecoSave"},
        {E::InventoryAddSlot, "InventoryAddSlot"},
        {E::UserLeaderCard, "UserLeaderCard"},
        {E::UserEmoticon, "UserEmoticon"},
        {E::UserTextMessage, "UserTextMessage"},
        {E::UserDecos, "UserDecos"},
        {E::TodayShopShow, "TodayShopShow"},
        {E::TodayShopBuy, "TodayShopBuy"},
        {E::TodayShopReset, "TodayShopReset"},
        {E::MailList, "MailList"},
        {E::MailReward, "MailReward"},
        {E::MailRewardAll, "MailRewardAll"},
        {E::GameStart, "GameStart"},
        {E::TestGameStart, "TestGameStart"},
        {E::StoryGameStart, "StoryGameStart"},
        {E::StoryGameEnd, "StoryGameEnd"},
        {E::GameEnd, "GameEnd"},
        {E::GameRePlay, "GameRePlay"},
        {E::TutorialGameStart, "TutorialGameStart"},
        {E::TutorialGameEnd, "TutorialGameEnd"},
        {E::TutorialPVPStart, "TutorialPVPStart"},
        {E::ShopList, "ShopList"},
        {E::PurchaseRatedCheck, "PurchaseRatedCheck"},
        {E::PurchaseRated, "PurchaseRated"},
        {E::Gacha, "Gacha"},
        {E::GachaBuy, "GachaBuy"},
        {E::SocialAwayUserInfo, "SocialAwayUserInfo"},
        {E::SocialCreateRoom, "SocialCreateRoom"},
        {E::SocialInviteGame, "SocialInviteGame"},
        {E::SocialInviteList, "SocialInviteList"},
        {E::SocialJoinGame, "SocialJoinGame"},
        {E::SocialDeleteRoom, "SocialDeleteRoom"},
        {E::SocialExitRoom, "SocialExitRoom"},
        {E::SocialKickRoom, "SocialKickRoom"},
        {E::SocialGameStart, "SocialGameStart"},
        {E::SocialCheckRoom, "SocialCheckRoom"},
        {E::SocialCreateChampionsRoom, "SocialCreateChampionsRoom"},
        {E::SocialChampionsReward, "SocialChampionsReward"},
        {E::SocialChampionsCheckUser, "SocialChampionsCheckUser"},
        {E::Shop, "Shop"},
        {E::ShopCurrencyBuy, "ShopCurrencyBuy"},
        {E::ShopIapGoogleToken, "ShopIapGoogleToken"},
        {E::AdReward, "AdReward"},
        {E::IapPurchaseCheck, "IapPurchaseCheck"},
        {E::UserLevelUp, "UserLevelUp"},
        {E::RunBox, "RunBox"},
        {E::OpenBox, "OpenBox"},
        {E::SlotChange, "SlotChange"},
        {E::GradeCheck, "GradeCheck"},
        {E::ArenaJoin, "ArenaJoin"},
        {E::ItemList, "ItemList"},
        {E::BoxCount, "BoxCount"},
        {E::BoxList, "BoxList"},
        {E::OpenMedalBox, "OpenMedalBox"},
        {E::Upgrade, "Upgrade"},
        {E::UpgradeSkill, "UpgradeSkill"},
        {E::Ranking, "Ranking"},
        {E::BeforeRanking, "BeforeRanking"},
        {E::ReplayList, "ReplayList"},
        {E::ReplayView, "ReplayView"},
        {E::ReplayViewMy, "ReplayViewMy"},
        {E::ShadowPvP, "ShadowPvP"},
        {E::UserProfile, "UserProfile"},
        {E::UserSimpleInfos, "UserSimpleInfos"},
        {E::EquipmentBreak, "EquipmentBreak"},
        {E::EquipmentSet, "EquipmentSet"},
        {E::EquipmentView, "EquipmentView"},
        {E::EquipmentUpgrade, "EquipmentUpgrade"},
        {E::EmblemResult, "EmblemResult"},
        {E::EmblemUpgrade, "EmblemUpgrade"},
        {E::EmblemBuySlot, "EmblemBuySlot"},
        {E::EmblemOpenSlot, "EmblemOpenSlot"},
        {E::EmblemChange, "EmblemChange"},
        {E::EmblemReset, "EmblemReset"},
        {E::EmblemLevelReset, "EmblemLevelReset"},
        {E::TutorialSave, "TutorialSave"},
        {E::TutorialFind, "TutorialFind"},
        {E::TrainingWin, "TrainingWin"},
        {E::TrainingWinGet, "TrainingWinGet"},
        {E::TrainingInfo, "TrainingInfo"},
        {E::FriendRequest, "FriendRequest"},
        {E::FriendAccept, "FriendAccept"},
        {E::FriendCancel, "FriendCancel"},
        {E::FriendReject, "FriendReject"},
        {E::FriendList, "FriendList"},
        {E::FriendAdditional, "FriendAdditional"},
        {E::FriendAdditionalNewMark, "FriendAdditionalNewMark"},
        {E::FriendFind, "FriendFind"},
        {E::FriendRevoke, "FriendRevoke"},
        {E::FriendPointSend, "FriendPointSend"},
        {E::FriendPointRecv, "FriendPointRecv"},
        {E::FriendBoxOpen, "FriendBoxOpen"},
        {E::Costume, "Costume"},
        {E::CostumeSave, "CostumeSave"},
        {E::GuildRanking, "GuildRanking"},
        {E::GuildCreate, "GuildCreate"},
        {E::GuildModify, "GuildModify"},
        {E::GuildNameModify, "GuildNameModify"},
        {E::GuildMembertypeChange, "GuildMembertypeChange"},
        {E::GuildJoinAccept, "GuildJoinAccept"},
        {E::GuildJoinReject, "GuildJoinReject"},
        {E::GuildJoinCancel, "GuildJoinCancel"},
        {E::GuildTerminate, "GuildTerminate"},
        {E::GuildAlreadyJoin, "GuildAlreadyJoin"},
        {E::GuildList, "GuildList"},
        {E::GuildSearch, "GuildSearch"},
        {E::GuildJoin, "GuildJoin"},
        {E::GuildWithDraw, "GuildWithDraw"},
        {E::GuildInfo, "GuildInfo"},
        {E::GuildBoxDonate, "GuildBoxDonate"},
        {E::GuildBoxReceive, "GuildBoxReceive"},
        {E::GuildMe, "GuildMe"},
        {E::GuildDonators, "GuildDonators"},
        {E::MainStory, "MainStory"},
        {E::SubStory, "SubStory"},
        {E::SubStoryMasterCount, "SubStoryMasterCount"},
        {E::SubStoryChapter, "SubStoryChapter"},
        {E::SubStoryCostume, "SubStoryCostume"},
        {E::SubStoryGuild, "SubStoryGuild"},
        {E::SubStoryEvent, "SubStoryEvent"},
        {E::SubStoryStart, "SubStoryStart"},
        {E::SubStorySweep, "SubStorySweep"},
        {E::SubStoryEnd, "SubStoryEnd"},
        {E::SubStoryEndDebug, "SubStoryEndDebug"},
        {E::SubStoryStartCostume, "SubStoryStartCostume"},
        {E::SubStoryStartGuild, "SubStoryStartGuild"},
        {E::SubStoryStartEvent, "SubStoryStartEvent"},
        {E::SubStoryEndCostume, "SubStoryEndCostume"},
        {E::DeckOpenCount, "DeckOpenCount"},
        {E::AchieveList, "AchieveList"},
        {E::AchieveReward, "AchieveReward"},
        {E::MissionList, "MissionList"},
        {E::MissionReward, "MissionReward"},
        {E::MissionAllReward, "MissionAllReward"},
        {E::MissionUpdate, "MissionUpdate"},
        {E::ArenaBook, "ArenaBook"},
        {E::Notice, "Notice"},
        {E::Coupon, "Coupon"},
        {E::LobbyNew, "LobbyNew"},
        {E::SaveGameStatistics, "SaveGameStatistics"},
        {E::ExChange, "ExChange"},
        {E::GetExChange, "GetExChange"},
        {E::PVETicketChargeInfo, "PVETicketChargeInfo"},
        {E::PVETicketCharge, "PVETicketCharge"},
        {E::PVETicketGenTime, "PVETicketGenTime"},
        {E::PVESweepGameStart, "PVESweepGameStart"},
        {E::UserUnitStat, "UserUnitStat"},
        {E::BattlePassList, "BattlePassList"},
        {E::BattlePassBuy, "BattlePassBuy"},
        {E::BattlePassReceiveReward, "BattlePassReceiveReward"},
        {E::BattlePassAllReceiveReward, "BattlePassAllReceiveReward"},
        {E::BattlePassTierUp, "BattlePassTierUp"},
        {E::BattlePassMaxTierBox, "BattlePassMaxTierBox"},
        {E::BattlePassMissionList, "BattlePassMissionList"},
        {E::BattlePassLobby, "BattlePassLobby"},
        {E::GetHouse, "GetHouse"},
        {E::BuyHouse, "BuyHouse"},
        {E::ResetHouse, "ResetHouse"},
        {E::SetHouseFavorite, "SetHouseFavorite"},
        {E::GetHouseUnits, "GetHouseUnits"},
        {E::GetHouseDecos, "GetHouseDecos"},
        {E::SaveHouseDecos, "SaveHouseDecos"},
        {E::BuyHouseDeco, "BuyHouseDeco"},
        {E::SellHouseDeco, "SellHouseDeco"},
        {E::SetHouseUnit, "SetHouseUnit"},
        {E::HouseShop, "HouseShop"},
        {E::HouseVisitFriend, "HouseVisitFriend"},
        {E::HouseVisit, "HouseVisit"},
        {E::HouseDeleteVisitFriend, "HouseDeleteVisitFriend"},
        {E::GetGuestBook, "GetGuestBook"},
        {E::RegistGuestBook, "RegistGuestBook"},
        {E::DeleteGuestBook, "DeleteGuestBook"},
        {E::VistiRandomHouse, "VistiRandomHouse"},
        {E::WorkList, "WorkList"},
        {E::ReceiveWork, "ReceiveWork"},
        {E::ReceiveWorkByPay, "ReceiveWorkByPay"},
        {E::RunWork, "RunWork"},
        {E::ReceiveWorkReward, "ReceiveWorkReward"},
        {E::ReceiveWorkRewardByPay, "ReceiveWorkRewardByPay"},
        {E::EmptyHouseUnit, "EmptyHouseUnit"},
        {E::SaveHouseUnit, "SaveHouseUnit"},
        {E::UseHouseSupplyItem, "UseHouseSupplyItem"},
        {E::BeginnerMissionShow, "BeginnerMissionShow"},
        {E::BeginnerMissionRewardReceive, "BeginnerMissionRewardReceive"},
        {E::BeginnerMissionPointReceive, "BeginnerMissionPointReceive"},
        {E::TestOpenBox, "TestOpenBox"},
        {E::TestShadowPvP, "TestShadowPvP"},
        {E::AttendEvent, "AttendEvent"},
    };
};

namespace EUtil {
// Web is zero and there is no None, so a zero-initialised variable means Web. GameCenter is 3 here
// but 4 in both LoginType and UserLoginType, so the number cannot be carried over between these
// enums.
enum class PlatformType : int32_t {
    Web = 0,
    Kakao = 1,
    GooglePlay = 2,
    GameCenter = 3,
    OneStore = 4,
    // The two FB members separate Android from iOS within one enum. Testing for FB in general
    // takes both 5 and 6.
    FBAndroid = 5,
    FBIOS = 6,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::PlatformType> {
    using E = EUtil::PlatformType;
    static constexpr std::string_view typeName = "PlatformType";
    static constexpr EnumMember<E> members[] = {
        {E::Web, "Web"},
        {E::Kakao, "Kakao"},
        {E::GooglePlay, "GooglePlay"},
        {E::GameCenter, "GameCenter"},
        {E::OneStore, "OneStore"},
        {E::FBAndroid, "FBAndroid"},
        {E::FBIOS, "FBIOS"},
    };
};

namespace EUtil {
// None is -1 and zero is Processing, so a value-initialised ProcessState{} claims that work is
// under way. Initialise explicitly to None. The negative value also means the enum cannot index an
// array directly; adding one maps None to 0 and Complete to 3.
enum class ProcessState : int32_t {
    None = -1,
    Processing = 0,
    Stop = 1,
    Complete = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ProcessState> {
    using E = EUtil::ProcessState;
    static constexpr std::string_view typeName = "ProcessState";
    // The rows start at the value -1, so each index is the value plus one: Stop is 1 and sits at
    // index 2.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Processing, "Processing"},
        {E::Stop, "Stop"},
        {E::Complete, "Complete"},
    };
};

namespace EUtil {
// None is -1, and the real types start at 1000. Zero belongs to no member, so a zero-initialised
// variable is neither None nor a valid type and matches no case that names an enumerator.
enum class Push_Type : int32_t {
    None = -1,
    // The five types are consecutive from 1000, so subtracting 1000 gives a zero-based index:
    // CharStory is 1003 - 1000 = 3. Handle None first, because it would give -1001.
    AutoBattle = 1000,
    Dispatch = 1001,
    ColTicket = 1002,
    CharStory = 1003,
    Adventure = 1004,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::Push_Type> {
    using E = EUtil::Push_Type;
    static constexpr std::string_view typeName = "Push_Type";
    // Since None takes the first row, the types are found at the value minus 999: AutoBattle is at
    // index 1 and Adventure, 1004, at index 5.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::AutoBattle, "AutoBattle"},
        {E::Dispatch, "Dispatch"},
        {E::ColTicket, "ColTicket"},
        {E::CharStory, "CharStory"},
        {E::Adventure, "Adventure"},
    };
};

namespace EUtil {
// Values run from 0 to 13 with None at zero. They are this enum's own identifiers, so inserting a
// scene in the middle and renumbering would change the meaning of any saved scene number; append
// at 14 instead.
enum class SceneType : int32_t {
    None = 0,
    Loading = 1,
    // Loading (1) and StartLoading (2) are separate scenes, so a check for being on a loading
    // scene has to include both.
    StartLoading = 2,
    Title = 3,
    Lobby = 4,
    Draw = 5,
    // BattleZone and FreeBattleZone have their own values, and PvPReconnect is far from them at
    // 13. Decide which of these a battle check should cover instead of comparing with BattleZone
    // alone.
    BattleZone = 6,
    FreeBattleZone = 7,
    CutScene = 8,
    Shop = 9,
    Room = 10,
    Request = 11,
    MiniGame = 12,
    PvPReconnect = 13,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::SceneType> {
    using E = EUtil::SceneType;
    static constexpr std::string_view typeName = "SceneType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Loading, "Loading"},
        {E::StartLoading, "StartLoading"},
        {E::Title, "Title"},
        {E::Lobby, "Lobby"},
        {E::Draw, "Draw"},
        {E::BattleZone, "BattleZone"},
        {E::FreeBattleZone, "FreeBattleZone"},
        {E::CutScene, "CutScene"},
        {E::Shop, "Shop"},
        {E::Room, "Room"},
        {E::Request, "Request"},
        {E::MiniGame, "MiniGame"},
        {E::PvPReconnect, "PvPReconnect"},
    };
};

namespace EUtil {
// Starts at 1 with neither a None nor a Max member. Zero therefore names nothing, and a loop over
// the types must take its end from Skill (3) inclusive or from the table's length.
enum class SendGameLogType : int32_t {
    TurnStart = 1,
    Attack = 2,
    Skill = 3,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::SendGameLogType> {
    using E = EUtil::SendGameLogType;
    static constexpr std::string_view typeName = "SendGameLogType";
    static constexpr EnumMember<E> members[] = {
        {E::TurnStart, "TurnStart"},
        {E::Attack, "Attack"},
        {E::Skill, "Skill"},
    };
};

namespace EUtil {
// Zero is success and the listed errors start at 1000, so non-zero means failure. The codes are
// sparse beyond 1062. With a fixed underlying type, any int32_t can be cast to this enum without
// undefined behaviour, so a switch needs a default branch for codes not listed here.
enum class ServerErrorType : int32_t {
    SUCCESS = 0,
    UNKNOWN_ERROR = 1000,
    PARAMETER_TYPE_MISMATCH = 1001,
    PARAMETER_MISSED = 1002,
    PARAMETER_VALIDATION_FAILED = 1003,
    SESSION_AUTHENTICATION_ERROR = 1004,
    SESSION_EXPIRED = 1005,
    DUPLICATED_LOGIN = 1006,
    // Invalid tokens have several codes depending on their kind: 1007 for login, 1042 for payment
    // and 1054 for Firebase validation.
    LOGIN_INVALID_TOKEN = 1007,
    INSUFFICIENT_POINT = 1008,
    USER_SEARCH_NOT_FIND = 1009,
    NICKNAME_FORBIDDEN = 1010,
    NICKNAME_DUPLICATION = 1011,
    STAGE_INVALID_ID = 1012,
    INVALID_BOX = 1013,
    BOX_END_DTM_IS_AFTER_NOW = 1014,
    OVER_MAX_KEY_OPEN = 1015,
    ARENA_NOT_GRADE_CHANGE = 1016,
    ARENA_HAS_NO_ROOM = 1017,
    ARENA_INVALD_MSG_ID = 1018,
    ARENA_INVALD_OWNER_ID = 1019,
    ARENA_CANNOT_MOVE = 1020,
    ARENA_NOT_ENOUGH_SP = 1021,
    ARENA_CANNOT_ATTACK = 1022,
    ARENA_INVALD_SKILL_ID = 1023,
    // A second code, ARENA_MATCH_NOT_FOUND_2 (1710), exists for the same named condition. Code
    // that handles a missing match must compare with both.
    ARENA_MATCH_NOT_FOUND = 1024,
    INVALID_SLOT_CHANGE_REQ = 1025,
    USER_EQUIPMENT_NOT_FOUND = 1026,
    // Three codes have similar names: USER_EQUIPMENT_NOT_FOUND (1026), this one (1027) and
    // NOT_EXIST_EQUIPMENT (1058). They are distinct, so handling one does not cover the others.
    EQUIPMENT_NOT_FOUND = 1027,
    INVALID_EQUIPMENT_TYPE = 1028,
    INVALID_EQUIPMENT_CONDITION = 1029,
    ALREADY_MAX_COUNT = 1030,
    INVALID_OPEN_DATETIME = 1031,
    NOT_EXIST_BOX = 1032,
    NOT_EXIST_AI = 1033,
    NOT_OPEN_EMBLEM_SLOT = 1034,
    INVALID_BOSS_CONDITION = 1035,
    NOT_EXIST_BOSS_PVE = 1036,
    NOT_EXIST_CUR_STORY_PVE = 1037,
    LACK_OF_ITEM = 1038,
    ALREADY_USED_RECEIPT = 1039,
    PAYMENT_INVALID_RECEIPT = 1040,
    PAYMENT_ALREADY_USED_TOKEN = 1041,
    PAYMENT_INVALID_TOKEN = 1042,
    INVALID_UNIT = 1043,
    ALREADY_MAX_GRADE = 1044,
    LACK_OF_PIECE = 1045,
    INVALID_SKILL = 1046,
    LACK_OF_DEFAULT_SKILL = 1047,
    // Differs by one letter from NOT_EXIST_GIFT_MAILS (1062). Both are valid enumerators, so the
    // compiler will not notice if the wrong one is used.
    NOT_EXIST_GIFT_MAIL = 1048,
    GIFT_MAIL_IS_EXPIRED = 1049,
    NOT_EXIST_PRODUCT = 1050,
    ALREADY_PURCHASED_PRODUCT = 1051,
    LACK_OF_CURRENCY = 1052,
    FAIL_UPDATE_U_CURRENCY = 1053,
    FIREBASE_TOKEN_VALIDATE_FAIL = 1054,
    EXCEED_INVENTORY = 1055,
    NOT_EXIST_USER = 1056,
    // The list leaves numeric order here: 1178 and 1179 stand between 1056 and 1057, grouped with
    // the other missing-user codes. Do not infer a code's value from the line above it.
    NOT_EXIST_FIRST_USER = 1178,
    NOT_EXIST_SECOND_USER = 1179,
    NOT_EXIST_PLAYER = 1057,
    NOT_EXIST_EQUIPMENT = 1058,
    FAIL_UPDATE_USER_UNIT_PIECE = 1059,
    FAIL_UPDATE_USER_SKILL_PIECE = 1060,
    FAIL_UPDATE_USER_UNIT_UPGRADE_ITEM = 1061,
    NOT_EXIST_GIFT_MAILS = 1062,
    INVALID_APP_VERSION = 1152,
    NOT_EXIST_SOCIALROOM = 1164,
    NOT_EXIST_FRIENDSHIP_AWAY_USER = 1197,
    SELECT_STATUS_FULL = 1242,
    NOT_EXIST_BATTLE_PASS = 1244,
    ALREADY_USED_UNIT_SKILL = 1255,
    // The room password has two errors: 1276 for an invalid one and 1283 for one that is needed. A
    // prompt for a password and a message about a wrong one can therefore be told apart.
    INVALID_FRIENDSHIP_GAME_ROOM_PASSWORD = 1276,
    NEED_FRIENDSHIP_GAME_ROOM_PASSWORD = 1283,
    ARENA_MATCH_NOT_FOUND_2 = 1710,
    // The last two codes, 1223 and 1266, are lower than the 1710 before them, so the final member
    // is not the highest value and cannot serve as an upper bound.
    NOT_FIND_DUALCHANNEL = 1223,
    NOT_ABLE_PURCHASE_IAP = 1266,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ServerErrorType> {
    using E = EUtil::ServerErrorType;
    static constexpr std::string_view typeName = "ServerErrorType";
    // The 77 rows follow the declaration order, which is not sorted by value, so a binary search
    // on the code would miss entries. For example, 1178 comes before 1057. Looking up a code takes
    // a linear scan or an index built from the table, and must allow for no match.
    static constexpr EnumMember<E> members[] = {
        {E::SUCCESS, "SUCCESS"},
        {E::UNKNOWN_ERROR, "UNKNOWN_ERROR"},
        {E::PARAMETER_TYPE_MISMATCH, "PARAMETER_TYPE_MISMATCH"},
        {E::PARAMETER_MISSED, "PARAMETER_MISSED"},
        {E::PARAMETER_VALIDATION_FAILED, "PARAMETER_VALIDATION_FAILED"},
        {E::SESSION_AUTHENTICATION_ERROR, "SESSION_AUTHENTICATION_ERROR"},
        {E::SESSION_EXPIRED, "SESSION_EXPIRED"},
        {E::DUPLICATED_LOGIN, "DUPLICATED_LOGIN"},
        {E::LOGIN_INVALID_TOKEN, "LOGIN_INVALID_TOKEN"},
        {E::INSUFFICIENT_POINT, "INSUFFICIENT_POINT"},
        {E::USER_SEARCH_NOT_FIND, "USER_SEARCH_NOT_FIND"},
        {E::NICKNAME_FORBIDDEN, "NICKNAME_FORBIDDEN"},
        {E::NICKNAME_DUPLICATION, "NICKNAME_DUPLICATION"},
        {E::STAGE_INVALID_ID, "STAGE_INVALID_ID"},
        {E::INVALID_BOX, "INVALID_BOX"},
        {E::BOX_END_DTM_IS_AFTER_NOW, "BOX_END_DTM_IS_AFTER_NOW"},
        {E::OVER_MAX_KEY_OPEN, "OVER_MAX_KEY_OPEN"},
        {E::ARENA_NOT_GRADE_CHANGE, "ARENA_NOT_GRADE_CHANGE"},
        {E::ARENA_HAS_NO_ROOM, "ARENA_HAS_NO_ROOM"},
        {E::ARENA_INVALD_MSG_ID, "ARENA_INVALD_MSG_ID"},
        {E::ARENA_INVALD_OWNER_ID, "ARENA_INVALD_OWNER_ID"},
        {E::ARENA_CANNOT_MOVE, "ARENA_CANNOT_MOVE"},
        {E::ARENA_NOT_ENOUGH_SP, "ARENA_NOT_ENOUGH_SP"},
        {E::ARENA_CANNOT_ATTACK, "ARENA_CANNOT_ATTACK"},
        {E::ARENA_INVALD_SKILL_ID, "ARENA_INVALD_SKILL_ID"},
        {E::ARENA_MATCH_NOT_FOUND, "ARENA_MATCH_NOT_FOUND"},
        {E::INVALID_SLOT_CHANGE_REQ, "INVALID_SLOT_CHANGE_REQ"},
        {E::USER_EQUIPMENT_NOT_FOUND, "USER_EQUIPMENT_NOT_FOUND"},
        {E::EQUIPMENT_NOT_FOUND, "EQUIPMENT_NOT_FOUND"},
        {E::INVALID_EQUIPMENT_TYPE, "INVALID_EQUIPMENT_TYPE"},
        {E::INVALID_EQUIPMENT_CONDITION, "INVALID_EQUIPMENT_CONDITION"},
        {E::ALREADY_MAX_COUNT, "ALREADY_MAX_COUNT"},
        {E::INVALID_OPEN_DATETIME, "INVALID_OPEN_DATETIME"},
        {E::NOT_EXIST_BOX, "NOT_EXIST_BOX"},
        {E::NOT_EXIST_AI, "NOT_EXIST_AI"},
        {E::NOT_OPEN_EMBLEM_SLOT, "NOT_OPEN_EMBLEM_SLOT"},
        {E::INVALID_BOSS_CONDITION, "INVALID_BOSS_CONDITION"},
        {E::NOT_EXIST_BOSS_PVE, "NOT_EXIST_BOSS_PVE"},
        {E::NOT_EXIST_CUR_STORY_PVE, "NOT_EXIST_CUR_STORY_PVE"},
        {E::LACK_OF_ITEM, "LACK_OF_ITEM"},
        {E::ALREADY_USED_RECEIPT, "ALREADY_USED_RECEIPT"},
        {E::PAYMENT_INVALID_RECEIPT, "PAYMENT_INVALID_RECEIPT"},
        {E::PAYMENT_ALREADY_USED_TOKEN, "PAYMENT_ALREADY_USED_TOKEN"},
        {E::PAYMENT_INVALID_TOKEN, "PAYMENT_INVALID_TOKEN"},
        {E::INVALID_UNIT, "INVALID_UNIT"},
        {E::ALREADY_MAX_GRADE, "ALREADY_MAX_GRADE"},
        {E::LACK_OF_PIECE, "LACK_OF_PIECE"},
        {E::INVALID_SKILL, "INVALID_SKILL"},
        {E::LACK_OF_DEFAULT_SKILL, "LACK_OF_DEFAULT_SKILL"},
        {E::NOT_EXIST_GIFT_MAIL, "NOT_EXIST_GIFT_MAIL"},
        {E::GIFT_MAIL_IS_EXPIRED, "GIFT_MAIL_IS_EXPIRED"},
        {E::NOT_EXIST_PRODUCT, "NOT_EXIST_PRODUCT"},
        {E::ALREADY_PURCHASED_PRODUCT, "ALREADY_PURCHASED_PRODUCT"},
        {E::LACK_OF_CURRENCY, "LACK_OF_CURRENCY"},
        {E::FAIL_UPDATE_U_CURRENCY, "FAIL_UPDATE_U_CURRENCY"},
        {E::FIREBASE_TOKEN_VALIDATE_FAIL, "FIREBASE_TOKEN_VALIDATE_FAIL"},
        {E::EXCEED_INVENTORY, "EXCEED_INVENTORY"},
        {E::NOT_EXIST_USER, "NOT_EXIST_USER"},
        {E::NOT_EXIST_FIRST_USER, "NOT_EXIST_FIRST_USER"},
        {E::NOT_EXIST_SECOND_USER, "NOT_EXIST_SECOND_USER"},
        {E::NOT_EXIST_PLAYER, "NOT_EXIST_PLAYER"},
        {E::NOT_EXIST_EQUIPMENT, "NOT_EXIST_EQUIPMENT"},
        {E::FAIL_UPDATE_USER_UNIT_PIECE, "FAIL_UPDATE_USER_UNIT_PIECE"},
        {E::FAIL_UPDATE_USER_SKILL_PIECE, "FAIL_UPDATE_USER_SKILL_PIECE"},
        {E::FAIL_UPDATE_USER_UNIT_UPGRADE_ITEM, "FAIL_UPDATE_USER_UNIT_UPGRADE_ITEM"},
        {E::NOT_EXIST_GIFT_MAILS, "NOT_EXIST_GIFT_MAILS"},
        {E::INVALID_APP_VERSION, "INVALID_APP_VERSION"},
        {E::NOT_EXIST_SOCIALROOM, "NOT_EXIST_SOCIALROOM"},
        {E::NOT_EXIST_FRIENDSHIP_AWAY_USER, "NOT_EXIST_FRIENDSHIP_AWAY_USER"},
        {E::SELECT_STATUS_FULL, "SELECT_STATUS_FULL"},
        {E::NOT_EXIST_BATTLE_PASS, "NOT_EXIST_BATTLE_PASS"},
        {E::ALREADY_USED_UNIT_SKILL, "ALREADY_USED_UNIT_SKILL"},
        {E::INVALID_FRIENDSHIP_GAME_ROOM_PASSWORD, "INVALID_FRIENDSHIP_GAME_ROOM_PASSWORD"},
        {E::NEED_FRIENDSHIP_GAME_ROOM_PASSWORD, "NEED_FRIENDSHIP_GAME_ROOM_PASSWORD"},
        {E::ARENA_MATCH_NOT_FOUND_2, "ARENA_MATCH_NOT_FOUND_2"},
        {E::NOT_FIND_DUALCHANNEL, "NOT_FIND_DUALCHANNEL"},
        {E::NOT_ABLE_PURCHASE_IAP, "NOT_ABLE_PURCHASE_IAP"},
    };
};

namespace EUtil {
// Zero is gDevelop and there is no None, so a forgotten but zero-initialised setting selects
// gDevelop without any sign of an error. gLive is 4, in the middle of the list, so an ordering
// comparison does not separate it from the rest.
enum class ServerType : int32_t {
    gDevelop = 0,
    gAlpha = 1,
    gDq = 2,
    gReview = 3,
    gLive = 4,
    // The six members starting with gLocal end the list, 5 to 10, so a value of 5 or more means
    // one of them. A non-local server appended at 11 would break that test.
    gLocal = 5,
    gLocal_QAV = 6,
    gLocal_ULM = 7,
    gLocal_RUB = 8,
    gLocal_SEW = 9,
    gLocal_TIX = 10,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ServerType> {
    using E = EUtil::ServerType;
    static constexpr std::string_view typeName = "ServerType";
    static constexpr EnumMember<E> members[] = {
        {E::gDevelop, "gDevelop"},
        {E::gAlpha, "gAlpha"},
        {E::gDq, "gDq"},
        {E::gReview, "gReview"},
        {E::gLive, "gLive"},
        {E::gLocal, "gLocal"},
        {E::gLocal_QAV, "gLocal_QAV"},
        {E::gLocal_ULM, "gLocal_ULM"},
        {E::gLocal_RUB, "gLocal_RUB"},
        {E::gLocal_SEW, "gLocal_SEW"},
        {E::gLocal_TIX, "gLocal_TIX"},
    };
};

namespace EUtil {
// None is zero, so a value-initialised variable reads as not banned. Period and Permanent are
// separate values, and a test for any ban should compare with None.
enum class UserBanType : int32_t {
    None = 0,
    Period = 1,
    Permanent = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UserBanType> {
    using E = EUtil::UserBanType;
    static constexpr std::string_view typeName = "UserBanType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Period, "Period"},
        {E::Permanent, "Permanent"},
    };
};

namespace EUtil {
// There is no None: zero is UnitGrade. The absence of a condition has to be stored separately, for
// instance in a std::optional.
enum class UserCheckCondition : int32_t {
    UnitGrade = 0,
    SkillImprinting = 1,
    NotHaveEquip = 2,
    AlreadyTutorial = 3,
    // UnitLevel is last, at 4, away from UnitGrade at 0, so the two unit conditions cannot be
    // tested as a range.
    UnitLevel = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UserCheckCondition> {
    using E = EUtil::UserCheckCondition;
    static constexpr std::string_view typeName = "UserCheckCondition";
    static constexpr EnumMember<E> members[] = {
        {E::UnitGrade, "UnitGrade"},
        {E::SkillImprinting, "SkillImprinting"},
        {E::NotHaveEquip, "NotHaveEquip"},
        {E::AlreadyTutorial, "AlreadyTutorial"},
        {E::UnitLevel, "UnitLevel"},
    };
};

namespace EUtil {
// GameCenter, Facebook and Twitter have the same numbers as in LoginType (4, 5 and 6), but the
// lower ones differ: Guest is 2 here and 1 there. A cast between the two enums would therefore
// seem to work for some accounts and mislabel others.
enum class UserLoginType : int32_t {
    None = 0,
    // Spelled Editer here and in the table, while LoginType uses Editor_Guest. Matching the two
    // enums by their name strings does not pair these members.
    Editer = 1,
    Guest = 2,
    Google = 3,
    GameCenter = 4,
    Facebook = 5,
    Twitter = 6,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UserLoginType> {
    using E = EUtil::UserLoginType;
    static constexpr std::string_view typeName = "UserLoginType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Editer, "Editer"},
        {E::Guest, "Guest"},
        {E::Google, "Google"},
        {E::GameCenter, "GameCenter"},
        {E::Facebook, "Facebook"},
        {E::Twitter, "Twitter"},
    };
};

namespace EUtil {
// Zero is NORMAL and the hidden state is -1, so a value-initialised world entry is shown as
// normal. A non-zero test catches both HIDE and LOCK; compare with the member to tell them apart.
enum class WorldInfoState : int32_t {
    HIDE = -1,
    NORMAL = 0,
    LOCK = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::WorldInfoState> {
    using E = EUtil::WorldInfoState;
    static constexpr std::string_view typeName = "WorldInfoState";
    static constexpr EnumMember<E> members[] = {
        {E::HIDE, "HIDE"},
        {E::NORMAL, "NORMAL"},
        {E::LOCK, "LOCK"},
    };
};

namespace EUtil {
// NORMAL is 1 here but 0 in WorldInfoState, so the raw number 0 means LOW for traffic and NORMAL
// for state. The values rise with the load, which allows comparisons such as traffic >= NORMAL.
enum class WorldInfoTraffic : int32_t {
    LOW = 0,
    NORMAL = 1,
    HIGH = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::WorldInfoTraffic> {
    using E = EUtil::WorldInfoTraffic;
    static constexpr std::string_view typeName = "WorldInfoTraffic";
    static constexpr EnumMember<E> members[] = {
        {E::LOW, "LOW"},
        {E::NORMAL, "NORMAL"},
        {E::HIGH, "HIGH"},
    };
};

namespace EUtil {
// Separate from WorldInfoState although both run from -1: the value 1 is Cal here and LOCK there.
// Zero is Open, so a value-initialised variable reads as an open world, and code that does not
// know the state yet must assign None.
enum class WorldState : int32_t {
    None = -1,
    Open = 0,
    Cal = 1,
    Ready = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::WorldState> {
    using E = EUtil::WorldState;
    static constexpr std::string_view typeName = "WorldState";
    // Begins at -1, so a row's index is the value plus one, with Ready (2) at index 3. Indexing
    // directly with the value would read before the array for None and return the wrong name for
    // the others, such as None for Open.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Open, "Open"},
        {E::Cal, "Cal"},
        {E::Ready, "Ready"},
    };
};
// clang-format on
