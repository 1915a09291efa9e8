// Shared enumerations of units, skills, equipment, emblems, decks and their sorting and upgrades.
// Each sits beside its name table; member names are the game's own, all int32_t-based.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/EnumNames.h"
#include "battle/rules/BattleEnums.h"

// Name tables one member a line.
// clang-format off

namespace EUtil {
// Values form two groups, 0 to 2 and then 100 to 106. THIEF_START and THIEF_END sit one below
// THIEF_1 and one above THIEF_5, so the test "greater than THIEF_START and less than THIEF_END"
// picks exactly 101 to 105: 103 passes, 106 does not. A further THIEF member placed after 105
// would collide with THIEF_END unless that moves up too.
enum class AutoFormaionClass : int32_t {
    None = 0,
    A_ALL = 1,
    B_ALL = 2,
    THIEF_START = 100,
    THIEF_1 = 101,
    THIEF_2 = 102,
    THIEF_3 = 103,
    THIEF_4 = 104,
    THIEF_5 = 105,
    THIEF_END = 106,
};
}  // namespace EUtil

// A specialization must be declared in a namespace that encloses base, and EUtil does not enclose
// it. That is why EUtil is closed before each table and reopened for the next enum. The
// specialization must also be visible before the first code that uses the traits of this enum, so
// keeping it right below the enum lets one include bring in both.
template <>
struct base::EnumTraits<EUtil::AutoFormaionClass> {
    using E = EUtil::AutoFormaionClass;
    // The view points at a string literal, which lives for the whole program, so nothing owns or
    // frees it. As a static constexpr member it is implicitly inline, so the header can be
    // included in many source files without duplicate definitions.
    static constexpr std::string_view typeName = "AutoFormaionClass";
    // The array length comes from the initializer, so a new row needs no count to be changed. The
    // compiler does not compare the rows with the enum, though: an enumerator added above without
    // a row here still builds, and simply has no name in the table.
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

namespace EUtil {
// Zero is MyCheck, so a value-initialized variable asks for that check. Turning checks off takes
// an explicit NotCheck, which is 2; a test against zero does not find it.
enum class CostumeCheck : int32_t {
    MyCheck = 0,
    IdCheck = 1,
    NotCheck = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// Deck numbers come in separate blocks: 1 to 7, 31 to 35, 101 to 107, 201 to 205 and 301 to 305.
// The gaps make the value unsuitable as a dense array index. Zero has no name, so a
// value-initialized variable matches no deck here.
enum class DeckIndexType : int32_t {
    UnitStage = 1,
    UnitStage_2 = 2,
    UnitStage_3 = 3,
    UnitStage_4 = 4,
    UnitStage_5 = 5,
    UnitStage_6 = 6,
    UnitStage_7 = 7,
    // The distance from a unit deck to the skill deck of the same number depends on the block.
    // Stages differ by 100 (UnitStage_3 is 3, SkillStage_3 is 103), while these differ by 270
    // (UnitDunGeon_3 is 33, SkillDunGeon_3 is 303). One shared offset would give a wrong deck: 33
    // + 100 is 133, which has no name.
    UnitDunGeon_1 = 31,
    UnitDunGeon_2 = 32,
    UnitDunGeon_3 = 33,
    UnitDunGeon_4 = 34,
    UnitDunGeon_5 = 35,
    SkillStage = 101,
    SkillStage_2 = 102,
    SkillStage_3 = 103,
    SkillStage_4 = 104,
    SkillStage_5 = 105,
    SkillStage_6 = 106,
    SkillStage_7 = 107,
    // Leader decks are the stage number plus 200, but they stop at 5 while the stages go on to 7.
    // UnitStage_6 plus 200 gives 206, which is not a member.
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
    // One past SkillDunGeon_5, so it works as an exclusive upper bound. It has to move up if a
    // deck is added after 305. Counting from 1 up to it also passes through the gaps, such as 8 to
    // 30 and 108 to 200.
    endvalue = 306,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::DeckIndexType> {
    using E = EUtil::DeckIndexType;
    static constexpr std::string_view typeName = "DeckIndexType";
    // Walking these rows visits just the named values, unlike a counting loop over the numbers.
    // The last row is endvalue, so code that lists decks from the table has to leave it out.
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

namespace EUtil {
enum class DecoLeaderCardType : int32_t {
    None = 0,
    Bg = 1,
    Ch = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// Just the two ends have names. Because the underlying type is fixed, 1 to 8 are still valid
// values of this type and can be reached with a cast, for example static_cast<EmblemGrade>(4).
enum class EmblemGrade : int32_t {
    None = 0,
    Max = 9,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::EmblemGrade> {
    using E = EUtil::EmblemGrade;
    static constexpr std::string_view typeName = "EmblemGrade";
    // Grades 1 to 8 have no row, so a search for the name of grade 4 finds nothing. Print the
    // number instead when an intermediate grade has to be shown.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Max, "Max"},
    };
};

namespace EUtil {
// Numbers rise from C at 1 to S at 4, so comparing values ranks S above A (4 > 3). Sorting by the
// name strings would give a different order: A, B, C, NONE, S.
enum class EmblemLevel : int32_t {
    NONE = 0,
    C = 1,
    B = 2,
    A = 3,
    S = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::EmblemLevel> {
    using E = EUtil::EmblemLevel;
    static constexpr std::string_view typeName = "EmblemLevel";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::C, "C"},
        {E::B, "B"},
        {E::A, "A"},
        {E::S, "S"},
    };
};

namespace EUtil {
// Buy is 2 here but 3 in EmblemSlotStatus, where 2 is PossibleObtain. Translate between the two by
// member and not by casting the number.
enum class EmblemObtainType : int32_t {
    None = 0,
    Level = 1,
    Buy = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// The digit in Grade0 is part of its name and not its value: it is stored as 1, because zero is
// taken by None. Casting a grade number straight to this type would therefore turn grade 0 into
// None.
enum class EmblemResetType : int32_t {
    None = 0,
    Grade0 = 1,
    Slot = 2,
    All = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// The numbers do not rank the states. PossibleObtain (2) is above Obtained (1), so a test such as
// "at least Obtained" would also accept a slot that is merely PossibleObtain. Compare for
// equality.
enum class EmblemSlotStatus : int32_t {
    None = 0,
    Obtained = 1,
    PossibleObtain = 2,
    Buy = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// SORT_MODE_CH lists the same six classes under other numbers, and none of them agree. Knight is 2
// here and 3 there, so casting this Knight would give Berserker. Convert with a switch on the
// members; Grade has no counterpart there.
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
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::EmblemSortType> {
    using E = EUtil::EmblemSortType;
    static constexpr std::string_view typeName = "EmblemSortType";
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

namespace EUtil {
// Codes go up in steps of 100 from 100 to 1600, with 1000 unused. Zero has no name, so a
// value-initialized variable names no stat. UIStatType shares several member names but has its own
// numbering: EVASION is 800 here and 5 there.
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
    HIT_DAM_DOWN = 1100,
    CRI_DAM_DOWN = 1200,
    BUFF_EFFECT_UP = 1300,
    DEBUFF_EFFECT_DOWN = 1400,
    MOVE_SPEED_UP = 1500,
    RECOVERY_UP = 1600,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::EquipAddStatType> {
    using E = EUtil::EquipAddStatType;
    static constexpr std::string_view typeName = "EquipAddStatType";
    // A row's position cannot be worked out from its code past the gap at 1000. PENETRATION_UP
    // (900) is at index 8, which is 900 / 100 - 1, but HIT_DAM_DOWN (1100) is at index 9 where
    // that sum gives 10. Find rows by comparing values.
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

namespace EUtil {
// One definition with the battle rules; its name table is there.
using EquipmentType = BattleCommon::EquipmentSlotType;
}  // namespace EUtil

namespace EUtil {
// Zero is ALL, so a value-initialized tab means ALL. There is no member for "no tab".
enum class FormationUI_TapType : int32_t {
    ALL = 0,
    LEADER = 1,
    CH = 2,
    SKILL = 3,
    EMBLEM = 4,
};
}  // namespace EUtil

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

namespace EUtil {
// Three states and not a yes/no flag. NoHave is 2, so casting to bool makes it true just like
// Have, and None (0) is different from NoHave. Compare with the member that is meant.
enum class Have : int32_t {
    None = 0,
    // The enumerator can share the enum's name because the enum is scoped: EUtil::Have is still
    // the type and this value is EUtil::Have::Have.
    Have = 1,
    NoHave = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::Have> {
    using E = EUtil::Have;
    static constexpr std::string_view typeName = "Have";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Have, "Have"},
        {E::NoHave, "NoHave"},
    };
};

namespace EUtil {
// Leaders run without a gap from 1 to 7, and COMMON stands apart at 99. A loop over the leaders
// has to stop at ARGOS; running up to COMMON would pass through 8 to 98, which have no names. A
// new leader can take 8 without moving COMMON.
enum class LeaderCh : int32_t {
    None = 0,
    SAI = 1,
    LEAH = 2,
    TELOS = 3,
    TINA = 4,
    EFFIE = 5,
    ATASHA = 6,
    ARGOS = 7,
    COMMON = 99,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::LeaderCh> {
    using E = EUtil::LeaderCh;
    static constexpr std::string_view typeName = "LeaderCh";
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

namespace EUtil {
// SaveDeckAfterAction is a separate list with its own numbers: 2 is LoadSymbol here and
// UIFormationUpdate there. A stored number therefore has to be read back as the type that wrote
// it.
enum class LoadDeckAfterAction : int32_t {
    None = 0,
    UIFormation = 1,
    LoadSymbol = 2,
    SlotModeBehavior = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// Keys are numbered for this list alone. MultiSortType_FormationSkill also has a Rarity, but at 1,
// which is Grade here, so a selected index cannot be passed from one list to the other.
enum class MultiSortType_FormationCh : int32_t {
    None = 0,
    Grade = 1,
    Rarity = 2,
    Ap = 3,
    Hp = 4,
};
}  // namespace EUtil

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

namespace EUtil {
enum class MultiSortType_FormationSkill : int32_t {
    None = 0,
    Rarity = 1,
    APoint = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// Uses the same numbers as Have (0 for None, 1 for the positive case, 2 for the negative one), but
// it is a distinct type, so the compiler rejects mixing the two without a cast.
enum class MultiSortType_Obtain : int32_t {
    None = 0,
    Obtain = 1,
    NoObtain = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// None is separate from both directions, so code that treats "not Descending" as ascending also
// takes in None. Casting to bool does not give the direction either, since 1 and 2 both become
// true.
enum class MultiSortType_Order : int32_t {
    None = 0,
    Ascending = 1,
    Descending = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::MultiSortType_Order> {
    using E = EUtil::MultiSortType_Order;
    static constexpr std::string_view typeName = "MultiSortType_Order";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Ascending, "Ascending"},
        {E::Descending, "Descending"},
    };
};

namespace EUtil {
// Normal to Legend rise from 1 to 4 and can be compared as ranks. Monster (9) and Event (10) lie
// above them, so a test such as "at least Hero" accepts both; add an upper bound of Legend when
// the four ranks are meant. The numbers 1 to 4 also match the last digit of the recipe ids in
// UpgradeItemID.
enum class Rarity : int32_t {
    None = 0,
    Normal = 1,
    Rare = 2,
    Hero = 3,
    Legend = 4,
    Monster = 9,
    Event = 10,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::Rarity> {
    using E = EUtil::Rarity;
    static constexpr std::string_view typeName = "Rarity";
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

namespace EUtil {
// Starts at 1 and has no None, so a value-initialized variable holds 0, which matches no member
// and no table row. Set it before use.
enum class ReinforceType : int32_t {
    LevelUp = 1,
    Elevate = 2,
    PieceChange = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// Success is zero, as with many status codes, so a cast to bool gives false for Sucess and true
// for Fail. A value-initialized result already reads as Sucess, so it has to be assigned before it
// tells anything.
enum class RuneResultType : int32_t {
    Sucess = 0,
    Fail = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::RuneResultType> {
    using E = EUtil::RuneResultType;
    static constexpr std::string_view typeName = "RuneResultType";
    static constexpr EnumMember<E> members[] = {
        {E::Sucess, "Sucess"},
        {E::Fail, "Fail"},
    };
};

namespace EUtil {
// UIFormationOn (1) and UIFormationOff (5) are not neighbours and do not form a flag pair. Each
// value is one action, so they cannot be combined with bitwise operators: 1 | 2 is 3, which is
// UIFormationUpdate_Skill.
enum class SaveDeckAfterAction : int32_t {
    None = 0,
    UIFormationOn = 1,
    UIFormationUpdate = 2,
    UIFormationUpdate_Skill = 3,
    NameChange = 4,
    UIFormationOff = 5,
    UIPlaceInfoChar = 6,
    UIPlaceInfoContents = 7,
    UIFormationImport = 8,
    UIFormationExport = 9,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::SaveDeckAfterAction> {
    using E = EUtil::SaveDeckAfterAction;
    static constexpr std::string_view typeName = "SaveDeckAfterAction";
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

namespace EUtil {
// Zero is a real action, GoToFormationEdit, and there is no None. A variable that was merely
// value-initialized cannot be told apart from one set to that action.
enum class SelectDeckClickAction : int32_t {
    GoToFormationEdit = 0,
    SelectDeckPopup_Select = 1,
    SelectDeckPopup_Export = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// ConfirmedGacha and Gacha are separate values, so a test for Gacha alone misses the other. Code
// that treats both alike has to name both.
enum class SendGetUnitSkill_Source : int32_t {
    None = 0,
    ConfirmedGacha = 1,
    Gacha = 2,
    BattleEnd = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// Codes are 1000000 plus a small number: Holy is 1000002, and taking off 1000000 leaves 2.
// EnemyBossSkill sits apart at 99, so a loop over the decks from Destory should end at Wild. The
// values do not fit in 16 bits, so keep the full 32 when storing or sending them.
enum class SkillDeckType : int32_t {
    None = 0,
    Destory = 1000001,
    Holy = 1000002,
    Dark = 1000003,
    Protect = 1000004,
    Wild = 1000005,
    EnemyBossSkill = 1000099,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::SkillDeckType> {
    using E = EUtil::SkillDeckType;
    static constexpr std::string_view typeName = "SkillDeckType";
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

namespace EUtil {
// Values are exclusive choices and not bits to combine: Enemy | MyTeam would be 1 | 2 = 3, which
// is Block.
enum class SkillSelectType : int32_t {
    None = 0,
    Enemy = 1,
    MyTeam = 2,
    Block = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// Grade is 0 here but 6 in SORT_MODE_SKILL, where 0 is NONE. Casting this Grade to that type would
// therefore select no sorting mode.
enum class SkillSortType : int32_t {
    Grade = 0,
    SkillAp = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::SkillSortType> {
    using E = EUtil::SkillSortType;
    static constexpr std::string_view typeName = "SkillSortType";
    static constexpr EnumMember<E> members[] = {
        {E::Grade, "Grade"},
        {E::SkillAp, "SkillAp"},
    };
};

namespace EUtil {
// The order is the reverse of UnitType, where NORMAL is 1 and LEADER is 2. Casting
// UnitType::LEADER would give UnitSkill and not LeaderSkill.
enum class SkillType : int32_t {
    None = 0,
    LeaderSkill = 1,
    UnitSkill = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// Members and numbers are the same as in UnitUpgradeType. Keeping two types lets the compiler
// reject a unit upgrade passed where a skill upgrade is expected; the raw numbers alone would not
// show the mistake.
enum class SkillUpgradeType : int32_t {
    PROMOTION = 1,
    REWARD = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::SkillUpgradeType> {
    using E = EUtil::SkillUpgradeType;
    static constexpr std::string_view typeName = "SkillUpgradeType";
    static constexpr EnumMember<E> members[] = {
        {E::PROMOTION, "PROMOTION"},
        {E::REWARD, "REWARD"},
    };
};

namespace EUtil {
// Modes run from 0 to 7, then jump to 10, 30, 40 and 50, so an array indexed by mode would be
// mostly holes. These are not slot numbers: Daily is 1 here, while SlotNumber has DailyDungeon at
// 5 and MainStory at 1.
enum class SlotChangeMode : int32_t {
    Normal = 0,
    Daily = 1,
    Weekly = 2,
    Pvp = 3,
    PvpFair = 4,
    AsyncPvpAutoDefence = 5,
    AsyncPvpAutoAttack = 6,
    InfinityTower = 7,
    ChStory = 10,
    GuildRaid = 30,
    GuildBattle = 40,
    CollectionBattle = 50,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::SlotChangeMode> {
    using E = EUtil::SlotChangeMode;
    static constexpr std::string_view typeName = "SlotChangeMode";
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

namespace EUtil {
// Slot numbers start at 1, and zero has no name. Casting a SlotChangeMode does not give its slot:
// AsyncPvpAutoDefence is 5, which is DailyDungeon here, while DefenceAsync is 2.
enum class SlotNumber : int32_t {
    MainStory = 1,
    DefenceAsync = 2,
    AttackAsync = 3,
    Arena = 4,
    DailyDungeon = 5,
    WeeklyDungeon = 6,
    // Ten numbers, 10 to 19, lie from here up to PvpFairStart. Just the two starts are named, so a
    // value such as 12 is valid for the type but has no row in the table.
    PvpNormalStart = 10,
    PvpFairStart = 20,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::SlotNumber> {
    using E = EUtil::SlotNumber;
    static constexpr std::string_view typeName = "SlotNumber";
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

namespace EUtil {
// Classes are numbered in alphabetical order, which is not the order of EmblemSortType. The values
// are written out, so a new class can be added at the end without shifting the others; renumbering
// to keep the alphabet would change what stored numbers mean.
enum class SORT_MODE_CH : int32_t {
    NONE = 0,
    Archer = 1,
    Berserker = 2,
    Knight = 3,
    Thief = 4,
    Warrior = 5,
    Wizard = 6,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::SORT_MODE_CH> {
    using E = EUtil::SORT_MODE_CH;
    static constexpr std::string_view typeName = "SORT_MODE_CH";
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

namespace EUtil {
// APHIGH and APLOW are two modes of their own, so a change to one direction has to be checked
// against the other. In SkillSortType, SkillAp is one value, 1, which is ATTACK here.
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
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::SORT_MODE_SKILL> {
    using E = EUtil::SORT_MODE_SKILL;
    static constexpr std::string_view typeName = "SORT_MODE_SKILL";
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

namespace EUtil {
// A value-initialized variable sorts by CreateTime, since there is no None. Rarity is 1 here and
// in MultiSortType_FormationSkill, but 2 in MultiSortType_FormationCh.
enum class SortDecoType : int32_t {
    CreateTime = 0,
    Rarity = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::SortDecoType> {
    using E = EUtil::SortDecoType;
    static constexpr std::string_view typeName = "SortDecoType";
    static constexpr EnumMember<E> members[] = {
        {E::CreateTime, "CreateTime"},
        {E::Rarity, "Rarity"},
    };
};

namespace EUtil {
// Grade is 1 here but 0 in SortInvenEquipChType, where 1 is Attack. The two sort choices cannot
// share one saved index.
enum class SortEquipmentType : int32_t {
    Time = 0,
    Grade = 1,
    Type = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// Grade is zero and so is the value-initialized choice. Attack and Hp follow at 1 and 2.
enum class SortInvenEquipChType : int32_t {
    Grade = 0,
    Attack = 1,
    Hp = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// Numbers are one higher than in UIStatType for the two shared members, because zero is None here.
// Casting StatType::AP (1) to UIStatType would give HP, so map by member.
enum class StatType : int32_t {
    None = 0,
    AP = 1,
    HP = 2,
    DP = 3,
    RP = 4,
};
}  // namespace EUtil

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

namespace EUtil {
// Values run from 0 to 17 with no gap. Zero is AP, so a value-initialized variable names a real
// stat and cannot stand for "none".
enum class UIStatType : int32_t {
    AP = 0,
    HP = 1,
    ATK_SPD = 2,
    CRI_RATE = 3,
    CRI_DAM = 4,
    EVASION = 5,
    PENETRATION = 6,
    // The distance from a stat to its _UP member is not constant. ATK_SPD, CRI_RATE and CRI_DAM
    // are 5 below theirs (2 and 7, 3 and 8, 4 and 9), while EVASION and PENETRATION are 9 below (5
    // and 14, 6 and 15). Adding 5 to EVASION would land on HIT_DAM_DOWN (10), so pair them by
    // name.
    ATK_SPD_UP = 7,
    CRI_RATE_UP = 8,
    CRI_DAM_UP = 9,
    HIT_DAM_DOWN = 10,
    CRI_DAM_DOWN = 11,
    BUFF_EFFECT_UP = 12,
    DEBUFF_EFFECT_DOWN = 13,
    EVASION_UP = 14,
    PENETRATION_UP = 15,
    MOVE_SPEED_UP = 16,
    RECOVERY_UP = 17,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UIStatType> {
    using E = EUtil::UIStatType;
    static constexpr std::string_view typeName = "UIStatType";
    // Rows follow the values exactly, so the index of a row equals its number: index 14 is
    // EVASION_UP. A member inserted in the middle, or rows put in another order, would break that
    // match.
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

namespace EUtil {
// Grades rise with their numbers, so they can be compared and stepped by one through a cast. Check
// against MAX before stepping up: 5 + 1 gives 6, which has no name.
enum class UnitGrade : int32_t {
    NONE = 0,
    ONE = 1,
    TWO = 2,
    THREE = 3,
    FOUR = 4,
    FIVE = 5,
    // Another name for the same value as FIVE, so the two compare equal. A switch cannot have a
    // case for both, since duplicate case values do not compile. Raising the top grade means
    // changing this number along with adding the member.
    MAX = 5,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UnitGrade> {
    using E = EUtil::UnitGrade;
    static constexpr std::string_view typeName = "UnitGrade";
    // Two rows carry the value 5. A search by value that stops at the first match gives "FIVE",
    // because that row comes before "MAX". Swapping the rows would change that result, and the
    // name "MAX" does not survive a trip through the value and back in such a search.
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

namespace EUtil {
// One definition with the battle rules; its name table is there.
using UnitJobType = BattleCommon::UnitJobType;
}  // namespace EUtil

namespace EUtil {
// None (0) is a state of its own, so "not Long" covers both None and Short.
enum class UnitPersonalityType : int32_t {
    None = 0,
    Short = 1,
    Long = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// Races are consecutive numbers and not bit flags: Human | Elf is 1 | 2 = 3, which is Dwarf. A set
// of races needs one bit per value, such as 1 << 3 for Dwarf. Half is a member of its own and does
// not record two races.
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
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UnitRaceType> {
    using E = EUtil::UnitRaceType;
    static constexpr std::string_view typeName = "UnitRaceType";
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

namespace EUtil {
// None (0) and Sexless (3) are different values, so a check for one does not cover the other.
enum class UnitSexType : int32_t {
    None = 0,
    Female = 1,
    Male = 2,
    Sexless = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// There is no zero member, so a value-initialized type is none of these four. "Not LEADER" takes
// in SUMMON and POLYMORPH as well as NORMAL; test for NORMAL when that is what is meant.
enum class UnitType : int32_t {
    NORMAL = 1,
    LEADER = 2,
    SUMMON = 3,
    POLYMORPH = 4,
};
}  // namespace EUtil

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

namespace EUtil {
// Both numbers also appear in UpgradeItemID, where 7100001 is UnitUpgrade and 7100002 is
// SkillUpgrade. The name shown for a raw id therefore depends on which enum it is cast to, and a
// change to either id has to be made in both places.
enum class UnitUpgradeItemType : int32_t {
    LowClass = 7100001,
    HighClass = 7100002,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UnitUpgradeItemType> {
    using E = EUtil::UnitUpgradeItemType;
    static constexpr std::string_view typeName = "UnitUpgradeItemType";
    static constexpr EnumMember<E> members[] = {
        {E::LowClass, "LowClass"},
        {E::HighClass, "HighClass"},
    };
};

namespace EUtil {
// Starts at 1 without a None, so a value-initialized variable matches neither member.
enum class UnitUpgradeType : int32_t {
    PROMOTION = 1,
    REWARD = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UnitUpgradeType> {
    using E = EUtil::UnitUpgradeType;
    static constexpr std::string_view typeName = "UnitUpgradeType";
    static constexpr EnumMember<E> members[] = {
        {E::PROMOTION, "PROMOTION"},
        {E::REWARD, "REWARD"},
    };
};

namespace EUtil {
// None is zero and stands for no obstacle being set, while Default is the last value, 5, and not
// what value-initialization gives. Each value holds one reason, so an upgrade short of both Piece
// and Gold cannot be described by a single variable.
enum class UpgradeImpossibleType : int32_t {
    None = 0,
    Piece = 1,
    Gold = 2,
    Material = 3,
    Material2 = 4,
    Default = 5,
};
}  // namespace EUtil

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

namespace EUtil {
// Large ids grouped by their leading digits, with wide gaps between the groups. Use them as keys
// in a map or in a comparison; an array indexed by them would be huge.
enum class UpgradeItemID : int32_t {
    UnitUpgrade = 7100001,
    SkillUpgrade = 7100002,
    MysteryPowder = 7100003,
    EquipUpgrade = 7400001,
    EquipExclusiveRecipe = 7600001,
    UnitMedal = 7700001,
    // Its number follows MysteryPowder (7100003), but it is listed after UnitMedal, so neither the
    // enum nor its table is in ascending order.
    EquipComposeStone = 7100004,
    // Recipe ids are built as 7600000 + group * 1000 + rarity, where the groups are 1 for Attak, 2
    // for Defense, 3 for Acce1 and 4 for Acce2, and the last digit matches Rarity from Normal (1)
    // to Legend (4). For DefenseRecipieHero this gives 7600000 + 2000 + 3 = 7602003. Rarity values
    // outside 1 to 4 give no recipe member: Monster in the same group would be 7602009.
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
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UpgradeItemID> {
    using E = EUtil::UpgradeItemID;
    static constexpr std::string_view typeName = "UpgradeItemID";
    // Rows follow the enum's order, which is not sorted by id: EquipComposeStone (7100004) comes
    // after UnitMedal (7700001). A binary search by value would miss entries, so scan the rows or
    // sort a copy first.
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

namespace EUtil {
// A shorter companion to UpGradeType, with which it shares None (-1) and Piece_Lack (0). The
// number 1 is unused here, and 3 means something else: Piece_Full_EnableGet here,
// Level_Max_Piece_Lack there. Translate by member, since a plain cast changes the meaning.
enum class UpGradeSimpleType : int32_t {
    // None is -1, so value-initialization gives Piece_Lack (0) and not None. Variables that should
    // start as "nothing" have to be set to None explicitly, and the number must be stored in a
    // signed type to keep its sign.
    None = -1,
    Piece_Lack = 0,
    Piece_Full = 2,
    Piece_Full_EnableGet = 3,
    Level_Max = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UpGradeSimpleType> {
    using E = EUtil::UpGradeSimpleType;
    static constexpr std::string_view typeName = "UpGradeSimpleType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Piece_Lack, "Piece_Lack"},
        {E::Piece_Full, "Piece_Full"},
        {E::Piece_Full_EnableGet, "Piece_Full_EnableGet"},
        {E::Level_Max, "Level_Max"},
    };
};

namespace EUtil {
// Each value combines two facts. Below the level limit, 1 and 2 tell whether the material is there
// once the pieces are full; at the limit, 3 and 4 tell whether the pieces are full. "Pieces are
// full" is therefore true for 1, 2 and 4 but not 3, so a simple "greater than Piece_Lack" test is
// wrong for it.
enum class UpGradeType : int32_t {
    None = -1,
    Piece_Lack = 0,
    Piece_Full_Material_Lack = 1,
    Piece_Full_Material_Full = 2,
    Level_Max_Piece_Lack = 3,
    Level_Max_Piece_Full = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UpGradeType> {
    using E = EUtil::UpGradeType;
    static constexpr std::string_view typeName = "UpGradeType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Piece_Lack, "Piece_Lack"},
        {E::Piece_Full_Material_Lack, "Piece_Full_Material_Lack"},
        {E::Piece_Full_Material_Full, "Piece_Full_Material_Full"},
        {E::Level_Max_Piece_Lack, "Level_Max_Piece_Lack"},
        {E::Level_Max_Piece_Full, "Level_Max_Piece_Full"},
    };
};

namespace EUtil {
// Differs from UpGradeType just in the case of one letter, yet it is an unrelated type that tells
// what is upgraded and not how far along it is. Zero is Unit, so a value-initialized variable
// already names a real target.
enum class UpgradeType : int32_t {
    Unit = 0,
    Spell = 1,
    Equip = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::UpgradeType> {
    using E = EUtil::UpgradeType;
    // This string and the "UpGradeType" one differ by case alone, so a lookup by type name has to
    // be case-sensitive to keep the two tables apart.
    static constexpr std::string_view typeName = "UpgradeType";
    static constexpr EnumMember<E> members[] = {
        {E::Unit, "Unit"},
        {E::Spell, "Spell"},
        {E::Equip, "Equip"},
    };
};
// clang-format on
