// Shared enumerations, listed in declaration order; member names are the game's own.
//
// Every enumeration is int32_t-based.
// No member name collides with a C++ keyword or a common macro, so none is renamed.
// Values several members share are kept; EnumName gives the first declared.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/EnumNames.h"
#include "battle/rules/BattleEnums.h"

// Holds nothing but nested enumerations and aliases, so no object of it is needed; code writes
// EUtil::ActionType and the like. A struct cannot be reopened as a namespace can, so a new
// enumeration has to go between these braces. The enums are scoped: members such as None or Box
// recur in many of them without clashing, and going to or from a number takes a static_cast. That
// cast checks nothing, because with a fixed int32_t base any 32-bit number is a legal value of the
// type, whether a member names it or not.
struct EUtil {
    // A value-initialized variable holds 0, which here is None. The same is true wherever None or
    // NONE stands at 0; the enums below that put another member there, or no member, need a
    // deliberate start value.
    enum class AbsorbDamageType : int32_t {
        None = 0,
        Damage = 1,
        Heal = 2,
    };

    using AbStateGroup = BattleCommon::Skill::AbStateGroup;

    // Numbered apart from ActionType: 1 is UnitSkil here and Move there, and 2 is GetSkill here
    // and Attack there. Passing a value from one to the other takes a mapping, not a cast.
    enum class ActionMode : int32_t {
        None = 0,
        UnitSkil = 1,
        GetSkill = 2,
    };

    // Runs from 0 to 7 without a hole, then jumps to 10 and 100, so the number cannot serve as an
    // index into an array sized by the number of members.
    enum class ActionType : int32_t {
        None = 0,
        Move = 1,
        Attack = 2,
        UnitSkill = 3,
        UnitAction = 4,
        UserSkill = 5,
        NextTurnCheck = 6,
        CounterAttack = 7,
        // 8 and 9 name no member, so a loop from None up to Giveup passes through two numbers
        // without a name.
        Giveup = 10,
        // The largest value by far; a range test that ends at Giveup leaves it out.
        Status = 100,
    };

    // Has no None. A zeroed variable already means Group, so "not set" has to be kept somewhere
    // else if it matters.
    enum class AddLogType : int32_t {
        Group = 0,
        AttackAdd = 1,
    };

    // A zeroed field is None and so asks for neither GameStart nor CheckAutoSkill.
    enum class AfterFormationAction : int32_t {
        None = 0,
        GameStart = 1,
        CheckAutoSkill = 2,
    };

    // These are separate cases and not flags, although two names join several steps. Auth is 3 and
    // AuthAndTitleLogin is 4, and 4 & 3 is 0, so a bit test for Auth would miss it; code that
    // cares about the Auth part has to list the cases.
    enum class AfterLoginSuccess : int32_t {
        None = 0,
        GoToLobby = 1,
        AuthAndGoToTitle = 2,
        Auth = 3,
        AuthAndTitleLogin = 4,
    };

    // The tabs count from 1 because 0 is None, so an array that holds just the tabs needs the
    // value minus one: Ch is slot 0 and Etc is slot 4.
    enum class AlbumTabType : int32_t {
        None = 0,
        Ch = 1,
        Skill = 2,
        Item = 3,
        Emblem = 4,
        Etc = 5,
    };

    // Starts at 10001, so a zeroed variable names no alert. The numbers are grouped with holes
    // between the groups, which makes them keys for a map or a switch and not array indexes.
    enum class ALERT_TYPE : int32_t {
        PROFILE = 10001,
        NOTICE = 10101,
        MAIL = 10201,
        EQUIPMENT = 10311,
        ALBUM = 10321,
        MANUFACTURE = 10331,
        FRIEND_REQUEST_HOPE = 10341,
        FRIEND_TAKE_POINT = 10342,
        // The RANKING members fill 10351 to 10360 without a hole, and GUILD_REQUEST_HOPE follows
        // at once with 10361. A range test for rankings therefore has to stop at 10360 exactly.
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
        // From here the numbers move up to the 20000s: dungeon members lie between 20101 and
        // 20401, arena members start at 20501.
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
        SUMMON_TICKET = 20800,
        SUMMON_NEW_ITEM = 20801,
        // The second run of arena members, 20901 to 21002, is cut off from 20501 to 20702 by the
        // two SUMMON members, so arena alerts are not one range.
        ARENA_NOSPELL_SEASON_NEW = 20901,
        ARENA_NOSPELL_SEASON_REWARD = 20902,
        ARENA_FAIREVENT_SEASON_NEW = 21001,
        ARENA_FAIREVENT_SEASON_REWARD = 21002,
        // Far from MAIL at 10201; a test on one does not cover the other.
        MAIL_AD = 21101,
    };

    // A numbering of the game's own, from 0 to 23 in alphabetical order; Android itself identifies
    // permissions by strings. Putting a new member in its alphabetical place would shift the
    // numbers after it, so adding one at the end is what keeps the existing numbers.
    enum class AndroidPermission : int32_t {
        // Holds 0, so a zeroed variable is a request for coarse location and not an empty value.
        ACCESS_COARSE_LOCATION = 0,
        ACCESS_FINE_LOCATION = 1,
        ADD_VOICEMAIL = 2,
        BODY_SENSORS = 3,
        CALL_PHONE = 4,
        CAMERA = 5,
        GET_ACCOUNTS = 6,
        PROCESS_OUTGOING_CALLS = 7,
        READ_CALENDAR = 8,
        READ_CALL_LOG = 9,
        READ_CONTACTS = 10,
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
        WRITE_EXTERNAL_STORAGE = 23,
    };

    // Two screens and no None: 0 is RankingUI.
    enum class ArenaRankUIType : int32_t {
        RankingUI = 0,
        ArenaUI = 1,
    };

    // Counts the arenas 1 to 5 after None. BattleSlotMode gives its arenas other numbers, for
    // example 70 for Colloseum against Colosseum = 1 here, so the two need a mapping.
    enum class ArenaSesaonUIType : int32_t {
        None = 0,
        Colosseum = 1,
        FairArena = 2,
        HighArena = 3,
        MayHemArena = 4,
        NoSpellArena = 5,
    };

    // The numbers do not follow time: End is 1 and Start is 2. Comparing them with < to ask which
    // comes first gives the wrong answer.
    enum class ArenaSesonType : int32_t {
        Tier = 0,
        End = 1,
        Start = 2,
    };

    // 0 is Default, a real choice and not an unset mark.
    enum class AttackAddEffect : int32_t {
        Default = 0,
        Damage = 1,
        Absorb = 2,
        LeaderSkill = 3,
        UnitSkillCount = 4,
    };

    // Mixes a numbered run with special cases: StepN has the value N for N from 0 to 3.
    enum class AttackShakeType : int32_t {
        Step0 = 0,
        Step1 = 1,
        Step2 = 2,
        Step3 = 3,
        // Equals the number of StepN members above it. It is not the size of the enum, since Death
        // and Custom follow; a new Step4 would need this value and the two after it to move.
        StepCount = 4,
        Death = 5,
        Custom = 6,
    };

    // Event is 0 and Normal is 1, so a zeroed variable is an event attendance and not the normal
    // one.
    enum class AttendanceType : int32_t {
        Event = 0,
        Normal = 1,
    };

    // A zeroed variable is Background, so a sound set up without choosing a type counts as
    // background.
    enum class AudioClipType : int32_t {
        Background = 0,
        Effect = 1,
        Voice = 2,
    };

    // Has two members that say no condition applies, None at 0 and NotCondition at 99. Code that
    // tests for one of them does not match the other.
    enum class AutoBattleLvCon : int32_t {
        None = 0,
        StageClear = 1,
        TowerClear = 2,
        LegendUnitLevel = 3,
        LegendSpellLevel = 4,
        LegendEquipGrade = 5,
        // Set apart from the run 0 to 5, so a loop over the conditions must not go up to this
        // value.
        NotCondition = 99,
    };

    // Two values for whole groups, then a thief range marked by its own borders.
    enum class AutoFormaionClass : int32_t {
        None = 0,
        A_ALL = 1,
        B_ALL = 2,
        // An exclusive lower border: the thief members are those with THIEF_START < value <
        // THIEF_END, and THIEF_n is THIEF_START + n, so THIEF_3 is 100 + 3.
        THIEF_START = 100,
        THIEF_1 = 101,
        THIEF_2 = 102,
        THIEF_3 = 103,
        THIEF_4 = 104,
        THIEF_5 = 105,
        // One past THIEF_5. A sixth thief member would take 106 and push this border to 107, or
        // the range test would lose it.
        THIEF_END = 106,
    };

    // 0 is NoCheck, so a zeroed value switches the check off; the other two name a state not yet
    // reached.
    enum class B_AttackCheck : int32_t {
        NoCheck = 0,
        NotYetHit = 1,
        NotYetAttackEnd = 2,
    };

    // The five longer names take 1 to 5 in declaration order, so a new log kind at the end leaves
    // the stored numbers as they are.
    enum class B_TestLogType : int32_t {
        O = 0,
        UnitState = 1,
        UnitAnimation = 2,
        UnitAddOrder = 3,
        UnitFireOrder = 4,
        AutoMoveAttack = 5,
    };

    // The values are whole item numbers and not small indexes. LevelPassItemID continues in the
    // same 803000 range with 41 to 43.
    enum class BattleAndRoyalPointID : int32_t {
        BattlePass = 80300005,
        RoyalPass = 80300006,
    };

    // The two unit clicks tell own from enemy, 1 against 2; for skills and traps there are My_
    // members and no Enemy_ ones.
    enum class BattleClickType : int32_t {
        None = 0,
        My_Ch = 1,
        Enemy_Ch = 2,
        My_Skill = 3,
        My_Trap = 4,
    };

    // No None: 0 is BlockBattle, so a map whose type was not set counts as a block map.
    enum class BattleMapType : int32_t {
        BlockBattle = 0,
        FreeBattle = 1,
    };

    // Starts at 1, so a zeroed variable is neither Normal nor Premium.
    enum class BattlePassMissionType : int32_t {
        Normal = 1,
        Premium = 2,
    };

    // Uses the same numbers as BattlePassMissionType, Free beside Normal at 1 and Paid beside
    // Premium at 2, yet the compiler treats them as unrelated types and a comparison needs casts.
    enum class BattlePassTierRewardType : int32_t {
        Free = 1,
        Paid = 2,
    };

    // 0 is the plain result; both reconnect cases are above it, so any value greater than 0 here
    // means a surrender through reconnecting.
    enum class BattleResultState : int32_t {
        NormalResult = 0,
        ReConnectSurrender = 1,
        ReConnectSurrenderWait = 2,
    };

    // Numbered in tens from MainStory at 10 to SymbolDungeon at 170, with 100 naming nothing. The
    // gaps leave room between modes but make a value useless as an array index without dividing.
    enum class BattleSlotMode : int32_t {
        // Common and not None holds 0, so a zeroed variable is a usable mode.
        Common = 0,
        MainStory = 10,
        DailyDungeon = 20,
        InfinityTower = 30,
        WeeklyDungeon = 40,
        OtherStory = 50,
        Collection = 60,
        Colloseum = 70,
        FairArena = 80,
        AdvanceArena = 90,
        GuildRaid = 110,
        GuildBattle = 120,
        MayhemArena = 130,
        NoSpellArena = 140,
        WorldRaid = 150,
        RelationArena = 160,
        SymbolDungeon = 170,
        // Has to be assigned on purpose. A check for 0 does not find it, and it is larger than the
        // real modes, so an upper limit in a range test has to be SymbolDungeon.
        None = 999,
        BattleServerTestMode = 9999,
    };

    // Has no idle member: a fresh variable is in StartAction already. The values run from 0 to 10
    // in declaration order.
    enum class BattleState : int32_t {
        StartAction = 0,
        StartTurn = 1,
        StartTurnCheckBuff = 2,
        SnapShot = 3,
        Command = 4,
        // Two end states follow Command, 5 for a unit and 6 for the turn; code that waits for the
        // end of commands has to say which.
        CommandUnitEndTurn = 5,
        CommandEndTurn = 6,
        UnitAction = 7,
        Action = 8,
        EndTurn = 9,
        NextTurn = 10,
    };

    // A zeroed variable gives a Black background; Random and Custom have to be chosen.
    enum class BGType : int32_t {
        Black = 0,
        Random = 1,
        Custom = 2,
    };

    // With NONE at 0 and OPEN at 1, the number reads the same as a bool for "is open".
    enum class BINGO_SLOT_STATUS : int32_t {
        NONE = 0,
        OPEN = 1,
    };

    // The values rise with the strength, so None < Soft < Mid < Hard holds and two strengths can
    // be compared directly.
    enum class BlockShakeStrong : int32_t {
        None = 0,
        Soft = 1,
        Mid = 2,
        Hard = 3,
    };

    // Strength appears in two of the names, CrossTarget_Soft at 1 and CrossTarget_Hard at 2; the
    // other two carry none. These numbers are not those of BlockShakeStrong, where Hard is 3.
    enum class BlockShakeType : int32_t {
        None = 0,
        CrossTarget_Soft = 1,
        CrossTarget_Hard = 2,
        WideTarget = 3,
        OnlyTarget = 4,
    };

    // Left, Right and Free count from 0, with no None.
    enum class BlockType : int32_t {
        Left = 0,
        Right = 1,
        Free = 2,
        // Equals the number of members before it, 3, so it can size an array indexed by the real
        // kinds. A new kind belongs above it and Total has to grow with it.
        Total = 3,
    };

    // NONE at 0 leaves 1 for the width and 2 for the height, so the axis is not a zero-based
    // index.
    enum class BossPvEArrowType : int32_t {
        NONE = 0,
        WIDTH = 1,
        HEIGHT = 2,
    };

    // STORY is 1 here and in BossPvEModeType but 4 in BossPvEConditionType, so the same name does
    // not promise the same number.
    enum class BossPvECellType : int32_t {
        NONE = 0,
        STORY = 1,
        MASTER = 2,
        ARROW = 3,
    };

    // Eight values without a hole. COSTUME is 3 here, 2 in BossPvEModeType and 5 in BossPvEType;
    // each use needs its own enum named in full.
    enum class BossPvEConditionType : int32_t {
        NONE = 0,
        LEVEL = 1,
        UNIT = 2,
        COSTUME = 3,
        STORY = 4,
        SUB = 5,
        CHAPTER = 6,
        ARENAPOINT = 7,
    };

    // Close to BossPvEType but not interchangeable: GUILD is 3 in both, while EVENT is 4 here and
    // 2 there, and COSTUME is 2 here and 5 there. A cast would turn one mode into another without
    // any error.
    enum class BossPvEModeType : int32_t {
        NONE = 0,
        STORY = 1,
        COSTUME = 2,
        GUILD = 3,
        EVENT = 4,
    };

    // NORMAL is 1 and WEEKLY 2; with NONE at 0 a stage without an event can be told from a normal
    // one.
    enum class BossPvEStageEventType : int32_t {
        NONE = 0,
        NORMAL = 1,
        WEEKLY = 2,
    };

    // Runs from 0 to 5 and then jumps to MASTER.
    enum class BossPvEType : int32_t {
        NONE = 0,
        NORMAL = 1,
        EVENT = 2,
        GUILD = 3,
        TUTORIAL = 4,
        COSTUME = 5,
        // 6 to 8 name nothing, so 9 cannot be taken as the number of types.
        MASTER = 9,
    };

    // The order is that of the declaration; ENTERIDLE at 2 sits between ENTER and OPEN.
    enum class BoxAniType : int32_t {
        NONE = 0,
        ENTER = 1,
        ENTERIDLE = 2,
        OPEN = 3,
        CHANGE = 4,
        EATING = 5,
    };

    // Unit is 1 and Spell is 2, one higher than in GachaEventType, where Unit is 0. Moving between
    // them takes a step of one.
    enum class BoxCutSceneType : int32_t {
        None = 0,
        Unit = 1,
        Spell = 2,
    };

    // NONE at 0 is apart from NORMAL at 1, so "no directing" and "normal directing" stay two
    // cases.
    enum class BoxDirectingType : int32_t {
        NONE = 0,
        NORMAL = 1,
        GACHA = 2,
    };

    // Agrees with ItemType from 0 to 6, where names and numbers are the same, and parts from it at
    // 7: Emblem here, CostumeItem there. A cast from one to the other is therefore right for the
    // first seven values and wrong after them.
    enum class BoxInfoType : int32_t {
        None = 0,
        Currency = 1,
        UnitPiece = 2,
        SkillPiece = 3,
        Box = 4,
        UpgradeItem = 5,
        EquipItem = 6,
        Emblem = 7,
        // 8 names nothing; the run goes on from 9 to 11.
        DecoItem = 9,
        EventItem = 10,
        HouseSupply = 11,
        // Stands alone after the jump over 12 to 22.
        CardPiece = 23,
    };

    // 0 is UseOpen, so opening by getting a box has to be stated.
    enum class BoxOpenType : int32_t {
        UseOpen = 0,
        GetOpen = 1,
    };

    // NotRarityOpen is a member of its own at 2 and differs from None at 0: the first is an
    // answer, the second no answer yet.
    enum class BoxRatioOpenType : int32_t {
        None = 0,
        RarityOpen = 1,
        NotRarityOpen = 2,
    };

    // FlyIcon at 9 leaves 2 to 8 without names.
    enum class BoxResultType : int32_t {
        None = 0,
        Unit = 1,
        FlyIcon = 9,
    };

    // Five categories after None, from 1 to 5 without a hole.
    enum class BoxShopCategory : int32_t {
        None = 0,
        Box = 1,
        Deco = 2,
        EventShop = 3,
        EventGacha = 4,
        House = 5,
    };

    // Slot numbers in three blocks: the arena slots 1 to 4, Arena_Now at 50 and the other boxes
    // from 101. 0 is no slot, so a zeroed variable can stand for "none" but has no member name.
    enum class BoxSlot : int32_t {
        Arena_1 = 1,
        Arena_2 = 2,
        Arena_3 = 3,
        Arena_4 = 4,
        // Lies between the blocks, so a test for value <= 4 covers the numbered arena slots and
        // leaves this one out.
        Arena_Now = 50,
        DayBox = 101,
        MedalBox = 102,
        ShopBox = 103,
        StageBox = 104,
        PerpactBox = 105,
    };

    // Shares None, Running and Open_Enable with BoxStateType at 0, 1 and 2, then differs: 3 is
    // Reserve here and NextLevel there.
    enum class BoxSlotType : int32_t {
        None = 0,
        Running = 1,
        Open_Enable = 2,
        // The three locks are consecutive, so a value is a lock when it lies between Lock_01 at 4
        // and Lock_03 at 6; Empty follows directly at 7.
        Reserve = 3,
        Lock_01 = 4,
        Lock_02 = 5,
        Lock_03 = 6,
        Empty = 7,
    };

    // The shorter neighbour of BoxSlotType; a cast between them holds for 0 to 2 and breaks at 3.
    enum class BoxStateType : int32_t {
        None = 0,
        Running = 1,
        Open_Enable = 2,
        NextLevel = 3,
    };

    // The order puts SAPPHIRE at 5 between PLATINUM and DIAMOND. TierType has no such step and
    // starts with Bronze at 0, so a tier is not a box type minus one throughout: Diamond is 4
    // there and 6 here.
    enum class BoxType : int32_t {
        NONE = 0,
        BRONZE = 1,
        SILVER = 2,
        GOLD = 3,
        PLATINUM = 4,
        SAPPHIRE = 5,
        DIAMOND = 6,
    };

    // No member for "off": 0 is StopAndGroggy.
    enum class BRaidTestSkillMode : int32_t {
        StopAndGroggy = 0,
        IdleAndGroggy = 1,
        SkillAndGroggy_NoIdle = 2,
    };

    // Selling has two members, Sell at 1 and EquipSell at 4. A test for Sell alone does not match
    // an equipment sale.
    enum class BuyConfirmType : int32_t {
        None = 0,
        Sell = 1,
        Buy = 2,
        Confrim = 3,
        EquipSell = 4,
    };

    // Numbered apart from RewardType, where Coin is 9 and Cash 10; here they are 1 and 3.
    enum class BuyCostType : int32_t {
        None = 0,
        Coin = 1,
        Dia = 2,
        Cash = 3,
    };

    // ConfirmInfo is a separate kind at 2, so a comparison with Confirm does not include it.
    enum class BuyPopupType : int32_t {
        None = 0,
        Confirm = 1,
        ConfirmInfo = 2,
    };

    // The follow and world variants stand in pairs: CameraFollow1 and 2 at 1 and 2, CameraWorld1
    // and 2 at 3 and 4. Within a pair the second is one higher.
    enum class CameraActionType : int32_t {
        None = 0,
        CameraFollow1 = 1,
        CameraFollow2 = 2,
        CameraWorld1 = 3,
        CameraWorld2 = 4,
        CameraLookAt = 5,
    };

    // NONE and HIDE are different values, 0 and 1, so "not decided" is not the same as "hidden".
    enum class ChampionsGameViewType : int32_t {
        NONE = 0,
        HIDE = 1,
        VIEW = 2,
    };

    using CharEmotion = BattleCommon::CharEmotion;

    // The playable kinds start at 0 with Normal and there is no None; Sample and Infinity stand
    // far above at 99 and 100.
    enum class CharStoryDungeonType : int32_t {
        Normal = 0,
        Event = 1,
        Costume = 2,
        // Next to Infinity by number but not by kind: a test for value >= 99 catches both.
        Sample = 99,
        Infinity = 100,
    };

    // ENTER is 0, so an alert whose type was left zeroed reads as someone entering.
    enum class ChatAlert_Channel : int32_t {
        ENTER = 0,
        MOVE = 1,
    };

    // Counts up from -2, with the ways out of a guild below zero and ACCEPT at 0. A zeroed
    // variable is therefore an acceptance, and the value needs an offset of 2 before it can index
    // anything.
    enum class ChatAlert_Guild : int32_t {
        DISMISS = -2,
        LEAVE = -1,
        ACCEPT = 0,
    };

    // PRIVATELIST at 3 and PRIVATECHAT at 4 are two channels by number, so private chat as a whole
    // means testing both.
    enum class ChatChannelType : int32_t {
        PUBLIC = 0,
        CHANNEL = 1,
        GUILD = 2,
        PRIVATELIST = 3,
        PRIVATECHAT = 4,
        BAN = 5,
    };

    // Numbered in blocks of ten by source, for example 20 to 22 for what a user gets and 30 to 39
    // for the guild.
    enum class ChatMessageType : int32_t {
        PUBLIC_NOTICE = 0,
        CHANNEL_ALERT = 10,
        CHANNEL_USER = 11,
        CHAT_NOTICE_FILTER = 12,
        GET_UNIT = 20,
        GET_SKILL = 21,
        GET_ITEM = 22,
        // The guild block is full: 30 to 39 are all taken, so a further guild message would have
        // to take a number outside it.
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
        // The channel shares at 40 to 42 and the guild shares at 50 to 52 are built alike: adding
        // 10 to SHARE_SKILL_CHANNEL, 41, gives SHARE_SKILL_GUILD, 51.
        SHARE_UNIT_CHANNEL = 40,
        SHARE_SKILL_CHANNEL = 41,
        SHARE_ITEM_CHANNEL = 42,
        SHARE_UNIT_GUILD = 50,
        SHARE_SKILL_GUILD = 51,
        SHARE_ITEM_GUILD = 52,
        ARENA_BEST_GAME = 60,
        PRIVATE_USER = 70,
        // The highest value; it lies outside the blocks, so a test for "70 and above" takes it in
        // with PRIVATE_USER.
        USER_BEN = 99,
    };

    // Win is 1 here and in MultiPlayWinType, but Lose is 2 here and 0 there, so only a win
    // survives a cast.
    enum class ColosseumState : int32_t {
        None = 0,
        Win = 1,
        Lose = 2,
    };

    // The text a popup shows is one thing and its buttons another: this enum sits beside
    // COMMONPOPUP_TYPE and shares no meaning with it, for example 3 is ABORT here and NOTICE
    // there.
    enum class COMMONPOPUP_NOTI_TYPE : int32_t {
        NONE = 0,
        NICKNAME_FALSE = 1,
        CUTSCENE_SKIP = 2,
        ABORT = 3,
        EMBLEM_CHANGE = 4,
        RECONNECT_PVP = 5,
    };

    // NOTICE is 3 and NOTICE_NOBACK is 6, so the two notices are not neighbours, and NOTI at 5 is
    // a third member with a similar name.
    enum class COMMONPOPUP_TYPE : int32_t {
        NONE = 0,
        YES = 1,
        YESNO = 2,
        NOTICE = 3,
        QUIT = 4,
        NOTI = 5,
        NOTICE_NOBACK = 6,
    };

    // A zeroed variable joins with And; Or has to be chosen.
    enum class CompareCondition : int32_t {
        And = 0,
        Or = 1,
    };

    // Nine conditions counted from 1, with no name for 0.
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

    // The numbers 1, 2, 3, 6, 7 and 8 are those that ItemType gives to Currency, UnitPiece,
    // SkillPiece, EquipItem, CostumeItem and ChargeTicket. The names differ, so the likeness is in
    // the numbers alone.
    enum class ConditionPopupSubValue : int32_t {
        Currency = 1,
        Unit = 2,
        Skill = 3,
        // 4 and 5 name nothing here; in ItemType they are Box and UpgradeItem.
        Equip = 6,
        Costume = 7,
        Ticket = 8,
    };

    // Starts at 1, so 0 is neither Buy nor Introduce.
    enum class ConditionPopupType : int32_t {
        Buy = 1,
        Introduce = 2,
    };

    // Counted from 1 to 6. Its Victory at 1 and Lose at 2 are the numbers ColosseumState uses for
    // Win and Lose.
    enum class ConditionPopupValue : int32_t {
        Victory = 1,
        Lose = 2,
        Lack = 3,
        Get = 4,
        Level = 5,
        Upgrade = 6,
    };

    // The values run from 0 to 24 without a hole, so they can index an array of 25. 0 is a real
    // entry, RTBattle_spellGet, and not an empty one.
    enum class ConfigData : int32_t {
        RTBattle_spellGet = 0,
        // The digit is one lower than the value: spellCostN is 1 + N, so spellCost3 is 4.
        RTBattle_spellCost0 = 1,
        RTBattle_spellCost1 = 2,
        RTBattle_spellCost2 = 3,
        RTBattle_spellCost3 = 4,
        RTBattle_battleTime = 5,
        // The day members follow each other, so day n is 5 + n: day 1 gives 6 and day 7 gives 12.
        // Keeping that sum valid means adding nothing between them.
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
        // The trailing underscore belongs to the name, here and in MODE_B_SKILL_GROUP_.
        MODE_B_SKILL_STAT_TYPE_RATIO_ = 19,
        MODE_B_SKILL_GROUP_ = 20,
        MODE_B_ACTIVE_MOVE_TO_TIME = 21,
        // Stage n is 21 + n, from 22 to 24.
        REVIEW_POPUP_STAGE_1 = 22,
        REVIEW_POPUP_STAGE_2 = 23,
        REVIEW_POPUP_STAGE_3 = 24,
    };

    // The settings run from 1 to 4.
    enum class ConfigType : int32_t {
        TurnTime = 1,
        MaxTurn = 2,
        EmoticonTime = 3,
        SurrenderRewardTurn = 4,
        // One past the last setting and therefore exclusive: a loop goes from 1 while the value is
        // below Max. A new setting takes 5 and moves Max to 6.
        Max = 5,
    };

    // The member that turns the check off is NotCheck at 2, not 0. A zeroed variable does check,
    // as MyCheck, the opposite of B_AttackCheck, where 0 is NoCheck.
    enum class CostumeCheck : int32_t {
        MyCheck = 0,
        IdCheck = 1,
        NotCheck = 2,
    };

    // A zeroed variable asks for Same; Up and Down are 1 and 2 and not +1 and -1, so the value
    // cannot be used as a direction in a sum.
    enum class CountCondition : int32_t {
        Same = 0,
        Up = 1,
        Down = 2,
    };

    // Two runs: single currencies from 0 to 16, and the collection points from 100. 17 to 99 name
    // nothing.
    enum class CurrencyType : int32_t {
        None = 0,
        Gold = 1,
        Gem = 2,
        Iap = 3,
        DungeonCoinA = 4,
        DungeonCoinB = 5,
        AsyncArenaCoin = 6,
        FriendCoin = 7,
        GuildCoin = 8,
        AdvanceArenaCoin = 9,
        Mileage = 10,
        RoyalPassPoint = 11,
        Daily_Mission_Point = 12,
        Weekly_Mission_Point = 13,
        GuildDonationCoin = 14,
        WorldRaidCoin = 15,
        AdsPoint = 16,
        // The collection points run in step: point n is 99 + n, so Collection_Point1 is 100 and
        // Collection_Point41 is 140. Code can compute the member from n as long as nothing is put
        // between them.
        Collection_Point1 = 100,
        Collection_Point2 = 101,
        Collection_Point3 = 102,
        Collection_Point4 = 103,
        Collection_Point5 = 104,
        Collection_Point6 = 105,
        Collection_Point7 = 106,
        Collection_Point8 = 107,
        Collection_Point9 = 108,
        Collection_Point10 = 109,
        Collection_Point11 = 110,
        Collection_Point12 = 111,
        Collection_Point13 = 112,
        Collection_Point14 = 113,
        Collection_Point15 = 114,
        Collection_Point16 = 115,
        Collection_Point17 = 116,
        Collection_Point18 = 117,
        Collection_Point19 = 118,
        Collection_Point20 = 119,
        Collection_Point21 = 120,
        Collection_Point22 = 121,
        Collection_Point23 = 122,
        Collection_Point24 = 123,
        Collection_Point25 = 124,
        Collection_Point26 = 125,
        Collection_Point27 = 126,
        Collection_Point28 = 127,
        Collection_Point29 = 128,
        Collection_Point30 = 129,
        Collection_Point31 = 130,
        Collection_Point32 = 131,
        Collection_Point33 = 132,
        Collection_Point34 = 133,
        Collection_Point35 = 134,
        Collection_Point36 = 135,
        Collection_Point37 = 136,
        Collection_Point38 = 137,
        Collection_Point39 = 138,
        Collection_Point40 = 139,
        // The last of the run. A range test for collection points has to use this as its inclusive
        // end, and move when a further point is added.
        Collection_Point41 = 140,
    };

    // Shares words but not numbers with MultiplayPlayerStatus: JOIN is 2 here and 1 there, MATCH 4
    // against 2. NONE and READY agree at 0 and 3, which can hide a wrong cast.
    enum class CUSTOM_ARENA_PLAYER_STATUS : int32_t {
        NONE = 0,
        WAIT = 1,
        JOIN = 2,
        READY = 3,
        MATCH = 4,
    };

    // The value doubles as a yes or no: NoWait is 0 and BeforeCutScene is 1.
    enum class CustomBattleWait : int32_t {
        NoWait = 0,
        BeforeCutScene = 1,
    };

    // Starts at 1, so a zeroed variable is neither result.
    enum class DailyBattleResult : int32_t {
        Normal = 1,
        Revert = 2,
    };

    using DailyDungeonRewardType = BattleCommon::DailyDungeonRewardType;

    // Always is 1 and Event is 2; 0 names nothing.
    enum class DailyShopType : int32_t {
        Always = 1,
        Event = 2,
    };

    // None and one kind of data, so the test for Arena and the test for "not None" give the same
    // answer until a member is added.
    enum class DataType : int32_t {
        None = 0,
        Arena = 1,
    };

    // Monday is 1 and Sunday is 7, the ISO 8601 numbering, with 0 for None. The C library's
    // tm_wday counts Sunday as 0 and agrees from Monday to Saturday, so a value from there needs 0
    // turned into 7, or Sunday becomes None.
    enum class DayOfWeek : int32_t {
        None = 0,
        Monday = 1,
        Tuesday = 2,
        Wedesday = 3,
        Thursday = 4,
        Friday = 5,
        Saturday = 6,
        Sunday = 7,
    };

