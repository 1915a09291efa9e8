// The contexts kept for replies leave with a request that will get none: one not sent and not
// kept while the link is down, one whose payload could not be built, and every request sent on
// a link that is lost, except those kept to be sent again and the battle end whose result is
// asked for after the reconnection.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "net/ContentRequests.h"
#include "net/NetTestSupport.h"
#include "net/PendingReplies.h"

namespace pending_replies_test {

namespace {

class PendingRepliesTest : public NetTest {
protected:
    void TearDown() override {
        for (int id : ids) PendingReplies::Unregister(id);
        NetTest::TearDown();
    }
    std::deque<int>& Queue(const std::string& ev) {
        auto& q = queues[ev];
        if (!PendingReplies::IsRegistered(ev))
            ids.push_back(PendingReplies::RegisterQueue(
                ev, [&q]() -> auto& { return q; }));
        return q;
    }

    std::map<std::string, std::deque<int>> queues;
    std::vector<int> ids;
};

TEST_F(PendingRepliesTest, ARequestThatDoesNotLeaveTakesItsOwnContextBackOut) {
    auto& q = Queue("test:ask");
    q.push_back(1);
    manager->Emit("test:ask", SocketJSONObject::obj(), nullptr, true);  // kept for the re-send
    q.push_back(2);
    manager->Emit("test:ask", SocketJSONObject::obj(), nullptr, false);  // not kept: dropped
    EXPECT_EQ(q, (std::deque<int>{1}));

    // A payload that does not fit its row is never sent.
    const ContentRequests::Request row{"test:ask", "SendAsk", {{"n", ContentRequests::Kind::Int}}};
    q.push_back(3);
    EXPECT_FALSE(ContentRequests::Send(*manager, row, {int64_t{1}, int64_t{2}}));
    EXPECT_EQ(q, (std::deque<int>{1}));

    // The kept list is full: the request beyond it is dropped, and so is its context.
    while (manager->savedEmits.size() < SocketManager::kMaxSavedEmits)
        manager->Emit("test:other", SocketJSONObject::obj(), nullptr, true);
    q.push_back(4);
    manager->Emit("test:ask", SocketJSONObject::obj(), nullptr, true);
    EXPECT_EQ(q, (std::deque<int>{1}));
}

TEST_F(PendingRepliesTest, ALostLinkKeepsOnlyTheContextsOfRequestsThatAreSentAgainOrRecovered) {
    auto& asked = Queue("test:ask");
    auto& other = Queue("test:other");
    auto& end = Queue("test:end");
    auto& endSaved = Queue("test:endSaved");
    // Sent before the loss: two asks, one other, and the battle end whose result is asked for.
    asked = {1, 2};
    other = {10};
    end = {20};
    manager->lastBattleEnd = [](const SocketIOEvent&) {};
    manager->BTstrLastEmit = "test:end";
    // Sent while down, after the loss was seen: kept, with their contexts pushed last.
    asked.push_back(3);
    manager->savedEmits.push_back({"test:ask", SocketJSONObject::obj(), nullptr});
    // A battle end kept to be sent again counts once, not also as the recovered result.
    endSaved = {30, 31};
    manager->savedEmits.push_back({"test:endSaved", SocketJSONObject::obj(), [](const SocketIOEvent&) {}});

    manager->Disconnect(SocketIOEvent("disconnect"));
    EXPECT_EQ(asked, (std::deque<int>{3}));
    EXPECT_TRUE(other.empty());
    EXPECT_EQ(end, (std::deque<int>{20}));
    EXPECT_EQ(endSaved, (std::deque<int>{31}));

    // The start-up road's reads sent and unanswered are sent again: their contexts stay.
    auto& road = Queue("lobby:setlobby");
    road = {40};
    manager->unansweredRoadReads.push_back({"lobby:setlobby", SocketJSONObject::obj(), nullptr});
    manager->Disconnect(SocketIOEvent("disconnect"));
    EXPECT_EQ(road, (std::deque<int>{40}));
    EXPECT_EQ(asked, (std::deque<int>{3}));
}

TEST_F(PendingRepliesTest, EveryRequestModuleRegistersItsContexts) {
    for (const char* ev :
         {"unit:setcostume", "deck:save", "lobby:unitupgrade", "lobby:skillreinforce", "unit:setequip",
          "lobby:equiplist", "shop:buy", "shop:effectuate", "gacha:getsummon", "gacha:confirmedGacha",
          "lobby:setAttendance", "collection:reward", "levelPass:rewardAll", "treasureHunt:nextStage",
          "lobby:setmanufacture"})
        EXPECT_TRUE(PendingReplies::IsRegistered(ev)) << ev;
}

}  // namespace

}  // namespace pending_replies_test
