// A battle run on the game server, over a real socket.io connection on loopback: the test plays
// the server. It reads each "dual:battlemessage" frame the client puts on the wire, runs it
// through its own rules server and pushes the answer back; one request is refused first. The
// player's input stays usable and the battle plays to its result.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ServerBattleFixture.h"
#include "battle/rules/BattleUnitInfo.h"
#include "net/ContentRequests.h"
#include "net/NetTestSupport.h"
#include "support/NodePeer.h"
#include "core/CFunc_LinkFlags.h"

namespace battle_client_test {
namespace {

constexpr std::string_view kRelayFrame = R"(42["dual:battlemessage",)";

class ServerBattlePeerTest : public NetTest, protected ServerBattleParts {
protected:
    void SetUp() override {
        NetTest::SetUp();
        peer = std::make_unique<NodePeer>(TOV_PEERS_DIR);
        ASSERT_TRUE(peer->started()) << peer->failure();
        NetUtil::mpUrl = peer->Url();
        // The server answers the relay with pushes of its own, never with the echo.
        ASSERT_TRUE(peer->Run(R"("cmd":"noreply","event":"dual:battlemessage")"));
        SocketIO::SocketIOComponent* s =
            AttachSocket([](SocketIO::SocketIOComponent& c) { c.reconnectDelay = 50; });
        ASSERT_TRUE(PumpUntil([&] { return s->IsWsConnected() && CFunc::Link.isConnecting; })) << "no connection";

        StartBattle(*manager);
        client().ActionController().SkipWaits = true;
        client().AfterStageSetting();
        // The ready handshake's start message arrives as the relay's push.
        Push(StartMessage());
        ASSERT_TRUE(PumpUntil([&] { return client().IsGameStart && client().IsInputAccepted(); }))
            << "the start message was not played";
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& m : logs()) std::cerr << "  log: " << m.condition << "\n";
        BattleContentHooks::ResetForTests();
        total.reset();
        NetTest::TearDown();
        peer.reset();
    }
    // The "battleData" of every relay frame the peer received, oldest first.
    std::vector<std::string> Relayed() const {
        std::vector<std::string> out;
        for (const auto& f : peer->Frames()) {
            if (f.rfind(kRelayFrame, 0) != 0) continue;
            auto packet = SocketJSONObject::Create(std::string_view(f).substr(2));
            auto data = packet ? (*packet)[1] : nullptr;
            auto battleData = data ? data->GetField("battleData") : nullptr;
            out.push_back(battleData ? battleData->ToString() : std::string());
        }
        return out;
    }
    // Waits for the client's next relay frame and returns its battle data.
    std::string NextRequest() {
        const size_t want = ++requests;
        if (!PumpUntil([&] { return Relayed().size() >= want; })) return {};
        return Relayed()[want - 1];
    }
    void Push(const std::string& battleResult) {
        peer->Command(
            R"({"cmd":"push","event":"dual:battlemessage","body":{"res":0,"data":{"battleResult":)" +
            battleResult + "}}}");
    }
    // The server's rules answer the client's next request; the answer is pushed and played.
    bool Answer() {
        const std::string request = NextRequest();
        if (request.empty()) return false;
        Push(server->OnMessageText(request));
        return PumpUntil([&] { return !client().UI().SendSelectStatus; });
    }
    // The opponent's move, pushed.
    void Opponent(std::shared_ptr<ToServerBattleMessage> m) { Push(OpponentMessage(std::move(m))); }

    // The server ends the battle with a result push: the player's "winType", the opponent's the reverse.
    void ServerResult(int winType) {
        const int enemy = winType == -1 ? -1 : (winType == 1 ? 0 : 1);
        peer->Command(R"({"cmd":"push","event":"dual:battleresult","body":{"res":0,"data":{"reason":0,)"
                      R"("playersResult":[{"userId":)" +
                      std::to_string(kSecondUser) + R"(,"userType":0,"winType":)" + std::to_string(enemy) +
                      R"(},{"userId":)" + std::to_string(kFirstUser) + R"(,"userType":0,"winType":)" +
                      std::to_string(winType) + "}]}}}");
    }

