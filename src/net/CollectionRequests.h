// The collections' requests: the cleared stages, a stage's reward and a collection battle's end.
// The stage a request names is kept for its own reply, oldest first (group, sequence and the stage's kind, a
// `RewardCondition` value). Main thread only.
#pragma once

#include <cstdint>
#include <string>

class SocketManager;

namespace CollectionRequests {

// A collection stage as its screen row names it.
struct Stage {
    int32_t groupId = 0;
    int32_t seq = 0;
    int32_t type = 0;  // RewardCondition: 1 reward, 2 battle, 3 story
    std::string startCutScene;
};

// "collection:info" {}: its reply opens the collection screen on the stage (none: groupId 0).
void SendCollectionClearInfo(SocketManager& m, const Stage& stage);
// "collection:reward" {"groupId", "seq"}.
void SendCollectionReward(SocketManager& m, const Stage& stage);
// "collection:battleEnd" {"isWin", "groupId", "seq"}; its reply is the battle-end handler.
void SendCollectionBattleEnd(SocketManager& m, bool isWin, int32_t groupId, int32_t seq);
void ResetForTests();

}  // namespace CollectionRequests
