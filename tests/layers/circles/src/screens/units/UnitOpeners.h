/*
 * Declares one function, so callers can do without including UnitList.h.
 */
#pragma once
void OpenUnitList();
