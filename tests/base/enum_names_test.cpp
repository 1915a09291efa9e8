/*
 * Checks turning enum values into names and text into enum values, driven by the EnumTraits tables
 * below. The tables sit at global scope between two unnamed namespaces, because a specialization
 * must be declared in a namespace that encloses base, and before its first use. Rank covers signed
 * values and a shared one, Slot the unsigned byte case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "base/EnumNames.h"

namespace {
enum class Rank : int16_t { Low = -1, None = 0, High = 5, Top = 5, Max = 300 };
enum class Slot : uint8_t { Empty = 0, Full = 200 };
}  // namespace

template <>
struct base::EnumTraits<Rank> {
    static constexpr std::string_view typeName = "Rank";
    // Order matters where values repeat: High comes before Top, so 5 prints as "High". EnumCount
    // counts rows, so it is 5 although there are four distinct values.
    static constexpr EnumMember<Rank> members[] = {{Rank::Low, "Low"},
                                                   {Rank::None, "None"},
                                                   {Rank::High, "High"},
                                                   {Rank::Top, "Top"},
                                                   {Rank::Max, "Max"}};
};

template <>
struct base::EnumTraits<Slot> {
    static constexpr std::string_view typeName = "Slot";
    static constexpr EnumMember<Slot> members[] = {{Slot::Empty, "Empty"}, {Slot::Full, "Full"}};
};

namespace {

using base::EnumParse;

TEST(EnumNames, NamesAndNumberFallback) {
    static_assert(base::EnumName(Rank::Max) == "Max");
    EXPECT_EQ(base::EnumName(Rank::Low), "Low");
    EXPECT_EQ(base::EnumName(Rank::Top), "High");  // a shared value prints its first name
    // EnumName returns an empty string for a value with no row, and EnumToString falls back to the
    // digits.
    EXPECT_EQ(base::EnumName(static_cast<Rank>(7)), "");
    EXPECT_EQ(base::EnumToString(Rank::None), "None");
    EXPECT_EQ(base::EnumToString(static_cast<Rank>(7)), "7");
    EXPECT_EQ(base::EnumToString(static_cast<Rank>(-3)), "-3");
    EXPECT_EQ(base::EnumToString(static_cast<Slot>(7)), "7");  // a number, not a character
    EXPECT_TRUE(base::EnumIsDefined(Rank::High));
    EXPECT_FALSE(base::EnumIsDefined(static_cast<Rank>(6)));
    EXPECT_EQ(base::EnumTypeName<Rank>(), "Rank");
    EXPECT_EQ(base::EnumCount<Rank>(), 5u);
}

TEST(EnumNames, ParsesExactCaseSensitiveNames) {
    EXPECT_EQ(EnumParse<Rank>("High"), Rank::High);
    EXPECT_EQ(EnumParse<Rank>("Top"), Rank::High);  // same value
    EXPECT_EQ(EnumParse<Rank>("Max"), Rank::Max);
    EXPECT_EQ(EnumParse<Rank>("high"), std::nullopt);
    EXPECT_EQ(EnumParse<Rank>("HIGH"), std::nullopt);
    // A prefix of a name is not a match.
    EXPECT_EQ(EnumParse<Rank>("Hig"), std::nullopt);
    EXPECT_EQ(EnumParse<Slot>("Full"), Slot::Full);
}

TEST(EnumNames, ParsesNumbersOfTheUnderlyingType) {
    struct Case {
        const char* text;
        std::optional<int16_t> value;
    };
    // Blanks around the number and one leading sign are accepted, and the rest must be digits to
    // the end: "5x" fails instead of yielding 5. 32767 and 32768 sit on either side of the int16_t
    // limit.
    const Case cases[] = {
        {"5", 5},    {" 7 ", 7},  {"-1", -1},    {"+5", 5},      {"300", 300}, {"32767", 32767},
        {"6", 6},  // not a member: C# accepts any number of the type
        {"5x", {}},  {"", {}},    {" ", {}},     {"+", {}},      {"+-5", {}},  {"--5", {}},
        {"5 5", {}}, {"0x5", {}}, {"32768", {}}, {"-32769", {}}, {"1e2", {}},
    };
    for (const auto& c : cases) {
        const auto parsed = EnumParse<Rank>(c.text);
        // An empty optional marks text that must be rejected.
        if (c.value)
            EXPECT_EQ(parsed, static_cast<Rank>(*c.value)) << '"' << c.text << '"';
        else
            EXPECT_EQ(parsed, std::nullopt) << '"' << c.text << '"';
    }
}

TEST(EnumNames, UnsignedUnderlyingTypeRejectsNegativeAndOutOfRange) {
    EXPECT_EQ(EnumParse<Slot>("255"), static_cast<Slot>(255));
    // Narrowing without a range check would turn 256 into 0, which is Slot::Empty, and -1 into
    // 255.
    EXPECT_EQ(EnumParse<Slot>("256"), std::nullopt);
    EXPECT_EQ(EnumParse<Slot>("-1"), std::nullopt);
    EXPECT_EQ(EnumParse<Slot>("200"), Slot::Full);
}

}  // namespace
