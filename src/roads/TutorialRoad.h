// The first tutorial of a new account, played or skipped ("tutorial-road", "tutorial-skip-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script TutorialRoad(bool skip);
}
