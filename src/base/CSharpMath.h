// Arithmetic with the results the game's C# code and its engine's Mathf give: banker's
// rounding, wrapping integer overflow, float-to-int casts that never invoke undefined
// behaviour, and 64-bit sums that saturate at a cap.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace base {

// Math.Round(double): the nearest integer, a midpoint going to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). NaN and infinities come back unchanged; the sign of
// zero is kept (-0.4 -> -0).
double RoundHalfEven(double value);

// Math.Round(double, digits): scales by 10^digits, rounds half to even, scales back, as .NET
// does: 0.125 -> 0.12, and 2.675 -> 2.68 because 2.675 * 100 comes out as exactly 267.5 in
// double. |value| >= 1e16 comes back unchanged. digits outside [0, 15] makes C# throw; here it
// is clamped into that range.
double RoundHalfEven(double value, int digits);

// C# (int)x / (long)x of a floating value: truncation toward zero. C# leaves NaN and
// out-of-range values unspecified (x64 hardware gives int.MinValue); we give 0 for NaN and
// clamp to the type's range, so a bad value can never turn into a huge negative number.
int32_t CastToInt32(double value);
int64_t CastToInt64(double value);

// Narrowing of a wider integer to int, clamped to the int range (a checked C# cast would throw).
template <std::integral T>
constexpr int32_t ClampToInt32(T value) {
    if constexpr (std::is_signed_v<T>) {
        if (value < static_cast<T>(std::numeric_limits<int32_t>::min()))
            return std::numeric_limits<int32_t>::min();
    }
    if (std::cmp_greater(value, std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

// Mathf.RoundToInt / FloorToInt / CeilToInt: computed in double as the engine does, then cast
// with CastToInt32 (NaN -> 0, out of range clamped).
int32_t RoundToInt(float value);
int32_t FloorToInt(float value);
int32_t CeilToInt(float value);

// C# unchecked int / long arithmetic: two's-complement wrap-around, done through the unsigned
// type so that C++ signed overflow (undefined behaviour) never happens.
template <class T>
concept WrappingInt = std::same_as<T, int32_t> || std::same_as<T, int64_t>;

template <WrappingInt T>
constexpr T WrapAdd(T a, std::type_identity_t<T> b) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(a) + static_cast<U>(b));
}

template <WrappingInt T>
constexpr T WrapSub(T a, std::type_identity_t<T> b) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(a) - static_cast<U>(b));
}

template <WrappingInt T>
constexpr T WrapMul(T a, std::type_identity_t<T> b) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(a) * static_cast<U>(b));
}

template <WrappingInt T>
constexpr T WrapNeg(T a) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(U{0} - static_cast<U>(a));
}

// a + b for amounts (currencies, experience): the exact sum, capped at `cap`; a sum beyond the
// 64-bit range saturates instead of wrapping. No lower bound is applied.
constexpr int64_t SaturatingAdd(int64_t a, int64_t b, int64_t cap = std::numeric_limits<int64_t>::max()) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        sum = b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum > cap ? cap : sum;
}

// Mathf.Clamp: no precondition on min <= max (min wins first, as in the engine); NaN passes through.
constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

constexpr int32_t Clamp(int32_t value, int32_t min, int32_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// Mathf.Lerp: t is clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

// Mathf.Approximately: |b - a| < max(1e-6 * max(|a|, |b|), 8 * smallest positive float).
bool Approximately(float a, float b);

}  // namespace base
