// The friendly room road: from the lobby's PvP button through the hub's friendly arena row and
// its formation onto the waiting list, a room of one's own made, a waiting player invited from
// the room, the offer that player accepts, the match into the relayed friendly battle, its result
// and back in the lobby.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script FriendlyRoomRoad();
}  // namespace RoadKit
