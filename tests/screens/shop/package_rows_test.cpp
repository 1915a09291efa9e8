// The cash shop's flat-rate and growth package rows: buy or claim buttons by the purchase and
// the days or steps reached, and the cash shop's claims.
#include <gtest/gtest.h>

#include "data/StoryDataBase.h"
#include "data/DataTestSupport.h"

#include <cmath>
#include <memory>
#include <utility>
#include <string>

#include "ShopTestSupport.h"
#include "data/ShopDataBase.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "core/CFunc.h"
#include "data/SeasonPassDataBase.h"
#include "data/qoLocalization.h"
#include "screens/shop/ShopUi.h"
#include "state/PassAttendanceRecords.h"
#include "state/qoTables.h"
#include "screens/shop/cash/UIStore_Cash.h"
#include "screens/shop/normal/UIStorePackageBuyPopup.h"
#include "screens/shop/rows/PackageRows.h"
#include "state/ItemInfo.h"
#include "state/ShopRecords.h"
#include "ui/framework/UI.h"

namespace package_rows_test {

namespace {

// Feeds hand-made store records and package data to single rows under a root object, then opens
// the whole cash shop from a table and a reply and works the rows through the screen. The rows
// hold on to the records they are given, so a test can change a record in place and call
// ItemSetting to see the redraw. Table, reply and package data are joined by slot and product ids,
// which have to agree for a row to find its data. CashBannerTabTest reuses the fixture for paging
// and resets.
class PackageRowsTest : public ShopTest {
protected:
    // Destroying the root takes the rows below it along, and the frame runs before the base
    // fixture is torn down. The check is needed because tests that open the whole screen may never
    // have called Root.
    void TearDown() override {
        if (root.get()) engine::Object::Destroy(root.get());
        Frame();
        ShopTest::TearDown();
    }
    // The argument is the number of purchases made against a limit of one, so 0 is not bought and
    // 1 is bought. Slot 301 and product 31 match the slotId and groupId of the package data in the
    // tests below.
    static std::shared_ptr<qoDB::StoreItem> Item(int32_t buy) {
        auto s = std::make_shared<qoDB::StoreItem>();
        s->slot = 1;
        s->slotId = 301;
        s->shopProductId = 31;
        s->buy = buy;
        s->buycount = 1;
        s->priceType = 3;
        s->price = 5500;
        s->name = "Txt_Pkg";
        s->tagTxt = "Txt_Desc|Txt_Gem|Txt_Plus|Txt_Plus2";
        return s;
    }
    // Created on first use and then shared, so all rows a test makes hang under the one object
    // that TearDown destroys.
    engine::GameObject* Root() {
        if (!root.get()) root = engine::GameObject::Create("PackageRoot");
        return root.get();
    }
    engine::Ref<engine::GameObject> root;
};

TEST_F(PackageRowsTest, AFlatRatePackageClaimsWhileFewerDaysAreClaimedThanPassed) {
    // Three days claimed of four passed leaves one to claim, so the claim button must show and its
    // greyed twin must not.
    auto package = qoDB::ShopMonthlyPackage::GetShopMonthlyPackage(SocketJSONObject::Create(
        R"({"slotId":301,"groupId":31,"receiveDay":3,"passedDay":4,"maxDay":30,"rewardAmount":100,"icon":"i"})"));
    int pressed = 0;
    auto* row = UIListItem_StoreFlatRatePackage::Make(Root(), "flat", [&](UIListItem_StoreFlatRatePackage*) { ++pressed; });
    row->Initalize(nullptr, Item(1), package);
    EXPECT_FALSE(row->gBuyBtn->activeSelf());
    EXPECT_TRUE(row->gRewardBtn->activeSelf());
    EXPECT_FALSE(row->gRewardDisBtn->activeSelf());
    // Kept from before the claim: once receiveDay goes from 3 to 4 the greyed button must still
    // name the same day.
    const std::string day = row->uRewardDayAfter->text();
    package->receiveDay = 4;
    // The row reads the changed package again here; with 4 claimed of 4 passed nothing is left to
    // claim.
    row->ItemSetting();
    EXPECT_FALSE(row->gRewardBtn->activeSelf());
    EXPECT_TRUE(row->gRewardDisBtn->activeSelf());
    EXPECT_EQ(row->uRewardDisDayAfter->text(), day);
    // Not bought: only the buy button.
    row->Initalize(nullptr, Item(0), package);
    EXPECT_TRUE(row->gBuyBtn->activeSelf());
    EXPECT_FALSE(row->gRewardBtn->activeSelf() || row->gRewardDisBtn->activeSelf());
    // The counter gives what is left and then the limit: no purchase against a limit of 1 reads
    // 1/1.
    EXPECT_EQ(row->limitCnt->text(), "1/1");
}

// The flat-rate row's picture is its monthly package's icon; a row reused without a package
// keeps no picture from before.
TEST_F(PackageRowsTest, AFlatRatePackageShowsItsMonthlyPackagesIcon) {
    // The stub writes the category and name it was asked for into the texture's name, so the
    // picture requested can be read back as icon/Icon_Monthly without any image file.
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) -> engine::TexturePtr {
        auto t = std::make_shared<engine::Texture>();
        t->name = std::string(category) + "/" + std::string(name);
        return t;
    };
    auto package = qoDB::ShopMonthlyPackage::GetShopMonthlyPackage(SocketJSONObject::Create(
        R"({"slotId":301,"groupId":31,"receiveDay":0,"passedDay":1,"maxDay":30,"rewardAmount":100,"icon":"Icon_Monthly"})"));
    auto* row = UIListItem_StoreFlatRatePackage::Make(Root(), "flat", nullptr);
    row->Initalize(nullptr, Item(0), package);
    ASSERT_TRUE(row->Icon && row->Icon->mainTexture);
    EXPECT_EQ(row->Icon->mainTexture->name, "icon/Icon_Monthly");
    row->Initalize(nullptr, Item(0), nullptr);
    EXPECT_FALSE(row->Icon->mainTexture);
    // The loader sits in a hook reached through UI::neighbours(), not in the fixture, so it is
    // cleared by hand.
    UI::neighbours().loadTexture = nullptr;
}

TEST_F(PackageRowsTest, GrowthStepsAreReachedPastTheStageOrFloorAndOnlyOnceBought) {
    // Builds two unclaimed steps at 10 and 20. The type chooses the progress they are measured
    // against: 3 is the tower floor, 2 the next story stage.
    auto growth = [](int type) {
        return qoDB::ShopGrowthPackage::GetShopGrowthPackage(SocketJSONObject::Create(
            R"({"slotId":301,"groupId":31,"type":)" + std::to_string(type) +
            R"(,"rewards":[{"seq":1,"param":10,"rewardGroupId":0,"received":0,"icon":"a"},)"
            R"({"seq":2,"param":20,"rewardGroupId":0,"received":0,"icon":"b"}]})"));
    };
    auto* row = UIListItem_StoreGrowthPackage::Make(Root(), nullptr);
    // Tower: floor 10 is reached at 11, floor 20 is not.
    t->Userinfo->LastTowerFloor = 11;
    row->Initalize(nullptr, Item(1), growth(3));
    // The comparison is strict: 11 is past 10, so the first step can be received, but not past 20,
    // so the second stays locked.
    EXPECT_TRUE(row->FlowList[0]->gReceive->activeSelf());
    EXPECT_TRUE(row->FlowList[1]->gLock->activeSelf());
    // One step ready to receive is enough to set isReceive, which goes with the live reward
    // button; with none ready the greyed one shows instead.
    EXPECT_TRUE(row->isReceive);
    EXPECT_TRUE(row->gBtn_Reward->activeSelf());
    EXPECT_FALSE(row->FlowList[2]->gameObject()->activeSelf());  // no third step
    // Story: a step is reached once the next stage is past it, not while they are equal.
    t->Userinfo->nextNormalStoryPvEId = 10;
    row->Initalize(nullptr, Item(1), growth(2));
    EXPECT_TRUE(row->FlowList[0]->gLock->activeSelf());
    EXPECT_FALSE(row->isReceive);
    EXPECT_TRUE(row->gBtn_Reward_Dis->activeSelf());
    // A story step's title names its stage as chapter and stage, never the stage's id.
    StoryDataBase::ResetInstanceForTests();
    // The title needs the stage's row to turn 1010002 into 1-2. The table is reset before loading
    // and again after the check, so stages loaded elsewhere do not mix with these.
    StoryDataBase::I().InitDataTable(ReadTableFixture("storyPve"));
    auto story = qoDB::ShopGrowthPackage::GetShopGrowthPackage(SocketJSONObject::Create(
        R"({"slotId":301,"groupId":31,"type":2,"rewards":[{"seq":1,"param":1010002,"rewardGroupId":0,"received":0,"icon":"a"}]})"));
    row->Initalize(nullptr, Item(1), story);
    EXPECT_EQ(row->FlowList[0]->title->text(), qoLocalization::FormatOrText(qoLocalization::Get("Txt_MainStageNum"), "1-2"));
    StoryDataBase::ResetInstanceForTests();
    // Not bought: every step locked, only the buy button.
    t->Userinfo->nextNormalStoryPvEId = 99;
    // Stage 99 is past both 10 and 20, so the locks seen here can come only from the missing
    // purchase.
    row->Initalize(nullptr, Item(0), growth(2));
    EXPECT_TRUE(row->FlowList[0]->gLock->activeSelf() && row->FlowList[1]->gLock->activeSelf());
    EXPECT_TRUE(row->gBtn_Buy->activeSelf());
    EXPECT_FALSE(row->gBtn_Reward->activeSelf() || row->gBtn_Reward_Dis->activeSelf());
}

// A flat-rate tab (group 90, slot 9001 of product 91) in the cash shop.
constexpr const char* kFlatRateTable = R"({"shop":[{"id":9,"groupId":90,"seq":1,"node":0,"shopType":1,"shopSlotType":3,
 "shopSlotItemId":190,"showType":1,"duringTime":0,"startDtm":"2024-01-01T00:00:00","endDtm":"2099-12-31T23:59:59",
 "resetType":0,"resetItemType":0,"resetItemId":0,"resetBuyLimit":0,"name":"Txt_Shop_90","icon":"icon_shop_90",
 "infoItemId1":0,"infoItemId2":0,"targetUiValue":"MonthlyFeeShop"}],
 "shopSlotItem":[{"id":9001,"shopSlotItemId":190,"slotType":1,"slot":1,"soldOutType":0,"banner":"b","startDtm":"2024-01-01T00:00:00",
 "endDtm":"2099-12-31T23:59:59","resetType":0,"productGroupId":91,"buyCount":1,"duringTime":0}],
 "shopProductGroupId":[{"id":91,"productGroupId":910,"seq":1,"tagType":0,"tagTxt":"Txt_D|Txt_G|Txt_P|Txt_P2","icon":"i",
 "name":"Txt_Monthly","desc":"Txt_Monthly_Desc","isPackage":0,"priceType":3,"price":5500,"rewardGroupId":0,
 "guildRewardGroupId":0,"itemType":1,"itemId":2,"freeAmount":300,"paidAmount":0,"rate":0,"aosInappCode":"monthly.1",
 "iosInappCode":"ios.monthly.1","oneInappCode":"one.monthly.1"}]})";

