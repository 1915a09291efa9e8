// The normal and cash shops over the shop table: the tab list and the layout of the goods, the
// buy popup's price texts and checks, the redraw after a buy, the ad shop's watch order, and the
// reward result popup's layout, order and close.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "core/CFunc.h"
#include "core/LocalSettingKeys.h"
#include "screens/shop/ShopScreens.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/rows/StoreRows.h"
#include "screens/shop/normal/UIBMBonusPopup.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "screens/shop/normal/UIStoreResetPopup.h"
#include "data/qoLocalization.h"
#include "screens/shop/normal/UIStorePackageBuyPopup.h"
#include "screens/shop/purchase/UICashPaymentPopup.h"
#include "screens/shop/cash/UIStore_Cash.h"
#include "screens/shop/normal/UIStore.h"
#include "screens/shop/normal/UIStoreBuyPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "state/ContentTables.h"
#include "state/ItemInfo.h"
#include "state/ShopRecords.h"
#include "engine/host/AdsStandIn.h"
#include "platform/AuthManager.h"
#include "platform/InappRecords.h"
#include "platform/SDKManager.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "core/CFunc_LinkFlags.h"
#include "engine/AssetBundle.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIPanel.h"
#include "screens/lobby/UINicknameChangePopup.h"
#include "screens/missions/UIMailBox_Popup.h"
#include "ui/widgets/ContentLocks.h"
#include "ui/widgets/UITweenRefresh.h"
#include "data/ItemTables.h"
#include "data/EquipmentDataBase.h"
#include "engine/Physics.h"
#include "ui/widgets/UIListItem_Item.h"
#include "net/SocketRequests.h"
#include "state/EventManager.h"
#include "screens/equipment/UIItemPopups.h"
#include "state/EquipmentItem.h"
#include "state/Unitinfo.h"
#include "data/AutoBattleDataBase.h"
#include "data/BoxDispatchTables.h"
#include "data/SkillDataBase.h"
#include "data/StoryDataBase.h"
#include "data/UnitDataBase.h"
#include "ui/widgets/UIGet.h"
#include "screens/spells/UISpellInfoShowPopup.h"
#include "screens/units/UIChInfoShowPopup.h"

namespace store_screens_test {

namespace {

using TV = EUtil::ItemAcquisitionTargetValue;

// The gold tab as the game server lists it: a large row (slot 2001, limit 5) and two small rows.
constexpr const char* kGoldTab = R"([{"id":2,"groupId":20,"seq":1,"shopSlotItemId":120,"remainSec":0,
 "resetItemCost":0,"resetCount":0,"resetEndDtm":"2099-12-31T23:59:59","shopitem":[
 {"slot":1,"buy":0,"remainSec":0,"slotId":2001,"shopProductId":20},
 {"slot":2,"buy":0,"remainSec":0,"slotId":2002,"shopProductId":21},
 {"slot":3,"buy":0,"remainSec":0,"slotId":2003,"shopProductId":21}]}])";

class StoreScreensTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        UIStoreResultPopup::WireHooks();
        UICommon2Popup::neighbours().storeGo = [this](EUtil::ItemAcquisitionTargetUI, TV v) { storeGo.push_back(v); };
    }
    void TearDown() override {
        UIStoreBuyPopup::SetActive(false);
        UIStoreResultPopup::SetActive(false);
        UIStore::SetActive(false);
        UIStore_Cash::SetActive(false);
        Frame();
        ShopTest::TearDown();
    }
    UIStore* OpenGoldShop(TV target = TV::Gold) {
        UIStore::SetActive(true, target, EUtil::UserContents::NoContents, SocketJSONObject::Create(kGoldTab));
        Frame();
        return UIStore::GetInst();
    }
    static std::shared_ptr<qoDB::StoreItem> Item(int32_t priceType, int32_t price, int32_t buy = 0, int32_t limit = 0) {
        auto i = std::make_shared<qoDB::StoreItem>();
        i->slotId = 70;
        i->priceType = priceType;
        i->price = price;
        i->buy = buy;
        i->buycount = limit;
        i->name = "Txt_Product";
        return i;
    }
    std::vector<TV> storeGo;
};

TEST_F(StoreScreensTest, TheGoldTabShowsItsLargeRowThenItsSmallRowsTwoToAColumn) {
    UIStore* p = OpenGoldShop();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Stores.size(), 1u);
    ASSERT_TRUE(p->selectInfo);
    EXPECT_EQ(p->selectInfo->groupId, 20);
    ASSERT_EQ(p->_nitem_L.size(), 1u);
    EXPECT_EQ(p->_nitem_L[0]->item->slotId, 2001);
    EXPECT_EQ(p->_nitem_L[0]->uBuyCount->text(), "5/5");
    EXPECT_EQ(p->_nitem_L[0]->uPrice->text(), "10");
    ASSERT_EQ(p->_nitems.size(), 2u);
    EXPECT_EQ(p->_nitems[0]->item->slotId, 2002);
    EXPECT_EQ(p->_nitems[1]->item->slotId, 2003);
    // Both small rows share one column, top and bottom.
    auto* column = p->_nitems[0]->transform()->parent()->parent()->gameObject()->GetComponent<UIListItem_StoreGoods_Main>();
    ASSERT_TRUE(column);
    EXPECT_EQ(column->top.get(), p->_nitems[0].get());
    EXPECT_EQ(column->down.get(), p->_nitems[1].get());
    EXPECT_EQ(p->_nitems[1]->transform()->parent()->gameObject(), column->goods_down.get());
}

// Five small goods make three columns: the last column's bottom row is empty, hidden and not drawn.
TEST_F(StoreScreensTest, AnOddSmallRowLeavesTheLastColumnsBottomEmpty) {
    constexpr const char* kFive = R"([{"id":2,"groupId":20,"seq":1,"shopSlotItemId":120,"remainSec":-1,
     "resetItemCost":0,"resetCount":0,"resetEndDtm":"2099-12-31T23:59:59","shopitem":[
     {"slot":1,"buy":0,"remainSec":-1,"slotId":2002,"shopProductId":21},
     {"slot":2,"buy":0,"remainSec":-1,"slotId":2003,"shopProductId":21},
     {"slot":3,"buy":0,"remainSec":-1,"slotId":2002,"shopProductId":21},
     {"slot":4,"buy":0,"remainSec":-1,"slotId":2003,"shopProductId":21},
     {"slot":5,"buy":0,"remainSec":-1,"slotId":2002,"shopProductId":21}]}])";
    UIStore::SetActive(true, TV::Gold, EUtil::UserContents::NoContents, SocketJSONObject::Create(kFive));
    Frame();
    UIStore* p = UIStore::GetInst();
    ASSERT_TRUE(p && p->selectInfo);
    EXPECT_TRUE(p->_nitem_L.empty());
    ASSERT_EQ(p->_nitems.size(), 5u);
    std::vector<UIListItem_StoreGoods_Main*> columns;
    auto* grid = p->gridGoods->gameObject()->transform();
    for (int32_t i = 0; i < grid->childCount(); ++i)
        if (auto* c = grid->GetChild(i)->gameObject()->GetComponent<UIListItem_StoreGoods_Main>()) columns.push_back(c);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[2]->top.get(), p->_nitems[4].get());
    ASSERT_TRUE(columns[2]->down);
    EXPECT_FALSE(columns[2]->down->SData());
    EXPECT_FALSE(columns[2]->down->gameObject()->activeSelf());
    EXPECT_TRUE(columns[1]->down->gameObject()->activeSelf());
    EXPECT_FALSE(Logged(engine::LogType::Error, "tStoreData == null"));
}

// The shop covers the lobby's 3D view while it is open. However it closes, the screen it was
// reached from comes back once, and its art is let go.
TEST_F(StoreScreensTest, ClosingTheShopReturnsToWhereItWasOpenedFrom) {
    std::vector<EUtil::UserContents> returned;
    UIFrameworkHooks::Get().beforeUIContentGo = [&returned](EUtil::UserContents c) { returned.push_back(c); };
    CFunc::Link.IsLobbyBattlePause = false;
    UIStore::SetActive(true, TV::Dcoin, EUtil::UserContents::DailyDungeon, SocketJSONObject::Create(kGoldTab));
    Frame();
    ASSERT_TRUE(UIStore::GetActive());
    EXPECT_TRUE(CFunc::Link.IsLobbyBattlePause);
    engine::AssetBundle::Load("lobby_uistore");
    UIStore::GetInst()->OnCloseClick();
    Frame();
    EXPECT_FALSE(UIStore::GetActive());
    EXPECT_EQ(returned, std::vector<EUtil::UserContents>{EUtil::UserContents::DailyDungeon});
    EXPECT_FALSE(CFunc::Link.IsLobbyBattlePause);
    EXPECT_EQ(engine::AssetBundle::Find("lobby_uistore"), nullptr);
    // Closed by another way than its button (the back key, a screen that closes it).
    returned.clear();
    UIStore::SetActive(true, TV::Gold, EUtil::UserContents::AdvancedArena, SocketJSONObject::Create(kGoldTab));
    Frame();
    UIStore::SetActive(false);
    Frame();
    EXPECT_EQ(returned, std::vector<EUtil::UserContents>{EUtil::UserContents::AdvancedArena});
    // Opened from nowhere in particular, it goes back nowhere.
    returned.clear();
    OpenGoldShop();
    UIStore::GetInst()->OnCloseClick();
    Frame();
    EXPECT_TRUE(returned.empty());
    UIFrameworkHooks::Get().beforeUIContentGo = nullptr;
}

