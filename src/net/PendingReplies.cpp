#include "net/PendingReplies.h"

#include <utility>
#include <vector>

#include "engine/Log.h"

namespace PendingReplies {

namespace {

struct Entry {
    int id = 0;
    std::string event;
    Queue queue;
};

// A function-local list: the modules register from their static initialisers.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

int Register(std::string_view event, Queue queue) {
    static int next = 0;
    Entries().push_back({++next, std::string(event), std::move(queue)});
    return next;
}

void Unregister(int id) {
    std::erase_if(Entries(), [id](const Entry& e) { return e.id == id; });
}

void Dropped(std::string_view event) {
    for (auto& e : Entries())
        if (e.event == event && e.queue.size() > 0) {
            e.queue.dropNewest();
            engine::EngineLog::Write(engine::LogType::Log,
                                     "Reply context dropped with its request: " + e.event);
        }
}

void LinkLost(const std::function<size_t(std::string_view event)>& kept) {
    for (auto& e : Entries()) {
        const size_t keep = kept(e.event);
        size_t dropped = 0;
        while (e.queue.size() > keep) {
            e.queue.dropOldest();
            ++dropped;
        }
        if (dropped > 0)
            engine::EngineLog::Write(engine::LogType::Log, "Reply contexts lost with the link: " + e.event +
                                                               " x" + std::to_string(dropped));
    }
}

bool IsRegistered(std::string_view event) {
    for (const auto& e : Entries())
        if (e.event == event) return true;
    return false;
}

}  // namespace PendingReplies
