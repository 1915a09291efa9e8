// The weekly dungeon: the info reply's screen, the entry conditions of today, another day and a
// closed difficulty, the stage rows' looks, one sweep at a time, and the ticket purchase priced
// from the player's real buy count.
#include <gtest/gtest.h>

#include "engine/ui/UIBuild.h"
#include "ui/widgets/UICommon.h"

#include "screens/shop/UISliderBuyPopup.h"

#include "PveTestSupport.h"
#include "data/ItemTables.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "screens/adventure/UIGoodsComponent.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/pve/UIWeeklyDungeon.h"
#include "state/MailNoticeRecords.h"
#include "ui/framework/UICommon2Popup.h"

namespace weekly_dungeon_test {

namespace {

using engine::ui::UIDriver;
using Cond = UIWeeklydungeon::EnterCondition;
using Diff = EUtil::WeeklyDungeonDifficulty;

// The tests feed a `weeklyBattle:info` reply through Open and then drive the UIWeeklydungeon
// screen that appears. The selected day, difficulty and stage together decide `_enterCondition`,
// and with it which buttons show and which refusal text comes up. What the screen sends is read
// from the recorded emits, what it tells the player from the toast or `popups`.
class WeeklyDungeonTest : public PveScreenTest {
protected:
    // The shared box and the screen are closed and a frame is run before the item tables they read
    // are emptied; the base fixture goes last.
    void TearDown() override {
        CloseCommon2Box();
        UIWeeklydungeon::SetActive(false);
        Frame();
        ItemListDatabase::ResetInstanceForTests();
        ExtraItemDataBase::ResetInstanceForTests();
        PveScreenTest::TearDown();
    }
    // Today is day 1; day 1 has Easy stages 1 and 2 cleared (3 and 2 stars).
    static std::string Info(const std::string& day1 = R"([{"id":101,"star":3},{"id":102,"star":2}])") {
        // `infos` is keyed by the day as a string and `day1` is pasted in as a raw JSON array. The
        // end date lies far ahead so that the time left does not run out under the tests.
        return R"({"weekDay":1,"endDt":"2099-12-31 23:59:59","infos":{"1":)" + day1 + R"(},"rewards":{}})";
    }
    UIWeeklydungeon* Open(const std::string& info = Info()) {
        Recv("weeklyBattle:info", R"({"res":0,"data":)" + info + "}");
        Frame();
        return UIWeeklydungeon::GetInst();
    }
    // `i` counts from 0 while stages count from 1, so Row(s, 0) is stage 1 and Row(s, 3) is stage
    // 4.
    static UIListItem_Weeklydungeon* Row(UIWeeklydungeon* s, int i) {
        return s->listitems_Dungeons[static_cast<size_t>(i)].get();
    }
};

TEST_F(WeeklyDungeonTest, TheContentsAskForTheRecordAndTodaysNextStageIsSelected) {
    LobbyNavigation::GoContents(EUtil::UserContents::WeeklyDungeon);
    // Going to the contents sends the request and nothing else; the screen itself waits for the
    // reply that Open supplies next.
    EXPECT_EQ(Emits(), (std::vector<std::string>{R"(weeklyBattle:info {"userId":700001})"}));
    UIWeeklydungeon* s = Open();
    ASSERT_TRUE(UIWeeklydungeon::GetActive());
    EXPECT_EQ(s->_difficulty, Diff::Easy);
    EXPECT_EQ(s->_selectDayIndex, 1);
    ASSERT_TRUE(s->_selectDungeonData);
    // With stages 1 and 2 cleared the next one, 3, is selected without a press. The rows follow
    // from the same record: rows 0 and 1 are cleared, row 2 is active and row 3 is still grey.
    EXPECT_EQ(s->_selectDungeonData->Stage, 3);
    EXPECT_EQ(s->_enterCondition, Cond::Enable);
    EXPECT_TRUE(Shown(Row(s, 0)->obj_StampStatic));
    EXPECT_TRUE(Shown(Row(s, 0)->gStars[2]));
    // Stage 2 was cleared with two stars, so its third star, index 2, stays hidden, while stage 1
    // with three stars shows it.
    EXPECT_FALSE(Shown(Row(s, 1)->gStars[2]));
    EXPECT_TRUE(Shown(Row(s, 2)->obj_Active));
    EXPECT_TRUE(Row(s, 3)->grey);
    EXPECT_TRUE(Shown(s->btn_BattleStart));
    // A grey row can still be pressed. It becomes the selection, and the refusal comes from the
    // enter condition rather than from a dead button.
    ASSERT_TRUE(UIDriver::Click(Row(s, 3)->gameObject()));
    EXPECT_EQ(s->_enterCondition, Cond::TodayButNotPlayableDungeon);
    s->OnClick_EnterDungeon();
    EXPECT_EQ(Toast(), qoLocalization::Get("Txt_WeeklyDungeon_Enter_Error"));
}

// The stage's rewards carry the collect events' drops of the weekly dungeon, in front.
TEST_F(WeeklyDungeonTest, TheStagesRewardsCarryTheWeeklyDungeonsEventDropsInFront) {
    auto& n = UICommon::neighbours();
    std::vector<EUtil::EventDropBattleType> asked;
    // The hook records the battle type it is asked for and answers with one reward group, 5. It
    // holds a reference to the local `asked`, so it must not outlive this test.
    n.collectEventDropRewardID = [&asked](EUtil::EventDropBattleType type) {
        asked.push_back(type);
        return std::optional<std::vector<int32_t>>(std::vector<int32_t>{5});
    };
    // Group 5 becomes a row with 50 as its first value and 5 as its item id. The icon hook names
    // its object after the item id, which is where the "event_5" looked for in the grid comes
    // from.
    n.itemGroup = [](int32_t group) {
        return std::vector<UICommon::ItemRow>{{group * 10, EUtil::ItemType::Currency, group, 1}};
    };
    n.makeIcon = [](engine::Transform* parent, std::shared_ptr<qoDB::ItemInfo> item, bool) {
        return engine::ui::Build::Child(parent->gameObject(), "event_" + std::to_string(item->ItemID));
    };
    UIWeeklydungeon* s = Open();
    // The hooks are cleared as soon as the screen has drawn its rewards, and before the first
    // assertion that could leave the test early. Otherwise a later screen could call a lambda that
    // refers to a destroyed local.
    n = {};
    ASSERT_TRUE(s);
    ASSERT_FALSE(asked.empty());
    for (auto type : asked) EXPECT_EQ(type, EUtil::EventDropBattleType::WeeklyDungeon);
    // More than one child means that the stage's own rewards are still there behind the event
    // drop, so the drop was added and did not replace them.
    ASSERT_GT(s->grid_Items->transform()->childCount(), 1);
    EXPECT_EQ(s->grid_Items->transform()->GetChild(0)->gameObject()->name(), "event_5");
}

TEST_F(WeeklyDungeonTest, AnotherDayAndAClosedDifficultyCannotBeEntered) {
    UIWeeklydungeon* s = Open();
    // The record says today is day 1, so the second day button selects a day that can be looked at
    // but not entered.
    ASSERT_TRUE(UIDriver::Click(s->btns_Days[1].get()));  // day 2
    EXPECT_EQ(s->_selectDayIndex, 2);
    EXPECT_EQ(s->_enterCondition, Cond::NotToday);
    // The time left is today's alone, on the disabled start as beside the stages.
    EXPECT_FALSE(Shown(s->label_LeftTime->gameObject()));
    EXPECT_FALSE(Shown(s->label_LeftTimeDis->gameObject()));
    EXPECT_TRUE(Row(s, 0)->grey);
    EXPECT_TRUE(Shown(Row(s, 0)->obj_ActiveDisable));
    EXPECT_TRUE(Shown(s->btn_BattleStartDis));
    EXPECT_TRUE(Shown(s->obj_BtnDisSweep));
    s->OnClick_EnterDungeon_Dis();
    EXPECT_EQ(Toast(), qoLocalization::Get("Txt_Weekly_Dungeon_Enter_Error_Day"));
    s->OnClick_DisSweep();
    ASSERT_FALSE(popups.empty());
    // The refused start answers with a toast, the refused sweep with a popup, so each is read from
    // its own place.
    EXPECT_EQ(popups.back().desc, qoLocalization::Get("Txt_WeeklyDungeon_Sweep_Error_DayOfWeek"));

    ASSERT_TRUE(UIDriver::Click(s->btns_Days[0].get()));
    s->SetDay(1, false);
    EXPECT_TRUE(Shown(s->label_LeftTime->gameObject()));
    EXPECT_TRUE(Shown(s->label_LeftTimeDis->gameObject()));
    // Back on day 1 both labels carry the same text. The check for a non-empty text that follows
    // is needed, as two empty labels would be equal too.
    EXPECT_EQ(s->label_LeftTimeDis->text(), s->label_LeftTime->text());
    EXPECT_FALSE(s->label_LeftTimeDis->text().empty());
    s->OnClick_DifficultyNormal();
    EXPECT_EQ(s->_difficulty, Diff::Normal);
    // The day is today again at this point, so the refusal can only come from the difficulty:
    // Normal is closed with the Easy stages just cleared up to 2.
    EXPECT_EQ(s->_enterCondition, Cond::NotDifficulty);
}

TEST_F(WeeklyDungeonTest, ThreeStarsAndATicketSweepOnceAtATime) {
    GiveTickets(UIWeeklydungeon::kTicket, 2);
    UIWeeklydungeon* s = Open();
    ASSERT_TRUE(UIDriver::Click(Row(s, 0)->gameObject()));  // stage 1, three stars
    EXPECT_EQ(s->label_EnterCount->text(), "2/1");
    ASSERT_TRUE(Shown(s->obj_BtnSweep));
    // Earlier requests are dropped so that the comparison below sees just what the two presses
    // send.
    manager->savedEmits.clear();
    ASSERT_TRUE(UIDriver::Click(s->obj_BtnSweep.get()));
    // The second press comes before any answer and must send nothing. `isSweepBtn` is held from
    // the first press until the reply, so the list below has one request, not two.
    ASSERT_TRUE(UIDriver::Click(s->obj_BtnSweep.get()));
    EXPECT_EQ(Emits(), (std::vector<std::string>{
                           R"(weeklyBattle:sweep {"userId":700001,"dayweek":1,"difficulty":1,"weeklyId":101,"stage":1})"}));
    // Any answer lets the button work again.
    Recv("weeklyBattle:sweep", R"({"res":9,"data":{}})");
    EXPECT_FALSE(s->isSweepBtn);

    GiveTickets(UIWeeklydungeon::kTicket, 0);
    // Changing the tickets in the user data does not redraw the open screen by itself here;
    // UpdateCharge makes it read them again and swap the sweep button for the disabled one.
    s->UpdateCharge();
    EXPECT_TRUE(Shown(s->obj_BtnDisSweep));
    s->OnClick_DisSweep();
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().desc, qoLocalization::Get("Txt_WeeklyDungeon_Sweep_Error_Ticket"));
}

// A full inventory stops the sweep and the star-reward claim before any request; its own prompt
// says why.
TEST_F(WeeklyDungeonTest, AFullInventoryStopsTheSweepAndTheStarRewardBeforeAnyRequest) {
    GiveTickets(UIWeeklydungeon::kTicket, 2);
    UIWeeklydungeon* s = Open();
    ASSERT_TRUE(UIDriver::Click(Row(s, 0)->gameObject()));  // stage 1, three stars
    ASSERT_TRUE(Shown(s->obj_BtnSweep));
    // A capacity of 0 makes the inventory count as full whatever it holds. Stage 1 has its three
    // stars and there are tickets, so nothing else can stop the sweep.
    t->Userinfo->InventoryCount = 0;
    manager->savedEmits.clear();
    popups.clear();
    ASSERT_TRUE(UIDriver::Click(s->obj_BtnSweep.get()));
    s->OnClick_GetReward(0);
    EXPECT_TRUE(Emits().empty());
    // The sweep was refused before a request went out, so no reply would come to release the
    // button. The flag must therefore stay false, or the button would remain blocked.
    EXPECT_FALSE(s->isSweepBtn);
    // One prompt for the sweep and one for the star reward: each of the two paths checks the
    // inventory on its own.
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0].desc, qoLocalization::Get("Txt_Alert_Inventory_Max"));
}

