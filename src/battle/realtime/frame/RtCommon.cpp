/*
 * Keeps scheduled calls in an unsorted list, runs them as the clock moves on, and folds event
 * lines into a running hash.
 */
#include "battle/realtime/frame/RtCommon.h"

#include <algorithm>

namespace FreeBattle {

void RtScheduler::Schedule(const std::string& name, double delay, std::function<void()> fn, const void* owner) {
    // The delay counts from now_, which Advance moves before it runs calls, so a zero delay set
    // inside a running call still fires in that same Advance.
    entries_.push_back(Entry{now_ + std::max(0.0, delay), seq_++, name, owner, std::move(fn)});
}

void RtScheduler::Cancel(const std::string& name, const void* owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.name == name && (!owner || e.owner == owner); });
}

bool RtScheduler::IsInvoking(const std::string& name, const void* owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.name == name && (!owner || e.owner == owner); });
}

void RtScheduler::Advance(double dt) {
    now_ += dt;
    // A call may schedule or cancel others: take the earliest due one each time.
    for (;;) {
        auto best = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->due > now_) continue;
            if (best == entries_.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq))
                best = it;
        }
        if (best == entries_.end()) return;
        // The function is moved out and its entry erased first, since the call may grow entries_
        // and leave best dangling.
        std::function<void()> fn = std::move(best->fn);
        entries_.erase(best);
        if (fn) fn();
    }
}

void RtTranscript::Add(const std::string& line) {
    for (unsigned char c : line) {
        hash_ ^= c;
        hash_ *= 1099511628211ull;
    }
    // The closing newline makes "ab", "c" hash differently from "a", "bc".
    hash_ ^= '\n';
    hash_ *= 1099511628211ull;
    if (keepLines) lines_.push_back(line);
}

}  // namespace FreeBattle
