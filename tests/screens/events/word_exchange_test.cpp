// The word exchange: letter tiles from the spacing, a letter needed twice, the word order and the
// first word to buy, the leftover-letters row, the letters list (once each, by their order), and
// the leftover sale of the letters held.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../lobby/LobbyTestSupport.h"
#include "data/CollectExchangeDataBase.h"
#include "data/ItemTables.h"
#include "engine/Templates.h"
#include "net/SocketManager.h"
#include "screens/events/minigames/WordPanels.h"
#include "state/ItemInfo.h"
#include "ui/widgets/UIListItem_Item.h"
#include "state/EventRecords.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIScrollView3.h"

namespace word_exchange_test {

namespace {

// Season 9: word 1 "oo x oo" of letters 1, 2, 3, 4 (limit 1); word 2 "oo" of letter 5 twice
// (unlimited, rewards 9602); word 3 "o" of letter 1 (limit 2). Letters' order: 2, 3, 1, then 4 and 5 without
// a currency row.
const char* kWordTables = R"({
 "exchangeEventType": [], "seasonMissionGroup": [], "eventContentDrop": [],
 "exchangeEventImage": [{"seasonId": 9, "backgroundImage": "word_bg", "collectionBoxImage": "", "charImage": ""}],
 "exchangeList": [
  {"seasonId": 9, "seq": 1, "spacing": "ooxoo", "needPointId": "1|2|3|4", "needPointAmount": "1|1|1|1", "rewardGroupId": 0,
   "lineFeed": 0, "exchangeLimit": 1, "rewardType": 0},
  {"seasonId": 9, "seq": 2, "spacing": "oo", "needPointId": "5|5", "needPointAmount": "1|1", "rewardGroupId": 9602,
   "lineFeed": 0, "exchangeLimit": -1, "rewardType": 1},
  {"seasonId": 9, "seq": 3, "spacing": "o", "needPointId": "1", "needPointAmount": "1", "rewardGroupId": 0,
   "lineFeed": 0, "exchangeLimit": 2, "rewardType": 0}],
 "eventCurrency": [
  {"seasonId": 9, "seq": 3, "value": 1, "type": 0, "name": "A", "desc": ""},
  {"seasonId": 9, "seq": 1, "value": 2, "type": 0, "name": "B", "desc": ""},
  {"seasonId": 9, "seq": 2, "value": 3, "type": 0, "name": "C", "desc": ""}],
 "exchangeListEtc": [{"seasonId": 9, "etcPointIcon": "", "etcPointText": "", "rewardGroupId": 9601}]
})";

std::shared_ptr<qoDB::EventCoinInfo> Letter(int32_t id, int32_t freeAmount, int32_t paidAmount = 0) {
    return std::make_shared<qoDB::EventCoinInfo>(SocketJSONObject::Create(
        R"({"type":)" + std::to_string(id) + R"(,"freeAmount":)" + std::to_string(freeAmount) + R"(,"paidAmount":)" +
        std::to_string(paidAmount) + "}"));
}

std::shared_ptr<qoDB::UserCollectExchangeShopInfo> Word(int32_t seq, int32_t bought) {
    auto w = std::make_shared<qoDB::UserCollectExchangeShopInfo>();
    w->seasonId = 9;
    w->shopId = seq;
    w->buyCount = bought;
    return w;
}

class WordExchangeTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        CollectExchangeDataBase::ResetInstanceForTests();
        CollectExchangeDataBase::I().InitDataTable(SocketJSONObject::Create(kWordTables));
        shop = std::make_shared<qoDB::CollectEventShopInfo>(true, nullptr);
        shop->isWordCollect = true;
        shop->seasonId = 9;
        shop->mInfoList = {Word(1, 0), Word(2, 0), Word(3, 2)};
    }
    void TearDown() override {
        CollectExchangeDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
    UIListItem_CollectionEvent_03* Row(int32_t seq) {
        engine::GameObject* go = engine::Templates::Instantiate(UIListItem_CollectionEvent_03::kTemplate, nullptr);
        made.push_back(go);
        auto* row = go->GetComponent<UIListItem_CollectionEvent_03>();
        row->Initialize(shop, shop->mInfoList[seq - 1]);
        return row;
    }
    void TearDownRows() {
        for (auto* go : made) engine::Object::DestroyImmediate(go);
        made.clear();
    }
    std::shared_ptr<qoDB::CollectEventShopInfo> shop;
    std::vector<engine::GameObject*> made;
};

