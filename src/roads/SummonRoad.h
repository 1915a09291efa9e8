// The summon screen: units summoned with tickets and gems ("summon-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script SummonRoadScript();
}
