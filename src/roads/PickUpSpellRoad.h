// The events screen's pick-up spells: the panel's spell cards, one card's information closed by
// the back key, and back to the lobby ("pickup-spell-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script PickUpSpellRoad();
}
