// The battle road on an account its battle takes up a level: the level-up popup with the level's
// rewards, closed back to the lobby ("level-up-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script LevelUpRoad();
}
