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
class ShowingTargets {
public:
    // owner: the serial of the player whose script it is (its lists are asked again look after look).
    ShowingTargets(const HeadlessScript::Script& script, const std::vector<HeadlessScript::RuleKind>& kinds,
                   const std::vector<int32_t>& fired, uint64_t owner)
        : script_(script), kinds_(kinds), lists_(Kept().lists), made_(Kept().made), names_(Kept().names), found_(Kept().found), nameOf_(Kept().nameOf), below_(Kept().below) {
        static const std::vector<std::string> kNone;
        const size_t n = script.rules.size();
        Lists& kept = Kept();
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
            nameOf_.resize(n);
            below_.resize(n);
            for (size_t i = 0; i < n; ++i) {
                nameOf_[i].clear();
                below_[i].assign(lists_[i]->size(), Below{});
                for (const std::string& t : *lists_[i]) {
                    const std::string_view first = std::string_view(t).substr(0, t.find('/'));
                    auto it = std::find(names_.begin(), names_.end(), first);
                    if (it == names_.end()) it = names_.insert(names_.end(), first);
                    nameOf_[i].push_back(static_cast<uint32_t>(it - names_.begin()));
                }
            }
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
    size_t Count(size_t rule) const { return nameOf_[rule].size(); }
    engine::GameObject* FindOf(size_t rule, size_t k) const {
        engine::GameObject* named = found_[nameOf_[rule][k]];
        if (!named) return nullptr;
        const std::string& target = (*lists_[rule])[k];
        engine::GameObject* found = named;
        if (const size_t slash = target.find('/'); slash != std::string::npos) {
            // The path below the named object is found again only once the tree has changed (a
            // name, a place or an activeness): most looks meet the tree of the look before.
            Below& below = below_[rule][k];
            if (below.tree != engine::detail::treeGeneration) {
                below.object = engine::ui::UIDriver::Find(named, std::string_view(target).substr(slash + 1));
                if (below.object && !below.object->activeInHierarchy()) below.object = nullptr;
                below.tree = engine::detail::treeGeneration;
            }
            if (!(found = below.object)) return nullptr;
        }
        return !kinds_[rule].gate || script_.rules[rule].gate(target) ? found : nullptr;
    }

private:
    struct Below {
        uint64_t tree = ~uint64_t{0};  // the tree generation it was found in (none yet)
        engine::GameObject* object = nullptr;
    };
    struct Lists {
        uint64_t owner = 0;                                  // whose lists these are
        std::vector<const std::vector<std::string>*> lists;  // per rule
        std::vector<std::vector<std::string>> made;          // per rule: its computed target
        std::vector<std::string_view> names;                 // into the lists
        std::vector<engine::GameObject*> found;              // per name
        std::vector<std::vector<uint32_t>> nameOf;           // per rule, per target: its first name's place in names
        uint64_t namesKey = 0;                               // counts the changes of names (the walk's key)
        std::vector<std::vector<Below>> below;               // per rule, per target: the object its path names
    };
    // One look at a time (the main thread's): a look reads its lists before it touches or steps,
    // so a look the game's answer might start inside it finds them free.
    static Lists& Kept() {
        static Lists kept;
        return kept;
    }
    const HeadlessScript::Script& script_;
    const std::vector<HeadlessScript::RuleKind>& kinds_;
    std::vector<const std::vector<std::string>*>& lists_;
    std::vector<std::vector<std::string>>& made_;
    std::vector<std::string_view>& names_;
    std::vector<engine::GameObject*>& found_;
    std::vector<std::vector<uint32_t>>& nameOf_;
    std::vector<std::vector<Below>>& below_;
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