// A target that no tab has opens the first tab rather than an empty shop.
TEST_F(StoreScreensTest, ATargetWithoutATabOpensTheFirstTab) {
    UIStore* p = OpenGoldShop(TV::FriendShop);
    ASSERT_TRUE(p && p->selectInfo);
    EXPECT_EQ(p->selectInfo->groupId, 20);
    EXPECT_EQ(p->_nitem_L.size(), 1u);
}

TEST_F(StoreScreensTest, TheBuyReplyRedrawsTheBoughtRow) {
    UIStore* p = OpenGoldShop();
    ASSERT_TRUE(p);
    p->SelectItem_OnClick(p->_nitem_L[0].get());
    Frame();
    ASSERT_TRUE(UIStoreBuyPopup::GetActive());
    EXPECT_EQ(UIStoreBuyPopup::GetInst()->label_cost->text(), "10");
    BattleContentHooks::Screen("UIStore.BuyAfter", [] {
        auto o = SocketJSONObject::obj();
        o->AddField("buy", 2);
        return o;
    }());
    EXPECT_EQ(p->_nitem_L[0]->item->buy, 2);
    EXPECT_EQ(p->_nitem_L[0]->uBuyCount->text(), "3/5");
    EXPECT_FALSE(p->selectItemInfo);
}

TEST_F(StoreScreensTest, PriceTextsByPriceKind) {
    struct Case {
        int32_t priceType, price;
        std::string text;
    } cases[] = {
        {16, 0, qoLocalization::Get("Txt_AD_Shop_Watch")},
        {1, 0, qoLocalization::Get("Txt_Free")},
        {2, 1500, CFunc::T(1500, true)},
        {3, 33000, qoLocalization::Get("Txt_won") + " 33,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.priceType);
        EXPECT_EQ(ShopUi::PriceText(*Item(c.priceType, c.price)), c.text);
    }
}

// A goods row's price line: a money price or a free product as text in uInApp alone, a currency
// price as the currency icon and the amount, red while the player cannot pay it and white once
// the player can, without drawing the row again.
TEST_F(StoreScreensTest, AGoodsRowsPriceLineByPriceKind) {
    engine::GameObject* parent = engine::GameObject::Create("rows");
    SetCurrency(EUtil::CurrencyType::Gold, 100);
    const std::string none;
    const struct {
        int32_t priceType, price;
        bool icon, amount;
        std::string price_, inApp;
        bool red;
    } cases[] = {
        {3, 33000, false, false, none, qoLocalization::Get("Txt_won") + " 33,000", false},
        {3, 0, false, false, none, qoLocalization::Get("Txt_Free"), false},
        {1, 100, true, true, "100", none, false},
        {1, 1500, true, true, "1,500", none, true},
        {1, 0, false, false, none, qoLocalization::Get("Txt_Free"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.priceType * 100000 + c.price);
        auto* row = UIListItem_StoreGoods::Make(parent, nullptr, Item(c.priceType, c.price), nullptr);
        EXPECT_EQ(row->uPriceType->gameObject()->activeSelf(), c.icon);
        if (c.icon) {
            EXPECT_EQ(row->uPriceType->spriteName(), ShopUi::CurrencySprite(c.priceType));
        }
        EXPECT_EQ(row->uPrice->gameObject()->activeSelf(), c.amount);
        if (c.amount) {
            EXPECT_EQ(row->uPrice->text(), c.price_);
            EXPECT_TRUE(row->uPrice->color() == (c.red ? engine::Color::red() : engine::Color::white()));
        }
        EXPECT_EQ(row->uInApp->gameObject()->activeSelf(), !c.inApp.empty());
        if (!c.inApp.empty()) {
            EXPECT_EQ(row->uInApp->text(), c.inApp);
        }
        if (c.red) {
            SetCurrency(EUtil::CurrencyType::Gold, 2000);
            row->ItemPriceColor();
            EXPECT_TRUE(row->uPrice->color() == engine::Color::white());
            SetCurrency(EUtil::CurrencyType::Gold, 100);
        }
    }
    engine::Object::DestroyImmediate(parent);
}

// The buy popup shows the slot's item as an icon row; an equipment slot its attack and health
// in place of the description, a piece slot the pieces held and the detail button.
TEST_F(StoreScreensTest, TheBuyPopupShowsTheItemAndWhatItGives) {
    EquipmentDataBase::I().InitDataTable(PeerTable("equipment.json"));
    UIStoreBuyPopup* p = UIStoreBuyPopup::Inst();
    ASSERT_TRUE(p);
    auto equip = Item(1, 10);
    equip->itemType = static_cast<int32_t>(EUtil::ItemType::EquipItem);
    equip->itemId = 9001;  // a weapon: 1250 attack, 560 health in hundredths
    equip->freeAmount = 1;
    p->Initialize(equip, TV::Gold);
    EXPECT_TRUE(p->info2->activeSelf());
    EXPECT_FALSE(p->info1->activeSelf());
    EXPECT_EQ(p->label_ap->text(), "12");
    EXPECT_EQ(p->label_hp->text(), "5");
    ASSERT_EQ(p->tr_ListItem->transform()->childCount(), 1);
    auto* icon = p->tr_ListItem->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_Item>();
    ASSERT_TRUE(icon && icon->obj_EquipClass);
    EXPECT_TRUE(icon->obj_EquipClass->activeSelf());
    EXPECT_EQ(icon->enterBtn->gameObject()->GetComponent<engine::BoxCollider>()->size, engine::Vector3(0, 0, 0));
    // A unit piece: the held pieces; the icon row is made afresh.
    t->GetUnit(1001)->piece = 37;
    auto piece = Item(1, 10);
    piece->itemType = static_cast<int32_t>(EUtil::ItemType::UnitPiece);
    piece->itemId = 1001;
    piece->freeAmount = 5;
    p->Initialize(piece, TV::Gold);
    EXPECT_TRUE(p->info1->activeSelf());
    EXPECT_FALSE(p->info2->activeSelf());
    EXPECT_TRUE(p->gCount->activeSelf());
    EXPECT_EQ(p->uCntLabel->text(), CFunc::T(37, true));
    EXPECT_TRUE(p->gInfoBtn->activeSelf());
    EXPECT_EQ(p->tr_ListItem->transform()->childCount(), 1);
    EquipmentDataBase::ResetInstanceForTests();
}

// A piece slot's "i" opens the piece's detail as seen from the shop, over the buy popup; a slot
// whose row the tables lack opens nothing; a currency slot shows no held amount.
TEST_F(StoreScreensTest, TheBuyPopupsInfoButtonOpensThePiecesDetail) {
    UIStoreBuyPopup* p = UIStoreBuyPopup::Inst();
    ASSERT_TRUE(p);
    auto spell = Item(1, 10);
    spell->itemType = static_cast<int32_t>(EUtil::ItemType::SkillPiece);
    spell->itemId = 301;
    ASSERT_TRUE(SkillDataBase::I().GetSkillData(301));
    p->Initialize(spell, TV::Gold);
    ASSERT_TRUE(p->gInfoBtn->activeSelf());
    ASSERT_TRUE(engine::ui::UIDriver::Click(p->gInfoBtn.get()));
    ASSERT_TRUE(UISpellInfoShowPopup::GetActive());
    EXPECT_EQ(UISpellInfoShowPopup::GetInst()->_type, UISpellInfoShowPopup::InfoPopupType::Store);
    // The goods' spell at level 1 whatever the player holds of it, without the currency bar, and
    // over the whole screen.
    Frame();
    EXPECT_EQ(UISpellInfoShowPopup::GetInst()->shownLevel, 1);
    EXPECT_TRUE(UISpellInfoShowPopup::GetInst()->isSimpleShow);
    EXPECT_TRUE(UISpellInfoShowPopup::GetInst()->IsFullScreenPopup);
    EXPECT_TRUE(UIStoreBuyPopup::GetActive());
    UISpellInfoShowPopup::SetActive(false);
    auto unit = Item(1, 10);
    unit->itemType = static_cast<int32_t>(EUtil::ItemType::UnitPiece);
    unit->itemId = 1001;
    ASSERT_TRUE(UnitDataBase::GetUnitMetaData(1001));
    p->Initialize(unit, TV::Gold);
    // Neither of the icon's tap areas takes a touch here.
    auto* icon = p->tr_ListItem->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_Item>();
    ASSERT_TRUE(icon);
    for (engine::BoxCollider* box : {icon->EnterBox, icon->EnterBoxSkillCh})
        if (box) {
            EXPECT_EQ(box->size, engine::Vector3(0, 0, 0));
        }
    p->OnClick_Info();
    ASSERT_TRUE(UIChInfoShowPopup::GetActive());
    EXPECT_EQ(UIChInfoShowPopup::GetInst()->Type(), EUtil::InfoPopupType::Store);
    UIChInfoShowPopup::SetActive(false);
    Frame();
    unit->itemId = 999999;  // no unit row
    p->Initialize(unit, TV::Gold);
    p->OnClick_Info();
    EXPECT_FALSE(UIChInfoShowPopup::GetActive());
    auto gem = Item(1, 10);
    gem->itemType = static_cast<int32_t>(EUtil::ItemType::Currency);
    gem->itemId = 2;
    p->Initialize(gem, TV::Gold);
    EXPECT_FALSE(p->gCount->activeSelf());
    EXPECT_FALSE(p->gInfoBtn->activeSelf());
}

// A time box gives per item the next story stage's auto-battle reward times its hours, rounded
// down: an item under 1 gets no row, and a box whose items all come under 1 leaves the table empty.
TEST_F(StoreScreensTest, ATimeBoxShowsWhatItsHoursGiveAtTheNextStage) {
    BoxDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"timeBox":[{"id":1400001,"stageId":0,"name":"TBox_N","desc":"TBox_D","rarity":1,"icon":"TBox",)"
        R"("rewardItemType":"1|5","rewardItemId":"1|500001","rewardItemTime":2},)"
        R"({"id":1400002,"stageId":0,"name":"TBox_N","desc":"TBox_D","rarity":1,"icon":"TBox",)"
        R"("rewardItemType":"5","rewardItemId":"500001","rewardItemTime":2}]})"));
    AutoBattleDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"autoBattleReward":[{"groupId":7,"itemType":1,"itemId":1,"freeAmount":0.3,"maxCount":10},)"
        R"({"groupId":7,"itemType":1,"itemId":1,"freeAmount":0.45,"maxCount":10},)"
        R"({"groupId":7,"itemType":5,"itemId":500001,"freeAmount":0.2,"maxCount":10}]})"));
    StoryDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"storyPve":[{"id":1010001,"kingdom":1,"season":1,"clearStoryPveId":0,"nextLevel":1010002,"pveAiId":1010001,)"
        R"("unitCondition":0,"autoBattle":1,"storySpine":"","storySummary":"","startScene":"","endScene":"","titleId":"",)"
        R"("iconName":"","uiFlag":0,"rewardFinish":0,"rewardGroupId":0,"rewardExp":0,"autoBattleRewardId":7,"storyBg":"",)"
        R"("pveRepeatAiId":0,"rewardRepeatGroupId":0,"rewardRepeatExp":0}]})"));
    t->Userinfo->nextNormalStoryPvEId = 1010001;
    UIStoreBuyPopup* p = UIStoreBuyPopup::Inst();
    ASSERT_TRUE(p);
    auto box = Item(1, 10);
    box->itemType = static_cast<int32_t>(EUtil::ItemType::TimeBox);
    box->itemId = 1400001;
    p->Initialize(box, TV::Gold);
    EXPECT_TRUE(p->info4->activeSelf());
    EXPECT_FALSE(p->info1->activeSelf());
    ASSERT_EQ(p->useRewardList.size(), 1u);  // gold 0.75 x 2 = 1; the growth item 0.4 none
    EXPECT_EQ(p->useRewardList[0]->totalCnt, 1);
    EXPECT_EQ(p->useRewardList[0]->uCnt->text(), "1");
    box->itemId = 1400002;
    p->Initialize(box, TV::Gold);
    EXPECT_TRUE(p->useRewardList.empty());
    EXPECT_EQ(p->uTable->transform()->childCount(), 0);
    BoxDataBase::ResetInstanceForTests();
    AutoBattleDataBase::ResetInstanceForTests();
    StoryDataBase::ResetInstanceForTests();
}

