/*
 * Checks the box, dispatch, manufacture and mileage tables, both directly and through the
 * registered lookups that other code uses. Each test fills a singleton from a fixture, reads rows
 * back, then feeds it edited copies that must throw and looks at what is left. Missing ids differ
 * by table: some give an empty pointer and a log entry, some a zero row, some a fallback name. The
 * singletons and the registrations are global, so the fixture clears them around the tests.
 */
#include <gtest/gtest.h>

#include "enums/ItemEnums.h"
#include "data/BoxDispatchTables.h"
#include "data/DataTestSupport.h"
#include "data/ReadDataManager.h"
#include "state/ContentTables.h"

namespace box_dispatch_tables_test {

namespace {

class BoxDispatchTablesTest : public DataWorldTest {
protected:
    void SetUp() override {
        DataWorldTest::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        // The last test registers these tables globally; without this the registrations would stay
        // in place for whatever test runs next.
        ReadDataManager::ResetRegistrationsForTests();
        DataWorldTest::TearDown();
    }
    static void Reset() {
        BoxDataBase::ResetInstanceForTests();
        DisPatchDatabase::ResetInstanceForTests();
        ManufactureDataBase::ResetInstanceForTests();
        MileageDataBase::ResetInstanceForTests();
    }
};

TEST_F(BoxDispatchTablesTest, BoxesAndTheirSprites) {
    BoxDataBase& db = BoxDataBase::I();
    db.InitDataTable(ReadTableFixture("box"));
    EXPECT_EQ(db.GetBoxSpriteNameFromID(400001), "Icon_Box_Rare");
    EXPECT_EQ(db.GetBoxSpriteNameFromID(400002), "Icon_Box_Legend");
    EXPECT_EQ(db.GetBoxSpriteNameFromID(9), "Icon_Box_None");  // an unknown box still names a sprite
    EXPECT_EQ(db.GetBoxData(400001)->iconInfo, "");
    auto timeBox = db.GetTimeBoxData(1400001);
    EXPECT_EQ(timeBox->rewardItemTypes,
              (std::vector<EUtil::ItemType>{EUtil::ItemType(1), EUtil::ItemType(5)}));
    EXPECT_EQ(db.GetConfirmBoxData(1800001).rewardGroupId, 7001);
    EXPECT_EQ(db.GetConfirmBoxData(5).rewardGroupId, 0);  // a present all-zero row
    const auto good = ReadTableFixture("box");
    // The bar separates list entries, so "1|" ends in an empty second one. That refuses the whole
    // load instead of shortening the list.
    EXPECT_THROW(db.InitDataTable(WithCell(good, "timeBox", 0, "rewardItemId", "\"1|\"")), TableLoadError);
    // A missing sheet is not the same as a missing id: the load succeeds, but the lookup then
    // throws, where an unknown id in a present sheet gave a zero row above.
    db.InitDataTable(WithoutSheet(good, "confirmBox"));
    EXPECT_THROW(db.GetConfirmBoxData(1800001), KeyNotFoundError);
}

TEST_F(BoxDispatchTablesTest, DispatchTiersAndGroups) {
    DisPatchDatabase& db = DisPatchDatabase::I();
    db.InitDataTable(ReadTableFixture("dispatch"));
    EXPECT_EQ(db.GetDispatchTierData(1, 10)->id, 1);  // the earlier of two
    EXPECT_EQ(db.GetDisPatchGroupData(100)->unitLevel, (std::vector<int32_t>{10, 20, 30}));
    // Tiers 1 to 4 are the valid range, tested at both ends; 0, 5 and -1 lie outside it and give
    // an empty text, not an error.
    for (auto [tier, text] : {std::pair{1, "S"}, {4, "C"}, {0, ""}, {5, ""}, {-1, ""}})
        EXPECT_EQ(DisPatchDatabase::GetTierString(tier), text) << tier;
    EXPECT_THROW(
        db.InitDataTable(WithCell(ReadTableFixture("dispatch"), "dispatchGroup", 0, "unitLevel", "\"\"")),
        TableLoadError);
    // The refused load must leave the earlier groups in place.
    EXPECT_TRUE(db.GetDisPatchGroupData(100));
}

TEST_F(BoxDispatchTablesTest, RecipesMaterialsAndSaleWindows) {
    ManufactureDataBase& db = ManufactureDataBase::I();
    const auto good = ReadTableFixture("manufacture");
    db.InitDataTable(good);
    auto open = db.GetManufactureData(1);
    EXPECT_EQ(open->StartDtm, base::DateTime());  // no start: no window, the end not read
    EXPECT_EQ(open->EndDtm, base::DateTime());
    EXPECT_TRUE(open->Multi);
    auto event = db.GetManufactureData(2);
    EXPECT_FALSE(event->Multi);  // 2 is not 1
    EXPECT_EQ(event->StartDtm, base::DateTime(2024, 3, 5, 10, 0, 0));
    EXPECT_FALSE(db.GetManufactureData(99));
    EXPECT_TRUE(AnyContains("[ManufactureData] data is null, id : 99"));
    auto materials = db.GetManufactureMaterialDatas(50);
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0].Seq, 2);  // file order
    // The edited row has a start time, so its end is read too: slashes, a date without a time and
    // an empty cell each refuse the load.
    for (const char* end : {"\"2024/04/05 10:00:00\"", "\"2024-04-05\"", ""})
        EXPECT_THROW(db.InitDataTable(WithCell(good, "manufactureItem", 1, "endDtm", end)), TableLoadError)
            << end;
    // All three items survive the three refused loads.
    EXPECT_EQ(db.ManufactureDatabase()->size(), 3u);

    MileageDataBase::I().InitDataTable(SocketJSONObject::Create("{}"));  // no sheet: no error
    MileageDataBase::I().InitDataTable(ReadTableFixture("mileage"));
}

TEST_F(BoxDispatchTablesTest, CraftingRecordsAndBoxNamesAskTheTables) {
    // Registering before the tables are filled works because the lookups reach the singletons when
    // they are called, not when they are registered.
    RegisterBoxDispatchTables();
    ManufactureDataBase::I().InitDataTable(ReadTableFixture("manufacture"));
    BoxDataBase::I().InitDataTable(ReadTableFixture("box"));
    EXPECT_EQ(qoDB::ContentTables::GetManufactureData(2)->MaterialGroupId, 51);
    EXPECT_EQ(qoDB::ContentTables::GetManufactureMaterialDatas(50).size(), 2u);
    EXPECT_EQ(qoLocalization::itemTables().box(400002)->name, "Box_N2");
    // The lookup still gives a row that can be dereferenced here, with an empty name.
    EXPECT_EQ(qoLocalization::itemTables().confirmBox(1)->name, "");
}

}  // namespace

}  // namespace box_dispatch_tables_test
