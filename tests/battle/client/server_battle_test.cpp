// A battle run on the game server: the requests go out through the socket manager's relay, a
// scripted peer answers them from its own rules server (one refusal first, one request never
// answered), and the replies come back through the relay's reply handler. The player's input
// stays usable throughout and the battle plays to its result.
#include <gtest/gtest.h>

#include "ServerBattleFixture.h"
#include "battle/rules/BattleUnitInfo.h"
#include "flow/Managers.h"
#include "net/NetTestSupport.h"

namespace battle_client_test {
namespace {

class ServerBattleTest : public NetTest, protected ServerBattleParts {
protected:
    void SetUp() override {
        NetTest::SetUp();
        StartBattle(*manager);
        // The ready handshake hands over the server's start message.
        Push(StartMessage());
        client().ActionController().SkipWaits = true;
        client().AfterStageSetting();
    }
    void TearDown() override {
        total.reset();
        NetTest::TearDown();
    }
    // The battle messages the client has sent to the relay, oldest first.
    std::vector<std::string> Relayed() const {
        std::vector<std::string> out;
        for (const auto& s : manager->savedEmits)
            if (s.ev == "dual:battlemessage") out.push_back(s.data->GetField("battleData")->ToString());
        return out;
    }
    // The peer: the reply push of the relay.
    void Push(const std::string& battleResult) {
        manager->Deliver(
            Reply("dual:battlemessage", R"({"res":0,"data":{"battleResult":)" + battleResult + "}}"));
    }
    void Refuse(int code) {
        manager->Deliver(Reply("dual:battlemessage", R"({"res":)" + std::to_string(code) + "}"));
    }
    // The peer forwards the last relayed request to its rules and pushes the answer.
    std::string Answer() {
        const std::string reply = server->OnMessageText(Relayed().back());
        Push(reply);
        return reply;
    }
    // The opponent's move, played on the peer's rules and pushed.
    void Opponent(std::shared_ptr<ToServerBattleMessage> m) { Push(OpponentMessage(std::move(m))); }
};

TEST_F(ServerBattleTest, ScriptedRelayKeepsInputUsableAndPlaysToTheResult) {
    GameLogic_Client& c = client();
    ASSERT_TRUE(total->IsServerPvP());
    EXPECT_EQ(total->LocalServer(), nullptr);
    EXPECT_FALSE(c.IsAiPlaying()) << "no AI in real-time PvP";
    ASSERT_TRUE(c.IsGameStart);
    ASSERT_TRUE(c.IsMyTurn());
    ASSERT_TRUE(c.IsInputAccepted());

    // A select never leaves the device; its highlights are computed on the immediate copy.
    BattleUnitInfo* knight = nullptr;
    for (BattleUnitInfo* u : c.BattleInfoDirect->GetUnits(TeamIndex::First))
        if (!knight) knight = u;
    ASSERT_NE(knight, nullptr);
    c.SetUIShow(std::make_shared<TargetInfo>(SelectTargetType::Unit, knight->OriginID));
    EXPECT_TRUE(Relayed().empty());
    EXPECT_EQ(presenter.Count("select "), 1);
    EXPECT_FALSE(c.UI().SendSelectStatus);
    const auto moves = c.BattleInfoDirect->GetMovableBlock(*knight, true);
    ASSERT_FALSE(moves.empty());
    const int32_t from = knight->CurrentInfo->Pos();
    const int32_t to = moves.front()->ID;

    // The move goes to the relay and locks the input until its answer.
    c.SetMove(knight->OriginID, to, MoveType::TargetMove, false);
    ASSERT_EQ(Relayed().size(), 1u);
    EXPECT_NE(Relayed()[0].find("\"msgType\":4"), std::string::npos) << Relayed()[0];
    EXPECT_TRUE(c.UI().SendSelectStatus);
    EXPECT_FALSE(c.IsInputAccepted());

    // A refusal ends the request: the input is free again and nothing moved.
    Refuse(1301);
    EXPECT_FALSE(c.UI().SendSelectStatus);
    EXPECT_TRUE(c.IsInputAccepted());
    EXPECT_EQ(c.GetUnitInfo(knight->OriginID)->CurrentInfo->Pos(), from);

    // Sent again and answered: both copies have the unit on its new block.
    c.SetMove(knight->OriginID, to, MoveType::TargetMove, false);
    Answer();
    EXPECT_FALSE(c.UI().SendSelectStatus);
    EXPECT_EQ(c.GetUnitInfo(knight->OriginID)->CurrentInfo->Pos(), to);
    EXPECT_EQ(c.GetUnitInfoC(knight->OriginID)->CurrentInfo->Pos(), to);
    EXPECT_EQ(StateText(*c.BattleInfoDirect, total->Codec()), StateText(*c.BattleInfoClient, total->Codec()));
    EXPECT_FALSE(c.AutoPlay()) << "a move by hand";

    // The turn passes to the opponent and back. The turn timer running out while the player's
    // own turn end is on its way sends no second one.
    c.SetTurnEnd();
    total->EndTurn_OnTime();
    EXPECT_EQ(Relayed().size(), 3u);
    Answer();
    EXPECT_FALSE(c.IsMyTurn());
    EXPECT_FALSE(c.IsInputAccepted());
    Opponent(std::make_shared<TS_TurnEnd>());
    EXPECT_TRUE(c.IsMyTurn());
    EXPECT_TRUE(c.IsMyTurnC());
    EXPECT_TRUE(c.IsInputAccepted());

    // A request the server never answers unlocks the input after the time-out.
    c.SetTurnEnd();
    EXPECT_TRUE(c.UI().SendSelectStatus);
    battleClock.Advance(total->Setup().RelayTimeoutSeconds + 1);
    EXPECT_FALSE(c.UI().SendSelectStatus);
    // Its late answer still applies.
    Answer();
    EXPECT_FALSE(c.IsMyTurn());
    Opponent(std::make_shared<TS_TurnEnd>());
    ASSERT_TRUE(c.IsMyTurn());

    // The player gives up: the server is told, and its result ends the battle on the client.
    c.SetAbort();
    EXPECT_TRUE(c.IsGameEnd());
    ASSERT_EQ(manager->savedEmits.back().ev, "dual:surrender");
    EXPECT_FALSE(c.IsSendGameEnd()) << "a server-run surrender queues no end report";
    c.PVPGameEndDataSetting(c.GameEnd);
    ASSERT_EQ(reports.pvpEnds.size(), 1u);
    ASSERT_TRUE(presenter.Completed.has_value());
    EXPECT_EQ(presenter.Completed->Result, GameResult::Lose);
    EXPECT_EQ(presenter.Completed->EndType, GameEndType::Abort);
    EXPECT_TRUE(reports.ends.empty()) << "the server reports a server-run battle itself";
}

// One turn end at a time whichever road sends it: the timer's, then a press (or the AI's) before
// the reply sends nothing more; a refusal frees the road for the next one.
TEST_F(ServerBattleTest, ATurnEndAwaitingItsReplyIsNotSentAgain) {
    GameLogic_Client& c = client();
    ASSERT_TRUE(c.IsMyTurn());
    total->EndTurn_OnTime();
    ASSERT_EQ(Relayed().size(), 1u);
    c.SetTurnEnd();
    total->EndTurn_OnTime();
    EXPECT_EQ(Relayed().size(), 1u);
    Refuse(1301);
    c.SetTurnEnd();
    EXPECT_EQ(Relayed().size(), 2u);
    Answer();
    EXPECT_FALSE(c.IsMyTurn());
    Opponent(std::make_shared<TS_TurnEnd>());
    ASSERT_TRUE(c.IsMyTurn());
    // The next turn's end goes out as usual.
    c.SetTurnEnd();
    EXPECT_EQ(Relayed().size(), 3u);
}

// A push that does not read applies nothing and frees the input.
TEST_F(ServerBattleTest, UnreadablePushFreesTheInputAndChangesNothing) {
    GameLogic_Client& c = client();
    const std::string before = StateText(*c.BattleInfoDirect, total->Codec());
    c.SetTurnEnd();
    manager->Deliver(Reply("dual:battlemessage", R"({"res":0,"data":{}})"));
    EXPECT_FALSE(c.UI().SendSelectStatus);
    c.SetTurnEnd();
    Push(R"({"msgType":8,"msgID":0,"errType":0,"action":[{"actionType":12,"firstChange":7}]})");
    EXPECT_FALSE(c.UI().SendSelectStatus);
    EXPECT_EQ(StateText(*c.BattleInfoDirect, total->Codec()), before);
    EXPECT_TRUE(c.IsMyTurn());
    EXPECT_GE(total->FaultCount, 1);
}

// The server's turn-time push sets the timer of the side whose turn it is, and only that one.
TEST_F(ServerBattleTest, TheTurnTimePushSyncsTheTimerOfTheSideToMove) {
    ASSERT_TRUE(total->TimeCheck);
    const int64_t mover = client().IsMyTurn() ? kFirstUser : kSecondUser;
    const int64_t waiting = mover == kFirstUser ? kSecondUser : kFirstUser;
    auto push = [&](int64_t user, int remain) {
        manager->Deliver(Reply("dual:battlesync", R"({"res":0,"data":{"userId":)" + std::to_string(user) +
                                                      R"(,"turnRemainTime":)" + std::to_string(remain) +
                                                      "}}"));
    };
    push(mover, 17);
    EXPECT_FLOAT_EQ(total->TimeCheck->currentTime, 17.0f);
    push(waiting, 3);
    EXPECT_FLOAT_EQ(total->TimeCheck->currentTime, 17.0f);
}

// Back from the background the battle asks for the whole state it may have missed.
TEST_F(ServerBattleTest, ReturningFromTheBackgroundAsksForTheBattlesState) {
    const size_t before = Relayed().size();
    Managers::ScenePauseSteps(false, EUtil::SceneType::Lobby);
    EXPECT_EQ(Relayed().size(), before) << "outside the battle scene";
    Managers::ScenePauseSteps(false, EUtil::SceneType::BattleZone);
    ASSERT_EQ(Relayed().size(), before + 1);
    const auto sent = server->Parser.DecodeToServer(Relayed().back());
    ASSERT_TRUE(sent.Ok()) << sent.Error;
    EXPECT_EQ(sent.Message->MessageType, MessageType::UpdateGame);
}

}  // namespace
}  // namespace battle_client_test