    // Numbers for deck slots in blocks: unit stages from 1, unit dungeons from 31, skill stages
    // from 101, leaders from 201 and skill dungeons from 301. 0 is no slot. SI uses the same names
    // with other numbers.
    enum class DeckIndexType : int32_t {
        // The first of a numbered set carries no suffix: UnitStage counts as stage 1, then
        // UnitStage_2 is 2. SkillStage and UnitLeader follow the same habit.
        UnitStage = 1,
        UnitStage_2 = 2,
        UnitStage_3 = 3,
        UnitStage_4 = 4,
        UnitStage_5 = 5,
        UnitStage_6 = 6,
        UnitStage_7 = 7,
        // UnitDunGeon_n is 30 + n and SkillDunGeon_n is 300 + n, so dungeon 4 is 34 and 304. The
        // two are not a fixed step from the stage members.
        UnitDunGeon_1 = 31,
        UnitDunGeon_2 = 32,
        UnitDunGeon_3 = 33,
        UnitDunGeon_4 = 34,
        UnitDunGeon_5 = 35,
        // The skill slot of stage n is 100 above its unit slot: UnitStage_3 is 3 and SkillStage_3
        // is 103.
        SkillStage = 101,
        SkillStage_2 = 102,
        SkillStage_3 = 103,
        SkillStage_4 = 104,
        SkillStage_5 = 105,
        SkillStage_6 = 106,
        SkillStage_7 = 107,
        // There are five leader slots against seven stage slots, so 200 + n holds for n from 1 to
        // 5 only.
        UnitLeader = 201,
        UnitLeader_2 = 202,
        UnitLeader_3 = 203,
        UnitLeader_4 = 204,
        UnitLeader_5 = 205,
        SkillDunGeon_1 = 301,
        SkillDunGeon_2 = 302,
        SkillDunGeon_3 = 303,
        SkillDunGeon_4 = 304,
        SkillDunGeon_5 = 305,
        // One past SkillDunGeon_5 and so an exclusive border. It is not a count: the blocks leave
        // large holes, and 29 members come before it.
        endvalue = 306,
    };

    // COSTUME closes the run at 4; the numbers differ from ItemType, where CostumeItem is 7.
    enum class DecoCategory : int32_t {
        NONE = 0,
        LEADER_CARD = 1,
        EMOTICON = 2,
        TEXT_MESSAGE = 3,
        COSTUME = 4,
    };

    // Bg is 1 and Ch is 2, with 0 left for a card part not chosen.
    enum class DecoLeaderCardType : int32_t {
        None = 0,
        Bg = 1,
        Ch = 2,
    };

    // Ten values from 0 to 9 without a hole, so one can index an array of ten lines, slot 0 being
    // None.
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

    // ChNew and ChUp are two cases, 1 and 2, so a new character and a raised one have to be tested
    // apart.
    enum class DirectionChType : int32_t {
        None = 0,
        ChNew = 1,
        ChUp = 2,
        Costume = 3,
    };

    // None at 0 means there is no reason against the donation, so any other value is a refusal.
    enum class DonationReason : int32_t {
        None = 0,
        NotMyGoldCurrency = 1,
        NotMyGemCurrency = 2,
        AllZero = 3,
        CountOver = 4,
    };

    // The unset value is NoMatch at -1. 0 is Player, so a zeroed variable claims a real player;
    // start from NoMatch on purpose.
    enum class DualMatchType : int32_t {
        NoMatch = -1,
        Player = 0,
        Dummy = 1,
    };

    // The animations count from Idle at 1 to Victory at 8.
    enum class EAnimType : int32_t {
        None = 0,
        Idle = 1,
        Go = 2,
        Hit = 3,
        Groggy = 4,
        Attack = 5,
        Skill = 6,
        Dead = 7,
        Victory = 8,
        // One past Victory. It equals the number of members before it with None counted, so it
        // sizes an array indexed by the value directly.
        Max = 9,
    };

    // A numbering of its own beside EAnimType and EOrder. Attack is 8 here, 5 in EAnimType and 7
    // in EOrder, so a state has to be translated case by case into an animation or an order.
    enum class ECharState : int32_t {
        None = 0,
        Stand = 1,
        Move = 2,
        Hit = 3,
        // HitBack and Stun come with an End member right after them, at 5 and 7, so the end of
        // either is its start plus one.
        HitBack = 4,
        HitBackEnd = 5,
        Stun = 6,
        StunEnd = 7,
        Attack = 8,
        Skill = 9,
        Group = 10,
        Die = 11,
        Victory = 12,
        CustomGo = 13,
        CantMoveStand = 14,
        // One past CantMoveStand, and the number of members before it.
        Max = 15,
    };

    // 0 is Behavior_Unit, so an effect without an explicit target attaches to that one.
    enum class EffectAttach : int32_t {
        Behavior_Unit = 0,
        Target_Unit = 1,
        Bg_Object = 2,
        UI = 3,
        Position = 4,
        Camera_Node = 5,
        UI_Turn_End_Btn = 6,
        UI_Sp_End_Btn = 7,
    };

    // The first nine members form three groups of three, Top, Middle and Down. For 0 to 8 the
    // value divided by 3 gives the group and the remainder the height: Char_Middle is 4, group 1,
    // height 1. From 9 on the pattern ends.
    enum class EffectAttachNode : int32_t {
        None_Top = 0,
        None_Middle = 1,
        None_Down = 2,
        Char_Top = 3,
        Char_Middle = 4,
        Char_Down = 5,
        Worldchar_Top = 6,
        Worldchar_Middle = 7,
        Worldchar_Down = 8,
        // The first member outside the pattern of three. Dividing 9 by 3 would give a fourth group
        // that does not exist, so this and the two after it need cases of their own.
        Worldchar_Middleleftright = 9,
        Char_Eye = 10,
        Char_Mouse = 11,
    };

    // NUM_n has the value n, so a cast to int gives the count itself. 0 names nothing.
    enum class EffectCount : int32_t {
        NUM_1 = 1,
        NUM_2 = 2,
        NUM_3 = 3,
        NUM_4 = 4,
        NUM_5 = 5,
    };

    // Reads as a yes or no for "is a projectile": 0 is the member that says no.
    enum class EffectType : int32_t {
        Not_Projecttile = 0,
        Projecttile = 1,
    };

    // Gives the two ends and nothing between them. A grade such as 5 can still be held in this
    // type by a cast, but no member names it, so a switch over the members does not cover it.
    enum class EmblemGrade : int32_t {
        None = 0,
        Max = 9,
    };

    // Compare by number and not by letter: the values rise in the order declared, C at 1 up to S
    // at 4, which is not the alphabetical order.
    enum class EmblemLevel : int32_t {
        NONE = 0,
        C = 1,
        B = 2,
        A = 3,
        S = 4,
    };

    // 0 is None, Level is 1 and Buy is 2; a zeroed variable claims neither way of getting an
    // emblem.
    enum class EmblemObtainType : int32_t {
        None = 0,
        Level = 1,
        Buy = 2,
    };

    // All is 3, which is also 1 | 2, yet these are not flags: scoped enums have no bitwise
    // operators, and a test for Slot does not match All. A case that covers the slot reset has to
    // name both.
    enum class EmblemResetType : int32_t {
        None = 0,
        Grade0 = 1,
        Slot = 2,
        All = 3,
    };

    // PossibleObtain at 2 is above Obtained at 1, so a larger number does not mean further along.
    enum class EmblemSlotStatus : int32_t {
        None = 0,
        Obtained = 1,
        PossibleObtain = 2,
        Buy = 3,
    };

    // Grade takes 1 and the classes 2 to 7. SORT_MODE_CH lists the same six classes in another
    // order, and none of them has the same number: Knight is 2 here and 3 there, Archer 6 against
    // 1.
    enum class EmblemSortType : int32_t {
        None = 0,
        Grade = 1,
        Knight = 2,
        Berserker = 3,
        Warrior = 4,
        Thief = 5,
        Archer = 6,
        Wizard = 7,
    };

    // Orders given to a unit. It runs beside ECharState and agrees with it at Stand, Hit and
    // HitBack, 1, 3 and 4, then drifts: Stun is 5 here and 6 there because this list has no
    // HitBackEnd.
    enum class EOrder : int32_t {
        None = 0,
        Stand = 1,
        Go = 2,
        Hit = 3,
        HitBack = 4,
        Stun = 5,
        StunEnd = 6,
        Attack = 7,
        Skill = 8,
        Dead = 9,
        Victory = 10,
        Lose = 11,
        CustomGo = 12,
        SkillGroup = 13,
        CantMoveStand = 14,
        // Not the largest value: the three ForceGo members follow at 16 to 18. An array sized by
        // Max or a loop that stops at it leaves them out.
        Max = 15,
        // Start, arrival and end of a forced move stand at 16, 17 and 18, above Max, so a test for
        // value < Max excludes the whole forced move.
        ForceGo = 16,
        ForceGoArrival = 17,
        ForceGoEnd = 18,
    };

    // Steps of one hundred from 100 to 1600, with 1000 naming nothing. 0 is no stat.
    enum class EquipAddStatType : int32_t {
        AP_PER = 100,
        EQUIP_AP_PER = 200,
        HP_PER = 300,
        EQUIP_HP_PER = 400,
        ATTACK_SPD = 500,
        CRI_RATE = 600,
        CRI_DAM = 700,
        EVASION = 800,
        PENETRATION_UP = 900,
        // The step over 1000 happens here, so dividing by 100 gives 1 to 9 for the members above
        // and 11 to 16 from this one on.
        HIT_DAM_DOWN = 1100,
        CRI_DAM_DOWN = 1200,
        BUFF_EFFECT_UP = 1300,
        DEBUFF_EFFECT_DOWN = 1400,
        MOVE_SPEED_UP = 1500,
        RECOVERY_UP = 1600,
    };

    using EquipmentType = BattleCommon::EquipmentSlotType;

    // Event kinds in loose blocks: the hundreds tell the family, for example 200 to 203 for
    // attendance and 600 to 602 for missions. 0 names nothing.
    enum class EventDataType : int32_t {
        // Holds 100 and stays apart from the other attendance kinds at 200 to 203, so a range test
        // for attendance has to include it by name.
        ContractAttendance = 100,
        Attendance28Day = 200,
        FirstPaymentAttendance = 201,
        AttendanceNew = 202,
        AttendanceWhiteDay = 203,
        // HotTime and OnTime are 400 and 401 here; EventType has its own ON_TIME at 1, so the two
        // enums cannot be compared by number.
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
        // The two arena events start a block at 2000, well above RoadMapEvent at 1800.
        NoSpellArena = 2000,
        FairArena = 2001,
    };

