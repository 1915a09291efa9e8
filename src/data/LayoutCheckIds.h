// The table ids the layout check knows: every row id of the unit, monster, spell, item,
// equipment, costume, symbol, event and stage tables as they arrive.
#pragma once

// Wraps those tables' receivers (registered already) to note their ids, and hands the check the
// set. Call once, after the table databases registered.
void InstallLayoutCheckIds();
