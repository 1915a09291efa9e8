// Hooks the PvE tables into the table pipeline (their file names: "monster", "equipment",
// "storyPve", "dungeon", "autoBattle", "autoFormation", "emoticon") and the player state's
// table hooks (monster stat rows, line-up multipliers, AI skill rarities, equipment rows,
// options and power values, the AI unit count). Called once at start-up, before the table
// files are dispatched, next to RegisterUnitSkillTables.
#pragma once

void RegisterPveTables();

// Drops every PvE table instance, so the next use starts empty. Tests only.
void ResetPveTablesForTests();
