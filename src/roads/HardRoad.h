// The hard story stages from the world map ("hard-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script HardRoad();
}