TEST_F(PackageRowsTest, TheCashShopClaimsAFlatRateDayAndRedrawsTheRowFromTheReply) {
    ShopDataBase::I().InitDataTable(SocketJSONObject::Create(kFlatRateTable));
    // The reply repeats the table's ids: tab 9, slot 9001, product 91. The monthly package names
    // the same slot and product, and that is how the row comes to have it.
    auto data = SocketJSONObject::Create(R"({"shopList":[{"id":9,"groupId":90,"seq":1,"shopSlotItemId":190,"remainSec":0,
      "resetItemCost":0,"resetCount":0,"resetEndDtm":"2099-12-31T23:59:59",
      "shopitem":[{"slot":1,"buy":1,"remainSec":0,"slotId":9001,"shopProductId":91}]}],
      "monthlyPackage":[{"slotId":9001,"groupId":91,"receiveDay":3,"passedDay":4,"maxDay":30,"rewardAmount":100,"icon":"i"}]})");
    // The target is the one the table's tab carries as its targetUiValue, so the screen opens on
    // the flat-rate tab and builds its rows.
    UIStore_Cash::SetActive(true, EUtil::ItemAcquisitionTargetValue::MonthlyFeeShop, EUtil::UserContents::NoContents, data);
    Frame();
    UIStore_Cash* p = UIStore_Cash::GetInst();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->nsfitems.size(), 1u);
    UIListItem_StoreFlatRatePackage* row = p->nsfitems[0].get();
    // Checked before the row is pressed, since the claim and the redraw below both depend on the
    // package having been joined to the row.
    ASSERT_TRUE(row->m_package);
    EXPECT_TRUE(row->gRewardBtn->activeSelf());
    // The row is bought and has a day open, 3 claimed of 4 passed, so a press sends a claim.
    p->SelectItem_OnClick_SF(row);
    int claims = 0;
    // Each comparison adds 0 or 1, so other messages do not disturb the count and a claim sent
    // twice would give 2.
    for (const auto& e : manager->savedEmits) claims += e.ev == "shop:monthlyPackageReward";
    EXPECT_EQ(claims, 1);
    // Plays the reply to the claim. The 4 is the new count of claimed days, not a number to add,
    // so receiveDay goes from 3 to 4 and the same row redraws.
    p->RewardAfter(4);
    EXPECT_EQ(row->m_package->receiveDay, 4);
    EXPECT_TRUE(row->gRewardDisBtn->activeSelf());
    UIStore_Cash::SetActive(false);
    Frame();
}

