// The first tutorial of a new account, played or skipped ("tutorial-road", "tutorial-skip-road"),
// and the lobby character tutorial of a player past them ("tutorial-lobby-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script TutorialRoad(bool skip);
HeadlessScript::Script TutorialLobbyRoad();
}
