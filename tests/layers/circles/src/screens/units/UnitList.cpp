/*
 * Defines the empty function that UnitOpeners.h declares, and includes the lobby.
 */
#include "screens/units/UnitList.h"
#include "screens/units/UnitRow.h"
#include "screens/units/UnitOpeners.h"
#include "screens/lobby/Hud.h"
void OpenUnitList() {}
