// The costume screens of the cash shop over the local servers' shop, costume and reward tables:
// the preview's price forms and models, its buy by the shop that opened it, the package
// confirmation's texts, and the purchase checks (limit, in-app switch, missing store code).
#include <gtest/gtest.h>

#include "core/CFunc.h"

#include <memory>
#include <string>

#include "../shop/ShopTestSupport.h"
#include "data/CostumeDataBase.h"
#include "data/ItemTables.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "engine/Templates.h"
#include "screens/shop/cash/UIStore_Cash.h"
#include "screens/shop/normal/UIStoreBuyPopup.h"
#include "screens/shop/rows/StoreRows.h"
#include "screens/units/UICostumePopup.h"
#include "state/ShopRecords.h"
#include "ui/framework/InputBase.h"

namespace costume_popups_test {

namespace {

using TV = EUtil::ItemAcquisitionTargetValue;

// The same number is the item id of the package and part of the text keys "Txt_Costume_1001901"
// and "Txt_Costume_Desc_1001901", so changing it means changing the expected texts too.
constexpr int32_t kCostume = 1001901;

// The fixture adds to the shop fixture the costume and reward tables and an in-memory asset store
// holding the costume's two models. Package builds the item that the tests vary, and Preview opens
// the preview on it. From there the tests press the buy buttons and look at which popup is open,
// what the labels say and whether a purchase payload was asked for.
class CostumePopupsTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        CostumeDataBase::I().InitDataTable(PeerTable("costume.json"));
        ItemDataBase::I().InitDataTable(PeerTable("rewardPreview.json"));
        // The costume's skeletal and 3D models in the asset catalogue.
        ResourceDataBase::ResetInstanceForTests();
        // The loader and the catalogue start empty, so the two entries below are the only models
        // these tests can resolve.
        ResourceLoader::ResetForTests();
        ResourceDataBase::I().ResourcesDataTable(SocketJSONObject::Create(
            R"({"Sp_Char_1001.prefab": "charsp\\Sp_Char_1001.prefab", "Char_1001.prefab": "character\\Char_1001.prefab"})"));
        // Each model needs three things that agree: a catalogue entry, an asset in the bundle that
        // entry names, and a template registered under the asset's templateName.
        for (auto [group, name] : {std::pair{"charsp", "Sp_Char_1001"}, {"character", "Char_1001"}}) {
            GameAsset a;
            a.kind = GameAsset::Kind::Template;
            a.name = name;
            a.templateName = std::string("costume_popups_test/") + name;
            const std::string key = std::string(name) + ".prefab";
            // The group is a plain character pointer, so it is wrapped in a string_view to compare
            // the text and not the address.
            const auto entry = std::string_view(group) == "charsp" ? ResourceDataBase::I().GetCharSpR(key)
                                                                   : ResourceDataBase::I().GetCharacterR(key);
            // A fatal failure here leaves SetUp, and GoogleTest then skips the test body but still
            // runs TearDown.
            ASSERT_TRUE(entry) << name;
            const std::string bundle = entry->BundleName;
            store_.AddBundleAsset(bundle, std::string(name) + ".prefab", a);
            // The template adds nothing to the object, which is enough here: the tests look at a
            // model's name, scale and identity, not at its parts.
            engine::Templates::Register(a.templateName, [](engine::GameObject&) {});
        }
        store_.Install();
    }
    void TearDown() override {
        UICostumebuyPopup::SetActive(false);
        UICostumePopup::SetActive(false);
        UIStoreBuyPopup::SetActive(false);
        UIStore_Cash::SetActive(false);
        // One frame runs after the screens are closed and before the tables they read are reset.
        Frame();
        CostumeDataBase::ResetInstanceForTests();
        ItemDataBase::ResetInstanceForTests();
        ResourceLoader::ResetForTests();
        ResourceDataBase::ResetInstanceForTests();
        ShopTest::TearDown();
    }
    // The costume package slot of the shop table (store code "costume.pack.1", bought once).
    static std::shared_ptr<qoDB::StoreItem> Package(int32_t priceType = 3, int32_t price = 5500) {
        auto i = std::make_shared<qoDB::StoreItem>();
        i->slotId = 6901;
        i->shopProductId = 691;
        // The limit that the sold-out tests reach by setting the item's buy to 1.
        i->buycount = 1;
        i->priceType = priceType;
        i->price = price;
        // This type gives a goods row its preview button; the last check of the file sets 1
        // instead and expects no button.
        i->itemType = 7;
        i->itemId = kCostume;
        i->name = "Txt_Product_691";
        i->desc = "Txt_Product_Desc_691";
        // Leads to the package contents, from which the confirmation takes its gem count of 300. A
        // group of 0 has no contents.
        i->rewardGroupId = 9691;
        return i;
    }
    static UICostumePopup* Preview(const std::shared_ptr<qoDB::StoreItem>& item, TV target) {
        UICostumePopup::SetActive(true);
        UICostumePopup* p = UICostumePopup::GetInst();
        if (p) p->InitSetting(item, target);
        return p;
    }
    MemoryAssetStore store_;
    // Looks at the widget's own active flag, not at its parents', and takes a null widget as not
    // shown.
    static bool Shown(engine::ui::UIWidget* w) { return w && w->gameObject()->activeSelf(); }
};

