// Shared enumerations of items, boxes, rewards, shops, purchases, gacha and passes.
// Each sits beside its name table; member names are the game's own, all int32_t-based.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/EnumNames.h"

// Name tables one member a line.
// clang-format off

namespace EUtil {
// Values start at 1, so a value-initialised variable holds 0, which has no member and no row in
// the table below. The fixed int32_t base lets any 32-bit integer be cast to the type without
// undefined behaviour, so a number that came in through a cast may match no member and has to be
// tested against the known ones.
enum class BattlePassMissionType : int32_t {
    Normal = 1,
    Premium = 2,
};
}  // namespace EUtil

// This explicit specialization must be seen before any code that would instantiate the trait for
// the enum, otherwise the program is ill-formed; placing it straight after the enum ensures that.
// A specialization has to be written in a namespace that encloses base, so EUtil is closed first
// and the enum is then named with its EUtil:: prefix.
template <>
struct base::EnumTraits<EUtil::BattlePassMissionType> {
    using E = EUtil::BattlePassMissionType;
    // The type name is typed by hand, so renaming the enum does not change it and the compiler
    // reports no mismatch. As a static constexpr data member it is implicitly inline from C++17
    // on, which lets several source files include this header without duplicate definitions.
    static constexpr std::string_view typeName = "BattlePassMissionType";
    // The array bound comes from the number of rows, so adding a row needs no count to be updated.
    // Nothing ties the rows to the enum, though: a member added above without a row still compiles
    // and is simply absent from the table. Add the member and its row together.
    static constexpr EnumMember<E> members[] = {
        {E::Normal, "Normal"},
        {E::Premium, "Premium"},
    };
};

