#include "data/ContentTableList.h"

#include "data/ArenaDataBase.h"
#include "data/EventDataBase.h"
#include "data/GuildDataBase.h"
#include "data/MissionDataBase.h"
#include "data/RoadMapDataBase.h"

void RegisterContentTables() {
    ArenaDataBase::Register();
    EventDataBase::Register();
    MissionDataBase::Register();
    GuildDataBase::Register();
    RoadMapDataBase::Register();
}

void ResetContentTablesForTests() {
    ArenaDataBase::ResetInstanceForTests();
    EventDataBase::ResetInstanceForTests();
    MissionDataBase::ResetInstanceForTests();
    GuildDataBase::ResetInstanceForTests();
    RoadMapDataBase::ResetInstanceForTests();
}
