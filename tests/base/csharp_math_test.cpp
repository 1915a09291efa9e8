/*
 * Pins down the numeric helpers that reproduce C# arithmetic in C++: rounding, float-to-integer
 * casts, narrowing, wrapping and saturating integer math, and float helpers such as Clamp and
 * Lerp. Larger groups are tables, where one loop calls the helper on each row and prints the input
 * when a row fails; the rest are single expectations. The tests share no state and don't depend on
 * their order, so a new edge case is usually one more row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/CSharpMath.h"

namespace csharp_math_test {

namespace {

using base::CastToInt32;
using base::CastToInt64;
using base::RoundHalfEven;

TEST(RoundHalfEven, MidpointsGoToTheEvenNeighbour) {
    struct Case {
        double in, out;
    };
    // 0.49999999999999994 is the largest double below 0.5: floor(x + 0.5) would give 1 for it,
    // because the sum rounds up to 1.0. 4503599627370497 is 2^52 + 1, where adding 0.5 lands on
    // 4503599627370498 instead.
    const Case cases[] = {{0.5, 0.0},
                          {1.5, 2.0},
                          {2.5, 2.0},
                          {3.5, 4.0},
                          {-0.5, -0.0},
                          {-1.5, -2.0},
                          {-2.5, -2.0},
                          {2.4999, 2.0},
                          {2.5001, 3.0},
                          {-2.6, -3.0},
                          {1e16, 1e16},
                          {4503599627370497.0, 4503599627370497.0},
                          {0.49999999999999994, 0.0}};
    // 0.0 and -0.0 compare equal, so this loop can't see a lost sign; the next test uses signbit
    // for that.
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(RoundHalfEven, KeepsSignOfZeroAndSpecialValues) {
    EXPECT_TRUE(std::signbit(RoundHalfEven(-0.4)));
    EXPECT_TRUE(std::signbit(RoundHalfEven(-0.0)));
    EXPECT_FALSE(std::signbit(RoundHalfEven(0.4)));
    // NaN is unequal to itself, so EXPECT_EQ can't express this case.
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
    EXPECT_EQ(RoundHalfEven(-std::numeric_limits<double>::infinity()),
              -std::numeric_limits<double>::infinity());
}

TEST(RoundHalfEven, WithDigitsScalesLikeDotNet) {
    struct Case {
        double in;
        int digits;
        double out;
    };
    // Rounding happens on the scaled value: -1.25 with one digit becomes -12.5, goes to the even
    // -12 and comes back as -1.2.
    const Case cases[] = {
        {0.125, 2, 0.12},                         // exact midpoint: even
        {0.375, 2, 0.38},                         // exact midpoint: even
        {2.675, 2, 2.68},                         // 2.675 * 100 comes out as exactly 267.5, then to even
        {1.005, 2, 1.0},                          // 100.5 again: to even
        {12.345, 0, 12.0},                        //
        {-1.25, 1, -1.2},                         //
        {3.14159, 4, 3.1416},   {1e17, 3, 1e17},  // too large to scale: unchanged
        {1.23456, -3, 1.0},                       // digits clamped to 0
        {1.23456, 20, 1.23456},
    };
    // Scaling back can miss the decimal literal by the last bit, so the comparison allows a few
    // units in the last place.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundHalfEven(c.in, c.digits), c.out) << c.in << " " << c.digits;
}

TEST(CastToInt, TruncatesTowardZeroAndClampsWhatCSharpLeavesUnspecified) {
    struct Case {
        double in;
        int32_t out;
    };
    // 2147483647.9 truncates to a value that still fits, while 2147483648.0 is the first that has
    // to be clamped. The minimum is spelled -2147483647 - 1 because 2147483648 doesn't fit in an
    // int.
    const Case cases[] = {{2.9, 2},
                          {-2.9, -2},
                          {-0.5, 0},
                          {2147483647.9, 2147483647},
                          {2147483648.0, 2147483647},
                          {1e300, 2147483647},
                          {-2147483648.9, -2147483647 - 1},
                          {-1e300, -2147483647 - 1},
                          {std::numeric_limits<double>::infinity(), 2147483647},
                          {std::nan(""), 0}};
    for (const auto& c : cases) EXPECT_EQ(CastToInt32(c.in), c.out) << c.in;

    EXPECT_EQ(CastToInt64(-9.9), -9);
    EXPECT_EQ(CastToInt64(9223372036854775807.0), std::numeric_limits<int64_t>::max());  // rounds to 2^63
    // -2^63 is exact as a double, so this is the in-range minimum itself and not a clamped result.
    EXPECT_EQ(CastToInt64(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(CastToInt64(-1e30), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(CastToInt64(std::nan("")), 0);
    // 2^52 + 1 is exact in a double but not in a float; a detour through float would lose the
    // final 1.
    EXPECT_EQ(CastToInt64(4503599627370497.0), 4503599627370497);
}

TEST(ClampToInt32, NarrowsWiderIntegers) {
    // Keeping just the low 32 bits would give 705032704 here, and -294967296 for the unsigned
    // 4'000'000'000 below.
    EXPECT_EQ(base::ClampToInt32(int64_t{5'000'000'000}), 2147483647);
    EXPECT_EQ(base::ClampToInt32(int64_t{-5'000'000'000}), -2147483647 - 1);
    EXPECT_EQ(base::ClampToInt32(uint64_t{4'000'000'000}), 2147483647);
    EXPECT_EQ(base::ClampToInt32(uint32_t{7}), 7);
    EXPECT_EQ(base::ClampToInt32(int64_t{-7}), -7);
}

TEST(MathfToInt, RoundFloorCeil) {
    struct Case {
        float in;
        int32_t round, floor, ceil;
    };
    // 0.49999997f is the float just below 0.5, and adding 0.5f to it rounds to 1.0f, so floor(x +
    // 0.5f) would fail that row.
    const Case cases[] = {{2.5f, 2, 2, 3},
                          {3.5f, 4, 3, 4},
                          {-2.5f, -2, -3, -2},
                          {-0.5f, 0, -1, 0},
                          {0.49999997f, 0, 0, 1},
                          {7.0f, 7, 7, 7},
                          {1e10f, 2147483647, 2147483647, 2147483647},
                          {-1e10f, -2147483647 - 1, -2147483647 - 1, -2147483647 - 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(base::RoundToInt(c.in), c.round) << c.in;
        EXPECT_EQ(base::FloorToInt(c.in), c.floor) << c.in;
        EXPECT_EQ(base::CeilToInt(c.in), c.ceil) << c.in;
    }
    EXPECT_EQ(base::RoundToInt(std::nanf("")), 0);
}

TEST(WrappingArithmetic, WrapsLikeUncheckedCSharp) {
    constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
    // Signed overflow isn't allowed in a constant expression, so this compiles only if the helper
    // wraps without overflowing a signed type.
    static_assert(base::WrapAdd<int32_t>(kMax32, 1) == kMin32);
    EXPECT_EQ(base::WrapAdd(kMax32, 1), kMin32);
    EXPECT_EQ(base::WrapSub(kMin32, 1), kMax32);
    EXPECT_EQ(base::WrapMul(65536, 65536), 0);
    EXPECT_EQ(base::WrapMul(kMax32, 2), -2);
    EXPECT_EQ(base::WrapMul(-46341, 46341), 2147479015);  // -2147488281 wrapped
    // +2147483648 has no int32_t form, so negating the minimum wraps back to the minimum.
    EXPECT_EQ(base::WrapNeg(kMin32), kMin32);
    EXPECT_EQ(base::WrapAdd(kMax64, int64_t{1}), kMin64);
    EXPECT_EQ(base::WrapAdd(kMax64, 1), kMin64);  // the second operand converts to the first's type
    EXPECT_EQ(base::WrapSub(kMin64, 1), kMax64);
    EXPECT_EQ(base::WrapMul(int64_t{1} << 62, 4), 0);
    EXPECT_EQ(base::WrapNeg(kMin64), kMin64);
    EXPECT_EQ(base::WrapAdd(-5, 3), -2);
}

TEST(SaturatingAdd, CapsAndNeverWraps) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(base::SaturatingAdd(10, 20), 30);
    EXPECT_EQ(base::SaturatingAdd(kMax, 1), kMax);
    EXPECT_EQ(base::SaturatingAdd(kMin, -1), kMin);
    EXPECT_EQ(base::SaturatingAdd(999'999'990, 50, 999'999'999), 999'999'999);
    // The plain sum would wrap to -2, which is below the cap and would slip through, so overflow
    // has to be caught before the cap is applied.
    EXPECT_EQ(base::SaturatingAdd(kMax, kMax, 2'000'000'000), 2'000'000'000);
    EXPECT_EQ(base::SaturatingAdd(100, -30, 50), 50);  // already above the cap: capped
    EXPECT_EQ(base::SaturatingAdd(10, -30, 50), -20);  // no lower bound
}

TEST(Mathf, ClampLerpApproximately) {
    EXPECT_EQ(base::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(base::Clamp(-5.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(base::Clamp(5.0f, 10.0f, 0.0f), 10.0f);  // inverted bounds: min first, as the engine
    EXPECT_EQ(base::Clamp(15, 0, 10), 10);
    EXPECT_EQ(base::Clamp01(0.25f), 0.25f);
    EXPECT_EQ(base::Lerp(10.0f, 20.0f, 0.5f), 15.0f);
    // The factor is held to 0..1: without that, 2.0f would give 30 and -1.0f below would give 0.
    EXPECT_EQ(base::Lerp(10.0f, 20.0f, 2.0f), 20.0f);
    EXPECT_EQ(base::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_TRUE(base::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(base::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(base::Approximately(1000000.0f, 1000000.5f));  // relative tolerance
    // A purely relative tolerance is zero here, so a strict less-than against it would reject two
    // equal zeros.
    EXPECT_TRUE(base::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(base::Approximately(0.0f, 1e-30f));
}

}  // namespace

}  // namespace csharp_math_test
