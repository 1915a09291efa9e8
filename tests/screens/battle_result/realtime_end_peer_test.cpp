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
#include "support/RtHeadlessRunner.h"
#include "core/CFunc_LinkFlags.h"
#include "net/BattleContentRequests.h"
#include "screens/battle_result/UIBattleResult.h"
#include "state/RaidRankingRecords.h"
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

    // The world raid's end must name the key of a battle the server started: the raid's info,
    // then its start, as the raid's lobby and formation ask for them.
    int32_t StartWorldRaid() {
        BattleContent::SendWorldRaidInfo(*manager);
        EXPECT_TRUE(PumpUntil([&] { return Count("worldRaidInfo") > 0; }));
        BattleContent::SendWorldRaidStart(*manager);
        int32_t key = 0;
        EXPECT_TRUE(PumpUntil([&] {
            for (const auto& e : servers->Events())
                if (e.ev == "worldRaidStart" && e.json && e.json->GetField("battleKey"))
                    key = static_cast<int32_t>(e.json->GetField("battleKey")->n());
            return key != 0;
        }));
        return key;
    }
    size_t Count(const std::string& ev) {
        size_t n = 0;
        for (const auto& e : servers->Events()) n += e.ev == ev ? 1 : 0;
        return n;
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
    RtDescriptor worldRaid = FixtureWorldRaid(9);
    worldRaid.battleKey = StartWorldRaid();
    const std::pair<RtDescriptor, const char*> cases[] = {
        {colosseum, "colosseum:endRe"}, {FixtureMayhem(9), "mayhemArena:battleEnd"}, {worldRaid, "worldRaid:end"}};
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

// The guild raid: the world raid's set-up against a guild boss on a raid stage.
RtDescriptor GuildRaidOf(uint64_t seed) {
    RtDescriptor d = FixtureWorldRaid(seed);
    d.mode = ::GameMode::GuildRaid;
    d.guildRaidStageId = 5001;
    d.bossPatterns.clear();
    for (auto& u : d.units)
        if (!u->MyTeam) {
            u->IsWorldBoss = false;
            u->IsGuildBoss = true;
        }
    return d;
}

TEST_F(RealTimeEndPeerTest, AGuildRaidReportsItsDamageAndUnitsAndTheReplyUpdatesTheRaidAndShowsTheResult) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    auto raid = std::make_shared<qoDB::UserGuildRaidData>();
    auto stage = std::make_shared<qoDB::UserGuildRaidBossData>();
    stage->stageID = 5001;
    stage->leftAttack = 3;
    raid->guildRaidBossDataList[0] = stage;  // the info reply keys the stages by position
    raid->useUnits = {999};
    t->GuildRaidData = raid;
    ASSERT_NO_FATAL_FAILURE(PlayToEnd(GuildRaidOf(9)));
    const auto taken = Reports("rtEnd", "guildRaid:end");
    ASSERT_EQ(taken.size(), 1u);
    ASSERT_TRUE(taken[0].json && taken[0].json->GetField("damage") && taken[0].json->GetField("units"));
    EXPECT_GT(taken[0].json->GetField("damage")->n(), 0);
    EXPECT_EQ(taken[0].json->GetField("units")->n(), 5);
    ASSERT_TRUE(PumpUntil([&] { return UIBattleResult::GetActive(); }));
    EXPECT_EQ(raid->useUnits.size(), 5u);
    EXPECT_EQ(stage->leftAttack, 2);
    EXPECT_TRUE(Reports("refused", "guildRaid:end").empty());
}

TEST_F(RealTimeEndPeerTest, ARefusedEndRequestIsRefusedOnceAndAppliesNothing) {
    ::setenv("TOV_RT_END_REFUSE", "2004", 1);
    ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_NO_FATAL_FAILURE(PlayToEnd(FixtureMayhem(9)));
    EXPECT_EQ(Reports("refused", "mayhemArena:battleEnd").size(), 1u);
    EXPECT_TRUE(Reports("rtEnd", "mayhemArena:battleEnd").empty());
    // The guild raid's refused report leaves its raid record as it was.
    auto raid = std::make_shared<qoDB::UserGuildRaidData>();
    raid->useUnits = {999};
    t->GuildRaidData = raid;
    ASSERT_NO_FATAL_FAILURE(PlayToEnd(GuildRaidOf(9)));
    EXPECT_EQ(Reports("refused", "guildRaid:end").size(), 1u);
    EXPECT_EQ(raid->useUnits, std::vector<int64_t>{999});
}

TEST_F(RealTimeEndPeerTest, AWorldRaidEndIsTakenOnlyForABattleTheServerStartedAndOnlyOnce) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    // A key the server never handed out.
    ASSERT_NO_FATAL_FAILURE(PlayToEnd(FixtureWorldRaid(9)));
    EXPECT_EQ(Reports("refused", "worldRaid:end").size(), 1u);
    EXPECT_TRUE(Reports("rtEnd", "worldRaid:end").empty());
    RtDescriptor d = FixtureWorldRaid(9);
    d.battleKey = StartWorldRaid();
    ASSERT_NO_FATAL_FAILURE(PlayToEnd(d));
    PumpUntil([&] { return Reports("rtEnd", "worldRaid:end").size() == 1; });
    EXPECT_EQ(Reports("rtEnd", "worldRaid:end").size(), 1u);
    // The same battle reported again.
    ASSERT_NO_FATAL_FAILURE(PlayToEnd(d));
    PumpUntil([&] { return Reports("refused", "worldRaid:end").size() == 2; });
    EXPECT_EQ(Reports("refused", "worldRaid:end").size(), 2u);
    EXPECT_EQ(Reports("rtEnd", "worldRaid:end").size(), 1u);
}

}  // namespace

}  // namespace realtime_end_peer_test
