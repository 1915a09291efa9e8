// The board game's dice purchase: the shop entry of the panel's season (the last of several),
// the limit's message, and the purchase slider for what the limit leaves.
#include <gtest/gtest.h>

#include <string>

#include "../lobby/LobbyTestSupport.h"
#include "data/ItemTables.h"
#include "engine/Templates.h"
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
        for (auto* p : {UISliderBuyPopup::GetInst() ? UISliderBuyPopup::GetInst()->gameObject() : nullptr,
                        UICommonPopup::GetInst() ? UICommonPopup::GetInst()->gameObject() : nullptr, go})
            if (p) engine::Object::DestroyImmediate(p);
        ItemListDatabase::ResetInstanceForTests();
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

}  // namespace

}  // namespace board_dice_test
