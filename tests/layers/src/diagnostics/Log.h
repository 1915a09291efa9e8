// The log facade reaching up into the client: the check must name it.
#pragma once

#include "core/Fine.h"
#include "engine/Device.h"
