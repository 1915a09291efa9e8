// The socket forms of the turn battle's edges (see SocketManager_BattleTurn.cpp).
#pragma once

#include <functional>

#include "battle/client/BattleClientPorts.h"

class SocketManager;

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

}  // namespace BattleClient