// A flat-rate row not bought yet is asked for with the purchase question, even when its product
// is marked a package: the package popup is for package banners and goods.
TEST_F(PackageRowsTest, AFlatRateRowNotBoughtIsAskedForNeverThroughThePackagePopup) {
    std::string table = kFlatRateTable;
    // The 13 characters replaced are the whole key with its value, and the table has just one
    // product, so the first match is the right one. A copy is edited because the constant is
    // shared with the test above.
    table.replace(table.find(R"("isPackage":0)"), 13, R"("isPackage":1)");
    ShopDataBase::I().InitDataTable(SocketJSONObject::Create(table));
    auto data = SocketJSONObject::Create(R"({"shopList":[{"id":9,"groupId":90,"seq":1,"shopSlotItemId":190,"remainSec":0,
      "resetItemCost":0,"resetCount":0,"resetEndDtm":"2099-12-31T23:59:59",
      "shopitem":[{"slot":1,"buy":0,"remainSec":0,"slotId":9001,"shopProductId":91}]}],
      "monthlyPackage":[{"slotId":9001,"groupId":91,"receiveDay":0,"passedDay":0,"maxDay":30,"rewardAmount":100,"icon":"i"}]})");
    UIStore_Cash::SetActive(true, EUtil::ItemAcquisitionTargetValue::MonthlyFeeShop, EUtil::UserContents::NoContents, data);
    Frame();
    UIStore_Cash* p = UIStore_Cash::GetInst();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->nsfitems.size(), 1u);
    // Proves that the edited flag reached the row; without it the test would pass for an ordinary
    // product and say nothing about packages.
    ASSERT_TRUE(p->nsfitems[0]->tStoreData->isPackage);
    p->SelectItem_OnClick_SF(p->nsfitems[0].get());
    Frame();
    EXPECT_FALSE(UIStorePackageBuyPopup::GetActive());
    ASSERT_TRUE(UICommonPopup::GetActive());
    EXPECT_EQ(UICommonPopup::GetInst()->popupType, EUtil::COMMONPOPUP_TYPE::YESNO);
    // While the question is open the screen holds the record of the row that was pressed.
    EXPECT_EQ(p->selectItemInfo, p->nsfitems[0]->tStoreData);
    UIStore_Cash::SetActive(false);
    Frame();
}

