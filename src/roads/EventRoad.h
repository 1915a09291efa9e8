// The events screen: the stage missions, the special time and the monthly panels ("event-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script EventRoadScript();
}
