// The mayhem arena road: from the lobby's PvP button through the hub into the mayhem arena, its
// time reward claimed, its tier table, a week's buffs, the ranking paged to its second page, the
// records paged to their end, and the start through the mayhem formation into the real-time
// battle, played on auto (the enemy side's list touched in the fight, the choice kept) to its
// result and back to the mayhem arena.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script MayhemArenaRoad();
}  // namespace RoadKit
