// The inventory road: the inventory from the lobby, one item broken in its break mode, a slot
// extension, a box opened, the workshop from the content list with one reinforcement, one craft
// from the HUD's crafting button with its new-item presentation, and back to the lobby.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script InventoryRoad();
}
