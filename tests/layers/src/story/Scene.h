// The story shares its floor with the battle and stands above the widgets: within its floor.
#pragma once

#include "battle/Board.h"
#include "ui/Panel.h"
