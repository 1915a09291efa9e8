// The dispatch requests and screens: what each request sends, what each reply changes (and an
// error reply does not), the rows' states against the clock, the refresh countdown's one request
// at a time with its back-off, the detail panel's unit choice, start, instant-finish price and
// chance class (a table request point of 0 included), and the ticket ladder.
#include <gtest/gtest.h>

#include "DispatchPveSupport.h"
#include "data/BoxDispatchTables.h"
#include "data/ConfigDataBase.h"
#include "data/ItemTables.h"
#include "net/DispatchRequests.h"
#include "screens/pve/UIDispatch.h"
#include "screens/pve/UIDispatchDetail.h"
#include "engine/ui/UIButton.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "state/DispatchRecords.h"
#include "state/ItemInfo.h"
#include "ui/widgets/UIListItem_Item.h"
#include "state/MailNoticeRecords.h"
#include "state/TimeManager.h"
#include "tutorial/TargetChecks.h"

namespace dispatch_test {

namespace {

using engine::ui::UIDriver;

struct Row {
    int32_t tier, id, point;
    std::string units;  // JSON array
    int32_t total, remain;
};

std::string Data(const std::vector<Row>& rows, int32_t coolTime = 300, int32_t count = 0, std::string extra = "") {
    std::string list;
    for (const Row& r : rows) {
        if (!list.empty()) list += ",";
        list += "{\"tier\":" + std::to_string(r.tier) + ",\"dispatchId\":" + std::to_string(r.id) +
                ",\"point\":" + std::to_string(r.point) + ",\"units\":" + r.units + ",\"remain\":[" +
                std::to_string(r.total) + "," + std::to_string(r.remain) + "]}";
    }
    return "{\"res\":0,\"data\":{\"list\":[" + list + "],\"refresh\":{\"count\":" + std::to_string(count) +
           ",\"coolTime\":" + std::to_string(coolTime) + "},\"tickets\":[]" + extra + "}}";
}

const std::vector<Row> kThree = {{1, 100, 0, "[]", 3600, 0}, {2, 101, 0, "[]", 60, 0}, {3, 102, 40, "[1004]", 600, 90}};

class DispatchTest : public DispatchPveTest {
protected:
    void SetUp() override {
        DispatchPveTest::SetUp();
        DispatchRequests::ResetForTests();
        DisPatchDatabase::I().InitDataTable(PeerTable("dispatch.json"));
        ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"configClient": [
            {"config": "DISPATCH_RESET_COST_GOLD", "value": 1000}, {"config": "DISPATCH_RESET_COST_GEM", "value": 50},
            {"config": "DISPATCH_TIME_COST_GEM", "value": 10}], "configStringData": []})"));
        ItemListDatabase::I().InitDataTable(SocketJSONObject::Create(R"({"Ticket": [
            {"itemType": 135, "itemId": 8000103, "ticketType": 1, "buyLimit": 10, "currencyType": 2,
             "buyValue": "10|20|30|40", "limitAmount": 5, "exchangeId": 8000003, "exchangeAmount": 1,
             "resetType": 2, "resetValue": 1, "resetTime": 3600}],
            "inventoryExtend": [], "globalPiece": [], "eventCurrencyShop": []})"));
    }
    void TearDown() override {
        UISliderBuyPopup::SetActive(false);
        UIDispatch::SetActive(false);
        Frame();
        DispatchRequests::ResetForTests();
        DisPatchDatabase::ResetInstanceForTests();
        ConfigDataBase::ResetInstanceForTests();
        ItemListDatabase::ResetInstanceForTests();
        DispatchPveTest::TearDown();
    }
    UIDispatch* Open(const std::vector<Row>& rows, int32_t coolTime = 300, int32_t count = 0) {
        Recv("dispatch:info", Data(rows, coolTime, count));
        Frame();
        return UIDispatch::GetInst();
    }
    void Bought(int32_t n) {
        if (!t->TicketInfo) t->TicketInfo.emplace();
        auto ticket = std::make_shared<qoDB::UserTicketInfo>();
        ticket->ticketId = DispatchUi::kTicket;
        ticket->buyCount = n;
        t->TicketInfo->Set(DispatchUi::kTicket, ticket);
    }
    void Gems(int32_t n) { t->LocalSetItemCount(0, 2, EUtil::ItemType::Currency, n, 0); }
    void Gold(int32_t n) { t->LocalSetItemCount(0, 1, EUtil::ItemType::Currency, n, 0); }
};

