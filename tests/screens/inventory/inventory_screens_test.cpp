// The inventory, the workshop, the box popup and crafting as a player meets them: the slot count
// and its counter, the entries and their order, break mode's request and presentation, the
// workshop's stone value, reinforce texts and compose needs, the time box's amounts and lock, and
// the crafting limits and the copies a craft names.
#include <gtest/gtest.h>

#include <algorithm>

#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "presentation/SmallBehaviours.h"
#include "base/EnumNames.h"
#include "state/UnitFormulas.h"
#include "screens/equipment/ItemUIComponent.h"
#include "data/qoLocalization.h"
#include "data/UnitDataBase.h"
#include "ui/widgets/UICenterOnChildEx.h"
#include "../formation/FormationTestSupport.h"
#include "data/AutoBattleDataBase.h"
#include "data/BoxDispatchTables.h"
#include "data/ConfigDataBase.h"
#include "data/EquipmentDataBase.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "data/UserDataBase.h"
#include "engine/Material.h"
#include "engine/Templates.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "ui/widgets/SliderBtnComponent.h"
#include "engine/ui/UILabel.h"
#include "screens/crafting/UIMakingPopup.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/equipment/UIEquipment.h"
#include "screens/inventory/InventoryScreens.h"
#include "screens/inventory/UIInventory.h"
#include "screens/inventory/UIListItem_Rune.h"
#include "screens/units/UIWaitingRoom_Popup.h"
#include "core/CFunc.h"
#include "core/CFunc_HandOver.h"
#include "screens/lobby/UIGetPlaceInfoPopup.h"
#include "screens/shop/summon/UIProbabilityInfoPopup.h"
#include "state/ContentTables.h"
#include "state/DispatchRecords.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/NotifyManager.h"
#include "data/StateServices.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialGroup.h"
#include "ui/framework/EscapeSender.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UIScrollView3.h"
#include "engine/ui/UIScrollView.h"
#include "ui/widgets/UIScrollView2.h"
#include "ui/widgets/ContentLocks.h"
#include "ui/widgets/InfoPressPanels.h"
#include "ui/widgets/UIListItem_Item.h"

namespace inventory_screens_test {

using IT = EUtil::ItemType;
using Inv = UIInventory_Popup_Pax;

// Rows: 9001 plain weapon (sells 5, family 9000 whose level-1 row sells 3), 9000 that level-1
// row, 9101 rare weapon, 9102 hero weapon, 9201 plain armour, 7101 a rare weapon at its last
// level, 7201 a rare weapon for composing (family 7201) and 7202 its result.
constexpr const char* kRows = R"({"equipment": [
  {"id": 9000, "originalId": 9000, "type": 1, "rarity": 1, "level": 1, "breakCount": 3, "maxUpgrade": 10, "upgradeEquipmentId": 0},
  {"id": 9001, "originalId": 9000, "type": 1, "rarity": 1, "level": 2, "breakCount": 5, "maxUpgrade": 10, "upgradeEquipmentId": 0},
  {"id": 9101, "originalId": 9101, "type": 1, "rarity": 2, "level": 1, "breakCount": 7, "maxUpgrade": 10, "upgradeEquipmentId": 0},
  {"id": 9102, "originalId": 9102, "type": 1, "rarity": 3, "level": 1, "breakCount": 9, "maxUpgrade": 10, "upgradeEquipmentId": 0},
  {"id": 9201, "originalId": 9201, "type": 2, "rarity": 1, "level": 1, "breakCount": 4, "maxUpgrade": 10, "upgradeEquipmentId": 0},
  {"id": 7101, "originalId": 7101, "type": 1, "rarity": 2, "level": 10, "breakCount": 1, "maxUpgrade": 10, "upgradeEquipmentId": 0},
  {"id": 7201, "originalId": 7201, "type": 1, "rarity": 2, "level": 1, "breakCount": 1, "maxUpgrade": 10, "upgradeEquipmentId": 0},
  {"id": 7202, "originalId": 7202, "type": 1, "rarity": 3, "level": 1, "breakCount": 1, "maxUpgrade": 10, "upgradeEquipmentId": 0}
],
"equipmentCompose": [{"costOriginalId": 7201, "resultId": 7202, "resultCost": 10, "resultGold": 100}],
"equipmentComposeCost": [{"costRarity": 2, "costUpgrade": 1, "costElevate": 0, "composeCost": 4}]})";

std::string RowsText() {
    const std::string defaults =
        R"("jobCondition": 0, "unitCondition": 0, "ap": 1000, "hp": 500, "apRate": 0, "hpRate": 0, "dp": 0, "rp": 0,
           "apRT": 0, "hpRT": 0, "apRateRT": 0, "hpRateRT": 0, "apSpd": 0, "criticalRate": 0, "criticalDamage": 0,
           "evasion": 0, "setSkillInfoId": 0, "optionGroupId": "7", "alert": 0, "ratioInfo": 0, )";
    std::string s = kRows;
    for (size_t at = s.find("{\"id\""); at != std::string::npos; at = s.find("{\"id\"", at + 1))
        s.insert(at + 1, defaults);
    return s;
}

class InventoryScreensTest : public FormationTest {
protected:
    void SetUp() override {
        FormationTest::SetUp();
        EquipmentDataBase::I().InitDataTable(std::make_shared<SocketJSONObject>(RowsText()));
        EquipmentDataBase::Register();
        ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(std::string_view(
            R"({"configClient":[{"config":"ONETIME_BOX_OPEN_MAX","value":10},{"config":"MAX_COUNT_INVENTORY_EXTEND","value":2},)"
            R"({"config":"ADD_SLOT_INVENTORY_EXTEND","value":5}]})")));
        InventoryScreens::WireHooks();
        EconomyRequests::ResetForTests();  // no request of an earlier test waits for its reply
        t->InventoryItems.emplace();
        t->EquipItems.emplace();
        t->ItemInfos.emplace();
        t->Userinfo->InventoryCount = 30;
    }
    void TearDown() override {
        for (auto close : {+[] { UIInventory_Popup_Pax::SetActive(false); }, +[] { UIEquipment::SetActive(false); },
                           +[] { UIItemUsePopup::SetActive(false); }, +[] { UIMakingPopup::SetActive(false); },
                           +[] { UICommonPopup::SetActive(false); }, +[] { UIProbabilityInfoPopup::SetActive(false); },
                           +[] { UIGetPlaceInfoPopup::SetActive(false); }})
            close();
        Frame();
        qoDB::ContentTables::hooks() = {};
        EquipmentDataBase::ResetInstanceForTests();
        ConfigDataBase::ResetInstanceForTests();
        BoxDataBase::ResetInstanceForTests();
        AutoBattleDataBase::ResetInstanceForTests();
        FormationTest::TearDown();
    }
    std::shared_ptr<qoDB::EquipmentItem> Item(int64_t id, int32_t row, int32_t grade = 0) {
        auto i = std::make_shared<qoDB::EquipmentItem>();
        i->ID = id;
        i->EquipmentID = row;
        i->grade = grade;
        i->equipUnitId = 0;
        t->InventoryItems->push_back(i);
        return i;
    }
    std::shared_ptr<qoDB::ItemInfo> Goods(IT type, int32_t id, int32_t count, int64_t uid = 0) {
        auto i = std::make_shared<qoDB::ItemInfo>();
        i->ItemType = type;
        i->ItemID = id;
        i->ID = uid;
        i->FreeAmount = count;
        t->ItemInfos->push_back(i);
        return i;
    }
    std::vector<std::string> EmitsOf(std::string_view ev) const {
        std::vector<std::string> out;
        for (const auto& e : Emits())
            if (e.rfind(std::string(ev) + " ", 0) == 0) out.push_back(e.substr(ev.size() + 1));
        return out;
    }
    static std::string Toast() {
        UINotice_Popup* n = UINotice_Popup::GetInst();
        auto* l = n && n->tObjLabel ? n->tObjLabel->GetComponentInChildren<engine::ui::UILabel>() : nullptr;
        return l ? l->text() : std::string();
    }
};

// ---- slots and entries -----------------------------------------------------------------------------

TEST_F(InventoryScreensTest, TheSlotCountTakesCoinsItemsAndUnwornEquipmentAndIsFullAtEquality) {
    Goods(IT::Box, 400001, 0);         // an empty box takes no slot
    Goods(IT::UpgradeItem, 7400001, 0);  // any other record takes one, even at 0
    Item(1, 9001);
    auto worn = std::make_shared<qoDB::EquipmentItem>();
    worn->ID = 2;
    worn->EquipmentID = 9001;
    t->EquipItems->push_back(worn);  // worn equipment takes none
    t->Userinfo->SetCurrency(EUtil::CurrencyType::FriendCoin, 20, 0);
    EXPECT_EQ(CFunc::GetIvenCount(), 3);
    t->Userinfo->InventoryCount = 4;
    EXPECT_EQ(t->Userinfo->IsInventoryFull(), EUtil::InventoryFullType::None);
    t->Userinfo->InventoryCount = 3;
    EXPECT_EQ(t->Userinfo->IsInventoryFull(), EUtil::InventoryFullType::GoToInven);
    // Full, the check stops the claim with a yes/no box whose yes leads to the inventory.
    EXPECT_TRUE(CFunc::GoTo_InventoryCheck());
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().desc, qoLocalization::Get("Txt_Alert_Inventory_Max"));
    ASSERT_TRUE(popups.back().ok);
    popups.back().ok();
    EXPECT_EQ(EmitsOf("lobby:equiplist").size(), 1u);  // the way on: the inventory's list
    // With the inventory open the box has nothing to lead to.
    Inv::Open(Inv::inventorySortType::All);
    Frame();
    EXPECT_EQ(t->Userinfo->IsInventoryFull(), EUtil::InventoryFullType::OnlyPopup);
}

TEST_F(InventoryScreensTest, TheSlotCounterTurnsRedFromTheSlotCountOn) {
    EXPECT_EQ(Inv::SlotText(29, 30), "[2E2825]29 / 30[-]");
    EXPECT_EQ(Inv::SlotText(30, 30), "[ff0000]30[-] [2E2825]/ 30[-]");
}

TEST_F(InventoryScreensTest, TabsListTheirEntriesItemsFirstThenUnwornByRarityThenWorn) {
    Goods(IT::UpgradeItem, 7400001, 3);
    Goods(IT::Box, 400001, 0);
    Goods(IT::Currency, 1, 0);
    Item(10, 9001);
    Item(11, 9102);
    Item(12, 9101);
    auto worn = std::make_shared<qoDB::EquipmentItem>();
    worn->ID = 13;
    worn->EquipmentID = 9102;
    worn->equipUnitId = 1001;
    t->EquipItems->push_back(worn);
    auto ids = [](const std::vector<Inv::InventoryToggleInfo>& entries) {
        std::vector<int64_t> out;
        for (const auto& e : entries) out.push_back(e.Item->IsEquip() ? e.Item->EquipmentItem->ID : e.Item->ItemID);
        return out;
    };
    EXPECT_EQ(ids(Inv::Entries(Inv::inventorySortType::All)), (std::vector<int64_t>{1, 7400001, 11, 12, 10}));
    EXPECT_EQ(ids(Inv::Entries(Inv::inventorySortType::Inventory)), (std::vector<int64_t>{11, 12, 10, 13}));
    EXPECT_EQ(ids(Inv::Entries(Inv::inventorySortType::Other)), (std::vector<int64_t>{1, 7400001}));
}

// ---- break mode ----------------------------------------------------------------------------------------

// The tutorial's arrangement moves every item of a row to a place, the last place when it points
// past the end.
TEST_F(InventoryScreensTest, TheTutorialsArrangementMovesAnEquipmentRowToItsPlace) {
    Item(1, 9001);
    Item(2, 9101);
    Item(3, 9201);
    Item(4, 9001);
    auto ids = [](const std::vector<Inv::InventoryToggleInfo>& list) {
        std::vector<int64_t> out;
        for (const auto& e : list) out.push_back(e.Item->EquipmentItem->ID);
        return out;
    };
    const auto base = Inv::Entries(Inv::inventorySortType::Inventory);
    ASSERT_EQ(ids(base), (std::vector<int64_t>{2, 1, 4, 3}));
    struct Case {
        int32_t row, pos;
        std::vector<int64_t> want;
    };
    for (const Case& c : {Case{9201, 0, {3, 2, 1, 4}}, Case{9001, 0, {4, 1, 2, 3}}, Case{9101, 9, {1, 4, 3, 2}},
                          Case{7777, 0, {2, 1, 4, 3}}}) {
        auto list = base;
        Inv::SetEquipCustomSort(list, c.row, c.pos);
        EXPECT_EQ(ids(list), c.want) << c.row << " at " << c.pos;
    }
}

TEST_F(InventoryScreensTest, BreakModeSendsTheSelectionAtItsPricesAndTheReplyPlaysThePresentation) {
    Goods(IT::UpgradeItem, 7400001, 3);
    Item(10, 9001);
    Item(11, 9101);
    Inv* p = Inv::Open(Inv::inventorySortType::All);
    Frame();
    ASSERT_TRUE(p);
    // Nothing chosen: the notice, nothing sent.
    p->SetBreakBtns(true);
    ASSERT_TRUE(p->breakMode);
    EXPECT_EQ(p->items.size(), 2u);  // only equipment stays in break mode
    p->OnClick_BreakConfirm();
    EXPECT_EQ(Toast(), "Txt_Choice_Equipment");
    // The simple break takes the plain items only and asks first.
    p->OnClick_SimpleBreak();
    ASSERT_EQ(p->breakItems.size(), 1u);
    EXPECT_EQ(p->totalBreakPrice, 5);
    ASSERT_TRUE(UICommonPopup::GetInst() && UICommonPopup::GetInst()->callback_Yes);
    UICommonPopup::GetInst()->callback_Yes();
    const auto sent = EmitsOf("game:breakquip");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(R"("equips":[{"id":10,"itemId":9001,"breakCount":5}])"), std::string::npos) << sent[0];
    // The reply takes the item out and lets the popup play its break before it redraws.
    Recv("game:breakquip", R"({"res":0,"data":{"reward":[{"itemType":5,"itemId":7400001,"freeAmount":2,"paidAmount":0}]}})");
    EXPECT_TRUE(p->presenting);
    RunFrames(4);
    RunFrames(12, 0.3);
    RunFrames(4);
    EXPECT_FALSE(p->presenting);
    EXPECT_FALSE(p->breakMode);
    EXPECT_EQ(t->InventoryItems->size(), 1u);
    EXPECT_EQ(p->items.size(), 2u);  // the stones and the rare weapon
}

// Each broken row bursts where it stands: the content's effect is handed to the list's grid, set
// up at its place and scale, and removes itself; the row vanishes a second later.
TEST_F(InventoryScreensTest, EachBrokenRowBurstsWithTheContentsEffectWhichOutlivesTheRowAndRemovesItself) {
    ResourceDataBase::ResetInstanceForTests();
    ResourceLoader::ResetForTests();
    ResourceDataBase::I().ResourcesDataTable(
        SocketJSONObject::Create(R"({"fx_Destroy_001.prefab": "direction\\Break\\fx_Destroy_001.prefab"})"));
    GameAsset a;
    a.kind = GameAsset::Kind::Template;
    a.name = "fx_Destroy_001";
    a.templateName = "test_fx/Destroy";
    engine::Templates::Register(a.templateName, [](engine::GameObject& root) {
        auto* timer = root.AddComponent<DeleteTime>();
        timer->m_fLifeTime = 0.5f;
        timer->set_enabled(false);
    });
    MemoryAssetStore store;
    store.AddBundleAsset("direction", "fx_Destroy_001.prefab", a);
    store.Install();

    Item(10, 9001);
    Item(11, 9201);
    Item(12, 9101);
    Inv* p = Inv::Open(Inv::inventorySortType::Inventory);
    Frame();
    ASSERT_TRUE(p);
    p->SetBreakBtns(true);
    Frame();
    p->OnClick_SimpleBreak();  // the two plain items
    ASSERT_EQ(p->breakItems.size(), 2u);
    ASSERT_TRUE(UICommonPopup::GetInst() && UICommonPopup::GetInst()->callback_Yes);
    UICommonPopup::GetInst()->callback_Yes();
    engine::GameObject* first = p->GetUIListItem(p->breakItems[0])->transform()->parent()->gameObject();
    Recv("game:breakquip", R"({"res":0,"data":{"reward":[]}})");
    const auto bursts = [&] {
        std::vector<engine::GameObject*> out;
        engine::Transform* grid = p->grid_Inventory->transform();
        for (int32_t i = 0; i < grid->childCount(); ++i)
            if (auto* timer = grid->GetChild(i)->GetComponent<DeleteTime>()) out.push_back(timer->gameObject());
        return out;
    };
    ASSERT_EQ(bursts().size(), 1u);  // the second waits its 0.1 s
    engine::GameObject* burst = bursts()[0];
    EXPECT_TRUE(burst->GetComponent<DeleteTime>()->enabled());
    const engine::Vector3 at = burst->transform()->position() - first->transform()->position();
    EXPECT_NEAR(at.y, 20.0f * first->transform()->lossyScale().y, 1e-3f);
    EXPECT_EQ(burst->transform()->localScale(), engine::Vector3(1, 1, 1));
    RunFrames(4, 0.05);
    EXPECT_EQ(bursts().size(), 2u);
    EXPECT_TRUE(first->activeSelf());
    RunFrames(12, 0.1);
    EXPECT_TRUE(bursts().empty());   // each removed itself after its time
    EXPECT_FALSE(first->activeSelf());  // the row went a second after its burst
    RunFrames(20, 0.1);
    EXPECT_FALSE(p->presenting);
    EXPECT_TRUE(p->breakEffect);  // kept loaded for the next break
    Inv::SetActive(false);
    Frame();
    ResourceLoader::ResetForTests();
    ResourceDataBase::ResetInstanceForTests();
}

