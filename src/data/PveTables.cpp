/*
 * Holds two parallel lists of the same eight PvE table classes: one has each class register
 * itself, the other resets each one's instance. A table added to the first list belongs in the
 * second too, or its contents would carry over from one test to the next.
 */
#include "data/PveTables.h"

#include "data/AutoBattleDataBase.h"
#include "data/DungeonDataBase.h"
#include "data/EmoticonDataBase.h"
#include "data/EquipmentDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/StageDataBase.h"
#include "data/StoryDataBase.h"

void RegisterPveTables() {
    MonsterDataBase::Register();
    EquipmentDataBase::Register();
    StoryDataBase::Register();
    BattleDataBase::Register();
    StageDataBase::Register();
    AutoBattleDataBase::Register();
    AutoFormationDataBase::Register();
    EmoticonDataBase::Register();
}

void ResetPveTablesForTests() {
    MonsterDataBase::ResetInstanceForTests();
    EquipmentDataBase::ResetInstanceForTests();
    StoryDataBase::ResetInstanceForTests();
    BattleDataBase::ResetInstanceForTests();
    StageDataBase::ResetInstanceForTests();
    AutoBattleDataBase::ResetInstanceForTests();
    AutoFormationDataBase::ResetInstanceForTests();
    EmoticonDataBase::ResetInstanceForTests();
}
