#include "screens/lobby/Hud.h"
#include "screens/shop/Store.h"
#include "screens/units/UnitOpeners.h"
