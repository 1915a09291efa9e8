// The game server's battle replies and pushes, as the connection hands them to the battle being
// played (net/SocketManager_BattleTurn.h). Each reaches the current controller, so a reply
// between battles goes nowhere.
#include <memory>
#include <optional>
#include <utility>

#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "enums/BattleClientEnums.h"
#include "net/SocketManager_BattleTurn.h"
#include "state/RealTimeBattleRecords.h"

namespace BattleClient {

namespace {

// The end of a battle the server decided first (surrender, disconnection): an abort whose
// winner fields name the player's side for a win and the enemy's otherwise (a tie included).
// Team and users are those of the battle being played: the client took the player's team from
// the server's start message.
std::shared_ptr<BattleCommon::Action_GameEnd> ServerEndedGame(EUtil::MultiPlayWinType winType,
                                                              GameLogic_Total& total) {
    using BattleCommon::TeamIndex;
    auto end = std::make_shared<BattleCommon::Action_GameEnd>();
    end->GameResult = winType == EUtil::MultiPlayWinType::Draw  ? BattleCommon::GameResult::Tie
                      : winType == EUtil::MultiPlayWinType::Win ? BattleCommon::GameResult::Win
                                                                : BattleCommon::GameResult::Lose;
    const bool won = end->GameResult == BattleCommon::GameResult::Win;
    const TeamIndex mine = total.Client()->MyTeamIndex();
    end->WinTeam = won ? mine : (mine == TeamIndex::First ? TeamIndex::Second : TeamIndex::First);
    const BattleCommon::GameStartInfo* start = total.StartInfo().get();
    const BattleCommon::BattleUserStartInfo* side = start ? (won ? start->My() : start->Enemy()) : nullptr;
    end->WinUser = side ? side->UserID : 0;
    end->GameEndType = BattleCommon::GameEndType::Abort;
    end->MedalCount = 0;
    return end;
}

}  // namespace

void GameLogic_Total::ReceiveServerReplies() {
    SocketBattleReceivers& r = SocketBattleReceivers::Get();
    r.playing = [] { return Current() != nullptr; };
    r.hasClient = [] { return CurrentClient() != nullptr; };
    r.serverRunMode = []() -> std::optional<::GameMode> {
        const GameLogic_Total* total = Current();
        if (!total || !total->IsServerPvP()) return std::nullopt;
        return total->Mode();
    };
    r.relayError = [](int32_t result) {
        if (GameLogic_Total* total = Current()) total->OnRelayError(result);
    };
    r.battleMessage = [](const SocketJSONObject& battleResult) {
        if (GameLogic_Total* total = Current()) total->OnBattleMessage(battleResult);
    };
    r.serverEnded = [](EUtil::MultiPlayWinType winType, std::shared_ptr<qoDB::DualUserResult> mine) {
        GameLogic_Total* total = Current();
        if (!total || !total->Client()) return;
        total->Client()->PVPGameEndDataSetting(ServerEndedGame(winType, *total), std::move(mine));
    };
    r.timeSync = [](int64_t userId, int32_t remainSeconds) {
        if (GameLogic_Total* total = Current()) total->BattleTimeSync(userId, remainSeconds);
    };
}

}  // namespace BattleClient
