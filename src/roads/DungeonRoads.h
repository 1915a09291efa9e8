// The weekly dungeon and the symbol tower: a stage through the content list and back ("weekly-road",
// "symbol-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script WeeklyRoad();
HeadlessScript::Script SymbolRoad();
}
