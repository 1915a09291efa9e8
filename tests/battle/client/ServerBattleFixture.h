// A server-run real-time PvP battle on the fixture stages: the client's controller relaying
// through a socket manager, and the rules server the tests answer its requests with.
#pragma once

#include <memory>
#include <string>

#include "BattleClientFixture.h"
#include "battle/rules/GameLogic_Server.h"
#include "net/SocketManager.h"
#include "net/SocketManager_BattleTurn.h"
#include "support/RecordingPresenter.h"

namespace battle_client_test {

struct ServerBattleParts {
    // The controller on the small stage, started and waiting for the server's start message.
    void StartBattle(SocketManager& manager) {
        auto setup = StorySetup(5);
        setup.Story.reset();
        stage = WithAreas(SmallStage());
        stage->GameMode = GameMode::RealTimePvP;
        relay = std::make_unique<SocketBattleRelay>(manager);
        total = std::make_unique<GameLogic_Total>(setup, presenter, battleClock, reports, relay.get());
        reports.answer = total.get();
        auto context = std::make_shared<BattleContext>(setup.Tables, 5);
        context->IsServerPvP = true;
        server = std::make_unique<GameLogic_Server>(context);
        total->GameStart(stage);
    }
    // The server's start message, as the ready handshake hands it over.
    std::string StartMessage() {
        return server->Parser.EncodeToClient(*server->GameStart(GameLogic_Common::CopyStartInfo(*stage)));
    }
    // The opponent's move played on the server's rules: the message pushed to the client.
    std::string OpponentMessage(std::shared_ptr<ToServerBattleMessage> m) {
        m->UserID = kSecondUser;
        return server->Parser.EncodeToClient(*server->OnMessage(std::move(m)));
    }
    GameLogic_Client& client() { return *total->Client(); }

    RecordingPresenter presenter;
    ManualBattleClock battleClock;
    RecordedReports reports;
    std::shared_ptr<GameStartInfo> stage;
    std::unique_ptr<SocketBattleRelay> relay;
    std::unique_ptr<GameLogic_Total> total;
    std::unique_ptr<GameLogic_Server> server;
};

}  // namespace battle_client_test
