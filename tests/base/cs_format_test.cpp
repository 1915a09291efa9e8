/*
 * Checks base::CsFormat in both directions: ToString for one value and a format, Format for
 * strings with {index,width:format} items, and the Parse functions for text back to numbers. The
 * expected texts use a comma for groups and a point for decimals. Tables of cases run through
 * loops that stream the input, so a failure names its row. A small enum with its own traits serves
 * the enum cases, and the last test joins both directions by parsing default text back to the same
 * value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "base/CsFormat.h"

namespace {
// The values leave gaps, so a number printed for Rare can't be mistaken for its position in the
// list.
enum class Grade : int32_t { Normal = 1, Rare = 5 };
}  // namespace

// The specialisation must stand outside the unnamed namespace, because a template of base can only
// be specialised in a namespace that encloses it. It must also come before the first use of Grade
// with the formatter, or the general template would be chosen.
template <>
struct base::EnumTraits<Grade> {
    static constexpr std::string_view typeName = "Grade";
    // A value missing from this list has no name and prints as its number, as the composite test
    // shows with 9.
    static constexpr EnumMember<Grade> members[] = {{Grade::Normal, "Normal"}, {Grade::Rare, "Rare"}};
};

namespace {

using base::FormatError;
using base::CsFormat::Format;
using base::CsFormat::ToString;

struct IntCase {
    int64_t value;
    const char* format;
    const char* expected;
};

// Standard formats: D pads the digits without counting the sign, so -5 with D3 is -005. G3 can't
// hold the five digits of 12345 and turns to 1.23E+04, with a two-digit exponent where E2 writes
// three. P multiplies by 100. The minimum of int64_t is included because its magnitude does not
// fit the type, so simply negating it would fail.
TEST(CsFormatNumbers, IntegersWithStandardAndCustomFormats) {
    // Custom formats: "#" prints no digit for zero, so 0 gives an empty text. Sections split by
    // ';' serve positive, negative and zero values, and the negative section supplies its own
    // sign: -5 with "0;(0)" is (5). In "#,##0,K" the last comma scales 1234567 to 1234.567, which
    // rounds to 1,235.
    const IntCase cases[] = {
        {1234567, "N0", "1,234,567"},
        {-1234567, "N0", "-1,234,567"},
        {1234, "N", "1,234.00"},
        {999, "N0", "999"},
        {1000, "n0", "1,000"},
        {0, "N0", "0"},
        {std::numeric_limits<int64_t>::max(), "N0", "9,223,372,036,854,775,807"},
        {std::numeric_limits<int64_t>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {5, "D2", "05"},
        {123, "D2", "123"},
        {-5, "D3", "-005"},
        {0, "D", "0"},
        {42, "G", "42"},
        {12345, "G3", "1.23E+04"},
        {5, "F2", "5.00"},
        {-5, "F1", "-5.0"},
        {5, "P0", "500 %"},
        {12345, "E2", "1.23E+004"},
        {5, "00", "05"},
        {123, "00", "123"},
        {1234567, "#,##0", "1,234,567"},
        {0, "#,##0", "0"},
        {-42, "0", "-42"},
        {42, "0.00", "42.00"},
        {0, "#", ""},
        {7, "'Lv.'0", "Lv.7"},
        {7, "\\#0", "#7"},
        {5, "+0;-0;zero", "+5"},
        {-5, "+0;-0;zero", "-5"},
        {0, "+0;-0;zero", "zero"},
        {-5, "0;(0)", "(5)"},
        {1234567, "#,##0,K", "1,235K"},  // a comma before the point divides by 1000
        {15, "0%", "1500%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(CsFormatNumbers, HexUsesTheArgumentsOwnWidth) {
    EXPECT_EQ(ToString(255, "X"), "FF");
    EXPECT_EQ(ToString(255, "x"), "ff");
    EXPECT_EQ(ToString(255, "X4"), "00FF");
    EXPECT_EQ(ToString(0, "X"), "0");
    // A plain int has 32 bits, hence eight digits; widening it to 64 bits before formatting would
    // print sixteen.
    EXPECT_EQ(ToString(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(ToString(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(ToString(int16_t{-1}, "X"), "FFFF");
    EXPECT_EQ(ToString(uint8_t{200}, "X2"), "C8");
    // This value is above the int64_t maximum, so unsigned arguments can't be passed through a
    // signed type.
    EXPECT_EQ(ToString(std::numeric_limits<uint64_t>::max(), "N0"), "18,446,744,073,709,551,615");
    EXPECT_EQ(ToString(std::numeric_limits<uint32_t>::max()), "4294967295");
}

// Shared by the double tables for standard formats, default text and custom formats.
struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

// Rounding works on the exact binary value, halves away from zero. 0.25 is stored exactly and goes
// up to 0.3, while 0.35 is stored slightly below its decimal text and goes down to 0.3.
TEST(CsFormatNumbers, DoubleStandardFormatsRoundTheExactValue) {
    // G turns to scientific form when the exponent reaches the precision or falls below -4: 100.0
    // with G2 has exponent 2 and gives 1E+02, 0.0001234 (exponent -4) stays plain and 0.00001234
    // (exponent -5) does not. The case of E or e is kept in the output.
    const DoubleCase cases[] = {
        {0.25, "F1", "0.3"},     // exactly on the midpoint: away from zero
        {2.5, "F0", "3"},        //
        {3.5, "F0", "4"},        //
        {-2.5, "F0", "-3"},      //
        {0.125, "F2", "0.13"},   //
        {0.35, "F1", "0.3"},     // 0.34999999999999997...
        {1.005, "F2", "1.00"},   // 1.00499999999999989...
        {3.15, "F1", "3.1"},     // 3.14999999999999991...
        {99.95, "F1", "100.0"},  // 99.9500000000000028...
        {1234.5678, "F2", "1234.57"},
        {1234.5678, "F", "1234.57"},
        {1234.5678, "N2", "1,234.57"},
        {1234.5, "N0", "1,235"},
        {0.0, "F2", "0.00"},
        {-0.001, "F2", "-0.00"},  // the sign of a negative value survives rounding to zero
        {-0.0, "F1", "-0.0"},
        {1e21, "N0", "1,000,000,000,000,000,000,000"},
        {0.1, "F30", "0.100000000000000005551115123126"},
        {0.5, "P0", "50 %"},
        {0.125, "P1", "12.5 %"},
        {0.1234, "P", "12.34 %"},
        {-0.5, "P1", "-50.0 %"},
        {1.0, "P0", "100 %"},
        {0.00123, "P2", "0.12 %"},
        {1234.5678, "E", "1.234568E+003"},
        {-1234.5678, "e3", "-1.235e+003"},
        {0.0, "E2", "0.00E+000"},
        {12345.678, "G3", "1.23E+04"},
        {100.0, "G2", "1E+02"},
        {123.456, "G10", "123.456"},
        {0.1, "G17", "0.10000000000000001"},
        {0.0001234, "G2", "0.00012"},
        {0.00001234, "G2", "1.2E-05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
}

// Without a format the text has the fewest digits that still parse back to the same double. Plain
// notation holds for 1e14 and 0.0001 but gives way to an exponent at 1e15 and 1e-5. Infinity
// prints as a word even when a format such as F2 is given.
TEST(CsFormatNumbers, DefaultTextIsTheShortestRoundTrip) {
    const DoubleCase cases[] = {
        {0.1, "", "0.1"},
        {1.0 / 3.0, "", "0.3333333333333333"},
        {100.0, "", "100"},
        {1e14, "", "100000000000000"},
        {123456789012345.0, "", "123456789012345"},
        {1e15, "", "1E+15"},
        {1.5e16, "G", "1.5E+16"},
        {1234567890123456789.0, "", "1.2345678901234568E+18"},
        {0.0001, "", "0.0001"},
        {1e-5, "", "1E-05"},
        {1.5e-7, "R", "1.5E-07"},
        {-0.0, "", "-0"},
        {-12.75, "", "-12.75"},
        {1e300, "", "1E+300"},
        {std::numeric_limits<double>::max(), "", "1.7976931348623157E+308"},
        {5e-324, "", "5E-324"},
        {std::nan(""), "", "NaN"},
        {std::numeric_limits<double>::infinity(), "F2", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "", "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
}

// A float must not be widened to double before its default text is made: 0.1f would then show the
// tail that F10 reveals. 1e7f already takes an exponent, while 16777216, which needs all of its
// eight digits, stays plain.
TEST(CsFormatNumbers, FloatUsesFloatPrecision) {
    struct Case {
        float value;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {0.1f, "", "0.1"},
        {1.0f / 3.0f, "", "0.33333334"},
        {1.1f, "", "1.1"},
        {1234567.0f, "", "1234567"},
        {16777216.0f, "", "16777216"},
        {1e7f, "", "1E+07"},
        {std::numeric_limits<float>::max(), "", "3.4028235E+38"},
        {0.1f, "F10", "0.1000000015"},  // the float's exact value
        {2.5f, "F0", "3"},
        {0.1f, "0.000000000", "0.100000000"},  // custom formats see 7 digits
        {12.5f, "0.0'%'", "12.5%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(CsFormatNumbers, DoubleCustomFormats) {
    // The section is settled by the rounded value: -0.001 rounds to zero and takes the third
    // section, but with a single section it keeps its minus. '%' multiplies by 100 and the per
    // mille sign by 1000, so 0.0125 reads 12.5. In exponents a '+' forces the sign and the zeros
    // set the least number of digits.
    const DoubleCase cases[] = {
        {1234.5, "#,##0", "1,235"},
        {1.005, "0.00", "1.01"},  // 15 significant digits first, then half away from zero
        {3.15, "0.0", "3.2"},
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},
        {3.14159, "0.0", "3.1"},
        {0.0, "#.#", ""},
        {0.05, "#.#", ".1"},
        {1.25, "#.#", "1.3"},
        {10.0, "#.#", "10"},
        {0.5, "#.##", ".5"},
        {0.5, "0.##", "0.5"},
        {12.3456, "00.00", "12.35"},
        {2.0, "00", "02"},
        {0.256, "0%", "26%"},
        {0.256, "0.0%", "25.6%"},
        {0.0125, "0.0\xE2\x80\xB0", "12.5\xE2\x80\xB0"},  // per mille
        {50.0, "0\\%", "50%"},                            // an escaped percent does not scale
        {1234567.0, "#,#", "1,234,567"},
        {1234567.0, "#,##0.00", "1,234,567.00"},
        {12345.678, "0.00E+00", "1.23E+04"},
        {0.000123, "0.0e0", "1.2e-4"},
        {12345.678, "0.###E+0", "1.235E+4"},
        {-1.5, "0.0;(0.0)", "(1.5)"},
        {-0.001, "0.00;(0.00);zero", "zero"},  // rounds to zero: the zero section
        {-0.001, "0.00", "-0.00"},
        {-2.0, "0.00", "-2.00"},
        {-0.5, "0.0", "-0.5"},
        {1.0, "0.00 'pts'", "1.00 pts"},
        {1.0, "0.00 \"pts\"", "1.00 pts"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(CsFormatNumbers, InvalidSpecifiersThrow) {
    // D and X accept integers only; R below is the reverse case, refused for an integer though
    // accepted for a double.
    EXPECT_THROW(ToString(1.5, "D2"), FormatError);
    EXPECT_THROW(ToString(1.5, "X"), FormatError);
    EXPECT_THROW(ToString(5, "R"), FormatError);
    EXPECT_THROW(ToString(5, "Z"), FormatError);
    EXPECT_THROW(ToString(5, "C"), FormatError);  // currency: not supported
    // The precision itself has an upper limit; a larger one is refused rather than cut down.
    EXPECT_THROW(ToString(5, "N5000"), FormatError);
    // An enum does not take X, even though its underlying integer type would.
    EXPECT_THROW(ToString(Grade::Rare, "X"), FormatError);
}

TEST(CsFormatComposite, ItemsAlignmentAndEscapes) {
    const auto date = base::DateTime(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(Format("{0} / {1:N0}", "Gold", 1234567), "Gold / 1,234,567");
    // A positive width aligns to the right and a negative one to the left.
    EXPECT_EQ(Format("{0,5}|{1,-5}|", 42, "ab"), "   42|ab   |");
    // The format is applied before the padding: 5 becomes 05 and is then filled up to four places.
    EXPECT_EQ(Format("{0,-4:D2}|", 5), "05  |");
    // Blanks may follow the index or surround the comma, but not come before the index: "{ 0}" is
    // among the malformed items below.
    EXPECT_EQ(Format("{0 , 4}|{0 }", 7), "   7|7");
    EXPECT_EQ(Format("{{0}} {0}", 7), "{0} 7");
    // This '%' stands outside the item, so it is plain text and does not scale the value.
    EXPECT_EQ(Format("{0:0.0}%", 12.345), "12.3%");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("{0:yyyy-MM-dd}", date), "2024-03-05");
    EXPECT_EQ(Format("{0:hh\\:mm}", base::TimeSpan(1, 2, 3)), "01:02");
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(Format("{0} {1}", 0.1f, 0.1), "0.1 0.1");
    // A null C string prints as empty text instead of being read.
    EXPECT_EQ(Format("[{0}]", static_cast<const char*>(nullptr)), "[]");
    EXPECT_EQ(Format("{0}{1}", 'x', std::string_view("yz")), "xyz");
    EXPECT_EQ(Format("{0:}", 12.5), "12.5");
    EXPECT_EQ(Format("{0:0}}}", 3), "3}");  // "}}" after an item is a literal brace
    // A listed value prints its name, D asks for its number, and 9, which has no member, falls
    // back to the number.
    EXPECT_EQ(Format("{0} {0:D} {1}", Grade::Rare, static_cast<Grade>(9)), "Rare 5 9");
    // The character takes four bytes in UTF-8 but two UTF-16 units, so a width of 3 adds one
    // blank.
    EXPECT_EQ(Format("{0,3}|", "\xF0\x9F\x98\x80"), " \xF0\x9F\x98\x80|");  // width in UTF-16 units
    // Doubled braces are reduced even when there are no arguments.
    EXPECT_EQ(Format("no items {{}}"), "no items {}");
}

TEST(CsFormatComposite, MalformedItemsThrowFormatError) {
    // All of these run with a single argument, so "{1}" is well formed but points past the end.
    // "{0}}" fails because a lone closing brace remains after the item.
    const char* bad[] = {"{1}",  "{0",    "{0}}",  "}",        "{a}",   "{-1}",      "{ 0}",
                         "{0,}", "{0,-}", "{0:N0", "{0:N{0}}", "{0,a}", "{01234567}"};
    for (const char* format : bad) EXPECT_THROW(Format(format, 1), FormatError) << format;
    EXPECT_THROW(Format("{0}"), FormatError);
    // Caught by hand because the message matters too: it has to quote the item that failed. FAIL()
    // catches the case where nothing is thrown.
    try {
        Format("{2}", 1, 2);
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("{2}"), std::string::npos);
    }
}

TEST(CsParse, Integers) {
    struct Case {
        const char* text;
        // An empty optional marks text that must be refused.
        std::optional<int32_t> value;
    };
    // Blanks may surround the number but not split the sign from the digits. Group commas, decimal
    // points, exponents and hex are refused, and a value one past either limit gives nothing
    // instead of wrapping. The minimum is written as a subtraction because 2147483648 is not an
    // int literal.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {" 42 ", 42},
        {"\t-17\n", -17},
        {"+5", 5},
        {"0007", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"", {}},
        {" ", {}},
        {"+", {}},
        {"-", {}},
        {"1,000", {}},
        {"1.0", {}},
        {"5x", {}},
        {"x5", {}},
        {"- 5", {}},
        {"0x10", {}},
        {"1e3", {}},
        {"5 5", {}},
        {"\xD9\xA3", {}},  // ARABIC-INDIC DIGIT THREE: ASCII digits only
        {"99999999999999999999", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::CsFormat::ParseInt32(c.text), c.value) << '"' << c.text << '"';

    EXPECT_EQ(base::CsFormat::ParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    // The lower limit has to be reachable although its magnitude is one more than the maximum.
    EXPECT_EQ(base::CsFormat::ParseInt64(" -9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(base::CsFormat::ParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(base::CsFormat::ParseInt64("10000000000"), 10'000'000'000);
}

TEST(CsParse, Doubles) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Unlike the integer parsers, this one skips commas once a digit has been read and does not
    // check the group size: "1,,2" is 12 but ",5" is refused. Numbers too large become infinity
    // and numbers too small become zero, so neither counts as a failure.
    const Case cases[] = {
        {"1e3", 1000.0},
        {" 1.5 ", 1.5},
        {"-.5", -0.5},
        {"5.", 5.0},
        {"+1E-05", 1e-5},
        {"0.1", 0.1},
        {"1,000.5", 1000.5},
        {"1,,2", 12.0},
        {"12,", 12.0},
        {"Infinity", inf},
        {"-infinity", -inf},
        {" +Infinity ", inf},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e-400", 0.0},
        {"4.9e-324", 5e-324},
        {"0.30000000000000004", 0.30000000000000004},
        {"", {}},
        {".", {}},
        {"1e", {}},
        {"1e+", {}},
        {"1.2.3", {}},
        {",5", {}},
        {"1 000", {}},
        {"0x1A", {}},
        {"1e3x", {}},
        {"- 1", {}},
        {"Inf", {}},
        {"1.5f", {}},
        {"1.5e3.2", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::CsFormat::ParseDouble(c.text), c.value) << '"' << c.text << '"';
    // NaN compares unequal even to itself, so it can't go through the equality check of the table.
    EXPECT_TRUE(std::isnan(*base::CsFormat::ParseDouble("NaN")));
    EXPECT_TRUE(std::isnan(*base::CsFormat::ParseDouble(" nan")));
    // -0 equals 0 in a comparison, so only the sign bit shows that the minus was kept, also when
    // the value underflows.
    EXPECT_TRUE(std::signbit(*base::CsFormat::ParseDouble("-0")));
    EXPECT_TRUE(std::signbit(*base::CsFormat::ParseDouble("-1e-400")));
}

// The text is rounded once, straight to float; going through double could round twice and end on
// the neighbouring value.
TEST(CsParse, FloatsRoundDirectlyToFloat) {
    EXPECT_EQ(base::CsFormat::ParseFloat("0.1"), 0.1f);
    // 16777217 is 2^24 + 1, halfway between the floats 16777216 and 16777218.
    EXPECT_EQ(base::CsFormat::ParseFloat("16777217"), 16777216.0f);  // tie: to even
    EXPECT_EQ(base::CsFormat::ParseFloat("3.4028235e38"), std::numeric_limits<float>::max());
    EXPECT_EQ(base::CsFormat::ParseFloat("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(base::CsFormat::ParseFloat(" -2.5 "), -2.5f);
    EXPECT_EQ(base::CsFormat::ParseFloat("abc"), std::nullopt);
}

TEST(CsFormatRoundTrip, DefaultTextParsesBackToTheSameValue) {
    // Includes values that need many digits and one at the lower edge of the normal range. The
    // comparison is exact, so a single lost digit fails.
    const double values[] = {0.1, 1.0 / 3.0, 123456.789, 1e-7, 6.02214076e23, -2.2250738585072014e-308};
    for (double v : values) EXPECT_EQ(base::CsFormat::ParseDouble(ToString(v)), v) << ToString(v);
    // Kept as floats so that the float text is made and read back by the float parser; 0.1f must
    // come back as 0.1f, not as the nearest double.
    const float floats[] = {0.1f, 1.0f / 3.0f, 3.14159274f, 1e-30f};
    for (float v : floats) EXPECT_EQ(base::CsFormat::ParseFloat(ToString(v)), v) << ToString(v);
}

}  // namespace
