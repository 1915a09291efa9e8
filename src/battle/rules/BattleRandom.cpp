/*
 * Turns a seed into a repeatable stream of numbers. The constructor expands the seed into a table,
 * and InternalSample walks two indices round it, overwriting one slot per draw. Every public draw
 * ends there, so the number and order of calls decide all later results.
 */
#include "battle/rules/BattleRandom.h"

#include <cstdlib>
#include <limits>

#include "base/CSharpMath.h"

namespace BattleCommon {

namespace {
constexpr int32_t MBIG = std::numeric_limits<int32_t>::max();
constexpr int32_t MSEED = 161803398;
}  // namespace

BattleRandom::BattleRandom(int32_t seed) : seed_(seed) {
    // The absolute value of the smallest int32_t does not fit, so MBIG stands in for it. Seeds 5
    // and -5 give the same sequence.
    const int32_t subtraction = seed == std::numeric_limits<int32_t>::min() ? MBIG : std::abs(seed);
    // C# wraps here (a large seed makes mj negative); so do we, without undefined behaviour.
    int32_t mj = base::WrapSub(MSEED, subtraction);
    seedArray_[55] = mj;
    int32_t mk = 1;
    for (int32_t i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so ii visits slots 1 to 54 once each (21, 42, 8, ...). Slot
        // 55 is already set and slot 0 stays unused.
        const int32_t ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = base::WrapSub(mj, mk);
        if (mk < 0) mk = base::WrapAdd(mk, MBIG);
        mj = seedArray_[ii];
    }
    for (int32_t k = 1; k < 5; ++k) {
        for (int32_t i = 1; i < 56; ++i) {
            seedArray_[i] = base::WrapSub(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
            if (seedArray_[i] < 0) seedArray_[i] = base::WrapAdd(seedArray_[i], MBIG);
        }
    }
    inext_ = 0;
    inextp_ = 21;
}

int32_t BattleRandom::InternalSample() {
    int32_t locINext = inext_ + 1;
    int32_t locINextp = inextp_ + 1;
    if (locINext >= 56) locINext = 1;
    if (locINextp >= 56) locINextp = 1;
    int32_t retVal = base::WrapSub(seedArray_[locINext], seedArray_[locINextp]);
    // Keeps the result below MBIG, so that Sample stays below 1.
    if (retVal == MBIG) --retVal;
    if (retVal < 0) retVal = base::WrapAdd(retVal, MBIG);
    seedArray_[locINext] = retVal;
    inext_ = locINext;
    inextp_ = locINextp;
    return retVal;
}

double BattleRandom::Sample() {
    return InternalSample() * (1.0 / MBIG);
}

double BattleRandom::GetSampleForLargeRange() {
    int32_t result = InternalSample();
    // A second draw picks the sign, so a large range uses up two draws.
    const bool negative = InternalSample() % 2 == 0;
    if (negative) result = -result;
    double d = result;
    d += (MBIG - 1);
    d /= 2.0 * static_cast<uint32_t>(MBIG) - 1;
    return d;
}

int32_t BattleRandom::Next() {
    return InternalSample();
}

int32_t BattleRandom::Next(int32_t maxValue) {
    // Returns without drawing, so the sequence does not advance.
    if (maxValue <= 0) return 0;
    return static_cast<int32_t>(Sample() * maxValue);
}

int32_t BattleRandom::Next(int32_t minValue, int32_t maxValue) {
    if (minValue >= maxValue) return minValue;
    // Widened first: from -2,000,000,000 to 2,000,000,000 the range is 4,000,000,000, which
    // overflows int32_t.
    const int64_t range = static_cast<int64_t>(maxValue) - minValue;
    if (range <= MBIG) return static_cast<int32_t>(Sample() * static_cast<double>(range)) + minValue;
    return static_cast<int32_t>(static_cast<int64_t>(GetSampleForLargeRange() * static_cast<double>(range)) +
                                minValue);
}

double BattleRandom::NextDouble() {
    return Sample();
}

}  // namespace BattleCommon