// The equipment-list reply names a tab, or 0 for the one the open inventory shows; the shown
// tab's toggle is the one on.
TEST_F(InventoryScreensTest, AnEquipmentListReplyOfNoTabKeepsTheTabTheOpenInventoryShows) {
    Item(10, 9001);
    Inv* p = Inv::Open(Inv::inventorySortType::Inventory);
    Frame();
    ASSERT_TRUE(p);
    const auto reply = [](int32_t tab) {
        auto arg = SocketJSONObject::obj();
        arg->AddField("sortType", tab);
        BattleContentHooks::Screen("UIInventory_Popup_Pax.SetActive", arg);
    };
    const auto on = [](const engine::Ref<engine::GameObject>& tab) { return tab->GetComponent<engine::ui::UIToggle>()->value(); };
    EXPECT_TRUE(on(p->toggle_Inventory));
    EXPECT_FALSE(on(p->toggle_All));
    reply(0);
    EXPECT_EQ(p->_type, Inv::inventorySortType::Inventory);
    reply(2);
    EXPECT_EQ(p->_type, Inv::inventorySortType::Other);
    EXPECT_TRUE(on(p->toggle_OtherItem));
    EXPECT_FALSE(on(p->toggle_Inventory));
    Inv::SetActive(false);
    Frame();
    reply(0);
    Frame();
    ASSERT_TRUE(Inv::GetInst());
    EXPECT_EQ(Inv::GetInst()->_type, Inv::inventorySortType::All);
}

TEST_F(InventoryScreensTest, TheBreakSelectionPopupLeavesOutOneItemAndSendsOnlyEquipment) {
    Goods(IT::UpgradeItem, 7400001, 3);
    Goods(IT::UpgradeItem, 7100003, 3);  // not the reinforcement material: not listed
    Item(10, 9001);
    Item(11, 9001);
    Item(12, 9101);
    auto worn = std::make_shared<qoDB::EquipmentItem>();
    worn->ID = 13;
    worn->EquipmentID = 9001;
    t->EquipItems->push_back(worn);
    UIGetReinforcePopup* p = UIGetReinforcePopup::Initialize(11);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->items.size(), 3u);  // the material, 10 and 12
    EXPECT_FALSE(p->breakMode);
    Frame();
    Frame();
    EXPECT_TRUE(p->breakMode);  // one frame after it is built
    p->OnClick_SimpleSelect();
    ASSERT_EQ(p->breakItems.size(), 1u);
    EXPECT_EQ(p->totalBreakPrice, 5);
    ASSERT_TRUE(UICommonPopup::GetInst() && UICommonPopup::GetInst()->callback_Yes);
    UICommonPopup::GetInst()->callback_Yes();
    const auto sent = EmitsOf("game:breakquip");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(R"("equips":[{"id":10,"itemId":9001,"breakCount":5}])"), std::string::npos) << sent[0];
    UIGetReinforcePopup::SetActive(false);
    // With only material the popup stays in normal mode after its notice.
    t->InventoryItems->clear();
    p = UIGetReinforcePopup::Initialize(0);
    Frame();
    Frame();
    EXPECT_FALSE(p->breakMode);
    EXPECT_EQ(Toast(), "Txt_Nothing_Disassemble_Equipment");
    UIGetReinforcePopup::SetActive(false);
}

TEST_F(InventoryScreensTest, BrowsingWrapsAtBothEndsOfTheEquipment) {
    Goods(IT::UpgradeItem, 7400001, 3);
    Item(11, 9102);
    Item(12, 9101);
    Item(10, 9001);
    Inv* p = Inv::Open(Inv::inventorySortType::All);
    Frame();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetNextEquipmentItem(12)->ID, 10);
    EXPECT_EQ(p->GetNextEquipmentItem(10)->ID, 11);  // the last gives the first
    EXPECT_EQ(p->GetPrevEquipmentItem(11)->ID, 10);  // the first gives the last
    EXPECT_EQ(p->GetPrevEquipmentItem(10)->ID, 12);
}

// The inventory is a recycling list: a long list makes only the rows in view, keeps them through
// a rebuild, and a row's press reads the entry the row shows now, not the one it was made for.
TEST_F(InventoryScreensTest, TheInventoryRecyclesItsRowsAndAPressReadsTheRowsEntry) {
    Goods(IT::Box, 400001, 1);
    for (int64_t id = 1; id <= 40; ++id) Item(id, id % 2 ? 9001 : 9101);
    Inv* p = Inv::Open(Inv::inventorySortType::All);
    Frame();
    ASSERT_TRUE(p && p->scrollView_Inventory);
    ASSERT_EQ(p->items.size(), 41u);
    const auto pool = p->grid_Inventory->GetComponentsInChildren<UIScrollView3Item>(true);
    EXPECT_LT(pool.size(), 41u);
    EXPECT_GE(pool.size(), 8u);
    EXPECT_FALSE(p->RowOf(40));  // out of view
    // The first row shows the box: its icon opens it.
    engine::Transform* enter = p->grid_Inventory->transform()->Find("Reward  1/Item/enterBtn");
    ASSERT_TRUE(enter && engine::ui::UIDriver::Click(enter->gameObject()));
    EXPECT_TRUE(UIItemUsePopup::GetActive());
    UIItemUsePopup::SetActive(false);
    Frame();
    // Break mode lists only the equipment in the same rows; the first row no longer holds the box
    // once the grid is rebuilt at the end of the frame, and the marks wait for that.
    engine::Ref<engine::GameObject> first(pool.front()->gameObject());
    p->SetBreakBtns(true);
    ASSERT_EQ(p->items.size(), 40u);
    ASSERT_TRUE(p->RowOf(0));
    EXPECT_NE(p->RowOf(0)->itemInfoData, p->items[0].Item);  // not yet
    Frame();
    EXPECT_EQ(p->grid_Inventory->GetComponentsInChildren<UIScrollView3Item>(true).size(), pool.size());
    ASSERT_TRUE(first.get());
    ASSERT_TRUE(p->RowOf(0));
    EXPECT_EQ(p->RowOf(0)->itemInfoData, p->items[0].Item);
    EXPECT_TRUE(p->RowOf(0)->obj_Select->activeSelf());  // selectable
    EXPECT_FALSE(p->RowOf(0)->obj_SelectMark->activeSelf());
    // A scroll binds a row to a far entry: its name, its icon and its selection button follow.
    UIScrollView3Item* cell = first->GetComponent<UIScrollView3Item>();
    cell->Index = 30;
    p->scrollView_Inventory->UpdateItem(cell);
    EXPECT_EQ(first->name(), "Reward  31");
    ASSERT_EQ(p->RowOf(30), first->GetComponentInChildren<UIListItem_Item>(true));
    EXPECT_EQ(p->RowOf(30)->itemInfoData, p->items[30].Item);
    // The icon's selection overlay selects its entry, and a second tap lets it go.
    engine::Transform* pick = first->transform()->Find("Item/obj_Select");
    ASSERT_TRUE(pick && pick->gameObject()->activeSelf());
    ASSERT_TRUE(engine::ui::UIDriver::Click(pick->gameObject()));
    ASSERT_EQ(p->breakItems.size(), 1u);
    EXPECT_EQ(p->breakItems[0], p->items[30].Item);
    EXPECT_TRUE(p->RowOf(30)->obj_SelectMark->activeSelf());
    EXPECT_EQ(p->label_BreakPrice->text(), std::to_string(p->totalBreakPrice));
    ASSERT_TRUE(engine::ui::UIDriver::Click(pick->gameObject()));
    EXPECT_TRUE(p->breakItems.empty());
    EXPECT_FALSE(p->RowOf(30)->obj_SelectMark->activeSelf());
    // While the break plays a tap changes nothing and the mark goes back.
    ASSERT_TRUE(engine::ui::UIDriver::Click(pick->gameObject()));
    p->presenting = true;
    ASSERT_TRUE(engine::ui::UIDriver::Click(pick->gameObject()));
    EXPECT_EQ(p->breakItems.size(), 1u);
    EXPECT_TRUE(p->RowOf(30)->obj_SelectMark->activeSelf());
    p->presenting = false;
}

// The tutorial finds shown rows by equipment row id and marks the middle of the first two once.
TEST_F(InventoryScreensTest, TheTutorialFindsRowsByEquipmentIdAndMarksTheFirstTwoOnce) {
    auto a = Item(1, 9001), other = Item(2, 9101), b = Item(3, 9001);
    Inv* p = Inv::Open(Inv::inventorySortType::All);
    Frame();
    ASSERT_TRUE(p);
    UIListItem_Item* first = p->GetUIListItem(9001, 0);
    UIListItem_Item* second = p->GetUIListItem(9001, 1);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_FALSE(p->GetUIListItem(9001, 2));
    EXPECT_FALSE(p->GetUIListItem(9999, 0));
    ASSERT_TRUE(p->GetUIListItemInfo(other));
    EXPECT_EQ(p->GetUIListItemInfo(other)->Item->EquipmentItem, other);
    EXPECT_FALSE(p->GetUIListItemInfo(nullptr));
    EXPECT_EQ(p->GetUIListItem(p->GetUIListItemInfo(a)->Item), first);
    engine::GameObject* marker = p->GetTwoItemsTR(9001);
    ASSERT_TRUE(marker);
    const auto mid = (first->transform()->position() + second->transform()->position()) * 0.5f;
    EXPECT_NEAR(marker->transform()->position().x, mid.x, 0.01f);
    EXPECT_NEAR(marker->transform()->position().y, mid.y, 0.01f);
    EXPECT_EQ(p->GetTwoItemsTR(9101), marker);  // placed once: later calls leave it
    EXPECT_NEAR(marker->transform()->position().x, mid.x, 0.01f);
    (void)b;
}

TEST_F(InventoryScreensTest, TheExtensionOpensBelowTheCapAndTheReplyGrowsTheCounter) {
    Inv* p = Inv::Open(Inv::inventorySortType::All);
    Frame();
    ASSERT_TRUE(p);
    t->Userinfo->InventoryExtend = 2;
    p->OnClick_Plus();
    EXPECT_FALSE(UIInventoryExtendPopup::GetActive());
    ASSERT_TRUE(UICommonPopup::GetInst());
    UICommonPopup::SetActive(false);
    t->Userinfo->InventoryExtend = 1;
    p->OnClick_Plus();
    EXPECT_TRUE(UIInventoryExtendPopup::GetActive());
    UIInventoryExtendPopup::SetActive(false);
    Recv("inventory:extend", R"({"res":0,"data":{"gemFree":400,"gemPaid":0,"inventoryExtend":2}})");
    EXPECT_EQ(t->Userinfo->InventoryCount, 10);  // no start value in this table: 0 + 2 x 5
    EXPECT_EQ(p->label_Number->text(), Inv::SlotText(0, 10));
}

// ---- the legacy inventory -------------------------------------------------------------------------------

TEST_F(InventoryScreensTest, TheLegacyInventoryListsUnwornItemsFiltersByJobAndSellsOnlyPlainFirstLevels) {
    Item(1, 9001);  // plain, level 2
    Item(2, 9000);  // plain, level 1
    Item(3, 9101);
    Item(4, 9201);
    t->InventoryItems->back()->equipUnitId = 1001;  // worn: never listed
    UIInventory::SetActive(true);
    Frame();
    UIInventory* p = UIInventory::GetInst();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Sorts.size(), 3u);
    EXPECT_EQ(p->label_itemCount->text(), "3/30");
    // Switching the only job toggle off brings "all" back.
    p->Sort01_OnClick(0);
    EXPECT_TRUE(p->InvenSorts[0].sortToggles_01[0]);
    // Job "none" (position 1) alone keeps the items of no job.
    p->Sort01_OnClick(1);
    EXPECT_FALSE(p->InvenSorts[0].sortToggles_01[0]);
    EXPECT_EQ(p->Sorts.size(), 3u);
    p->Sort01_OnClick(3);
    p->Sort01_OnClick(1);
    EXPECT_TRUE(p->Sorts.empty());  // only job 2 is on
    p->Sort01_OnClick(0);
    p->SellMode_OnClick();
    p->AllSell_OnClick();
    p->SellOk_OnClick();
    ASSERT_EQ(p->sellItems.size(), 1u);
    EXPECT_EQ(p->sellItems[0].ID, 2);
    EXPECT_EQ(p->totalPrice, 3);
    // The back key leaves sell mode first.
    ASSERT_TRUE(EscapeSender::neighbours().inventorySellModeExit);
    EXPECT_TRUE(EscapeSender::neighbours().inventorySellModeExit());
    EXPECT_FALSE(p->isSellMode);
    EXPECT_FALSE(EscapeSender::neighbours().inventorySellModeExit());
    // The overflow inventory may lift the used count two above the slots at most.
    t->TempInventorytItems.emplace();
    for (int i = 0; i < 40; ++i) t->TempInventorytItems->push_back(std::make_shared<qoDB::EquipmentItem>());
    p->SetSortList();
    EXPECT_EQ(p->inventoryCount, 32);
    UIInventory::SetActive(false);
}

TEST_F(InventoryScreensTest, TheLegacyComparersOrderByTheirKeyAndTreatAMissingRowAsEqual) {
    using L = UIInventory;
    struct Case {
        const char* what;
        int32_t (*cmp)(int32_t, int32_t);
        int32_t a, b, want;
    };
    const Case cases[] = {
        {"rarity: the higher first", &L::ComparerRarity, 9101, 9000, -1},
        {"rarity: the lower after", &L::ComparerRarity, 9000, 9101, 1},
        {"rarity: equal", &L::ComparerRarity, 9000, 9001, 0},
        {"rarity: a missing row", &L::ComparerRarity, 9000, 12345, 0},
        {"type: the lower first", &L::ComparerType, 9000, 9201, -1},
        {"type reversed: the higher first", &L::ComparerType_Reverse, 9000, 9201, 1},
        {"level: the higher first", &L::ComparerLevel, 9001, 9000, -1},
        {"level reversed: the higher first", &L::ComparerLevel_Reverse, 9000, 9001, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.cmp(c.a, c.b), c.want) << c.what;
    constexpr int64_t day = 86400;
    EXPECT_EQ(L::ComparerTime(10 * day + 5, 10 * day + 80000), 0);  // the same date, any hour
    EXPECT_EQ(L::ComparerTime(11 * day, 10 * day + 86399), -1);     // the later date first
    EXPECT_EQ(L::ComparerTime(10 * day, 11 * day), 1);
}

TEST_F(InventoryScreensTest, TheLegacyGridShowsEverySlotSellsThroughItsRowsAndFindsTheTutorialsItem) {
    Item(1, 9001);
    Item(2, 9000);
    Item(3, 9101);
    UIInventory::SetActive(true);
    Frame();
    UIInventory* p = UIInventory::GetInst();
    ASSERT_TRUE(p && p->pView_Inven.get());
    EXPECT_EQ(p->pView_Inven->itemCount, 30);  // every owned slot on the tab of all
    UIListItem_Item* first = p->RowOf(0);
    ASSERT_TRUE(first && first->gameObject()->activeInHierarchy());
    EXPECT_EQ(first->equipItem, p->Sorts[0]);
    // A slot past the items shows its empty backdrop and nothing of an item.
    ASSERT_GT(p->pView_Inven->ChildItems().size(), 5u);
    UIListItem* cell = p->pView_Inven->ChildItems()[5].get();
    ASSERT_TRUE(cell->Index == 5 && cell->Target);
    auto* emptyIcon = cell->Target->GetComponentInChildren<UIListItem_Item>(true);
    ASSERT_TRUE(emptyIcon && emptyIcon->itemEmptySlot);
    EXPECT_TRUE(emptyIcon->itemEmptySlot->activeInHierarchy());
    EXPECT_FALSE(emptyIcon->itemObj->activeSelf());
    EXPECT_FALSE(emptyIcon->enterBtn->gameObject()->activeSelf());
    EXPECT_FALSE(first->itemEmptySlot->activeSelf());
    // The tutorial's pick: the first row of a row id, then the pressed row becomes the selection.
    UIListItem_Item* rare = p->GetInvenItem(9101);
    ASSERT_TRUE(rare);
    EXPECT_EQ(rare->equipItem->ID, 3);
    EXPECT_EQ(p->GetInvenItem(5555), nullptr);
    ASSERT_TRUE(engine::ui::UIDriver::Click(rare->enterBtn->gameObject()));
    ASSERT_EQ(p->SellListItems.size(), 1u);
    EXPECT_EQ(p->SellListItems[0]->ID, 3);
    // The tutorial points at the first row of a row id; its tap makes that row the selection.
    using Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    UIListItem_Item* plainRow = p->GetInvenItem(9000);
    ASSERT_TRUE(plainRow);
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(AlarmPosition::EquipItem, 9000), plainRow->enterBtn->gameObject());
    TutorialFunc::AlarmClickNext(AlarmPosition::EquipItem, 9000);
    ASSERT_EQ(p->SellListItems.size(), 1u);
    EXPECT_EQ(p->SellListItems[0]->ID, 2);
    // In sell mode a row's press switches its sell tick and the total follows.
    p->SellMode_OnClick();
    Frame();
    UIListItem_Item* plain = p->GetInvenItem(9000);
    ASSERT_TRUE(plain);
    ASSERT_TRUE(engine::ui::UIDriver::Click(plain->enterBtn->gameObject()));
    EXPECT_TRUE(plain->toggle_Sell->activeSelf());
    EXPECT_EQ(p->totalPrice, 3);
    EXPECT_EQ(p->label_SellTotalPrice->text(), "3");
    ASSERT_TRUE(engine::ui::UIDriver::Click(plain->enterBtn->gameObject()));
    EXPECT_FALSE(plain->toggle_Sell->activeSelf());
    EXPECT_EQ(p->totalPrice, 0);
    UIInventory::SetActive(false);
}

