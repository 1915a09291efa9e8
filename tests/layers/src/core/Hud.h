// The client's middle reaching up into the screens: the check must name it.
#pragma once

#include "screens/Screen.h"
