// Within its layer: the battle rules may include base.
#pragma once

#include "base/Other.h"
#include "battle/rules/Rule2.h"
