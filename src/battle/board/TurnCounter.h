// The turn counter "{count}/{limit}" as the battle's option bar and its log show it.
#pragma once

#include <cstdint>
#include <string>

namespace BattleClient {

// For a half-turn of a phase: n1 and n2 the half-turns of phases 1 and 2, nPhase those of the
// current phase (sudden death); emphasis is set at the last half-turn of phase 2.
inline std::string TurnCounterText(int32_t phase, int32_t phaseTurn, int32_t n1, int32_t n2, int32_t nPhase,
                                   bool endsAfterPhase1, bool* emphasis) {
    const auto text = [](int32_t count, int32_t limit) { return std::to_string(count) + "/" + std::to_string(limit); };
    const int32_t total = endsAfterPhase1 ? n1 : n1 + n2;
    if (emphasis) *emphasis = false;
    if (phase == 1) return text(phaseTurn, total);
    if (phase == 2) {
        if (emphasis) *emphasis = n1 + phaseTurn == total;
        return text(n1 + phaseTurn, total);
    }
    return text(phaseTurn, nPhase);
}

}  // namespace BattleClient
