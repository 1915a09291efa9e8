#include "state/EventManager.h"

#include <algorithm>
#include <string>

#include "base/EnumNames.h"
#include "core/enums/ItemEnums.h"
#include "core/enums/SystemEnums.h"
#include "core/enums/UiEnums.h"
#include "diagnostics/Debug.h"
#include "state/CustomEvents.h"

void EventManager::StartEvent(bool checkNext, EUtil::SceneType sceneType) {
    ++startEventCount;
    if (currentEvent && currentEvent->sceneType == sceneType) return;
    if (checkNext) {
        for (auto& e : nextEventList) currentEventList.push_back(std::move(e));
        nextEventList.clear();
    }
}

void EventManager::GoTitleRemoveEventAll() {
    currentEventList.clear();
    nextEventList.clear();
    totalEventList.clear();
    currentEvent.reset();
}

// ---- the queue operations the player state calls -------------------------------------------------

void CustomEvent::Show() {
    Debug::Log(
        "[Show], type : " + base::EnumToString(Type) + " Scene : " + base::EnumToString(ActiveSceneType),
        DLogType::Log);
}

void EventManager::AddEvent(std::shared_ptr<CustomEvent> ev) {
    if (!ev) {
        Debug::LogError("EventShow is null");
        return;
    }
    Debug::Log("[AddEvent], type : " + base::EnumToString(ev->Type) +
                   " Scene : " + base::EnumToString(ev->ActiveSceneType),
               DLogType::Log);
    if (static_cast<int32_t>(ev->Type) < 0) {
        std::erase_if(totalEventList, [](const std::shared_ptr<CustomEvent>& queued) {
            return queued && static_cast<int32_t>(queued->Type) < 0 &&
                   queued->Type != CustomEventType::CheckGetUnitAndSkill;
        });
    }
    totalEventList.push_back(std::move(ev));
}

void EventManager::RemoveEvent(CustomEventType type) {
    std::erase_if(totalEventList, [type](const std::shared_ptr<CustomEvent>& queued) {
        return queued && queued->Type == type;
    });
}

std::shared_ptr<CustomEvent> EventManager::GetEvent(CustomEventType type) const {
    for (const auto& ev : totalEventList)
        if (ev && ev->Type == type) return ev;
    return nullptr;
}

void EventManager::StartEvent(bool checkNext, CustomEventActiveSceneType sceneType) {
    ++startEventCount;
    if (currentEvent && currentEvent->ActiveSceneType == sceneType) return;
    if (checkNext) {
        for (auto& e : nextEventList) totalEventList.push_back(std::move(e));
        nextEventList.clear();
    }
    currentEventList.clear();
    for (const auto& ev : totalEventList)
        if (ev && ev->ActiveSceneType == sceneType) currentEventList.push_back(ev);
    std::stable_sort(currentEventList.begin(), currentEventList.end(),
                     [](const auto& a, const auto& b) { return a->GetSortValue() < b->GetSortValue(); });
    if (currentEventList.empty()) return;
    std::shared_ptr<CustomEvent> next = currentEventList.front();
    currentEventList.erase(currentEventList.begin());
    std::erase(totalEventList, next);
    currentEvent = next;
    next->Show();
}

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
