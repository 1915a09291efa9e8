// The guild's member list as its master runs it: one member promoted, another expelled, the list
// read before and after ("guild-members-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script GuildMembersRoad();
}
