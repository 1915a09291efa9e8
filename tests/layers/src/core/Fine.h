// The client's middle within its cap: one include of the screens.
#pragma once

#include "screens/Screen.h"
