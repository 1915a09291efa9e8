// The character stories' requests. Main thread only.
#pragma once

#include <cstdint>

class SocketManager;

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

}  // namespace CharStoryRequests