// More slots than the list keeps rows for: a row moved to another place shows that place's slot,
// never the item it showed before.
TEST_F(InventoryScreensTest, TheLegacyListsRecycledRowsShowTheSlotTheyMovedTo) {
    Item(1, 9001);
    Item(2, 9000);
    t->Userinfo->InventoryCount = 120;
    UIInventory::SetActive(true);
    Frame();
    UIInventory* p = UIInventory::GetInst();
    ASSERT_TRUE(p && p->pView_Inven.get());
    UIScrollView2* list = p->pView_Inven.get();
    ASSERT_EQ(list->ChildItems().size(), 50u);
    list->SetDragAmount(0.0f, 1.0f, false);  // to the end: the window now shows the last slots
    ASSERT_EQ(list->tailItem()->Index, 119);
    for (const auto& node : list->ChildItems()) {
        auto* icon = node->Target->GetComponentInChildren<UIListItem_Item>(true);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->equipItem, nullptr) << "slot " << node->Index;
        EXPECT_FALSE(icon->itemObj->activeSelf()) << "slot " << node->Index;
    }
    list->SetDragAmount(0.0f, 0.0f, false);  // back to the start: the items return to their rows
    ASSERT_EQ(list->headItem()->Index, 0);
    UIListItem_Item* first = p->RowOf(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->equipItem, p->Sorts[0]);
    EXPECT_TRUE(first->itemObj->activeSelf());
    UIInventory::SetActive(false);
}

TEST_F(InventoryScreensTest, TheLegacyInventoryPlaysTheNewSlotsEffectOnceAndTheLoseGuideOpensIt) {
    CFunc::HandOver.LosePopupType = EUtil::LosePopupType::Equipment;
    UIWaitingRoom_Popup::SetActive(true);
    Frame();
    EXPECT_TRUE(UIInventory::GetActive());
    EXPECT_EQ(CFunc::HandOver.LosePopupType, EUtil::LosePopupType::None);
    UIInventory* p = UIInventory::GetInst();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->AddSlotIndexs.empty());
    t->Userinfo->InventoryCount = 35;
    p->SetSortList();
    EXPECT_EQ(p->AddSlotIndexs, (std::vector<int32_t>{30, 31, 32, 33, 34}));
    // The new slots' backdrops wait for their effect: each shows 1.2 s after its own started.
    std::vector<UIListItem_Item*> added;
    for (const auto& c : p->AddSlotItems)
        if (c.get()) added.push_back(c->GetComponentInChildren<UIListItem_Item>(true));
    ASSERT_FALSE(added.empty());
    for (UIListItem_Item* icon : added) EXPECT_FALSE(icon->itemEmptySlot->activeSelf());
    RunFrames(10, 0.1);  // 1 s: the effects have started (0.5 s, then 0.1 s apart), none has shown yet
    for (UIListItem_Item* icon : added) EXPECT_FALSE(icon->itemEmptySlot->activeSelf());
    for (int i = 0; i < 120; ++i) Frame();
    for (UIListItem_Item* icon : added) EXPECT_TRUE(icon->itemEmptySlot->activeSelf());
    EXPECT_TRUE(p->AddSlotIndexs.empty());
    EXPECT_TRUE(p->AddSlotItems.empty());
    p->SetSortList();  // the same slots again: nothing new
    EXPECT_TRUE(p->AddSlotIndexs.empty());
    UIInventory::SetActive(false);
    UIWaitingRoom_Popup::SetActive(false);
    Frame();
}

TEST_F(InventoryScreensTest, TheLegacySaleAsksReviewsTheSoldItemsFirstBreaksThemAndRebuilds) {
    Item(1, 9001);
    Item(2, 9000);  // plain, level 1: the one the all-sell picks
    Item(3, 9101);
    UIInventory::SetActive(true);
    Frame();
    UIInventory* p = UIInventory::GetInst();
    ASSERT_TRUE(p);
    p->SellMode_OnClick();
    EXPECT_FALSE(p->btn_Sell->activeSelf()) << "nothing picked: only the disabled twin";
    EXPECT_TRUE(p->btn_SellDis->activeSelf());
    p->Sell_OnClick();
    EXPECT_TRUE(EmitsOf("game:breakquip").empty());
    p->AllSell_OnClick();
    EXPECT_TRUE(p->btn_Sell->activeSelf());
    p->Sell_OnClick();
    ASSERT_TRUE(UICommonPopup::GetInst() && UICommonPopup::GetInst()->callback_Yes);
    UICommonPopup::GetInst()->callback_Yes();
    // The review: the sold item leads the list under its own id; the others follow.
    ASSERT_EQ(p->SellListItems.size(), 1u);
    EXPECT_EQ(p->SellListItems[0]->ID, 2);
    ASSERT_EQ(p->Sorts.size(), 3u);
    EXPECT_EQ(p->Sorts[0]->ID, 2);
    Frame();
    UIListItem_Item* sold = p->RowOf(0);
    ASSERT_TRUE(sold && sold->equipItem);
    EXPECT_EQ(sold->equipItem->ID, 2);
    const auto sent = EmitsOf("game:breakquip");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(R"("id":2,"itemId":9000)"), std::string::npos) << sent[0];
    // The reply breaks the sold row, then the notice and the rebuilt list without it.
    Recv("game:breakquip", R"({"res":0,"data":{"reward":[]}})");
    RunFrames(15, 0.1);  // 1.5 s: the row is empty (0.5 s, then 0.8 s a row), the list not yet rebuilt
    EXPECT_FALSE(sold->itemObj->activeSelf());
    EXPECT_TRUE(sold->itemEmptySlot->activeSelf());
    EXPECT_TRUE(p->isSellMode);
    RunFrames(15, 0.1);
    EXPECT_EQ(p->count, 0);
    EXPECT_FALSE(p->isSellMode);
    EXPECT_FALSE(p->isSellReview);
    EXPECT_EQ(p->Sorts.size(), 2u);
    ASSERT_TRUE(UICommonPopup::GetInst());
    EXPECT_NE(UICommonPopup::GetInst()->popupDesc.find(qoLocalization::Get("Lab_Item_Break_Noti")), std::string::npos)
        << UICommonPopup::GetInst()->popupDesc;
    UICommonPopup::SetActive(false);
    UIInventory::SetActive(false);
}

TEST_F(InventoryScreensTest, TheLegacyWornNoticeShowsUnlessAShownUnitWearsAnAttackOrDefenceItem) {
    // Worn items are the player state's worn list, in the wearer's slot, as a login leaves them.
    using ET = EUtil::EquipmentType;
    struct Case {
        const char* what;
        int32_t row;
        int32_t unitLevel;  // 0: the wearer is not shown
        ET slot;            // None: the item lies in the inventory, in no slot
        bool notice;
    } cases[] = {
        {"a shown unit wears a weapon", 9001, 5, ET::Attack, false},
        {"the wearer has no shown grade", 9001, 0, ET::Attack, true},
        {"a shown unit wears armour", 9201, 5, ET::Defense, false},
        {"the worn item has no row", 5555, 5, ET::Attack, true},
        {"the weapon lies in the inventory", 9001, 5, ET::None, true},
    };
    UIInventory::SetActive(true);
    Frame();
    UIInventory* p = UIInventory::GetInst();
    ASSERT_TRUE(p);
    for (const Case& c : cases) {
        t->InventoryItems->clear();
        t->EquipItems->clear();
        t->Units.clear();
        UICommonPopup::SetActive(false);
        auto unit = std::make_shared<qoDB::Unitinfo>();
        unit->UnitID = 1001;
        unit->Level = c.unitLevel;
        for (int k = 1; k <= 4; ++k) unit->userEquipSlotID.Add(static_cast<ET>(k), 0);
        if (c.slot == ET::None) {
            Item(1, c.row);
        } else {
            auto worn = std::make_shared<qoDB::EquipmentItem>();
            worn->ID = 1;
            worn->EquipmentID = c.row;
            t->EquipItems->push_back(worn);
            unit->userEquipSlotID.Set(c.slot, 1);
        }
        t->Units.push_back(unit);
        UICommonPopup::SetActive(false);
        p->EquipInfo_OnClick();
        const bool shown = UICommonPopup::GetActive() && UICommonPopup::GetInst()->popupDesc.find(qoLocalization::Get(
                                                             "Lab_Item_Equip_State_Noti")) != std::string::npos;
        EXPECT_EQ(shown, c.notice) << c.what;
    }
    UICommonPopup::SetActive(false);
    UIInventory::SetActive(false);
}

TEST_F(InventoryScreensTest, ARuneRowShowsItsGradeMarkerAndItsEnchant) {
    engine::GameObject* parent = engine::GameObject::Create("runes");
    UIListItem_Rune* row = UIListItem_Rune::Build(parent, "rune");
    struct Case {
        int32_t grade, enchant;
        int shownMarker;  // -1: none
        const char* label;
    };
    for (const Case& c : {Case{1, 0, 0, ""}, Case{3, 1, 2, "+1"}, Case{5, 12, 4, "+12"}, Case{0, -2, -1, ""}, Case{7, 3, -1, "+3"}}) {
        qoDB::Rune r;
        r.Grade = c.grade;
        r.Enchant = c.enchant;
        row->SetRuneInfo(r);
        for (size_t i = 0; i < row->grade.size(); ++i)
            EXPECT_EQ(row->grade[i]->activeSelf(), static_cast<int>(i) == c.shownMarker) << c.grade << " " << i;
        EXPECT_EQ(row->label_Rune_Stat->text(), c.label) << c.enchant;
        EXPECT_EQ(row->runeInfo.Grade, c.grade);
    }
    engine::Object::DestroyImmediate(parent);
}

// ---- the box popup -------------------------------------------------------------------------------------

TEST_F(InventoryScreensTest, TheBoxSliderStopsAtTheHeldCountOrTheConfiguredMaximum) {
    for (auto [held, max] : {std::pair{3, 3}, std::pair{50, 10}}) {
        auto box = Goods(IT::Box, 400001, held, 77);
        UIItemUsePopup* p = UIItemUsePopup::Open(box);
        ASSERT_TRUE(p);
        Frame();
        SliderBtnComponent* s = p->slider_type1.get();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->MaxCount(), max) << held;
        EXPECT_EQ(p->label_SliderCount_type1->text(), "1 / " + std::to_string(max));
        // The plus button stops at the maximum; the minus button at the template's minimum.
        for (int i = 0; i < 60; ++i) engine::ui::UIDriver::Click(s->addButton->gameObject());
        EXPECT_EQ(s->SelectCount(), max);
        for (int i = 0; i < 60; ++i) engine::ui::UIDriver::Click(s->minusButton->gameObject());
        EXPECT_EQ(s->SelectCount(), 1);
        // Dragged to the bar's far end the count is the maximum, and its label says so.
        ASSERT_TRUE(engine::ui::UIDriver::Drag(s->Slider->gameObject(), engine::Vector2(400.0f, 0.0f)));
        EXPECT_EQ(s->SelectCount(), max);
        EXPECT_EQ(p->label_SliderCount_type1->text(), std::to_string(max) + " / " + std::to_string(max));
        p->OnClick_Use();
        const auto sent = EmitsOf("lobby:boxOpen");
        ASSERT_FALSE(sent.empty());
        EXPECT_NE(sent.back().find("\"count\":" + std::to_string(max)), std::string::npos) << sent.back();
        UIItemUsePopup::SetActive(false);
        Frame();
    }
    // With no configured maximum (-1) the template's own maximum of one box holds.
    UIItemUsePopup::SetActive(true);
    UIItemUsePopup* p = UIItemUsePopup::GetInst();
    ASSERT_TRUE(p);
    p->Initialize(Goods(IT::Box, 400001, 50, 78), -1);
    EXPECT_EQ(p->slider_type1->MaxCount(), 1);
    EXPECT_EQ(p->label_SliderCount_type1->text(), "1 / 1");
}

// The box popup opens over the inventory as a window: the inventory's icons and texts under it
// are dimmed out of reading, and nothing of the two screens is read over the other.
TEST_F(InventoryScreensTest, TheBoxPopupDimsTheInventoryUnderItsWindow) {
    Goods(IT::Box, 400001, 2);
    for (int64_t id = 1; id <= 12; ++id) Item(id, id % 2 ? 9001 : 9101);
    Inv* p = Inv::Open(Inv::inventorySortType::All);
    Frame();
    ASSERT_TRUE(p);
    engine::Transform* enter = p->grid_Inventory->transform()->Find("Reward  1/Item/enterBtn");
    ASSERT_TRUE(enter && engine::ui::UIDriver::Click(enter->gameObject()));
    ASSERT_TRUE(UIItemUsePopup::GetActive());
    Frame();
    engine::render::Renderer r;
    r.Draw(1280, 720);
    std::string overlaps;
    for (const auto& f : engine::render::LayoutCheck::Check(r.frameList(), 1280, 720, false))
        if (f.kind == engine::render::LayoutFinding::Kind::Overlap) overlaps += f.what + "\n";
    EXPECT_EQ(overlaps, "");
    // The popup's own button is read; the inventory's labels are not (its coin line, its rows).
    bool useButton = false;
    for (const auto& d : r.frameList())
        useButton = useButton || (d.kind == engine::render::DrawnItem::Kind::Label &&
                                  d.path.ends_with("/UIItemUsePopup/btn_use/Label"));
    EXPECT_TRUE(useButton);
    const auto& frame = r.frameList();
    size_t dimmed = 0;
    for (size_t i = 0; i < frame.size(); ++i) {
        if (frame[i].kind != engine::render::DrawnItem::Kind::Label || frame[i].path.find("/UIInventoryPopup/") == std::string::npos)
            continue;
        // Something drawn after it over the whole screen lets less than half of it through.
        bool covered = false;
        for (size_t j = i + 1; j < frame.size() && !covered; ++j)
            covered = frame[j].path.find("/UIItemUsePopup/") != std::string::npos &&
                      frame[j].kind != engine::render::DrawnItem::Kind::Label && frame[j].w >= 1280 && frame[j].h >= 720 &&
                      frame[j].alpha >= engine::render::LayoutCheck::kShownAlpha;
        EXPECT_TRUE(covered) << frame[i].path;
        ++dimmed;
    }
    EXPECT_GT(dimmed, 0u);
}