// With in-app purchases switched off a money slot's message comes once the touch's frame is over,
// and nothing is asked; the popup stays.
TEST_F(StoreScreensTest, InAppSwitchedOffTheMessageFollowsTheTouchsFrame) {
    ConfigDataBase::I().InitDataTable(
        SocketJSONObject::Create(R"({"configClient":[{"config":"OPTION_SHOP_INAPP_ONOFF","value":0}]})"));
    UIStoreBuyPopup* p = UIStoreBuyPopup::Inst();
    ASSERT_TRUE(p);
    p->Initialize(Item(3, 1200), TV::Gem);
    p->OnBuy();
    EXPECT_FALSE(UICommonPopup::GetActive());
    Frame();
    EXPECT_NE(MessageText().find(qoLocalization::Get("Txt_Error_InApp_Co_Test")), std::string::npos) << MessageText();
    EXPECT_TRUE(EconomyRequests::State().payload.empty());
    EXPECT_TRUE(UIStoreBuyPopup::GetActive());
}

TEST_F(StoreScreensTest, TheBuyPopupsChecks) {
    SetCurrency(EUtil::CurrencyType::Gem, 0);
    UIStoreBuyPopup* p = UIStoreBuyPopup::Inst();
    ASSERT_TRUE(p);
    // A money price is never short and never red.
    p->Initialize(Item(3, 1200), TV::Gem);
    EXPECT_EQ(p->label_cost->color(), engine::Color::white());
    // A gem price the player cannot pay is red and leads to the gem shop; nothing is sent.
    p->Initialize(Item(2, 100), TV::Gold);
    EXPECT_EQ(p->label_cost->color(), engine::Color::red());
    p->OnBuy();
    EXPECT_EQ(storeGo, std::vector<TV>{TV::Gem});
    EXPECT_TRUE(EconomyRequests::State().shopBuy.empty());
    EXPECT_TRUE(UIStoreBuyPopup::GetActive());
    // A sold-out slot says so and stays open.
    SetCurrency(EUtil::CurrencyType::Gem, 1000);
    p->Initialize(Item(2, 100, 1, 1), TV::Gold);
    p->OnBuy();
    Frame();
    EXPECT_EQ(ToastText(), qoLocalization::Get("Txt_Shop_Buy_Error_Buy_Count"));
    EXPECT_TRUE(UIStoreBuyPopup::GetActive());
}

// The bonus step's offer, opened from an ad row's phase mark: the same checks as the buy popup,
// then the purchase and the popup closes.
TEST_F(StoreScreensTest, TheBonusStepOfferChecksThenBuysAndCloses) {
    auto tab = std::make_shared<qoDB::Store>();
    tab->targetValue = TV::FreeAdShop;
    auto item = Item(2, 100);
    item->slot = 4;
    engine::GameObject* holder = engine::GameObject::Create("Rows");
    auto* row = UIListItem_StoreGoods::Make(holder, tab, item, nullptr);
    row->OnClick_BonusStep();
    ASSERT_TRUE(UIBMBonusPopup::GetActive());
    UIBMBonusPopup* p = UIBMBonusPopup::GetInst();
    EXPECT_EQ(p->tStoreData, item);
    EXPECT_EQ(p->tValue, TV::FreeAdShop);
    EXPECT_EQ(p->uTitle->text(), qoLocalization::Format("Txt_Ad_Shop_Phase", 6));
    // Short of gems: the gem shop notice, nothing sent, the popup stays.
    SetCurrency(EUtil::CurrencyType::Gem, 0);
    p->OnClick_Buy();
    EXPECT_EQ(storeGo, std::vector<TV>{TV::Gem});
    EXPECT_TRUE(EconomyRequests::State().shopBuy.empty());
    EXPECT_TRUE(UIBMBonusPopup::GetActive());
    // At the limit: the toast, the popup stays.
    SetCurrency(EUtil::CurrencyType::Gem, 1000);
    item->buycount = 1;
    item->buy = 1;
    p->OnClick_Buy();
    Frame();
    EXPECT_EQ(ToastText(), qoLocalization::Get("Txt_Shop_Buy_Error_Buy_Count"));
    EXPECT_TRUE(UIBMBonusPopup::GetActive());
    // Payable: "shop:buy" with the tab's target, and the popup closes.
    item->buy = 0;
    p->OnClick_Buy();
    Frame();
    int buys = 0;
    for (const auto& e : manager->savedEmits) buys += e.ev == "shop:buy";
    EXPECT_EQ(buys, 1);
    EXPECT_FALSE(UIBMBonusPopup::GetActive());
    engine::Object::Destroy(holder);
}

TEST_F(StoreScreensTest, TheAdShopIsWatchedAlongTheTopRowThenTheBottomRow) {
    UIStore* p = OpenGoldShop();
    ASSERT_TRUE(p);
    auto tab = std::make_shared<qoDB::Store>();
    tab->storeItems.emplace();
    for (int32_t slot = 1; slot <= 8; ++slot) {
        auto i = std::make_shared<qoDB::StoreItem>();
        i->slot = slot;
        i->buy = slot == 1 || slot == 3 || slot == 7 ? 1 : 0;  // watched: 1, 3 and 7
        tab->storeItems->push_back(i);
    }
    p->selectInfo = tab;
    struct Case {
        int32_t slot;
        bool open;
    } cases[] = {{1, true}, {2, true}, {3, true}, {4, false}, {5, true}, {6, false}, {7, false}, {8, false}, {9, true}};
    for (const Case& c : cases) EXPECT_EQ(p->IsBeforeBuyCheck(c.slot), c.open) << c.slot;
    p->selectInfo = nullptr;
    EXPECT_FALSE(p->IsBeforeBuyCheck(2));
}