TEST_F(WordExchangeTest, TheSpacingLaysFourLettersWithAGapAndGreysTheLettersLacking) {
    shop->ecInfoList = {Letter(1, 1), Letter(2, 0, 1), Letter(3, 1)};  // letter 4 missing; 2 held as paid
    UIListItem_CollectionEvent_03* row = Row(1);
    ASSERT_EQ(row->al_List.size(), 4u);
    EXPECT_EQ(row->gaps, 1);
    const bool greys[] = {false, false, false, true};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(row->al_List[i]->grey, greys[i]) << i;
    EXPECT_TRUE(row->btn_ChangeDis->activeSelf());
    EXPECT_FALSE(row->btn_Change->activeSelf());
    EXPECT_EQ(row->uChangeText->text(), "Txt_Exchange_Limit");

    // Letter 5 twice: one held greys both tiles, two make the word affordable.
    shop->ecInfoList = {Letter(5, 1)};
    row = Row(2);
    EXPECT_TRUE(row->al_List[0]->grey && row->al_List[1]->grey);
    shop->ecInfoList = {Letter(5, 2)};
    row->SetAlphabet();
    EXPECT_FALSE(row->al_List[0]->grey || row->al_List[1]->grey);
    EXPECT_TRUE(row->btn_Change->activeSelf());
    EXPECT_EQ(row->uChangeText->text(), "Txt_Exchange_Unlimited");
    EXPECT_TRUE(row->gVip->activeSelf());

    // Bought up to its limit: sold out, whatever is held.
    shop->ecInfoList = {Letter(1, 9)};
    row = Row(3);
    EXPECT_TRUE(row->btn_ChangeColplete->activeSelf());
    EXPECT_FALSE(row->btn_Change->activeSelf() || row->btn_ChangeDis->activeSelf());
    TearDownRows();
}

TEST_F(WordExchangeTest, WordsSortBuyableLimitedFirstAndSoldOutLastWithTheLeftoverRowAtTheEnd) {
    shop->ecInfoList = {Letter(1, 1), Letter(2, 1), Letter(3, 1), Letter(4, 1)};
    const auto& db = CollectExchangeDataBase::I();
    EXPECT_EQ(UIListItem_EventPackage_Type102::SortKey(*db.GetExchangeData(9, 1), 0, shop->ecInfoList), 1);
    EXPECT_EQ(UIListItem_EventPackage_Type102::SortKey(*db.GetExchangeData(9, 2), 0, shop->ecInfoList), 3);
    EXPECT_EQ(UIListItem_EventPackage_Type102::SortKey(*db.GetExchangeData(9, 3), 2, shop->ecInfoList), 4);
    shop->ecInfoList = {Letter(1, 1)};
    EXPECT_EQ(UIListItem_EventPackage_Type102::SortKey(*db.GetExchangeData(9, 1), 0, shop->ecInfoList), 2);
}

TEST_F(WordExchangeTest, TheLettersAreListedOnceEachByTheirOrderAndTheLeftoverSaleTakesThoseHeld) {
    shop->ecInfoList = {Letter(1, 2), Letter(3, 5), Letter(5, 0)};
    std::vector<int32_t> ids;
    for (const auto& n : WordExchange::Letters(*shop)) ids.push_back(n.NeedId);
    // Letters 4 and 5 have no currency row (-1) and come first; then 2, 3, 1 by seq.
    EXPECT_EQ(ids, (std::vector<int32_t>{4, 5, 2, 3, 1}));

    // The leftover reward (gold, 3 a letter) shows as the item's icon for all seven letters.
    ItemDataBase::ResetInstanceForTests();
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"rewardPreviewItem": [], "rewardPreview": [
        {"rewardGroupId": 9601, "itemType": 1, "itemId": 1, "freeAmount": 3, "paidAmount": 0}]})"));
    UIChangeRemainWordPopup* p = UIChangeRemainWordPopup::Inst();
    ASSERT_TRUE(p);
    p->Initialize(shop);
    EXPECT_EQ(p->label_Count->text(), "7");
    EXPECT_EQ(p->rewardAmount, 21);
    ASSERT_TRUE(p->rewardIcon && p->rewardIcon->Data());
    EXPECT_EQ(p->rewardIcon->transform()->parent(), p->trReward->transform());
    EXPECT_EQ(p->rewardIcon->Data()->ItemID, 1);
    EXPECT_EQ(p->rewardIcon->Data()->FreeAmount, 21);
    p->Initialize(shop);
    Frame();
    EXPECT_EQ(p->trReward->transform()->childCount(), 1) << "a second fill replaces the icon";
    ItemDataBase::ResetInstanceForTests();
    ASSERT_EQ(p->rows.size(), 5u);
    // Each letter shows its count, greyed while none is held (letter 4: none; letter 3: five).
    EXPECT_EQ(p->rows[0]->uNum->text(), "0");
    EXPECT_EQ(p->rows[0]->uSprite->color(), p->rows[0]->falseColor);
    EXPECT_EQ(p->rows[3]->uNum->text(), "5");
    EXPECT_EQ(p->rows[3]->uSprite->color(), p->rows[3]->trueColor);
    // The leftover row offers the sale while a letter is held.
    engine::GameObject* go = engine::Templates::Instantiate(UIListItem_CollectionEvent_03::kTemplate, nullptr);
    auto* row = go->GetComponent<UIListItem_CollectionEvent_03>();
    auto remain = std::make_shared<qoDB::UserCollectExchangeShopInfo>();
    remain->SetRemainInfo(9);
    row->InitializeRemain(shop, remain);
    EXPECT_TRUE(row->btn_Change->activeSelf());
    shop->ecInfoList = {};
    row->SetRemainData();
    EXPECT_TRUE(row->btn_ChangeDis->activeSelf());
    engine::Object::DestroyImmediate(go);
    p->OnClick_Exit();
    Frame();
}

