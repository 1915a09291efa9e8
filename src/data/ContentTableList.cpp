#include "data/ContentTableList.h"

#include "data/ArenaDataBase.h"
#include "data/BoardEventTables.h"
#include "data/BoxDispatchTables.h"
#include "data/EventDataBase.h"
#include "data/GuildDataBase.h"
#include "data/ItemTables.h"
#include "data/MissionDataBase.h"
#include "data/RoadMapDataBase.h"

void RegisterContentTables() {
    ArenaDataBase::Register();
    EventDataBase::Register();
    MissionDataBase::Register();
    GuildDataBase::Register();
    RoadMapDataBase::Register();
    RegisterItemTables();
    RegisterBoxDispatchTables();
    RegisterBoardEventTables();
}

void ResetContentTablesForTests() {
    ArenaDataBase::ResetInstanceForTests();
    EventDataBase::ResetInstanceForTests();
    MissionDataBase::ResetInstanceForTests();
    GuildDataBase::ResetInstanceForTests();
    RoadMapDataBase::ResetInstanceForTests();
    ItemDataBase::ResetInstanceForTests();
    ItemListDatabase::ResetInstanceForTests();
    ExtraItemDataBase::ResetInstanceForTests();
    AchieveDatabase::ResetInstanceForTests();
    AcquisitionRouteDataBase::ResetInstanceForTests();
    BoxDataBase::ResetInstanceForTests();
    DisPatchDatabase::ResetInstanceForTests();
    ManufactureDataBase::ResetInstanceForTests();
    MileageDataBase::ResetInstanceForTests();
    BingoDatabase::ResetInstanceForTests();
    BlueMarbleDataBase::ResetInstanceForTests();
    WalkDatabase::ResetInstanceForTests();
}
