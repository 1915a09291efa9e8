// The drawing libraries' process-long caches, not leaks (see the engine's header).
#pragma once

#include "engine/render/DrawingLeakSuppressions.h"
