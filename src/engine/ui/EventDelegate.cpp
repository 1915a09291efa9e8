/*
 * Runs and edits lists of callbacks. An entry carries a function or else a target and a method
 * name, and Execute tries the function first. Running a list works on a snapshot, so callbacks may
 * change the list meanwhile. Ids tie the two together: a copied entry keeps its id, and one-shot
 * entries that ran are erased from the live list by that id.
 */
#include "engine/ui/EventDelegate.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"
#include "engine/NamedCalls.h"

namespace engine::ui {

namespace {

// Counts from 1, which leaves 0 to mark an entry that has no id yet. The counter has no lock, so
// entries are to be made on one thread.
int64_t NextId() {
    static int64_t next = 0;
    return ++next;
}

}  // namespace

EventDelegate::EventDelegate(Callback callback, bool oneShot_)
    : oneShot(oneShot_), callback_(std::move(callback)), id_(NextId()) {}

// guarded_ is kept apart from guard_ because an empty guard_ alone cannot tell an entry without a
// guard from one whose guard is gone. A null guard still counts as a guard, so such an entry does
// not run.
EventDelegate::EventDelegate(Object* guard, Callback callback, bool oneShot_)
    : oneShot(oneShot_), callback_(std::move(callback)), guard_(guard), guarded_(true), id_(NextId()) {}

EventDelegate::EventDelegate(Behaviour* target, std::string methodName, bool oneShot_)
    : oneShot(oneShot_), target_(target), methodName_(std::move(methodName)), id_(NextId()) {}

bool EventDelegate::isValid() const {
    if (callback_) return !guarded_ || static_cast<bool>(guard_);
    return static_cast<bool>(target_) && !methodName_.empty();
}

bool EventDelegate::Execute() const {
    if (callback_) {
        if (guarded_ && !guard_) return false;
        Callback cb = callback_;  // the entry may be replaced while it runs
        cb();
        return true;
    }
    Behaviour* b = target_.get();
    if (!b || methodName_.empty()) return false;
    const NamedCalls::Entry* entry = NamedCalls::Find(*b, methodName_);
    if (!entry) {
        EngineLog::Write(
            LogType::Error,
            "EventDelegate: " + NamedCalls::TypeName(*b) + " has no method named '" + methodName_ + "'",
            b->name());
        return false;
    }
    // Starting the routine counts as having run, so a one-shot entry is dropped without waiting
    // for the routine to end.
    if (entry->returnsRoutine) {
        b->StartCoroutine(methodName_);
    } else if (entry->argIndex == 0) {
        entry->call(*b, CallArg{});
    } else {
        EngineLog::Write(LogType::Error,
                         "EventDelegate: '" + methodName_ + "' takes an argument; a callback passes none",
                         b->name());
        return false;
    }
    return true;
}

void EventDelegate::Execute(List& list, const Object* owner) {
    if (list.empty()) return;
    // Held by shared pointer, the life block can still be read after owner is destroyed, when its
    // object is null.
    std::shared_ptr<detail::ObjectLife> life = owner ? owner->lifeBlock() : nullptr;
    List snapshot = list;
    std::vector<int64_t> ranOnce;
    bool listAlive = true;
    for (const EventDelegate& d : snapshot) {
        bool ran = false;
        try {
            ran = d.Execute();
        } catch (const std::exception& e) {
            EngineLog::Write(LogType::Exception, std::string("EventDelegate: ") + e.what());
        } catch (...) {
            EngineLog::Write(LogType::Exception, "EventDelegate: unknown exception");
        }
        // A callback that throws leaves ran false, so a one-shot entry that failed stays listed
        // for the next run.
        if (ran && d.oneShot) ranOnce.push_back(d.id_);
        if (life && !life->object) listAlive = false;
    }
    if (!listAlive || ranOnce.empty()) return;
    // Matching by id spares entries added meanwhile: if the list holds ids 4 and 5, 5 is one-shot
    // and its callback adds 6, the list ends as 4, 6.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const EventDelegate& d) {
                                  return std::find(ranOnce.begin(), ranOnce.end(), d.id_) != ranOnce.end();
                              }),
               list.end());
}

int64_t EventDelegate::Add(List& list, EventDelegate entry) {
    if (entry.id_ == 0) entry.id_ = NextId();
    int64_t id = entry.id_;
    list.push_back(std::move(entry));
    return id;
}

int64_t EventDelegate::Add(List& list, Callback callback, bool oneShot) {
    return Add(list, EventDelegate(std::move(callback), oneShot));
}

int64_t EventDelegate::Set(List& list, EventDelegate entry) {
    list.clear();
    return Add(list, std::move(entry));
}

bool EventDelegate::Remove(List& list, int64_t id) {
    auto it = std::find_if(list.begin(), list.end(), [id](const EventDelegate& d) { return d.id_ == id; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

bool EventDelegate::Remove(List& list, const Behaviour* target, std::string_view methodName) {
    size_t before = list.size();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const EventDelegate& d) {
                                  // Entries holding a function are passed over, so one bound by
                                  // method pointer has to be removed by id.
                                  return !d.callback_ && d.target_.get() == target &&
                                         d.methodName_ == methodName;
                              }),
               list.end());
    return list.size() != before;
}

bool EventDelegate::IsValid(const List& list) {
    return std::any_of(list.begin(), list.end(), [](const EventDelegate& d) { return d.isValid(); });
}

}  // namespace engine::ui