    // Runs to 15 with two holes, at 8 and at 12. The mode numbers are not those of BattleSlotMode:
    // DailyDungeon is 1 here and 20 there.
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
        // The hard story is 14 and the plain one 7, so both have to be named where the difficulty
        // does not matter.
        StoryHard = 14,
        SymbolDungeon = 15,
    };

    // Counted from 1 to 4; a zeroed variable is no event.
    enum class EventType : int32_t {
        ON_TIME = 1,
        HOT_TIME_MEDAL = 2,
        NEW_USER_ATTENDANCE = 3,
        EVENT_ATTENDANCE = 4,
    };

    // 0 is None, so an empty rule slot needs no special value; the rules count from 1 to 6.
    enum class ExpandRuleType : int32_t {
        None = 0,
        SummonLimit = 1,
        TrapLimit = 2,
        GameEndRule = 3,
        TutorialStart = 4,
        AutoOff = 5,
        SetStartTurn = 6,
    };

    // The plain and image kinds do not run in step: local is 1 and localImg 4, web is 2 and webImg
    // 3. No single offset leads from a source to its image kind.
    enum class FileData : int32_t {
        // Holds 0, so a zeroed variable is force and not an empty value.
        force = 0,
        local = 1,
        web = 2,
        webImg = 3,
        localImg = 4,
    };

    // ALL at 0 is the unfiltered case, so a zeroed variable shows everything.
    enum class FormationUI_TapType : int32_t {
        ALL = 0,
        LEADER = 1,
        CH = 2,
        SKILL = 3,
        EMBLEM = 4,
    };

    // Box is 3 here and 1 in UseColliderType, and Target at 0 is a real choice and not an empty
    // one.
    enum class FreeBattle_ColliderType : int32_t {
        Target = 0,
        Cylinder = 1,
        Cone = 2,
        Box = 3,
    };

    // Two values that answer like a bool: None is 0, Shoot is 1.
    enum class FreeBattle_SkillShootType : int32_t {
        None = 0,
        Shoot = 1,
    };

    // UnitSkill is 1 here and 2 in SkillType; Attack holds 0, so a zeroed variable is a plain
    // attack.
    enum class FreeBattle_SkillType : int32_t {
        Attack = 0,
        UnitSkill = 1,
        CardSkill = 2,
    };

    // Type1 is the one trigger besides None, so "not None" and "Type1" mean the same for now.
    enum class FreeBattleTriggerType : int32_t {
        None = 0,
        Type1 = 1,
    };

    // The stages rise from -2 to 2. REQUEST, not NONE, is 0, so a zeroed variable claims a request
    // is open; the unset value has to be written as NONE.
    enum class FriendRelation : int32_t {
        NONE = -2,
        DENY = -1,
        REQUEST = 0,
        INVATE = 1,
        // The highest value, so a friendship is in force when the value equals 2 and not merely
        // when it is positive, since INVATE is 1.
        ACCEPT = 2,
    };

    // Rises in the order create, join, start, so a later stage is a larger number.
    enum class FriendshipGameStatus : int32_t {
        NONE = 0,
        CREATE = 1,
        JOIN = 2,
        START = 3,
    };

    // The championship kinds repeat the plain ones two higher: NORMAL at 1 gives CHAMP_NORMAL at
    // 3, and FAIR at 2 gives CHAMP_FAIR at 4.
    enum class FriendshipGameType : int32_t {
        NONE = 0,
        NORMAL = 1,
        FAIR = 2,
        CHAMP_NORMAL = 3,
        CHAMP_FAIR = 4,
    };

    // 0 is Line, so there is no value for "no system".
    enum class FriendSystem : int32_t {
        Line = 0,
        Twitter = 1,
        Facebook = 2,
        Guild = 3,
    };

    // From 1 to 8 the products alternate, odd for knights and even for spells:
    // KNIGHT_GROUP_CONFIRM is 5 and SPELL_GROUP_CONFIRM is 6. The rule does not reach the members
    // outside that range.
    enum class GACHA_PRODUCT_TYPE : int32_t {
        // The unset value is -1, since 0 is EVENT; a zeroed variable would pick the event product.
        DEFAULT = -1,
        EVENT = 0,
        KNIGHT = 1,
        SPELL = 2,
        KNIGHT_SYMBOL_CONFIRM = 3,
        SPELL_SYMBOL_CONFIRM = 4,
        KNIGHT_GROUP_CONFIRM = 5,
        SPELL_GROUP_CONFIRM = 6,
        SPECIAL_KNIGHT = 7,
        SPECIAL_SPELL = 8,
        // 999 is odd, so a parity test for knights has to be limited to 1 to 8 or the tutorial
        // falls under it.
        TUTORIAL = 999,
    };

    // NORMAL, NEW and RETURN have the same numbers as in MonthlyAttendanceType; DORMANCY at 3 has
    // no counterpart there.
    enum class GACHA_USER_ACTIVITY_STATUS : int32_t {
        NORMAL = 0,
        NEW = 1,
        RETURN = 2,
        DORMANCY = 3,
    };

    // Unit is 0 and Spell is 1, one lower than in BoxCutSceneType and the same as in UpgradeType.
    enum class GachaEventType : int32_t {
        Unit = 0,
        Spell = 1,
    };

    // Box is 1 and Piece 2; these are kinds of gacha content and not ItemType numbers, where Box
    // is 4.
    enum class GachaItemType : int32_t {
        None = 0,
        Box = 1,
        Piece = 2,
        Roulette = 3,
        Special = 4,
        Event = 5,
        House = 6,
        OneTime = 7,
    };

    // The two single parts are 1 and 3 and the two together are 2, so GetEffectAndResult is not
    // the sum or the union of its neighbours.
    enum class GachaPlayType : int32_t {
        Normal = 0,
        OnlyGetEffect = 1,
        GetEffectAndResult = 2,
        OnlyResult = 3,
    };

    // Ten members over 0 to 10, with 8 naming nothing.
    enum class GameEndType : int32_t {
        None = 0,
        LeaderDeath = 1,
        UnitCount = 2,
        SuddenDeath = 3,
        Tie = 4,
        // Three aborts stand together at 5, 6 and 7. Code that treats them alike can test that
        // range; a test for Abort alone misses the other two.
        Abort = 5,
        NoActionAbort = 6,
        MatchAbort = 7,
        TestClientPVE = 9,
        Etc = 10,
    };

    // 0 is AsyncBattle and there is no None, so a missing mode looks like an asynchronous battle.
    enum class GameModeRewardType : int32_t {
        AsyncBattle = 0,
        PVPFairBattle = 1,
        AdvanceArena = 2,
        MayhemArena = 3,
    };

    using GameResult = BattleCommon::GameResult;

    // A zeroed variable is LeaderDestroy, so a result without a case set would claim the leader
    // fell.
    enum class GameResultCase : int32_t {
        LeaderDestroy = 0,
        Phase2_To_Phase3_UnitWin = 1,
        Phase3_UnitDestroy = 2,
    };

    // Numbered apart from RewardType and GetUIType: Box is 7 here, 0 in GetUIType.
    enum class GameRewadType : int32_t {
        None = 0,
        ArenaPoint = 1,
        Exp = 2,
        Gold = 3,
        Event = 4,
        PVE_Ticket = 5,
        Medal = 6,
        Box = 7,
    };

    // Inactive is 1 and active 2, with None at 0 for no system buff at all, so the value must not
    // be read as a bool.
    enum class GameSlotStatus : int32_t {
        None = 0,
        SystemBuffInactive = 1,
        SystemBuffActive = 2,
    };

    // Box holds 0, so there is no empty value. Fourteen members without a hole.
    enum class GetUIType : int32_t {
        Box = 0,
        Coin = 1,
        Exp = 2,
        Gem = 3,
        Medal = 4,
        Money = 5,
        Trophy = 6,
        Emblem = 7,
        // The own and enemy stars follow each other at 9 and 10, so the pair reads as 9 for the
        // player and one more for the opponent.
        UpgradeItem = 8,
        MyStar = 9,
        EnemyStar = 10,
        GuildDonation = 11,
        Comfort = 12,
        UnitSkill = 13,
    };

    // Two values stand below the real conditions, -1 and 0, so a test for "has a condition" is
    // value > 0 and not value != None.
    enum class GimmickActiveCondition : int32_t {
        // Separate from None: it is -1, and a zeroed variable does not hold it.
        CheckDefault = -1,
        None = 0,
        Always = 1,
        // Counts and destroy counts come as own and enemy pairs, 2 and 3 here and 5 and 6 below;
        // TurnStart at 4 lies between, so the four are not one range.
        MyCount = 2,
        EnemyCount = 3,
        TurnStart = 4,
        MyDestroyCount = 5,
        EnemyDestroyCount = 6,
        BuffTypeContains = 7,
        ActiveGimmick = 8,
        UnitHpLowContains = 9,
        CardSkillActive = 10,
        UnitSkillActive = 11,
        BlockSkillActive = 12,
        UnitDestroy = 13,
        BlockOn = 14,
        GameStart_Tuto = 15,
        GameEnd = 16,
        // A different condition from TurnStart at 4; the names are close and the numbers are far
        // apart.
        Turn = 17,
        GameStart_Skill = 18,
    };

    using GimmickConversationBlocking = BattleCommon::GimmickConversationBlocking;

    using GimmickCutSceneType = BattleCommon::GimmickCutSceneType;

    // Starts at 1, so a zeroed variable selects neither way.
    enum class GimmickNoTalkUnitType : int32_t {
        SemiCut = 1,
        Ignoer = 2,
    };

    // Eleven values from 0 to 10. The specific choices are spread over 1, 2 and 10, so they have
    // to be listed one by one.
    enum class GimmickSelectUnitType : int32_t {
        None = 0,
        SpecificCostumeUnit = 1,
        SpecificUnit = 2,
        Unit = 3,
        BlockUnit = 4,
        Narration = 5,
        LowestHpUnit = 6,
        Leader = 7,
        Block = 8,
        UnitOrder = 9,
        // Close in name to SpecificUnit at 2, yet a case of its own.
        SpecificUnitPrefab = 10,
    };

    // Counted from 1, knight before spell, the same order and numbers as KNIGHT and SPELL in
    // GACHA_PRODUCT_TYPE.
    enum class GlobalPieceType : int32_t {
        GlobalPieceKnight = 1,
        GlobalPieceSpell = 2,
    };

    // Names for what is counted towards the groggy state, from 1 to 10 after None.
    enum class GroggyCondition : int32_t {
        None = 0,
        ShortDistanceDamange = 1,
        LongDistanceDamage = 2,
        AttackCount = 3,
        DebuffCount = 4,
        BuffCount = 5,
        // Male comes first here, 6 against 7 for female, while UnitSexType has Female at 1 and
        // Male at 2. No fixed offset joins them.
        MaleDamage = 6,
        FemaleDamage = 7,
        TotalDamage = 8,
        // The two race conditions are 9 and 10; UnitRaceType has Human at 1 and Elf at 2, so for
        // these two the offset is 8.
        HumanDamage = 9,
        ElfDamage = 10,
    };

    // NONE and FOCUS at 0 and 1, so the number also works as a "marked" flag.
    enum class GUILD_BATTLE_CAMP_OP_SIGN : int32_t {
        NONE = 0,
        FOCUS = 1,
    };

    // The sign carries the state: below zero for DESTORY, 0 for NONE, above zero for FIGHT.
    enum class GUILD_BATTLE_CAMP_STATE : int32_t {
        DESTORY = -1,
        NONE = 0,
        FIGHT = 1,
    };

    // Losses are negative and wins are 1 and 2, but the sign is not enough, because DRAW and
    // NOGAME are positive too.
    enum class GUILD_BATTLE_WIN_TYPE : int32_t {
        DEFAULT_LOSE = -2,
        BATTLE_LOSE = -1,
        NONE = 0,
        BATTLE_WIN = 1,
        DEFAULT_WIN = 2,
        // 3 is greater than 0, so a test for value > 0 would count a draw as a win; wins are
        // exactly 1 and 2.
        DRAW = 3,
        NOGAME = 4,
    };

    // 0 is DEFENCE, so an entry that was not filled in reads as a defence.
    enum class GuildBattleHistoryType : int32_t {
        DEFENCE = 0,
        ATTACK = 1,
    };

    // The ordinal is the value, FIRST at 1 to THIRD at 3, with 0 for no order.
    enum class GuildBattleOrderType : int32_t {
        NONE = 0,
        FIRST = 1,
        SECOND = 2,
        THIRD = 3,
    };

    // NOT at 3 and NONE at 0 are two different members: one is an instruction, the other the empty
    // value.
    enum class GuildBattleSubOrderType : int32_t {
        NONE = 0,
        ALL = 1,
        IMPORTANT = 2,
        NOT = 3,
    };

    // A zeroed variable means no battle time, the state that allows least. POSSIBLE is 2 and
    // COMPLETE 4, so the value does not work as a bool for "may fight".
    enum class GuildBattleType : int32_t {
        NOTBATTLETIME = 0,
        IMPOSSIBLE = 1,
        POSSIBLE = 2,
        READY = 3,
        COMPLETE = 4,
    };

    // NONE is 0, so any other value means an exception happened and says which.
    enum class GuildExceptEnum : int32_t {
        NONE = 0,
        BANISHMENT = 1,
        REJECTED = 2,
        CAPACITY_OVER = 3,
        GUILD_IS_TERMINATED = 4,
    };

    // Tells the two layers of a guild mark apart, 1 for the background and 2 for the icon.
    enum class GuildIconType : int32_t {
        NONE = 0,
        BACK_GROUND = 1,
        ICON = 2,
    };

    // Same numbers as false and true: NotJoin is 0, Joined is 1.
    enum class GuildJoinRequestStatusType : int32_t {
        NotJoin = 0,
        Joined = 1,
    };

    // Counted from Level at 1 to AdvancedArena at 4; 0 means no restriction, so a zeroed guild is
    // open to everyone in this respect.
    enum class GuildJoinRestriction : int32_t {
        NONE = 0,
        Level = 1,
        Coliseum = 2,
        FairArena = 3,
        AdvancedArena = 4,
    };

    // FREE is 0, so a guild whose join type was not set counts as free to join. The number rises
    // with how hard joining is.
    enum class GuildJoinType : int32_t {
        FREE = 0,
        GUILD_LEADER_AGREEMENT = 1,
        GUILD_UNABLE_TO_JOIN = 2,
    };

    // Two members search by words, GUILD_NAME at 2 and GUILD_CODE at 3, and two more code members
    // follow at 4 and 5. A test for the code has three values to cover.
    enum class GuildListType : int32_t {
        RECOMMEND = 0,
        SEARCHING = 1,
        GUILD_NAME = 2,
        GUILD_CODE = 3,
        GUILD_CODE_FIND = 4,
        GUILD_CODE_CLICK = 5,
    };

    // A zeroed variable opens the chat side.
    enum class GuildMainUIType : int32_t {
        Chat = 0,
        MemList = 1,
    };

    // Rank falls as the number rises, LEADER at 0, VICE_LEADER at 1, MEMBER at 2. The members
    // after that are not ranks, so a comparison with <= is good up to MEMBER and not beyond.
    enum class GuildMemberType : int32_t {
        // Holds 0: a zeroed variable would be a guild leader. Use NONE at 6 to say that there is
        // no membership.
        LEADER = 0,
        VICE_LEADER = 1,
        MEMBER = 2,
        BANISH = 3,
        REQUEST_JOIN = 4,
        REQUEST_REJECT = 5,
        NONE = 6,
        // The two TITLE members sit after NONE, so 6 is not an upper border for the real entries.
        TITLEREQUEST = 7,
        TITLEMEMBER = 8,
        EMPTY = 9,
    };

    // Starts at -1 for a stage that is not open; 0 is open but not finished, so a zeroed variable
    // counts as open.
    enum class HardModeStageStatus : int32_t {
        NotOpen = -1,
        NotFinish = 0,
        Finish = 1,
    };

    // Three answers and not two: NoHave is 2, which as a bool would be true. Compare with the
    // member Have, and write it as Have::Have.
    enum class Have : int32_t {
        None = 0,
        Have = 1,
        NoHave = 2,
    };

    // The help pages count from 0 to 23 without a hole, and there is no empty value: 0 is
    // HelpEquip.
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
        HelpSubStory = 15,
        HelpSubStoryMode = 16,
        HelpSubStoryChapter = 17,
        HelpSubStoryCostume = 18,
        HelpSubStoryEvent = 19,
        HelpSubStoryGuild = 20,
        HelpRoom = 21,
        HelpRequest = 22,
        HelpEmblemPopup = 23,
    };

    // Gold has 0 to 2 and boxes 5 to 7 in the order no limit, plain, Max. Medals have two members,
    // 3 and 4, and no NoLimit one, so the groups are not of equal size and dividing by 3 does not
    // give the kind.
    enum class HotTImeDetailType : int32_t {
        // -1 here, while None in HotTImeType is 0. A zeroed detail is GoldNoLimit and not None.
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

    // The coarse kinds: gold 1, medals 2, boxes 3. The detail enum has its own numbers, Medal 3
    // and Box 6, so going from detail to kind takes a table.
    enum class HotTImeType : int32_t {
        None = 0,
        Gold = 1,
        Medal = 2,
        Box = 3,
    };

    // The None variants repeat the titles three higher: TitleType02 is 1 and TitleTypeNone02 is 4.
    enum class HouseFriendType : int32_t {
        TitleType01 = 0,
        TitleType02 = 1,
        TitleType03 = 2,
        TitleTypeNone01 = 3,
        TitleTypeNone02 = 4,
        TitleTypeNone03 = 5,
        // Outside the two groups of three; test for it before using the step of three.
        NotVisible = 6,
    };

    // Visit is 1 and coming, written in lower case, is 2: the two directions of a visit have
    // separate values.
    enum class HouseVisitType : int32_t {
        None = 0,
        Visit = 1,
        coming = 2,
    };

    // Has the same members and numbers as MarketType. They are still two types, so assigning one
    // to the other takes a cast, and that cast is right as long as both lists stay equal.
    enum class IapMarket : int32_t {
        None = 0,
        Google = 1,
        Apple = 2,
    };

    // No None: 0 is Currency.
    enum class IapProductType : int32_t {
        Currency = 0,
        Special = 1,
        BattlePass = 2,
    };

    // 0 is a first purchase and 1 a repeated attempt, so the number reads as "is a retry".
    enum class InappEffecucateType : int32_t {
        Purchase = 0,
        ReTryPurchase = 1,
    };

    // My is 0, so a popup without a type shows the player's own side.
    enum class InfoPopupType : int32_t {
        My = 0,
        Other = 1,
        Dictionary = 2,
        Gacha = 3,
        Store = 4,
    };

    // The number in the name is not the value: Camera_45 is 0 and Camera_75 is 1.
    enum class IngameMainCameraType : int32_t {
        Camera_45 = 0,
        Camera_75 = 1,
    };

    // None at 0 and NoPopup at 3 are distinct, so leaving the value at zero is not the same as
    // asking for no popup.
    enum class InventoryFullType : int32_t {
        None = 0,
        GoToInven = 1,
        OnlyPopup = 2,
        NoPopup = 3,
    };

    // Unequipping is 1 and the break or upgrade case 2; 0 opens neither.
    enum class InventoryPopupType : int32_t {
        None = 0,
        UnEquip = 1,
        BreakUpgrade = 2,
    };

    // The screen to open, counted from Lobby at 0. There is no None here; the second half of the
    // target, ItemAcquisitionTargetValue, has one at 999.
    enum class ItemAcquisitionTargetUI : int32_t {
        Lobby = 0,
        Inventory = 1,
        Manufacture = 2,
        Summon = 3,
        Shop = 4,
        Formation = 5,
        Dungeon = 6,
        Arena = 7,
        Story = 8,
        Friend = 9,
        GuideBook = 10,
        AltarMain = 11,
        Making = 12,
    };

    // Runs from 0 to 73 without a hole, with None far above it. Default at 0 is what a zeroed
    // variable holds.
    enum class ItemAcquisitionTargetValue : int32_t {
        Default = 0,
        Break = 1,
        Unit = 2,
        Spell = 3,
        Recommend = 4,
        Package = 5,
        Gem = 6,
        Gold = 7,
        Dcoin = 8,
        Wcoin = 9,
        ArenaCoin = 10,
        Advance_Arena = 11,
        FriendShop = 12,
        GuildShop = 13,
        BlackMarket = 14,
        MileageShop = 15,
        MonthlyFeeShop = 16,
        GrowthPackageShop = 17,
        SeasonPass = 18,
        CostumeCash = 19,
        Autoreward = 20,
        Mainstage = 21,
        Weapon = 22,
        Armor = 23,
        Announce = 24,
        Daily = 25,
        Weekly = 26,
        Equal = 27,
        Premium = 28,
        Equip = 29,
        Etc = 30,
        NewUserShop = 31,
        ReturnUserShop = 32,
        SeasonShop = 33,
        LimitShop = 34,
        DailyShop = 35,
        WeeklyShop = 36,
        MonthlyShop = 37,
        CustomShop = 38,
        UserInfo = 39,
        Equipment = 40,
        Store = 41,
        Dispatch = 42,
        Tower = 43,
        Altar = 44,
        SpellImprinting = 45,
        Storymode = 46,
        Altar_Spell = 47,
        Collection = 48,
        UserInfoChange = 49,
        EquipmentConvert = 50,
        List = 51,
        MainstageTeamedit = 52,
        AltarExtract = 53,
        AltarConvert = 54,
        Altar_SpellConvert = 55,
        EquipmentElevate = 56,
        PremiumFlatRate = 57,
        EventPackage = 58,
        // The relay shops carry no digit on the first: RelayShop is 59, RelayShop2 is 60 and
        // RelayShop3 is 61.
        RelayShop = 59,
        RelayShop2 = 60,
        RelayShop3 = 61,
        Guild = 62,
        WorldRaidShop = 63,
        Mayhem = 64,
        WorldRaid = 65,
        FriendlyArena = 66,
        UpbringingShop = 67,
        LevelPass = 68,
        CostumePakege = 69,
        WorldMap = 70,
        FreeAdShop = 71,
        SymbolTower = 72,
        SpecialShop = 73,
        // Not the zero value. Code that asks whether a target was given has to compare with 999,
        // since 0 is Default.
        None = 999,
    };

    // Runs from 0 to 19 with a hole at 11, then has two members far above. The numbers up to 6 are
    // shared with BoxInfoType.
    enum class ItemType : int32_t {
        None = 0,
        Currency = 1,
        UnitPiece = 2,
        SkillPiece = 3,
        Box = 4,
        UpgradeItem = 5,
        EquipItem = 6,
        CostumeItem = 7,
        ChargeTicket = 8,
        SeasonPass = 9,
        SummonTicket = 10,
        // 12 follows 10, so a loop over the small values meets one number without a member.
        InappGemPackage = 12,
        InappGrowPackage = 13,
        TimeBox = 14,
        RewardPoint = 15,
        PremiumPoint = 16,
        GlobalPiece = 17,
        ConfirmBox = 18,
        PreviewItem = 19,
        // Exp and Ticket stand apart at 125 and 135, so an array indexed by this enum would be
        // mostly empty; a map or a switch suits it better.
        Exp = 125,
        Ticket = 135,
    };

    // The leaders count from 1 to 7 after None.
    enum class LeaderCh : int32_t {
        None = 0,
        SAI = 1,
        LEAH = 2,
        TELOS = 3,
        TINA = 4,
        EFFIE = 5,
        ATASHA = 6,
        ARGOS = 7,
        // Outside the run of leaders, so a loop over them has to end at ARGOS and not here.
        COMMON = 99,
    };

    // The item of a pass is its LevelPassType value plus 80300041: One is 0 there and gives
    // 80300041, Three is 2 and gives 80300043. The sum stays right while both lists keep their
    // order.
    enum class LevelPassItemID : int32_t {
        One = 80300041,
        Two = 80300042,
        Three = 80300043,
    };

    // Counted from 0, with no empty value, so a zeroed variable is the first pass.
    enum class LevelPassType : int32_t {
        One = 0,
        Two = 1,
        Three = 2,
    };

    // What follows after a deck is loaded; 0 is None, so a plain load needs no argument of its
    // own.
    enum class LoadDeckAfterAction : int32_t {
        None = 0,
        UIFormation = 1,
        LoadSymbol = 2,
        SlotModeBehavior = 3,
    };

    // Fourteen values from 0 to 13. Formation has two members, 1 and 2, and the second is not
    // reached by testing for the first.
    enum class LobbyMove : int32_t {
        None = 0,
        GoFormation = 1,
        GoFormaionCheckEmblem = 2,
        GoGacha = 3,
        GoGemShop = 4,
        GoCommunity = 5,
        GoBoxCheckEnable = 6,
        GoMainStory = 7,
        GoSubStoryCheckEnable = 8,
        GoArenaCheckEnable = 9,
        GoStorageCheckEnable = 10,
        GoRoomCheckEnable = 11,
        GoRoomQuestCheckEnable = 12,
        GoReplayCheckEnable = 13,
    };

    // The two kinds of text are 1 and 2.
    enum class LocalDataType : int32_t {
        LocalText = 1,
        LoadingTip = 2,
        // One past the last kind, so a loop runs from 1 while the value is below 3. It does not
        // give the number of kinds, which is 2.
        Max = 3,
    };

    // 0 is FirstLogin, so a call that leaves the location zeroed counts as the first login.
    enum class LoginLocation : int32_t {
        FirstLogin = 0,
        TitleAccountPopup = 1,
        Options = 2,
        BeforeTitle = 3,
        Link = 4,
    };

    // Nearly the same list as UserLoginType, with different numbers at the start: Guest is 1 here
    // and 2 there, Google 2 against 3. GameCenter, Facebook and Twitter agree at 4, 5 and 6, so a
    // wrong cast shows itself with some accounts only.
    enum class LoginType : int32_t {
        Before = 0,
        Guest = 1,
        Google = 2,
        // 3 is Google in UserLoginType, which has no Apple member, so this value has nothing to be
        // mapped to there.
        Apple = 3,
        GameCenter = 4,
        Facebook = 5,
        Twitter = 6,
        Editor_Guest = 7,
    };

    // Lists where a defeat can send the player, 1 to 6, with 0 for no suggestion.
    enum class LosePopupType : int32_t {
        None = 0,
        Unit = 1,
        Equipment = 2,
        Emblem = 3,
        MainStory = 4,
        SubStory = 5,
        TodayShop = 6,
    };

    // Spreads over -1000 to 5, with 3 naming nothing.
    enum class MailBannerType : int32_t {
        // The only negative member, so value < 0 picks out advertising mail.
        AdMail = -1000,
        None = 0,
        Normal = 1,
        Product = 2,
        Coupon = 4,
        GuildBenefit = 5,
    };

    // System is 0, so mail without a category falls under the system mails.
    enum class MailCategory : int32_t {
        System = 0,
        Pay = 1,
        Community = 2,
    };

    // Etc is 3 and Event is 4 here, while ManufactureEtcClass has them at 1 and 2; the step
    // between the two enums is 2.
    enum class ManufactureCategory : int32_t {
        AttackWeapon = 1,
        DefenceWeapon = 2,
        Etc = 3,
        Event = 4,
    };

    // Divides further and starts at 1, so a zeroed variable is in neither class.
    enum class ManufactureEtcClass : int32_t {
        Etc = 1,
        Event = 2,
    };

    // 0 is NoTag, so an untagged entry is the natural start value; Event is 2, as in
    // ManufactureEtcClass.
    enum class ManufactureTag : int32_t {
        NoTag = 0,
        OnlyEquip = 1,
        Event = 2,
    };

    // Google before Apple, 1 and 2. PUBLISH_MARKET_TYPE has the Apple store first, so the numbers
    // are swapped there.
    enum class MarketType : int32_t {
        None = 0,
        Google = 1,
        Apple = 2,
    };

    // The two ends of a range, 1 and 7, both inclusive. The grades between them have no names
    // here, and 0 lies below the range.
    enum class MaxArenaGrade : int32_t {
        Min = 1,
        Max = 7,
    };

    // Attack holds 0; the empty value is none at -1, written in lower case. A zeroed message would
    // therefore be an attack.
    enum class MessageType : int32_t {
        none = -1,
        Attack = 0,
        ReAttack = 1,
        LeaderSkill = 2,
        UnitSkill = 3,
        AttackSkill = 4,
        Die = 5,
        Buff = 6,
        // BuffBlock at 7 is separate from Buff at 6, so a filter on buffs has to name both if it
        // wants both.
        BuffBlock = 7,
        System = 8,
        TurnChange = 9,
        Trap = 10,
        MagneticField = 11,
    };

    // Mission conditions, numbered to 179 with many holes. Several names differ only in the case
    // of a letter or a final underscore and have different numbers, so pick a member by its value
    // and not by its look.
    enum class MissionCategory : int32_t {
        NONE = 0,
        GET_FIELDREWARD = 1,
        HERO_LEVELUP_COUNT = 2,
        SPELL_LEVELUP_COUNT = 3,
        // EQUIP_DISSOLVE_COUNT_ with an underscore at the end is another member, 139 against 5
        // here.
        EQUIP_ENCHANT_TRY = 4,
        EQUIP_DISSOLVE_COUNT = 5,
        EQUIP_GET_COUNT = 6,
        PLAY_DAILY_DUNGEON_COUNT = 7,
        PLAY_WEEKLY_DUNGEON_COUNT = 8,
        PLAY_COLOSSEUM_COUNT = 9,
        PLAY_EQUAL_PVP_COUNT = 10,
        PLAY_PREMIUM_PVP_COUNT = 11,
        EQUIP_CREATE_COUNT = 12,
        // HERO_Summon_COUNT at 58 differs from this one in letter case only. The same is true of
        // SPELL_SUMMON_COUNT at 14 and SPELL_Summon_COUNT at 59.
        HERO_SUMMON_COUNT = 13,
        SPELL_SUMMON_COUNT = 14,
        BUY_MARKET_COUNT = 15,
        DAILY_POINT_AMOUNT = 16,
        WEEKLY_POINT_AMOUNT = 17,
        ACCOUNT_LEVEL_ACC = 18,
        GOLD_GET_ACC = 19,
        HERO_EXP_ACC = 20,
        SPELL_EXP_ACC = 21,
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
        // TOWER_CLEAR_ at 147 is a separate member; the two do not match each other in a
        // comparison.
        TOWER_CLEAR = 40,
        // Has a twin with a final underscore, GUILD_Attend_COUNT_ at 149.
        GUILD_Attend_COUNT = 41,
        GUILD_COIN_COUNT = 42,
        GUILD_Raid_COUNT = 43,
        GUILD_WAR_COUNT = 44,
        GUILD_WAR_MEDAL_COUNT = 45,
        EQUIP_PROMOTE_COUNT = 46,
        POWDER_USE_ACC = 47,
        COLOSSEUM_ACHIEVE_TIER = 48,
        FairARENA_ACHIEVE_TIER = 49,
        PremiumARENA_ACHIEVE_TIER = 50,
        // COLOSSEUM_WIN_COUNT, all in capitals, is another member at 100.
        COLOSSEUM_Win_COUNT = 51,
        FairARENA_Win_COUNT = 52,
        PremiumARENA_Win_COUNT = 53,
        // 54 names nothing; from here on the position in the list and the value no longer agree.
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
        Spell_LevelUp_Count = 66,
        // The numbering restarts at 100 after 66, leaving 67 to 99 without names.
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
        // The five PVE_STAGE members run in the order destroy, holy, dark, protect, wild, from 141
        // to 145. SymbolDungeonType has the same order from 0, so its value plus 141 is the
        // matching member.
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
        // The two parameters are 162 and 163; 161 before them and 164 and 165 after them name
        // nothing.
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
        // The symbol towers follow the same order as the PVE_STAGE members, 175 to 179: the
        // difference between the two sets is 34 for each symbol.
        SYMBOL_TOWER_DESTORY_CLEAR = 175,
        SYMBOL_TOWER_HOLY_CLEAR = 176,
        SYMBOL_TOWER_DARK_CLEAR = 177,
        SYMBOL_TOWER_PROTECT_CLEAR = 178,
        SYMBOL_TOWER_WILD_CLEAR = 179,
    };

    // Up and down alternate: odd values raise and even values lower, and the stat changes every
    // two. APUP is 5 and APDOWN is 6. A new stat has to be added as such a pair to keep the rule.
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

    // The numbers do not follow the life of a mission: received is 0 and lies below process and
    // complete. Sorting by them puts received missions first, and a zeroed variable claims the
    // reward was taken.
    enum class MissionProcessType : int32_t {
        none = -1,
        received = 0,
        process = 1,
        complete = 2,
    };

    // The three states from the side of the reward. 0 is CompleteAndNotReceive, whereas 0 in
    // MissionProcessType is received, so the two must not be cast into each other.
    enum class MissionReceiveType : int32_t {
        CompleteAndNotReceive = 0,
        NoComplete = 1,
        CompleteAndReceive = 2,
    };

    // Daily and Weekly are 1 and 2, but Monthly is 8 at the end, so the repeating missions are not
    // one range.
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

    // Normal, new and returning players at 0, 1 and 2, the first three numbers of
    // GACHA_USER_ACTIVITY_STATUS.
    enum class MonthlyAttendanceType : int32_t {
        Normal = 0,
        New = 1,
        Return = 2,
    };

    // A zeroed variable is MoveWithSP and not a neutral move.
    enum class MoveType : int32_t {
        MoveWithSP = 0,
        MoveAndWait = 1,
        MoveAndAttack = 2,
        SkillMove = 3,
    };

    // Everything below zero is a timeout, 0 is the regular end and 1 a surrender. So value < 0 is
    // a full test for timeouts, and new ones belong below -3.
    enum class MultiPlayFinishReason : int32_t {
        TimeOut_Pause = -3,
        TimeOut_Action = -2,
        TimeOut_Ready = -1,
        Game_End = 0,
        Game_Surrender = 1,
    };

    // Differs from MultiPlayPlayerStatus in one capital letter of the type name. Members and
    // numbers match one for one, but the compiler keeps the types apart and mixing them up is an
    // error until a cast hides it.
    enum class MultiplayPlayerStatus : int32_t {
        NONE = 0,
        JOIN = 1,
        MATCH = 2,
        READY = 3,
        PAUSE = 4,
        PLAY = 5,
        FINISH = 6,
        DISCONNECT = 7,
    };

    // The same eight states with member names in mixed case. A change to one of the two enums has
    // to be made in the other for casts between them to stay right.
    enum class MultiPlayPlayerStatus : int32_t {
        None = 0,
        Join = 1,
        Match = 2,
        Ready = 3,
        Pause = 4,
        Play = 5,
        Finish = 6,
        Disconnect = 7,
    };

    // DUMMY is 1 as in DualMatchType, and NORMAL is 0 where that enum has Player.
    enum class MultiplayPlayerType : int32_t {
        NORMAL = 0,
        DUMMY = 1,
    };

    // Declared as lose, draw, win but numbered 0, -1, 1: by value a draw is lowest. Sorting or
    // comparing by number does not rank results, and a zeroed variable is a loss.
    enum class MultiPlayWinType : int32_t {
        Lose = 0,
        Draw = -1,
        Win = 1,
    };

    // Grade is 1 and Rarity 2. In MultiSortType_FormationSkill Rarity is 1, so a saved sort number
    // is good for its own list only.
    enum class MultiSortType_FormationCh : int32_t {
        None = 0,
        Grade = 1,
        Rarity = 2,
        Ap = 3,
        Hp = 4,
    };

    // Two sort keys after None, Rarity at 1 and APoint at 2.
    enum class MultiSortType_FormationSkill : int32_t {
        None = 0,
        Rarity = 1,
        APoint = 2,
    };

    // 0 filters nothing; 1 keeps what is owned and 2 what is not, so this is not a bool.
    enum class MultiSortType_Obtain : int32_t {
        None = 0,
        Obtain = 1,
        NoObtain = 2,
    };

    // Three values: with None at 0, ascending is 1 and descending 2, and "not ascending" does not
    // have to mean descending.
    enum class MultiSortType_Order : int32_t {
        None = 0,
        Ascending = 1,
        Descending = 2,
    };

    // 0 is Other, so an unset origin is the general case and not the ranking.
    enum class MyHouseBeforeAction : int32_t {
        Other = 0,
        Rank = 1,
        Friend = 2,
        Guild = 3,
    };

    // 0 means no network, so a nonzero value is enough to know that some connection exists.
    enum class NetworkReachableType : int32_t {
        None = 0,
        Data = 1,
        Local = 2,
    };

    // LOBBY_BANNER is 2 here and 4 in NoticeType; the two describe one notice from different sides
    // and do not share numbers.
    enum class NoticeCategory : int32_t {
        POPUP = 1,
        LOBBY_BANNER = 2,
    };

    // Counted from 1 to 4. A zeroed variable is no type.
    enum class NoticeType : int32_t {
        INFO = 1,
        EVENT = 2,
        NEW_PRODUCT = 3,
        LOBBY_BANNER = 4,
    };

    // Npc is 1 and Monster 2, with 0 for neither.
    enum class NpcType : int32_t {
        None = 0,
        Npc = 1,
        Monster = 2,
    };

    // Twenty-two orders from 0 to 21 without a hole. Move is 1 as in ActionType, but Attack is 3
    // here and 2 there, and CounterAttack is 5 against 7.
    enum class OrderType : int32_t {
        None = 0,
        Move = 1,
        MoveEnd = 2,
        Attack = 3,
        // Moving appears in four members, Move, MoveEnd, MoveAttack and SkillMove, at 1, 2, 4 and
        // 11. They are not neighbours and have to be listed.
        MoveAttack = 4,
        CounterAttack = 5,
        UnitSkill = 6,
        UserSkill = 7,
        ActionPoint = 8,
        BlockTrap = 9,
        UnitAbState = 10,
        SkillMove = 11,
        AbstateGRoup = 12,
        UnitDestroy = 13,
        TurnEnd = 14,
        // The sending of a turn end is one above TurnEnd itself, 15 after 14, so value >= TurnEnd
        // also takes in this and all that follows.
        PvPSendTurnEnd = 15,
        GameEnd = 16,
        TrapOnUnit = 17,
        Wait = 18,
        DeleteSkillCard = 19,
        UpdateUnitState = 20,
        UnitSay = 21,
    };

    // Android is 1 and Ios 2, the order in which MarketType has Google and Apple.
    enum class OsType : int32_t {
        None = 0,
        Android = 1,
        Ios = 2,
        Webgl = 3,
    };

    // A zeroed variable is MainContents.
    enum class OutDoorBannerType : int32_t {
        MainContents = 0,
        SubContents = 1,
    };

    // Request kinds from 0 to 211. They are consecutive up to 164, and 165 names nothing, so the
    // position in the list and the value differ by one from PVETicketChargeInfo on.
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
        TestGameStart = 36,
        StoryGameStart = 37,
        StoryGameEnd = 38,
        GameEnd = 39,
        GameRePlay = 40,
        TutorialGameStart = 41,
        TutorialGameEnd = 42,
        TutorialPVPStart = 43,
        ShopList = 44,
        PurchaseRatedCheck = 45,
        // Four stories of a battle start and end are numbered between 35 and 43 and do not
        // alternate regularly: GameStart is 35 but GameEnd is 39.
        PurchaseRated = 46,
        Gacha = 47,
        GachaBuy = 48,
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
        GetExChange = 164,
        // The number before this one is left out. Filling it in would put a value out of
        // declaration order, and shifting the later members down would change 46 numbers.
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

    // FormationLeader, FormationCh and FormationSkill are 6, 7 and 8, away from Formation at 1. A
    // test for the formation pages needs both places.
    enum class PageType : int32_t {
        None = 0,
        Formation = 1,
        Shop = 2,
        Guild = 3,
        Friends = 4,
        Rank = 5,
        FormationLeader = 6,
        FormationCh = 7,
        FormationSkill = 8,
        FormationLeaderInfo = 9,
        UserInfo = 10,
    };

    // A single member at 0, so any zeroed variable already is RelationArena.
    enum class PauseTimerType : int32_t {
        RelationArena = 0,
    };

    // 0 is Web, so there is no unknown platform. GameCenter is 3 here and 4 in the login enums.
    enum class PlatformType : int32_t {
        Web = 0,
        Kakao = 1,
        GooglePlay = 2,
        GameCenter = 3,
        // The two Facebook platforms are 5 and 6, one for each system, so Facebook as a whole is
        // value >= 5.
        OneStore = 4,
        FBAndroid = 5,
        FBIOS = 6,
    };

    // Sixteen image sources from 0 to 15 without a hole; 0 is Banner.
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
        HouseShop = 10,
        BattlePassBanner = 11,
        TodyaGacha = 12,
        RoulletteGacha = 13,
        BeginnersMission = 14,
        DailyShop = 15,
    };

    // Decide is 1 and YesNo 2, the same two numbers as YES and YESNO in COMMONPOPUP_TYPE.
    enum class PopType : int32_t {
        None = 0,
        Decide = 1,
        YesNo = 2,
    };

    // 0 is no popup and 1 the network error, so the value also tells whether a popup is meant.
    enum class PopupID : int32_t {
        None = 0,
        NetworkError = 1,
    };

    // Counted from 1 to 8; 0 is no place.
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

    // Nineteen values from 0 to 18 before Max.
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
        // One past GoToFormation, and equal to the number of members above it with None counted.
        // It has to stay last and grow with the list.
        Max = 19,
    };

    // A zeroed variable is Processing, which is a running state. The empty value is None at -1 and
    // has to be set.
    enum class ProcessState : int32_t {
        None = -1,
        Processing = 0,
        Stop = 1,
        Complete = 2,
    };

    // The Apple store is 1 and the Google one 2, the reverse of MarketType and IapMarket. A cast
    // between them would swap the two stores.
    enum class PUBLISH_MARKET_TYPE : int32_t {
        NONE = 0,
        APP_STORE = 1,
        GOOLE_PLAY = 2,
        ONE_STORE = 3,
    };

    // Only 1 allows the purchase; 2 to 5 are reasons against it, so a nonzero value is not a yes.
    enum class PurchasableStatusType : int32_t {
        None = 0,
        PURCASABLE = 1,
        NO_SUCH_PRODUCT = 2,
        EXCEED_MAX_MONTHLY_LIMIT_PURCHASE_PRICE = 3,
        NOT_UPDATE_PURCHASE_RATED = 4,
        EXCEED_MAX_PURCHASE_COUNT = 5,
    };

    // Two ratings after None, so an unrated user stays apart from both.
    enum class PurchaseRatedType : int32_t {
        None = 0,
        G = 1,
        OVER18 = 2,
    };

    // The notices have ids from 1000 to 1004, and the empty value is -1. 0 is neither, so a zeroed
    // variable has no name.
    enum class Push_Type : int32_t {
        None = -1,
        AutoBattle = 1000,
        Dispatch = 1001,
        ColTicket = 1002,
        CharStory = 1003,
        Adventure = 1004,
    };

    // The two ends of a count, 0 and 3. A chapter cleared once or twice is held as 1 or 2, which
    // no member names, so compare by number and not by switch.
    enum class PvECapterClearCount : int32_t {
        NONE = 0,
        MAX = 3,
    };

    // Normal is 1 and Hard 2. A zeroed variable is no mode.
    enum class PVEMode : int32_t {
        Normal = 1,
        Hard = 2,
    };

    // Start, Loop and End rise from 1 to 3 in playing order.
    enum class RaidPatternAniType : int32_t {
        None = 0,
        Start = 1,
        Loop = 2,
        End = 3,
    };

    // Counted from 1, so a pattern without a condition holds a number that no member names.
    enum class RaidPatternCondition : int32_t {
        Seq = 1,
        HpRatio = 2,
        Time = 3,
    };

    // Twelve boards from 0 to 11; 0 is Guild, so there is no empty value.
    enum class RankingType : int32_t {
        Guild = 0,
        TurnBattle = 1,
        RealBattle = 2,
        Tower = 3,
        MainStage = 4,
        Colosseum = 5,
        Arena = 6,
        MayhemArena = 7,
        // The world raid has two boards, day at 8 and night at 9.
        WorldRaidDay = 8,
        WorldRaidNight = 9,
        SymbolDungeon = 10,
        GuildBattle = 11,
    };

    // Normal to Legend rise from 1 to 4 and can be compared. Monster at 9 and Event at 10 are no
    // higher rarities.
    enum class Rarity : int32_t {
        None = 0,
        Normal = 1,
        Rare = 2,
        Hero = 3,
        Legend = 4,
        // Larger than Legend, so a test such as value >= Legend lets monsters and event entries
        // through; bound it with value <= Legend.
        Monster = 9,
        Event = 10,
    };

    // Four tables counted from 1. The last one covers two operations under one number.
    enum class RatioInfoType : int32_t {
        GachaAndBox = 1,
        UnitSynthetic = 2,
        SpellSynthetic = 3,
        EquipReinforceAndSmelt = 4,
    };

    // Counted from 1: LevelUp, Elevate and PieceChange are three separate steps, and 0 is none of
    // them.
    enum class ReinforceType : int32_t {
        LevelUp = 1,
        Elevate = 2,
        PieceChange = 3,
    };

    // One member at 0, the counterpart of PauseTimerType with another use.
    enum class RemainTimerType : int32_t {
        Dispatch = 0,
    };

    // None at 0 sets no limit, and NoPlay at 1 is the special case, so a zeroed variable is the
    // ordinary one.
    enum class ReplayPlayType : int32_t {
        None = 0,
        NoPlay = 1,
    };

    // Whose replay it is, from 1 to 3; 0 is none.
    enum class ReplayType : int32_t {
        None = 0,
        Mine = 1,
        Best = 2,
        Champions = 3,
    };

    // The tens digit tells the side, 0 for own, 1 for enemy and 2 for enemy monsters, and the
    // units digit the mode, 1 for the tower to 5 for the world raid. GuildRaid_Enemy is 13: side
    // 1, mode 3. A new mode has to be added on all three sides to keep that rule.
    enum class RevType : int32_t {
        Tower_My = 1,
        Colloseum_My = 2,
        GuildRaid_My = 3,
        Mayhem_My = 4,
        WorldRaid_My = 5,
        // Own side plus 10.
        Tower_Enemy = 11,
        Colloseum_Enemy = 12,
        GuildRaid_Enemy = 13,
        Mayhem_Enemy = 14,
        WorldRaid_Enemy = 15,
        // Own side plus 20, so 25 for the world raid is the highest value.
        Tower_EnemyMonster = 21,
        Colloseum_EnemyMonster = 22,
        GuildRaid_EnemyMonster = 23,
        Mayhem_EnemyMonster = 24,
        WorldRaid_EnemyMonster = 25,
    };

    // Counted from 1 to 3, with no name for 0.
    enum class RewardCondition : int32_t {
        Reward = 1,
        Battle = 2,
        Story = 3,
    };

    // 0 is GACHA, so a reward without a schema is drawn as a gacha. GACHA_E is a schema of its own
    // at 1.
    enum class RewardDropSchema : int32_t {
        GACHA = 0,
        GACHA_E = 1,
        SET_ONE = 2,
        SET_MUL = 3,
        PACKAGE = 4,
    };

    // Rises from not available over available to taken. AlreadyReward at 2 is nonzero as well, so
    // only the comparison with Enable tells whether a reward can be fetched.
    enum class RewardGetState : int32_t {
        Disable = 0,
        Enable = 1,
        AlreadyReward = 2,
    };

    // Item numbers for three kinds of points, consecutive from 15000001. The colosseum comes
    // first, then the fair and the advanced arena.
    enum class RewardPointType : int32_t {
        ColosseumPoint = 15000001,
        FairArenaPoint = 15000002,
        AdvancedArenaPoint = 15000003,
    };

    // Goes from 3 straight to 9, so 4 to 8 name nothing.
    enum class RewardType : int32_t {
        None = 0,
        Ch = 1,
        Rune = 2,
        Goods = 3,
        // Coin is 9 and Cash 10 here, 1 and 3 in BuyCostType.
        Coin = 9,
        Cash = 10,
    };

    // Three sliders after None; 0 rolls none of them.
    enum class RollingSliderType : int32_t {
        None = 0,
        Exp = 1,
        Direction = 2,
        Emblem = 3,
    };

    // Small and large stand in pairs for gold, 1 and 2, and for gems, 3 and 4; the pieces follow
    // singly from 5.
    enum class RouletteRewardType : int32_t {
        GOLD_SMALL = 1,
        GOLD_LARGE = 2,
        GEM_SMALL = 3,
        GEM_LARGE = 4,
        UNIT_PIECE = 5,
        LEADER_PIECE = 6,
        SKILL_PIECE = 7,
        UNIT_UPGRADE_ITEM = 8,
    };

    // Where a rendered texture is placed, from 1 to 6, with 0 for nowhere.
    enum class RTexturePosType : int32_t {
        NONE = 0,
        UIBattleLeftDown = 1,
        UILobbyLeftDown = 2,
        UIBattleCutScene = 3,
        UITuto = 4,
        UIBase = 5,
        UIKnightBond = 6,
    };

    // Counted from 1, so a skill with a zeroed type is none of the three.
    enum class RTSkillType : int32_t {
        Direct = 1,
        Delay = 2,
        PositionChange = 3,
    };

    // One active kind besides None.
    enum class RTUnitSkillType : int32_t {
        None = 0,
        PatternActiveUnitSkill = 1,
    };

    // 0 is the success and 1 the failure, so read as a bool the value says "failed". A zeroed
    // variable counts as a success, and the failure has to be set.
    enum class RuneResultType : int32_t {
        Sucess = 0,
        Fail = 1,
    };

    // What follows after a deck is saved. On, update and off of the formation screen are 1, 2 and
    // 5, so the UIFormation members are not one range.
    enum class SaveDeckAfterAction : int32_t {
        None = 0,
        UIFormationOn = 1,
        UIFormationUpdate = 2,
        // Separate from UIFormationUpdate at 2; a skill update does not match a test for the
        // general one.
        UIFormationUpdate_Skill = 3,
        NameChange = 4,
        UIFormationOff = 5,
        UIPlaceInfoChar = 6,
        UIPlaceInfoContents = 7,
        UIFormationImport = 8,
        UIFormationExport = 9,
    };

    // Fourteen scenes from 0 to 13. Loading and StartLoading are two scenes, 1 and 2.
    enum class SceneType : int32_t {
        None = 0,
        Loading = 1,
        StartLoading = 2,
        Title = 3,
        Lobby = 4,
        // Two battle scenes follow each other, 6 and 7, the same split that BattleMapType makes
        // with 0 and 1.
        Draw = 5,
        BattleZone = 6,
        FreeBattleZone = 7,
        CutScene = 8,
        Shop = 9,
        Room = 10,
        Request = 11,
        MiniGame = 12,
        PvPReconnect = 13,
    };

    // battlePass is 0, and all at 2 is a case of its own that covers both, so it has to be asked
    // for beside the single ones.
    enum class SeasonPassType : int32_t {
        battlePass = 0,
        royalPass = 1,
        all = 2,
    };

    // Counted from 1; a season can reward by rank or by points.
    enum class SeasonRewardType : int32_t {
        RANKING = 1,
        POINT = 2,
    };

    // A zeroed variable goes to the editor; the two popup actions have to be chosen.
    enum class SelectDeckClickAction : int32_t {
        GoToFormationEdit = 0,
        SelectDeckPopup_Select = 1,
        SelectDeckPopup_Export = 2,
    };

    // Counted from 1, with the start of a turn before the actions in it.
    enum class SendGameLogType : int32_t {
        TurnStart = 1,
        Attack = 2,
        Skill = 3,
    };

    // Tells where a unit or skill came from; the confirmed gacha is 1 and the plain one 2, so both
    // have to be named for "any gacha".
    enum class SendGetUnitSkill_Source : int32_t {
        None = 0,
        ConfirmedGacha = 1,
        Gacha = 2,
        BattleEnd = 3,
    };

    // Reply codes. 0 is the success and the failures start at 1000, so value != SUCCESS is the
    // test for an error. The list is not in numerical order throughout, and a cast of an unlisted
    // code gives a legal value without a name.
    enum class ServerErrorType : int32_t {
        SUCCESS = 0,
        UNKNOWN_ERROR = 1000,
        PARAMETER_TYPE_MISMATCH = 1001,
        PARAMETER_MISSED = 1002,
        PARAMETER_VALIDATION_FAILED = 1003,
        SESSION_AUTHENTICATION_ERROR = 1004,
        SESSION_EXPIRED = 1005,
        DUPLICATED_LOGIN = 1006,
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
        ARENA_MATCH_NOT_FOUND = 1024,
        INVALID_SLOT_CHANGE_REQ = 1025,
        USER_EQUIPMENT_NOT_FOUND = 1026,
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
        NOT_EXIST_GIFT_MAIL = 1048,
        GIFT_MAIL_IS_EXPIRED = 1049,
        NOT_EXIST_PRODUCT = 1050,
        ALREADY_PURCHASED_PRODUCT = 1051,
        LACK_OF_CURRENCY = 1052,
        FAIL_UPDATE_U_CURRENCY = 1053,
        FIREBASE_TOKEN_VALIDATE_FAIL = 1054,
        EXCEED_INVENTORY = 1055,
        NOT_EXIST_USER = 1056,
        // Placed beside NOT_EXIST_USER although the number is 1178; the list goes back to 1057 two
        // lines further down. A search that relies on rising values would fail here.
        NOT_EXIST_FIRST_USER = 1178,
        NOT_EXIST_SECOND_USER = 1179,
        NOT_EXIST_PLAYER = 1057,
        NOT_EXIST_EQUIPMENT = 1058,
        FAIL_UPDATE_USER_UNIT_PIECE = 1059,
        FAIL_UPDATE_USER_SKILL_PIECE = 1060,
        FAIL_UPDATE_USER_UNIT_UPGRADE_ITEM = 1061,
        NOT_EXIST_GIFT_MAILS = 1062,
        // From here the codes are picked with wide gaps, so a range test does not single out a
        // topic.
        INVALID_APP_VERSION = 1152,
        NOT_EXIST_SOCIALROOM = 1164,
        NOT_EXIST_FRIENDSHIP_AWAY_USER = 1197,
        SELECT_STATUS_FULL = 1242,
        NOT_EXIST_BATTLE_PASS = 1244,
        ALREADY_USED_UNIT_SKILL = 1255,
        INVALID_FRIENDSHIP_GAME_ROOM_PASSWORD = 1276,
        NEED_FRIENDSHIP_GAME_ROOM_PASSWORD = 1283,
        // A second code for the same name as 1024. Code that reacts to a missing match has to
        // check both.
        ARENA_MATCH_NOT_FOUND_2 = 1710,
        NOT_FIND_DUALCHANNEL = 1223,
        NOT_ABLE_PURCHASE_IAP = 1266,
    };

    // Five servers from gDevelop at 0 to gLive at 4, then gLocal and its variants.
    enum class ServerType : int32_t {
        gDevelop = 0,
        gAlpha = 1,
        gDq = 2,
        gReview = 3,
        gLive = 4,
        // The plain local type. The five variants follow at 6 to 10, so value >= gLocal takes in
        // every local one and value == gLocal just this.
        gLocal = 5,
        gLocal_QAV = 6,
        gLocal_ULM = 7,
        gLocal_RUB = 8,
        gLocal_SEW = 9,
        gLocal_TIX = 10,
    };

    // One axis for each value, 1 to 3; there is no member for two axes at once.
    enum class ShakeMode : int32_t {
        None = 0,
        dirX = 1,
        dirY = 2,
        dirZ = 3,
    };

    // Counted from 1: Cash before Normal.
    enum class ShopCallType : int32_t {
        Cash = 1,
        Normal = 2,
    };

    // Counted from 1 to 3; a zeroed variable is none of them.
    enum class ShopGrowType : int32_t {
        Gacha = 1,
        Pve = 2,
        Tower = 3,
    };

    // Numbered apart from ShopType: Recommend is 2 here and 0 there, SeasonPass 5 against 9.
    enum class ShopSlotType : int32_t {
        None = 0,
        Common = 1,
        Recommend = 2,
        MonthlyFee = 3,
        GrowthPackage = 4,
        SeasonPass = 5,
        // Banner and Relay jump to 11 and 13, and the numbers between and before them name
        // nothing.
        Banner = 11,
        Relay = 13,
    };

    // The empty value is -1. 0 is Recommend, so a zeroed variable opens the recommended shop.
    enum class ShopType : int32_t {
        None = -1,
        Recommend = 0,
        Gem = 1,
        Gold = 2,
        Package = 3,
        DailyDungeonCoin = 4,
        WeeklyDungeonCoin = 5,
        ArenaCoin = 6,
        Advance_ArenaCoin = 7,
        FriendCoin = 8,
        SeasonPass = 9,
        GuildCoin = 10,
        BlackMarket = 11,
        Mileage = 12,
        MonthlyFee = 13,
        GrowthPackage = 14,
        Condition = 15,
        // 16 to 18 name nothing, so the value is no longer one less than the position in the list.
        CostumeCash = 19,
    };

    // Has the same member names as DeckIndexType with denser numbers: UnitDunGeon_1 is 4 here and
    // 31 there, SkillDunGeon_1 104 against 301. The stage members up to 3 and 101 to 103 agree, so
    // a wrong cast goes unnoticed until a dungeon slot is used.
    enum class SI : int32_t {
        UnitStage = 1,
        UnitStage_2 = 2,
        UnitStage_3 = 3,
        UnitDunGeon_1 = 4,
        UnitDunGeon_2 = 5,
        UnitDunGeon_3 = 6,
        UnitDunGeon_4 = 7,
        UnitDunGeon_5 = 8,
        // In this enum the skill slot is the unit slot plus 100 throughout: UnitDunGeon_5 is 8 and
        // SkillDunGeon_5 is 108. DeckIndexType keeps that step for the stages alone.
        SkillStage = 101,
        SkillStage_2 = 102,
        SkillStage_3 = 103,
        SkillDunGeon_1 = 104,
        SkillDunGeon_2 = 105,
        SkillDunGeon_3 = 106,
        SkillDunGeon_4 = 107,
        SkillDunGeon_5 = 108,
        // One past SkillDunGeon_5, an exclusive end and not a count, because the unit block ends
        // at 8 and the skill block starts at 101.
        endvalue = 109,
    };

    // The five symbols are 1000001 to 1000005 in the order of SymbolDungeonType, so the value
    // there plus 1000001 gives the member here: Protect is 3 and becomes 1000004.
    enum class SkillDeckType : int32_t {
        None = 0,
        Destory = 1000001,
        Holy = 1000002,
        Dark = 1000003,
        Protect = 1000004,
        Wild = 1000005,
        // In the same number range but no symbol; a test for the symbols has to end at Wild.
        EnemyBossSkill = 1000099,
    };

    // The own team is 2 and the enemy 1. 0 means that nothing has to be selected.
    enum class SkillSelectType : int32_t {
        None = 0,
        Enemy = 1,
        MyTeam = 2,
        Block = 3,
    };

    // 0 is Grade, so grade is the order used when none was chosen.
    enum class SkillSortType : int32_t {
        Grade = 0,
        SkillAp = 1,
    };

    // UnitSkill is 2 here and 1 in FreeBattle_SkillType.
    enum class SkillType : int32_t {
        None = 0,
        LeaderSkill = 1,
        UnitSkill = 2,
    };

    // The same two members and numbers as UnitUpgradeType, one for skills and one for units.
    enum class SkillUpgradeType : int32_t {
        PROMOTION = 1,
        REWARD = 2,
    };

    // Runs from 0 to 7, then goes on at 10, 30, 40 and 50. These are not the numbers of
    // BattleSlotMode, where GuildRaid is 110 and 10 is the main story.
    enum class SlotChangeMode : int32_t {
        Normal = 0,
        Daily = 1,
        Weekly = 2,
        Pvp = 3,
        PvpFair = 4,
        AsyncPvpAutoDefence = 5,
        AsyncPvpAutoAttack = 6,
        InfinityTower = 7,
        // 8 and 9 name nothing.
        ChStory = 10,
        GuildRaid = 30,
        GuildBattle = 40,
        CollectionBattle = 50,
    };

    // The single modes take 1 to 6. The last two members are named as starts, 10 and 20, which
    // leaves ten numbers from the first before the second begins.
    enum class SlotNumber : int32_t {
        MainStory = 1,
        DefenceAsync = 2,
        AttackAsync = 3,
        Arena = 4,
        DailyDungeon = 5,
        WeeklyDungeon = 6,
        PvpNormalStart = 10,
        PvpFairStart = 20,
    };

    // The classes are in alphabetical order from 1 to 6, unlike EmblemSortType, which puts Knight
    // first.
    enum class SORT_MODE_CH : int32_t {
        NONE = 0,
        Archer = 1,
        Berserker = 2,
        Knight = 3,
        Thief = 4,
        Warrior = 5,
        Wizard = 6,
    };

    // APHIGH and APLOW are two directions of one key, 8 and 9; the direction is part of the value
    // here and not a separate setting.
    enum class SORT_MODE_SKILL : int32_t {
        NONE = 0,
        ATTACK = 1,
        HEAL = 2,
        BUFF = 3,
        DEBUFF = 4,
        EQUIP = 5,
        GRADE = 6,
        SPECIAL = 7,
        APHIGH = 8,
        APLOW = 9,
    };

    // 0 is the time of creation, so that is the order when none is chosen.
    enum class SortDecoType : int32_t {
        CreateTime = 0,
        Rarity = 1,
    };

    // Grade is 1 here and 0 in SortInvenEquipChType and SkillSortType, so a stored sort number
    // belongs to one list.
    enum class SortEquipmentType : int32_t {
        Time = 0,
        Grade = 1,
        Type = 2,
    };

    // A zeroed variable sorts by grade.
    enum class SortInvenEquipChType : int32_t {
        Grade = 0,
        Attack = 1,
        Hp = 2,
    };

    // The names count from 001 and the values from 0: effect n is n - 1, so Char_Effect_005 is 4.
    enum class SkeletalAddEffect : int32_t {
        Char_Effect_001 = 0,
        Char_Effect_002 = 1,
        Char_Effect_003 = 2,
        Char_Effect_004 = 3,
        Char_Effect_005 = 4,
    };

    // Star conditions from 1 to 8. Win is 4 here, so it cannot be compared with the result enums.
    enum class StarConditionType : int32_t {
        None = 0,
        KillCount = 1,
        AliveCount = 2,
        Turn = 3,
        Win = 4,
        Symbol = 5,
        Rarity = 6,
        Character = 7,
        AutoBattle = 8,
    };

    // One higher than UIStatType for the first two: AP is 1 here and 0 there, HP 2 against 1.
    // Beyond those the lists have nothing in common.
    enum class StatType : int32_t {
        None = 0,
        AP = 1,
        HP = 2,
        DP = 3,
        RP = 4,
    };

    // 0 is Consumable, so a product without a type can be bought again and again.
    enum class StoreProductType : int32_t {
        Consumable = 0,
        NonConsumable = 1,
        Subscription = 2,
    };

    // Starts at 1 with CLEARED, then LOCK and OPEN. The numbers do not follow progress, because a
    // stage goes from locked to open to cleared.
    enum class StoryPvEState : int32_t {
        CLEARED = 1,
        LOCK = 2,
        OPEN = 3,
    };

    // Ticket item numbers. The confirmed spell summons for the five symbols are 8100201 to
    // 8100205, in the order of SymbolDungeonType, so 8100201 plus the value there gives the
    // ticket.
    enum class SummonTicketID : int32_t {
        UnitSummon = 8100001,
        SpellSummon = 8100002,
        // The general confirmed ticket, 8100102, is outside the block of the five symbol tickets
        // and needs its own test.
        SpellSymbollConfimSummon = 8100102,
        SpellSymbolConfirm_Destory = 8100201,
        SpellSymbolConfirm_Holy = 8100202,
        SpellSymbolConfirm_Dark = 8100203,
        SpellSymbolConfirm_Protect = 8100204,
        SpellSymbolConfirm_Wild = 8100205,
        SpecialUnitSummon = 8100301,
    };

    // Counted from 0 in the order that the other symbol lists also use, which is what lets them be
    // reached by adding a base. Changing this order would break those sums. 0 is a real symbol, so
    // there is no empty value.
    enum class SymbolDungeonType : int32_t {
        Destory = 0,
        Holy = 1,
        Dark = 2,
        Protect = 3,
        Wild = 4,
    };

    // Green is 0, and the empty value is -1, so a zeroed variable colours the text green.
    enum class TextColorType : int32_t {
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

    // Charges have numbers from 8000001 and entries from 8000101. Where a kind has both, the entry
    // is the charge plus 100: DispatchCharge is 8000003 and DispatchEnter 8000103.
    enum class TicketID : int32_t {
        // -1 and not 0; a zeroed variable equals no ticket and not even None.
        None = -1,
        WeeklyDungeonCharge = 8000001,
        CollosseumCharge = 8000002,
        DispatchCharge = 8000003,
        StoryPVECharge = 8000005,
        MayhemCharge = 8000007,
        WorldRaidCharge = 8000008,
        WeeklyDungeonEnter = 8000101,
        CollosseumEnter = 8000102,
        DispatchEnter = 8000103,
        // 8000104 has no charge ticket below it, since 8000004 names nothing; the step of 100 must
        // not be applied backwards here.
        CharacterStoryEnter = 8000104,
        StoryPVEEnter = 8000105,
        GuildAttandence = 8000106,
        MayhemEnter = 8000107,
        // The world raid has one charge, 8000008, and two entries. Adding 100 leads to the day
        // one; the night one is one higher.
        WorldRaid_Day = 8000108,
        WorldRaid_Night = 8000109,
        Infinity_Tower = 8000110,
        Guild_Battle = 8000111,
    };

    // A short index from 0 to 5 for the ticket kinds. It is not part of the TicketID numbers and
    // is in another order, with the character story at 3.
    enum class TicketItem : int32_t {
        AsyncPvp = 0,
        WeeklyDungeon = 1,
        Dispatch = 2,
        CharacterStory = 3,
        StoryPVE = 4,
        Mayhem = 5,
    };

    // A rise is 1 and a fall 2, so the value cannot be added to a tier as it is.
    enum class TierChange : int32_t {
        None = 0,
        Upgrade = 1,
        Degrade = 2,
    };

    // Eight tiers from 0 to 7, rising, so < and > compare them. There is no empty value: a zeroed
    // variable is Bronze.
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

    // A zeroed variable is Sort.
    enum class Tutorial_SetUIType : int32_t {
        Sort = 0,
        Move = 1,
    };

    // The target screens count from 0 to 7. UIInventory_Equip at 2 and UIEquipment at 7 are
    // different ones.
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

    // StageEnd at 3 is its own case; win is 1 and lose is 2, so testing for either does not match
    // it.
    enum class TutorialSaveOption : int32_t {
        None = 0,
        StageWin = 1,
        StageLose = 2,
        StageEnd = 3,
    };

    // Lose and win each have a direct and a lobby variant: 1 and 2 for a loss, 4 and 5 for a win.
    // Adding 3 to a loss member gives the matching win member; ContentsEnter at 3 lies between.
    enum class TutorialStartCondition : int32_t {
        None = 0,
        DungeonLoseDirect = 1,
        DungeonLoseGotoLobby = 2,
        ContentsEnter = 3,
        DungeonWinDirect = 4,
        DungeonWinGotoLobby = 5,
    };

    // The empty value is -1. 0 is TutorialEnd, so a zeroed variable starts when another tutorial
    // ends.
    enum class TutorialStartOption : int32_t {
        None = -1,
        TutorialEnd = 0,
        StageClear = 1,
        StageStart = 2,
        GameStart = 3,
        ConditionStart = 4,
        // Separate from StageClear at 1, so a check for a cleared stage does not cover the forced
        // one.
        ForceStageClear = 5,
    };

    // Special checks for single tutorials; 0 asks for none.
    enum class TutorialSubCustomCheck : int32_t {
        None = 0,
        Intro_NoUse_Passive = 1,
        Intro_PassiveEffect = 2,
        ConfirmGachaCharSave = 3,
    };

    // Runs from 1 to 40 and starts again at 100 up to 108. 0 names no tutorial.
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
        Dispatch = 32,
        ALTAR_SPELL = 33,
        SPELL_LEVELUP = 34,
        AUTOREWARD = 35,
        MISSIONOFGOD = 36,
        CONTRACT = 37,
        GAMELOSE_DIRECT = 38,
        ALTAR_ALCHEMY = 39,
        AUTOREWARDUP = 40,
        // The second block begins here. 41 to 99 name nothing, so a loop over all types has to go
        // by the name table or in two parts.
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

    using UiInputState = BattleCommon::UiInputState;

    // One member, at 100, so a zeroed variable is no popup of this kind.
    enum class UiPopupType : int32_t {
        UIGacha = 100,
    };

    // DontPlay is 1, so a nonzero value does not mean that something plays.
    enum class UIRewardStartType : int32_t {
        None = 0,
        DontPlay = 1,
        AutoBattleReward = 2,
    };

    // Two strengths of card, hero at 0 and legend at 1; there is no value for no shake.
    enum class UIShakeType : int32_t {
        Box_Card_Hero = 0,
        Box_Card_Legend = 1,
    };

    // Base stats and their raised forms in one list. The distance between the two is not constant,
    // so the raised form cannot be computed by one sum.
    enum class UIStatType : int32_t {
        AP = 0,
        HP = 1,
        ATK_SPD = 2,
        CRI_RATE = 3,
        CRI_DAM = 4,
        EVASION = 5,
        PENETRATION = 6,
        // The three forms from here are the base plus 5: ATK_SPD is 2 and ATK_SPD_UP 7, CRI_DAM is
        // 4 and CRI_DAM_UP 9.
        ATK_SPD_UP = 7,
        CRI_RATE_UP = 8,
        CRI_DAM_UP = 9,
        HIT_DAM_DOWN = 10,
        CRI_DAM_DOWN = 11,
        BUFF_EFFECT_UP = 12,
        DEBUFF_EFFECT_DOWN = 13,
        // For this one and PENETRATION_UP the step is 9: EVASION is 5 and EVASION_UP 14.
        EVASION_UP = 14,
        PENETRATION_UP = 15,
        MOVE_SPEED_UP = 16,
        RECOVERY_UP = 17,
    };

    // The word gives the value, ONE at 1 to FIVE at 5.
    enum class UnitGrade : int32_t {
        NONE = 0,
        ONE = 1,
        TWO = 2,
        THREE = 3,
        FOUR = 4,
        FIVE = 5,
        // The same value as FIVE and so the inclusive top grade. Two case labels for FIVE and MAX
        // in one switch do not compile, and raising the top grade means adding a member and
        // changing this one.
        MAX = 5,
    };

    using UnitJobType = BattleCommon::UnitJobType;

    // Short is 1 and Long 2; the damage conditions in GroggyCondition have the same two numbers
    // for short and long distance.
    enum class UnitPersonalityType : int32_t {
        None = 0,
        Short = 1,
        Long = 2,
    };

    // Ten values from 0 to 9 without a hole, so a race can index an array of ten with slot 0 for
    // None.
    enum class UnitRaceType : int32_t {
        None = 0,
        Human = 1,
        Elf = 2,
        Dwarf = 3,
        Anthro = 4,
        Celestials = 5,
        Devil = 6,
        Half = 7,
        Mechanic = 8,
        Dragon = 9,
    };

    // Female is 1 and Male 2. Sexless at 3 is a stated answer and differs from None at 0.
    enum class UnitSexType : int32_t {
        None = 0,
        Female = 1,
        Male = 2,
        Sexless = 3,
    };

    // Counted from 1 to 4. 0 names nothing, so a unit needs its type set even when it is NORMAL.
    enum class UnitType : int32_t {
        NORMAL = 1,
        LEADER = 2,
        SUMMON = 3,
        POLYMORPH = 4,
    };

    // Item numbers that also occur in UpgradeItemID: 7100001 is UnitUpgrade there and 7100002
    // SkillUpgrade. One item can thus be written through either type.
    enum class UnitUpgradeItemType : int32_t {
        LowClass = 7100001,
        HighClass = 7100002,
    };

    // Kept apart from SkillUpgradeType although members and numbers are the same, so the compiler
    // catches a unit upgrade passed as a skill upgrade.
    enum class UnitUpgradeType : int32_t {
        PROMOTION = 1,
        REWARD = 2,
    };

    // 0 means that nothing stands in the way; every other value is a reason against the upgrade.
    // Default is 5 here and not the zero value.
    enum class UpgradeImpossibleType : int32_t {
        None = 0,
        Piece = 1,
        Gold = 2,
        Material = 3,
        Material2 = 4,
        Default = 5,
    };

    // Item numbers. The recipes are built by rule: 7600000, plus 1000 for each kind (1 attack, 2
    // defense, 3 and 4 the two Acce kinds), plus the Rarity value from 1 to 4. DefenseRecipieHero
    // is 7602003: kind 2, Hero 3.
    enum class UpgradeItemID : int32_t {
        UnitUpgrade = 7100001,
        SkillUpgrade = 7100002,
        MysteryPowder = 7100003,
        EquipUpgrade = 7400001,
        // Starts with 7600 like the recipes, but with kind 0, so the rule for kind and rarity does
        // not apply to it.
        EquipExclusiveRecipe = 7600001,
        UnitMedal = 7700001,
        // Belongs by number to the 71000xx items above, and is declared after 7700001, so the list
        // is not sorted by value.
        EquipComposeStone = 7100004,
        AttakRecipieNormal = 7601001,
        AttakRecipieRare = 7601002,
        AttakRecipieHero = 7601003,
        AttakRecipieLegend = 7601004,
        DefenseRecipieNormal = 7602001,
        DefenseRecipieRare = 7602002,
        DefenseRecipieHero = 7602003,
        DefenseRecipieLegend = 7602004,
        Acce1RecipieNormal = 7603001,
        Acce1RecipieRare = 7603002,
        Acce1RecipieHero = 7603003,
        Acce1RecipieLegend = 7603004,
        Acce2RecipieNormal = 7604001,
        Acce2RecipieRare = 7604002,
        Acce2RecipieHero = 7604003,
        Acce2RecipieLegend = 7604004,
    };

    // A shorter form of UpGradeType. 1 names nothing here, and it is Piece_Full_Material_Lack
    // there; Piece_Lack is 0 in both.
    enum class UpGradeSimpleType : int32_t {
        None = -1,
        Piece_Lack = 0,
        Piece_Full = 2,
        Piece_Full_EnableGet = 3,
        // 4 is the maximum level as such; in UpGradeType 3 and 4 tell the same level apart by the
        // pieces.
        Level_Max = 4,
    };

    // Differs from UpgradeType by one capital letter, so check the spelling when using either.
    // Here the values say how far an upgrade can go, from lacking pieces at 0 to the maximum level
    // at 3 and 4.
    enum class UpGradeType : int32_t {
        None = -1,
        Piece_Lack = 0,
        Piece_Full_Material_Lack = 1,
        Piece_Full_Material_Full = 2,
        // The maximum level has two members, 3 and 4, so value >= 3 is the test for it.
        Level_Max_Piece_Lack = 3,
        Level_Max_Piece_Full = 4,
    };

    // What is upgraded: 0 for units, 1 for spells, 2 for equipment. Not to be taken for
    // UpGradeType, where the same numbers say how far an upgrade is possible.
    enum class UpgradeType : int32_t {
        Unit = 0,
        Spell = 1,
        Equip = 2,
    };

    // 0 uses no collider. Box is 1, against 3 in FreeBattle_ColliderType.
    enum class UseColliderType : int32_t {
        None = 0,
        Box = 1,
        Sphere = 2,
        // A second kind of box at 100, so a test for Box alone leaves it out.
        Box_NoStartCollider = 100,
    };

    // Any nonzero value is a ban; 1 ends after a period and 2 does not.
    enum class UserBanType : int32_t {
        None = 0,
        Period = 1,
        Permanent = 2,
    };

    // Rises with progress from READY at 0, so a zeroed variable has not started yet.
    enum class UserBeginnerMissionStep : int32_t {
        READY = 0,
        RUN = 1,
        FINISH = 2,
    };

    // UnitGrade holds 0 and is a real condition, so a zeroed variable does check something.
    enum class UserCheckCondition : int32_t {
        UnitGrade = 0,
        SkillImprinting = 1,
        NotHaveEquip = 2,
        AlreadyTutorial = 3,
        UnitLevel = 4,
    };

    // Ids of the game's contents, from 1 to 108 with holes at 48 and 91. 0 is no content and has
    // no member; NoContents is the named way to say so.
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
        // 48 names nothing. The four symbol spells run from 49 to 52 in the usual order without
        // destroy, so they cannot be reached from SymbolDungeonType by counting from 0; holy is 1
        // there and 49 here.
        Spell_Holy = 49,
        Spell_Dark = 50,
        Spell_Protect = 51,
        Spell_Wild = 52,
        Altar_Spell = 53,
        Altar_Spell_Extraciton = 54,
        // The altar members are scattered: 26, 53 to 55, 59, 60, 73 to 77 and 89. A check for the
        // altar has to list them.
        Altar_Spell_Disassemble = 55,
        CharRanking = 56,
        OutDoor_PVP = 57,
        Profile_Spell = 58,
        Altar_Spell_Synthetic = 59,
        Altar_Equip = 60,
        Store_Gold = 61,
        Store_BlackMarket = 62,
        Store_Friend = 63,
        Store_Mileage = 64,
        Store_Daily = 65,
        Store_FairArena = 66,
        Store_Guild = 67,
        Store_Weekly = 68,
        Store_AdvenceArena = 69,
        GuildRaidBoss_2 = 70,
        GuildRaidBoss_3 = 71,
        MissionOfGod = 72,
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
        // 91 names nothing, so two numbers have been passed over by this point.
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
        // Far above the ids, so it does not collide when new ones are added after 108. A zeroed
        // variable is not NoContents.
        NoContents = 1000,
    };

    // Three answers of a search, 0 to 2. notInvate begins in lower case, which is part of the
    // name.
    enum class UserFindType : int32_t {
        Join = 0,
        Invate = 1,
        notInvate = 2,
    };

    // Where a profile was opened from; friend and guild are 2 and 3, the same numbers as in
    // MyHouseBeforeAction, and rank is 1 in both.
    enum class UserInfoType : int32_t {
        None = 0,
        Rank = 1,
        Friend = 2,
        Guild = 3,
        RePlay = 4,
    };

    // Starts with Editer at 1, which pushes Guest and Google one higher than in LoginType. From
    // GameCenter at 4 both lists agree, since LoginType has Apple in between.
    enum class UserLoginType : int32_t {
        None = 0,
        Editer = 1,
        Guest = 2,
        Google = 3,
        GameCenter = 4,
        Facebook = 5,
        Twitter = 6,
    };

    // Rises with the difficulty, so Easy < Normal < Hard holds. Hard is 3 here and 2 in PVEMode.
    enum class WeeklyDungeonDifficulty : int32_t {
        None = 0,
        Easy = 1,
        Normal = 2,
        Hard = 3,
    };

    // Counted from 1 to 5. The two Kill and two Save conditions differ in scope, leader or all,
    // and in opposite order: the leader is first for killing, 2, and last for saving, 5.
    enum class WinCondition : int32_t {
        Normal = 1,
        KillOnlyLeader = 2,
        KillAll = 3,
        SaveAll = 4,
        SaveLeader = 5,
    };

    // 0 is Kill, so an option without a value asks for kills.
    enum class WinOption : int32_t {
        Kill = 0,
        Play = 1,
        AtkUp = 2,
        AtkDown = 3,
    };

    // The group values start with the general one, All at 1 before AllEnemy and AllAlly; the
    // single values end with it, One at 7 after OneEnemy and OneAlly. No fixed step leads from All
    // to One.
    enum class WinOptionValue : int32_t {
        None = 0,
        All = 1,
        AllEnemy = 2,
        AllAlly = 3,
        Unit = 4,
        OneEnemy = 5,
        OneAlly = 6,
        One = 7,
        Atk = 8,
    };

    // NEW is 0, so a zeroed variable shows the new mark; NONE at -1 has to be set.
    enum class WorldInfoBanner : int32_t {
        NONE = -1,
        NEW = 0,
        HOT = 1,
    };

    // Hidden is below zero, normal 0 and locked 1, so a world is shown when the value is 0 or more
    // and can be entered when it is exactly 0.
    enum class WorldInfoState : int32_t {
        HIDE = -1,
        NORMAL = 0,
        LOCK = 1,
    };

    // Rises with the load. NORMAL is 1 here and 0 in WorldInfoState.
    enum class WorldInfoTraffic : int32_t {
        LOW = 0,
        NORMAL = 1,
        HIGH = 2,
    };

    // 0 is Open, so a zeroed variable claims an open world; the unset value is None at -1.
    enum class WorldState : int32_t {
        None = -1,
        Open = 0,
        Cal = 1,
        Ready = 2,
    };
};