TEST_F(InventoryScreensTest, ATimeBoxPaysItsMinutesTimesTheSliderAndWaitsForItsStage) {
    BoxDataBase::I().InitDataTable(SocketJSONObject::Create(std::string_view(
        R"({"timeBox":[{"id":1400001,"stageId":0,"name":"a","desc":"a","rarity":1,"icon":"","rewardItemType":"1","rewardItemId":"1","rewardItemTime":120},)"
        R"({"id":1400002,"stageId":1010003,"name":"b","desc":"b","rarity":1,"icon":"","rewardItemType":"1","rewardItemId":"1","rewardItemTime":120}]})")));
    AutoBattleDataBase::I().InitDataTable(SocketJSONObject::Create(std::string_view(
        R"({"autoBattleReward":[{"groupId":1,"itemType":1,"itemId":1,"freeAmount":0.5,"maxCount":0}]})")));
    t->Userinfo->AutoBattleLevel = 1;
    t->Userinfo->nextNormalStoryPvEId = 1010003;
    UIItemUsePopup* p = UIItemUsePopup::Open(Goods(IT::TimeBox, 1400001, 5, 81));
    ASSERT_TRUE(p);
    ASSERT_EQ(p->useRewardList.size(), 1u);
    EXPECT_EQ(p->useRewardList[0].totalCnt, 60);
    // The row shows the reward's small sprite beside its count.
    engine::GameObject* line = p->useRewardList[0].uCnt->transform()->parent()->gameObject();
    auto* icon = line->transform()->Find("uIcon") ? line->transform()->Find("uIcon")->GetComponent<engine::ui::UISprite>() : nullptr;
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->spriteName(), UnitFormulas::GetItemSprite(IT::Currency, 1));
    EXPECT_EQ(p->useRewardList[0].uCnt->text(), "60");
    Frame();
    engine::ui::UIDriver::Click(p->slider_type2->addButton->gameObject());
    engine::ui::UIDriver::Click(p->slider_type2->addButton->gameObject());
    EXPECT_EQ(p->useRewardList[0].uCnt->text(), "180");
    EXPECT_EQ(p->label_SliderCount_type2->text(), "3 / 5");
    EXPECT_TRUE(p->stagePossible);
    // The next stage itself still locks its box.
    p->Initialize(Goods(IT::TimeBox, 1400002, 1, 82), 10);
    EXPECT_FALSE(p->stagePossible);
    EXPECT_FALSE(p->btn_use->activeSelf());
    EXPECT_TRUE(p->btn_use_Dis->activeSelf());
    EXPECT_EQ(UIItemUsePopup::StageLabel(1, 1010003), "1-3");
    EXPECT_EQ(UIItemUsePopup::StageLabel(1, 123), "1-0");  // a short id carries no stage number
}

// The question-mark buttons: the workshop's option chances need a selected item and show its row's
// chances; the compose stone and a crafting material that is not equipment show where they are
// found; a plain box shows its own chances.
TEST_F(InventoryScreensTest, TheChanceAndSourceButtonsOpenTheirPopupsForTheRightEntry) {
    auto place = [] {
        UIGetPlaceInfoPopup* g = UIGetPlaceInfoPopup::GetActive() ? UIGetPlaceInfoPopup::GetInst() : nullptr;
        return g && g->item ? std::to_string(static_cast<int32_t>(g->item->ItemType)) + "/" + std::to_string(g->item->ItemID)
                            : std::string("-");
    };
    auto chances = [] {
        UIProbabilityInfoPopup* c = UIProbabilityInfoPopup::GetActive() ? UIProbabilityInfoPopup::GetInst() : nullptr;
        return c ? std::to_string(c->ratioInfo) + "/" + std::to_string(static_cast<int32_t>(c->pInfoType)) : std::string("-");
    };
    auto elevated = Item(1, 9101, 1);
    UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Smelt, nullptr);
    ASSERT_TRUE(w);
    w->OnClick_SmeltProbability();
    EXPECT_EQ(chances(), "-");
    EXPECT_EQ(Toast(), qoLocalization::Get("Txt_Choice_Equipment"));
    EquipmentDataBase::I().InitDataTable(std::make_shared<SocketJSONObject>(
        [] {
            std::string rows = RowsText();
            for (size_t at = rows.find("\"ratioInfo\": 0"); at != std::string::npos; at = rows.find("\"ratioInfo\": 0", at))
                rows.replace(at, 14, "\"ratioInfo\": 6");
            return rows;
        }()));
    w->InitSmeltUI(elevated, false);
    w->OnClick_SmeltProbability();
    EXPECT_EQ(chances(), "6/1");
    {
        // Opened over the workshop, its window is drawn above every part of the workshop.
        Frame();
        engine::render::Renderer r;
        r.Draw(1280, 720);
        const auto& frame = r.frameList();
        size_t window = frame.size(), lastWorkshop = 0;
        for (size_t i = 0; i < frame.size(); ++i) {
            if (window == frame.size() && frame[i].path.ends_with("/UIProbabilityInfoPopup/Window")) window = i;
            if (frame[i].path.find("/UIEquipment/") != std::string::npos) lastWorkshop = i;
        }
        ASSERT_LT(window, frame.size());
        EXPECT_GT(window, lastWorkshop);
    }
    UIProbabilityInfoPopup::SetActive(false);
    w->OnClick_ComposeStoneInfo();
    EXPECT_EQ(place(), "5/7100004");
    UIGetPlaceInfoPopup::SetActive(false);
    UIEquipment::SetActive(false);

    BoxDataBase::I().InitDataTable(SocketJSONObject::Create(std::string_view(
        R"({"box":[{"id":400001,"name":"a","desc":"a","rarity":1,"openType":0,"cutSceneType":0,"resultType":0,)"
        R"("randomBoxRewardId":0,"ratioOpen":1,"icon":"","ratioInfo":12}]})")));
    UIItemUsePopup* box = UIItemUsePopup::Open(Goods(IT::Box, 400001, 2, 70));
    ASSERT_TRUE(box);
    box->OnClick_BtnProbability();
    EXPECT_EQ(chances(), "12/0");
}

// ---- the workshop --------------------------------------------------------------------------------------

TEST_F(InventoryScreensTest, TheStoneValueAddsTheFamilysPriceForEachElevation) {
    // 5 + 3 x (2^2 - 1).
    EXPECT_EQ(UIEquipment::StoneValue({Item(1, 9001, 2)}), 14);
    EXPECT_EQ(UIEquipment::StoneValue({Item(2, 9001, 0), Item(3, 9001, 1)}), 5 + 5 + 3);
}

TEST_F(InventoryScreensTest, TheReinforceBonusGrowsWithFailuresBelowACertainSuccess) {
    EXPECT_EQ(UIEquipment::BonusText(40, 5, 3), "+15%");
    EXPECT_EQ(UIEquipment::BonusText(100, 5, 3), "");
    EXPECT_EQ(UIEquipment::BonusText(40, 5, 0), "+0%");
}

TEST_F(InventoryScreensTest, AnItemAtItsLastLevelShowsNoNextValuesAndRefusesWithAToast) {
    auto last = Item(1, 7101);
    UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Reinforce, last);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->label_NextAP->text(), "-");
    EXPECT_EQ(w->label_ReinforceNeedGold->text(), "0");
    EXPECT_FALSE(w->btn_Reinforce->activeSelf());
    w->OnClick_ReinforceDis();
    EXPECT_EQ(Toast(), "Txt_EquipUpgrade_max");
    EXPECT_TRUE(EmitsOf("lobby:equipreinforce").empty());
}

// The disabled reinforce button of an item short of reinforcement stones alone offers to break
// other equipment into stones, the item itself left out; short of more than the stones it only
// says so.
TEST_F(InventoryScreensTest, AnItemShortOfStonesOffersTheBreakPopupWithoutItself) {
    std::string rows = RowsText();
    rows.insert(rows.rfind('}'), R"(, "equipmentUpgradePrice": [{"type": 1, "rarity": 1, "level": 2, )"
                                 R"("upgradeItemAmount1": 3, "upgradeItemAmount2": 0, "gold": 50, "successRatio": 100, )"
                                 R"("supplyRatio": 0, "breakCount": 0}])");
    EquipmentDataBase::I().InitDataTable(std::make_shared<SocketJSONObject>(rows));
    auto target = Item(21, 9001);
    Item(22, 9001);
    for (auto [gold, opens] : {std::pair{int64_t{100}, true}, std::pair{int64_t{0}, false}}) {
        SCOPED_TRACE(gold);
        t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, gold, 0);
        UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Reinforce, target);
        ASSERT_TRUE(w);
        ASSERT_EQ(w->selectReinforceItem, target);
        w->OnClick_ReinforceDis();
        EXPECT_EQ(UIGetReinforcePopup::GetActive(), opens);
        if (opens) {
            UIGetReinforcePopup* p = UIGetReinforcePopup::GetInst();
            EXPECT_EQ(p->_excludeEquip, 21);
            for (const auto& entry : p->items)
                EXPECT_FALSE(entry.Item && entry.Item->EquipmentItem == target);
        }
        EXPECT_TRUE(EmitsOf("lobby:equipreinforce").empty());
        UIGetReinforcePopup::SetActive(false);
        UIEquipment::SetActive(false);
        Frame();
    }
}

// The break popup over the workshop's reinforce tab: its break plays its own presentation, lists
// what is left and shows the reward text in a message box; the workshop plays no break of its own
// and keeps its reinforce tab and item.
TEST_F(InventoryScreensTest, TheBreakPopupsReplyPlaysInThePopupAndKeepsTheWorkshopOnReinforce) {
    std::string rows = RowsText();
    rows.insert(rows.rfind('}'), R"(, "equipmentUpgradePrice": [{"type": 1, "rarity": 1, "level": 2, )"
                                 R"("upgradeItemAmount1": 3, "upgradeItemAmount2": 0, "gold": 50, "successRatio": 100, )"
                                 R"("supplyRatio": 0, "breakCount": 0}])");
    EquipmentDataBase::I().InitDataTable(std::make_shared<SocketJSONObject>(rows));
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 100, 0);
    auto target = Item(21, 9001);
    Item(22, 9001);
    Item(23, 9101);
    UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Reinforce, target);
    ASSERT_TRUE(w);
    w->OnClick_ReinforceDis();
    ASSERT_TRUE(UIGetReinforcePopup::GetActive());
    UIGetReinforcePopup* p = UIGetReinforcePopup::GetInst();
    Frame();
    Frame();
    ASSERT_TRUE(p->breakMode);
    p->OnClick_SimpleSelect();
    ASSERT_EQ(p->breakItems.size(), 1u);  // the plain 22; the rare 23 stays
    ASSERT_TRUE(UICommonPopup::GetInst() && UICommonPopup::GetInst()->callback_Yes);
    UICommonPopup::GetInst()->callback_Yes();
    UICommonPopup::SetActive(false);
    Recv("game:breakquip", R"({"res":0,"data":{"reward":[{"itemType":5,"itemId":7400001,"freeAmount":2,"paidAmount":0}]}})");
    EXPECT_TRUE(p->presenting);
    RunFrames(4);
    RunFrames(12, 0.3);
    RunFrames(4);
    EXPECT_FALSE(p->presenting);
    ASSERT_TRUE(UIGetReinforcePopup::GetActive());
    std::vector<int64_t> listed;
    for (const auto& e : p->items)
        if (e.Item->EquipmentItem) listed.push_back(e.Item->EquipmentItem->ID);
    EXPECT_EQ(listed, std::vector<int64_t>{23});
    EXPECT_TRUE(p->breakMode);  // back in break mode on the new list
    ASSERT_TRUE(UICommonPopup::GetActive());
    EXPECT_EQ(UICommonPopup::GetInst()->popupType, EUtil::COMMONPOPUP_TYPE::YES);
    EXPECT_EQ(w->CurrentToggleUI(), UIEquipment::ToggleUIType::Reinforce);
    EXPECT_EQ(w->selectReinforceItem, target);
    UIGetReinforcePopup::SetActive(false);
}

// A held material row shows the item it holds in the press-and-hold panel until the finger lifts;
// a short tap does not show it.
TEST_F(InventoryScreensTest, AHeldMaterialRowShowsItsItemInThePanelUntilReleased) {
    Item(1, 9001);
    auto second = Item(2, 9101);
    UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Reinforce, nullptr);
    ASSERT_TRUE(w);
    Frame();
    ASSERT_TRUE(w->equipmentInfoCom);
    EquipmentInfoPressCom* panel = w->equipmentInfoCom.get();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    const auto at_ = std::find(w->compareItems.begin(), w->compareItems.end(), second);
    ASSERT_NE(at_, w->compareItems.end());
    engine::GameObject* row = engine::ui::UIDriver::Find(
        w->grid_Material.get(), "Material " + std::to_string(at_ - w->compareItems.begin() + 1));
    ASSERT_TRUE(row);
    engine::GameObject* button = row->transform()->Find("btn_Material")->gameObject();
    const engine::Vector2 at = engine::ui::UIDriver::ScreenPointOf(button);

    engine::ui::UICamera::ProcessPress(0, at);
    RunFrames(10);  // 0.2 s: a tap
    engine::ui::UICamera::ProcessRelease(0, at);
    Frame();
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    engine::ui::UICamera::ProcessPress(0, at);
    RunFrames(40);  // 0.8 s: held
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->item, second);
    EXPECT_TRUE(w->isInfoComOpen);
    engine::ui::UICamera::ProcessRelease(0, at);
    Frame();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(w->isInfoComOpen);
}

// The item being reinforced, held in its slot over the workshop's background, shows its
// information until released; a tap does not.
TEST_F(InventoryScreensTest, AHeldReinforceIconShowsItsItemInThePanelUntilReleased) {
    auto target = Item(1, 9001);
    UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Reinforce, target);
    ASSERT_TRUE(w);
    Frame();
    EquipmentInfoPressCom* panel = w->equipmentInfoCom.get();
    ASSERT_TRUE(panel);
    auto* icon = w->tr_ReinforceItem_Pos->GetComponentInChildren<UIListItem_Item>();
    ASSERT_TRUE(icon);
    ASSERT_TRUE(icon->enterBtn);
    const engine::Vector2 at = engine::ui::UIDriver::ScreenPointOf(icon->enterBtn->gameObject());

    engine::ui::UICamera::ProcessPress(0, at);
    RunFrames(10);  // 0.2 s: a tap
    engine::ui::UICamera::ProcessRelease(0, at);
    Frame();
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    engine::ui::UICamera::ProcessPress(0, at);
    RunFrames(40);  // 0.8 s: held
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->item, target);
    engine::ui::UICamera::ProcessRelease(0, at);
    Frame();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    UIEquipment::SetActive(false);
}

TEST_F(InventoryScreensTest, ElevationTakesAnUnwornMaterialOfTheSameKindAndGradeAndSendsBoth) {
    UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Elevate, Item(1, 9101, 5));
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->selectElevateItem);  // at the top grade: no selection
    auto target = Item(2, 9101, 1);
    auto same = Item(3, 9101, 1);
    Item(4, 9101, 0);    // another grade
    Item(5, 9102, 1);    // another rarity
    auto worn = Item(6, 9101, 1);  // worn: in the worn list, not the inventory
    worn->equipUnitId = 1001;
    t->InventoryItems->pop_back();
    t->EquipItems->push_back(worn);
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 1000, 0);
    w->MaterialClickEvent(target);
    ASSERT_EQ(w->selectElevateItem, target);
    ASSERT_EQ(w->compareItems, (std::vector<UIEquipment::EquipPtr>{same}));
    w->MaterialClickEvent(same);
    EXPECT_EQ(w->selectElevateMaterialItem, same);
    EXPECT_TRUE(w->compareItems.empty());
    EXPECT_TRUE(w->btn_Elevate->activeSelf());
    w->OnClick_Elevate();
    const auto sent = EmitsOf("lobby:equipreinforce");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], R"({"id":2,"source":3,"type":2,"count":1})");
}

// Each option line's star is lit for an option (or the one the next grade gains) and dim for an empty place.
TEST_F(InventoryScreensTest, OptionLinesLightTheirStarOnlyForAnOption) {
    UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Elevate, nullptr);
    ASSERT_TRUE(w);
    auto item = Item(1, 9101, 1);
    item->option = {1};
    w->SetAddOption(w->nextElevateOption, item, true, true);
    const std::vector<std::string> expected = {"Icon_Grade", "Icon_Grade", "Icon_Grade_Dis", "Icon_Grade_Dis", "Icon_Grade_Dis"};
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(w->nextElevateOption[i].spr_Star) << i;
        EXPECT_EQ(w->nextElevateOption[i].spr_Star->spriteName(), expected[i]) << i;
    }
    EXPECT_EQ(w->nextElevateOption[1].label_Option->text(), qoLocalization::Get("Txt_Equip_acquire"));
    w->SetAddOption(w->prevElevateOption, nullptr, false, false);
    EXPECT_EQ(w->prevElevateOption[0].spr_Star->spriteName(), "Icon_Grade_Dis");
    UIEquipment::SetActive(false);
}

