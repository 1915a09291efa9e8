// Within its floor: the app root may include what sits beside it and below.
#pragma once

#include "base/Other.h"