// Name tables, in declaration order, one member a line.
// clang-format off

template <>
struct base::EnumTraits<EUtil::AbsorbDamageType> {
    using E = EUtil::AbsorbDamageType;
    // The bare name, without EUtil in front. It is plain text that the compiler does not compare
    // with the enum, so renaming a type means changing it here too. As a static constexpr member
    // it is implicitly inline, and including this header in many sources gives no duplicate
    // definitions.
    static constexpr std::string_view typeName = "AbsorbDamageType";
    // Pairs each value with its text. The array takes its length from the list, so a member added
    // to the enum and forgotten here still compiles and is simply absent from the names. Entries
    // have to keep the declaration order, because for shared values the first one decides the
    // name.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Damage, "Damage"},
        {E::Heal, "Heal"},
    };
};


// These specializations stand after EUtil and not inside it, because a specialization of a
// namespace's template cannot be declared within a class. One has to be visible before the first
// use of EnumTraits for its enum in a source file, which including this header takes care of.
template <>
struct base::EnumTraits<EUtil::ActionMode> {
    using E = EUtil::ActionMode;
    // Inside these tables E is a local alias, so the entries stay short; it has to name the same
    // enum as the line that opens the specialization.
    static constexpr std::string_view typeName = "ActionMode";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::UnitSkil, "UnitSkil"},
        {E::GetSkill, "GetSkill"},
    };
};

template <>
struct base::EnumTraits<EUtil::ActionType> {
    using E = EUtil::ActionType;
    static constexpr std::string_view typeName = "ActionType";
    // Position and value part here: entry 8 is Giveup with 10 and entry 9 is Status with 100.
    // Searching by value works; indexing with the value would run past the end.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Move, "Move"},
        {E::Attack, "Attack"},
        {E::UnitSkill, "UnitSkill"},
        {E::UnitAction, "UnitAction"},
        {E::UserSkill, "UserSkill"},
        {E::NextTurnCheck, "NextTurnCheck"},
        {E::CounterAttack, "CounterAttack"},
        {E::Giveup, "Giveup"},
        {E::Status, "Status"},
    };
};

template <>
struct base::EnumTraits<EUtil::AddLogType> {
    using E = EUtil::AddLogType;
    static constexpr std::string_view typeName = "AddLogType";
    // Both texts are needed even for this small enum, since 0 is a real member and not an empty
    // one.
    static constexpr EnumMember<E> members[] = {
        {E::Group, "Group"},
        {E::AttackAdd, "AttackAdd"},
    };
};

template <>
struct base::EnumTraits<EUtil::AfterFormationAction> {
    using E = EUtil::AfterFormationAction;
    static constexpr std::string_view typeName = "AfterFormationAction";
    // Position equals value from 0 to 2.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::GameStart, "GameStart"},
        {E::CheckAutoSkill, "CheckAutoSkill"},
    };
};

template <>
struct base::EnumTraits<EUtil::AfterLoginSuccess> {
    using E = EUtil::AfterLoginSuccess;
    static constexpr std::string_view typeName = "AfterLoginSuccess";
    // The texts hold the whole joined names, so a log tells value 2 from value 3 without decoding.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::GoToLobby, "GoToLobby"},
        {E::AuthAndGoToTitle, "AuthAndGoToTitle"},
        {E::Auth, "Auth"},
        {E::AuthAndTitleLogin, "AuthAndTitleLogin"},
    };
};

template <>
struct base::EnumTraits<EUtil::AlbumTabType> {
    using E = EUtil::AlbumTabType;
    static constexpr std::string_view typeName = "AlbumTabType";
    // Six entries whose positions equal their values.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Ch, "Ch"},
        {E::Skill, "Skill"},
        {E::Item, "Item"},
        {E::Emblem, "Emblem"},
        {E::Etc, "Etc"},
    };
};

template <>
struct base::EnumTraits<EUtil::ALERT_TYPE> {
    using E = EUtil::ALERT_TYPE;
    static constexpr std::string_view typeName = "ALERT_TYPE";
    // Fifty-two entries. The values are too far apart for a lookup by index, so a name has to be
    // found by comparing values.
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

template <>
struct base::EnumTraits<EUtil::AndroidPermission> {
    using E = EUtil::AndroidPermission;
    static constexpr std::string_view typeName = "AndroidPermission";
    // The texts are the bare member names. The strings by which Android knows these permissions
    // carry a package prefix, such as android.permission. before CAMERA, so these cannot be handed
    // to it as they are.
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

template <>
struct base::EnumTraits<EUtil::ArenaRankUIType> {
    using E = EUtil::ArenaRankUIType;
    static constexpr std::string_view typeName = "ArenaRankUIType";
    static constexpr EnumMember<E> members[] = {
        {E::RankingUI, "RankingUI"},
        {E::ArenaUI, "ArenaUI"},
    };
};

template <>
struct base::EnumTraits<EUtil::ArenaSesaonUIType> {
    using E = EUtil::ArenaSesaonUIType;
    static constexpr std::string_view typeName = "ArenaSesaonUIType";
    // Position equals value from 0 to 5, which is not so for the arenas in BattleSlotMode.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Colosseum, "Colosseum"},
        {E::FairArena, "FairArena"},
        {E::HighArena, "HighArena"},
        {E::MayHemArena, "MayHemArena"},
        {E::NoSpellArena, "NoSpellArena"},
    };
};

template <>
struct base::EnumTraits<EUtil::ArenaSesonType> {
    using E = EUtil::ArenaSesonType;
    static constexpr std::string_view typeName = "ArenaSesonType";
    // Kept as tier, end, start, as the values have it, and not by time.
    static constexpr EnumMember<E> members[] = {
        {E::Tier, "Tier"},
        {E::End, "End"},
        {E::Start, "Start"},
    };
};

template <>
struct base::EnumTraits<EUtil::AttackAddEffect> {
    using E = EUtil::AttackAddEffect;
    static constexpr std::string_view typeName = "AttackAddEffect";
    static constexpr EnumMember<E> members[] = {
        {E::Default, "Default"},
        {E::Damage, "Damage"},
        {E::Absorb, "Absorb"},
        {E::LeaderSkill, "LeaderSkill"},
        {E::UnitSkillCount, "UnitSkillCount"},
    };
};

template <>
struct base::EnumTraits<EUtil::AttackShakeType> {
    using E = EUtil::AttackShakeType;
    static constexpr std::string_view typeName = "AttackShakeType";
    // StepCount appears as a normal entry at position 4, so a walk over this table meets it
    // between the steps and Death and may have to skip it.
    static constexpr EnumMember<E> members[] = {
        {E::Step0, "Step0"},
        {E::Step1, "Step1"},
        {E::Step2, "Step2"},
        {E::Step3, "Step3"},
        {E::StepCount, "StepCount"},
        {E::Death, "Death"},
        {E::Custom, "Custom"},
    };
};

template <>
struct base::EnumTraits<EUtil::AttendanceType> {
    using E = EUtil::AttendanceType;
    static constexpr std::string_view typeName = "AttendanceType";
    static constexpr EnumMember<E> members[] = {
        {E::Event, "Event"},
        {E::Normal, "Normal"},
    };
};

template <>
struct base::EnumTraits<EUtil::AudioClipType> {
    using E = EUtil::AudioClipType;
    static constexpr std::string_view typeName = "AudioClipType";
    static constexpr EnumMember<E> members[] = {
        {E::Background, "Background"},
        {E::Effect, "Effect"},
        {E::Voice, "Voice"},
    };
};

template <>
struct base::EnumTraits<EUtil::AutoBattleLvCon> {
    using E = EUtil::AutoBattleLvCon;
    static constexpr std::string_view typeName = "AutoBattleLvCon";
    // NotCondition is entry 6 with the value 99.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::StageClear, "StageClear"},
        {E::TowerClear, "TowerClear"},
        {E::LegendUnitLevel, "LegendUnitLevel"},
        {E::LegendSpellLevel, "LegendSpellLevel"},
        {E::LegendEquipGrade, "LegendEquipGrade"},
        {E::NotCondition, "NotCondition"},
    };
};

