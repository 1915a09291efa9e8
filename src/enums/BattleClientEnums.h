// Shared enumerations of the battle client: attacks, effects, cameras, gimmicks, win conditions, multiplay
// and replays. Each sits beside its name table; member names are the game's own, all int32_t-based.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/EnumNames.h"
#include "battle/rules/BattleEnums.h"

// Name tables one member a line.
// clang-format off

namespace EUtil {
// Gives battle-client code a set of scoped int32_t enums in EUtil and, right after each enum
// defined here, a base::EnumTraits specialization pairing its enumerators with text. Code that
// starts from an enum type reaches typeName and the members array at compile time, with no
// registration call and no mutable state. Enums shared with the battle rules are aliases of
// BattleCommon types, so both sides use one type and its existing table. Enumerators and table
// rows are separate lists that the compiler doesn't compare, so edit them together. Look-alike
// enums number the same names differently, so convert between them by member, not by cast.
enum class AbsorbDamageType : int32_t {
    None = 0,
    Damage = 1,
    Heal = 2,
};
}  // namespace EUtil

// An explicit specialization has to be declared from a namespace that encloses the primary
// template, so EUtil is closed first and the name is written as base::EnumTraits at global scope.
// It must also be seen before any code instantiates EnumTraits for this enum; keeping it directly
// behind the enum in the same header ensures that for whoever includes the enum. The same layout
// repeats for the enums below.
template <>
struct base::EnumTraits<EUtil::AbsorbDamageType> {
    using E = EUtil::AbsorbDamageType;
    // A static constexpr data member is implicitly inline since C++17, so many source files can
    // include this header without duplicate definitions. The view points at a string literal,
    // which lives as long as the program, so copies of the view stay valid. The text leaves out
    // the EUtil qualifier.
    static constexpr std::string_view typeName = "AbsorbDamageType";
    // The array takes its length from the rows, three here, so there is no count to maintain. A
    // forgotten row still compiles: the enumerator then exists as a value without text in this
    // table. Here the row index happens to equal the value (Damage is row 1 and value 1), but
    // several tables below break that match, so find a row by comparing its value.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Damage, "Damage"},
        {E::Heal, "Heal"},
    };
};

namespace EUtil {
// One definition with the battle rules; its name table is there.
using AbStateGroup = BattleCommon::Skill::AbStateGroup;
}  // namespace EUtil

namespace EUtil {
// UnitSkil has one l at the end, in the enumerator and in the table text alike, so it is a
// different string from the UnitSkill of ActionType. The numbers differ too: 1 here, 3 there.
enum class ActionMode : int32_t {
    None = 0,
    UnitSkil = 1,
    GetSkill = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ActionMode> {
    using E = EUtil::ActionMode;
    static constexpr std::string_view typeName = "ActionMode";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::UnitSkil, "UnitSkil"},
        {E::GetSkill, "GetSkill"},
    };
};