// The ad shop's rows: each shows its phase; a row whose turn has not come waits; after a watched ad
// the next one counts the stand-by time down in whole seconds and the shop refuses it meanwhile.
TEST_F(StoreScreensTest, TheAdShopWaitsTheStandByTimeBetweenAds) {
    managers->AddComponent<SDKManager>();
    SDKManager::hooks().configValue = [](std::string_view key) { return key == "AD_SHOP_STANBY_TIME" ? 30.0f : -1.0f; };
    UIStore* p = OpenGoldShop();
    ASSERT_TRUE(p);
    auto tab = std::make_shared<qoDB::Store>();
    tab->targetValue = TV::FreeAdShop;
    tab->shopSlotType = EUtil::ShopSlotType::Common;
    tab->storeItems.emplace();
    for (int32_t slot = 1; slot <= 3; ++slot) {
        auto i = Item(16, 0, 0, 1);
        i->slot = slot;
        i->slotId = 7100 + slot;
        tab->storeItems->push_back(i);
    }
    p->Stores.push_back(tab);
    p->SelectStoreItem(TV::FreeAdShop);
    ASSERT_EQ(p->_nitems.size(), 3u);
    UIListItem_StoreGoods* first = p->_nitems[0].get();
    UIListItem_StoreGoods* third = p->_nitems[2].get();  // slot 3 waits for slot 1
    EXPECT_EQ(first->uPrice->text(), qoLocalization::Get("Txt_AD_Shop_Free"));
    EXPECT_EQ(third->uPrice->text(), qoLocalization::Get("Txt_Ad_Shop_Standby"));
    EXPECT_EQ(first->uBM_Label->text(), qoLocalization::Format("Txt_Ad_Shop_Phase", 1));
    EXPECT_EQ(third->uBM_Label->text(), qoLocalization::Format("Txt_Ad_Shop_Phase", 2));
    EXPECT_TRUE(first->gBM_CurrentStep->activeSelf());
    EXPECT_FALSE(third->gBM_CurrentStep->activeSelf());
    EXPECT_EQ(UIListItem_StoreGoods::AdsCurrentSlotNumber(4), 6);
    EXPECT_EQ(UIListItem_StoreGoods::AdsCurrentSlotNumber(9), 1);
    // Slot 1 watched: the shop's reply sets the wait, and slot 3's turn has come but waits.
    p->selectItemInfo = (*tab->storeItems)[0];
    p->BuyAfter(1);
    Frame();
    EXPECT_TRUE(third->AdsTimer());
    EXPECT_EQ(third->uPrice->text(), UIMailBox_Popup::StandbyText(30));
    p->SelectItem_OnClick(third);
    EXPECT_EQ(ToastText(), qoLocalization::Get("Txt_Ad_Shop_Standby_Sec_Message"));
    EXPECT_FALSE(UIStoreBuyPopup::GetActive());
    SDKManager::hooks().configValue = nullptr;
}

// A tab's time left by its shop: none for the daily shop whatever its own time, the soonest product
// time of 1 s or more for the limited shop (none without one, unchanged without products), else the
// tab's own time.
TEST_F(StoreScreensTest, ATabsTimeLeftFollowsItsShop) {
    auto tab = [](TV value, int32_t own, std::vector<int32_t> items) {
        qoDB::Store s;
        s.targetValue = value;
        s.remainSec = own;
        s.storeItems.emplace();
        for (int32_t r : items) {
            auto i = std::make_shared<qoDB::StoreItem>();
            i->remainSec = r;
            s.storeItems->push_back(i);
        }
        return s;
    };
    EXPECT_EQ(UIListItem_StoreList::RemainSeconds(tab(TV::DailyShop, 500, {})), -1);
    EXPECT_EQ(UIListItem_StoreList::RemainSeconds(tab(TV::LimitShop, 500, {0, 120, 60, -1})), 60);
    EXPECT_EQ(UIListItem_StoreList::RemainSeconds(tab(TV::LimitShop, 500, {0, -1})), -1);
    EXPECT_EQ(UIListItem_StoreList::RemainSeconds(tab(TV::SeasonShop, 500, {})), -2);
    EXPECT_EQ(UIListItem_StoreList::RemainSeconds(tab(TV::Gold, 500, {})), 500);
    EXPECT_EQ(UIListItem_StoreList::RemainSeconds(tab(TV::Gold, -1, {})), -1);
}

// A goods row's marks: the time left (none at -1), the counter's caption by the limit's kind and
// the discount or bonus tag with its former value or bonus.
TEST_F(StoreScreensTest, AGoodsRowShowsItsTimeCounterAndTag) {
    engine::GameObject* parent = engine::GameObject::Create("rows");
    struct Case {
        int32_t remainSec, soldOutType, tagType;
        const char* tagTxt;
        bool time, sale;
        std::string bonus;
    } cases[] = {{-1, 0, 0, "", false, false, ""},
                 {60, 1, 1, "Txt_Sale|1,000", true, true, "[808080][s]1,000[/s][-]"},
                 {120, 0, 2, "Txt_Bonus|+50", true, true, "[ffd300]+50[-]"}};
    for (const Case& c : cases) {
        auto item = Item(1, 10, 0, 5);
        item->remainSec = c.remainSec;
        item->soldOutType = c.soldOutType;
        item->tagType = c.tagType;
        item->tagTxt = c.tagTxt;
        auto* row = UIListItem_StoreGoods::Make(parent, nullptr, item, nullptr);
        EXPECT_EQ(row->gTime->activeSelf(), c.time) << c.remainSec;
        if (c.time) {
            EXPECT_EQ(row->uTime->text(), CFunc::TimeString_TotalSecond2(c.remainSec));
        }
        EXPECT_EQ(row->uText->text(), qoLocalization::Get(c.soldOutType ? "Txt_Account_Purchase_Available" : "Txt_Daily_Purchase_Available"));
        EXPECT_EQ(row->gSale->activeSelf(), c.sale);
        EXPECT_EQ(row->uItemBonus->text(), c.bonus);
        if (c.tagType == 1) {
            EXPECT_TRUE(row->uSaleType0->activeSelf());
            EXPECT_FALSE(row->uSaleType1->activeSelf());
            EXPECT_EQ(row->uSaleValue0->text(), qoLocalization::Get("Txt_Sale"));
        }
    }
    engine::Object::DestroyImmediate(parent);
}

// What a product row shows of the product: the frame by kind, the picture (the slot's own icon
// first, a large row's up to its "|"), the grade, and either the amount or the piece mark.
TEST_F(StoreScreensTest, AGoodsRowDrawsItsProductByKind) {
    using F = UIListItem_StoreGoods::Frame;
    using EUtil::Rarity;
    struct Case {
        int32_t itemType, itemId, slotType, isPackage;
        const char* icon;
        F frame;
        std::string picture, portrait, itemCount, pieceCount, pieceSprite;
        Rarity rarity;
    } cases[] = {
        {2, 1001, 1, 0, "", F::Unit, "Icon_1001_S", "Icon_1001_L", "", "X 1,500", "Img_Piece_Hero", Rarity::Hero},
        {3, 302, 0, 0, "Icon_302", F::Spell, "Icon_302", "", "", "X 1,500", "Icon_Card_Legend", Rarity::Legend},
        {1, 1, 0, 0, "Icon_Gold_Tex", F::Goods, "Icon_Gold_Tex", "", "X 1,500", "", "", Rarity::Normal},
        {2, 1001, 1, 1, "Box_1|Box_2", F::Goods, "Box_1", "", "", "", "", Rarity::Hero},
        {6, 7101, 1, 0, "", F::None, "", "", "X 1,500", "", "", Rarity::Normal},
    };
    for (const Case& c : cases) {
        qoDB::StoreItem item;
        item.itemType = c.itemType;
        item.itemId = c.itemId;
        item.slotType = c.slotType;
        item.isPackage = c.isPackage;
        item.icon = c.icon;
        item.freeAmount = 1000;
        item.paidAmount = 500;
        const auto look = UIListItem_StoreGoods::LookOf(item);
        SCOPED_TRACE(c.itemType * 10 + c.isPackage);
        EXPECT_EQ(look.frame, c.frame);
        if (c.frame != F::None) {
            EXPECT_EQ(look.icon, c.picture);
        }
        EXPECT_EQ(look.portrait, c.portrait);
        EXPECT_EQ(look.itemCount, c.itemCount);
        EXPECT_EQ(look.pieceCount, c.pieceCount);
        EXPECT_EQ(look.pieceSprite, c.pieceSprite);
        EXPECT_EQ(look.rarity, c.rarity);
    }
    // On the row: only the product's frame is shown, with its grade frame and its marks.
    engine::GameObject* parent = engine::GameObject::Create("rows");
    auto unit = Item(1, 10);
    unit->itemType = 2;
    unit->itemId = 1001;
    unit->freeAmount = 30;
    unit->slotType = 1;
    auto* row = UIListItem_StoreGoods::Make_L(parent, nullptr, unit, nullptr);
    EXPECT_TRUE(row->gIconUnit->activeSelf());
    EXPECT_FALSE(row->gIconGoods->activeSelf());
    EXPECT_FALSE(row->gIconSkill->activeSelf());
    EXPECT_TRUE(row->gChar->activeSelf());
    EXPECT_TRUE(row->gIconUnit->transform()->Find("Rarity")->Find("Rarity_Hero")->gameObject()->activeSelf());
    EXPECT_FALSE(row->gIconUnit->transform()->Find("Rarity")->Find("Rarity_Rare")->gameObject()->activeSelf());
    EXPECT_EQ(row->gPieceCount->text(), "X 30");
    EXPECT_FALSE(row->uItemCount->gameObject()->activeSelf());
    // Drawn again as another kind, the row drops what the first one showed.
    unit->itemType = 1;
    unit->itemId = 1;
    row->ItemSetting();
    EXPECT_TRUE(row->gIconGoods->activeSelf());
    EXPECT_FALSE(row->gIconUnit->activeSelf());
    EXPECT_FALSE(row->gChar->activeSelf());
    EXPECT_FALSE(row->gPieceCount->gameObject()->activeSelf());
    EXPECT_EQ(row->uItemCount->text(), "X 30");
    engine::Object::DestroyImmediate(parent);
}

