/*
 * Declares an empty class and includes the lobby's header from the shop.
 */
#pragma once
#include "screens/lobby/Hud.h"
class Store {};
