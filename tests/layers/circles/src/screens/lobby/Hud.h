/*
 * Declares an empty class and includes nothing, ending include chains here.
 */
#pragma once
class Hud {};
