/*
 * Rounds and narrows floating values without undefined behaviour: the float helpers widen to
 * double, pick a whole number there and hand it to CastToInt32, which settles NaN and out-of-range
 * input before casting.
 */
#include "base/CSharpMath.h"

#include <algorithm>
#include <cmath>

namespace base {

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    double r = std::floor(value);
    double diff = value - r;  // exact: value and floor(value) share the exponent range
    // A tie moves up only from an odd floor: -2.5 has floor -3 and fmod -1, so r becomes -2.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return std::copysign(r, value);
}

double RoundHalfEven(double value, int digits) {
    static constexpr double kPower10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    digits = std::clamp(digits, 0, 15);
    if (std::fabs(value) < 1e16) {
        double power = kPower10[digits];
        value = RoundHalfEven(value * power) / power;
    }
    return value;
}

int32_t CastToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

int64_t CastToInt64(double value) {
    if (std::isnan(value)) return 0;
    if (value < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    // 2^63 is exact in double but one past the int64 maximum, so equality must be caught here;
    // -2^63 fits and is cast.
    if (value >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(value);
}

int32_t RoundToInt(float value) {
    return CastToInt32(RoundHalfEven(static_cast<double>(value)));
}

int32_t FloorToInt(float value) {
    return CastToInt32(std::floor(static_cast<double>(value)));
}

int32_t CeilToInt(float value) {
    return CastToInt32(std::ceil(static_cast<double>(value)));
}

bool Approximately(float a, float b) {
    constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
    // The denormal term keeps the bound above zero, so two zeros pass the strict comparison; equal
    // infinities subtract to NaN and fail.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
}

}  // namespace base
