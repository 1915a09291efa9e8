// The shops: goods bought with gems and with money, the results and the first-purchase offer ("shop-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script ShopRoadScript();
}