template <>
struct base::EnumTraits<EUtil::AutoFormaionClass> {
    using E = EUtil::AutoFormaionClass;
    static constexpr std::string_view typeName = "AutoFormaionClass";
    // The borders THIEF_START and THIEF_END are listed like real members, as entries 3 and 9; a
    // list offered for selection has to leave them out.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::A_ALL, "A_ALL"},
        {E::B_ALL, "B_ALL"},
        {E::THIEF_START, "THIEF_START"},
        {E::THIEF_1, "THIEF_1"},
        {E::THIEF_2, "THIEF_2"},
        {E::THIEF_3, "THIEF_3"},
        {E::THIEF_4, "THIEF_4"},
        {E::THIEF_5, "THIEF_5"},
        {E::THIEF_END, "THIEF_END"},
    };
};

template <>
struct base::EnumTraits<EUtil::B_AttackCheck> {
    using E = EUtil::B_AttackCheck;
    static constexpr std::string_view typeName = "B_AttackCheck";
    static constexpr EnumMember<E> members[] = {
        {E::NoCheck, "NoCheck"},
        {E::NotYetHit, "NotYetHit"},
        {E::NotYetAttackEnd, "NotYetAttackEnd"},
    };
};

template <>
struct base::EnumTraits<EUtil::B_TestLogType> {
    using E = EUtil::B_TestLogType;
    static constexpr std::string_view typeName = "B_TestLogType";
    // Entry 0 carries the one-letter text O, the letter and not the digit.
    static constexpr EnumMember<E> members[] = {
        {E::O, "O"},
        {E::UnitState, "UnitState"},
        {E::UnitAnimation, "UnitAnimation"},
        {E::UnitAddOrder, "UnitAddOrder"},
        {E::UnitFireOrder, "UnitFireOrder"},
        {E::AutoMoveAttack, "AutoMoveAttack"},
    };
};

template <>
struct base::EnumTraits<EUtil::BattleAndRoyalPointID> {
    using E = EUtil::BattleAndRoyalPointID;
    static constexpr std::string_view typeName = "BattleAndRoyalPointID";
    // Two entries at positions 0 and 1 with eight-digit values, so only a search finds them.
    static constexpr EnumMember<E> members[] = {
        {E::BattlePass, "BattlePass"},
        {E::RoyalPass, "RoyalPass"},
    };
};

template <>
struct base::EnumTraits<EUtil::BattleClickType> {
    using E = EUtil::BattleClickType;
    static constexpr std::string_view typeName = "BattleClickType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::My_Ch, "My_Ch"},
        {E::Enemy_Ch, "Enemy_Ch"},
        {E::My_Skill, "My_Skill"},
        {E::My_Trap, "My_Trap"},
    };
};

template <>
struct base::EnumTraits<EUtil::BattleMapType> {
    using E = EUtil::BattleMapType;
    static constexpr std::string_view typeName = "BattleMapType";
    static constexpr EnumMember<E> members[] = {
        {E::BlockBattle, "BlockBattle"},
        {E::FreeBattle, "FreeBattle"},
    };
};

template <>
struct base::EnumTraits<EUtil::BattlePassMissionType> {
    using E = EUtil::BattlePassMissionType;
    static constexpr std::string_view typeName = "BattlePassMissionType";
    static constexpr EnumMember<E> members[] = {
        {E::Normal, "Normal"},
        {E::Premium, "Premium"},
    };
};

template <>
struct base::EnumTraits<EUtil::BattlePassTierRewardType> {
    using E = EUtil::BattlePassTierRewardType;
    static constexpr std::string_view typeName = "BattlePassTierRewardType";
    static constexpr EnumMember<E> members[] = {
        {E::Free, "Free"},
        {E::Paid, "Paid"},
    };
};

template <>
struct base::EnumTraits<EUtil::BattleResultState> {
    using E = EUtil::BattleResultState;
    static constexpr std::string_view typeName = "BattleResultState";
    static constexpr EnumMember<E> members[] = {
        {E::NormalResult, "NormalResult"},
        {E::ReConnectSurrender, "ReConnectSurrender"},
        {E::ReConnectSurrenderWait, "ReConnectSurrenderWait"},
    };
};

template <>
struct base::EnumTraits<EUtil::BattleSlotMode> {
    using E = EUtil::BattleSlotMode;
    static constexpr std::string_view typeName = "BattleSlotMode";
    // Up to AdvanceArena at entry 9 the value is ten times the position. GuildRaid at entry 10 is
    // 110, so from there on it is ten times the position plus ten, until None at entry 17 with
    // 999.
    static constexpr EnumMember<E> members[] = {
        {E::Common, "Common"},
        {E::MainStory, "MainStory"},
        {E::DailyDungeon, "DailyDungeon"},
        {E::InfinityTower, "InfinityTower"},
        {E::WeeklyDungeon, "WeeklyDungeon"},
        {E::OtherStory, "OtherStory"},
        {E::Collection, "Collection"},
        {E::Colloseum, "Colloseum"},
        {E::FairArena, "FairArena"},
        {E::AdvanceArena, "AdvanceArena"},
        {E::GuildRaid, "GuildRaid"},
        {E::GuildBattle, "GuildBattle"},
        {E::MayhemArena, "MayhemArena"},
        {E::NoSpellArena, "NoSpellArena"},
        {E::WorldRaid, "WorldRaid"},
        {E::RelationArena, "RelationArena"},
        {E::SymbolDungeon, "SymbolDungeon"},
        {E::None, "None"},
        {E::BattleServerTestMode, "BattleServerTestMode"},
    };
};

template <>
struct base::EnumTraits<EUtil::BattleState> {
    using E = EUtil::BattleState;
    static constexpr std::string_view typeName = "BattleState";
    // Eleven entries, position equal to value, so the text of state 4 is entry 4, Command.
    static constexpr EnumMember<E> members[] = {
        {E::StartAction, "StartAction"},
        {E::StartTurn, "StartTurn"},
        {E::StartTurnCheckBuff, "StartTurnCheckBuff"},
        {E::SnapShot, "SnapShot"},
        {E::Command, "Command"},
        {E::CommandUnitEndTurn, "CommandUnitEndTurn"},
        {E::CommandEndTurn, "CommandEndTurn"},
        {E::UnitAction, "UnitAction"},
        {E::Action, "Action"},
        {E::EndTurn, "EndTurn"},
        {E::NextTurn, "NextTurn"},
    };
};

template <>
struct base::EnumTraits<EUtil::BGType> {
    using E = EUtil::BGType;
    static constexpr std::string_view typeName = "BGType";
    static constexpr EnumMember<E> members[] = {
        {E::Black, "Black"},
        {E::Random, "Random"},
        {E::Custom, "Custom"},
    };
};

template <>
struct base::EnumTraits<EUtil::BINGO_SLOT_STATUS> {
    using E = EUtil::BINGO_SLOT_STATUS;
    static constexpr std::string_view typeName = "BINGO_SLOT_STATUS";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::OPEN, "OPEN"},
    };
};

template <>
struct base::EnumTraits<EUtil::BlockShakeStrong> {
    using E = EUtil::BlockShakeStrong;
    static constexpr std::string_view typeName = "BlockShakeStrong";
    // Listed from weak to strong, as the values rise.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Soft, "Soft"},
        {E::Mid, "Mid"},
        {E::Hard, "Hard"},
    };
};

template <>
struct base::EnumTraits<EUtil::BlockShakeType> {
    using E = EUtil::BlockShakeType;
    static constexpr std::string_view typeName = "BlockShakeType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::CrossTarget_Soft, "CrossTarget_Soft"},
        {E::CrossTarget_Hard, "CrossTarget_Hard"},
        {E::WideTarget, "WideTarget"},
        {E::OnlyTarget, "OnlyTarget"},
    };
};

template <>
struct base::EnumTraits<EUtil::BlockType> {
    using E = EUtil::BlockType;
    static constexpr std::string_view typeName = "BlockType";
    // Total is in the table too, so a walk over the names gives four texts for three real kinds.
    static constexpr EnumMember<E> members[] = {
        {E::Left, "Left"},
        {E::Right, "Right"},
        {E::Free, "Free"},
        {E::Total, "Total"},
    };
};

template <>
struct base::EnumTraits<EUtil::BossPvEArrowType> {
    using E = EUtil::BossPvEArrowType;
    static constexpr std::string_view typeName = "BossPvEArrowType";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::WIDTH, "WIDTH"},
        {E::HEIGHT, "HEIGHT"},
    };
};

template <>
struct base::EnumTraits<EUtil::BossPvECellType> {
    using E = EUtil::BossPvECellType;
    static constexpr std::string_view typeName = "BossPvECellType";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::STORY, "STORY"},
        {E::MASTER, "MASTER"},
        {E::ARROW, "ARROW"},
    };
};

template <>
struct base::EnumTraits<EUtil::BossPvEConditionType> {
    using E = EUtil::BossPvEConditionType;
    static constexpr std::string_view typeName = "BossPvEConditionType";
    // Eight entries, position equal to value.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::LEVEL, "LEVEL"},
        {E::UNIT, "UNIT"},
        {E::COSTUME, "COSTUME"},
        {E::STORY, "STORY"},
        {E::SUB, "SUB"},
        {E::CHAPTER, "CHAPTER"},
        {E::ARENAPOINT, "ARENAPOINT"},
    };
};

template <>
struct base::EnumTraits<EUtil::BossPvEModeType> {
    using E = EUtil::BossPvEModeType;
    static constexpr std::string_view typeName = "BossPvEModeType";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::STORY, "STORY"},
        {E::COSTUME, "COSTUME"},
        {E::GUILD, "GUILD"},
        {E::EVENT, "EVENT"},
    };
};

template <>
struct base::EnumTraits<EUtil::BossPvEStageEventType> {
    using E = EUtil::BossPvEStageEventType;
    static constexpr std::string_view typeName = "BossPvEStageEventType";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::NORMAL, "NORMAL"},
        {E::WEEKLY, "WEEKLY"},
    };
};

template <>
struct base::EnumTraits<EUtil::BossPvEType> {
    using E = EUtil::BossPvEType;
    static constexpr std::string_view typeName = "BossPvEType";
    // MASTER is entry 6 and has the value 9.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::NORMAL, "NORMAL"},
        {E::EVENT, "EVENT"},
        {E::GUILD, "GUILD"},
        {E::TUTORIAL, "TUTORIAL"},
        {E::COSTUME, "COSTUME"},
        {E::MASTER, "MASTER"},
    };
};

template <>
struct base::EnumTraits<EUtil::BoxAniType> {
    using E = EUtil::BoxAniType;
    static constexpr std::string_view typeName = "BoxAniType";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::ENTER, "ENTER"},
        {E::ENTERIDLE, "ENTERIDLE"},
        {E::OPEN, "OPEN"},
        {E::CHANGE, "CHANGE"},
        {E::EATING, "EATING"},
    };
};

template <>
struct base::EnumTraits<EUtil::BoxCutSceneType> {
    using E = EUtil::BoxCutSceneType;
    static constexpr std::string_view typeName = "BoxCutSceneType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Unit, "Unit"},
        {E::Spell, "Spell"},
    };
};

template <>
struct base::EnumTraits<EUtil::BoxDirectingType> {
    using E = EUtil::BoxDirectingType;
    static constexpr std::string_view typeName = "BoxDirectingType";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::NORMAL, "NORMAL"},
        {E::GACHA, "GACHA"},
    };
};

template <>
struct base::EnumTraits<EUtil::BoxInfoType> {
    using E = EUtil::BoxInfoType;
    static constexpr std::string_view typeName = "BoxInfoType";
    // Twelve entries. Position and value agree up to Emblem at 7; DecoItem is entry 8 with 9, and
    // CardPiece entry 11 with 23.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Currency, "Currency"},
        {E::UnitPiece, "UnitPiece"},
        {E::SkillPiece, "SkillPiece"},
        {E::Box, "Box"},
        {E::UpgradeItem, "UpgradeItem"},
        {E::EquipItem, "EquipItem"},
        {E::Emblem, "Emblem"},
        {E::DecoItem, "DecoItem"},
        {E::EventItem, "EventItem"},
        {E::HouseSupply, "HouseSupply"},
        {E::CardPiece, "CardPiece"},
    };
};

template <>
struct base::EnumTraits<EUtil::BoxOpenType> {
    using E = EUtil::BoxOpenType;
    static constexpr std::string_view typeName = "BoxOpenType";
    static constexpr EnumMember<E> members[] = {
        {E::UseOpen, "UseOpen"},
        {E::GetOpen, "GetOpen"},
    };
};

template <>
struct base::EnumTraits<EUtil::BoxRatioOpenType> {
    using E = EUtil::BoxRatioOpenType;
    static constexpr std::string_view typeName = "BoxRatioOpenType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::RarityOpen, "RarityOpen"},
        {E::NotRarityOpen, "NotRarityOpen"},
    };
};

template <>
struct base::EnumTraits<EUtil::BoxResultType> {
    using E = EUtil::BoxResultType;
    static constexpr std::string_view typeName = "BoxResultType";
    // FlyIcon is entry 2 with the value 9.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Unit, "Unit"},
        {E::FlyIcon, "FlyIcon"},
    };
};

template <>
struct base::EnumTraits<EUtil::BoxShopCategory> {
    using E = EUtil::BoxShopCategory;
    static constexpr std::string_view typeName = "BoxShopCategory";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Box, "Box"},
        {E::Deco, "Deco"},
        {E::EventShop, "EventShop"},
        {E::EventGacha, "EventGacha"},
        {E::House, "House"},
    };
};

template <>
struct base::EnumTraits<EUtil::BoxSlot> {
    using E = EUtil::BoxSlot;
    static constexpr std::string_view typeName = "BoxSlot";
    // No entry for 0. Arena_1 is entry 0 with the value 1, and the gap grows to Arena_Now, entry 4
    // with 50.
    static constexpr EnumMember<E> members[] = {
        {E::Arena_1, "Arena_1"},
        {E::Arena_2, "Arena_2"},
        {E::Arena_3, "Arena_3"},
        {E::Arena_4, "Arena_4"},
        {E::Arena_Now, "Arena_Now"},
        {E::DayBox, "DayBox"},
        {E::MedalBox, "MedalBox"},
        {E::ShopBox, "ShopBox"},
        {E::StageBox, "StageBox"},
        {E::PerpactBox, "PerpactBox"},
    };
};

template <>
struct base::EnumTraits<EUtil::BoxSlotType> {
    using E = EUtil::BoxSlotType;
    static constexpr std::string_view typeName = "BoxSlotType";
    // Eight entries in step with their values; the lock texts keep their two-digit suffix.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Running, "Running"},
        {E::Open_Enable, "Open_Enable"},
        {E::Reserve, "Reserve"},
        {E::Lock_01, "Lock_01"},
        {E::Lock_02, "Lock_02"},
        {E::Lock_03, "Lock_03"},
        {E::Empty, "Empty"},
    };
};

template <>
struct base::EnumTraits<EUtil::BoxStateType> {
    using E = EUtil::BoxStateType;
    static constexpr std::string_view typeName = "BoxStateType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Running, "Running"},
        {E::Open_Enable, "Open_Enable"},
        {E::NextLevel, "NextLevel"},
    };
};

template <>
struct base::EnumTraits<EUtil::BoxType> {
    using E = EUtil::BoxType;
    static constexpr std::string_view typeName = "BoxType";
    // Seven entries, position equal to value, from NONE to DIAMOND.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::BRONZE, "BRONZE"},
        {E::SILVER, "SILVER"},
        {E::GOLD, "GOLD"},
        {E::PLATINUM, "PLATINUM"},
        {E::SAPPHIRE, "SAPPHIRE"},
        {E::DIAMOND, "DIAMOND"},
    };
};

template <>
struct base::EnumTraits<EUtil::BRaidTestSkillMode> {
    using E = EUtil::BRaidTestSkillMode;
    static constexpr std::string_view typeName = "BRaidTestSkillMode";
    static constexpr EnumMember<E> members[] = {
        {E::StopAndGroggy, "StopAndGroggy"},
        {E::IdleAndGroggy, "IdleAndGroggy"},
        {E::SkillAndGroggy_NoIdle, "SkillAndGroggy_NoIdle"},
    };
};

template <>
struct base::EnumTraits<EUtil::BuyConfirmType> {
    using E = EUtil::BuyConfirmType;
    static constexpr std::string_view typeName = "BuyConfirmType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Sell, "Sell"},
        {E::Buy, "Buy"},
        {E::Confrim, "Confrim"},
        {E::EquipSell, "EquipSell"},
    };
};

template <>
struct base::EnumTraits<EUtil::BuyCostType> {
    using E = EUtil::BuyCostType;
    static constexpr std::string_view typeName = "BuyCostType";
    // Dia is the stored text for 2; CurrencyType calls its second entry Gem.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Coin, "Coin"},
        {E::Dia, "Dia"},
        {E::Cash, "Cash"},
    };
};

template <>
struct base::EnumTraits<EUtil::BuyPopupType> {
    using E = EUtil::BuyPopupType;
    static constexpr std::string_view typeName = "BuyPopupType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Confirm, "Confirm"},
        {E::ConfirmInfo, "ConfirmInfo"},
    };
};

template <>
struct base::EnumTraits<EUtil::CameraActionType> {
    using E = EUtil::CameraActionType;
    static constexpr std::string_view typeName = "CameraActionType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::CameraFollow1, "CameraFollow1"},
        {E::CameraFollow2, "CameraFollow2"},
        {E::CameraWorld1, "CameraWorld1"},
        {E::CameraWorld2, "CameraWorld2"},
        {E::CameraLookAt, "CameraLookAt"},
    };
};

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


template <>
struct base::EnumTraits<EUtil::CharStoryDungeonType> {
    using E = EUtil::CharStoryDungeonType;
    static constexpr std::string_view typeName = "CharStoryDungeonType";
    // Sample and Infinity are entries 3 and 4 with the values 99 and 100.
    static constexpr EnumMember<E> members[] = {
        {E::Normal, "Normal"},
        {E::Event, "Event"},
        {E::Costume, "Costume"},
        {E::Sample, "Sample"},
        {E::Infinity, "Infinity"},
    };
};

template <>
struct base::EnumTraits<EUtil::ChatAlert_Channel> {
    using E = EUtil::ChatAlert_Channel;
    static constexpr std::string_view typeName = "ChatAlert_Channel";
    static constexpr EnumMember<E> members[] = {
        {E::ENTER, "ENTER"},
        {E::MOVE, "MOVE"},
    };
};

template <>
struct base::EnumTraits<EUtil::ChatAlert_Guild> {
    using E = EUtil::ChatAlert_Guild;
    static constexpr std::string_view typeName = "ChatAlert_Guild";
    // Begins with the lowest value, so the position is the value plus 2: ACCEPT with 0 is entry 2.
    static constexpr EnumMember<E> members[] = {
        {E::DISMISS, "DISMISS"},
        {E::LEAVE, "LEAVE"},
        {E::ACCEPT, "ACCEPT"},
    };
};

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

template <>
struct base::EnumTraits<EUtil::ChatMessageType> {
    using E = EUtil::ChatMessageType;
    static constexpr std::string_view typeName = "ChatMessageType";
    // Twenty-six entries from 0 to 99. GUILD_NOTICE is entry 7 with the value 30, so a number from
    // a message has to be searched for.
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

template <>
struct base::EnumTraits<EUtil::COMMONPOPUP_NOTI_TYPE> {
    using E = EUtil::COMMONPOPUP_NOTI_TYPE;
    static constexpr std::string_view typeName = "COMMONPOPUP_NOTI_TYPE";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::NICKNAME_FALSE, "NICKNAME_FALSE"},
        {E::CUTSCENE_SKIP, "CUTSCENE_SKIP"},
        {E::ABORT, "ABORT"},
        {E::EMBLEM_CHANGE, "EMBLEM_CHANGE"},
        {E::RECONNECT_PVP, "RECONNECT_PVP"},
    };
};

template <>
struct base::EnumTraits<EUtil::COMMONPOPUP_TYPE> {
    using E = EUtil::COMMONPOPUP_TYPE;
    static constexpr std::string_view typeName = "COMMONPOPUP_TYPE";
    // The texts NOTI and NOTICE are close; they belong to 5 and 3.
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

template <>
struct base::EnumTraits<EUtil::CompareCondition> {
    using E = EUtil::CompareCondition;
    static constexpr std::string_view typeName = "CompareCondition";
    static constexpr EnumMember<E> members[] = {
        {E::And, "And"},
        {E::Or, "Or"},
    };
};

template <>
struct base::EnumTraits<EUtil::ConditionPopupCondition> {
    using E = EUtil::ConditionPopupCondition;
    static constexpr std::string_view typeName = "ConditionPopupCondition";
    // Starts at 1, so the position is the value minus 1: AccountLevel with 9 is entry 8.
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

template <>
struct base::EnumTraits<EUtil::ConditionPopupSubValue> {
    using E = EUtil::ConditionPopupSubValue;
    static constexpr std::string_view typeName = "ConditionPopupSubValue";
    // Position and value differ by one up to Skill, and by three from Equip, entry 3 with the
    // value 6.
    static constexpr EnumMember<E> members[] = {
        {E::Currency, "Currency"},
        {E::Unit, "Unit"},
        {E::Skill, "Skill"},
        {E::Equip, "Equip"},
        {E::Costume, "Costume"},
        {E::Ticket, "Ticket"},
    };
};

template <>
struct base::EnumTraits<EUtil::ConditionPopupType> {
    using E = EUtil::ConditionPopupType;
    static constexpr std::string_view typeName = "ConditionPopupType";
    static constexpr EnumMember<E> members[] = {
        {E::Buy, "Buy"},
        {E::Introduce, "Introduce"},
    };
};

template <>
struct base::EnumTraits<EUtil::ConditionPopupValue> {
    using E = EUtil::ConditionPopupValue;
    static constexpr std::string_view typeName = "ConditionPopupValue";
    static constexpr EnumMember<E> members[] = {
        {E::Victory, "Victory"},
        {E::Lose, "Lose"},
        {E::Lack, "Lack"},
        {E::Get, "Get"},
        {E::Level, "Level"},
        {E::Upgrade, "Upgrade"},
    };
};

template <>
struct base::EnumTraits<EUtil::ConfigData> {
    using E = EUtil::ConfigData;
    static constexpr std::string_view typeName = "ConfigData";
    // Twenty-five entries, position equal to value. The texts mix styles of case as the members
    // do, and a comparison by text has to match them exactly.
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

template <>
struct base::EnumTraits<EUtil::ConfigType> {
    using E = EUtil::ConfigType;
    static constexpr std::string_view typeName = "ConfigType";
    // Max is listed as the fifth entry although it names no setting.
    static constexpr EnumMember<E> members[] = {
        {E::TurnTime, "TurnTime"},
        {E::MaxTurn, "MaxTurn"},
        {E::EmoticonTime, "EmoticonTime"},
        {E::SurrenderRewardTurn, "SurrenderRewardTurn"},
        {E::Max, "Max"},
    };
};

template <>
struct base::EnumTraits<EUtil::CostumeCheck> {
    using E = EUtil::CostumeCheck;
    static constexpr std::string_view typeName = "CostumeCheck";
    static constexpr EnumMember<E> members[] = {
        {E::MyCheck, "MyCheck"},
        {E::IdCheck, "IdCheck"},
        {E::NotCheck, "NotCheck"},
    };
};

template <>
struct base::EnumTraits<EUtil::CountCondition> {
    using E = EUtil::CountCondition;
    static constexpr std::string_view typeName = "CountCondition";
    static constexpr EnumMember<E> members[] = {
        {E::Same, "Same"},
        {E::Up, "Up"},
        {E::Down, "Down"},
    };
};

template <>
struct base::EnumTraits<EUtil::CurrencyType> {
    using E = EUtil::CurrencyType;
    static constexpr std::string_view typeName = "CurrencyType";
    // Fifty-eight entries. AdsPoint is entry 16 with 16; Collection_Point1 is entry 17 with 100,
    // so for the points the value is the position plus 83.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Gold, "Gold"},
        {E::Gem, "Gem"},
        {E::Iap, "Iap"},
        {E::DungeonCoinA, "DungeonCoinA"},
        {E::DungeonCoinB, "DungeonCoinB"},
        {E::AsyncArenaCoin, "AsyncArenaCoin"},
        {E::FriendCoin, "FriendCoin"},
        {E::GuildCoin, "GuildCoin"},
        {E::AdvanceArenaCoin, "AdvanceArenaCoin"},
        {E::Mileage, "Mileage"},
        {E::RoyalPassPoint, "RoyalPassPoint"},
        {E::Daily_Mission_Point, "Daily_Mission_Point"},
        {E::Weekly_Mission_Point, "Weekly_Mission_Point"},
        {E::GuildDonationCoin, "GuildDonationCoin"},
        {E::WorldRaidCoin, "WorldRaidCoin"},
        {E::AdsPoint, "AdsPoint"},
        {E::Collection_Point1, "Collection_Point1"},
        {E::Collection_Point2, "Collection_Point2"},
        {E::Collection_Point3, "Collection_Point3"},
        {E::Collection_Point4, "Collection_Point4"},
        {E::Collection_Point5, "Collection_Point5"},
        {E::Collection_Point6, "Collection_Point6"},
        {E::Collection_Point7, "Collection_Point7"},
        {E::Collection_Point8, "Collection_Point8"},
        {E::Collection_Point9, "Collection_Point9"},
        {E::Collection_Point10, "Collection_Point10"},
        {E::Collection_Point11, "Collection_Point11"},
        {E::Collection_Point12, "Collection_Point12"},
        {E::Collection_Point13, "Collection_Point13"},
        {E::Collection_Point14, "Collection_Point14"},
        {E::Collection_Point15, "Collection_Point15"},
        {E::Collection_Point16, "Collection_Point16"},
        {E::Collection_Point17, "Collection_Point17"},
        {E::Collection_Point18, "Collection_Point18"},
        {E::Collection_Point19, "Collection_Point19"},
        {E::Collection_Point20, "Collection_Point20"},
        {E::Collection_Point21, "Collection_Point21"},
        {E::Collection_Point22, "Collection_Point22"},
        {E::Collection_Point23, "Collection_Point23"},
        {E::Collection_Point24, "Collection_Point24"},
        {E::Collection_Point25, "Collection_Point25"},
        {E::Collection_Point26, "Collection_Point26"},
        {E::Collection_Point27, "Collection_Point27"},
        {E::Collection_Point28, "Collection_Point28"},
        {E::Collection_Point29, "Collection_Point29"},
        {E::Collection_Point30, "Collection_Point30"},
        {E::Collection_Point31, "Collection_Point31"},
        {E::Collection_Point32, "Collection_Point32"},
        {E::Collection_Point33, "Collection_Point33"},
        {E::Collection_Point34, "Collection_Point34"},
        {E::Collection_Point35, "Collection_Point35"},
        {E::Collection_Point36, "Collection_Point36"},
        {E::Collection_Point37, "Collection_Point37"},
        {E::Collection_Point38, "Collection_Point38"},
        {E::Collection_Point39, "Collection_Point39"},
        {E::Collection_Point40, "Collection_Point40"},
        {E::Collection_Point41, "Collection_Point41"},
    };
};

template <>
struct base::EnumTraits<EUtil::CUSTOM_ARENA_PLAYER_STATUS> {
    using E = EUtil::CUSTOM_ARENA_PLAYER_STATUS;
    static constexpr std::string_view typeName = "CUSTOM_ARENA_PLAYER_STATUS";
    // Position equals value, with READY as entry 3.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::WAIT, "WAIT"},
        {E::JOIN, "JOIN"},
        {E::READY, "READY"},
        {E::MATCH, "MATCH"},
    };
};

template <>
struct base::EnumTraits<EUtil::CustomBattleWait> {
    using E = EUtil::CustomBattleWait;
    static constexpr std::string_view typeName = "CustomBattleWait";
    static constexpr EnumMember<E> members[] = {
        {E::NoWait, "NoWait"},
        {E::BeforeCutScene, "BeforeCutScene"},
    };
};

template <>
struct base::EnumTraits<EUtil::DailyBattleResult> {
    using E = EUtil::DailyBattleResult;
    static constexpr std::string_view typeName = "DailyBattleResult";
    static constexpr EnumMember<E> members[] = {
        {E::Normal, "Normal"},
        {E::Revert, "Revert"},
    };
};


template <>
struct base::EnumTraits<EUtil::DailyShopType> {
    using E = EUtil::DailyShopType;
    static constexpr std::string_view typeName = "DailyShopType";
    static constexpr EnumMember<E> members[] = {
        {E::Always, "Always"},
        {E::Event, "Event"},
    };
};

template <>
struct base::EnumTraits<EUtil::DataType> {
    using E = EUtil::DataType;
    static constexpr std::string_view typeName = "DataType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Arena, "Arena"},
    };
};

template <>
struct base::EnumTraits<EUtil::DayOfWeek> {
    using E = EUtil::DayOfWeek;
    static constexpr std::string_view typeName = "DayOfWeek";
    // None comes first and Sunday last, so entry 1 to entry 7 are the week from Monday.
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

template <>
struct base::EnumTraits<EUtil::DeckIndexType> {
    using E = EUtil::DeckIndexType;
    static constexpr std::string_view typeName = "DeckIndexType";
    // Thirty entries over the values 1 to 306. The blocks start at entries 0, 7, 12, 19 and 24,
    // and endvalue is the last entry although it is no slot.
    static constexpr EnumMember<E> members[] = {
        {E::UnitStage, "UnitStage"},
        {E::UnitStage_2, "UnitStage_2"},
        {E::UnitStage_3, "UnitStage_3"},
        {E::UnitStage_4, "UnitStage_4"},
        {E::UnitStage_5, "UnitStage_5"},
        {E::UnitStage_6, "UnitStage_6"},
        {E::UnitStage_7, "UnitStage_7"},
        {E::UnitDunGeon_1, "UnitDunGeon_1"},
        {E::UnitDunGeon_2, "UnitDunGeon_2"},
        {E::UnitDunGeon_3, "UnitDunGeon_3"},
        {E::UnitDunGeon_4, "UnitDunGeon_4"},
        {E::UnitDunGeon_5, "UnitDunGeon_5"},
        {E::SkillStage, "SkillStage"},
        {E::SkillStage_2, "SkillStage_2"},
        {E::SkillStage_3, "SkillStage_3"},
        {E::SkillStage_4, "SkillStage_4"},
        {E::SkillStage_5, "SkillStage_5"},
        {E::SkillStage_6, "SkillStage_6"},
        {E::SkillStage_7, "SkillStage_7"},
        {E::UnitLeader, "UnitLeader"},
        {E::UnitLeader_2, "UnitLeader_2"},
        {E::UnitLeader_3, "UnitLeader_3"},
        {E::UnitLeader_4, "UnitLeader_4"},
        {E::UnitLeader_5, "UnitLeader_5"},
        {E::SkillDunGeon_1, "SkillDunGeon_1"},
        {E::SkillDunGeon_2, "SkillDunGeon_2"},
        {E::SkillDunGeon_3, "SkillDunGeon_3"},
        {E::SkillDunGeon_4, "SkillDunGeon_4"},
        {E::SkillDunGeon_5, "SkillDunGeon_5"},
        {E::endvalue, "endvalue"},
    };
};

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

template <>
struct base::EnumTraits<EUtil::DecoLeaderCardType> {
    using E = EUtil::DecoLeaderCardType;
    static constexpr std::string_view typeName = "DecoLeaderCardType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Bg, "Bg"},
        {E::Ch, "Ch"},
    };
};