TEST_F(WeeklyDungeonTest, ATicketIsPricedFromTheRealBuyCountAndBoughtForThatPrice) {
    ItemListDatabase::I().InitDataTable(PeerTable("itemlist.json"));  // 8000101: 100, then 200
    GiveTickets(UIWeeklydungeon::kTicket, 0);
    (*t->TicketInfo)[UIWeeklydungeon::kTicket]->buyCount = 1;
    // 150 gems lie between the first price of 100 and the second of 200. The purchase below would
    // go through if the price ignored the one ticket already bought.
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 150, 0);
    UIWeeklydungeon* s = Open();
    manager->savedEmits.clear();
    s->OnClick_PlayCnt();
    Frame();
    ASSERT_TRUE(UISliderBuyPopup::GetInst());
    EXPECT_EQ(UISliderBuyPopup::GetInst()->label_Currency->text(), "200");  // the second purchase
    EXPECT_EQ(UISliderBuyPopup::GetInst()->slider->MaxCount(), 4);           // a limit of 5, one bought
    // 150 gems do not buy the 200-gem ticket: nothing is sent.
    s->BuyPlayCount(1);
    EXPECT_TRUE(Emits().empty());
    // Exactly the price is enough: with 200 gems the same call now sends the request.
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 200, 0);
    s->BuyPlayCount(1);
    EXPECT_EQ(Emits(), (std::vector<std::string>{R"(lobby:ticketcharge {"ticketId":8000101,"type":2,"count":1})"}));
    // At the limit the offer is refused.
    (*t->TicketInfo)[UIWeeklydungeon::kTicket]->buyCount = 5;
    // The slider from the first offer is closed before the button is pressed again with the buy
    // count at its limit of 5, where the answer is a popup.
    UISliderBuyPopup::SetActive(false);
    s->OnClick_PlayCnt();
    EXPECT_EQ(popups.back().desc, qoLocalization::Get("Lab_Buy_Limit"));
}