TEST_F(InventoryScreensTest, BreakSlotsFillInOrderRefuseAFourthAndCloseUpOnRemoval) {
    auto a = Item(1, 9001), b = Item(2, 9001), c = Item(3, 9001), d = Item(4, 9001);
    UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Break, nullptr);
    ASSERT_TRUE(w);
    for (const auto& i : {a, b, c}) w->MaterialClickEvent(i);
    w->MaterialClickEvent(d);
    EXPECT_EQ(Toast(), "Dat_Altar_Text_1");
    EXPECT_EQ(w->breakEquipIdList, (std::vector<UIEquipment::EquipPtr>{a, b, c}));
    w->RemoveBreakItem(b);
    EXPECT_EQ(w->breakEquipIdList, (std::vector<UIEquipment::EquipPtr>{a, c}));
    EXPECT_TRUE(w->breakItems[1].obj_Item->activeSelf());
    EXPECT_FALSE(w->breakItems[2].obj_Item->activeSelf());
    EXPECT_EQ(w->label_BreakGetEquipStone->text(), "10");
}

// An item put into a break slot leaves the list where the player scrolled it: the item's row is
// gone and the rows around stay in view, not back at the list's start.
TEST_F(InventoryScreensTest, PuttingAnItemInToBreakKeepsTheListWhereItStands) {
    for (int64_t id = 1; id <= 40; ++id) Item(id, 9001);
    UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Break, nullptr);
    ASSERT_TRUE(w && w->materialList);
    UIScrollView3* list = w->materialList.get();
    engine::ui::UIScrollView* view =
        list->ScrollView ? list->ScrollView.get() : list->gameObject()->GetComponent<engine::ui::UIScrollView>();
    ASSERT_TRUE(view);
    ASSERT_EQ(list->totalSize, 40);
    auto firstShown = [list] {
        int32_t first = INT32_MAX;
        for (const auto& r : list->Items())
            if (r && r->gameObject()->activeSelf()) first = std::min(first, r->Index);
        return first;
    };
    for (int i = 0; i < 10; ++i) {
        view->MoveRelative(engine::Vector3(0.0f, list->ItemSize.y, 0.0f));
        Frame();
    }
    const int32_t before = firstShown();
    ASSERT_GT(before, 3);
    const auto chosen = w->compareItems[static_cast<size_t>(before + 1)];
    w->MaterialClickEvent(chosen);
    Frame();
    EXPECT_EQ(w->breakEquipIdList, (std::vector<UIEquipment::EquipPtr>{chosen}));
    EXPECT_EQ(list->totalSize, 39);
    EXPECT_EQ(std::count(w->compareItems.begin(), w->compareItems.end(), chosen), 0);
    EXPECT_EQ(firstShown(), before) << "the list stays where it stands";
}

// Each icon placed in a tab's slot carries its own remove button; pressing it takes that item out
// of the tab, and no removal happens while a presentation runs.
TEST_F(InventoryScreensTest, TheSlotIconsRemoveButtonsTakeTheirItemOutOfTheTab) {
    auto icon = [](engine::GameObject* slot) -> UIListItem_Item* {
        return slot ? slot->GetComponentInChildren<UIListItem_Item>(true) : nullptr;
    };
    // The press may destroy the icon it lands on: only its landing is checked.
    auto pressRemove = [](UIListItem_Item* i) {
        if (!i || !i->btn_Remove || !i->btn_Remove->gameObject()->activeInHierarchy()) return false;
        engine::GameObject* b = i->btn_Remove->gameObject();
        const bool lands = engine::ui::UICamera::HitTest(engine::ui::UIDriver::ScreenPointOf(b)) == b;
        engine::ui::UIDriver::Click(b);
        return lands;
    };
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 1000, 0);
    {  // reinforce target
        auto target = Item(1, 9001);
        UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Reinforce, target);
        ASSERT_TRUE(w && w->selectReinforceItem);
        w->presenting = true;
        ASSERT_TRUE(pressRemove(icon(w->tr_ReinforceItem_Pos.get())));
        EXPECT_EQ(w->selectReinforceItem, target);
        w->presenting = false;
        ASSERT_TRUE(pressRemove(icon(w->tr_ReinforceItem_Pos.get())));
        EXPECT_FALSE(w->selectReinforceItem);
        EXPECT_FALSE(icon(w->tr_ReinforceItem_Pos.get()));
        UIEquipment::SetActive(false);
    }
    t->InventoryItems->clear();
    {  // elevate material, then the item itself
        auto target = Item(2, 9101, 1), same = Item(3, 9101, 1);
        UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Elevate, target);
        ASSERT_TRUE(w);
        EXPECT_FALSE(icon(w->tr_ElevateMaterialItem_Pos.get())->btn_Remove->gameObject()->activeSelf());  // placeholder
        w->MaterialClickEvent(same);
        EXPECT_TRUE(w->btn_Elevate->activeSelf());
        ASSERT_TRUE(pressRemove(icon(w->tr_ElevateMaterialItem_Pos.get())));
        EXPECT_FALSE(w->selectElevateMaterialItem);
        EXPECT_EQ(w->compareItems, (std::vector<UIEquipment::EquipPtr>{same}));
        EXPECT_FALSE(w->btn_Elevate->activeSelf());
        EXPECT_TRUE(w->btn_Elevate_Dis->activeSelf());
        EXPECT_FALSE(icon(w->tr_ElevateMaterialItem_Pos.get())->btn_Remove->gameObject()->activeSelf());
        ASSERT_TRUE(pressRemove(icon(w->tr_ElevateItem_Pos.get())));
        EXPECT_FALSE(w->selectElevateItem);
        UIEquipment::SetActive(false);
    }
    t->InventoryItems->clear();
    {  // compose material, then the target
        auto target = Item(4, 7201);
        Item(5, 7201);
        UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Compose, target);
        ASSERT_TRUE(w);
        // A target without materials: its slot's hint gone, the no-material text shown.
        EXPECT_FALSE(w->obj_ComposeItem_Effect->activeSelf());
        EXPECT_TRUE(w->obj_EmptyComposeMaterialLabel_2->activeSelf());
        w->MaterialClickEvent(w->compareItems.front());
        ASSERT_EQ(w->composeEquipList.size(), 1u);
        EXPECT_FALSE(w->obj_EmptyComposeMaterialLabel_2->activeSelf());
        EXPECT_EQ(w->totalMatNeedCost, 8);
        ASSERT_TRUE(pressRemove(icon(w->grid_ComposeMaterial.get())));
        EXPECT_TRUE(w->composeEquipList.empty());
        EXPECT_EQ(w->totalMatNeedCost, 4);
        EXPECT_EQ(w->compareItems.size(), 1u);
        ASSERT_TRUE(pressRemove(icon(w->tr_ComposeItem_Pos.get())));
        EXPECT_FALSE(w->selectComposeItem);
        // Without a target the slot asks for one again, and no material text stands.
        EXPECT_TRUE(w->obj_ComposeItem_Effect->activeSelf());
        EXPECT_FALSE(w->obj_EmptyComposeMaterialLabel_2->activeSelf());
        UIEquipment::SetActive(false);
    }
    t->InventoryItems->clear();
    {  // a break slot closes up
        auto a = Item(6, 9001), b = Item(7, 9001);
        UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Break, nullptr);
        ASSERT_TRUE(w);
        w->MaterialClickEvent(a);
        w->MaterialClickEvent(b);
        ASSERT_TRUE(pressRemove(icon(w->breakItems[0].tr_ListItemPos.get())));
        EXPECT_EQ(w->breakEquipIdList, (std::vector<UIEquipment::EquipPtr>{b}));
        EXPECT_EQ(icon(w->breakItems[0].tr_ListItemPos.get())->equipItem, b);
        EXPECT_FALSE(w->breakItems[1].obj_Item->activeSelf());
    }
}

TEST_F(InventoryScreensTest, TheQuickFillTakesPlainItemsOfTheSavedKindsOnly) {
    Item(1, 9001);
    Item(2, 9201);  // plain armour
    Item(3, 9101);  // rare: never taken
    UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Break, nullptr);
    ASSERT_TRUE(w);
    w->OnClick_BreakOption();
    EXPECT_EQ(w->gFilterToggles, (std::array<bool, 3>{true, true, false}));
    // The panel shows which kinds are on, and follows each press.
    const auto marks = [w] {
        std::array<bool, 3> out{};
        for (size_t i = 0; i < out.size(); ++i) out[i] = w->gFilterMarks[i] && w->gFilterMarks[i]->activeSelf();
        return out;
    };
    EXPECT_EQ(marks(), (std::array<bool, 3>{true, true, false}));
    w->OnClick_BreakOptionToggle(w->gFilter->transform()->Find("gFilterToggle2")->gameObject());
    EXPECT_EQ(marks(), (std::array<bool, 3>{true, true, true}));
    w->OnClick_BreakOptionExit();  // closed unsaved: the next opening shows the stored kinds again
    w->OnClick_BreakOption();
    EXPECT_EQ(marks(), (std::array<bool, 3>{true, true, false}));
    for (int i = 0; i < 2; ++i) w->gFilterToggles[i] = false;
    w->OnClick_BreakOptionApply();
    EXPECT_EQ(Toast(), "Txt_Sort_One_More_Option");
    EXPECT_TRUE(w->gFilter->activeSelf());
    w->gFilterToggles = {false, true, false};
    w->OnClick_BreakOptionApply();
    EXPECT_FALSE(w->gFilter->activeSelf());
    EXPECT_EQ(UIEquipment::BreakOptionFlags(), (std::array<bool, 3>{false, true, false}));
    w->OnClick_NormalAllBreak();
    ASSERT_EQ(w->breakEquipIdList.size(), 1u);
    EXPECT_EQ(w->breakEquipIdList[0]->ID, 2);
}

// The workshop's break reply: each used slot bursts with the content's effect and vanishes a second
// later, the stones' arrival shows, then the toast and empty slots. A piece put in right after is
// not hidden by the timer of the slot that broke before it.
TEST_F(InventoryScreensTest, TheWorkshopBreakBurstsEachSlotThenShowsTheStonesAndAFreshPickStays) {
    ResourceDataBase::ResetInstanceForTests();
    ResourceLoader::ResetForTests();
    ResourceDataBase::I().ResourcesDataTable(
        SocketJSONObject::Create(R"({"fx_Destroy_001.prefab": "direction\\Break\\fx_Destroy_001.prefab"})"));
    GameAsset a;
    a.kind = GameAsset::Kind::Template;
    a.name = "fx_Destroy_001";
    a.templateName = "test_fx/WorkshopDestroy";
    engine::Templates::Register(a.templateName, [](engine::GameObject& root) {
        auto* timer = root.AddComponent<DeleteTime>();
        timer->m_fLifeTime = 0.5f;
        timer->set_enabled(false);
    });
    MemoryAssetStore store;
    store.AddBundleAsset("direction", "fx_Destroy_001.prefab", a);
    store.Install();

    auto first = Item(1, 9001), second = Item(2, 9001), later = Item(3, 9001);
    UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Break, nullptr);
    ASSERT_TRUE(w);
    w->MaterialClickEvent(first);
    w->MaterialClickEvent(second);
    const auto bursts = [w](size_t slot) {
        int32_t n = 0;
        engine::Transform* under = w->breakItems[slot].tr_ListItemPos->transform();
        for (int32_t i = 0; i < under->childCount(); ++i)
            if (auto* timer = under->GetChild(i)->GetComponent<DeleteTime>()) n += timer->enabled() ? 1 : 0;
        return n;
    };
    w->RecvBreakPacket("got 10");
    EXPECT_TRUE(w->presenting);
    EXPECT_EQ(bursts(0), 1);  // handed to the icon's anchor, beside the icon
    EXPECT_EQ(bursts(1), 0);  // the second waits its 0.1 s
    EXPECT_FALSE(w->vfx_BreakGet->activeSelf());
    RunFrames(3, 0.05);
    EXPECT_EQ(bursts(1), 1);
    RunFrames(2, 0.05);
    EXPECT_TRUE(w->vfx_BreakGet->activeSelf());
    EXPECT_TRUE(w->breakItems[0].obj_Item->activeSelf());  // the slots stay until their second is up
    RunFrames(6, 0.1);
    EXPECT_FALSE(w->presenting);
    EXPECT_EQ(Toast(), "got 10");
    EXPECT_FALSE(w->vfx_BreakGet->activeSelf());
    EXPECT_TRUE(w->breakEquipIdList.empty());
    EXPECT_TRUE(w->breakEffect);  // kept for the next break
    w->MaterialClickEvent(later);
    RunFrames(10, 0.1);
    EXPECT_TRUE(w->breakItems[0].obj_Item->activeSelf()) << "the earlier break's timer leaves the new pick shown";
    EXPECT_EQ(w->breakEquipIdList, (std::vector<UIEquipment::EquipPtr>{later}));
    UIEquipment::SetActive(false);
    Frame();
    ResourceLoader::ResetForTests();
    ResourceDataBase::ResetInstanceForTests();
}

TEST_F(InventoryScreensTest, RegisterAllTakesMaterialsUntilThePointsAreMetAndTheNeedNeverGoesNegative) {
    auto target = Item(1, 7201);  // 4 points of its own, 10 needed
    Item(2, 7201);
    Item(3, 7201);
    Item(4, 7201);
    UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Compose, nullptr);
    ASSERT_TRUE(w);
    w->OnClick_ComposeRegisterAll();
    EXPECT_EQ(Toast(), "Txt_Equip_Not_Select");
    w->MaterialClickEvent(target);
    EXPECT_EQ(w->needComposeCost, 10);
    EXPECT_EQ(w->totalMatNeedCost, 4);
    EXPECT_EQ(w->compareItems.size(), 3u);
    w->OnClick_ComposeRegisterAll();
    // 4 + 4 + 4 = 12: two materials, the last bringing the points above the need.
    EXPECT_EQ(w->composeEquipList.size(), 2u);
    EXPECT_EQ(w->totalMatNeedCost, 12);
    EXPECT_EQ(w->label_NeedComposeStone->text(), "0");
    EXPECT_FALSE(w->btn_ComposeAllRegister->activeSelf());
    w->MaterialClickEvent(w->compareItems.front());
    EXPECT_EQ(Toast(), "Txt_Compose_Same_Equip_Message");
    EXPECT_EQ(w->composeEquipList.size(), 2u);
}

// The material list recycles its rows: a long list makes only the rows in view, fills them again
// after a press, and the pressed row lives on.
TEST_F(InventoryScreensTest, TheMaterialListRecyclesItsRowsAndAPressSelectsThatRowsItem) {
    for (int64_t id = 1; id <= 40; ++id) Item(id, id % 2 ? 9001 : 9101);
    UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Reinforce, nullptr);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->compareItems.size(), 40u);
    const auto rows = w->grid_Material->GetComponentsInChildren<UIScrollView3Item>(true);
    EXPECT_LT(rows.size(), 40u);
    EXPECT_GE(rows.size(), 4u);
    engine::Transform* b = w->grid_Material->transform()->Find("Material 2/btn_Material");
    ASSERT_TRUE(b);
    engine::Ref<engine::GameObject> pressed(b->gameObject());
    ASSERT_TRUE(engine::ui::UIDriver::Click(pressed.get()));
    ASSERT_TRUE(w->selectReinforceItem);
    EXPECT_EQ(w->selectReinforceItem, w->compareItems[1]);
    Frame();
    EXPECT_TRUE(pressed.get());
    EXPECT_EQ(w->grid_Material->GetComponentsInChildren<UIScrollView3Item>(true).size(), rows.size());
}

// The tutorial's workshop targets: the reinforce button only on its tab, the first material row on
// any tab, and a tab by its type.
TEST_F(InventoryScreensTest, TheTutorialReachesTheWorkshopsButtonsRowsAndTabs) {
    using Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    Item(1, 9101);
    UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Reinforce, nullptr);
    ASSERT_TRUE(w);
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(AlarmPosition::UIReinforceUpgradePopup_ReinforceButton, 0), nullptr);
    TutorialFunc::AlarmClickNext(AlarmPosition::UIAltarEquip_ReinforceAttackItem, 0);
    ASSERT_TRUE(w->selectReinforceItem);
    EXPECT_EQ(w->selectReinforceItem->ID, 1);
    EXPECT_NE(TutorialFunc::GetAlarmTransform(AlarmPosition::UIReinforceUpgradePopup_ReinforceButton, 0), nullptr);
    TutorialFunc::AlarmClickNext(AlarmPosition::UIAltarEquip_ToggleBtnFromValue,
                                 static_cast<int32_t>(UIEquipment::ToggleUIType::Compose));
    EXPECT_EQ(w->CurrentToggleUI(), UIEquipment::ToggleUIType::Compose);
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(AlarmPosition::UIReinforceUpgradePopup_ReinforceButton, 0), nullptr);
    EXPECT_NE(TutorialFunc::GetAlarmTransform(AlarmPosition::UIAltarEquip_ComposeMainItem, 0), nullptr);
}