template <>
struct base::EnumTraits<EUtil::DialogueType> {
    using E = EUtil::DialogueType;
    static constexpr std::string_view typeName = "DialogueType";
    // Ten entries, position equal to value; Skill_01 keeps its number as part of the text.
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

template <>
struct base::EnumTraits<EUtil::DirectionChType> {
    using E = EUtil::DirectionChType;
    static constexpr std::string_view typeName = "DirectionChType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::ChNew, "ChNew"},
        {E::ChUp, "ChUp"},
        {E::Costume, "Costume"},
    };
};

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

template <>
struct base::EnumTraits<EUtil::DualMatchType> {
    using E = EUtil::DualMatchType;
    static constexpr std::string_view typeName = "DualMatchType";
    // The position is the value plus 1, because NoMatch is -1.
    static constexpr EnumMember<E> members[] = {
        {E::NoMatch, "NoMatch"},
        {E::Player, "Player"},
        {E::Dummy, "Dummy"},
    };
};

template <>
struct base::EnumTraits<EUtil::EAnimType> {
    using E = EUtil::EAnimType;
    static constexpr std::string_view typeName = "EAnimType";
    // Ends with Max, so ten entries stand for eight animations, None and the border.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Idle, "Idle"},
        {E::Go, "Go"},
        {E::Hit, "Hit"},
        {E::Groggy, "Groggy"},
        {E::Attack, "Attack"},
        {E::Skill, "Skill"},
        {E::Dead, "Dead"},
        {E::Victory, "Victory"},
        {E::Max, "Max"},
    };
};

template <>
struct base::EnumTraits<EUtil::ECharState> {
    using E = EUtil::ECharState;
    static constexpr std::string_view typeName = "ECharState";
    // Sixteen entries, Max included, position equal to value.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Stand, "Stand"},
        {E::Move, "Move"},
        {E::Hit, "Hit"},
        {E::HitBack, "HitBack"},
        {E::HitBackEnd, "HitBackEnd"},
        {E::Stun, "Stun"},
        {E::StunEnd, "StunEnd"},
        {E::Attack, "Attack"},
        {E::Skill, "Skill"},
        {E::Group, "Group"},
        {E::Die, "Die"},
        {E::Victory, "Victory"},
        {E::CustomGo, "CustomGo"},
        {E::CantMoveStand, "CantMoveStand"},
        {E::Max, "Max"},
    };
};

template <>
struct base::EnumTraits<EUtil::EffectAttach> {
    using E = EUtil::EffectAttach;
    static constexpr std::string_view typeName = "EffectAttach";
    static constexpr EnumMember<E> members[] = {
        {E::Behavior_Unit, "Behavior_Unit"},
        {E::Target_Unit, "Target_Unit"},
        {E::Bg_Object, "Bg_Object"},
        {E::UI, "UI"},
        {E::Position, "Position"},
        {E::Camera_Node, "Camera_Node"},
        {E::UI_Turn_End_Btn, "UI_Turn_End_Btn"},
        {E::UI_Sp_End_Btn, "UI_Sp_End_Btn"},
    };
};

template <>
struct base::EnumTraits<EUtil::EffectAttachNode> {
    using E = EUtil::EffectAttachNode;
    static constexpr std::string_view typeName = "EffectAttachNode";
    // Twelve entries in step with the values, so the pattern of three holds for the positions too,
    // up to entry 8.
    static constexpr EnumMember<E> members[] = {
        {E::None_Top, "None_Top"},
        {E::None_Middle, "None_Middle"},
        {E::None_Down, "None_Down"},
        {E::Char_Top, "Char_Top"},
        {E::Char_Middle, "Char_Middle"},
        {E::Char_Down, "Char_Down"},
        {E::Worldchar_Top, "Worldchar_Top"},
        {E::Worldchar_Middle, "Worldchar_Middle"},
        {E::Worldchar_Down, "Worldchar_Down"},
        {E::Worldchar_Middleleftright, "Worldchar_Middleleftright"},
        {E::Char_Eye, "Char_Eye"},
        {E::Char_Mouse, "Char_Mouse"},
    };
};

template <>
struct base::EnumTraits<EUtil::EffectCount> {
    using E = EUtil::EffectCount;
    static constexpr std::string_view typeName = "EffectCount";
    // The texts carry the NUM_ in front, which a display of the count has to remove or avoid by
    // using the number.
    static constexpr EnumMember<E> members[] = {
        {E::NUM_1, "NUM_1"},
        {E::NUM_2, "NUM_2"},
        {E::NUM_3, "NUM_3"},
        {E::NUM_4, "NUM_4"},
        {E::NUM_5, "NUM_5"},
    };
};

template <>
struct base::EnumTraits<EUtil::EffectType> {
    using E = EUtil::EffectType;
    static constexpr std::string_view typeName = "EffectType";
    static constexpr EnumMember<E> members[] = {
        {E::Not_Projecttile, "Not_Projecttile"},
        {E::Projecttile, "Projecttile"},
    };
};

template <>
struct base::EnumTraits<EUtil::EmblemGrade> {
    using E = EUtil::EmblemGrade;
    static constexpr std::string_view typeName = "EmblemGrade";
    // Two texts for a range of ten grades: a grade from 1 to 8 has no entry and so no name here.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Max, "Max"},
    };
};

template <>
struct base::EnumTraits<EUtil::EmblemLevel> {
    using E = EUtil::EmblemLevel;
    static constexpr std::string_view typeName = "EmblemLevel";
    // One-letter texts after NONE, in the order of the values.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::C, "C"},
        {E::B, "B"},
        {E::A, "A"},
        {E::S, "S"},
    };
};

template <>
struct base::EnumTraits<EUtil::EmblemObtainType> {
    using E = EUtil::EmblemObtainType;
    static constexpr std::string_view typeName = "EmblemObtainType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Level, "Level"},
        {E::Buy, "Buy"},
    };
};

template <>
struct base::EnumTraits<EUtil::EmblemResetType> {
    using E = EUtil::EmblemResetType;
    static constexpr std::string_view typeName = "EmblemResetType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Grade0, "Grade0"},
        {E::Slot, "Slot"},
        {E::All, "All"},
    };
};

template <>
struct base::EnumTraits<EUtil::EmblemSlotStatus> {
    using E = EUtil::EmblemSlotStatus;
    static constexpr std::string_view typeName = "EmblemSlotStatus";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Obtained, "Obtained"},
        {E::PossibleObtain, "PossibleObtain"},
        {E::Buy, "Buy"},
    };
};

template <>
struct base::EnumTraits<EUtil::EmblemSortType> {
    using E = EUtil::EmblemSortType;
    static constexpr std::string_view typeName = "EmblemSortType";
    // Eight entries, position equal to value.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Grade, "Grade"},
        {E::Knight, "Knight"},
        {E::Berserker, "Berserker"},
        {E::Warrior, "Warrior"},
        {E::Thief, "Thief"},
        {E::Archer, "Archer"},
        {E::Wizard, "Wizard"},
    };
};

template <>
struct base::EnumTraits<EUtil::EOrder> {
    using E = EUtil::EOrder;
    static constexpr std::string_view typeName = "EOrder";
    // Nineteen entries. Max is entry 15 and three real orders come after it, so the table must not
    // be cut off at Max.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Stand, "Stand"},
        {E::Go, "Go"},
        {E::Hit, "Hit"},
        {E::HitBack, "HitBack"},
        {E::Stun, "Stun"},
        {E::StunEnd, "StunEnd"},
        {E::Attack, "Attack"},
        {E::Skill, "Skill"},
        {E::Dead, "Dead"},
        {E::Victory, "Victory"},
        {E::Lose, "Lose"},
        {E::CustomGo, "CustomGo"},
        {E::SkillGroup, "SkillGroup"},
        {E::CantMoveStand, "CantMoveStand"},
        {E::Max, "Max"},
        {E::ForceGo, "ForceGo"},
        {E::ForceGoArrival, "ForceGoArrival"},
        {E::ForceGoEnd, "ForceGoEnd"},
    };
};

template <>
struct base::EnumTraits<EUtil::EquipAddStatType> {
    using E = EUtil::EquipAddStatType;
    static constexpr std::string_view typeName = "EquipAddStatType";
    // Up to PENETRATION_UP, entry 8, the value is 100 times the position plus 100. HIT_DAM_DOWN is
    // entry 9 with 1100, and from there it is one hundred more.
    static constexpr EnumMember<E> members[] = {
        {E::AP_PER, "AP_PER"},
        {E::EQUIP_AP_PER, "EQUIP_AP_PER"},
        {E::HP_PER, "HP_PER"},
        {E::EQUIP_HP_PER, "EQUIP_HP_PER"},
        {E::ATTACK_SPD, "ATTACK_SPD"},
        {E::CRI_RATE, "CRI_RATE"},
        {E::CRI_DAM, "CRI_DAM"},
        {E::EVASION, "EVASION"},
        {E::PENETRATION_UP, "PENETRATION_UP"},
        {E::HIT_DAM_DOWN, "HIT_DAM_DOWN"},
        {E::CRI_DAM_DOWN, "CRI_DAM_DOWN"},
        {E::BUFF_EFFECT_UP, "BUFF_EFFECT_UP"},
        {E::DEBUFF_EFFECT_DOWN, "DEBUFF_EFFECT_DOWN"},
        {E::MOVE_SPEED_UP, "MOVE_SPEED_UP"},
        {E::RECOVERY_UP, "RECOVERY_UP"},
    };
};


template <>
struct base::EnumTraits<EUtil::EventDataType> {
    using E = EUtil::EventDataType;
    static constexpr std::string_view typeName = "EventDataType";
    // Twenty-four entries from 100 to 2001, in rising order but without any rule from position to
    // value.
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

template <>
struct base::EnumTraits<EUtil::EventDropBattleType> {
    using E = EUtil::EventDropBattleType;
    static constexpr std::string_view typeName = "EventDropBattleType";
    // Position and value agree up to Story at 7. ChStory is entry 8 with 9, and after the second
    // hole WorldRaid is entry 11 with 13.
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

template <>
struct base::EnumTraits<EUtil::EventType> {
    using E = EUtil::EventType;
    static constexpr std::string_view typeName = "EventType";
    // The value is the position plus 1.
    static constexpr EnumMember<E> members[] = {
        {E::ON_TIME, "ON_TIME"},
        {E::HOT_TIME_MEDAL, "HOT_TIME_MEDAL"},
        {E::NEW_USER_ATTENDANCE, "NEW_USER_ATTENDANCE"},
        {E::EVENT_ATTENDANCE, "EVENT_ATTENDANCE"},
    };
};

template <>
struct base::EnumTraits<EUtil::ExpandRuleType> {
    using E = EUtil::ExpandRuleType;
    static constexpr std::string_view typeName = "ExpandRuleType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::SummonLimit, "SummonLimit"},
        {E::TrapLimit, "TrapLimit"},
        {E::GameEndRule, "GameEndRule"},
        {E::TutorialStart, "TutorialStart"},
        {E::AutoOff, "AutoOff"},
        {E::SetStartTurn, "SetStartTurn"},
    };
};

template <>
struct base::EnumTraits<EUtil::FileData> {
    using E = EUtil::FileData;
    static constexpr std::string_view typeName = "FileData";
    // The texts are in lower case like the members; web and webImg follow each other here as
    // entries 2 and 3.
    static constexpr EnumMember<E> members[] = {
        {E::force, "force"},
        {E::local, "local"},
        {E::web, "web"},
        {E::webImg, "webImg"},
        {E::localImg, "localImg"},
    };
};

template <>
struct base::EnumTraits<EUtil::FormationUI_TapType> {
    using E = EUtil::FormationUI_TapType;
    static constexpr std::string_view typeName = "FormationUI_TapType";
    static constexpr EnumMember<E> members[] = {
        {E::ALL, "ALL"},
        {E::LEADER, "LEADER"},
        {E::CH, "CH"},
        {E::SKILL, "SKILL"},
        {E::EMBLEM, "EMBLEM"},
    };
};

template <>
struct base::EnumTraits<EUtil::FreeBattle_ColliderType> {
    using E = EUtil::FreeBattle_ColliderType;
    static constexpr std::string_view typeName = "FreeBattle_ColliderType";
    static constexpr EnumMember<E> members[] = {
        {E::Target, "Target"},
        {E::Cylinder, "Cylinder"},
        {E::Cone, "Cone"},
        {E::Box, "Box"},
    };
};

template <>
struct base::EnumTraits<EUtil::FreeBattle_SkillShootType> {
    using E = EUtil::FreeBattle_SkillShootType;
    static constexpr std::string_view typeName = "FreeBattle_SkillShootType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Shoot, "Shoot"},
    };
};

template <>
struct base::EnumTraits<EUtil::FreeBattle_SkillType> {
    using E = EUtil::FreeBattle_SkillType;
    static constexpr std::string_view typeName = "FreeBattle_SkillType";
    static constexpr EnumMember<E> members[] = {
        {E::Attack, "Attack"},
        {E::UnitSkill, "UnitSkill"},
        {E::CardSkill, "CardSkill"},
    };
};

template <>
struct base::EnumTraits<EUtil::FreeBattleTriggerType> {
    using E = EUtil::FreeBattleTriggerType;
    static constexpr std::string_view typeName = "FreeBattleTriggerType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Type1, "Type1"},
    };
};

template <>
struct base::EnumTraits<EUtil::FriendRelation> {
    using E = EUtil::FriendRelation;
    static constexpr std::string_view typeName = "FriendRelation";
    // The position is the value plus 2: REQUEST with 0 is entry 2.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::DENY, "DENY"},
        {E::REQUEST, "REQUEST"},
        {E::INVATE, "INVATE"},
        {E::ACCEPT, "ACCEPT"},
    };
};

template <>
struct base::EnumTraits<EUtil::FriendshipGameStatus> {
    using E = EUtil::FriendshipGameStatus;
    static constexpr std::string_view typeName = "FriendshipGameStatus";
    // Four entries in step with the values.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::CREATE, "CREATE"},
        {E::JOIN, "JOIN"},
        {E::START, "START"},
    };
};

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

template <>
struct base::EnumTraits<EUtil::GACHA_PRODUCT_TYPE> {
    using E = EUtil::GACHA_PRODUCT_TYPE;
    static constexpr std::string_view typeName = "GACHA_PRODUCT_TYPE";
    // The position is the value plus 1 from DEFAULT to SPECIAL_SPELL; TUTORIAL is entry 10 with
    // 999.
    static constexpr EnumMember<E> members[] = {
        {E::DEFAULT, "DEFAULT"},
        {E::EVENT, "EVENT"},
        {E::KNIGHT, "KNIGHT"},
        {E::SPELL, "SPELL"},
        {E::KNIGHT_SYMBOL_CONFIRM, "KNIGHT_SYMBOL_CONFIRM"},
        {E::SPELL_SYMBOL_CONFIRM, "SPELL_SYMBOL_CONFIRM"},
        {E::KNIGHT_GROUP_CONFIRM, "KNIGHT_GROUP_CONFIRM"},
        {E::SPELL_GROUP_CONFIRM, "SPELL_GROUP_CONFIRM"},
        {E::SPECIAL_KNIGHT, "SPECIAL_KNIGHT"},
        {E::SPECIAL_SPELL, "SPECIAL_SPELL"},
        {E::TUTORIAL, "TUTORIAL"},
    };
};

template <>
struct base::EnumTraits<EUtil::GACHA_USER_ACTIVITY_STATUS> {
    using E = EUtil::GACHA_USER_ACTIVITY_STATUS;
    static constexpr std::string_view typeName = "GACHA_USER_ACTIVITY_STATUS";
    static constexpr EnumMember<E> members[] = {
        {E::NORMAL, "NORMAL"},
        {E::NEW, "NEW"},
        {E::RETURN, "RETURN"},
        {E::DORMANCY, "DORMANCY"},
    };
};

template <>
struct base::EnumTraits<EUtil::GachaEventType> {
    using E = EUtil::GachaEventType;
    static constexpr std::string_view typeName = "GachaEventType";
    static constexpr EnumMember<E> members[] = {
        {E::Unit, "Unit"},
        {E::Spell, "Spell"},
    };
};

template <>
struct base::EnumTraits<EUtil::GachaItemType> {
    using E = EUtil::GachaItemType;
    static constexpr std::string_view typeName = "GachaItemType";
    // Eight entries, position equal to value.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Box, "Box"},
        {E::Piece, "Piece"},
        {E::Roulette, "Roulette"},
        {E::Special, "Special"},
        {E::Event, "Event"},
        {E::House, "House"},
        {E::OneTime, "OneTime"},
    };
};

template <>
struct base::EnumTraits<EUtil::GachaPlayType> {
    using E = EUtil::GachaPlayType;
    static constexpr std::string_view typeName = "GachaPlayType";
    static constexpr EnumMember<E> members[] = {
        {E::Normal, "Normal"},
        {E::OnlyGetEffect, "OnlyGetEffect"},
        {E::GetEffectAndResult, "GetEffectAndResult"},
        {E::OnlyResult, "OnlyResult"},
    };
};

template <>
struct base::EnumTraits<EUtil::GameEndType> {
    using E = EUtil::GameEndType;
    static constexpr std::string_view typeName = "GameEndType";
    // Position and value agree up to MatchAbort at 7; TestClientPVE is entry 8 with the value 9,
    // and Etc entry 9 with 10.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::LeaderDeath, "LeaderDeath"},
        {E::UnitCount, "UnitCount"},
        {E::SuddenDeath, "SuddenDeath"},
        {E::Tie, "Tie"},
        {E::Abort, "Abort"},
        {E::NoActionAbort, "NoActionAbort"},
        {E::MatchAbort, "MatchAbort"},
        {E::TestClientPVE, "TestClientPVE"},
        {E::Etc, "Etc"},
    };
};

template <>
struct base::EnumTraits<EUtil::GameModeRewardType> {
    using E = EUtil::GameModeRewardType;
    static constexpr std::string_view typeName = "GameModeRewardType";
    static constexpr EnumMember<E> members[] = {
        {E::AsyncBattle, "AsyncBattle"},
        {E::PVPFairBattle, "PVPFairBattle"},
        {E::AdvanceArena, "AdvanceArena"},
        {E::MayhemArena, "MayhemArena"},
    };
};


template <>
struct base::EnumTraits<EUtil::GameResultCase> {
    using E = EUtil::GameResultCase;
    static constexpr std::string_view typeName = "GameResultCase";
    // The underscores in the longer text are part of the member name.
    static constexpr EnumMember<E> members[] = {
        {E::LeaderDestroy, "LeaderDestroy"},
        {E::Phase2_To_Phase3_UnitWin, "Phase2_To_Phase3_UnitWin"},
        {E::Phase3_UnitDestroy, "Phase3_UnitDestroy"},
    };
};

template <>
struct base::EnumTraits<EUtil::GameRewadType> {
    using E = EUtil::GameRewadType;
    static constexpr std::string_view typeName = "GameRewadType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::ArenaPoint, "ArenaPoint"},
        {E::Exp, "Exp"},
        {E::Gold, "Gold"},
        {E::Event, "Event"},
        {E::PVE_Ticket, "PVE_Ticket"},
        {E::Medal, "Medal"},
        {E::Box, "Box"},
    };
};

template <>
struct base::EnumTraits<EUtil::GameSlotStatus> {
    using E = EUtil::GameSlotStatus;
    static constexpr std::string_view typeName = "GameSlotStatus";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::SystemBuffInactive, "SystemBuffInactive"},
        {E::SystemBuffActive, "SystemBuffActive"},
    };
};

template <>
struct base::EnumTraits<EUtil::GetUIType> {
    using E = EUtil::GetUIType;
    static constexpr std::string_view typeName = "GetUIType";
    // Fourteen entries, position equal to value, beginning with Box.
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

template <>
struct base::EnumTraits<EUtil::GimmickActiveCondition> {
    using E = EUtil::GimmickActiveCondition;
    static constexpr std::string_view typeName = "GimmickActiveCondition";
    // Twenty entries for -1 to 18, so the position is the value plus 1: Always with 1 is entry 2.
    static constexpr EnumMember<E> members[] = {
        {E::CheckDefault, "CheckDefault"},
        {E::None, "None"},
        {E::Always, "Always"},
        {E::MyCount, "MyCount"},
        {E::EnemyCount, "EnemyCount"},
        {E::TurnStart, "TurnStart"},
        {E::MyDestroyCount, "MyDestroyCount"},
        {E::EnemyDestroyCount, "EnemyDestroyCount"},
        {E::BuffTypeContains, "BuffTypeContains"},
        {E::ActiveGimmick, "ActiveGimmick"},
        {E::UnitHpLowContains, "UnitHpLowContains"},
        {E::CardSkillActive, "CardSkillActive"},
        {E::UnitSkillActive, "UnitSkillActive"},
        {E::BlockSkillActive, "BlockSkillActive"},
        {E::UnitDestroy, "UnitDestroy"},
        {E::BlockOn, "BlockOn"},
        {E::GameStart_Tuto, "GameStart_Tuto"},
        {E::GameEnd, "GameEnd"},
        {E::Turn, "Turn"},
        {E::GameStart_Skill, "GameStart_Skill"},
    };
};



template <>
struct base::EnumTraits<EUtil::GimmickNoTalkUnitType> {
    using E = EUtil::GimmickNoTalkUnitType;
    static constexpr std::string_view typeName = "GimmickNoTalkUnitType";
    static constexpr EnumMember<E> members[] = {
        {E::SemiCut, "SemiCut"},
        {E::Ignoer, "Ignoer"},
    };
};

template <>
struct base::EnumTraits<EUtil::GimmickSelectUnitType> {
    using E = EUtil::GimmickSelectUnitType;
    static constexpr std::string_view typeName = "GimmickSelectUnitType";
    // Eleven entries in step with the values 0 to 10.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::SpecificCostumeUnit, "SpecificCostumeUnit"},
        {E::SpecificUnit, "SpecificUnit"},
        {E::Unit, "Unit"},
        {E::BlockUnit, "BlockUnit"},
        {E::Narration, "Narration"},
        {E::LowestHpUnit, "LowestHpUnit"},
        {E::Leader, "Leader"},
        {E::Block, "Block"},
        {E::UnitOrder, "UnitOrder"},
        {E::SpecificUnitPrefab, "SpecificUnitPrefab"},
    };
};

template <>
struct base::EnumTraits<EUtil::GlobalPieceType> {
    using E = EUtil::GlobalPieceType;
    static constexpr std::string_view typeName = "GlobalPieceType";
    static constexpr EnumMember<E> members[] = {
        {E::GlobalPieceKnight, "GlobalPieceKnight"},
        {E::GlobalPieceSpell, "GlobalPieceSpell"},
    };
};

template <>
struct base::EnumTraits<EUtil::GroggyCondition> {
    using E = EUtil::GroggyCondition;
    static constexpr std::string_view typeName = "GroggyCondition";
    // Eleven entries, position equal to value.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::ShortDistanceDamange, "ShortDistanceDamange"},
        {E::LongDistanceDamage, "LongDistanceDamage"},
        {E::AttackCount, "AttackCount"},
        {E::DebuffCount, "DebuffCount"},
        {E::BuffCount, "BuffCount"},
        {E::MaleDamage, "MaleDamage"},
        {E::FemaleDamage, "FemaleDamage"},
        {E::TotalDamage, "TotalDamage"},
        {E::HumanDamage, "HumanDamage"},
        {E::ElfDamage, "ElfDamage"},
    };
};

template <>
struct base::EnumTraits<EUtil::GUILD_BATTLE_CAMP_OP_SIGN> {
    using E = EUtil::GUILD_BATTLE_CAMP_OP_SIGN;
    static constexpr std::string_view typeName = "GUILD_BATTLE_CAMP_OP_SIGN";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::FOCUS, "FOCUS"},
    };
};

template <>
struct base::EnumTraits<EUtil::GUILD_BATTLE_CAMP_STATE> {
    using E = EUtil::GUILD_BATTLE_CAMP_STATE;
    static constexpr std::string_view typeName = "GUILD_BATTLE_CAMP_STATE";
    // Three entries for -1, 0 and 1, so NONE is in the middle.
    static constexpr EnumMember<E> members[] = {
        {E::DESTORY, "DESTORY"},
        {E::NONE, "NONE"},
        {E::FIGHT, "FIGHT"},
    };
};

template <>
struct base::EnumTraits<EUtil::GUILD_BATTLE_WIN_TYPE> {
    using E = EUtil::GUILD_BATTLE_WIN_TYPE;
    static constexpr std::string_view typeName = "GUILD_BATTLE_WIN_TYPE";
    // Begins at -2, so the position is the value plus 2: DRAW with 3 is entry 5.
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

template <>
struct base::EnumTraits<EUtil::GuildBattleHistoryType> {
    using E = EUtil::GuildBattleHistoryType;
    static constexpr std::string_view typeName = "GuildBattleHistoryType";
    static constexpr EnumMember<E> members[] = {
        {E::DEFENCE, "DEFENCE"},
        {E::ATTACK, "ATTACK"},
    };
};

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

template <>
struct base::EnumTraits<EUtil::GuildJoinRequestStatusType> {
    using E = EUtil::GuildJoinRequestStatusType;
    static constexpr std::string_view typeName = "GuildJoinRequestStatusType";
    static constexpr EnumMember<E> members[] = {
        {E::NotJoin, "NotJoin"},
        {E::Joined, "Joined"},
    };
};

template <>
struct base::EnumTraits<EUtil::GuildJoinRestriction> {
    using E = EUtil::GuildJoinRestriction;
    static constexpr std::string_view typeName = "GuildJoinRestriction";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::Level, "Level"},
        {E::Coliseum, "Coliseum"},
        {E::FairArena, "FairArena"},
        {E::AdvancedArena, "AdvancedArena"},
    };
};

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

template <>
struct base::EnumTraits<EUtil::GuildListType> {
    using E = EUtil::GuildListType;
    static constexpr std::string_view typeName = "GuildListType";
    // The three code texts are entries 3 to 5 and share a beginning, so a comparison by prefix
    // would mix them up.
    static constexpr EnumMember<E> members[] = {
        {E::RECOMMEND, "RECOMMEND"},
        {E::SEARCHING, "SEARCHING"},
        {E::GUILD_NAME, "GUILD_NAME"},
        {E::GUILD_CODE, "GUILD_CODE"},
        {E::GUILD_CODE_FIND, "GUILD_CODE_FIND"},
        {E::GUILD_CODE_CLICK, "GUILD_CODE_CLICK"},
    };
};

template <>
struct base::EnumTraits<EUtil::GuildMainUIType> {
    using E = EUtil::GuildMainUIType;
    static constexpr std::string_view typeName = "GuildMainUIType";
    static constexpr EnumMember<E> members[] = {
        {E::Chat, "Chat"},
        {E::MemList, "MemList"},
    };
};

template <>
struct base::EnumTraits<EUtil::GuildMemberType> {
    using E = EUtil::GuildMemberType;
    static constexpr std::string_view typeName = "GuildMemberType";
    // Ten entries in step with the values; NONE is entry 6 and not the first.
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

template <>
struct base::EnumTraits<EUtil::HardModeStageStatus> {
    using E = EUtil::HardModeStageStatus;
    static constexpr std::string_view typeName = "HardModeStageStatus";
    // The position is the value plus 1.
    static constexpr EnumMember<E> members[] = {
        {E::NotOpen, "NotOpen"},
        {E::NotFinish, "NotFinish"},
        {E::Finish, "Finish"},
    };
};

template <>
struct base::EnumTraits<EUtil::Have> {
    using E = EUtil::Have;
    static constexpr std::string_view typeName = "Have";
    // Entry 1 repeats the name of the enum, since member and type are both called Have.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Have, "Have"},
        {E::NoHave, "NoHave"},
    };
};

template <>
struct base::EnumTraits<EUtil::HelpType> {
    using E = EUtil::HelpType;
    static constexpr std::string_view typeName = "HelpType";
    // Twenty-four entries from HelpEquip to HelpEmblemPopup, position equal to value. The Help in
    // front is part of the texts.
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

template <>
struct base::EnumTraits<EUtil::HotTImeDetailType> {
    using E = EUtil::HotTImeDetailType;
    static constexpr std::string_view typeName = "HotTImeDetailType";
    // Nine entries for -1 to 7, so the position is the value plus 1.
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

template <>
struct base::EnumTraits<EUtil::HouseFriendType> {
    using E = EUtil::HouseFriendType;
    static constexpr std::string_view typeName = "HouseFriendType";
    // The plain and the None titles are three positions apart, as their values are.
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

template <>
struct base::EnumTraits<EUtil::HouseVisitType> {
    using E = EUtil::HouseVisitType;
    static constexpr std::string_view typeName = "HouseVisitType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Visit, "Visit"},
        {E::coming, "coming"},
    };
};

template <>
struct base::EnumTraits<EUtil::IapMarket> {
    using E = EUtil::IapMarket;
    static constexpr std::string_view typeName = "IapMarket";
    // The same texts as in the MarketType table; the type name is what tells a log line from one
    // apart from the other.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Google, "Google"},
        {E::Apple, "Apple"},
    };
};

template <>
struct base::EnumTraits<EUtil::IapProductType> {
    using E = EUtil::IapProductType;
    static constexpr std::string_view typeName = "IapProductType";
    static constexpr EnumMember<E> members[] = {
        {E::Currency, "Currency"},
        {E::Special, "Special"},
        {E::BattlePass, "BattlePass"},
    };
};

template <>
struct base::EnumTraits<EUtil::InappEffecucateType> {
    using E = EUtil::InappEffecucateType;
    static constexpr std::string_view typeName = "InappEffecucateType";
    static constexpr EnumMember<E> members[] = {
        {E::Purchase, "Purchase"},
        {E::ReTryPurchase, "ReTryPurchase"},
    };
};

template <>
struct base::EnumTraits<EUtil::InfoPopupType> {
    using E = EUtil::InfoPopupType;
    static constexpr std::string_view typeName = "InfoPopupType";
    static constexpr EnumMember<E> members[] = {
        {E::My, "My"},
        {E::Other, "Other"},
        {E::Dictionary, "Dictionary"},
        {E::Gacha, "Gacha"},
        {E::Store, "Store"},
    };
};

template <>
struct base::EnumTraits<EUtil::IngameMainCameraType> {
    using E = EUtil::IngameMainCameraType;
    static constexpr std::string_view typeName = "IngameMainCameraType";
    // The texts show 45 and 75, the values are 0 and 1.
    static constexpr EnumMember<E> members[] = {
        {E::Camera_45, "Camera_45"},
        {E::Camera_75, "Camera_75"},
    };
};

template <>
struct base::EnumTraits<EUtil::InventoryFullType> {
    using E = EUtil::InventoryFullType;
    static constexpr std::string_view typeName = "InventoryFullType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::GoToInven, "GoToInven"},
        {E::OnlyPopup, "OnlyPopup"},
        {E::NoPopup, "NoPopup"},
    };
};

template <>
struct base::EnumTraits<EUtil::InventoryPopupType> {
    using E = EUtil::InventoryPopupType;
    static constexpr std::string_view typeName = "InventoryPopupType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::UnEquip, "UnEquip"},
        {E::BreakUpgrade, "BreakUpgrade"},
    };
};

template <>
struct base::EnumTraits<EUtil::ItemAcquisitionTargetUI> {
    using E = EUtil::ItemAcquisitionTargetUI;
    static constexpr std::string_view typeName = "ItemAcquisitionTargetUI";
    // Thirteen entries, position equal to value.
    static constexpr EnumMember<E> members[] = {
        {E::Lobby, "Lobby"},
        {E::Inventory, "Inventory"},
        {E::Manufacture, "Manufacture"},
        {E::Summon, "Summon"},
        {E::Shop, "Shop"},
        {E::Formation, "Formation"},
        {E::Dungeon, "Dungeon"},
        {E::Arena, "Arena"},
        {E::Story, "Story"},
        {E::Friend, "Friend"},
        {E::GuideBook, "GuideBook"},
        {E::AltarMain, "AltarMain"},
        {E::Making, "Making"},
    };
};