// The banner package row: counter and sold-out cover, the time shown, and the limited offer's
// marks of the sample table (product 401's offer is new, 402's the last chance).
TEST_F(PackageRowsTest, ABannerPackageShowsItsCounterTimeAndOfferMarks) {
    using TV = EUtil::ItemAcquisitionTargetValue;
    auto tab = std::make_shared<qoDB::Store>();
    // One row serves all the cases, so anything left from the case before would show: the second
    // is sold out with a time, the third must clear the cover.
    auto* row = UIListItem_StorePackage::Make(Root(), nullptr);
    struct Case {
        const char* what;
        int32_t buy, buycount, remainSec;
        TV target;
        int32_t tabReset, tabRemain;
        bool soldOut, time;
        std::string timeText;
    };
    // A buycount of 0 means no limit, so three purchases do not sell it out, while 1 of 1 does. A
    // remainSec of -1 means the item has no time of its own; only the custom shop of reset type 2
    // then takes the tab's 3600 seconds.
    const Case cases[] = {
        {"unlimited, untimed", 3, 0, -1, TV::Package, 0, -1, false, false, ""},
        {"bought up, own time", 1, 1, 120, TV::Package, 0, -1, true, true, CFunc::TimeString_TotalSecond(120)},
        {"custom shop of reset type 2: the tab's time", 0, 2, -1, TV::CustomShop, 2, 3600, false, true,
         CFunc::TimeString_TotalSecond(3600)},
        {"custom shop of another reset type: none", 0, 2, -1, TV::CustomShop, 1, 3600, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tab->targetValue = c.target;
        tab->resetType = c.tabReset;
        tab->remainSec = c.tabRemain;
        auto item = Item(c.buy);
        item->buycount = c.buycount;
        item->remainSec = c.remainSec;
        row->Initalize(tab, item, 0, true);
        EXPECT_EQ(row->gSoldOut->activeSelf(), c.soldOut);
        EXPECT_EQ(row->TimeBg->activeSelf(), c.time);
        EXPECT_EQ(row->uRemainTime->text(), c.timeText);
        EXPECT_FALSE(row->uPriceIcon->gameObject()->activeSelf());  // a money price
    }
    // Sold 1 of 3: the counter reads the two left of three.
    auto item = Item(1);
    item->buycount = 3;
    row->Initalize(tab, item, 0, true);
    // The arguments are what is left and the limit: 3 less 1 sold gives 2, then 3.
    EXPECT_EQ(row->uBuylNum->text(), qoLocalization::Format("Txt_Shop_Buy_Count", 2, 3));
    // The limited offers: new, last chance, and a product without an offer row.
    tab->targetValue = TV::LimitShop;
    struct Offer {
        int32_t product;
        bool group, isNew, last;
    };
    // The offer is found by product id, with the same conditonSeq for all three. Product 7 has no
    // offer, so the row must also drop the marks left by 402 just before it.
    for (const Offer& o : {Offer{401, true, true, false}, Offer{402, true, false, true}, Offer{7, false, false, false}}) {
        SCOPED_TRACE(o.product);
        auto offer = Item(0);
        offer->shopProductId = o.product;
        offer->conditonSeq = 1;
        row->Initalize(tab, offer, 0, true);
        EXPECT_EQ(row->gLabelTL->activeSelf(), o.group);
        EXPECT_EQ(row->gLastChance->activeSelf(), o.last);
        // With the label group hidden its two marks cannot be seen, so their own flags are read
        // only when the group is shown.
        if (o.group) {
            EXPECT_EQ(row->gNew->activeSelf(), o.isNew);
            EXPECT_EQ(row->gLast->activeSelf(), o.last);
        }
    }
    // The same offer rows mark nothing in another shop.
    tab->targetValue = TV::Package;
    auto offer = Item(0);
    offer->shopProductId = 402;
    offer->conditonSeq = 1;
    // Product 402 lit the last-chance marks a moment ago in the limited shop; only the tab's
    // target has changed, so the target must be what hides them.
    row->Initalize(tab, offer, 0, true);
    EXPECT_FALSE(row->gLabelTL->activeSelf() || row->gLastChance->activeSelf());
}

TEST_F(PackageRowsTest, AGemPricedBannerPackageIsRedUntilThePlayerCanPay) {
    auto item = Item(0);
    item->priceType = static_cast<int32_t>(EUtil::CurrencyType::Gem);
    item->price = 500;  // the player holds 300
    auto* row = UIListItem_StorePackage::Make(Root(), nullptr);
    row->Initalize(std::make_shared<qoDB::Store>(), item, 0, true);
    EXPECT_TRUE(row->uPriceIcon->gameObject()->activeSelf());
    EXPECT_EQ(row->uPrice->text(), ShopUi::PriceText(*item));
    // The colour is taken as drawn at 300 gems against a price of 500, so the test needs no exact
    // value, only that it changes once 600 covers the price.
    const auto red = row->uPrice->color();
    SetCurrency(EUtil::CurrencyType::Gem, 600);
    // Recolours the price from the gems held now, without giving the row its item again.
    row->ItemPriceColor();
    EXPECT_NE(row->uPrice->color(), red);
    // Hidden: the row keeps what it showed.
    row->Initalize(nullptr, Item(1), 0, false);
    EXPECT_FALSE(row->gVisible->activeSelf());
    // The hidden call passed a different record, yet the row still holds the gem item: with the
    // last argument false the new one is not taken over.
    EXPECT_EQ(row->SData(), item);
}

// The season pass row: bought passes offer the pass screen; a season ending in 2900 or later has
// no dates.
TEST_F(PackageRowsTest, ASeasonPassRowOffersThePriceUntilThePassIsBought) {
    SeasonPassDataBase::Register();
    SeasonPassDataBase::I().InitDataTable(PeerTable("seasonPass.json"));
    // The season's row is fetched to work out the expected text, and its number must be the one
    // set on the player's pass below.
    const auto season = SeasonPassDataBase::I().GetSeasonPassData(1);
    ASSERT_TRUE(season);
    t->seasonPass->season = 1;
    t->seasonPass->battlePaid = 0;
    auto pass = Item(0);
    pass->slot = 1;
    auto* row = UIListItem_StoreSeasonPass::Make(Root(), nullptr);
    row->Initalize(nullptr, pass, true);
    EXPECT_TRUE(row->gActive->activeSelf());
    EXPECT_FALSE(row->Bought());
    // The date line must be empty exactly when the season does not end before 2900, so the check
    // fits whichever end the table gives. An end of 2899-12-31 needs a text, 2900-01-01 needs
    // none.
    EXPECT_EQ(row->uDesc->text().empty(), !(season->endDtm < base::DateTime(2900, 1, 1)));
    t->seasonPass->battlePaid = 1;
    // The row reads the paid flag afresh at each ItemSetting, so changing the player's record is
    // enough to turn the price into the way to the pass screen.
    row->ItemSetting();
    EXPECT_FALSE(row->gActive->activeSelf());
    EXPECT_EQ(row->uBuyCost->text(), qoLocalization::Get("Txt_BattlePass_Go"));
    // The royal pass reads its own flag.
    pass->slot = 2;
    row->ItemSetting();
    // battlePaid is still 1, yet slot 2 is offered for sale again, so the slot decides which flag
    // counts.
    EXPECT_TRUE(row->gActive->activeSelf());
    SeasonPassDataBase::ResetInstanceForTests();
}


// A package-banner tab (group 95) with three slots of product 96, all still for sale.
constexpr const char* kBannerTable = R"({"shop":[{"id":8,"groupId":95,"seq":1,"node":0,"shopType":1,"shopSlotType":11,
 "shopSlotItemId":195,"showType":1,"duringTime":0,"startDtm":"2024-01-01T00:00:00","endDtm":"2099-12-31T23:59:59",
 "resetType":0,"resetItemType":0,"resetItemId":0,"resetBuyLimit":0,"name":"Txt_Shop_95","icon":"icon_shop_95",
 "infoItemId1":0,"infoItemId2":0,"targetUiValue":"Package"}],
 "shopSlotItem":[
 {"id":9501,"shopSlotItemId":195,"slotType":1,"slot":1,"soldOutType":0,"banner":"b1","startDtm":"2024-01-01T00:00:00",
 "endDtm":"2099-12-31T23:59:59","resetType":0,"productGroupId":96,"buyCount":3,"duringTime":0},
 {"id":9502,"shopSlotItemId":195,"slotType":1,"slot":2,"soldOutType":0,"banner":"b2","startDtm":"2024-01-01T00:00:00",
 "endDtm":"2099-12-31T23:59:59","resetType":0,"productGroupId":96,"buyCount":3,"duringTime":0},
 {"id":9503,"shopSlotItemId":195,"slotType":1,"slot":3,"soldOutType":0,"banner":"b3","startDtm":"2024-01-01T00:00:00",
 "endDtm":"2099-12-31T23:59:59","resetType":0,"productGroupId":97,"buyCount":5,"duringTime":0}],
 "shopProductGroupId":[
 {"id":96,"productGroupId":960,"seq":1,"tagType":0,"tagTxt":"","icon":"i","name":"Txt_Pack","desc":"Txt_Pack_Desc",
 "isPackage":1,"priceType":3,"price":1200,"rewardGroupId":0,"guildRewardGroupId":0,"itemType":1,"itemId":2,"freeAmount":0,
 "paidAmount":0,"rate":0,"aosInappCode":"pack.1","iosInappCode":"ios.pack.1","oneInappCode":"one.pack.1"},
 {"id":97,"productGroupId":970,"seq":1,"tagType":0,"tagTxt":"","icon":"i","name":"Txt_Pack2","desc":"Txt_Pack2_Desc",
 "isPackage":1,"priceType":3,"price":3300,"rewardGroupId":0,"guildRewardGroupId":0,"itemType":1,"itemId":2,"freeAmount":0,
 "paidAmount":0,"rate":0,"aosInappCode":"pack.2","iosInappCode":"ios.pack.2","oneInappCode":"one.pack.2"}]})";

