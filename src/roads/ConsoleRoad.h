// The development console's road: its commands typed from the lobby and in a battle they start.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script ConsoleRoad();
}
