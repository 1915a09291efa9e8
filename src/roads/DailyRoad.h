// The daily dungeon's next stage and back ("daily-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script DailyRoad();
}