// Opens the cash shop on the banner tab and checks paging from two sides: the page number the
// screen keeps, and what can be seen, the buttons and the row resting in the middle.
class CashBannerTabTest : public PackageRowsTest {
protected:
    // Gives the tab its first slots in order, so 3 yields slot ids 9501, 9502 and 9503. The table
    // has rows for just these three, so the count must not exceed 3.
    UIStore_Cash* Open(int32_t slots) {
        ShopDataBase::I().InitDataTable(SocketJSONObject::Create(kBannerTable));
        std::string rows;
        for (int32_t i = 0; i < slots; ++i)
            rows += std::string(i ? "," : "") + R"({"slot":)" + std::to_string(i + 1) + R"(,"buy":0,"remainSec":0,"slotId":)" +
                    std::to_string(9501 + i) + R"(,"shopProductId":96})";
        auto data = SocketJSONObject::Create(R"({"shopList":[{"id":8,"groupId":95,"seq":1,"shopSlotItemId":195,"remainSec":0,
          "resetItemCost":0,"resetCount":0,"resetEndDtm":"2099-12-31T23:59:59","shopitem":[)" + rows + "]}]}");
        UIStore_Cash::SetActive(true, EUtil::ItemAcquisitionTargetValue::Package, EUtil::UserContents::NoContents, data);
        Frame();
        return UIStore_Cash::GetInst();
    }
    // The screen is closed and a frame run before the inherited tear-down takes away what it was
    // built on.
    void TearDown() override {
        UIStore_Cash::SetActive(false);
        Frame();
        PackageRowsTest::TearDown();
    }
    // The page buttons shown, left then right.
    static std::pair<bool, bool> Buttons(const UIStore_Cash& p) {
        return {p.gLeftBtn->activeSelf(), p.gRightBtn->activeSelf()};
    }
    // The banner row nearest to the middle of the list's panel.
    static int32_t RowAtMiddle(const UIStore_Cash& p) {
        // Corners 0 and 2 lie opposite each other, so the mean of their x values is the panel's
        // centre in world space, the same space as the row positions.
        auto corners = p.uStorerightP->panel()->worldCorners();
        const float middle = (corners[0].x + corners[2].x) * 0.5f;
        int32_t best = -1;
        float bestDistance = 0.0f;
        for (size_t i = 0; i < p.npitems.size(); ++i) {
            const float d = std::fabs(p.npitems[i]->transform()->position().x - middle);
            // The first row is taken because best is still negative, and a tie keeps the lower
            // index. The comma puts both assignments under the if; as two statements the distance
            // would be overwritten by every row. An empty list gives -1.
            if (best < 0 || d < bestDistance) best = static_cast<int32_t>(i), bestDistance = d;
        }
        return best;
    }
};

