// The road through the missions, the season pass and the collections from the lobby and back.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script MissionMailRoad();
}
