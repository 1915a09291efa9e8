// The arena and the colosseum: a battle against a listed opponent and the records ("arena-road",
// "colosseum-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script ArenaRoadScript(bool fairArena);
}
