// The shuffle of the battle rules (card draws, discards, random targets): always with the
// battle's own seeded generator, so a battle replays from its seed and messages.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/rules/BattleRandom.h"

namespace BattleCommon::Util::Algrorithm {

// For n from the length down to 2: pick k in [0, n) and swap elements k and n - 1. In place.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list, BattleRandom& random) {
    for (int32_t n = static_cast<int32_t>(list.size()); n > 1; --n) {
        const int32_t k = random.Next(n);
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
    }
    return list;
}

}  // namespace BattleCommon::Util::Algrorithm
