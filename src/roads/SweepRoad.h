// A cleared story stage swept from the world map: the sweep's count, its confirmation and the
// rewards it brings ("sweep-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script SweepRoad();
}
