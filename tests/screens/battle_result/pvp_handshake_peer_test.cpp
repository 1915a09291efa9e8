// The real-time PvP road against the local game server (tests/peers/game/pvp.js): the join is
// matched, the battle is entered from the match's players, the loaded scene reports ready, and
// then the first battle message starts the battle, the opponent leaves (the notice and the way
// back to the lobby), or nothing comes and the watchdog cancels.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BattleResultTestSupport.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "net/BattleContentRequests.h"
#include "support/NodePeer.h"
#include "core/CFunc_LinkFlags.h"
#include "ui/widgets/sFade.h"
#include "state/RelationArenaStateChecker.h"
#include "ui/framework/UICommonPopup.h"

namespace pvp_handshake_peer_test {

namespace {

class PvpHandshakePeerTest : public BattleResultTest {
protected:
    void SetUp() override {
        BattleResultTest::SetUp();
        scene = EUtil::SceneType::BattleZone;
        ::setenv("TOV_PVP_USER_ID", std::to_string(kUser).c_str(), 1);
    }
    void TearDown() override {
        engine::Time::set_timeScale(1.0f);
        BattleResultTest::TearDown();
        servers.reset();
        ::unsetenv("TOV_PVP_SCENARIO");
        ::unsetenv("TOV_PVP_USER_ID");
        ::unsetenv("TOV_FAIL_EACH_ONCE");
        RelationArenaStateChecker::ClearRelationInfo();
    }

    void Connect(std::vector<std::string> extra = {}) {
        NodePeer::Options options;
        options.script = "local_servers.js";
        options.args = {"--max-seconds", "60"};
        options.args.insert(options.args.end(), extra.begin(), extra.end());
        servers = std::make_unique<NodePeer>(TOV_PEERS_DIR, options);
        ASSERT_TRUE(servers->started()) << servers->failure();
        for (const auto& e : servers->Events())
            if (e.ev == "listening") NetUtil::mpUrl = e.Text("game");
        ASSERT_FALSE(NetUtil::mpUrl.empty());
        auto* s = AttachSocket();
        ASSERT_TRUE(PumpUntil([&] { return s->IsWsConnected() && CFunc::Link.isConnecting; }));
    }

    std::vector<std::string> ServerEvents() const {
        std::vector<std::string> out;
        for (const auto& e : servers->Events())
            if (e.ev == "event") out.push_back(e.Text("name"));
        return out;
    }
    bool ServerGot(std::string_view name) const {
        const auto all = ServerEvents();
        return std::find(all.begin(), all.end(), name) != all.end();
    }

    // Joins, is matched and enters the battle; then the loaded scene's ready step runs.
    void MatchAndReady() {
        // The scene change itself is not under test: the entry records the destination only.
        stage->isSceneLoading = true;
        BattleContent::SendDualJoin(*manager, static_cast<int32_t>(::GameMode::RealTimePvP), false);
        ASSERT_TRUE(PumpUntil([&] {
            return t->BattleBeginInfo && t->BattleBeginInfo->GameMode == ::GameMode::RealTimePvP;
        })) << "the match did not enter the battle";
        const auto& start = t->BattleBeginInfo->GameStartInfo;
        ASSERT_TRUE(start && start->My() && start->Enemy());
        EXPECT_EQ(start->My()->UserID, kUser);
        EXPECT_EQ(start->Enemy()->CommonInfo.NickName, "Rival");
        // A matched battle takes its team from the server's start message.
        EXPECT_EQ(t->BattleBeginInfo->MyTeamIndex, BattleCommon::TeamIndex::NoUse);

        ASSERT_TRUE(stage->BeginDualReady());
        EXPECT_TRUE(stage->IsDualReady());
        EXPECT_TRUE(stage->IsDualMatchCheck());
        ASSERT_TRUE(PumpUntil([&] { return ServerGot("dual:battleready"); }));
    }
    int Count(std::string_view name) const {
        const auto all = ServerEvents();
        return static_cast<int>(std::count(all.begin(), all.end(), name));
    }