// The screen's own ticket counter: the entry tickets over their maximum with the charge tickets,
// their pictures and information from the display rows, a redraw after a ticket reply, and its
// "+" buying entries through the screen's priced purchase.
TEST_F(WeeklyDungeonTest, TheTicketCounterShowsTheEntryAndChargeTicketsAndBuysEntries) {
    ItemListDatabase::I().InitDataTable(PeerTable("itemlist.json"));  // 8000101: a maximum of 5
    ExtraItemDataBase::I().InitDataTable(PeerTable("item.json"));
    GiveTickets(UIWeeklydungeon::kTicket, 3);
    GiveTickets(UIWeeklydungeon::kChargeTicket, 2);
    UIWeeklydungeon* s = Open();
    ASSERT_TRUE(s->com_UIGoods);
    UIGoodsComponent& goods = *s->com_UIGoods;
    EXPECT_EQ(goods.TicketID, UIWeeklydungeon::kTicket);
    EXPECT_EQ(goods.ChargeTicketID, UIWeeklydungeon::kChargeTicket);
    // The counters are held as plain game objects, so the text has to be fetched through their
    // label component.
    const auto text = [](const engine::Ref<engine::GameObject>& go) {
        return go->GetComponent<engine::ui::UILabel>()->text();
    };
    // The bracketed parts are label markup, a colour that lasts until [-]. The count and the "/5"
    // are coloured separately, so the count can change its colour alone.
    EXPECT_EQ(text(goods.label_Ticket), "[2E2825]3[-][2E2825]/5[-]");
    EXPECT_EQ(text(goods.label_ChargeTicket), "[2E2825][2E2825]2[-]");
    EXPECT_EQ(goods.icon_Ticket->spriteName(), "Icon_Ticket_Weekly");
    EXPECT_EQ(goods.icon_ChargeTicket->spriteName(), "Icon_ChargeTicket_Weekly");
    // The two information panels share a place: one at a time.
    goods.OnClick_TicketInfo();
    EXPECT_EQ(text(goods.label_TicketInfoTitle), qoLocalization::Get("Item_Ticket_Weekly"));
    goods.OnClick_TicketChargeInfo();
    EXPECT_TRUE(Shown(goods.obj_TicketChargeInfo));
    EXPECT_FALSE(Shown(goods.obj_TicketInfo));
    EXPECT_EQ(text(goods.label_TicketChargeInfoTitle), qoLocalization::Get("Item_ChargeTicket_Weekly"));
    EXPECT_EQ(text(goods.label_TicketChargeInfoDesc), qoLocalization::Get("Item_ChargeTicket_Weekly_Desc"));

    GiveTickets(UIWeeklydungeon::kTicket, 6);
    Recv("lobby:ticketlist", R"({"res":0,"data":{}})");
    s->UpdateCharge();
    // Six tickets are over the maximum of 5. The count is not cut down to 5 but shown as 6 in
    // another colour, while the "/5" keeps its own.
    EXPECT_EQ(text(goods.label_Ticket), "[24FF00]6[-][2E2825]/5[-]");

    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 1000, 0);
    ASSERT_TRUE(UIDriver::Click(goods.btn_PlayCnt->gameObject()));
    Frame();
    ASSERT_TRUE(UISliderBuyPopup::GetInst());
    EXPECT_EQ(UISliderBuyPopup::GetInst()->label_Currency->text(), "100");  // the first purchase's price
    UISliderBuyPopup::SetActive(false);
}