TEST_F(DispatchTest, RequestsCarryTheirIdsAndUnitsAndNoUserId) {
    DispatchRequests::SendDispatchInfo(*manager);
    DispatchRequests::SendDispatchStart(*manager, 100, {1003, 1001, 1002});
    DispatchRequests::SendDispatchFinish(*manager, 102);
    DispatchRequests::SendDispatchCancel(*manager, 101);
    DispatchRequests::SendDispatchFinishPay(*manager, 102);
    DispatchRequests::SendDispatchFinishAll(*manager);
    EXPECT_EQ(Emits(), (std::vector<std::string>{
                           "dispatch:info {}", R"(dispatch:start {"id":100,"units":[1003,1001,1002]})",
                           R"(dispatch:finish {"id":102})", R"(dispatch:cancel {"id":101})",
                           R"(dispatch:finishPay {"id":102})", "dispatch:finishAll {}"}));
    EXPECT_EQ(DispatchRequests::State().dispatchID, 102);  // the last start, cancel or instant finish
}

TEST_F(DispatchTest, InfoOpensTheScreenAndAgainReinitialisesItWithTheResetToast) {
    UIDispatch* p = Open(kThree);
    ASSERT_TRUE(p);
    EXPECT_TRUE(toasts.empty());
    ASSERT_EQ(p->dispatchListItems.size(), 3u);
    // Ready, ready, and in progress (a unit out with 90 s left).
    EXPECT_TRUE(p->dispatchListItems[0]->IsRefreshPossible());
    EXPECT_TRUE(Shown(p->dispatchListItems[2]->btn_Progress));
    EXPECT_TRUE(Shown(p->btn_Reset));
    EXPECT_TRUE(Shown(p->btn_AllRecieve_Dis));
    // Two rows of icon type 2: the later one holds the map point.
    ASSERT_TRUE(p->mapPoint[1]->dispatchGroupData);
    EXPECT_EQ(p->mapPoint[1]->dispatchGroupData->dispatchId, 102);
    EXPECT_TRUE(p->ContainDispatchUnitCheck(1004));
    EXPECT_FALSE(p->ContainDispatchUnitCheck(1001));
    Recv("dispatch:info", Data(kThree));
    EXPECT_EQ(toasts, (std::vector<std::string>{"Txt_Info_Reset"}));
}

TEST_F(DispatchTest, ARowTurnsCompleteOnTheFirstNegativeSecondAndCollectAllFollows) {
    UIDispatch* p = Open(kThree);
    UIListItem_DispatchList* row = p->dispatchListItems[2].get();
    Seconds(90);
    EXPECT_FALSE(row->IsReceivePossible());  // 0 s left is not yet negative
    Seconds(1);
    EXPECT_TRUE(row->IsReceivePossible());
    EXPECT_EQ(row->label_Progress->text(), "00:00:00");
    EXPECT_TRUE(Shown(p->btn_AllRecieve));
    ASSERT_TRUE(UIDriver::Click(p->btn_AllRecieve.get()));
    EXPECT_EQ(EmitsOf("dispatch:finishAll").size(), 1u);
}

