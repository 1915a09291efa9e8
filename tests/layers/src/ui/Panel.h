// A shared widget reaching up into the battle, a floor above it: the check must name it.
#pragma once

#include "battle/Board.h"
#include "state/Record.h"
