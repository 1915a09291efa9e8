// The headless player's looks: what one look finds of the rules' targets, whether a player could
// touch a button, and the looks' own time. Used by the player's sources only.
#pragma once

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "roads/player/HeadlessScript.h"

namespace RoadKit {

// What one look finds of the rules' targets: the first names of all of them are looked up in one
// walk of the scenes (the look asks for a dozen targets a frame, each a walk of its own before),
// then each path below its named object. Valid for one look: a touch or a step ends the look.
// The targets are those of each rule that may still touch a button (none for the others); a
// rule's fixed list is read where it is, only a computed target is made for the look. The lists
// are kept from one look to the next (a look a frame: no allocation once they have grown).
namespace looks_detail {

inline constexpr uint32_t kNoSlash = ~uint32_t{0};
// One target of one rule. All of a look's targets stand in one array, rule after rule, so a look
// reads them in a row instead of a list of its own per rule (the frame between two looks has
// pushed them out of the caches: each list a look visited was a miss of its own).
struct Entry {
    uint32_t name = 0;                     // its first name's place in names
    uint32_t slash = kNoSlash;             // where its path below that name starts (none: the name alone)
    uint64_t tree = ~uint64_t{0};          // the tree generation its object was found in (none yet)
    engine::GameObject* object = nullptr;  // the object its path names
};
struct Lists {
    uint64_t owner = 0;                                  // whose lists these are
    std::vector<const std::vector<std::string>*> lists;  // per rule
    std::vector<std::vector<std::string>> made;          // per rule: its computed target
    std::vector<std::string_view> names;                 // into the lists
    std::vector<engine::GameObject*> found;              // per name
    std::vector<uint32_t> first;                         // per rule: its first entry (and the end)
    std::vector<Entry> entries;                          // the targets, rule after rule
    uint64_t namesKey = 0;                               // counts the changes of names (the walk's key)
};
// One look at a time (the main thread's): a look reads its lists before it touches or steps, so
// a look the game's answer might start inside it finds them free. At namespace scope (a constant
// start: no first-use guard to read each look).
inline Lists kept;

}  // namespace looks_detail

class ShowingTargets {
public:
    // owner: the serial of the player whose script it is (its lists are asked again look after look).
    ShowingTargets(const HeadlessScript::Script& script, const std::vector<HeadlessScript::RuleKind>& kinds,
                   const std::vector<int32_t>& fired, uint64_t owner)
        : script_(script), kinds_(kinds), lists_(looks_detail::kept.lists), made_(looks_detail::kept.made), names_(looks_detail::kept.names), found_(looks_detail::kept.found), first_(looks_detail::kept.first), entries_(looks_detail::kept.entries) {
        static const std::vector<std::string> kNone;
        const size_t n = script.rules.size();
        looks_detail::Lists& kept = looks_detail::kept;
        // The first names are those of the look before while the same lists are asked (most
        // looks: a rule's list changes when it has fired its last or its computed target moves).
        bool same = kept.owner == owner && lists_.size() == n;
        kept.owner = owner;
        if (!same) lists_.assign(n, &kNone);
        if (made_.size() < n) made_.resize(n);  // never resized below: lists_ points into it
        for (size_t i = 0; i < n; ++i) {
            const HeadlessScript::RuleKind& kind = kinds[i];
            const std::vector<std::string>* list = &kNone;
            if (fired[i] < kind.maxTimes && !kind.act) {
                const HeadlessScript::Rule& rule = script.rules[i];
                if (!kind.target) {
                    list = &rule.targets;  // its address only: the rule is not read
                } else if (std::string target = rule.target(); !target.empty()) {
                    if (made_[i].size() != 1 || made_[i][0] != target) {
                        made_[i].assign(1, std::move(target));
                        same = false;
                    }
                    list = &made_[i];
                }  // else nothing to touch for this rule now
            }
            if (lists_[i] != list) {
                lists_[i] = list;
                same = false;
            }
        }
        if (!same) {
            ++kept.namesKey;
            names_.clear();
            entries_.clear();
            first_.assign(n + 1, 0);
            for (size_t i = 0; i < n; ++i) {
                first_[i] = static_cast<uint32_t>(entries_.size());
                for (const std::string& t : *lists_[i]) {
                    const size_t slash = t.find('/');
                    const std::string_view first = std::string_view(t).substr(0, slash);
                    auto it = std::find(names_.begin(), names_.end(), first);
                    if (it == names_.end()) it = names_.insert(names_.end(), first);
                    looks_detail::Entry e;
                    e.name = static_cast<uint32_t>(it - names_.begin());
                    e.slash = slash == std::string::npos ? looks_detail::kNoSlash : static_cast<uint32_t>(slash);
                    entries_.push_back(e);
                }
            }
            first_[n] = static_cast<uint32_t>(entries_.size());
        }
        // The walk keeps its answer while the names and the scene tree stay the same.
        engine::ui::UIDriver::FindActiveEach(names_, found_, kept.namesKey);
    }
    ShowingTargets(const ShowingTargets&) = delete;
    ShowingTargets& operator=(const ShowingTargets&) = delete;
    const std::vector<std::string>& Of(size_t rule) const { return *lists_[rule]; }
    // How many targets the rule has in this look, and the k-th of them as UIDriver::FindShowing
    // finds it: a target whose first name shows nowhere is answered from the walk's answer alone,
    // without reading its text.
    size_t Count(size_t rule) const { return first_[rule + 1] - first_[rule]; }
    engine::GameObject* FindOf(size_t rule, size_t k) const {
        looks_detail::Entry& e = entries_[first_[rule] + k];
        engine::GameObject* named = found_[e.name];
        if (!named) return nullptr;
        engine::GameObject* found = named;
        if (e.slash != looks_detail::kNoSlash) {
            // The path below the named object is found again only once the tree has changed (a
            // name, a place or an activeness): most looks meet the tree of the look before.
            if (e.tree != engine::detail::treeGeneration) {
                const std::string& target = (*lists_[rule])[k];
                e.object = engine::ui::UIDriver::Find(named, std::string_view(target).substr(e.slash + 1));
                if (e.object && !e.object->activeInHierarchy()) e.object = nullptr;
                e.tree = engine::detail::treeGeneration;
            }
            if (!(found = e.object)) return nullptr;
        }
        return !kinds_[rule].gate || script_.rules[rule].gate((*lists_[rule])[k]) ? found : nullptr;
    }

private:
    const HeadlessScript::Script& script_;
    const std::vector<HeadlessScript::RuleKind>& kinds_;
    std::vector<const std::vector<std::string>*>& lists_;
    std::vector<std::vector<std::string>>& made_;
    std::vector<std::string_view>& names_;
    std::vector<engine::GameObject*>& found_;
    std::vector<uint32_t>& first_;
    std::vector<looks_detail::Entry>& entries_;
};

inline bool Touchable(engine::GameObject* target) {
    engine::GameObject* hit = engine::ui::UICamera::HitTest(engine::ui::UIDriver::ScreenPointOf(target));
    return hit && hit->transform()->IsChildOf(target->transform());
}

// The time a look takes, for the looks' own cost in the road's log. A look runs on the main thread
// and never blocks, so its time on the monotonic clock is its CPU time (unless the thread is
// preempted in it); that clock is read without a system call, where the thread's CPU clock costs
// one (about a microsecond), twice a look and twice a wake check: more than many looks themselves.
inline int64_t LookClockMicros() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

// Adds the time of the scope to a sum.
class LookTimer {
public:
    explicit LookTimer(int64_t& sum) : sum_(sum), start_(LookClockMicros()) {}
    ~LookTimer() { sum_ += LookClockMicros() - start_; }
    LookTimer(const LookTimer&) = delete;
    LookTimer& operator=(const LookTimer&) = delete;

private:
    int64_t& sum_;
    int64_t start_;
};

// Takes the time of the scope back out of a LookTimer's sum: what the game does in answer to
// a touch or a step is the game's, not the look's.
class LookPause {
public:
    explicit LookPause(int64_t& sum) : sum_(sum), start_(LookClockMicros()) {}
    ~LookPause() { sum_ -= LookClockMicros() - start_; }
    LookPause(const LookPause&) = delete;
    LookPause& operator=(const LookPause&) = delete;

private:
    int64_t& sum_;
    int64_t start_;
};

}  // namespace RoadKit