// The panel fills its recycling list at the end of the frame, in the sorted order with the
// leftover row last, and scrolls to the first word to buy: three limited words short of a letter
// come first, so the unlimited word held in full is row 3. A second refresh in the same frame
// fills the list once.
TEST_F(WordExchangeTest, ThePanelFillsItsListAtTheFrameEndAndScrollsToTheFirstWordToBuy) {
    shop->ecInfoList = {Letter(5, 2)};
    shop->mInfoList = {Word(1, 0), Word(1, 0), Word(1, 0), Word(2, 0)};
    for (int32_t i = 0; i < 6; ++i) shop->mInfoList.push_back(Word(3, 2));
    t->CollectEventShopInfos.emplace();
    t->CollectEventShopInfos->push_back(shop);
    engine::GameObject* go = engine::Templates::Instantiate("listitem/ListItem_EventPackage_Type102", nullptr);
    auto* panel = go ? go->GetComponent<UIListItem_EventPackage_Type102>() : nullptr;
    ASSERT_TRUE(panel && panel->uView);
    panel->seasonId = 9;
    panel->RefreshData();
    panel->RefreshData();
    EXPECT_TRUE(panel->Rows().empty()) << "filled only at the frame's end";
    Frame();
    EXPECT_EQ(panel->SelectIndex, 3);
    ASSERT_EQ(panel->Shown().size(), 11u);
    EXPECT_TRUE(panel->Shown().back()->isRemain);
    const auto rows = panel->Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(static_cast<size_t>(panel->uGrid->transform()->childCount()), panel->uView->Items().size())
        << "one pool of rows";
    // The rows shown follow the list's order, each named after its place.
    for (auto* row : rows) {
        const int32_t index = row->GetComponent<UIScrollView3Item>()->Index;
        EXPECT_EQ(row->uInfo, panel->Shown()[static_cast<size_t>(index)]) << index;
        EXPECT_EQ(row->gameObject()->name(), "ListItem_CollectionEvent_03_" + std::to_string(index));
        const engine::Vector3 at = row->transform()->localPosition();
        EXPECT_EQ(at.x, 0.0f) << index;
        EXPECT_FLOAT_EQ(at.y, -110.0f * static_cast<float>(index)) << "one under another";
    }
    EXPECT_TRUE(rows[3]->btn_Change->activeSelf());
    EXPECT_TRUE(rows[0]->btn_ChangeDis->activeSelf());
    // The spring takes row 3 to the list's top edge (rows 110 high).
    UIScrollView3* list = panel->uView.get();
    ASSERT_TRUE(list->Springer);
    EXPECT_TRUE(list->Springer->enabled());
    EXPECT_FLOAT_EQ(std::abs(list->Springer->target.y - list->originPosition), 330.0f);
    t->CollectEventShopInfos.reset();
    engine::Object::DestroyImmediate(go);
}


