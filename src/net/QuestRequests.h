// The quest missions' reward request "quest:reward" {"id"}: the reply marks the mission
// collected, moves the player to the reply's chapter, grants and shows the rewards, and calls the
// open quest screen by name ("UIMissionOfGodPopup.RecvReward") once the reward popup is closed.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class SocketManager;

namespace qoDB {
class InGameReward;
}

namespace QuestRequests {

struct Hooks {
    // UIStoreResultPopup with in-game rewards; onClose runs when it closes. Unset: onClose at once.
    std::function<void(const std::vector<std::shared_ptr<qoDB::InGameReward>>& rewards,
                       std::function<void()> onClose)>
        showRewards;
    // UIHud_Lobby's quest banner. Unset (no lobby HUD): nothing.
    std::function<void()> hudQuestBanner;
    // UIHud_Lobby's guide quest banner (NotServerGuideMission). Unset: no HUD.
    std::function<void()> hudGuideBanner;
};
Hooks& hooks();

void SendQuestMissionReward(SocketManager& m, int32_t id);

}  // namespace QuestRequests