TEST_F(CostumePopupsTest, ThePreviewShowsTheCostumeAndItsPriceByKind) {
    struct Case {
        int32_t priceType, price;
        bool icon, inApp;
        std::string text;
    } cases[] = {
        {3, 5500, false, true, qoLocalization::Get("Txt_won") + " 5,500"},
        {2, 1500, true, false, "1,500"},
        {2, 0, false, false, qoLocalization::Get("Txt_Free")},  // a free costume: no currency icon
    };
    for (const Case& c : cases) {
        // The preview is not closed between cases, so each fill must also switch off what the one
        // before switched on. After the 5,500 won case, the 1,500 case has to hide the in-app
        // label and show the price label and icon.
        UICostumePopup* p = Preview(Package(c.priceType, c.price), TV::CostumePakege);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->uName2->text(), qoLocalization::Get("Txt_Costume_1001901"));
        EXPECT_EQ(p->uName1->text(), qoLocalization::Get("Txt_Costume_Desc_1001901"));
        EXPECT_EQ(Shown(p->Icon_Goods.get()), c.icon) << c.price;
        EXPECT_EQ(Shown(p->Goods_InApp.get()), c.inApp) << c.price;
        EXPECT_EQ(Shown(p->Goods_Price.get()), !c.inApp) << c.price;
        EXPECT_EQ((c.inApp ? p->Goods_InApp : p->Goods_Price)->text(), c.text);
    }
}

TEST_F(CostumePopupsTest, TheSameLookOpenedAgainKeepsItsSkeletalModel) {
    UICostumePopup* p = Preview(Package(), TV::CostumePakege);
    ASSERT_TRUE(p && p->obj_MeshSpine && p->obj_Mesh3d);
    // Kept as a bare pointer for the comparison after the second InitSetting; an equal address
    // means the model was reused and not built again.
    engine::GameObject* spine = p->obj_MeshSpine.get();
    EXPECT_EQ(spine->name(), "Sp_Char_1001");
    EXPECT_EQ(p->obj_Mesh3d->name(), "Char_1001");  // the 3D model's name drops "Sp_"
    EXPECT_FLOAT_EQ(p->obj_Mesh3d->transform()->localScale().x, 0.65f);
    p->InitSetting(Package(), TV::CostumePakege);
    EXPECT_EQ(p->obj_MeshSpine.get(), spine);
    // The drag rotation must point at the 3D model the popup holds now, whether the second fill
    // kept that model or replaced it.
    EXPECT_EQ(p->SpinMouse->target.get(), p->obj_Mesh3d.get());
}

TEST_F(CostumePopupsTest, ThePreviewsBuyGoesOnByTheShopThatOpenedIt) {
    // A game-currency costume is not bought from the preview.
    Preview(Package(2, 1500), TV::CostumePakege)->OnClick_Buy();
    EXPECT_FALSE(UICostumebuyPopup::GetActive());
    EXPECT_FALSE(UIStoreBuyPopup::GetActive());
    // The costume cash tab buys through the shop's buy popup.
    Preview(Package(), TV::CostumeCash)->OnClick_Buy();
    ASSERT_TRUE(UIStoreBuyPopup::GetActive());
    EXPECT_EQ(UIStoreBuyPopup::GetInst()->tValue, TV::CostumeCash);
    // Closed before the package case, so that only one buying road is open at a time.
    UIStoreBuyPopup::SetActive(false);
    // The package tab confirms the package.
    Preview(Package(), TV::CostumePakege)->OnClick_Buy();
    ASSERT_TRUE(UICostumebuyPopup::GetActive());
    UICostumebuyPopup* c = UICostumebuyPopup::GetInst();
    EXPECT_EQ(c->tValue, TV::CostumePakege);
    EXPECT_EQ(c->uGemCnt->text(), "300");
    EXPECT_EQ(c->uPrice->text(), qoLocalization::Get("Txt_won") + " 5,500");
}

