// The coin events against the local game server (tests/peers/game/exchange.js): the server's
// own payload checks, its refusals, and what the replies leave in the player state.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "enums/ItemEnums.h"
#include "net/ContentRequests.h"
#include "net/ExchangeEventRequests.h"
#include "net/NetTestSupport.h"
#include "state/EventRecords.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "support/LocalServersFixture.h"
#include "support/NodePeer.h"

namespace exchange_event_peer_test {

namespace {

using namespace ExchangeEventRequests;

constexpr int64_t kPeerUser = 700001;

class ExchangeEventPeerTest : public WithLocalServers<NetTest> {
protected:
    void SetUp() override {
        WithLocalServers<NetTest>::SetUp();
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        t = RPro::LT();
        userId = kPeerUser;
        t->Userinfo->ObjectID = kPeerUser;
        ExchangeEventRequests::ResetForTests();
        BattleContentHooks::Get().screen = [this](std::string_view call, const SocketJSONObject::Ptr& arg) {
            screens.push_back(std::string(call) + (arg ? " " + arg->Print() : std::string()));
        };
        BattleContentHooks::Get().isOpen = [](std::string_view) { return false; };
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& m : logs()) std::cerr << "  log: " << m.condition << "\n";
        ExchangeEventRequests::ResetForTests();
        WithLocalServers<NetTest>::TearDown();
        qoDB::mgr::ResetForTests();
    }
    std::vector<std::string> Reports(std::string_view ev) const {
        std::vector<std::string> out;
        for (const auto& e : servers->Events())
            if (e.ev == ev && e.json) out.push_back(e.json->Print());
        return out;
    }
    bool WaitReports(std::string_view ev, size_t n) {
        return PumpUntil([&] { return Reports(ev).size() >= n; });
    }
    std::shared_ptr<qoDB::EventCoinInfo> Purse(int free) {
        auto c = std::make_shared<qoDB::EventCoinInfo>(nullptr);
        c->cType = static_cast<EUtil::CurrencyType>(60);
        c->freeAmount = free;
        return c;
    }
    int64_t Gold() const { return t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold); }

    qoTables* t = nullptr;
    std::vector<std::string> screens;
};

// The shop's count: none for one, the number for more; the server refuses a count below 1, so
// both buys go through only when the client leaves it out.
TEST_F(ExchangeEventPeerTest, ShopBuysOfOneAndThreeAndAClaimAllInOrder) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    t->CollectEventShopInfos.emplace();
    auto shop = std::make_shared<qoDB::CollectEventShopInfo>(false, nullptr);
    auto good = std::make_shared<qoDB::UserCollectExchangeShopInfo>();
    good->seasonId = 5;
    good->shopId = 11;
    shop->mInfoList.push_back(good);
    shop->ecInfoList.push_back(Purse(500));
    t->CollectEventShopInfos->push_back(shop);

    SendExchangeShopBuy(*manager, 5, 11, 0);
    ASSERT_TRUE(PumpUntil([&] { return good->buyCount == 1; })) << "no reply";
    SendExchangeShopBuy(*manager, 5, 11, 3);
    ASSERT_TRUE(PumpUntil([&] { return good->buyCount == 4; })) << "no reply";
    EXPECT_EQ(shop->ecInfoList[0]->freeAmount, 460);
    EXPECT_TRUE(Reports("refused").empty());

    SendExchangeRewardAll(*manager, {{5, 1, 1}, {5, 1, 2}});
    ASSERT_TRUE(WaitReports("exchange", 3));
    EXPECT_EQ(Reports("exchange").back(), R"({"ev":"exchange","what":"collectAll","seqs":[1,2]})");
}

// A map opening refused because the map before is closed reads the map again, with no error box.
TEST_F(ExchangeEventPeerTest, ARoadMapOutOfOrderReadsTheMapAgain) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    t->UserRoadMapEventClientInfos.emplace();
    auto map = std::make_shared<qoDB::UserRoadMapEventClientInfo>(nullptr);
    map->info = std::make_shared<qoDB::UserRoadMapInfo>(nullptr);
    map->info->seasonId = 21;
    map->ecInfoList.push_back(Purse(0));
    t->UserRoadMapEventClientInfos->push_back(map);

    SendRoadMapOpen(*manager, 21, 3);
    ASSERT_TRUE(PumpUntil([&] { return map->info->opens.has_value(); })) << "the map was not read again";
    EXPECT_EQ(*map->info->opens, std::vector<int32_t>{1});
    EXPECT_EQ(map->ecInfoList[0]->freeAmount, 500);
    EXPECT_TRUE(popups.empty());

    SendRoadMapOpen(*manager, 21, 2);
    ASSERT_TRUE(PumpUntil([&] { return map->info->opens->size() == 2; })) << "no opening";
    EXPECT_EQ(map->ecInfoList[0]->freeAmount, 480);
}

