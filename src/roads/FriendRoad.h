// The community screen: a received friend request accepted and the new friend's profile
// ("friend-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script FriendRoad();
}
