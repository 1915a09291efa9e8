// The cash shop's limited offers and relay package as a player meets them: a package's buy popup read and answered,
// its goods shown, back to the lobby ("shop-offers-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script ShopOffersRoad();
}
