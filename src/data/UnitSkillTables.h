// Hooks the unit, skill, costume, knights-bond, relic and symbol tables into the table pipeline
// (their table and delta file names) and the text store (unit, skill and costume names).
// Called once at start-up, before the table files are dispatched.
#pragma once

void RegisterUnitSkillTables();
