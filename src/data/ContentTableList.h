// The content and economy table databases (events, missions, guilds, arenas, road map, ...):
// each registers its own file's receiver and fills the player state's lookups of its rows.
#pragma once

// Registers every content table's receiver (ClientApp at start-up).
void RegisterContentTables();
// Drops every content table instance. Tests only.
void ResetContentTablesForTests();