TEST_F(DispatchTest, AnEmptyListShowsNothingAndRefusesBothButtons) {
    UIDispatch* p = Open({});
    EXPECT_TRUE(p->dispatchListItems.empty());
    for (const auto& pt : p->mapPoint) EXPECT_FALSE(pt->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(p->btn_Reset_Dis));
    EXPECT_TRUE(Shown(p->btn_AllRecieve_Dis));
    p->OnClick_DispatchRefresh();
    EXPECT_EQ(Toast(), "Txt_Dispatch_Not_ListUpdate");
    ASSERT_TRUE(UIDriver::Click(p->btn_AllRecieve_Dis.get()));
    EXPECT_EQ(Toast(), "Txt_Reward_None_GetAble");
}

TEST_F(DispatchTest, TheRefreshIsPricedInGoldFirstAndInGemsAfter) {
    struct Case {
        int32_t count;
        const char* priced;
    };
    for (const Case c : {Case{0, "gold"}, Case{2, "gems"}}) {
        SCOPED_TRACE(c.priced);
        Gold(5000);
        Gems(10);  // too few gems for 50
        UIDispatch* p = Open(kThree, 300, c.count);
        popups.clear();
        p->OnClick_DispatchRefresh();
        if (c.count == 0) {
            ASSERT_TRUE(Common2Box());
            EXPECT_EQ(p->btn_Reset->activeSelf(), true);
            Common2Box()->ok();
            EXPECT_EQ(EmitsOf("dispatch:refresh").size(), 1u);
        } else {
            EXPECT_FALSE(Common2Box());
            ASSERT_EQ(popups.size(), 1u);
            EXPECT_EQ(popups[0].desc, "Txt_Gem_Insufficient_CashShop_Move");
        }
        CloseCommon2Box();
        UIDispatch::SetActive(false);
        Frame();
    }
}

TEST_F(DispatchTest, TheRefreshCountdownKeepsOneRequestOutAndBacksOffAfterAnError) {
    Open(kThree, 0);
    Seconds(1);
    ASSERT_EQ(EmitsOf("dispatch:info").size(), 1u);  // the second tick reads -1
    Seconds(10);
    EXPECT_EQ(EmitsOf("dispatch:info").size(), 1u);  // no answer yet: nothing more is sent
    Recv("dispatch:info", R"({"res":5})");
    Seconds(4);
    EXPECT_EQ(EmitsOf("dispatch:info").size(), 1u);  // waiting out the first back-off
    Seconds(2);
    EXPECT_EQ(EmitsOf("dispatch:info").size(), 2u);
    Recv("dispatch:info", R"({"res":5})");
    Seconds(9);
    EXPECT_EQ(EmitsOf("dispatch:info").size(), 2u);  // the second error doubles the wait
    Seconds(5);  // (each tick past zero also waits a frame)
    EXPECT_EQ(EmitsOf("dispatch:info").size(), 3u);
    // An answer restarts the countdown from the new cool time.
    Recv("dispatch:info", Data(kThree, 5));
    Seconds(5);
    EXPECT_EQ(EmitsOf("dispatch:info").size(), 3u);
    Seconds(1);
    EXPECT_EQ(EmitsOf("dispatch:info").size(), 4u);
}

TEST_F(DispatchTest, TheTicketLadderStartsAtThePlayersRealBuyCount) {
    struct Case {
        int32_t bought, n;
        int64_t cost;
    };
    const Case cases[] = {{0, 1, 10}, {0, 3, 60}, {2, 1, 30}, {2, 3, 30 + 40 + 40}, {5, 2, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bought << "+" << c.n);
        Bought(c.bought);
        EXPECT_EQ(DispatchUi::TicketLadderCost(DispatchUi::kTicket, c.n), c.cost);
    }
    // The purchase checks the same window it sends.
    Bought(2);
    UIDispatch* p = Open(kThree);
    Gems(69);
    popups.clear();
    p->BuyDispatchTicket(2);  // 30 + 40 = 70
    EXPECT_TRUE(EmitsOf("lobby:ticketcharge").empty());
    ASSERT_EQ(popups.size(), 1u);
    Gems(70);
    p->BuyDispatchTicket(2);
    EXPECT_EQ(EmitsOf("lobby:ticketcharge"),
              (std::vector<std::string>{R"(lobby:ticketcharge {"ticketId":8000103,"type":2,"count":2})"}));
    // The purchase slider shows the price the purchase charges.
    p->OnClick_DispatchTicketBuy();
    Frame();
    UISliderBuyPopup* slider = UISliderBuyPopup::GetActive() ? UISliderBuyPopup::GetInst() : nullptr;
    ASSERT_TRUE(slider);
    slider->slider->SetSelectCount(2);
    EXPECT_EQ(slider->label_Currency->text(), "70");
}