// A slot that rewards its buyer's guild carries the tip button; the tip names the group's first
// item and amount, and a group without items shows nothing.
TEST_F(StoreScreensTest, AGoodsRowsGuildTipNamesTheGuildsReward) {
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview":[{"rewardGroupId":77,"itemType":1,"itemId":2,"freeAmount":1500,"paidAmount":0}],)"
        R"("rewardPreviewItem":[]})"));
    engine::GameObject* parent = engine::GameObject::Create("rows");
    auto plain = Item(1, 10);
    EXPECT_FALSE(UIListItem_StoreGoods::Make(parent, nullptr, plain, nullptr)->gBtn->activeSelf());
    auto missing = Item(1, 10);
    missing->guildRewardGroupId = 78;
    auto* none = UIListItem_StoreGoods::Make(parent, nullptr, missing, nullptr);
    EXPECT_TRUE(none->gBtn->activeSelf());
    none->OnClick_GuildGetInfo();
    EXPECT_FALSE(none->gWordBalloon->activeSelf());
    auto guild = Item(1, 10);
    guild->guildRewardGroupId = 77;
    auto* row = UIListItem_StoreGoods::Make(parent, nullptr, guild, nullptr);
    row->OnClick_GuildGetInfo();
    ASSERT_TRUE(row->gWordBalloon->activeSelf());
    EXPECT_EQ(row->gWordBalloon->GetComponent<UIFade>()->uLabel->text(),
              qoLocalization::FormatOrText(qoLocalization::Get("Txt_GuildReward_ShopTip"),
                                           qoLocalization::GetItemName(EUtil::ItemType::Currency, 2), "1,500"));
    ItemDataBase::ResetInstanceForTests();
    engine::Object::DestroyImmediate(parent);
}

// A tab row's look: the recommended tab's own look, and a shop whose content is closed locked
// with the stage that opens it.
TEST_F(StoreScreensTest, ATabRowShowsItsLookAndItsLock) {
    engine::GameObject* parent = engine::GameObject::Create("tabs");
    auto store = std::make_shared<qoDB::Store>();
    store->targetValue = TV::Recommend;
    store->id = 31;
    store->name = "Txt_Shop_Recommend";
    auto* recommended = UIListItem_StoreList::Make(parent, store, false, nullptr);
    EXPECT_EQ(recommended->ShopID, 31);
    // The name on each look of the tab, the chosen look's name only while the tab is chosen.
    EXPECT_EQ(recommended->uName1->text(), qoLocalization::Get("Txt_Shop_Recommend"));
    EXPECT_EQ(recommended->uName2->text(), recommended->uName1->text());
    EXPECT_TRUE(recommended->uName1->gameObject()->activeSelf());
    EXPECT_FALSE(recommended->uName2->gameObject()->activeSelf());
    recommended->SetSelected(true);
    EXPECT_FALSE(recommended->uName1->gameObject()->activeSelf());
    EXPECT_TRUE(recommended->uName2->gameObject()->activeSelf());
    EXPECT_TRUE(recommended->gRecomend->activeSelf());
    EXPECT_FALSE(recommended->gBase->activeSelf());
    EXPECT_EQ(recommended->uCnt, EUtil::UserContents::NoContents);
    auto lockedByScreen = std::make_shared<qoDB::Store>();
    lockedByScreen->targetValue = TV::Recommend;
    EXPECT_TRUE(UIListItem_StoreList::Make(parent, lockedByScreen, true, nullptr)->gLock->activeSelf());
    auto gold = std::make_shared<qoDB::Store>();
    gold->targetValue = TV::Gold;
    auto* goldTab = UIListItem_StoreList::Make(parent, gold, true, nullptr);
    EXPECT_EQ(goldTab->uCnt, CFunc::StoreUserContents(TV::Gold));
    EXPECT_FALSE(goldTab->gRecomend->activeSelf());
    EXPECT_TRUE(goldTab->gBase->activeSelf());
    // Without an unlock row the gold shop's content is open: the screen's lock gives way.
    EXPECT_EQ(goldTab->gLock->activeSelf(), !ContentLocks::IsContentOpen(goldTab->uCnt));
    if (goldTab->locked) {
        EXPECT_EQ(goldTab->uLockInfo->text(), qoLocalization::Format("Txt_Edit_Spell_NotEnough",
                                                                     ContentLocks::GetContentsLockStage(goldTab->uCnt)));
    }
    engine::Object::DestroyImmediate(parent);
}

TEST_F(StoreScreensTest, TheCashShopShowsTheRecommendedTabAndBuysMoneyRowsThroughTheStore) {
    auto data = SocketJSONObject::Create(R"({"shopList":[{"id":1,"groupId":10,"seq":1,"shopSlotItemId":111,
      "remainSec":0,"resetItemCost":0,"resetCount":0,"resetEndDtm":"2099-12-31T23:59:59",
      "shopitem":[{"slot":1,"buy":0,"remainSec":0,"slotId":70,"shopProductId":7}]}],
      "recommend":{"shopItems":[{"slot":1,"buy":0,"remainSec":0,"slotId":70,"shopProductId":7}],"banners":[]}})");
    UIStore_Cash::SetActive(true, TV::Recommend, EUtil::UserContents::NoContents, data);
    Frame();
    UIStore_Cash* p = UIStore_Cash::GetInst();
    ASSERT_TRUE(p && p->selectInfo);
    EXPECT_EQ(p->Stores.size(), 2u);
    EXPECT_EQ(p->selectInfo->targetValue, TV::Recommend);
    ASSERT_EQ(p->nrcitems.size(), 1u);
    EXPECT_EQ(p->nrcitems[0]->uInApp->text(), qoLocalization::Get("Txt_won") + " 1,200");
    EXPECT_FALSE(p->nrcitems[0]->uPrice->gameObject()->activeSelf()) << "a money price has no currency amount";
    // The store code of the slot is found and the payload asked for; a second press while it is
    // in flight starts no second purchase.
    p->selectItemInfo = p->nrcitems[0]->item;
    p->OnBuy();
    EXPECT_EQ(EconomyRequests::State().payload.size(), 1u);
    p->selectItemInfo = p->nrcitems[0]->item;
    p->OnBuy();
    EXPECT_EQ(EconomyRequests::State().payload.size(), 1u);
    EXPECT_EQ(CountLines("Not Inapp Id"), 0);
}

// The cash shop's tabs: in group order, a package-banner tab only while one of its packages can
// still be bought, and a reply without the recommended shop opens the package tab (here the first
// tab, no shop having that value). The limited-offer tab lists the least time left first.
TEST_F(StoreScreensTest, TheCashShopsTabsAndTheLimitedOffersOrder) {
    auto reply = [](int32_t buy4001, int32_t buy4002, bool recommend) {
        std::string text = R"({"shopList":[{"id":4,"groupId":40,"seq":1,"shopSlotItemId":140,"remainSec":0,
          "resetItemCost":0,"resetCount":0,"resetEndDtm":"2099-12-31T23:59:59","shopitem":[
          {"slot":1,"buy":)" + std::to_string(buy4001) + R"(,"remainSec":500,"slotId":4001,"shopProductId":401},
          {"slot":2,"buy":)" + std::to_string(buy4002) + R"(,"remainSec":100,"slotId":4002,"shopProductId":402}]},
          {"id":2,"groupId":20,"seq":1,"shopSlotItemId":120,"remainSec":0,"resetItemCost":0,"resetCount":0,
          "resetEndDtm":"2099-12-31T23:59:59","shopitem":[{"slot":1,"buy":0,"remainSec":0,"slotId":2001,"shopProductId":20}]},
          {"id":1,"groupId":10,"seq":1,"shopSlotItemId":110,"remainSec":0,"resetItemCost":0,"resetCount":0,
          "resetEndDtm":"2099-12-31T23:59:59","shopitem":[{"slot":1,"buy":0,"remainSec":0,"slotId":1001,"shopProductId":7}]}])";
        if (recommend) text += R"(,"recommend":{"shopItems":[],"banners":[]})";
        return SocketJSONObject::Create(text + "}");
    };
    auto groups = [](const UIStore_Cash& p) {
        std::vector<int32_t> out;
        for (const auto& s : p.Stores) out.push_back(s->groupId);
        return out;
    };
    // Both packages bought up: no limited-offer tab; no recommended shop: the package tab, which
    // no shop has, so the first tab by group.
    UIStore_Cash::SetActive(true, TV::LimitShop, EUtil::UserContents::NoContents, reply(1, 3, false));
    Frame();
    UIStore_Cash* p = UIStore_Cash::GetInst();
    ASSERT_TRUE(p && p->selectInfo);
    EXPECT_EQ(groups(*p), (std::vector<int32_t>{10, 20}));
    EXPECT_EQ(p->selectInfo->groupId, 10);
    EXPECT_EQ(p->Category.size(), 2u);
    // One package left: the tab is there, its packages by the time left.
    UIStore_Cash::SetActive(true, TV::LimitShop, EUtil::UserContents::NoContents, reply(1, 0, true));
    Frame();
    p = UIStore_Cash::GetInst();
    ASSERT_TRUE(p && p->selectInfo);
    EXPECT_EQ(groups(*p), (std::vector<int32_t>{0, 10, 20, 40}));  // the recommended shop is group 0
    EXPECT_EQ(p->selectInfo->groupId, 40);
    ASSERT_EQ(p->npitems.size(), 2u);
    EXPECT_EQ(p->npitems[0]->SData()->slotId, 4002);
    EXPECT_EQ(p->npitems[1]->SData()->slotId, 4001);
    EXPECT_EQ(p->npitems[0]->nIndex, 0);
}

