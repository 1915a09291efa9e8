// The guild war road: from the lobby into the player's guild, its war lobby, the battlefield, an
// enemy camp and its attack through the formation and the battle on auto, and back to the war
// lobby; without a ticket the attack's refusal over the field instead.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script GuildWarRoad();
}
