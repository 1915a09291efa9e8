// The rankings road: from the lobby's ranking button into the world rankings, a list paged, the
// story's first-reach rewards, the hall of fame's claims, and back to the lobby.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script RankingRoad();
}  // namespace RoadKit
