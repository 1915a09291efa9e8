// A second include of the screens from the client's middle: over the fixture's cap of one.
#pragma once

#include "screens/Screen.h"
