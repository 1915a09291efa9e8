// The obtain check and the album of the player state, members of qoTables (qoTables.h, defined
// in ObtainedUnits.cpp).
//
// The obtain check: a unit or skill known only by its pieces (a record of level 0) whose pieces
// arrived 20 or more in one reward entry is reported to the server with the upgrade request of
// its first step; the new-unit or new-spell badge goes on and the lobby's wait step
// (CheckGetUnitAndSkillEvent) holds the presentation until the replies come. A record is
// reported once (its IsGetCheck mark), so running the check again on the same list adds nothing.
//
// The album mirrors the server's album entries (level and grade per unit, skill and equipment),
// marks the character stories a grade unlocks as new, and records the level-up and upgrade
// milestones that have a condition package waiting (HistoryConditions), so each offer shows once.
#pragma once

#include "state/CustomEvents.h"
#include "state/PassAttendanceRecords.h"
#include "state/StateLinks.h"
#include "state/qoTables.h"
