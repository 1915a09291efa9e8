// The community screen: a received friend request accepted ("friend-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script FriendRoad();
}