// The cash shop's Default tab (group 10: a gold reset, at most 3) lists a limited slot (1001, limit
// 1) that the recommended shop lists too, and an unlimited one (70).
SocketJSONObject::Ptr CashDefaultTab(int32_t resetCount, int32_t resetCost) {
    return SocketJSONObject::Create(R"({"shopList":[{"id":1,"groupId":10,"seq":1,"shopSlotItemId":110,"remainSec":0,
      "resetItemCost":)" + std::to_string(resetCost) + R"(,"resetCount":)" + std::to_string(resetCount) +
                                    R"(,"resetEndDtm":"2099-12-31T23:59:59","shopitem":[
      {"slot":1,"buy":0,"remainSec":0,"slotId":1001,"shopProductId":7},
      {"slot":2,"buy":0,"remainSec":0,"slotId":70,"shopProductId":7}]}],
      "recommend":{"shopItems":[{"slot":1,"buy":0,"remainSec":0,"slotId":1001,"shopProductId":7}],"banners":[]}})");
}

// The reset area: the reset popup while the player can pay and resets are left; at the limit or
// short of the cost a notice says why.
TEST_F(StoreScreensTest, TheCashShopsResetAreaOpensTheResetPopupOrSaysWhyNot) {
    struct Case {
        const char* what;
        int32_t gold, resetCount;
        bool popup;
        const char* toast;
    } cases[] = {
        {"paid, resets left", 500, 2, true, ""},
        {"paid, at the limit", 500, 3, false, "Txt_Shop_Reset_Limit"},
        {"short of the cost", 50, 0, false, "Txt_Shop_Buy_Error_Shortage_Goods"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetCurrency(EUtil::CurrencyType::Gold, c.gold);
        UIStore_Cash::SetActive(true, TV::Default, EUtil::UserContents::NoContents, CashDefaultTab(c.resetCount, 100));
        Frame();
        UIStore_Cash* p = UIStore_Cash::GetInst();
        ASSERT_TRUE(p && p->selectInfo && p->gReset);
        EXPECT_EQ(p->selectInfo->groupId, 10);
        ASSERT_TRUE(p->gReset->activeSelf());
        EXPECT_EQ(p->uResetL->color() == engine::Color::white(), c.gold >= 100);
        p->ResetBtn_OnClick();
        Frame();
        EXPECT_EQ(UIStoreResetPopup::GetActive(), c.popup);
        EXPECT_EQ(ToastText(), *c.toast ? qoLocalization::Get(c.toast) : std::string());
        UIStoreResetPopup::SetActive(false);
        UINotice_Popup::SetActive(false);
        UIStore_Cash::SetActive(false);
        Frame();
    }
}

// A purchase of a limited plain row counts in every shop that lists its slot; an unlimited row's
// count is left alone; the reset cost takes the colour of the gold left.
TEST_F(StoreScreensTest, TheCashShopsBuyReplyCountsLimitedSlotsEverywhere) {
    UIStore_Cash::SetActive(true, TV::Default, EUtil::UserContents::NoContents, CashDefaultTab(0, 100));
    Frame();
    UIStore_Cash* p = UIStore_Cash::GetInst();
    ASSERT_TRUE(p && p->selectInfo);
    ASSERT_EQ(p->nitems.size(), 2u);
    auto row = [&](int32_t slotId) {
        for (const auto& r : p->nitems)
            if (r.get() && r->item->slotId == slotId) return r.get();
        return static_cast<UIListItem_StoreGoods*>(nullptr);
    };
    ASSERT_TRUE(row(1001) && row(70));
    EXPECT_EQ(p->uResetL->color(), engine::Color::white());
    SetCurrency(EUtil::CurrencyType::Gold, 10);  // the purchase took the gold
    p->selectItemInfo = row(1001)->item;
    p->BuyAfter(1);
    EXPECT_EQ(row(1001)->item->buy, 1);
    const auto recommended = p->GetCategory(TV::Recommend);
    ASSERT_TRUE(recommended && recommended->storeItems);
    EXPECT_EQ(recommended->storeItems->front()->buy, 1);
    EXPECT_NE(p->uResetL->color(), engine::Color::white());
    EXPECT_FALSE(p->selectItemInfo);
    p->selectItemInfo = row(70)->item;
    p->BuyAfter(4);
    EXPECT_EQ(row(70)->item->buy, 0);
}

// In-app purchases switched off: a money row's message follows the confirmation's frame and
// nothing is asked; a gem row is still bought.
TEST_F(StoreScreensTest, TheCashShopWithInAppOffStillBuysGemRows) {
    ConfigDataBase::I().InitDataTable(
        SocketJSONObject::Create(R"({"configClient":[{"config":"OPTION_SHOP_INAPP_ONOFF","value":0}]})"));
    UIStore_Cash::SetActive(true, TV::Default, EUtil::UserContents::NoContents, CashDefaultTab(0, 100));
    Frame();
    UIStore_Cash* p = UIStore_Cash::GetInst();
    ASSERT_TRUE(p && !p->nitems.empty());
    p->selectItemInfo = p->nitems[0]->item;
    p->OnBuy();
    EXPECT_FALSE(UICommonPopup::GetActive());
    Frame();
    EXPECT_NE(MessageText().find(qoLocalization::Get("Txt_Error_InApp_Co_Test")), std::string::npos) << MessageText();
    EXPECT_TRUE(EconomyRequests::State().payload.empty());
    UICommonPopup::SetActive(false);
    Frame();
    p->selectItemInfo = Item(2, 10);
    p->OnBuy();
    int buys = 0;
    for (const auto& e : manager->savedEmits) buys += e.ev == "shop:buy";
    EXPECT_EQ(buys, 1);
    EXPECT_FALSE(UICommonPopup::GetActive());
}

// The probability page's button stands in the cash shop for Korean players only.
TEST_F(StoreScreensTest, TheCashShopsProbabilityButtonIsForKoreanPlayersOnly) {
    const auto data = SocketJSONObject::Create(R"({"shopList":[],"recommend":{"shopItems":[],"banners":[]}})");
    for (const auto& [language, shown] : {std::pair{engine::SystemLanguage::Korean, true},
                                          std::pair{engine::SystemLanguage::English, false},
                                          std::pair{engine::SystemLanguage::Japanese, false}}) {
        CFunc::SetLocalMemoryInt(LocalSettingKeys::UserLanguage, static_cast<int32_t>(language));
        UIStore_Cash::SetActive(true, TV::Recommend, EUtil::UserContents::NoContents, data);
        Frame();
        UIStore_Cash* p = UIStore_Cash::GetInst();
        ASSERT_TRUE(p && p->uProbabilityBtn);
        EXPECT_EQ(p->uProbabilityBtn->activeSelf(), shown) << static_cast<int32_t>(language);
        UIStore_Cash::SetActive(false);
        Frame();
    }
}

// Short of gems, the buy popup opens the go-to-shop notice for gems.
TEST_F(StoreScreensTest, ShortOfGemsTheGoToShopNoticeOpens) {
    ShopScreens::WireHooks();
    SetCurrency(EUtil::CurrencyType::Gem, 0);
    UIStoreBuyPopup* p = UIStoreBuyPopup::Inst();
    ASSERT_TRUE(p);
    p->Initialize(Item(2, 100), TV::Gold);
    p->OnBuy();
    Frame();
    ASSERT_TRUE(UIStoreGoPopup::GetActive());
    EXPECT_EQ(UIStoreGoPopup::GetInst()->desc->text(), qoLocalization::Get("Err_Popup_Buy_Need_Gem"));
    EXPECT_EQ(UIStoreGoPopup::GetInst()->targetValue, TV::Gem);
    UIStoreGoPopup::GetInst()->OnBtn_No();
    Frame();
    EXPECT_FALSE(UIStoreGoPopup::GetActive());
}

// An ad slot: the popup closes before the ad's answer; the reward sends the purchase; with no ad
// to watch the notice's close sends it; a failed show sends nothing.
TEST_F(StoreScreensTest, AnAdSlotIsBoughtAfterTheReward) {
    ShopScreens::WireHooks();
    managers->AddComponent<SDKManager>();
    auto sends = [this] {
        int n = 0;
        for (const auto& m : logs()) n += m.condition.find("SendShopBuy !!!!!") != std::string::npos ? 1 : 0;
        return n;
    };
    struct Case {
        const char* name;
        std::optional<int32_t> loadError, showError;
        bool notice;
        int sent;
    } cases[] = {{"reward", std::nullopt, std::nullopt, false, 1},
                 {"no fill", 3, std::nullopt, true, 1},
                 {"show failure", std::nullopt, 5, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::AdsStandIn::Shared().script().loadError = c.loadError;
        engine::AdsStandIn::Shared().script().showError = c.showError;
        const int before = sends();
        UIStoreBuyPopup* p = UIStoreBuyPopup::Inst();
        ASSERT_TRUE(p);
        auto ad = Item(16, 0);
        ad->slotId = 7101;
        p->Initialize(ad, TV::FreeAdShop);
        EXPECT_EQ(p->label_cost->text(), qoLocalization::Get("Txt_AD_Shop_Watch"));
        p->OnBuy();
        EXPECT_FALSE(UIStoreBuyPopup::GetActive());
        for (int i = 0; i < 5; ++i) Frame();
        EXPECT_EQ(UICashPaymentPopup::GetActive(), c.notice);
        if (UICashPaymentPopup::GetActive()) {
            EXPECT_EQ(sends() - before, 0) << "sent before the notice closed";
            UICashPaymentPopup::GetInst()->OnClick_Exit();
            Frame();
        }
        EXPECT_EQ(sends() - before, c.sent);
        UICommonPopup::SetActive(false);
        Frame();
    }
    engine::AdsStandIn::Shared().script() = {};
}

// Once the store's prices are known a money label shows the store's price, and the purchase
// events carry the revenue and the currency.
TEST_F(StoreScreensTest, TheStoresPricesReachLabelsAndPurchaseEvents) {
    auto* auth = managers->AddComponent<AuthManager>();
    auth->InappPriceLocalization = qoDB::InappPriceLocalizationInfo::Get(
        R"({"response_code":0,"value":{"price_currency_code":"USD","price_old":{"gem.pack.1":"$0.99"},"price":{"gem.pack.1":"$1.09"}}})");
    ASSERT_TRUE(auth->InappPriceLocalization);
    EXPECT_EQ(InappPurchase::InappPriceText(1200, 70), "$0.99");
    InappPurchase::KivaFinishPurchase("GPA.1", 9, 0, {}, 70);
    const auto& events = engine::AnalyticsStandIn::Shared().events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().params,
              (engine::AnalyticsStandIn::Params{{"af_param_1", "9_$0.99"}, {"af_revenue", "$1.09"}, {"af_currency", "USD"}}));
}

TEST_F(StoreScreensTest, ThePackagePopupDescribesTheSlotAndItsPrice) {
    auto item = Item(3, 1200);
    item->shopProductId = 7;
    item->slotType = 1;
    item->icon = "pkg_small|pkg_large";
    item->desc = "Txt_Product_Desc_7";
    UIStorePackageBuyPopup::SetActive(true, item, TV::Package);
    Frame();
    UIStorePackageBuyPopup* p = UIStorePackageBuyPopup::GetInst();
    ASSERT_TRUE(p);
    // A large slot's icon names two pictures and shows the second; with no such asset the picture
    // is hidden rather than its name written in its place.
    EXPECT_EQ(UIStorePackageBuyPopup::PictureName(*item), "pkg_large");
    EXPECT_FALSE(p->uGoodsTex->gameObject()->activeSelf());
    EXPECT_EQ(p->picture, "");
    EXPECT_EQ(p->uCost->text(), qoLocalization::Get("Txt_won") + " 1,200");
    EXPECT_FALSE(p->uCostSprite->gameObject()->activeSelf());
    // A slot whose product group is missing shows its name and description only.
    item->shopProductId = 999;
    item->slotType = 0;
    item->icon = "pkg_small";
    p->InitData();
    EXPECT_EQ(UIStorePackageBuyPopup::PictureName(*item), "pkg_small");
    EXPECT_EQ(CountLines("Not Find ShopProductGroupIdData~!!", DLogType::Warning), 1);
    UIStorePackageBuyPopup::SetActive(false);
}

// The gold tab allows 3 resets; with 1 done the limited layout shows what is left, and its
// confirmation sends the reset for the tab's group and sequence.
TEST_F(StoreScreensTest, TheResetConfirmationShowsTheResetsLeftAndSendsTheReset) {
    UIStore* store = OpenGoldShop();
    ASSERT_TRUE(store && store->selectInfo);
    store->selectInfo->resetCount = 1;
    store->selectInfo->resetItemCost = 100;
    store->ResetBtn_OnClick();
    Frame();
    UIStoreResetPopup* p = UIStoreResetPopup::GetInst();
    ASSERT_TRUE(p && UIStoreResetPopup::GetActive());
    EXPECT_TRUE(p->typeB->activeSelf());
    EXPECT_FALSE(p->typeA->activeSelf());
    EXPECT_EQ(p->uTypeBLimitCnt->text(),
              qoLocalization::FormatOrText(qoLocalization::Get("Txt_Shop_Reset_Count_Limit"), 2, 3));
    EXPECT_EQ(p->uCost->color(), engine::Color::white());
    // The held line: the reset currency's icon and how much of it the player has.
    ASSERT_TRUE(p->haveGoods && p->ComHaveGoods->activeSelf());
    EXPECT_EQ(p->haveGoods->spr_Goods->spriteName(), ShopUi::CurrencySprite(store->selectInfo->resetItemId));
    EXPECT_EQ(p->haveGoods->label_GoodsNum->text(), CFunc::T(ShopUi::Held(store->selectInfo->resetItemId), true));
    p->OnClick_Ok();
    Frame();
    EXPECT_FALSE(UIStoreResetPopup::GetActive());
    int sent = 0;
    for (const auto& m : logs()) sent += m.condition.find(R"(SendShopReset !!!!!{"userId":700001,"groupId":20,"seq":1})") != std::string::npos;
    EXPECT_EQ(sent, 1);
    // The limit reached: a toast, no popup.
    store->selectInfo->resetCount = 3;
    store->ResetBtn_OnClick();
    Frame();
    EXPECT_FALSE(UIStoreResetPopup::GetActive());
    EXPECT_EQ(ToastText(), qoLocalization::Get("Txt_Shop_Reset_Limit"));
}

// A reset reply: its count and cost reach the tab; an empty list leaves the goods as they were,
// a list replaces them with its slots joined with the shop table's slot and product rows.
TEST_F(StoreScreensTest, AResetReplyKeepsOrReplacesTheTabsGoods) {
    UIStore* store = OpenGoldShop();
    ASSERT_TRUE(store && store->selectInfo);
    const auto before = store->selectInfo->storeItems;
    store->ShopResetAfter(2, 75, SocketJSONObject::arr());
    EXPECT_EQ(store->selectInfo->resetCount, 2);
    EXPECT_EQ(store->selectInfo->resetItemCost, 75);
    EXPECT_EQ(store->selectInfo->storeItems, before);
    ASSERT_EQ(store->_nitem_L.size(), 1u);
    EXPECT_EQ(store->_nitem_L[0]->item->slotId, 2001);
    EXPECT_EQ(store->_nitems.size(), 2u);
    EXPECT_EQ(store->uResetL->text(), "75");
    store->ShopResetAfter(3, 50, SocketJSONObject::Create(R"([{"slot":1,"buy":1,"remainSec":-1,"slotId":2002,"shopProductId":21}])"));
    EXPECT_EQ(store->selectInfo->resetCount, 3);
    EXPECT_TRUE(store->_nitem_L.empty());
    ASSERT_EQ(store->_nitems.size(), 1u);
    const auto product = qoDB::ContentTables::GetShopProductGroupIdData(21);
    ASSERT_TRUE(product);
    const qoDB::StoreItem& fresh = *store->_nitems[0]->item;
    EXPECT_EQ(fresh.slotId, 2002);
    EXPECT_EQ(fresh.buy, 1);
    EXPECT_EQ(fresh.name, product->name);
    EXPECT_EQ(fresh.price, product->price);
    EXPECT_EQ(store->uResetL->text(), "50");
}

// Without a reset limit the confirmation only names the tab; the chat's block-list notice shows
// the plain OK with the list's size and sends nothing.
TEST_F(StoreScreensTest, TheUnlimitedResetNamesTheTabAndTheBlockListNoticeSendsNothing) {
    TextStore::EnsureLoaded();
    const size_t languages = TextStore::TableLanguages().size();
    TextStore::Install({{"Txt_Shop_Reset_Count", std::vector<std::string>(languages, "Reset {0}?")},
                        {"Txt_Chatting_User_Ban", std::vector<std::string>(languages, "{0}/{1}")},
                        {"Tab_Gold", std::vector<std::string>(languages, "Gold tab")}});
    auto tab = std::make_shared<qoDB::Store>();
    tab->name = "Tab_Gold";
    tab->resetItemId = 1;
    tab->resetBuyLimit = -1;
    UIStoreResetPopup::SetActive(true, tab);
    Frame();
    UIStoreResetPopup* p = UIStoreResetPopup::GetInst();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->typeA->activeSelf());
    EXPECT_FALSE(p->typeB->activeSelf());
    EXPECT_EQ(p->uTypeADesc->text(), "Reset Gold tab?");
    UIStoreResetPopup::SetActive(false);
    Frame();

    const size_t sent = manager->savedEmits.size();
    UIStoreResetPopup::SetActive(true, false);
    Frame();
    p = UIStoreResetPopup::GetInst();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->typeB->activeSelf());
    EXPECT_EQ(p->uTypeBLimitCnt->text(), "50/50");
    EXPECT_TRUE(p->gBtnOk->activeSelf());
    EXPECT_FALSE(p->gBtnCashOk->activeSelf());
    EXPECT_FALSE(p->ComHaveGoods->activeSelf());
    p->OnClick_Ok();
    Frame();
    EXPECT_FALSE(UIStoreResetPopup::GetActive());
    EXPECT_EQ(manager->savedEmits.size(), sent);
    TextStore::ResetForTests();
}

