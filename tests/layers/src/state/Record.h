// State reaching a screen: the check must name it.
#pragma once

#include "core/Fine.h"
#include "screens/Screen.h"
