// A road may include the screens and everything below them.
#pragma once

#include "screens/Screen.h"
