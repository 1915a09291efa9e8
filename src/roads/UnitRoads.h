// The unit screens' roads, which share the unit list's helpers: the unit list with a level-up, an
// elevation and a unit from its pieces ("unit-list-road"), the unit screens from the formation and the
// profile ("units-road"), and an item worn and taken off ("equip-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script UnitListRoad();
HeadlessScript::Script UnitsRoadScript();
HeadlessScript::Script EquipRoadScript();
}
