// The character stories' information request: "charStory:info" with an empty payload. The
// request's selection (story, sequence, mode, infinity story) is kept for its reply, which hands
// the stories to the character story screen.
#include <cstdint>

#include "net/CharStoryRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"

TOV_SOCKET_EVENTS_FILE(CharStory);

using namespace ContentRequests;

namespace {

const Request kCharStoryInfo{"charStory:info", "SendCharStoryInfo !!!!!", {}};

// The selection of the last request (one manager per client).
struct Selection {
    int32_t afterId = 0;
    int32_t afterSeq = -1;
    bool afterNormal = true;
    bool isInfinityStory = false;
};
Selection& Last() {
    static Selection s;
    return s;
}

void RecvCharStoryInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kCharStoryInfo, [&](const JsonPtr& data) {
        const Selection& s = Last();
        auto arg = SocketJSONObject::obj();
        if (JsonPtr infos = data ? Opt(data, "infos") : nullptr) arg->AddField("infos", infos);
        arg->AddField("afterId", s.afterId);
        arg->AddField("afterSeq", s.afterSeq);
        arg->AddField("afterNormal", s.afterNormal);
        arg->AddField("isInfinityStory", s.isInfinityStory);
        BattleContentHooks::Screen("UIStorymodePopup.InitUI", arg);
    });
}

}  // namespace

TOV_SOCKET_EVENT_FN("charStory:info", RecvCharStoryInfo);

namespace CharStoryRequests {

void SendCharStoryInfo(SocketManager& m, int32_t afterId, int32_t afterSeq, bool afterNormal, bool isInfinityStory) {
    Last() = {afterId, afterSeq, afterNormal, isInfinityStory};
    Send(m, kCharStoryInfo);
}

}  // namespace CharStoryRequests