TEST_F(CashBannerTabTest, ThePageButtonsTurnTheBannersOneAtATimeAndStopAtTheEnds) {
    UIStore_Cash* p = Open(3);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->npitems.size(), 3u);
    // This is a count, while nPage starts from 0, so the last page is 2.
    EXPECT_EQ(p->nMaxPage, 3);
    EXPECT_EQ(Buttons(*p), std::make_pair(false, true));
    EXPECT_EQ(RowAtMiddle(*p), 0);
    p->OnClick_Right();
    // The frames give the list time to scroll; where it rests is checked only after them.
    RunFrames(60);
    EXPECT_EQ(p->nPage, 1);
    EXPECT_EQ(Buttons(*p), std::make_pair(true, true));
    EXPECT_EQ(RowAtMiddle(*p), 1) << "the list comes to rest on the page asked for";
    // Two presses without a frame between, from page 1: the first reaches 2 and the second must
    // not go to 3.
    p->OnClick_Right();
    p->OnClick_Right();
    RunFrames(60);
    EXPECT_EQ(p->nPage, 2) << "the last page is the end";
    EXPECT_EQ(Buttons(*p), std::make_pair(true, false));
    EXPECT_EQ(RowAtMiddle(*p), 2);
    // From page 2 the presses lead to 1, then 0, and the third has to stay at 0 instead of going
    // below.
    p->OnClick_Left();
    p->OnClick_Left();
    p->OnClick_Left();
    RunFrames(60);
    EXPECT_EQ(p->nPage, 0);
    EXPECT_EQ(Buttons(*p), std::make_pair(false, true));
    EXPECT_EQ(RowAtMiddle(*p), 0);
    // A drag that leaves the list on a row sets the page from that row.
    p->OnCenterEvent(p->npitems[2]->gameObject());
    // The page jumps from 0 to 2 at once, as it is taken from the row's place and not counted in
    // steps.
    EXPECT_EQ(p->nPage, 2);
    EXPECT_EQ(Buttons(*p), std::make_pair(true, false));
}

