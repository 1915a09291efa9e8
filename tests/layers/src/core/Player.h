// The client's middle reaching up into the roads: the check must name it.
#pragma once

#include "roads/Road.h"
