// The purchase slider: the ticket price over the day's ladder, the description's charges, the
// guild and event-currency kinds, and what a confirm passes on (or where it sends the player).
#include <gtest/gtest.h>

#include <algorithm>

#include "../formation/FormationTestSupport.h"
#include "data/ItemTables.h"
#include "engine/ui/UIDriver.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "state/GuildRecords.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UINotice_Popup.h"

namespace slider_buy_popup_test {

namespace {

using CurrencyKind = EUtil::CurrencyType;

// Ticket 8000201 costs 10, 20, 40 (limit 5); 8000202 has no limit at 10; the world raid's charge
// ticket gives 3 charges from its own row; 8000301 is the ticket that 8000201 charges 4 of.
constexpr const char* kTickets = R"({"Ticket":[
 {"itemType":135,"itemId":8000201,"ticketType":1,"buyLimit":5,"currencyType":2,"buyValue":"10|20|40","limitAmount":5,"exchangeId":0,"exchangeAmount":0,"resetType":2,"resetValue":1,"resetTime":0},
 {"itemType":135,"itemId":8000202,"ticketType":1,"buyLimit":-1,"currencyType":2,"buyValue":"10|20","limitAmount":5,"exchangeId":0,"exchangeAmount":0,"resetType":2,"resetValue":1,"resetTime":0},
 {"itemType":135,"itemId":8000008,"ticketType":1,"buyLimit":5,"currencyType":2,"buyValue":"50","limitAmount":5,"exchangeId":0,"exchangeAmount":3,"resetType":2,"resetValue":1,"resetTime":0},
 {"itemType":135,"itemId":8000301,"ticketType":1,"buyLimit":5,"currencyType":2,"buyValue":"10","limitAmount":5,"exchangeId":8000201,"exchangeAmount":4,"resetType":2,"resetValue":1,"resetTime":0}
]})";

// Each confirm ends in one of two records: chosen takes the count handed to the popup's callback,
// shop takes the target of a trip to the store. googletest builds a new fixture for each test, so
// both start empty.
class SliderBuyPopupTest : public FormationTest {
protected:
    void SetUp() override {
        FormationTest::SetUp();
        // Every ticket price and charge expected below is worked out from these rows, so a change
        // to a row changes the numbers in the tests.
        ItemListDatabase::I().InitDataTable(SocketJSONObject::Create(kTickets));
        SetGems(1000);
        UICommon2Popup::neighbours().storeGo = [this](EUtil::ItemAcquisitionTargetUI,
                                                      EUtil::ItemAcquisitionTargetValue v) {
            shop.push_back(v);
        };
    }
    void TearDown() override {
        // Both popups are closed and a frame is run while the ticket table still exists; the table
        // goes next and the base fixture last.
        UISliderBuyPopup::SetActive(false);
        UINotice_Popup::SetActive(false);
        Frame();
        ItemListDatabase::ResetInstanceForTests();
        FormationTest::TearDown();
    }
    // The dictionary is rebuilt on each call, so a second call within a test replaces the balance
    // instead of adding to it, and gems are the only currency held.
    void SetGems(int32_t gems) {
        t->Userinfo->CurrencyDict.emplace();
        (*t->Userinfo->CurrencyDict)[CurrencyKind::Gem] = qoDB::Currency(CurrencyKind::Gem, gems, 0);
    }
    // The meaning of args depends on the kind: a ticket id for Ticket, the price of one for
    // EventCurrency, and two values starting with the price of one for GuildDonationCoin. In desc,
    // {0} becomes the total price and {1} the amount received.
    UISliderBuyPopup* Open(SliderBuyType kind, CurrencyKind currency, int32_t max, int32_t bought,
                           std::vector<int32_t> args, std::string desc = "{0} gems for {1}") {
        UISliderBuyPopup::InitUI([this](int32_t n) { chosen.push_back(n); }, "Buy", desc, currency, max,
                                 bought, kind, args);
        Frame();
        return UISliderBuyPopup::GetInst();
    }
    static void Choose(UISliderBuyPopup* p, int32_t n) { p->slider->SetSelectCount(n); }
    static std::string Price(UISliderBuyPopup* p) { return p->label_Currency->text(); }

    std::vector<int32_t> chosen;
    std::vector<EUtil::ItemAcquisitionTargetValue> shop;
};

// The price is a sum over ladder steps, starting after those already bought today. With 1 bought,
// 2 more cost 20 + 40 = 60; with none bought, 3 cost 10 + 20 + 40 = 70. Ticket 8000202 has
// buyLimit -1, so 3 cost 3 x 10 = 30 although its ladder lists a 20.
TEST_F(SliderBuyPopupTest, TicketPriceFollowsTheDaysLadderFromTodaysNextPurchase) {
    struct Case {
        int32_t ticket, bought, count;
        const char* price;
    } cases[] = {
        {8000201, 0, 1, "10"}, {8000201, 0, 2, "30"}, {8000201, 1, 2, "60"},
        {8000201, 0, 3, "70"}, {8000202, 0, 3, "30"},  // no limit: always the first price
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ticket << " bought " << c.bought << " count " << c.count);
        UISliderBuyPopup* p = Open(SliderBuyType::Ticket, CurrencyKind::Gem, 5, c.bought, {c.ticket});
        ASSERT_NE(p, nullptr);
        Choose(p, c.count);
        EXPECT_EQ(Price(p), c.price);
        // The right-hand number is the maximum given to Open; purchases already made do not lower
        // it, so it stays 5 in the case with 1 bought.
        EXPECT_EQ(p->label_SliderCount->text(), std::to_string(c.count) + " / 5");
    }
}

