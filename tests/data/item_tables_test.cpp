/*
 * Covers reward groups, ticket prices, item rows by type, achievements and acquisition routes,
 * together with the state and localisation lookups that ask these tables. The databases are
 * singletons, reset on both sides of a test, and each loads its own document. A failed load
 * concerns one table and leaves the rows it held. The last test is of another kind: it queries no
 * database but compares the picture names in the item document with a list in the tools folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "enums/ItemEnums.h"
#include "data/DataTestSupport.h"
#include "data/ItemTables.h"
#include "data/ReadDataManager.h"
#include "state/ContentTables.h"

namespace item_tables_test {

namespace {

using ItemType = EUtil::ItemType;

class ItemTablesTest : public DataWorldTest {
protected:
    void SetUp() override {
        DataWorldTest::SetUp();
        Reset();
    }
    void TearDown() override {
        // Cleared before the base class is torn down, in the opposite order to SetUp.
        Reset();
        ReadDataManager::ResetRegistrationsForTests();
        DataWorldTest::TearDown();
    }
    static void Reset() {
        ItemDataBase::ResetInstanceForTests();
        ItemListDatabase::ResetInstanceForTests();
        ExtraItemDataBase::ResetInstanceForTests();
        AchieveDatabase::ResetInstanceForTests();
        AcquisitionRouteDataBase::ResetInstanceForTests();
    }
};

TEST_F(ItemTablesTest, RewardGroupsAndPreviewItems) {
    ItemDataBase& db = ItemDataBase::I();
    db.InitDataTable(ReadTableFixture("rewardPreview"));
    auto group = db.GetItemData(7001);
    ASSERT_EQ(group.size(), 2u);  // a repeated item is listed twice
    EXPECT_EQ(group[0].Amount, 105);
    EXPECT_TRUE(db.GetItemData(1).empty());
    EXPECT_EQ(db.GetPreviewItemData(1900001)->IconInfo, "");  // no column: the empty text
    EXPECT_EQ(db.GetPreviewItemData(1900002)->IconInfo, "Info_2");
    EXPECT_EQ(db.GetPreviewItemData(1900002)->Amount, 1);
}

TEST_F(ItemTablesTest, TicketPriceLadders) {
    ItemListDatabase& db = ItemListDatabase::I();
    db.InitDataTable(ReadTableFixture("itemlist"));
    // The price cell is a ladder separated by "|", and the second argument is the step, counted
    // from 0: for 8000101 step 0 costs 100 and step 1 costs 200.
    EXPECT_EQ(db.TicketBuyValue(8000101, 0), 100);
    EXPECT_EQ(db.TicketBuyValue(8000101, 1), 200);
    // Past the ladder: the last step, never a free purchase.
    EXPECT_EQ(db.TicketBuyValue(8000101, 2), 200);
    EXPECT_EQ(db.TicketBuyValue(8000102, 1), 100);  // no limit: always the first step
    // An unknown ticket also has a price of 0, so a zero does not show that the ticket exists.
    EXPECT_EQ(db.TicketBuyValue(1, 0), 0);
    // The limit of -1 means no limit, which is why this ticket stays on its first price above.
    EXPECT_EQ(db.TicketBuyLimit(8000102), -1);
    // Counts the rows that name this id as their exchangeId; two do.
    EXPECT_EQ(db.GetTicketExChangeCount(8000002), 2);
    EXPECT_EQ(db.GetTicketExChangeCount(8000102), 0);  // only an itemId, nobody's exchangeId
    EXPECT_EQ(db.GetInvenExtendData(2)->cost, 200);
    EXPECT_EQ(db.GetGlobalPieceData(1, 3)->itemId, 1700001);
    EXPECT_EQ(db.GetEventCurrencyShopData(1, 4000001)->costValue, 50);
    // Both arguments make up the key: 4000001 is found under 1 but not under 2.
    EXPECT_FALSE(db.GetEventCurrencyShopData(2, 4000001));
}

TEST_F(ItemTablesTest, ItemRowsPerTypeAchievementsAndRoutes) {
    ExtraItemDataBase& extra = ExtraItemDataBase::I();
    extra.InitDataTable(ReadTableFixture("item"));
    // Currency rows come from both sheets into one list instead of failing the file.
    EXPECT_EQ(extra.GetData(ItemType::Currency, 1)->nameKey, "Item_Gold");
    EXPECT_EQ(extra.GetData(ItemType::Currency, 2)->nameKey, "Item_Gem");
    EXPECT_EQ(extra.GetData(ItemType::UpgradeItem, 500001)->nameKey, "Item_Up");  // the first of two
    EXPECT_FALSE(extra.GetData(ItemType::Ticket, 999));

    AchieveDatabase& achieve = AchieveDatabase::I();
    achieve.InitDataTable(ReadTableFixture("achieve"));
    auto a = achieve.GetAchieveData(ItemType(2), 1001);
    // The empty middle part is kept, so Icon_B stays at index 2 and positions in the list hold.
    EXPECT_EQ(a->achieveIcon, (std::vector<std::string>{"Icon_A", "", "Icon_B"}));
    // A missing text list is nullopt, which stays distinct from a list that is present but empty.
    EXPECT_EQ(a->achieveItemText, std::nullopt);

    AcquisitionRouteDataBase& routes = AcquisitionRouteDataBase::I();
    routes.InitDataTable(ReadTableFixture("acquisitionRoute"));
    auto list = routes.GetItemAcquisitionRouteDatas(ItemType::Currency, 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].seq, 2);  // file order, not by seq
    // targetUi may be given by member name or by number. The name has to match in case: the
    // bad-cell test below fails on shop in lower case.
    EXPECT_EQ(list[0].targetUi, EUtil::ItemAcquisitionTargetUI::Shop);
    EXPECT_EQ(list[1].targetUi, EUtil::ItemAcquisitionTargetUI::Shop);  // by its number
}

TEST_F(ItemTablesTest, BadCellsFailTheirTableOnly) {
    ItemListDatabase& tickets = ItemListDatabase::I();
    const auto itemlist = ReadTableFixture("itemlist");
    tickets.InitDataTable(itemlist);
    // An empty cell, a trailing separator that leaves an empty step, and text that is no number.
    // Each fails the load, so that a broken ladder never turns into a price of 0.
    for (const char* value : {"\"\"", "\"100|\"", "\"x\""})
        EXPECT_THROW(tickets.InitDataTable(WithCell(itemlist, "Ticket", 0, "buyValue", value)),
                     TableLoadError)
            << value;
    // Asks for the second step, so more than the first price of the earlier ladder must have
    // survived.
    EXPECT_EQ(tickets.TicketBuyValue(8000101, 1), 200);
    // An absent sheet is accepted: the inventory rows go, while the tickets of the same document
    // load as usual.
    tickets.InitDataTable(WithoutSheet(itemlist, "inventoryExtend"));
    EXPECT_FALSE(tickets.GetInvenExtendData(1));
    EXPECT_TRUE(tickets.GetTicketData(8000101));

    AcquisitionRouteDataBase& routes = AcquisitionRouteDataBase::I();
    const auto route = ReadTableFixture("acquisitionRoute");
    routes.InitDataTable(route);
    EXPECT_THROW(routes.InitDataTable(WithCell(route, "acquisitionRoute", 0, "targetUi", "\"shop\"")),
                 TableLoadError);
    // The failed load left the fixture's rows as they were.
    EXPECT_EQ(routes.AcquisitionRouteInfoDatabase()->size(), route->GetField("acquisitionRoute")->list().size());
    // No good load comes first here, so only the throw is checked: a quoted number is not taken
    // for rarity.
    EXPECT_THROW(ExtraItemDataBase::I().InitDataTable(
                     WithCell(ReadTableFixture("item"), "item", 0, "rarity", "\"1\"")),
                 TableLoadError);
}

TEST_F(ItemTablesTest, StateTicketsAndItemNamesAskTheTables) {
    // Connects the tables to the state and localisation lookups used below. The rows are loaded
    // afterwards, so those lookups have to read the tables at the time of the call.
    RegisterItemTables();
    ItemListDatabase::I().InitDataTable(ReadTableFixture("itemlist"));
    ExtraItemDataBase::I().InitDataTable(ReadTableFixture("item"));
    auto ticket = qoDB::ContentTables::GetTicketData(8000101);
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->resetTime, 3600);
    auto name = qoLocalization::itemTables().extraItem(ItemType::Currency, 2);
    EXPECT_EQ(name->name, "Item_Gem");
}

// Every item row's icon and texture name is drawn by the sample art (tools/art/icons.txt): a
// screen that asks for a name left out shows a blank square, or the bundle's stub picture.
TEST_F(ItemTablesTest, EveryItemRowsPicturesAreAmongTheSampleIcons) {
    std::set<std::string> drawn;
    // The three parent_path steps climb from this source to tests/data, then tests, then the
    // project root.
    std::ifstream names(SourcePath(__FILE__).parent_path().parent_path().parent_path() / "tools" / "art" / "icons.txt");
    // Without this stop an unopened list would leave drawn empty, and every picture would be
    // reported as missing.
    ASSERT_TRUE(names);
    // The name is whatever stands before a '#'. On a line without one, find gives npos and substr
    // keeps the whole line. Nothing is trimmed.
    for (std::string line; std::getline(names, line);) drawn.insert(line.substr(0, line.find('#')));
    // Collected instead of failing at the first, so one run names all the missing pictures. A name
    // used by several rows is listed for each of them.
    std::vector<std::string> missing;
    // The table is held here: a range-for keeps no temporary of its initialiser alive.
    const SocketJSONObject::Ptr table = ReadTableFixture("item");
    // An absent or non-text cell is passed over, since not every row has to name both pictures.
    for (const auto& row : table->GetField("item")->list())
        for (const char* column : {"spriteName", "textureName"})
            if (const auto cell = row->GetField(column); cell && cell->IsString() && !drawn.count(std::string(cell->str())))
                missing.push_back(std::string(cell->str()));
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace

}  // namespace item_tables_test
