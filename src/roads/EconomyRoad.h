// Goods bought, spent and granted against the server's account ("economy-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script EconomyRoad();
}
