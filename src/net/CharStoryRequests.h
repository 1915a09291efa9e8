// The character stories' requests. Main thread only.
#pragma once

#include <cstdint>

class SocketManager;

namespace CharStoryRequests {

// "charStory:info" {}; its reply opens the character story screen with the story afterId
// selected (0: the default selection) in normal mode or not, at chapter afterSeq (-1: the
// current one), or with the first infinity story.
void SendCharStoryInfo(SocketManager& m, int32_t afterId, int32_t afterSeq, bool afterNormal, bool isInfinityStory);

}  // namespace CharStoryRequests
