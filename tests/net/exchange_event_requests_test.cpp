// The coin events' requests and replies: the payloads (the shop's optional count, the claim-all
// order), the road map's stale-map refusals, the collect progress merge over several records,
// the shop reply without a purchase, the roulette spin applied on its reply with the screen
// closed, the treasure hunt's last-stage notice, the coin merge over the event records, the
// bingo next card that keeps the coins and the slime tower ranking of a held season.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "data/DataTestSupport.h"
#include "data/MiniGameTables.h"
#include "net/ContentRequests.h"
#include "net/ExchangeEventRequests.h"
#include "net/PlayerNetTest.h"
#include "state/EventRecords.h"
#include "state/RPro.h"
#include "state/RaidRankingRecords.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace exchange_event_requests_test {

namespace {

using namespace ExchangeEventRequests;

constexpr int kCoin = 60;  // an event coin type no other currency uses

class ExchangeEventRequestsTest : public PlayerNetTest {
protected:
    void SetUp() override {
        PlayerNetTest::SetUp();
        TreasureHuntDataBase::ResetInstanceForTests();
        TreasureHuntDataBase::Register();
        TreasureHuntDataBase::I().InitDataTable(ReadTableFixture("treasureHunt"));
        ExchangeEventRequests::ResetForTests();
        RecordScreens();
        BattleContentHooks::Get().isOpen = [this](std::string_view screen) { return screen == "UIEvent" && eventOpen; };
    }
    void TearDown() override {
        ExchangeEventRequests::ResetForTests();
        TreasureHuntDataBase::ResetInstanceForTests();
        PlayerNetTest::TearDown();
    }
    void Recv(std::string_view ev, std::string_view json) { manager->Deliver(Reply(std::string(ev), json)); }
    int CallsOf(std::string_view prefix) const {
        int n = 0;
        for (const auto& s : screens) n += s.rfind(prefix, 0) == 0;
        return n;
    }
    static SocketJSONObject::Ptr J(std::string_view text) { return std::make_shared<SocketJSONObject>(text); }
    int32_t Gold() const { return t->Userinfo->GetCurrencyCount(EUtil::CurrencyType::Gold, false); }

