// The premium arena road: from the lobby's PvP button through the hub into the premium arena,
// its first daily reward claimed, the own records' tab, and the start through the formation and
// the matching into the relayed battle.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script PremiumArenaRoad();
}  // namespace RoadKit
