// The character stories' requests. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class SocketManager;
enum class CustomEventActiveSceneType : int32_t;
namespace qoDB {
class ItemInfo;
}

namespace CharStoryRequests {

// "charStory:info" {}; its reply opens the character story screen with the story afterId
// selected (0: the default selection) in normal mode or not, at chapter afterSeq (-1: the
// current one), or with the first infinity story.
void SendCharStoryInfo(SocketManager& m, int32_t afterId, int32_t afterSeq, bool afterNormal, bool isInfinityStory);

// "charStory:unsetNew" {"id"}: the story is no longer new; its reply drops the pending new-story
// entry and refreshes the new-story badges.
void SendCharStoryUnsetNew(SocketManager& m, int32_t storyId);

// "charStory:battleEnd": a character story battle's end (mode 0 normal, 1 challenge, 100 an
// infinity story); its reply applies the rewards and hands the result screen its result.
void SendCharStoryBattleEnd(SocketManager& m, bool isWin, int32_t storyId, int32_t storySeq, int32_t modeType);
// "charStory:reward" {"storyId", "seq", "mode"} (mode 1: the challenge chapters): settles a reward
// or story chapter; the reply grants the rewards and moves the character story screen on past the
// chapter of that group and sequence.
void SendCharStoryReward(SocketManager& m, int32_t storyId, int32_t storySeq, int32_t modeType, int32_t groupId,
                         int32_t rewardCondition);

// An experience gain and two reward lists into the player state: one level-up step per level
// gained (ascending), the rewards placed after a queued spell step of group itemType1 (sort value
// 31 when none is queued) with the gain as experience, the level rewards in group itemType2, each
// list with its wait for the obtain reports; the obtain requests are sent at the end. A gain of 0
// or less queues no level-up and applies no experience.
void GetLevelRewards(int32_t afterExp, const std::vector<std::shared_ptr<qoDB::ItemInfo>>& rewards,
                     const std::vector<std::shared_ptr<qoDB::ItemInfo>>& levelRewards,
                     CustomEventActiveSceneType itemType1, CustomEventActiveSceneType itemType2);

}  // namespace CharStoryRequests
