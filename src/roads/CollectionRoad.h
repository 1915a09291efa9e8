// The collection battle road: the collections from the lobby, the shown collection's battle entry
// into its formation, the battle on auto, its end report, the result screen back to the lobby,
// whose step reopens the collections on the entry just fought, and their close.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script CollectionRoad();
}
