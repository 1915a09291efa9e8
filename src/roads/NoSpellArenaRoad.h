// The no-spell arena road: from the lobby's no-spell arena button (its event running) into the
// arena's screen, a reward step claimed, the battle through the formation and the matching into
// the relayed battle.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script NoSpellArenaRoad();
}  // namespace RoadKit