template <>
struct base::EnumTraits<EUtil::ItemAcquisitionTargetValue> {
    using E = EUtil::ItemAcquisitionTargetValue;
    static constexpr std::string_view typeName = "ItemAcquisitionTargetValue";
    // Seventy-five entries. Position and value agree up to SpecialShop at 73; None is entry 74
    // with the value 999 and stands last, not first.
    static constexpr EnumMember<E> members[] = {
        {E::Default, "Default"},
        {E::Break, "Break"},
        {E::Unit, "Unit"},
        {E::Spell, "Spell"},
        {E::Recommend, "Recommend"},
        {E::Package, "Package"},
        {E::Gem, "Gem"},
        {E::Gold, "Gold"},
        {E::Dcoin, "Dcoin"},
        {E::Wcoin, "Wcoin"},
        {E::ArenaCoin, "ArenaCoin"},
        {E::Advance_Arena, "Advance_Arena"},
        {E::FriendShop, "FriendShop"},
        {E::GuildShop, "GuildShop"},
        {E::BlackMarket, "BlackMarket"},
        {E::MileageShop, "MileageShop"},
        {E::MonthlyFeeShop, "MonthlyFeeShop"},
        {E::GrowthPackageShop, "GrowthPackageShop"},
        {E::SeasonPass, "SeasonPass"},
        {E::CostumeCash, "CostumeCash"},
        {E::Autoreward, "Autoreward"},
        {E::Mainstage, "Mainstage"},
        {E::Weapon, "Weapon"},
        {E::Armor, "Armor"},
        {E::Announce, "Announce"},
        {E::Daily, "Daily"},
        {E::Weekly, "Weekly"},
        {E::Equal, "Equal"},
        {E::Premium, "Premium"},
        {E::Equip, "Equip"},
        {E::Etc, "Etc"},
        {E::NewUserShop, "NewUserShop"},
        {E::ReturnUserShop, "ReturnUserShop"},
        {E::SeasonShop, "SeasonShop"},
        {E::LimitShop, "LimitShop"},
        {E::DailyShop, "DailyShop"},
        {E::WeeklyShop, "WeeklyShop"},
        {E::MonthlyShop, "MonthlyShop"},
        {E::CustomShop, "CustomShop"},
        {E::UserInfo, "UserInfo"},
        {E::Equipment, "Equipment"},
        {E::Store, "Store"},
        {E::Dispatch, "Dispatch"},
        {E::Tower, "Tower"},
        {E::Altar, "Altar"},
        {E::SpellImprinting, "SpellImprinting"},
        {E::Storymode, "Storymode"},
        {E::Altar_Spell, "Altar_Spell"},
        {E::Collection, "Collection"},
        {E::UserInfoChange, "UserInfoChange"},
        {E::EquipmentConvert, "EquipmentConvert"},
        {E::List, "List"},
        {E::MainstageTeamedit, "MainstageTeamedit"},
        {E::AltarExtract, "AltarExtract"},
        {E::AltarConvert, "AltarConvert"},
        {E::Altar_SpellConvert, "Altar_SpellConvert"},
        {E::EquipmentElevate, "EquipmentElevate"},
        {E::PremiumFlatRate, "PremiumFlatRate"},
        {E::EventPackage, "EventPackage"},
        {E::RelayShop, "RelayShop"},
        {E::RelayShop2, "RelayShop2"},
        {E::RelayShop3, "RelayShop3"},
        {E::Guild, "Guild"},
        {E::WorldRaidShop, "WorldRaidShop"},
        {E::Mayhem, "Mayhem"},
        {E::WorldRaid, "WorldRaid"},
        {E::FriendlyArena, "FriendlyArena"},
        {E::UpbringingShop, "UpbringingShop"},
        {E::LevelPass, "LevelPass"},
        {E::CostumePakege, "CostumePakege"},
        {E::WorldMap, "WorldMap"},
        {E::FreeAdShop, "FreeAdShop"},
        {E::SymbolTower, "SymbolTower"},
        {E::SpecialShop, "SpecialShop"},
        {E::None, "None"},
    };
};

template <>
struct base::EnumTraits<EUtil::ItemType> {
    using E = EUtil::ItemType;
    static constexpr std::string_view typeName = "ItemType";
    // Position and value agree up to SummonTicket at 10 and differ by one up to PreviewItem, entry
    // 18 with 19. Exp and Ticket are entries 19 and 20 with 125 and 135.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Currency, "Currency"},
        {E::UnitPiece, "UnitPiece"},
        {E::SkillPiece, "SkillPiece"},
        {E::Box, "Box"},
        {E::UpgradeItem, "UpgradeItem"},
        {E::EquipItem, "EquipItem"},
        {E::CostumeItem, "CostumeItem"},
        {E::ChargeTicket, "ChargeTicket"},
        {E::SeasonPass, "SeasonPass"},
        {E::SummonTicket, "SummonTicket"},
        {E::InappGemPackage, "InappGemPackage"},
        {E::InappGrowPackage, "InappGrowPackage"},
        {E::TimeBox, "TimeBox"},
        {E::RewardPoint, "RewardPoint"},
        {E::PremiumPoint, "PremiumPoint"},
        {E::GlobalPiece, "GlobalPiece"},
        {E::ConfirmBox, "ConfirmBox"},
        {E::PreviewItem, "PreviewItem"},
        {E::Exp, "Exp"},
        {E::Ticket, "Ticket"},
    };
};

template <>
struct base::EnumTraits<EUtil::LeaderCh> {
    using E = EUtil::LeaderCh;
    static constexpr std::string_view typeName = "LeaderCh";
    // COMMON is entry 8 with the value 99.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::SAI, "SAI"},
        {E::LEAH, "LEAH"},
        {E::TELOS, "TELOS"},
        {E::TINA, "TINA"},
        {E::EFFIE, "EFFIE"},
        {E::ATASHA, "ATASHA"},
        {E::ARGOS, "ARGOS"},
        {E::COMMON, "COMMON"},
    };
};

template <>
struct base::EnumTraits<EUtil::LevelPassItemID> {
    using E = EUtil::LevelPassItemID;
    static constexpr std::string_view typeName = "LevelPassItemID";
    // The same three texts as in the LevelPassType table, with item numbers as values, so a text
    // alone does not tell which of the two it came from.
    static constexpr EnumMember<E> members[] = {
        {E::One, "One"},
        {E::Two, "Two"},
        {E::Three, "Three"},
    };
};

template <>
struct base::EnumTraits<EUtil::LevelPassType> {
    using E = EUtil::LevelPassType;
    static constexpr std::string_view typeName = "LevelPassType";
    static constexpr EnumMember<E> members[] = {
        {E::One, "One"},
        {E::Two, "Two"},
        {E::Three, "Three"},
    };
};

template <>
struct base::EnumTraits<EUtil::LoadDeckAfterAction> {
    using E = EUtil::LoadDeckAfterAction;
    static constexpr std::string_view typeName = "LoadDeckAfterAction";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::UIFormation, "UIFormation"},
        {E::LoadSymbol, "LoadSymbol"},
        {E::SlotModeBehavior, "SlotModeBehavior"},
    };
};

template <>
struct base::EnumTraits<EUtil::LobbyMove> {
    using E = EUtil::LobbyMove;
    static constexpr std::string_view typeName = "LobbyMove";
    // Fourteen entries in step with the values 0 to 13.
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

template <>
struct base::EnumTraits<EUtil::LocalDataType> {
    using E = EUtil::LocalDataType;
    static constexpr std::string_view typeName = "LocalDataType";
    static constexpr EnumMember<E> members[] = {
        {E::LocalText, "LocalText"},
        {E::LoadingTip, "LoadingTip"},
        {E::Max, "Max"},
    };
};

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

template <>
struct base::EnumTraits<EUtil::LoginType> {
    using E = EUtil::LoginType;
    static constexpr std::string_view typeName = "LoginType";
    // Eight entries, position equal to value. A text such as Guest or Google occurs in the
    // UserLoginType table too, with a different number.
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

template <>
struct base::EnumTraits<EUtil::LosePopupType> {
    using E = EUtil::LosePopupType;
    static constexpr std::string_view typeName = "LosePopupType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Unit, "Unit"},
        {E::Equipment, "Equipment"},
        {E::Emblem, "Emblem"},
        {E::MainStory, "MainStory"},
        {E::SubStory, "SubStory"},
        {E::TodayShop, "TodayShop"},
    };
};

template <>
struct base::EnumTraits<EUtil::MailBannerType> {
    using E = EUtil::MailBannerType;
    static constexpr std::string_view typeName = "MailBannerType";
    // Starts at -1000. None is entry 1 with 0, and from Coupon on, after the hole at 3, position
    // and value are equal again: 4 and 5.
    static constexpr EnumMember<E> members[] = {
        {E::AdMail, "AdMail"},
        {E::None, "None"},
        {E::Normal, "Normal"},
        {E::Product, "Product"},
        {E::Coupon, "Coupon"},
        {E::GuildBenefit, "GuildBenefit"},
    };
};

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

template <>
struct base::EnumTraits<EUtil::ManufactureCategory> {
    using E = EUtil::ManufactureCategory;
    static constexpr std::string_view typeName = "ManufactureCategory";
    // The value is the position plus 1.
    static constexpr EnumMember<E> members[] = {
        {E::AttackWeapon, "AttackWeapon"},
        {E::DefenceWeapon, "DefenceWeapon"},
        {E::Etc, "Etc"},
        {E::Event, "Event"},
    };
};

template <>
struct base::EnumTraits<EUtil::ManufactureEtcClass> {
    using E = EUtil::ManufactureEtcClass;
    static constexpr std::string_view typeName = "ManufactureEtcClass";
    static constexpr EnumMember<E> members[] = {
        {E::Etc, "Etc"},
        {E::Event, "Event"},
    };
};

template <>
struct base::EnumTraits<EUtil::ManufactureTag> {
    using E = EUtil::ManufactureTag;
    static constexpr std::string_view typeName = "ManufactureTag";
    static constexpr EnumMember<E> members[] = {
        {E::NoTag, "NoTag"},
        {E::OnlyEquip, "OnlyEquip"},
        {E::Event, "Event"},
    };
};

template <>
struct base::EnumTraits<EUtil::MarketType> {
    using E = EUtil::MarketType;
    static constexpr std::string_view typeName = "MarketType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Google, "Google"},
        {E::Apple, "Apple"},
    };
};

template <>
struct base::EnumTraits<EUtil::MaxArenaGrade> {
    using E = EUtil::MaxArenaGrade;
    static constexpr std::string_view typeName = "MaxArenaGrade";
    // Lists the two ends and not the grades, so grades 2 to 6 have no text.
    static constexpr EnumMember<E> members[] = {
        {E::Min, "Min"},
        {E::Max, "Max"},
    };
};

template <>
struct base::EnumTraits<EUtil::MessageType> {
    using E = EUtil::MessageType;
    static constexpr std::string_view typeName = "MessageType";
    // The first text is none in lower case, with the value -1, so the position is the value plus
    // 1.
    static constexpr EnumMember<E> members[] = {
        {E::none, "none"},
        {E::Attack, "Attack"},
        {E::ReAttack, "ReAttack"},
        {E::LeaderSkill, "LeaderSkill"},
        {E::UnitSkill, "UnitSkill"},
        {E::AttackSkill, "AttackSkill"},
        {E::Die, "Die"},
        {E::Buff, "Buff"},
        {E::BuffBlock, "BuffBlock"},
        {E::System, "System"},
        {E::TurnChange, "TurnChange"},
        {E::Trap, "Trap"},
        {E::MagneticField, "MagneticField"},
    };
};

template <>
struct base::EnumTraits<EUtil::MissionCategory> {
    using E = EUtil::MissionCategory;
    static constexpr std::string_view typeName = "MissionCategory";
    // A hundred and nineteen entries for values up to 179. The texts that differ in case or in a
    // final underscore are all kept, so a comparison by text has to be exact and must not ignore
    // case; otherwise 13 and 58, or 51 and 100, become one.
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

template <>
struct base::EnumTraits<EUtil::MissionNotiveBuffType> {
    using E = EUtil::MissionNotiveBuffType;
    static constexpr std::string_view typeName = "MissionNotiveBuffType";
    // Eleven entries; after NONE the odd positions are the raising ones and the even the lowering
    // ones, as the values are.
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

template <>
struct base::EnumTraits<EUtil::MissionProcessType> {
    using E = EUtil::MissionProcessType;
    static constexpr std::string_view typeName = "MissionProcessType";
    // Texts in lower case; the position is the value plus 1.
    static constexpr EnumMember<E> members[] = {
        {E::none, "none"},
        {E::received, "received"},
        {E::process, "process"},
        {E::complete, "complete"},
    };
};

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

template <>
struct base::EnumTraits<EUtil::MissionType> {
    using E = EUtil::MissionType;
    static constexpr std::string_view typeName = "MissionType";
    // Nine entries, position equal to value, with Monthly last.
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

template <>
struct base::EnumTraits<EUtil::MoveType> {
    using E = EUtil::MoveType;
    static constexpr std::string_view typeName = "MoveType";
    static constexpr EnumMember<E> members[] = {
        {E::MoveWithSP, "MoveWithSP"},
        {E::MoveAndWait, "MoveAndWait"},
        {E::MoveAndAttack, "MoveAndAttack"},
        {E::SkillMove, "SkillMove"},
    };
};

template <>
struct base::EnumTraits<EUtil::MultiPlayFinishReason> {
    using E = EUtil::MultiPlayFinishReason;
    static constexpr std::string_view typeName = "MultiPlayFinishReason";
    // The position is the value plus 3: Game_End with 0 is entry 3.
    static constexpr EnumMember<E> members[] = {
        {E::TimeOut_Pause, "TimeOut_Pause"},
        {E::TimeOut_Action, "TimeOut_Action"},
        {E::TimeOut_Ready, "TimeOut_Ready"},
        {E::Game_End, "Game_End"},
        {E::Game_Surrender, "Game_Surrender"},
    };
};

template <>
struct base::EnumTraits<EUtil::MultiplayPlayerStatus> {
    using E = EUtil::MultiplayPlayerStatus;
    // Differs from the next table's name in one capital letter, the P of Play, so a search through
    // logs by type has to respect case.
    static constexpr std::string_view typeName = "MultiplayPlayerStatus";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::JOIN, "JOIN"},
        {E::MATCH, "MATCH"},
        {E::READY, "READY"},
        {E::PAUSE, "PAUSE"},
        {E::PLAY, "PLAY"},
        {E::FINISH, "FINISH"},
        {E::DISCONNECT, "DISCONNECT"},
    };
};

template <>
struct base::EnumTraits<EUtil::MultiPlayPlayerStatus> {
    using E = EUtil::MultiPlayPlayerStatus;
    static constexpr std::string_view typeName = "MultiPlayPlayerStatus";
    // The same order as the table above with texts in mixed case, so both enums print differently
    // for the same state.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Join, "Join"},
        {E::Match, "Match"},
        {E::Ready, "Ready"},
        {E::Pause, "Pause"},
        {E::Play, "Play"},
        {E::Finish, "Finish"},
        {E::Disconnect, "Disconnect"},
    };
};

template <>
struct base::EnumTraits<EUtil::MultiplayPlayerType> {
    using E = EUtil::MultiplayPlayerType;
    static constexpr std::string_view typeName = "MultiplayPlayerType";
    static constexpr EnumMember<E> members[] = {
        {E::NORMAL, "NORMAL"},
        {E::DUMMY, "DUMMY"},
    };
};

template <>
struct base::EnumTraits<EUtil::MultiPlayWinType> {
    using E = EUtil::MultiPlayWinType;
    static constexpr std::string_view typeName = "MultiPlayWinType";
    // Follows the declaration, so the values read 0, -1, 1. A binary search by value would not
    // work on this table.
    static constexpr EnumMember<E> members[] = {
        {E::Lose, "Lose"},
        {E::Draw, "Draw"},
        {E::Win, "Win"},
    };
};

template <>
struct base::EnumTraits<EUtil::MultiSortType_FormationCh> {
    using E = EUtil::MultiSortType_FormationCh;
    static constexpr std::string_view typeName = "MultiSortType_FormationCh";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Grade, "Grade"},
        {E::Rarity, "Rarity"},
        {E::Ap, "Ap"},
        {E::Hp, "Hp"},
    };
};

template <>
struct base::EnumTraits<EUtil::MultiSortType_FormationSkill> {
    using E = EUtil::MultiSortType_FormationSkill;
    static constexpr std::string_view typeName = "MultiSortType_FormationSkill";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Rarity, "Rarity"},
        {E::APoint, "APoint"},
    };
};

template <>
struct base::EnumTraits<EUtil::MultiSortType_Obtain> {
    using E = EUtil::MultiSortType_Obtain;
    static constexpr std::string_view typeName = "MultiSortType_Obtain";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Obtain, "Obtain"},
        {E::NoObtain, "NoObtain"},
    };
};

template <>
struct base::EnumTraits<EUtil::MultiSortType_Order> {
    using E = EUtil::MultiSortType_Order;
    static constexpr std::string_view typeName = "MultiSortType_Order";
    // None, then Ascending at 1 and Descending at 2.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Ascending, "Ascending"},
        {E::Descending, "Descending"},
    };
};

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

template <>
struct base::EnumTraits<EUtil::NoticeCategory> {
    using E = EUtil::NoticeCategory;
    static constexpr std::string_view typeName = "NoticeCategory";
    static constexpr EnumMember<E> members[] = {
        {E::POPUP, "POPUP"},
        {E::LOBBY_BANNER, "LOBBY_BANNER"},
    };
};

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

template <>
struct base::EnumTraits<EUtil::OrderType> {
    using E = EUtil::OrderType;
    static constexpr std::string_view typeName = "OrderType";
    // Twenty-two entries, position equal to value from None to UnitSay.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Move, "Move"},
        {E::MoveEnd, "MoveEnd"},
        {E::Attack, "Attack"},
        {E::MoveAttack, "MoveAttack"},
        {E::CounterAttack, "CounterAttack"},
        {E::UnitSkill, "UnitSkill"},
        {E::UserSkill, "UserSkill"},
        {E::ActionPoint, "ActionPoint"},
        {E::BlockTrap, "BlockTrap"},
        {E::UnitAbState, "UnitAbState"},
        {E::SkillMove, "SkillMove"},
        {E::AbstateGRoup, "AbstateGRoup"},
        {E::UnitDestroy, "UnitDestroy"},
        {E::TurnEnd, "TurnEnd"},
        {E::PvPSendTurnEnd, "PvPSendTurnEnd"},
        {E::GameEnd, "GameEnd"},
        {E::TrapOnUnit, "TrapOnUnit"},
        {E::Wait, "Wait"},
        {E::DeleteSkillCard, "DeleteSkillCard"},
        {E::UpdateUnitState, "UpdateUnitState"},
        {E::UnitSay, "UnitSay"},
    };
};

template <>
struct base::EnumTraits<EUtil::OsType> {
    using E = EUtil::OsType;
    static constexpr std::string_view typeName = "OsType";
    // Four entries in step with the values.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Android, "Android"},
        {E::Ios, "Ios"},
        {E::Webgl, "Webgl"},
    };
};

template <>
struct base::EnumTraits<EUtil::OutDoorBannerType> {
    using E = EUtil::OutDoorBannerType;
    static constexpr std::string_view typeName = "OutDoorBannerType";
    static constexpr EnumMember<E> members[] = {
        {E::MainContents, "MainContents"},
        {E::SubContents, "SubContents"},
    };
};

template <>
struct base::EnumTraits<EUtil::PacketType> {
    using E = EUtil::PacketType;
    static constexpr std::string_view typeName = "PacketType";
    // Two hundred and eleven entries. Position and value agree up to GetExChange at 164;
    // PVETicketChargeInfo is entry 165 with 166, and AttendEvent, the last, is entry 210 with 211.
    // Taking the value as an index would give the neighbour's name from there on.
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

template <>
struct base::EnumTraits<EUtil::PageType> {
    using E = EUtil::PageType;
    static constexpr std::string_view typeName = "PageType";
    // Eleven entries, position equal to value.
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

template <>
struct base::EnumTraits<EUtil::PauseTimerType> {
    using E = EUtil::PauseTimerType;
    static constexpr std::string_view typeName = "PauseTimerType";
    // A table is needed even for one member, since the names are looked up by type.
    static constexpr EnumMember<E> members[] = {
        {E::RelationArena, "RelationArena"},
    };
};

template <>
struct base::EnumTraits<EUtil::PlatformType> {
    using E = EUtil::PlatformType;
    static constexpr std::string_view typeName = "PlatformType";
    // Seven entries, beginning with Web at 0.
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

template <>
struct base::EnumTraits<EUtil::PngLoadType> {
    using E = EUtil::PngLoadType;
    static constexpr std::string_view typeName = "PngLoadType";
    // Sixteen entries, position equal to value.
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

template <>
struct base::EnumTraits<EUtil::PopType> {
    using E = EUtil::PopType;
    static constexpr std::string_view typeName = "PopType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Decide, "Decide"},
        {E::YesNo, "YesNo"},
    };
};

template <>
struct base::EnumTraits<EUtil::PopupID> {
    using E = EUtil::PopupID;
    static constexpr std::string_view typeName = "PopupID";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::NetworkError, "NetworkError"},
    };
};

template <>
struct base::EnumTraits<EUtil::PopupLocation> {
    using E = EUtil::PopupLocation;
    static constexpr std::string_view typeName = "PopupLocation";
    // The value is the position plus 1.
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

template <>
struct base::EnumTraits<EUtil::PopupType> {
    using E = EUtil::PopupType;
    static constexpr std::string_view typeName = "PopupType";
    // Twenty entries, with Max at the end as entry 19.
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

template <>
struct base::EnumTraits<EUtil::ProcessState> {
    using E = EUtil::ProcessState;
    static constexpr std::string_view typeName = "ProcessState";
    // The position is the value plus 1, so None stands first although it is not the zero value.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Processing, "Processing"},
        {E::Stop, "Stop"},
        {E::Complete, "Complete"},
    };
};

template <>
struct base::EnumTraits<EUtil::PUBLISH_MARKET_TYPE> {
    using E = EUtil::PUBLISH_MARKET_TYPE;
    static constexpr std::string_view typeName = "PUBLISH_MARKET_TYPE";
    // Store names in capitals; entry 1 is the Apple store, where the MarketType table has Google.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::APP_STORE, "APP_STORE"},
        {E::GOOLE_PLAY, "GOOLE_PLAY"},
        {E::ONE_STORE, "ONE_STORE"},
    };
};

template <>
struct base::EnumTraits<EUtil::PurchasableStatusType> {
    using E = EUtil::PurchasableStatusType;
    static constexpr std::string_view typeName = "PurchasableStatusType";
    // Six entries, position equal to value.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::PURCASABLE, "PURCASABLE"},
        {E::NO_SUCH_PRODUCT, "NO_SUCH_PRODUCT"},
        {E::EXCEED_MAX_MONTHLY_LIMIT_PURCHASE_PRICE, "EXCEED_MAX_MONTHLY_LIMIT_PURCHASE_PRICE"},
        {E::NOT_UPDATE_PURCHASE_RATED, "NOT_UPDATE_PURCHASE_RATED"},
        {E::EXCEED_MAX_PURCHASE_COUNT, "EXCEED_MAX_PURCHASE_COUNT"},
    };
};

template <>
struct base::EnumTraits<EUtil::PurchaseRatedType> {
    using E = EUtil::PurchaseRatedType;
    static constexpr std::string_view typeName = "PurchaseRatedType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::G, "G"},
        {E::OVER18, "OVER18"},
    };
};

template <>
struct base::EnumTraits<EUtil::Push_Type> {
    using E = EUtil::Push_Type;
    static constexpr std::string_view typeName = "Push_Type";
    // None is entry 0 with -1, then the value jumps to 1000; entry n is 999 + n from entry 1 to
    // entry 5.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::AutoBattle, "AutoBattle"},
        {E::Dispatch, "Dispatch"},
        {E::ColTicket, "ColTicket"},
        {E::CharStory, "CharStory"},
        {E::Adventure, "Adventure"},
    };
};

template <>
struct base::EnumTraits<EUtil::PvECapterClearCount> {
    using E = EUtil::PvECapterClearCount;
    static constexpr std::string_view typeName = "PvECapterClearCount";
    // Two texts for the four possible counts; 1 and 2 have no entry.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::MAX, "MAX"},
    };
};

template <>
struct base::EnumTraits<EUtil::PVEMode> {
    using E = EUtil::PVEMode;
    static constexpr std::string_view typeName = "PVEMode";
    static constexpr EnumMember<E> members[] = {
        {E::Normal, "Normal"},
        {E::Hard, "Hard"},
    };
};

template <>
struct base::EnumTraits<EUtil::RaidPatternAniType> {
    using E = EUtil::RaidPatternAniType;
    static constexpr std::string_view typeName = "RaidPatternAniType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Start, "Start"},
        {E::Loop, "Loop"},
        {E::End, "End"},
    };
};

template <>
struct base::EnumTraits<EUtil::RaidPatternCondition> {
    using E = EUtil::RaidPatternCondition;
    static constexpr std::string_view typeName = "RaidPatternCondition";
    static constexpr EnumMember<E> members[] = {
        {E::Seq, "Seq"},
        {E::HpRatio, "HpRatio"},
        {E::Time, "Time"},
    };
};

template <>
struct base::EnumTraits<EUtil::RankingType> {
    using E = EUtil::RankingType;
    static constexpr std::string_view typeName = "RankingType";
    // Twelve entries, position equal to value.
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

template <>
struct base::EnumTraits<EUtil::Rarity> {
    using E = EUtil::Rarity;
    static constexpr std::string_view typeName = "Rarity";
    // Monster is entry 5 with 9 and Event entry 6 with 10, so indexing with those values would
    // leave the table.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Normal, "Normal"},
        {E::Rare, "Rare"},
        {E::Hero, "Hero"},
        {E::Legend, "Legend"},
        {E::Monster, "Monster"},
        {E::Event, "Event"},
    };
};

template <>
struct base::EnumTraits<EUtil::RatioInfoType> {
    using E = EUtil::RatioInfoType;
    static constexpr std::string_view typeName = "RatioInfoType";
    static constexpr EnumMember<E> members[] = {
        {E::GachaAndBox, "GachaAndBox"},
        {E::UnitSynthetic, "UnitSynthetic"},
        {E::SpellSynthetic, "SpellSynthetic"},
        {E::EquipReinforceAndSmelt, "EquipReinforceAndSmelt"},
    };
};

template <>
struct base::EnumTraits<EUtil::ReinforceType> {
    using E = EUtil::ReinforceType;
    static constexpr std::string_view typeName = "ReinforceType";
    static constexpr EnumMember<E> members[] = {
        {E::LevelUp, "LevelUp"},
        {E::Elevate, "Elevate"},
        {E::PieceChange, "PieceChange"},
    };
};

template <>
struct base::EnumTraits<EUtil::RemainTimerType> {
    using E = EUtil::RemainTimerType;
    static constexpr std::string_view typeName = "RemainTimerType";
    // One entry, with the value 0.
    static constexpr EnumMember<E> members[] = {
        {E::Dispatch, "Dispatch"},
    };
};

template <>
struct base::EnumTraits<EUtil::ReplayPlayType> {
    using E = EUtil::ReplayPlayType;
    static constexpr std::string_view typeName = "ReplayPlayType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::NoPlay, "NoPlay"},
    };
};

template <>
struct base::EnumTraits<EUtil::ReplayType> {
    using E = EUtil::ReplayType;
    static constexpr std::string_view typeName = "ReplayType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Mine, "Mine"},
        {E::Best, "Best"},
        {E::Champions, "Champions"},
    };
};

template <>
struct base::EnumTraits<EUtil::RevType> {
    using E = EUtil::RevType;
    static constexpr std::string_view typeName = "RevType";
    // Fifteen entries, five for each side. The position divided by 5 gives the side and the
    // remainder the mode, where the values use ten: WorldRaid_Enemy is entry 9 with the value 15.
    static constexpr EnumMember<E> members[] = {
        {E::Tower_My, "Tower_My"},
        {E::Colloseum_My, "Colloseum_My"},
        {E::GuildRaid_My, "GuildRaid_My"},
        {E::Mayhem_My, "Mayhem_My"},
        {E::WorldRaid_My, "WorldRaid_My"},
        {E::Tower_Enemy, "Tower_Enemy"},
        {E::Colloseum_Enemy, "Colloseum_Enemy"},
        {E::GuildRaid_Enemy, "GuildRaid_Enemy"},
        {E::Mayhem_Enemy, "Mayhem_Enemy"},
        {E::WorldRaid_Enemy, "WorldRaid_Enemy"},
        {E::Tower_EnemyMonster, "Tower_EnemyMonster"},
        {E::Colloseum_EnemyMonster, "Colloseum_EnemyMonster"},
        {E::GuildRaid_EnemyMonster, "GuildRaid_EnemyMonster"},
        {E::Mayhem_EnemyMonster, "Mayhem_EnemyMonster"},
        {E::WorldRaid_EnemyMonster, "WorldRaid_EnemyMonster"},
    };
};

template <>
struct base::EnumTraits<EUtil::RewardCondition> {
    using E = EUtil::RewardCondition;
    static constexpr std::string_view typeName = "RewardCondition";
    static constexpr EnumMember<E> members[] = {
        {E::Reward, "Reward"},
        {E::Battle, "Battle"},
        {E::Story, "Story"},
    };
};

template <>
struct base::EnumTraits<EUtil::RewardDropSchema> {
    using E = EUtil::RewardDropSchema;
    static constexpr std::string_view typeName = "RewardDropSchema";
    // Five entries in step with the values.
    static constexpr EnumMember<E> members[] = {
        {E::GACHA, "GACHA"},
        {E::GACHA_E, "GACHA_E"},
        {E::SET_ONE, "SET_ONE"},
        {E::SET_MUL, "SET_MUL"},
        {E::PACKAGE, "PACKAGE"},
    };
};

template <>
struct base::EnumTraits<EUtil::RewardGetState> {
    using E = EUtil::RewardGetState;
    static constexpr std::string_view typeName = "RewardGetState";
    static constexpr EnumMember<E> members[] = {
        {E::Disable, "Disable"},
        {E::Enable, "Enable"},
        {E::AlreadyReward, "AlreadyReward"},
    };
};

template <>
struct base::EnumTraits<EUtil::RewardPointType> {
    using E = EUtil::RewardPointType;
    static constexpr std::string_view typeName = "RewardPointType";
    // Positions 0 to 2 for values from 15000001, so the value is the position plus that number.
    static constexpr EnumMember<E> members[] = {
        {E::ColosseumPoint, "ColosseumPoint"},
        {E::FairArenaPoint, "FairArenaPoint"},
        {E::AdvancedArenaPoint, "AdvancedArenaPoint"},
    };
};

template <>
struct base::EnumTraits<EUtil::RewardType> {
    using E = EUtil::RewardType;
    static constexpr std::string_view typeName = "RewardType";
    // Coin is entry 4 with 9 and Cash entry 5 with 10.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Ch, "Ch"},
        {E::Rune, "Rune"},
        {E::Goods, "Goods"},
        {E::Coin, "Coin"},
        {E::Cash, "Cash"},
    };
};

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

template <>
struct base::EnumTraits<EUtil::RouletteRewardType> {
    using E = EUtil::RouletteRewardType;
    static constexpr std::string_view typeName = "RouletteRewardType";
    // The value is the position plus 1, so gold and gems fill entries 0 to 3.
    static constexpr EnumMember<E> members[] = {
        {E::GOLD_SMALL, "GOLD_SMALL"},
        {E::GOLD_LARGE, "GOLD_LARGE"},
        {E::GEM_SMALL, "GEM_SMALL"},
        {E::GEM_LARGE, "GEM_LARGE"},
        {E::UNIT_PIECE, "UNIT_PIECE"},
        {E::LEADER_PIECE, "LEADER_PIECE"},
        {E::SKILL_PIECE, "SKILL_PIECE"},
        {E::UNIT_UPGRADE_ITEM, "UNIT_UPGRADE_ITEM"},
    };
};

template <>
struct base::EnumTraits<EUtil::RTexturePosType> {
    using E = EUtil::RTexturePosType;
    static constexpr std::string_view typeName = "RTexturePosType";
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

template <>
struct base::EnumTraits<EUtil::RTSkillType> {
    using E = EUtil::RTSkillType;
    static constexpr std::string_view typeName = "RTSkillType";
    static constexpr EnumMember<E> members[] = {
        {E::Direct, "Direct"},
        {E::Delay, "Delay"},
        {E::PositionChange, "PositionChange"},
    };
};

template <>
struct base::EnumTraits<EUtil::RTUnitSkillType> {
    using E = EUtil::RTUnitSkillType;
    static constexpr std::string_view typeName = "RTUnitSkillType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::PatternActiveUnitSkill, "PatternActiveUnitSkill"},
    };
};

template <>
struct base::EnumTraits<EUtil::RuneResultType> {
    using E = EUtil::RuneResultType;
    static constexpr std::string_view typeName = "RuneResultType";
    // The success comes first because it is 0.
    static constexpr EnumMember<E> members[] = {
        {E::Sucess, "Sucess"},
        {E::Fail, "Fail"},
    };
};