    std::unique_ptr<NodePeer> peer;
    size_t requests = 0;
};

TEST_F(ServerBattlePeerTest, TheServerAnswersOverTheWireAndTheBattlePlaysToItsResult) {
    GameLogic_Client& c = client();
    ASSERT_TRUE(total->IsServerPvP());
    ASSERT_TRUE(c.IsMyTurn());

    BattleUnitInfo* knight = nullptr;
    for (BattleUnitInfo* u : c.BattleInfoDirect->GetUnits(TeamIndex::First))
        if (!knight) knight = u;
    ASSERT_NE(knight, nullptr);
    const auto moves = c.BattleInfoDirect->GetMovableBlock(*knight, true);
    ASSERT_FALSE(moves.empty());
    const int32_t from = knight->CurrentInfo->Pos();
    const int32_t to = moves.front()->ID;

    // The move leaves on the wire and locks the input; the server refuses it.
    c.SetMove(knight->OriginID, to, MoveType::TargetMove, false);
    EXPECT_TRUE(c.UI().SendSelectStatus);
    const std::string refused = NextRequest();
    ASSERT_FALSE(refused.empty()) << "no relay frame";
    EXPECT_NE(refused.find("\"msgType\":4"), std::string::npos) << refused;
    peer->Command(R"({"cmd":"push","event":"dual:battlemessage","body":{"res":1301}})");
    ASSERT_TRUE(PumpUntil([&] { return !c.UI().SendSelectStatus; })) << "the refusal left the input locked";
    EXPECT_TRUE(c.IsInputAccepted());
    EXPECT_EQ(c.GetUnitInfo(knight->OriginID)->CurrentInfo->Pos(), from);

    // Sent again and answered by the server's rules: both copies agree on the new block.
    c.SetMove(knight->OriginID, to, MoveType::TargetMove, false);
    ASSERT_TRUE(Answer());
    EXPECT_EQ(c.GetUnitInfo(knight->OriginID)->CurrentInfo->Pos(), to);
    EXPECT_EQ(c.GetUnitInfoC(knight->OriginID)->CurrentInfo->Pos(), to);
    EXPECT_EQ(StateText(*c.BattleInfoDirect, total->Codec()), StateText(*c.BattleInfoClient, total->Codec()));

    // The turn passes to the opponent and back.
    c.SetTurnEnd();
    ASSERT_TRUE(Answer());
    EXPECT_FALSE(c.IsMyTurn());
    Opponent(std::make_shared<TS_TurnEnd>());
    ASSERT_TRUE(PumpUntil([&] { return c.IsMyTurn() && c.IsInputAccepted(); }));

    // The player gives up: the surrender reaches the server and its result ends the battle.
    c.SetAbort();
    EXPECT_TRUE(c.IsGameEnd());
    ASSERT_TRUE(PumpUntil([&] {
        for (const auto& f : peer->Frames())
            if (f == R"(42["dual:surrender",{}])") return true;
        return false;
    })) << "no surrender frame";
    c.PVPGameEndDataSetting(c.GameEnd);
    ASSERT_EQ(reports.pvpEnds.size(), 1u);
    ASSERT_TRUE(presenter.Completed.has_value());
    EXPECT_EQ(presenter.Completed->Result, GameResult::Lose);
    EXPECT_EQ(presenter.Completed->EndType, GameEndType::Abort);
    EXPECT_EQ(total->FaultCount, 0);
}

// The server ends the battle during play (the opponent surrendered or left, or a draw): the
// result push queues the battle's last command with the server's outcome, whose winner fields
// name the player's side for a win and the enemy's otherwise, and the result screen follows.
TEST_F(ServerBattlePeerTest, AResultPushDuringPlayEndsTheBattleWithTheServersOutcome) {
    struct Case {
        int winType;
        GameResult result;
        TeamIndex winTeam;
        int64_t winUser;
    };
    const Case cases[] = {{1, GameResult::Win, TeamIndex::First, kFirstUser},
                          {-1, GameResult::Tie, TeamIndex::Second, kSecondUser},
                          {0, GameResult::Lose, TeamIndex::Second, kSecondUser}};
    userId = kFirstUser;
    battleClient = true;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.winType);
        if (&k != &cases[0]) {
            // A fresh battle for each outcome.
            reports = RecordedReports{};
            presenter.Completed.reset();
            total.reset();
            StartBattle(*manager);
            client().ActionController().SkipWaits = true;
            client().AfterStageSetting();
            Push(StartMessage());
            ASSERT_TRUE(PumpUntil([&] { return client().IsGameStart && client().IsInputAccepted(); }));
        }
        ASSERT_EQ(client().MyTeamIndex(), TeamIndex::First);
        ASSERT_FALSE(client().GameEnd);
        ServerResult(k.winType);
        ASSERT_TRUE(PumpUntil([&] { return !reports.pvpEnds.empty(); })) << "the battle did not end";
        ASSERT_EQ(reports.pvpEnds.size(), 1u);
        const BattleCommon::Action_GameEnd& end = reports.pvpEnds[0];
        EXPECT_EQ(end.GameEndType, GameEndType::Abort);
        EXPECT_EQ(end.GameResult, k.result);
        EXPECT_EQ(end.WinTeam, k.winTeam);
        EXPECT_EQ(end.WinUser, k.winUser);
        EXPECT_EQ(end.MedalCount, 0);
        EXPECT_EQ(reports.dualResultUsers, std::vector<int64_t>{kFirstUser});
        ASSERT_TRUE(client().GameEnd);
        EXPECT_EQ(client().GameEnd->GameResult, k.result);
        ASSERT_TRUE(PumpUntil([&] { return presenter.Completed.has_value(); })) << "no result screen";
        EXPECT_EQ(presenter.Completed->Result, k.result);
        EXPECT_EQ(presenter.Completed->EndType, GameEndType::Abort);
    }
}

// The server ends the battle at once after the ready report: its result comes before the first
// battle message, while the scene's set-up still holds the command queue. The result finishes
// the set-up as that message would, so the queued end plays and the result screen follows.
TEST_F(ServerBattlePeerTest, AResultBeforeTheFirstMessageStillEndsTheBattle) {
    userId = kFirstUser;
    battleClient = true;
    total.reset();
    StartBattle(*manager);
    client().ActionController().SkipWaits = true;
    ASSERT_TRUE(client().ActionController().CustomStop()) << "the queue waits for the scene's set-up";
    std::vector<std::string> calls;
    BattleContentHooks::Get().screen = [&](std::string_view call, const SocketJSONObject::Ptr&) {
        calls.emplace_back(call);
        // What the stage manager's set-up end does for the battle client.
        if (call == "StageManager.DualReady_Next") client().AfterStageSetting();
    };
    ServerResult(1);
    ASSERT_TRUE(PumpUntil([&] { return presenter.Completed.has_value(); }))
        << "the result waited behind the unfinished set-up";
    EXPECT_EQ(presenter.Completed->Result, GameResult::Win);
    EXPECT_EQ(presenter.Completed->EndType, GameEndType::Abort);
    ASSERT_EQ(reports.pvpEnds.size(), 1u);
    EXPECT_EQ(reports.dualResultUsers, std::vector<int64_t>{kFirstUser});
    EXPECT_NE(std::find(calls.begin(), calls.end(), "StageManager.DualReady_Next"), calls.end());
}

}  // namespace
}  // namespace battle_client_test
