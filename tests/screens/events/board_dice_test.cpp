// The board game's dice purchase: the shop entry of the panel's season (the last of several),
// the limit's message, and the purchase slider for what the limit leaves.
#include <gtest/gtest.h>

#include <string>

#include "../lobby/LobbyTestSupport.h"
#include "data/BoardEventTables.h"
#include "data/ItemTables.h"
#include "engine/Templates.h"
#include "screens/events/EventRewardPanels.h"
#include "screens/events/minigames/MiniGamePanels.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "ui/framework/UICommonPopup.h"

namespace board_dice_test {

namespace {

class BoardDiceTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        ItemListDatabase::ResetInstanceForTests();
        ItemListDatabase::I().InitDataTable(SocketJSONObject::Create(
            R"({"Ticket": [], "inventoryExtend": [], "globalPiece": [], "eventCurrencyShop": [
                {"seasonId": 71, "currencyId": 60, "buyLimit": 3, "buyResetDurationDay": 7, "costId": 2, "costValue": 50}]})"));
        go = engine::Templates::Instantiate("listitem/ListItem_EventPackage_Type110", nullptr);
        panel = go->GetComponent<UIListItem_EventPackage_Type110>();
        panel->seasonId = 71;
    }
    void TearDown() override {
        for (auto* p : {UIEventRewardListPopup::GetInst() ? UIEventRewardListPopup::GetInst()->gameObject() : nullptr,
                        UISliderBuyPopup::GetInst() ? UISliderBuyPopup::GetInst()->gameObject() : nullptr,
                        UICommonPopup::GetInst() ? UICommonPopup::GetInst()->gameObject() : nullptr, go})
            if (p) engine::Object::DestroyImmediate(p);
        ItemListDatabase::ResetInstanceForTests();
        BlueMarbleDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
    static SocketJSONObject::Ptr Shop(int32_t bought) {
        return SocketJSONObject::Create(R"([{"seasonId": 71, "currencyId": 60, "buyCount": 0},
            {"seasonId": 31, "currencyId": 60, "buyCount": 0},
            {"seasonId": 71, "currencyId": 60, "buyCount": )" + std::to_string(bought) + "}]");
    }
    engine::GameObject* go = nullptr;
    UIListItem_EventPackage_Type110* panel = nullptr;
};

TEST_F(BoardDiceTest, TheLastEntryOfTheSeasonDecidesBetweenTheSliderAndTheLimitsMessage) {
    const auto entry = UIListItem_EventPackage_Type110::TicketEntry(Shop(2), 71);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetFieldInt("buyCount", -1), 2);
    EXPECT_FALSE(UIListItem_EventPackage_Type110::TicketEntry(Shop(0), 99));

    panel->OnAfter_BuyTicket(Shop(2));
    Frame();
    ASSERT_TRUE(UISliderBuyPopup::GetActive());
    EXPECT_FALSE(UICommonPopup::GetActive());
    engine::Object::DestroyImmediate(UISliderBuyPopup::GetInst()->gameObject());
    Frame();

    panel->OnAfter_BuyTicket(Shop(3));  // the limit reached
    Frame();
    EXPECT_FALSE(UISliderBuyPopup::GetActive());
    ASSERT_TRUE(UICommonPopup::GetActive());
    EXPECT_NE(UICommonPopup::GetInst()->popupDesc.find("Lab_Buy_Limit"), std::string::npos);
}

// Courses 5 and 10 are the big ones (colour 1), 2 and 4 the repeating ones (colour 2).
TEST_F(BoardDiceTest, TheCourseListMarksTheNextBigCourseBestWhileItIsAheadElseTheLastRepeatingOne) {
    BlueMarbleDataBase::ResetInstanceForTests();
    BlueMarbleDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"blockGroup": [], "collectCost": [], "finishGroup": [
        {"seasonId": 71, "count": 2, "rewardId": 1, "stageColor": 2}, {"seasonId": 71, "count": 4, "rewardId": 2, "stageColor": 2},
        {"seasonId": 71, "count": 5, "rewardId": 3, "stageColor": 1}, {"seasonId": 71, "count": 10, "rewardId": 4, "stageColor": 1},
        {"seasonId": 1, "count": 1, "rewardId": 9, "stageColor": 1}]})"));
    // Course 5 gives gold and gems, course 10 one gem pack.
    ItemDataBase::ResetInstanceForTests();
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"rewardPreview": [
        {"rewardGroupId": 3, "itemType": 1, "itemId": 1, "freeAmount": 1000, "paidAmount": 0},
        {"rewardGroupId": 3, "itemType": 1, "itemId": 2, "freeAmount": 50, "paidAmount": 0},
        {"rewardGroupId": 4, "itemType": 1, "itemId": 2, "freeAmount": 300, "paidAmount": 0}]})"));
    panel->OnClick_Reward();
    UIEventRewardListPopup* p = UIEventRewardListPopup::GetInst();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->rows.size(), 4u);
    EXPECT_TRUE(p->rows[2]->gBest->activeSelf());   // colour 1 inside the list
    EXPECT_FALSE(p->rows[0]->gBest->activeSelf());
    ASSERT_TRUE(p->ut);
    // The fixed best row fills its icons at the end of the frame it was set in.
    EXPECT_EQ(p->ut->gGrid->transform()->childCount(), 0);
    Frame();
    EXPECT_EQ(p->ut->uTitle->text(), "Txt_Popup_Complete_Course_Count");  // course 10: no courses done yet
    EXPECT_TRUE(p->ut->gBest->activeSelf());
    EXPECT_EQ(p->ut->gGrid->transform()->childCount(), 1);
    // Each row of the list shows its group's items as icons, none for a group without items.
    EXPECT_EQ(p->rows[2]->gGrid->transform()->childCount(), 2);
    EXPECT_EQ(p->rows[0]->gGrid->transform()->childCount(), 0);
    // The list lays its rows out one under another in its scroll view, which scrolls only once
    // they are more than the window holds; a new list replaces the rows.
    ASSERT_TRUE(p->uView);
    EXPECT_FALSE(p->uView->shouldMoveVertically());
    p->Initialize(std::vector<EventRewardList>(8, EventRewardList{"Course", 3, 0}), "Courses");
    ASSERT_EQ(p->rows.size(), 8u);
    EXPECT_EQ(p->uGrid->transform()->childCount(), 8);
    for (size_t i = 1; i < p->rows.size(); ++i)
        EXPECT_LT(p->rows[i]->transform()->localPosition().y, p->rows[i - 1]->transform()->localPosition().y);
    p->uView->InvalidateBounds();
    EXPECT_TRUE(p->uView->shouldMoveVertically());
    ItemDataBase::ResetInstanceForTests();
}

}  // namespace

}  // namespace board_dice_test
