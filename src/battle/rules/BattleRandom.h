// The random generator of one battle. Every draw of a battle comes from the one generator its
// context holds, so a battle replays exactly from its seed and its messages.
//
// The sequence is that of .NET's seeded System.Random (Knuth's subtractive generator), with
// its contracts: Next(max) is in [0, max), Next(min, max) in [min, max), NextDouble in [0, 1).
#pragma once

#include <array>
#include <cstdint>

namespace BattleCommon {

class BattleRandom {
public:
    explicit BattleRandom(int32_t seed = 0);

    int32_t Seed() const { return seed_; }

    // A value in [0, int.MaxValue).
    int32_t Next();
    // A value in [0, maxValue); 0 for a maxValue of 0 or less (where C# would throw on a negative).
    int32_t Next(int32_t maxValue);
    // A value in [minValue, maxValue); minValue when the range is empty or reversed.
    int32_t Next(int32_t minValue, int32_t maxValue);
    double NextDouble();

private:
    int32_t InternalSample();
    double Sample();
    double GetSampleForLargeRange();

    int32_t seed_;
    std::array<int32_t, 56> seedArray_{};
    int32_t inext_ = 0;
    int32_t inextp_ = 21;
};

}  // namespace BattleCommon
