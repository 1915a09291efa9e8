#include "screens/units/UnitRow.h"
#include "screens/units/UnitList.h"
