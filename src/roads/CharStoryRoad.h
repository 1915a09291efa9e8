// A unit's character story and the daily missions it counts for ("charstory-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script CharStoryRoad();
}
