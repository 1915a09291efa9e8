// The story battle road: the next stage from the formation, its battle on auto (or by the window's
// mouse) and back in the lobby ("battle-road", "battle-road-mouse", "tutorial-next-stage-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script BattleRoad();
HeadlessScript::Script TutorialNextStageRoad();
HeadlessScript::Script BattleRoadByMouse();
}