namespace EUtil {
// The numbering is sparse: 0 to 7 run on, 8 and 9 are unassigned, then come Giveup at 10 and
// Status at 100. An array indexed by the raw value would need 101 slots for ten members, so a
// switch or a search by value fits better.
enum class ActionType : int32_t {
    None = 0,
    Move = 1,
    Attack = 2,
    UnitSkill = 3,
    UnitAction = 4,
    UserSkill = 5,
    NextTurnCheck = 6,
    CounterAttack = 7,
    Giveup = 10,
    Status = 100,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ActionType> {
    using E = EUtil::ActionType;
    static constexpr std::string_view typeName = "ActionType";
    // Row index and value part after CounterAttack: Giveup is row 8 with value 10, and Status is
    // row 9 with value 100. Indexing this array with a raw value of 10 would read past its ten
    // rows.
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

namespace EUtil {
// There is no None member, and zero is Group. A value-initialized AddLogType therefore already
// reads as Group and can't be told apart from one that was set on purpose.
enum class AddLogType : int32_t {
    Group = 0,
    AttackAdd = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::AddLogType> {
    using E = EUtil::AddLogType;
    static constexpr std::string_view typeName = "AddLogType";
    static constexpr EnumMember<E> members[] = {
        {E::Group, "Group"},
        {E::AttackAdd, "AttackAdd"},
    };
};

namespace EUtil {
// None sits at 0, so a zeroed field reads as no follow-up action rather than as GameStart. Keep
// that slot if members are added.
enum class AfterFormationAction : int32_t {
    None = 0,
    GameStart = 1,
    CheckAutoSkill = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::AfterFormationAction> {
    using E = EUtil::AfterFormationAction;
    static constexpr std::string_view typeName = "AfterFormationAction";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::GameStart, "GameStart"},
        {E::CheckAutoSkill, "CheckAutoSkill"},
    };
};

namespace EUtil {
// Shares words with AbsorbDamageType but not its numbering. Damage is 1 in both, yet Absorb is 2
// here while 2 is Heal there, so a cast from this enum would turn Absorb into Heal.
enum class AttackAddEffect : int32_t {
    Default = 0,
    Damage = 1,
    Absorb = 2,
    LeaderSkill = 3,
    UnitSkillCount = 4,
};
}  // namespace EUtil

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

namespace EUtil {
// Mixes four numbered steps with two further kinds, Death and Custom. The steps have to stay
// contiguous from 0 so that a loop starting at Step0 and running while below StepCount visits 0,
// 1, 2 and 3 and then stops before Death.
enum class AttackShakeType : int32_t {
    Step0 = 0,
    Step1 = 1,
    Step2 = 2,
    Step3 = 3,
    // Holds the number of steps, not the size of the enum, which has seven members. A fifth step
    // would take the value 4, and StepCount, Death and Custom would have to become 5, 6 and 7 by
    // hand, because the values are written out and don't shift by themselves.
    StepCount = 4,
    Death = 5,
    Custom = 6,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::AttackShakeType> {
    using E = EUtil::AttackShakeType;
    static constexpr std::string_view typeName = "AttackShakeType";
    // StepCount has a row like the rest, so code that builds a list of choices from this table has
    // to skip it if it wants shake kinds and not the counter.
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

namespace EUtil {
// Has two members that sound like the absence of a condition: None at 0 and NotCondition at 99.
// They are distinct values, so a test against None alone lets NotCondition through, and a zeroed
// field gives None, never NotCondition.
enum class AutoBattleLvCon : int32_t {
    None = 0,
    StageClear = 1,
    TowerClear = 2,
    LegendUnitLevel = 3,
    LegendSpellLevel = 4,
    LegendEquipGrade = 5,
    // Stands apart from the conditions, leaving 6 to 98 unassigned. A range test that treats
    // values above None as conditions would take this one in as well, and its row index in the
    // table is 6, not 99.
    NotCondition = 99,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::AutoBattleLvCon> {
    using E = EUtil::AutoBattleLvCon;
    static constexpr std::string_view typeName = "AutoBattleLvCon";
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

namespace EUtil {
// The values 1 and 2 look like bits, but they are alternatives: combining NotYetHit and
// NotYetAttackEnd gives 3, which has no member and no name row. A caller that needs both checks
// has to run them as two.
enum class B_AttackCheck : int32_t {
    NoCheck = 0,
    NotYetHit = 1,
    NotYetAttackEnd = 2,
};
}  // namespace EUtil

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

namespace EUtil {
enum class B_TestLogType : int32_t {
    // The enumerator is the letter O, since an identifier can't be a digit, although its value is
    // 0. The table row holds the same letter, so text compared with it must not use the digit.
    O = 0,
    UnitState = 1,
    UnitAnimation = 2,
    UnitAddOrder = 3,
    UnitFireOrder = 4,
    AutoMoveAttack = 5,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::B_TestLogType> {
    using E = EUtil::B_TestLogType;
    static constexpr std::string_view typeName = "B_TestLogType";
    static constexpr EnumMember<E> members[] = {
        {E::O, "O"},
        {E::UnitState, "UnitState"},
        {E::UnitAnimation, "UnitAnimation"},
        {E::UnitAddOrder, "UnitAddOrder"},
        {E::UnitFireOrder, "UnitFireOrder"},
        {E::AutoMoveAttack, "AutoMoveAttack"},
    };
};

namespace EUtil {
// Of the values 1 to 4, only Enemy_Ch at 2 carries the Enemy_ prefix. My_Ch, My_Skill and My_Trap
// are 1, 3 and 4, so the side can't be worked out from a range or from odd and even values;
// compare with the member.
enum class BattleClickType : int32_t {
    None = 0,
    My_Ch = 1,
    Enemy_Ch = 2,
    My_Skill = 3,
    My_Trap = 4,
};
}  // namespace EUtil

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

namespace EUtil {
// Without a None member, a zeroed field reads as BlockBattle. Code that must tell an unset map
// type from a block battle has to keep that fact somewhere else.
enum class BattleMapType : int32_t {
    BlockBattle = 0,
    FreeBattle = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::BattleMapType> {
    using E = EUtil::BattleMapType;
    static constexpr std::string_view typeName = "BattleMapType";
    static constexpr EnumMember<E> members[] = {
        {E::BlockBattle, "BlockBattle"},
        {E::FreeBattle, "FreeBattle"},
    };
};

namespace EUtil {
// ReConnectSurrender and ReConnectSurrenderWait are two states, so a comparison with the first
// misses a result that is in the waiting one. Comparing against NormalResult covers both, as long
// as no unrelated state is added.
enum class BattleResultState : int32_t {
    NormalResult = 0,
    ReConnectSurrender = 1,
    ReConnectSurrenderWait = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// Values climb in tens, with nine unassigned numbers between neighbours, and 100 is skipped
// between AdvanceArena at 90 and GuildRaid at 110. Dividing by ten therefore doesn't give the
// table row: GuildRaid yields 11 but sits in row 10.
enum class BattleSlotMode : int32_t {
    // Zero names Common, so a zeroed mode is a usable one. To mark a mode as not chosen, None has
    // to be assigned explicitly.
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
    // None is 999 here, while it is 0 in enums such as ActionType and BattleClickType. A generic
    // test of the raw value against zero would take None for a mode and Common for no mode.
    None = 999,
    // The largest value of the enum, above None, so a bound such as "below None" leaves it out
    // together with None itself.
    BattleServerTestMode = 9999,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::BattleSlotMode> {
    using E = EUtil::BattleSlotMode;
    static constexpr std::string_view typeName = "BattleSlotMode";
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

namespace EUtil {
// Zero is StartAction, so a fresh value-initialized state is already the first step and not an
// unset marker. Command, CommandUnitEndTurn and CommandEndTurn are neighbours at 4, 5 and 6 and
// can be tested as a range while nothing is inserted between them. The numbers alone enforce no
// order; the code that assigns the state decides which step follows which.
enum class BattleState : int32_t {
    StartAction = 0,
    StartTurn = 1,
    StartTurnCheckBuff = 2,
    SnapShot = 3,
    Command = 4,
    CommandUnitEndTurn = 5,
    CommandEndTurn = 6,
    UnitAction = 7,
    Action = 8,
    EndTurn = 9,
    NextTurn = 10,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::BattleState> {
    using E = EUtil::BattleState;
    static constexpr std::string_view typeName = "BattleState";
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

namespace EUtil {
// Black is the zero value and so the result of value initialization. Custom is 2 here but 6 in
// AttackShakeType, so the shared word gives no shared number.
enum class BGType : int32_t {
    Black = 0,
    Random = 1,
    Custom = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// Values grow with strength, so the built-in comparison operators of the scoped enum rank them:
// None 0, Soft 1, Mid 2, Hard 3. There is no gap, so a level between two others would mean
// renumbering the stronger ones to keep the ranking.
enum class BlockShakeStrong : int32_t {
    None = 0,
    Soft = 1,
    Mid = 2,
    Hard = 3,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::BlockShakeStrong> {
    using E = EUtil::BlockShakeStrong;
    static constexpr std::string_view typeName = "BlockShakeStrong";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Soft, "Soft"},
        {E::Mid, "Mid"},
        {E::Hard, "Hard"},
    };
};

namespace EUtil {
// Strength is part of the name for the cross shapes alone; WideTarget and OnlyTarget have one
// member each. CrossTarget_Hard is 2, whereas BlockShakeStrong::Hard is 3, so the strength has to
// be mapped case by case and not cast.
enum class BlockShakeType : int32_t {
    None = 0,
    CrossTarget_Soft = 1,
    CrossTarget_Hard = 2,
    WideTarget = 3,
    OnlyTarget = 4,
};
}  // namespace EUtil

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

namespace EUtil {
enum class BlockType : int32_t {
    Left = 0,
    Right = 1,
    Free = 2,
    // Equals the number of members before it, so an array of Total elements has slots for Left,
    // Right and Free at 0 to 2. Total used as an index is one past the end. A new block kind goes
    // before it and raises it by one.
    Total = 3,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::BlockType> {
    using E = EUtil::BlockType;
    static constexpr std::string_view typeName = "BlockType";
    // Holds four rows, because Total is named too. The length of this array is thus one more than
    // the value of Total.
    static constexpr EnumMember<E> members[] = {
        {E::Left, "Left"},
        {E::Right, "Right"},
        {E::Free, "Free"},
        {E::Total, "Total"},
    };
};

namespace EUtil {
// NONE at 0 is the one member that the six BossPvE enums here all have in common. Other names
// recur in some of them with shifting numbers, so a raw integer must be kept together with the
// enum it came from.
enum class BossPvEArrowType : int32_t {
    NONE = 0,
    WIDTH = 1,
    HEIGHT = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// STORY is 1 here and in BossPvEModeType, but 4 in BossPvEConditionType. MASTER is 2 here and 9 in
// BossPvEType. Casting MASTER to BossPvEType would give EVENT, which is 2 there.
enum class BossPvECellType : int32_t {
    NONE = 0,
    STORY = 1,
    MASTER = 2,
    ARROW = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// Says which kind of requirement applies but carries no amount: for LEVEL, the level to reach has
// to be stored beside it. COSTUME is 3 here, 2 in BossPvEModeType and 5 in BossPvEType.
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
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::BossPvEConditionType> {
    using E = EUtil::BossPvEConditionType;
    static constexpr std::string_view typeName = "BossPvEConditionType";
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

namespace EUtil {
// Has COSTUME, GUILD and EVENT in common with BossPvEType, but just GUILD keeps its number, 3.
// EVENT is 4 here and 2 there, so casting it across would produce TUTORIAL, the member with value
// 4 in that enum.
enum class BossPvEModeType : int32_t {
    NONE = 0,
    STORY = 1,
    COSTUME = 2,
    GUILD = 3,
    EVENT = 4,
};
}  // namespace EUtil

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

namespace EUtil {
// NORMAL is 1 here and in BossPvEType, which makes a mix-up easy to overlook: the next value, 2,
// is WEEKLY here and EVENT there.
enum class BossPvEStageEventType : int32_t {
    NONE = 0,
    NORMAL = 1,
    WEEKLY = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// Runs from 0 to 5 and then jumps to MASTER at 9, with 6 to 8 unassigned. An integer in that gap
// can still be cast to the enum without an error, because the underlying type is fixed, but it
// matches no member and no name row.
enum class BossPvEType : int32_t {
    NONE = 0,
    NORMAL = 1,
    EVENT = 2,
    GUILD = 3,
    TUTORIAL = 4,
    COSTUME = 5,
    MASTER = 9,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::BossPvEType> {
    using E = EUtil::BossPvEType;
    static constexpr std::string_view typeName = "BossPvEType";
    // MASTER is row 6 with value 9, so the row index can't stand in for the value at this end of
    // the table.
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

namespace EUtil {
// The three modes share the Groggy part and differ in what stands before it. None of them means
// off: zero is StopAndGroggy, so whether a test mode applies at all has to be decided outside this
// enum.
enum class BRaidTestSkillMode : int32_t {
    StopAndGroggy = 0,
    IdleAndGroggy = 1,
    SkillAndGroggy_NoIdle = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// The digit in a name is not its value. CameraWorld1 is 3 and CameraWorld2 is 4, because
// CameraFollow1 and CameraFollow2 take 1 and 2. Adding another Follow member in sequence would
// move the World ones.
enum class CameraActionType : int32_t {
    None = 0,
    CameraFollow1 = 1,
    CameraFollow2 = 2,
    CameraWorld1 = 3,
    CameraWorld2 = 4,
    CameraLookAt = 5,
};
}  // namespace EUtil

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

namespace EUtil {
// One definition with the battle rules; its name table is there.
using CharEmotion = BattleCommon::CharEmotion;
}  // namespace EUtil

namespace EUtil {
// One definition with the battle rules; its name table is there.
using CompareCondition = BattleCommon::CompareCondition;
}  // namespace EUtil

namespace EUtil {
// One definition with the battle rules; its name table is there.
using CountCondition = BattleCommon::CountCondition;
}  // namespace EUtil

namespace EUtil {
// Although there are two members, the type doesn't behave like a bool: a scoped enum has no
// implicit conversion, so a bare condition on it won't compile. Compare with NoWait or
// BeforeCutScene, which also keeps working if a third wait is added.
enum class CustomBattleWait : int32_t {
    NoWait = 0,
    BeforeCutScene = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::CustomBattleWait> {
    using E = EUtil::CustomBattleWait;
    static constexpr std::string_view typeName = "CustomBattleWait";
    static constexpr EnumMember<E> members[] = {
        {E::NoWait, "NoWait"},
        {E::BeforeCutScene, "BeforeCutScene"},
    };
};

namespace EUtil {
// ChNew, ChUp and Costume are exclusive, so one value reports one of them. An event that is both
// new and a costume needs two values or a rule for which one wins.
enum class DirectionChType : int32_t {
    None = 0,
    ChNew = 1,
    ChUp = 2,
    Costume = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// NoMatch is -1, so zero is Player: a zeroed field claims a match against a player. Anything that
// starts out unmatched must be set to NoMatch. The type has to stay signed in storage as well;
// kept in an unsigned byte, -1 would read back as 255.
enum class DualMatchType : int32_t {
    NoMatch = -1,
    Player = 0,
    Dummy = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::DualMatchType> {
    using E = EUtil::DualMatchType;
    static constexpr std::string_view typeName = "DualMatchType";
    // Rows begin at the negative member, so the row index is the value plus one: NoMatch is row 0,
    // Player row 1 and Dummy row 2.
    static constexpr EnumMember<E> members[] = {
        {E::NoMatch, "NoMatch"},
        {E::Player, "Player"},
        {E::Dummy, "Dummy"},
    };
};

namespace EUtil {
// One of three enums with overlapping names, beside ECharState and EOrder. Hit is 3 in each, but
// Attack is 5 here, 8 in ECharState and 7 in EOrder. A state or an order has to be mapped to an
// animation member by member.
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
    // One past Victory, so an array of Max elements covers 0 to 8 with None included. Max is
    // itself not an animation, though the name table has a row for it.
    Max = 9,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::EAnimType> {
    using E = EUtil::EAnimType;
    static constexpr std::string_view typeName = "EAnimType";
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

namespace EUtil {
// Finer than EAnimType: it separates HitBack from HitBackEnd and Stun from StunEnd, which have no
// counterpart there. The numbers don't carry over. ECharState::Attack is 8, and 8 in EAnimType is
// Victory, so a cast would pick the wrong animation without any error.
enum class ECharState : int32_t {
    None = 0,
    Stand = 1,
    Move = 2,
    Hit = 3,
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
    // Closes the range: the states are the values below Max, None included. A state added after
    // this line would fail a "below Max" check and lie outside an array of Max elements, so insert
    // new states before it and raise it.
    Max = 15,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ECharState> {
    using E = EUtil::ECharState;
    static constexpr std::string_view typeName = "ECharState";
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

namespace EUtil {
// The UI members aren't contiguous: UI is 3, UI_Turn_End_Btn 6 and UI_Sp_End_Btn 7. A range from 3
// to 7 would also catch Position and Camera_Node, so name the three. There is no member for "not
// attached", and zero is Behavior_Unit.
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
}  // namespace EUtil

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

namespace EUtil {
// The first nine values form three groups of Top, Middle and Down, so dividing by 3 gives the
// group and the remainder gives the height. Worldchar_Middle is 7: 7 / 3 is 2, the third group,
// and 7 % 3 is 1, the middle. From 9 on this no longer holds.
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
    // First value outside the pattern of threes. It bears the Worldchar prefix, but 9 / 3 is 3,
    // not the 2 of the other Worldchar members, so group arithmetic has to stop at 8.
    Worldchar_Middleleftright = 9,
    // Char_Eye and Char_Mouse are 10 and 11, away from Char_Top to Char_Down at 3 to 5. A test for
    // Char_ nodes therefore needs both ranges.
    Char_Eye = 10,
    Char_Mouse = 11,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::EffectAttachNode> {
    using E = EUtil::EffectAttachNode;
    static constexpr std::string_view typeName = "EffectAttachNode";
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

namespace EUtil {
// Each value equals the number in its name, so casting to int32_t gives the count directly: NUM_3
// gives 3. There is no member for zero, so a value-initialized EffectCount holds 0, which matches
// no case label made from these members.
enum class EffectCount : int32_t {
    NUM_1 = 1,
    NUM_2 = 2,
    NUM_3 = 3,
    NUM_4 = 4,
    NUM_5 = 5,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::EffectCount> {
    using E = EUtil::EffectCount;
    static constexpr std::string_view typeName = "EffectCount";
    // Row index is the value minus one, NUM_1 being row 0 and NUM_5 row 4. Indexing with the raw
    // value would return the next name, and for NUM_5 it would leave the array.
    static constexpr EnumMember<E> members[] = {
        {E::NUM_1, "NUM_1"},
        {E::NUM_2, "NUM_2"},
        {E::NUM_3, "NUM_3"},
        {E::NUM_4, "NUM_4"},
        {E::NUM_5, "NUM_5"},
    };
};

namespace EUtil {
// Both enumerators and both table texts are spelled Projecttile, with two t's in the middle. A
// string meant to equal one of them needs the same spelling.
enum class EffectType : int32_t {
    Not_Projecttile = 0,
    Projecttile = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::EffectType> {
    using E = EUtil::EffectType;
    static constexpr std::string_view typeName = "EffectType";
    static constexpr EnumMember<E> members[] = {
        {E::Not_Projecttile, "Not_Projecttile"},
        {E::Projecttile, "Projecttile"},
    };
};

namespace EUtil {
// Parallel to ECharState only in part. Hit and HitBack are 3 and 4 in both, but there is no
// HitBackEnd here, so Stun, StunEnd, Attack and Skill are 5 to 8 against 6 to 9 there.
// CantMoveStand is 14 in both again. A cast would look right for some members and be wrong for
// others, so translate explicitly.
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
    // Not the end of this enum: ForceGo, ForceGoArrival and ForceGoEnd follow at 16 to 18. A check
    // for "below Max" excludes those three, and an array of Max elements has no slot for them.
    // Code that must accept the ForceGo orders needs ForceGoEnd as its upper bound.
    Max = 15,
    ForceGo = 16,
    ForceGoArrival = 17,
    ForceGoEnd = 18,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::EOrder> {
    using E = EUtil::EOrder;
    static constexpr std::string_view typeName = "EOrder";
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

namespace EUtil {
// One definition with the battle rules; its name table is there.
using ExpandRuleType = BattleCommon::ExpandRuleType;
}  // namespace EUtil

namespace EUtil {
// Box is 3 here and 1 in UseColliderType, where this enum has Cylinder at 1. The zero member is
// Target and not None, so a zeroed field names a collider kind.
enum class FreeBattle_ColliderType : int32_t {
    Target = 0,
    Cylinder = 1,
    Cone = 2,
    Box = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// Zero is None, so Shoot has to be assigned explicitly; a zeroed field never reads as Shoot.
enum class FreeBattle_SkillShootType : int32_t {
    None = 0,
    Shoot = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::FreeBattle_SkillShootType> {
    using E = EUtil::FreeBattle_SkillShootType;
    static constexpr std::string_view typeName = "FreeBattle_SkillShootType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Shoot, "Shoot"},
    };
};

namespace EUtil {
// Zero is Attack, so an unset field can't be told from an ordinary attack. UnitSkill is 1 here, 3
// in ActionType and MessageType, and 6 in OrderType.
enum class FreeBattle_SkillType : int32_t {
    Attack = 0,
    UnitSkill = 1,
    CardSkill = 2,
};
}  // namespace EUtil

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

namespace EUtil {
enum class FreeBattleTriggerType : int32_t {
    None = 0,
    Type1 = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::FreeBattleTriggerType> {
    using E = EUtil::FreeBattleTriggerType;
    static constexpr std::string_view typeName = "FreeBattleTriggerType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Type1, "Type1"},
    };
};

namespace EUtil {
// The value 8 is unassigned, between MatchAbort at 7 and TestClientPVE at 9. Abort, NoActionAbort
// and MatchAbort are neighbours at 5 to 7, so a range can pick out the aborts; putting another
// kind of ending inside that range would break it.
enum class GameEndType : int32_t {
    None = 0,
    LeaderDeath = 1,
    UnitCount = 2,
    SuddenDeath = 3,
    Tie = 4,
    Abort = 5,
    NoActionAbort = 6,
    MatchAbort = 7,
    TestClientPVE = 9,
    Etc = 10,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GameEndType> {
    using E = EUtil::GameEndType;
    static constexpr std::string_view typeName = "GameEndType";
    // From TestClientPVE on, the row index trails the value by one: it is row 8 with value 9, and
    // Etc is row 9 with value 10.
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

namespace EUtil {
// One definition with the battle rules; its name table is there.
using GameResult = BattleCommon::GameResult;
}  // namespace EUtil

namespace EUtil {
// No member stands for "no result yet". Zero is LeaderDestroy, so read this value only once it is
// known that a result was set. GameEndType has a similar LeaderDeath at 1, so the two don't agree
// in number.
enum class GameResultCase : int32_t {
    LeaderDestroy = 0,
    Phase2_To_Phase3_UnitWin = 1,
    Phase3_UnitDestroy = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GameResultCase> {
    using E = EUtil::GameResultCase;
    static constexpr std::string_view typeName = "GameResultCase";
    static constexpr EnumMember<E> members[] = {
        {E::LeaderDestroy, "LeaderDestroy"},
        {E::Phase2_To_Phase3_UnitWin, "Phase2_To_Phase3_UnitWin"},
        {E::Phase3_UnitDestroy, "Phase3_UnitDestroy"},
    };
};

namespace EUtil {
// Three states, not a yes or no. A test for "not None" also accepts SystemBuffInactive, so code
// that wants the active buff must compare with SystemBuffActive.
enum class GameSlotStatus : int32_t {
    None = 0,
    SystemBuffInactive = 1,
    SystemBuffActive = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// One definition with the battle rules; its name table is there.
using GimmickActiveCondition = BattleCommon::GimmickActiveCondition;
}  // namespace EUtil

namespace EUtil {
// One definition with the battle rules; its name table is there.
using GimmickConversationBlocking = BattleCommon::GimmickConversationBlocking;
}  // namespace EUtil

namespace EUtil {
// One definition with the battle rules; its name table is there.
using GimmickCutSceneType = BattleCommon::GimmickCutSceneType;
}  // namespace EUtil

namespace EUtil {
// One definition with the battle rules; its name table is there.
using GimmickNoTalkUnitType = BattleCommon::GimmickNoTalkUnitType;
}  // namespace EUtil

namespace EUtil {
// One definition with the battle rules; its name table is there.
using GimmickSelectUnitType = BattleCommon::GimmickSelectUnitType;
}  // namespace EUtil

namespace EUtil {
// Count conditions sit between damage conditions: AttackCount, DebuffCount and BuffCount are 3 to
// 5, with the damage ones at 1, 2 and 6 to 10. Whoever adds up progress has to choose the unit by
// member, since a single threshold such as "above 5" would miss the two distance conditions.
enum class GroggyCondition : int32_t {
    None = 0,
    // Ends in Damange, while the next member ends in Damage. The table text repeats this spelling,
    // so matching on the word Damage skips this one.
    ShortDistanceDamange = 1,
    LongDistanceDamage = 2,
    AttackCount = 3,
    DebuffCount = 4,
    BuffCount = 5,
    MaleDamage = 6,
    FemaleDamage = 7,
    TotalDamage = 8,
    HumanDamage = 9,
    ElfDamage = 10,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GroggyCondition> {
    using E = EUtil::GroggyCondition;
    static constexpr std::string_view typeName = "GroggyCondition";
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

namespace EUtil {
// The figures 45 and 75 exist only in the names. The values are 0 and 1, so a cast to an integer
// must not be used as a camera figure.
enum class IngameMainCameraType : int32_t {
    Camera_45 = 0,
    Camera_75 = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::IngameMainCameraType> {
    using E = EUtil::IngameMainCameraType;
    static constexpr std::string_view typeName = "IngameMainCameraType";
    static constexpr EnumMember<E> members[] = {
        {E::Camera_45, "Camera_45"},
        {E::Camera_75, "Camera_75"},
    };
};

namespace EUtil {
// MainStory is 4 here but 10 in BattleSlotMode, so a slot mode can't be cast to a popup type. None
// at 0 lets a zeroed field mean that no popup kind was chosen.
enum class LosePopupType : int32_t {
    None = 0,
    Unit = 1,
    Equipment = 2,
    Emblem = 3,
    MainStory = 4,
    SubStory = 5,
    TodayShop = 6,
};
}  // namespace EUtil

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

namespace EUtil {
enum class MessageType : int32_t {
    // The unset marker is -1 and written in lower case, unlike the None of the other enums. Zero
    // is Attack, so a zeroed message type reads as an attack message; assign none where no message
    // is meant.
    none = -1,
    Attack = 0,
    ReAttack = 1,
    LeaderSkill = 2,
    UnitSkill = 3,
    AttackSkill = 4,
    Die = 5,
    Buff = 6,
    BuffBlock = 7,
    System = 8,
    TurnChange = 9,
    Trap = 10,
    MagneticField = 11,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::MessageType> {
    using E = EUtil::MessageType;
    static constexpr std::string_view typeName = "MessageType";
    // The leading -1 shifts the rows by one against the values: Attack is 0 in row 1, and
    // MagneticField is 11 in row 12.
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

namespace EUtil {
// Zero is MoveWithSP, and no member means "no move". SkillMove is 3 here and 11 in OrderType,
// where 3 is Attack, so the two kinds of move must not be swapped by number.
enum class MoveType : int32_t {
    MoveWithSP = 0,
    MoveAndWait = 1,
    MoveAndAttack = 2,
    SkillMove = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// The sign carries meaning: the three TimeOut_ reasons are negative, and the Game_ reasons are
// zero or above. A test for "below zero" thus finds the timeouts, as long as a new timeout gets a
// negative number such as -4. Zero is Game_End, so a zeroed reason reads as a regular end.
enum class MultiPlayFinishReason : int32_t {
    TimeOut_Pause = -3,
    TimeOut_Action = -2,
    TimeOut_Ready = -1,
    Game_End = 0,
    Game_Surrender = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::MultiPlayFinishReason> {
    using E = EUtil::MultiPlayFinishReason;
    static constexpr std::string_view typeName = "MultiPlayFinishReason";
    // Rows ascend by value but start at -3, so the row index is the value plus three:
    // TimeOut_Pause is row 0 and Game_End is row 3.
    static constexpr EnumMember<E> members[] = {
        {E::TimeOut_Pause, "TimeOut_Pause"},
        {E::TimeOut_Action, "TimeOut_Action"},
        {E::TimeOut_Ready, "TimeOut_Ready"},
        {E::Game_End, "Game_End"},
        {E::Game_Surrender, "Game_Surrender"},
    };
};

namespace EUtil {
// Its name differs from MultiPlayPlayerStatus below in the case of one letter. They are separate
// types holding the same eight values, so a cast keeps the meaning, but passing one where the
// other is expected doesn't compile. Enumerators here are upper case, JOIN, where the other has
// Join.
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
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::MultiplayPlayerStatus> {
    using E = EUtil::MultiplayPlayerStatus;
    // A comparison of type names that ignores case would treat this text and
    // "MultiPlayPlayerStatus" as equal, so such a lookup has to respect case.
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

namespace EUtil {
// Repeats the numbering of MultiplayPlayerStatus from 0 to 7. The match is kept by hand: a status
// inserted or renumbered in one enum has to be changed the same way in the other, or a cast
// between them starts returning the wrong status.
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
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::MultiPlayPlayerStatus> {
    using E = EUtil::MultiPlayPlayerStatus;
    static constexpr std::string_view typeName = "MultiPlayPlayerStatus";
    // These texts are in mixed case, so "Disconnect" here isn't equal to "DISCONNECT" in the other
    // table. To go from one enum to the other, use the number and not the name.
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

namespace EUtil {
// NORMAL and DUMMY share 0 and 1 with Player and Dummy of DualMatchType. That enum also has
// NoMatch at -1, which has no counterpart here, so rule it out before converting.
enum class MultiplayPlayerType : int32_t {
    NORMAL = 0,
    DUMMY = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::MultiplayPlayerType> {
    using E = EUtil::MultiplayPlayerType;
    static constexpr std::string_view typeName = "MultiplayPlayerType";
    static constexpr EnumMember<E> members[] = {
        {E::NORMAL, "NORMAL"},
        {E::DUMMY, "DUMMY"},
    };
};

namespace EUtil {
// Draw is -1 and so the lowest value, even though it is listed between Lose and Win. Sorting or
// comparing by number ranks a draw below a defeat. Zero is Lose, so a zeroed result reads as a
// loss and not as undecided.
enum class MultiPlayWinType : int32_t {
    Lose = 0,
    Draw = -1,
    Win = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::MultiPlayWinType> {
    using E = EUtil::MultiPlayWinType;
    static constexpr std::string_view typeName = "MultiPlayWinType";
    // Rows follow the declaration, not the values, which go 0, -1, 1. A binary search by value
    // wouldn't work on this table, and no fixed offset leads from value to row.
    static constexpr EnumMember<E> members[] = {
        {E::Lose, "Lose"},
        {E::Draw, "Draw"},
        {E::Win, "Win"},
    };
};

namespace EUtil {
// Covers more than ActionType and numbers the shared names differently. Move is 1 in both, but
// Attack is 3 here and 2 there, UnitSkill 6 and 3, UserSkill 7 and 5, CounterAttack 5 and 7.
// Casting CounterAttack from ActionType would give UserSkill.
enum class OrderType : int32_t {
    None = 0,
    Move = 1,
    MoveEnd = 2,
    Attack = 3,
    MoveAttack = 4,
    CounterAttack = 5,
    UnitSkill = 6,
    UserSkill = 7,
    ActionPoint = 8,
    BlockTrap = 9,
    UnitAbState = 10,
    SkillMove = 11,
    // The capital R is part of the name, in the table as well. It is also a different spelling
    // from the AbStateGroup alias above, so a search for one doesn't find the other.
    AbstateGRoup = 12,
    UnitDestroy = 13,
    TurnEnd = 14,
    // A value of its own, next to TurnEnd at 14. A branch on TurnEnd doesn't catch it, so code
    // that reacts to either kind of turn end has to list both.
    PvPSendTurnEnd = 15,
    GameEnd = 16,
    TrapOnUnit = 17,
    Wait = 18,
    DeleteSkillCard = 19,
    UpdateUnitState = 20,
    UnitSay = 21,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::OrderType> {
    using E = EUtil::OrderType;
    static constexpr std::string_view typeName = "OrderType";
    // Values are dense from 0 to 21 and the rows are in the same order, so row and value agree
    // throughout. Adding a member at the end as 22, with its row last, preserves that.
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

namespace EUtil {
// With a single member at 0, every zeroed field already names RelationArena, and "no pause timer"
// can't be expressed in the enum. The mode of the same name in BattleSlotMode is 160, so the two
// need an explicit mapping.
enum class PauseTimerType : int32_t {
    RelationArena = 0,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::PauseTimerType> {
    using E = EUtil::PauseTimerType;
    static constexpr std::string_view typeName = "PauseTimerType";
    static constexpr EnumMember<E> members[] = {
        {E::RelationArena, "RelationArena"},
    };
};

namespace EUtil {
// Starts at 1, so zero is no mode. A zeroed PVEMode matches neither Normal nor Hard, and code that
// handles Hard in one branch and the rest in another would treat it as Normal.
enum class PVEMode : int32_t {
    Normal = 1,
    Hard = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::PVEMode> {
    using E = EUtil::PVEMode;
    static constexpr std::string_view typeName = "PVEMode";
    static constexpr EnumMember<E> members[] = {
        {E::Normal, "Normal"},
        {E::Hard, "Hard"},
    };
};

namespace EUtil {
// Start, Loop and End are 1, 2 and 3 in playing order, with None at 0 outside the sequence.
// Stepping on by adding one works up to End; from there the result would be 4, which has no
// member.
enum class RaidPatternAniType : int32_t {
    None = 0,
    Start = 1,
    Loop = 2,
    End = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// Has no zero member, so a zeroed condition falls through a switch that lists just Seq, HpRatio
// and Time. The enum picks the kind of trigger; the ratio or the time to compare with has to come
// from elsewhere.
enum class RaidPatternCondition : int32_t {
    Seq = 1,
    HpRatio = 2,
    Time = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// None and NoPlay are different answers, 0 and 1. A check for None doesn't catch NoPlay, so a
// caller deciding whether to play has to look at both.
enum class ReplayPlayType : int32_t {
    None = 0,
    NoPlay = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ReplayPlayType> {
    using E = EUtil::ReplayPlayType;
    static constexpr std::string_view typeName = "ReplayPlayType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::NoPlay, "NoPlay"},
    };
};

namespace EUtil {
// None at 0 keeps a zeroed field from passing as Mine. The other three name one source each and
// can't be combined: 1 and 2 joined as bits would give 3, which is Champions.
enum class ReplayType : int32_t {
    None = 0,
    Mine = 1,
    Best = 2,
    Champions = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// Begins at 1 and has no None, unlike RTUnitSkillType below. A zeroed field holds a number without
// a name, so this one must be assigned before it is used.
enum class RTSkillType : int32_t {
    Direct = 1,
    Delay = 2,
    PositionChange = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// The value 1 is PatternActiveUnitSkill here and Direct in RTSkillType. With such similar type
// names, keep raw integers of the two apart.
enum class RTUnitSkillType : int32_t {
    None = 0,
    PatternActiveUnitSkill = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::RTUnitSkillType> {
    using E = EUtil::RTUnitSkillType;
    static constexpr std::string_view typeName = "RTUnitSkillType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::PatternActiveUnitSkill, "PatternActiveUnitSkill"},
    };
};

namespace EUtil {
// One value selects one axis; these aren't flags. Joining dirX and dirY as bits, 1 | 2, gives 3,
// which is dirZ and not a shake on both axes. Two axes take two values.
enum class ShakeMode : int32_t {
    None = 0,
    dirX = 1,
    dirY = 2,
    dirZ = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// Two blocks with the same layout, 100 apart. Each Skill member is its Unit counterpart plus 100:
// UnitStage 1 and SkillStage 101, UnitDunGeon_5 8 and SkillDunGeon_5 108. Keeping that offset
// means adding to both blocks at once. There is no zero member.
enum class SI : int32_t {
    UnitStage = 1,
    UnitStage_2 = 2,
    UnitStage_3 = 3,
    // The suffix isn't the value: the DunGeon members follow three Stage members, so UnitDunGeon_1
    // is 4. Within this block the value is the suffix plus 3, and within the Skill block the
    // suffix plus 103.
    UnitDunGeon_1 = 4,
    UnitDunGeon_2 = 5,
    UnitDunGeon_3 = 6,
    UnitDunGeon_4 = 7,
    UnitDunGeon_5 = 8,
    SkillStage = 101,
    SkillStage_2 = 102,
    SkillStage_3 = 103,
    SkillDunGeon_1 = 104,
    SkillDunGeon_2 = 105,
    SkillDunGeon_3 = 106,
    SkillDunGeon_4 = 107,
    SkillDunGeon_5 = 108,
    // One past SkillDunGeon_5 and not a count, since sixteen members stand before it. A loop from
    // 1 up to this value also passes through 9 to 100, which have no member, so check each number
    // or walk the name table.
    endvalue = 109,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::SI> {
    using E = EUtil::SI;
    static constexpr std::string_view typeName = "SI";
    // Row and value drift far apart here: UnitStage is row 0 with value 1, and SkillStage is row 8
    // with value 101. The last row is endvalue, which a walk over the entries has to leave out.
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

namespace EUtil {
// The number in a name is the value plus one: Char_Effect_001 is 0 and Char_Effect_005 is 4. Text
// built from the raw value without adding one would name the neighbouring effect.
enum class SkeletalAddEffect : int32_t {
    Char_Effect_001 = 0,
    Char_Effect_002 = 1,
    Char_Effect_003 = 2,
    Char_Effect_004 = 3,
    Char_Effect_005 = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::SkeletalAddEffect> {
    using E = EUtil::SkeletalAddEffect;
    static constexpr std::string_view typeName = "SkeletalAddEffect";
    static constexpr EnumMember<E> members[] = {
        {E::Char_Effect_001, "Char_Effect_001"},
        {E::Char_Effect_002, "Char_Effect_002"},
        {E::Char_Effect_003, "Char_Effect_003"},
        {E::Char_Effect_004, "Char_Effect_004"},
        {E::Char_Effect_005, "Char_Effect_005"},
    };
};

namespace EUtil {
// Names the kind of check for a star and not its target. KillCount, for example, says that kills
// are counted, but how many are needed must be stored with it. None at 0 leaves a zeroed slot
// without a condition.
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
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::StarConditionType> {
    using E = EUtil::StarConditionType;
    static constexpr std::string_view typeName = "StarConditionType";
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

namespace EUtil {
// One definition with the battle rules; its name table is there.
using UiInputState = BattleCommon::UiInputState;
}  // namespace EUtil

namespace EUtil {
// Zero is Box_Card_Hero, and no member means "no shake", so the decision whether to shake has to
// be made before a value of this type is chosen.
enum class UIShakeType : int32_t {
    Box_Card_Hero = 0,
    Box_Card_Legend = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UIShakeType> {
    using E = EUtil::UIShakeType;
    static constexpr std::string_view typeName = "UIShakeType";
    static constexpr EnumMember<E> members[] = {
        {E::Box_Card_Hero, "Box_Card_Hero"},
        {E::Box_Card_Legend, "Box_Card_Legend"},
    };
};

namespace EUtil {
// Not the same list as FreeBattle_ColliderType: this one has Sphere and a None at 0, that one has
// Cylinder, Cone and Target. Box is the one name in both, with 1 here and 3 there.
enum class UseColliderType : int32_t {
    None = 0,
    Box = 1,
    Sphere = 2,
    // A second box variant, set far from Box at 1. A comparison with Box alone misses it, so code
    // that handles boxes in general must test both. Its table row is 3, not 100.
    Box_NoStartCollider = 100,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UseColliderType> {
    using E = EUtil::UseColliderType;
    static constexpr std::string_view typeName = "UseColliderType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Box, "Box"},
        {E::Sphere, "Sphere"},
        {E::Box_NoStartCollider, "Box_NoStartCollider"},
    };
};

namespace EUtil {
// Starts at 1, so a zeroed field is not Normal but a number without a member. Code that wants
// Normal as the fallback has to assign it or handle zero on its own.
enum class WinCondition : int32_t {
    Normal = 1,
    KillOnlyLeader = 2,
    KillAll = 3,
    SaveAll = 4,
    SaveLeader = 5,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::WinCondition> {
    using E = EUtil::WinCondition;
    static constexpr std::string_view typeName = "WinCondition";
    static constexpr EnumMember<E> members[] = {
        {E::Normal, "Normal"},
        {E::KillOnlyLeader, "KillOnlyLeader"},
        {E::KillAll, "KillAll"},
        {E::SaveAll, "SaveAll"},
        {E::SaveLeader, "SaveLeader"},
    };
};

namespace EUtil {
// Zero is Kill, so an unset option reads as Kill. The option says what is measured or changed;
// whom it concerns is a separate matter, for which WinOptionValue offers members such as AllEnemy
// and OneAlly.
enum class WinOption : int32_t {
    Kill = 0,
    Play = 1,
    AtkUp = 2,
    AtkDown = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// The All and One groups are ordered differently, so no single offset links them. AllEnemy 2 and
// OneEnemy 5 are three apart, as are AllAlly 3 and OneAlly 6, but All is 1 and One is 7, six
// apart. Unit at 4 lies between the groups and Atk at 8 after them, so pick members by name.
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
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::WinOptionValue> {
    using E = EUtil::WinOptionValue;
    static constexpr std::string_view typeName = "WinOptionValue";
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
// clang-format on
