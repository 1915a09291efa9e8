// An include up a floor that the list of known ones names: counted, not failed.
#pragma once

#include "story/Scene.h"
