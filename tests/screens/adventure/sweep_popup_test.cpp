// The sweep popup's ticket sums over a table of cases, its check boxes, and the request a confirm
// sends (normal and hard), with the refusals when nothing can be swept.
#include <gtest/gtest.h>

#include "ui/widgets/UICommon.h"

#include "AdventureTestSupport.h"
#include "data/ItemTables.h"
#include "screens/adventure/UISweepPopup.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"

namespace sweep_popup_test {

namespace {

using engine::ui::UIDriver;

// Checks the sweep arithmetic on a bare SweepTickets first, then through the live popup. The popup
// tests give tickets before Open, which activates the popup, initializes it for a stage and mode
// and runs a frame. They then hand over rewards, move the count or click, and read the result from
// labels, icons, the toast and the emitted requests. After SetSelectCount they call ChangeSlider
// before reading any text that depends on the count.
TEST(SweepTicketsTest, TheMaximumAndTheTicketsUsed) {
    // T and C are the tickets and charge tickets owned, s is the price of one sweep, and remain
    // counts only when hard is set. The two flags are the boxes expected to be ticked; ticket and
    // charge are how n sweeps are paid.
    struct Case {
        int32_t T, C, s;
        bool hard;
        int32_t remain;
        int32_t max;
        bool ticketOn, chargeOn;
        int32_t n, ticket, charge;  // a confirm of n sweeps
    };
    // In the first row 5 / 1 = 5 sweeps come from tickets alone, so the charge box stays off
    // although 8 could be paid. In the third, 1 / 2 is 0 for either kind, but (1 + 1) / 2 = 1 with
    // both boxes on. In the fifth, 7 / 2 = 3 is cut to the 2 plays left, which cost 4 tickets.
    const Case cases[] = {
        {5, 3, 1, false, 0, 5, true, false, 5, 5, 0},  // tickets first
        {0, 2, 1, false, 0, 2, false, true, 2, 0, 2},  // charge tickets only
        {1, 1, 2, false, 0, 1, true, true, 1, 1, 1},   // neither alone, both together
        {1, 0, 2, false, 0, 0, false, false, 0, 0, 0}, // not enough for one sweep
        {7, 0, 2, true, 2, 2, true, false, 2, 4, 0},   // hard: capped by the plays left
        {7, 0, 0, true, 2, 0, false, false, 0, 0, 0},  // a row without tickets per sweep divides nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.T << "/" << c.C << "/" << c.s);
        SweepTickets k;
        k.tickets = c.T;
        k.chargeTickets = c.C;
        k.perSweep = c.s;
        k.hard = c.hard;
        k.hardRemain = c.remain;
        // Has to run before the flags are read, because it also decides which boxes start ticked.
        EXPECT_EQ(k.InitialMaximum(), c.max);
        EXPECT_EQ(k.ticketOn, c.ticketOn);
        EXPECT_EQ(k.chargeOn, c.chargeOn);
        EXPECT_EQ(k.TicketsUsed(c.n), c.ticket);
        EXPECT_EQ(k.ChargeUsed(c.n), c.charge);
    }
}

class SweepPopupTest : public AdventureTest {
protected:
    // Activation comes before GetInst, so the instance exists when it is fetched. A test that
    // closes the popup and opens it again must use the newly returned pointer. The normal-mode
    // tests pass 0 for remain, which does not limit them.
    UISweepPopup* Open(bool normal, int32_t stage, int32_t remain) {
        UISweepPopup::SetActive(true);
        UISweepPopup* p = UISweepPopup::GetInst();
        p->Initialize(EUtil::UserContents::StoryPveSweep, stage, normal, remain);
        Frame();
        return p;
    }
    // Several tests end with the popup still open, so it is closed, and a frame run, while the
    // base fixture is still standing.
    void TearDown() override {
        UISweepPopup::SetActive(false);
        Frame();
        AdventureTest::TearDown();
    }
};

TEST_F(SweepPopupTest, TickingTheChargeBoxAddsChargeTicketsAndConfirmSendsTheSplit) {
    GiveTickets(UISweepPopup::kTicket, 5);
    GiveTickets(UISweepPopup::kChargeTicket, 3);
    UISweepPopup* p = Open(true, 1010001, 0);
    EXPECT_EQ(p->MaxCount(), 5);
    EXPECT_EQ(p->label_SliderCount->text(), "5 / 5");
    // Ticking the box raises the maximum to (5 + 3) / 1 = 8, and the selected count moves up with
    // it.
    ASSERT_TRUE(UIDriver::Click(p->chargeTicketUI.toggleCheckBox.get()));
    EXPECT_EQ(p->MaxCount(), 8);
    EXPECT_EQ(p->SelectCount(), 8);
    // The ticket box cannot be switched off while tickets are owned.
    ASSERT_TRUE(UIDriver::Click(p->ticketUI.toggleCheckBox.get()));
    EXPECT_TRUE(p->counts.ticketOn);
    // Six sweeps need one more than the 5 tickets owned, so the request carries 5 tickets and 1
    // charge ticket.
    p->sliderBtnCom->SetSelectCount(6);
    p->ChangeSlider();
    EXPECT_EQ(p->label_UseTicketCount->text(), "6");
    ASSERT_TRUE(UIDriver::Click(p->btn_OK.get()));
    EXPECT_EQ(Emits(), (std::vector<std::string>{
                           R"(game:battleEndSweep {"pvebattleIndex":1010001,"ticket":5,"chargeTicket":1})"}));
    Frame();
    EXPECT_FALSE(UISweepPopup::GetActive());
}

TEST_F(SweepPopupTest, EachTicketBoxShowsItsTicketsPictureAndCountAndANoTicketIdHidesIt) {
    // The ticket pictures are looked up by item id, so the table gets one row for each of the two
    // kinds.
    ExtraItemDataBase::Register();
    ExtraItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"item":[{"itemType":8,"id":8000005,"nameKey":"","descKey":"","spriteName":"Icon_ChargeTicket_Story",)"
        R"("textureName":"","rarity":1},{"itemType":8,"id":8000105,"nameKey":"","descKey":"",)"
        R"("spriteName":"Icon_Ticket_Sweep","textureName":"","rarity":1}]})"));
    // Four digits bring out the thousands separator. No charge tickets are given, and that box
    // still shows its picture, with a count of 0.
    GiveTickets(UISweepPopup::kTicket, 1234);
    UISweepPopup* p = Open(true, 1010001, 0);
    EXPECT_TRUE(p->ticketUI.objTicket->activeSelf());
    EXPECT_EQ(p->ticketUI.spr_Ticket->spriteName(), "Icon_Ticket_Sweep");
    EXPECT_EQ(p->ticketUI.label_TicketCount->text(), "1,234");
    EXPECT_EQ(p->chargeTicketUI.spr_Ticket->spriteName(), "Icon_ChargeTicket_Story");
    EXPECT_EQ(p->chargeTicketUI.label_TicketCount->text(), "0");
    EXPECT_EQ(p->spr_UseTicketIcon->spriteName(), "Icon_Ticket_Sweep") << "the confirm buttons show the ticket used";
    EXPECT_EQ(p->spr_UseTicketIconDis->spriteName(), "Icon_Ticket_Sweep");
    UISweepPopup::SetTicketUI(p->chargeTicketUI, -1, 0);
    EXPECT_FALSE(p->chargeTicketUI.objTicket->activeSelf());
    // The table is a shared instance that would outlast this test. The checks above are EXPECTs,
    // which carry on after a failure, so this line is still reached.
    ExtraItemDataBase::ResetInstanceForTests();
}

TEST_F(SweepPopupTest, HardModeUsesTheStagesTicketsPerSweepAndTheRewardsScaleWithTheCount) {
    GiveTickets(UISweepPopup::kTicket, 7);
    UISweepPopup* p = Open(false, 2010001, 5);
    EXPECT_EQ(p->MaxCount(), 5);  // one ticket a sweep in the table, five plays left
    auto special = std::make_shared<qoDB::InGameReward>();
    special->ItemType = EUtil::ItemType::Currency;
    special->ItemId = 1;
    special->FreeAmount = 100;
    special->ShowAmount = 1;
    special->IsSpecial = true;
    // Copies the object, not the pointer, so the changes below leave special as it was. The two
    // then differ only in the special flag and the amount.
    auto gold = std::make_shared<qoDB::InGameReward>(*special);
    gold->IsSpecial = false;
    gold->FreeAmount = 10;
    p->SetRewards({special, gold});
    // Three sweeps turn the gold's 10 into 30 and cost 3 tickets at one a sweep.
    p->sliderBtnCom->SetSelectCount(3);
    p->ChangeSlider();
    ASSERT_EQ(p->rewards.size(), 2u);
    ASSERT_TRUE(p->rewards[0].icon && p->rewards[1].icon);
    EXPECT_EQ(p->rewards[0].icon->CountText(), "");  // a special reward never shows a count
    EXPECT_EQ(p->rewards[1].icon->CountText(), "30");
    ASSERT_TRUE(UIDriver::Click(p->btn_OK.get()));
    EXPECT_EQ(Emits(), (std::vector<std::string>{
                           R"(hard:battleEndSweep {"pvebattleIndex":2010001,"ticket":3,"chargeTicket":0})"}));
}

// A hard stage's sweep shows the collect events' drops in front of its rewards, counted with the
// sweeps like the stage's own; a normal stage's sweep takes the list it was handed as it is.
TEST_F(SweepPopupTest, AHardSweepShowsTheEventDropsInFrontCountedWithTheSweeps) {
    auto& n = UICommon::neighbours();
    std::vector<EUtil::EventDropBattleType> asked;
    // Stands in for the event lookup: it notes which battle type was asked for and answers with
    // reward group 5.
    n.collectEventDropRewardID = [&asked](EUtil::EventDropBattleType type) {
        asked.push_back(type);
        return std::optional<std::vector<int32_t>>(std::vector<int32_t>{5});
    };
    // The row's last value, 4, is the amount for one sweep, which makes the 12 expected after
    // three.
    n.itemGroup = [](int32_t group) {
        return std::vector<UICommon::ItemRow>{{group * 10, EUtil::ItemType::Currency, 2, 4}};
    };
    GiveTickets(UISweepPopup::kTicket, 7);
    UISweepPopup* p = Open(false, 2010001, 5);
    auto gold = std::make_shared<qoDB::InGameReward>();
    gold->ItemType = EUtil::ItemType::Currency;
    gold->ItemId = 1;
    gold->FreeAmount = 10;
    gold->ShowAmount = 1;
    p->SetRewards({gold});
    n = {};
    EXPECT_EQ(asked, std::vector<EUtil::EventDropBattleType>{EUtil::EventDropBattleType::StoryHard});
    ASSERT_EQ(p->extras.size(), 1u);
    // The one event drop and the gold share the grid, and child 0 has to be the event drop.
    ASSERT_EQ(p->grid_Rewards->transform()->childCount(), 2);
    EXPECT_EQ(p->grid_Rewards->transform()->GetChild(0)->gameObject(), p->extras[0].icon->gameObject());
    p->sliderBtnCom->SetSelectCount(3);
    p->ChangeSlider();
    EXPECT_EQ(p->extras[0].icon->CountText(), "12");
    EXPECT_EQ(p->rewards[0].icon->CountText(), "30");
}

// An equipment reward is drawn as that equipment: the row's item in normal mode, the reward
// entry's own equipment in hard mode.
TEST_F(SweepPopupTest, EquipmentRewardsAreDrawnAsTheirEquipment) {
    GiveTickets(UISweepPopup::kTicket, 7);
    UISweepPopup* p = Open(true, 1010001, 0);
    // A normal-mode row names the item by its id only, with no owned piece behind it, yet the icon
    // must still carry equipment data.
    ItemData sword;
    sword.ItemType = EUtil::ItemType::EquipItem;
    sword.ItemID = 1001;
    sword.Amount = 1;
    p->SetRewards(std::vector<ItemData>{sword});
    ASSERT_EQ(p->rewards.size(), 1u);
    ASSERT_TRUE(p->rewards[0].icon && p->rewards[0].icon->Data());
    auto equip = p->rewards[0].icon->Data()->EquipmentItem;
    ASSERT_TRUE(equip);
    EXPECT_EQ(equip->EquipmentID, 1001);
    // Closed and given a frame so that the hard-mode half starts from a newly opened popup.
    UISweepPopup::SetActive(false);
    Frame();

    p = Open(false, 2010001, 5);
    auto shield = std::make_shared<qoDB::InGameReward>();
    shield->ItemType = EUtil::ItemType::EquipItem;
    shield->ItemId = 1002;
    shield->ShowAmount = 1;
    shield->Info = std::make_shared<qoDB::ItemInfo>();
    shield->Info->ItemType = EUtil::ItemType::EquipItem;
    shield->Info->ItemID = 1002;
    // This is 2^32 + 5, too large for 32 bits: an id narrowed on the way to the icon would come
    // out as 5.
    shield->Info->ID = 4294967301;
    shield->Info->FreeAmount = 1;
    p->SetRewards({shield});
    ASSERT_EQ(p->rewards.size(), 1u);
    ASSERT_TRUE(p->rewards[0].icon && p->rewards[0].icon->Data());
    equip = p->rewards[0].icon->Data()->EquipmentItem;
    ASSERT_TRUE(equip);
    EXPECT_EQ(equip->EquipmentID, 1002);
    EXPECT_EQ(equip->ID, 4294967301);
}

TEST_F(SweepPopupTest, NothingToSweepRefusesBothConfirmButtons) {
    // No tickets were given, so the maximum is 0 and the disabled button takes the place of the
    // normal one.
    UISweepPopup* p = Open(true, 1010001, 0);
    EXPECT_EQ(p->MaxCount(), 0);
    EXPECT_FALSE(p->btn_OK->activeSelf());
    EXPECT_TRUE(p->btn_OK_Dis->activeSelf());
    ASSERT_TRUE(UIDriver::Click(p->btn_OK_Dis.get()));
    EXPECT_EQ(Toast(), "Txt_Sweep_Ticket_Not_Enough");
    // The normal button is hidden, so its handler is called directly: it has to refuse by itself
    // and send nothing.
    p->OnClick_Confirm();
    EXPECT_EQ(Toast(), "Txt_Sweep_Ticket_Not_Enough");
    EXPECT_TRUE(Emits().empty());

    // Tickets owned but the count moved to 0: the count is refused.
    UISweepPopup::SetActive(false);
    Frame();
    GiveTickets(UISweepPopup::kTicket, 2);
    p = Open(true, 1010001, 0);
    // Two tickets open the popup at a count of 2, and two clicks on minus bring it to 0.
    ASSERT_TRUE(UIDriver::Click(p->sliderBtnCom->minusButton->gameObject()));
    ASSERT_TRUE(UIDriver::Click(p->sliderBtnCom->minusButton->gameObject()));
    EXPECT_EQ(p->SelectCount(), 0);
    EXPECT_TRUE(p->btn_OK_Dis->activeSelf());
    // The same button now gives another reason, since tickets are owned and only the count is 0.
    ASSERT_TRUE(UIDriver::Click(p->btn_OK_Dis.get()));
    EXPECT_EQ(Toast(), "Txt_Sweep_Count_Not_Enough");
    EXPECT_TRUE(Emits().empty());
}

}  // namespace

}  // namespace sweep_popup_test