TEST_F(InventoryScreensTest, ATabSwitchDuringAPresentationFinishesItOnce) {
    auto item = Item(1, 9001);
    UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Reinforce, item);
    ASSERT_TRUE(w);
    w->RecvUpgradePacket(item, 1);
    EXPECT_TRUE(w->presenting);
    w->OnClick_MainToggle(w->toggles[2].toggle.get());
    EXPECT_FALSE(w->presenting);
    EXPECT_EQ(w->CurrentToggleUI(), UIEquipment::ToggleUIType::Break);
    RunFrames(8, 0.3);
    RunFrames(3);
    // The stopped routine plays no closing step later: the Break tab stays as it was set up.
    EXPECT_EQ(w->CurrentToggleUI(), UIEquipment::ToggleUIType::Break);
    EXPECT_FALSE(w->obj_Reinforce->activeSelf());
}

// A reply that arrives during the last one's presentation closes that one at once on the newer
// item and result, then presents the newer one.
TEST_F(InventoryScreensTest, AReplyDuringAPresentationClosesItOnTheNewerResult) {
    auto item = Item(1, 9001);
    UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Reinforce, item);
    ASSERT_TRUE(w);
    w->RecvUpgradePacket(item, 1);
    ASSERT_TRUE(w->presenting);
    auto newer = std::make_shared<qoDB::EquipmentItem>(*item);
    w->RecvUpgradePacket(newer, 0);
    EXPECT_EQ(w->selectReinforceItem, newer);
    EXPECT_NE(Toast().find("Fail"), std::string::npos) << Toast();
    EXPECT_TRUE(w->presenting);
    RunFrames(8, 0.3);
    EXPECT_FALSE(w->presenting);
    EXPECT_EQ(w->selectReinforceItem, newer);
    EXPECT_NE(Toast().find("Fail"), std::string::npos) << Toast();
}

// The presentation shows the result's effect, then the arrival effects, and the closing set-up
// puts them all away; a failure shows its own effect.
TEST_F(InventoryScreensTest, ThePresentationsShowTheirEffectsInTurnAndTheSetUpHidesThem) {
    auto item = Item(1, 9001);
    UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Reinforce, item);
    ASSERT_TRUE(w);
    auto shown = [](const engine::Ref<engine::GameObject>& fx) { return fx && fx->activeSelf(); };
    for (int32_t success : {1, 0}) {
        SCOPED_TRACE(success);
        w->RecvUpgradePacket(item, success);
        EXPECT_EQ(shown(w->vfx_ReinforceEffect), success == 1);
        EXPECT_EQ(shown(w->vfx_ReinforceEffect_Fail), success != 1);
        EXPECT_FALSE(shown(w->vfx_ReinforceGet));
        RunFrames(2, 0.3);
        EXPECT_TRUE(shown(w->vfx_ReinforceGet));
        EXPECT_TRUE(shown(w->vfx_ReinforceGet2));
        RunFrames(4, 0.3);
        ASSERT_FALSE(w->presenting);
        for (const auto* fx : {&w->vfx_ReinforceEffect, &w->vfx_ReinforceEffect_Fail, &w->vfx_ReinforceGet, &w->vfx_ReinforceGet2})
            EXPECT_FALSE(shown(*fx));
    }
    auto target = Item(2, 9001);
    w->Initialize(UIEquipment::ToggleUIType::Elevate, target);
    // The material slot's stand-in is the item greyed, without the level mark the item wears.
    auto slotIcon = [](const engine::Ref<engine::GameObject>& slot) {
        return slot->GetComponentInChildren<UIListItem_Item>(true);
    };
    ASSERT_TRUE(slotIcon(w->tr_ElevateItem_Pos) && slotIcon(w->tr_ElevateMaterialItem_Pos));
    EXPECT_TRUE(slotIcon(w->tr_ElevateItem_Pos)->obj_EquipReinforce->activeSelf());
    EXPECT_FALSE(slotIcon(w->tr_ElevateMaterialItem_Pos)->obj_EquipReinforce->activeSelf());
    w->RecvUpgradePacket(target, 1);
    EXPECT_TRUE(shown(w->vfx_ElevateEffect));
    EXPECT_FALSE(shown(w->vfx_ElevateGet));
    RunFrames(2, 0.3);
    EXPECT_TRUE(shown(w->vfx_ElevateGet));
    // Leaving the tab finishes the presentation at once and puts its effects away.
    w->OnClick_MainToggleFromToggleType(UIEquipment::ToggleUIType::Reinforce);
    EXPECT_FALSE(w->presenting);
    EXPECT_FALSE(shown(w->vfx_ElevateEffect));
    EXPECT_FALSE(shown(w->vfx_ElevateGet));
}

// Smelt shows its effect, then its arrival, and closes on a notice and the returned item; compose
// keeps its one effect through both waits and closes on the reward list and an empty tab.
TEST_F(InventoryScreensTest, SmeltAndComposePresentTheirOwnEffectsAndCloseOnTheirResult) {
    auto shown = [](const engine::Ref<engine::GameObject>& fx) { return fx && fx->activeSelf(); };
    auto item = Item(1, 9001, 1);
    UIEquipment* w = UIEquipment::Open(UIEquipment::ToggleUIType::Smelt, item);
    ASSERT_TRUE(w);
    EXPECT_FALSE(shown(w->vfx_SmeltEffect));
    auto smelted = std::make_shared<qoDB::EquipmentItem>(*item);
    w->RecvUpgradePacket(smelted, 0);
    EXPECT_TRUE(shown(w->vfx_SmeltEffect));
    EXPECT_FALSE(shown(w->vfx_SmeltGet));
    RunFrames(2, 0.3);
    EXPECT_TRUE(shown(w->vfx_SmeltGet));
    RunFrames(4, 0.3);
    ASSERT_FALSE(w->presenting);
    EXPECT_FALSE(shown(w->vfx_SmeltEffect));
    EXPECT_FALSE(shown(w->vfx_SmeltGet));
    EXPECT_EQ(w->selectSmeltItem, smelted);
    ASSERT_TRUE(UICommonPopup::GetInst() && UICommonPopup::GetInst()->gameObject()->activeSelf());
    EXPECT_EQ(UICommonPopup::GetInst()->popupType, EUtil::COMMONPOPUP_TYPE::YES);
    EXPECT_NE(UICommonPopup::GetInst()->popupDesc.find("Txt_Itemlist_Refine_Success"), std::string::npos);
    UICommonPopup::SetActive(false);

    auto target = Item(2, 7201);
    w->Initialize(UIEquipment::ToggleUIType::Compose, target);
    ASSERT_EQ(w->selectComposeItem, target);
    EXPECT_FALSE(shown(w->vfx_ComposeEffect));
    auto made = Item(3, 7202);
    w->RecvUpgradePacket(made, 0);
    EXPECT_TRUE(shown(w->vfx_ComposeEffect));
    RunFrames(2, 0.3);
    EXPECT_TRUE(shown(w->vfx_ComposeEffect));
    RunFrames(4, 0.3);
    ASSERT_FALSE(w->presenting);
    EXPECT_FALSE(shown(w->vfx_ComposeEffect));
    EXPECT_FALSE(w->selectComposeItem);
    UIStoreResultPopup* result = UIStoreResultPopup::GetInst();
    ASSERT_TRUE(result && result->gameObject()->activeSelf());
    ASSERT_EQ(result->GoosRewards.size(), 1u);
    EXPECT_EQ(result->GoosRewards[0]->ItemType, IT::EquipItem);
    EXPECT_EQ(result->GoosRewards[0]->ItemID, 7202);
    EXPECT_EQ(result->GoosRewards[0]->ID, 3);
    EXPECT_EQ(result->GoosRewards[0]->FreeAmount, 1);
    UIStoreResultPopup::SetActive(false);
}

// A tab whose content is shut wears its lock, whose press tells why; asked for, the tab opens
// anyway, but a click cannot enter it. Opening puts a held panel away.
TEST_F(InventoryScreensTest, ALockedTabWearsItsLockAndOpensOnlyWhenAskedFor) {
    using Tab = UIEquipment::ToggleUIType;
    UserContentsOpenData shut;
    shut.Contents = EUtil::UserContents::Altar_EquipBreak;
    shut.StageID = 1010201;
    UserDataBase::I().ReplaceRowsForTests({shut}, {});
    t->Userinfo->nextNormalStoryPvEId = 1010105;
    auto item = Item(1, 9001);
    UIEquipment* w = UIEquipment::Open(Tab::Reinforce, nullptr);
    ASSERT_TRUE(w);
    UIEquipment::MainToggle& breakTab = w->toggles[static_cast<size_t>(Tab::Break)];
    breakTab.contents = EUtil::UserContents::Altar_EquipBreak;
    breakTab.btn_Lock = engine::ui::Build::Button(breakTab.toggle.get(), "btn_Lock", "", 40, 40)->gameObject();
    w->ShowInfoCom(item);
    ASSERT_TRUE(w->isInfoComOpen);

    w->Initialize(Tab::Break, nullptr);
    EXPECT_EQ(w->CurrentToggleUI(), Tab::Break);
    EXPECT_TRUE(w->obj_Break->activeSelf());
    EXPECT_TRUE(breakTab.btn_Lock->activeSelf());
    EXPECT_FALSE(w->isInfoComOpen);
    EXPECT_FALSE(w->equipmentInfoCom->gameObject()->activeSelf());
    ASSERT_TRUE(engine::ui::UIDriver::Click(breakTab.btn_Lock.get()));
    Frame();
    EXPECT_TRUE(UIContentsLock::GetActive());
    UIContentsLock::SetActive(false);

    w->OnClick_MainToggle(w->toggles[static_cast<size_t>(Tab::Reinforce)].toggle.get());
    ASSERT_EQ(w->CurrentToggleUI(), Tab::Reinforce);
    w->OnClick_MainToggle(breakTab.toggle.get());
    EXPECT_EQ(w->CurrentToggleUI(), Tab::Reinforce);
    EXPECT_TRUE(w->obj_Reinforce->activeSelf());
    UserDataBase::ResetInstanceForTests();
}

// The detail popup's arrows walk the inventory's equipment keeping the popup's own arrows and
// share button.
TEST_F(InventoryScreensTest, TheDetailPopupsArrowsKeepItsArrowsAndShareButton) {
    Item(11, 9102);
    Item(12, 9101);
    Item(10, 9001);
    Inv* inv = Inv::Open(Inv::inventorySortType::All);
    Frame();
    ASSERT_TRUE(inv);
    UIItemInfoPopup* p = UIItemInfoPopup::Open(inv->GetNextEquipmentItem(11), true, true);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->data->ID, 12);
    p->OnClick_Light();
    EXPECT_EQ(p->data->ID, 10);
    p->OnClick_Left();
    p->OnClick_Left();
    EXPECT_EQ(p->data->ID, 11);
    EXPECT_TRUE(p->isArrow);
    EXPECT_TRUE(p->isShare);
    EXPECT_TRUE(p->w.obj_BtnArrow->activeSelf());
    EXPECT_TRUE(p->w.btn_share->activeSelf());
    UIItemInfoPopup::SetActive(false);
}

// ---- crafting ------------------------------------------------------------------------------------------

class CraftingTest : public InventoryScreensTest {
protected:
    void SetUp() override {
        InventoryScreensTest::SetUp();
        auto& h = qoDB::ContentTables::hooks();
        h.manufactureDatas = [this] { return recipes; };
        h.manufactureMaterialDatas = [this](int32_t group) {
            std::vector<qoDB::ManufactureMaterialRow> out;
            for (const auto& m : materials)
                if (m.GroupID == group) out.push_back(m);
            return out;
        };
    }
    void TearDown() override {
        NotifyManager::Current().manufactureNotiList.clear();
        NotifyManager::Current().manufactureSaveNoti.clear();
        Tutorial::TutorialFunc::SetInfo.reset();
        InventoryScreensTest::TearDown();
    }
    qoDB::ManufactureRow Recipe(int32_t id, int32_t maxCount, int32_t order, int32_t group) {
        qoDB::ManufactureRow r;
        r.ID = id;
        r.Category = EUtil::ManufactureCategory::AttackWeapon;
        r.MaxCount = maxCount;
        r.ItemType = IT::UpgradeItem;
        r.ItemID = 7100004;
        r.ItemAmount = 1;
        r.MaterialGroupId = group;
        r.Order = order;
        recipes.push_back(r);
        return r;
    }
    void Material(int32_t group, IT type, int32_t id, int32_t amount) {
        qoDB::ManufactureMaterialRow m;
        m.GroupID = group;
        m.ItemType = type;
        m.ItemID = id;
        m.ItemAmount = amount;
        materials.push_back(m);
    }
    std::vector<qoDB::ManufactureRow> recipes;
    std::vector<qoDB::ManufactureMaterialRow> materials;
};

TEST_F(CraftingTest, TheCraftableCountFollowsMaterialsAndTheRecipeLimit) {
    Material(1, IT::UpgradeItem, 7100001, 3);
    Material(2, IT::UpgradeItem, 7100002, 1);
    Recipe(1, 5, 1, 1);
    Recipe(2, 0, 1, 1);
    Recipe(3, 0, 1, 2);
    Goods(IT::UpgradeItem, 7100001, 10);
    Goods(IT::UpgradeItem, 7100002, 250);
    struct Case {
        int32_t recipe, count, left;
    };
    for (const Case& c : {Case{1, 4, 1}, Case{2, 0, 3}, Case{3, 0, 100}}) {
        auto info = qoDB::ManufactureInfo::GetManufactureInfo(c.recipe, c.count);
        EXPECT_EQ(info->LeftMaxCount, c.left) << c.recipe;
    }
}

