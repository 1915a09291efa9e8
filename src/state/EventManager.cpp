/*
 * Keeps pending steps in one total pool and plays them one at a time for a group. AddEvent only
 * queues; play moves when StartEvent is called or a step's End reaches AfterEvent, and both lead
 * to NextEvent. NextEvent has SetEvents rebuild the sorted candidates from the pool, takes the
 * front one out, puts it in the current slot and shows it. Deferred steps sit in nextEventList and
 * come back only through SetTotalEventAddNext. There is a single current slot, shared by the
 * groups.
 */
#include "state/EventManager.h"

#include <algorithm>
#include <string>

#include "base/EnumNames.h"
#include "state/StageFlow.h"
#include "enums/ItemEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "diagnostics/Debug.h"
#include "engine/Object.h"
#include "state/CustomEvents.h"
#include "state/StateLinks.h"

namespace {

using Step = std::shared_ptr<CustomEvent>;

// The sign alone decides, so Lose (-5) and StoreResult (-20) count as go-to steps as well, while
// None (0) does not.
bool IsGoTo(CustomEventType type) {
    return static_cast<int32_t>(type) < 0;
}

// The lobby group plays only while the lobby scene is set up.
bool InLobbyScene() {
    // The object search runs only when there is no current stage. With no stage at all the answer
    // is false, and StartEvent leaves the lobby group queued.
    StageFlow* stage = StageFlow::Current();
    if (!stage) stage = engine::Object::FindObjectOfType<StageFlow>();
    return stage && stage->CurrentSceneType() == EUtil::SceneType::Lobby;
}

}  // namespace

// ---- CustomEvent ------------------------------------------------------------------------------------

void CustomEvent::Show() {
    Debug::Log(
        "[Show], type : " + base::EnumToString(Type) + " Scene : " + base::EnumToString(ActiveSceneType),
        DLogType::Log);
}

bool CustomEvent::MarkEnded() {
    if (ended_) return false;
    ended_ = true;
    return true;
}

// The mark is set before the queue moves on, so an End called again while the next step is being
// shown returns at once. Without a manager the step still counts as ended, and a later End will
// not advance the queue.
void CustomEvent::End() {
    if (!MarkEnded()) return;
    if (EventManager* events = EventManager::Current()) events->AfterEvent(*this, false);
}

const std::vector<CustomEventType> CustomEventEnum::GoToEventContainExceptType = {
    CustomEventType::LobbyTutorial, CustomEventType::Attendance,   CustomEventType::ContractAttendance,
    CustomEventType::GuideQuest,    CustomEventType::FirstPayment, CustomEventType::ConditionCompletePopup,
};

// ---- EventManager: queueing --------------------------------------------------------------------------

EventManager* EventManager::Current() {
    if (EventManager* events = qoDB::StateLinks::Events()) return events;
    return engine::Object::FindObjectOfType<EventManager>();
}

namespace {
// The holder is built on first use, so it exists however early either accessor runs.
engine::Ref<EventManager>& RunningEventManager() {
    static engine::Ref<EventManager> running;
    return running;
}
}  // namespace

EventManager* EventManager::Running() {
    return RunningEventManager().get();
}

void EventManager::SetRunning(EventManager* manager) {
    RunningEventManager() = manager;
}

// Queues without starting play. The newest go-to step wins: with GoToUnit (-7) and
// CheckGetUnitAndSkill (-22) queued, adding GoToEquip (-8) removes GoToUnit and leaves the other
// two. Only the total pool is purged; a deferred go-to step stays in nextEventList.
void EventManager::AddEvent(std::shared_ptr<CustomEvent> ev) {
    if (!ev) {
        Debug::LogError("EventShow is null");
        return;
    }
    Debug::Log("[AddEvent], type : " + base::EnumToString(ev->Type) +
                   " Scene : " + base::EnumToString(ev->ActiveSceneType),
               DLogType::Log);
    if (IsGoTo(ev->Type)) {
        std::erase_if(totalEventList, [](const Step& queued) {
            return queued && IsGoTo(queued->Type) && queued->Type != CustomEventType::CheckGetUnitAndSkill;
        });
    }
    totalEventList.push_back(std::move(ev));
}

// Rejoining steps go to the tail, which matters only between equal sort values, where SetEvents
// keeps pool order. The clear is needed because the moved-from pointers would otherwise stay
// behind as null entries.
void EventManager::SetTotalEventAddNext() {
    for (auto& e : nextEventList) totalEventList.push_back(std::move(e));
    nextEventList.clear();
}

// For a reference sorted at 60 and offset -1 the step gets 59; a LevelUp step (10) stores that as
// AddSortValue 49. The new value takes effect when SetEvents next sorts.
void EventManager::SetEventSortValueInsert(CustomEvent& ev, int32_t offset) {
    const CustomEvent* reference = !currentEventList.empty() ? currentEventList.front().get() : currentEvent.get();
    if (!reference) return;
    ev.SetSortValue(reference->GetSortValue() + offset);
}