TEST_F(DispatchTest, StartReplySchedulesThePushAndErrorRepliesChangeNothing) {
    UIDispatch* p = Open(kThree);
    DispatchRequests::SendDispatchStart(*manager, 100, {1001, 1002, 1003});
    Recv("dispatch:start", R"({"res":7})");
    EXPECT_EQ(DispatchRequests::State().dispatchID, 100);  // kept until the next request
    EXPECT_FALSE(t->UserDispatchSimpleInfo);
    EXPECT_TRUE(p->dispatchListItems[0]->IsRefreshPossible());
    Recv("dispatch:start", Data({{1, 100, 40, "[1001,1002,1003]", 3600, 3600}, kThree[1], kThree[2]}));
    EXPECT_EQ(DispatchRequests::State().dispatchID, -1);
    ASSERT_TRUE(t->UserDispatchSimpleInfo);
    EXPECT_EQ(t->UserDispatchSimpleInfo->udSimpleDataList.size(), 3u);
    EXPECT_TRUE(Shown(p->dispatchListItems[0]->btn_Progress));
    EXPECT_TRUE(LogContains("LocalPush Day Option"));
    // A start reply without the started id schedules nothing but still clears the id.
    ClearLogs();
    DispatchRequests::SendDispatchStart(*manager, 999, {1001});
    Recv("dispatch:start", Data(kThree));
    EXPECT_EQ(DispatchRequests::State().dispatchID, -1);
    EXPECT_FALSE(LogContains("LocalPush Day Option"));
}

TEST_F(DispatchTest, FinishRepliesApplyRewardsSpecialFirstAndRefreshWhenTheyShouldAndAnAbsentRewardDoesNothing) {
    std::vector<std::string> order;
    std::function<void()> closeRewards;
    DispatchRequests::hooks().showRewards = [&](const DispatchRequests::Rewards& r, std::function<void()> onClose) {
        order.push_back("popup");
        ASSERT_EQ(r.size(), 2u);
        EXPECT_TRUE(r[0]->IsSpecial);
        EXPECT_EQ(r[0]->ItemId, 2);
        EXPECT_FALSE(r[1]->IsSpecial);
        closeRewards = onClose;
    };
    UIDispatch* p = Open(kThree);
    const std::string rewards = R"(,"rewards":{"common":[{"id":0,"itemId":1,"itemType":1,"freeAmount":500,"paidAmount":0,"groupId":0,"isHotevent":false}],"special":[{"id":0,"itemId":2,"itemType":1,"freeAmount":10,"paidAmount":0,"groupId":0,"isHotevent":false}]})";
    const std::vector<Row> after = {kThree[0], kThree[1], {3, 102, 0, "[]", 600, 0}};
    // Finish: the screen shows the new list before the popup opens.
    Recv("dispatch:finish", Data(after, 300, 0, rewards));
    EXPECT_TRUE(p->dispatchListItems[2]->IsRefreshPossible());
    EXPECT_EQ(order, (std::vector<std::string>{"popup"}));
    EXPECT_FALSE(closeRewards);
    // Finish-all: only when the popup closes.
    Recv("dispatch:info", Data(kThree));
    Recv("dispatch:finishAll", Data(after, 300, 0, rewards));
    EXPECT_FALSE(p->dispatchListItems[2]->IsRefreshPossible());
    ASSERT_TRUE(closeRewards);
    closeRewards();
    EXPECT_TRUE(p->dispatchListItems[2]->IsRefreshPossible());
    // Without rewards: the summary is replaced, the screen is left as it was.
    Recv("dispatch:info", Data(kThree));
    order.clear();
    Recv("dispatch:finishPay", Data(after));
    EXPECT_TRUE(order.empty());
    EXPECT_FALSE(p->dispatchListItems[2]->IsRefreshPossible());
    EXPECT_EQ(t->UserDispatchSimpleInfo->udSimpleDataList.size(), 3u);
}