// The new-item presentation: a crafted coin shows plainly with its name; a weapon only one unit may
// wear shows that unit's own model, drawn over the popup on the presentation's layer.
TEST_F(CraftingTest, AnExclusiveItemIsPresentedWithItsWearersModel) {
    ResourceDataBase::ResetInstanceForTests();
    ResourceLoader::ResetForTests();
    ResourceDataBase::I().ResourcesDataTable(SocketJSONObject::Create(R"({"Ch_1001.prefab": "charsp\\Ch_1001.prefab"})"));
    GameAsset a;
    a.kind = GameAsset::Kind::Template;
    a.name = "Ch_1001";
    a.templateName = "test_model/Ch_1001";
    engine::Templates::Register(a.templateName, [](engine::GameObject& root) {
        root.AddComponent<engine::Renderer>();
        engine::ui::Build::Child(&root, "Body")->AddComponent<engine::Renderer>();
    });
    MemoryAssetStore store;
    store.AddBundleAsset("charsp_ch_1001", "Ch_1001.prefab", a);
    store.Install();
    std::string rows = RowsText();
    const size_t at = rows.rfind("\"unitCondition\": 0", rows.find("\"id\": 7202"));
    rows.replace(at, 18, "\"unitCondition\": 1001");
    EquipmentDataBase::I().InitDataTable(std::make_shared<SocketJSONObject>(rows));

    auto coin = std::make_shared<qoDB::ItemInfo>();
    coin->ItemType = IT::Currency;
    coin->ItemID = 1;
    coin->FreeAmount = 100;
    UIDirection_Itemnew::SetActive(true);
    UIDirection_Itemnew* d = UIDirection_Itemnew::GetInst();
    ASSERT_TRUE(d);
    // One decoration, the recipe category's.
    const auto decorations = [d] {
        std::string shown;
        for (const auto& e : d->gEffectIcon)
            if (e.gIcon.get() && e.gIcon->activeSelf()) shown += e.gIcon->name() + ";";
        return shown;
    };
    ASSERT_EQ(d->gEffectIcon.size(), 4u);
    d->Initialize(coin, EUtil::ManufactureCategory::Etc);
    EXPECT_EQ(decorations(), "gEffectIcon_Etc;");
    EXPECT_TRUE(d->obj_Item->activeSelf());
    EXPECT_FALSE(d->obj_ExclusiveItem->activeSelf());
    EXPECT_EQ(d->tr_Item->transform()->childCount(), 1);
    // The plain presentation's frame shows the item's grade, Normal for an item without one.
    const EUtil::Rarity coinRarity = UnitFormulas::GetItemRef(IT::Currency, 1).rarity;
    const std::string frame = "Rarity_" + base::EnumToString(coinRarity == EUtil::Rarity::None ? EUtil::Rarity::Normal
                                                                                                : coinRarity);
    for (const char* r : {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend"})
        EXPECT_EQ(d->rarity->transform()->Find(r)->gameObject()->activeSelf(), frame == r) << r;
    EXPECT_EQ(d->tr_charPos->transform()->childCount(), 0);

    auto weapon = std::make_shared<qoDB::ItemInfo>();
    weapon->ItemType = IT::EquipItem;
    weapon->ItemID = 7202;
    weapon->FreeAmount = 1;
    weapon->EquipmentItem = std::make_shared<qoDB::EquipmentItem>();
    weapon->EquipmentItem->EquipmentID = 7202;
    d->Initialize(weapon, EUtil::ManufactureCategory::AttackWeapon);
    EXPECT_EQ(decorations(), "gEffectIcon_AttackWeapon;");
    EXPECT_FALSE(d->obj_Item->activeSelf());
    EXPECT_TRUE(d->obj_ExclusiveItem->activeSelf());
    ASSERT_EQ(d->tr_charPos->transform()->childCount(), 1);
    engine::GameObject* model = d->tr_charPos->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(model->name(), "Ch_1001");
    const auto renderers = model->GetComponentsInChildren<engine::Renderer>(true);
    ASSERT_EQ(renderers.size(), 2u);
    for (engine::Renderer* r : renderers) {
        EXPECT_EQ(r->sortingOrder, 13);
        EXPECT_EQ(r->sortingLayerName, "UIPopupBase");
        EXPECT_EQ(r->gameObject()->layer(), 22);
    }
    UIDirection_Itemnew::SetActive(false);
    ResourceLoader::ResetForTests();
    ResourceDataBase::ResetInstanceForTests();
}

// The recipe rows show each result's block with its marks; the selected recipe's result names the
// unit an exclusive item belongs to, or describes any other result; a material cell shows what is
// held against what the count needs, red while short.
TEST_F(CraftingTest, RowsShowEachResultItsMarksAndWhatTheCraftNeeds) {
    std::string rows = RowsText();
    const size_t at = rows.rfind("\"unitCondition\": 0", rows.find("\"id\": 7202"));
    rows.replace(at, 18, "\"unitCondition\": 1001");
    EquipmentDataBase::I().InitDataTable(std::make_shared<SocketJSONObject>(rows));
    TextStore::EnsureLoaded();
    const auto n = TextStore::TableLanguages().size();
    const auto unit = UnitDataBase::GetUnitMetaData(1001);
    ASSERT_TRUE(unit);
    TextStore::Install({{unit->NameID, std::vector<std::string>(n, "Aria")}});
    Material(1, IT::UpgradeItem, 7100001, 2);
    Recipe(1, 0, 1, 1);
    recipes.back().ItemType = IT::EquipItem;
    recipes.back().ItemID = 7202;
    recipes.back().Tag = EUtil::ManufactureTag::OnlyEquip;
    Recipe(2, 0, 2, 1);
    auto held = Goods(IT::UpgradeItem, 7100001, 3);
    UIMakingPopup::InitUI({});
    UIMakingPopup* p = UIMakingPopup::GetInst();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->_makeItemList.size(), 2u);
    UIListItem_MakeItemList* sword = p->_makeItemList[0].get();
    UIListItem_MakeItemList* goods = p->_makeItemList[1].get();
    ASSERT_TRUE(sword && goods);
    EXPECT_EQ(sword->Data()->Id, 1);
    EXPECT_TRUE(sword->obj_Exclusive->activeSelf());
    EXPECT_FALSE(goods->obj_Exclusive->activeSelf());
    EXPECT_TRUE(sword->obj_Makable->activeSelf());
    EXPECT_FALSE(sword->obj_Disable->activeSelf());
    EXPECT_TRUE(sword->obj_Select->activeSelf());
    EXPECT_FALSE(goods->obj_Select->activeSelf());
    EXPECT_TRUE(sword->itemUIComponent->obj_Ap->activeSelf());
    EXPECT_FALSE(goods->itemUIComponent->obj_Ap->activeSelf());
    // The result: the exclusive mark and the unit it belongs to.
    EXPECT_TRUE(p->obj_ExclusiveItem->activeSelf());
    EXPECT_TRUE(p->obj_EquipSetEffect->activeSelf());
    EXPECT_EQ(p->label_EquipSet->text(), "Aria");
    EXPECT_FALSE(p->obj_NormalDesc->activeSelf());
    ASSERT_EQ(p->_makeMyList.size(), 1u);
    UIListItem_MakeMyList* material = p->_makeMyList[0].get();
    EXPECT_EQ(material->label_NeedCount->text(), "3 / 2");
    EXPECT_EQ(material->itemUIComponent->label_ItemName->text(),
              qoLocalization::Get(UnitFormulas::GetItemRef(IT::UpgradeItem, 7100001).name));
    material->SetCount(2);
    EXPECT_EQ(material->label_NeedCount->text(), "[ff0000]3 / 4[-]");

    // Not enough for a single craft: the row reads so.
    held->FreeAmount = 1;
    UIMakingPopup::InitUI({});
    EXPECT_FALSE(p->_makeItemList[0]->obj_Makable->activeSelf());
    EXPECT_TRUE(p->_makeItemList[0]->obj_Disable->activeSelf());
    EXPECT_FALSE(p->obj_MakeActive->activeSelf());

    // The other recipe: its goods are described instead.
    engine::Transform* b = p->grid_ItemList->transform()->Find("ListItem_MakeItemList 2/btn_Select");
    ASSERT_TRUE(b && engine::ui::UIDriver::Click(b->gameObject()));
    EXPECT_FALSE(p->_makeItemList[0]->obj_Select->activeSelf());
    EXPECT_TRUE(p->_makeItemList[1]->obj_Select->activeSelf());
    EXPECT_TRUE(p->obj_NormalDesc->activeSelf());
    EXPECT_FALSE(p->obj_EquipSetEffect->activeSelf());
    EXPECT_EQ(p->label_NormalDesc->text(), qoLocalization::GetItemDesc(IT::UpgradeItem, 7100004));
    TextStore::ResetForTests();
}

// New recipes carry a mark on their row and on their category's tab until the row is pressed.
TEST_F(CraftingTest, ANewRecipeIsMarkedOnItsRowAndTabUntilItIsSeen) {
    Material(1, IT::UpgradeItem, 7100001, 1);
    Recipe(1, 0, 1, 1);
    Recipe(2, 0, 2, 1);
    recipes.back().Category = EUtil::ManufactureCategory::DefenceWeapon;
    NotifyManager::Current().manufactureNotiList = {1};
    UIMakingPopup::InitUI({});
    UIMakingPopup* p = UIMakingPopup::GetInst();
    ASSERT_TRUE(p);
    auto rowMark = [p] {
        engine::Transform* m = p->grid_ItemList->transform()->Find("ListItem_MakeItemList 1/obj_Notice");
        return m && m->gameObject()->activeSelf();
    };
    auto tabMarks = [p] {
        std::string out;
        for (const auto& m : p->obj_ToggleNoti) out += m->activeSelf() ? '1' : '0';
        return out;
    };
    EXPECT_TRUE(rowMark());
    EXPECT_EQ(tabMarks(), "1000");
    engine::Transform* b = p->grid_ItemList->transform()->Find("ListItem_MakeItemList 1/btn_Select");
    ASSERT_TRUE(b && engine::ui::UIDriver::Click(b->gameObject()));
    EXPECT_FALSE(rowMark());
    EXPECT_EQ(tabMarks(), "0000");
    EXPECT_FALSE(NotifyManager::Current().GetManufactureNoti(1));
}

// The tutorial's hold on crafting: it finds a recipe by its result and selects it, presses craft,
// switches to the other tab, puts its recipe first while it runs, and gives a craft back.
TEST_F(CraftingTest, TheTutorialSelectsCraftsSwitchesAndArrangesRecipes) {
    using Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    Material(1, IT::UpgradeItem, 7100001, 1);
    Goods(IT::UpgradeItem, 7100001, 5);
    Recipe(1, 0, 1, 1);
    Recipe(2, 3, 5, 1);
    recipes.back().ItemID = 7100003;
    Recipe(3, 0, 1, 1);
    recipes.back().Category = EUtil::ManufactureCategory::Etc;
    UIMakingPopup::InitUI({});
    UIMakingPopup* p = UIMakingPopup::GetInst();
    ASSERT_TRUE(p);
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(AlarmPosition::UIMakingPopup_ItemEquip, 9999), nullptr);
    TutorialFunc::AlarmClickNext(AlarmPosition::UIMakingPopup_ItemEquip, 7100003);
    ASSERT_TRUE(p->_currentInfo);
    EXPECT_EQ(p->_currentInfo->Id, 2);
    // What the chosen recipe costs: its first material row.
    ASSERT_GT(p->grid_MaterialList->transform()->childCount(), 0);
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(AlarmPosition::UIMakingPopup_Currency, 0),
              p->grid_MaterialList->transform()->GetChild(0)->gameObject());
    TutorialFunc::AlarmClickNext(AlarmPosition::UIMakingPopup_MakingBtn, 0);
    EXPECT_EQ(EmitsOf("lobby:setmanufacture").size(), 1u);
    Recv("lobby:setmanufacture", R"({"res":0,"data":[]})");
    // The refresh keeps the crafted count and the selection.
    p->_currentInfo->SetCount(1);
    p->ReInitTuto();
    ASSERT_TRUE(p->_currentInfo);
    EXPECT_EQ(p->_currentInfo->Id, 2);
    EXPECT_EQ(p->_currentInfo->Count, 1);

    // Only while a tutorial runs does its pending arrangement apply, and only once.
    TutorialFunc::SetInfo = Tutorial::TutorialUISetInfo{Tutorial::Tutorial_TargetUI::UIMaking_Equip, 2, 0, 0,
                                                        Tutorial::Tutorial_SetUIType::Sort};
    p->SelectTopToggle(p->_currentCategory);
    EXPECT_EQ(p->_compareItems.front()->Id, 1);
    EXPECT_TRUE(TutorialFunc::SetInfo.has_value());
    engine::GameObject* group = engine::GameObject::Create("TutorialGroup");
    Tutorial::TutorialController::Inst()->CurrentTutorialGroup = group->AddComponent<Tutorial::TutorialGroup>();
    p->SelectTopToggle(p->_currentCategory);
    EXPECT_EQ(p->_compareItems.front()->Id, 2);
    EXPECT_FALSE(TutorialFunc::SetInfo.has_value());
    p->SelectTopToggle(p->_currentCategory);
    EXPECT_EQ(p->_compareItems.front()->Id, 1);
    Tutorial::TutorialController::Inst()->CurrentTutorialGroup = nullptr;
    engine::Object::DestroyImmediate(group);

    TutorialFunc::AlarmClickNext(AlarmPosition::UIMakingPopup_OtherTab, 0);
    EXPECT_EQ(p->_currentCategory, EUtil::ManufactureCategory::Etc);
    ASSERT_EQ(p->_compareItems.size(), 1u);
    EXPECT_EQ(p->_compareItems.front()->Id, 3);
    // The other category's materials and craft button stand in their own area.
    ASSERT_TRUE(p->_currentInfo);
    EXPECT_TRUE(p->obj_MaterialEtc->activeInHierarchy());
    EXPECT_FALSE(p->grid_MaterialList->activeInHierarchy());
    EXPECT_FALSE(p->obj_RightLine->transform()->Find("btn_Make")->gameObject()->activeSelf());
    EXPECT_TRUE(p->btn_Make_Etc->activeInHierarchy());
    EXPECT_FALSE(p->_currentInfo->MaterialDatas.empty());
    EXPECT_EQ(p->grid_MaterialList_Etc->transform()->childCount(),
              static_cast<int32_t>(p->_currentInfo->MaterialDatas.size()));
    EXPECT_EQ(p->grid_MaterialList->transform()->childCount(), 0);
    p->SelectTopToggle(EUtil::ManufactureCategory::AttackWeapon);
    EXPECT_FALSE(p->obj_MaterialEtc->activeSelf());
    EXPECT_TRUE(p->grid_MaterialList->activeInHierarchy());
    EXPECT_EQ(p->grid_MaterialList_Etc->transform()->childCount(), 0);
}

// The other tabs' craft button: a limited recipe reads how many crafts it has left, an unlimited
// one says so, an event recipe shows its period over it; a press on a recipe at its limit or
// short of materials says why and sends nothing, a makeable one crafts.
// The job sub-tabs read "all" and each job's name with its picture, and each lists its job's recipes.
TEST_F(CraftingTest, JobSubTabsNameTheirJobAndListItsRecipes) {
    Material(1, IT::UpgradeItem, 7100001, 1);
    Recipe(1, 0, 1, 1);
    Recipe(2, 0, 2, 1);
    recipes.back().Class = static_cast<int32_t>(EUtil::UnitJobType::Thief);
    Recipe(3, 0, 3, 1);
    recipes.back().Category = EUtil::ManufactureCategory::Etc;
    UIMakingPopup::InitUI({});
    UIMakingPopup* p = UIMakingPopup::GetInst();
    ASSERT_TRUE(p);
    auto caption = [p](size_t i) {
        engine::Transform* t = p->subToggle[i]->transform()->Find("Label");
        return t ? t->gameObject()->GetComponent<engine::ui::UILabel>()->text() : std::string("(none)");
    };
    auto icon = [p](size_t i) {
        engine::Transform* t = p->subToggle[i]->transform()->Find("spr_Job");
        return t ? t->gameObject()->GetComponent<engine::ui::UISprite>()->spriteName() : std::string("(none)");
    };
    EXPECT_EQ(caption(0), qoLocalization::Get("Txt_All"));
    EXPECT_EQ(icon(0), "(none)");
    for (size_t i = 1; i < 6; ++i) {
        const auto job = static_cast<EUtil::UnitJobType>(i);
        EXPECT_EQ(caption(i), CFunc::GetJobString(job)) << i;
        EXPECT_EQ(icon(i), UnitFormulas::GetJobTypeSpriteName(job)) << i;
        EXPECT_TRUE(p->subToggle[i]->activeSelf()) << i;
    }
    EXPECT_EQ(p->_compareItems.size(), 2u);
    ASSERT_TRUE(engine::ui::UIDriver::Click(p->subToggle[3].get()));
    ASSERT_EQ(p->_compareItems.size(), 1u);
    EXPECT_EQ(p->_compareItems[0]->Id, 2);
    // The goods tab has no jobs: only the "all" tab stays.
    engine::Transform* acc = p->transform()->Find("Toggle_Acc");
    ASSERT_TRUE(acc && engine::ui::UIDriver::Click(acc->gameObject()));
    EXPECT_TRUE(p->subToggle[0]->activeSelf());
    for (size_t i = 1; i < 6; ++i) EXPECT_FALSE(p->subToggle[i]->activeSelf()) << i;
    EXPECT_EQ(caption(0), qoLocalization::Get("Txt_All"));
}

// The listed category's tab is rimmed; a list made anew (a tab, a filter) starts at its top, and
// one redrawn after a craft stays where the player scrolled it.
TEST_F(CraftingTest, TheListedTabIsRimmedAndANewListStartsAtItsTop) {
    Material(1, IT::UpgradeItem, 7100001, 1);
    Goods(IT::UpgradeItem, 7100001, 50);
    for (int32_t id = 1; id <= 12; ++id) Recipe(id, 0, id, 1);
    for (int32_t id = 13; id <= 24; ++id) {
        Recipe(id, 0, id, 1);
        recipes.back().Category = EUtil::ManufactureCategory::DefenceWeapon;
    }
    UIMakingPopup::InitUI({});
    UIMakingPopup* p = UIMakingPopup::GetInst();
    ASSERT_TRUE(p);
    auto rimmed = [p] {
        std::vector<EUtil::ManufactureCategory> on;
        for (const auto& d : p->gLeftIcon)
            if (d.gIcon && d.gIcon->activeSelf()) on.push_back(d.category);
        return on;
    };
    ASSERT_EQ(p->gLeftIcon.size(), 4u);
    EXPECT_EQ(rimmed(), std::vector<EUtil::ManufactureCategory>{EUtil::ManufactureCategory::AttackWeapon});
    auto* sv = p->sv_ItemList->GetComponent<engine::ui::UIScrollView>();
    ASSERT_TRUE(sv);
    const float top = sv->transform()->localPosition().y;
    sv->MoveRelative({0, 400, 0});
    const float scrolled = sv->transform()->localPosition().y;
    ASSERT_NE(scrolled, top);
    // A craft's redraw keeps the place.
    p->ReInitialize(1, 1);
    EXPECT_NEAR(sv->transform()->localPosition().y, scrolled, 0.01);
    engine::Transform* armor = p->transform()->Find("Toggle_Armor");
    ASSERT_TRUE(armor && engine::ui::UIDriver::Click(armor->gameObject()));
    EXPECT_EQ(rimmed(), std::vector<EUtil::ManufactureCategory>{EUtil::ManufactureCategory::DefenceWeapon});
    EXPECT_NEAR(sv->transform()->localPosition().y, top, 0.01);
    EXPECT_EQ(p->_compareItems.front()->Id, 13);
}

