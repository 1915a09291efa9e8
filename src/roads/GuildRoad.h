// The guild: search, creation, attendance, donation and settings ("guild-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script GuildRoadScript();
}
