// The run may include every layer.
#pragma once

#include "roads/Road.h"
