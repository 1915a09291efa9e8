// A reply takes the context of its own request, also across a lost link: the local game server
// cuts the connection when a costume change arrives (tests/peers/local_servers.js --drop-once),
// the client reconnects on its own, and the replies that come afterwards answer the requests
// sent afterwards or kept and sent again.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CFunc_LinkFlags.h"
#include "net/CostumeRequests.h"
#include "net/NetTestSupport.h"
#include "core/NetUtil.h"
#include "state/RPro.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "support/NodePeer.h"

namespace pending_replies_peer_test {

namespace {

constexpr int64_t kUser = 700001;  // the player of the servers' login fixture
constexpr int32_t kWorn = 7;       // a costume the units wear before the test's changes

class PendingRepliesPeerTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        t = RPro::LT();
        userId = kUser;
        t->Userinfo->ObjectID = kUser;
        CostumeRequests::ResetForTests();
        for (int32_t id : {1001, 1002}) {
            auto u = std::make_shared<qoDB::Unitinfo>();
            u->UnitID = id;
            u->costumeID = kWorn;
            t->Units.push_back(u);
        }
    }
    void TearDown() override {
        if (HasFailure() && servers)
            for (const auto& e : servers->Events())
                std::cerr << "  server: " << e.ev << " " << e.Text("name") << " " << e.Text("why") << "\n";
        CostumeRequests::ResetForTests();
        NetTest::TearDown();
        servers.reset();
        qoDB::mgr::ResetForTests();
    }

    void Connect(std::vector<std::string> extra) {
        NodePeer::Options options;
        options.script = "local_servers.js";
        options.args = {"--max-seconds", "60"};
        options.args.insert(options.args.end(), extra.begin(), extra.end());
        servers = std::make_unique<NodePeer>(TOV_PEERS_DIR, options);
        ASSERT_TRUE(servers->started()) << servers->failure();
        for (const auto& e : servers->Events())
            if (e.ev == "listening") NetUtil::mpUrl = e.Text("game");
        ASSERT_FALSE(NetUtil::mpUrl.empty());
        socket = AttachSocket();
        ASSERT_TRUE(PumpUntil([&] { return socket->IsWsConnected() && CFunc::Link.isConnecting; }));
    }
    int Answered(std::string_view name) const {
        int n = 0;
        for (const auto& e : servers->Events())
            if (e.ev == "event" && e.Text("name") == name && e.json && e.json->GetField("res")) ++n;
        return n;
    }
    int Got(std::string_view name) const {
        int n = 0;
        for (const auto& e : servers->Events())
            if (e.ev == "event" && e.Text("name") == name) ++n;
        return n;
    }
    // Sends the first change, which the server answers by cutting the link, and waits until the
    // client has seen the loss.
    void FirstChangeLostWithTheLink() {
        CostumeRequests::SendSetCostume(*manager, 1001, 0);
        ASSERT_TRUE(PumpUntil([&] { return CFunc::Link.isReConnecting; })) << "the link was not lost";
        // The server's line of the event comes through its own pipe, maybe after the client saw the cut.
        ASSERT_TRUE(PumpUntil([&] { return Got("unit:setcostume") >= 1; })) << "the server never logged the change";
        ASSERT_EQ(Got("unit:setcostume"), 1);
    }
    int32_t Costume(int32_t unitId) const { return t->GetUnit(unitId)->costumeID; }

    std::unique_ptr<NodePeer> servers;
    SocketIO::SocketIOComponent* socket = nullptr;
    qoTables* t = nullptr;
};

TEST_F(PendingRepliesPeerTest, AfterTheReconnectionANewChangesReplyDressesItsOwnUnit) {
    ASSERT_NO_FATAL_FAILURE(Connect({"--drop-once", "unit:setcostume"}));
    ASSERT_NO_FATAL_FAILURE(FirstChangeLostWithTheLink());
    ASSERT_TRUE(PumpUntil(
        [&] {
            return Answered("account:reConnect") == 1 && !CFunc::Link.isReConnecting &&
                   socket->IsWsConnected();
        },
        std::chrono::seconds(20)))
        << "no reconnection";
    CostumeRequests::SendSetCostume(*manager, 1002, 0);
    ASSERT_TRUE(PumpUntil([&] { return Answered("unit:setcostume") == 1 && Costume(1002) == 0; }))
        << "the second change's reply did not dress its unit";
    EXPECT_EQ(Costume(1001), kWorn) << "the lost change's unit was dressed by another reply";
}

TEST_F(PendingRepliesPeerTest, AChangeKeptWhileTheLinkIsDownIsAnsweredWithItsOwnUnit) {
    ASSERT_NO_FATAL_FAILURE(Connect({"--drop-once", "unit:setcostume"}));
    ASSERT_NO_FATAL_FAILURE(FirstChangeLostWithTheLink());
    CostumeRequests::SendSetCostume(*manager, 1002, 0);
    ASSERT_EQ(manager->savedEmits.size(), 1u) << "the change was not kept to be sent again";
    ASSERT_TRUE(PumpUntil([&] { return Answered("unit:setcostume") == 1; }, std::chrono::seconds(20)))
        << "the kept change was not sent again";
    ASSERT_TRUE(PumpUntil([&] { return Costume(1002) == 0; })) << "the re-sent change lost its context";
    EXPECT_EQ(Costume(1001), kWorn);
}

}  // namespace

}  // namespace pending_replies_peer_test
