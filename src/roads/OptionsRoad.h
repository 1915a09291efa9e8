// The options screen from the lobby's more-menu: every volume moved, every switch touched, the
// popups it opens opened and closed, and the screen opened again to read what it kept
// ("options-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script OptionsRoad();
}
