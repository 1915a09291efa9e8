// The lobby's dispatch ("dispatch-road"): the guide read, a ready dispatch's units chosen by hand and
// by the automatic choice, the dispatch started, its instant finish asked and left, the dispatch
// called back, and back to the lobby.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script DispatchRoad();
}