// ---- the reward result popup ----

class StoreResultPopupTest : public StoreScreensTest {
protected:
    static UIStoreResultPopup::Items Gold(int32_t n) {
        UIStoreResultPopup::Items items;
        for (int32_t i = 0; i < n; ++i) {
            auto item = std::make_shared<qoDB::ItemInfo>();
            item->ItemType = EUtil::ItemType::Currency;
            item->ItemID = 1;
            item->FreeAmount = 10 + i;
            items.push_back(item);
        }
        return items;
    }
};

TEST_F(StoreResultPopupTest, TheLayoutFollowsTheCount) {
    struct Case {
        int32_t count;
        int32_t line;
        float anchorY;
        bool collider;
    } cases[] = {{0, 2, 0, false}, {5, 0, -190, false}, {6, 1, -80, false}, {10, 1, -80, false},
                 {11, 2, 0, true},  {15, 2, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        UIStoreResultPopup::SetActive(true, Gold(c.count), nullptr);
        Frame();
        UIStoreResultPopup* p = UIStoreResultPopup::GetInst();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->rows.size(), static_cast<size_t>(c.count));
        for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(p->gLines[i]->activeSelf(), i == c.line) << i;
        EXPECT_EQ(p->tPoint->transform()->localPosition().y, c.anchorY);
        auto* box = p->gridItem->gameObject()->GetComponent<engine::BoxCollider>();
        EXPECT_EQ(box->enabled(), c.collider);
        if (c.collider) {
            EXPECT_EQ(box->center.y, -2 * UIStoreResultPopup::kCellHeight);
        }
        // The rewards' counts and names stay clear of the title and the button.
        engine::render::Renderer r;
        r.Draw(1280, 720);
        std::vector<const engine::render::DrawnItem*> labels;
        for (const auto& d : r.frameList())
            if (d.kind == engine::render::DrawnItem::Kind::Label && d.path.find("/UIStoreResultPopup/") != std::string::npos)
                labels.push_back(&d);
        EXPECT_GE(labels.size(), static_cast<size_t>(c.count) + 2);
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j) {
                const auto& a = *labels[i];
                const auto& b = *labels[j];
                const double w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
                const double h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
                EXPECT_FALSE(w > engine::render::LayoutCheck::kSlack && h > engine::render::LayoutCheck::kSlack)
                    << a.path << " \"" << a.text << "\" and " << b.path << " \"" << b.text << "\"";
            }
        UIStoreResultPopup::SetActive(false);
        Frame();
    }
}