TEST_F(WeeklyDungeonTest, TheCurrentStageGoesToTheFormationWithItsStars) {
    CacheDeck(EUtil::BattleSlotMode::WeeklyDungeon, 0, {{1, 1001}});
    UIWeeklydungeon* s = Open();
    ASSERT_TRUE(UIDriver::Click(s->btn_BattleStart.get()));
    Frame();
    ASSERT_TRUE(UIFormation::GetActive());
    const auto& info = *t->RecentFormationInfo;
    EXPECT_EQ(info.Mode, ::GameMode::WeeklyDungeon);
    ASSERT_TRUE(info.Extra->WeeklyDungeonInfo);
    // Stages 101 and 102 are cleared in the record, so the start button hands over 103, the
    // selected third stage of day 1, together with that row's enemy.
    EXPECT_EQ(info.Extra->WeeklyDungeonInfo->ID, 103);
    EXPECT_EQ(info.EnemyAiId, 1010003);
}

}  // namespace

namespace {

TEST_F(WeeklyDungeonTest, TheBattlesRowComesBackAsTodayAndIsEnteredAgainWithTheFormationFlag) {
    CacheDeck(EUtil::BattleSlotMode::WeeklyDungeon, 0, {{1, 1001}});
    auto row = SocketJSONObject::obj();
    // The id alone is enough for the screen to find the day and the stage again: the row carries
    // no other field.
    row->AddField("id", 203);  // day 2, Easy stage 3
    // The row and the flags are kept until the info reply arrives. The reply then opens the screen
    // on that row and the formation on top of it, so no start button is pressed in this test.
    BattleContent::SendWeeklyBattleInfo(*manager, row, true, true);
    // The record still says day 1; the row's day counts as today.
    Recv("weeklyBattle:info", R"({"res":0,"data":{"weekDay":1,"endDt":"2099-12-31 23:59:59","infos":{"2":[)"
                              R"({"id":201,"star":3},{"id":202,"star":3}]},"rewards":{}}})");
    Frame();
    UIWeeklydungeon* s = UIWeeklydungeon::GetInst();
    ASSERT_TRUE(s);
    // The reply says `weekDay` 1, yet the current day is 2, taken from the row 203. With 201 and
    // 202 cleared under key "2", stage 203 is also the next one to play.
    EXPECT_EQ(s->_currentWeekIndex, 2);
    ASSERT_TRUE(s->_selectDungeonData);
    EXPECT_EQ(s->_selectDungeonData->ID, 203);
    ASSERT_TRUE(UIFormation::GetActive());
    EXPECT_EQ(t->RecentFormationInfo->Extra->WeeklyDungeonInfo->ID, 203);
}

}  // namespace

}  // namespace weekly_dungeon_test