TEST_F(CraftingTest, TheOtherTabsCaptionsTellTheLimitAndPeriodAndAPressSaysWhyNot) {
    TextStore::EnsureLoaded();
    const auto n = TextStore::TableLanguages().size();
    TextStore::Install({{"Txt_Event_User_Limit", std::vector<std::string>(n, "left {0}/{1}")},
                        {"Txt_Event_Time_Limit", std::vector<std::string>(n, "until {0}")},
                        {"Txt_Manufacture_NoLimit", std::vector<std::string>(n, "no limit")},
                        {"Txt_Error_Over_Make_Manument", std::vector<std::string>(n, "limit reached")},
                        {"Txt_Error_Lack_Manument", std::vector<std::string>(n, "too few")}});
    Material(1, IT::UpgradeItem, 7100001, 2);
    auto held = Goods(IT::UpgradeItem, 7100001, 10);
    Recipe(1, 3, 1, 1);
    recipes.back().Category = EUtil::ManufactureCategory::Etc;
    Recipe(2, 0, 2, 1);
    recipes.back().Category = EUtil::ManufactureCategory::Event;
    recipes.back().StartDtm = base::DateTime(2020, 1, 1, 0, 0, 0);
    recipes.back().EndDtm = base::DateTime(2099, 12, 31, 23, 59, 0);
    UIMakingPopup::InitUI({});
    UIMakingPopup* p = UIMakingPopup::GetInst();
    ASSERT_TRUE(p);
    p->SelectTopToggle(EUtil::ManufactureCategory::Etc);
    ASSERT_TRUE(p->_currentInfo);
    p->_currentInfo->SetCount(1);
    p->SelectItem(p->_currentInfo);
    EXPECT_EQ(p->label_MakeBtn->text(), "Make");
    EXPECT_TRUE(p->label_MakeBtnLabelType1->gameObject()->activeSelf());
    EXPECT_FALSE(p->label_MakeBtnLabelType2->gameObject()->activeSelf());
    EXPECT_EQ(p->label_MakeBtnLabelType1->text(), "left 2/3");
    EXPECT_FALSE(p->obj_EtcEventNotice->activeSelf());

    p->SelectTopToggle(EUtil::ManufactureCategory::Event);
    ASSERT_TRUE(p->_currentInfo);
    EXPECT_EQ(p->_currentInfo->Id, 2);
    EXPECT_FALSE(p->label_MakeBtnLabelType1->gameObject()->activeSelf());
    EXPECT_TRUE(p->label_MakeBtnLabelType2->gameObject()->activeSelf());
    EXPECT_EQ(p->label_MakeBtnLabelType2->text(), "no limit");
    EXPECT_TRUE(p->obj_EtcEventNotice->activeInHierarchy());
    EXPECT_EQ(p->label_EtcEventNotice->text(), "until " + base::DateTime(2099, 12, 31, 23, 59, 0).ToString());

    // Short of materials, then at the limit: the press says which, and nothing is sent.
    struct Case {
        EUtil::ManufactureCategory tab;
        int32_t held, count;
        const char* toast;
    };
    for (const Case& c : {Case{EUtil::ManufactureCategory::Event, 1, 0, "too few"},
                          Case{EUtil::ManufactureCategory::Etc, 10, 3, "limit reached"}}) {
        held->FreeAmount = c.held;
        p->SelectTopToggle(c.tab);
        p->_currentInfo->SetCount(c.count);
        p->SelectItem(p->_currentInfo);
        EXPECT_FALSE(p->obj_MakeActive_Etc->activeSelf()) << c.toast;
        ASSERT_TRUE(engine::ui::UIDriver::Click(p->btn_Make_Etc.get())) << c.toast;
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_TRUE(EmitsOf("lobby:setmanufacture").empty()) << c.toast;
    }
    p->_currentInfo->SetCount(1);
    p->SelectItem(p->_currentInfo);
    EXPECT_TRUE(p->obj_MakeActive_Etc->activeSelf());
    ASSERT_TRUE(engine::ui::UIDriver::Click(p->btn_Make_Etc.get()));
    EXPECT_EQ(EmitsOf("lobby:setmanufacture").size(), 1u);
    Recv("lobby:setmanufacture", R"({"res":0,"data":[]})");
    TextStore::ResetForTests();
}

// The tutorial's move request centres the recipe list on the row of its result item, once, and a
// press on a row lets the list scroll freely again.
TEST_F(CraftingTest, TheTutorialsMoveCentresTheListOnItsRecipeUntilARowIsPressed) {
    using Tutorial::TutorialFunc;
    Material(1, IT::UpgradeItem, 7100001, 1);
    for (int32_t id = 1; id <= 12; ++id) Recipe(id, 0, id, 1);
    recipes[10].ItemID = 7100003;  // the eleventh row
    engine::GameObject* group = engine::GameObject::Create("TutorialGroup");
    Tutorial::TutorialController::Inst()->CurrentTutorialGroup = group->AddComponent<Tutorial::TutorialGroup>();
    TutorialFunc::SetInfo = Tutorial::TutorialUISetInfo{Tutorial::Tutorial_TargetUI::UIMaking_Equip, 7100003, 0, 0,
                                                        Tutorial::Tutorial_SetUIType::Move};
    UIMakingPopup::InitUI({});
    UIMakingPopup* p = UIMakingPopup::GetInst();
    ASSERT_TRUE(p && p->itemListCenter.get());
    EXPECT_FALSE(TutorialFunc::SetInfo.has_value()) << "the request is served once";
    EXPECT_TRUE(p->itemListCenter->enabled());
    Frame();
    Frame();
    size_t at = 0;
    for (size_t i = 0; i < p->_compareItems.size(); ++i)
        if (p->_compareItems[i]->Data.ItemID == 7100003) at = i + 1;
    ASSERT_GT(at, 0u);
    ASSERT_TRUE(p->itemListCenter->centeredObject());
    EXPECT_EQ(p->itemListCenter->centeredObject()->name(), "ListItem_MakeItemList " + std::to_string(at));
    engine::Transform* button = p->grid_ItemList->transform()->Find("ListItem_MakeItemList 1/btn_Select");
    ASSERT_TRUE(button);
    button->parent()->GetComponent<UIListItem_MakeItemList>()->OnClick_Select();
    EXPECT_FALSE(p->itemListCenter->enabled());
    Tutorial::TutorialController::Inst()->CurrentTutorialGroup = nullptr;
    engine::Object::DestroyImmediate(group);
}

// A material row's press: equipment opens the copy choice, anything else where it is found.
TEST_F(CraftingTest, AMaterialRowOpensTheCopyChoiceForEquipmentAndTheSourcesOtherwise) {
    Material(1, IT::UpgradeItem, 7100001, 1);
    Material(1, IT::EquipItem, 9001, 1);
    Recipe(1, 0, 1, 1);
    Goods(IT::UpgradeItem, 7100001, 5);
    Item(10, 9001);
    UIMakingPopup::InitUI({});
    UIMakingPopup* p = UIMakingPopup::GetInst();
    ASSERT_TRUE(p);
    auto press = [p](int row) {
        engine::Transform* b = p->grid_MaterialList->transform()->Find("ListItem_MakeMyList " + std::to_string(row) + "/btn_Select");
        return b && engine::ui::UIDriver::Click(b->gameObject());
    };
    ASSERT_TRUE(press(1));
    ASSERT_TRUE(UIGetPlaceInfoPopup::GetActive());
    EXPECT_EQ(UIGetPlaceInfoPopup::GetInst()->item->ItemID, 7100001);
    EXPECT_FALSE(UIMakingEquipPopup::GetActive());
    UIGetPlaceInfoPopup::SetActive(false);
    ASSERT_TRUE(press(2));
    EXPECT_TRUE(UIMakingEquipPopup::GetActive());
    EXPECT_FALSE(UIGetPlaceInfoPopup::GetActive());
    UIMakingEquipPopup::SetActive(false);
}

// The copy choice lists the never-elevated copies with their stats; the one chosen there is
// shown as chosen when the choice opens again; only elevated copies show the empty marker.
TEST_F(CraftingTest, TheCopyChoiceListsPlainCopiesAndRemembersTheOneChosen) {
    Material(1, IT::EquipItem, 9001, 1);
    Material(2, IT::EquipItem, 9101, 1);
    Recipe(1, 0, 1, 1);
    Item(10, 9001);
    Item(11, 9001);
    Item(12, 9101, 1);
    UIMakingPopup::InitUI({});
    UIMakingPopup* p = UIMakingPopup::GetInst();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetMaterialIDFromMaterialItemId(9001), 10);
    UIMakingEquipPopup::SetActive(true);
    UIMakingEquipPopup* c = UIMakingEquipPopup::GetInst();
    ASSERT_TRUE(c);
    c->Initialize(9001);
    Frame();
    ASSERT_EQ(c->equipmentItems.size(), 2u);
    EXPECT_FALSE(c->obj_NoneEquip->activeSelf());
    auto rowOf = [c](int64_t id) -> UIListItem_MakingEquip* {
        for (auto* r : c->gameObject()->GetComponentsInChildren<UIListItem_MakingEquip>(false))
            if (r->_data && r->_data->ID == id) return r;
        return nullptr;
    };
    UIListItem_MakingEquip* second = rowOf(11);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->label_Ap->text(), "10");
    EXPECT_EQ(second->label_Hp->text(), "5");
    // The copy's icon alone in its holder, named after the equipment row.
    EXPECT_EQ(second->EquipID(), 9001);
    ASSERT_EQ(second->tr_Item->transform()->childCount(), 1);
    ASSERT_TRUE(second->listItem);
    EXPECT_EQ(second->listItem->gameObject(), second->tr_Item->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(second->listItem->gameObject()->name(), "9001");
    EXPECT_EQ(second->listItem->equipItem->ID, 11);
    ASSERT_TRUE(engine::ui::UIDriver::Click(second->btn_Equip.get()));
    EXPECT_FALSE(UIMakingEquipPopup::GetActive());
    EXPECT_EQ(p->GetMaterialIDFromMaterialItemId(9001), 11);
    UIMakingEquipPopup::SetActive(true);
    c = UIMakingEquipPopup::GetInst();
    c->Initialize(9001);
    ASSERT_EQ(c->currentItem->transform()->childCount(), 1);
    EXPECT_TRUE(c->currentItem->activeSelf());
    c->Initialize(9101);
    EXPECT_TRUE(c->equipmentItems.empty());
    EXPECT_TRUE(c->obj_NoneEquip->activeSelf());
    EXPECT_FALSE(c->currentItem->activeSelf());
    UIMakingEquipPopup::SetActive(false);
}

// A weapon or armour copy shows its base and its wearer-free option bonus as one whole number; an
// accessory its rates in percent.
TEST_F(CraftingTest, ACopyRowAddsTheFixedOptionBonusIntoItsWholeNumbers) {
    std::string rows = RowsText();
    // A row's defaults stand before its id, its own fields after it.
    auto set = [&rows](int32_t id, const std::string& from, const std::string& to, bool own = false) {
        const size_t row = rows.find("\"id\": " + std::to_string(id));
        const size_t at = own ? rows.find(from, row) : rows.rfind(from, row);
        ASSERT_NE(at, std::string::npos) << from;
        rows.replace(at, from.size(), to);
    };
    // 9101: AP 1234 with two EQUIP_AP_PER places (0.1 and 0.2); 9102 made an accessory of rates
    // 2.5 % and 12.5 %.
    set(9101, "\"ap\": 1000", "\"ap\": 1234");
    set(9101, "\"optionGroupId\": \"7\"", "\"optionGroupId\": \"20|20\"");
    set(9102, "\"apRate\": 0, \"hpRate\": 0", "\"apRate\": 250, \"hpRate\": 1250");
    set(9102, "\"type\": 1", "\"type\": 3", true);
    rows.insert(1, R"("optionGroup": [{"id": 20, "seq": 1, "optionType": 200, "optionValue": 0.1, "rate": 10, "percent": 0},
                                      {"id": 20, "seq": 2, "optionType": 200, "optionValue": 0.2, "rate": 10, "percent": 0}],)");
    EquipmentDataBase::I().InitDataTable(std::make_shared<SocketJSONObject>(rows));
    struct Case {
        const char* what;
        int32_t row;
        std::vector<int32_t> options;
        const char *ap, *hp;
    } cases[] = {
        {"12.34 + 3.6 rounded down once", 9101, {21, 22}, "15", "5"},
        {"no option: the base alone", 9101, {}, "12", "5"},
        {"an accessory's rates", 9102, {}, "2.5%", "12.5%"},
    };
    for (const Case& c : cases) {
        qoDB::EquipmentItem copy;
        copy.EquipmentID = c.row;
        copy.option = c.options;
        const auto [ap, hp] = UIListItem_MakingEquip::StatTexts(copy);
        EXPECT_EQ(ap, c.ap) << c.what;
        EXPECT_EQ(hp, c.hp) << c.what;
    }
}

// The presentation's report to the tutorial comes 2 s after it opened, even when the player has
// closed it by then.
TEST_F(CraftingTest, TheTutorialHearsOfTheCraftEvenWhenThePresentationClosedFirst) {
    Tutorial::TutorialController* tutorial = Tutorial::TutorialController::Inst();
    auto* group = engine::GameObject::Create("Tuto", tutorial->transform())->AddComponent<Tutorial::TutorialGroup>();
    tutorial->CurrentTutorialGroup = engine::Ref<Tutorial::TutorialGroup>(group);
    auto coin = std::make_shared<qoDB::ItemInfo>();
    coin->ItemType = IT::Currency;
    coin->ItemID = 1;
    coin->FreeAmount = 100;
    UIDirection_Itemnew::SetActive(true);
    ASSERT_TRUE(UIDirection_Itemnew::GetInst());
    UIDirection_Itemnew::GetInst()->Initialize(coin, EUtil::ManufactureCategory::Etc);
    RunFrames(5, 0.1);
    UIDirection_Itemnew::SetActive(false);
    Frame();
    EXPECT_TRUE(group->waitActions.empty());
    RunFrames(16, 0.1);
    EXPECT_EQ(group->waitActions, (std::vector<Tutorial::WaitAction>{Tutorial::WaitAction::EquipMaking}));
    tutorial->CurrentTutorialGroup = {};
}

TEST_F(CraftingTest, AscendingOrderListsTheLargerOrderFirst) {
    Material(1, IT::Currency, 1, 1);
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 1000, 0);
    Recipe(1, 0, 1, 1);
    Recipe(2, 0, 5, 1);
    Recipe(3, 0, 3, 1);
    UIMakingPopup::InitUI({});
    UIMakingPopup* p = UIMakingPopup::GetInst();
    ASSERT_TRUE(p);
    auto orders = [p] {
        std::vector<int32_t> out;
        for (const auto& i : p->_compareItems) out.push_back(i->Data.Order);
        return out;
    };
    EXPECT_EQ(orders(), (std::vector<int32_t>{1, 3, 5}));
    p->compareCending = UIMakingPopup::CompareCending::Ascending;
    p->SelectTopToggle(p->_currentCategory);
    EXPECT_EQ(orders(), (std::vector<int32_t>{5, 3, 1}));
}

// Three crafts of a recipe that uses one weapon each name three different copies, the chosen one
// first; with two copies the count stops at two.
TEST_F(CraftingTest, EachCraftNamesItsOwnCopyAndTheCountStopsAtTheCopiesHeld) {
    Material(1, IT::EquipItem, 9001, 1);
    Recipe(1, 0, 1, 1);
    Item(10, 9001);
    Item(11, 9001);
    Item(12, 9001, 1);  // elevated: never a material
    UIMakingPopup::InitUI({});
    UIMakingPopup* p = UIMakingPopup::GetInst();
    ASSERT_TRUE(p && p->_currentInfo);
    p->OnClick_CountMax();
    EXPECT_EQ(p->_currentCount, 2);
    p->SetCount(3);
    EXPECT_EQ(p->_currentCount, 2);
    Item(13, 9001);
    UIMakingPopup::InitUI({});  // the held copies are read again, as the next recipe list does
    ASSERT_TRUE(p->_currentInfo);
    p->SetMaterialID(9001, 11);  // the player's choice goes first
    p->SetCount(3);
    ASSERT_EQ(p->_currentCount, 3);
    p->Make();
    const auto sent = EmitsOf("lobby:setmanufacture");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(R"("equiplist":[{"id":11}])"), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find(R"("equiplist":[{"id":10}])"), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find(R"("equiplist":[{"id":13}])"), std::string::npos) << sent[0];
    // The reply removes each named copy once and adds the crafted number to the recipe's count.
    Recv("lobby:setmanufacture", R"({"res":0,"data":[{"itemType":5,"itemId":7100004,"freeAmount":3,"paidAmount":0}]})");
    ASSERT_EQ(t->InventoryItems->size(), 1u);
    EXPECT_EQ(t->InventoryItems->front()->ID, 12);
    EXPECT_EQ(p->_currentInfo->Count, 3);
    EXPECT_TRUE(UIDirection_Itemnew::GetActive());
    UIDirection_Itemnew::SetActive(false);
}

}  // namespace inventory_screens_test
