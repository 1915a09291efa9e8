// The missions screen: rewards claimed and back in the lobby ("mission-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script MissionRoadScript();
}
