// The altar road: the lobby's altar button, the unit altar's change with its presentation, the
// spell altar's disassembly and a spell levelled in the spell collection, and back to the lobby.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script AltarRoad();
// The altar tutorial (due once stage 1110011 is cleared: the local servers' account
// "altar-tutorial"): from the lobby its click
// steps open the unit altar, its free synthesis plays and is saved, and the road goes back.
HeadlessScript::Script AltarTutorialRoad();
}
