// Within its layer, and a name outside the tree is no layer at all.
#pragma once

#include "base/Other.h"
#include "gtest/gtest.h"
