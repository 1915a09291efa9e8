// Which entry of a side's per-turn action-point list (TurnActionPoint) a turn count reads. The
// rules grant turn t the entry of half-turn max(1, ceil(t / 2)), counted from 1, so turn 0 and 1
// read entry 0, turns 2 and 3 entry 1 (as the rules' own reading). Every gauge uses this one rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "diagnostics/Debug.h"

namespace battle_hud {

inline int32_t TurnActionPointIndex(int32_t turnCount) {
    const int32_t half = turnCount <= 0 ? 1 : static_cast<int32_t>((static_cast<int64_t>(turnCount) + 1) / 2);
    return half - 1;
}

// The turn's action-point limit; a turn beyond the list logs "Turn Over" and gives 5.
inline int32_t TurnActionPointLimit(const std::vector<int32_t>& list, int32_t turnCount) {
    const int32_t index = TurnActionPointIndex(turnCount);
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        Debug::LogError("Turn Over");
        return 5;
    }
    return list[static_cast<std::size_t>(index)];
}

}  // namespace battle_hud