template <>
struct base::EnumTraits<EUtil::SaveDeckAfterAction> {
    using E = EUtil::SaveDeckAfterAction;
    static constexpr std::string_view typeName = "SaveDeckAfterAction";
    // Ten entries, position equal to value.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::UIFormationOn, "UIFormationOn"},
        {E::UIFormationUpdate, "UIFormationUpdate"},
        {E::UIFormationUpdate_Skill, "UIFormationUpdate_Skill"},
        {E::NameChange, "NameChange"},
        {E::UIFormationOff, "UIFormationOff"},
        {E::UIPlaceInfoChar, "UIPlaceInfoChar"},
        {E::UIPlaceInfoContents, "UIPlaceInfoContents"},
        {E::UIFormationImport, "UIFormationImport"},
        {E::UIFormationExport, "UIFormationExport"},
    };
};

template <>
struct base::EnumTraits<EUtil::SceneType> {
    using E = EUtil::SceneType;
    static constexpr std::string_view typeName = "SceneType";
    // Fourteen entries, position equal to value, from None to PvPReconnect.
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

template <>
struct base::EnumTraits<EUtil::SeasonPassType> {
    using E = EUtil::SeasonPassType;
    static constexpr std::string_view typeName = "SeasonPassType";
    // Texts in lower camel case, as the members are written.
    static constexpr EnumMember<E> members[] = {
        {E::battlePass, "battlePass"},
        {E::royalPass, "royalPass"},
        {E::all, "all"},
    };
};

template <>
struct base::EnumTraits<EUtil::SeasonRewardType> {
    using E = EUtil::SeasonRewardType;
    static constexpr std::string_view typeName = "SeasonRewardType";
    static constexpr EnumMember<E> members[] = {
        {E::RANKING, "RANKING"},
        {E::POINT, "POINT"},
    };
};

template <>
struct base::EnumTraits<EUtil::SelectDeckClickAction> {
    using E = EUtil::SelectDeckClickAction;
    static constexpr std::string_view typeName = "SelectDeckClickAction";
    static constexpr EnumMember<E> members[] = {
        {E::GoToFormationEdit, "GoToFormationEdit"},
        {E::SelectDeckPopup_Select, "SelectDeckPopup_Select"},
        {E::SelectDeckPopup_Export, "SelectDeckPopup_Export"},
    };
};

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

template <>
struct base::EnumTraits<EUtil::SendGetUnitSkill_Source> {
    using E = EUtil::SendGetUnitSkill_Source;
    static constexpr std::string_view typeName = "SendGetUnitSkill_Source";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::ConfirmedGacha, "ConfirmedGacha"},
        {E::Gacha, "Gacha"},
        {E::BattleEnd, "BattleEnd"},
    };
};

template <>
struct base::EnumTraits<EUtil::ServerErrorType> {
    using E = EUtil::ServerErrorType;
    static constexpr std::string_view typeName = "ServerErrorType";
    // Seventy-seven entries in declaration order, which is not the order of the numbers:
    // NOT_EXIST_USER with 1056 is followed by 1178 and 1179 and then 1057. A lookup has to compare
    // entries one after another and cannot search by halves.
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

template <>
struct base::EnumTraits<EUtil::ServerType> {
    using E = EUtil::ServerType;
    static constexpr std::string_view typeName = "ServerType";
    // Eleven entries, position equal to value. The leading g is part of each text.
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

template <>
struct base::EnumTraits<EUtil::ShakeMode> {
    using E = EUtil::ShakeMode;
    static constexpr std::string_view typeName = "ShakeMode";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::dirX, "dirX"},
        {E::dirY, "dirY"},
        {E::dirZ, "dirZ"},
    };
};

template <>
struct base::EnumTraits<EUtil::ShopCallType> {
    using E = EUtil::ShopCallType;
    static constexpr std::string_view typeName = "ShopCallType";
    static constexpr EnumMember<E> members[] = {
        {E::Cash, "Cash"},
        {E::Normal, "Normal"},
    };
};

template <>
struct base::EnumTraits<EUtil::ShopGrowType> {
    using E = EUtil::ShopGrowType;
    static constexpr std::string_view typeName = "ShopGrowType";
    static constexpr EnumMember<E> members[] = {
        {E::Gacha, "Gacha"},
        {E::Pve, "Pve"},
        {E::Tower, "Tower"},
    };
};

template <>
struct base::EnumTraits<EUtil::ShopSlotType> {
    using E = EUtil::ShopSlotType;
    static constexpr std::string_view typeName = "ShopSlotType";
    // Banner is entry 6 with 11 and Relay entry 7 with 13.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Common, "Common"},
        {E::Recommend, "Recommend"},
        {E::MonthlyFee, "MonthlyFee"},
        {E::GrowthPackage, "GrowthPackage"},
        {E::SeasonPass, "SeasonPass"},
        {E::Banner, "Banner"},
        {E::Relay, "Relay"},
    };
};

template <>
struct base::EnumTraits<EUtil::ShopType> {
    using E = EUtil::ShopType;
    static constexpr std::string_view typeName = "ShopType";
    // The position is the value plus 1 up to Condition; CostumeCash is entry 17 with 19.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Recommend, "Recommend"},
        {E::Gem, "Gem"},
        {E::Gold, "Gold"},
        {E::Package, "Package"},
        {E::DailyDungeonCoin, "DailyDungeonCoin"},
        {E::WeeklyDungeonCoin, "WeeklyDungeonCoin"},
        {E::ArenaCoin, "ArenaCoin"},
        {E::Advance_ArenaCoin, "Advance_ArenaCoin"},
        {E::FriendCoin, "FriendCoin"},
        {E::SeasonPass, "SeasonPass"},
        {E::GuildCoin, "GuildCoin"},
        {E::BlackMarket, "BlackMarket"},
        {E::Mileage, "Mileage"},
        {E::MonthlyFee, "MonthlyFee"},
        {E::GrowthPackage, "GrowthPackage"},
        {E::Condition, "Condition"},
        {E::CostumeCash, "CostumeCash"},
    };
};

template <>
struct base::EnumTraits<EUtil::SI> {
    using E = EUtil::SI;
    static constexpr std::string_view typeName = "SI";
    // Seventeen entries. The unit slots are one behind their values, and SkillStage is entry 8
    // with 101. The texts are the same as in the DeckIndexType table, so a text without its type
    // name does not tell the number.
    static constexpr EnumMember<E> members[] = {
        {E::UnitStage, "UnitStage"},
        {E::UnitStage_2, "UnitStage_2"},
        {E::UnitStage_3, "UnitStage_3"},
        {E::UnitDunGeon_1, "UnitDunGeon_1"},
        {E::UnitDunGeon_2, "UnitDunGeon_2"},
        {E::UnitDunGeon_3, "UnitDunGeon_3"},
        {E::UnitDunGeon_4, "UnitDunGeon_4"},
        {E::UnitDunGeon_5, "UnitDunGeon_5"},
        {E::SkillStage, "SkillStage"},
        {E::SkillStage_2, "SkillStage_2"},
        {E::SkillStage_3, "SkillStage_3"},
        {E::SkillDunGeon_1, "SkillDunGeon_1"},
        {E::SkillDunGeon_2, "SkillDunGeon_2"},
        {E::SkillDunGeon_3, "SkillDunGeon_3"},
        {E::SkillDunGeon_4, "SkillDunGeon_4"},
        {E::SkillDunGeon_5, "SkillDunGeon_5"},
        {E::endvalue, "endvalue"},
    };
};

template <>
struct base::EnumTraits<EUtil::SkillDeckType> {
    using E = EUtil::SkillDeckType;
    static constexpr std::string_view typeName = "SkillDeckType";
    // None is 0 and the next entry jumps to 1000001; for entries 1 to 5 the value is the position
    // plus 1000000.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Destory, "Destory"},
        {E::Holy, "Holy"},
        {E::Dark, "Dark"},
        {E::Protect, "Protect"},
        {E::Wild, "Wild"},
        {E::EnemyBossSkill, "EnemyBossSkill"},
    };
};

template <>
struct base::EnumTraits<EUtil::SkillSelectType> {
    using E = EUtil::SkillSelectType;
    static constexpr std::string_view typeName = "SkillSelectType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Enemy, "Enemy"},
        {E::MyTeam, "MyTeam"},
        {E::Block, "Block"},
    };
};

template <>
struct base::EnumTraits<EUtil::SkillSortType> {
    using E = EUtil::SkillSortType;
    static constexpr std::string_view typeName = "SkillSortType";
    static constexpr EnumMember<E> members[] = {
        {E::Grade, "Grade"},
        {E::SkillAp, "SkillAp"},
    };
};

template <>
struct base::EnumTraits<EUtil::SkillType> {
    using E = EUtil::SkillType;
    static constexpr std::string_view typeName = "SkillType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::LeaderSkill, "LeaderSkill"},
        {E::UnitSkill, "UnitSkill"},
    };
};

template <>
struct base::EnumTraits<EUtil::SkillUpgradeType> {
    using E = EUtil::SkillUpgradeType;
    static constexpr std::string_view typeName = "SkillUpgradeType";
    static constexpr EnumMember<E> members[] = {
        {E::PROMOTION, "PROMOTION"},
        {E::REWARD, "REWARD"},
    };
};

template <>
struct base::EnumTraits<EUtil::SlotChangeMode> {
    using E = EUtil::SlotChangeMode;
    static constexpr std::string_view typeName = "SlotChangeMode";
    // Position and value agree up to InfinityTower at 7; ChStory is entry 8 with 10.
    static constexpr EnumMember<E> members[] = {
        {E::Normal, "Normal"},
        {E::Daily, "Daily"},
        {E::Weekly, "Weekly"},
        {E::Pvp, "Pvp"},
        {E::PvpFair, "PvpFair"},
        {E::AsyncPvpAutoDefence, "AsyncPvpAutoDefence"},
        {E::AsyncPvpAutoAttack, "AsyncPvpAutoAttack"},
        {E::InfinityTower, "InfinityTower"},
        {E::ChStory, "ChStory"},
        {E::GuildRaid, "GuildRaid"},
        {E::GuildBattle, "GuildBattle"},
        {E::CollectionBattle, "CollectionBattle"},
    };
};

template <>
struct base::EnumTraits<EUtil::SlotNumber> {
    using E = EUtil::SlotNumber;
    static constexpr std::string_view typeName = "SlotNumber";
    // The value is the position plus 1 up to WeeklyDungeon; the two starts are entries 6 and 7
    // with 10 and 20.
    static constexpr EnumMember<E> members[] = {
        {E::MainStory, "MainStory"},
        {E::DefenceAsync, "DefenceAsync"},
        {E::AttackAsync, "AttackAsync"},
        {E::Arena, "Arena"},
        {E::DailyDungeon, "DailyDungeon"},
        {E::WeeklyDungeon, "WeeklyDungeon"},
        {E::PvpNormalStart, "PvpNormalStart"},
        {E::PvpFairStart, "PvpFairStart"},
    };
};

template <>
struct base::EnumTraits<EUtil::SORT_MODE_CH> {
    using E = EUtil::SORT_MODE_CH;
    static constexpr std::string_view typeName = "SORT_MODE_CH";
    // Seven entries, position equal to value; NONE is in capitals and the classes are not.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::Archer, "Archer"},
        {E::Berserker, "Berserker"},
        {E::Knight, "Knight"},
        {E::Thief, "Thief"},
        {E::Warrior, "Warrior"},
        {E::Wizard, "Wizard"},
    };
};

template <>
struct base::EnumTraits<EUtil::SORT_MODE_SKILL> {
    using E = EUtil::SORT_MODE_SKILL;
    static constexpr std::string_view typeName = "SORT_MODE_SKILL";
    // Ten entries, position equal to value.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::ATTACK, "ATTACK"},
        {E::HEAL, "HEAL"},
        {E::BUFF, "BUFF"},
        {E::DEBUFF, "DEBUFF"},
        {E::EQUIP, "EQUIP"},
        {E::GRADE, "GRADE"},
        {E::SPECIAL, "SPECIAL"},
        {E::APHIGH, "APHIGH"},
        {E::APLOW, "APLOW"},
    };
};

template <>
struct base::EnumTraits<EUtil::SortDecoType> {
    using E = EUtil::SortDecoType;
    static constexpr std::string_view typeName = "SortDecoType";
    static constexpr EnumMember<E> members[] = {
        {E::CreateTime, "CreateTime"},
        {E::Rarity, "Rarity"},
    };
};

template <>
struct base::EnumTraits<EUtil::SortEquipmentType> {
    using E = EUtil::SortEquipmentType;
    static constexpr std::string_view typeName = "SortEquipmentType";
    static constexpr EnumMember<E> members[] = {
        {E::Time, "Time"},
        {E::Grade, "Grade"},
        {E::Type, "Type"},
    };
};

template <>
struct base::EnumTraits<EUtil::SortInvenEquipChType> {
    using E = EUtil::SortInvenEquipChType;
    static constexpr std::string_view typeName = "SortInvenEquipChType";
    static constexpr EnumMember<E> members[] = {
        {E::Grade, "Grade"},
        {E::Attack, "Attack"},
        {E::Hp, "Hp"},
    };
};

template <>
struct base::EnumTraits<EUtil::SkeletalAddEffect> {
    using E = EUtil::SkeletalAddEffect;
    static constexpr std::string_view typeName = "SkeletalAddEffect";
    // The texts count from 001 while positions and values count from 0.
    static constexpr EnumMember<E> members[] = {
        {E::Char_Effect_001, "Char_Effect_001"},
        {E::Char_Effect_002, "Char_Effect_002"},
        {E::Char_Effect_003, "Char_Effect_003"},
        {E::Char_Effect_004, "Char_Effect_004"},
        {E::Char_Effect_005, "Char_Effect_005"},
    };
};

template <>
struct base::EnumTraits<EUtil::StarConditionType> {
    using E = EUtil::StarConditionType;
    static constexpr std::string_view typeName = "StarConditionType";
    // Nine entries, position equal to value.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::KillCount, "KillCount"},
        {E::AliveCount, "AliveCount"},
        {E::Turn, "Turn"},
        {E::Win, "Win"},
        {E::Symbol, "Symbol"},
        {E::Rarity, "Rarity"},
        {E::Character, "Character"},
        {E::AutoBattle, "AutoBattle"},
    };
};

template <>
struct base::EnumTraits<EUtil::StatType> {
    using E = EUtil::StatType;
    static constexpr std::string_view typeName = "StatType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::AP, "AP"},
        {E::HP, "HP"},
        {E::DP, "DP"},
        {E::RP, "RP"},
    };
};

template <>
struct base::EnumTraits<EUtil::StoreProductType> {
    using E = EUtil::StoreProductType;
    static constexpr std::string_view typeName = "StoreProductType";
    static constexpr EnumMember<E> members[] = {
        {E::Consumable, "Consumable"},
        {E::NonConsumable, "NonConsumable"},
        {E::Subscription, "Subscription"},
    };
};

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

template <>
struct base::EnumTraits<EUtil::SummonTicketID> {
    using E = EUtil::SummonTicketID;
    static constexpr std::string_view typeName = "SummonTicketID";
    // Nine entries in rising order. The symbol tickets are entries 3 to 7, in the order of the
    // symbols.
    static constexpr EnumMember<E> members[] = {
        {E::UnitSummon, "UnitSummon"},
        {E::SpellSummon, "SpellSummon"},
        {E::SpellSymbollConfimSummon, "SpellSymbollConfimSummon"},
        {E::SpellSymbolConfirm_Destory, "SpellSymbolConfirm_Destory"},
        {E::SpellSymbolConfirm_Holy, "SpellSymbolConfirm_Holy"},
        {E::SpellSymbolConfirm_Dark, "SpellSymbolConfirm_Dark"},
        {E::SpellSymbolConfirm_Protect, "SpellSymbolConfirm_Protect"},
        {E::SpellSymbolConfirm_Wild, "SpellSymbolConfirm_Wild"},
        {E::SpecialUnitSummon, "SpecialUnitSummon"},
    };
};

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

template <>
struct base::EnumTraits<EUtil::TextColorType> {
    using E = EUtil::TextColorType;
    static constexpr std::string_view typeName = "TextColorType";
    // The position is the value plus 1: Green with 0 is entry 1.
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

template <>
struct base::EnumTraits<EUtil::TicketID> {
    using E = EUtil::TicketID;
    static constexpr std::string_view typeName = "TicketID";
    // Eighteen entries. The charges end at entry 6, and WeeklyDungeonEnter is entry 7 with
    // 8000101; a charge and its entry ticket are not a fixed number of positions apart.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::WeeklyDungeonCharge, "WeeklyDungeonCharge"},
        {E::CollosseumCharge, "CollosseumCharge"},
        {E::DispatchCharge, "DispatchCharge"},
        {E::StoryPVECharge, "StoryPVECharge"},
        {E::MayhemCharge, "MayhemCharge"},
        {E::WorldRaidCharge, "WorldRaidCharge"},
        {E::WeeklyDungeonEnter, "WeeklyDungeonEnter"},
        {E::CollosseumEnter, "CollosseumEnter"},
        {E::DispatchEnter, "DispatchEnter"},
        {E::CharacterStoryEnter, "CharacterStoryEnter"},
        {E::StoryPVEEnter, "StoryPVEEnter"},
        {E::GuildAttandence, "GuildAttandence"},
        {E::MayhemEnter, "MayhemEnter"},
        {E::WorldRaid_Day, "WorldRaid_Day"},
        {E::WorldRaid_Night, "WorldRaid_Night"},
        {E::Infinity_Tower, "Infinity_Tower"},
        {E::Guild_Battle, "Guild_Battle"},
    };
};

template <>
struct base::EnumTraits<EUtil::TicketItem> {
    using E = EUtil::TicketItem;
    static constexpr std::string_view typeName = "TicketItem";
    static constexpr EnumMember<E> members[] = {
        {E::AsyncPvp, "AsyncPvp"},
        {E::WeeklyDungeon, "WeeklyDungeon"},
        {E::Dispatch, "Dispatch"},
        {E::CharacterStory, "CharacterStory"},
        {E::StoryPVE, "StoryPVE"},
        {E::Mayhem, "Mayhem"},
    };
};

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

template <>
struct base::EnumTraits<EUtil::TierType> {
    using E = EUtil::TierType;
    static constexpr std::string_view typeName = "TierType";
    // Eight entries from the lowest tier to the highest, position equal to value.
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

template <>
struct base::EnumTraits<EUtil::Tutorial_SetUIType> {
    using E = EUtil::Tutorial_SetUIType;
    static constexpr std::string_view typeName = "Tutorial_SetUIType";
    static constexpr EnumMember<E> members[] = {
        {E::Sort, "Sort"},
        {E::Move, "Move"},
    };
};

template <>
struct base::EnumTraits<EUtil::Tutorial_TargetUI> {
    using E = EUtil::Tutorial_TargetUI;
    static constexpr std::string_view typeName = "Tutorial_TargetUI";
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

template <>
struct base::EnumTraits<EUtil::TutorialStartOption> {
    using E = EUtil::TutorialStartOption;
    static constexpr std::string_view typeName = "TutorialStartOption";
    // The position is the value plus 1, with None first at -1.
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

template <>
struct base::EnumTraits<EUtil::TutorialType> {
    using E = EUtil::TutorialType;
    static constexpr std::string_view typeName = "TutorialType";
    // Forty-nine entries. The value is the position plus 1 up to AUTOREWARDUP, entry 39 with 40;
    // AUTOBTN is entry 40 with 100, and from there it is the position plus 60.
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


template <>
struct base::EnumTraits<EUtil::UiPopupType> {
    using E = EUtil::UiPopupType;
    static constexpr std::string_view typeName = "UiPopupType";
    // One entry, at position 0 with the value 100.
    static constexpr EnumMember<E> members[] = {
        {E::UIGacha, "UIGacha"},
    };
};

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

template <>
struct base::EnumTraits<EUtil::UIShakeType> {
    using E = EUtil::UIShakeType;
    static constexpr std::string_view typeName = "UIShakeType";
    static constexpr EnumMember<E> members[] = {
        {E::Box_Card_Hero, "Box_Card_Hero"},
        {E::Box_Card_Legend, "Box_Card_Legend"},
    };
};

template <>
struct base::EnumTraits<EUtil::UIStatType> {
    using E = EUtil::UIStatType;
    static constexpr std::string_view typeName = "UIStatType";
    // Eighteen entries, position equal to value, so the steps of 5 and 9 between base and raised
    // stats hold for the positions too.
    static constexpr EnumMember<E> members[] = {
        {E::AP, "AP"},
        {E::HP, "HP"},
        {E::ATK_SPD, "ATK_SPD"},
        {E::CRI_RATE, "CRI_RATE"},
        {E::CRI_DAM, "CRI_DAM"},
        {E::EVASION, "EVASION"},
        {E::PENETRATION, "PENETRATION"},
        {E::ATK_SPD_UP, "ATK_SPD_UP"},
        {E::CRI_RATE_UP, "CRI_RATE_UP"},
        {E::CRI_DAM_UP, "CRI_DAM_UP"},
        {E::HIT_DAM_DOWN, "HIT_DAM_DOWN"},
        {E::CRI_DAM_DOWN, "CRI_DAM_DOWN"},
        {E::BUFF_EFFECT_UP, "BUFF_EFFECT_UP"},
        {E::DEBUFF_EFFECT_DOWN, "DEBUFF_EFFECT_DOWN"},
        {E::EVASION_UP, "EVASION_UP"},
        {E::PENETRATION_UP, "PENETRATION_UP"},
        {E::MOVE_SPEED_UP, "MOVE_SPEED_UP"},
        {E::RECOVERY_UP, "RECOVERY_UP"},
    };
};

template <>
struct base::EnumTraits<EUtil::UnitGrade> {
    using E = EUtil::UnitGrade;
    static constexpr std::string_view typeName = "UnitGrade";
    // FIVE stands before MAX, and both are 5. A name asked for by value therefore comes out as
    // FIVE, also when the code wrote MAX; changing the order of these two lines would change the
    // printed name.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::ONE, "ONE"},
        {E::TWO, "TWO"},
        {E::THREE, "THREE"},
        {E::FOUR, "FOUR"},
        {E::FIVE, "FIVE"},
        {E::MAX, "MAX"},
    };
};


template <>
struct base::EnumTraits<EUtil::UnitPersonalityType> {
    using E = EUtil::UnitPersonalityType;
    static constexpr std::string_view typeName = "UnitPersonalityType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Short, "Short"},
        {E::Long, "Long"},
    };
};

template <>
struct base::EnumTraits<EUtil::UnitRaceType> {
    using E = EUtil::UnitRaceType;
    static constexpr std::string_view typeName = "UnitRaceType";
    // Ten entries, position equal to value.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Human, "Human"},
        {E::Elf, "Elf"},
        {E::Dwarf, "Dwarf"},
        {E::Anthro, "Anthro"},
        {E::Celestials, "Celestials"},
        {E::Devil, "Devil"},
        {E::Half, "Half"},
        {E::Mechanic, "Mechanic"},
        {E::Dragon, "Dragon"},
    };
};

template <>
struct base::EnumTraits<EUtil::UnitSexType> {
    using E = EUtil::UnitSexType;
    static constexpr std::string_view typeName = "UnitSexType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Female, "Female"},
        {E::Male, "Male"},
        {E::Sexless, "Sexless"},
    };
};

template <>
struct base::EnumTraits<EUtil::UnitType> {
    using E = EUtil::UnitType;
    static constexpr std::string_view typeName = "UnitType";
    static constexpr EnumMember<E> members[] = {
        {E::NORMAL, "NORMAL"},
        {E::LEADER, "LEADER"},
        {E::SUMMON, "SUMMON"},
        {E::POLYMORPH, "POLYMORPH"},
    };
};

template <>
struct base::EnumTraits<EUtil::UnitUpgradeItemType> {
    using E = EUtil::UnitUpgradeItemType;
    static constexpr std::string_view typeName = "UnitUpgradeItemType";
    // The numbers 7100001 and 7100002 have other texts in the UpgradeItemID table, so what a log
    // shows for an item depends on the type used.
    static constexpr EnumMember<E> members[] = {
        {E::LowClass, "LowClass"},
        {E::HighClass, "HighClass"},
    };
};

template <>
struct base::EnumTraits<EUtil::UnitUpgradeType> {
    using E = EUtil::UnitUpgradeType;
    static constexpr std::string_view typeName = "UnitUpgradeType";
    static constexpr EnumMember<E> members[] = {
        {E::PROMOTION, "PROMOTION"},
        {E::REWARD, "REWARD"},
    };
};

template <>
struct base::EnumTraits<EUtil::UpgradeImpossibleType> {
    using E = EUtil::UpgradeImpossibleType;
    static constexpr std::string_view typeName = "UpgradeImpossibleType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Piece, "Piece"},
        {E::Gold, "Gold"},
        {E::Material, "Material"},
        {E::Material2, "Material2"},
        {E::Default, "Default"},
    };
};

template <>
struct base::EnumTraits<EUtil::UpgradeItemID> {
    using E = EUtil::UpgradeItemID;
    static constexpr std::string_view typeName = "UpgradeItemID";
    // Twenty-three entries in declaration order, not sorted: EquipComposeStone with 7100004 is
    // entry 6, after UnitMedal with 7700001. The recipes follow from entry 7 in groups of four, by
    // kind and then by rarity.
    static constexpr EnumMember<E> members[] = {
        {E::UnitUpgrade, "UnitUpgrade"},
        {E::SkillUpgrade, "SkillUpgrade"},
        {E::MysteryPowder, "MysteryPowder"},
        {E::EquipUpgrade, "EquipUpgrade"},
        {E::EquipExclusiveRecipe, "EquipExclusiveRecipe"},
        {E::UnitMedal, "UnitMedal"},
        {E::EquipComposeStone, "EquipComposeStone"},
        {E::AttakRecipieNormal, "AttakRecipieNormal"},
        {E::AttakRecipieRare, "AttakRecipieRare"},
        {E::AttakRecipieHero, "AttakRecipieHero"},
        {E::AttakRecipieLegend, "AttakRecipieLegend"},
        {E::DefenseRecipieNormal, "DefenseRecipieNormal"},
        {E::DefenseRecipieRare, "DefenseRecipieRare"},
        {E::DefenseRecipieHero, "DefenseRecipieHero"},
        {E::DefenseRecipieLegend, "DefenseRecipieLegend"},
        {E::Acce1RecipieNormal, "Acce1RecipieNormal"},
        {E::Acce1RecipieRare, "Acce1RecipieRare"},
        {E::Acce1RecipieHero, "Acce1RecipieHero"},
        {E::Acce1RecipieLegend, "Acce1RecipieLegend"},
        {E::Acce2RecipieNormal, "Acce2RecipieNormal"},
        {E::Acce2RecipieRare, "Acce2RecipieRare"},
        {E::Acce2RecipieHero, "Acce2RecipieHero"},
        {E::Acce2RecipieLegend, "Acce2RecipieLegend"},
    };
};

template <>
struct base::EnumTraits<EUtil::UpGradeSimpleType> {
    using E = EUtil::UpGradeSimpleType;
    static constexpr std::string_view typeName = "UpGradeSimpleType";
    // None is entry 0 with -1 and Piece_Lack entry 1 with 0; since 1 names nothing, position and
    // value are equal from Piece_Full on.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Piece_Lack, "Piece_Lack"},
        {E::Piece_Full, "Piece_Full"},
        {E::Piece_Full_EnableGet, "Piece_Full_EnableGet"},
        {E::Level_Max, "Level_Max"},
    };
};

template <>
struct base::EnumTraits<EUtil::UpGradeType> {
    using E = EUtil::UpGradeType;
    // One capital letter apart from the name in the next table, so an exact comparison is needed
    // to tell them apart.
    static constexpr std::string_view typeName = "UpGradeType";
    // The position is the value plus 1 throughout.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Piece_Lack, "Piece_Lack"},
        {E::Piece_Full_Material_Lack, "Piece_Full_Material_Lack"},
        {E::Piece_Full_Material_Full, "Piece_Full_Material_Full"},
        {E::Level_Max_Piece_Lack, "Level_Max_Piece_Lack"},
        {E::Level_Max_Piece_Full, "Level_Max_Piece_Full"},
    };
};

template <>
struct base::EnumTraits<EUtil::UpgradeType> {
    using E = EUtil::UpgradeType;
    static constexpr std::string_view typeName = "UpgradeType";
    static constexpr EnumMember<E> members[] = {
        {E::Unit, "Unit"},
        {E::Spell, "Spell"},
        {E::Equip, "Equip"},
    };
};

template <>
struct base::EnumTraits<EUtil::UseColliderType> {
    using E = EUtil::UseColliderType;
    static constexpr std::string_view typeName = "UseColliderType";
    // Box_NoStartCollider is entry 3 with the value 100.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Box, "Box"},
        {E::Sphere, "Sphere"},
        {E::Box_NoStartCollider, "Box_NoStartCollider"},
    };
};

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

template <>
struct base::EnumTraits<EUtil::UserContents> {
    using E = EUtil::UserContents;
    static constexpr std::string_view typeName = "UserContents";
    // A hundred and seven entries. The value is the position plus 1 up to AlterChange; Spell_Holy
    // is entry 47 with 49, GemMission entry 89 with 92, and NoContents the last entry, 106, with
    // 1000.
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

template <>
struct base::EnumTraits<EUtil::UserLoginType> {
    using E = EUtil::UserLoginType;
    static constexpr std::string_view typeName = "UserLoginType";
    // Seven entries, position equal to value; Editer is the text of entry 1.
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

template <>
struct base::EnumTraits<EUtil::WinCondition> {
    using E = EUtil::WinCondition;
    static constexpr std::string_view typeName = "WinCondition";
    // The value is the position plus 1.
    static constexpr EnumMember<E> members[] = {
        {E::Normal, "Normal"},
        {E::KillOnlyLeader, "KillOnlyLeader"},
        {E::KillAll, "KillAll"},
        {E::SaveAll, "SaveAll"},
        {E::SaveLeader, "SaveLeader"},
    };
};

template <>
struct base::EnumTraits<EUtil::WinOption> {
    using E = EUtil::WinOption;
    static constexpr std::string_view typeName = "WinOption";
    static constexpr EnumMember<E> members[] = {
        {E::Kill, "Kill"},
        {E::Play, "Play"},
        {E::AtkUp, "AtkUp"},
        {E::AtkDown, "AtkDown"},
    };
};

template <>
struct base::EnumTraits<EUtil::WinOptionValue> {
    using E = EUtil::WinOptionValue;
    static constexpr std::string_view typeName = "WinOptionValue";
    // Nine entries, position equal to value.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::All, "All"},
        {E::AllEnemy, "AllEnemy"},
        {E::AllAlly, "AllAlly"},
        {E::Unit, "Unit"},
        {E::OneEnemy, "OneEnemy"},
        {E::OneAlly, "OneAlly"},
        {E::One, "One"},
        {E::Atk, "Atk"},
    };
};

template <>
struct base::EnumTraits<EUtil::WorldInfoBanner> {
    using E = EUtil::WorldInfoBanner;
    static constexpr std::string_view typeName = "WorldInfoBanner";
    // The position is the value plus 1, so NONE with -1 comes first.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::NEW, "NEW"},
        {E::HOT, "HOT"},
    };
};

template <>
struct base::EnumTraits<EUtil::WorldInfoState> {
    using E = EUtil::WorldInfoState;
    static constexpr std::string_view typeName = "WorldInfoState";
    // HIDE is first with -1; NORMAL with 0 is entry 1.
    static constexpr EnumMember<E> members[] = {
        {E::HIDE, "HIDE"},
        {E::NORMAL, "NORMAL"},
        {E::LOCK, "LOCK"},
    };
};

template <>
struct base::EnumTraits<EUtil::WorldInfoTraffic> {
    using E = EUtil::WorldInfoTraffic;
    static constexpr std::string_view typeName = "WorldInfoTraffic";
    // Position equals value here, unlike in the two world tables above, because nothing lies below
    // zero.
    static constexpr EnumMember<E> members[] = {
        {E::LOW, "LOW"},
        {E::NORMAL, "NORMAL"},
        {E::HIGH, "HIGH"},
    };
};

template <>
struct base::EnumTraits<EUtil::WorldState> {
    using E = EUtil::WorldState;
    static constexpr std::string_view typeName = "WorldState";
    // The position is the value plus 1: Open with 0 is entry 1.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Open, "Open"},
        {E::Cal, "Cal"},
        {E::Ready, "Ready"},
    };
};
// clang-format on
