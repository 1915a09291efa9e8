// TimeManager: per-second counters of the remaining-time kinds the lobby watches (today the
// dispatch missions) and accumulated pause seconds per kind. A component of the Managers
// object, reached as Managers::I()->TimeMgr(). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/BattleClientEnums.h"
#include "enums/UiEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class TimeManager : public engine::MonoBehaviour {
public:
    // The app root's time manager while the root runs (set by it); the rooms below the app root
    // reach it here.
    static TimeManager* Current() { return current_.get(); }
    static void SetCurrent(TimeManager* time) { current_ = time; }

    // What the dispatch check reads of later subsystems; set by their owners.
    struct Hooks {
        // Whether every dispatch of the player state is complete; nothing while the player
        // state holds no dispatch summary. Unset: the player state's UserDispatchSimpleInfo.
        std::function<std::optional<bool>()> dispatchComplete;
        // Switches the lobby HUD's dispatch timer red dot on (when the HUD exists).
        std::function<void()> showDispatchReddot;
    };
    static Hooks& hooks();

    // Runs RemainTimer every second, the first time one second from now.
    void Initialize();
    void Delete() { RemoveAllTimer(); }
    void RemoveAllTimer();

    // Restarts the kind's count at 0, or adds it with 0 at the end of the walk order.
    void InsertRemainTimer(EUtil::RemainTimerType type);
    // Removes the kind from the counters and the walk order.
    void RemoveRemainTimer(EUtil::RemainTimerType type);

    void ResetPrevPauseTime() { prevPauseTime = base::DateTime::MinValue(); }
    void AddPauseTime(EUtil::PauseTimerType type, double seconds);
    // The kind's accumulated seconds (0 when none), which start again at 0.
    double GetTotalPauseTime(EUtil::PauseTimerType type);

    // The per-second pass: counts every listed kind and checks it.
    void RemainTimer();

    int32_t NetworkDisconnectTime() const { return _NetworkDisconnectTime; }
    void NetworkDisconnectTime(int32_t value) { _NetworkDisconnectTime = value; }
    base::DateTime PrevPauseTime() const { return prevPauseTime; }
    void PrevPauseTime(base::DateTime value) { prevPauseTime = value; }

    // Read by tests and the lobby.
    const std::unordered_map<EUtil::RemainTimerType, int32_t>& RemainTimers() const {
        return remainTimerList;
    }
    const std::vector<EUtil::RemainTimerType>& KeyList() const { return keyList; }
    bool IsTimer() const { return isTimer; }

private:
    void RemainCheck(EUtil::RemainTimerType type);

    int32_t _NetworkDisconnectTime = 0;
    std::unordered_map<EUtil::RemainTimerType, int32_t> remainTimerList;
    std::vector<EUtil::RemainTimerType> keyList;
    bool isTimer = false;
    base::DateTime prevPauseTime = base::DateTime::MinValue();
    std::unordered_map<EUtil::PauseTimerType, double> pauseTimeTotalSecDict;
    static inline engine::Ref<TimeManager> current_;
};
