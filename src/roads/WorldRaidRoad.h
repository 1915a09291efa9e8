// The world raid's road: from the lobby into the raid, its formation, the boss battle and back.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script WorldRaidRoad();
}