TEST_F(SliderBuyPopupTest, DescriptionCountsTheChargesOneTicketGives) {
    UISliderBuyPopup* p = Open(SliderBuyType::Ticket, CurrencyKind::Gem, 5, 0, {8000201});
    Choose(p, 2);
    // The price is 10 + 20 = 30, and the charges are 2 x 4 = 8.
    EXPECT_EQ(p->label_Desc->text(), "30 gems for 8");  // the row that names it as exchange id: 4 each
    p = Open(SliderBuyType::Ticket, CurrencyKind::Gem, 5, 0, {UISliderBuyPopup::kWorldRaidChargeTicket});
    // This ladder has a single entry, and the second ticket costs 50 again.
    Choose(p, 2);
    EXPECT_EQ(p->label_Desc->text(), "100 gems for 6");  // its own row: 3 each
    // A damaged text is shown as it stands.
    p = Open(SliderBuyType::Ticket, CurrencyKind::Gem, 5, 0, {8000201}, "{0} gems {2}");
    // No value exists for {2}, and then {0} is left unfilled too.
    EXPECT_EQ(p->label_Desc->text(), "{0} gems {2}");
}

TEST_F(SliderBuyPopupTest, ConfirmPassesTheCountOrSendsThePlayerToTheShop) {
    UISliderBuyPopup* p = Open(SliderBuyType::Ticket, CurrencyKind::Gem, 3, 0, {8000201});
    // Each press of plus or minus moves the count by one.
    const int32_t start = p->slider->SelectCount();
    engine::ui::UIDriver::Click(p->slider->addButton->gameObject());
    EXPECT_EQ(p->slider->SelectCount(), std::min(start + 1, 3));
    engine::ui::UIDriver::Click(p->slider->minusButton->gameObject());
    EXPECT_EQ(p->slider->SelectCount(), start);
    Choose(p, 3);
    p->OnClick_Confirm();
    Frame();
    // Three tickets cost 70 of the 1000 gems, so the callback runs, once, and the popup closes
    // itself.
    EXPECT_EQ(chosen, std::vector<int32_t>{3});  // the maximum, exactly
    EXPECT_FALSE(UISliderBuyPopup::GetActive());

    SetGems(25);
    p = Open(SliderBuyType::Ticket, CurrencyKind::Gem, 3, 0, {8000201});
    Choose(p, 2);  // 30 gems
    EXPECT_EQ(p->label_Currency->color(), engine::Color::red());
    p->OnClick_Confirm();
    Frame();
    // The one entry is still that of the first confirm: 30 gems against 25 held never reach the
    // callback.
    EXPECT_EQ(chosen.size(), 1u);
    EXPECT_EQ(shop, std::vector<EUtil::ItemAcquisitionTargetValue>{EUtil::ItemAcquisitionTargetValue::Gem});
    EXPECT_TRUE(UISliderBuyPopup::GetActive());  // the popup stays
    // One ticket costs 10, within the 25 held. The colour is worked out anew on each change of
    // count, so it also turns back from red.
    Choose(p, 1);
    EXPECT_EQ(p->label_Currency->color(), engine::Color::white());
}

TEST_F(SliderBuyPopupTest, EventCurrencyComparesGemsAndGuildCoinsOnlyTurnRed) {
    SetGems(100);
    // The argument 30 is the price of one, with no ladder: 4 x 30 = 120, more than the 100 held,
    // so the confirm below passes nothing on.
    UISliderBuyPopup* p = Open(SliderBuyType::EventCurrency, CurrencyKind::Gem, 10, 0, {30});
    Choose(p, 4);  // 120 gems
    EXPECT_EQ(Price(p), "120");
    EXPECT_EQ(p->label_Desc->text(), "120 gems for 4");
    p->OnClick_Confirm();
    EXPECT_TRUE(chosen.empty());

    t->MyGuild = std::make_shared<qoDB::Guild>();
    t->MyGuild->gBase = std::make_shared<qoDB::GuildBase>();
    // The coins are set on the guild's record, as the player's dictionary holds only gems. Three
    // at 5 make 15 against 10, hence the red price.
    t->MyGuild->gBase->donation = 10;
    p = Open(SliderBuyType::GuildDonationCoin, CurrencyKind::GuildDonationCoin, 7, 0, {5, 7}, "");
    Choose(p, 3);
    EXPECT_EQ(Price(p), "15");
    EXPECT_EQ(p->label_Currency->color(), engine::Color::red());
    p->OnClick_Confirm();  // the server decides
    EXPECT_EQ(chosen, std::vector<int32_t>{3});
}

TEST_F(SliderBuyPopupTest, MissingArgumentsOpenNothing) {
    // The guild kind needs two arguments and gets one. InitUI is called directly, since no popup
    // is expected to come back.
    UISliderBuyPopup::InitUI([this](int32_t n) { chosen.push_back(n); }, "Buy", "", CurrencyKind::Gem, 5, 0,
                             SliderBuyType::GuildDonationCoin, {5});
    Frame();
    EXPECT_FALSE(UISliderBuyPopup::GetActive());
    // The refusal must also leave an error in the log, so a caller's mistake does not pass
    // unnoticed.
    EXPECT_TRUE(Logged(engine::LogType::Error, "needs its arguments"));
}

}  // namespace

}  // namespace slider_buy_popup_test