TEST_F(StoreResultPopupTest, EventCurrenciesThenSpecialRewardsThenItemTypes) {
    auto make = [](EUtil::ItemType type, int32_t id, bool special) {
        auto i = std::make_shared<qoDB::ItemInfo>();
        i->ItemType = type;
        i->ItemID = id;
        i->IsSpecial = special;
        return i;
    };
    UIStoreResultPopup::Items items{make(EUtil::ItemType::UnitPiece, 1001, false), make(EUtil::ItemType::Currency, 1, false),
                                    make(EUtil::ItemType::UnitPiece, 1002, true), make(EUtil::ItemType::Currency, 120, false)};
    UIStoreResultPopup::SortRewards(items);
    std::vector<int32_t> ids;
    for (const auto& i : items) ids.push_back(i->ItemID);
    EXPECT_EQ(ids, (std::vector<int32_t>{120, 1002, 1, 1001}));
}

// Each row shows the reward's own record: an equipment reward keeps its grade and options, and a
// tap opens its read-only detail with that record; the in-game kind keeps its order and marks
// its special rewards.
TEST_F(StoreResultPopupTest, RowsShowTheRewardsOwnRecordsAndATapOpensTheEquipmentsDetail) {
    EquipmentDataBase::I().InitDataTable(PeerTable("equipment.json"));
    auto equip = std::make_shared<qoDB::ItemInfo>();
    equip->ItemType = EUtil::ItemType::EquipItem;
    equip->ItemID = 9001;
    equip->FreeAmount = 1;
    equip->IsSpecial = true;
    equip->EquipmentItem = std::make_shared<qoDB::EquipmentItem>();
    equip->EquipmentItem->ID = 55;
    equip->EquipmentItem->EquipmentID = 9001;
    equip->EquipmentItem->grade = 4;
    equip->EquipmentItem->option = {3, 7};
    UIStoreResultPopup::SetActive(true, UIStoreResultPopup::Items{equip}, nullptr);
    Frame();
    UIStoreResultPopup* p = UIStoreResultPopup::GetInst();
    ASSERT_TRUE(p && p->rows.size() == 1u);
    auto* icon = p->rows[0]->GetComponent<UIListItem_Item>();
    ASSERT_TRUE(icon && icon->Data());
    EXPECT_EQ(icon->Data(), equip);
    EXPECT_TRUE(icon->obj_Special2->activeSelf());
    engine::ui::EventDelegate::Execute(icon->enterBtn->onClick);
    ASSERT_TRUE(UIItemInfoPopup_Simple::GetActive());
    EXPECT_EQ(UIItemInfoPopup_Simple::GetInst()->data, equip->EquipmentItem);
    UIItemInfoPopup_Simple::SetActive(false);
    UIStoreResultPopup::SetActive(false);
    Frame();

    auto reward = [](EUtil::ItemType type, int32_t id, bool special) {
        auto r = std::make_shared<qoDB::InGameReward>();
        r->ItemType = type;
        r->ItemId = id;
        r->FreeAmount = 3;
        r->IsSpecial = special;
        r->Info = std::make_shared<qoDB::ItemInfo>();
        r->Info->ItemType = type;
        r->Info->ItemID = id;
        r->Info->FreeAmount = 3;
        return r;
    };
    UIStoreResultPopup::SetActive(true,
                                  UIStoreResultPopup::Rewards{reward(EUtil::ItemType::UnitPiece, 1001, false),
                                                              reward(EUtil::ItemType::Currency, 120, true)},
                                  nullptr);
    Frame();
    p = UIStoreResultPopup::GetInst();
    ASSERT_TRUE(p && p->rows.size() == 2u);
    std::vector<int32_t> ids;
    for (const auto& row : p->rows) ids.push_back(row->GetComponent<UIListItem_Item>()->Data()->ItemID);
    EXPECT_EQ(ids, (std::vector<int32_t>{1001, 120}));  // not sorted
    EXPECT_FALSE(engine::ui::UIDriver::Find(p->rows[0].get(), "obj_Special")->activeSelf());
    EXPECT_TRUE(engine::ui::UIDriver::Find(p->rows[1].get(), "obj_Special")->activeSelf());
    UIStoreResultPopup::SetActive(false);
    Frame();
    EquipmentDataBase::ResetInstanceForTests();
}

// Closing reports the tutorial's save-reward wait whatever opened it, and ends the step it was
// opened for; an empty list closes the same way.
TEST_F(StoreResultPopupTest, ClosingReportsTheTutorialWaitAndEndsItsStep) {
    std::vector<int32_t> waits;
    SocketRequestHooks::Get().tutorialWaitAction = [&waits](int32_t action) { waits.push_back(action); };
    auto step = std::make_shared<CustomEvent>();
    UIStoreResultPopup::SetActive(true, Gold(0), step);
    Frame();
    ASSERT_TRUE(UIStoreResultPopup::GetActive());
    EXPECT_TRUE(UIStoreResultPopup::GetInst()->rows.empty());
    UIStoreResultPopup::GetInst()->OnCloseClick();
    Frame();
    EXPECT_TRUE(step->IsEnded());
    EXPECT_EQ(waits, std::vector<int32_t>{SocketRequestHooks::kWaitTutorialSaveReward});
    UIStoreResultPopup::SetActive(true, Gold(2), nullptr);
    Frame();
    UIStoreResultPopup::SetActive(false);
    Frame();
    EXPECT_EQ(waits.size(), 2u);
    SocketRequestHooks::Get().tutorialWaitAction = nullptr;
}

// The popup keeps its own copy: closing it leaves the caller's list, and runs its close step once.
TEST_F(StoreResultPopupTest, ItKeepsACopyAndRunsItsCloseStepOnce) {
    auto items = Gold(3);
    int closed = 0;
    AuthManager::hooks().showStoreResult(items, [&] { ++closed; });
    Frame();
    ASSERT_TRUE(UIStoreResultPopup::GetActive());
    UIStoreResultPopup::GetInst()->OnCloseClick();
    Frame();
    EXPECT_EQ(items.size(), 3u);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(UIStoreResultPopup::GetActive());
}

// A reply's rewards opened while a higher screen is open (the nickname change sits at 800) show
// over it: the close button takes the touch and closes the popup. Over the lobby alone the popup
// goes back to its own depth.
TEST_F(StoreResultPopupTest, ItOpensOverAHigherScreenAndItsCloseButtonTakesTheTouch) {
    UINicknameChangePopup::Open(100);
    Frame();
    UINicknameChangePopup* high = UINicknameChangePopup::GetInst();
    ASSERT_TRUE(high && UINicknameChangePopup::GetActive());
    const int32_t highDepth = high->GetComponent<engine::ui::UIPanel>()->depth();
    ASSERT_GT(highDepth, UIStoreResultPopup::kBaseDepth);

    UIStoreResultPopup::SetActive(true, Gold(2), nullptr);
    Frame();
    UIStoreResultPopup* p = UIStoreResultPopup::GetInst();
    ASSERT_TRUE(p && UIStoreResultPopup::GetActive());
    EXPECT_GT(p->GetComponent<engine::ui::UIPanel>()->depth(), highDepth);
    engine::GameObject* close = engine::ui::UIDriver::Find(p->gameObject(), "btn_Close");
    ASSERT_TRUE(close);
    engine::GameObject* hit = engine::ui::UICamera::HitTest(engine::ui::UIDriver::ScreenPointOf(close));
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->transform()->IsChildOf(close->transform())) << hit->name();
    EXPECT_TRUE(engine::ui::UIDriver::Click(close));
    Frame();
    EXPECT_FALSE(UIStoreResultPopup::GetActive());
    EXPECT_TRUE(UINicknameChangePopup::GetActive());

    UINicknameChangePopup::SetActive(false);
    Frame();
    UIStoreResultPopup::SetActive(true, Gold(1), nullptr);
    Frame();
    ASSERT_TRUE(UIStoreResultPopup::GetInst());
    EXPECT_EQ(UIStoreResultPopup::GetInst()->GetComponent<engine::ui::UIPanel>()->depth(), UIStoreResultPopup::kBaseDepth);
    UIStoreResultPopup::SetActive(false);
    Frame();
}

}  // namespace

}  // namespace store_screens_test
