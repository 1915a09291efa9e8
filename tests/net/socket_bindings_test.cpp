/*
 * Checks that the socket event table, the handlers registered for it and the bindings on the
 * client agree. The first two tests read SocketEvents only: order and size of the families, unique
 * names, and registrations that match the table. The later ones attach a client to the manager of
 * NetTest, emit replies through it and read the log to see which handler got them. Adding an event
 * means updating its family's count and both totals.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "net/NetTestSupport.h"
#include "net/SocketEvents.h"

namespace socket_bindings_test {

namespace {

// The families in binding order with the number of events each binds.
const std::vector<std::pair<std::string, size_t>> kFamilies = {
    {"SockWebOn_Account", 9},
    {"SockWebOn_Lobby", 8},
    {"SockWebOn_Gacha", 5},
    {"SockWebOn_Notice", 1},
    {"SockWebOn_Attendance", 1},
    {"SockWebOn_Guild", 34},
    {"SockWebOn_WeeklyBattle", 5},
    {"SockWebOn_Mail", 7},
    {"SockWebOn_SeasonPass", 13},
    {"SockWebOn_GuildBattle", 23},
    {"SockWebOn_GuildRaid", 9},
    {"SockWebOn_Mission", 24},
    {"SockWebOn_Shop", 7},
    {"SockWebOn_Chat", 12},
    {"SockWebOn_Collection", 6},
    {"SockWebOn_DailyBattle", 6},
    {"SockWebOn_Item", 7},
    {"SockWebOn_Slot", 4},
    {"SockWebOn_Upgrade", 8},
    {"SockWebOn_Charstory", 4},
    {"SockWebOn_Friend", 11},
    {"SockWebOn_Dual", 15},
    {"SockWebOn_ConfirmGacha", 3},
    {"SockWebOn_Colosseum", 6},
    {"SockWebOn_Manufacture", 2},
    {"SockWebOn_FairArena", 4},
    {"SockWebOn_PremiumArena", 6},
    {"SockWebOn_TowerBattle", 2},
    {"SockWebOn_Ticket", 2},
    {"SockWebOn_MainStory", 8},
    {"SockWebOn_Costume", 1},
    {"SockWebOn_Album", 2},
    {"SockWebOn_Box", 3},
    {"SockWebOn_LobbyBattleReward", 3},
    {"SockWebOn_Ranking", 23},
    {"SockWebOn_Altar", 6},
    {"SockWebOn_AltarSpell", 3},
    {"SockWebOn_Popup", 2},
    {"SockWebOn_Event", 25},
    {"SockWebOn_Dispatch", 8},
    {"SockWebOn_CharRanking", 6},
    {"SockWebOn_KingdomReward", 2},
    {"SockWebOn_Exchange", 13},
    {"SockWebOn_KngithsBond", 6},
    {"SockWebOn_MayhemArena", 6},
    {"SockWebOn_NoSpellArena", 3},
    {"SockWebOn_RelationArena", 13},
    {"SockWebOn_WorldRaid", 6},
    {"SockWebOn_SymbolDungeon", 2},
    {"SockWebOn_WithOru", 5},
    {"SockWebOn_Test", 1},
};

// These five are bound on the client but are not rows of the table, so they are listed apart and
// bring the total from 391 to 396.
const char* const kConnectionEvents[] = {"connect", "disconnect", "error", "account:reConnect",
                                         "lobby:getLastBattleEnd"};

}  // namespace

TEST(SocketBindingTable, FamiliesInOrderWithTheirCountsAndEveryEventOnce) {
    const auto table = SocketEvents::Order();
    ASSERT_EQ(table.size(), 391u);
    std::vector<std::pair<std::string, size_t>> runs;
    // Starting with the connection events makes a table row that reuses one of their names fail as
    // a duplicate.
    std::set<std::string> events(std::begin(kConnectionEvents), std::end(kConnectionEvents));
    std::set<std::string> handlers;
    for (const auto& b : table) {
        // A new run starts at 0 whenever the family differs from the previous row, so a family
        // whose rows are split by another one appears twice and no longer equals kFamilies.
        if (runs.empty() || runs.back().first != b.family) runs.emplace_back(std::string(b.family), 0);
        ++runs.back().second;
        EXPECT_TRUE(events.insert(std::string(b.name)).second) << "bound twice: " << b.name;
        EXPECT_TRUE(handlers.insert(std::string(b.handler)).second) << b.handler;
    }
    EXPECT_EQ(runs, kFamilies);
    EXPECT_EQ(events.size(), 396u);
    // Spot checks across the table.
    auto handlerOf = [&](std::string_view ev) {
        // An unknown event yields an empty string, so a missing row shows up as a failed
        // comparison.
        for (const auto& b : table)
            if (b.name == ev) return std::string(b.handler);
        return std::string();
    };
    EXPECT_EQ(handlerOf("account:loginRe"), "RecvLoginRe");
    EXPECT_EQ(handlerOf("lobby:setlobby"), "RecvLobby");
    EXPECT_EQ(handlerOf("lobby:alertNfy"), "NotifyAlertUpdate");
    EXPECT_EQ(handlerOf("lobby:unitupgrade"), "RecvUnitUpgrade");
    // Names are compared letter for letter, so the spelling here has to follow the table exactly.
    EXPECT_EQ(handlerOf("guild:join"), "RecvGuideJoin");
    EXPECT_EQ(handlerOf("seasonPass:roaylPointNfy"), "RecvRoaylPointNfy");
    EXPECT_EQ(handlerOf("test:reward"), "RecvTestReward");
}

TEST(SocketBindingTable, EveryRegisteredHandlerFitsTheOrder) {
    EXPECT_EQ(SocketEvents::Faults(), std::vector<std::string>{});
    // The written handlers are registered from their own files.
    for (const char* ev : {"account:login", "lobby:setlobby", "mail:list", "contents:arena", "dual:check",
                           "game:slotchange", "lobby:saveUnitDeck"}) {
        const SocketEvents::Registration* r = SocketEvents::Find(ev);
        // The assertion ends the test before a null pointer is read. FindInOrder is read
        // unchecked, so the list above may hold only events that have a table row.
        ASSERT_NE(r, nullptr) << ev;
        EXPECT_EQ(r->handlerName, SocketEvents::FindInOrder(ev)->handler);
    }
}

class SocketBindingTest : public NetTest {};

TEST_F(SocketBindingTest, SockWebOnBindsEveryEventOnceEvenWhenCalledTwice) {
    auto* s = AttachSocket([](SocketIO::SocketIOComponent& c) { c.autoConnect = false; });
    manager->SockWebOn();
    EXPECT_EQ(manager->socket.get(), s);
    for (const char* ev : kConnectionEvents) EXPECT_EQ(s->HandlerCount(ev), 1u) << ev;
    // A second binding would leave a count of 2 and run the handler twice for one event.
    for (const auto& b : SocketEvents::Order()) EXPECT_EQ(s->HandlerCount(b.name), 1u) << b.name;
    // Raised by the client but bound to nothing.
    EXPECT_EQ(s->HandlerCount("open"), 0u);
    EXPECT_EQ(s->HandlerCount("close"), 0u);
}

TEST_F(SocketBindingTest, EventsReachTheirHandlerByExactName) {
    auto* s = AttachSocket([](SocketIO::SocketIOComponent& c) { c.autoConnect = false; });
    // Cleared after attaching, so that the checks see only lines written by the emitted events.
    ClearLogs();
    s->EmitEvent(Reply("mail:list", R"({"res":0,"data":{"sessionId":"hidden"}})"));
    EXPECT_TRUE(LogContains(
        R"(RecvMailList  : [SocketIOEvent: name=mail:list, data={"res":0,"data":{"sessionId":"***"}}])"));
    // The masked line above is not enough: the session id must not appear in any other line
    // either.
    EXPECT_FALSE(LogContains("hidden"));
    ClearLogs();
    // Only the case differs from the bound name, and that is enough for the event to miss its
    // handler.
    s->EmitEvent(Reply("Mail:List", R"({"res":0})"));
    s->EmitEvent(Reply("open", R"({})"));
    EXPECT_FALSE(LogContains("RecvMailList"));
    EXPECT_TRUE(logs().empty() || !LogContains("SocketIOEvent"));
}

// The event is still bound: what answers it writes the handler name from the table and the payload
// to the log.
TEST_F(SocketBindingTest, AnEventWithoutAWrittenHandlerIsLoggedUnderItsHandlersName) {
    auto* s = AttachSocket([](SocketIO::SocketIOComponent& c) { c.autoConnect = false; });
    ClearLogs();
    s->EmitEvent(Reply("guild:join", R"({"res":0})"));
    EXPECT_TRUE(LogContains(R"(RecvGuideJoin  : [SocketIOEvent: name=guild:join, data={"res":0}])"));
}

TEST_F(SocketBindingTest, AHandlerOfADestroyedManagerGetsNothing) {
    auto* s = AttachSocket([](SocketIO::SocketIOComponent& c) { c.autoConnect = false; });
    engine::Object::DestroyImmediate(manager);
    // The fixture's pointer would dangle after the destruction. The client itself lives on and can
    // still emit.
    manager = nullptr;
    ClearLogs();
    s->EmitEvent(Reply("mail:list", R"({"res":0})"));
    EXPECT_FALSE(LogContains("RecvMailList"));
}

}  // namespace socket_bindings_test
