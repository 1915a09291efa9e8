// The altar road: the lobby's altar button, the unit altar's change with its presentation, the
// spell altar's disassembly and a spell levelled in the spell collection, and back to the lobby.
#pragma once

#include "core/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script AltarRoad();
}