    std::unique_ptr<NodePeer> servers;
};

TEST_F(PvpHandshakePeerTest, TheFirstBattleMessageStartsTheBattle) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_NO_FATAL_FAILURE(MatchAndReady());
    ASSERT_TRUE(PumpUntil([&] { return !stage->IsDualReady(); })) << "no first battle message";
    EXPECT_FALSE(stage->IsDualMatchCheck());
    EXPECT_FALSE(stage->IsSceneLoading());
    // The watchdog is off: even after its limit no cancel goes out.
    engine::Time::set_timeScale(40.0f);
    RunFrames(60);
    PumpUntil([] { return false; }, std::chrono::milliseconds(700));
    EXPECT_FALSE(ServerGot("dual:cancel"));
    EXPECT_TRUE(popups.empty());
}

TEST_F(PvpHandshakePeerTest, AReadyReportLostWithTheSocketIsSentAgainAfterTheReconnection) {
    ASSERT_NO_FATAL_FAILURE(Connect({"--drop-once", "dual:battleready"}));
    ASSERT_NO_FATAL_FAILURE(MatchAndReady());
    ASSERT_TRUE(PumpUntil([&] { return !stage->IsDualReady(); }, std::chrono::seconds(20)))
        << "the ready report was not sent again";
    EXPECT_EQ(Count("dual:battleready"), 2);
    EXPECT_FALSE(ServerGot("dual:cancel"));
    EXPECT_TRUE(popups.empty());
}

TEST_F(PvpHandshakePeerTest, AnOpponentWhoLeavesSendsThePlayerBackToTheLobbyWithTheNotice) {
    ::setenv("TOV_PVP_SCENARIO", "cancel", 1);
    ASSERT_NO_FATAL_FAILURE(Connect());
    // The loading screen of the change into the battle is still up: the handshake hides it.
    sFade* loading = engine::GameObject::Create("sFade")->AddComponent<sFade>();
    ASSERT_NO_FATAL_FAILURE(MatchAndReady());
    ASSERT_TRUE(PumpUntil([&] { return !popups.empty(); })) << "no cancellation notice";
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].desc, qoLocalization::Get("Txt_PVP_Matching_Error"));
    EXPECT_FALSE(loading->gameObject()->activeSelf()) << "the notice is not under the loading screen";
    EXPECT_FALSE(stage->IsDualReady());
    EXPECT_FALSE(stage->IsDualMatchCheck());
    // A second cancellation while the box is up shows nothing more.
    stage->DualCancel_GoToLobby();
    EXPECT_EQ(popups.size(), 1u);

    ASSERT_TRUE(popups[0].ok);
    popups[0].ok();
    ASSERT_TRUE(PumpUntil([&] { return ServerGot("lobby:setlobby"); })) << "the way back asks for the lobby";
    EXPECT_FALSE(ServerGot("dual:cancel"));
}

TEST_F(PvpHandshakePeerTest, NoBattleMessageWithinTheLimitCancelsTheMatch) {
    ::setenv("TOV_PVP_SCENARIO", "timeout", 1);
    ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_NO_FATAL_FAILURE(MatchAndReady());
    engine::Time::set_timeScale(40.0f);  // the watchdog's twenty seconds in half a second
    ASSERT_TRUE(PumpUntil([&] { return ServerGot("dual:cancel"); })) << "the watchdog sent no cancel";
    EXPECT_GE(stage->DualWatchdogSeconds(), StageManager::dualCancelCheckTime);
    // The server's cancel reply ends in the notice.
    ASSERT_TRUE(PumpUntil([&] { return !popups.empty(); }));
    EXPECT_EQ(popups[0].desc, qoLocalization::Get("Txt_PVP_Matching_Error"));
}

// The server refuses the ready report and then the watchdog's cancel: no battle will ever start.
// The cancel's refusal shows its notice with the handshake over, and answering it goes back to
// the lobby; a friendly match's room goes with it, a ranked match leaves the room state alone.
class RefusedCancelPeerTest : public PvpHandshakePeerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RefusedCancelPeerTest, ARefusedCancelAfterARefusedReadyReportStillLeadsBackToTheLobby) {
    using RA = RelationArenaStateChecker;
    const bool friendly = GetParam();
    ::setenv("TOV_FAIL_EACH_ONCE", "dual:battleready,dual:cancel", 1);
    ASSERT_NO_FATAL_FAILURE(Connect());
    RA::MemberType = RA::kMakeRoom;
    RA::State = RA::kReady;
    sFade* loading = engine::GameObject::Create("sFade")->AddComponent<sFade>();
    ASSERT_NO_FATAL_FAILURE(MatchAndReady());
    if (friendly) t->BattleBeginInfo->GameMode = ::GameMode::RelationArena;
    ASSERT_TRUE(PumpUntil([&] { return popups.size() == 1; })) << "the ready report's refusal shows nothing";
    EXPECT_EQ(popups[0].desc, RefusalText("1003"));
    // The ready refusal's notice does not end the wait: the watchdog still cancels.
    EXPECT_TRUE(stage->IsDualMatchCheck());
    engine::Time::set_timeScale(40.0f);
    ASSERT_TRUE(PumpUntil([&] { return popups.size() == 2; })) << "the cancel's refusal shows nothing";
    engine::Time::set_timeScale(1.0f);
    EXPECT_TRUE(ServerGot("dual:cancel"));
    EXPECT_EQ(popups[1].desc, RefusalText("1003"));
    EXPECT_FALSE(loading->gameObject()->activeSelf()) << "the notice is not under the loading screen";
    EXPECT_FALSE(stage->IsDualReady());
    EXPECT_FALSE(stage->IsDualMatchCheck());
    EXPECT_FALSE(stage->IsSceneLoading());
    EXPECT_EQ(RA::MemberType, friendly ? RA::kNone : RA::kMakeRoom);
    EXPECT_EQ(RA::State, friendly ? RA::kNone : RA::kReady);
    // A late cancellation opens no second box over the notice.
    stage->DualCancel_GoToLobby();
    EXPECT_EQ(popups.size(), 2u);

    ASSERT_TRUE(popups[1].ok) << "the notice leads nowhere";
    popups[1].ok();
    ASSERT_TRUE(PumpUntil([&] { return ServerGot("lobby:setlobby"); })) << "the way back asks for the lobby";
    // Back on the way out, the handshake takes the next cancellation's box again.
    stage->DualCancel_GoToLobby();
    ASSERT_EQ(popups.size(), 3u);
    EXPECT_EQ(popups[2].desc, qoLocalization::Get("Txt_PVP_Matching_Error"));
}

INSTANTIATE_TEST_SUITE_P(Matches, RefusedCancelPeerTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Friendly" : "Ranked"; });

}  // namespace

}  // namespace pvp_handshake_peer_test
