// The main story's chapter reward requests. Main thread only.
#pragma once

#include <cstdint>

class SocketManager;

namespace KingdomRewardRequests {

// "kingdomReward:get" {"kingdom"}: isAuto marks the world map's chapter-clear claim (no result
// popup; its reply moves the presentation on).
void SendGetKingdomReward(SocketManager& m, int32_t kingdom, bool isAuto);
// "kingdomReward:list" {}.
void SendGetKingdomRewardList(SocketManager& m);

}  // namespace KingdomRewardRequests
