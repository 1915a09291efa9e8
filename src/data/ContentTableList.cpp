/*
 * Keeps the two central lists of content tables: one connects them at start-up, the other drops
 * their instances between tests. Registration calls some tables directly and reaches others
 * through group helpers such as RegisterItemTables, while the reset names each class itself. The
 * two lists are kept by hand, so a new table has to be entered on both sides.
 */
#include "data/ContentTableList.h"

#include "data/ArenaDataBase.h"
#include "data/BoardEventTables.h"
#include "data/BoxDispatchTables.h"
#include "data/CollectExchangeDataBase.h"
#include "data/CollectionDataBase.h"
#include "data/EventDataBase.h"
#include "data/GuildDataBase.h"
#include "data/ItemTables.h"
#include "data/MailAdDataBase.h"
#include "data/MiniGameTables.h"
#include "data/MissionDataBase.h"
#include "data/RoadMapDataBase.h"
#include "data/SeasonPassDataBase.h"
#include "data/ShopDataBase.h"
#include "data/UserDataBase.h"
#include "data/WorldRaidDataBase.h"

void RegisterContentTables() {
    ArenaDataBase::Register();
    EventDataBase::Register();
    MissionDataBase::Register();
    GuildDataBase::Register();
    RoadMapDataBase::Register();
    SeasonPassDataBase::Register();
    WorldRaidDataBase::Register();
    // A helper registers its tables in its own source, so adding one there does not change this
    // list.
    RegisterItemTables();
    RegisterBoxDispatchTables();
    RegisterBoardEventTables();
    UserDataBase::Register();
    ShopDataBase::Register();
    MailAdDataBase::Register();
    CollectExchangeDataBase::Register();
    CollectionDataBase::Register();
    RegisterMiniGameTables();
}

// The group helpers have no counterpart here, so a table registered through one still needs its
// own line. A class left out would keep its instance, and the rows in it, from one test to the
// next.
void ResetContentTablesForTests() {
    ArenaDataBase::ResetInstanceForTests();
    EventDataBase::ResetInstanceForTests();
    MissionDataBase::ResetInstanceForTests();
    GuildDataBase::ResetInstanceForTests();
    RoadMapDataBase::ResetInstanceForTests();
    SeasonPassDataBase::ResetInstanceForTests();
    WorldRaidDataBase::ResetInstanceForTests();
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
    UserDataBase::ResetInstanceForTests();
    ShopDataBase::ResetInstanceForTests();
    MailAdDataBase::ResetInstanceForTests();
    CollectExchangeDataBase::ResetInstanceForTests();
    CollectionDataBase::ResetInstanceForTests();
    TreasureHuntDataBase::ResetInstanceForTests();
    SlimeDataBase::ResetInstanceForTests();
    RouletteDataBase::ResetInstanceForTests();
}
