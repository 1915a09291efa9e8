// The guild raid road: from the lobby into a guild, its raid screen, a boss's formation and the
// real-time raid battle, and back through the raid screen to the lobby.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script GuildRaidRoad();
}
