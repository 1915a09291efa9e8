// What the player holds, asked of the player state: the equipment a unit may wear, where an
// item is, how many of an item, material or currency there is, the emblem of a slot and a
// ticket's state. These are members of qoTables (qoTables.h, defined in Inventory.cpp). Queries
// never fail: an absent list or an id without a record answers none, 0, false or now.
#pragma once

#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/qoTables.h"
