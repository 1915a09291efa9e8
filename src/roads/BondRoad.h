// The knights bond and rating road: the bond screen from the content list, a unit placed in an
// empty slot and released again, then the unit usage ranking from the HUD and a unit's rating.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script BondRoad();
}
