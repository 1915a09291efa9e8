// The small goods widgets and where the summon screens show them: the premium reward as a goods
// cell, the mileage a pull earned on the result and the change effect on the mileage counter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "screens/shop/rows/GoodsWidgets.h"
#include "screens/shop/summon/UIGacha.h"
#include "screens/shop/summon/UIPremiumRewardlPopup.h"
#include "screens/shop/summon/UISummonPopup.h"
#include "state/SummonRecords.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommonPopup.h"

namespace goods_widgets_test {

namespace {

constexpr const char* kBanner = R"({"products":[{"sort":1,"type":1,"endTime":"2099-12-31T00:00:00",
  "premium":{"point":40,"conds":{"id":7,"value":100,"reward":9300}},
  "products":[{"id":4,"type":1,"title":"Txt_B","currencytype1":2,"price1":30,"itemType1":0,"itemPrice1":0,
    "currencytype2":2,"price2":300,"itemType2":0,"itemPrice2":0}]}]})";

class GoodsWidgetsTest : public ShopTest {
protected:
    void TearDown() override {
        UIPremiumRewardlPopup::SetActive(false);
        UICommon4Popup::SetActive(false);
        UISummonPopup::SetActive(false);
        Frame();
        ItemDataBase::ResetInstanceForTests();
        if (parent_.get()) engine::Object::Destroy(parent_.get());
        ShopTest::TearDown();
    }
    engine::GameObject* Parent() {
        if (!parent_.get()) parent_ = engine::GameObject::Create("widgets_parent");
        return parent_.get();
    }
    engine::Ref<engine::GameObject> parent_;
};

TEST_F(GoodsWidgetsTest, TheCellsWriteTheirAmountsEachInItsOwnForm) {
    UIListItem_Goods* goods = UIListItem_Goods::Make(Parent());
    ASSERT_TRUE(goods);
    goods->InitInfo(EUtil::ItemType::UnitPiece, 1002, 30);
    EXPECT_EQ(goods->label_Amount->text(), "X30");
    EXPECT_EQ(goods->label_Name->text(), qoLocalization::GetItemName(EUtil::ItemType::UnitPiece, 1002));
    EXPECT_EQ(goods->_goodsType, EUtil::ItemType::UnitPiece);
    EXPECT_EQ(goods->_itemID, 1002);
    goods->OnClickGotoGacha();  // for looking only
    // The mileage cell keeps its template's place and writes a blank; the effect sits at its
    // parent's origin, writes none, and goes after a while.
    UIListItem_Mileage* cell = UIListItem_Mileage::Make(Parent(), 30);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->label_Mileage->text(), "x 30");
    EXPECT_EQ(cell->transform()->localPosition().y, -24.0f);
    EXPECT_EQ(cell->transform()->parent(), Parent()->transform());
    MileageChangeEffect* fx = MileageChangeEffect::Make(Parent(), 30);
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->label_Mileage->text(), "x30");
    EXPECT_EQ(fx->transform()->localPosition().y, 0.0f);
    engine::Ref<MileageChangeEffect> kept(fx);
    RunFrames(10, 0.2);
    EXPECT_TRUE(kept.get());
    RunFrames(10, 0.2);
    EXPECT_FALSE(kept.get());
}

TEST_F(GoodsWidgetsTest, ThePremiumRewardShowsAsAGoodsCell) {
    ItemDataBase::Register();
    ItemDataBase::I().InitDataTable(PeerTable("rewardPreview.json"));
    UIPremiumRewardlPopup::SetActive(true);
    Frame();
    UIPremiumRewardlPopup* p = UIPremiumRewardlPopup::GetInst();
    ASSERT_TRUE(p && p->goods_Reward);
    p->Initialize(std::make_shared<qoDB::Gacha>(*SocketJSONObject::Create(kBanner)->GetField("products")->list()[0]));
    EXPECT_TRUE(p->goods_Reward->gameObject()->activeSelf());
    EXPECT_EQ(p->goods_Reward->_itemID, 1002);
    EXPECT_EQ(p->goods_Reward->label_Amount->text(), "X30");
    // A reward the tables do not know shows no cell.
    p->Initialize(std::make_shared<qoDB::Gacha>(*SocketJSONObject::Create(
        R"({"type":1,"premium":{"point":0,"conds":{"id":7,"value":100,"reward":1}},"products":[]})")));
    EXPECT_FALSE(p->goods_Reward->gameObject()->activeSelf());
}

TEST_F(GoodsWidgetsTest, APullsMileagePlaysOnTheCounterAndShowsOnItsResult) {
    SetCurrency(EUtil::CurrencyType::Mileage, 100);
    UISummonPopup::SetActive(true, SocketJSONObject::Create(kBanner), -1);
    Frame();
    UISummonPopup* p = UISummonPopup::GetInst();
    ASSERT_TRUE(p);
    auto effects = [p] { return p->spr_Mileage->GetComponentsInChildren<MileageChangeEffect>(); };
    EXPECT_TRUE(effects().empty()) << "the first drawing is no change";
    // The pull (after the day's question); its reply adds 30 mileage and redraws the screen.
    auto pull = [p] {
        p->normalTypeUI->OnClick_OneSummon();
        if (UICommon4Popup::GetActive()) UICommon4Popup::GetInst()->OnClick_Yes();
    };
    pull();
    SetCurrency(EUtil::CurrencyType::Mileage, 130);
    p->ReInitialize();
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_EQ(effects()[0]->label_Mileage->text(), "x30");
    EXPECT_EQ(UISummonPopup::PullMileage(), 30);
    // Its result shows the cell; a confirmed draw, which may be drawn again, does not.
    engine::GameObject* tr = Parent();
    engine::Ref<engine::GameObject> cell;
    UIGachaResult::ShowPullMileage(tr, cell, false);
    ASSERT_TRUE(cell.get());
    EXPECT_EQ(cell->GetComponent<UIListItem_Mileage>()->label_Mileage->text(), "x 30");
    UIGachaResult::ShowPullMileage(tr, cell, true);
    EXPECT_FALSE(cell.get());
    // The next pull starts from nothing.
    pull();
    EXPECT_EQ(UISummonPopup::PullMileage(), 0);
}

}  // namespace

}  // namespace goods_widgets_test
