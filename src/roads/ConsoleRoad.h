// The development console's road: its commands typed from the lobby and in a battle they start.
#pragma once

#include "core/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script ConsoleRoad();
}