    bool eventOpen = false;
};

const char* kSeason = R"("startDt":"2026-12-01T00:00:00","endDt":"2027-01-01T00:00:00",)";

std::string Coin(int free) {
    return R"({"type":)" + std::to_string(kCoin) + R"(,"freeAmount":)" + std::to_string(free) + R"(,"paidAmount":0})";
}

// A gold reward in the in-game reward form.
std::string GoldReward(int amount) {
    return R"([{"id":1,"itemId":1,"itemType":1,"freeAmount":)" + std::to_string(amount) +
           R"(,"paidAmount":0,"groupId":0,"isHotevent":false}])";
}

TEST_F(ExchangeEventRequestsTest, TheRequestsCarryTheirKeysInOrder) {
    SendExchangeShopBuy(*manager, 5, 11, 0);
    SendExchangeShopBuy(*manager, 5, 11, -2);
    SendExchangeShopBuy(*manager, 5, 11, 3);
    SendExchangeRewardAll(*manager, {{5, 1, 2}, {5, 2, 1}});
    SendExchangeShopSell(*manager, 6, {31, 30});
    SendRouletteReward(*manager, 8);
    SendOpenSlotsAuto(*manager, 9, {4, 2});
    SendNextStage(*manager, 9, 5);
    SendBlueMarbleMoveEditor(*manager, 71, 12);
    EXPECT_EQ(KeptEmits(), (std::vector<std::string>{
                          R"(collectExchange:shopBuy {"seasonId":5,"shopId":11})",
                          R"(collectExchange:shopBuy {"seasonId":5,"shopId":11})",
                          R"(collectExchange:shopBuy {"seasonId":5,"shopId":11,"count":3})",
                          R"(collectExchange:rewardAll {"collects":[{"seasonId":5,"groupId":1,"seq":2},{"seasonId":5,"groupId":2,"seq":1}]})",
                          R"(collectExchange:shopSell {"seasonId":6,"ids":[31,30]})",
                          R"(roulette:reward {"id":8})",
                          R"(treasureHunt:openSlots {"seasonId":9,"slots":[4,2]})",
                          R"(treasureHunt:nextStage {"seasonId":9})",
                          R"(monopoly:move {"seasonId":71,"moveSeq":12})"}));
    ASSERT_EQ(State().treasureNextStage.size(), 1u);
    EXPECT_EQ(State().treasureNextStage.front().TreasureHuntSeasonID, 9);
    EXPECT_EQ(State().treasureNextStage.front().nCurStage, 5);
}

// A refusal saying the map moved on reads the map again without an error; other codes are errors.
TEST_F(ExchangeEventRequestsTest, StaleRoadMapRefusalsReadTheMapAgain) {
    struct Case {
        int res;
        bool rereads;
    };
    for (const Case c : {Case{8003, true}, Case{8005, true}, Case{8006, true}, Case{8002, false}, Case{8007, false}}) {
        SCOPED_TRACE(c.res);
        manager->savedEmits.clear();
        popups.clear();
        SendRoadMapOpen(*manager, 21, 3);
        manager->savedEmits.clear();
        Recv("roadMap:open", R"({"res":)" + std::to_string(c.res) + "}");
        if (c.rereads) {
            EXPECT_EQ(KeptEmits(), (std::vector<std::string>{R"(roadMap:info {"seasonId":21})"}));
            EXPECT_TRUE(popups.empty());
        } else {
            EXPECT_TRUE(KeptEmits().empty());
        }
    }
}

// The opening is kept in the map record even when the events screen has closed meanwhile.
TEST_F(ExchangeEventRequestsTest, ARoadMapOpeningIsKeptWithTheScreenClosed) {
    t->UserRoadMapEventClientInfos.emplace();
    auto rec = std::make_shared<qoDB::UserRoadMapEventClientInfo>(nullptr);
    rec->info = std::make_shared<qoDB::UserRoadMapInfo>(J(R"({"seasonId":21,"opens":[1]})"));
    rec->ecInfoList.push_back(std::make_shared<qoDB::EventCoinInfo>(J(Coin(50))));
    t->UserRoadMapEventClientInfos->push_back(rec);
    const int32_t gold = Gold();
    SendRoadMapOpen(*manager, 21, 2);
    Recv("roadMap:open", R"({"res":0,"data":{"coin":)" + Coin(40) +
                             R"(,"info":{"seasonId":21,"opens":[1,2]},"openMap":2,"rewards":)" + GoldReward(7) + "}}");
    EXPECT_EQ(rec->info->opens, (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(rec->ecInfoList.size(), 1u);
    EXPECT_EQ(rec->ecInfoList[0]->freeAmount, 40);
    EXPECT_EQ(Gold(), gold + 7);
    EXPECT_EQ(CallsOf("UIEvent."), 0);

    eventOpen = true;
    Recv("roadMap:info", R"({"res":0,"data":{"coin":)" + Coin(40) + R"(,"info":{"seasonId":21,"opens":[1,2,3]}}})");
    EXPECT_EQ(rec->info->opens, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(CallsOf(R"(UIEvent.UpdateRoadMapEvent {"mapId":-1,"rewards":[]})"), 1);
}

// A progress push updates every collect record holding the mission and adds none; a push for a
// mission nobody holds still redraws the lobby badges.
TEST_F(ExchangeEventRequestsTest, ProgressReachesEveryRecordHoldingTheMission) {
    t->CollectEventInfos.emplace();
    const std::string missions =
        R"("points":[],"missionList":[{"seasonId":5,"groupId":1,"seq":2,"missionCount":1,"receiveReward":0}]})";
    for (int i = 0; i < 2; ++i)
        t->CollectEventInfos->push_back(
            std::make_shared<qoDB::CollectEventInfo>(J(std::string(R"({"seasonId":5,)") + kSeason + missions)));
    Recv("collectExchange:updateNfy", R"({"res":0,"data":{"seasonId":5,"groupId":1,"seq":2,"missionCount":4,"receiveReward":1}})");
    for (const auto& r : *t->CollectEventInfos) {
        ASSERT_EQ(r->mInfoList.size(), 1u);
        EXPECT_EQ(r->mInfoList[0]->missionCount, 4);
        EXPECT_EQ(r->mInfoList[0]->receiveReward, 1);
    }
    screens.clear();
    Recv("collectExchange:updateNfy", R"({"res":0,"data":{"seasonId":5,"groupId":9,"seq":1,"missionCount":4,"receiveReward":1}})");
    EXPECT_EQ((*t->CollectEventInfos)[0]->mInfoList.size(), 1u);
    EXPECT_EQ(CallsOf("UIHud_Lobby.SetEventReddot"), 1);
    EXPECT_EQ(CallsOf("UIHud_Lobby.UpdateCollectEvent"), 1);
}

// A shop reply without "shop" leaves the purchase counts and still takes the coins; with it the
// good's count follows the server.
TEST_F(ExchangeEventRequestsTest, AShopReplyWithoutItsGoodStillTakesTheCoins) {
    t->CollectEventShopInfos.emplace();
    auto shop = std::make_shared<qoDB::CollectEventShopInfo>(
        false, J(std::string(R"({"seasonId":5,)") + kSeason + R"("points":[)" + Coin(90) +
                 R"(],"shopList":[{"seasonId":5,"shopId":11,"buyCount":1}]})"));
    t->CollectEventShopInfos->push_back(shop);
    SendExchangeShopBuy(*manager, 5, 11, 3);
    Recv("collectExchange:shopBuy", R"({"res":0,"data":{"points":[)" + Coin(60) + R"(],"reward":[]}})");
    EXPECT_EQ(shop->mInfoList[0]->buyCount, 1);
    EXPECT_EQ(shop->ecInfoList[0]->freeAmount, 60);
    Recv("collectExchange:shopBuy",
         R"({"res":0,"data":{"shop":{"seasonId":5,"shopId":11,"buyCount":4},"points":[)" + Coin(30) + R"(],"reward":[]}})");
    EXPECT_EQ(shop->mInfoList[0]->buyCount, 4);
    EXPECT_EQ(shop->ecInfoList[0]->freeAmount, 30);
}

// A spin's coins, rewards and points are the player's on the reply, once, whether the wheel is
// shown or not.
TEST_F(ExchangeEventRequestsTest, ASpinIsAppliedOnItsReplyEvenWithTheScreenClosed) {
    t->EventRouletteInfos.emplace();
    auto roulette = std::make_shared<qoDB::EventRouletteInfo>(nullptr);
    roulette->rouletteId = 8;
    roulette->ecInfoList.push_back(std::make_shared<qoDB::EventCoinInfo>(J(Coin(100))));
    t->EventRouletteInfos->push_back(roulette);
    const std::string reply =
        R"({"res":0,"data":{"id":"8","seq":"3","coin":)" + Coin(70) + R"(,"reward":)" + GoldReward(5) +
        R"(,"info":{"rouletId":8,"point":2,"progress":1}}})";
    const int32_t gold = Gold();
    Recv("roulette:reward", reply);
    EXPECT_EQ(roulette->ecInfoList[0]->freeAmount, 70);
    EXPECT_EQ(Gold(), gold + 5);
    // Its points too: the lobby's red dot reads them.
    ASSERT_TRUE(roulette->roulleteProgresInfo);
    EXPECT_EQ(roulette->roulleteProgresInfo->point, 2);
    EXPECT_EQ(roulette->roulleteProgresInfo->progress, 1);
    EXPECT_EQ(CallsOf("UIEvent.StartRoulette"), 0);

    eventOpen = true;
    Recv("roulette:reward", reply);
    EXPECT_EQ(Gold(), gold + 10);
    EXPECT_EQ(CallsOf(R"(UIEvent.StartRoulette {"id":8,"seq":3,)"), 1);
}

// The next-stage reply of the last regular stage shows its notice once; stage 0 shows nothing.
// Either way the season's record is replaced by the reply's.
TEST_F(ExchangeEventRequestsTest, TheLastStageNoticeFollowsTheStageAskedFor) {
    const std::string reply =
        R"({"res":0,"data":{"treasureHunt":{"seasonId":1,"stageId":6,"coin":)" + Coin(3) +
        R"(,"stage":[{"slot":1,"rewardId":0,"open":0}]}}})";
    for (const int stage : {5, 0, 4}) {
        SCOPED_TRACE(stage);
        popups.clear();
        SendNextStage(*manager, 1, stage);
        Recv("treasureHunt:nextStage", reply);
        EXPECT_EQ(popups.size(), stage == 5 ? 1u : 0u);
        EXPECT_TRUE(State().treasureNextStage.empty());
        ASSERT_TRUE(t->TreasureHuntInfos);
        EXPECT_EQ(t->TreasureHuntInfos->size(), 1u);
    }
    // A slot open of a slot the record holds sets it and takes the coin.
    Recv("treasureHunt:openSlot",
         R"({"res":0,"data":{"slot":{"seasonId":1,"slot":1,"rewardId":7,"open":1},"point":)" + Coin(2) + R"(,"rewards":[]}})");
    const auto& rec = t->TreasureHuntInfos->front();
    EXPECT_EQ((*rec->stage)[0]->rewardId, 7);
    EXPECT_EQ(rec->ecInfoList[0]->freeAmount, 2);
    // One it does not hold changes no slot and no coin.
    Recv("treasureHunt:openSlot",
         R"({"res":0,"data":{"slot":{"seasonId":1,"slot":9,"rewardId":8,"open":1},"point":)" + Coin(1) + R"(,"rewards":[]}})");
    EXPECT_EQ(rec->ecInfoList[0]->freeAmount, 2);
}

// Treasure requests of two seasons sent before their replies: each reply replaces its own
// season's record; a refusal takes its request's season with it.
TEST_F(ExchangeEventRequestsTest, TreasureRepliesReplaceTheSeasonOfTheirOwnRequest) {
    const auto record = [](int season, int stage) {
        return R"({"res":0,"data":{"treasureHunt":{"seasonId":)" + std::to_string(season) + R"(,"stageId":)" +
               std::to_string(stage) + R"(,"coin":)" + Coin(3) + R"(,"stage":[]}}})";
    };
    t->TreasureHuntInfos.emplace();
    for (int season : {1, 2})
        t->TreasureHuntInfos->push_back(std::make_shared<qoDB::TreasureHuntInfo>(J(
            R"({"seasonId":)" + std::to_string(season) + R"(,"stageId":1,"coin":)" + Coin(0) + R"(,"stage":[]})")));
    const auto stages = [this] {
        std::vector<std::string> out;
        for (const auto& r : *t->TreasureHuntInfos) out.push_back(std::to_string(r->seasonId) + ":" + std::to_string(r->stageId));
        std::sort(out.begin(), out.end());
        return out;
    };
    SendTreasureReset(*manager, 1);
    SendTreasureReset(*manager, 2);
    Recv("treasureHunt:reset", record(1, 7));
    Recv("treasureHunt:reset", record(2, 8));
    EXPECT_EQ(stages(), (std::vector<std::string>{"1:7", "2:8"}));
    SendSetReward(*manager, 1, 3);
    SendSetReward(*manager, 2, 4);
    Recv("treasureHunt:setReward", R"({"res":5,"data":{}})");
    Recv("treasureHunt:setReward", record(2, 9));
    EXPECT_EQ(stages(), (std::vector<std::string>{"1:7", "2:9"}));
}

// A currency purchase sets the coins of every record holding them and the gems; the gem amounts
// are required.
TEST_F(ExchangeEventRequestsTest, ACurrencyPurchaseSetsTheCoinsAndGems) {
    t->EventRouletteInfos.emplace();
    auto roulette = std::make_shared<qoDB::EventRouletteInfo>(nullptr);
    roulette->ecInfoList.push_back(std::make_shared<qoDB::EventCoinInfo>(J(Coin(1))));
    t->EventRouletteInfos->push_back(roulette);
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 500, 0);
    SendEventCurrencyBuy(*manager, 31, kCoin, 2);
    EXPECT_EQ(KeptEmits().back(), R"(eventCurrency:buy {"seasonId":31,"currencyId":60,"count":2})");
    Recv("eventCurrency:buy", R"({"res":0,"data":{"points":[)" + Coin(21) + R"(],"gem_freeAmount":400,"gem_paidAmount":3}})");
    EXPECT_EQ(roulette->ecInfoList[0]->freeAmount, 21);
    EXPECT_EQ(t->Userinfo->GetCurrencyCount(EUtil::CurrencyType::Gem, false), 400);
    EXPECT_EQ(t->Userinfo->GetCurrencyCount(EUtil::CurrencyType::Gem, true), 3);
    Recv("eventCurrency:buy", R"({"res":0,"data":{"points":[)" + Coin(41) + R"(],"gem_freeAmount":300}})");
    EXPECT_EQ(t->Userinfo->GetCurrencyCount(EUtil::CurrencyType::Gem, false), 400);
    EXPECT_EQ(roulette->ecInfoList[0]->freeAmount, 21);
}

// A bingo draw is the player's on its reply with the screen closed: the rewards of its cells and
// lines, the draw coin, the gauge and the new lines (each once) of the season's record.
TEST_F(ExchangeEventRequestsTest, ABingoDrawIsAppliedWithTheScreenClosed) {
    t->UserBingoGameClientRightInfos.emplace();
    auto card = std::make_shared<qoDB::UserBingoGameClientRightInfo>(nullptr);
    card->seasonId = 41;
    card->lines = std::vector<int32_t>{2};
    card->ecInfoList.push_back(std::make_shared<qoDB::EventCoinInfo>(J(Coin(30))));
    t->UserBingoGameClientRightInfos->push_back(card);
    const int32_t gold = Gold();
    SendBingoOpenAuto(*manager, 41, 2);
    EXPECT_EQ(KeptEmits().back(), R"(bingo:openAuto {"seasonId":41,"seq":2})");
    Recv("bingo:openAuto", R"({"res":0,"data":{"play":{"newSlots":[{"pos":3,"seq":9,"open":1}],"newLines":[2,5],)"
                           R"("slotRewards":)" + GoldReward(4) + R"(,"lineRewards":)" + GoldReward(6) +
                           R"(,"gauge":"7","reward":1},"coin":)" + Coin(20) + "}}");
    EXPECT_EQ(Gold(), gold + 10);
    EXPECT_EQ(card->ecInfoList[0]->freeAmount, 20);
    EXPECT_EQ(card->gauge, 7);
    EXPECT_EQ(card->reward, 1);
    EXPECT_EQ(card->lines, (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(CallsOf("UIEvent.UpdateBingoEvent"), 0);

    eventOpen = true;
    SendBingoGaugeReward(*manager, 41);
    Recv("bingo:gaugeReward", R"({"res":0,"data":{"info":{"gauge":7,"reward":2},"rewards":)" + GoldReward(9) +
                                  R"(,"coin":)" + Coin(20) + "}}");
    EXPECT_EQ(Gold(), gold + 19);
    EXPECT_EQ(card->reward, 2);
    EXPECT_EQ(CallsOf("UIEvent.UpdateBingoEvent"), 1);
}

// The game's end reports its positive gains and their sum as the score; the tickets left are the
// player's with the events screen closed.
TEST_F(ExchangeEventRequestsTest, ASlimeTowerEndReportsItsGainsAndKeepsTheTickets) {
    const std::vector<int32_t> gains{3, 0, 5, -1, 2};
    SendSlimeTowerEnd(*manager, 51, 10, &gains);
    SendSlimeTowerEnd(*manager, 51, 7, nullptr);
    const auto kept = KeptEmits();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], R"(slimeTower:end {"seasonId":51,"score":10,"nums":[3,5,2]})");
    EXPECT_EQ(kept[1], R"(slimeTower:end {"seasonId":51,"score":7})");
    const std::vector<int32_t> wrong{4, 4};
    SendSlimeTowerEnd(*manager, 51, 9, &wrong);
    EXPECT_EQ(KeptEmits().back(), R"(slimeTower:end {"seasonId":51,"score":8,"nums":[4,4]})");

    Recv("slimeTower:end", R"({"res":0,"data":{"seasonId":51,"bestScore":10,"totalScore":30,"myRanking":4,)"
                           R"("tickets":[{"id":1,"ticketId":8000301,"amount":2,"buyCount":0,"resetTime":"2027-01-01T00:00:00"}]}})");
    ASSERT_TRUE(t->TicketInfo);
    auto* ticket = t->TicketInfo->Find(8000301);
    ASSERT_TRUE(ticket && *ticket);
    EXPECT_EQ((*ticket)->amount, 2);
    EXPECT_EQ(CallsOf("UIEvent."), 0);
}

// The board's bonus roll pays on its reply with the screen closed; a walk's block and finish
// rewards and points are the player's at once too; the refresh sends its choice as a boolean.
TEST_F(ExchangeEventRequestsTest, BoardRollsPayOnTheirReply) {
    t->CollectEventInfos.emplace();
    auto ev = std::make_shared<qoDB::CollectEventInfo>(nullptr);
    ev->ecInfoList.push_back(std::make_shared<qoDB::EventCoinInfo>(J(Coin(1))));
    t->CollectEventInfos->push_back(ev);
    const int32_t gold = Gold();
    Recv("monopoly:bonus", R"({"res":0,"data":{"bonus":{"diceNum":4,"status":0,"diceCount":2,"bonusRewards":)" +
                               GoldReward(8) + "}}}");
    EXPECT_EQ(Gold(), gold + 8);
    Recv("monopoly:move", R"({"res":0,"data":{"move":{"diceNum":3,"blockSeq":4,"nextSeq":4,"status":0,"diceCount":1,)"
                              R"("finishCount":0,"blockRewards":)" + GoldReward(2) + R"(,"finishRewards":)" +
                              GoldReward(5) + R"(,"points":[)" + Coin(9) + "]}}}");
    EXPECT_EQ(Gold(), gold + 15);
    EXPECT_EQ(ev->ecInfoList[0]->freeAmount, 9);
    EXPECT_EQ(CallsOf("UIEvent."), 0);
    SendBlueMarbleRefresh(*manager, 71, false);
    EXPECT_EQ(KeptEmits().back(), R"(monopoly:refresh {"seasonId":71,"confirm":false})");
}

// The ship question closes with its answer: a refused answer reads the board again while the
// events screen shows it, so the question comes back; with the screen closed nothing is sent.
TEST_F(ExchangeEventRequestsTest, ARefusedShipAnswerReadsTheBoardAgain) {
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        eventOpen = open;
        SendBlueMarbleRefresh(*manager, 71, true);
        manager->savedEmits.clear();
        Recv("monopoly:refresh", R"({"res":1003})");
        EXPECT_EQ(KeptEmits(), open ? std::vector<std::string>{R"(monopoly:info {"seasonId":71})"} : std::vector<std::string>{});
    }
    eventOpen = true;
    SendBlueMarbleRefresh(*manager, 71, true);
    manager->savedEmits.clear();
    Recv("monopoly:refresh", R"({"res":0,"data":{"refresh":{"seasonId":71,"boardId":2,"blockSeq":1,"status":0,"diceCount":2,)"
                             R"("finishCount":1,"updateTime":"2026-12-01T00:00:00"}}})");
    EXPECT_TRUE(KeptEmits().empty());
    EXPECT_EQ(CallsOf("UIEvent.SetBlueMarbleRefresh"), 1);
}

// A coin amount reaches every record that holds that coin, a collect event and its shop alike,
// and nothing else: a coin nobody holds is dropped, and absent event lists are passed over.
TEST_F(ExchangeEventRequestsTest, ACoinAmountReachesEveryRecordHoldingItAndNoOther) {
    auto coin = [](int type, int free, int paid) {
        auto c = std::make_shared<qoDB::EventCoinInfo>(nullptr);
        c->cType = static_cast<EUtil::CurrencyType>(type);
        c->freeAmount = free;
        c->paidAmount = paid;
        return c;
    };
    t->CollectEventInfos.emplace();
    auto collect = std::make_shared<qoDB::CollectEventInfo>(nullptr);
    collect->ecInfoList.push_back(coin(kCoin, 1, 0));
    t->CollectEventInfos->push_back(collect);
    t->CollectEventShopInfos.emplace();
    auto shop = std::make_shared<qoDB::CollectEventShopInfo>(false, nullptr);
    shop->ecInfoList.push_back(coin(kCoin, 2, 0));
    shop->ecInfoList.push_back(coin(kCoin + 1, 7, 0));
    t->CollectEventShopInfos->push_back(shop);
    t->EventRouletteInfos.reset();

    UpdateEventCurrency({coin(kCoin, 12, 3), coin(kCoin + 2, 40, 0)});
    ASSERT_EQ(collect->ecInfoList.size(), 1u);
    ASSERT_EQ(shop->ecInfoList.size(), 2u);
    for (const auto& held : {collect->ecInfoList[0], shop->ecInfoList[0]}) {
        EXPECT_EQ(held->freeAmount, 12);
        EXPECT_EQ(held->paidAmount, 3);
    }
    EXPECT_EQ(shop->ecInfoList[1]->freeAmount, 7) << "another coin of the same record is left alone";
    EXPECT_FALSE(t->EventRouletteInfos);
}

// A next card shows its card but leaves the held draw coins as they are, even when the reply
// carries a coin.
TEST_F(ExchangeEventRequestsTest, ABingoNextCardLeavesTheCoinsAsTheyAre) {
    eventOpen = true;
    t->UserBingoGameClientRightInfos.emplace();
    auto card = std::make_shared<qoDB::UserBingoGameClientRightInfo>(nullptr);
    card->seasonId = 41;
    card->ecInfoList.push_back(std::make_shared<qoDB::EventCoinInfo>(J(Coin(30))));
    t->UserBingoGameClientRightInfos->push_back(card);
    SendBingoNextStage(*manager, 41);
    EXPECT_EQ(KeptEmits().back(), R"(bingo:nextStage {"seasonId":41})");
    Recv("bingo:nextStage", R"({"res":0,"data":{"info":{"slots":[],"lines":[],"seasonId":41,"stageId":2,)"
                            R"("gauge":0,"reward":0},"coin":)" + Coin(99) + "}}");
    EXPECT_EQ(card->ecInfoList[0]->freeAmount, 30);
    EXPECT_EQ(CallsOf("UIEvent.SetBingoEvent"), 1);
    EXPECT_EQ(CallsOf("UIEvent.SetNoticeCheckCollect"), 1);
}

// The ranking refresh replaces the rankers of a season held in the lobby record, in order; for a
// season not held it only redraws the panel's figures. A game that scored nothing reports 0 and
// no gains.
TEST_F(ExchangeEventRequestsTest, TheSlimeRankingReplacesAHeldSeasonsRankersOnly) {
    eventOpen = true;
    const std::vector<int32_t> noGains;
    SendSlimeTowerEnd(*manager, 51, 0, &noGains);
    EXPECT_EQ(KeptEmits().back(), R"(slimeTower:end {"seasonId":51,"score":0,"nums":[]})");

    t->EventSlimeTowerInfos.emplace();
    auto held = std::make_shared<qoDB::EventSlimeTowerInfo>(nullptr);
    held->seasonId = 51;
    held->rankers.push_back(std::make_shared<qoDB::SlimeTowerRankingClient>(nullptr));
    t->EventSlimeTowerInfos->push_back(held);
    const std::string rankers = R"("rankers":[{"ranking":1,"score":90},{"ranking":2,"score":70}])";
    for (const int season : {52, 51}) {
        SCOPED_TRACE(season);
        screens.clear();
        SendSlimeTowerRanking(*manager, season);
        EXPECT_EQ(KeptEmits().back(), R"(slimeTower:ranking {"seasonId":)" + std::to_string(season) + R"(,"page":1})");
        Recv("slimeTower:ranking", R"({"res":0,"data":{"seasonId":)" + std::to_string(season) +
                                       R"(,"bestScore":90,"totalScore":300,"myRanking":1,)" + rankers + "}}");
        EXPECT_EQ(CallsOf("UIEvent.SetSlimeTowerRankUpdate"), 1);
        EXPECT_EQ(State().slimeRankPage, 1);
    }
    EXPECT_EQ(t->EventSlimeTowerInfos->size(), 1u) << "no record is made for a season not held";
    ASSERT_EQ(held->rankers.size(), 2u);
    EXPECT_EQ(held->rankers[0]->score, 90);
    EXPECT_EQ(held->rankers[1]->ranking, 2);
}

// A refresh answered "no" hands that answer to the panel with the reply.
TEST_F(ExchangeEventRequestsTest, ACancelledBoardRefreshHandsFalseToThePanel) {
    eventOpen = true;
    SendBlueMarbleRefresh(*manager, 71, false);
    Recv("monopoly:refresh", R"({"res":0,"data":{"refresh":{"seasonId":71,"boardId":2,"blockSeq":1,"status":2,)"
                             R"("diceCount":2,"finishCount":1,"updateTime":"2026-12-01T00:00:00"}}})");
    ASSERT_EQ(CallsOf("UIEvent.SetBlueMarbleRefresh"), 1);
    for (const auto& s : screens) {
        if (s.rfind("UIEvent.SetBlueMarbleRefresh", 0) == 0) {
            EXPECT_NE(s.find(R"("confirm":false)"), std::string::npos) << s;
        }
    }
}

}  // namespace

}  // namespace exchange_event_requests_test
