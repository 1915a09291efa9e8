#include "screens/shop/Store.h"
#include "screens/shop/Rows.h"
