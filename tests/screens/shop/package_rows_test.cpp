// The cash shop's flat-rate and growth package rows: buy or claim buttons by the purchase and
// the days or steps reached, and the cash shop's claims.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShopTestSupport.h"
#include "screens/shop/cash/UIStore_Cash.h"
#include "screens/shop/rows/PackageRows.h"
#include "state/ItemInfo.h"
#include "state/ShopRecords.h"

namespace package_rows_test {

namespace {

class PackageRowsTest : public ShopTest {
protected:
    void TearDown() override {
        if (root.get()) engine::Object::Destroy(root.get());
        Frame();
        ShopTest::TearDown();
    }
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
    engine::GameObject* Root() {
        if (!root.get()) root = engine::GameObject::Create("PackageRoot");
        return root.get();
    }
    engine::Ref<engine::GameObject> root;
};

TEST_F(PackageRowsTest, AFlatRatePackageClaimsWhileFewerDaysAreClaimedThanPassed) {
    auto package = qoDB::ShopMonthlyPackage::GetShopMonthlyPackage(SocketJSONObject::Create(
        R"({"slotId":301,"groupId":31,"receiveDay":3,"passedDay":4,"maxDay":30,"rewardAmount":100,"icon":"i"})"));
    int pressed = 0;
    auto* row = UIListItem_StoreFlatRatePackage::Make(Root(), "flat", [&](UIListItem_StoreFlatRatePackage*) { ++pressed; });
    row->Initalize(nullptr, Item(1), package);
    EXPECT_FALSE(row->gBuyBtn->activeSelf());
    EXPECT_TRUE(row->gRewardBtn->activeSelf());
    EXPECT_FALSE(row->gRewardDisBtn->activeSelf());
    const std::string day = row->uRewardDayAfter->text();
    package->receiveDay = 4;
    row->ItemSetting();
    EXPECT_FALSE(row->gRewardBtn->activeSelf());
    EXPECT_TRUE(row->gRewardDisBtn->activeSelf());
    EXPECT_EQ(row->uRewardDisDayAfter->text(), day);
    // Not bought: only the buy button.
    row->Initalize(nullptr, Item(0), package);
    EXPECT_TRUE(row->gBuyBtn->activeSelf());
    EXPECT_FALSE(row->gRewardBtn->activeSelf() || row->gRewardDisBtn->activeSelf());
    EXPECT_EQ(row->limitCnt->text(), "1/1");
}

TEST_F(PackageRowsTest, GrowthStepsAreReachedPastTheStageOrFloorAndOnlyOnceBought) {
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
    EXPECT_TRUE(row->FlowList[0].gReceive->activeSelf());
    EXPECT_TRUE(row->FlowList[1].gLock->activeSelf());
    EXPECT_TRUE(row->isReceive);
    EXPECT_TRUE(row->gBtn_Reward->activeSelf());
    EXPECT_FALSE(row->FlowList[2].root->activeSelf());  // no third step
    // Story: a step is reached once the next stage is past it, not while they are equal.
    t->Userinfo->nextNormalStoryPvEId = 10;
    row->Initalize(nullptr, Item(1), growth(2));
    EXPECT_TRUE(row->FlowList[0].gLock->activeSelf());
    EXPECT_FALSE(row->isReceive);
    EXPECT_TRUE(row->gBtn_Reward_Dis->activeSelf());
    // Not bought: every step locked, only the buy button.
    t->Userinfo->nextNormalStoryPvEId = 99;
    row->Initalize(nullptr, Item(0), growth(2));
    EXPECT_TRUE(row->FlowList[0].gLock->activeSelf() && row->FlowList[1].gLock->activeSelf());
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
    auto data = SocketJSONObject::Create(R"({"shopList":[{"id":9,"groupId":90,"seq":1,"shopSlotItemId":190,"remainSec":0,
      "resetItemCost":0,"resetCount":0,"resetEndDtm":"2099-12-31T23:59:59",
      "shopitem":[{"slot":1,"buy":1,"remainSec":0,"slotId":9001,"shopProductId":91}]}],
      "monthlyPackage":[{"slotId":9001,"groupId":91,"receiveDay":3,"passedDay":4,"maxDay":30,"rewardAmount":100,"icon":"i"}]})");
    UIStore_Cash::SetActive(true, EUtil::ItemAcquisitionTargetValue::MonthlyFeeShop, EUtil::UserContents::NoContents, data);
    Frame();
    UIStore_Cash* p = UIStore_Cash::GetInst();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->nsfitems.size(), 1u);
    UIListItem_StoreFlatRatePackage* row = p->nsfitems[0].get();
    ASSERT_TRUE(row->m_package);
    EXPECT_TRUE(row->gRewardBtn->activeSelf());
    p->SelectItem_OnClick_SF(row);
    int claims = 0;
    for (const auto& e : manager->savedEmits) claims += e.ev == "shop:monthlyPackageReward";
    EXPECT_EQ(claims, 1);
    p->RewardAfter(4);
    EXPECT_EQ(row->m_package->receiveDay, 4);
    EXPECT_TRUE(row->gRewardDisBtn->activeSelf());
    UIStore_Cash::SetActive(false);
    Frame();
}

}  // namespace

}  // namespace package_rows_test
