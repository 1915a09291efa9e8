// The lobby's quest missions ("quest-road"): the chapter's claimable rewards collected, another
// chapter looked at, the strip put back and the screen closed.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script QuestRoad();
}