// An instant finish whose rewards do not read is refused whole: the summary, the screen and the
// pending id stay, and nothing is shown; the finish that follows is applied as usual.
TEST_F(DispatchTest, AnUnreadableRewardLeavesTheDispatchStateAsItWas) {
    size_t shown = 0;
    DispatchRequests::hooks().showRewards = [&](const DispatchRequests::Rewards&, std::function<void()>) { ++shown; };
    UIDispatch* p = Open(kThree);
    DispatchRequests::SendDispatchFinishPay(*manager, 102);
    const std::vector<Row> after = {kThree[0], kThree[1], {3, 102, 0, "[]", 600, 0}};
    const std::string bad = R"(,"rewards":{"common":[],"special":[{"id":0,"itemId":2,"itemType":1,"freeAmount":"lots","paidAmount":0,"groupId":0,"isHotevent":false}]})";
    Recv("dispatch:finishPay", Data(after, 300, 0, bad));
    EXPECT_FALSE(t->UserDispatchSimpleInfo);
    EXPECT_EQ(DispatchRequests::State().dispatchID, 102);
    EXPECT_FALSE(p->dispatchListItems[2]->IsRefreshPossible());
    EXPECT_EQ(shown, 0u);
    const std::string good = R"(,"rewards":{"common":[],"special":[{"id":0,"itemId":2,"itemType":1,"freeAmount":10,"paidAmount":0,"groupId":0,"isHotevent":false}]})";
    Recv("dispatch:finishPay", Data(after, 300, 0, good));
    ASSERT_TRUE(t->UserDispatchSimpleInfo);
    EXPECT_EQ(DispatchRequests::State().dispatchID, -1);
    EXPECT_TRUE(p->dispatchListItems[2]->IsRefreshPossible());
    EXPECT_EQ(shown, 1u);
}

