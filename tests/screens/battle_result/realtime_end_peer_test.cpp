// The end requests of the real-time battles other than the tower's, from a battle played to its
// end against the local game server (tests/peers/game/rtends.js): each request is sent once with
// the battle's outcome and its reply is taken; a refused one applies nothing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleResultTestSupport.h"
#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/frame/RtHeadlessRunner.h"
#include "core/CFunc_LinkFlags.h"
#include "support/NodePeer.h"

namespace realtime_end_peer_test {

namespace {

using namespace FreeBattle;

class RealTimeEndPeerTest : public BattleResultTest {
protected:
    void SetUp() override {
        BattleResultTest::SetUp();
        scene = EUtil::SceneType::FreeBattleZone;
    }
    void TearDown() override {
        BattleResultTest::TearDown();
        servers.reset();
        ::unsetenv("TOV_RT_END_REFUSE");
    }

    void Connect() {
        NodePeer::Options options;
        options.script = "local_servers.js";
        options.args = {"--max-seconds", "60"};
        servers = std::make_unique<NodePeer>(TOV_PEERS_DIR, options);
        ASSERT_TRUE(servers->started()) << servers->failure();
        for (const auto& e : servers->Events())
            if (e.ev == "listening") NetUtil::mpUrl = e.Text("game");
        auto* s = AttachSocket();
        ASSERT_TRUE(PumpUntil([&] { return s->IsWsConnected() && CFunc::Link.isConnecting; }));
    }

    // Plays the descriptor's battle to its end request through the game socket.
    void PlayToEnd(RtDescriptor d) {
        BattleOf(d.mode);
        RtMapContent content = FixtureContent();
        SocketEndRequests ends;
        FreeBattle::FreeBattleManager battle(std::move(d), FixtureConfig(), content, ends);
        for (int i = 0; i < 30 * 300 && !battle.FCharMgr.IsSendGameEnd(); ++i) battle.Update(1.0f / 30);
        ASSERT_TRUE(battle.FCharMgr.IsSendGameEnd());
    }

    // The server's reports of the name, once it has answered.
    std::vector<NodePeer::Event> Reports(const std::string& ev, const std::string& name) {
        PumpUntil([&] {
            for (const auto& e : servers->Events())
                if (e.ev == "event" && e.Text("name") == name && e.json && e.json->GetField("res")) return true;
            return false;
        });
        std::vector<NodePeer::Event> out;
        for (const auto& e : servers->Events())
            if (e.ev == ev && e.Text("name") == name) out.push_back(e);
        return out;
    }

    std::unique_ptr<NodePeer> servers;
};

TEST_F(RealTimeEndPeerTest, EachModeSendsItsEndRequestOnceAndTheServerTakesIt) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    RtDescriptor colosseum = FixtureTower5v5(9);
    colosseum.mode = ::GameMode::AsyncPvpAttack;
    colosseum.enemyUserId = 4242;
    const std::pair<RtDescriptor, const char*> cases[] = {
        {colosseum, "colosseum:endRe"}, {FixtureMayhem(9), "mayhemArena:battleEnd"}, {FixtureWorldRaid(9), "worldRaid:end"}};
    for (const auto& [d, name] : cases) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(PlayToEnd(d));
        const auto taken = Reports("rtEnd", name);
        ASSERT_EQ(taken.size(), 1u);
    }
    // The world raid's report carries the damage dealt to the boss.
    const auto raid = Reports("rtEnd", "worldRaid:end");
    ASSERT_TRUE(raid.at(0).json && raid.at(0).json->GetField("damage"));
    EXPECT_GT(raid.at(0).json->GetField("damage")->n(), 0);
}

TEST_F(RealTimeEndPeerTest, ARefusedEndRequestIsRefusedOnceAndAppliesNothing) {
    ::setenv("TOV_RT_END_REFUSE", "2004", 1);
    ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_NO_FATAL_FAILURE(PlayToEnd(FixtureMayhem(9)));
    EXPECT_EQ(Reports("refused", "mayhemArena:battleEnd").size(), 1u);
    EXPECT_TRUE(Reports("rtEnd", "mayhemArena:battleEnd").empty());
}

}  // namespace

}  // namespace realtime_end_peer_test
