// A lower-layer header reaching up into the engine: the check must name it.
#pragma once

#include <string>

#include "base/Other.h"
#include "engine/Device.h"
