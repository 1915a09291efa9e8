// The season and level passes' requests. No payload carries "userId". A level pass request
// keeps what its reply needs in a queue of its event, oldest first. Main thread only.
#pragma once

#include <cstdint>

class SocketManager;

namespace PassRequests {

// "seasonPass:buyBattlePoint" / "seasonPass:buyRoyalPoint" {}.
void SendBuyBattlePoint(SocketManager& m);
void SendBuyRoyalPoint(SocketManager& m);
// "seasonPass:battleReward" / "seasonPass:royalReward" {"level", "paidType"} (0 free, 1 paid).
void SendBattleReward(SocketManager& m, int32_t level, int32_t paidType);
void SendRoyalReward(SocketManager& m, int32_t level, int32_t paidType);
// The collect-alls and box-alls of a track, {}.
void SendBattleRewardAll(SocketManager& m);
void SendRoyalRewardAll(SocketManager& m);
void SendBattleBoxAll(SocketManager& m);
void SendRoyalBoxAll(SocketManager& m);
// "levelPass:reward" {"passType", "id", "paidType"}; its reply marks this step.
void SendLevelPassReward(SocketManager& m, int32_t bType, int32_t id, int32_t paidType);
// "levelPass:rewardAll" {"passType"}; its reply replaces that pass with the server's copy.
void SendLevelPassRewardAll(SocketManager& m, int32_t bType);
void ResetForTests();

}  // namespace PassRequests
