// The start of a player who comes back to the game on the same device.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {

// "returning-start": the device a finished first start left, started again: no terms, no
// language choice, no download offer (the tables and bundles are the device's copies), the
// remembered guest login without the title's login buttons, and the lobby with the account as
// it was left, no tutorial played again. A screen of the first start ends the road unreached.
HeadlessScript::Script ReturningStartRoad();

}  // namespace RoadKit
