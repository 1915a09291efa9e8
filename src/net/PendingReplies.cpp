/*
 * Holds two function-local lists, the registered reply queues and the relink acts, and runs loss
 * notices over them. A queue is reached through its three callbacks, so the contexts themselves
 * stay in the module that registered them. Ids for both lists come from one counter, which lets
 * one Unregister serve either kind.
 */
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

std::vector<std::pair<int, std::function<void()>>>& RelinkActs() {
    static std::vector<std::pair<int, std::function<void()>>> acts;
    return acts;
}

// The first id is 1, so the default id 0 of an Entry names nothing registered.
int NextId() {
    static int next = 0;
    return ++next;
}

}  // namespace

int Register(std::string_view event, Queue queue) {
    const int id = NextId();
    Entries().push_back({id, std::string(event), std::move(queue)});
    return id;
}

void Unregister(int id) {
    std::erase_if(Entries(), [id](const Entry& e) { return e.id == id; });
    std::erase_if(RelinkActs(), [id](const auto& a) { return a.first == id; });
}

int OnRelinked(std::function<void()> act) {
    const int id = NextId();
    RelinkActs().emplace_back(id, std::move(act));
    return id;
}

void Relinked() {
    // A copy: an act may register or unregister.
    const auto acts = RelinkActs();
    // An act registered during this round waits for the next one, and an act unregistered during
    // it still runs.
    for (const auto& [id, act] : acts) act();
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
        // With five contexts and keep 2, the three oldest go. The size is asked again on each
        // pass, so dropOldest has to shrink the queue for the loop to end.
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
