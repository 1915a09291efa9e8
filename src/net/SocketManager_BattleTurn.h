// The socket forms of the turn battle's edges (see SocketManager_BattleTurn.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "base/SocketJSONObject.h"
#include "battle/rules/BattleEnums.h"
#include "enums/BattleClientEnums.h"
#include "net/BattleServerPorts.h"

class SocketManager;
namespace qoDB {
class DualUserResult;
}

namespace BattleClient {

class SocketBattleRelay : public IBattleServerRelay {
public:
    explicit SocketBattleRelay(SocketManager& manager) : manager_(manager) {}
    void SendDualMessage(const SocketJSONObject::Ptr& battleData) override;
    void SendDualSurrender() override;

private:
    SocketManager& manager_;
};

class SocketBattleReports : public IBattleReports {
public:
    explicit SocketBattleReports(SocketManager& manager) : manager_(manager) {}
    void SendBattleTurnEnd(const InGameClientAction& summary) override;
    void SendBattleUnitDie(const UnitDieReport& report) override;
    void SendGameEnd(const GameEndRequest& request) override;
    void BattleEndCommon(const BattleCommon::Action_GameEnd& end) override;
    // The rewards of the player's entry, then the result screen (BattleContent::BattleEndCommon).
    void DualBattleEnd(const BattleCommon::Action_GameEnd& end, const qoDB::DualUserResult& result) override;

    // The end requests of the game modes and the server-run battle's result road belong to the
    // battle-end reporting, which fills them when it is wired.
    std::function<void(const GameEndRequest&)> EndRequests;
    std::function<void(const BattleCommon::Action_GameEnd&)> PvpResult;

private:
    SocketManager& manager_;
};

// Where the game server's battle replies and pushes go in the battle being played
// (GameLogic_Total::Current). The battle client sets these as it starts one
// (battle/client/BattleServerReplies.cpp); unset, no battle is playing.
struct SocketBattleReceivers {
    std::function<bool()> playing;      // a battle controller exists
    std::function<bool()> hasClient;    // it has its client side
    std::function<std::optional<::GameMode>()> serverRunMode;  // the mode of a battle the server runs
    std::function<void(int32_t result)> relayError;                           // OnRelayError
    std::function<void(const SocketJSONObject& battleResult)> battleMessage;  // OnBattleMessage
    // Queues the end of a battle the server decided first (surrender, disconnection) as the
    // battle's last command, with the player's entry of the result.
    std::function<void(EUtil::MultiPlayWinType winType, std::shared_ptr<qoDB::DualUserResult> mine)>
        serverEnded;
    std::function<void(int64_t userId, int32_t remainSeconds)> timeSync;  // BattleTimeSync

    static SocketBattleReceivers& Get();
};

}  // namespace BattleClient