namespace EUtil {
// The numbers 1 and 2 also serve Normal and Premium in BattlePassMissionType. Scoped enums do not
// convert to one another implicitly, so mixing the two is a compile error unless someone casts;
// after a cast, Premium would become Paid without complaint.
enum class BattlePassTierRewardType : int32_t {
    Free = 1,
    Paid = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::BattlePassTierRewardType> {
    using E = EUtil::BattlePassTierRewardType;
    static constexpr std::string_view typeName = "BattlePassTierRewardType";
    // The alias E makes rows in the different tables look alike, and it also means a block copied
    // for a new enum compiles against the old type until the alias is changed. The string literals
    // have static storage duration, so the text behind a row lasts as long as the program.
    static constexpr EnumMember<E> members[] = {
        {E::Free, "Free"},
        {E::Paid, "Paid"},
    };
};

namespace EUtil {
// NONE is 0, so zero-filled storage reads as NONE rather than as an undefined status. Keep 0 for
// that member if more states are added.
enum class BINGO_SLOT_STATUS : int32_t {
    NONE = 0,
    OPEN = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::BINGO_SLOT_STATUS> {
    using E = EUtil::BINGO_SLOT_STATUS;
    static constexpr std::string_view typeName = "BINGO_SLOT_STATUS";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::OPEN, "OPEN"},
    };
};

namespace EUtil {
// The values run from 0 to 5 without a gap and the rows follow the same order, so here a row's
// index equals its value: CHANGE is 4 and sits at index 4. That is a property of this table and
// does not hold for the sparse enums further down.
enum class BoxAniType : int32_t {
    NONE = 0,
    ENTER = 1,
    ENTERIDLE = 2,
    OPEN = 3,
    CHANGE = 4,
    EATING = 5,
};
}  // namespace EUtil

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

namespace EUtil {
// Unit is 1 and Spell is 2 because 0 is taken by None. GachaEventType has the same two names at 0
// and 1, so a raw number carried from here to there turns Unit into Spell. Convert by name or with
// a switch, not with a cast.
enum class BoxCutSceneType : int32_t {
    None = 0,
    Unit = 1,
    Spell = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// Zero is NONE, so a zeroed field is told apart from NORMAL, which is 1. Code that wants NORMAL as
// its default has to assign it.
enum class BoxDirectingType : int32_t {
    NONE = 0,
    NORMAL = 1,
    GACHA = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// The members from None to EquipItem, 0 to 6, have the same numbers as their namesakes in
// ItemType. From 7 on the two part: 7 is Emblem here and CostumeItem there, 9 is DecoItem against
// SeasonPass, 10 is EventItem against SummonTicket, and 11 and 23 have no ItemType member. A cast
// between them therefore holds for the low values and goes wrong above 6.
enum class BoxInfoType : int32_t {
    None = 0,
    Currency = 1,
    UnitPiece = 2,
    SkillPiece = 3,
    Box = 4,
    UpgradeItem = 5,
    EquipItem = 6,
    Emblem = 7,
    DecoItem = 9,
    EventItem = 10,
    HouseSupply = 11,
    CardPiece = 23,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::BoxInfoType> {
    using E = EUtil::BoxInfoType;
    static constexpr std::string_view typeName = "BoxInfoType";
    // Index and value agree up to Emblem at 7. As 8 is unused, DecoItem (9) is at index 8,
    // EventItem (10) at 9, HouseSupply (11) at 10 and CardPiece (23) at 11, so look a row up by
    // comparing its value and not by subscripting with it.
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

namespace EUtil {
// There is no member for "not set": a zeroed value is already UseOpen. Code that has to know
// whether a value was supplied must record that separately.
enum class BoxOpenType : int32_t {
    UseOpen = 0,
    GetOpen = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::BoxOpenType> {
    using E = EUtil::BoxOpenType;
    static constexpr std::string_view typeName = "BoxOpenType";
    static constexpr EnumMember<E> members[] = {
        {E::UseOpen, "UseOpen"},
        {E::GetOpen, "GetOpen"},
    };
};

namespace EUtil {
// This has three states and is not a boolean. NotRarityOpen is 2, so a test for non-zero accepts
// it together with RarityOpen; compare with the wanted member by name.
enum class BoxRatioOpenType : int32_t {
    None = 0,
    RarityOpen = 1,
    NotRarityOpen = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// The values jump from 1 to 9, so a range check such as "0 to 9" would accept seven numbers, 2 to
// 8, that have no member.
enum class BoxResultType : int32_t {
    None = 0,
    Unit = 1,
    FlyIcon = 9,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::BoxResultType> {
    using E = EUtil::BoxResultType;
    static constexpr std::string_view typeName = "BoxResultType";
    // FlyIcon has value 9 but is the third row, at index 2. Using the value as a subscript would
    // read past the end of this three-row array.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Unit, "Unit"},
        {E::FlyIcon, "FlyIcon"},
    };
};

namespace EUtil {
// Box is 1 here and in GachaItemType as well, but the lists drift apart after that: House is 5
// here and 6 there, and 5 means Event there. The matching first number is no licence to cast.
enum class BoxShopCategory : int32_t {
    None = 0,
    Box = 1,
    Deco = 2,
    EventShop = 3,
    EventGacha = 4,
    House = 5,
};
}  // namespace EUtil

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

namespace EUtil {
// The numbers form separate bands: 1 to 4 for the numbered Arena slots, 50 for Arena_Now and 101
// to 105 for the named boxes. Zero is no slot, so a value-initialised BoxSlot matches no member. A
// loop over the numbered slots must stop at Arena_4, since 5 to 49 are unassigned.
enum class BoxSlot : int32_t {
    Arena_1 = 1,
    Arena_2 = 2,
    Arena_3 = 3,
    Arena_4 = 4,
    Arena_Now = 50,
    DayBox = 101,
    MedalBox = 102,
    ShopBox = 103,
    StageBox = 104,
    PerpactBox = 105,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::BoxSlot> {
    using E = EUtil::BoxSlot;
    static constexpr std::string_view typeName = "BoxSlot";
    // The bands collapse in the table: Arena_1 (1) is at index 0, Arena_Now (50) at 4, DayBox
    // (101) at 5 and PerpactBox (105) at 9. Walking the rows visits the defined slots without
    // stepping over the gaps in the numbers.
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

namespace EUtil {
// Zero is None and the vacant slot is a member of its own, Empty, at 7. A check for a vacant slot
// that tests against 0 would miss it. The three Lock values are consecutive, 4 to 6.
enum class BoxSlotType : int32_t {
    None = 0,
    Running = 1,
    Open_Enable = 2,
    Reserve = 3,
    Lock_01 = 4,
    Lock_02 = 5,
    Lock_03 = 6,
    Empty = 7,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::BoxSlotType> {
    using E = EUtil::BoxSlotType;
    static constexpr std::string_view typeName = "BoxSlotType";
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

namespace EUtil {
// None, Running and Open_Enable share the numbers 0 to 2 with BoxSlotType, but 3 is NextLevel here
// and Reserve there. Converting between the two by number is right only for the first three
// values.
enum class BoxStateType : int32_t {
    None = 0,
    Running = 1,
    Open_Enable = 2,
    NextLevel = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// The numbers rise in declaration order from BRONZE at 1 to DIAMOND at 6, and relational operators
// on a scoped enum compare those numbers, so GOLD (3) < SAPPHIRE (5) is true. Inserting a member
// in the middle by renumbering would change such comparisons as well as any stored value.
enum class BoxType : int32_t {
    NONE = 0,
    BRONZE = 1,
    SILVER = 2,
    GOLD = 3,
    PLATINUM = 4,
    SAPPHIRE = 5,
    DIAMOND = 6,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::BoxType> {
    using E = EUtil::BoxType;
    static constexpr std::string_view typeName = "BoxType";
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

namespace EUtil {
// Sell comes before Buy, so Sell is 1 and Buy is 2. EquipSell is a separate value, 4, which means
// that a check for Sell alone does not catch it.
enum class BuyConfirmType : int32_t {
    None = 0,
    Sell = 1,
    Buy = 2,
    Confrim = 3,
    EquipSell = 4,
};
}  // namespace EUtil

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

namespace EUtil {
// Coin is 1 and Cash is 3 here, while RewardType puts Coin at 9 and Cash at 10. The shared names
// do not make the numbers interchangeable.
enum class BuyCostType : int32_t {
    None = 0,
    Coin = 1,
    Dia = 2,
    Cash = 3,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::BuyCostType> {
    using E = EUtil::BuyCostType;
    // The type name tells apart tables whose member names overlap. "None" and "Cash" occur in more
    // than one of them, so a member name found in a log or in data identifies a value only
    // together with its type name.
    static constexpr std::string_view typeName = "BuyCostType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Coin, "Coin"},
        {E::Dia, "Dia"},
        {E::Cash, "Cash"},
    };
};

namespace EUtil {
// Confirm is 1 and ConfirmInfo is 2, so a popup check that should cover both has to name both or
// exclude None explicitly.
enum class BuyPopupType : int32_t {
    None = 0,
    Confirm = 1,
    ConfirmInfo = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// The list has two runs: 0 to 16, and the numbered Collection_Point members from 100 to 140. The
// numbers 17 to 99 belong to no member. Gold is 1 and Gem is 2 here, but ShopType has Gem at 1 and
// Gold at 2, so a cast between these two types swaps the currencies.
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
    // For this run the value is 99 plus the number in the name: Collection_Point1 is 100,
    // Collection_Point12 is 111 and Collection_Point41 is 140. Arithmetic on the number is valid
    // only from 1 to 41, as 0 gives 99 and 42 gives 141, neither of which is a member.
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
    Collection_Point41 = 140,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::CurrencyType> {
    using E = EUtil::CurrencyType;
    static constexpr std::string_view typeName = "CurrencyType";
    // For the first 17 rows the index equals the value. From Collection_Point1 on it is the value
    // minus 83, because 17 to 99 have no rows: 100 is at index 17 and 140 at index 57, the last
    // one. Subscripting with a raw Collection_Point value would run off the end.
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

namespace EUtil {
// Both members are non-zero, so 0 stands for neither Always nor Event. A zeroed record has to be
// given one of them before a switch over the two can handle it.
enum class DailyShopType : int32_t {
    Always = 1,
    Event = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::DailyShopType> {
    using E = EUtil::DailyShopType;
    static constexpr std::string_view typeName = "DailyShopType";
    static constexpr EnumMember<E> members[] = {
        {E::Always, "Always"},
        {E::Event, "Event"},
    };
};

namespace EUtil {
// DEFAULT is -1 and EVENT is 0, so zeroed storage reads as EVENT, not as DEFAULT. The underlying
// type has to stay signed: as an unsigned 32-bit number, -1 becomes 4294967295. From 1 to 8 the
// knight and spell variants alternate, the spell one being its knight partner plus 1, as with
// KNIGHT_GROUP_CONFIRM (5) and SPELL_GROUP_CONFIRM (6).
enum class GACHA_PRODUCT_TYPE : int32_t {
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
    TUTORIAL = 999,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GACHA_PRODUCT_TYPE> {
    using E = EUtil::GACHA_PRODUCT_TYPE;
    static constexpr std::string_view typeName = "GACHA_PRODUCT_TYPE";
    // The row index is the value plus 1 up to SPECIAL_SPELL, which is 8 at index 9. TUTORIAL
    // breaks the pattern with value 999 at index 10, and DEFAULT would give the subscript -1, so a
    // search by value is needed.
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

namespace EUtil {
// NORMAL is 0 and therefore what a zeroed field means; there is no separate "unknown" state. NEW
// and RETURN are legal identifiers because C++ keywords are case-sensitive; in lower case they
// would not compile.
enum class GACHA_USER_ACTIVITY_STATUS : int32_t {
    NORMAL = 0,
    NEW = 1,
    RETURN = 2,
    DORMANCY = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// These values start at 0, unlike the knight and spell numbering of GACHA_PRODUCT_TYPE and
// GlobalPieceType, where the first of the pair is 1. A value of 1 is Spell here but the knight
// member in both of those.
enum class GachaEventType : int32_t {
    Unit = 0,
    Spell = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GachaEventType> {
    using E = EUtil::GachaEventType;
    static constexpr std::string_view typeName = "GachaEventType";
    static constexpr EnumMember<E> members[] = {
        {E::Unit, "Unit"},
        {E::Spell, "Spell"},
    };
};

namespace EUtil {
// None to OneTime fill 0 to 7 without a gap. Event is 5 here but 0 in GACHA_PRODUCT_TYPE, so the
// two gacha enums need an explicit mapping.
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
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GachaItemType> {
    using E = EUtil::GachaItemType;
    static constexpr std::string_view typeName = "GachaItemType";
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

namespace EUtil {
// The members look like combinations but are not bit flags. With flags, 1 | 2 = 3 would mean
// effect and result together; here that pairing is GetEffectAndResult at 2, and 3 is OnlyResult.
// Compare for equality and do not mask.
enum class GachaPlayType : int32_t {
    Normal = 0,
    OnlyGetEffect = 1,
    GetEffectAndResult = 2,
    OnlyResult = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// Zero is AsyncBattle, a real mode, so a value that was never filled in cannot be told from one
// set to AsyncBattle.
enum class GameModeRewardType : int32_t {
    AsyncBattle = 0,
    PVPFairBattle = 1,
    AdvanceArena = 2,
    MayhemArena = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// Gold is 3 in this list, whereas CurrencyType has it at 1, and 3 means Iap there. Box is 7 here
// and 4 in ItemType. Translate reward kinds member by member.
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
}  // namespace EUtil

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

namespace EUtil {
// Zero is unassigned and the knight member comes first, at 1. Subtracting 1 gives the Unit and
// Spell numbering of GachaEventType: 1 becomes 0 and 2 becomes 1.
enum class GlobalPieceType : int32_t {
    GlobalPieceKnight = 1,
    GlobalPieceSpell = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::GlobalPieceType> {
    using E = EUtil::GlobalPieceType;
    static constexpr std::string_view typeName = "GlobalPieceType";
    static constexpr EnumMember<E> members[] = {
        {E::GlobalPieceKnight, "GlobalPieceKnight"},
        {E::GlobalPieceSpell, "GlobalPieceSpell"},
    };
};

namespace EUtil {
// The members and numbers match MarketType exactly, yet the types are distinct and the compiler
// demands a cast between them. PUBLISH_MARKET_TYPE orders the stores the other way round, so
// Google (1) cast to that type gives APP_STORE.
enum class IapMarket : int32_t {
    None = 0,
    Google = 1,
    Apple = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::IapMarket> {
    using E = EUtil::IapMarket;
    static constexpr std::string_view typeName = "IapMarket";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Google, "Google"},
        {E::Apple, "Apple"},
    };
};

namespace EUtil {
// Currency is 0, so zeroed data describes a currency product rather than nothing. These numbers
// are unrelated to StoreProductType, which uses the same range 0 to 2 for a different
// classification: BattlePass and Subscription are both 2.
enum class IapProductType : int32_t {
    Currency = 0,
    Special = 1,
    BattlePass = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// A zeroed value means Purchase, so the retry case has to be set explicitly to 1.
enum class InappEffecucateType : int32_t {
    Purchase = 0,
    ReTryPurchase = 1,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::InappEffecucateType> {
    using E = EUtil::InappEffecucateType;
    static constexpr std::string_view typeName = "InappEffecucateType";
    static constexpr EnumMember<E> members[] = {
        {E::Purchase, "Purchase"},
        {E::ReTryPurchase, "ReTryPurchase"},
    };
};

namespace EUtil {
// NoPopup (3) and None (0) are different values. A test for zero does not detect NoPopup, and a
// test for non-zero takes it in along with GoToInven and OnlyPopup.
enum class InventoryFullType : int32_t {
    None = 0,
    GoToInven = 1,
    OnlyPopup = 2,
    NoPopup = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// The numbers overlap those of InventoryFullType with other meanings: 2 is BreakUpgrade here and
// OnlyPopup there. Both are inventory enums, so the type name matters when a bare number is
// inspected.
enum class InventoryPopupType : int32_t {
    None = 0,
    UnEquip = 1,
    BreakUpgrade = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// There is no None here, and 0 is Lobby, so an unfilled target points to Lobby. The numbers also
// overlap the start of ItemAcquisitionTargetValue with other meanings: 4 is Shop here and
// Recommend there.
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
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ItemAcquisitionTargetUI> {
    using E = EUtil::ItemAcquisitionTargetUI;
    static constexpr std::string_view typeName = "ItemAcquisitionTargetUI";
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

namespace EUtil {
// The values run from 0 to 73 without a gap and then jump to None at 999. Default (0) and None
// (999) are different members, so a zeroed field is Default and code that means None has to assign
// it.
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
    // None sits far outside the running numbers, so the sequence can go on at 74 without touching
    // it. It also makes None the largest value, so it cannot serve as an array size or as the
    // bound of a loop over the members.
    None = 999,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ItemAcquisitionTargetValue> {
    using E = EUtil::ItemAcquisitionTargetValue;
    static constexpr std::string_view typeName = "ItemAcquisitionTargetValue";
    // The first 74 rows have an index equal to their value, up to SpecialShop at 73. None has
    // value 999 but is at index 74, so a direct subscript works for the run and fails for None.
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

namespace EUtil {
// The numbers 0 to 10 and 12 to 19 are in use, 11 is skipped, and Exp and Ticket stand apart at
// 125 and 135. A switch or range check must allow for those holes. SeasonPass is 9 here as in
// ShopType, but 5 in ShopSlotType.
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
    InappGemPackage = 12,
    InappGrowPackage = 13,
    TimeBox = 14,
    RewardPoint = 15,
    PremiumPoint = 16,
    GlobalPiece = 17,
    ConfirmBox = 18,
    PreviewItem = 19,
    Exp = 125,
    Ticket = 135,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ItemType> {
    using E = EUtil::ItemType;
    static constexpr std::string_view typeName = "ItemType";
    // Index and value agree up to SummonTicket (10). The gap at 11 shifts the next rows down by
    // one, so InappGemPackage (12) is at index 11 and PreviewItem (19) at 18; Exp (125) follows at
    // 19 and Ticket (135) at 20.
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

namespace EUtil {
// These are item ids and not ordinals, so they cannot index an array directly. Subtracting One
// gives a zero-based position: 80300043 - 80300041 = 2. The values fit in int32_t, whose maximum
// is 2147483647.
enum class LevelPassItemID : int32_t {
    One = 80300041,
    Two = 80300042,
    Three = 80300043,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::LevelPassItemID> {
    using E = EUtil::LevelPassItemID;
    static constexpr std::string_view typeName = "LevelPassItemID";
    static constexpr EnumMember<E> members[] = {
        {E::One, "One"},
        {E::Two, "Two"},
        {E::Three, "Three"},
    };
};

namespace EUtil {
// The member names repeat those of LevelPassItemID, but these are the zero-based ordinals. An
// ordinal plus 80300041 gives the namesake's id, so Two goes from 1 to 80300042. That relation
// holds while both lists keep the same order and stay consecutive.
enum class LevelPassType : int32_t {
    One = 0,
    Two = 1,
    Three = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// Numbering starts at 1, so 0 selects no category. Etc and Event are 3 and 4 here but 1 and 2 in
// ManufactureEtcClass, an offset of 2 that a plain cast would lose.
enum class ManufactureCategory : int32_t {
    AttackWeapon = 1,
    DefenceWeapon = 2,
    Etc = 3,
    Event = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ManufactureCategory> {
    using E = EUtil::ManufactureCategory;
    static constexpr std::string_view typeName = "ManufactureCategory";
    static constexpr EnumMember<E> members[] = {
        {E::AttackWeapon, "AttackWeapon"},
        {E::DefenceWeapon, "DefenceWeapon"},
        {E::Etc, "Etc"},
        {E::Event, "Event"},
    };
};

namespace EUtil {
// Cast to ManufactureCategory without conversion, Etc (1) would turn into AttackWeapon and Event
// (2) into DefenceWeapon.
enum class ManufactureEtcClass : int32_t {
    Etc = 1,
    Event = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ManufactureEtcClass> {
    using E = EUtil::ManufactureEtcClass;
    static constexpr std::string_view typeName = "ManufactureEtcClass";
    static constexpr EnumMember<E> members[] = {
        {E::Etc, "Etc"},
        {E::Event, "Event"},
    };
};

namespace EUtil {
// NoTag is a named zero, so an untagged entry is a valid member and has a printable name. Event is
// 2 as in ManufactureEtcClass, but 1 means OnlyEquip here and Etc there.
enum class ManufactureTag : int32_t {
    NoTag = 0,
    OnlyEquip = 1,
    Event = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// Identical in names and numbers to IapMarket. Should one of the two gain a store, code that casts
// between them stays correct only if the other gets the same member with the same number.
enum class MarketType : int32_t {
    None = 0,
    Google = 1,
    Apple = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// The store order differs from MarketType and IapMarket: APP_STORE is 1 and GOOLE_PLAY is 2, while
// those have Google at 1 and Apple at 2. ONE_STORE (3) has no counterpart in either, so a mapping
// from here needs a branch for it.
enum class PUBLISH_MARKET_TYPE : int32_t {
    NONE = 0,
    APP_STORE = 1,
    GOOLE_PLAY = 2,
    ONE_STORE = 3,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::PUBLISH_MARKET_TYPE> {
    using E = EUtil::PUBLISH_MARKET_TYPE;
    static constexpr std::string_view typeName = "PUBLISH_MARKET_TYPE";
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::APP_STORE, "APP_STORE"},
        {E::GOOLE_PLAY, "GOOLE_PLAY"},
        {E::ONE_STORE, "ONE_STORE"},
    };
};

namespace EUtil {
// Permission to buy is one particular value, PURCASABLE at 1. Neither "not zero" nor "not None"
// expresses it, because both also accept NO_SUCH_PRODUCT (2) and the limit results 3 and 5. Test
// for equality with PURCASABLE.
enum class PurchasableStatusType : int32_t {
    None = 0,
    PURCASABLE = 1,
    NO_SUCH_PRODUCT = 2,
    EXCEED_MAX_MONTHLY_LIMIT_PURCHASE_PRICE = 3,
    NOT_UPDATE_PURCHASE_RATED = 4,
    EXCEED_MAX_PURCHASE_COUNT = 5,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::PurchasableStatusType> {
    using E = EUtil::PurchasableStatusType;
    static constexpr std::string_view typeName = "PurchasableStatusType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::PURCASABLE, "PURCASABLE"},
        {E::NO_SUCH_PRODUCT, "NO_SUCH_PRODUCT"},
        {E::EXCEED_MAX_MONTHLY_LIMIT_PURCHASE_PRICE, "EXCEED_MAX_MONTHLY_LIMIT_PURCHASE_PRICE"},
        {E::NOT_UPDATE_PURCHASE_RATED, "NOT_UPDATE_PURCHASE_RATED"},
        {E::EXCEED_MAX_PURCHASE_COUNT, "EXCEED_MAX_PURCHASE_COUNT"},
    };
};

namespace EUtil {
// The numbers are codes and not ages: OVER18 is 2. Comparing the underlying value with a user's
// age would give a meaningless result.
enum class PurchaseRatedType : int32_t {
    None = 0,
    G = 1,
    OVER18 = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// Values begin at 1, leaving 0 without a member, so a zeroed selector reaches none of the four
// named cases in a switch.
enum class RatioInfoType : int32_t {
    GachaAndBox = 1,
    UnitSynthetic = 2,
    SpellSynthetic = 3,
    EquipReinforceAndSmelt = 4,
};
}  // namespace EUtil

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

namespace EUtil {
// Each value combines a side and a mode. The last digit is the mode, from 1 for Tower to 5 for
// WorldRaid, and the tens digit is the side: 0 for My, 1 for Enemy, 2 for EnemyMonster.
// Mayhem_EnemyMonster is 24, so 24 / 10 = 2 and 24 % 10 = 4. A new mode needs the same last digit
// in all three groups.
enum class RevType : int32_t {
    Tower_My = 1,
    Colloseum_My = 2,
    GuildRaid_My = 3,
    Mayhem_My = 4,
    WorldRaid_My = 5,
    Tower_Enemy = 11,
    Colloseum_Enemy = 12,
    GuildRaid_Enemy = 13,
    Mayhem_Enemy = 14,
    WorldRaid_Enemy = 15,
    Tower_EnemyMonster = 21,
    Colloseum_EnemyMonster = 22,
    GuildRaid_EnemyMonster = 23,
    Mayhem_EnemyMonster = 24,
    WorldRaid_EnemyMonster = 25,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::RevType> {
    using E = EUtil::RevType;
    static constexpr std::string_view typeName = "RevType";
    // The rows are packed in three groups of five, so the index is side * 5 + mode - 1. For 24
    // that is 2 * 5 + 4 - 1 = 13, the row of Mayhem_EnemyMonster. The unused numbers 6 to 10 and
    // 16 to 20 have no rows.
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

namespace EUtil {
// The member Reward is itself one of the conditions, with value 1, and 0 is not a condition. A
// zeroed field is therefore neither Reward nor Battle nor Story.
enum class RewardCondition : int32_t {
    Reward = 1,
    Battle = 2,
    Story = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// GACHA is 0, so unfilled data reads as GACHA. SET_ONE and SET_MUL are separate values, 2 and 3,
// and code that treats sets alike has to list both.
enum class RewardDropSchema : int32_t {
    GACHA = 0,
    GACHA_E = 1,
    SET_ONE = 2,
    SET_MUL = 3,
    PACKAGE = 4,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::RewardDropSchema> {
    using E = EUtil::RewardDropSchema;
    static constexpr std::string_view typeName = "RewardDropSchema";
    static constexpr EnumMember<E> members[] = {
        {E::GACHA, "GACHA"},
        {E::GACHA_E, "GACHA_E"},
        {E::SET_ONE, "SET_ONE"},
        {E::SET_MUL, "SET_MUL"},
        {E::PACKAGE, "PACKAGE"},
    };
};

namespace EUtil {
// AlreadyReward is 2, so it passes a non-zero test just as Enable does. Treating the state as a
// boolean would mark a reward that was already taken as available; compare with Enable instead.
enum class RewardGetState : int32_t {
    Disable = 0,
    Enable = 1,
    AlreadyReward = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// These are large consecutive ids starting at 15000001. Subtract ColosseumPoint for a zero-based
// position, for example 15000003 - 15000001 = 2 for AdvancedArenaPoint. Zero is not a member.
enum class RewardPointType : int32_t {
    ColosseumPoint = 15000001,
    FairArenaPoint = 15000002,
    AdvancedArenaPoint = 15000003,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::RewardPointType> {
    using E = EUtil::RewardPointType;
    static constexpr std::string_view typeName = "RewardPointType";
    static constexpr EnumMember<E> members[] = {
        {E::ColosseumPoint, "ColosseumPoint"},
        {E::FairArenaPoint, "FairArenaPoint"},
        {E::AdvancedArenaPoint, "AdvancedArenaPoint"},
    };
};

namespace EUtil {
// The values 4 to 8 are unassigned between Goods and Coin. Coin (9) and Cash (10) therefore cannot
// be reached by counting on from Goods, and a check for "at most 10" does not prove that a value
// is valid.
enum class RewardType : int32_t {
    None = 0,
    Ch = 1,
    Rune = 2,
    Goods = 3,
    Coin = 9,
    Cash = 10,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::RewardType> {
    using E = EUtil::RewardType;
    static constexpr std::string_view typeName = "RewardType";
    // The gap puts Coin (9) at index 4 and Cash (10) at index 5. The array has six rows, so either
    // value used as a subscript would be out of bounds.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Ch, "Ch"},
        {E::Rune, "Rune"},
        {E::Goods, "Goods"},
        {E::Coin, "Coin"},
        {E::Cash, "Cash"},
    };
};

namespace EUtil {
// The numbers start at 1, so the wheel position of a zero-based array is the value minus 1 if it
// follows this order: GOLD_SMALL goes to 0 and UNIT_UPGRADE_ITEM to 7. Gold and gem have separate
// small and large members, so a check for gold must cover both 1 and 2.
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
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::RouletteRewardType> {
    using E = EUtil::RouletteRewardType;
    static constexpr std::string_view typeName = "RouletteRewardType";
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

namespace EUtil {
// The member all is an ordinary value, 2, and not a mask of the other two: battlePass | royalPass
// is 0 | 1 = 1, which is royalPass again. Code that filters by pass needs an explicit case for
// all.
enum class SeasonPassType : int32_t {
    battlePass = 0,
    royalPass = 1,
    all = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::SeasonPassType> {
    using E = EUtil::SeasonPassType;
    static constexpr std::string_view typeName = "SeasonPassType";
    static constexpr EnumMember<E> members[] = {
        {E::battlePass, "battlePass"},
        {E::royalPass, "royalPass"},
        {E::all, "all"},
    };
};

namespace EUtil {
// Cash is 1 and Normal is 2, with no member at 0. Normal is thus not what a zeroed argument gives;
// callers have to pass it.
enum class ShopCallType : int32_t {
    Cash = 1,
    Normal = 2,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ShopCallType> {
    using E = EUtil::ShopCallType;
    static constexpr std::string_view typeName = "ShopCallType";
    static constexpr EnumMember<E> members[] = {
        {E::Cash, "Cash"},
        {E::Normal, "Normal"},
    };
};

namespace EUtil {
// Tower is 3 here, whereas ItemAcquisitionTargetValue has a Tower at 43. The values 1 to 3 are
// consecutive, and 0 is left without a member.
enum class ShopGrowType : int32_t {
    Gacha = 1,
    Pve = 2,
    Tower = 3,
};
}  // namespace EUtil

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

namespace EUtil {
// After SeasonPass at 5 the numbers go to Banner at 11 and Relay at 13, with 12 unused as well.
// The names shared with ShopType have other numbers there: Recommend is 2 here and 0 there,
// MonthlyFee 3 and 13, GrowthPackage 4 and 14, SeasonPass 5 and 9.
enum class ShopSlotType : int32_t {
    None = 0,
    Common = 1,
    Recommend = 2,
    MonthlyFee = 3,
    GrowthPackage = 4,
    SeasonPass = 5,
    Banner = 11,
    Relay = 13,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ShopSlotType> {
    using E = EUtil::ShopSlotType;
    static constexpr std::string_view typeName = "ShopSlotType";
    // The first six rows are at the index of their value. Banner (11) is at index 6 and Relay (13)
    // at index 7.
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

namespace EUtil {
// None is -1 and 0 is a real shop, Recommend, so zero-filled data selects Recommend. Test against
// None rather than against zero, and keep the value signed when it is stored or sent, or -1 is
// lost. The numbers 16 to 18 are unassigned before CostumeCash at 19.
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
    CostumeCash = 19,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::ShopType> {
    using E = EUtil::ShopType;
    static constexpr std::string_view typeName = "ShopType";
    // The leading -1 shifts the rows by one: the index is the value plus 1 up to Condition, which
    // is 15 at index 16. CostumeCash (19) is at index 17 because of the gap, so the formula stops
    // working there.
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

namespace EUtil {
// Consumable is 0 and so the meaning of a value that was never set. Code that must treat a missing
// type differently has to track its absence itself.
enum class StoreProductType : int32_t {
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
};
}  // namespace EUtil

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

namespace EUtil {
// The ids come in groups: 8100001 and 8100002, then 8100102, then 8100201 to 8100205, and 8100301.
// Only the third group is a longer run, so an offset from SpellSymbolConfirm_Destory works there
// for 0 to 4: adding 3 gives 8100204, SpellSymbolConfirm_Protect.
enum class SummonTicketID : int32_t {
    UnitSummon = 8100001,
    SpellSummon = 8100002,
    SpellSymbollConfimSummon = 8100102,
    SpellSymbolConfirm_Destory = 8100201,
    SpellSymbolConfirm_Holy = 8100202,
    SpellSymbolConfirm_Dark = 8100203,
    SpellSymbolConfirm_Protect = 8100204,
    SpellSymbolConfirm_Wild = 8100205,
    SpecialUnitSummon = 8100301,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::SummonTicketID> {
    using E = EUtil::SummonTicketID;
    static constexpr std::string_view typeName = "SummonTicketID";
    // The rows are in ascending order of id, and an order-dependent search such as a binary one
    // would need new ids to be inserted in sequence. The run from 8100201 to 8100205 is at indexes
    // 3 to 7.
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

namespace EUtil {
// None is -1 and zero is no member, so a zeroed id is neither a ticket nor None. The Charge ids
// are sparse: 8000004 and 8000006 are not defined, and code that counts through the range has to
// skip them.
enum class TicketID : int32_t {
    None = -1,
    WeeklyDungeonCharge = 8000001,
    CollosseumCharge = 8000002,
    DispatchCharge = 8000003,
    StoryPVECharge = 8000005,
    MayhemCharge = 8000007,
    WorldRaidCharge = 8000008,
    // For five names the Enter id is the Charge id plus 100: WeeklyDungeon, Collosseum, Dispatch,
    // StoryPVE and Mayhem, as in 8000007 + 100 = 8000107. It is no general rule: WorldRaidCharge
    // plus 100 gives WorldRaid_Day, and CharacterStoryEnter and GuildAttandence have no Charge
    // partner.
    WeeklyDungeonEnter = 8000101,
    CollosseumEnter = 8000102,
    DispatchEnter = 8000103,
    CharacterStoryEnter = 8000104,
    StoryPVEEnter = 8000105,
    GuildAttandence = 8000106,
    MayhemEnter = 8000107,
    WorldRaid_Day = 8000108,
    WorldRaid_Night = 8000109,
    Infinity_Tower = 8000110,
    Guild_Battle = 8000111,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::TicketID> {
    using E = EUtil::TicketID;
    static constexpr std::string_view typeName = "TicketID";
    // None, the Charge ids and the ids from 8000101 on lie in one array, so a loop that should
    // handle tickets only has to skip the first row. The values are far larger than the array, so
    // rows are found by comparison.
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

namespace EUtil {
// These are small ordinals from 0 to 5 and not the ids of TicketID. The order differs too:
// AsyncPvp comes first here, while the first ticket id is for WeeklyDungeon, so no fixed offset
// turns one into the other. Zero is AsyncPvp, which leaves no value for "no ticket".
enum class TicketItem : int32_t {
    AsyncPvp = 0,
    WeeklyDungeon = 1,
    Dispatch = 2,
    CharacterStory = 3,
    StoryPVE = 4,
    Mayhem = 5,
};
}  // namespace EUtil

template <>
struct base::EnumTraits<EUtil::TicketItem> {
    using E = EUtil::TicketItem;
    static constexpr std::string_view typeName = "TicketItem";
    // Index and value agree in all six rows, from AsyncPvp at 0 to Mayhem at 5. Keep new members
    // consecutive and their rows in the same order if that is to remain true.
    static constexpr EnumMember<E> members[] = {
        {E::AsyncPvp, "AsyncPvp"},
        {E::WeeklyDungeon, "WeeklyDungeon"},
        {E::Dispatch, "Dispatch"},
        {E::CharacterStory, "CharacterStory"},
        {E::StoryPVE, "StoryPVE"},
        {E::Mayhem, "Mayhem"},
    };
};
// clang-format on
