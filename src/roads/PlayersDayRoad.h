// A player's whole day as one road, and the roads of its stages made of other roads.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {

// "players-day": from a new device through the introduction tutorial, its first battle and the
// first summon, a unit's growth, the shop, a guild, the colosseum's battle, an event's mini-game,
// the missions, the mail box and the attendance and pass rewards, back in the lobby after each.
HeadlessScript::Script PlayersDayRoad();
// "first-start": a new player's first start: the introduction tutorial and its first battle and
// summon, then the battle road's next story stage (and the stage-clear tutorial it opens).
HeadlessScript::Script FirstStartRoad();
// "growth-road": a unit levelled and elevated in the collection, then equipment reinforced from
// the inventory.
HeadlessScript::Script GrowthRoad();
// "missions-mail-road": the daily missions claimed, the mail box collected, then the guide
// missions, the contract attendance and the pass rewards.
HeadlessScript::Script MissionsMailRoad();

}  // namespace RoadKit
