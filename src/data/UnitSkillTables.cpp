/*
 * Calls Register on six table classes in turn, so a single start-up call hooks them all in.
 */
#include "data/UnitSkillTables.h"

#include "data/CostumeDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"

void RegisterUnitSkillTables() {
    UnitDataBase::Register();
    SkillDataBase::Register();
    CostumeDataBase::Register();
    KnightsBondDataBase::Register();
    RelicDataBase::Register();
    SymbolDataBase::Register();
}
