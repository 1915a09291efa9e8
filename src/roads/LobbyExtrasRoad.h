// The lobby's smaller corners a player touches between contents ("lobby-extras-road"): the
// idle-reward box (its rates and the goods gathered) and the own profile's portrait change.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script LobbyExtrasRoad();
}
