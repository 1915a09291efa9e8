// BattleMode: which battle a power, a stat or a skill model is for (the game's shared
// enumeration; its values travel in replies and tables).
#pragma once

#include <cstdint>

namespace qoDB {

enum class BattleMode : int32_t { Turn = 0, Real = 1 };

}  // namespace qoDB
