// The replay road: from the lobby's PvP button through the hub into the premium arena, its best
// records, a record whose replay file is gone (its notice, the list still usable), then a record
// replayed to its replay result, whose exit returns to the premium arena, and back to the lobby.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script ReplayRoad();
}  // namespace RoadKit