TEST_F(CashBannerTabTest, OneBannerShowsNoPageButtonAndOtherTabsIgnoreTheCentring) {
    UIStore_Cash* p = Open(1);
    ASSERT_TRUE(p);
    // A single page is the first and the last at once, so neither direction has anywhere to go.
    EXPECT_EQ(Buttons(*p), std::make_pair(false, false));
    EXPECT_TRUE(p->uStorerightP->gameObject()->activeSelf());
    // The selected tab's type is changed in place while its banner rows remain, so the event still
    // carries a real row and only the type can make it be ignored.
    p->selectInfo->shopSlotType = EUtil::ShopSlotType::Common;
    p->OnCenterEvent(p->npitems[0]->gameObject());
    EXPECT_EQ(Buttons(*p), std::make_pair(false, false));
}

TEST_F(CashBannerTabTest, AResetReplacesTheRecordOfItsSlotAndGroupAndSkipsTheRest) {
    UIStore_Cash* p = Open(3);
    ASSERT_TRUE(p);
    // Slot 9502 is the second in the list, and the search hands back the very record the list
    // holds.
    EXPECT_EQ(p->SetResetStore(9502, 96), p->Stores[0]->storeItems->at(1));
    EXPECT_EQ(p->SetResetStore(9502, 97), nullptr) << "the slot's product group must match too";
    // The first entry matches slot 9502 with group 96; the second fits no slot and must be passed
    // over without stopping the reset.
    p->ShopResetAfter(SocketJSONObject::Create(R"([
        {"slotId":9502,"beforeGroupId":96,"slot":2,"buy":2,"remainSec":60},
        {"slotId":9999,"beforeGroupId":1,"slot":9,"buy":0,"remainSec":0}])"));
    // Read from the list after the reply, because the place may now hold a different record from
    // the one found above.
    const auto& item = p->Stores[0]->storeItems->at(1);
    EXPECT_EQ(item->buy, 2);
    EXPECT_EQ(item->remainSec, 60);
    // The reply carries neither the limit nor the name, so these come from the tables: buyCount 3
    // of slot 9502 and the name of product 96.
    EXPECT_EQ(item->buycount, 3);
    EXPECT_EQ(item->name, "Txt_Pack");
    // The entry without a match leaves one log line giving its slot id and group.
    EXPECT_EQ(CountLines("ShopResetAfter not data = 9999 | 1"), 1);
    EXPECT_EQ(p->npitems.size(), 3u) << "the tab is built again";
}

}  // namespace

}  // namespace package_rows_test