// The summary is replaced by every start, finish and cancel; its countdown starts only while a
// dispatch with units is still running.
TEST_F(DispatchTest, TheSummaryCountdownStartsOnlyWhileADispatchRuns) {
    TimeManager* kept = TimeManager::Current();
    auto* tm = engine::GameObject::Create("Time")->AddComponent<TimeManager>();
    TimeManager::SetCurrent(tm);
    struct Case {
        const char* list;
        size_t count;
        bool counts;
    };
    const Case cases[] = {
        {R"([{"units":[],"remain":[60,30]},{"units":[1001],"remain":[60,0]}])", 2, false},  // none sent, one ended
        {R"([{"units":[1001,1002],"remain":[600,90]}])", 1, true},
        {"null", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        tm->RemoveAllTimer();
        const auto before = t->UserDispatchSimpleInfo;
        DispatchRequests::DispatchCheck(std::string_view(c.list) == "null" ? nullptr : SocketJSONObject::Create(c.list));
        ASSERT_TRUE(t->UserDispatchSimpleInfo);
        EXPECT_NE(t->UserDispatchSimpleInfo, before);
        EXPECT_EQ(t->UserDispatchSimpleInfo->udSimpleDataList.size(), c.count);
        EXPECT_EQ(tm->RemainTimers().count(EUtil::RemainTimerType::Dispatch), c.counts ? 1u : 0u);
    }
    TimeManager::SetCurrent(kept);
    engine::Object::DestroyImmediate(tm->gameObject());
}

class DispatchDetailTest : public DispatchTest {
protected:
    UIDispatchDetail* Detail(UIDispatch* p, size_t row) {
        p->ClickListItem(p->dispatchListItems[row].get());
        return p->DispatchDetailPopup();
    }
    UIListItem_Ch_S_Middle* Card(UIDispatchDetail* d, int32_t unit) { return d->GetUnitListItem(unit); }
};

TEST_F(DispatchDetailTest, TheUnitCardsShowTheirStateAndATapOnACardPicksAndDropsIt) {
    for (const auto& u : t->Units)
        if (u->UnitID == 1001) u->Level = 5;  // below the lowest level 10
    UIDispatch* p = Open(kThree);
    UIDispatchDetail* d = Detail(p, 0);
    ASSERT_TRUE(d && d->IsActive());
    ASSERT_TRUE(Card(d, 1001) && Card(d, 1004) && Card(d, 1002));
    EXPECT_TRUE(Card(d, 1001)->IsLackLevelUnit());
    EXPECT_TRUE(Card(d, 1004)->IsDispatchUnit());
    EXPECT_FALSE(Card(d, 1002)->IsLackLevelUnit() || Card(d, 1002)->IsDispatchUnit());
    auto tap = [](UIListItem_Ch_S_Middle* card) {
        auto* button = card->btn_Card->GetComponent<engine::ui::UIButton>();
        ASSERT_TRUE(button);
        engine::ui::EventDelegate::Execute(button->onClick, button);
    };
    tap(Card(d, 1002));
    EXPECT_EQ(d->sendUnitList, (std::vector<int32_t>{1002}));
    EXPECT_TRUE(Card(d, 1002)->IsCheck());
    tap(Card(d, 1002));
    EXPECT_TRUE(d->sendUnitList.empty());
    EXPECT_FALSE(Card(d, 1002)->IsCheck());
}

TEST_F(DispatchDetailTest, TheChoiceNeedsEveryUnitAndRefusesTheOnesAwayOrBelowLevel) {
    for (const auto& u : t->Units)
        if (u->UnitID == 1001) u->Level = 5;  // below the lowest level 10
    GiveTickets(DispatchUi::kTicket, 1);
    UIDispatch* p = Open(kThree);
    UIDispatchDetail* d = Detail(p, 0);
    ASSERT_TRUE(d && d->IsActive());
    EXPECT_EQ(d->Required(), 3u);
    EXPECT_EQ(d->minLv, 10);
    // Eligible first (by power, then level), then the one below level, then the one away.
    ASSERT_EQ(d->unitList.size(), 4u);
    EXPECT_EQ(d->unitList[2]->UnitID, 1001);
    EXPECT_EQ(d->unitList[3]->UnitID, 1004);
    d->OnClick_Unit(Card(d, 1004));
    EXPECT_EQ(Toast(), "Txt_Alarm_Altar_Unit_Unable_02");
    d->OnClick_Unit(Card(d, 1001));
    EXPECT_EQ(Toast(), "Txt_Alarm_Dispatch_Unit_Unable_01");
    d->OnClick_Unit(Card(d, 1002));
    d->OnClick_Unit(Card(d, 1003));
    EXPECT_EQ(d->sendUnitList, (std::vector<int32_t>{1002, 1003}));
    EXPECT_TRUE(Shown(d->btn_Start_Dis));
    d->OnClick_Start_Dis();
    EXPECT_EQ(Toast(), "Txt_Unit_Count_Lack");
    d->OnClick_Start();
    EXPECT_TRUE(EmitsOf("dispatch:start").empty());
    // Auto-select fills what it can: two eligible units for three places.
    d->OnClick_AutoSet();
    EXPECT_EQ(d->sendUnitList.size(), 2u);
    EXPECT_TRUE(Shown(d->btn_Start_Dis));
    // A slot pressed gives its unit back.
    d->charListItems[0]->OnClick_Item();
    EXPECT_EQ(d->sendUnitList.size(), 1u);
    EXPECT_EQ(d->charListItems[1]->unitId, 0);
}

TEST_F(DispatchDetailTest, AFullChoiceStartsAndAFourthUnitIsRefusedButSpeaks) {
    GiveTickets(DispatchUi::kTicket, 1);
    UIDispatch* p = Open({kThree[0], kThree[1], {3, 102, 0, "[]", 600, 0}});
    UIDispatchDetail* d = Detail(p, 0);
    for (int32_t id : {1004, 1001, 1002}) d->OnClick_Unit(Card(d, id));
    EXPECT_TRUE(Shown(d->btn_Start));
    d->OnClick_Unit(Card(d, 1003));
    EXPECT_EQ(Toast(), "Dat_Altar_Text_1");
    EXPECT_EQ(d->spoken.back(), 1003);
    EXPECT_EQ(d->sendUnitList.size(), 3u);
    d->OnClick_Start();
    EXPECT_EQ(EmitsOf("dispatch:start"),
              (std::vector<std::string>{R"(dispatch:start {"id":100,"units":[1004,1001,1002]})"}));
    // Without a ticket the start opens the ticket purchase instead.
    GiveTickets(DispatchUi::kTicket, 0);
    d->OnClick_Start();
    EXPECT_TRUE(UISliderBuyPopup::GetActive());
    EXPECT_EQ(EmitsOf("dispatch:start").size(), 1u);
}

TEST_F(DispatchDetailTest, TheInstantFinishPriceFollowsTheMinutesLeftAndTheOpenBoxFollowsTheClock) {
    UIDispatch* p = Open(kThree);
    UIDispatchDetail* d = Detail(p, 2);  // 90 s left
    EXPECT_TRUE(d->IsProgress());
    EXPECT_TRUE(Shown(d->obj_Progress));
    EXPECT_EQ(d->FinishPayCost(), 20);
    d->OnClick_FinishPay();
    ASSERT_TRUE(Common2Box());
    EXPECT_EQ(d->finPayTotalCost, 20);
    Seconds(30);  // 60 s left
    EXPECT_EQ(d->finPayTotalCost, 10);
    now = now.AddSeconds(59.5);  // under a second left: truncated to 0
    EXPECT_EQ(d->FinishPayCost(), 0);
    Common2Box()->ok();
    EXPECT_EQ(EmitsOf("dispatch:finishPay").size(), 1u);
    // Once ended (the truncated remainder negative), finish and cancel are refused.
    Seconds(2);
    EXPECT_TRUE(d->IsComplete());
    d->OnClick_DispatchCancel();
    EXPECT_EQ(Toast(), "Txt_Dispatch_Complete");
    EXPECT_TRUE(Shown(d->btn_Receive));
}

TEST_F(DispatchDetailTest, TheChanceClassReadsTheRequestPointAndAPointOfZeroIsNeverDividedBy) {
    UIDispatch* p = Open(kThree);
    UIDispatchDetail* d = Detail(p, 1);  // dispatch 101: request point 0 in the table
    ASSERT_TRUE(d->IsActive());
    d->OnClick_Unit(Card(d, 1001));
    EXPECT_EQ(d->label_SpecialRate->text(), "Txt_Low");
    EXPECT_TRUE(LogContains("has a request point of 0"));
    d->Close();
    // Dispatch 102 (point 40 of 40, running): 100 % reads high; the effect plays on the change only.
    d = Detail(p, 2);
    EXPECT_EQ(d->label_SpecialRate->text(), "Txt_High");
    const int32_t plays = d->vfxPlays;
    d->SetDetailInfo();
    EXPECT_EQ(d->vfxPlays, plays);
}

// The panel's rewards are item icons, one per reward row; its slots stand their units' models at
// the end of the frame: a running dispatch's walking out with the dust, a chosen unit's plain, and
// a slot given back is empty again.
TEST_F(DispatchDetailTest, TheRewardsAreIconsAndTheSlotsStandTheirUnitsInTheLookOfTheState) {
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"rewardPreview": [
        {"rewardGroupId": 7001, "itemType": 1, "itemId": 1, "freeAmount": 500, "paidAmount": 0},
        {"rewardGroupId": 7001, "itemType": 1, "itemId": 2, "freeAmount": 5, "paidAmount": 0},
        {"rewardGroupId": 7002, "itemType": 1, "itemId": 2, "freeAmount": 10, "paidAmount": 0}]})"));
    UIDispatch* p = Open(kThree);
    UIDispatchDetail* d = Detail(p, 2);  // running with unit 1004
    ASSERT_TRUE(d && d->IsProgress());
    EXPECT_EQ(d->grid_NormalReward->GetComponentsInChildren<UIListItem_Item>(true).size(), 2u);
    EXPECT_EQ(d->grid_SpecialReward->GetComponentsInChildren<UIListItem_Item>(true).size(), 1u);
    ASSERT_EQ(d->charListItems.size(), 2u);
    UIListItem_DispatchChar* first = d->charListItems[0].get();
    EXPECT_FALSE(first->obj_Mesh3d) << "the model loads at the end of the frame";
    Frame();
    ASSERT_TRUE(first->obj_Mesh3d);
    EXPECT_EQ(first->obj_Mesh3d->transform()->parent(), first->tr_CharPos->transform());
    EXPECT_NEAR(first->tr_CharPos->transform()->localEulerAngles().y, 240.0f, 0.01f);
    EXPECT_TRUE(Shown(first->fx_Dust));
    EXPECT_FALSE(d->charListItems[1]->obj_Mesh3d) << "no second unit on this dispatch";
    d->Close();
    ItemDataBase::ResetInstanceForTests();

    d = Detail(p, 0);
    d->OnClick_Unit(Card(d, 1002));
    first = d->charListItems[0].get();
    Frame();
    ASSERT_TRUE(first->obj_Mesh3d);
    EXPECT_NEAR(first->tr_CharPos->transform()->localEulerAngles().y, 120.0f, 0.01f);
    EXPECT_FALSE(Shown(first->fx_Dust));
    first->OnClick_Item();
    Frame();
    EXPECT_EQ(first->unitId, 0);
    EXPECT_FALSE(first->obj_Mesh3d);
    EXPECT_TRUE(d->sendUnitList.empty());
}

