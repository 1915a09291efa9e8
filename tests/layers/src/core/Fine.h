// The client may include every layer.
#pragma once

#include "screens/Screen.h"