// The candidate list is left alone, yet the removed step will not play, since NextEvent rebuilds
// the candidates from the pool.
void EventManager::RemoveEvent(CustomEventType type) {
    std::erase_if(totalEventList, [type](const Step& queued) { return queued && queued->Type == type; });
}

// Compares kinds, not sort values, so AddSortValue has no influence. CharacterStory (-1) as the
// limit clears the go-to steps; LobbyTutorial (50) would also take GetUnit (20).
void EventManager::RemoveEventAll(CustomEventType type) {
    std::erase_if(totalEventList, [type](const Step& queued) {
        return queued && static_cast<int32_t>(queued->Type) <= static_cast<int32_t>(type);
    });
}

// If the forgotten step calls End later, its group still advances, on whatever the pool holds by
// then.
void EventManager::GoTitleRemoveEventAll() {
    currentEventList.clear();
    nextEventList.clear();
    totalEventList.clear();
    currentEvent.reset();
}

// ---- EventManager: queries -----------------------------------------------------------------------------

bool EventManager::IsCurrentEvent(CustomEventType type) const {
    return currentEvent && currentEvent->Type == type;
}

void EventManager::EndCurrentEvent(CustomEventType type) {
    if (!IsCurrentEvent(type)) return;
    Step hold = currentEvent;  // End may replace the slot
    hold->End();
}

bool EventManager::ContainEvent(std::span<const CustomEventType> types) const {
    for (const auto& ev : totalEventList)
        if (ev && std::find(types.begin(), types.end(), ev->Type) != types.end()) return true;
    return false;
}

bool EventManager::ContainEvent(std::span<const CustomEventActiveSceneType> groups) const {
    for (const auto& ev : totalEventList)
        if (ev && std::find(groups.begin(), groups.end(), ev->ActiveSceneType) != groups.end()) return true;
    return false;
}

bool EventManager::IsContainUIEvent() const {
    return ContainEvent({CustomEventType::GotoFormation, CustomEventType::DailyDungeon,
                         CustomEventType::WeeklyDungeon, CustomEventType::CharacterStory});
}

std::shared_ptr<CustomEvent> EventManager::GetEvent(CustomEventType type) const {
    for (const auto& ev : totalEventList)
        if (ev && ev->Type == type) return ev;
    return nullptr;
}

std::optional<std::vector<std::shared_ptr<CustomEvent>>> EventManager::GetEvents(CustomEventType type) const {
    std::vector<Step> found;
    for (const auto& ev : totalEventList)
        if (ev && ev->Type == type) found.push_back(ev);
    if (found.empty()) return std::nullopt;
    return found;
}

// The candidates are what the last SetEvents left, so neither the step now playing nor a step
// queued since is counted. Currencies other than the three give 0.
int64_t EventManager::GetAddResourceEventTotalCount(EUtil::CurrencyType type) const {
    using C = EUtil::CurrencyType;
    if (type != C::FriendCoin && type != C::Gem && type != C::Gold) return 0;
    int64_t total = 0;
    for (const auto& ev : currentEventList) {
        if (!ev || ev->Type != CustomEventType::AddResource) continue;
        if (auto* add = dynamic_cast<const AddResourceEvent*>(ev.get())) total += add->CurrencyCount(type);
    }
    return total;
}

// ---- EventManager: playing -------------------------------------------------------------------------------

void EventManager::StartEvent(bool checkNext, CustomEventActiveSceneType sceneType) {
    // Both refusals come before the deferred steps rejoin, so a refused start leaves them
    // deferred. A current step of another group does not block the start; NextEvent replaces it in
    // the slot without calling its End.
    if (currentEvent && currentEvent->ActiveSceneType == sceneType) return;
    if (sceneType == CustomEventActiveSceneType::Lobby && !InLobbyScene()) return;
    if (checkNext) SetTotalEventAddNext();
    NextEvent(sceneType, false);
}

void EventManager::NextEvent(CustomEventActiveSceneType sceneType, bool isLobbyTutorial) {
    SetEvents(sceneType, isLobbyTutorial);
    if (currentEventList.empty()) {
        currentEvent.reset();
        return;
    }
    // The step leaves the pool and fills the slot before Show, because Show may end it at once and
    // re-enter NextEvent; still pooled, it would be picked again. The local pointer keeps it alive
    // meanwhile.
    Step next = currentEventList.front();
    currentEventList.erase(currentEventList.begin());
    std::erase(totalEventList, next);
    currentEvent = next;
    next->Show();
}

void EventManager::AfterEvent(const CustomEvent& ev, bool isLobbyTutorial) {
    NextEvent(ev.ActiveSceneType, isLobbyTutorial);
}