TEST_F(CostumePopupsTest, TheConfirmationsNameIsOneLineAndAPackageWithoutGemsKeepsTheGemText) {
    UICostumebuyPopup::SetActive(true);
    UICostumebuyPopup* c = UICostumebuyPopup::GetInst();
    ASSERT_TRUE(c);
    auto item = Package();
    item->name = "Two\nlines";
    // The count falls to "0" instead of staying blank or keeping the 300 of the usual package.
    item->rewardGroupId = 0;  // no package contents
    c->Initialize(item, TV::CostumePakege);
    EXPECT_EQ(c->uCostName->text(), "Two lines");
    EXPECT_EQ(c->uGemCnt->text(), "0");
}

TEST_F(CostumePopupsTest, ThePurchaseChecksThenStartsTheStoreRoadAndClosesBoth) {
    Preview(Package(), TV::CostumePakege)->OnClick_Buy();
    UICostumebuyPopup* c = UICostumebuyPopup::GetInst();
    ASSERT_TRUE(c);
    // Bought as often as allowed: a notice, nothing asked, both stay.
    c->m_tStoreData->buy = 1;
    c->OnClick_Buy();
    Frame();
    EXPECT_EQ(ToastText(), qoLocalization::Get("Txt_Shop_Buy_Error_Buy_Count"));
    EXPECT_TRUE(EconomyRequests::State().payload.empty());
    EXPECT_TRUE(UICostumebuyPopup::GetActive() && UICostumePopup::GetActive());
    // In-app purchases switched off: the message, nothing asked, both stay.
    c->m_tStoreData->buy = 0;
    // Loads a config table whose only row turns the switch off; the full table is loaded again
    // before the last tap.
    ConfigDataBase::I().InitDataTable(
        SocketJSONObject::Create(R"({"configClient":[{"config":"OPTION_SHOP_INAPP_ONOFF","value":0}]})"));
    c->OnClick_Buy();
    EXPECT_EQ(MessageText().find(qoLocalization::Get("Txt_Error_InApp_Co_Test")), std::string::npos)
        << "the message waits for the frame's end";
    Frame();
    EXPECT_NE(MessageText().find(qoLocalization::Get("Txt_Error_InApp_Co_Test")), std::string::npos) << MessageText();
    EXPECT_TRUE(EconomyRequests::State().payload.empty());
    EXPECT_TRUE(UICostumebuyPopup::GetActive() && UICostumePopup::GetActive());
    // The message is closed first, so the last tap starts with only the two costume screens open.
    UICommonPopup::SetActive(false);
    // Switched on: the payload is asked for the slot's store code and both screens close.
    ConfigDataBase::I().InitDataTable(PeerTable("configClient.json"));
    c->OnClick_Buy();
    Frame();
    EXPECT_EQ(EconomyRequests::State().payload.size(), 1u);
    EXPECT_FALSE(UICostumebuyPopup::GetActive());
    EXPECT_FALSE(UICostumePopup::GetActive());
}

TEST_F(CostumePopupsTest, AProductWithoutAStoreCodeBuysNothingAndBothClose) {
    auto item = Package();
    // The confirmation still opens for such a slot; the missing code only matters at its buy
    // button, which logs once, asks for no payload and closes both screens.
    item->slotId = 6999;  // no product row names it
    Preview(item, TV::CostumePakege)->OnClick_Buy();
    ASSERT_TRUE(UICostumebuyPopup::GetActive());
    UICostumebuyPopup::GetInst()->OnClick_Buy();
    Frame();
    EXPECT_TRUE(EconomyRequests::State().payload.empty());
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Not Inapp Id"), 1);
    EXPECT_FALSE(UICostumebuyPopup::GetActive());
    EXPECT_FALSE(UICostumePopup::GetActive());
}

