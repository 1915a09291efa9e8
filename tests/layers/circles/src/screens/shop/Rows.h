#pragma once
#include "screens/shop/Store.h"
