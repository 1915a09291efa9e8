/*
 * Counts seconds per timer kind and signals once the player's dispatches are complete. Initialize
 * schedules RemainTimer, which raises each listed kind's count and hands the kind to RemainCheck.
 * The map holds the counts and keyList the walk order, so both must hold the same kinds, while
 * isTimer gates the whole pass.
 */
#include "state/TimeManager.h"

#include <algorithm>

#include "core/HookRegistry.h"
#include "enums/BattleClientEnums.h"
#include "enums/UiEnums.h"
#include "state/DispatchRecords.h"
#include "state/RPro.h"
#include "state/qoTables.h"

TOV_REGISTER_CALL(TimeManager, RemainTimer);

TimeManager::Hooks& TimeManager::hooks() {
    static Hooks h;
    return h;
}

void TimeManager::Initialize() {
    InvokeRepeating("RemainTimer", 1.0f, 1.0f);
}

// Also cancels the repeating call, so a kind inserted later stays at 0 until Initialize runs
// again. The pause totals are kept.
void TimeManager::RemoveAllTimer() {
    isTimer = false;
    remainTimerList.clear();
    keyList.clear();
    CancelInvoke("RemainTimer");
}

void TimeManager::InsertRemainTimer(EUtil::RemainTimerType type) {
    isTimer = false;
    auto it = remainTimerList.find(type);
    if (it != remainTimerList.end()) {
        it->second = 0;
    } else {
        remainTimerList.emplace(type, 0);
        keyList.push_back(type);
    }
    isTimer = true;
}

void TimeManager::RemoveRemainTimer(EUtil::RemainTimerType type) {
    isTimer = false;
    remainTimerList.erase(type);
    // The walk order loses the kind too, so a later insert lists it once and counts it once
    // per second.
    std::erase(keyList, type);
    // Removing the last kind leaves the flag off; the repeating call goes on but returns at once.
    if (!remainTimerList.empty()) isTimer = true;
}

void TimeManager::AddPauseTime(EUtil::PauseTimerType type, double seconds) {
    pauseTimeTotalSecDict[type] += seconds;
}

double TimeManager::GetTotalPauseTime(EUtil::PauseTimerType type) {
    auto it = pauseTimeTotalSecDict.find(type);
    if (it == pauseTimeTotalSecDict.end()) return 0.0;
    double total = it->second;
    it->second = 0.0;
    return total;
}

void TimeManager::RemainTimer() {
    if (!isTimer) return;
    // A check may remove kinds; walk a copy of the order.
    const std::vector<EUtil::RemainTimerType> order = keyList;
    for (EUtil::RemainTimerType type : order) {
        auto it = remainTimerList.find(type);
        if (it == remainTimerList.end()) continue;
        ++it->second;
        // This may erase the kind from the map, so the iterator must not be used after it.
        RemainCheck(type);
    }
}

void TimeManager::RemainCheck(EUtil::RemainTimerType type) {
    if (type != EUtil::RemainTimerType::Dispatch) return;
    const Hooks& h = hooks();
    std::optional<bool> complete;
    if (h.dispatchComplete) {
        complete = h.dispatchComplete();
    } else if (const qoTables* lt = RPro::LT(); lt && lt->UserDispatchSimpleInfo) {
        complete = lt->UserDispatchSimpleInfo->IsComplete();
    }
    if (!complete || !*complete) return;
    // Removed before the hook runs, so the red dot is signalled once per insert and a kind the
    // hook inserts again is not erased.
    RemoveRemainTimer(EUtil::RemainTimerType::Dispatch);
    if (h.showDispatchReddot) h.showDispatchReddot();
}

TOV_HOOK_STRUCT("TimeManager::Hooks", TimeManager::hooks(),
                dispatchComplete, showDispatchReddot);