// A tile draws its letter as the currency it is; the word's rewards are icons under the reward
// grid (the leftover row's are its row's, none without one); the panel shows the season's
// background.
TEST_F(WordExchangeTest, TilesAreTheLettersCurrencySpritesAndRewardsAreIcons) {
    ExtraItemDataBase::ResetInstanceForTests();
    ExtraItemDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"item": [
        {"itemType": 1, "id": 5, "nameKey": "E", "descKey": "", "spriteName": "Icon_Letter_E", "textureName": "", "rarity": 1}]})"));
    ItemDataBase::ResetInstanceForTests();
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"rewardPreviewItem": [], "rewardPreview": [
        {"rewardGroupId": 9602, "itemType": 1, "itemId": 1, "freeAmount": 30, "paidAmount": 0},
        {"rewardGroupId": 9602, "itemType": 1, "itemId": 2, "freeAmount": 5, "paidAmount": 0},
        {"rewardGroupId": 9601, "itemType": 1, "itemId": 1, "freeAmount": 3, "paidAmount": 0}]})"));
    shop->ecInfoList = {Letter(5, 2)};
    UIListItem_CollectionEvent_03* row = Row(2);
    for (const auto& tile : row->al_List) EXPECT_EQ(tile->uSprite->spriteName(), "Icon_Letter_E");
    const auto icons = [&] {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < row->uGridReward->transform()->childCount(); ++i)
            if (auto* item = row->uGridReward->transform()->GetChild(i)->GetComponent<UIListItem_Item>())
                if (item->gameObject()->activeSelf() && item->Data()) ids.push_back(item->Data()->ItemID);
        return ids;
    };
    EXPECT_EQ(icons(), (std::vector<int32_t>{1, 2}));
    auto remain = std::make_shared<qoDB::UserCollectExchangeShopInfo>();
    remain->SetRemainInfo(9);
    row->InitializeRemain(shop, remain);
    Frame();
    EXPECT_EQ(icons(), (std::vector<int32_t>{1}));
    TearDownRows();

    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) {
        auto tex = std::make_shared<engine::Texture>();
        tex->name = std::string(category) + "/" + std::string(name);
        return tex;
    };
    engine::GameObject* go = engine::Templates::Instantiate("listitem/ListItem_EventPackage_Type102", nullptr);
    auto* panel = go ? go->GetComponent<UIListItem_EventPackage_Type102>() : nullptr;
    ASSERT_TRUE(panel && panel->uBG);
    auto e = std::make_shared<qoDB::EventInfo>();
    e->Data.emplace();
    e->Data->Target = 9;
    panel->Initialize(e);
    ASSERT_TRUE(panel->uBG->mainTexture);
    EXPECT_EQ(panel->uBG->mainTexture->name, "event/word_bg");
    UI::neighbours().loadTexture = nullptr;
    engine::Object::DestroyImmediate(go);
    ItemDataBase::ResetInstanceForTests();
    ExtraItemDataBase::ResetInstanceForTests();
}

// Letters held 2, 0 and 5 (the last as paid letters; a fourth none) with a reward of 10 a letter:
// the total reads 7, the icon 70, and the sale sends the first and third letters and closes the popup;
// with no letter held the button sends nothing and the popup stays.
TEST_F(WordExchangeTest, TheLeftoverSaleSendsTheLettersHeldInListOrder) {
    SocketManager* socket = managers->AddComponent<SocketManager>();
    shop->mInfoList = {Word(1, 0)};  // letter 4 (no currency row) first, then 2, 3, 1 by their order
    shop->ecInfoList = {Letter(4, 2), Letter(2, 0), Letter(3, 0, 5)};
    ItemDataBase::ResetInstanceForTests();
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"rewardPreviewItem": [], "rewardPreview": [
        {"rewardGroupId": 9601, "itemType": 1, "itemId": 1, "freeAmount": 10, "paidAmount": 0}]})"));
    UIChangeRemainWordPopup* p = UIChangeRemainWordPopup::Inst();
    ASSERT_TRUE(p);
    p->Initialize(shop);
    ItemDataBase::ResetInstanceForTests();
    ASSERT_EQ(p->rows.size(), 4u);
    EXPECT_EQ(p->label_Count->text(), "7");
    ASSERT_TRUE(p->rewardIcon && p->rewardIcon->Data());
    EXPECT_EQ(p->rewardIcon->Data()->FreeAmount, 70);
    EXPECT_EQ(p->rows[1]->uNum->text(), "0");
    EXPECT_EQ(p->rows[1]->uSprite->color(), p->rows[1]->falseColor);

    p->OnClick_ChangeAll();
    ASSERT_EQ(socket->savedEmits.size(), 1u);
    const auto& sale = socket->savedEmits.front();
    EXPECT_EQ(sale.ev, "collectExchange:shopSell");
    EXPECT_EQ(sale.data->GetFieldInt("seasonId", -1), 9);
    std::vector<int64_t> ids;
    for (const auto& id : sale.data->GetField("ids")->list()) ids.push_back(static_cast<int64_t>(id->n()));
    EXPECT_EQ(ids, (std::vector<int64_t>{4, 3}));
    Frame();
    EXPECT_FALSE(UIChangeRemainWordPopup::GetActive());

    socket->savedEmits.clear();
    shop->ecInfoList = {Letter(2, 0)};
    p = UIChangeRemainWordPopup::Inst();
    ASSERT_TRUE(p);
    p->Initialize(shop);
    EXPECT_EQ(p->label_Count->text(), "0");
    EXPECT_FALSE(p->rewardIcon) << "no reward table: no icon";
    p->OnClick_ChangeAll();
    Frame();
    EXPECT_TRUE(socket->savedEmits.empty());
    EXPECT_TRUE(UIChangeRemainWordPopup::GetActive());
    p->OnClick_Exit();
    Frame();
}

}  // namespace

}  // namespace word_exchange_test