// A tutorial's targets on the open screen: the map, the quest list and the first row's ready
// button, whose press opens the detail with its unit list, rewards and automatic choice.
TEST_F(DispatchDetailTest, TheTutorialTargetsResolveOnTheOpenScreenAndTheFirstRowsReadyOpensItsDetail) {
    using P = Tutorial::AlarmPosition;
    UIDispatch* p = Open(kThree);
    ASSERT_TRUE(p);
    EXPECT_EQ(ExpectShownTarget(P::UIDispatch_Map), p->tr_Map());
    EXPECT_EQ(ExpectShownTarget(P::UIDispatch_QuestList), p->tr_Quest());
    EXPECT_EQ(ExpectShownTarget(P::UIDispatch_QuestOne), p->dispatchListItems.front()->ReadyBtn());
    EXPECT_EQ(Tutorial::TutorialFunc::GetAlarmTransform(P::UIDispatchDetail_Unit, 0), nullptr) << "no detail yet";
    Tutorial::TutorialFunc::AlarmClickNext(P::UIDispatch_QuestOne, 0);
    Frame();
    UIDispatchDetail* d = p->DispatchDetailPopup();
    ASSERT_TRUE(d && d->IsActive());
    EXPECT_EQ(ExpectShownTarget(P::UIDispatchDetail_Unit), d->tr_UnitList());
    EXPECT_EQ(ExpectShownTarget(P::UIDispatchDetail_Reward), d->tr_Reward());
    EXPECT_EQ(ExpectShownTarget(P::UIDispatchDetail_AutoBtn), d->tr_AutoBtn());
}

}  // namespace

}  // namespace dispatch_test