TEST_F(CostumePopupsTest, TheCashShopsCostumeRowOpensThePreviewUntilItIsSoldOut) {
    // One tab, id 29, with a single slot whose ids 6901 and 691 are those of Package. It starts
    // with nothing bought, so the first tap is allowed.
    auto data = SocketJSONObject::Create(R"({"shopList":[{"id":29,"groupId":69,"seq":1,"shopSlotItemId":169,
      "remainSec":0,"resetItemCost":0,"resetCount":0,"resetEndDtm":"2099-12-31T23:59:59",
      "shopitem":[{"slot":1,"buy":0,"remainSec":0,"slotId":6901,"shopProductId":691}]}],
      "recommend":{"shopItems":[],"banners":[]}})");
    UIStore_Cash::SetActive(true, TV::CostumePakege, EUtil::UserContents::NoContents, data);
    Frame();
    UIStore_Cash* shop = UIStore_Cash::GetInst();
    ASSERT_TRUE(shop && shop->selectInfo);
    ASSERT_EQ(shop->nitems.size(), 1u);
    UIListItem_StoreGoods* row = shop->nitems[0].get();
    row->button->OnClick();
    ASSERT_TRUE(UICostumePopup::GetActive());
    EXPECT_EQ(UICostumePopup::GetInst()->SelectShopTargetValue, TV::CostumePakege);
    EXPECT_FALSE(UIStoreBuyPopup::GetActive());
    // The preview is closed before the second tap, so finding it closed afterwards proves that the
    // tap did not open it.
    UICostumePopup::SetActive(false);
    Frame();
    // The limit comes from the slot's row in the shop table, so raising the row's count to 1 is
    // enough to make it sold out.
    row->item->buy = 1;
    row->button->OnClick();
    Frame();
    EXPECT_FALSE(UICostumePopup::GetActive());
    EXPECT_EQ(ToastText(), qoLocalization::Get("Txt_Shop_Buy_Error_Buy_Count"));
}

TEST_F(CostumePopupsTest, AGoodsRowsPreviewButtonOpensThePreviewByItsTab) {
    // Tab 29 previews as a package and tab 19 as a cash costume. Tab 20 opens the preview without
    // filling it, so its target is not compared and its item must stay null.
    struct Case {
        int32_t tab;
        bool setUp;
        TV target;
    } cases[] = {{29, true, TV::CostumePakege}, {19, true, TV::CostumeCash}, {20, false, TV::CostumeCash}};
    for (const Case& c : cases) {
        auto tab = std::make_shared<qoDB::Store>();
        tab->id = c.tab;
        engine::GameObject* parent = engine::GameObject::Create("grid");
        UIListItem_StoreGoods* row = UIListItem_StoreGoods::Make(parent, tab, Package(), nullptr);
        ASSERT_TRUE(row->CostumePreview && row->CostumePreview->activeSelf());
        row->OnClick_Preview();
        ASSERT_TRUE(UICostumePopup::GetActive()) << c.tab;
        UICostumePopup* p = UICostumePopup::GetInst();
        EXPECT_EQ(p->m_tStoreData != nullptr, c.setUp) << c.tab;
        if (c.setUp) {
            EXPECT_EQ(p->SelectShopTargetValue, c.target);
        }
        // Closing the popup and running a frame keeps the cases apart; otherwise tab 20, which
        // expects no item, could meet the one tab 19 filled in.
        UICostumePopup::SetActive(false);
        Frame();
        engine::Object::Destroy(parent);
    }
    // A costume sold for a time shows its time limit; one kept for good shows none.
    {
        engine::GameObject* grid = engine::GameObject::Create("grid");
        auto timed = Package();
        timed->remainSec = 3600;
        // Built without a tab: the time limit depends on the item alone.
        UIListItem_StoreGoods* row = UIListItem_StoreGoods::Make_L(grid, nullptr, timed, nullptr);
        ASSERT_TRUE(row->CostumeTimeLimit && row->CostumeTimeLimit->activeSelf());
        EXPECT_EQ(row->CostumeTimeLimit->GetComponent<engine::ui::UILabel>()->text(), CFunc::TimeString_TotalSecond(int64_t{3600}));
        EXPECT_TRUE(row->gCostume->activeSelf() && row->Btn_CostumeCost->activeSelf());
        EXPECT_FALSE(row->gChar->activeSelf());
        // The row shares this item, so ItemSetting picks up the change. Here -1 stands for a
        // costume without an end, while 3600 showed one hour.
        timed->remainSec = -1;
        row->ItemSetting();
        EXPECT_FALSE(row->CostumeTimeLimit->activeSelf());
        engine::Object::Destroy(grid);
    }
    // Other goods have no preview.
    auto gold = Package();
    // Only the type differs from the costume package, so the hidden button can have no other
    // cause.
    gold->itemType = 1;
    engine::GameObject* parent = engine::GameObject::Create("grid");
    EXPECT_FALSE(UIListItem_StoreGoods::Make(parent, nullptr, gold, nullptr)->CostumePreview->activeSelf());
    engine::Object::Destroy(parent);
}

}  // namespace

}  // namespace costume_popups_test