void EventManager::SetEvents(CustomEventActiveSceneType sceneType, bool isLobbyTutorial) {
    currentEventList.clear();
    for (const auto& ev : totalEventList)
        if (ev && ev->ActiveSceneType == sceneType) currentEventList.push_back(ev);
    auto defer = [this](const Step& ev) {
        if (std::find(nextEventList.begin(), nextEventList.end(), ev) == nextEventList.end()) {
            nextEventList.push_back(ev);
            std::erase(totalEventList, ev);
        }
    };
    for (size_t i = 0; i < currentEventList.size();) {
        // A copy of the pointer, not a reference: the entries it came from are erased below while
        // ev is still in use.
        const Step ev = currentEventList[i];
        if (isLobbyTutorial && sceneType == CustomEventActiveSceneType::Lobby &&
            dynamic_cast<const LobbyPopupEvent*>(ev.get())) {
            // The order of the tests decides: outside a running tutorial, a popup with both
            // LobbyTutorial_First and LobbyTutorial queued is dropped, not deferred. ContainEvent
            // searches the whole pool, other groups included, and sees removals made earlier in
            // this loop.
            defer(ev);
        } else if (ev->ContainExceptType && ContainEvent(*ev->ContainExceptType)) {
            std::erase(totalEventList, ev);  // gone for good
        } else if (ev->ContainPassType && ContainEvent(*ev->ContainPassType)) {
            defer(ev);
        } else {
            // The index advances only past a kept step; after an erase the next candidate has
            // already moved to i.
            ++i;
            continue;
        }
        currentEventList.erase(currentEventList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    std::stable_sort(currentEventList.begin(), currentEventList.end(),
                     [](const Step& a, const Step& b) { return Compare(*a, *b) < 0; });
}

// Adds in 64 bits so that a large AddSortValue cannot overflow. LevelUp (10) with 55 added gives
// 65 and plays after a plain AddResource (60).
int EventManager::Compare(const CustomEvent& left, const CustomEvent& right) {
    const int64_t l = static_cast<int64_t>(left.AddSortValue) + static_cast<int32_t>(left.Type);
    const int64_t r = static_cast<int64_t>(right.AddSortValue) + static_cast<int32_t>(right.Type);
    return l < r ? -1 : (l > r ? 1 : 0);
}

// Searches the total pool only, so gains arriving while an add-resource step is on screen go into
// a new step.
std::shared_ptr<AddResourceEvent> EventManager::GetAddResourceEvent(CustomEventActiveSceneType sceneType,
                                                                    int32_t sortValue) const {
    for (const auto& ev : totalEventList) {
        if (!ev || ev->ActiveSceneType != sceneType || ev->Type != CustomEventType::AddResource) continue;
        if (ev->GetSortValue() != sortValue) continue;
        if (auto add = std::dynamic_pointer_cast<AddResourceEvent>(ev)) return add;
    }
    return nullptr;
}

namespace {

// The group's pending add-resource step of that sort value, made and queued when there is none.
template <class Fill>
void AddToResourceEvent(EventManager& events, CustomEventActiveSceneType sceneType, int32_t sortValue,
                        Fill fill) {
    if (sceneType == CustomEventActiveSceneType::None) return;
    if (auto pending = events.GetAddResourceEvent(sceneType, sortValue)) {
        fill(*pending);
        return;
    }
    auto made = std::make_shared<AddResourceEvent>();
    fill(*made);
    // Group and sort value are set before AddEvent, which logs the group, and they are the pair by
    // which GetAddResourceEvent finds this step for the next gain.
    made->ActiveSceneType = sceneType;
    made->SetSortValue(sortValue);
    events.AddEvent(made);
}

}  // namespace

void EventManager::AddProcEventData(CustomEventActiveSceneType sceneType, int32_t sortValue, int32_t exp,
                                    int32_t arenaPoint, EUtil::CurrencyType currencyType, int32_t count,
                                    EUtil::UIRewardStartType rewardStartType) {
    AddToResourceEvent(*this, sceneType, sortValue, [&](AddResourceEvent& ev) {
        ev.AddSet(exp, arenaPoint, currencyType, count, rewardStartType);
    });
}

void EventManager::AddProcEventData(CustomEventActiveSceneType sceneType, int32_t sortValue,
                                    int32_t upgradeItemId, int32_t count,
                                    EUtil::UIRewardStartType rewardStartType) {
    AddToResourceEvent(*this, sceneType, sortValue,
                       [&](AddResourceEvent& ev) { ev.AddItemSet(upgradeItemId, count, rewardStartType); });
}

void EventManager::AddProcEventData(CustomEventActiveSceneType sceneType, int32_t sortValue,
                                    const std::vector<int32_t>& equipIds,
                                    EUtil::UIRewardStartType rewardStartType) {
    AddToResourceEvent(*this, sceneType, sortValue,
                       [&](AddResourceEvent& ev) { ev.AddEquipItemSet(equipIds, rewardStartType); });
}
