/*
 * Declares an empty class and includes nothing else itself.
 */
#pragma once
class UnitList {};
