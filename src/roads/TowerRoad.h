// The infinity tower's next floor and back ("tower-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script TowerRoad();
}
