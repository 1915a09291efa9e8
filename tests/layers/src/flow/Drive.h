// The scene flow drives the floors below it: within its floor.
#pragma once

#include "story/Scene.h"
#include "ui/Panel.h"
