// The road from the game-server login to the lobby against the real socket.io server: login,
// chat join, the real-time match check and the lobby snapshot, in that order on the wire.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enums/ItemEnums.h"
#include "net/NetTestSupport.h"
#include "state/EventManager.h"
#include "state/LoginRecords.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "support/NodePeer.h"
#include "core/CFunc_LinkFlags.h"
#include "core/CFunc_LoginState.h"

namespace login_road_peer_test {

namespace {

std::string LoginBody() {
    std::string ud = R"("userId":700001,"userToken":"token-secret-7","name":"Hero","lastSlotIndex":0,)"
                     R"("clearStoryPveId":0,"lastSkillSymbol":0,"portrait":1001,"autoBattleLevel":1,)"
                     R"("inventoryExtend":0,"exp":0,"lastStoryPveId":10101,"arenaPoint":0)";
    for (const char* c : {"gold", "gem", "dcoin", "wcoin", "pcoin", "gcoin", "fcoin", "acoin", "wrcoin"})
        ud += std::string(",\"") + c + R"(":{"freeAmount":1,"paidAmount":0})";
    return R"({"res":0,"data":{"sessionId":"session-secret-9","user":{"towerBattleFloor":1,"userdata":{)" +
           ud + "}}}}";
}

class LoginRoadPeerTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        qoDB::mgr::ResetForTests();
        auto world = std::make_shared<qoDB::WorldInfoUserData>();
        world->World = std::make_shared<qoDB::WorldInfoSimpleData>();
        world->World->WID = "w-1";
        CFunc::Login.SelectServer = world;
        queue = managers->AddComponent<EventManager>();
        peer = std::make_unique<NodePeer>(TOV_PEERS_DIR);
        ASSERT_TRUE(peer->started()) << peer->failure();
        NetUtil::mpUrl = peer->Url();
    }
    void TearDown() override {
        NetTest::TearDown();
        peer.reset();
        qoDB::mgr::ResetForTests();
    }

    // The event frames the client sent, in order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& f : peer->Frames()) {
            if (f.rfind("42[\"", 0) != 0) continue;
            names.push_back(f.substr(4, f.find('"', 4) - 4));
        }
        return names;
    }

    std::unique_ptr<NodePeer> peer;
    EventManager* queue = nullptr;
};

TEST_F(LoginRoadPeerTest, FromTheLoginToTheLobbyScene) {
    peer->Command(R"({"cmd":"reply","event":"account:loginRe","body":)" + LoginBody() + "}");
    peer->Command(
        R"({"cmd":"reply","event":"chat:join","body":{"res":0,"data":{"channels":[],"privates":[]}}})");
    peer->Command(R"({"cmd":"reply","event":"dual:check","body":{"res":0,"data":{"mtype":-1,"mode":0}}})");
    // One command a line: the peer reads line by line.
    peer->Command(
        R"({"cmd":"reply","event":"lobby:setlobby","body":{"res":0,"data":{"notice":[{"id":1,"title":"n",)"
        R"("szdesc":"d","imgurl":"","target":"","startdtm":"2025-01-01 00:00:00","enddtm":"2030-01-01 00:00:00"}],)"
        R"("currencys":[{"gem":{"freeAmount":30,"paidAmount":0}}]}}})");

    titleActive = true;
    bool inLobby = false;
    // The title's closing step sends the chat join with its follow-up check (a stand-in for the
    // title screen here); the chat and match-check replies carry the road on.
    SocketManager::loginHooks().afterLogin = [this](const SocketIOEvent&, bool) {
        manager->SendChatJoin(true);
    };
    SocketManager::lobbyHooks().gotoLobby = [&] { inLobby = true; };
    auto* s = AttachSocket();
    ASSERT_TRUE(PumpUntil([&] { return s->IsWsConnected() && CFunc::Link.isConnecting; }));

    manager->SendGameLoginRe("session-secret-1", "");
    ASSERT_TRUE(PumpUntil([&] { return inLobby; })) << "the road did not reach the lobby";
    // The peer reports the frames it got on its own pipe, which can trail the replies.
    EXPECT_TRUE(peer->WaitFor([&] {
        for (const auto& e : peer->EventsLocked())
            if (e.ev == "frame" && e.Text("data").rfind(R"(42["lobby:setlobby")", 0) == 0) return true;
        return false;
    }));

    EXPECT_EQ(EventNames(), (std::vector<std::string>{"account:loginRe", "chat:join", "lobby:saveOptionPush",
                                                      "dual:check", "lobby:setlobby"}));
    bool lobbyFrame = false;
    for (const auto& f : peer->Frames())
        lobbyFrame = lobbyFrame || f == R"(42["lobby:setlobby",{"userId":700001}])";
    EXPECT_TRUE(lobbyFrame);

    ASSERT_NE(RPro::LT(), nullptr);
    EXPECT_EQ(RPro::LT()->Userinfo->ObjectID, 700001);
    EXPECT_EQ(RPro::LT()->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem), 30);
    EXPECT_FALSE(manager->isLogin);
    // The lobby's entry steps wait in the queue for the lobby scene.
    bool noticeQueued = false;
    for (const auto& e : queue->totalEventList)
        noticeQueued = noticeQueued || e->Type == CustomEventType::Notice;
    EXPECT_TRUE(noticeQueued);
    for (const char* secret : {"session-secret-9", "token-secret-7", "session-secret-1"})
        EXPECT_FALSE(LogContains(secret)) << secret;
}

}  // namespace

}  // namespace login_road_peer_test
