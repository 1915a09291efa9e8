// The world map's story replay of a cleared stage ("story-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script StoryRoad();
}
