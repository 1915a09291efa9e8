/*
 * Checks the shop table: shops, slots, products, relay shops and condition popups, plus two lists
 * derived at load time, the store codes and the ids of follow-up popups. Products are found by
 * their own id or by their group id, and the group id leads on to a store code and from there to a
 * price. The tests also fix that a failed load changes nothing, that an absent sheet clears its
 * rows but not its derived list, and that other modules reach the table after Register.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "data/DataTestSupport.h"
#include "data/ReadDataManager.h"
#include "data/ShopDataBase.h"
#include "platform/AuthManager.h"
#include "platform/InappRecords.h"
#include "state/ContentTables.h"

namespace shop_table_test {

namespace {

class ShopTableTest : public DataWorldTest {
protected:
    void TearDown() override {
        ShopDataBase::ResetInstanceForTests();
        ReadDataManager::ResetRegistrationsForTests();
        DataWorldTest::TearDown();
    }
    ShopDataBase& db = (ShopDataBase::ResetInstanceForTests(), ShopDataBase::I());
    // Every test starts from this one document; the bad variants are made from it with WithCell
    // and WithoutSheet.
    const SocketJSONObject::Ptr good = ReadTableFixture("shop");
};

TEST_F(ShopTableTest, ShopsSlotsProductsAndStoreCodes) {
    db.InitDataTable(good);
    auto shop = db.GetShopData(20);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->shopType, EUtil::ShopType::Gold);
    EXPECT_EQ(shop->targetValue, EUtil::ItemAcquisitionTargetValue::Gold);
    EXPECT_EQ(shop->startDtm, base::DateTime(2024, 1, 1));
    EXPECT_EQ(shop->resetItemCost, 0);                  // the shop reply carries it
    EXPECT_EQ(db.GetShopData(10), db.GetShopData(10));  // the stored row, not a copy
    EXPECT_FALSE(db.GetShopData(1));
    EXPECT_EQ(db.GetShopSlotData(1002)->productGroupId, 8);
    EXPECT_EQ(db.GetShopSeasonPassSlotData(110, 2)->id, 1002);
    EXPECT_FALSE(db.GetShopSeasonPassSlotData(130, 2));
    // By the product's own id, then by its group id.
    EXPECT_EQ(db.GetShopProductGroupIdData(7)->productGroupId, 70);
    EXPECT_EQ(db.GetShopProductGroupIdData2(7)->id, 8);
    EXPECT_EQ(db.GetShopProductGroupIdData(7)->aos_OneStoreInappCode, "one.gem.pack.1");
    EXPECT_FALSE(db.GetShopProductGroupIdData(8)->aos_OneStoreInappCode);
    EXPECT_EQ(db.GetShopProductGroupIdData(8)->OS_InappCode(), "gem.pack.2");
    // The list keeps repeated codes, gem.pack.1 being in it twice, so its size is not the number
    // of distinct codes.
    EXPECT_EQ(db.InappCodeList,
              (std::vector<std::string>{"gem.pack.1", "gem.pack.2", "gem.pack.1", "costume.pack.1", "limit.pack.1",
                                        "battle.pass.1", "royal.pass.1", "relay.pack.1", "relay.pack.2",
                                        "relay.pack.3"}));
    // The argument is matched as a group id: 7 leads to product 8 and its gem.pack.2, and 70 leads
    // to product 7 and its gem.pack.1. Passing 8, which is a product's own id, gives an empty
    // text.
    EXPECT_EQ(db.GetInappCodeFromProductId(7), "gem.pack.2");
    EXPECT_EQ(db.GetInappCodeFromProductId(70), "gem.pack.1");
    EXPECT_EQ(db.GetInappCodeFromProductId(8), "");
    EXPECT_EQ(db.GetRelayShopData(1)->componentProductId_2, 8);
    EXPECT_FALSE(db.GetRelayShopData(2));
}

TEST_F(ShopTableTest, ConditionPackagesHideTheirFollowUps) {
    db.InitDataTable(good);
    // Popup 11 is the follow-up of another one, so the condition search below offers 10 and 12 but
    // leaves it out.
    EXPECT_EQ(db.conditionNextPopupIds, (std::vector<int32_t>{11}));
    auto offers = db.GetConditionPopupDatas(EUtil::ConditionPopupCondition::Adventure,
                                            EUtil::ConditionPopupValue::Lose, 1, 1110005, 0, 0);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0]->ID, 10);
    EXPECT_EQ(offers[1]->ID, 12);
    // Only the third argument differs from the call above, and that is enough for no offer to
    // match.
    EXPECT_TRUE(db.GetConditionPopupDatas(EUtil::ConditionPopupCondition::Adventure,
                                          EUtil::ConditionPopupValue::Lose, 2, 1110005, 0, 0)
                    .empty());
    // The direct lookup does not apply the follow-up filter, so 11 can still be fetched when its
    // turn comes.
    auto followUp = db.GetConditionPopupData(11, 1);
    ASSERT_TRUE(followUp);
    EXPECT_EQ(followUp->label, 2);
    EXPECT_TRUE(followUp->IsDayNotice);
    EXPECT_EQ(offers[0]->label, 0);                                                 // no "label" column
    EXPECT_EQ(offers[0]->TargetValue, EUtil::ItemAcquisitionTargetValue::Default);  // empty text
    EXPECT_EQ(offers[1]->TargetValue, EUtil::ItemAcquisitionTargetValue::Gold);
    EXPECT_EQ(db.GetConditionPopupDataFromProductIdAndSeq(7, 1)->ID, 10);
}

TEST_F(ShopTableTest, ThePriceShownIsTheStoresCurrentPrice) {
    // Before: the struck-out former price ("price_old") was shown as the price to pay.
    db.InitDataTable(good);
    EXPECT_EQ(db.GetInappPriceFromProductId(70), "");  // no price answer yet
    // Prices are keyed by store code, not by product. The sample gives the same code in both maps
    // with different amounts, so reading the wrong map would show up as $9.99.
    auto prices = qoDB::InappPriceLocalizationInfo::Get(
        R"({"value": {"price_old": {"gem.pack.1": "$9.99"}, "price": {"gem.pack.1": "$4.99"}}})");
    ASSERT_TRUE(prices);
    // Group 70 leads to gem.pack.1, and that code leads to $4.99 in the price map.
    EXPECT_EQ(db.GetInappPriceFromProductId(70, &*prices), "$4.99");
    EXPECT_EQ(db.GetInappPriceFromProductId(7, &*prices), "");    // gem.pack.2 has no price
    EXPECT_EQ(db.GetInappPriceFromProductId(100, &*prices), "");  // an empty code
    // A null price record is accepted and gives the same empty text as a missing price.
    EXPECT_EQ(db.GetInappPriceFromProductId(70, nullptr), "");
}

TEST_F(ShopTableTest, BadCellsFailTheLoadAndKeepWhatWasHeld) {
    db.InitDataTable(good);
    struct Case {
        const char* sheet;
        const char* column;
        const char* value;  // empty: the column removed
    };
    // Each case spoils one cell in row 0 of a sheet: names outside an enum, an unreadable date, a
    // number written as text, a removed column, or a boolean where the loader does not take one.
    const Case cases[] = {
        {"shop", "targetUiValue", "\"\""},
        {"shop", "targetUiValue", "\"Nowhere\""},
        {"shop", "startDtm", "\"not a date\""},
        {"shopSlotItem", "buyCount", "\"1\""},
        {"shopConditionPackageRe", "targetValue", "\"Nowhere\""},
        {"shopProductGroupId", "iosInappCode", ""},
        {"relayShop", "componentProductId_5", ""},
        {"shopGrowGroupId", "param", "true"},
    };
    for (const Case& c : cases) {
        // The good table is not loaded again between cases, so the checks below rely on every
        // failed load leaving both the rows and the code list untouched.
        EXPECT_THROW(db.InitDataTable(WithCell(good, c.sheet, 0, c.column, c.value)), TableLoadError)
            << c.sheet << "." << c.column;
        EXPECT_TRUE(db.GetShopData(10)) << c.sheet;
        EXPECT_EQ(db.InappCodeList.size(), 10u) << c.sheet;
    }
    // Absent sheets answer none; the derived lists follow only their own sheets.
    db.InitDataTable(WithoutSheet(WithoutSheet(good, "shop"), "shopConditionPackageRe"));
    EXPECT_FALSE(db.GetShopData(10));
    // The follow-up ids stay from the first load although the popup sheet is gone.
    EXPECT_EQ(db.conditionNextPopupIds, (std::vector<int32_t>{11}));
    db.InitDataTable(WithoutSheet(good, "shopProductGroupId"));
    // The ten codes stay while the product rows are cleared, so a code in the list need not have a
    // row behind it.
    EXPECT_EQ(db.InappCodeList.size(), 10u);
    EXPECT_FALSE(db.GetShopProductGroupIdData(7));
}

TEST_F(ShopTableTest, PlayerRecordsAndTheStoreAskTheRegisteredTable) {
    ShopDataBase::Register();
    db.InitDataTable(good);
    EXPECT_EQ(qoDB::ContentTables::GetShopData(30)->shopType, EUtil::ShopType::SeasonPass);
    EXPECT_EQ(qoDB::ContentTables::GetShopSlotData(1003)->shopSlotItemId, 130);
    EXPECT_EQ(qoDB::ContentTables::GetShopProductGroupIdData(9)->productGroupId, 90);
    EXPECT_EQ(qoDB::ContentTables::GetConditionPopupData(12, 1)->ID, 12);
    EXPECT_FALSE(qoDB::ContentTables::GetShopData(99));
    // The store side gets the list through a hook, repeated codes included, and so does not need
    // to know the table.
    EXPECT_EQ(AuthManager::hooks().inappCodeList().size(), 10u);
}

}  // namespace

}  // namespace shop_table_test
