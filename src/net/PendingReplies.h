// What the request modules keep for the replies they wait for. Each module keeps one queue of
// contexts per event, oldest first, and every reply of that event takes the oldest. A request
// that never gets its reply must not leave its context behind, or the next reply of that event
// would take it and apply the earlier request's values. So each queue is registered here under
// its event, and the request core says when requests are lost:
// - Dropped: a request was not sent and is not kept to be sent again. A module pushes its
//   context before it sends, so the newest context of that event is the dropped request's.
// - LinkLost: the link went down. Replies of requests already sent never come (the server does
//   not answer the old connection's requests on the new one); those the core keeps to send again
//   keep theirs: of each event's contexts only the newest kept(event) stay.
//
// Main thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace PendingReplies {

struct Queue {
    std::function<size_t()> size;
    std::function<void()> dropOldest;
    std::function<void()> dropNewest;
};

// Registers a queue under the event its replies come by; answers its id (for Unregister).
int Register(std::string_view event, Queue queue);
void Unregister(int id);

// The queue that get() answers, registered under event. get is called on every use, so a queue
// that lives in a module's state stays found after that state is reset.
template <class Get>
int RegisterQueue(std::string_view event, Get get) {
    return Register(event, Queue{[get] { return get().size(); },
                                 [get] {
                                     auto& q = get();
                                     if (!q.empty()) q.pop_front();
                                 },
                                 [get] {
                                     auto& q = get();
                                     if (!q.empty()) q.pop_back();
                                 }});
}

// A request of event was dropped unsent: the newest context of each of its queues goes.
void Dropped(std::string_view event);
// The link is lost: each queue keeps at most kept(event) of its newest contexts.
void LinkLost(const std::function<size_t(std::string_view event)>& kept);
// Whether a queue is registered under event.
bool IsRegistered(std::string_view event);

// What a module does once the link is back (the reconnection's reply succeeded), for a request
// whose reply was lost and that is not sent again as it was; answers its id (for Unregister).
int OnRelinked(std::function<void()> act);
// The link is back: every OnRelinked act runs.
void Relinked();

}  // namespace PendingReplies
