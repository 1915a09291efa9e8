// The mission lists of the player state and their operations are members of qoTables
// (qoTables.h, defined in Missions.cpp): merges of the server's mission records, the lobby's
// mission badges, the completion marks after a reward reply, the local completion of the guide
// quest's days and categories, and the level-pass lookups. The records are in
// PassAttendanceRecords.h, the mission table rows in ContentTables.h.
#pragma once

#include "state/PassAttendanceRecords.h"
#include "state/qoTables.h"