// With the events screen closed, a spin still leaves its coins, rewards and point.
TEST_F(ExchangeEventPeerTest, ASpinWithTheScreenClosedKeepsItsCoinsAndRewards) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    t->EventRouletteInfos.emplace();
    auto wheel = std::make_shared<qoDB::EventRouletteInfo>(nullptr);
    wheel->rouletteId = 8;
    wheel->ecInfoList.push_back(Purse(500));
    t->EventRouletteInfos->push_back(wheel);
    const int64_t gold = Gold();
    SendRouletteReward(*manager, 8);
    ASSERT_TRUE(PumpUntil([&] { return wheel->ecInfoList[0]->freeAmount == 490; })) << "no reply";
    EXPECT_EQ(Gold(), gold + 20);
    ASSERT_TRUE(wheel->roulleteProgresInfo);
    EXPECT_EQ(wheel->roulleteProgresInfo->point, 1);
    for (const auto& s : screens) EXPECT_NE(s.rfind("UIEvent.", 0), 0u) << s;
}

// Coins bought with gems reach the event records; the server's own count check passes.
TEST_F(ExchangeEventPeerTest, CoinsBoughtWithGems) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    t->CollectEventInfos.emplace();
    auto ev = std::make_shared<qoDB::CollectEventInfo>(nullptr);
    ev->ecInfoList.push_back(Purse(500));
    t->CollectEventInfos->push_back(ev);
    SendEventCurrencyBuy(*manager, 31, 60, 2);
    ASSERT_TRUE(PumpUntil([&] { return ev->ecInfoList[0]->freeAmount == 520; })) << "no reply";
    // Paid from the account's gems: the login's 300 free ones, 50 a purse.
    EXPECT_EQ(t->Userinfo->GetCurrencyCount(EUtil::CurrencyType::Gem, false), 200);
    EXPECT_TRUE(Reports("refused").empty());
}

// A five-cell draw completes the card's first row: its cells and line pay, the coin and the
// season's record follow the server.
TEST_F(ExchangeEventPeerTest, ABingoDrawOfARowPaysItsLine) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    t->UserBingoGameClientRightInfos.emplace();
    auto card = std::make_shared<qoDB::UserBingoGameClientRightInfo>(nullptr);
    card->seasonId = 41;
    card->ecInfoList.push_back(Purse(500));
    t->UserBingoGameClientRightInfos->push_back(card);
    const int64_t gold = Gold();
    SendBingoOpenAuto(*manager, 41, 2);
    ASSERT_TRUE(PumpUntil([&] { return card->ecInfoList[0]->freeAmount == 475; })) << "no reply";
    EXPECT_EQ(Gold(), gold + 55);
    EXPECT_EQ(card->lines, std::vector<int32_t>{1});
    EXPECT_EQ(card->gauge, 5);
}

// The server accepts the game's end only when its gains add up to its score; the tickets left
// come back into the player's ticket record.
TEST_F(ExchangeEventPeerTest, ASlimeTowerEndPassesTheServersSumCheck) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    const std::vector<int32_t> gains{3, 0, 5, 2};
    SendSlimeTowerEnd(*manager, 51, 10, &gains);
    ASSERT_TRUE(PumpUntil([&] { return t->TicketInfo && t->TicketInfo->Find(8000301); })) << "no reply";
    EXPECT_EQ((*t->TicketInfo->Find(8000301))->amount, 4);
    EXPECT_TRUE(Reports("refused").empty());
}

// A roll that passes the board's end pays its block and the lap, with the events screen closed.
TEST_F(ExchangeEventPeerTest, ABoardWalkOverTheEndPaysTheLap) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    const int64_t gold = Gold();
    SendBlueMarbleMove(*manager, 71);
    ASSERT_TRUE(PumpUntil([&] { return Gold() != gold; })) << "no reply";
    EXPECT_EQ(Gold(), gold + 105);
    EXPECT_TRUE(Reports("refused").empty());
}

}  // namespace

}  // namespace exchange_event_peer_test
